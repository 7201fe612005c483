/*
 * Passes each operation on table Devise to one shared table object over DeviseState, whose
 * description is built once, at the first call. Records are found by Dev_Id or by DevCod, and
 * there is no delete.
 */
#include "data/db/currencies.h"

#include "data/db/table_gateway.h"

namespace db {

namespace {

RecordTable<DeviseRow> &devise()
{
    // A null DatEff reaches the record as the text "0", so callers don't meet it as an empty text.
    static RecordTable<DeviseRow> t(DeviseState, [] {
        auto d = describeTable<DeviseRow>(
            QStringLiteral("Devise"), QStringLiteral("Dev_Id"), QStringLiteral("SELECT * FROM Devise;"),
            QStringLiteral("Dev"),
            {text(QStringLiteral("DevLib"), &DeviseRow::DevLib),
             text(QStringLiteral("DevCod"), &DeviseRow::DevCod),
             number(QStringLiteral("Taux"), &DeviseRow::Taux),
             id(QStringLiteral("Dev_Id"), &DeviseRow::Dev_Id),
             text(QStringLiteral("DatEff"), &DeviseRow::DatEff).nullReadsAs(QStringLiteral("0")),
             number(QStringLiteral("Decim"), &DeviseRow::Decim),
             stamp(QStringLiteral("DevMaj"), &DeviseRow::DevMaj)},
            &DeviseClose, &DeviseFindCod);
        d.updateRequeries = true;
        return d;
    }());
    return t;
}

} // namespace

void DeviseOpen()
{
    devise().open();
}
void DeviseClose()
{
    devise().close();
}
void DeviseFirst(DeviseRow &rec)
{
    devise().first(rec);
}
void DeviseNext(DeviseRow &rec)
{
    devise().next(rec);
}
void DeviseFindId(DeviseRow &rec)
{
    static const Finder<DeviseRow> f{{byValue(number(QStringLiteral("Dev_Id"), &DeviseRow::Dev_Id))}};
    devise().find(rec, f);
}
void DeviseFindCod(DeviseRow &rec)
{
    // The finder holds the member, not a value, so one static serves every call; the caller fills
    // DevCod first.
    static const Finder<DeviseRow> f{{byValue(text(QStringLiteral("DevCod"), &DeviseRow::DevCod))}};
    devise().find(rec, f);
}
void DeviseAdd(DeviseRow &rec)
{
    devise().add(rec);
}
void DeviseUpdate(DeviseRow &rec)
{
    devise().update(rec);
}
void DeviseRead(DeviseRow &rec)
{
    devise().readColumns(rec);
}

// Another file's static initialiser must not call these functions, as this state may not be
// constructed yet.
TableState DeviseState;

} // namespace db
