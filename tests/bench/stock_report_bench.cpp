// Times the standard stock report on a generated cellar of 20,000 stock lines and 200,000
// movements, in every report mode, drinking-window filter and sort order, and the report by
// criteria of the stock, the entries and the exits of the whole period, each beside the raw
// time of its statement on the same handle (prepared, bound, stepped to its last row and
// every column read through SQLite's own calls). A report should stay within twice that.
// Run: build/tests/bench/mirl-bench-stock-report

#include "support/program_folder.h"

#include "support/test_cellar.h"

#include "bench_figures.h"
#include "generated_wines.h"
#include "stock_report_cellar.h"

#include "data/core/globals.h"
#include "data/db/connection.h"
#include "data/db/report_lines.h"
#include "data/db/stock_records.h"
#include "data/db/stock_report.h"
#include "data/reports/criteria_report.h"
#include "data/reports/drink_filter.h"
#include "data/reports/report_period.h"
#include "data/reports/report_selection.h"
#include "data/stock/stock_list_state.h"
#include "ui/reports/stock_report_query.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlDriver>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using bench::elapsedMs;
using bench::median;
using bench::rows;

constexpr int kRuns = 5; // each time is the median of this many runs

sqlite3 *mainHandle()
{
    const QVariant v = db::MainConn().driver()->handle();
    return *static_cast<sqlite3 *const *>(v.constData());
}

// The report's statement run raw: prepared, bound, stepped to its end with every column
// read. Returns the rows.
int runRaw(sqlite3 *handle, const QString &sql, const QVariantList &params)
{
    sqlite3_stmt *stmt = nullptr;
    if (sqlite3_prepare16_v2(handle, sql.utf16(), -1, &stmt, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "%s\n", sqlite3_errmsg(handle));
        std::exit(1);
    }
    for (int i = 0; i < params.size(); ++i) {
        if (params.at(i).typeId() == QMetaType::Double)
            sqlite3_bind_double(stmt, i + 1, params.at(i).toDouble());
        else
            sqlite3_bind_int64(stmt, i + 1, params.at(i).toLongLong());
    }
    int rows = 0;
    volatile qint64 sink = 0;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        ++rows;
        for (int c = 0, n = sqlite3_column_count(stmt); c < n; ++c) {
            switch (sqlite3_column_type(stmt, c)) {
            case SQLITE_INTEGER:
                sink = sink + sqlite3_column_int64(stmt, c);
                break;
            case SQLITE_FLOAT:
                sink = sink + qint64(sqlite3_column_double(stmt, c));
                break;
            case SQLITE_TEXT:
                sink = sink + *static_cast<const char16_t *>(sqlite3_column_text16(stmt, c)) +
                       sqlite3_column_bytes16(stmt, c);
                break;
            default:
                break;
            }
        }
    }
    sqlite3_finalize(stmt);
    return rows;
}

struct Totals
{
    double report = 0;
    double raw = 0;
    double worstRatio = 0;
};

// Times the report (`load`) and its statement run raw, each the median of kRuns runs, and
// prints them after `label`.
void timeRuns(Totals &totals, const QString &label, const QString &sql, const QVariantList &params,
              const std::function<void()> &load)
{
    sqlite3 *handle = mainHandle();
    std::vector<double> report, raw;
    int rawRows = 0;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        load();
        report.push_back(elapsedMs(timer));
        timer.restart();
        rawRows = runRaw(handle, sql, params);
        raw.push_back(elapsedMs(timer));
    }
    const double reportMs = median(report);
    const double rawMs = median(raw);
    const double ratio = reportMs / rawMs;
    std::printf("%s  %6d lines  report %7.1f ms  raw %7.1f ms  ratio %.2f%s\n", qPrintable(label),
                int(db::EtatCount), reportMs, rawMs, ratio,
                rawRows == db::EtatCount ? "" : "  (raw rows differ!)");
    totals.report += reportMs;
    totals.raw += rawMs;
    totals.worstRatio = std::max(totals.worstRatio, ratio);
}

