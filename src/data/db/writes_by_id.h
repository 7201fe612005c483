#pragma once
// A family's record written back to its row by its id, through the columns its table
// description names, in the forms its Update stores them; the family's cursor, filter
// and bookmark stay where they were.

#include "data/db/stamp.h"
#include "data/db/table_gateway.h"
#include "data/db/typed_query.h"

namespace db {

template <class Row> void updateById(const TableDesc<Row> &d, Row row)
{
    gateway::setContext(d.words.update);
    if (d.beforeWrite) d.beforeWrite(row);
    QList<QPair<QString, QVariant>> values;
    qint64 rowId = 0;
    for (const Field<Row> &f : d.fields) {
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
