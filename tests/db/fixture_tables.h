#pragma once
// The data-file tables that the fillers and the stock report read, made empty in the
// attached data file, and a short way of adding rows to them.

#include <QString>
#include <QVariantMap>

namespace fixture {

void createDataTables();
// Inserts one row (columns by name) and returns its id.
qint32 addRow(const QString &table, const QVariantMap &values);

} // namespace fixture
