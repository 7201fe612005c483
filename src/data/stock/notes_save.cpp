#include "data/stock/notes_save.h"

#include "data/core/selection.h"
#include "data/db/comments.h"
#include "data/db/stock_records.h"
#include "data/db/transaction.h"

namespace stock {

QString SaveNotes(const QString &typed)
{
    QString stored = typed.trimmed();
    if (stored.isEmpty()) stored = QStringLiteral(" ");
    db::Transaction transaction;
    // The wine's row is looked up here, whatever row an earlier look-up left current.
    db::Cmnt = db::CmntRow{};
    db::Cmnt.Pay_Id = core::CurPay;
    db::Cmnt.Ter_Id = core::CurTer;
    db::Cmnt.Cat_Id = core::CurCat;
    db::Cmnt.App_Id = core::CurApp;
    db::Cmnt.Cru_Id = core::CurCru;
    db::Cmnt.Mil_Id = core::CurMil;
    db::CmntFindKey(db::Cmnt);
    core::CmntText = typed;
    core::CmntSave();
    transaction.commit();
    return stored;
}

QString NotesCaller;

} // namespace stock
