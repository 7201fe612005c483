/*
 * Links wine identities to classifications by passing the record calls to one RecordTable over
 * ClaVinState. Opening does more than the other calls: ClaVinOpen makes a missing table and, when
 * it is new or due for seeding, fills it from the current owner's stock lines before the rows are
 * read. The seeding goes through the shared Classement record and overwrites it.
 */
#include "data/db/wine_classifications.h"

#include "data/core/selection.h"
#include "data/db/classifications.h"
#include "data/db/stamp.h"
#include "data/db/table_gateway.h"
#include "data/db/table_upgrades.h"

namespace db {

namespace {

const QString kClaVin = QStringLiteral("ClaVin");

Field<ClaVinRow> num(const char *column, qint32 ClaVinRow::*member)
{
    return number(QString::fromLatin1(column), member);
}

// Feeds the column list and both wine finders. The INSERT in classifyOwnersWines spells the same
// six columns out, so a change here must be repeated there.
QVector<Field<ClaVinRow>> wineIdentity()
{
    return {num("Pay_Id", &ClaVinRow::Pay_Id), num("Ter_Id", &ClaVinRow::Ter_Id),
            num("Cat_Id", &ClaVinRow::Cat_Id), num("App_Id", &ClaVinRow::App_Id),
            num("Cru_Id", &ClaVinRow::Cru_Id), num("Mil_Id", &ClaVinRow::Mil_Id)};
}

RecordTable<ClaVinRow> &claVin()
{
    static RecordTable<ClaVinRow> t(ClaVinState, [] {
        auto d = describeTable<ClaVinRow>(
            kClaVin, QStringLiteral("CVn_Id"), QStringLiteral("SELECT * FROM ClaVin ORDER BY CVn_Id;"),
            kClaVin,
            wineIdentity() + QVector<Field<ClaVinRow>>{num("Cla_Id", &ClaVinRow::Cla_Id),
                                                       id(QStringLiteral("CVn_Id"), &ClaVinRow::CVn_Id),
                                                       stamp(QStringLiteral("CVnMaj"), &ClaVinRow::CVnMaj)},
            &ClaVinClose, &ClaVinFindKey);
        // An open that the table starts by itself must also create and seed, so it is sent through
        // ClaVinOpen.
        d.open = &ClaVinOpen;
        // The finders narrow the rows to one, so stepping on has to start from the bookmark and
        // not from the filtered rows.
        d.next = NextMode::FromBookmark;
        d.closeCancelsEdit = true;
        d.addRequeries = false;
        return d;
    }());
    return t;
}

Finder<ClaVinRow> byWine(bool withClassification)
{
    Finder<ClaVinRow> f;
    for (const Field<ClaVinRow> &k : wineIdentity())
        f.keys.append(byValue(k));
    if (withClassification) f.keys.append(byValue(num("Cla_Id", &ClaVinRow::Cla_Id)));
    return f;
}

// Every wine identity of the current owner's stock lines gets the first classification by
// label ("Divers", made for the purpose, when there is none), in the order of the stock
// lines.
void classifyOwnersWines()
{
    // Noted before ClassementFirst, which may open the table, so that only a table that was closed
    // on entry is closed again at the end.
    const bool classificationsOpen = ClassementState.ready();
    ClassementFirst(Classement);
    if (Classement.ClaLib.isBlank()) {
        Classement.ClaLib = QStringLiteral("Divers");
        Classement.ClaLab = QStringLiteral("Divers");
        ClassementAdd(Classement);
    }
    gateway::setContext(kClaVin);
    const int added =
        exec(QStringLiteral(
                 "INSERT INTO ClaVin (Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, Cla_Id, CVnMaj) "
                 "SELECT Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, ?, ? FROM Solde WHERE Cli_Id = ? "
                 "AND NOT EXISTS (SELECT 1 FROM ClaVin c WHERE c.Pay_Id = Solde.Pay_Id AND "
                 "c.Ter_Id = Solde.Ter_Id AND c.Cat_Id = Solde.Cat_Id AND c.App_Id = Solde.App_Id AND "
                 "c.Cru_Id = Solde.Cru_Id AND c.Mil_Id = Solde.Mil_Id AND c.Cla_Id = ?) "
                 "GROUP BY Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id ORDER BY min(Sol_Id)"),
             {Classement.Cla_Id, currentStamp(), core::CurCli, Classement.Cla_Id});
    if (added > 0) gateway::markChanged();
    if (!classificationsOpen) ClassementClose();
}

} // namespace

void ClaVinOpen()
{
    auto &t = claVin();
    if (t.state().ready()) return;
    gateway::setContext(kClaVin);
    if (!BaseOpen) zzInitmirl();
    const bool created = createMissingTable(kClaVin);
    // An empty table that the opening of the file made is classified as a new one is.
    const bool seed =
        created || (ClaVinSeedDue && !scalar(QStringLiteral("SELECT 1 FROM ClaVin LIMIT 1")).isValid());
    // Cleared before the seeding, so one request is used up by one opening, even if the table
    // proved to hold rows.
    ClaVinSeedDue = false;
    if (seed) classifyOwnersWines();
    t.openRows();
}

void ClaVinClose()
{
    claVin().close();
}

void ClaVinRead(ClaVinRow &rec)
{
    claVin().readColumns(rec);
}

void ClaVinFirst(ClaVinRow &rec)
{
    claVin().first(rec);
}

void ClaVinNext(ClaVinRow &rec)
{
    claVin().next(rec);
}

void ClaVinFindId(ClaVinRow &rec)
{
    static const Finder<ClaVinRow> f{{byValue(num("CVn_Id", &ClaVinRow::CVn_Id))}};
    claVin().find(rec, f);
}

void ClaVinFindKey(ClaVinRow &rec)
{
    static const Finder<ClaVinRow> f = byWine(true);
    claVin().find(rec, f);
    // A second search by id leaves the filter on this single row; CVn_Id 0 means nothing was
    // found.
    if (rec.CVn_Id != 0) ClaVinFindId(rec);
}

void ClaVinFindWine(ClaVinRow &rec)
{
    static const Finder<ClaVinRow> f = byWine(false);
    claVin().find(rec, f);
    if (rec.CVn_Id != 0) ClaVinFindId(rec);
}

void ClaVinAdd(ClaVinRow &rec)
{
    claVin().add(rec);
}

void ClaVinUpdate(ClaVinRow &rec)
{
    claVin().update(rec);
}

void ClaVinDelete(ClaVinRow &rec)
{
    claVin().removeById(rec.CVn_Id, true);
}

TableState ClaVinState;

} // namespace db
