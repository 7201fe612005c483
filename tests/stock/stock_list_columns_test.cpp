// The columns of the stock list: which columns each report mode and option shows, with
// their captions and the room they take, and how a report line reads in a cell and in an
// export field.

#include "support/locale_run.h"
#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/stock/stock_list_columns.h"
#include "data/stock/stock_list_export.h"

#include <QTest>

using stock::CellContext;
using stock::ColumnChoice;
using stock::ColumnKind;

namespace {

// Looks a caption up by its text key, so that a test can name a column without spelling its
// caption. It counts on the texts that init() has loaded.
QString shared(const char *key)
{
    return core::SharedText(QLatin1String(key));
}

// The columns as "caption|caption|...".
QString captions(const stock::ColumnSet &set)
{
    // Joined into one string, the captions, their order and their number are checked by a single
    // comparison, and a failing row prints both lists whole.
    QStringList out;
    for (const stock::StockListColumn &c : set.columns)
        out << c.caption;
    return out.join(u'|');
}

// Sets just the three fields that the wineText() rows vary; the rest of the line keeps the
// record's own defaults.
db::EtatLine wineLine(const QString &title, const QString &article, const QString &wine)
{
    db::EtatLine l;
    l.TitLib = title;
    l.ArtLib = article;
    l.CruLib = wine;
    return l;
}

} // namespace

