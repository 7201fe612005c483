// The store-bottles windows as a user meets them from the rack choice: the bottles of a
// stock line without cells given cells of a rack, in part and then in full, the storage
// place set once every bottle has one, a cell taken meanwhile that leaves nothing written,
// and the coupons of the bottles stored printed when the user asks for them.

#include "moves_fixture.h"
#include "racks_fixture.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/large_values.h"
#include "data/db/stock_records.h"
#include "data/racks/rack_layout_codec.h"
#include "data/racks/rack_plan_layout.h"
#include "data/racks/rack_work_file.h"
#include "data/stock/entry_state.h"
#include "data/stock/stock_list_state.h"
#include "ui/printing/printer_setup.h"
#include "windows/racks/rack_choice_window.h"
#include "windows/racks/rack_plan_view.h"
#include "windows/racks/store_bottles_window.h"
#include "windows/table/window_table.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace racks;
using namespace rackstest;

namespace {

QStringList cellsOf(qint32 line)
{
    const QString cells =
        cellar::cell(QStringLiteral("SELECT group_concat(cell, '/') FROM (SELECT Lig || ', ' || Col AS cell "
                                    "FROM RDt WHERE Sol_Id = ? ORDER BY RDt_Id)"),
                     {line})
            .toString();
    return cells.split(u'/', Qt::SkipEmptyParts);
}

QString place(qint32 line)
{
    return cellar::cell(QStringLiteral("SELECT Empl FROM Solde WHERE Sol_Id = ?"), {line})
        .toString()
        .trimmed();
}

// The rack choice of the stock line, the rack chosen, the store window driven by `picks`.
void storeIn(const QString &rack, const QString &window, const std::function<void(FmirlZ3 *)> &picks)
{
    mirltest::whenShown(window, [&](QWidget *shown) { picks(static_cast<FmirlZ3 *>(shown)); });
    FmirlW2 w;
    show(&w);
    chooseItem(w.cmbRng, rack);
    w.btnFermer->click();
}

// The first message shown.
mirltest::ShownWindow message()
{
    for (const mirltest::ShownWindow &w : mirltest::shownWindows()) {
        if (w.name == QLatin1String("FMsg")) return w;
    }
    return {};
}

} // namespace

