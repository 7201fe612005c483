#include "data/stock/exit_edit_save.h"

#include "data/core/errors.h"
#include "data/core/text_helpers.h"
#include "data/db/exit_comments.h"
#include "data/db/exit_types.h"
#include "data/db/language_labels.h"
#include "data/db/movements.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/db/transaction.h"
#include "data/stock/exit_prices.h"

namespace stock {

namespace {

constexpr int kCommentWidth = 255;

} // namespace

void SaveExitEdit(const ExitEditDraft &draft)
{
    db::Transaction transaction;
    core::ErrStep = QStringLiteral("CmtSor");
    db::CmtSorRow &comment = db::CmtSor;
    comment.CSrtxt = core::LeftWhole(draft.comment.trimmed(), kCommentWidth);
    const QString text = comment.CSrtxt.str();
    // The comment is found again: the row it was read from is the one rewritten.
    comment.Sor_Id = draft.exitId;
    db::CmtSorFindKey(comment);
    comment.CSrtxt = text;
    if (db::CmtSorState.Status == 0 && comment.CSr_Id != 0) {
        db::CmtSorUpdate(comment);
    } else {
        comment.Sor_Id = draft.exitId;
        db::CmtSorAdd(comment);
    }

    if (draft.typeId != 0) {
        core::ErrStep = QStringLiteral("TypSor");
        db::TypSor = db::TypSorRow{};
        db::TypSor.TSr_Id = draft.typeId;
        db::TypSorFindId(db::TypSor);
        const int lang = db::LangIndex();
        if (lang >= 0) db::TypSor.Lang[lang] = draft.typeLabel;
        db::TypSorUpdate(db::TypSor);
    }

    // The exit row is rewritten only with a type chosen, new prices included.
    if (draft.typeId != 0) {
        core::ErrStep = QStringLiteral("Sortie");
        db::MvtRow &exit = db::Sortie;
        exit.Mvt_Id = draft.exitId;
        db::SortieFindId(exit);
        exit.TSr_Id = draft.typeId;
        if (draft.newPrices) {
            exit.PrixUn = draft.PrixUn;
            exit.PrixUV = draft.PrixUV;
            // The purchase price is in the owner's currency, whatever currency the exit was
            // first typed in; the euro price is left alone while the purchase price stays.
            if (draft.newPurchase) exit.PrixUE = EuroPrice(exit.PrixUn, db::CliDevise);
        }
        db::SortieUpdate(exit);
    }
    transaction.commit();
}

} // namespace stock