// A function ending in _data fills the table that the test of the same name reads with QFETCH. A
// column's name and type must agree in both, or the fetch stops the test at run time, not when it
// is compiled.
class TestStockListColumns : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest calls this before each test and before each row of a table, so a width saved by one
    // row does not reach the next. The language is set before the texts are loaded, because the
    // expected captions are the English ones.
    void init()
    {
        mirltest::freshProgramFolder(false);
        mirltest::useLanguage(QStringLiteral("English"));
        core::LoadSharedTexts();
    }

    void columnsOfEachMode_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QStringList>("sortKeys");
        QTest::addColumn<int>("dateSortMode");
        QTest::addColumn<bool>("priceAsValue");
        QTest::addColumn<QString>("expected");
        // Sort keys are given as caption texts, not as numbers or text keys. The column may then
        // carry another caption: the key "Vintages" gives the column "Vint.".
        const QString colour = QStringLiteral("Colours"), wine = QStringLiteral("Wines");
        const QString vintage = QStringLiteral("Vintages"), date = QStringLiteral("Purchase date");
        // The sort columns come first, in the order of the keys, and the mode's own columns
        // follow.
        QTest::newRow("stock")
            << "0" << QStringList{colour, wine, vintage} << 0 << false
            << "Colours|Wines|Vint.|Classifications|Racks|Quantity|Purchase price|Unit price";
        // Showing prices as values keeps both price columns in place and changes their captions:
        // "Purchase price" becomes "Value" and "Unit price" becomes "Sale value".
        QTest::newRow("stock as values") << "0" << QStringList{colour} << 0 << true
                                         << "Colours|Classifications|Racks|Quantity|Value|Sale value";
        // Mode 6 drops the racks together with the quantity, but keeps both prices; mode 8 in the
        // next row does the reverse.
        QTest::newRow("empty lines have no quantity") << "6" << QStringList{colour} << 0 << false
                                                      << "Colours|Classifications|Purchase price|Unit price";
        QTest::newRow("no price has no price columns")
            << "8" << QStringList{colour} << 0 << false << "Colours|Classifications|Racks|Quantity";
        QTest::newRow("entries: supplier then date")
            << "1" << QStringList{wine} << 0 << false
            << "Wines|Supplier|Purchase date|Quantity|Purchase price|Unit price";
        // The date is listed once: as it already stands among the sort columns, it is not repeated
        // after the supplier, where the row above has it.
        QTest::newRow("entries sorted by date: the date is a sort column")
            << "1" << QStringList{date, wine} << 1 << false
            << "Purchase date|Wines|Supplier|Quantity|Purchase price|Unit price";
        QTest::newRow("exits")
            << "2" << QStringList{wine} << 0 << false
            << "Wines|Purchase date|Quantity|Purchase price|Unit price|Exit type|Exit comment";
        // Modes T and 4 caption the prices as values although priceAsValue is false here; mode 2
        // above follows the option.
        QTest::newRow("exits of one type")
            << "T" << QStringList{wine} << 0 << false
            << "Wines|Purchase date|Quantity|Value|Sale value|Exit type|Exit comment";
        QTest::newRow("exits by criteria")
            << "4" << QStringList{colour} << 0 << false << "Colours|Quantity|Value|Sale value";
        // "Colou" is the start of a real caption, so this row also shows that a key must match as
        // a whole. The empty key must not leave a blank column in front.
        QTest::newRow("unknown and empty sort keys add nothing")
            << "5" << QStringList{QStringLiteral("Colou"), QString()} << 0 << false
            << "Quantity|Value|Sale value";
    }

    void columnsOfEachMode()
    {
        QFETCH(QString, mode);
        QFETCH(QStringList, sortKeys);
        QFETCH(int, dateSortMode);
        QFETCH(bool, priceAsValue);
        QFETCH(QString, expected);
        ColumnChoice choice;
        choice.mode = mode;
        // Places beyond the row's keys keep their default. The loop does not check the size of
        // sortKeys, so a new row must not bring more keys than ColumnChoice has places; three is
        // the most used here.
        for (int i = 0; i < sortKeys.size(); ++i)
            choice.sortKeys[size_t(i)] = sortKeys.at(i);
        choice.dateSortMode = dateSortMode;
        choice.priceAsValue = priceAsValue;
        QCOMPARE(captions(stock::stockListColumns(choice)), expected);
    }

    void roomCountsWhatTheColumnsTake()
    {
        ColumnChoice choice;
        choice.mode = QStringLiteral("4");
        choice.sortKeys[0] = shared("MMirl21992tit");
        const stock::ColumnSet set = stock::stockListColumns(choice);
        // Country (no gap), quantity, both prices, and the date and exit type the exits by
        // criteria keep room for.
        QCOMPARE(set.widthSum, 870.0 + 570 + 780 + 780 + 1140 + 810);
        // Six widths but five gaps of 40, 200 in all, since the country column takes none.
        QCOMPARE(set.gapSum, 5 * 40.0);
        // Missing widths were stored with their defaults.
        QCOMPARE(core::SettingGet(QStringLiteral("LV19"), QStringLiteral("x")), QStringLiteral("570"));
    }

    void widthsFitTheWindow_data()
    {
        QTest::addColumn<QString>("wineWidth");
        QTest::addColumn<double>("innerWidth");
        QTest::addColumn<int>("wineOnScreen");
        // Wine and quantity, one gap each; purchase and sale prices unticked.
        QTest::newRow("stored widths") << "2000" << 2570.0 + 80 - 20 << 2000;
        // The same sum leaves 100 - 80 + 20 = 40 for 2570, a scale under 0.02. The scale stops at
        // 0.25 instead, and 2000 becomes 500.
        QTest::newRow("narrow window stops at a quarter") << "2000" << 100.0 << 500;
        // The default widths are 2355 for the wine and 570 for the quantity, together 2925; the
        // window has just that room, so the scale is 1.
        QTest::newRow("zero widths fall back to defaults") << "0" << 2925.0 - 20 + 80 << 2355;
        // The window has room for three times the defaults, so the scale is 3 and the wine column
        // takes 7065. A stored 1e9 that was taken as it stands would give another figure.
        QTest::newRow("overflowing widths fall back to defaults")
            << "1e9" << 2925.0 * 3 + 80 - 20 << 2355 * 3;
    }

    void widthsFitTheWindow()
    {
        QFETCH(QString, wineWidth);
        QFETCH(double, innerWidth);
        QFETCH(int, wineOnScreen);
        // The settings must be saved before stockListColumns() runs, as the set takes its widths
        // from them.
        core::SettingSave(QStringLiteral("LV13"), wineWidth);
        // In the zero row both widths are 0, so that their sum is 0 too and there is nothing to
        // divide the room by without the defaults.
        core::SettingSave(QStringLiteral("LV19"),
                          wineWidth == u"0" ? QStringLiteral("0") : QStringLiteral("570"));
        ColumnChoice choice;
        choice.mode = QStringLiteral("5");
        choice.sortKeys[0] = shared("MMirl20064tit");
        // Without the two prices the set takes room for wine and quantity alone, which the sums in
        // the table rely on.
        choice.purchasePrice = choice.salePrice = false;
        stock::ColumnSet set = stock::stockListColumns(choice);
        const float scale = stock::fitColumnWidths(set, innerWidth);
        // The wine is the one sort key, hence the first column. Its width is read after the fit
        // and multiplied by the scale that the fit returned.
        QCOMPARE(stock::scaledColumnWidth(scale, set.columns.first().width), wineOnScreen);
    }

    void exitTypeWidthIsNeverStored()
    {
        stock::saveColumnWidthSetting(ColumnKind::ExitType, 1234);
        // The supplier is the counterpart: its width does come back as saved, so the 810 below is
        // not due to saving that fails altogether.
        stock::saveColumnWidthSetting(ColumnKind::Supplier, 1500);
        QCOMPARE(stock::columnWidthSetting(ColumnKind::Supplier), 1500.0);
        QCOMPARE(stock::columnWidthSetting(ColumnKind::ExitType), 810.0);
    }

    void widthsAreStoredHalvesToEven_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("supplier");
        QTest::addColumn<QString>("storage");
        // Rounding halves upwards would give 1001 here; the even neighbour is 1000. The next row
        // goes up to 1002 by the same rule, so the two rows together tell it from cutting off.
        QTest::newRow("half down to even") << 1000.5 << "1000"
                                           << "1000";
        QTest::newRow("half up to even") << 1001.5 << "1002"
                                         << "1002";
        // A zero width is kept for the supplier, while the storage place gets 1110 in its stead.
        // This difference is why both columns are saved with the same width.
        QTest::newRow("nothing") << 0.0 << "0"
                                 << "1110";
        // 32767 is the largest signed 16-bit number; a greater width is held there and does not
        // wrap round to a negative one.
        QTest::newRow("beyond 16 bits") << 40000.0 << "32767"
                                        << "32767";
    }
    void widthsAreStoredHalvesToEven()
    {
        QFETCH(double, width);
        QFETCH(QString, supplier);
        QFETCH(QString, storage);
        stock::saveColumnWidthSetting(ColumnKind::Supplier, width);
        stock::saveColumnWidthSetting(ColumnKind::StoragePlace, width);
        QCOMPARE(core::SettingGet(QStringLiteral("LV115"), {}), supplier);
        QCOMPARE(core::SettingGet(QStringLiteral("LV18"), {}), storage);
    }

    void wineText_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("wine");
        QTest::addColumn<QString>("expected");
        const QString nbsp(QChar(0xA0));
        // A title of "." counts as no title, and an article ending in an apostrophe joins the wine
        // without a blank.
        QTest::newRow("elided article") << "."
                                        << "L'"
                                        << "Abbaye"
                                        << "L'Abbaye";
        // Standing first, the article gets a capital: "le" becomes "Le". Behind a title, as in
        // "Domaine le clos" below, it stays small. The parts are joined by no-break spaces, so a
        // comparison with plain blanks would fail.
        QTest::newRow("article") << ""
                                 << "le"
                                 << "clos"
                                 << "Le" + nbsp + "clos";
        QTest::newRow("title") << "Château"
                               << ""
                               << "clos"
                               << "Château" + nbsp + "clos";
        QTest::newRow("title and article") << "Domaine"
                                           << "le"
                                           << "clos"
                                           << "Domaine" + nbsp + "le" + nbsp + "clos";
        QTest::newRow("wine alone") << ""
                                    << ""
                                    << "Palmer"
                                    << "Palmer";
    }

    void wineText()
    {
        QFETCH(QString, title);
        QFETCH(QString, article);
        QFETCH(QString, wine);
        QFETCH(QString, expected);
        QCOMPARE(stock::wineText(wineLine(title, article, wine)), expected);
    }

    void cellsAndFields_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("priceAsValue");
        QTest::addColumn<bool>("decimals");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("field");
        // The kind travels through the table as an int, and cellsAndFields() casts it back to
        // ColumnKind.
        const auto k = [](ColumnKind kind) { return int(kind); };
        QTest::newRow("unit price") << "0" << false << true << k(ColumnKind::PurchasePrice) << "12.50"
                                    << "12.5";
        // The cell shows 2 bottles at 12.50 as 25.00, but the export field keeps the unit price of
        // 12.5.
        QTest::newRow("price as value") << "0" << true << true << k(ColumnKind::PurchasePrice) << "25.00"
                                        << "12.5";
        QTest::newRow("whole amounts") << "0" << false << false << k(ColumnKind::SalePrice) << "20"
                                       << "20";
        // A zero amount is a single blank in the cell and "0" in the field, so an export can still
        // tell it as a number.
        QTest::newRow("zero shows blank") << "T" << false << true << k(ColumnKind::SalePrice) << " "
                                          << "0";
        QTest::newRow("exits of one type are values")
            << "T" << false << true << k(ColumnKind::PurchasePrice) << "25.00"
            << "12.5";
        QTest::newRow("quantity") << "0" << false << true << k(ColumnKind::Quantity) << "2"
                                  << "2";
        QTest::newRow("vintage dot") << "0" << false << true << k(ColumnKind::Vintage) << " "
                                     << " ";
        QTest::newRow("date") << "2" << false << true << k(ColumnKind::Date) << "02/01/2024"
                              << "02/01/2024";
        // The cell has just a star to say that there is a comment. The field holds its full text
        // with quotes and markup untouched; escaping is left to the writer of the file format.
        QTest::newRow("comment") << "2" << false << true << k(ColumnKind::ExitComment) << "*"
                                 << "a, \"b\" & <c>";
        // The cell pads the type with blanks, the field does not.
        QTest::newRow("exit type") << "2" << false << true << k(ColumnKind::ExitType) << "Bu      "
                                   << "Bu";
    }

    void cellsAndFields()
    {
        QFETCH(QString, mode);
        QFETCH(bool, priceAsValue);
        QFETCH(bool, decimals);
        QFETCH(int, kind);
        QFETCH(QString, cell);
        QFETCH(QString, field);
        db::EtatLine line;
        line.QtéCnt = 2;
        line.PrixUn = 12.5;
        // Mode T gets a sale price of 0 for the row "zero shows blank"; the other modes get 20.
        line.PrixUV = mode == u"T" ? 0 : 20;
        line.MilLib = QStringLiteral(".");
        line.Date = 45293; // 2 January 2024
        line.LibTSr = QStringLiteral("Bu");
        line.CSrtxt = QStringLiteral("a, \"b\" & <c>");
        line.CSr_Id = 1;
        CellContext context;
        context.mode = mode;
        context.priceAsValue = priceAsValue;
        context.decimals = decimals;
        // A fixed locale keeps the expected "12.50" the same on a machine set to a decimal comma.
        context.locale = QStringLiteral("C");
        QCOMPARE(stock::listValue(line, ColumnKind(kind), context), cell);
        QCOMPARE(stock::exportValue(line, ColumnKind(kind), context), field);
    }

    void wholeAmountsAgreeInTheListAndItsExports_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("shown");
        QTest::newRow("half") << "C" << 12.5 << "13";
        // Rounding halves to even would give 2 here, unlike the widths above, which do follow that
        // rule.
        QTest::newRow("half, even below") << "C" << 2.5 << "3";
        QTest::newRow("below half") << "C" << 8.4 << "8";
        QTest::newRow("half, de_DE") << "de_DE.UTF-8" << 1234.5 << "1235";
        QTest::newRow("cents, de_DE") << "de_DE.UTF-8" << 100.75 << "101";
    }
    // With a currency without decimals, the list, the workbook's cell and the HTML and XML
    // exports show an amount as the same whole number, halves away from zero.
    void wholeAmountsAgreeInTheListAndItsExports()
    {
        QFETCH(QString, locale);
        QFETCH(double, price);
        QFETCH(QString, shown);
        // On true there is nothing left to check in this pass; the lines below are meant for a run
        // that already has the wanted locale.
        if (mirltest::ranUnderLocale(locale)) return;
        db::EtatLine line;
        line.QtéCnt = 1;
        line.PrixUn = price;
        CellContext context;
        context.decimals = false;
        QCOMPARE(stock::listValue(line, ColumnKind::PurchasePrice, context), shown);
        // The number behind the cell must be rounded as well, not just its text: 12.5 has to come
        // back as 13.
        QCOMPARE(stock::listNumber(line, ColumnKind::PurchasePrice, context),
                 std::optional(shown.toDouble()));
        const QString field = stock::exportValue(line, ColumnKind::PurchasePrice, context);
        QCOMPARE(stock::amountText(field.toDouble(), false), shown);
    }

    void amountsOfGroupsAreNotMultiplied()
    {
        db::EtatLine line;
        line.QtéCnt = 3;
        line.PrixUn = 90;
        CellContext context;
        context.mode = QStringLiteral("3");
        // In mode 3 the line's price already stands for the whole group, so 90 stays 90 with a
        // quantity of 3. In mode 0 it is a price per bottle, and 3 x 90 makes 270.
        QCOMPARE(stock::lineFigures(line, context).purchaseAmount, 90.0);
        context.mode = QStringLiteral("0");
        QCOMPARE(stock::lineFigures(line, context).purchaseAmount, 270.0);
    }
};

// Q_OBJECT stands in a .cpp file here, so the code that moc generates has to be included after the
// class.
MIRL_TEST_CLASS(TestStockListColumns)
#include "stock_list_columns_test.moc"
