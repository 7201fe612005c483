// A window's place, size, level and look kept from one opening to the next, and the
// form-name label.

#include "frame_support.h"
#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/core/globals.h"
#include "data/core/settings.h"
#include "ui/frame/frame_flags.h"
#include "ui/frame/monitors.h"
#include "ui/frame/numbers.h"
#include "ui/frame/window_geometry.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <limits>

using frametest::SampleWindow;

// Most tests here run a window through its life: building it reads the settings and fills in
// defaults, showing it applies them, and closing it writes them back. The keys are the window's
// name, Fmirl3, followed by a suffix such as Left or SR. Places and sizes are stored in twips, 15
// to the pixel.
class TestStoredPlace : public QObject
{
    Q_OBJECT

    static QString setting(const QString &key)
    {
        // The second argument equals none of the values expected in these tests, so it cannot be
        // taken for a stored one.
        return core::SettingGetDirect(key, QStringLiteral("(none)"));
    }

private Q_SLOTS:
    // A new folder before each test and each data row, so that places stored by one window do not
    // reach the next test.
    void init() { mirltest::freshProgramFolder(); }

    // A stored value is read as the number it starts with.
    void storedTextsReadAsTheirLeadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::addColumn<int>("whole");
        QTest::newRow("whole") << QStringLiteral("1234") << 1234.0 << 1234;
        // Reading skips leading blanks and tabs, takes the sign and stops at the first character
        // that cannot continue the number. The whole value rounds halves to the even side, so
        // -12.5 gives -12 and not -13.
        QTest::newRow("blanks, sign, text after") << QStringLiteral(" \t-12.5abc") << -12.5 << -12;
        QTest::newRow("point first") << QStringLiteral("+.5") << 0.5 << 0;
        QTest::newRow("point last") << QStringLiteral("12.") << 12.0 << 12;
        QTest::newRow("second point") << QStringLiteral("1.25.3") << 1.25 << 1;
        QTest::newRow("exponent") << QStringLiteral("3E-2x") << 0.03 << 0;
        // An e with no digits after it is not an exponent: the number ends before it.
        QTest::newRow("letter without exponent") << QStringLiteral("7e") << 7.0 << 7;
        QTest::newRow("half to even") << QStringLiteral("3.5") << 3.5 << 4;
        // A number beyond 32 bits is held at the nearest limit and does not wrap round.
        QTest::newRow("beyond the range")
            << QStringLiteral("-1e12") << -1e12 << std::numeric_limits<qint32>::min();
        QTest::newRow("point alone") << QStringLiteral(".") << 0.0 << 0;
        // The digits must follow the sign directly. A blank between them leaves no number, which
        // reads as 0.
        QTest::newRow("sign apart") << QStringLiteral("- 5") << 0.0 << 0;
        QTest::newRow("no number") << QStringLiteral("abc") << 0.0 << 0;
        QTest::newRow("empty") << QString() << 0.0 << 0;
    }

    void storedTextsReadAsTheirLeadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, number);
        QFETCH(int, whole);
        QCOMPARE(frame::leadingNumber(text), number);
        QCOMPARE(frame::storedNumber(text), whole);
    }

    void firstOpeningStoresTheDefaultsAndCentres()
    {
        // The settings are checked before the window is shown: building it is enough to store the
        // defaults.
        SampleWindow w(frametest::wideSpec());
        QCOMPARE(setting(QStringLiteral("Fmirl3H")), QStringLiteral("5595"));
        QCOMPARE(setting(QStringLiteral("Fmirl3W")), QStringLiteral("11820"));
        // Centred on a screen of 28800 x 16200 twips (1920 x 1080 pixels): (28800 - 11820) / 2 =
        // 8490 and (16200 - 5595) / 2 = 5302.5. The second is 353.5 pixels, which falls between
        // two whole ones.
        QCOMPARE_TWIPS(setting(QStringLiteral("Fmirl3Left")).toDouble(), 8490.0);
        QCOMPARE_TWIPS(setting(QStringLiteral("Fmirl3Top")).toDouble(), 5302.5);
        QCOMPARE(setting(QStringLiteral("Fmirl3SR")), QStringLiteral("6"));
        QCOMPARE(setting(QStringLiteral("Fmirl3Fond")), QStringLiteral("Images/Dozuroz.jpg"));
        QCOMPARE(setting(QStringLiteral("Fmirl3Coul")), QStringLiteral("0"));
        frametest::showAndWait(&w);
        QCOMPARE_TWIPS(frame::windowWidth(&w), 11820.0);
        QCOMPARE_TWIPS(frame::windowHeight(&w), 5595.0);
        QCOMPARE_TWIPS(frame::windowLeft(&w), 8490.0);
        QCOMPARE_TWIPS(frame::windowTop(&w), 5302.5);
        QVERIFY(w.frame->SRMin->isChecked());
        QVERIFY(!w.frame->Im1->pixmap().isNull());
    }

    void placeLevelAndLookSurviveReopening()
    {
        {
            SampleWindow w(frametest::wideSpec());
            frametest::showAndWait(&w);
            // Each choice needs its own right click on the background, which opens the menu
            // afresh.
            QTest::mouseClick(w.frame->Im1, Qt::RightButton, {}, QPoint(4, 4));
            frametest::chooseMenuItem(w.frame->PopMnu2, {QStringLiteral("mnuSR"), QStringLiteral("SR2")});
            QTest::mouseClick(w.frame->Im1, Qt::RightButton, {}, QPoint(4, 4));
            frametest::chooseMenuItem(w.frame->PopMnu2,
                                      {QStringLiteral("bgdFonds"), QStringLiteral("bgdNW")});
            // Choosing a colour writes nothing before the window closes.
            QCOMPARE(setting(QStringLiteral("Fmirl3Fond")), QStringLiteral("Images/Dozuroz.jpg"));
            // At 15 twips to the pixel, 150 and 90 are stored as 2250 and 1350.
            w.move(150, 90);
            QTest::mouseClick(w.btnFermer, Qt::LeftButton);
            QVERIFY(!w.isVisible());
        }
        QCOMPARE(setting(QStringLiteral("Fmirl3Fond")), QStringLiteral("J"));
        QCOMPARE(setting(QStringLiteral("Fmirl3SR")), QStringLiteral("2"));
        QCOMPARE(setting(QStringLiteral("Fmirl3Left")), QStringLiteral("2250"));
        QCOMPARE(setting(QStringLiteral("Fmirl3Top")), QStringLiteral("1350"));
        // The first window is gone by now, its block having ended, so what this one shows can come
        // from the stored settings only.
        SampleWindow again(frametest::wideSpec());
        frametest::showAndWait(&again);
        QCOMPARE_TWIPS(frame::windowLeft(&again), 2250.0);
        QCOMPARE_TWIPS(frame::windowTop(&again), 1350.0);
        // One level is worth (28800 - 11820) / 6 = 2830 twips of width, and level 2 stands two of
        // them above the default: 17480.
        QCOMPARE_TWIPS(frame::windowWidth(&again), 11820 + 2 * 2830.0);
        QVERIFY(again.frame->SR[2]->isChecked());
        // With the colour J there is no picture in the background; the colour shows through the
        // window's palette instead.
        QVERIFY(again.frame->Im1->pixmap().isNull());
        QCOMPARE(again.palette().color(QPalette::Window), QColor(255, 222, 173));
        QCOMPARE(again.frame->State.Background, QStringLiteral("J"));
    }

    // Each opening puts the window where the last one left it: no creeping by the title bar.
    void aWindowReopensWhereItClosed()
    {
        core::SettingSave(QStringLiteral("Fmirl3H"), QStringLiteral("5595"));
        core::SettingSave(QStringLiteral("Fmirl3Left"), QStringLiteral("3000"));
        core::SettingSave(QStringLiteral("Fmirl3Top"), QStringLiteral("4140"));
        // An error of one title bar at each opening would add up over ten rounds. The stored texts
        // are compared in every round, so the first shift already fails. The starting values are
        // whole pixels (200 and 276), which leaves nothing to rounding.
        for (int i = 0; i < 10; ++i) {
            SampleWindow w(frametest::wideSpec());
            frametest::showAndWait(&w);
            QTest::mouseClick(w.btnFermer, Qt::LeftButton);
            QVERIFY(!w.isVisible());
            QCOMPARE(setting(QStringLiteral("Fmirl3Left")), QStringLiteral("3000"));
            QCOMPARE(setting(QStringLiteral("Fmirl3Top")), QStringLiteral("4140"));
        }
    }

    // Each row spoils a single key, and the columns give the left, top, width and ticked menu
    // entry that must result. The keys not spoiled show that a bad value does not disturb its
    // neighbours.
    void storedValuesAreRepaired_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("ticked");
        // A negative left is brought back to 0, the edge of the primary monitor.
        QTest::newRow("left of the primary monitor") << "Left"
                                                     << "-300" << 0.0 << 1500.0 << 11820.0 << "SRMin";
        // The default width is also the least one: 5000 is raised to 11820.
        QTest::newRow("narrower than the default") << "W"
                                                   << "5000" << 3000.0 << 1500.0 << 11820.0 << "SRMin";
        // A text without a number reads as 0, and level 0 is the largest size, hence the full
        // 28800 twips and SRMax.
        QTest::newRow("level that is no number") << "SR"
                                                 << "x" << 3000.0 << 1500.0 << 28800.0 << "SRMax";
        QTest::newRow("top that is no number") << "Top"
                                               << "abc" << 3000.0 << 0.0 << 11820.0 << "SRMin";
        // 3000.5 rounds to the even side, 3000.
        QTest::newRow("number with a fraction") << "Left"
                                                << "3000.5" << 3000.0 << 1500.0 << 11820.0 << "SRMin";
    }

    void storedValuesAreRepaired()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(double, left);
        QFETCH(double, top);
        QFETCH(double, width);
        QFETCH(QString, ticked);
        core::SettingSave(QStringLiteral("Fmirl3H"), QStringLiteral("5595"));
        core::SettingSave(QStringLiteral("Fmirl3Left"), QStringLiteral("3000"));
        core::SettingSave(QStringLiteral("Fmirl3Top"), QStringLiteral("1500"));
        // Saved last, so that it replaces the good value stored under the same key just above. All
        // of them must be in place before the window is built, as building reads them.
        core::SettingSave(QStringLiteral("Fmirl3") + key, value);
        SampleWindow w(frametest::wideSpec());
        frametest::showAndWait(&w);
        QCOMPARE_TWIPS(frame::windowLeft(&w), left);
        QCOMPARE_TWIPS(frame::windowTop(&w), top);
        QCOMPARE_TWIPS(frame::windowWidth(&w), width);
        QVERIFY(w.findChild<QAction *>(ticked)->isChecked());
    }

    void closingLeavesTheHelpContext_data()
    {
        QTest::addColumn<bool>("tall");
        QTest::addColumn<int>("context");
        QTest::newRow("reference lists") << false << 1001;
        QTest::newRow("bottle entry") << true << 1005;
    }

    void closingLeavesTheHelpContext()
    {
        QFETCH(bool, tall);
        QFETCH(int, context);
        // A starting value that differs from both expected ones, so a close that left the context
        // alone would fail.
        core::HelpCtx = 1016;
        SampleWindow w(tall ? frametest::tallSpec() : frametest::wideSpec());
        frametest::showAndWait(&w);
        w.reject();
        QCOMPARE(core::HelpCtx, context);
        // The resizer and the tips are let go on closing, while the window object itself still
        // exists. Code that runs after a close must not count on either.
        QVERIFY(!w.frame->State.Resizer);
        QVERIFY(!w.frame->State.Tips);
    }

    void formNameLabel()
    {
        SampleWindow w(frametest::wideSpec());
        frametest::showAndWait(&w);
        QCOMPARE(w.lblFormName->text(), QStringLiteral("08.05.0303"));
        QTest::mouseMove(w.lblFormName, QPoint(3, 3));
        QTRY_COMPARE(w.lblFormName->text(), QStringLiteral("Fmirl3"));
        QTest::mouseMove(w.btnFermer, QPoint(3, 3));
        // The wait gives a wrong change of text time to happen; compared at once, the old text
        // would pass in any case.
        QTest::qWait(20);
        QCOMPARE(w.lblFormName->text(), QStringLiteral("Fmirl3"));
        // Leaving the label does not bring its first text back: the pointer passing over the
        // button changed nothing above. It is the move over the background that does.
        QTest::mouseMove(w.frame->Im1, QPoint(w.width() / 2, 3));
        QTRY_COMPARE(w.lblFormName->text(), QStringLiteral("08.05.0303"));
    }
};

MIRL_TEST_CLASS(TestStoredPlace)
#include "stored_place_test.moc"
