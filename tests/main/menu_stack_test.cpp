// The column of drop-down menus: stacking, the one-open rule, lighting of entries, help
// contexts and scrolling, on the column's state alone.

#include "main_fixture.h"
#include "support/test_main.h"

#include "data/core/globals.h"
#include "ui/frame/window_geometry.h"
#include "ui/main/menu_stack.h"

#include <QTest>

using mainwin::MenuStack;

class TestMenuStack : public QObject
{
    Q_OBJECT

    // The column as the first availability pass leaves it: every menu closed.
    static MenuStack closedStack()
    {
        MenuStack s;
        s.innerHeight = 6240;
        s.closeOtherMenus(99);
        return s;
    }

    static QList<qint32> tops(const MenuStack &s)
    {
        QList<qint32> t;
        for (int n = 1; n <= mainwin::kMenuCount; ++n)
            t << s.menu(n).boxTop;
        return t;
    }

private Q_SLOTS:
    void init()
    {
        maintest::freshFolder();
        core::FermMenuOn = true;
    }

    void theFirstPassClosesEveryMenu()
    {
        core::HelpCtx = 0;
        const MenuStack s = closedStack();
        QCOMPARE(tops(s), (QList<qint32>{180, 795, 1410, 2025, 2640, 3255, 3870, 4485}));
        for (int n = 1; n <= mainwin::kMenuCount; ++n) {
            QCOMPARE(s.menu(n).panelHeight, 0);
            QVERIFY(!s.menu(n).panelVisible);
            QCOMPARE(s.menu(n).arrow, mainwin::Arrow::Closed);
            QVERIFY(!s.MenuOpen[n]);
        }
        QCOMPARE(core::HelpCtx, 1001);
        QVERIFY(!s.scrollEnabled);
        QCOMPARE(s.containerTop, 0);
    }

    void openingClosesTheOtherMenu()
    {
        MenuStack s = closedStack();
        s.toggle(3);
        QCOMPARE(s.menu(3).boxHeight, 375 + 4590);
        QCOMPARE(s.menu(4).boxTop, 1410 + 4965 + 240);
        QCOMPARE(core::HelpCtx, 1003);
        QCOMPARE(s.menu(3).arrow, mainwin::Arrow::Open);
        s.toggle(5);
        QVERIFY(!s.MenuOpen[3]);
        QVERIFY(s.MenuOpen[5]);
        QCOMPARE(s.menu(3).panelHeight, 0);
        QCOMPARE(tops(s).mid(3, 2), (QList<qint32>{2025, 2640}));
        QCOMPARE(s.menu(6).boxTop, 2640 + 375 + 3630 + 240);
        QCOMPARE(core::HelpCtx, 1006);
    }

    void withoutTheRuleSeveralMenusStayOpen()
    {
        core::FermMenuOn = false;
        MenuStack s = closedStack();
        s.toggle(2);
        s.toggle(5);
        QVERIFY(s.MenuOpen[2] && s.MenuOpen[5]);
        const QList<qint32> before = tops(s);
        s.toggle(2);
        QVERIFY(!s.MenuOpen[2]);
        QVERIFY(s.MenuOpen[5]);
        for (int n = 3; n <= 8; ++n)
            QCOMPARE(s.menu(n).boxTop, before.at(n - 1) - 3720);
        // Closing sets the help context back, though a menu stays open.
        QCOMPARE(core::HelpCtx, 1001);
    }

    void aDisabledTitleChangesNothing()
    {
        MenuStack s = closedStack();
        s.menu(4).titleEnabled = false;
        core::HelpCtx = 77;
        const QList<qint32> before = tops(s);
        s.toggle(4);
        QVERIFY(!s.MenuOpen[4]);
        QCOMPARE(tops(s), before);
        QCOMPARE(s.menu(4).panelHeight, 0);
        QCOMPARE(core::HelpCtx, 77);
    }

    void lighting()
    {
        MenuStack s = closedStack();
        s.entry(2, 3).lit = true;
        s.toggle(2);
        // Just opened: nothing lit.
        QVERIFY(!s.entry(2, 3).lit);
        s.highlight(2, 1);
        QVERIFY(s.entry(2, 1).lit);
        // A disabled entry lights nothing, and the others go out.
        s.entry(2, 4).enabled = false;
        s.highlight(2, 4);
        QVERIFY(!s.entry(2, 4).lit);
        QVERIFY(!s.entry(2, 1).lit);
        s.highlight(2, 0);
        s.highlight(2, 99);
        QVERIFY(!s.entry(2, 0).lit);
    }

    void aColumnTallerThanTheWindowScrolls()
    {
        core::FermMenuOn = false;
        MenuStack s = closedStack();
        // Fichier's bottom lies inside the window: the container stays at the top and the
        // value becomes 1, which moves it up by a hundredth of the range.
        s.toggle(1);
        const qint32 b = s.menu(8).boxTop + 375 + 120;
        QVERIFY(s.scrollEnabled);
        QCOMPARE(s.scrollValue, 1);
        QCOMPARE(s.containerTop, -frame::roundEven((b - 6240) / 100.0));
        s.toggle(1);
        QVERIFY(!s.scrollEnabled);
        QCOMPARE(s.containerTop, 0);
        // Downloads below an open Etats: the value 100 puts the bottom of Downloads 120
        // above the window's bottom edge.
        s.toggle(3);
        s.toggle(8);
        QCOMPARE(s.scrollValue, 100);
        QCOMPARE(s.containerTop, 6240 - s.stackBottomRange());
        QCOMPARE(s.containerHeight, 6240 - s.containerTop);
        // The scroll bar at 0 brings the column back to the top.
        s.setScrollValue(0);
        QCOMPARE(s.containerTop, 0);
    }

    void theWindowWithoutImportExportAndTheLoginRows()
    {
        MenuStack s;
        s.hideImportExport(false);
        QCOMPARE(s.menu(1).stripHeight, 2835 - 360);
        QVERIFY(!s.entry(1, 7).visible);
        QCOMPARE(s.entry(1, 5).top, 2430 - 360);
        QVERIFY(!s.separator(1, "Line2a")->visible);
        MenuStack dev;
        dev.hideImportExport(true);
        QVERIFY(dev.entry(1, 7).visible);
        QVERIFY(!dev.separator(1, "Line2")->visible);
        QCOMPARE(dev.menu(1).stripHeight, 2835);
    }
};

MIRL_TEST_CLASS(TestMenuStack)
#include "menu_stack_test.moc"
