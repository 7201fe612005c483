/*
 * Keeps the pairings of wines and dishes in CruMet, each identified by nine ids, the owner's among
 * them, and also by its own CMt_Id. Opening brings the table up to date before any row is read;
 * the other calls go to one RecordTable built on first use, which works on the shared CruMetState.
 */
#include "data/db/food_pairings.h"

#include "data/db/table_gateway.h"
#include "data/db/table_upgrades.h"

namespace db {

namespace {

const QString kCruMet = QStringLiteral("CruMet");
const QString kOwner = QStringLiteral("Cli_Id");

Field<CruMetRow> num(const char *column, qint32 CruMetRow::*member)
{
    return number(QString::fromLatin1(column), member);
}

// The nine ids of a pairing.
QVector<Field<CruMetRow>> key()
{
    // Used for the description and for CruMetFindKey alike: an id added here becomes both a stored
    // column and a condition of the search.
    return {num("Pay_Id", &CruMetRow::Pay_Id), num("Ter_Id", &CruMetRow::Ter_Id),
            num("Cat_Id", &CruMetRow::Cat_Id), num("App_Id", &CruMetRow::App_Id),
            num("Cru_Id", &CruMetRow::Cru_Id), num("Mil_Id", &CruMetRow::Mil_Id),
            num("Met_Id", &CruMetRow::Met_Id), num("TMt_Id", &CruMetRow::TMt_Id),
            num("Cli_Id", &CruMetRow::Cli_Id)};
}

RecordTable<CruMetRow> &cruMet()
{
    static RecordTable<CruMetRow> t(CruMetState, [] {
        auto d = describeTable<CruMetRow>(
            kCruMet, QStringLiteral("CMt_Id"), QStringLiteral("SELECT * FROM CruMet ORDER BY CMt_Id;"),
            kCruMet,
            key() + QVector<Field<CruMetRow>>{id(QStringLiteral("CMt_Id"), &CruMetRow::CMt_Id),
                                              stamp(QStringLiteral("CMtMaj"), &CruMetRow::CMtMaj)},
            &CruMetClose, &CruMetFindKey);
        d.words.open.clear();
        d.words.read.clear();
        d.open = &CruMetOpen;
        d.closeCancelsEdit = true;
        return d;
    }());
    return t;
}

} // namespace

void CruMetOpen()
{
    auto &t = cruMet();
    // An open table returns at once, so the upgrade steps below are not repeated on each call.
    if (t.state().ready()) return;
    if (!BaseOpen) zzInitmirl();
    // The order matters: the table must exist before its columns are completed, Cli_Id must exist
    // before the UPDATE names it, and the rows are opened last so that they show the owners just
    // set.
    createMissingTable(kCruMet);
    const bool ownerAdded = !addMissingColumns(kCruMet, {kOwner}).isEmpty();
    if (ownerAdded || CruMetOwnerDue) {
        // Pairings made before owners were told apart belong to the current owner.
        CruMetOwnerDue = false;
        // Rows that already have an owner are not touched: only NULL, as in a column just added,
        // and 0 are replaced.
        gateway::setContext(kCruMet);
        exec(QStringLiteral("UPDATE CruMet SET Cli_Id = ? WHERE Cli_Id IS NULL OR Cli_Id = 0"),
             {Client.Cli_Id});
    }
    t.openRows();
}

void CruMetClose()
{
    cruMet().close();
}

void CruMetRead(CruMetRow &rec)
{
    cruMet().readColumns(rec);
}

void CruMetFirst(CruMetRow &rec)
{
    cruMet().first(rec);
}

void CruMetNext(CruMetRow &rec)
{
    cruMet().next(rec);
}

void CruMetFindId(CruMetRow &rec)
{
    static const Finder<CruMetRow> f{{byValue(num("CMt_Id", &CruMetRow::CMt_Id))}};
    cruMet().find(rec, f);
}

void CruMetFindKey(CruMetRow &rec)
{
    static const Finder<CruMetRow> f = [] {
        Finder<CruMetRow> k;
        for (const Field<CruMetRow> &field : key())
            k.keys.append(byValue(field));
        return k;
    }();
    cruMet().find(rec, f);
    // A match is sought once more by CMt_Id alone, so the state ends on the search by id rather
    // than on the nine conditions. With a CMt_Id of 0 this step is skipped.
    if (rec.CMt_Id != 0) CruMetFindId(rec);
}

// Mil_Id is changed in the caller's own record, and it is part of the key: a pairing passed with 0
// is stored, and later sought, with 1.
void CruMetAdd(CruMetRow &rec)
{
    // A new pairing names a vintage.
    if (rec.Mil_Id == 0) rec.Mil_Id = 1;
    cruMet().add(rec);
}

void CruMetUpdate(CruMetRow &rec)
{
    cruMet().update(rec);
}

void CruMetDelete(CruMetRow &rec)
{
    // The row is chosen by the record's CMt_Id, so that must be filled, by a find or a read,
    // before the call; the other ids play no part.
    cruMet().removeById(rec.CMt_Id, true);
}

TableState CruMetState;

} // namespace db
