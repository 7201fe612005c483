// The splash window: its two ticks, the start-up steps against a local update site, the
// offers they make, the notice, the fade-out, and a whole start without an update site.

#include "startup_helpers.h"
#include "support/local_site.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/app_paths.h"
#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/start.h"
#include "data/core/startup_state.h"
#include "data/core/system_info.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/connection.h"
#include "windows/main/splash_window.h"
#include "windows/main/start_procedure.h"
#include "windows/table/window_table.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace core;
using namespace startuptest;

namespace {

// Runs the splash against a small local web site and checks what it reads, asks, stores and
// downloads. Most tests serve version files, point UpdateSiteBase at the site, store the settings
// that steer the steps and queue the answers to the message boxes, all before runSteps, because
// the steps run inside its two tick calls. Results come back through globals such as RemoteVersion
// and DownloadKind, the stored settings, and the recorded windows and messages. The last tests
// cover the fade, the stored geometry and a complete start. This counter stands in for the
// download window, so a test can tell how often it was asked for.
int g_downloads = 0;

// Searches the record of windows kept since init cleared it, so a window that has closed again
// still counts.
bool shown(const QString &window)
{
    for (const auto &w : mirltest::shownWindows()) {
        if (w.name == window) return true;
    }
    return false;
}

} // namespace

class TestFintro : public QObject
{
    Q_OBJECT

