/*
 * Binds the table CmtSor to one RecordTable, built on first use, and passes each public call on to
 * it through the shared CmtSorState. Updating takes its row from that state, so a find comes
 * before it.
 */
#include "data/db/exit_comments.h"

#include "data/db/table_gateway.h"

namespace db {

namespace {

RecordTable<CmtSorRow> &cmtSor()
{
    static RecordTable<CmtSorRow> t(CmtSorState, [] {
        auto d = describeTable<CmtSorRow>(QStringLiteral("CmtSor"), QStringLiteral("CSr_Id"),
                                          QStringLiteral("SELECT * FROM CmtSor ORDER BY CSr_Id;"),
                                          QStringLiteral("CmtSor"),
                                          {label(QStringLiteral("CSrtxt"), &CmtSorRow::CSrtxt),
                                           id(QStringLiteral("CSr_Id"), &CmtSorRow::CSr_Id),
                                           number(QStringLiteral("Sor_Id"), &CmtSorRow::Sor_Id),
                                           stamp(QStringLiteral("CSrMaj"), &CmtSorRow::CSrMaj)},
                                          &CmtSorClose, &CmtSorFindKey);
        // Open and read get empty texts; find, add and update each get one of their own, distinct
        // from the table's name.
        d.words.open.clear();
        d.words.read.clear();
        d.words.find = QStringLiteral("Comment Sortie");
        d.words.add = QStringLiteral("Commentaire sortie");
        d.words.update = QStringLiteral("Ccomment Sortie");
        d.updateRequeries = true;
        return d;
    }());
    return t;
}

} // namespace

void CmtSorOpen()
{
    cmtSor().open();
}

void CmtSorClose()
{
    cmtSor().close();
}

void CmtSorRead(CmtSorRow &rec)
{
    cmtSor().readColumns(rec);
}

void CmtSorFindKey(CmtSorRow &rec)
{
    // The key is the exit, not the comment's own CSr_Id: a record with Sor_Id 12 looks for the
    // comment of exit 12 whatever CSr_Id it holds on entry.
    static const Finder<CmtSorRow> f{{byValue(number(QStringLiteral("Sor_Id"), &CmtSorRow::Sor_Id))}};
    cmtSor().find(rec, f);
}

void CmtSorAdd(CmtSorRow &rec)
{
    cmtSor().add(rec);
}

void CmtSorUpdate(CmtSorRow &rec)
{
    cmtSor().update(rec);
}

TableState CmtSorState;

} // namespace db
