// Times, on the stock-report benchmark's generated cellar, the usage check of a wine (the
// stock lines that use it and its bottles) and the list of the wines that nothing uses,
// each beside a bare indexed count of the same rows. Each should stay within three times
// its count.
// Run: build/tests/bench/mirl-bench-reference-usage

#include "support/program_folder.h"
#include "support/test_cellar.h"

#include "bench_figures.h"
#include "bench_timing.h"
#include "stock_report_cellar.h"

#include "data/db/connection.h"
#include "data/db/list_fillers.h"
#include "data/db/reference_usage.h"

#include <QApplication>

#include <cstdio>
#include <vector>

namespace {

void report(const char *what, std::vector<double> bare, std::vector<double> timed)
{
    const double b = bench::median(std::move(bare));
    const double t = bench::median(std::move(timed));
    std::printf("%s: bare count %.2f ms, program %.2f ms: ratio %.2f (target: within 3)\n", what, b, t,
                t / b);
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    mirltest::prepareProcessEnvironment();
    QApplication app(argc, argv);
    mirltest::freshProgramFolder();
    cellar::emptyDataTables();
    bench::generateStockReportCellar();

    constexpr int kRuns = 7;
    constexpr int kWines = 500;
    std::vector<double> bare, checked;
    for (int run = 0; run < kRuns; ++run) {
        bare.push_back(bench::timedMs([] {
            for (int id = 1; id <= kWines; ++id)
                db::scalar(QStringLiteral("SELECT count(*) FROM Solde WHERE Cru_Id = ?"), {id});
        }));
        checked.push_back(bench::timedMs([] {
            for (int id = 1; id <= kWines; ++id) {
                db::CountUses(db::RefKind::Wine, id);
                db::WineBottles(id);
            }
        }));
    }
    report("usage check of 500 wines", bare, checked);

    bare.clear();
    std::vector<double> listed;
    for (int run = 0; run < kRuns; ++run) {
        bare.push_back(bench::timedMs([] {
            db::scalar(QStringLiteral("SELECT count(*) FROM Cru WHERE NOT EXISTS (SELECT 1 FROM Solde WHERE "
                                      "Solde.Cru_Id = Cru.Cru_Id AND Solde.\"QtéCnt\" > 0)"));
        }));
        listed.push_back(bench::timedMs([] { db::FillCruUnused(); }));
    }
    report("list of free wines", bare, listed);
    return 0;
}
