// The tasting sheet view: opened from the consultation card on the stored sheet of the
// card's wine, its marked items plain and enabled and every other one greyed, its wording
// by wine, its presses, and the message when it is given no sheet; table Deg stays as it
// was.

#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"
#include "tasting_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "data/db/tasting_sheets.h"
#include "ui/frame/frame.h"
#include "ui/printing/printer.h"
#include "windows/stock/fixed_wine_card.h"
#include "windows/table/window_table.h"
#include "windows/tasting/sheet_view_window.h"
#include "windows/tasting/tasting_grid.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace tastingtest;

namespace {

// The sheet of the stock line in the program-wide record, handed over as the openers do.
void handOver(qint32 sheetId)
{
    db::Deg = db::DegRow{};
    db::Deg.Deg_Id = sheetId;
    db::DegFindId(db::Deg);
}

// The consultation card of the stock line, as the stock list opens it.
std::unique_ptr<QDialog> openCard(qint32 line)
{
    useLine(line);
    core::PickSol = line;
    auto card = std::make_unique<stock::Fmirl41>();
    showWindow(card.get());
    return card;
}

QList<int> enabledItems(const tasting::TastingGrid &grid)
{
    QList<int> out;
    for (int n = 1; n <= tasting::kItems; ++n) {
        if (n != tasting::kUnshownItem && grid.picture(n)->isEnabled() && grid.label(n)->isEnabled())
            out << n;
    }
    return out;
}

} // namespace

