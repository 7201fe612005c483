// Times the stock list on a generated cellar of 20,000 stock lines in stock: its window
// opened in the stock mode and an order applied to the open window, each until the list
// is painted, beside the bare stock report query that fills the report lines. The list
// should be shown within 300 ms and within twice the query.
// Run: build/tests/bench/mirl-bench-stock-list

#include "support/program_folder.h"
#include "support/test_cellar.h"

#include "bench_figures.h"
#include "generated_wines.h"

#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/report_lines.h"
#include "data/db/stock_records.h"
#include "data/stock/stock_list_state.h"
#include "ui/reports/stock_report_query.h"
#include "windows/stock/stock_list_window.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QTreeView>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using bench::elapsedMs;
using bench::median;
using bench::rows;

constexpr int kStockLines = 20000;
constexpr int kRuns = 5; // each time is the median of this many runs

void generateCellar()
{
    db::TransBegin();
    bench::generateWines(rows, "'Vin d#ici ' || i");
    rows("Categ", 10, {{"CatLib", "'Couleur ' || i"}, {"CatLibE", "'Colour ' || i"}});
    rows("Cont", 4, {{"CntLib", "'Flacon ' || i"}});
    rows("Mill", 60, {{"MilLib", "1960 + i"}});
    rows("Client", 3, {{"Nom", "'Nom ' || i"}, {"Monnaie", "(SELECT MIN(Dev_Id) FROM Devise)"}});
    QVariantMap line = bench::stockLineOfWine();
    line.insert(QVariantMap{{"Cnd_Id", "0"},
                            {"QtéCnd", "0"},
                            {"QtéCnt", "1 + i % 12"},
                            {"PrixUn", "CASE WHEN i % 7 = 0 THEN 0 ELSE 10.5 + i % 50 END"},
                            {"PrixUV", "CASE WHEN i % 5 = 0 THEN 0 ELSE 15 END"},
                            {"Avant", "0"},
                            {"Apres", "0"},
                            {"Empl", "CASE WHEN i % 9 = 0 THEN 'Cellier' ELSE ' ' END"},
                            {"DevOri", "'EUR'"},
                            {"MntOri", "0"}});
    rows("Solde", kStockLines, line);
    db::TransCommit();
}

// The list painted as it is on screen.
void paint(stock::Fmirl5 &w)
{
    w.lvwEtat->viewport()->repaint();
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    mirltest::prepareProcessEnvironment();
    QApplication app(argc, argv);
    mirltest::freshProgramFolder();
    core::LoadSharedTexts();
    cellar::emptyDataTables();
    generateCellar();
    db::Client.Cli_Id = 1;
    stock::EtatMode = QStringLiteral("0");

    std::vector<double> query, open, order;
    int shown = 0;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        timer.start();
        reports::rqEtat_Std(9);
        query.push_back(elapsedMs(timer));

        core::SettingSave(QStringLiteral("Fmirl5Tri0"), QStringLiteral("9"));
        timer.restart();
        stock::Fmirl5 w;
        w.show();
        paint(w);
        open.push_back(elapsedMs(timer));
        shown = w.lvwEtat->model()->rowCount();

        timer.restart();
        w.MEtat[9]->trigger();
        paint(w);
        order.push_back(elapsedMs(timer));
        w.close();
    }
    const double q = median(query), o = median(open), r = median(order);
    std::printf("%d stock lines shown\n", shown);
    std::printf("stock report query   %7.1f ms\n", q);
    std::printf("window opened        %7.1f ms  ratio %.2f\n", o, o / q);
    std::printf("order applied        %7.1f ms  ratio %.2f\n", r, r / q);
    std::printf("target: under 300 ms and within 2 of the query\n");
    return 0;
}
