#pragma once
// A family's record written back to its row by its id, through the columns its table
// description names, in the forms its Update stores them; the family's cursor, filter
// and bookmark stay where they were.

#include "data/db/db_error.h"
#include "data/db/stamp.h"
#include "data/db/table_gateway.h"
#include "data/db/typed_query.h"

#include <QStringList>

#include <algorithm>
#include <optional>

namespace db {

// With `only`, just the columns it names (any letter case) and the row stamp are written:
// every other column keeps what the row holds. A name that is none of the table's columns
// is an error (ItemNotFound), and nothing is written.
template <class Row>
void updateById(const TableDesc<Row> &d, Row row, const std::optional<QStringList> &only = std::nullopt)
{
    gateway::setContext(d.words.update);
    if (d.beforeWrite) d.beforeWrite(row);
    for (const QString &name : only.value_or(QStringList{})) {
        const bool known = std::any_of(d.fields.begin(), d.fields.end(), [&name](const Field<Row> &f) {
            return f.column.compare(name, Qt::CaseInsensitive) == 0;
        });
        if (!known)
            throw DbError(dberr::ItemNotFound, QStringLiteral("No column %1 in %2.").arg(name, d.table));
    }
    QList<QPair<QString, QVariant>> values;
    qint64 rowId = 0;
    for (const Field<Row> &f : d.fields) {
        if (only && f.form != Form::Id && f.form != Form::RowStamp &&
            !only->contains(f.column, Qt::CaseInsensitive))
            continue;
        switch (f.form) {
        case Form::Id:
            rowId = f.get(row).toLongLong();
            break;
        case Form::RowStamp:
            SetMajStamp();
            values.append({f.column, StampDate + StampTime});
            break;
        case Form::Number:
            values.append({f.column, f.get(row)});
            break;
        case Form::Text:
        case Form::Label: {
            QString t = f.get(row).toString();
            if (f.form == Form::Label) EscapeApos(t);
            values.append({f.column, storedText(t, f.width)});
            break;
        }
        }
    }
    updateRowById(d.table, d.idColumn, rowId, values);
    gateway::markChanged();
}

} // namespace db
