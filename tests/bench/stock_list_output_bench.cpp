// Times the stock list's outputs on a generated cellar of 20,000 stock lines: the CSV, HTML
// and XML exports (targets: within twice the report's query) and the workbook (within five
// times), and the print into a PDF file beside a bare QPainter print of the same texts and
// rules (within twice).
// Run: build/tests/bench/mirl-bench-stock-list-output

#include "support/program_folder.h"
#include "support/test_cellar.h"

#include "bench_timing.h"
#include "generated_wines.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/report_lines.h"
#include "data/db/stock_records.h"
#include "data/stock/stock_list_export.h"
#include "data/stock/stock_list_state.h"
#include "data/stock/stock_list_workbook.h"
#include "ui/printing/printer.h"
#include "ui/reports/stock_report_query.h"
#include "ui/stock/stock_list_print.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QPrinter>

#include <cstdio>
#include <functional>

namespace {

constexpr int kStockLines = 20000;

// Each value in the maps is an SQL expression worked out per row, with i as the row's counter, so
// a text literal needs its own single quotes inside the C++ string.
void generateCellar()
{
    // Lets table names be given as plain literals, and is itself handed to generateWines so that
    // the wines go in the same way as the other tables.
    const auto rows = [](const char *table, int count, const QVariantMap &exprs) {
        cellar::insertRows(QString::fromUtf8(table), count, exprs);
    };
    db::TransBegin();
    // The name carries a comma and double quotes. A quoted CSV field has to double such quotes, so
    // the timing includes text that is more than plain words.
    bench::generateWines(rows, "'Vin, \"dit\" ' || i");
    rows("Categ", 10, {{"CatLib", "'Couleur ' || i"}, {"CatLibF", "'Teinte ' || i"}});
    rows("Cont", 4, {{"CntLib", "'Flacon ' || i"}, {"CntLibF", "'Contenant ' || i"}});
    rows("Mill", 60, {{"MilLib", "1960 + i"}});
    rows("Classement", 10, {{"ClaLib", "'Classement ' || i"}});
    // The currency is the lowest Dev_Id present. Devise must already hold a row, as MIN over an
    // empty table gives NULL.
    rows("Client", 1, {{"Nom", "'Nom ' || i"}, {"Monnaie", "(SELECT MIN(Dev_Id) FROM Devise)"}});
    rows("TypFou", 1, {{"TFoLib", "'Caviste'"}});
    rows("Fournisseur", 1, {{"FouNom", "'Fournisseur'"}});
    QVariantMap line = bench::stockLineOfWine();
    // Inserting a map replaces the keys that both maps hold, so these values win over those of
    // stockLineOfWine. The quantity runs from 1 to 13 and is never zero: i = 12 gives 13, i = 13
    // gives 1.
    line.insert(QVariantMap{{"Cnd_Id", "0"},
                            {"QtéCnt", "i % 13 + 1"},
                            {"PrixUn", "10.5 + i % 50"},
                            {"PrixUV", "15"},
                            {"Empl", "'Cellier ' || i % 9"}});
    rows("Solde", kStockLines, line);
    db::TransCommit();
}

// The texts and rules of the print drawn straight with QPainter: each line's cells at
// their places, a page of 40 lines with its rules.
void barePrint(const QString &path, const stock::OutputTable &table)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFileName(path);
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter p(&printer);
    // Brings the drawing to 1440 units an inch whatever the printer's resolution: at 1200 dots an
    // inch the scale is 0.83.
    const double scale = printer.resolution() / 1440.0;
    p.scale(scale, scale);
    QFont font(QStringLiteral("Times New Roman"));
    // A pixel size counts in the scaled units, so 200 is 10 points (20 units each) and the metrics
    // below share the unit of the coordinates.
    font.setPixelSize(200);
    p.setFont(font);
    const QFontMetricsF fm(font);
    double y = 1020;
    int onPage = 0;
    for (const QStringList &row : table.rows) {
        double x = 690;
        for (const QString &cell : row) {
            QString text = cell;
            // Cells start 1300 apart, so cutting the text below 1200 keeps a gap before the next
            // one. The text is measured again after each character dropped.
            while (!text.isEmpty() && fm.horizontalAdvance(text) >= 1200)
                text.chop(1);
            // drawText takes the baseline; adding the ascent makes y the top of the line.
            p.drawText(QPointF(x, y + fm.ascent()), text);
            x += 1300;
        }
        y += fm.lineSpacing();
        if (++onPage == 40) {
            for (int k = 0; k < 14; ++k)
                p.drawLine(QPointF(630 + k * 1300, 870), QPointF(630 + k * 1300, y + 30));
            p.drawLine(QPointF(630, y + 30), QPointF(16000, y + 30));
            printer.newPage();
            y = 1020;
            onPage = 0;
        }
    }
    p.end();
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform when the application object is built, so this comes first. A value
    // already set is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    mirltest::prepareProcessEnvironment();
    QApplication app(argc, argv);
    mirltest::freshProgramFolder();
    cellar::emptyDataTables();
    generateCellar();
    core::LoadSharedTexts();
    // The report query reads the owner and the mode from this shared state, so both are set before
    // it runs.
    db::Client.Cli_Id = 1;
    stock::EtatMode = QStringLiteral("0");

