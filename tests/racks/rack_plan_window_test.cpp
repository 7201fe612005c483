// The rack plan windows as a user meets them from the cellar-book sheet: a bottle dragged to
// a free cell moves its cell row and the wine's marks with it, drops where a bottle cannot
// go change nothing, a read-only user only looks, and a cell taken by another copy of the
// program after the plan was drawn is refused in the data file. At closing, the net moves are
// printed as coupons when the user asks for them.

#include "moves_fixture.h"
#include "racks_fixture.h"
#include "support/page_layout.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/large_values.h"
#include "data/db/racks.h"
#include "data/racks/rack_layout_codec.h"
#include "data/racks/rack_models.h"
#include "data/racks/rack_moves.h"
#include "data/racks/rack_plan_layout.h"
#include "data/racks/rack_work_file.h"
#include "data/stock/entry_state.h"
#include "ui/printing/printer_setup.h"
#include "windows/racks/rack_plan_view.h"
#include "windows/table/window_table.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace racks;
using namespace rackstest;

namespace {

// What no move may change: the stock lines and the racks.
QString linesAndRacks()
{
    return cellar::cell(
               QStringLiteral("SELECT group_concat(x, '/') FROM (SELECT Sol_Id || Empl || SolMaj || "
                              "QtéCnt AS x FROM Solde UNION ALL SELECT Rng_Id || Nom || RngMaj FROM Rng)"))
        .toString();
}

// The plan of Cave opened as the cellar-book sheet opens it on Palmer 2015, `drive` run in it.
void openPlan(const QString &window, const std::function<void(FmirlZ1 *)> &drive)
{
    db::Rng.Nom = QStringLiteral("Cave");
    db::RngTmpPath = db::rngTmpPath();
    db::RngFindNom(db::Rng, true);
    stock::RngCells = QStringList{"A, 1", "A, 2"};
    core::FormCode = QStringLiteral("M");
    inWindow<FmirlZ1>(
        window, [&] { return mainwin::showWindow(window); }, drive);
}

void pressOn(FmirlZ1 *w, int row, int cell)
{
    pressAt(w->pcbRng, cellPoint(w->pcbRng, row, cell));
}

} // namespace

class TestRackPlanWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        openCellar();
        recordDrags();
    }
    void cleanup() { stopRecordingDrags(); }

    void aBottleDraggedToAFreeCellMoves_data()
    {
        QTest::addColumn<qint16>("model");
        QTest::addColumn<QString>("window");
        QTest::newRow("plain grid") << qint16(1) << "FmirlZ1";
        QTest::newRow("fixed model") << qint16(4) << "FmirlZ11";
    }
    void aBottleDraggedToAFreeCellMoves()
    {
        QFETCH(qint16, model);
        QFETCH(QString, window);
        layRack(cellar::kCave, model);
        const QString before = linesAndRacks();
        openPlan(window, [&](FmirlZ1 *w) {
            // However tall its plan, the window keeps within the screen.
            QVERIFY(w->height() <= w->screen()->availableGeometry().height());
            QCOMPARE(cellColour(w->pcbRng, 0, 0), QStringLiteral("FF0000")); // this wine
            QCOMPARE(cellColour(w->pcbRng, 0, 2), QStringLiteral("FF"));     // Palmer 2018
            QVERIFY(w->lblNbBtl->text().startsWith(QStringLiteral("3 / ")));
            pressOn(w, 0, 0);
            QCOMPARE(recordedDrags().size(), 1);
            QCOMPARE(recordedDrags()[0].row, 0);
            QCOMPARE(recordedDrags()[0].cell, 0);
            QVERIFY(dropAt(w->pcbRng, recordedDrags()[0], cellPoint(w->pcbRng, 1, 2)));
            QCOMPARE(mirltest::shownMessages(), QStringList());
            QCOMPARE(cellColour(w->pcbRng, 0, 0), QStringLiteral("FF00"));
            QCOMPARE(cellColour(w->pcbRng, 1, 2), QStringLiteral("FF0000"));
            QVERIFY(w->lblNbBtl->text().startsWith(QStringLiteral("3 / ")));
        });
        QCOMPARE(cellRows(),
                 (QStringList{"1 1 A, 2", "1 1 B, 3", "1 2 A, 3", "2 3 B, 1", "3 5 A, 1", "3 5 A, 2"}));
        QCOMPARE(linesAndRacks(), before);
        QCOMPARE(stock::RngCells, (QStringList{"A, 2", "B, 3"}));
        const RngMove move{"Cave", "A", "1", "Cave", "B", "3", cellar::kPalmer2015};
        QCOMPARE(RngMoves, QVector<RngMove>{move});
        QVERIFY(!QFile::exists(db::rngTmpPath()));
    }

    // The compartment's code comes and goes beside the heading; the plan stays where it is,
    // so that the cell under the pointer stays the one it was.
    void thePlanStaysWhileTheCompartmentCodeComesAndGoes()
    {
        layRack(cellar::kCave, 4);
        openPlan(QStringLiteral("FmirlZ11"), [&](FmirlZ1 *w) {
            // The keyboard's cell cursor shows its compartment at the opening; the pointer
            // over no compartment hides it.
            const QRect r = CompartmentRect(Compartments()[6], 4);
            const QPoint off = w->pcbRng->toWidget(r.center().x(), r.top() - 45);
            QTest::mouseMove(w->pcbRng, off);
            QVERIFY(!w->lblNum->isVisible());
            const QRect before = planPlace(w->pcbRng);
            QTest::mouseMove(w->pcbRng, w->pcbRng->toWidget(r.center().x(), r.center().y()));
            QCOMPARE(w->lblNum->text(), QStringLiteral("41"));
            QVERIFY(w->lblNum->isVisible());
            QCOMPARE(planPlace(w->pcbRng), before);
            QTest::mouseMove(w->pcbRng, off);
            QVERIFY(!w->lblNum->isVisible());
            QCOMPARE(planPlace(w->pcbRng), before);
        });
    }

    void dropsWhereNoBottleCanGoChangeNothing_data()
    {
        QTest::addColumn<QPoint>("from"); // row, cell
        QTest::addColumn<QPoint>("to");   // row, cell; -1 for a point left of the cells
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        QTest::newRow("onto another bottle") << QPoint(0, 0) << QPoint(0, 2) << false << "";
        QTest::newRow("outside the cells") << QPoint(0, 0) << QPoint(-1, -1) << false << "";
        QTest::newRow("from a free cell") << QPoint(2, 0) << QPoint(2, 1) << true << "FmirlZ11202mes";
    }
    void dropsWhereNoBottleCanGoChangeNothing()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        layRack(cellar::kCave, 1);
        const QStringList before = cellRows();
        openPlan(QStringLiteral("FmirlZ1"), [&](FmirlZ1 *w) {
            pressOn(w, from.x(), from.y());
            QCOMPARE(recordedDrags().size(), 1);
            const QPoint at =
                to.x() < 0 ? w->pcbRng->toWidget(60, 600) : cellPoint(w->pcbRng, to.x(), to.y());
            QCOMPARE(dropAt(w->pcbRng, recordedDrags()[0], at), accepted);
            QCOMPARE(mirltest::shownMessages(),
                     message.isEmpty() ? QStringList() : QStringList{core::ResString(message)});
        });
        QCOMPARE(cellRows(), before);
        QVERIFY(RngMoves.isEmpty());
        QCOMPARE(stock::RngCells, (QStringList{"A, 1", "A, 2"}));
    }

    void theCouponQuestionComesForNetMovesOnly_data()
    {
        QTest::addColumn<QPoint>("second"); // where the bottle goes from B, 3 (row, cell)
        QTest::addColumn<bool>("coupons");
        QTest::addColumn<bool>("asked");
        QTest::newRow("moved on") << QPoint(2, 1) << true << true;
        QTest::newRow("moved back") << QPoint(0, 0) << true << false;
        QTest::newRow("moved on, coupons off") << QPoint(2, 1) << false << false;
    }
    void theCouponQuestionComesForNetMovesOnly()
    {
        QFETCH(QPoint, second);
        QFETCH(bool, coupons);
        QFETCH(bool, asked);
        layRack(cellar::kCave, 1);
        core::CouponOn = coupons;
        openPlan(QStringLiteral("FmirlZ1"), [&](FmirlZ1 *w) {
            pressOn(w, 0, 0);
            dropAt(w->pcbRng, recordedDrags().value(0), cellPoint(w->pcbRng, 1, 2));
            pressOn(w, 1, 2);
            dropAt(w->pcbRng, recordedDrags().value(1), cellPoint(w->pcbRng, second.x(), second.y()));
        });
        const QString question = core::ResString(QStringLiteral("FmirlZ11524mes"));
        QCOMPARE(mirltest::shownMessages().join(u'|').contains(question), asked);
        QCOMPARE(RngMoves.size(), asked || !coupons ? 1 : 0);
    }

    void aReadOnlyUserSeesTheWinesButCannotDrag()
    {
        layRack(cellar::kCave, 1);
        db::UserRights = QStringLiteral("LEC");
        const QStringList before = cellRows();
        openPlan(QStringLiteral("FmirlZ1"), [&](FmirlZ1 *w) {
            QTest::mouseMove(w->pcbRng, cellPoint(w->pcbRng, 0, 2));
            QCOMPARE(w->lblAdr->text(), QStringLiteral("A, 3"));
            QVERIFY(w->pcbRng->toolTip().contains(QStringLiteral("Palmer")));
            pressOn(w, 0, 0);
            QVERIFY(recordedDrags().isEmpty());
            dropAt(w->pcbRng, DraggedCell{0, 0, 0}, cellPoint(w->pcbRng, 1, 2));
        });
        QCOMPARE(cellRows(), before);
    }

    void aCellTakenMeanwhileIsRefused()
    {
        layRack(cellar::kCave, 1);
        openPlan(QStringLiteral("FmirlZ1"), [&](FmirlZ1 *w) {
            pressOn(w, 0, 0);
            storeMeanwhile(cellar::kCave, QStringLiteral("B"), QStringLiteral("3"), cellar::kPalmer2018);
            dropAt(w->pcbRng, recordedDrags().value(0), cellPoint(w->pcbRng, 1, 2));
            QCOMPARE(mirltest::shownMessages(),
                     QStringList{core::ResString(QStringLiteral("FmirlZ11204mes"))});
            QCOMPARE(cellColour(w->pcbRng, 1, 2), QStringLiteral("FF"));
            QCOMPARE(cellColour(w->pcbRng, 0, 0), QStringLiteral("FF0000"));
        });
        QCOMPARE(cellRows(), (QStringList{"1 1 A, 1", "1 1 A, 2", "1 2 A, 3", "1 2 B, 3", "2 3 B, 1",
                                          "3 5 A, 1", "3 5 A, 2"}));
        QVERIFY(RngMoves.isEmpty());
    }

    void theNetMovesArePrintedAsCoupons()
    {
        layRack(cellar::kCave, 1);
        storeMeanwhile(cellar::kCave, QStringLiteral("B"), QStringLiteral("1"), cellar::kPalmer2018);
        cellar::reopenTables();
        core::CouponOn = true;
        core::DateOrder = QStringLiteral("E");
        const QString pdf = printCouponsToPdf();
        mirltest::answerMessage(QStringLiteral("btnYes"));
        openPlan(QStringLiteral("FmirlZ1"), [&](FmirlZ1 *w) {
            // A, 1 goes to C, 1 and on to D, 1: one net move.
            const QList<QPair<QPoint, QPoint>> moves{
                {{0, 0}, {2, 0}}, {{0, 1}, {2, 1}}, {{0, 2}, {2, 2}}, {{1, 0}, {2, 3}}, {{2, 0}, {3, 0}}};
            for (const auto &[from, to] : moves) {
                pressOn(w, from.x(), from.y());
                QVERIFY(dropAt(w->pcbRng, recordedDrags().last(), cellPoint(w->pcbRng, to.x(), to.y())));
            }
        });
        QCOMPARE(RngMoves.size(), 4);
        const auto pages = frame::Printer::current().pages();
        QCOMPARE(pages.size(), 2);
        QVERIFY(QFileInfo(pdf).size() > 0);
        QCOMPARE(cuttingLines(pages.at(0)), 2);
        QCOMPARE(cuttingLines(pages.at(1)), 0);
        const double top = frame::PrnTop;
        QCOMPARE(couponTops(pages.at(0)), (QList<double>{top, 5655 + top, 11310 + top}));
        QCOMPARE(lastBoxHeight(pages.at(0)), couponBoxHeight());
        QVERIFY(lowestRule(pages.at(0)) < frame::Printer::current().Height());
        // One coupon per net move, in the order of their first moves: the cell left struck
        // through above the cell reached and the day's date, day first.
        const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        const QStringList wines{"Château  Palmer 2015", "Château  Palmer 2015", "Château  Palmer 2018",
                                "Château  Palmer 2018"};
        const QStringList left{"A, 1", "A, 2", "A, 3", "B, 1"};
        const QStringList reached{"D, 1", "C, 2", "C, 3", "C, 4"};
        for (int i = 0; i < 4; ++i) {
            const QList<frame::Printer::Item> &page = pages.at(i / 3);
            const frame::Printer::Item was = printedTexts(page, left.at(i)).value(0);
            const frame::Printer::Item now = printedTexts(page, reached.at(i)).value(0);
            QVERIFY(was.struck);
            QVERIFY(!now.struck);
            QCOMPARE(now.rect.left(), was.rect.left());
            QVERIFY(now.rect.top() > was.rect.top());
            const frame::Printer::Item date = printedTexts(page, today).value(i % 3);
            QCOMPARE(date.rect.top(), now.rect.top());
            QVERIFY(date.rect.left() > now.rect.right());
            // The coupon's wine is the bold line nearest above its box.
            const frame::Printer::Item *wine = nullptr;
            for (const frame::Printer::Item &t : page) {
                if (t.bold && t.rect.top() < was.rect.top() && (!wine || t.rect.top() > wine->rect.top()) &&
                    t.text.startsWith(QStringLiteral("Château")))
                    wine = &t;
            }
            QVERIFY(wine);
            QCOMPARE(wine->text, wines.at(i));
        }
        // The rack is named once, not struck through.
        const QList<frame::Printer::Item> rack = printedTexts(pages.at(0), QStringLiteral("Cave"));
        QCOMPARE(rack.size(), 3);
        QVERIFY(!rack.first().struck);
    }

    // The coupon of a bottle moved in a rack whose name holds 32 wide letters, of a wine with
    // the demonstration cellar's long names and a colour of 32 wide letters, in every
    // language: no text runs into another, through a rule of its box or out of the printed
    // area of the calibration.
    void everyTextOfAMoveCouponKeepsItsPlace_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : mirltest::kEveryLanguage)
            QTest::newRow(qPrintable(language)) << language;
    }
    void everyTextOfAMoveCouponKeepsItsPlace()
    {
        QFETCH(QString, language);
        mirltest::useLanguage(language);
        core::LoadSharedTexts();
        const QString wide(32, u'W');
        RngLayoutHeader h = EmptyRngLayoutHeader();
        h.Name = wide;
        h.Phase = 3;
        h.Model = 1;
        h.RowNumbering = 2;
        h.ColNumbering = 1;
        h.Rows = 4;
        h.Cols = 6;
        QVector<RngLayoutRow> rows = FreshRngRows(h.Rows, h.Cols, kFreePlace);
        BuildRowLabels(h, rows);
        db::exec(QStringLiteral("UPDATE Rng SET Tab = ?, Nom = ? WHERE Rng_Id = ?"),
                 {EncodeRngLayout(h, &rows), wide, cellar::kCave});
        db::exec(QStringLiteral("UPDATE Cru SET CruLib = 'Pichon-Longueville Comtesse' WHERE Cru_Id = ?"),
                 {cellar::kPalmer});
        db::exec(QStringLiteral("UPDATE App SET AppLib = 'Saint-Émilion grand cru' WHERE App_Id = ?"),
                 {cellar::kMargaux});
        for (const QChar l : QStringLiteral("FSEGDPIC"))
            db::exec(QStringLiteral("UPDATE Categ SET CatLib%1 = ? WHERE Cat_Id = ?").arg(l),
                     {wide, cellar::kRed});
        cellar::reopenTables();
        core::CouponOn = true;
        printCouponsToPdf();
        mirltest::answerMessage(QStringLiteral("btnYes"));
        db::Rng.Nom = wide;
        db::RngTmpPath = db::rngTmpPath();
        db::RngFindNom(db::Rng, true);
        stock::RngCells = QStringList{"A, 1", "A, 2"};
        core::FormCode = QStringLiteral("M");
        inWindow<FmirlZ1>(
            QStringLiteral("FmirlZ1"), [] { return mainwin::showWindow(QStringLiteral("FmirlZ1")); },
            [](FmirlZ1 *w) {
                pressOn(w, 0, 0);
                QVERIFY(dropAt(w->pcbRng, recordedDrags().last(), cellPoint(w->pcbRng, 2, 0)));
            });
        const auto pages = frame::Printer::current().pages();
        QCOMPARE(pages.size(), 1);
        const QStringList faults = mirltest::layoutFaults(pages, mirltest::calibratedArea());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void aPrinterThatFailsSaysSoAndKeepsTheMoves()
    {
        layRack(cellar::kCave, 1);
        core::CouponOn = true;
        const QString pdf = printCouponsToPdf(true);
        mirltest::answerMessage(QStringLiteral("btnYes"));
        openPlan(QStringLiteral("FmirlZ1"), [&](FmirlZ1 *w) {
            pressOn(w, 0, 0);
            dropAt(w->pcbRng, recordedDrags().value(0), cellPoint(w->pcbRng, 1, 2));
        });
        const QStringList shown = mirltest::shownMessages();
        QCOMPARE(shown.size(), 2); // the question, then the printer's message
        QCOMPARE(shown.last(), core::ResString(QStringLiteral("Mmirl10056mes")));
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(frame::Printer::current().pages().isEmpty());
        QVERIFY(cellRows().contains(QStringLiteral("1 1 B, 3")));
    }
};

MIRL_TEST_CLASS(TestRackPlanWindow)
#include "rack_plan_window_test.moc"