class TestSheetView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        freshCellar();
        frame::Printer::current().setOutputFile(mirltest::programFolder() + QStringLiteral("sheet.pdf"));
    }

    void theCardShowsItsWinesSheetReadOnly()
    {
        // Martin's sheet of Palmer 2015, beside Dupont's sheet of the same wine and Martin's
        // of another vintage.
        useLine(cellar::kPalmer2015);
        const qint32 own = addSheet({2, 5, 8, 23, 45, 63, 65});
        addSheet({3, 9, 24, 46, 62}, cellar::kDupont);
        useLine(cellar::kPalmer2018);
        addSheet({4, 10, 25});
        const QStringList before = sheetTable();

        QString wine;
        QList<int> shown, enabled;
        bool item05Shown = true, dimmedRight = true;
        mirltest::whenShown(QStringLiteral("Fmirl42"), [&](QWidget *shownWindow) {
            auto *w = static_cast<tasting::Fmirl42 *>(shownWindow);
            wine = w->lblPays->text() + u'|' + w->lblCru->text() + u'|' + w->lblCou->text() + u'|' +
                   w->lblMil->text();
            shown = shownMarks(*w->grid);
            enabled = enabledItems(*w->grid);
            item05Shown = w->grid->picture(5)->isVisibleTo(w) || w->grid->label(5)->isVisibleTo(w);
            for (int n = 1; n <= tasting::kItems; ++n) {
                if (n == tasting::kUnshownItem || n == tasting::kHiddenItem) continue;
                if (w->grid->dimmed(n) == enabled.contains(n)) dimmedRight = false;
            }
            // No control stands for item 65.
            QVERIFY(!w->findChild<QWidget *>(QStringLiteral("imgOpt65")));
            w->btnFermer->click();
        });
        const std::unique_ptr<QDialog> card = openCard(cellar::kPalmer2015);
        auto *button = card->findChild<QPushButton *>(QStringLiteral("btnDegustation"));
        QVERIFY(button->isEnabled());
        press(card.get(), button);
        backTo(card.get());
        QCOMPARE(wine, QStringLiteral(" France| Palmer| Rouge| 2015"));
        QCOMPARE(shown, (QList<int>{2, 5, 8, 23, 45, 63}));
        QCOMPARE(enabled, (QList<int>{2, 5, 8, 23, 45, 63}));
        QVERIFY(!item05Shown);
        QVERIFY(dimmedRight);
        QCOMPARE(core::FormCode, QStringLiteral("41"));
        QCOMPARE(sheetTable(), before);
        QCOMPARE(db::Deg.Deg_Id, own);
    }

    void pressesChangeOnlyWhatIsShownAndPrinted()
    {
        useLine(cellar::kPalmer2015);
        const qint32 id = addSheet({2, 23, 57});
        const QStringList before = sheetTable();
        handOver(id);
        tasting::Fmirl42 w;
        showWindow(&w);
        // A ticked item stays ticked; an option takes no press; unmarked items take none.
        press(&w, w.grid->label(23));
        press(&w, w.grid->picture(23), 4);
        press(&w, w.grid->label(2));
        press(&w, w.grid->label(24));
        press(&w, w.grid->label(3));
        QCOMPARE(shownMarks(*w.grid), (QList<int>{2, 23, 57}));
        // The problems heading un-chooses the problems, in their plain look; 57 stays enabled.
        press(&w, w.grid->lblProblem);
        QCOMPARE(shownMarks(*w.grid), (QList<int>{2, 23}));
        QVERIFY(w.grid->label(57)->isEnabled());
        QVERIFY(!w.grid->label(58)->isEnabled());
        for (int n = 56; n <= 60; ++n)
            QVERIFY(!w.grid->dimmed(n));
        // The right button on a ticked item opens the background menu at the pointer.
        QLabel *ticked = w.grid->label(23);
        QTest::mouseClick(ticked, Qt::RightButton, {}, QPoint(10, 5));
        QTRY_VERIFY(w.frame->PopMnu2->isVisible());
        QCOMPARE(w.frame->PopMnu2->pos(), ticked->mapToGlobal(QPoint(10, 5)));
        w.frame->PopMnu2->close();
        press(&w, w.btnImprimer);
        backTo(&w);
        QCOMPARE(printedSheet().chosen(true, true, false), (QList<int>{2, 23}));
        QCOMPARE(sheetTable(), before);
    }

    void wordingFollowsTheWine_data()
    {
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("sparkling");
        QTest::addColumn<QString>("nuance"); // key of item 06's text, empty: none
        QTest::addColumn<QString>("tannin"); // key of item 51's text, empty: row hidden
        QTest::addColumn<bool>("type");
        QTest::newRow("red") << "Bordeaux"
                             << "Rouge" << false << "Fmirl2D1834lab"
                             << "Fmirl2D1884lab" << false;
        QTest::newRow("red sparkling") << "Bordeaux"
                                       << "Rouge" << true << "Fmirl2D1834lab"
                                       << "Fmirl2D1884lab" << false;
        QTest::newRow("rosé") << "Bordeaux"
                              << "Rosé" << false << "Fmirl2D1824lab"
                              << "" << false;
        QTest::newRow("rosé sparkling") << "Bordeaux"
                                        << "Rosé" << true << "Fmirl2D1824lab"
                                        << "" << true;
        QTest::newRow("white") << "Bordeaux"
                               << "Blanc" << false << "Fmirl2D1814lab"
                               << "" << false;
        QTest::newRow("white sparkling") << "Bordeaux"
                                         << "Blanc" << true << "Fmirl2D1814lab"
                                         << "Fmirl2D1904lab" << true;
        QTest::newRow("a colour of no class in Champagne") << "Champagne"
                                                           << "Ambre" << false << ""
                                                           << "Fmirl2D1904lab" << true;
    }
    void wordingFollowsTheWine()
    {
        QFETCH(QString, region);
        QFETCH(QString, colour);
        QFETCH(bool, sparkling);
        QFETCH(QString, nuance);
        QFETCH(QString, tannin);
        QFETCH(bool, type);
        addWine({region,
                 region == QLatin1String("Bordeaux") ? QStringLiteral("Margaux") : QStringLiteral("Aÿ"),
                 QStringLiteral("Cuvée Test"), sparkling, colour});
        handOver(addSheet({1, 6, 51, 66}));
        tasting::Fmirl42 w;
        showWindow(&w);
        tasting::TastingGrid &g = *w.grid;
        QVERIFY(g.lblVNua->isVisibleTo(&w));
        QCOMPARE(g.label(6)->text(), nuance.isEmpty() ? QString() : u' ' + core::ResString(nuance));
        QCOMPARE(g.lblGTanins->isVisibleTo(&w), !tannin.isEmpty());
        if (!tannin.isEmpty()) QCOMPARE(g.label(51)->text(), u' ' + core::ResString(tannin));
        QCOMPARE(g.lblGType->isVisibleTo(&w), type);
        QCOMPARE(g.picture(66)->isVisibleTo(&w), type);

        // The print words the rows alike: the type row only where the tannin row is worded
        // for sparkling wines.
        press(&w, w.btnImprimer);
        backTo(&w);
        const PrintedSheet printed = printedSheet();
        QCOMPARE(printed.pages, 1);
        const bool typePrinted =
            g.lblGTanins->text() == core::ResString(QStringLiteral("Fmirl2D1800lab")) + QStringLiteral(" :");
        QCOMPARE(printed.texts.contains(g.lblGType->text() + QStringLiteral("  ")), typePrinted);
        QCOMPARE(printed.chosen(true, true, typePrinted),
                 typePrinted ? (QList<int>{1, 6, 51, 66}) : (QList<int>{1, 6, 51}));
        if (!nuance.isEmpty()) QCOMPARE(printed.marks.at(4).caption, u' ' + core::ResString(nuance));
    }

    void withoutASheetItTellsSoAndShowsAnEmptySheet()
    {
        db::Deg = db::DegRow{};
        mirltest::clearShownWindows();
        tasting::Fmirl42 w;
        showWindow(&w);
        QCOMPARE(mirltest::shownMessages(), QStringList{core::ResString(QStringLiteral("Fmirl421312mes"))});
        QCOMPARE(mirltest::shownWindows().first().heading, core::ResString(QStringLiteral("Fmirl420562mes")));
        QCOMPARE(w.lblCru->text(), QString());
        QCOMPARE(shownMarks(*w.grid), QList<int>{});
        QCOMPARE(enabledItems(*w.grid), QList<int>{});
        QVERIFY(!w.grid->dimmed(12));
        QVERIFY(!w.grid->lblVNua->isVisibleTo(&w));
    }
};
MIRL_TEST_CLASS(TestSheetView)

#include "sheet_view_test.moc"
