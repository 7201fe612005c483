// The main window's life cycle: its load (stored place and size, the error log, the
// Import/Export entry), its activation (the picture, the refresh of menus and texts),
// the quick buttons and the background picture's mouse.

#include "main_fixture.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/app_paths.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/db/connection.h"
#include "data/stock/entry_state.h"
#include "data/stock/stock_list_state.h"
#include "ui/frame/window_geometry.h"
#include "windows/main/command_line.h"
#include "windows/main/menu_column.h"
#include "windows/table/window_table.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

using namespace maintest;

// Follows the main window from its load, through activations, to clicks on its entries and
// picture. A test prepares stored settings, files or program-wide values, makes the window, and
// then checks what the window did with them and what it wrote back. Other windows ask for a
// refresh through shared values such as stock::MainRefresh and core::MainBmpPath, which the main
// window takes up when it is next activated. Some tests call Form_Activate directly, while others
// move the real focus and so need the window to be active first.
class TestMainWindow : public QObject
{
    Q_OBJECT

    static QString setting(const QString &key)
    {
        // The default is a text that no test expects, so a missing key shows up as (none) and
        // can't be mistaken for an empty value.
        return core::SettingGetDirect(key, QStringLiteral("(none)"));
    }

private Q_SLOTS:
    // Settings are stored in the program folder's surroundings and flags are program-wide, so both
    // are renewed before each test and data row.
    void init()
    {
        freshFolder();
        makeCellar(Cellar::References);
    }

    // With nothing stored, the load uses the designed size and stores it at once, so the keys
    // exist before the window is ever closed.
    void aFirstStartStoresTheDesignedPlace()
    {
        auto w = makeMainWindow(true);
        QCOMPARE(frame::windowWidth(w.get()), 11955.0);
        QCOMPARE(frame::windowHeight(w.get()), 6705.0);
        QCOMPARE(setting(QStringLiteral("Fmirl1W")), QStringLiteral("11955"));
        QCOMPARE(setting(QStringLiteral("Fmirl1H")), QStringLiteral("6705"));
        // The place is stored as text in whole units, hence the rounding before the comparison.
        QCOMPARE(setting(QStringLiteral("Fmirl1Left")),
                 QString::number(frame::roundEven(frame::windowLeft(w.get()))));
        QVERIFY(frame::windowLeft(w.get()) > 0);
        QCOMPARE(core::HelpCtx, 1001);
        QCOMPARE(core::FormCode, QStringLiteral("1"));
    }

    void storedPlaceAndSize_data()
    {
        QTest::addColumn<bool>("zoomMode");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("left");
        QTest::addColumn<double>("expectedWidth");
        QTest::addColumn<double>("expectedHeight");
        QTest::addColumn<double>("expectedLeft");
        // Each side is raised to its own least value, 9000 to 11955 and 5000 to 6705, while the
        // place is kept.
        QTest::newRow("too narrow and too low") << false << "9000"
                                                << "5000"
                                                << "300" << 11955.0 << 6705.0 << 300.0;
        // These sizes are whole pixels, 15000 / 15 = 1000 and (7995 - 450) / 15 = 503, so they
        // come back without any rounding.
        QTest::newRow("a larger size kept") << false << "15000"
                                            << "7995"
                                            << "300" << 15000.0 << 7995.0 << 300.0;
        QTest::newRow("fixed mode keeps a place left of the screen") << false << "11955"
                                                                     << "6705"
                                                                     << "-300" << 11955.0 << 6705.0 << -300.0;
        // The same stored place gives 0 here and -300 in the row above: only the zoom mode moves
        // the window back to the screen's left edge.
        QTest::newRow("zoom mode brings it back") << true << "11955"
                                                  << "6705"
                                                  << "-300" << 11955.0 << 6705.0 << 0.0;
    }
    void storedPlaceAndSize()
    {
        QFETCH(bool, zoomMode);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(QString, left);
        QFETCH(double, expectedWidth);
        QFETCH(double, expectedHeight);
        QFETCH(double, expectedLeft);
        // The mode is set before the load because it decides how the stored place is treated.
        core::AgrMnuOn = core::AgrMnuWanted = zoomMode;
        core::SettingSave(QStringLiteral("Fmirl1W"), width);
        core::SettingSave(QStringLiteral("Fmirl1H"), height);
        core::SettingSave(QStringLiteral("Fmirl1Left"), left);
        core::SettingSave(QStringLiteral("Fmirl1Top"), QStringLiteral("450"));
        auto w = makeMainWindow(true);
        // Only the first comparison waits; once the width is right, the height and the place are
        // expected to be settled too.
        QTRY_COMPARE(frame::windowWidth(w.get()), expectedWidth);
        QCOMPARE(frame::windowHeight(w.get()), expectedHeight);
        QCOMPARE(frame::windowLeft(w.get()), expectedLeft);
        QCOMPARE(frame::windowTop(w.get()), 450.0);
    }

