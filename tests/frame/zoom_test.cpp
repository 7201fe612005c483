// Zoom levels, sizing on the window's monitor, and the keys and double click that reset a
// window's size and place.

#include "frame_support.h"
#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/core/settings.h"
#include "ui/frame/frame_flags.h"
#include "ui/frame/monitors.h"
#include "ui/frame/window_geometry.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using frametest::SampleWindow;

// Opens sample windows from stored settings, resizes them by menu, key, double click or window
// state, and compares the outcome with figures worked out beforehand. Places and sizes are in
// twips, 15 to a pixel. Level 6 is the default size and level 0 the largest; a level from 1 to 5
// adds that many sixths of the room between the default size and the monitor's. storePlace() has
// to run before the window opens, since the opening takes its place and level from there.
class TestZoom : public QObject
{
    Q_OBJECT

    // Stores the place and level the window opens with (not a first opening).
    static void storePlace(const QString &name, qint32 defaultHeight, qint32 left, qint32 top, qint16 level)
    {
        // H holds the default height of the design, not a current height. No width is stored here;
        // the test that needs one adds it under W.
        core::SettingSave(name + QStringLiteral("H"), QString::number(defaultHeight));
        core::SettingSave(name + QStringLiteral("Left"), QString::number(left));
        core::SettingSave(name + QStringLiteral("Top"), QString::number(top));
        core::SettingSave(name + QStringLiteral("SR"), QString::number(level));
    }

    // Joins the names of all ticked actions, so two ticked levels give a text such as SR1SR3 that
    // matches neither, and no ticked level gives an empty one.
    static QString checkedLevel(const QWidget *w)
    {
        QString ticked;
        const QList<QAction *> actions = w->findChildren<QAction *>();
        for (const QAction *a : actions) {
            if (a->isChecked()) ticked += a->objectName();
        }
        return ticked;
    }

    // Waits until the menu is open, so that the caller can choose an item straight away.
    static void rightClickBackground(SampleWindow &w)
    {
        QTest::mouseClick(w.frame->Im1, Qt::RightButton, {}, QPoint(5, 5));
        QTRY_VERIFY(w.frame->PopMnu2->isVisible());
    }

private Q_SLOTS:
    void init() { mirltest::freshProgramFolder(); }

    // The other tests count on this desktop: the second monitor starts 1920 pixels to the right
    // and 540 down, which makes the 28800 and 8100 twips added to places on it.
    void monitorsOfTheDesktop()
    {
        QCOMPARE(frame::MonitorCount, 2);
        QCOMPARE(frame::MonitorRects.at(1).Left, 1920);
        QCOMPARE(frame::MonitorRects.at(1).Top, 540);
        QCOMPARE(frame::MonitorRects.at(1).Right, 3840);
        QCOMPARE(frame::MonitorRects.at(1).Bottom, 1620);
        // The vertical coordinate comes first. The point is 2000 pixels across and 600 down, just
        // inside the second monitor.
        frame::FindMonitorOfPoint(9000, 30000);
        QCOMPARE(frame::MonIndex, 1);
        QCOMPARE(frame::MonLeft, 28800);
        QCOMPARE(frame::MonTop, 8100);
        QCOMPARE(frame::MonWidth, 28800);
        QCOMPARE(frame::MonHeight, 16200);
    }

    void monitorOfPoint_data()
    {
        QTest::addColumn<QList<QRect>>("monitors"); // left, top, right, bottom in pixels
        QTest::addColumn<int>("y");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("index");
        // A QRect made from two corner points gives them back unchanged from right() and bottom(),
        // so 1920 stays the edge. Its width() would count one pixel more.
        const QList<QRect> stacked = {QRect(QPoint(0, 0), QPoint(1920, 1080)),
                                      QRect(QPoint(0, 1080), QPoint(1920, 2160))};
        const QList<QRect> sideBySide = {QRect(QPoint(0, 0), QPoint(1920, 1080)),
                                         QRect(QPoint(1920, 0), QPoint(3840, 1080))};
        // 20000 twips are 1333 pixels, within the lower monitor's 1080 to 2160, and the expected
        // index is still 0.
        QTest::newRow("stacked: point on the lower one gives the first") << stacked << 20000 << 100 << 0;
        QTest::newRow("stacked: below both") << stacked << 32400 << 100 << 0;
        QTest::newRow("side by side: on the second") << sideBySide << 100 << 30000 << 1;
        QTest::newRow("side by side: right of both") << sideBySide << 100 << 60000 << 0;
        // 16200 twips are exactly 1080 pixels. The bottom edge no longer counts as inside, so the
        // first monitor is taken although x lies over the second.
        QTest::newRow("side by side: below both") << sideBySide << 16200 << 30000 << 0;
    }

