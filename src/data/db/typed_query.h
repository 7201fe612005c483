#pragma once
// Reads and writes that leave the tables' shared cursors alone, so that a report, an
// export or a rack walk never moves the row that an open window's later Update relies on.
//
// Reading: a bound SELECT runs on a statement of its own and each row is mapped into a
// value, its columns taken by position:
//
//   struct Cell { QString rack; qint32 line = 0; };
//   const QVector<Cell> cells = db::queryRows<Cell>(
//       QStringLiteral("SELECT Rng.Nom, RDt.Sol_Id FROM RDt INNER JOIN Rng ON Rng.Rng_Id = RDt.Rng_Id "
//                      "WHERE Rng.Cli_Id = ?"),
//       {owner}, [](const QSqlQuery &q, Cell &c) {
//           c.rack = q.value(0).toString();
//           c.line = q.value(1).toInt();
//       });
//
// Writing: a record goes back to its row by its id (SoldeUpdateById, EntreeUpdateById,
// SortieUpdateById, RDtUpdateById), never through the row a family's cursor stands on.

#include "data/db/connection.h"
#include "data/db/db_error.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVector>

namespace db {

// Runs the query with its bound values and appends one value per row, filled by
// `map(query, row)`. Throws DbError; what was read before a failure stays in `out`.
template <class Row, class Map>
void appendRows(const QString &sql, const QVariantList &params, QVector<Row> &out, Map &&map)
{
    QSqlQuery q = openQuery(sql, params);
    while (q.next())
        map(std::as_const(q), out.emplace_back());
    if (q.lastError().isValid()) throw DbError::fromSql(q.lastError(), sql);
}

// The rows of the query, each mapped into a value.
template <class Row, class Map>
QVector<Row> queryRows(const QString &sql, const QVariantList &params, Map &&map)
{
    QVector<Row> out;
    appendRows(sql, params, out, std::forward<Map>(map));
    return out;
}

// Writes `values` (column, value) into the row of `table` whose `idColumn` is `id`. A row
// that is no longer there is an error (RowNotFound).
void updateRowById(const QString &table, const QString &idColumn, qint64 id,
                   const QList<QPair<QString, QVariant>> &values);

} // namespace db