    void errorLogOfMoreThan10000BytesIsDeleted_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("kept");
        // The limit itself is still kept: deletion starts at one byte more.
        QTest::newRow("10000 bytes") << 10000 << true;
        QTest::newRow("10001 bytes") << 10001 << false;
    }
    void errorLogOfMoreThan10000BytesIsDeleted()
    {
        QFETCH(int, size);
        QFETCH(bool, kept);
        QFile log(core::AppDir + QStringLiteral("LogErr.log"));
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write(QByteArray(size, 'x'));
        // Until the file is closed, part of the text may still be in the buffer and the size on
        // disk too small.
        log.close();
        core::ErrLogged = true;
        auto w = makeMainWindow();
        QCOMPARE(core::ErrLogPath, core::AppDir + QStringLiteral("LogErr.log"));
        QCOMPARE(log.exists(), kept);
        // The flag is cleared by the load whether the log was deleted or kept.
        QVERIFY(!core::ErrLogged);
    }

    // The development mode is chosen on the command line: started with --dev, the File menu
    // shows Import/Export and its click opens the import; started without, it is not there.
    void importExportOnlyInDevelopment_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("devMode");
        // The first argument is the program's own name, as in argv.
        QTest::newRow("in use") << QStringList{QStringLiteral("mirl")} << false;
        QTest::newRow("a Qt option") << QStringList{QStringLiteral("mirl"), QStringLiteral("-platform"),
                                                    QStringLiteral("offscreen")}
                                     << false;
        QTest::newRow("development") << QStringList{QStringLiteral("mirl"), QStringLiteral("--dev")} << true;
        // The option is found behind the restart switch and its number as well, so a restarted
        // program can stay in development mode.
        QTest::newRow("after a restart")
            << QStringList{QStringLiteral("mirl"), QStringLiteral("/updaterestart"), QStringLiteral("42"),
                           QStringLiteral("--dev")}
            << true;
    }
    void importExportOnlyInDevelopment()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, devMode);
        // An empty result means that the program goes on; a value would be the exit code to end
        // with.
        QVERIFY(!core::ReadCommandLine(arguments));
        QCOMPARE(core::DevMode, devMode);
        recordWindows();
        auto w = makeMainWindow(true);
        // isVisible() is true only when all the parents are shown too, so the window has to be on
        // screen and the menu open for this check to mean anything.
        w->MnuP0->toggleTitle(1);
        QCOMPARE(w->MnuP0->entryArea(1, 7)->isVisible(), devMode);
        // No gap where it was: Décor follows Ouvrir directly.
        const int gap = w->MnuP0->entryArea(1, 3)->y() - w->MnuP0->entryArea(1, 2)->y();
        // Entry 7 is placed between entries 2 and 3 despite its index. Each row is 24 pixels high,
        // so the distance is 48 with it and 24 without.
        QCOMPARE(gap, devMode ? 48 : 24);
        // The difference, 2835 - 2475 = 360 units, is one row of 24 pixels at 15 units each.
        QCOMPARE(w->menus().menu(1).panelHeight, devMode ? 2835 : 2475);
        if (!devMode) return;
        clickEntry(*w, 1, 7);
        QCOMPARE(openedNames(), QStringList{QStringLiteral("Import")});
    }

    // --help names the development mode and ends the program before anything is shown.
    void theHelpNamesTheDevelopmentMode()
    {
        const std::optional<int> end = core::ReadCommandLine(
            {QStringLiteral("mirl"), QStringLiteral("--help"), QStringLiteral("--dev")});
        // The value is exit code 0, a normal end. The --dev that follows --help has no effect,
        // which the next check shows.
        QCOMPARE(end, std::optional<int>(0));
        QVERIFY(!core::DevMode);
        QVERIFY(core::CommandLineHelp().contains(QStringLiteral("--dev")));
        QVERIFY(core::CommandLineHelp().contains(QStringLiteral("Import/Export")));
    }

    void activationRefreshesWhatAWindowAskedFor()
    {
        recordWindows();
        auto w = makeMainWindow(true);
        // The cellar has no stock line yet, so this entry starts disabled; that makes the later
        // change visible.
        QVERIFY(!w->entryEnabled(2, 1));
        // An entry window saves a stock line and asks for the menus to be rebuilt.
        whenOpened(QStringLiteral("Fmirl2"), [] {
            cellar::addRow(QStringLiteral("Solde"), {{QStringLiteral("Cli_Id"), 1}});
            db::CloseAllTables();
            // This is the request itself. The stock line alone is not what the test relies on: the
            // window that changed the data has to raise this flag.
            stock::MainRefresh = QStringLiteral("1");
            stock::EtatOption = QStringLiteral("3");
        });
        // The recorder runs the action above while it stands in for Fmirl2, before the main window
        // is activated again.
        w->runEntry(2, 0);
        w->Form_Activate();
        QVERIFY(w->entryEnabled(2, 1));
        // The request is used up by the activation, and the option left by the other window goes
        // back to 0.
        QCOMPARE(stock::MainRefresh, QStringLiteral("0"));
        QCOMPARE(stock::EtatOption, QStringLiteral("0"));
    }

    void returningFromAModalWindowShowsTheNewPicture()
    {
        auto w = makeMainWindow(true);
        w->activateWindow();
        // The window must really be active before the dialog opens, or closing the dialog might
        // bring no activation to react to.
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        const QString picture = core::AppDir + QStringLiteral("Images/Veverore.jpg");
        mainwin::replaceWindow(QStringLiteral("FmirlCR"), [&] {
            QDialog d(w.get());
            d.setObjectName(QStringLiteral("FmirlCR"));
            core::MainBmpPath = picture;
            // The timer has to be started before exec(), which blocks until the dialog is closed.
            // It runs inside the dialog's own event loop and ends it after 50 ms.
            QTimer::singleShot(50, &d, &QDialog::accept);
            d.exec();
        });
        w->runEntry(1, 6);
        // The activation arrives as an event after the entry has returned, hence the wait. The
        // picture is recognised by its size.
        QTRY_COMPARE(w->Image45->pixmap().size(), QPixmap(picture).size());
    }

    // The picture as a plain label scaling it itself would show it, at the first paint and
    // after a resize.
    void thePictureShowsAsTheLabelWouldScaleIt()
    {
        auto w = makeMainWindow(true);
        // Two empty labels would look alike, so the comparisons mean something only with a picture
        // loaded.
        QVERIFY(!w->Image45->pixmap().isNull());
        const auto shown = [](QWidget *label) {
            // One common format keeps a difference in pixel format from counting as a difference
            // in the picture.
            return label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        // The plain label is built anew at each call from the picture's present size and state, so
        // the same lambda serves after the resize and after the disabling.
        const auto shownAsALabel = [&] {
            QLabel plain;
            plain.setScaledContents(true);
            plain.setPixmap(w->Image45->pixmap());
            plain.resize(w->Image45->size());
            plain.setEnabled(w->Image45->isEnabled());
            return shown(&plain);
        };
        QCOMPARE(shown(w->Image45), shownAsALabel());
        // The two sides change by different amounts, so the picture has to be stretched to new
        // proportions and not just made smaller.
        w->Image45->resize(w->Image45->width() / 2, w->Image45->height() - 40);
        QCOMPARE(shown(w->Image45), shownAsALabel());
        // A disabled label draws its picture greyed, as a plain label does.
        w->Image45->setEnabled(false);
        QCOMPARE(shown(w->Image45), shownAsALabel());
    }

    // Told once, when the window is next active: its message closing activates the window
    // again, which tells nothing more (a second message ends the telling and fails).
    void aMissingLanguageFileGetsItsTipsBack()
    {
        core::InfoBullesOn = true;
        auto w = makeMainWindow(true);
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        int told = 0;
        const auto answer = [&told](QWidget *message) {
            // Clearing the flag at a second message stops the window from telling it again and
            // again; the count then fails the test without hanging it.
            if (++told > 1) core::LangFileMissing = false;
            mirltest::clickButton(message, QStringLiteral("btnOK"));
        };
        mirltest::clearShownWindows();
        mirltest::whenShown(QStringLiteral("FMsg"), answer);
        // The second registration is there for a message that should not come: unanswered, it
        // would block the test.
        mirltest::whenShown(QStringLiteral("FMsg"), answer);
        // The flag is raised only after the first activation, so the message has to come from the
        // next one.
        core::LangFileMissing = true;
        QWidget other;
        other.show();
        // Another window has to take the focus, since activating a window that is already active
        // brings no new activation.
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        w->activateWindow();
        QTRY_COMPARE(told, 1);
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // This gives a wrong second message time to appear before the count is checked again.
        QTest::qWait(200);
        QCOMPARE(told, 1);
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{QStringLiteral("Les Info-bulles apparaitrons au prochain affichage.")});
        QVERIFY(!core::LangFileMissing);
    }

    void quitterUnavailableLeavesTheProgramOpen()
    {
        auto w = makeMainWindow(true);
        w->menus().entry(1, 5).enabled = false;
        // The value is cleared first, so finding 1001 again shows that running the unavailable
        // entry set it.
        core::HelpCtx = 0;
        w->runEntry(1, 5);
        QVERIFY(w->isVisible());
        QCOMPARE(core::HelpCtx, 1001);
    }

    void rightClickOnThePicture_data()
    {
        QTest::addColumn<bool>("zoomMode");
        QTest::newRow("fixed mode: no menu") << false;
        QTest::newRow("zoom mode: the zoom menu") << true;
    }
    void rightClickOnThePicture()
    {
        QFETCH(bool, zoomMode);
        core::AgrMnuOn = core::AgrMnuWanted = zoomMode;
        auto w = makeMainWindow(true);
        bool popped = false;
        // The handler notes the name of what was shown and closes it at once, so an open menu
        // can't hold up the test.
        mirltest::whenShown(QString(), [&popped](QWidget *m) {
            popped = m->objectName() == QLatin1String("PopMnu2");
            m->close();
        });
        QTest::mouseClick(w->Image45, Qt::RightButton, {}, QPoint(40, 40));
        QTest::qWait(50);
        // By now the menu may still be open or already closed by the handler, and either counts as
        // shown. In the fixed mode both must be false.
        QCOMPARE(w->PopMnu2->isVisible() || popped, zoomMode);
        w->PopMnu2->close();
    }
};

MIRL_TEST_CLASS(TestMainWindow)
#include "main_window_test.moc"