class TestStoreBottles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        openCellar();
        // Palmer 2018: 4 bottles, one in A, 3 of Cave.
        core::CurSol = cellar::kPalmer2018;
        stock::EtatMode = QStringLiteral("0");
    }

    void bottlesAreStoredInPartThenInFull_data()
    {
        QTest::addColumn<qint16>("model");
        QTest::addColumn<QString>("window");
        QTest::newRow("plain grid") << qint16(1) << "FmirlZ3";
        QTest::newRow("fixed model") << qint16(4) << "FmirlZ31";
    }
    void bottlesAreStoredInPartThenInFull()
    {
        QFETCH(qint16, model);
        QFETCH(QString, window);
        layRack(cellar::kArmoire, model);
        cellar::reopenTables();
        storeIn(QStringLiteral("Armoire"), window, [](FmirlZ3 *w) {
            QCOMPARE(w->NbLeft, 3);
            QVERIFY(!w->btnValider->isEnabled());
            pickCell(w->pcbRng, 1, 0); // B, 1 holds Solaia: not picked
            pickCell(w->pcbRng, 0, 0);
            pickCell(w->pcbRng, 1, 1);
            pickCell(w->pcbRng, 2, 0);
            pickCell(w->pcbRng, 2, 0, Qt::RightButton);
            QCOMPARE(w->NbLeft, 1);
            QVERIFY(w->lblNbBtl->text().startsWith(QStringLiteral("1 ")));
            w->btnValider->click();
        });
        QCOMPARE(cellsOf(cellar::kPalmer2018), (QStringList{"A, 3", "A, 1", "B, 2"}));
        QCOMPARE(NbToStore, 1);
        QVERIFY(place(cellar::kPalmer2018) != u"Armoire");
        QVERIFY(stock::EtatRefresh);
        QVERIFY(!QFile::exists(db::rngTmpPath()));

        storeIn(QStringLiteral("Armoire"), window, [](FmirlZ3 *w) {
            QCOMPARE(cellColour(w->pcbRng, 1, 1), QStringLiteral("FF"));
            pickCell(w->pcbRng, 2, 2);
            QVERIFY(w->lblNbBtl->text().isEmpty());
            pickCell(w->pcbRng, 2, 4); // every bottle has its cell
            QCOMPARE(mirltest::shownMessages().size(), 1);
            w->btnValider->click();
        });
        QCOMPARE(cellsOf(cellar::kPalmer2018).size(), 4);
        QCOMPARE(NbToStore, 0);
        QCOMPARE(place(cellar::kPalmer2018), QStringLiteral("Armoire"));
    }

    // By keyboard: the plan holds the focus with its cursor on the first cell; the arrows move
    // the cursor, whose address shows, and Space or Return take the cell as a click does.
    void cellsArePickedByKeyboard()
    {
        layRack(cellar::kArmoire, 1);
        cellar::reopenTables();
        storeIn(QStringLiteral("Armoire"), QStringLiteral("FmirlZ3"), [](FmirlZ3 *w) {
            QCOMPARE(w->focusWidget(), w->pcbRng);
            QTest::keyClick(w->pcbRng, Qt::Key_Space);
            QCOMPARE(w->NbLeft, 2);
            QTest::keyClick(w->pcbRng, Qt::Key_Left); // stays on the first column
            QTest::keyClick(w->pcbRng, Qt::Key_Down);
            QCOMPARE(w->lblAdr->text(), QStringLiteral("B, 1"));
            QTest::keyClick(w->pcbRng, Qt::Key_Space); // Solaia's cell: not taken
            QCOMPARE(w->NbLeft, 2);
            QTest::keyClick(w->pcbRng, Qt::Key_Right);
            QCOMPARE(w->lblAdr->text(), QStringLiteral("B, 2"));
            QTest::keyClick(w->pcbRng, Qt::Key_Return);
            QCOMPARE(w->NbLeft, 1);
            QCOMPARE(w->pcbRng->cursorCell(), QPoint(1, 1));
            w->btnValider->click();
        });
        QCOMPARE(cellsOf(cellar::kPalmer2018), (QStringList{"A, 3", "A, 1", "B, 2"}));
    }

    void aCellTakenMeanwhileLeavesNothingWritten()
    {
        layRack(cellar::kCave, 1);
        cellar::reopenTables();
        storeIn(QStringLiteral("Cave"), QStringLiteral("FmirlZ3"), [](FmirlZ3 *w) {
            pickCell(w->pcbRng, 1, 0);
            pickCell(w->pcbRng, 1, 1);
            // Another copy of the program stores a bottle in B, 2.
            cellar::addRow(QStringLiteral("RDt"), {{QStringLiteral("Lig"), QStringLiteral("B")},
                                                   {QStringLiteral("Col"), QStringLiteral("2")},
                                                   {QStringLiteral("Sol_Id"), cellar::kPalmer2015},
                                                   {QStringLiteral("Rng_Id"), cellar::kCave}});
            w->btnValider->click();
            QCOMPARE(mirltest::shownMessages(),
                     QStringList{core::ResString(QStringLiteral("FmirlZ31144mes"))});
            QVERIFY(w->isVisible());
            QCOMPARE(cellsOf(cellar::kPalmer2018), QStringList{"A, 3"});
            pickCell(w->pcbRng, 1, 1, Qt::RightButton);
            pickCell(w->pcbRng, 1, 2);
            w->btnValider->click();
        });
        QCOMPARE(cellsOf(cellar::kPalmer2018), (QStringList{"A, 3", "B, 1", "B, 3"}));
        QCOMPARE(NbToStore, 1);
    }

    // The store window open on Palmer 2018's 3 bottles without a cell while the other copy
    // takes some of them out: the cells stored are bounded by the bottles the line has left
    // without a cell in the data file, the last picked left free and named to the user.
    void theBottlesTheOtherCopyTookOutGetNoCell_data()
    {
        QTest::addColumn<qint16>("model");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("picks");
        QTest::addColumn<int>("takenOut");
        QTest::addColumn<QStringList>("cells"); // the line's cells then
        QTest::addColumn<QStringList>("free");  // the cells picked that are not stored
        QTest::addColumn<qint32>("left");       // NbToStore once the window closed
        QTest::addColumn<QString>("storedPlace");
        QTest::newRow("plain grid, one out")
            << qint16(1) << "FmirlZ3" << 3 << 1 << QStringList{"A, 3", "A, 1", "B, 2"} << QStringList{"C, 1"}
            << 0 << "Armoire";
        QTest::newRow("fixed model, two out")
            << qint16(4) << "FmirlZ31" << 3 << 2 << QStringList{"A, 3", "A, 1"} << QStringList{"B, 2", "C, 1"}
            << 0 << "Armoire";
        // Nothing stored: the rack holds none of the line's bottles, and is not its place;
        // none of them is left without a cell.
        QTest::newRow("every bottle without a cell out")
            << qint16(1) << "FmirlZ3" << 3 << 3 << QStringList{"A, 3"} << QStringList{"A, 1", "B, 2", "C, 1"}
            << 0 << "";
        // The picks fit the bottles left: all stored, and none left without a cell.
        QTest::newRow("fewer picks, one out")
            << qint16(1) << "FmirlZ3" << 2 << 1 << QStringList{"A, 3", "A, 1", "B, 2"} << QStringList{} << 0
            << "Armoire";
    }
    void theBottlesTheOtherCopyTookOutGetNoCell()
    {
        QFETCH(qint16, model);
        QFETCH(QString, window);
        QFETCH(int, picks);
        QFETCH(int, takenOut);
        QFETCH(QStringList, cells);
        QFETCH(QStringList, free);
        QFETCH(qint32, left);
        QFETCH(QString, storedPlace);
        layRack(cellar::kArmoire, model);
        cellar::reopenTables();
        const int exits = cellar::count(QStringLiteral("Sortie"));
        storeIn(QStringLiteral("Armoire"), window, [&](FmirlZ3 *w) {
            QCOMPARE(w->NbLeft, 3);
            for (const auto &[row, cell] : {std::pair{0, 0}, {1, 1}, {2, 0}}) {
                if (picks-- > 0) pickCell(w->pcbRng, row, cell);
            }
            cellar::otherCopyTakesOut({cellar::kPalmer2018, takenOut, QStringLiteral("20240301")});
            mirltest::clearShownWindows();
            w->btnValider->click();
            QVERIFY(!w->isVisible());
        });
        QCOMPARE(
            cellar::cell(QStringLiteral("SELECT QtéCnt FROM Solde WHERE Sol_Id = ?"), {cellar::kPalmer2018})
                .toInt(),
            4 - takenOut);
        QCOMPARE(cellar::count(QStringLiteral("Sortie")), exits + 1);
        QCOMPARE(cellsOf(cellar::kPalmer2018), cells);
        QCOMPARE(cellar::count(QStringLiteral("RDt")), cellar::kCells + int(cells.size()) - 1);
        QCOMPARE(NbToStore, left);
        QCOMPARE(place(cellar::kPalmer2018), storedPlace);
        if (free.isEmpty())
            QCOMPARE(mirltest::shownMessages(), QStringList{});
        else
            QCOMPARE(mirltest::shownMessages(),
                     QStringList{core::ResString(QStringLiteral("FmirlZ31146mes")) + QStringLiteral("\r\n") +
                                 free.join(QStringLiteral("\r\n"))});
    }

    // The other copy takes out every bottle of Palmer 2018 that has no cell while the store
    // window is open: nothing is stored, and the rack choice, still open, goes on as the data
    // file has it: the next rack chosen, the Cave that holds its last bottle, opens the window
    // that frees cells, and no storage place is recorded.
    void aStoreLeftWithNoBottleToStoreTurnsTheChoiceToFreeing()
    {
        layRack(cellar::kCave, 1);
        layRack(cellar::kArmoire, 1);
        cellar::reopenTables();
        const QString placeBefore = place(cellar::kPalmer2018);
        mirltest::whenShown(QStringLiteral("FmirlZ3"), [](QWidget *shown) {
            auto *w = static_cast<FmirlZ3 *>(shown);
            pickCell(w->pcbRng, 0, 0);
            cellar::otherCopyTakesOut({cellar::kPalmer2018, 3, QStringLiteral("20240301")});
            w->btnValider->click();
        });
        FmirlW2 w;
        show(&w);
        chooseItem(w.cmbRng, QStringLiteral("Armoire"));
        QCOMPARE(cellsOf(cellar::kPalmer2018), QStringList{"A, 3"});
        QCOMPARE(NbToStore, 0);
        QCOMPARE(place(cellar::kPalmer2018), placeBefore);
        mirltest::clearShownWindows();
        chooseItem(w.cmbRng, QStringLiteral("Cave"));
        QStringList opened;
        for (const mirltest::ShownWindow &shown : mirltest::shownWindows())
            opened << shown.name;
        QCOMPARE(opened, QStringList{"FmirlZ5"});
        w.btnFermer->click();
        QCOMPARE(place(cellar::kPalmer2018), placeBefore);
    }

    void theStoredBottlesCouponsArePrinted_data()
    {
        QTest::addColumn<qint16>("model");
        QTest::addColumn<QString>("window");
        QTest::addColumn<qint16>("orientation");
        QTest::newRow("plain grid") << qint16(1) << "FmirlZ3" << qint16(1);
        QTest::newRow("fixed model") << qint16(4) << "FmirlZ31" << qint16(1);
        // An earlier print (the stock list, the inventory) left the printer turned.
        QTest::newRow("printer left in landscape") << qint16(1) << "FmirlZ3" << qint16(2);
    }
    void theStoredBottlesCouponsArePrinted()
    {
        QFETCH(qint16, model);
        QFETCH(QString, window);
        QFETCH(qint16, orientation);
        layRack(cellar::kArmoire, model);
        // Palmer 2018 bought again: 4 bottles without a cell.
        db::exec(QStringLiteral("UPDATE Solde SET QtéCnt = 5 WHERE Sol_Id = ?"), {cellar::kPalmer2018});
        cellar::reopenTables();
        core::CouponOn = true;
        const QString pdf = printCouponsToPdf(false, orientation);
        mirltest::answerMessage(QStringLiteral("btnYes"));
        storeIn(QStringLiteral("Armoire"), window, [](FmirlZ3 *w) {
            for (const auto &[row, cell] : {std::pair{2, 2}, {0, 0}, {1, 1}, {2, 0}})
                pickCell(w->pcbRng, row, cell);
            w->btnValider->click();
        });
        QCOMPARE(NbToStore, 0);
        const mirltest::ShownWindow question = message();
        QCOMPARE(question.heading, core::ResString(QStringLiteral("FmirlZ31232mes")));
        QCOMPARE(question.text, core::ResString(QStringLiteral("FmirlZ31516mes")));

        const auto pages = frame::Printer::current().pages();
        QCOMPARE(pages.size(), 2);
        // The printer keeps the orientation it was left in; the sheets were upright, on which
        // the coupons are measured.
        frame::Printer &printer = frame::Printer::current();
        QCOMPARE(printer.Orientation(), orientation);
        printer.setOrientation(1);
        QVERIFY(QFileInfo(pdf).size() > 0);
        QCOMPARE(cuttingLines(pages.at(0)), 2);
        QCOMPARE(cuttingLines(pages.at(1)), 0);
        // The coupons start a top margin below the top and the cutting lines; the last box
        // closes on the page.
        const double top = frame::PrnTop;
        QCOMPARE(couponTops(pages.at(0)), (QList<double>{top, 5655 + top, 11310 + top}));
        QCOMPARE(couponTops(pages.at(1)), QList<double>{top});
        QCOMPARE(lastBoxHeight(pages.at(0)), couponBoxHeight());
        QVERIFY(lowestRule(pages.at(0)) < printer.Height());
        QVERIFY(uprightPdf(pdf));
        QCOMPARE(pdfCouponSpacing(pdf, 0), (QList<double>{0, 5655, 11310}));
        QCOMPARE(pdfCouponSpacing(pdf, 1), QList<double>{0});
        const double size = fittedSize(core::ResString(QStringLiteral("FmirlZ30486tip")));
        for (int page = 0; page < 2; ++page) {
            const QList<frame::Printer::Item> wine =
                printedTexts(pages.at(page), QStringLiteral("Château  Palmer 2018"));
            QCOMPARE(wine.size(), page == 0 ? 3 : 1);
            QCOMPARE(wine.first().fontSize, size + 6);
            QVERIFY(wine.first().bold);
            const QList<frame::Printer::Item> appellation =
                printedTexts(pages.at(page), QStringLiteral("Margaux Rouge"));
            QCOMPARE(appellation.first().fontSize, size + 4);
            QCOMPARE(printedTexts(pages.at(page), QStringLiteral("Armoire")).first().fontSize, size);
            QCOMPARE(printedTexts(pages.at(page), core::ResString(QStringLiteral("FmirlZ31518tit"))).size(),
                     wine.size());
        }
        // One coupon per cell, in pick order.
        const QStringList cells{"C, 3", "A, 1", "B, 2", "C, 1"};
        for (int i = 0; i < 4; ++i) {
            const QList<frame::Printer::Item> cell = printedTexts(pages.at(i / 3), cells.at(i));
            QCOMPARE(cell.size(), 1);
            QVERIFY(!cell.first().struck);
        }
    }

    void noCouponsWhenTheUserSaysNo()
    {
        layRack(cellar::kArmoire, 1);
        core::CouponOn = true;
        const QString pdf = printCouponsToPdf();
        mirltest::answerMessage(QStringLiteral("btnNo"));
        storeIn(QStringLiteral("Armoire"), QStringLiteral("FmirlZ3"), [](FmirlZ3 *w) {
            pickCell(w->pcbRng, 0, 0);
            w->btnValider->click();
        });
        QCOMPARE(cellsOf(cellar::kPalmer2018), (QStringList{"A, 3", "A, 1"}));
        QCOMPARE(message().text, core::ResString(QStringLiteral("FmirlZ31516mes")));
        QVERIFY(!QFile::exists(pdf));
    }

    // The caption's first word is the interface language's.
    void theCaptionIsInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("word");
        QTest::newRow("English") << "English"
                                 << "Store";
        QTest::newRow("German") << "German"
                                << "Einlagern";
        QTest::newRow("French") << "French"
                                << "Ranger";
    }
    void theCaptionIsInTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, word);
        mirltest::useLanguage(language);
        layRack(cellar::kArmoire, 1);
        QString caption;
        storeIn(QStringLiteral("Armoire"), QStringLiteral("FmirlZ3"), [&](FmirlZ3 *w) {
            caption = w->windowTitle();
            w->btnAnnuler->click();
        });
        QCOMPARE(caption.section(QStringLiteral("    "), 0, 0), word);
    }
};

MIRL_TEST_CLASS(TestStoreBottles)
#include "store_bottles_test.moc"
