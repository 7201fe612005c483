// F1 in a window opens the help page of the interface language at that window's section, as
// a user stuck in the bottle entry, the rack wizard or the import would press it.

#include "main_fixture.h"
#include "support/entry_driver.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/app_paths.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "ui/frame/help.h"
#include "windows/main/menu_column.h"
#include "windows/stock/entry_window.h"
#include "windows/stock/pick_box.h"
#include "windows/table/window_table.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QPointer>
#include <QTest>

using namespace maintest;

// Presses F1 in real, active windows and checks the address that reaches the desktop: the page
// must be the one of the interface language and the fragment the section of the window, or of the
// open menu. core::HelpFile holds the page, and its name is itself a language text, so a test
// loads the texts first and sets HelpFile after. Key presses go to the widget with the focus, as a
// user's would. The last test takes away the program that opens pages and checks the message given
// instead.
class TestHelpKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { freshFolder(); }

    // The section belongs to the window and the page to the language: Fmirl2 gives t1015 in both
    // English and German, while the page changes from mirlen.html to mirlge.html.
    void f1OpensTheWindowsSection_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("section");
        QTest::newRow("entry, English") << "English"
                                        << "Fmirl2"
                                        << "mirlen.html"
                                        << "t1015";
        QTest::newRow("entry, German") << "German"
                                       << "Fmirl2"
                                       << "mirlge.html"
                                       << "t1015";
        QTest::newRow("rack wizard, English") << "English"
                                              << "FmirlW"
                                              << "mirlen.html"
                                              << "t1132";
        QTest::newRow("rack wizard, Italian") << "Italian"
                                              << "FmirlW"
                                              << "mirlit.html"
                                              << "t1132";
        QTest::newRow("import, English") << "English"
                                         << "Import"
                                         << "mirlen.html"
                                         << "import";
        QTest::newRow("import, French") << "French"
                                        << "Import"
                                        << "mirlfr.html"
                                        << "import";
    }
    void f1OpensTheWindowsSection()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QFETCH(QString, page);
        QFETCH(QString, section);
        makeCellar(Cellar::Full);
        mirltest::useLanguage(language);
        // The shared texts are dropped and loaded again after the change of language, and HelpFile
        // is worked out last, from the text Lang0356fic. In another order it could still name the
        // page of the language before.
        core::ClearSharedTexts();
        core::LoadSharedTexts();
        core::HelpFile = core::HelpFilePath(core::ResString(QStringLiteral("Lang0356fic")));
        const std::unique_ptr<mainwin::Fmirl1> main = makeMainWindow(true);
        QUrl asked;
        bool shown = false;
        // Registered before the window is opened, because the key has to be pressed while the
        // window is up, and the checks below run when the opening call has returned. A QVERIFY
        // that fails in here leaves just the lambda; asked then stays empty and the comparisons
        // below fail the test.
        mirltest::whenShown(window, [&](QWidget *w) {
            shown = true;
            // Closing may delete the window, so it is followed through a guarded pointer: after
            // reject, close is called only if the window still exists.
            QPointer<QWidget> guard(w);
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            // Counted before the key, so that an F1 that opens nothing leaves asked empty and is
            // not mistaken for an address opened earlier.
            const qsizetype before = mirltest::openedUrls().size();
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_F1);
            if (mirltest::openedUrls().size() > before)
                asked = mirltest::helpSection(mirltest::openedUrls().constLast());
            if (auto *d = qobject_cast<QDialog *>(guard.data())) d->reject();
            if (guard) guard->close();
        });
        mainwin::openOnBlankInput(window);
        QVERIFY(shown);
        QCOMPARE(asked.scheme(), QStringLiteral("file"));
        QCOMPARE(asked.toLocalFile(), core::AppDir + page);
        QCOMPARE(asked.fragment(), section);
    }

    // A window it opened leaves the topic in hand to another when it closes: the entry window
    // keeps its own section all the same.
    void f1KeepsTheWindowsOwnSectionAfterAWindowItOpened()
    {
        // The fields are filled one after the other, down to the supplier, so that the window is
        // in the state a user would have reached when the supplier question comes up.
        entrytest::freshEntry();
        core::HelpFile = core::HelpFilePath(core::ResString(QStringLiteral("Lang0356fic")));
        stock::Fmirl2 entry;
        entrytest::showWindow(entry);
        entrytest::fill(entry, entry.cmbPays, QStringLiteral("France"));
        entrytest::fill(entry, entry.cmbTer, QStringLiteral("Bordeaux"));
        entrytest::fill(entry, entry.cmbApp, QStringLiteral("Margaux"));
        entrytest::fill(entry, entry.cmbCou, QStringLiteral("Rouge"));
        entrytest::pick(entry, entry.cmbTit, QStringLiteral("Château"));
        entrytest::fill(entry, entry.cmbCru, QStringLiteral("Palmer"));
        // A supplier the cellar does not know, the question answered Yes, the supplier window
        // cancelled.
        mirltest::answerMessage(QStringLiteral("btnYes"));
        bool supplierShown = false;
        mirltest::whenShown(QStringLiteral("Fmirl7"), [&](QWidget *supplier) {
            supplierShown = true;
            mirltest::clickButton(supplier, QStringLiteral("btnAnnuler"));
        });
        entrytest::fill(entry, entry.cmbFou, QStringLiteral("Chai Neuf"));
        QVERIFY(supplierShown);
        // The entry window has to be the one in hand again before F1, or the key would not test
        // its section.
        entrytest::backTo(entry);
        const qsizetype before = mirltest::openedUrls().size();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &entry, Qt::Key_F1);
        // Exactly one address more: F1 is handled once, even after the supplier window has come
        // and gone.
        QCOMPARE(mirltest::openedUrls().size(), before + 1);
        const QUrl asked = mirltest::helpSection(mirltest::openedUrls().constLast());
        QCOMPARE(asked.toLocalFile(), core::HelpFile);
        QCOMPARE(asked.fragment(), QStringLiteral("t1015"));
    }

    // On the main window F1 opens the section of the menu that is open.
    void f1OnTheMainWindowOpensTheOpenMenusSection_data()
    {
        QTest::addColumn<QList<int>>("clicked"); // the menu titles clicked, in turn
        QTest::addColumn<QString>("section");
        QTest::newRow("no menu open") << QList<int>{} << "t1001";
        QTest::newRow("the Input menu open") << QList<int>{2} << "t1005";
        QTest::newRow("the File menu open") << QList<int>{1} << "t1002";
        QTest::newRow("the Input menu opened and closed") << QList<int>{2, 2} << "t1001";
    }
    void f1OnTheMainWindowOpensTheOpenMenusSection()
    {
        QFETCH(QList<int>, clicked);
        QFETCH(QString, section);
        makeCellar(Cellar::Full);
        core::HelpFile = core::HelpFilePath(core::ResString(QStringLiteral("Lang0356fic")));
        // The start's splash window, which has the frame, gives the program its F1 key.
        frame::InstallHelpKey();
        const std::unique_ptr<mainwin::Fmirl1> main = makeMainWindow(true);
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        // The click lands 20 pixels across and 10 down inside the title's area, and goes through
        // the mouse handling a user would meet, not through a direct call.
        for (const int n : clicked)
            QTest::mouseClick(main->MnuP0->titleArea(n), Qt::LeftButton, {}, QPoint(20, 10));
        const qsizetype before = mirltest::openedUrls().size();
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : main.get(), Qt::Key_F1);
        QCOMPARE(mirltest::openedUrls().size(), before + 1);
        const QUrl asked = mirltest::helpSection(mirltest::openedUrls().constLast());
        QCOMPARE(asked.toLocalFile(), core::HelpFile);
        QCOMPARE(asked.fragment(), section);
    }

    // With no program to open pages (no xdg-open on the PATH), F1 says so in the interface
    // language, with the page's path, so that the user can open it; and says where the page
    // belongs when it is not there.
    void f1WithNoOpenerSaysWhereThePageIs_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("pageThere");
        QTest::addColumn<QString>("said"); // <AppDir> stands for the program folder
        QTest::addColumn<QString>("heading");
        QTest::newRow("French")
            << "French" << true
            << "La page d'aide n'a pas pu s'ouvrir : aucun programme de cet ordinateur "
               "n'ouvre les pages. Ouvrez-la dans votre navigateur :\r\n<AppDir>mirlfr.html"
            << "Page d'aide";
        QTest::newRow("German")
            << "German" << true
            << "Die Hilfeseite konnte nicht geöffnet werden: Kein Programm auf diesem "
               "Computer öffnet Seiten. Öffnen Sie sie in Ihrem Browser:\r\n<AppDir>mirlge.html"
            << "Hilfeseite";
        QTest::newRow("English, no page")
            << "English" << false << "The help page is not in the program folder:\r\n<AppDir>mirlen.html"
            << "Help page";
    }
    // Both rules are checked with the opener gone: a page that exists gives the message asking the
    // user to open it, a page that was removed gives the message about the folder. Each ends with
    // the full path after a line break.
    void f1WithNoOpenerSaysWhereThePageIs()
    {
        QFETCH(QString, language);
        QFETCH(bool, pageThere);
        QFETCH(QString, said);
        QFETCH(QString, heading);
        mirltest::useLanguage(language);
        core::ClearSharedTexts();
        core::LoadSharedTexts();
        core::HelpFile = core::HelpFilePath(core::ResString(QStringLiteral("Lang0356fic")));
        // The page is removed after HelpFile is set, so the path stays known although nothing is
        // there. A removal that fails stops the test, as the row would otherwise check the wrong
        // message.
        if (!pageThere) QVERIFY(QFile::remove(core::HelpFile));
        const mirltest::NoDesktopOpener noOpener;
        frame::InstallHelpKey();
        const std::unique_ptr<mainwin::Fmirl1> main = makeMainWindow(true);
        main->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main.get()));
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : main.get(), Qt::Key_F1);
        // A comparison with the whole list, so a second message from the same key press would fail
        // too.
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{said.replace(QStringLiteral("<AppDir>"), core::AppDir)});
        // The caption is the program's title in each language, while the heading is translated
        // with the message.
        const mirltest::ShownWindow shown = mirltest::shownWindows().constLast();
        QCOMPARE(shown.caption, core::AppTitle);
        QCOMPARE(shown.heading, heading);
    }
};

MIRL_TEST_CLASS(TestHelpKeys)
#include "help_keys_test.moc"
