// The Aide and Downloads menus: the help file, the manual and the web page of the update
// site, the Internet test, and the offline message.

#include "main_fixture.h"
#include "support/local_site.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/app_paths.h"
#include "data/core/globals.h"
#include "windows/main/help_commands.h"

#include <QFile>
#include <QTest>

using namespace maintest;

// Runs entries of menus 7 and 8 on a main window and checks what reaches the user: an address
// handed to the desktop, a window opened, or a message. The tests steer the commands through
// globals: UpdateSiteBase gives the address, InternetOn decides refusals, and HelpCtx is read back
// to see which help topic a command leaves behind. Two tests call the functions beneath,
// HelpFilePath and siteAddress, without a window. Each test starts from a fresh program folder,
// and the window it built is destroyed in cleanup.
class TestHelpCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<mainwin::Fmirl1> w_;

private Q_SLOTS:
    void init() { freshFolder(); }
    void cleanup() { w_.reset(); }

    // An accepted name is a bare file name ending in .html or .htm. A slash, a backslash, a
    // wildcard or an empty name is refused even where the extension is right, as with sub/x.html.
    void helpFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("a help page") << "mirlfr.html" << true;
        QTest::newRow("outside the folder") << "../mirlfr.html" << false;
        QTest::newRow("a path") << "/etc/passwd.html" << false;
        QTest::newRow("a program") << "mirl.sh" << false;
        QTest::newRow("short extension") << "mirlfr.htm" << true;
        QTest::newRow("parent folder") << "../x" << false;
        QTest::newRow("absolute path") << "/etc/passwd" << false;
        QTest::newRow("a sub-folder") << "sub/x.html" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("a backslash") << "sub\\x.html" << false;
        QTest::newRow("a wildcard") << "*.html" << false;
    }
    // A refusal comes back as an empty path. The expected path is put together here and not in the
    // rows, because Qt Test runs the data function before init has prepared the folder.
    void helpFileNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QCOMPARE(core::HelpFilePath(name), accepted ? core::AppDir + name : QString());
    }

    // The base and the path are joined by one slash whether or not the base ends in one, and the
    // path is percent-encoded: in "manuel fr#1.pdf" the space becomes %20 and the # becomes %23,
    // since a bare # would start a fragment and cut the file name short. A refusal is an empty
    // address.
    void siteAddresses_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("address");
        QTest::newRow("a page") << "https://example.org/mirl/"
                                << "fr/index.html"
                                << "https://example.org/mirl/fr/index.html";
        QTest::newRow("encoded") << "https://example.org/mirl"
                                 << "update/manuel fr#1.pdf"
                                 << "https://example.org/mirl/update/manuel%20fr%231.pdf";
        QTest::newRow("leaving the base") << "https://example.org/mirl/"
                                          << "../x"
                                          << "";
        QTest::newRow("no base") << ""
                                 << "fr/index.html"
                                 << "";
        QTest::newRow("not https") << "http://example.org/"
                                   << "fr/index.html"
                                   << "";
    }
    void siteAddresses()
    {
        QFETCH(QString, base);
        QFETCH(QString, path);
        QFETCH(QString, address);
        core::UpdateSiteBase = base;
        QCOMPARE(mainwin::siteAddress(path).toString(QUrl::FullyEncoded), address);
    }

    void offline_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("helpCtx");
        QTest::newRow("Manuels") << 1 << 0;
        QTest::newRow("Mise à Jour") << 2 << 0;
        QTest::newRow("Langues") << 3 << 0;
    }
    // Entries 1 to 3 of menu 8 refuse on the InternetOn flag: one message, no window, HelpCtx left
    // at 0.
    void offline()
    {
        w_ = mainWindowOn(Cellar::References);
        QFETCH(int, entry);
        QFETCH(int, helpCtx);
        core::InternetOn = false;
        w_->runEntry(8, entry);
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{
                     QStringLiteral("Internet n'est pas accessible : cette commande n'est pas disponible.")});
        QCOMPARE(mirltest::shownWindows().constLast().heading, QStringLiteral("Internet"));
        QCOMPARE(core::HelpCtx, helpCtx);
        QVERIFY(openedNames().isEmpty());
        // The web page refuses too, leaving HelpCtx 1001.
        w_->runEntry(7, 3);
        QCOMPARE(mirltest::shownMessages().size(), 2);
        QCOMPARE(core::HelpCtx, 1001);
    }

    // Entry 0 of menu 8 asks the site itself and rewrites InternetOn with the outcome, in both
    // directions, whereas entry 1 goes by the flag. The flag starts false here, so opening FDwldA3
    // shows that the old value did not block the test.
    void helpFilesTestTheSiteAgain()
    {
        w_ = mainWindowOn(Cellar::References);
        core::InternetOn = false;
        mirltest::LocalSite site;
        site.serve(QStringLiteral("index.html"), "<html></html>", 404); // any answer counts
        core::UpdateSiteBase = site.base();
        w_->runEntry(8, 0);
        QVERIFY(core::InternetOn);
        QCOMPARE(openedNames(), QStringList{QStringLiteral("FDwldA3")});
        QCOMPARE(w_->HelpContextID, 1620);
        // From then on the other rows work too.
        w_->runEntry(8, 1);
        QCOMPARE(openedNames().constLast(), QStringLiteral("FDwldA4"));
        // A site that does not answer: offline.
        site.close();
        w_->runEntry(8, 0);
        QVERIFY(!core::InternetOn);
        QCOMPARE(mirltest::shownMessages().size(), 1);
        QCOMPARE(core::HelpCtx, 1001);
    }

    // Entry 3 needs InternetOn, entry 1 needs just a site address, and entry 0 needs neither, as
    // its page is a local file.
    void pagesOpenInTheBrowser()
    {
        w_ = mainWindowOn(Cellar::References);
        core::UpdateSiteBase = QStringLiteral("https://example.org/mirl/");
        core::InternetOn = true;
        w_->runEntry(7, 3);
        QCOMPARE(mirltest::openedUrls().constLast(),
                 QUrl(QStringLiteral("https://example.org/mirl/fr/index.html")));
        // The manual opens without a test of the Internet.
        core::InternetOn = false;
        w_->runEntry(7, 1);
        QCOMPARE(mirltest::openedUrls().constLast(),
                 QUrl(QStringLiteral("https://example.org/mirl/update/manuel_fr.pdf")));
        // The help index opens the local page.
        w_->runEntry(7, 0);
        QCOMPARE(mirltest::openedUrls().constLast(),
                 QUrl::fromLocalFile(core::AppDir + QStringLiteral("mirlfr.html")));
        // Without an update site, the manual gives the offline message.
        core::UpdateSiteBase.clear();
        w_->runEntry(7, 1);
        // One message in total: the openings above gave none, not even the manual's with
        // InternetOn false.
        QCOMPARE(mirltest::shownMessages().size(), 1);
    }

    // With no program to open pages, or no help page, the help index (here by its keys, Aide
    // then Index) says so with the page's path, as F1 does, so that the user can open it.
    void helpIndexThatCannotOpenSaysWhereThePageIs_data()
    {
        QTest::addColumn<bool>("pageThere");
        QTest::addColumn<QString>("said");
        QTest::newRow("no program to open it")
            << true
            << "La page d'aide n'a pas pu s'ouvrir : aucun programme de cet ordinateur "
               "n'ouvre les pages. Ouvrez-la dans votre navigateur :\r\n";
        QTest::newRow("no page") << false << "La page d'aide n'est pas dans le dossier du programme :\r\n";
    }
    void helpIndexThatCannotOpenSaysWhereThePageIs()
    {
        QFETCH(bool, pageThere);
        QFETCH(QString, said);
        w_ = mainWindowOn(Cellar::References);
        const QString page = core::AppDir + QStringLiteral("mirlfr.html");
        QCOMPARE(core::HelpFile, page);
        if (!pageThere) QVERIFY(QFile::remove(page));
        // In force until the test ends, so neither row can open a page. The "no page" row still
        // gets its own message: a missing file is reported ahead of a missing program.
        const mirltest::NoDesktopOpener noOpener;
        QTest::keyClick(w_.get(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(w_.get(), Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(mirltest::shownMessages(), QStringList{said + page});
        QCOMPARE(mirltest::shownWindows().constLast().heading, QStringLiteral("Page d'aide"));
    }

    void boxesOfTheHelpMenu()
    {
        w_ = mainWindowOn(Cellar::References);
        w_->runEntry(7, 2);
        w_->runEntry(7, 4);
        // The names are compared in the order shown, which proves that each entry opened its own
        // box, once.
        QStringList names;
        for (const auto &s : mirltest::shownWindows())
            names << s.name;
        QCOMPARE(names, (QStringList{QStringLiteral("BteHotLin"), QStringLiteral("BteAprop")}));
        QCOMPARE(core::HelpCtx, 1001);
    }
};

MIRL_TEST_CLASS(TestHelpCommands)
#include "help_commands_test.moc"
