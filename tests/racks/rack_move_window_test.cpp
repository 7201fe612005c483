// The rack move windows as a user meets them from the re-keying window: a bottle dragged
// from one rack to a free cell of the other moves its cell row and its stock line's storage
// place, a cell taken meanwhile by another copy of the program is refused in the data file,
// on a screen too narrow for both plans the marked bottles of the first one are freed, and
// at closing the net moves are printed as coupons when the user asks for them.

#include "moves_fixture.h"
#include "racks_fixture.h"
#include "support/program_folder.h"
#include "support/saving_copies.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/racks/rack_layout_codec.h"
#include "data/racks/rack_models.h"
#include "data/racks/rack_moves.h"
#include "data/racks/rack_plan_layout.h"
#include "ui/printing/printer_setup.h"
#include "windows/racks/rack_move_window.h"
#include "windows/racks/rack_plan_view.h"
#include "windows/racks/rack_plan_window.h"

#include <QDate>
#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

using namespace racks;
using namespace rackstest;

namespace {

QString place(qint32 line)
{
    return cellar::cell(QStringLiteral("SELECT Empl FROM Solde WHERE Sol_Id = ?"), {line})
        .toString()
        .trimmed();
}

// The centre of a cell of a plan drawn at the row pitch of a plain grid (the right rack's),
// its row's offset `offset`.
QPoint at(const RackPlanView *plan, int row, int cell, int offset = 0)
{
    return plan->toWidget(CellCentreX(cell, offset), 300 * (row + 1));
}

// The move window of Cave to Armoire, `drive` run in it.
void openMoves(const QString &window, const std::function<void(FmirlZ2 *)> &drive)
{
    inWindow<FmirlZ2>(
        window, [] { return ShowMoveWindow(QStringLiteral("Cave"), QStringLiteral("Armoire")); }, drive);
}

} // namespace

class TestRackMoveWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        openCellar();
        recordDrags();
    }
    void cleanup() { stopRecordingDrags(); }

    void aBottleMovesToTheOtherRack_data()
    {
        QTest::addColumn<qint16>("model");
        QTest::addColumn<QString>("window");
        QTest::newRow("two plain grids") << qint16(1) << "FmirlZ2";
        QTest::newRow("a fixed model") << qint16(4) << "FmirlZ21";
    }
    void aBottleMovesToTheOtherRack()
    {
        QFETCH(qint16, model);
        QFETCH(QString, window);
        layRack(cellar::kCave, model);
        layRack(cellar::kArmoire, 1);
        openMoves(window, [&](FmirlZ2 *w) {
            QVERIFY(w->lblNbBtlG->text().startsWith(QStringLiteral("3 / ")));
            QVERIFY(w->lblNbBtlD->text().startsWith(QStringLiteral("1 / ")));
            pressAt(w->pcbG, at(w->pcbG, 0, 0, RngRows[0].XOffset));
            QCOMPARE(w->lblAdrG->text(), QStringLiteral("A, 1"));
            QCOMPARE(recordedDrags().size(), 1);
            QVERIFY(dropAt(w->pcbD, recordedDrags()[0], at(w->pcbD, 2, 1)));
            QCOMPARE(mirltest::shownMessages(), QStringList());
            QVERIFY(w->lblNbBtlG->text().startsWith(QStringLiteral("2 / ")));
            QVERIFY(w->lblNbBtlD->text().startsWith(QStringLiteral("2 / ")));
            const QPoint moved = w->pcbD->toPlan(at(w->pcbD, 2, 1));
            QCOMPARE(w->pcbD->colourAt(moved.x(), moved.y()), QStringLiteral("FF"));
        });
        QCOMPARE(cellRows(),
                 (QStringList{"1 1 A, 2", "1 2 A, 3", "2 1 C, 2", "2 3 B, 1", "3 5 A, 1", "3 5 A, 2"}));
        QCOMPARE(place(cellar::kPalmer2015), QStringLiteral("Armoire"));
        const RngMove move{"Cave", "A", "1", "Armoire", "C", "2", cellar::kPalmer2015};
        QCOMPARE(RngMoves, QVector<RngMove>{move});
    }

    void theCompartmentUnderThePointerIsShown()
    {
        layRack(cellar::kCave, 4);
        layRack(cellar::kArmoire, 1);
        openMoves(QStringLiteral("FmirlZ21"), [&](FmirlZ2 *w) {
            QVERIFY(!w->lblNum->isVisible());
            // Compartment "41", then the gap above its band: the code goes and stays out of
            // sight while the pointer is over the other rack.
            const QRect r = CompartmentRect(Compartments()[6], 4);
            QTest::mouseMove(w->pcbG, w->pcbG->toWidget(r.center().x(), r.center().y()));
            QCOMPARE(w->lblNum->text(), QStringLiteral("41"));
            QVERIFY(w->lblNum->isVisible());
            // The plans stay where they are while the code comes and goes.
            const QRect left = planPlace(w->pcbG), right = planPlace(w->pcbD);
            QTest::mouseMove(w->pcbG, w->pcbG->toWidget(r.center().x(), r.top() - 45));
            QVERIFY(!w->lblNum->isVisible());
            QCOMPARE(planPlace(w->pcbG), left);
            QCOMPARE(planPlace(w->pcbD), right);
            QTest::mouseMove(w->pcbD, at(w->pcbD, 1, 1));
            QVERIFY(!w->lblNum->isVisible());
            QTest::mouseMove(w->pcbG, w->pcbG->toWidget(r.left() + 30, r.bottom() - 30));
            QCOMPARE(w->lblNum->text(), QStringLiteral("41"));
            QVERIFY(w->lblNum->isVisible());
        });
    }

    void aCellTakenMeanwhileIsRefused()
    {
        layRack(cellar::kCave, 1);
        layRack(cellar::kArmoire, 1);
        openMoves(QStringLiteral("FmirlZ2"), [&](FmirlZ2 *w) {
            pressAt(w->pcbG, at(w->pcbG, 0, 0));
            // Another copy of the program stores a bottle in C, 2 of Armoire.
            storeMeanwhile(cellar::kArmoire, QStringLiteral("C"), QStringLiteral("2"), cellar::kPalmer2018);
            dropAt(w->pcbD, recordedDrags().value(0), at(w->pcbD, 2, 1));
            QCOMPARE(mirltest::shownMessages(),
                     QStringList{core::ResString(QStringLiteral("FmirlZ21204mes"))});
            QVERIFY(w->lblNbBtlD->text().startsWith(QStringLiteral("2 / ")));
        });
        QCOMPARE(cellRows(), (QStringList{"1 1 A, 1", "1 1 A, 2", "1 2 A, 3", "2 2 C, 2", "2 3 B, 1",
                                          "3 5 A, 1", "3 5 A, 2"}));
        QCOMPARE(place(cellar::kPalmer2015), QStringLiteral("Cave"));
        QVERIFY(RngMoves.isEmpty());
    }

    // A move saved while another copy of the program holds the data file: the message says
    // so, nothing is written, the bottle stays where it was; made again once the other copy
    // is done, the move lands. A dropped bottle, or the marked cells freed on a narrow screen.
    void aMoveWhileTheOtherCopyHoldsTheFileCanBeMadeAgain_data()
    {
        QTest::addColumn<bool>("narrow");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("a bottle dropped on the other rack")
            << false << QStringList{"1 1 A, 2", "1 2 A, 3", "2 1 C, 2", "2 3 B, 1", "3 5 A, 1", "3 5 A, 2"};
        QTest::newRow("a marked cell freed")
            << true << QStringList{"1 1 A, 2", "1 2 A, 3", "2 3 B, 1", "3 5 A, 1", "3 5 A, 2"};
    }
    void aMoveWhileTheOtherCopyHoldsTheFileCanBeMadeAgain()
    {
        QFETCH(bool, narrow);
        QFETCH(QStringList, after);
        layRack(cellar::kCave, 1);
        layRack(cellar::kArmoire, 1, narrow ? 60 : 6);
        const QStringList before = cellRows();
        openMoves(QStringLiteral("FmirlZ2"), [&](FmirlZ2 *w) {
            QCOMPARE(w->SinglePlanMode, narrow);
            pressAt(w->pcbG, at(w->pcbG, 0, 0));
            const auto save = [&] {
                mirltest::clearShownWindows();
                if (narrow)
                    w->btnValider->click();
                else
                    QVERIFY(dropAt(w->pcbD, recordedDrags().value(0), at(w->pcbD, 2, 1)));
            };
            mirltest::OtherCopyHolds other;
            save();
            QCOMPARE(mirltest::shownMessages(), QStringList{mirltest::fileInUseMessage()});
            QCOMPARE(mirltest::shownWindows().size(), 1);
            QCOMPARE(cellRows(), before);
            QVERIFY(!db::inTransaction());
            QVERIFY(w->isVisible());
            QVERIFY(w->lblNbBtlG->text().startsWith(QStringLiteral("3 / ")));
            if (narrow) QCOMPARE(w->lstDepl->count(), 1);
            other.release();
            save();
            QVERIFY2(mirltest::shownWindows().isEmpty(), qPrintable(mirltest::shownMessages().join(u'|')));
            QCOMPARE(w->isVisible(), !narrow);
        });
        QCOMPARE(cellRows(), after);
        QCOMPARE(RngMoves.size(), narrow ? 0 : 1);
    }

    void aNarrowScreenFreesTheMarkedCells_data()
    {
        QTest::addColumn<bool>("freedMeanwhile");
        QTest::newRow("every cell freed") << false;
        QTest::newRow("a cell freed meanwhile") << true;
    }
    void aNarrowScreenFreesTheMarkedCells()
    {
        QFETCH(bool, freedMeanwhile);
        layRack(cellar::kCave, 1);
        layRack(cellar::kArmoire, 1, 60);
        openMoves(QStringLiteral("FmirlZ2"), [&](FmirlZ2 *w) {
            QVERIFY(w->SinglePlanMode);
            QCOMPARE(mirltest::shownMessages().size(), 1);
            QVERIFY(!w->pcbD->isVisible());
            for (int cell : {0, 2, 1})
                pressAt(w->pcbG, at(w->pcbG, 0, cell));
            QTest::mouseClick(w->pcbG, Qt::RightButton, {}, at(w->pcbG, 0, 1));
            QVERIFY(recordedDrags().isEmpty());
            QCOMPARE(w->pcbG->colourAt(CellCentreX(0, 0), 300), QStringLiteral("FFFFFF"));
            if (freedMeanwhile) db::exec(QStringLiteral("DELETE FROM RDt WHERE Lig = 'A' AND Col = '3'"));
            w->btnValider->click();
            QCOMPARE(w->isVisible(), freedMeanwhile);
        });
        const QStringList left =
            freedMeanwhile ? QStringList{"1 1 A, 1", "1 1 A, 2"} : QStringList{"1 1 A, 2"};
        QCOMPARE(cellRows(), left + QStringList({"2 3 B, 1", "3 5 A, 1", "3 5 A, 2"}));
    }

    void theNetMovesArePrintedAsCoupons_data()
    {
        QTest::addColumn<qint16>("orientation");
        QTest::newRow("upright printer") << qint16(1);
        // An earlier print (the stock list, the inventory) left the printer turned.
        QTest::newRow("printer left in landscape") << qint16(2);
    }
    void theNetMovesArePrintedAsCoupons()
    {
        QFETCH(qint16, orientation);
        layRack(cellar::kCave, 1);
        layRack(cellar::kArmoire, 1);
        core::CouponOn = true;
        core::DateOrder = QStringLiteral("U");
        const QString pdf = printCouponsToPdf(false, orientation);
        mirltest::answerMessage(QStringLiteral("btnYes"));
        openMoves(QStringLiteral("FmirlZ2"), [&](FmirlZ2 *w) {
            // Cave's A, 1 goes to C, 2 of Armoire and on to D, 1; A, 3 goes to B, 2 of Cave;
            // A, 2 goes to C, 3 of Armoire.
            pressAt(w->pcbG, at(w->pcbG, 0, 0));
            QVERIFY(dropAt(w->pcbD, recordedDrags().last(), at(w->pcbD, 2, 1)));
            pressAt(w->pcbD, at(w->pcbD, 2, 1));
            QVERIFY(dropAt(w->pcbD, recordedDrags().last(), at(w->pcbD, 3, 0)));
            pressAt(w->pcbG, at(w->pcbG, 0, 2));
            QVERIFY(dropAt(w->pcbG, recordedDrags().last(), at(w->pcbG, 1, 1)));
            pressAt(w->pcbG, at(w->pcbG, 0, 1));
            QVERIFY(dropAt(w->pcbD, recordedDrags().last(), at(w->pcbD, 2, 2)));
        });
        const auto pages = frame::Printer::current().pages();
        QCOMPARE(pages.size(), 1);
        // The printer keeps the orientation it was left in; the sheets were upright, on which
        // the coupons are measured.
        frame::Printer &printer = frame::Printer::current();
        QCOMPARE(printer.Orientation(), orientation);
        printer.setOrientation(1);
        QCOMPARE(cuttingLines(pages.at(0)), 2);
        const QList<frame::Printer::Item> &page = pages.at(0);
        // The coupons start a top margin below the page's top and its two cutting lines; the
        // last box is as high as the others and closes on the page.
        const double top = frame::PrnTop;
        QCOMPARE(couponTops(page), (QList<double>{top, 5655 + top, 11310 + top}));
        QCOMPARE(lastBoxHeight(page), couponBoxHeight());
        QVERIFY(lowestRule(page) < printer.Height());
        QVERIFY(uprightPdf(pdf));
        QCOMPARE(pdfCouponSpacing(pdf, 0), (QList<double>{0, 5655, 11310}));
        // The rack and cell left struck through, then the rack and cell reached and the
        // day's date, month first.
        const QString today = QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy"));
        for (const auto &[from, to] :
             QList<QPair<QString, QString>>{{"A, 1", "D, 1"}, {"A, 3", "B, 2"}, {"A, 2", "C, 3"}}) {
            const frame::Printer::Item was = printedTexts(page, from).value(0);
            const frame::Printer::Item now = printedTexts(page, to).value(0);
            QVERIFY(was.struck);
            QVERIFY(!now.struck);
            QVERIFY(now.rect.top() > was.rect.top());
        }
        QCOMPARE(printedTexts(page, today).size(), 3);
        const QList<frame::Printer::Item> cave = printedTexts(page, QStringLiteral("Cave"));
        QCOMPARE(cave.size(), 4);
        QVERIFY(cave.at(0).struck);
        QVERIFY(cave.at(1).struck);
        QVERIFY(!cave.at(2).struck);
        QVERIFY(cave.at(3).struck);
        const QList<frame::Printer::Item> armoire = printedTexts(page, QStringLiteral("Armoire"));
        QCOMPARE(armoire.size(), 2);
        QVERIFY(!armoire.at(0).struck);
        QVERIFY(!armoire.at(1).struck);
        QCOMPARE(printedTexts(page, QStringLiteral("Château  Palmer 2015")).size(), 2);
        QCOMPARE(printedTexts(page, QStringLiteral("Château  Palmer 2018")).size(), 1);
    }
};

MIRL_TEST_CLASS(TestRackMoveWindow)
#include "rack_move_window_test.moc"
