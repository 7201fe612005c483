// The frame of the start-up windows: the language window and the machine-translation
// notice keep their place, size and look like every framed window; the splash window
// sizes itself for its zoom level and its controls follow.

#include "startup_helpers.h"
#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "ui/frame/frame.h"
#include "ui/frame/window_geometry.h"
#include "windows/main/language_window.h"
#include "windows/main/splash_window.h"
#include "windows/main/translation_notice.h"

#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace core;
using namespace startuptest;

// Opens real start-up windows, acts on them and compares their geometry, contents and stored
// settings. Qt Test calls init before each test function, and again before each data row, so the
// cases do not depend on one another's order. Window sizes are compared in the units of the frame
// helpers, while Qt's own calls work in pixels; the settings written on closing are read back as
// text.
class TestStartupFrames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        LoadSharedTexts();
    }

    // Qt Test pairs this with the test of the same name without the suffix. Column names and types
    // must match the QFETCH lines there.
    void framedWindowsKeepTheirPlace_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("language window")
            << "FmirlP" << 6585.0 << 4125.0 << QStringList{"FmirlPTop", "FmirlPLeft", "FmirlPW",   "FmirlPH",
                                                           "FmirlPSR",  "FmirlPFond", "FmirlPCoul"};
        QTest::newRow("machine-translation notice")
            << "Fmirl11" << 10425.0 << 3855.0
            << QStringList{"Fmirl11Top", "Fmirl11Left", "Fmirl11Width", "Fmirl11Height",
                           "Fmirl11SR",  "Fmirl11Fond", "Fmirl11Coul"};
    }
    void framedWindowsKeepTheirPlace()
    {
        QFETCH(QString, window);
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(QStringList, keys);
        // Held through the base class so that one body serves both windows; children are therefore
        // found by object name, which the windows must keep setting.
        std::unique_ptr<QDialog> d;
        if (window == QLatin1String("FmirlP"))
            d = std::make_unique<FmirlP>();
        else
            d = std::make_unique<Fmirl11>();
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        QCOMPARE(frame::windowWidth(d.get()), width);
        QCOMPARE(frame::windowHeight(d.get()), height);
        auto *formName = d->findChild<QLabel *>(QStringLiteral("lblFormName"));
        QCOMPARE(formName->text(), VersionText);
        auto *picture = d->findChild<QLabel *>(QStringLiteral("Im1"));
        QVERIFY(!picture->pixmap().isNull());
        // The move has to come before the reject, since the position checked below is the one
        // stored by closing.
        d->move(30, 45);
        d->reject();
        for (const QString &k : keys)
            QVERIFY2(!setting(k).isEmpty(), qPrintable(k));
        // Positions are stored at 15 units to the pixel: x = 30 gives 30 * 15 = 450.
        QCOMPARE(setting(window + QStringLiteral("Left")), QStringLiteral("450"));
        if (window == QLatin1String("FmirlP")) QCOMPARE(HelpCtx, 1012);
    }

    void theNoticesBoxTakesTheRightButtonForItsMenu()
    {
        Fmirl11 notice;
        notice.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notice));
        QTest::mouseClick(notice.lblChkRap, Qt::RightButton);
        // Polls until the menu shows, so it need not be open as soon as the click returns.
        QTRY_VERIFY(notice.frame->PopMnu2->isVisible());
        notice.frame->PopMnu2->close();
        // The right click must open the menu without ticking the box; only the left click below
        // ticks it.
        QVERIFY(!notice.ticked());
        QTest::mouseClick(notice.lblChkRap, Qt::LeftButton);
        QVERIFY(notice.ticked());
    }

    void theSplashSizesItselfForItsLevel()
    {
        // Stored before the splash is constructed, so that the level is in place whenever the
        // window reads it.
        storeSetting(QStringLiteral("AgrNag"), QStringLiteral("3"));
        Fintro splash;
        // Taken before show, because the bar is expected to widen when the window is shown.
        const int barWidth = splash.pgbCharg->width();
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QVERIFY(frame::windowWidth(&splash) > 10125.0);
        QVERIFY(splash.pgbCharg->width() > barWidth);
        // Centred on the screen.
        const QRect screen = splash.screen()->availableGeometry();
        // One pixel of slack covers the rounding of the integer halving.
        QVERIFY(qAbs(splash.x() - (screen.width() - splash.width()) / 2) <= 1);
        splash.reject();
        QCOMPARE(setting(QStringLiteral("FintroSR")), QStringLiteral("3"));
    }
};

MIRL_TEST_CLASS(TestStartupFrames)
#include "startup_frames_test.moc"
