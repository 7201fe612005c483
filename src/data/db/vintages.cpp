/*
 * Serves the record calls of the table Mill by handing each one to a single RecordTable, built on
 * first use and working on MillState. MillFindId and MillFindLib match the record's id or label.
 * MillDelete takes no record: it removes the row at the table's bookmark, so the caller must have
 * reached that row first.
 */
#include "data/db/vintages.h"

#include "data/db/table_gateway.h"

namespace db {

namespace {

// Shared by the table description and MillFindLib, so a label is searched in the same form as it
// is written; change the form here and both follow.
Field<MillRow> milLib()
{
    return text(QStringLiteral("MilLib"), &MillRow::MilLib);
}

RecordTable<MillRow> &mill()
{
    static RecordTable<MillRow> t(MillState, [] {
        auto d = describeTable<MillRow>(QStringLiteral("Mill"), QStringLiteral("Mil_Id"),
                                        QStringLiteral("SELECT * FROM Mill ORDER BY Mill.MilLib;"),
                                        QStringLiteral("Mill"),
                                        {milLib(), id(QStringLiteral("Mil_Id"), &MillRow::Mil_Id),
                                         stamp(QStringLiteral("MilMaj"), &MillRow::MilMaj)},
                                        &MillClose, &MillFindLib);
        d.trimBack = true;
        d.updateRequeries = true;
        return d;
    }());
    return t;
}

} // namespace

void MillOpen()
{
    mill().open();
}
void MillClose()
{
    mill().close();
}
void MillFirst(MillRow &rec)
{
    mill().first(rec);
}
void MillNext(MillRow &rec)
{
    mill().next(rec);
}
void MillFindId(MillRow &rec)
{
    static const Finder<MillRow> f{{byValue(number(QStringLiteral("Mil_Id"), &MillRow::Mil_Id))}};
    mill().find(rec, f);
}
void MillFindLib(MillRow &rec)
{
    static const Finder<MillRow> f{{byValue(milLib())}};
    mill().find(rec, f);
}
void MillAdd(MillRow &rec)
{
    mill().add(rec);
}
void MillUpdate(MillRow &rec)
{
    mill().update(rec);
}
void MillDelete()
{
    mill().removeAtBookmark();
}
void MillRead(MillRow &rec)
{
    mill().readColumns(rec);
}

TableState MillState;

} // namespace db
