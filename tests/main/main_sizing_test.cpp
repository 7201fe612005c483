// The main window's sizing: the fixed mode (a least size, the maximised window at the
// window's proportions, the menu column fitted to the height) and the zoom mode (levels,
// every control scaled).

#include "main_fixture.h"
#include "support/test_main.h"

#include "core/globals.h"
#include "frame/window_geometry.h"
#include "main/menu_column.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using namespace maintest;

class TestMainSizing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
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
        QCOMPARE(frame::windowHeight(w.get()), double(frame::toPx(15069 - 450) * 15 + 450)); // to the pixel
        QCOMPARE(frame::windowLeft(w.get()), 0.0);
        // Centred down the screen.
        const qint32 top = qint32(16200 - frame::windowHeight(w.get())) / 2;
        QCOMPARE(frame::windowTop(w.get()), double(frame::toPx(top) * 15));
        QVERIFY(!w->isMaximized());
        // The quick buttons keep to the right edge and the picture widens.
        QCOMPARE(w->MCde[0]->geometry().right(), w->width() - 1);
        QCOMPARE(w->Image45->geometry().right(), w->MCde[0]->x() - 3);
    }

    void fixedModeSnapsBackToItsLeastSize()
    {
        auto w = makeMainWindow(true);
        w->resize(frame::toPx(10000), frame::toPx(6000 - 450));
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
        QCOMPARE(s.containerTop, inner - (s.menu(8).boxTop + 375 + 60));
        QVERIFY(w->VScroll1->isEnabled());
        QCOMPARE(w->VScroll1->height(), w->height());
    }

    void zoomLevels()
    {
        core::AgrMnuOn = core::AgrMnuWanted = true;
        auto w = makeMainWindow(true);
        const int buttonWidth = w->MCde[0]->width();
        const qreal fontSize = w->MCde[0]->font().pointSizeF();
        w->SR[3]->trigger();
        // The width leads: the default plus three sixths of the room left on the screen.
        const int width = 11955 + 3 * ((28800 - 11955) / 6);
        QCOMPARE(frame::windowWidth(w.get()), double(frame::toPx(width) * 15));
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
        w->FormZoom = 2;
        QTest::mouseDClick(w->MnuP0, Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(frame::windowWidth(w.get()), 11955.0);
        QCOMPARE(w->FormZoom, qint16(6));
    }

    void theModeSwitchesAtTheNextActivation()
    {
        auto w = makeMainWindow(true);
        frame::setWindowWidth(w.get(), 15000);
        core::AgrMnuWanted = true;
        w->Form_Activate();
        QVERIFY(core::AgrMnuOn);
        QCOMPARE(frame::windowWidth(w.get()), 11955.0);
        QCOMPARE(w->FormZoom, qint16(6));
        w->SR[1]->trigger();
        QVERIFY(frame::windowWidth(w.get()) > 11955.0);
    }
};

MIRL_TEST_CLASS(TestMainSizing)
#include "main_sizing_test.moc"