    void monitorOfPoint()
    {
        QFETCH(QList<QRect>, monitors);
        QFETCH(int, y);
        QFETCH(int, x);
        QFETCH(int, index);
        frame::MonitorRects.clear();
        for (const QRect &r : monitors)
            frame::MonitorRects.append({r.left(), r.top(), r.right(), r.bottom()});
        frame::FindMonitorOfPoint(y, x);
        QCOMPARE(frame::MonIndex, index);
        const frame::MonitorRect m = frame::MonitorRects.at(index);
        QCOMPARE(frame::MonWidth, (m.Right - m.Left) * 15);
        QCOMPARE(frame::MonTop, m.Top * 15);
    }

    void menuLevels_data()
    {
        QTest::addColumn<int>("defaultWidth");
        QTest::addColumn<int>("defaultHeight");
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("left0"); // where the window stands before, in twips
        QTest::addColumn<int>("top0");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        // The step is (28800 - 11820) / 6 = 2830, so level 1 is 14650 wide. The height less 450
        // grows in the same proportion, and the window is centred: (28800 - 14650) / 2 = 7075.
        QTest::newRow("wide, level 1")
            << 11820 << 5595 << "SR1" << 0 << 0 << 14650.0 << 6826.84 << 7075.0 << 4686.58;
        QTest::newRow("wide, level 0")
            << 11820 << 5595 << "SRMax" << 0 << 0 << 28800.0 << 12986.04 << 0.0 << 1606.98;
        // The window already has this level and size, so choosing it again shows that the window
        // is centred all the same.
        QTest::newRow("wide, level 6")
            << 11820 << 5595 << "SRMin" << 0 << 0 << 11820.0 << 5595.0 << 8490.0 << 5302.5;
        // (28800 - 9615) / 6 is 3197.5; the half is dropped and the width becomes 9615 + 3197 =
        // 12812.
        QTest::newRow("wide step truncated")
            << 9615 << 5055 << "SR1" << 0 << 0 << 12812.0 << 6586.18 << 7994.0 << 4806.91;
        // Here the height takes the steps and the width follows: 7920 + 5 x 1380 = 14820. At the
        // full width of 28800 this design would be about 18885 high, more than the monitor's
        // 16200.
        QTest::newRow("tall, level 5")
            << 11670 << 7920 << "SR5" << 0 << 0 << 22449.52 << 14820.0 << 3175.24 << 690.0;
        QTest::newRow("tall, level 0")
            << 11670 << 7920 << "SRMax" << 0 << 0 << 24605.42 << 16200.0 << 2097.29 << 0.0;
        // (16200 - 8055) / 6 is 1357.5 and becomes 1358, giving 9413. A step in height is rounded,
        // where a step in width is cut.
        QTest::newRow("tall step rounded to even")
            << 11775 << 8055 << "SR1" << 0 << 0 << 13877.6 << 9413.0 << 7461.2 << 3393.5;
        // The sizes equal those of the first monitor, and the centred place moves by the monitor's
        // corner: 28800 + 7075 = 35875.
        QTest::newRow("second monitor, wide")
            << 11820 << 5595 << "SR1" << 30000 << 9000 << 14650.0 << 6826.84 << 35875.0 << 12786.58;
        QTest::newRow("second monitor, tall")
            << 11670 << 7920 << "SRMax" << 30000 << 9000 << 24605.42 << 16200.0 << 30897.29 << 8100.0;
    }