    // Also fills the report lines that EtatCount counts, so it must come before the table is
    // built. Its single time is the divisor of the four export ratios.
    const double query = bench::timedMs([] { reports::rqEtat_Std(3); });
    std::printf("%d report lines, query %.1f ms\n", int(db::EtatCount), query);

    stock::ColumnChoice choice;
    // Both loops over these keys count to 7 and must change with the array.
    const char *sortKeys[] = {"MMirl21992tit", "MMirl20786tit", "MMirl20058tit", "MMirl20060tit",
                              "MMirl20064tit", "MMirl20070tit", "MMirl20068tit"};
    for (int i = 0; i < 7; ++i)
        choice.sortKeys[size_t(i)] = core::SharedText(QLatin1String(sortKeys[i]));
    const stock::ColumnSet set = stock::stockListColumns(choice);
    stock::OutputTable table;
    // Built once and timed apart, as the four writers share the table.
    const double build = bench::timedMs(
        [&] { table = stock::outputTable(set, stock::CellContext{}, QStringLiteral("Stock")); });
    const QString dir = mirltest::programFolder();
    // Charges the full build to each output: a build of 40 ms, 60 ms of writing and a query of 50
    // ms give a ratio of 2.00.
    const auto report = [&](const char *what, double ms, double target) {
        std::printf(
            "%-9s %8.1f ms (table %.1f + writing %.1f)  ratio to the query %.2f (target: within %.0f)\n",
            what, build + ms, build, ms, (build + ms) / query, target);
    };
    report("CSV", bench::timedMs([&] { stock::WriteCsv(table, dir + QStringLiteral("s.csv"), u';', u','); }),
           2);
    report("HTML", bench::timedMs([&] {
               stock::WriteHtml(table, dir + QStringLiteral("s.html"), core::AppTitle, true);
           }),
           2);
    report("XML", bench::timedMs([&] {
               stock::WriteXml(table, dir + QStringLiteral("s.xml"), QDateTime::currentDateTime(),
                               QStringLiteral("E"), true);
           }),
           2);
    report("workbook", bench::timedMs([&] { stock::WriteWorkbook(table, dir + QStringLiteral("s.xlsx")); }),
           5);

    frame::Printer &printer = frame::Printer::current();
    printer.setOutputFile(dir + QStringLiteral("s.pdf"));
    stock::StockListPrint print;
    for (int i = 0; i < 7; ++i)
        print.colTitles.append(core::SharedText(QLatin1String(sortKeys[i])));
    const double printed =
        bench::timedMs([&] { stock::PrintStockList(printer, print, {}, [](qint32) { return true; }); });
    // Gets the finished table, so building it is not part of the bare time.
    const double bare = bench::timedMs([&] { barePrint(dir + QStringLiteral("bare.pdf"), table); });
    std::printf("print     %8.1f ms, %d pages; bare QPainter print %.1f ms: ratio %.2f (target: within 2)\n",
                printed, int(printer.pages().size()), bare, printed / bare);
    // Targets are only printed; the exit code stays 0 whatever the ratios.
    return 0;
}
