// Times the move of one region to another country on the generated cellar of the stock
// report benchmark (20,000 stock lines, 200,000 movements): every table's rows of the region
// rewritten and committed in one transaction. Beside it, the floor measured in the same run:
// bare UPDATEs of the same rows committed. The move should stay within twice the floor. Each
// figure is the median of several runs; the region goes back and forth between two countries.
// Run: build/tests/bench/mirl-bench-rekey

#include "support/program_folder.h"
#include "support/test_cellar.h"

#include "bench_timing.h"
#include "stock_report_cellar.h"

#include "data/core/selection.h"
#include "data/db/connection.h"
#include "data/stock/rekey_save.h"

#include <QApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRuns = 7;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.at(v.size() / 2);
}

// The tables that carry a region's rows, the region's own row first.
const char *const kTables[] = {"Terroir", "App",    "ClaVin",  "Cmnt",   "Cru",  "CruMet",
                               "Deg",     "Entree", "Etiquet", "Sortie", "Solde"};

void bareUpdate(qint32 region, qint32 from, qint32 to)
{
    db::TransBegin();
    for (const char *table : kTables)
        db::exec(QStringLiteral("UPDATE %1 SET Pay_Id = ? WHERE Pay_Id = ? AND Ter_Id = ?")
                     .arg(QLatin1String(table)),
                 {to, from, region});
    db::TransCommit();
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    mirltest::prepareProcessEnvironment();
    QApplication app(argc, argv);
    mirltest::freshProgramFolder();
    cellar::emptyDataTables();
    const double made = bench::timedMs(bench::generateStockReportCellar);
    std::printf("cellar of %d stock lines and %d movements made in %.1f s\n", bench::kStockLines,
                bench::kMovements, made / 1000.0);
    core::CurCli = 1;

    const qint32 region = db::scalar(QStringLiteral("SELECT MIN(Ter_Id) FROM Terroir")).toInt();
    const qint32 home =
        db::scalar(QStringLiteral("SELECT Pay_Id FROM Terroir WHERE Ter_Id = ?"), {region}).toInt();
    const qint32 away =
        db::scalar(QStringLiteral("SELECT MIN(Pay_Id) FROM Pays WHERE Pay_Id <> ?"), {home}).toInt();
    std::printf("region %d: %d stock lines\n", region,
                db::scalar(QStringLiteral("SELECT COUNT(*) FROM Solde WHERE Ter_Id = ?"), {region}).toInt());

    std::vector<double> move, floor;
    std::printf("%4s  %10s  %10s  %6s\n", "run", "move ms", "floor ms", "ratio");
    for (int run = 0; run < kRuns; ++run) {
        floor.push_back(bench::timedMs([&] {
                            bareUpdate(region, home, away);
                            bareUpdate(region, away, home);
                        }) /
                        2);
        stock::RekeyDraft there;
        there.code = stock::RekeyCountry;
        there.Cli_Id = 1;
        there.Pay_Id = home;
        there.Ter_Id = region;
        there.target = away;
        stock::RekeyDraft back = there;
        back.Pay_Id = away;
        back.target = home;
        move.push_back(bench::timedMs([&] {
                           stock::SaveRekey(there);
                           stock::SaveRekey(back);
                       }) /
                       2);
        std::printf("%4d  %10.1f  %10.1f  %6.2f\n", run + 1, move.back(), floor.back(),
                    move.back() / floor.back());
    }
    const double m = median(move), f = median(floor);
    std::printf("%4s  %10.1f  %10.1f  %6.2f  (target: within 2)\n", "med", m, f, m / f);
    return m <= 2 * f ? 0 : 1;
}
