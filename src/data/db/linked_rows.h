#pragma once
// The rows that go with deleted rows: every row that names one of them, then the rows that
// name those, table after table, through every column that names another table's row
// (schema.h, links()). The database follows the relations a data file declares by itself,
// but a file ties no relation to some of those columns (the comment of an exit in a new
// file, the colour of a wine's note, the owner of a pairing, the packaging of a stock line
// or a movement): a deletion made here removes their rows too, so that no row is left
// naming a row that is gone.

#include <QString>
#include <QVariantList>
#include <QVector>

namespace db {

// Rows of one table of the data file, by row id.
struct RowsOfTable
{
    QString table;
    QVector<qint64> rowIds;
};

// The rows of `table` whose `column` holds one of `values`, then every row that names one of
// the rows found, table by table in the order they are first reached (the first entry is
// `table` itself, when it has such rows); as the file holds them now.
QVector<RowsOfTable> RowsGoingWith(const QString &table, const QString &column, const QVariantList &values);

// Deletes those rows in one transaction (a savepoint within the caller's) and returns them.
QVector<RowsOfTable> DeleteWithLinkedRows(const QString &table, const QString &column,
                                          const QVariantList &values);

} // namespace db
