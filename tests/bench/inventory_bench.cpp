// Times the inventory on the stock-report benchmark's generated cellar (20,000 stock lines,
// 15,000 bottles in rack cells): the lines loaded, sorted and folded beside their bare
// statement read row by row (target: within twice), and the inventory printed to PDF
// beside a bare print of the same rows through the Printer class (target: under 3 s and
// within twice).
// Run: build/tests/bench/mirl-bench-inventory

#include "support/program_folder.h"

#include "bench_figures.h"
#include "stock_report_cellar.h"

#include "data/core/globals.h"
#include "data/db/stock_records.h"
#include "data/db/typed_query.h"
#include "data/reports/inventory_lines.h"
#include "data/reports/inventory_table.h"
#include "ui/printing/printer.h"
#include "ui/reports/inventory_print.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

using bench::elapsedMs;
using bench::median;
using reports::InvLayout;

// How often the bare query and the load each run per case, their median being what is told. The
// two prints run once per case.
constexpr int kRuns = 5;

// The floor of the load: the statement that reports::inventoryQuery builds for the same criteria,
// with no sorting or folding of its rows in C++. Each run builds the text and opens the query anew
// inside its time, so the floor has those costs too, not just the reading.
double bareQueryMs(const reports::InvCriteria &c)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer t;
        t.start();
        QVariantList params;
        const QString sql = reports::inventoryQuery(c, params);
        QSqlQuery q = db::openQuery(sql, params);
        // Volatile, so that the compiler must keep the sum and with it the conversion of each
        // value to text. Without it the result would go unused and some of that work could be
        // dropped from the time.
        volatile qsizetype sink = 0;
        while (q.next())
            for (int i = 0; i < 15; ++i)
                sink = sink + q.value(i).toString().size();
        times.push_back(elapsedMs(t));
    }
    return median(times);
}

// `lines` is set anew by every run and keeps the count of the last one. The criteria stay the
// same, so it serves as the line count of the case.
double loadMs(const reports::InvCriteria &c, qsizetype &lines)
{
    std::vector<double> times;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer t;
        t.start();
        lines = reports::LoadInventory(c, core::AppDir).lines.size();
        times.push_back(elapsedMs(t));
    }
    return median(times);
}

// The rows of the table printed as they stand, one text per cell, pages as they fill.
double barePrintMs(const reports::InvTable &table)
{
    frame::Printer &p = frame::Printer::current();
    p.setOutputFile(core::AppDir + QStringLiteral("bare.pdf"));
    p.setOrientation(2);
    QElapsedTimer t;
    t.start();
    p.FontName = QStringLiteral("Times New Roman");
    p.FontSize = 10;
    p.CurrentY = 630;
    for (const QStringList &row : table.rows) {
        // Each cell gets a fixed step whatever its text: the first stands at 630, the second at
        // 2130, the third at 3630.
        double x = 630;
        for (const QString &cell : row) {
            p.CurrentX = x;
            p.PrintOn(cell);
            x += 1500;
        }
        // Ends the row. CurrentY is not set between rows here, so the page check below relies on
        // this call to move it down.
        p.Print(QStringLiteral(" "));
        // Checked after a row is printed, so a row that starts at or above 10500 still goes on the
        // page, and the next one starts again at 630.
        if (p.CurrentY > 10500) {
            p.NewPage();
            p.CurrentY = 630;
        }
    }
    // Inside the time, as the end of the document is part of the print.
    p.EndDoc();
    return elapsedMs(t);
}

double printMs(const reports::InvCriteria &c, reports::InvShape shape)
{
    reports::InvPrintJob job;
    reports::InvPlanChoice choice;
    choice.shape = shape;
    choice.detail = c.detail;
    choice.purchase = true;
    choice.quantity = true;
    job.plan = reports::InvPrintPlan({}, choice);
    // Loaded before the timer starts, as the plan is made before it: the time is that of
    // PrintInventory alone, and the load is measured by loadMs.
    job.lines = reports::LoadInventory(c, core::AppDir).lines;
    job.shape = shape;
    job.detail = c.detail;
    job.pageBreak = 0;
    frame::Printer::current().setOutputFile(core::AppDir + QStringLiteral("inventory.pdf"));
    QElapsedTimer t;
    t.start();
    reports::PrintInventory(frame::Printer::current(), job);
    return elapsedMs(t);
}

} // namespace

int main(int argc, char **argv)
{
    // Set before the QApplication is made, which picks its platform then. A platform already given
    // in the environment is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    mirltest::prepareProcessEnvironment();
    QApplication app(argc, argv);
    mirltest::freshProgramFolder();
    cellar::emptyDataTables();
    bench::generateStockReportCellar();
    // The same owner as the criteria below name.
    db::Client.Cli_Id = 1;

    const struct
    {
        const char *name;
        InvLayout layout;
        bool detail;
        reports::InvShape shape;
    } cases[] = {{"by country, per bottle", InvLayout::Pay, true, reports::InvShape::Country},
                 {"by country, per wine, rack column", InvLayout::PayRng, false, reports::InvShape::Country},
                 {"by colour, per wine", InvLayout::Cou, false, reports::InvShape::Colour},
                 {"by rack, cell first, per bottle", InvLayout::Rng1, true, reports::InvShape::Rack},
                 {"by rack, wine first, per wine", InvLayout::Rng2, false, reports::InvShape::Rack}};
    {
        // One load first, so that the first case does not pay for the process's first
        // growth of its heap.
        reports::InvCriteria c;
        c.owner = 1;
        reports::LoadInventory(c, core::AppDir);
    }
    for (const auto &k : cases) {
        reports::InvCriteria c;
        c.layout = k.layout;
        c.detail = k.detail;
        c.owner = 1;
        qsizetype lines = 0;
        // The query and the load get the same criteria, so their ratio compares the same rows: a
        // load of 30 ms over a query of 20 ms gives 1.50.
        const double bare = bareQueryMs(c);
        const double load = loadMs(c, lines);
        // The same two choices, purchase and quantity, that printMs sets in its plan.
        reports::InvColumns columns;
        columns.purchase = columns.quantity = true;
        const reports::InvTable table =
            reports::inventoryTable(reports::LoadInventory(c, core::AppDir).lines, k.shape, columns);
        const double barePrint = barePrintMs(table);
        // Read before printMs runs, as both prints go through the one current printer and its
        // pages are then those of the inventory.
        const qsizetype barePages = frame::Printer::current().pages().size();
        const double print = printMs(c, k.shape);
        const qsizetype pages = frame::Printer::current().pages().size();
        std::printf(
            "%-36s %6lld lines  load %7.1f ms  query %7.1f ms  ratio %.2f  |  print %7.1f ms (%lld pages)  "
            "bare %7.1f ms (%lld pages)  ratio %.2f\n",
            k.name, qint64(lines), load, bare, load / bare, print, qint64(pages), barePrint,
            qint64(barePages), print / barePrint);
    }
    // The targets are told beside the figures and not checked: the program returns 0 whatever the
    // ratios.
    std::printf("targets: load within 2x its query; print under 3000 ms and within 2x the bare print\n");
    return 0;
}
