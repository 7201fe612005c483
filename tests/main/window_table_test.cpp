// The window table: a window opens by its name with its own input and result types, a
// window not built yet opens nothing, and a test's replacement lasts until the reset.

#include "support/test_main.h"

#include "windows/table/window_table.h"

#include <QTest>

#include <stdexcept>

using mainwin::None;

class TestWindowTable : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aWindowOpensOnItsInputAndGivesItsResult()
    {
        qint32 opened = 0;
        mainwin::replaceWindow<qint32, bool>(QStringLiteral("Fmirl81"), [&](qint32 exitId) {
            opened = exitId;
            return true;
        });
        QCOMPARE(mainwin::openWindow<bool>(QStringLiteral("Fmirl81"), qint32(4)), std::optional<bool>(true));
        QCOMPARE(opened, 4);
    }

    void aWindowNotBuiltOpensNothing()
    {
        mainwin::replaceWindow<mainwin::None, bool>(QStringLiteral("FmirlW"));
        QVERIFY(mainwin::windowNames().contains(QStringLiteral("FmirlW")));
        QVERIFY(!mainwin::hasWindow(QStringLiteral("FmirlW")));
        QVERIFY(!mainwin::openWindow<bool>(QStringLiteral("FmirlW")).has_value());
        mainwin::replaceWindow(QStringLiteral("FmirlZ1"));
        QVERIFY(!mainwin::showWindow(QStringLiteral("FmirlZ1")));
        // A built one is there to open.
        QVERIFY(mainwin::hasWindow(QStringLiteral("Fmirl2")));
    }

    // A window built is never listed again as not built: the second installation of a name is
    // refused, and the windows of the menus that are built open.
    void aNameIsInstalledOnce()
    {
        QVERIFY_THROWS_EXCEPTION(std::logic_error, mainwin::installWindow(QStringLiteral("Fmirl2")));
        QVERIFY(mainwin::hasWindow(QStringLiteral("Fmirl2")));
        QVERIFY(mainwin::hasWindow(QStringLiteral("Fmirl40")));
    }

    void otherTypesAreRefused()
    {
        QVERIFY_THROWS_EXCEPTION(std::logic_error, mainwin::openWindow<bool>(QStringLiteral("Fmirl41")));
        QVERIFY_THROWS_EXCEPTION(std::logic_error, mainwin::showWindow(QStringLiteral("Fmirl81")));
        QVERIFY_THROWS_EXCEPTION(std::logic_error,
                                 mainwin::replaceWindow<QString>(QStringLiteral("Fmirl41"), [] {}));
    }

    void theResetPutsTheInstalledOpenerBack()
    {
        int labels = 0;
        mainwin::replaceWindow(QStringLiteral("FmirlZ4"), [&] { ++labels; });
        QVERIFY(mainwin::showWindow(QStringLiteral("FmirlZ4")));
        QCOMPARE(labels, 1);
        // Taken out of the table, it comes back with the reset: the installed opener, since the
        // test's lived only in the table the reset replaces.
        mainwin::replaceWindow(QStringLiteral("FmirlZ4"));
        QVERIFY(!mainwin::hasWindow(QStringLiteral("FmirlZ4")));
        mainwin::resetWindowOpeners();
        QVERIFY(mainwin::hasWindow(QStringLiteral("FmirlZ4")));
        QCOMPARE(labels, 1);
        QVERIFY(mainwin::hasWindow(QStringLiteral("Fmirl2")));
    }
};
MIRL_TEST_CLASS(TestWindowTable)

#include "window_table_test.moc"
