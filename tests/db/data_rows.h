#pragma once
// Rows in the attached data file for the tests of the fillers and the stock report: its
// stock and reference tables emptied (the currencies kept, for the owners), and rows added
// with the required columns they do not name filled.

#include <QString>
#include <QVariantMap>

namespace fixture {

// Empties the tables that the cellar fills; their ids start again from 1.
void emptyDataTables();
// Inserts one row (columns by name; an invalid value stands for no value) and returns its
// id. A required column left out gets the id 1 of the table it refers to, a short text or 0.
qint32 addRow(const QString &table, const QVariantMap &values);
// One row in each table that the racks, dishes and label pictures refer to.
void addParentRows();
// Inserts `count` rows at once: `exprs` gives SQL expressions of the row number i (1 to
// count) for columns by name; the other required columns get the id 1 of the table they
// refer to, a short text or 0.
void insertRows(const QString &table, int count, const QVariantMap &exprs);

} // namespace fixture
