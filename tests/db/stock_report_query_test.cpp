// The standard stock report, on the test cellar made report-ready.

#include "support/program_folder.h"
#include "support/saving_copies.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "support/test_cellar.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/db/connection.h"
#include "data/db/report_lines.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_report.h"
#include "data/reports/drink_filter.h"
#include "data/stock/stock_list_state.h"
#include "ui/reports/stock_report_query.h"

#include <QLocale>
#include <QTest>

#include <optional>

namespace {

// Martin's stock lines, made ready for what the reports look at:
//   1: Palmer 2015, 6 bottles, 3 cells (Cave, Cave, Armoire), drink 2020-01 to 2025-12,
//      peak 2022-2026, keeps until 2030, 12.5 paid, no sale price, no storage text, two
//      classifications
//   2: Palmer 2018 in white, 4 bottles, 1 cell (Cave), drink 2026-01 to 2030-12, peak
//      2025-2030, keeps until 2020, no price, storage text "Cellier", no classification
//   3: Solaia (Toscane) 2015 in rosé, in bottles, 3 bottles, 4 cells in Armoire, no
//      drinking window, 8 paid, classification "."
//   4: Latour 2015, no bottle, 2 cells in Cave, storage text "Etagere"
//   7: Latour 2018, no bottle
// The French labels of red, white and bottles differ from their base labels; that of rosé
// is blank.
void makeReportReady()
{
    // The ELSE branch blanks the French label of each colour other than 1 and 2, so rosé has to
    // fall back to its base label in the report.
    db::exec(QStringLiteral("UPDATE Categ SET CatLibF = CASE Cat_Id WHEN 1 THEN 'Vin rouge' "
                            "WHEN 2 THEN 'Vin blanc' ELSE '   ' END"));
    db::exec(QStringLiteral("UPDATE Cont SET CntLibF = 'Bouteille 75 cl' WHERE Cnt_Id = 1"));
    // Apres and Avant hold year * 100 + month, so 202512 is December 2025. MntOri packs the two
    // peak years into one number: the whole part is the first year, and the four decimals are the
    // last, so 2022.2026 means 2022 to 2026.
    db::exec(
        QStringLiteral("UPDATE Solde SET QtéCnt = 6, Apres = 202001, Avant = 202512, MntOri = 2022.2026, "
                       "QtéCnd = 2030, PrixUn = 12.5, PrixUV = 0, Empl = ' ' WHERE Sol_Id = 1"));
    // The purchase price is 0 and the sale price 20, which makes this the line that the "no
    // purchase price" mode must pick.
    db::exec(
        QStringLiteral("UPDATE Solde SET Cat_Id = 2, Apres = 202601, Avant = 203012, MntOri = 2025.2030, "
                       "QtéCnd = 2020, PrixUn = 0, PrixUV = 20, Empl = 'Cellier' WHERE Sol_Id = 2"));
    db::exec(QStringLiteral("UPDATE Solde SET Cat_Id = 3, Mil_Id = 1, Cnt_Id = 1, PrixUn = 8, PrixUV = 9 "
                            "WHERE Sol_Id = 3"));
    db::exec(QStringLiteral("UPDATE Solde SET Empl = 'Etagere' WHERE Sol_Id = 4"));
    cellar::addRow(QStringLiteral("Solde"), {{"Cli_Id", cellar::kMartin},
                                             {"Pay_Id", cellar::kFrance},
                                             {"Ter_Id", cellar::kBordeaux},
                                             {"App_Id", cellar::kPauillac},
                                             {"Cru_Id", cellar::kLatour},
                                             {"Cat_Id", cellar::kRed},
                                             {"Mil_Id", cellar::k2018},
                                             {"Cnt_Id", cellar::kBottle},
                                             {"Cnd_Id", 0},
                                             {"QtéCnt", 0}});
    const QVariantList cells[] = {{"C", "1", 1, cellar::kArmoire}, {"B", "2", 3, cellar::kArmoire},
                                  {"B", "3", 3, cellar::kArmoire}, {"B", "4", 3, cellar::kArmoire},
                                  {"D", "1", 4, cellar::kCave},    {"D", "2", 4, cellar::kCave}};
    for (const QVariantList &c : cells)
        cellar::addRow(QStringLiteral("RDt"),
                       {{"Lig", c[0]}, {"Col", c[1]}, {"Sol_Id", c[2]}, {"Rng_Id", c[3]}});
    // Palmer 2015 has a second classification; the first one counts.
    const qint32 none = cellar::addRow(QStringLiteral("Classement"), {{"ClaLib", "."}});
    // The columns follow the order in which the loop below reads them: country, region, colour,
    // appellation, wine, classification. The vintage is 2015 for both rows and is filled in by the
    // loop.
    const int classifications[][6] = {
        {cellar::kFrance, cellar::kBordeaux, cellar::kRed, cellar::kMargaux, cellar::kPalmer,
         cellar::kDivers},
        {cellar::kItalie, cellar::kToscane, cellar::kRose, cellar::kChianti, cellar::kSolaia, none}};
    // A classification is tied to the wine and its vintage, not to a Sol_Id, so a change to one of
    // these keys on a stock line above would also detach its classification.
    for (const auto &c : classifications)
        cellar::addRow(QStringLiteral("ClaVin"), {{"Pay_Id", c[0]},
                                                  {"Ter_Id", c[1]},
                                                  {"Cat_Id", c[2]},
                                                  {"App_Id", c[3]},
                                                  {"Cru_Id", c[4]},
                                                  {"Mil_Id", cellar::k2015},
                                                  {"Cla_Id", c[5]}});
}

// Gives the Sol_Id of the report lines in report order. The lines run from 1 to EtatCount, because
// index 0 of EtatLines holds a blank line.
QList<int> lineIds()
{
    QList<int> ids;
    for (int i = 1; i <= db::EtatCount; ++i)
        ids << db::EtatLines.at(i).Sol_Id;
    return ids;
}

// Looks a line up by its stock id, so that a test on labels does not depend on the sort order. The
// reference points into EtatLines, so take it again after another run.
const db::EtatLine &lineOf(int solId)
{
    for (int i = 1; i <= db::EtatCount; ++i) {
        if (db::EtatLines.at(i).Sol_Id == solId) return db::EtatLines.at(i);
    }
    // Static, so that the returned reference stays valid. An id that the report does not list
    // gives this default line instead of an index out of range.
    static const db::EtatLine none;
    return none;
}

// Sets the program-wide criteria and runs the report. All four are written at each call, so
// nothing carries over from an earlier run in the same test; the owner and the language are not
// touched and come from db::Client and core::LangName. The unit of from and to depends on the
// drink criterion: year and month (202406) for the drinking window, a year (2024) for the peak and
// the keeping limit.
void run(const char *mode, qint16 sort = 4, const char *drink = "0", int from = 0, int to = 0)
{
    stock::EtatMode = QString::fromLatin1(mode);
    reports::EtatDrink = QString::fromLatin1(drink);
    reports::EtatFrom = from;
    reports::EtatTo = to;
    reports::rqEtat_Std(sort);
}

} // namespace

