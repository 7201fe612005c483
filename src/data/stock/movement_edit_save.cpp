/*
 * Rewrites one past movement and carries its new price to the stock line and its new
 * classification to the wine. The movement is reread first, because its wine and container then
 * serve as keys for the other two look-ups. Everything runs in one transaction, committed at the
 * end.
 */
#include "data/stock/movement_edit_save.h"

#include "data/core/errors.h"
#include "data/core/selection.h"
#include "data/db/classifications.h"
#include "data/db/connection.h"
#include "data/db/db_error.h"
#include "data/db/movements.h"
#include "data/db/reference_records.h"
#include "data/db/stamp.h"
#include "data/db/stock_key.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "data/db/transaction.h"
#include "data/db/wine_classifications.h"
#include "data/stock/exit_prices.h"

#include <QDate>

namespace stock {

void SaveMovementEdit(const MovementEdit &edit)
{
    db::Transaction transaction;
    db::MvtRow &mvt = edit.exit ? db::Sortie : db::Entree;
    // The shared record is blanked so that nothing from an earlier look-up remains in it.
    mvt = db::MvtRow{};
    mvt.Mvt_Id = edit.id;
    core::ErrStep = edit.exit ? QStringLiteral("Sortie") : QStringLiteral("Entree");
    edit.exit ? db::SortieFindId(mvt) : db::EntreeFindId(mvt);
    // Thrown before any write, so a movement deleted meanwhile changes nothing.
    if ((edit.exit ? db::SortieState : db::EntreeState).Status != 0)
        throw db::DbError(db::dberr::RowNotFound,
                          QStringLiteral("The movement %1 is no longer stored.").arg(edit.id));
    if (edit.newDate) {
        const QDate day = db::dateFromDayNumber(edit.date);
        // The three forms must agree: 5 March 2024 gives its day number, "20240305" and "202403".
        mvt.Date = edit.date;
        mvt.Dat1 = day.toString(QStringLiteral("yyyyMMdd"));
        mvt.Dat2 = day.toString(QStringLiteral("yyyyMM"));
    }
    if (edit.newPrice) {
        // The typed price is in the owner's currency, whatever currency the movement was
        // first typed in.
        mvt.PrixUn = edit.price;
        mvt.PrixUE = EuroPrice(edit.price, db::CliDevise);
    }
    edit.exit ? db::SortieUpdate(mvt) : db::EntreeUpdate(mvt);

    if (edit.newPrice) {
        core::ErrStep = QStringLiteral("Solde");
        db::SoldeRow &line = db::Solde;
        line = db::SoldeRow{};
        line.Cli_Id = db::Client.Cli_Id;
        db::setWineIdentity(line, mvt);
        line.Cnt_Id = mvt.Cnt_Id;
        db::SoldeFindKey(line);
        // With no matching stock line, the new price stays on the movement alone.
        if (db::SoldeState.Status == 0) {
            line.PrixUn = edit.price;
            // Reuses the euro price worked out above, so both rows hold the same one.
            line.PrixUE = mvt.PrixUE;
            db::SoldeUpdate(line);
        }
    }

    if (!edit.exit && !edit.classification.trimmed().isEmpty()) {
        core::ErrStep = QStringLiteral("ClaVin");
        db::ClaVinRow &wine = db::ClaVin;
        wine = db::ClaVinRow{};
        db::setWineIdentity(wine, mvt);
        db::ClaVinFindWine(wine);
        db::Classement = db::ClassementRow{};
        db::Classement.ClaLib = edit.classification;
        db::ClassementFindLib(db::Classement);
        // Both records were blanked before their look-ups, so an id of 0 means nothing was found
        // and the classification is left alone.
        if (wine.CVn_Id != 0 && db::Classement.Cla_Id != 0) {
            wine.Cla_Id = db::Classement.Cla_Id;
            db::ClaVinUpdate(wine);
        }
    }
    transaction.commit();
}

} // namespace stock
