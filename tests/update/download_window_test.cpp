// The download window of language and help files: a file replaces the installed one only
// when it arrived whole, with status 200 and the expected shape.

#include "support/local_site.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "core/globals.h"
#include "core/startup_state.h"
#include "main/window_table.h"
#include "update/download_window.h"
#include "update/update_window.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace update;

namespace {
const QByteArray kGermanFile = "[Lang]\n0194lab=German\n2388num=3\n\n[FmirlP]\n1620lab=Sprache\n";
const QByteArray kHelpPage = "<!DOCTYPE html>\n<html><body>Hilfe</body></html>\n";
} // namespace

class TestFDwld02 : public QObject
{
    Q_OBJECT

    // Opens the window for the kind and file, clicks Download, and waits until the
    // transfer has ended; returns the messages shown.
    QStringList download(const QString &kind, const QString &file)
    {
        core::DownloadKind = kind;
        (kind == QLatin1String("Lang") ? core::LangDownloadFile : core::HelpDownloadFile) = file;
        mirltest::whenShown(QStringLiteral("FDwld02"), [](QWidget *w) {
            auto *window = qobject_cast<FDwld02 *>(w);
            QVERIFY(window->btnDownload->isEnabled());
            QTest::mouseClick(window->btnDownload, Qt::LeftButton);
            // The window closes itself on success; otherwise the user leaves with Exit.
            QTimer::singleShot(0, window, [window] {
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
        core::LangDownloadCount = 1;
        const QStringList messages = download(QStringLiteral("Lang"), QStringLiteral("german.lang"));
        QCOMPARE(site.requests(), QStringList{QStringLiteral("update/german.lang")});
        // Put where the program reads it: the language files are named with a capital.
        QCOMPARE(mirltest::readFile(core::AppDir + QStringLiteral("German.lang")), kGermanFile);
        QCOMPARE(messages, QStringList{QStringLiteral("Le fichier a été téléchargé et mis en place.")});
        QCOMPARE(core::LangDownloadCount, qint16(0));
        QVERIFY(QDir(core::AppDir + QStringLiteral("tmp")).entryList(QDir::Files).isEmpty());
    }

    void helpFileReplacesTheInstalledOne()
    {
        mirltest::LocalSite site;
        site.serve(QStringLiteral("update/mirlfr.html"), kHelpPage);
        core::UpdateSiteBase = site.base();
        QFile old(core::AppDir + QStringLiteral("mirlfr.html"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("<html>old</html>");
        old.close();
        download(QStringLiteral("Help"), QStringLiteral("mirlfr.html"));
        QCOMPARE(mirltest::readFile(core::AppDir + QStringLiteral("mirlfr.html")), kHelpPage);
    }

    void nothingIsReplacedByABadDownload_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("served");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        const QString interrupted = QStringLiteral("La mise à jour a été interrompue");
        const QString badLang = QStringLiteral("Le fichier de langue reçu n'a pas pu");
        const QString badHelp = QStringLiteral("Le fichier d'aide reçu n'a pas pu");
        QTest::newRow("error page instead of the language file")
            << "Lang"
            << "french.lang" << kGermanFile << 404 << interrupted;
        QTest::newRow("a page that is no language file") << "Lang"
                                                         << "french.lang" << kHelpPage << 200 << badLang;
        QTest::newRow("an empty language file") << "Lang"
                                                << "french.lang" << QByteArray() << 200 << badLang;
        QTest::newRow("a help file that is no page") << "Help"
                                                     << "mirlfr.html"
                                                     << QByteArray("\x7f"
                                                                   "ELF\0\0",
                                                                   6)
                                                     << 200 << badHelp;
    }
    void nothingIsReplacedByABadDownload()
    {
        QFETCH(QString, kind);
        QFETCH(QString, file);
        QFETCH(QByteArray, served);
        QFETCH(int, status);
        QFETCH(QString, message);
        mirltest::LocalSite site;
        site.serve(QStringLiteral("update/") + file, served, status);
        core::UpdateSiteBase = site.base();
        const QString installed =
            core::AppDir + (kind == QLatin1String("Lang") ? QStringLiteral("French.lang") : file);
        const QByteArray before = mirltest::readFile(installed);
        const QStringList messages = download(kind, file);
        QCOMPARE(mirltest::readFile(installed), before);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(message), qPrintable(messages.first()));
    }

    void aNameThatIsNoFileNameIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("parent folder") << "../evil.html";
        QTest::newRow("absolute") << "/tmp/evil.html";
        QTest::newRow("sub-folder") << "Images/evil.html";
        QTest::newRow("no help page") << "mirl.sh";
    }
    void aNameThatIsNoFileNameIsRefused()
    {
        QFETCH(QString, name);
        mirltest::LocalSite site;
        site.serve(QStringLiteral("update/") + name.toLower(), kHelpPage);
        core::UpdateSiteBase = site.base();
        download(QStringLiteral("Help"), name);
        QVERIFY(site.requests().isEmpty());
        QVERIFY(!QFile::exists(core::AppDir + name));
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/evil.html")));
    }

    void withoutAnUpdateSiteNothingCanBeFetched()
    {
        core::UpdateSiteBase.clear();
        core::DownloadKind = QStringLiteral("Lang");
        core::LangDownloadFile = QStringLiteral("french.lang");
        FDwld02 window;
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
        core::InternetOn = internet;
        core::RemoteVersion = remote;
        FDwld01 window;
        window.show();
        QCOMPARE(window.lblVersion->text(), QStringLiteral("08.05.0303"));
        QCOMPARE(window.lblNewVers->isVisible(), newShown);
        QCOMPARE(window.lblNewVers->text(), remote);
        QCOMPARE(window.lblMinVers->isVisible(), latestShown);
        QTest::mouseClick(window.btnExit, Qt::LeftButton);
        QVERIFY(!window.isVisible());
    }
};
MIRL_TEST_CLASS(TestFDwld02)

#include "download_window_test.moc"
