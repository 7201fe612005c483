#include "ui/reports/stock_report_query.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/db/connection.h"
#include "data/db/open_all_tables.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/db/stock_report.h"
#include "data/reports/criteria_report.h"
#include "data/reports/drink_filter.h"
#include "data/reports/report_period.h"
#include "data/reports/report_selection.h"
#include "ui/messages/error_guard.h"

#include "data/stock/stock_list_state.h"
#include <QApplication>
#include <cmath>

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
        // The detail passed here is the number of rows appended before the failure.
        core::ShowErrorDialog(core::ErrorInfo::from(e), QStringLiteral("mdbmirl"),
                              QStringLiteral("rqEtat_Std"), QStringLiteral("Rst"),
                              QString::number(lines.size() - 1), QStringLiteral("Err_rqEtat_Std"), false,
                              QStringLiteral("Chargement table"));
        // The vector goes back with whatever it holds, so the zero count, not its size, says there
        // is no report.
        db::EtatLines = std::move(lines);
        db::EtatCount = 0;
    }
}

void rqEtat_Sp()
{
    if (!db::BaseOpen) db::OpenAllTables();
    using Kind = CriteriaReportCriteria::Kind;
    const QString &mode = stock::EtatMode;
    CriteriaReportCriteria c;
    // EtatMvtKind counts only outside the stock modes, where any value but 7 selects exits.
    if (mode == u"5" || mode == u"C")
        c.kind = Kind::Stock;
    else
        c.kind = EtatMvtKind == 7 ? Kind::Entries : Kind::Exits;
    c.owner = db::Client.Cli_Id;
    c.allSeven = mode == u"A" || mode == u"B" || mode == u"C";
    // Rounding down drops the time of day: 45000.75 becomes 45000.
    c.from = qint32(std::floor(PeriodFrom));
    c.to = qint32(std::floor(PeriodTo));
    c.order = EtatCritCodes;
    c.levels = EtatLevels;
    c.dateSort = EtatDateSort;
    c.country = core::CurPay;
    c.region = core::CurTer;
    c.colour = core::CurCat;
    // The id only switches the filter on; the text compared comes from db::App, which must already
    // hold the chosen record.
    if (core::CurApp != 0) c.appellation = db::App.AppLib.str();
    if (core::CurCru != 0) c.wine = db::Cru.CruLib.str();
    c.vintage = core::CurMil;
    c.container = core::CurCnt;
    c.classification = core::CurCla;
    c.supplier = core::CurFou;
    c.language = core::LangName;

    QVector<db::EtatLine> lines(1);
    QApplication::setOverrideCursor(Qt::BusyCursor);
    try {
        appendCriteriaReport(c, lines);
    } catch (const std::exception &e) {
        QApplication::restoreOverrideCursor();
        core::ShowErrorDialog(core::ErrorInfo::from(e), QStringLiteral("Fmirl6"), QStringLiteral("rqEtat_Sp"),
                              QStringLiteral("Rst"), QString(), QStringLiteral("Trt_Err_Bd1"), false,
                              QStringLiteral("Chargement table"));
        // Set again so that the restore below has a cursor to remove on this path too.
        QApplication::setOverrideCursor(Qt::BusyCursor);
    }
    QApplication::restoreOverrideCursor();
    db::EtatCount = qint32(lines.size() - 1);
    // A report without lines leaves the last report's lines as they were.
    if (db::EtatCount > 0) db::EtatLines = std::move(lines);
}

} // namespace reports
