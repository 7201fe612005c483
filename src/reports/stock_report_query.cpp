/*
 * Fills the program-wide list of stock report lines for the current customer from the drink
 * filter, the report mode and the sort index given. Element 0 is a blank line and the results
 * start at 1, so EtatCount is the list's size less one.
 */
#include "reports/stock_report_query.h"

#include "core/errors.h"
#include "core/globals.h"
#include "db/connection.h"
#include "db/open_all_tables.h"
#include "db/stock_records.h"
#include "db/stock_report.h"
#include "frame/error_guard.h"
#include "reports/drink_filter.h"
#include "stock/stock_list_state.h"

namespace reports {

void rqEtat_Std(qint16 sortIndex)
{
    if (!db::BaseOpen) db::OpenAllTables();
    db::StockReportCriteria criteria;
    criteria.owner = db::Client.Cli_Id;
    criteria.mode = stock::EtatMode;
    criteria.drinkCode = EtatDrink;
    criteria.drinkFrom = EtatFrom;
    criteria.drinkTo = EtatTo;
    criteria.sortIndex = sortIndex;
    criteria.language = core::LangName;

    // Cleared before the list is moved out, so the count does not speak of lines that are gone
    // while the load runs.
    db::EtatCount = 0;
    // The new lines take the place of the last report's, in its memory.
    QVector<db::EtatLine> lines = std::move(db::EtatLines);
    lines.resize(1);
    lines.first() = db::EtatLine{};
    try {
        db::appendStockReport(criteria, lines);
        db::EtatLines = std::move(lines);
        db::EtatCount = qint32(db::EtatLines.size() - 1);
    } catch (const std::exception &e) {
        core::ShowErrorDialog(core::ErrorInfo::from(e), QStringLiteral("mdbmirl"),
                              QStringLiteral("rqEtat_Std"), QStringLiteral("Rst"),
                              QString::number(lines.size() - 1), QStringLiteral("Err_rqEtat_Std"), false,
                              QStringLiteral("Chargement table"));
        // A failed load puts the list back with whatever lines had arrived, while the count of 0
        // marks it as empty.
        db::EtatLines = std::move(lines);
        db::EtatCount = 0;
    }
}

} // namespace reports
