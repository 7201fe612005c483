// The download window of language and help files: a file replaces the installed one only
// when it arrived whole, with status 200 and the expected shape.

#include "support/local_site.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/startup_state.h"
#include "data/update/update_state.h"
#include "windows/table/window_table.h"
#include "windows/update/download_session.h"
#include "windows/update/download_window.h"
#include "windows/update/update_window.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace update;

namespace {
// A well-formed language file. It is also served with status 404 and cut short, so that in those
// rows the transfer alone is at fault and not the content.
const QByteArray kGermanFile = "[Lang]\n0194lab=German\n2388num=3\n\n[FmirlP]\n1620lab=Sprache\n";
// A valid help page, which doubles as wrong content where a language file or a PDF is expected.
const QByteArray kHelpPage = "<!DOCTYPE html>\n<html><body>Hilfe</body></html>\n";
} // namespace

// Drives the download windows against a local site and compares the file in the program folder
// before and after, along with the messages shown and the emptiness of the tmp folder. What to
// fetch travels through globals (core::DownloadKind, the file names, core::UpdateSiteBase), so
// they have to be set before a window is built. Tests that go through mainwin::showWindow register
// their clicks with whenShown beforehand, because the call comes back only once the window has
// closed; the others build the window themselves to act in the middle of its work.
class TestFDwld02 : public QObject
{
    Q_OBJECT

