// The update check: the version the site offers compared as numbers with the running one,
// the verdict and the links; after the update window, the offer of a newer language file.

#include "support/local_site.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/startup_state.h"
#include "windows/table/window_table.h"
#include "windows/update/update_check_window.h"

#include <QLabel>
#include <QTest>
#include <QUrl>

using namespace update;

// Runs the update check window against a local site, so both the answers and the links opened can
// be controlled and compared.
class TestFDwldA1 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        mirltest::clearShownWindows();
    }
    // languageFileOfferAfterTheUpdateWindow() installs openers that hold references to its local
    // counters. They must be removed after each row, even a failed one, or a later call would
    // write to variables that are gone.
    void cleanup() { mainwin::resetWindowOpeners(); }

    void verdictAndLinks_data()
    {
        QTest::addColumn<QByteArray>("served"); // "-" for a site that does not answer
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("newer");
        const QString latest = QStringLiteral("Vous avez la dernière version");
        const QString failed = QStringLiteral("Le site de mise à jour n'a pas pu être consulté.");
        QTest::newRow("newer") << QByteArray("08.06.0001") << "08.06.0001" << QString() << true;
        // Each part is padded to its full width for display, so "8.5.5000" is offered as
        // 08.05.5000. As numbers, 5000 is above the running 303.
        QTest::newRow("newer revision, written short")
            << QByteArray("8.5.5000") << "08.05.5000" << QString() << true;
        QTest::newRow("equal") << QByteArray("08.05.0303") << "08.05.0303" << latest << false;
        // The parts count from left to right: minor version 4 is below 5, so revision 9999 cannot
        // make it newer.
        QTest::newRow("older") << QByteArray("08.04.9999") << "08.04.9999" << latest << false;
        // Without two dots the answer is no version at all, and the window reports it just as it
        // does a site that is down.
        QTest::newRow("no dots") << QByteArray("0805") << "Recherche…" << failed << false;
        QTest::newRow("one dot") << QByteArray("08.05") << "Recherche…" << failed << false;
        QTest::newRow("empty") << QByteArray() << "Recherche…" << failed << false;
        QTest::newRow("site down") << QByteArray("-") << "Recherche…" << failed << false;
    }
    void verdictAndLinks()
    {
        QFETCH(QByteArray, served);
        QFETCH(QString, offered);
        QFETCH(QString, message);
        QFETCH(bool, newer);
        mirltest::LocalSite site;
        site.serve(QStringLiteral("update/mirl.ver"), served);
        core::UpdateSiteBase = site.base();
        // Closed after its address has been taken, so the window asks a real address where no one
        // listens any more.
        if (served == "-") site.close();
        // Sets the global and keeps a copy, so the test can show later that a failed check leaves
        // it unchanged.
        const QString before = core::RemoteVersion = QStringLiteral("08.05.0303");
        const int opened = mirltest::openedUrls().size();

        FDwldA1 window;
        window.show();
        // Checked straight after show(): the placeholder must be there while the answer is still
        // on its way.
        QCOMPARE(window.lblNewVers->text(), QStringLiteral("Recherche…"));
        // A newer version leaves the message empty, so waiting for the message alone would time
        // out; the install link becoming visible is the other sign that the check has ended.
        QTRY_VERIFY_WITH_TIMEOUT(!window.lblMess->text().isEmpty() || window.lblTelInstDVers->isVisible(),
                                 10000);
        QCOMPARE(window.lblNewVers->text(), offered);
        QCOMPARE(window.lblMess->text(), message);
        // Derives success from the expected message: empty for a newer version, "Vous…" for an
        // equal or older one. The failure text starts with "Le site".
        const bool answered = message.isEmpty() || message.startsWith(QStringLiteral("Vous"));
        QCOMPARE(window.lblTelDVers->isVisible(), answered);
        QCOMPARE(window.lblTelInstDVers->isVisible(), answered);
        // The details link is for a check that found nothing newer; otherwise the page has already
        // been opened without a click.
        QCOMPARE(window.lblDetMaj->isVisible(), answered && !newer);
        QCOMPARE(core::RemoteVersion, answered ? offered : before);
        // A newer version opens the page that describes it, on the update site only.
        QCOMPARE(mirltest::openedUrls().size(), opened + (newer ? 1 : 0));
        if (newer)
            QCOMPARE(mirltest::openedUrls().last(), QUrl(site.base() + QStringLiteral("fr/update.html")));
        if (answered) {
            QTest::mouseClick(window.lblTelDVers, Qt::LeftButton);
            QCOMPARE(mirltest::openedUrls().last(), QUrl(site.base() + QStringLiteral("update/mirqtz.zip")));
        }
    }

    // The language file offered after the update window: newer than the installed one
    // (2388num is 1) and not made for a newer program than this one (8050303).
    void languageFileOfferAfterTheUpdateWindow_data()
    {
        QTest::addColumn<QByteArray>("offered");
        QTest::addColumn<bool>("asked");
        // 8050303 is the running version 08.05.0303 written as one number. It exceeds the
        // installed 1 without exceeding the program's own number, so the offer is made; 8050304 is
        // one too high.
        QTest::newRow("newer, for this program") << QByteArray("8050303") << true;
        QTest::newRow("for a newer program") << QByteArray("8050304") << false;
        QTest::newRow("same as installed") << QByteArray("1") << false;
        QTest::newRow("no number") << QByteArray("<html>") << false;
    }
    void languageFileOfferAfterTheUpdateWindow()
    {
        QFETCH(QByteArray, offered);
        QFETCH(bool, asked);
        mirltest::LocalSite site;
        site.serve(QStringLiteral("update/mirl.ver"), "08.06.0001");
        site.serve(QStringLiteral("update/langfr.ver"), offered);
        core::UpdateSiteBase = site.base();
        core::InternetOn = true;
        core::MajAutoOn = true;
        core::LangSetting = QStringLiteral("French");
        int updates = 0, downloads = 0;
        // The replacements count the openings and show nothing, so the test can go on without
        // handling those windows.
        mainwin::replaceWindow(QStringLiteral("FDwld01"), [&updates] { ++updates; });
        mainwin::replaceWindow(QStringLiteral("FDwld02"), [&downloads] { ++downloads; });
        // An answer is prepared only where a question is due.
        if (asked) mirltest::answerMessage(QStringLiteral("btnYes"));

        FDwldA1 window;
        window.show();
        // The site offers 08.06.0001, so the check finds a newer version and shows the link that
        // leads to the update window.
        QTRY_VERIFY_WITH_TIMEOUT(window.lblTelInstDVers->isVisible(), 10000);
        QTest::mouseClick(window.lblTelInstDVers, Qt::LeftButton);
        QTRY_COMPARE(updates, 1);
        QTRY_COMPARE(downloads, asked ? 1 : 0);
        if (asked) {
            QCOMPARE(core::LangDownloadFile, QStringLiteral("French.lang"));
            QCOMPARE(core::DownloadKind, QStringLiteral("Lang"));
        }
        // Holds for every row, so a row without a download is not one in which the site was never
        // asked.
        QVERIFY(site.requests().contains(QStringLiteral("update/langfr.ver")));
    }
};
MIRL_TEST_CLASS(TestFDwldA1)

#include "update_check_test.moc"