    // Shows the splash and runs its two ticks as its timer would.
    std::unique_ptr<Fintro> runSteps()
    {
        // The window is handed back to the caller so that it outlives the steps; versionFile still
        // looks at its Timer3 afterwards.
        auto splash = std::make_unique<Fintro>();
        splash->show();
        splash->Timer1_Timer();
        splash->Timer1_Timer();
        return splash;
    }

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        mirltest::clearShownWindows();
        g_downloads = 0;
        // With this replacement FDwld02 neither opens nor fetches anything. It is installed again
        // for each test, which also undoes the resetWindowOpeners of missingLanguageFileIsFetched.
        mainwin::replaceWindow(QStringLiteral("FDwld02"), [] { ++g_downloads; });
    }

    void versionFile_data()
    {
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("majAuto");
        QTest::addColumn<QString>("remote");
        QTest::addColumn<bool>("internet");
        QTest::addColumn<QStringList>("messages"); // how each message shown begins or ends
        QTest::addColumn<bool>("updateWindow");
        // The two expected texts share their first sentence. The first is the start of a longer
        // message; the second is completed in the rows with the name of the step that failed.
        const QString noConnection =
            QStringLiteral("Erreur, vérifiez votre connexion internet.\r\nSans connexion");
        const QString stepError = QStringLiteral("Erreur, vérifiez votre connexion internet.\r\n");
        // The three numbers are padded to two, two and four digits, so 8.5.12 becomes 08.05.0012.
        // That is below the program's own 08.05.0303, and no update is offered.
        QTest::newRow("8.5.12") << QByteArray("8.5.12") << 200 << "1"
                                << "08.05.0012" << true << QStringList() << false;
        // The line break at the end of the answer is dropped before padding; 08.06.0001 is above
        // 08.05.0303, so FDwld01 opens.
        QTest::newRow("newer version offered") << QByteArray("8.6.1\r\n") << 200 << "1"
                                               << "08.06.0001" << true << QStringList() << true;
        QTest::newRow("same version") << QByteArray("8.5.303") << 200 << "1"
                                      << "08.05.0303" << true << QStringList() << false;
        // MajAuto 0 holds back the offer only: the version file is still read and RemoteVersion
        // still set.
        QTest::newRow("newer, automatic checks off") << QByteArray("8.6.1") << 200 << "0"
                                                     << "08.06.0001" << true << QStringList() << false;
        // When no version can be read, RemoteVersion holds the program's own number, so a later
        // comparison finds nothing newer, and InternetOn is false.
        QTest::newRow("empty answer") << QByteArray() << 200 << "1"
                                      << "08.05.0303" << false << QStringList{noConnection} << false;
        // These 18 characters are handled as an empty answer is: one message, and no version taken
        // from the page.
        QTest::newRow("over-long answer") << QByteArray("<html>error</html>") << 200 << "1"
                                          << "08.05.0303" << false << QStringList{noConnection} << false;
        // Short enough to be taken for a version, but without points to split at, so the error
        // names NewVers and the general connection message does not follow.
        QTest::newRow("no two points")
            << QByteArray("85") << 200 << "1"
            << "08.05.0303" << false << QStringList{stepError + QStringLiteral("NewVers")} << false;
        // The body would be a valid newer version, but the 404 status rules it out. Two messages
        // come, in this order: the failed step, then the missing connection.
        QTest::newRow("site error page")
            << QByteArray("8.6.1") << 404 << "1"
            << "08.05.0303" << false << QStringList{stepError + QStringLiteral("Versions"), noConnection}
            << false;
    }
    void versionFile()
    {
        QFETCH(QByteArray, served);
        QFETCH(int, status);
        QFETCH(QString, majAuto);
        QFETCH(QString, remote);
        QFETCH(bool, internet);
        QFETCH(QStringList, messages);
        QFETCH(bool, updateWindow);
        mirltest::LocalSite site;
        site.serve(QStringLiteral("update/mirl.ver"), served, status);
        // Number 1 equals that of the installed French file, so the language step asks nothing and
        // its request alone shows that the network steps went on.
        site.serve(QStringLiteral("update/langfr.ver"), "1");
        UpdateSiteBase = site.base();
        storeSetting(QStringLiteral("MajAuto"), majAuto);
        auto splash = runSteps();
        QCOMPARE(RemoteVersion, remote);
        QCOMPARE(InternetOn, internet);
        const QStringList shownTexts = mirltest::shownMessages();
        QCOMPARE(shownTexts.size(), messages.size());
        // Indexing is in range because the sizes were compared just above, and a failed QCOMPARE
        // leaves the function.
        for (int i = 0; i < messages.size(); ++i)
            QVERIFY2(shownTexts.at(i).startsWith(messages.at(i)) || shownTexts.at(i).endsWith(messages.at(i)),
                     qPrintable(shownTexts.at(i)));
        QCOMPARE(shown(QStringLiteral("FDwld01")), updateWindow);
        // Without the site the network steps are skipped.
        QCOMPARE(site.requests().contains(QStringLiteral("update/langfr.ver")),
                 internet && majAuto == QLatin1String("1"));
        // The fade timer has to run in every row, failed answers included, or the splash would
        // stay on the screen.
        QVERIFY(splash->Timer3->isActive());
    }

    void languageFileOffers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("stored"); // the setting langfr before
        QTest::addColumn<QString>("reply");  // the user's answer to the offer
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<int>("downloads");
        // The installed French file has number 1; the program's number is 8050303.
        QTest::newRow("newer number, Yes") << QByteArray("2") << ""
                                           << "btnYes" << true << "2" << 1;
        // As No leaves the setting empty, the next start meets the same state and offers the file
        // again.
        QTest::newRow("newer number, No stores nothing") << QByteArray("2") << ""
                                                         << "btnNo" << true << "" << 0;
        QTest::newRow("same number") << QByteArray("1") << ""
                                     << "" << false << "" << 0;
        // 9000000 is newer than 1 but above 8050303, the program's own number, so the file is not
        // offered.
        QTest::newRow("number above the program's") << QByteArray("9000000") << ""
                                                    << "" << false << "" << 0;
        // An answer may be a date and time instead of a number. Such a stamp is stored whatever
        // the reply, so declining it once silences it, as the next row shows.
        QTest::newRow("stamp seen first is stored even on No") << QByteArray("20240101 10:00") << ""
                                                               << "btnNo" << true << "20240101 10:00" << 0;
        QTest::newRow("same stamp again") << QByteArray("20240101 10:00") << "20240101 10:00"
                                          << "" << false << "20240101 10:00" << 0;
        // A stamp that differs from the stored one brings the offer back.
        QTest::newRow("new stamp, Yes") << QByteArray("20240202 10:00") << "20240101 10:00"
                                        << "btnYes" << true << "20240202 10:00" << 1;
    }
    void languageFileOffers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, stored);
        QFETCH(QString, reply);
        QFETCH(bool, offered);
        QFETCH(QString, storedAfter);
        QFETCH(int, downloads);
        mirltest::LocalSite site;
        // The program's own version, so that no update window mixes with the language offer.
        site.serve(QStringLiteral("update/mirl.ver"), "8.5.303");
        site.serve(QStringLiteral("update/langfr.ver"), answer);
        UpdateSiteBase = site.base();
        if (!stored.isEmpty()) storeSetting(QStringLiteral("langfr"), stored);
        if (!reply.isEmpty()) mirltest::answerMessage(reply);
        auto splash = runSteps();
        QCOMPARE(LangCode, QStringLiteral("fr"));
        QCOMPARE(mirltest::shownMessages(),
                 offered
                     ? QStringList{QStringLiteral(
                           "Une mise à jour est disponible.\r\nVoulez-vous effectuer cette mise à jour ?")}
                     : QStringList());
        if (offered) QCOMPARE(mirltest::shownWindows().first().heading, QStringLiteral("Fichier de langue"));
        QCOMPARE(setting(QStringLiteral("langfr")), storedAfter);
        QCOMPARE(g_downloads, downloads);
        // The two globals tell the download window what to fetch, so they are checked only in the
        // rows that open it.
        if (downloads > 0) {
            QCOMPARE(DownloadKind, QStringLiteral("Lang"));
            QCOMPARE(LangDownloadFile, QStringLiteral("french.lang"));
        }
    }

    void missingLanguageFileIsFetched()
    {
        // German is chosen but its file is not installed; the site offers it.
        QVERIFY(QFile::remove(AppDir + QStringLiteral("German.lang")));
        mirltest::useLanguage(QStringLiteral("German"));
        // The result is not checked, so the test holds whether or not useLanguage put the file
        // back.
        QFile::remove(AppDir + QStringLiteral("German.lang"));
        // Automatic checks are off, yet langge.ver is still asked for: a missing language file is
        // reason enough. Compare automaticChecksOffAndFilePresentAskNothing, where the same
        // setting stops that request.
        storeSetting(QStringLiteral("MajAuto"), QStringLiteral("0"));
        mirltest::LocalSite site;
        site.serve(QStringLiteral("update/mirl.ver"), "8.5.303");
        site.serve(QStringLiteral("update/langge.ver"), "2");
        site.serve(QStringLiteral("update/german.lang"), "[Lang]\n0194lab=German\n2388num=2\n");
        UpdateSiteBase = site.base();
        mainwin::resetWindowOpeners();                     // the download window itself
        // The answers are queued in the order in which the boxes appear: first the notice of the
        // missing file, then the offer.
        mirltest::answerMessage(QStringLiteral("btnOK"));  // Language file missing.
        mirltest::answerMessage(QStringLiteral("btnYes")); // the offer
        // Registered before the steps because the window opens while they run.
        mirltest::whenShown(QStringLiteral("FDwld02"),
                            [](QWidget *w) { mirltest::clickButton(w, QStringLiteral("btnDownload")); });
        auto splash = runSteps();
        QVERIFY(LangFileMissing);
        QCOMPARE(mirltest::shownMessages().first(), QStringLiteral("Language file missing."));
        QVERIFY(shown(QStringLiteral("FDwld02")));
        // The installed file must equal the served one byte for byte, and the setting below keeps
        // the number it was offered under.
        QCOMPARE(mirltest::readFile(AppDir + QStringLiteral("German.lang")),
                 QByteArray("[Lang]\n0194lab=German\n2388num=2\n"));
        QCOMPARE(setting(QStringLiteral("langge")), QStringLiteral("2"));
    }

    void automaticChecksOffAndFilePresentAskNothing()
    {
        storeSetting(QStringLiteral("MajAuto"), QStringLiteral("0"));
        // Without this folder the pictures would be offered, as in backgroundPicturesOffered; with
        // the checks off even that offer stays away.
        QDir(AppDir + QStringLiteral("Images")).removeRecursively();
        mirltest::LocalSite site;
        site.serve(QStringLiteral("update/mirl.ver"), "8.5.303");
        UpdateSiteBase = site.base();
        auto splash = runSteps();
        // Comparing the whole list proves that the version file is the only thing asked for.
        QCOMPARE(site.requests(), QStringList{QStringLiteral("update/mirl.ver")});
        QVERIFY(mirltest::shownMessages().isEmpty());
    }

    void backgroundPicturesOffered()
    {
        QDir(AppDir + QStringLiteral("Images")).removeRecursively();
        mirltest::LocalSite site;
        site.serve(QStringLiteral("update/mirl.ver"), "8.5.303");
        site.serve(QStringLiteral("update/langfr.ver"), "1");
        UpdateSiteBase = site.base();
        mirltest::answerMessage(QStringLiteral("btnYes"));
        auto splash = runSteps();
        // Exactly one message: the version and language numbers served above equal the installed
        // ones, so only the missing pictures give rise to an offer.
        QCOMPARE(mirltest::shownMessages().size(), 1);
        QVERIFY(mirltest::shownMessages().first().startsWith(
            QStringLiteral("Fonds d'écrans\r\n\r\nPour utiliser")));
        // Yes opens the address of the archive, built directly on the site's base without the
        // update/ folder of the other files.
        QCOMPARE(mirltest::openedUrls(), QList<QUrl>{QUrl(site.base() + QStringLiteral("fonds.zip"))});
    }

    void helpFileOffers_data()
    {
        QTest::addColumn<QString>("qhelp");      // empty: the default
        QTest::addColumn<QString>("localStamp"); // empty: no help file
        QTest::addColumn<QByteArray>("remote");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("offered");
        // With no QHelp stored the check is off, and mirlfr.ver is not even requested.
        QTest::newRow("check off by default") << ""
                                              << "" << QByteArray("20240101 10:00") << 200 << false;
        QTest::newRow("missing file, remote stamp") << "0"
                                                    << "" << QByteArray("20240101 10:00") << 200 << true;
        // The remote stamp need not be later: one equal to the local file's time is offered as
        // well.
        QTest::newRow("equal stamps count")
            << "0"
            << "20240101 10:00" << QByteArray("20240101 10:00") << 200 << true;
        // 20231231 10:00 comes before 20240101 10:00, so the local file is kept.
        QTest::newRow("older remote") << "0"
                                      << "20240101 10:00" << QByteArray("20231231 10:00") << 200 << false;
        // An unreadable stamp does not prevent the offer when there is no local help file.
        QTest::newRow("missing file, unreadable remote") << "0"
                                                         << "" << QByteArray("x") << 404 << true;
    }
    void helpFileOffers()
    {
        QFETCH(QString, qhelp);
        QFETCH(QString, localStamp);
        QFETCH(QByteArray, remote);
        QFETCH(int, status);
        QFETCH(bool, offered);
        if (!qhelp.isEmpty()) storeSetting(QStringLiteral("QHelp"), qhelp);
        QFile::remove(AppDir + QStringLiteral("mirlfr.html")); // the installed help page
        if (!localStamp.isEmpty()) {
            QFile f(AppDir + QStringLiteral("mirlfr.html"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("<html></html>");
            // Written out before the time is set; text still in the buffer would reach the file on
            // closing and replace the modification time with the present one.
            f.flush();
            f.setFileTime(QDateTime::fromString(localStamp, QStringLiteral("yyyyMMdd HH:mm")),
                          QFileDevice::FileModificationTime);
        }
        mirltest::LocalSite site;
        site.serve(QStringLiteral("update/mirl.ver"), "8.5.303");
        site.serve(QStringLiteral("update/langfr.ver"), "1");
        site.serve(QStringLiteral("update/mirlfr.ver"), remote, status);
        UpdateSiteBase = site.base();
        // Queued in every row, though the rows without an offer leave it unused.
        mirltest::answerMessage(QStringLiteral("btnYes"));
        auto splash = runSteps();
        QCOMPARE(site.requests().contains(QStringLiteral("update/mirlfr.ver")), !qhelp.isEmpty());
        QCOMPARE(g_downloads, offered ? 1 : 0);
        if (offered) {
            QCOMPARE(mirltest::shownMessages(),
                     QStringList{QStringLiteral(
                         "Fichier d'aide votre langue\r\n\r\nUne mise à jour est disponible.\r\n"
                         "Voulez-vous effectuer cette mise à jour ?")});
            QCOMPARE(DownloadKind, QStringLiteral("Help"));
            QCOMPARE(HelpDownloadFile, QStringLiteral("mirlfr.html"));
            // A missing file counts as 00000000 00:00, which sorts before any real stamp;
            // otherwise this is the file's modification time to the minute.
            QCOMPARE(HelpFileStamp, localStamp.isEmpty() ? QStringLiteral("00000000 00:00") : localStamp);
        }
    }

    void machineTranslationNotice_data()
    {
        QTest::addColumn<QString>("machine");
        QTest::addColumn<QString>("mlang");
        QTest::addColumn<bool>("noticeShown");
        // The notice needs both conditions: 0410boo set to 1 in the language file, and MLang at 0.
        // Each of the other rows breaks one of them.
        QTest::newRow("machine translation, notice wanted") << "1"
                                                            << "0" << true;
        QTest::newRow("machine translation, notice stopped") << "1"
                                                             << "1" << false;
        QTest::newRow("translated by people") << "0"
                                              << "0" << false;
    }
    void machineTranslationNotice()
    {
        QFETCH(QString, machine);
        QFETCH(QString, mlang);
        QFETCH(bool, noticeShown);
        // Changes the installed language file, so it has to come before the splash that reads it.
        setFrenchEntry("0410boo=0", "0410boo=" + machine.toUtf8());
        storeSetting(QStringLiteral("MLang"), mlang);
        auto splash = runSteps();
        QCOMPARE(shown(QStringLiteral("Fmirl11")), noticeShown);
    }

    // The languages that came by machine translation tell so at every start until the box is
    // ticked; French and English never do.
    void machineTranslationNoticeByLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("mlang");
        QTest::addColumn<bool>("noticeShown");
        // The rows come from the folders of the source tree, so a language added there is tested
        // without a change here. A new one is expected to show the notice unless its name is added
        // to the comparison below.
        const QStringList languages =
            QDir(QStringLiteral(MIRL_SOURCE_DIR "/data/lang")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &language : languages) {
            const bool people = language == QLatin1String("French") || language == QLatin1String("English");
            QTest::addRow("%s, notice wanted", qPrintable(language)) << language << "0" << !people;
            QTest::addRow("%s, notice stopped", qPrintable(language)) << language << "1" << false;
        }
    }
    void machineTranslationNoticeByLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, mlang);
        QFETCH(bool, noticeShown);
        mirltest::useLanguage(language);
        storeSetting(QStringLiteral("MLang"), mlang);
        auto splash = runSteps();
        QCOMPARE(shown(QStringLiteral("Fmirl11")), noticeShown);
        QVERIFY(!shown(QStringLiteral("FMsg")));
    }

    void loadingBarAndFadeOut()
    {
        Fintro splash;
        splash.show();
        // Fifty ticks fill the bar, but the timer stops only on the tick after that, hence the
        // separate fifty-first call.
        for (int i = 0; i < 50; ++i)
            splash.Timer2_Timer();
        QCOMPARE(splash.pgbCharg->value(), 100);
        QVERIFY(splash.Timer2->isActive());
        splash.Timer2_Timer();
        QVERIFY(!splash.Timer2->isActive());

        // The start-up steps must not run in this test, so their timer is stopped before the fade
        // is driven by hand.
        splash.Timer1->stop();
        splash.Timer3->start(50);
        for (int i = 0; i < 50; ++i)
            splash.Timer3_Timer();
        // Fifty ticks leave 5, which fits a fall of 5 a tick from 255. The window is still up at
        // an opacity of 5/255, about 0.02, compared with a tolerance because the platform may
        // round it.
        QCOMPARE(splash.Alpha, qint16(5));
        QVERIFY(splash.isVisible());
        QVERIFY(qAbs(splash.windowOpacity() - 5 / 255.0) < 0.01);
        // The next tick ends the fade and closes the dialog as accepted, unlike the reject used in
        // the tests below.
        splash.Timer3_Timer();
        QVERIFY(!splash.isVisible());
        QCOMPARE(splash.result(), int(QDialog::Accepted));
    }

    void storedPlaceAndSize_data()
    {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("zoom");
        QTest::addColumn<int>("savedWidth");
        QTest::addColumn<int>("savedTop");
        QTest::addColumn<int>("savedZoom");
        // 9000 is raised to the least width of 10125, a top of -200 is brought to 0, and zoom 5
        // becomes 6.
        QTest::newRow("too narrow, above the screen") << "9000"
                                                      << "-200"
                                                      << "5" << 10125 << 0 << 6;
        QTest::newRow("wide, zoom 3") << "12000"
                                      << "300"
                                      << "3" << 12000 << 300 << 3;
        // Text that is no number raises no error and gives the same three values as the first row.
        QTest::newRow("not numbers") << "abc"
                                     << "x"
                                     << "abc" << 10125 << 0 << 6;
    }
    void storedPlaceAndSize()
    {
        QFETCH(QString, width);
        QFETCH(QString, top);
        QFETCH(QString, zoom);
        QFETCH(int, savedWidth);
        QFETCH(int, savedTop);
        QFETCH(int, savedZoom);
        // Stored before the splash is built, since the values are checked before it is even shown.
        storeSetting(QStringLiteral("FintroW"), width);
        storeSetting(QStringLiteral("FintroTop"), top);
        storeSetting(QStringLiteral("AgrNag"), zoom);
        Fintro splash;
        QCOMPARE(splash.SavedWidth, savedWidth);
        QCOMPARE(splash.SavedTop, savedTop);
        QCOMPARE(splash.Zoom, qint16(savedZoom));
        // SavedWidth is in twips while the widget's width is in pixels, hence the conversion here
        // and back again below.
        QCOMPARE(splash.width(), px(savedWidth));
        splash.show();
        // Closing is what writes the settings. The zoom comes in under AgrNag and is found under
        // FintroSR afterwards.
        splash.reject();
        QCOMPARE(setting(QStringLiteral("FintroSR")), QString::number(savedZoom));
        QCOMPARE(setting(QStringLiteral("FintroW")), QString::number(twips(splash.width())));
    }

    void closingBeforeTheTicksSkipsTheSteps()
    {
        Fintro splash;
        splash.show();
        splash.reject();
        // Leaves the event loop time to fire Timer1 if closing had not stopped it; the steps would
        // then set DataStepDone.
        QTest::qWait(300);
        QVERIFY(!splash.DataStepDone);
        QVERIFY(!splash.Timer1->isActive());
        // The place is stored even though the steps never ran.
        QVERIFY(!setting(QStringLiteral("FintroTop")).isEmpty());
    }

    void startWithoutUpdateSiteReachesTheMainWindow()
    {
        // Cached settings and the connection state go first, so that StartProcedure has to open
        // the base itself.
        SettingClose();
        db::resetConnectionState();
        // Kept before resetGlobals, to check later that the start finds the same folder by itself.
        const QString folder = AppDir;
        resetGlobals();
        resetStartupState();
        // The action is empty: the splash is left to run through its own timers until it closes.
        mirltest::whenShown(QStringLiteral("Fintro"), [](QWidget *) {});
        QCOMPARE(StartProcedure(), -1);
        QWidget *main = nullptr;
        // StartProcedure returns only a number, so the main window is looked up by its object
        // name, and it must be visible.
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("Fmirl1") && w->isVisible()) main = w;
        }
        QVERIFY(main);
        QCOMPARE(AppDir, folder);
        QVERIFY(db::BaseOpen);
        QVERIFY(!InternetOn);
        // With no version read, the remote version equals the program's own. This start is also
        // silent, whereas the bad answers in versionFile each bring a message.
        QCOMPARE(RemoteVersion, VersionText);
        QCOMPARE(ProcessorIds, GetCpuId());
        QCOMPARE(WinVersionText, GetWinVersion());
        QCOMPARE(RapSauvText, QStringLiteral("OUI"));
        QCOMPARE(EditBgColor, QStringLiteral("12648447"));
        QVERIFY(mirltest::shownMessages().isEmpty());
        QCOMPARE(mirltest::shownWindows().size(), 1); // the splash itself
        QVERIFY(!setting(QStringLiteral("FintroSR")).isEmpty());
        // The main window stays open after StartProcedure returns; left alive, it would still be
        // among the top-level widgets for whatever runs next.
        delete main;
    }
};
MIRL_TEST_CLASS(TestFintro)

#include "splash_window_test.moc"
