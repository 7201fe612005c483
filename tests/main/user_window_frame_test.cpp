// The frame of the user windows: kept place and size, the least size, maximising and the
// double click.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/core/settings.h"
#include "data/db/user_records.h"
#include "ui/frame/monitors.h"
#include "ui/frame/window_geometry.h"
#include "windows/main/new_entry_window.h"

#include <QTest>

using mainwin::FmirlV;

// Opens FmirlV windows on an empty program folder and checks their frame through the frame
// helpers, not through Qt pixels. init sets db::NewEntryKind before a test builds its window, and
// the fresh folder keeps places saved by one test away from the next. Sizes are compared within 15
// units, as they may be rounded on the way to the screen.
class TestUserWindowFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        db::NewEntryKind = QStringLiteral("user");
    }

    void placeAndSizeAreKept()
    {
        {
            // The inner block matters: reject() ends this window and it is destroyed before the
            // settings are read and the second window is built from them.
            FmirlV w;
            w.show();
            frame::setWindowWidth(&w, 9000);
            frame::setWindowLeft(&w, 600);
            frame::setWindowTop(&w, 300);
            w.reject();
        }
        QCOMPARE(core::SettingGetDirect(QStringLiteral("FmirlVW"), QString()), QStringLiteral("9000"));
        QCOMPARE(core::SettingGetDirect(QStringLiteral("FmirlVLeft"), QString()), QStringLiteral("600"));
        FmirlV again;
        again.show();
        QCOMPARE(frame::roundEven(frame::windowWidth(&again)), 9000);
        QCOMPARE(frame::roundEven(frame::windowTop(&again)), 300);
    }

    void neverSmallerThanItsDefault()
    {
        FmirlV w;
        w.show();
        w.resize(50, 50);
        QVERIFY(frame::windowWidth(&w) >= 6915 - 15);
        QVERIFY(frame::windowHeight(&w) >= 3315 - 15);
    }

    void maximisingFitsTwoThirdsOfTheMonitor()
    {
        FmirlV w;
        w.show();
        w.showMaximized();
        // The window leaves the maximised state by itself, perhaps after some events, so the check
        // polls instead of looking once.
        QTRY_VERIFY(!w.isMaximized());
        frame::FindMonitorOfPoint(0, 0);
        const double width = frame::MonWidth / 1.5;
        // The proportions of the window: width / (height - 450) = 6915 / (3315 - 450).
        QVERIFY(qAbs(frame::windowWidth(&w) - width) <= 15);
        QVERIFY(qAbs(frame::windowHeight(&w) - width / (6915.0 / (3315 - 450))) <= 15);
        // Centred across the monitor: with MonWidth 28800 the width is 19200, and half of the
        // remaining 9600 puts the left edge 4800 from MonLeft.
        QVERIFY(qAbs(frame::windowLeft(&w) -
                     (frame::MonLeft + (frame::MonWidth - frame::windowWidth(&w)) / 2)) <= 15);

        // A double click on the bare window gives the default size back.
        QTest::mouseDClick(&w, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(qAbs(frame::windowWidth(&w) - 6915) <= 15);
    }
};
MIRL_TEST_CLASS(TestUserWindowFrame)

#include "user_window_frame_test.moc"
