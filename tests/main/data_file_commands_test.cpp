// The commands on the data file and the user: New, Open, the compaction, the user in hand,
// the users and groups, the change of user.

#include "main_fixture.h"
#include "support/program_folder.h"
#include "support/saving_copies.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/app_paths.h"
#include "data/core/callbacks.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/core/startup_state.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/large_values.h"
#include "data/stock/position_file.h"
#include "windows/main/menu_column.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include <optional>

using namespace maintest;

// Runs the File and user menu entries on a real main window and checks what they leave behind: the
// open data file, the stored settings, the work files, the caption and the menus. The entries open
// dialogs and return once these are done with, so a test first arms its answers with choose,
// clickIn or whenShown, then calls runEntry or clicks the menu. The windows shown are logged, and
// the tests count or name them afterwards. Answers, log, settings and the db and core globals are
// shared state, so what a test sets must be in place before the entry runs.
class TestDataFileCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<mainwin::Fmirl1> w_;

    // The next file dialog chooses the path (empty: cancelled).
    static void choose(const QString &path) { mirltest::chooseFile(path); }

    // Only arms the click, which happens later, while an entry is running. The button name is
    // captured by value because this call has returned by then.
    static void clickIn(const QString &window, const QString &button)
    {
        mirltest::whenShown(window, [button](QWidget *w) { mirltest::clickButton(w, button); });
    }

    // Counts every file dialog logged so far, refused and cancelled ones included, so the result
    // tells how often a command asked again.
    static int dialogs()
    {
        int n = 0;
        for (const auto &s : mirltest::shownWindows())
            n += s.name == QLatin1String("Dial1");
        return n;
    }

    // Leaves a file of one byte, cutting down one already there. A failed QVERIFY returns from
    // this helper only: the test is marked as failed but its next lines still run.
    static void touch(const QString &path)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
    }

    // The fallback "(none)" can't be taken for a path, so a comparison with an expected path fails
    // if it comes back.
    static QString setting(const QString &key)
    {
        return core::SettingGetDirect(key, QStringLiteral("(none)"));
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row, so every row
    // starts with a new main window.
    void init() { w_ = mainWindowOn(Cellar::Stock); }
    // Runs after a failed check too, so the window never outlives its test.
    void cleanup() { w_.reset(); }

    // A name typed without extension gets ".Mdb", while one typed with it keeps its own case:
    // "cave" becomes "cave.Mdb" and "cave2.mdb" stays. The last column tells whether the table
    // Pays has rows in the new file.
    void newMakesADataFile_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("made");
        QTest::addColumn<bool>("countries");
        QTest::newRow("empty, named without extension") << "cave"
                                                        << "btnVide"
                                                        << "cave.Mdb" << false;
        QTest::newRow("pre-loaded") << "cave2.mdb"
                                    << "btnPrechrg"
                                    << "cave2.mdb" << true;
    }
    // Arms the file dialog, the choice between an empty and a pre-loaded file, and the window
    // after it, then runs New once and checks everything the new file changes.
    void newMakesADataFile()
    {
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(QString, made);
        QFETCH(bool, countries);
        const QString folder = core::AppDir + QStringLiteral("caves/");
        QDir().mkpath(folder);
        // This work file and the entry file below exist before the command, so finding them gone
        // at the end shows that New removed them.
        touch(db::rngTmpPath());
        // A bottle entry's cells left open.
        stock::EntreesFile().recreate();
        choose(folder + typed);
        // The choice opens once the file dialog has gone and no window is active.
        QWidget *owner = nullptr;
        // Copied out while the choice is on screen and compared after runEntry, when the window
        // itself may no longer be used.
        Qt::WindowFlags flags;
        mirltest::whenShown(QStringLiteral("FmirlK1"), [&](QWidget *choice) {
            owner = choice->parentWidget();
            flags = choice->windowFlags();
            mirltest::clickButton(choice, button);
        });
        // New asks one more question after the choice; without this armed answer nothing in the
        // test would reply to it.
        clickIn(QStringLiteral("FmirlK"), QStringLiteral("btnEuro"));
        w_->runEntry(1, 1);
        // A window of the main window's, with its title bar and close box.
        QCOMPARE(owner, static_cast<QWidget *>(w_.get()));
        // Qt can give a window a frame or take it away by its flags, so the missing frameless hint
        // is checked along with the two that must be present.
        QVERIFY(!flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        const QString path = folder + made;
        QVERIFY(QFile::exists(path));
        QCOMPARE(db::DbPath, path);
        QVERIFY(db::BaseOpen);
        // The setting holds the path in its stored form, not as db::DbPath has it, so the expected
        // value goes through the same conversion.
        QCOMPARE(setting(QStringLiteral("FicPath")), core::toStoredPath(path));
        // Turns the row count into a yes or no: 0 rows must match false, any positive count true.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Pays")).toInt() > 0, countries);
        // The owner is entered next, the menus follow the new file, the caption names it.
        QCOMPARE(openedNames(), QStringList{QStringLiteral("FmirlG")});
        // The caption shows the name in small letters whatever the case on disk: for "cave.Mdb" it
        // must contain 'cave.mdb' between quotes.
        QVERIFY(w_->windowTitle().contains(QStringLiteral(" '") + made.toLower() + u'\''));
        QVERIFY(!w_->entryEnabled(2, 1)); // no stock in a new file
        QVERIFY(!QFile::exists(db::rngTmpPath()));
        QVERIFY(!stock::EntreesFile().isOpen());
        QVERIFY(!QFile::exists(stock::EntreesFile().path()));
    }

    // The three paths armed here are used in order by a single run of New: an existing file, a
    // wrong extension, then a cancel. The cancel must come last, since it is what ends the asking.
    void newRefusesAnExistingFileOrAnotherExtension()
    {
        const QString open = db::DbPath;
        touch(db::rngTmpPath());
        choose(core::AppDir + QStringLiteral("BaseFR.Mdb"));
        // The dialog's own question: replace it? Yes; the command refuses it all the same.
        mirltest::whenShown(QString(), [](QWidget *w) {
            // The question comes from the file dialog itself and is a plain message box, armed
            // under an empty window name; the cast makes sure that it is that box and no other
            // window.
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            QTest::mouseClick(static_cast<QWidget *>(box->button(QMessageBox::Yes)), Qt::LeftButton);
        });
        choose(core::AppDir + QStringLiteral("notes.txt"));
        choose(QString());
        w_->runEntry(1, 1);
        // One dialog for each armed path: BaseFR.Mdb refused, notes.txt refused, then the cancel.
        QCOMPARE(dialogs(), 3);
        QVERIFY(!QFile::exists(core::AppDir + QStringLiteral("notes.txt")));
        // Cancelled: the same file open, its path stored again, the rack's work file kept.
        QCOMPARE(db::DbPath, open);
        QVERIFY(db::BaseOpen);
        // A data file in the program folder is stored by its name alone, without the folder.
        QCOMPARE(setting(QStringLiteral("FicPath")), QStringLiteral("mirltest.mdb"));
        QVERIFY(QFile::exists(db::rngTmpPath()));
        // The window's own help number and the program-wide one are separate values: the first
        // stays on 1002 after the command while the second is 1001.
        QCOMPARE(w_->HelpContextID, 1002);
        QCOMPARE(core::HelpCtx, 1001);
    }

    // Opens a copy of a template under another name after the template itself was refused. Both
    // have the same content, so the refusal can't rest on what the file contains.
    void openOpensAnotherFileButNoTemplate()
    {
        const QString other = core::AppDir + QStringLiteral("autre.mdb");
        QVERIFY(QFile::copy(core::AppDir + QStringLiteral("BaseEN.Mdb"), other));
        touch(db::rngTmpPath());
        // A language template is refused without a word: the dialog comes again.
        choose(core::AppDir + QStringLiteral("BaseEN.Mdb"));
        choose(other);
        w_->runEntry(1, 2);
        // Two dialogs, the refused template and the accepted copy; the empty message list below
        // shows that the refusal was silent.
        QCOMPARE(dialogs(), 2);
        QVERIFY(mirltest::shownMessages().isEmpty());
        QCOMPARE(db::DbPath, other);
        QVERIFY(db::BaseOpen);
        QCOMPARE(setting(QStringLiteral("FicPath")), QStringLiteral("autre.mdb"));
        QVERIFY(w_->windowTitle().contains(QStringLiteral("'autre.mdb'")));
        // The English template has no owner: nothing can be entered.
        QVERIFY(!w_->entryEnabled(2, 0));
        QVERIFY(!QFile::exists(db::rngTmpPath()));
    }

    // A data file and backup folders deep in folders, their paths longer than a setting's row:
    // File > Open and the quit store them whole, with no error, and the next start reads the
    // path the user chose.
    void deepPathsAreStoredWhole()
    {
        // Each level adds 49 characters, 48 after padding and the slash. Seven levels make 343,
        // and the 17 of "cave profonde.mdb" bring the path below the program folder to 360, above
        // the 350 checked further down. The glass counts as two in a QString, so a path cut
        // between its halves would not compare equal.
        QString folder = core::AppDir;
        for (int i = 0; i < 7; ++i)
            folder +=
                QStringLiteral("dossier %1 des caves 🍷 de la maison ").arg(i).leftJustified(48, u'x') + u'/';
        QVERIFY(QDir().mkpath(folder));
        const QString deep = folder + QStringLiteral("cave profonde.mdb");
        QVERIFY(core::toStoredPath(deep).size() > 350);
        QVERIFY(QFile::copy(core::AppDir + QStringLiteral("mirltest.mdb"), deep));
        // A copy made by QFile takes over the permissions of its source; this makes it writable
        // whatever those were.
        QFile::setPermissions(deep, QFile::ReadOwner | QFile::WriteOwner);
        choose(deep);
        w_->runEntry(1, 2);
        QCOMPARE(db::DbPath, deep);
        QVERIFY(db::BaseOpen);
        QVERIFY2(mirltest::shownMessages().isEmpty(), qPrintable(mirltest::shownMessages().join(u'\n')));
        // Read back through fromStoredPath, so the whole round trip is compared and not just the
        // stored text.
        QCOMPARE(core::fromStoredPath(setting(QStringLiteral("FicPath"))), deep);

        // No backup is made: the two paths are only set in memory, for the quit to store.
        core::BackupPath = folder + QStringLiteral("SaveMirl20240301100000.MBK");
        core::BackupSPath = folder + QStringLiteral("SaveMirl20240301100000.PRM");
        // Empties the log, so the check after the quit sees only windows that the quit itself
        // opened.
        mirltest::clearShownWindows();
        w_->runEntry(1, 5);
        QVERIFY(!w_->isVisible());
        QVERIFY2(mirltest::shownWindows().isEmpty(), qPrintable(mirltest::shownMessages().join(u'\n')));
        // Closed before reading again, so the values below must come from what was written and not
        // from settings still open.
        core::SettingClose();
        QCOMPARE(core::fromStoredPath(setting(QStringLiteral("FicPath"))), deep);
        QCOMPARE(core::SettingGet(QStringLiteral("Backup"), QString()), core::BackupPath);
        QCOMPARE(core::SettingGet(QStringLiteral("BackupS"), QString()), core::BackupSPath);
    }

    // The current owner and the work file are set up first, because a real change of file would
    // disturb them: both must come through the cancel untouched, and the stock entry must stay
    // available.
    void openCancelledKeepsTheFileAndItsOwner()
    {
        const QString open = db::DbPath;
        core::CurCli = 1;
        touch(db::rngTmpPath());
        choose(QString());
        w_->runEntry(1, 2);
        QCOMPARE(db::DbPath, open);
        QCOMPARE(core::CurCli, 1);
        QVERIFY(w_->entryEnabled(2, 1));
        QVERIFY(QFile::exists(db::rngTmpPath()));
    }

    void fileDialogsStartInTheDataFileFolder_data()
    {
        QTest::addColumn<int>("item");
        QTest::newRow("new") << 1;
        QTest::newRow("open") << 2;
    }
    // The folder is read inside the handler, while the dialog is up, and the dialog is then
    // rejected so that the command ends without touching a file.
    void fileDialogsStartInTheDataFileFolder()
    {
        QFETCH(int, item);
        const QString folder = QFileInfo(db::DbPath).absolutePath();
        // A precondition: if both folders were the same, a dialog starting in the working folder
        // would pass unnoticed.
        QVERIFY(folder != QDir::currentPath());
        QString shownIn;
        mirltest::whenShown(QStringLiteral("Dial1"), [&shownIn](QWidget *w) {
            shownIn = qobject_cast<QFileDialog *>(w)->directory().absolutePath();
            static_cast<QDialog *>(w)->reject();
        });
        w_->runEntry(1, item);
        QCOMPARE(shownIn, folder);
    }

    // The prompt is replaced by a handler that only sets the mark "a", the answer for a cancel.
    // Open must then show no file dialog and put the mark back from "a" to "1", so the data still
    // count as changed.
    void aCancelledBackupPromptStopsOpen()
    {
        db::DataDirty = QStringLiteral("1");
        whenOpened(QStringLiteral("FmirlCQ"), [] { db::DataDirty = QStringLiteral("a"); });
        w_->runEntry(1, 2);
        QCOMPARE(dialogs(), 0);
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
    }

    // Goes through the menu with real clicks, first on the title to open it, then on the entry.
    // Both the data file and the settings file Syst.Mda must leave a .bak beside them.
    void compactionFromTheMenu()
    {
        QTest::mouseClick(w_->MnuP0->titleArea(5), Qt::LeftButton, {}, QPoint(20, 10));
        QTest::mouseClick(w_->MnuP0->entryArea(5, 7), Qt::LeftButton, {}, QPoint(20, 8));
        QVERIFY(QFile::exists(db::DbPath + QStringLiteral(".bak")));
        QVERIFY(QFile::exists(core::AppDir + QStringLiteral("Syst.Mda.bak")));
        QCOMPARE(mirltest::shownMessages().size(), 2);
        // Connected again on the compacted files.
        QVERIFY(db::BaseOpen);
        // The same number of stock lines as before shows that the rows came through and that the
        // new connection can read them.
        QCOMPARE(cellar::count(QStringLiteral("Solde")), cellar::kStockLines);
        QCOMPARE(core::HelpCtx, 1001);
    }

    // Compacted while another copy of the program holds the data file: the message says so,
    // the data file stays as it was (the program folder's settings are compacted); compacted
    // again once the file is free, it is.
    void compactionWhileTheOtherCopyHoldsTheFileCanBeMadeAgain()
    {
        // Clears the log before each run, so the counts after it belong to that run alone.
        const auto compact = [this] {
            mirltest::clearShownWindows();
            QTest::mouseClick(w_->MnuP0->titleArea(5), Qt::LeftButton, {}, QPoint(20, 10));
            QTest::mouseClick(w_->MnuP0->entryArea(5, 7), Qt::LeftButton, {}, QPoint(20, 8));
        };
        const QString dataFile = db::DbPath;
        const QString compacted = core::ResString(QStringLiteral("MdbMirl1238mes"), {});
        // Held in an optional so that the file can be let go in the middle of the test by reset(),
        // not only at its end.
        std::optional<mirltest::OtherCopyHolds> other;
        other.emplace();
        // Read once the other copy has its hold and before the compaction, so the comparison below
        // covers the compaction alone.
        const QByteArray before = mirltest::readFile(dataFile);
        compact();
        QCOMPARE(mirltest::shownMessages().size(), 2);
        // The data file is dealt with first: its message is the first of the two, the other being
        // for the settings.
        QCOMPARE(mirltest::shownMessages().first(), mirltest::fileInUseMessage(core::InputKept::No));
        QCOMPARE(mirltest::shownWindows().size(), 2);
        QCOMPARE(mirltest::readFile(dataFile), before);
        QVERIFY(!QFileInfo::exists(dataFile + QStringLiteral(".tmp")));
        QVERIFY(db::BaseOpen);

        other.reset();
        // Removed so that the .bak found at the end can only come from the second run.
        QFile::remove(dataFile + QStringLiteral(".bak"));
        compact();
        QCOMPARE(mirltest::shownMessages().size(), 2);
        // The first window again belongs to the data file, and now has the heading for a finished
        // compaction instead of the message about a file in use.
        QCOMPARE(mirltest::shownWindows().constFirst().heading, compacted);
        QVERIFY(QFile::exists(dataFile + QStringLiteral(".bak")));
        QCOMPARE(cellar::count(QStringLiteral("Solde")), cellar::kStockLines);
    }

    // The code for no access, an empty code and an unknown one must all give the same text, so an
    // unforeseen code never shows as a right. The German row checks that both text and heading
    // follow the language.
    void currentUser_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("heading");
        const QString french = QStringLiteral("Utilisateur en cours");
        QTest::newRow("read only") << "French"
                                   << "LEC"
                                   << "Utilisateur : claire\r\nDroits : Lecture seule" << french;
        QTest::newRow("read and write") << "French"
                                        << "ECR"
                                        << "Utilisateur : claire\r\nDroits : Lecture et écriture" << french;
        QTest::newRow("administrator") << "French"
                                       << "ADM"
                                       << "Utilisateur : claire\r\nDroits : Administrateur" << french;
        // A group without access, and a code that names no rights, give none.
        const QString none = QStringLiteral("Utilisateur : claire\r\nDroits : Aucun droit sur ce fichier");
        QTest::newRow("no access") << "French"
                                   << "XXX" << none << french;
        QTest::newRow("no code") << "French"
                                 << "" << none << french;
        QTest::newRow("an unknown code") << "French"
                                         << "ABC" << none << french;
        QTest::newRow("no access, in German") << "German"
                                              << "XXX"
                                              << "Benutzer : claire\r\nRechte : Keine Rechte an dieser Datei"
                                              << "Aktueller Benutzer";
    }
    void currentUser()
    {
        QFETCH(QString, language);
        QFETCH(QString, rights);
        QFETCH(QString, shown);
        QFETCH(QString, heading);
        mirltest::useLanguage(language);
        db::UserRights = rights;
        db::UserName = QStringLiteral("claire");
        // Run after the rights are changed, so that the menus match them before the entry is used.
        w_->Aff_Fmirl1_Init(false);
        w_->runEntry(5, 1);
        // Compares the whole list, so a second message would fail the test as well.
        QCOMPARE(mirltest::shownMessages(), QStringList{shown});
        QCOMPARE(mirltest::shownWindows().constLast().heading, heading);
        QCOMPARE(w_->HelpContextID, 1006);
    }

    // Runs the same entry under three rights: LEC opens FmirlV1, XXX opens nothing, ALL opens
    // FMirlT. Three runs must therefore log two names, in that order.
    void usersAndGroupsByRights()
    {
        db::UserRights = QStringLiteral("LEC");
        db::UserName = QStringLiteral("claire");
        w_->Aff_Fmirl1_Init(false);
        w_->runEntry(5, 0);
        db::UserRights = QStringLiteral("XXX");
        w_->Aff_Fmirl1_Init(false);
        w_->runEntry(5, 0); // unavailable for XXX
        db::UserRights = QStringLiteral("ALL");
        w_->Aff_Fmirl1_Init(false);
        w_->runEntry(5, 0);
        QStringList names;
        for (const auto &s : mirltest::shownWindows())
            names << s.name;
        QCOMPARE(names, (QStringList{QStringLiteral("FmirlV1"), QStringLiteral("FMirlT")}));
        QCOMPARE(w_->HelpContextID, 1006);
    }

    // The entry must not ask for a login here, and must leave the file open and the rights as they
    // were.
    void changeOfUserWithoutLogin()
    {
        db::UserRights = QStringLiteral("ECR");
        db::UserName = QStringLiteral("claire");
        w_->Aff_Fmirl1_Init(false);
        int logins = 0;
        // Only counts the calls, in place of a login window.
        core::callbacks::askLogin = [&logins] { ++logins; };
        w_->runEntry(5, 2);
        // Taken away before the checks: the callback refers to a local variable, and a failing
        // QCOMPARE returns at once, which would leave the callback pointing to a variable that is
        // gone.
        core::callbacks::askLogin = nullptr;
        QCOMPARE(logins, 0);
        QVERIFY(db::BaseOpen);
        QCOMPARE(db::UserRights, QStringLiteral("ECR"));
        QCOMPARE(w_->HelpContextID, 1006);
    }
};

// The class has Q_OBJECT in a .cpp file, so the .moc included below must stay: without it the
// meta-object code is missing and the program doesn't link.
MIRL_TEST_CLASS(TestDataFileCommands)
#include "data_file_commands_test.moc"
