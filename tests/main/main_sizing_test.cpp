// The main window's sizing: the fixed mode (a least size, the maximised window at the
// window's proportions, the menu column fitted to the height) and the zoom mode (levels,
// every control scaled).

#include "main_fixture.h"
#include "support/test_main.h"

#include "data/core/globals.h"
#include "ui/frame/window_geometry.h"
#include "windows/main/menu_column.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

using namespace maintest;

// Drives a real main window through resizes, zoom actions, double clicks and wheel turns, then
// reads back its geometry and the state of its menu stack. Sizes and places are in units of 15 to
// a pixel, and the expected numbers count on a screen of 28800 by 16200, that is 1920 by 1080
// pixels. A test of the zoom mode sets AgrMnuOn and AgrMnuWanted before it makes the window; the
// last test changes the wanted mode alone, to see the switch come with an activation.
class TestMainSizing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test and before each data row, so no size, mode or setting
    // carries over. The folder comes first because the cellar is put into its data file.
    void init()
    {
        freshFolder();
        makeCellar(Cellar::References);
    }

    void fixedModeMaximisedKeepsTheProportions()
    {
        auto w = makeMainWindow(true);
        w->setWindowState(Qt::WindowMaximized);
        QTRY_COMPARE(frame::windowWidth(w.get()), 28800.0);
        // The height less 450 has to be a whole number of pixels: 14619 units are 974.6 pixels, so
        // the expected value goes through toPx and back. The 450 is the part of the window's
        // height that resize() does not count.
        QCOMPARE(frame::windowHeight(w.get()), double(frame::toPx(15069 - 450) * 15 + 450)); // to the pixel
        QCOMPARE(frame::windowLeft(w.get()), 0.0);
        // Centred down the screen.
        const qint32 top = qint32(16200 - frame::windowHeight(w.get())) / 2;
        // The top is halved in whole units first and brought to a whole pixel afterwards; swapping
        // the two steps could give another pixel.
        QCOMPARE(frame::windowTop(w.get()), double(frame::toPx(top) * 15));
        // The window takes the maximised size but leaves the maximised state, so its proportions
        // can differ from the screen's.
        QVERIFY(!w->isMaximized());
        // The quick buttons keep to the right edge and the picture widens.
        QCOMPARE(w->MCde[0]->geometry().right(), w->width() - 1);
        // QRect::right() is the last column inside the rectangle, so x - 3 leaves two free pixel
        // columns between the picture and the button.
        QCOMPARE(w->Image45->geometry().right(), w->MCde[0]->x() - 3);
    }

    void fixedModeSnapsBackToItsLeastSize()
    {
        auto w = makeMainWindow(true);
        // Both sides are under the least size, 10000 against 11955 and 6000 against 6705. The
        // height is given without its 450, as resize() takes the inner size.
        w->resize(frame::toPx(10000), frame::toPx(6000 - 450));
        // The size may be put right only after events have run, hence the waiting comparison; the
        // checks after it rely on that wait.
        QTRY_COMPARE(frame::windowWidth(w.get()), 11955.0);
        QCOMPARE(frame::windowHeight(w.get()), 6705.0);
        QCOMPARE(w->KeptWidth, 11955);
    }

    void fixedModeFitsTheColumnToTheHeight()
    {
        auto w = makeMainWindow(true);
        mainwin::MenuStack &s = w->menus();
        QVERIFY(!w->VScroll1->isEnabled());
        QCOMPARE(s.containerTop, 0);
        w->MnuP0->toggleTitle(1);
        frame::setWindowHeight(w.get(), 7005);
        // The lowest title in view, its bottom 60 above the window's.
        const qint32 inner = frame::roundEven(frame::innerHeight(w.get()));
        // The title's box is 375 high here and 60 is the margin under it. With an inner height of
        // 6555 and a boxTop of 7000, say, the container goes to 6555 - 7435 = -880, so its upper
        // part is out of view and the scroll bar is needed.
        QCOMPARE(s.containerTop, inner - (s.menu(8).boxTop + 375 + 60));
        QVERIFY(w->VScroll1->isEnabled());
        QCOMPARE(w->VScroll1->height(), w->height());
    }

    void zoomLevels()
    {
        // Both values are set so that the window starts in the zoom mode, with no switch left
        // waiting for an activation.
        core::AgrMnuOn = core::AgrMnuWanted = true;
        auto w = makeMainWindow(true);
        const int buttonWidth = w->MCde[0]->width();
        const qreal fontSize = w->MCde[0]->font().pointSizeF();
        w->SR[3]->trigger();
        // The width leads: the default plus three sixths of the room left on the screen.
        const int width = 11955 + 3 * ((28800 - 11955) / 6);
        // The division is in whole numbers: 16845 / 6 gives 2807, three times that is 8421, and
        // the width is 20376. That is 1358.4 pixels, so the window can't have it exactly and the
        // expectation is rounded the same way.
        QCOMPARE(frame::windowWidth(w.get()), double(frame::toPx(width) * 15));
        // The window grows about 1.7 times, so 1.3 proves that the controls are scaled while
        // leaving room for the rounding of pixels and font sizes.
        QVERIFY(w->MCde[0]->width() > buttonWidth * 1.3);
        QVERIFY(w->MCde[0]->font().pointSizeF() > fontSize * 1.3);
        QVERIFY(w->MnuP0->titleBox(1)->width() > 236 * 1.3);
        QVERIFY(w->SR[3]->isChecked());
        QCOMPARE(w->FormZoom, qint16(3));
        // Min: the default size again, centred.
        w->SRMin->trigger();
        QCOMPARE(frame::windowWidth(w.get()), 11955.0);
        QCOMPARE(frame::windowHeight(w.get()), 6705.0);
        QCOMPARE(w->FormZoom, qint16(6));
        QVERIFY(w->SRMin->isChecked());
    }

    void aDoubleClickOnTheColumnResetsTheSize()
    {
        auto w = makeMainWindow(true);
        frame::setWindowWidth(w.get(), 15000);
        // The level is written directly, without its action, so that the reset has both a changed
        // width and a changed level to put back.
        w->FormZoom = 2;
        QTest::mouseDClick(w->MnuP0, Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(frame::windowWidth(w.get()), 11955.0);
        QCOMPARE(w->FormZoom, qint16(6));
    }

    void theWheelScrollsTheColumn_data()
    {
        QTest::addColumn<QString>("over");
        QTest::newRow("a row") << "row";
        QTest::newRow("a title") << "title";
        QTest::newRow("a panel's margin") << "panel";
        QTest::newRow("the column's background") << "column";
    }
    void theWheelScrollsTheColumn()
    {
        QFETCH(QString, over);
        auto w = makeMainWindow(true);
        mainwin::MenuColumn *column = w->MnuP0;
        // Three open menus make the column taller than the window; without that the scroll bar
        // would be disabled and the wheel would have nothing to move.
        for (int n : {1, 2, 3})
            column->toggleTitle(n);
        QVERIFY(w->VScroll1->isEnabled());
        QWidget *target = over == QLatin1String("row")     ? column->entryArea(3, 1)
                          : over == QLatin1String("title") ? column->titleArea(3)
                          : over == QLatin1String("panel") ? column->panel(3)
                                                           : static_cast<QWidget *>(column);
        const int value = w->VScroll1->value();
        const int top = column->y();
        // One notch away from the user: the column moves up.
        const QPointF at(2, 2);
        QWheelEvent down(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        // The event goes straight to the chosen widget. Qt passes a wheel event that a widget
        // ignores on to its parent, so the turn has to reach the scrolling code from any of these
        // depths.
        QApplication::sendEvent(target, &down);
        QVERIFY(w->VScroll1->value() > value);
        QVERIFY(column->y() < top);
        // The menu stack keeps its own copy of the scroll position, which must agree with the
        // scroll bar.
        QCOMPARE(w->menus().scrollValue, w->VScroll1->value());
    }

    void theSizeResetShowsOnlyWholeRows_data()
    {
        QTest::addColumn<bool>("zoomMode");
        QTest::addColumn<int>("height"); // before the reset
        QTest::newRow("fixed mode, from a taller window") << false << 9000;
        QTest::newRow("fixed mode, at the default size") << false << 6705;
        QTest::newRow("zoom mode, at the default size") << true << 6705;
    }
    void theSizeResetShowsOnlyWholeRows()
    {
        QFETCH(bool, zoomMode);
        QFETCH(int, height);
        core::AgrMnuOn = core::AgrMnuWanted = zoomMode;
        auto w = makeMainWindow(true);
        frame::setWindowHeight(w.get(), height);
        mainwin::MenuColumn *column = w->MnuP0;
        for (int n : {1, 2, 3, 4, 5})
            column->toggleTitle(n);
        // The column has to start scrolled up past the window's top, or the reset would have no
        // cut rows to deal with.
        QVERIFY(column->y() < 0);
        QTest::mouseDClick(column, Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(frame::windowHeight(w.get()), 6705.0);
        // Each title and each row is wholly in view or wholly out of it.
        const int bottom = w->centralWidget()->height();
        QList<QWidget *> rows;
        for (int n = 1; n <= mainwin::kMenuCount; ++n) {
            rows << column->titleLabel(n);
            for (int i = 0; i < mainwin::menuDesign(n).entries.size(); ++i)
                rows << column->entryLabel(n, i);
        }
        int whole = 0;
        for (QWidget *row : std::as_const(rows)) {
            // Entries of closed menus and hidden entries have no place on the screen to judge.
            if (!row->isVisibleTo(w.get())) continue;
            const QRect r(row->mapTo(w.get(), QPoint(0, 0)), row->size());
            // QRect::bottom() is the last line inside the row, hence the strict comparison. With a
            // view 417 high, a row from 400 to 416 is in view, while one from 400 to 417 is cut
            // and fails both conditions.
            const bool inView = r.top() >= 0 && r.bottom() < bottom;
            const bool outOfView = r.bottom() < 0 || r.top() >= bottom;
            QVERIFY2(inView || outOfView, qPrintable(row->objectName()));
            if (inView) ++whole;
        }
        // Rows that are all out of view would pass the loop too. More than eight whole rows means
        // that at least one entry shows besides the eight titles.
        QVERIFY(whole > 8);
        // The lowest title stays in view.
        QVERIFY(column->titleBox(8)->mapTo(w.get(), QPoint(0, column->titleBox(8)->height())).y() <= bottom);
    }

    void theModeSwitchesAtTheNextActivation()
    {
        auto w = makeMainWindow(true);
        frame::setWindowWidth(w.get(), 15000);
        // Only the wanted mode changes; the mode in force follows in Form_Activate, which also
        // drops the 15000 width.
        core::AgrMnuWanted = true;
        w->Form_Activate();
        QVERIFY(core::AgrMnuOn);
        QCOMPARE(frame::windowWidth(w.get()), 11955.0);
        QCOMPARE(w->FormZoom, qint16(6));
        // The zoom action has to work in a window that was loaded in the fixed mode.
        w->SR[1]->trigger();
        QVERIFY(frame::windowWidth(w.get()) > 11955.0);
    }
};

MIRL_TEST_CLASS(TestMainSizing)
#include "main_sizing_test.moc"