    // Opens the window for the kind and file, clicks Download, and waits until the
    // transfer has ended; returns the messages shown.
    QStringList download(const QString &kind, const QString &file)
    {
        // The window takes its kind and file from these globals. The conditional on the left of
        // the assignment picks which of the two file names is set.
        core::DownloadKind = kind;
        (kind == QLatin1String("Lang") ? core::LangDownloadFile : core::HelpDownloadFile) = file;
        mirltest::whenShown(QStringLiteral("FDwld02"), [](QWidget *w) {
            auto *window = qobject_cast<FDwld02 *>(w);
            QVERIFY(window->btnDownload->isEnabled());
            QTest::mouseClick(window->btnDownload, Qt::LeftButton);
            // The window closes itself on success; otherwise the user leaves with Exit.
            QTimer::singleShot(0, window, [window] {
                // The end of the transfer is recognised by the window being hidden or by its
                // Cancel button being disabled. The wait keeps the event loop running, so the
                // transfer advances meanwhile, and starting it from a timer lets the click handler
                // return first.
                QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible() || !window->btnCancel->isEnabled(), 10000);
                if (window->isVisible()) QTest::mouseClick(window->btnExit, Qt::LeftButton);
            });
        });
        mainwin::showWindow(QStringLiteral("FDwld02"));
        return mirltest::shownMessages();
    }

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        mirltest::clearShownWindows();
    }

    void languageFileReplacesTheInstalledOne()
    {
        mirltest::LocalSite site;
        site.serve(QStringLiteral("update/german.lang"), kGermanFile);
        core::UpdateSiteBase = site.base();
        // Starting from 1, the count must be 0 once the file is in place.
        core::LangDownloadCount = 1;
        const QStringList messages = download(QStringLiteral("Lang"), QStringLiteral("german.lang"));
        // The site's root answers the connectivity test, then the file is fetched.
        QCOMPARE(site.requests(), QStringList({QString(), QStringLiteral("update/german.lang")}));
        // Put where the program reads it: the language files are named with a capital.
        QCOMPARE(mirltest::readFile(core::AppDir + QStringLiteral("German.lang")), kGermanFile);
        QCOMPARE(messages, QStringList{QStringLiteral("Le fichier a été téléchargé et mis en place.")});
        // QCOMPARE needs both sides to be of the same type, hence the cast to qint16.
        QCOMPARE(core::LangDownloadCount, qint16(0));
        QVERIFY(QDir(core::AppDir + QStringLiteral("tmp")).entryList(QDir::Files).isEmpty());
    }

    void helpFileReplacesTheInstalledOne()
    {
        mirltest::LocalSite site;
        site.serve(QStringLiteral("update/mirlfr.html"), kHelpPage);
        core::UpdateSiteBase = site.base();
        core::HelpCheckOn = true;
        QFile old(core::AppDir + QStringLiteral("mirlfr.html"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("<html>old</html>");
        // Closing writes the old page to disk, so the comparison after the download shows a real
        // replacement.
        old.close();
        download(QStringLiteral("Help"), QStringLiteral("mirlfr.html"));
        QCOMPARE(mirltest::readFile(core::AppDir + QStringLiteral("mirlfr.html")), kHelpPage);
        QVERIFY(HelpOfferDone);
    }

    // What the user meets: a message or the error window, holding the text.
    void nothingIsReplacedByABadDownload_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<int>("status");
        // An announced length of -1 serves the file whole with the given status. From 0 up, the
        // file is sent under that announced length and the status column is not used.
        QTest::addColumn<qint64>("announced");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("message");
        const QString interrupted = QStringLiteral("La mise à jour a été interrompue");
        const QString badLang = QStringLiteral("Le fichier de langue reçu n'a pas pu");
        const QString badHelp = QStringLiteral("Le fichier d'aide reçu n'a pas pu");
        QTest::newRow("error page instead of the language file")
            << "Lang"
            << "french.lang" << kGermanFile << 404 << qint64(-1) << "Fmirl20"
            << "httpLang error 404  Invalid HTTP Response Code";
        QTest::newRow("a page that is no language file")
            << "Lang"
            << "french.lang" << kHelpPage << 200 << qint64(-1) << "FMsg" << badLang;
        // Status 200 with no content still counts as an error, so the error window appears and
        // quotes the 200.
        QTest::newRow("an empty language file")
            << "Lang"
            << "french.lang" << QByteArray() << 200 << qint64(-1) << "Fmirl20"
            << "httpLang error 200";
        // The announced length is 4000 bytes more than what is sent, so the transfer ends early
        // and is reported as interrupted, not as a bad file.
        QTest::newRow("a language file cut short")
            << "Lang"
            << "french.lang" << kGermanFile << 200 << qint64(kGermanFile.size() + 4000) << "FMsg"
            << interrupted;
        // The literal is split after \x7f because the E that follows would be read as another
        // hexadecimal digit. The length 6 is given because the two zero bytes would otherwise end
        // the string after 4.
        QTest::newRow("a help file that is no page") << "Help"
                                                     << "mirlfr.html"
                                                     << QByteArray("\x7f"
                                                                   "ELF\0\0",
                                                                   6)
                                                     << 200 << qint64(-1) << "FMsg" << badHelp;
        // Only 10 bytes are announced, while the first line of the page alone has 16. This is
        // reported as a bad help file, not as an interruption.
        QTest::newRow("a help file larger than announced")
            << "Help"
            << "mirlfr.html" << kHelpPage << 200 << qint64(10) << "FMsg" << badHelp;
    }
    void nothingIsReplacedByABadDownload()
    {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        QFETCH(QByteArray, served);
        QFETCH(int, status);
        QFETCH(qint64, announced);
        QFETCH(QString, window);
        QFETCH(QString, message);
        mirltest::LocalSite site;
        if (announced >= 0)
            site.serveCut(QStringLiteral("update/") + file, served, announced);
        else
            site.serve(QStringLiteral("update/") + file, served, status);
        core::UpdateSiteBase = site.base();
        // A language file is requested in lower case but installed with a capital, so french.lang
        // has to be compared with French.lang. A help file keeps its name.
        const QString installed =
            core::AppDir + (kind == QLatin1String("Lang") ? QStringLiteral("French.lang") : file);
        const QByteArray before = mirltest::readFile(installed);
        download(kind, file);
        QCOMPARE(mirltest::readFile(installed), before);
        // Hidden files are listed as well, so a partial file whose name begins with a dot would be
        // noticed.
        QVERIFY(QDir(core::AppDir + QStringLiteral("tmp")).entryList(QDir::Files | QDir::Hidden).isEmpty());
        QStringList seen;
        for (const mirltest::ShownWindow &w : mirltest::shownWindows()) {
            // One window with both the expected name and the expected text is enough, and
            // returning here passes the test. Otherwise the failure lists every window seen, which
            // shows what came up instead.
            if (w.name == window && w.text.contains(message)) return;
            seen << w.name + u':' + w.text;
        }
        QFAIL(qPrintable(seen.join(u'|')));
    }

    void closingOrSilenceDuringATransferDeletesThePart_data()
    {
        QTest::addColumn<bool>("close");
        QTest::addColumn<QStringList>("messages");
        // The messages are compared one by one in order. Closing reports the interruption first
        // and the stop second; silence reports the lost connection first and the interruption
        // second.
        QTest::newRow("window closed") << true
                                       << QStringList{QStringLiteral("La mise à jour a été interrompue"),
                                                      QStringLiteral("Mise à jour arrêtée.")};
        QTest::newRow("nothing received for too long")
            << false
            << QStringList{QStringLiteral("Vous avez été déconnecté."),
                           QStringLiteral("La mise à jour a été interrompue")};
    }
    void closingOrSilenceDuringATransferDeletesThePart()
    {
        QFETCH(bool, close);
        QFETCH(QStringList, messages);
        mirltest::LocalSite site;
        // The few bytes of the language file arrive under an announced length of 100000, so the
        // transfer is under way but cannot complete.
        site.stall(QStringLiteral("update/french.lang"), kGermanFile, 100000);
        core::UpdateSiteBase = site.base();
        // Silence has to be noticed well within the 10000 ms wait below, hence 500. When the
        // window is closed by hand, 60000 keeps the idle limit from ending the transfer first.
        DownloadIdleMs = close ? 60000 : 500;
        const QByteArray before = mirltest::readFile(core::AppDir + QStringLiteral("French.lang"));
        core::DownloadKind = QStringLiteral("Lang");
        core::LangDownloadFile = QStringLiteral("french.lang");
        // The window is built here and shown with show(), which returns at once, so the test can
        // close it or wait while the transfer is still running.
        FDwld02 window;
        window.show();
        QTest::mouseClick(window.btnDownload, Qt::LeftButton);
        // Something must have been received before the window is closed or the silence awaited,
        // otherwise there would be no partial file to delete.
        QTRY_VERIFY_WITH_TIMEOUT(window.session()->received() > 0, 10000);
        QTRY_VERIFY(window.windowTitle().endsWith(QStringLiteral("% effectué")));
        QVERIFY(window.pgbTelech->isVisible());
        if (close)
            window.close(); // its close box
        else
            QTRY_VERIFY_WITH_TIMEOUT(!window.session()->downloading(), 10000);
        const QStringList shown = mirltest::shownMessages();
        QCOMPARE(shown.size(), messages.size());
        for (int i = 0; i < shown.size(); ++i)
            QVERIFY2(shown.at(i).contains(messages.at(i)), qPrintable(shown.at(i)));
        QCOMPARE(mirltest::readFile(core::AppDir + QStringLiteral("French.lang")), before);
        QVERIFY(QDir(core::AppDir + QStringLiteral("tmp")).entryList(QDir::Files).isEmpty());
        // The idle limit is a global that outlives this window, so it goes back to 60000 for the
        // tests that follow.
        DownloadIdleMs = 60000;
    }

    void progressInKilobytesAndPercent_data()
    {
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("percent");
        // 12800 of 102400 bytes is 12.5 percent, and a half goes to the even neighbour, 12. The
        // sizes are divided by 1024, giving 12.50 and 100.00.
        QTest::newRow("12.5 rounds to the even 12")
            << qint64(12800) << qint64(102400) << "Reçu 12.50 Kb de 100.00 Kb" << 12;
        QTest::newRow("1 of 200") << qint64(1) << qint64(200) << "Reçu 0.00 Kb de 0.20 Kb" << 0;
        // 3 of 200 is 1.5 and 5 of 200 is 2.5; both give 2, which tells rounding to even apart
        // from rounding halves up or cutting them off. The total of 200 bytes is 0.195 Kb, shown
        // as 0.20.
        QTest::newRow("1.5 rounds to 2") << qint64(3) << qint64(200) << "Reçu 0.00 Kb de 0.20 Kb" << 2;
        QTest::newRow("2.5 rounds to 2") << qint64(5) << qint64(200) << "Reçu 0.00 Kb de 0.20 Kb" << 2;
    }
    void progressInKilobytesAndPercent()
    {
        QFETCH(qint64, received);
        QFETCH(qint64, total);
        QFETCH(QString, text);
        QFETCH(int, percent);
        // The expected texts have a decimal point, so the default locale is fixed to C whatever
        // the machine uses.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(ProgressKbText(QStringLiteral("Reçu"), QStringLiteral("de"), received, total), text);
        QCOMPARE(PercentDone(received, total), percent);
    }

    // Each kind of manual, checked for its kind before it takes the place of the one there.
    void manualsArePlacedWholeAndOfTheirKind_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<bool>("placed");
        // Just enough of a DOCX to be recognised: the signature of a zip archive, 30 zero bytes as
        // filler and the name of the document part. It is not an archive that could be opened.
        const QByteArray docx = "PK\x03\x04" + QByteArray(30, '\0') + "word/document.xml";
        QTest::newRow("PDF") << "manuelfr_a4.pdf" << QByteArray("%PDF-1.7\n%...\n%%EOF\n") << true;
        QTest::newRow("DOCX") << "manuelfr_a5.docx" << docx << true;
        QTest::newRow("DOC") << "manuelsp_a5_a4.doc" << QByteArray::fromHex("d0cf11e0a1b11ae10000") << true;
        QTest::newRow("a page instead of a PDF") << "manuelfr_a4.pdf" << kHelpPage << false;
        // Name and content are each acceptable alone but do not match, so the manual is refused.
        QTest::newRow("a PDF instead of a DOCX") << "manuelfr_a4.docx" << QByteArray("%PDF-1.7\n") << false;
        // The content is that of a PDF, so only the name can be the reason for the refusal.
        QTest::newRow("a name outside its pattern") << "manuelfr_a4.sh" << QByteArray("%PDF-1.7\n") << false;
    }
    void manualsArePlacedWholeAndOfTheirKind()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, served);
        QFETCH(bool, placed);
        mirltest::LocalSite site;
        site.serve(QStringLiteral("update/") + file, served);
        core::UpdateSiteBase = site.base();
        const QByteArray old = "old manual";
        QFile before(core::AppDir + file);
        // An older manual is put there first, so a refused download can be seen to leave it
        // untouched and an accepted one to replace it.
        QVERIFY(before.open(QIODevice::WriteOnly));
        before.write(old);
        before.close();
        ManualFile = file;
        ManualTitle = QStringLiteral("en Français");
        mirltest::whenShown(QStringLiteral("FDwld04"), [](QWidget *w) {
            auto *window = qobject_cast<FDwld04 *>(w);
            QCOMPARE(window->lblTitre->text(), QStringLiteral("Téléchargement du manuel\r\nen Français"));
            QTest::mouseClick(window->btnDownload, Qt::LeftButton);
            QTimer::singleShot(0, window, [window] {
                QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible() || !window->btnCancel->isEnabled(), 10000);
                if (window->isVisible()) QTest::mouseClick(window->btnExit, Qt::LeftButton);
            });
        });
        mainwin::showWindow(QStringLiteral("FDwld04"));
        QCOMPARE(mirltest::readFile(core::AppDir + file), placed ? served : old);
        // Only the last message is compared, since it is the one that tells how the download
        // ended.
        QCOMPARE(mirltest::shownMessages().last(),
                 placed ? QStringLiteral("Le fichier a été téléchargé et mis en place.")
                        : QStringLiteral("Le manuel reçu n'a pas pu être mis en place.\r\n"
                                         "Le manuel déjà présent est conservé."));
        QVERIFY(QDir(core::AppDir + QStringLiteral("tmp")).entryList(QDir::Files).isEmpty());
    }

    void aNameThatIsNoFileNameIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("parent folder") << "Help"
                                       << "../evil.html";
        QTest::newRow("absolute") << "Help"
                                  << "/tmp/evil.html";
        QTest::newRow("sub-folder") << "Help"
                                    << "Images/evil.html";
        QTest::newRow("no help page") << "Help"
                                      << "mirl.sh";
        QTest::newRow("no language file") << "Lang"
                                          << "mirl.sh";
        QTest::newRow("language file in another folder") << "Lang"
                                                         << "../french.lang";
    }
    void aNameThatIsNoFileNameIsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        mirltest::LocalSite site;
        // The site would answer for this name, so a file that does not arrive was refused by the
        // program and not missing on the site.
        site.serve(QStringLiteral("update/") + name.toLower(), kHelpPage);
        core::UpdateSiteBase = site.base();
        download(kind, name);
        // The single empty entry is the connectivity test on the site's root. The file itself must
        // never be requested.
        QCOMPARE(site.requests(), QStringList{QString()});
        QVERIFY(!QFile::exists(core::AppDir + name));
        // Joined to the program folder, an absolute name gives a path inside that folder, so the
        // check above would miss a file written to the real /tmp. This one covers it.
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/evil.html")));
    }

    void withoutAnUpdateSiteNothingCanBeFetched()
    {
        core::UpdateSiteBase.clear();
        core::DownloadKind = QStringLiteral("Lang");
        core::LangDownloadFile = QStringLiteral("french.lang");
        FDwld02 window;
        // Without a site the button is disabled as soon as the window is built, while the title
        // still names the file in its installed spelling, French.lang.
        QVERIFY(!window.btnDownload->isEnabled());
        QCOMPARE(window.lblTitre->text(),
                 QStringLiteral("Téléchargement du fichier de langue :\r\nFrench.lang"));
    }

    void updateWindowShowsBothVersions_data()
    {
        QTest::addColumn<bool>("internet");
        QTest::addColumn<QString>("remote");
        QTest::addColumn<bool>("newShown");
        QTest::addColumn<bool>("latestShown");
        // The program's own version is 08.05.0303, so 08.06.0001 is shown as new and an equal one
        // as the latest. Without Internet neither label is shown, even though the remote version
        // is equal.
        QTest::newRow("newer version") << true << "08.06.0001" << true << false;
        QTest::newRow("same version") << true << "08.05.0303" << false << true;
        QTest::newRow("no Internet") << false << "08.05.0303" << false << false;
    }
    void updateWindowShowsBothVersions()
    {
        QFETCH(bool, internet);
        QFETCH(QString, remote);
        QFETCH(bool, newShown);
        QFETCH(bool, latestShown);
        // The window asks the site itself whether it answers.
        mirltest::LocalSite site;
        core::UpdateSiteBase = site.base();
        // The address stays set while nothing answers there any more, which differs from having no
        // update site at all. It has to happen before the window is built, because the window asks
        // the site itself.
        if (!internet) site.close();
        core::RemoteVersion = remote;
        FDwld01 window;
        window.show();
        QCOMPARE(window.lblVersion->text(), QStringLiteral("08.05.0303"));
        // isVisible is true for a label only when its window is shown too, so show() has to come
        // first. The text of this label is set even in the rows where it stays hidden.
        QCOMPARE(window.lblNewVers->isVisible(), newShown);
        QCOMPARE(window.lblNewVers->text(), remote);
        QCOMPARE(window.lblMinVers->isVisible(), latestShown);
        QTest::mouseClick(window.btnExit, Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }
};
MIRL_TEST_CLASS(TestFDwld02)

#include "download_window_test.moc"