    void menuLevels()
    {
        QFETCH(int, defaultWidth);
        QFETCH(int, defaultHeight);
        QFETCH(QString, item);
        QFETCH(int, left0);
        QFETCH(int, top0);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, left);
        QFETCH(double, top);
        storePlace(QStringLiteral("Fmirl3"), defaultHeight, left0, top0, 6);
        SampleWindow w(
            frametest::specOf(defaultWidth, defaultHeight, QStringLiteral("Images/Dozuroz.jpg"), 1001));
        frametest::showAndWait(&w);
        QCOMPARE_TWIPS(frame::windowLeft(&w), left0);
        rightClickBackground(w);
        frametest::chooseMenuItem(w.frame->PopMnu2, {QStringLiteral("mnuSR"), item});
        QCOMPARE_TWIPS(frame::windowWidth(&w), width);
        QCOMPARE_TWIPS(frame::windowHeight(&w), height);
        QCOMPARE_TWIPS(frame::windowLeft(&w), left);
        QCOMPARE_TWIPS(frame::windowTop(&w), top);
        QCOMPARE(checkedLevel(&w), item);
        // Even SRMax, as wide or as high as the monitor, is reached by setting a size and not by
        // maximising the window.
        QCOMPARE(w.windowState(), Qt::WindowNoState);
        // The level and the size it gave are what the closing stores.
        w.reject();
        // The two ends of the menu have names without a digit and stand for 0 and 6; for the
        // others the last character is the level, so SR5 gives 5.
        QCOMPARE(core::SettingGet(QStringLiteral("Fmirl3SR"), QString()),
                 QString::number(item == QLatin1String("SRMax")   ? 0
                                 : item == QLatin1String("SRMin") ? 6
                                                                  : item.right(1).toInt()));
        QCOMPARE_TWIPS(core::SettingGet(QStringLiteral("Fmirl3W"), QString()).toDouble(), width);
        QCOMPARE_TWIPS(core::SettingGet(QStringLiteral("Fmirl3Left"), QString()).toDouble(), left);
    }

    void storedLevelOpensAtStoredPlace()
    {
        storePlace(QStringLiteral("Fmirl3"), 5595, 1500, 3000, 3);
        SampleWindow w(frametest::wideSpec());
        frametest::showAndWait(&w);
        // Level 3 on the primary monitor: 11820 + 3 x 2830.
        QCOMPARE_TWIPS(frame::windowWidth(&w), 20310.0);
        // The divisor is 11820 / (5595 - 450), as 450 twips of the height stay the same at every
        // level. The result here is about 9290.52.
        QCOMPARE_TWIPS(frame::windowHeight(&w), 20310 / 2.29737609329446 + 450);
        QCOMPARE_TWIPS(frame::windowLeft(&w), 1500.0);
        QCOMPARE_TWIPS(frame::windowTop(&w), 3000.0);
        QCOMPARE(checkedLevel(&w), QStringLiteral("SR3"));
    }

    void storedLevelOutsideTheMenu()
    {
        // Level 9 has no menu item, so nothing is ticked and the width comes from the stored W,
        // with the height still in proportion: about 9155.58 for 20000.
        storePlace(QStringLiteral("Fmirl3"), 5595, 0, 0, 9);
        core::SettingSave(QStringLiteral("Fmirl3W"), QStringLiteral("20000"));
        SampleWindow w(frametest::wideSpec());
        frametest::showAndWait(&w);
        QCOMPARE(checkedLevel(&w), QString());
        QCOMPARE_TWIPS(frame::windowWidth(&w), 20000.0);
        QCOMPARE_TWIPS(frame::windowHeight(&w), 20000 / 2.29737609329446 + 450);
    }

    void resetKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("defaultSize");
        QTest::addColumn<int>("monitor"); // where the window ends, -1: where it was
        const int cs = int(Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("Ctrl+Shift+S: default size, primary screen") << int(Qt::Key_S) << cs << true << 0;
        QTest::newRow("Ctrl+Shift+O: default size, own monitor") << int(Qt::Key_O) << cs << true << 1;
        QTest::newRow("Ctrl+Shift+C: centred, size kept") << int(Qt::Key_C) << cs << false << 1;
        // The modifiers must match exactly: one key too many, or one too few as in the next row,
        // leaves size, place and level alone.
        QTest::newRow("Ctrl+Alt+Shift+S: nothing")
            << int(Qt::Key_S) << (cs | int(Qt::AltModifier)) << false << -1;
        QTest::newRow("Ctrl+S: nothing") << int(Qt::Key_S) << int(Qt::ControlModifier) << false << -1;
    }

    void resetKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, defaultSize);
        QFETCH(int, monitor);
        // At level 2 on the second monitor.
        storePlace(QStringLiteral("Fmirl3"), 5595, 30000, 9000, 2);
        SampleWindow w(frametest::wideSpec());
        frametest::showAndWait(&w);
        const double width0 = frame::windowWidth(&w);
        const double height0 = frame::windowHeight(&w);
        // Makes sure the window starts at 17480 and not at the default width; otherwise a reset
        // could not be told from no change.
        QCOMPARE_TWIPS(width0, 11820 + 2 * 2830.0);
        // The key goes to a text field inside the window, so the window has to notice it while one
        // of its controls is being typed in.
        QTest::keyClick(w.txtAbr, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        const double width = defaultSize ? 11820.0 : width0;
        const double height = defaultSize ? 5595.0 : height0;
        QCOMPARE_TWIPS(frame::windowWidth(&w), width);
        QCOMPARE_TWIPS(frame::windowHeight(&w), height);
        QCOMPARE(checkedLevel(&w), defaultSize ? QStringLiteral("SRMin") : QStringLiteral("SR2"));
        if (monitor < 0) {
            QCOMPARE_TWIPS(frame::windowLeft(&w), 30000.0);
            QCOMPARE_TWIPS(frame::windowTop(&w), 9000.0);
            return;
        }
        const double monLeft = monitor == 0 ? 0 : 28800;
        const double monTop = monitor == 0 ? 0 : 8100;
        // Centred on the expected monitor: the default width gives 8490 on the primary one and
        // 37290 on the second, and the kept width of 17480 gives 34460.
        QCOMPARE_TWIPS(frame::windowLeft(&w), monLeft + (28800 - width) / 2);
        QCOMPARE_TWIPS(frame::windowTop(&w), monTop + (16200 - height) / 2);
    }

    void doubleClickGivesDefaultSize_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("resets");
        QTest::newRow("background") << "Im1" << true;
        QTest::newRow("forwarding label") << "lblPays" << true;
        QTest::newRow("form-name label") << "lblFormName" << true;
        QTest::newRow("label that hands nothing on") << "lblSolde" << false;
    }

    void doubleClickGivesDefaultSize()
    {
        QFETCH(QString, control);
        QFETCH(bool, resets);
        storePlace(QStringLiteral("Fmirl3"), 5595, 30000, 9000, 3);
        SampleWindow w(frametest::wideSpec());
        frametest::showAndWait(&w);
        QTest::mouseDClick(w.findChild<QWidget *>(control), Qt::LeftButton, {}, QPoint(2, 2));
        // A label that hands nothing on leaves the window at level 3, which is 11820 + 8490 =
        // 20310 wide.
        if (!resets) {
            QCOMPARE_TWIPS(frame::windowWidth(&w), 11820 + 3 * 2830.0);
            QCOMPARE(checkedLevel(&w), QStringLiteral("SR3"));
            return;
        }
        QCOMPARE(checkedLevel(&w), QStringLiteral("SRMin"));
        QCOMPARE_TWIPS(frame::windowWidth(&w), 11820.0);
        QCOMPARE_TWIPS(frame::windowHeight(&w), 5595.0);
        // The reset stays on the monitor the window was on, as with Ctrl+Shift+O, and does not go
        // back to the primary one.
        QCOMPARE_TWIPS(frame::windowLeft(&w), 28800 + (28800 - 11820) / 2.0);
        QCOMPARE_TWIPS(frame::windowTop(&w), 8100 + (16200 - 5595) / 2.0);
    }

    void doubleClickOnTheBareWindow()
    {
        storePlace(QStringLiteral("Fmirl3"), 5595, 0, 0, 2);
        frame::FrameSpec spec = frametest::wideSpec();
        // Without the background picture there is no Im1 to take the double click, so the window
        // has to answer it itself, which FormDblClick turns on. Both are set before the window is
        // built from the spec.
        spec.Background = false;
        spec.FormDblClick = true;
        SampleWindow w(spec);
        frametest::showAndWait(&w);
        // Qt passes a mouse event that a widget ignores on to its parent, so a double click on a
        // label could reach the window. It must not reset the size.
        QTest::mouseDClick(w.lblSolde, Qt::LeftButton);
        QCOMPARE(checkedLevel(&w), QStringLiteral("SR2"));
        QTest::mouseDClick(&w, Qt::LeftButton, {}, QPoint(w.width() - 3, w.height() - 3));
        QCOMPARE(checkedLevel(&w), QStringLiteral("SRMin"));
        QCOMPARE_TWIPS(frame::windowWidth(&w), 11820.0);
    }

    void sizeChangesAreAnsweredByTheLevel()
    {
        storePlace(QStringLiteral("Fmirl3"), 5595, 0, 0, 1);
        SampleWindow w(frametest::wideSpec());
        frametest::showAndWait(&w);
        // The user drags the border.
        w.resize(w.width() + 100, w.height() + 40);
        // Compared without waiting: the level's width must be back as soon as resize() returns.
        QCOMPARE_TWIPS(frame::windowWidth(&w), 14650.0);
        // The user maximises the window through its title bar.
        w.showMaximized();
        QTRY_COMPARE(w.windowState(), Qt::WindowNoState);
        // Gives late resize events time to arrive, so that the comparisons see the size that lasts
        // and not one in passing.
        QTest::qWait(20);
        QCOMPARE_TWIPS(frame::windowWidth(&w), 14650.0);
        QCOMPARE_TWIPS(frame::windowHeight(&w), 6826.84);
        QCOMPARE(checkedLevel(&w), QStringLiteral("SR1"));
    }
};

MIRL_TEST_CLASS(TestZoom)
#include "zoom_test.moc"
