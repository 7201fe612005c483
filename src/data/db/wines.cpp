/*
 * Gives access to the wines through one RecordTable over CruState, to which most calls are simply
 * passed on. CruDelete runs its own statements instead, because it must also clear CruCep within
 * the same savepoint, and CruAddEffChk changes the table's columns and then reopens it. Both set
 * core::ErrTable as they go, so that an error names the table being worked on.
 */
#include "data/db/wines.h"

#include "data/core/errors.h"
#include "data/core/messages.h"
#include "data/db/table_gateway.h"
#include "data/db/table_upgrades.h"

namespace db {

namespace {

const QString kCru = QStringLiteral("Cru");

Field<CruRow> cruLib()
{
    return label(QStringLiteral("CruLib"), &CruRow::CruLib);
}
Field<CruRow> idOf(const char *column, qint32 CruRow::*member)
{
    return number(QString::fromLatin1(column), member);
}

// Built on the first call. CruFindLibApp is the key finder handed over here, so a wine is
// identified by its name together with its appellation.
RecordTable<CruRow> &cru()
{
    static RecordTable<CruRow> t(CruState, [] {
        return describeTable<CruRow>(
            kCru, QStringLiteral("Cru_Id"), QStringLiteral("SELECT * FROM Cru ORDER BY Cru.CruLib;"), kCru,
            {cruLib(), text(QStringLiteral("CruLAb"), &CruRow::CruLab),
             text(QStringLiteral("CruCom"), &CruRow::CruCom), id(QStringLiteral("Cru_Id"), &CruRow::Cru_Id),
             idOf("Pay_Id", &CruRow::Pay_Id), idOf("Ter_Id", &CruRow::Ter_Id),
             idOf("App_Id", &CruRow::App_Id), idOf("Tit_Id", &CruRow::Tit_Id),
             idOf("Art_Id", &CruRow::Art_Id), number(QStringLiteral("Eff_Chk"), &CruRow::Eff_Chk),
             stamp(QStringLiteral("CruMaj"), &CruRow::CruMaj)},
            &CruClose, &CruFindLibApp);
    }());
    return t;
}

} // namespace

void CruOpen()
{
    cru().open();
}

void CruClose()
{
    cru().close();
}

void CruFirst(CruRow &rec)
{
    cru().first(rec);
}

void CruNext(CruRow &rec)
{
    cru().next(rec);
}

void CruFindId(CruRow &rec)
{
    static const Finder<CruRow> f{{byValue(idOf("Cru_Id", &CruRow::Cru_Id))}, true, false};
    cru().find(rec, f);
}

void CruFindLib(CruRow &rec)
{
    static const Finder<CruRow> f{{byLabel(cruLib())}};
    cru().find(rec, f);
}

void CruFindLibApp(CruRow &rec)
{
    static const Finder<CruRow> f{{byTrimmedLabel(cruLib()), byValue(idOf("App_Id", &CruRow::App_Id))}};
    cru().find(rec, f);
}

void CruFindLibPayTerApp(CruRow &rec)
{
    static const Finder<CruRow> f{{byLabel(cruLib()), byValue(idOf("Pay_Id", &CruRow::Pay_Id)),
                                   byValue(idOf("Ter_Id", &CruRow::Ter_Id)),
                                   byValue(idOf("App_Id", &CruRow::App_Id))},
                                  true,
                                  false};
    cru().find(rec, f);
}

void CruAdd(CruRow &rec)
{
    cru().add(rec);
}

void CruUpdate(CruRow &rec)
{
    cru().update(rec);
}

// Two sources must agree on the wine: the grape mix is deleted by the id in the shared Cru record,
// the wine itself by CruState.Bookmark.
void CruDelete()
{
    // The grape mix of the wine and the wine go together or not at all.
    const QString savepoint = QStringLiteral("SAVEPOINT CruDelete");
    bool inSavepoint = false;
    try {
        core::ErrTable = QStringLiteral("CruCep");
        exec(savepoint);
        // Set only once the savepoint exists; if creating it fails, there is nothing for the
        // handler to roll back.
        inSavepoint = true;
        exec(QStringLiteral("DELETE FROM CruCep WHERE Cru_Id = ?"), {Cru.Cru_Id});
        core::ErrTable = kCru;
        CruState.Rs.setBookmark(CruState.Bookmark);
        CruState.Rs.deleteCurrent();
        exec(QStringLiteral("RELEASE CruDelete"));
        // After the release the savepoint is gone, so a failure in afterDelete must not try to
        // return to it.
        inSavepoint = false;
        gateway::afterDelete(CruState, true);
    } catch (const std::exception &e) {
        if (inSavepoint) {
            // ROLLBACK TO undoes the changes but keeps the savepoint, hence the RELEASE after it.
            // Errors here are ignored so that the first one is the one reported.
            core::IgnoreErrors([] {
                exec(QStringLiteral("ROLLBACK TO CruDelete"));
                exec(QStringLiteral("RELEASE CruDelete"));
            });
            // The rows held may no longer be those of the file: read them again on next use.
            CruState.close();
        }
        throw core::PlacedError(core::ErrorInfo::from(e),
                                {QStringLiteral("mdbmirl"), QStringLiteral("CruDelete"), DbPath,
                                 core::ErrTable, QStringLiteral("ErrCruDel"), false, core::ErrStep});
    }
}

void CruRead(CruRow &rec)
{
    cru().readColumns(rec);
}

void CruAddEffChk()
{
    core::ErrTable = kCru;
    cru().openIfNeeded();
    // The open rows were selected before the column existed; closing and opening again makes
    // SELECT * bring Eff_Chk in. When nothing was added, the rows stay as they are.
    if (!addMissingColumns(kCru, {QStringLiteral("Eff_Chk")}).isEmpty()) {
        CruClose();
        CruOpen();
    }
}

TableState CruState;

} // namespace db