void timeReport(Totals &totals, const char *mode, qint16 sort, const char *drink = "0", int from = 0,
                int to = 0)
{
    stock::EtatMode = QString::fromLatin1(mode);
    reports::EtatDrink = QString::fromLatin1(drink);
    reports::EtatFrom = from;
    reports::EtatTo = to;
    db::StockReportCriteria criteria;
    criteria.owner = db::Client.Cli_Id;
    criteria.mode = stock::EtatMode;
    criteria.drinkCode = reports::EtatDrink;
    criteria.drinkFrom = from;
    criteria.drinkTo = to;
    criteria.sortIndex = sort;
    criteria.language = core::LangName;
    const db::StockReportStatement statement = db::stockReportStatement(criteria);
    timeRuns(totals,
             QStringLiteral("mode %1  drink %2  sort %3")
                 .arg(QLatin1String(mode), QLatin1String(drink))
                 .arg(sort, 2),
             statement.sql, statement.params, [sort] { reports::rqEtat_Std(sort); });
}

// The report by criteria of every identity criterion, all values, over the whole period.
void timeCriteriaReport(Totals &totals, const char *mode, qint16 kind)
{
    using reports::Criterion;
    using Kind = reports::CriteriaReportCriteria::Kind;
    stock::EtatMode = QString::fromLatin1(mode);
    reports::EtatMvtKind = kind;
    reports::PeriodFrom = 40000;
    reports::PeriodTo = 49000;
    reports::EtatCritCodes = {Criterion::Country,     Criterion::Region, Criterion::Colour,
                              Criterion::Appellation, Criterion::Wine,   Criterion::Vintage,
                              Criterion::Container};
    reports::EtatLevels = 7;
    reports::CriteriaReportCriteria criteria;
    criteria.kind = kind == 0 ? Kind::Stock : kind == 7 ? Kind::Entries : Kind::Exits;
    criteria.owner = db::Client.Cli_Id;
    criteria.from = 40000;
    criteria.to = 49000;
    criteria.order = reports::EtatCritCodes;
    criteria.levels = 7;
    criteria.language = core::LangName;
    const reports::CriteriaReportStatement statement = reports::criteriaReportStatement(criteria);
    timeRuns(totals, QStringLiteral("by criteria, mode %1").arg(QLatin1String(mode)), statement.sql,
             statement.params, [] { reports::rqEtat_Sp(); });
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    mirltest::prepareProcessEnvironment();
    QApplication app(argc, argv);
    mirltest::freshProgramFolder();
    cellar::emptyDataTables();

    QElapsedTimer timer;
    timer.start();
    bench::generateStockReportCellar();
    std::printf("cellar of %d stock lines and %d movements made in %.1f s\n", bench::kStockLines,
                bench::kMovements, double(timer.elapsed()) / 1000.0);
    db::Client.Cli_Id = 1;

    Totals totals;
    for (qint16 sort = 0; sort <= 12; ++sort)
        timeReport(totals, "0", sort);
    for (const char *mode : {"6", "7", "8", "9"})
        timeReport(totals, mode, 4);
    const struct
    {
        const char *code;
        int from, to;
    } drinks[] = {{"1", 202406, 0}, {"2", 0, 202600}, {"3", 0, 0},      {"4", 2020, 0},
                  {"5", 0, 0},      {"6", 202406, 0}, {"7", 202406, 0}, {"8", 2024, 0}};
    for (const auto &d : drinks)
        timeReport(totals, "0", 4, d.code, d.from, d.to);
    timeCriteriaReport(totals, "5", 0);
    timeCriteriaReport(totals, "3", 7);
    timeCriteriaReport(totals, "4", 8);
    std::printf(
        "all reports %.1f ms, their raw statements %.1f ms: ratio %.2f (worst %.2f; target: within 2)\n",
        totals.report, totals.raw, totals.report / totals.raw, totals.worstRatio);
    return 0;
}
