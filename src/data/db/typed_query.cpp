/*
 * Builds and runs one bound UPDATE that sets several columns of the row with a given id, and turns
 * a write that changed no row into an error.
 */
#include "data/db/typed_query.h"

namespace db {

void updateRowById(const QString &table, const QString &idColumn, qint64 id,
                   const QList<QPair<QString, QVariant>> &values)
{
    // Table and column names come from the table descriptions, never from outside.
    QStringList assignments;
    QVariantList params;
    for (const auto &[column, value] : values) {
        assignments << QStringLiteral("\"%1\" = ?").arg(column);
        params << value;
    }
    // Bound last, because the id's placeholder in the WHERE clause follows those of the
    // assignments.
    params << id;
    const QString sql = QStringLiteral("UPDATE \"%1\" SET %2 WHERE \"%3\" = ?")
                            .arg(table, assignments.join(QStringLiteral(", ")), idColumn);
    if (exec(sql, params) == 0)
        throw DbError(dberr::RowNotFound,
                      QStringLiteral("Row cannot be located for updating. Some values may "
                                     "have been changed since it was last read."));
}

} // namespace db