// Runs the stock report on a known cellar and checks which lines come out, in which order, and
// with which labels, quantities and prices. Control goes through run(), which fills the
// program-wide criteria and calls the report; the result is then read back from EtatLines and
// EtatCount by lineIds() and lineOf(). Other tests cover a report built from a criteria value, a
// large stock, a data file held by another copy, and a failing query. Since criteria, lines and
// error details are global, init() must rebuild the starting state before each test.
class TestStockReportQuery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so the changes
    // a row makes to the tables do not reach the next one.
    void init()
    {
        mirltest::freshProgramFolder();
        cellar::use();
        db::Client.Cli_Id = cellar::kMartin;
        makeReportReady();
        // Comes last, so that the tests that count windows start from none, whatever the set-up
        // showed.
        mirltest::clearShownWindows();
    }

    void selectsByModeAndDrinkingWindow_data()
    {
        // The columns are the four inputs of run(), then the expected line ids in report order and
        // the quantity of each of them.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("drink");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QList<int>>("quantities");
        const auto row = [](const char *name, const char *mode, const char *drink, int from, int to,
                            const QList<int> &ids, const QList<int> &quantities) {
            QTest::newRow(name) << mode << drink << from << to << ids << quantities;
        };
        row("stock", "0", "0", 0, 0, {3, 2, 1}, {3, 4, 6});
        // A mode without a selection of its own gives the same lines as mode 0.
        row("another mode lists the stock", "5", "0", 0, 0, {3, 2, 1}, {3, 4, 6});
        // Bottles without a cell, when no storage text is given.
        row("wines to rack", "7", "0", 0, 0, {1}, {3});
        row("empty stock lines", "6", "0", 0, 0, {4, 7}, {0, 0});
        // Cells without a bottle.
        row("surplus cells", "9", "0", 0, 0, {3, 4}, {1, 2});
        row("no purchase price", "8", "0", 0, 0, {2}, {4});
        row("drinkable now", "0", "1", 202406, 0, {1}, {6});
        row("drinkable in its last month", "0", "1", 202512, 0, {1}, {6});
        // One month after the last window closes (203012), so the report must come out empty
        // without failing.
        row("nothing drinkable", "0", "1", 203101, 0, {}, {});
        row("drink before", "0", "2", 0, 202600, {1}, {6});
        row("no drinking window", "0", "3", 0, 0, {3}, {3});
        row("at peak", "0", "4", 2024, 0, {1}, {6});
        row("at peak in its last year", "0", "4", 2030, 0, {2}, {4});
        row("no peak", "0", "5", 0, 0, {3}, {3});
        row("date passed", "0", "6", 202601, 0, {1}, {6});
        row("too young", "0", "7", 202406, 0, {2}, {4});
        row("keeping passed", "0", "8", 2024, 0, {2}, {4});
    }
    void selectsByModeAndDrinkingWindow()
    {
        QFETCH(QString, mode);
        QFETCH(QString, drink);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QList<int>, ids);
        QFETCH(QList<int>, quantities);
        run(mode.toLatin1().constData(), 4, drink.toLatin1().constData(), from, to);
        QCOMPARE(lineIds(), ids);
        QList<int> got;
        for (int i = 1; i <= db::EtatCount; ++i)
            got << db::EtatLines.at(i).QtéCnt;
        QCOMPARE(got, quantities);
        // The extra entry is the blank line at index 0, which has to be there even when nothing is
        // selected.
        QCOMPARE(db::EtatLines.size(), ids.size() + 1);
        QCOMPARE(db::EtatLines.at(0).Sol_Id, 0);
    }

    // A report built from a criteria value reads neither the program-wide criteria nor the
    // lines they gave, and leaves the stock lines' cursor on the row a window found.
    void aReportFromCriteriaLeavesTheProgramAndTheCursorsAlone()
    {
        // Fills the program-wide lines with 4 and 7, so that the later check can tell whether the
        // second report replaced them.
        run("6");
        core::CurCli = cellar::kMartin;
        db::SoldeRow found;
        // The id alone is set; the finder fills in the rest of the row, as the quantity check
        // shows, and leaves the cursor on it.
        found.Sol_Id = 3;
        db::SoldeFindId(found);
        QCOMPARE(found.QtéCnt, 3);

        // The drinking window criteria keep their defaults, which select nothing out.
        db::StockReportCriteria criteria;
        criteria.owner = cellar::kMartin;
        criteria.mode = QStringLiteral("9");
        criteria.sortIndex = 4;
        criteria.language = core::LangName;
        const QVector<db::EtatLine> lines = db::StockReport(criteria);
        QList<int> ids, quantities;
        // The returned vector has no blank first entry, unlike EtatLines: its first report line is
        // at index 0.
        for (const db::EtatLine &line : lines) {
            ids << line.Sol_Id;
            quantities << line.QtéCnt;
        }
        QCOMPARE(ids, (QList<int>{3, 4}));
        QCOMPARE(quantities, (QList<int>{1, 2}));
        QCOMPARE(lines.at(0).Empl.trimmed(), QStringLiteral("Armoire"));

        QCOMPARE(lineIds(), (QList<int>{4, 7}));
        // The update writes to the row under the cursor. Had the report moved that cursor, the new
        // text would land on another line and the query below would not give 3.
        found.Empl = QStringLiteral("Cellier 2");
        db::SoldeUpdate(found);
        QCOMPARE(db::scalar(QStringLiteral("SELECT Sol_Id FROM Solde WHERE Empl = 'Cellier 2'")).toInt(), 3);
    }

    // Int is the SQL function that splits the packed peak years. It has to round down, not towards
    // zero, and pass a null through.
    void wholePartOfANumber_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("whole");
        QTest::newRow("peak years") << QVariant(2022.2026) << QVariant(2022);
        // The way to the last peak year: take off the whole part, multiply by 10000, add 0.1, then
        // cut. The 0.1 is needed because the floating-point product can fall just under 2026, and
        // would then be cut to 2025.
        QTest::newRow("last year") << QVariant((2022.2026 - 2022) * 10000 + 0.1) << QVariant(2026);
        // Rounding down gives -3, where cutting off the decimals would give -2.
        QTest::newRow("negative") << QVariant(-2.5) << QVariant(-3);
        QTest::newRow("whole") << QVariant(7) << QVariant(7);
        QTest::newRow("text") << QVariant(QStringLiteral("12.7")) << QVariant(12);
        QTest::newRow("no value") << QVariant(QMetaType::fromType<double>()) << QVariant();
    }
    void wholePartOfANumber()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, whole);
        const QVariant got = db::scalar(QStringLiteral("SELECT Int(?)"), {value});
        // The null state is compared on its own, because a null also converts to 0 and would pass
        // for a real zero.
        QCOMPARE(got.isNull(), whole.isNull());
        if (!whole.isNull()) QCOMPARE(got.toLongLong(), whole.toLongLong());
    }

    void sortOrders_data()
    {
        QTest::addColumn<int>("sort");
        QTest::addColumn<QList<int>>("ids");
        // 1 (2015, Vin rouge, France), 2 (2018, Vin blanc, France), 3 (2015, blank French
        // colour label, Italie); all in bottles.
        QTest::newRow("0 container, vintage, colour") << 0 << QList<int>{3, 1, 2};
        // With one container for all three lines, the colour label decides alone: "Rosé", "Vin
        // blanc", "Vin rouge".
        QTest::newRow("2 container, colour") << 2 << QList<int>{3, 2, 1};
        QTest::newRow("3 container, country, region") << 3 << QList<int>{2, 1, 3};
        QTest::newRow("4 colour, appellation") << 4 << QList<int>{3, 2, 1};
        QTest::newRow("6 as 4") << 6 << QList<int>{3, 2, 1};
        QTest::newRow("5 country, region, colour") << 5 << QList<int>{2, 1, 3};
        QTest::newRow("7 as 5") << 7 << QList<int>{2, 1, 3};
        // Vintage first: the two 2015 lines, with "Rosé" before "Vin rouge", then the 2018 line.
        QTest::newRow("10 vintage, colour") << 10 << QList<int>{3, 1, 2};
        // The same vintages as sort 10, but the country separates the two 2015 lines: France (1)
        // before Italie (3).
        QTest::newRow("11 vintage, country") << 11 << QList<int>{1, 3, 2};
    }
    void sortOrders()
    {
        QFETCH(int, sort);
        QFETCH(QList<int>, ids);
        run("0", qint16(sort));
        QCOMPARE(lineIds(), ids);
    }

    // A colour or a container sorts by the label the list shows: where its French label is
    // blank, its base label (rosé shows "Rosé", the magnum "Magnum"), not the blanks.
    void aBlankLabelSortsAsTheBaseLabelShown_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("sort");
        QTest::addColumn<QList<int>>("ids");
        // Shown: 2 "Blanc", 3 "Rosé" (blank), 1 "Vin rouge".
        QTest::newRow("colour") << "UPDATE Categ SET CatLibF = 'Blanc' WHERE Cat_Id = 2" << 4
                                << QList<int>{2, 3, 1};
        // Shown: 1 and 3 "Bouteille 75 cl", 2 "Magnum" (blank).
        QTest::newRow("container") << "UPDATE Cont SET CntLibF = '  ' WHERE Cnt_Id = 2" << 0
                                   << QList<int>{3, 1, 2};
    }
    void aBlankLabelSortsAsTheBaseLabelShown()
    {
        QFETCH(QString, change);
        QFETCH(int, sort);
        QFETCH(QList<int>, ids);
        db::exec(change);
        db::exec(QStringLiteral("UPDATE Solde SET Cnt_Id = ? WHERE Sol_Id = 2"), {cellar::kMagnum});
        run("0", qint16(sort));
        QCOMPARE(lineIds(), ids);
        QCOMPARE(lineOf(3).LibCat.trimmed(), QStringLiteral("Rosé"));
        QCOMPARE(lineOf(2).LibCnt.trimmed(), QStringLiteral("Magnum"));
    }

    // The two values are just outside the range 0 to 11. Such an index must still give the full
    // list, in no promised order.
    void anIndexOutOfRangeSortsNothing_data()
    {
        QTest::addColumn<int>("sort");
        QTest::newRow("12") << 12;
        QTest::newRow("-1") << -1;
    }
    void anIndexOutOfRangeSortsNothing()
    {
        QFETCH(int, sort);
        run("0", qint16(sort));
        QList<int> ids = lineIds();
        // Sorted here because the order of the lines is left open; the check is that none is lost
        // or doubled.
        std::sort(ids.begin(), ids.end());
        QCOMPARE(ids, (QList<int>{1, 2, 3}));
    }

    void linesShowTheirLabels()
    {
        run("0");
        // The references taken below stay valid because the report is not run again in this test.
        const db::EtatLine &first = lineOf(1);
        QCOMPARE(first.PayLib.trimmed(), QStringLiteral("France"));
        QCOMPARE(first.TerLib.trimmed(), QStringLiteral("Bordeaux"));
        QCOMPARE(first.AppLib.trimmed(), QStringLiteral("Margaux"));
        QCOMPARE(first.CruLib.trimmed(), QStringLiteral("Palmer"));
        QCOMPARE(first.TitLib.trimmed(), QStringLiteral("Château"));
        // Labels are fixed-width texts padded with spaces, here 16 of them for a wine without an
        // article. This is why the other labels are trimmed before they are compared.
        QCOMPARE(first.ArtLib.str(), QString(16, u' '));
        QCOMPARE(first.MilLib.str(), QStringLiteral("2015"));
        QCOMPARE(first.LibCat.trimmed(), QStringLiteral("Vin rouge"));
        QCOMPARE(first.LibCnt.trimmed(), QStringLiteral("Bouteille 75 cl"));
        // The first of its two classifications, once.
        QCOMPARE(first.ClaLib.trimmed(), QStringLiteral("Grand cru classé"));
        QCOMPARE(first.PrixUn, 12.5);
        // No sale price reads as 0.
        QCOMPARE(first.PrixUV, 0.0);
        // Cells in Armoire and Cave: the rack of the last rack row.
        QCOMPARE(first.Empl.trimmed(), QStringLiteral("Cave"));

        const db::EtatLine &second = lineOf(2);
        QCOMPARE(second.MilLib.str(), QStringLiteral("2018"));
        QCOMPARE(second.LibCat.trimmed(), QStringLiteral("Vin blanc"));
        QCOMPARE(second.ClaLib.trimmed(), QString());            // no classification
        QCOMPARE(second.Empl.trimmed(), QStringLiteral("Cave")); // in place of "Cellier"
        QCOMPARE(second.PrixUV, 20.0);

        const db::EtatLine &third = lineOf(3);
        QCOMPARE(third.CruLib.trimmed(), QStringLiteral("Solaia"));
        QCOMPARE(third.TerLib.trimmed(), QStringLiteral("Toscane"));
        // A blank French label gives way to the base label.
        QCOMPARE(third.LibCat.trimmed(), QStringLiteral("Rosé"));
        // The classification row "." means no classification, so the report shows blanks instead
        // of the dot.
        QCOMPARE(third.ClaLib.trimmed(), QString()); // "."
        QCOMPARE(third.PrixUn, 8.0);
        QCOMPARE(third.Empl.trimmed(), QStringLiteral("Armoire"));
    }

    void aLanguageWithoutLabelsShowsTheBaseLabels()
    {
        core::LangName = QStringLiteral("Klingon");
        run("0");
        QCOMPARE(lineOf(2).LibCat.trimmed(), QStringLiteral("Blanc"));
        QCOMPARE(lineOf(2).LibCnt.trimmed(), QStringLiteral("Bouteille"));
    }

    void surplusCellsShowARackOnlyForLinesWithBottles()
    {
        run("9");
        QCOMPARE(lineOf(3).Empl.trimmed(), QStringLiteral("Armoire"));
        QCOMPARE(lineOf(4).Empl.trimmed(), QStringLiteral("Etagere"));
        run("7");
        QCOMPARE(lineOf(1).Empl.trimmed(), QString());
    }

    void labelsInCapitalsAreSoftened_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown"); // country, region and appellation
        QTest::addColumn<QString>("wine");
        const auto row = [](const char *stored, const char *shown, const char *wine) {
            QTest::newRow(stored) << stored << shown << wine;
        };
        // A country, region or appellation stored wholly in capitals keeps just its initials; the
        // wine name is shown as stored.
        row("BORDELAIS", "Bordelais", "BORDELAIS");
        // A hyphen does not start a new word, so the letter after it becomes small.
        row("SAINT-EMILION", "Saint-emilion", "SAINT-EMILION");
        // The # is the stored form of an apostrophe and is turned back in the wine name too. A
        // space starts a new word, an apostrophe does not: "Côte D'or".
        row("CÔTE D#OR", "Côte D'or", "CÔTE D'OR");
        // One small letter is enough to leave the whole label alone, including the part in
        // capitals.
        row("Côtes du RHÔNE", "Côtes du RHÔNE", "Côtes du RHÔNE");
    }
    void labelsInCapitalsAreSoftened()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, wine);
        db::exec(QStringLiteral("UPDATE Pays SET PayLib = ? WHERE Pay_Id = 1"), {stored});
        db::exec(QStringLiteral("UPDATE Terroir SET TerLib = ? WHERE Ter_Id = 1"), {stored});
        db::exec(QStringLiteral("UPDATE App SET AppLib = ? WHERE App_Id = 1"), {stored});
        db::exec(QStringLiteral("UPDATE Cru SET CruLib = ? WHERE Cru_Id = 1"), {stored});
        run("0");
        QCOMPARE(lineOf(1).PayLib.trimmed(), shown);
        QCOMPARE(lineOf(1).TerLib.trimmed(), shown);
        QCOMPARE(lineOf(1).AppLib.trimmed(), shown);
        QCOMPARE(lineOf(1).CruLib.trimmed(), wine);
    }

    // The lines keep prices as numbers: the list, the print and the exports write them in
    // the user's number format.
    void pricesAreNumbersWhateverTheLocale()
    {
        const QLocale before;
        // French writes a decimal comma, so a price that went through text on its way to the line
        // would show up here.
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        db::exec(QStringLiteral("UPDATE Solde SET PrixUn = 1234.5 WHERE Sol_Id = 1"));
        run("0");
        // Put back before the comparisons: a failing QCOMPARE leaves the function at once, and the
        // French default would then stay for the tests that follow.
        QLocale::setDefault(before);
        QCOMPARE(lineOf(1).PrixUn, 1234.5);
        QCOMPARE(lineOf(2).PrixUV, 20.0);
    }

    void anOwnerWithoutStockGivesNoLine()
    {
        // A first run with lines, so that the second one has something to clear.
        run("0");
        db::Client.Cli_Id = 99;
        run("0");
        QCOMPARE(db::EtatCount, 0);
        QCOMPARE(db::EtatLines.size(), 1);
    }

    void moreThan32767Lines()
    {
        QVariantMap line = cellar::palmer2015Line(cellar::kMartin, cellar::kBottle, 1);
        line.insert(QStringLiteral("Cnd_Id"), QStringLiteral("i + 100"));
        line.insert(QStringLiteral("PrixUn"), 5);
        // 33000 added lines and the 3 of the prepared stock make 33003, past the largest 16-bit
        // signed number, 32767. A counter or an index of that size would overflow.
        cellar::insertRows(QStringLiteral("Solde"), 33000, line);
        run("0", 0);
        QCOMPARE(db::EtatCount, 33003);
        // The last line is at index 33003, not 33002, because of the blank line at index 0.
        QVERIFY(db::EtatLines.at(33003).QtéCnt > 0);
        QVERIFY(mirltest::shownWindows().isEmpty());
    }

    // The data file held by another copy of the program for longer than the wait (its
    // compaction, its restore): the report says that the file is in use, in place of the
    // error window, and has no line; once the file is free, it has its lines again.
    void aReportWhileTheOtherCopyHoldsTheFileTellsItInUse()
    {
        run("0");
        const qint32 lines = db::EtatCount;
        QVERIFY(lines > 0);
        // An optional, so that the hold can be ended in the middle of the test. If a check fails
        // earlier, its destructor still ends it when the function returns.
        std::optional<mirltest::OtherCopyHolds> other;
        other.emplace(mirltest::Hold::Exclusive);
        run("0");
        QCOMPARE(db::EtatCount, 0);
        QCOMPARE(mirltest::shownMessages(), QStringList{mirltest::fileInUseMessage(core::InputKept::No)});
        QCOMPARE(mirltest::shownWindows().size(), 1);
        // The hold must end before the next run, which has to reach the file again without any
        // restart.
        other.reset();
        // Removes the message already checked, so that the last line sees the windows of the final
        // run alone.
        mirltest::clearShownWindows();
        run("0");
        QCOMPARE(db::EtatCount, lines);
        QVERIFY(mirltest::shownWindows().isEmpty());
    }

    void aFailureIsReportedAndEmptiesTheReport()
    {
        // Fills the report first: the count of 0 below then shows that the failure emptied it.
        run("0");
        // The rack names come with the lines: without racks the report fails before its
        // first line.
        db::exec(QStringLiteral("DROP TABLE Rng"));
        run("0");
        QCOMPARE(db::EtatCount, 0);
        const QList<mirltest::ShownWindow> shown = mirltest::shownWindows();
        QCOMPARE(shown.size(), 1);
        // One error window is shown, and the three globals checked next keep where the failure
        // happened: the table, the step and the procedure.
        QCOMPARE(shown.at(0).name, QStringLiteral("Fmirl20"));
        QCOMPARE(core::ErrTable, QStringLiteral("0"));
        QCOMPARE(core::ErrStep, QStringLiteral("Chargement table"));
        QCOMPARE(core::ErrProcName, QStringLiteral("rqEtat_Std"));
    }
};

// The class is declared in a .cpp file with Q_OBJECT, so the generated .moc file has to be
// included after it; without that include the test does not link.
MIRL_TEST_CLASS(TestStockReportQuery)
#include "stock_report_query_test.moc"
