#include "data/stock/exit_save.h"

#include "data/core/errors.h"
#include "data/core/text_helpers.h"
#include "data/db/connection.h"
#include "data/db/db_error.h"
#include "data/db/exit_comments.h"
#include "data/db/movements.h"
#include "data/db/rack_cells.h"
#include "data/db/racks.h"
#include "data/db/reference_records.h"
#include "data/db/stamp.h"
#include "data/db/stock_key.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "data/db/transaction.h"
#include "data/stock/exit_prices.h"

#include <QDate>
#include <QSet>

namespace stock {

namespace {

constexpr int kCommentWidth = 255;

// The stock line of the exit, found by its key; its position is kept for the update.
db::SoldeRow &findStockLine(const ExitDraft &d)
{
    db::SoldeRow &line = db::Solde;
    line = db::SoldeRow{};
    db::setStockKey(line, d);
    db::SoldeFindKey(line);
    if (db::SoldeState.Status != 0 || line.QtéCnt < d.quantity)
        throw db::DbError(db::dberr::RowNotFound,
                          QStringLiteral("The stock line no longer holds the bottles of this exit."));
    return line;
}

// The row of a listed cell: found by its rack and place; -1 when it cannot be freed.
db::RDtRow cellRow(const ExitCell &c, qint32 stockLine)
{
    db::RngRow rack;
    rack.Nom = c.rack;
    db::RngFindNom(rack, false);
    if (db::RngState.Status != 0 || rack.Rng_Id == 0) return db::RDtRow{};
    const QString place = c.cell.trimmed();
    const qsizetype comma = place.indexOf(u',');
    // Read in the data file within the save's transaction: a cell that another copy of the
    // program freed or gave to another bottle meanwhile cannot be freed here.
    db::RDtRow row = db::RDtCellInFile(rack.Rng_Id, comma < 0 ? place : place.left(comma),
                                       comma < 0 ? QString() : place.mid(comma + 1));
    if (row.Sol_Id != stockLine) row.RDt_Id = 0;
    return row;
}

} // namespace

ExitResult SaveExit(const ExitDraft &draft, const QList<ExitCell> &cells)
{
    ExitResult result;
    ExitSection.clear();
    {
        db::Transaction transaction;
        const qint32 stockLine = findStockLine(draft).Sol_Id;

        // Every cell is checked before anything is written: each belongs to the exit's
        // stock line, is listed once, and there are no more cells than bottles.
        QList<qint32> freed;
        if (draft.freeCells) {
            QSet<qint32> seen;
            for (qint32 i = 0; i < cells.size(); ++i) {
                const db::RDtRow row = cellRow(cells.at(i), stockLine);
                if (row.RDt_Id == 0 || seen.contains(row.RDt_Id) || freed.size() >= draft.quantity) {
                    result.conflicts.append(i);
                    continue;
                }
                seen.insert(row.RDt_Id);
                freed.append(i);
            }
            if (!result.conflicts.isEmpty()) return result;
        }

        ExitSection = QStringLiteral("Sortie");
        const db::DeviseRow &owner = db::CliDevise;
        db::MvtRow &exit = db::Sortie;
        exit = db::MvtRow{};
        db::setStockKey(exit, draft);
        exit.Cnd_Id = 0;
        exit.TSr_Id = draft.TSr_Id;
        exit.Date = draft.date;
        const QDate day = db::dateFromDayNumber(draft.date);
        exit.Dat1 = day.toString(QStringLiteral("yyyyMMdd"));
        exit.Dat2 = day.toString(QStringLiteral("yyyyMM"));
        exit.QtéCnt = draft.quantity;
        exit.QtéCnd = 0;
        exit.PrixUn = draft.PrixUn;
        exit.PrixUE = EuroPrice(draft.PrixUn, owner);
        exit.PrixUV = draft.PrixUV;
        exit.DevOri = owner.DevCod.str();
        exit.MntOri = 0;
        db::SortieAdd(exit);
        result.MvS_Id = exit.Mvt_Id;

        const QString comment = core::LeftWhole(draft.comment.trimmed(), kCommentWidth);
        if (!comment.isEmpty()) {
            ExitSection = QStringLiteral("CmtSor");
            db::CmtSorRow &c = db::CmtSor;
            c = db::CmtSorRow{};
            c.CSrtxt = comment;
            c.Sor_Id = result.MvS_Id;
            db::CmtSorAdd(c);
        }

        // Only what the exit changes: the packaging and the storage text stay, as do the
        // values the user left as the window showed them. The sale price stays in the line's
        // currency, as it is shown at the next exit.
        ExitSection = QStringLiteral("lblSolde");
        db::SoldeRow &line = findStockLine(draft);
        line.QtéCnt -= draft.quantity;
        StockLineChange change = lineChangeFrom(draft.shown, {draft.Apres, draft.Avant, draft.keepingYear,
                                                              draft.peak, draft.PrixUn, draft.PrixUV});
        if (change.PrixUn) change.PrixUE = exit.PrixUE;
        if (change.PrixUn || change.PrixUV) change.DevOri = owner.DevCod.str();
        db::SoldeUpdateColumnsById(line, applyStockLineChange(change, &line) << QStringLiteral("QtéCnt"));

        ExitSection = QStringLiteral("Rangement");
        db::ReconnectDue = false;
        for (const qint32 i : std::as_const(freed)) {
            db::RDt = cellRow(cells.at(i), stockLine);
            db::RDtDeleteById(db::RDt.RDt_Id);
        }
        transaction.commit();
    }
    db::ReconnectAfterCellsDeleted();
    return result;
}

QString ExitSection;

} // namespace stock
