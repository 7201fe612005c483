// The printed tasting sheet, from each of the four tasting windows: one landscape page with
// the window's name and the date, the wine's titles and values once each, and every item's
// mark telling chosen from not chosen, for the owner and wine shown only; the fixed lines of
// a wine without colour; every text in its place in every language; and a printer that
// cannot print.

#include "support/page_layout.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"
#include "tasting_driver.h"

#include "data/core/texts.h"
#include "data/db/stock_records.h"
#include "ui/printing/printer.h"
#include "ui/tasting/sheet_print.h"
#include "windows/tasting/notes_editor_window.h"
#include "windows/tasting/sheet_view_window.h"
#include "windows/tasting/tasting_consultation_window.h"
#include "windows/tasting/tasting_grid.h"
#include "windows/tasting/wine_tasting_window.h"

#include <QComboBox>
#include <QDate>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

using namespace tastingtest;

namespace {

QString pdfPath()
{
    return mirltest::programFolder() + QStringLiteral("sheet.pdf");
}

// The page size the PDF file gives its page, in points.
QSizeF pageOfPdf()
{
    QFile f(pdfPath());
    if (!f.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression box(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const auto m = box.match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

QString shared(const char *key)
{
    return core::SharedText(QLatin1String(key));
}

// A wine whose country, region, appellation, name and colour hold 32 wide letters each (the
// colour in every language), vintage 2015, in a stock line of Martin's that the stock-line
// record holds.
void addWidestWine(bool sparkling)
{
    const QString wide(32, u'W');
    const qint32 pay = addRow(QStringLiteral("Pays"), {{QStringLiteral("PayLib"), wide}});
    const qint32 ter = addRow(QStringLiteral("Terroir"),
                              {{QStringLiteral("TerLib"), wide}, {QStringLiteral("Pay_Id"), pay}});
    const qint32 app = addRow(
        QStringLiteral("App"),
        {{QStringLiteral("AppLib"), wide}, {QStringLiteral("Pay_Id"), pay}, {QStringLiteral("Ter_Id"), ter}});
    const qint32 cru = addRow(QStringLiteral("Cru"), {{QStringLiteral("CruLib"), wide},
                                                      {QStringLiteral("Pay_Id"), pay},
                                                      {QStringLiteral("Ter_Id"), ter},
                                                      {QStringLiteral("App_Id"), app},
                                                      {QStringLiteral("Eff_Chk"), sparkling ? 1 : 0}});
    QVariantMap colour{{QStringLiteral("CatLib"), wide}};
    for (const QChar l : QStringLiteral("FSEGDPIC"))
        colour.insert(QStringLiteral("CatLib") + l, wide);
    const qint32 cat = addRow(QStringLiteral("Categ"), colour);
    useLine(addRow(QStringLiteral("Solde"), {{QStringLiteral("Cli_Id"), cellar::kMartin},
                                             {QStringLiteral("Pay_Id"), pay},
                                             {QStringLiteral("Ter_Id"), ter},
                                             {QStringLiteral("Cat_Id"), cat},
                                             {QStringLiteral("App_Id"), app},
                                             {QStringLiteral("Cru_Id"), cru},
                                             {QStringLiteral("Mil_Id"), cellar::k2015},
                                             {QStringLiteral("QtéCnt"), 1}}));
    cellar::reopenTables();
    useLine(db::Solde.Sol_Id);
}

// The area the sheet's texts keep to: it uses no margin setting, so the printable area of
// the landscape page.
QRectF landscapeArea()
{
    frame::Printer &p = frame::Printer::current();
    const qint16 was = p.Orientation();
    p.setOrientation(2);
    const QRectF area(0, 0, p.ScaleWidth(), p.ScaleHeight());
    p.setOrientation(was);
    return area;
}

// What keeps the one page the sheet was printed on from reading well, in words.
QStringList sheetFaults()
{
    const auto pages = frame::Printer::current().pages();
    if (pages.size() != 1) return {QStringLiteral("%1 pages printed").arg(pages.size())};
    return mirltest::layoutFaults(pages, landscapeArea());
}

// Opens the window on Palmer 2015 as its user reaches it and presses Print.
void printFrom(const QString &window)
{
    if (window == QLatin1String("Fmirl21") || window == QLatin1String("Fmirl43")) {
        std::unique_ptr<QDialog> w;
        QPushButton *print = nullptr;
        QComboBox *country = nullptr, *appellation = nullptr, *vintage = nullptr;
        if (window == QLatin1String("Fmirl21")) {
            auto *editor = new tasting::Fmirl21;
            w.reset(editor);
            print = editor->btnImprimer;
            country = editor->cmbPays;
            appellation = editor->cmbApp;
            vintage = editor->cmbMil;
        } else {
            auto *consultation = new tasting::Fmirl43;
            w.reset(consultation);
            print = consultation->btnImprimer;
            country = consultation->cmbPays;
            appellation = consultation->cmbApp;
            vintage = consultation->cmbMil;
        }
        showWindow(w.get());
        pick(w.get(), country, QStringLiteral("France"));
        pick(w.get(), appellation, QStringLiteral("Margaux"));
        pick(w.get(), vintage, QStringLiteral("2015"));
        press(w.get(), print);
        backTo(w.get());
        return;
    }
    useLine(cellar::kPalmer2015);
    if (window == QLatin1String("Fmirl22")) {
        tasting::Fmirl22 w;
        showWindow(&w);
        press(&w, w.btnImprimer);
        backTo(&w);
        return;
    }
    // The sheet handed over as the sheet view's openers do.
    const tasting::SheetKey key{db::Solde.Cli_Id, db::Solde.Pay_Id, db::Solde.Ter_Id, db::Solde.Cat_Id,
                                db::Solde.App_Id, db::Solde.Cru_Id, db::Solde.Mil_Id};
    db::Deg = tasting::ReadSheet(key);
    tasting::Fmirl42 w;
    showWindow(&w);
    press(&w, w.btnImprimer);
    backTo(&w);
}

} // namespace

class TestSheetPrint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        freshCellar();
        frame::Printer::current().setOutputFile(pdfPath());
        useLine(cellar::kPalmer2015);
        addSheet({2, 8, 23, 45, 55, 63, 5, 65});
        addSheet({3, 9, 24, 46, 62}, cellar::kDupont);
        useLine(cellar::kPalmer2018);
        addSheet({4, 10, 25});
    }

    void printsOnePageFromEachWindow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("the notes editor") << "Fmirl21";
        QTest::newRow("the exit's wine") << "Fmirl22";
        QTest::newRow("the sheet view") << "Fmirl42";
        QTest::newRow("the consultation") << "Fmirl43";
    }
    void printsOnePageFromEachWindow()
    {
        QFETCH(QString, window);
        printFrom(window);
        const PrintedSheet printed = printedSheet();
        QCOMPARE(printed.pages, 1);
        const QSizeF page = pageOfPdf();
        QVERIFY2(page.width() > page.height(), "a landscape page");
        QCOMPARE(frame::Printer::current().Orientation(), qint16(1));
        QCOMPARE(printed.texts.first(),
                 window + u' ' + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        // Each title once, each value once.
        const QStringList titles = {
            shared("MMirl21992tit"), shared("MMirl20786tit"),
            shared("MMirl20060tit"), core::ResString(QStringLiteral("Fmirl2D1602lab")),
            shared("MMirl20058tit"), shared("MMirl20070tit")};
        for (const QString &title : titles)
            QCOMPARE(printed.texts.count(title + QStringLiteral(": ")), 1);
        for (const char *value : {"France   ", "Bordeaux   ", "Margaux   ", "Palmer   ", "Rouge   ", "2015"})
            QCOMPARE(printed.texts.count(QString::fromUtf8(value)), 1);
        // Martin's marks of Palmer 2015 and no other; items 05 and 65 never.
        QCOMPARE(printed.chosen(true, true, false), (QList<int>{2, 8, 23, 45, 55, 63}));
        QCOMPARE(printed.marks.size(), 4 + 5 + 40 + 5 + 9);
        QCOMPARE(printed.marks.at(0).caption, u' ' + core::ResString(QStringLiteral("Fmirl2D1806lab")));
        QVERIFY(QFile(pdfPath()).size() > 0);
    }

    void aWineWithoutColourPrintsTheFixedLines()
    {
        tasting::Fmirl43 w;
        showWindow(&w);
        // Nothing chosen yet.
        press(&w, w.btnImprimer);
        backTo(&w);
        const PrintedSheet printed = printedSheet();
        QCOMPARE(printed.pages, 1);
        // The wine's six titles, no value.
        QVERIFY(printed.texts.contains(shared("MMirl20070tit") + QStringLiteral(": ")));
        QVERIFY(!printed.texts.contains(QStringLiteral("France   ")));
        // The nuances of three colours, the tannins of three and the type: every mark empty.
        QCOMPARE(printed.marks.size(), 4 + 15 + 40 + 20 + 9);
        for (const PrintedMark &m : printed.marks)
            QVERIFY(!m.on());
        const QString red = core::ResString(QStringLiteral("Fmirl2D1276lab"));
        QVERIFY(printed.texts.contains(red + QStringLiteral(" :  ")));
        QVERIFY(printed.texts.contains(u'(' + red + u')'));
        QVERIFY(printed.texts.contains(u'(' + core::ResString(QStringLiteral("Fmirl2D1954lab")) + u')'));
        QCOMPARE(printed.marks.at(4).caption, u' ' + core::ResString(QStringLiteral("Fmirl2D1834lab")));
        QCOMPARE(printed.marks.last().caption, u' ' + core::ResString(QStringLiteral("Fmirl2D1930lab")));
    }

    // The sheet in every language, with the longest texts of the language files and of the
    // wine's fields, for a wine whose colour is known, a sparkling wine (with its type row) and
    // a wine without colour (the fixed lines of every colour): no text runs into another or
    // leaves the page's printable area.
    void everyTextKeepsItsPlace_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("wine");
        for (const QString &language : mirltest::kEveryLanguage) {
            for (const char *wine : {"still", "sparkling", "no colour"})
                QTest::addRow("%s, %s", qPrintable(language), wine) << language << QString::fromLatin1(wine);
        }
    }
    void everyTextKeepsItsPlace()
    {
        QFETCH(QString, language);
        QFETCH(QString, wine);
        mirltest::useLanguage(language);
        core::LoadSharedTexts();
        if (wine == u"no colour") {
            tasting::Fmirl43 w;
            showWindow(&w);
            press(&w, w.btnImprimer);
            backTo(&w);
        } else {
            addWidestWine(wine == u"sparkling");
            addSheet({1, 6, 11, 16, 21, 26, 31, 36, 41, 46, 51, 56, 61, 66});
            tasting::Fmirl22 w;
            showWindow(&w);
            press(&w, w.btnImprimer);
            backTo(&w);
        }
        const QStringList faults = sheetFaults();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // A problems or harmony heading wider than the room left of its items (a language file
    // edited by its user) takes a smaller size, or is cut, rather than run under its first
    // item.
    void aLongProblemsOrHarmonyHeadingKeepsLeftOfItsItems_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::newRow("problems") << "lblProblem";
        QTest::newRow("harmony") << "lblHarmonie";
    }
    void aLongProblemsOrHarmonyHeadingKeepsLeftOfItsItems()
    {
        QFETCH(QString, heading);
        useLine(cellar::kPalmer2015);
        tasting::Fmirl22 w;
        showWindow(&w);
        auto *label = w.findChild<QLabel *>(heading);
        QVERIFY(label);
        label->setText(QStringLiteral("Défauts et impressions d'ensemble du vin"));
        press(&w, w.btnImprimer);
        backTo(&w);
        const QStringList faults = sheetFaults();
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // A printer that cannot print is told; without a printer the print asks for a file
    // first, and a cancelled choice says nothing.
    void aPrinterThatCannotPrintIsTold_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("no printer, no file chosen") << "" << QStringList{};
        QTest::newRow("a file that cannot be written")
            << "missing/folder/sheet.pdf" << QStringList{core::ResString(QStringLiteral("Fmirl2D1312mes"))};
    }
    void aPrinterThatCannotPrintIsTold()
    {
        QFETCH(QString, output);
        QFETCH(QStringList, told);
        QVERIFY(frame::Printer::printerNames().isEmpty());
        frame::Printer::current().setOutputFile(output.isEmpty() ? output
                                                                 : mirltest::programFolder() + output);
        useLine(cellar::kPalmer2015);
        tasting::Fmirl22 w;
        showWindow(&w);
        mirltest::clearShownWindows();
        press(&w, w.btnImprimer);
        backTo(&w);
        QCOMPARE(mirltest::shownMessages(), told);
        QCOMPARE(printedSheet().pages, 0);
        if (!output.isEmpty()) QVERIFY(!QFile::exists(mirltest::programFolder() + output));
        // The window stays usable: with a printer, the sheet prints.
        frame::Printer::current().setOutputFile(pdfPath());
        press(&w, w.btnImprimer);
        backTo(&w);
        QCOMPARE(printedSheet().pages, 1);
    }
};
MIRL_TEST_CLASS(TestSheetPrint)

#include "sheet_print_test.moc"
