// The backup window as its user meets it: the data file and the settings backed up to
// dated files that are sound databases, the settings and the flag set; a refused or failed
// backup leaves no file and changes nothing.

#include "support/program_folder.h"
#include "support/saving_copies.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/backup/backup_copy.h"
#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/startup_state.h"
#include "data/db/connection.h"
#include "windows/backup/backup_window.h"
#include "windows/backup/backup_windows.h"
#include "windows/table/window_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <functional>
#include <optional>

// The tests follow db::DataDirty through the window: openNamed sets it to S, a finished backup
// leaves 0, and a window left without a backup leaves a. Together with the files, the settings and
// core::BackupPath it shows whether a backup took place.
class TestBackupWindow : public QObject
{
    Q_OBJECT

    QString folder_;

    // Opens the window of that name as the program does; `drive` acts on it, and a window
    // still open afterwards is closed with Escape.
    static void openNamed(const QString &name, const std::function<void(QDialog &)> &drive)
    {
        mirltest::whenShown(name, [drive](QWidget *w) {
            auto &window = *qobject_cast<QDialog *>(w);
            drive(window);
            if (window.isVisible()) QTest::keyClick(&window, Qt::Key_Escape);
        });
        // S is neither of the values the tests expect afterwards, so finding 0 or a proves that
        // the window wrote the flag.
        db::DataDirty = QStringLiteral("S");
        QVERIFY(mainwin::showChosenWindow(name));
    }

    // The backup window, from the File menu's way in.
    static void openWindow(const std::function<void(backup::FmirlC &)> &drive)
    {
        openNamed(QStringLiteral("FmirlC"),
                  [drive](QDialog &w) { drive(*qobject_cast<backup::FmirlC *>(&w)); });
    }

    // A window of that name was shown since the last clear.
    static bool shown(const QString &name)
    {
        // Held in a local so that begin and end come from the same list.
        const QList<mirltest::ShownWindow> windows = mirltest::shownWindows();
        return std::any_of(windows.begin(), windows.end(),
                           [&name](const mirltest::ShownWindow &s) { return s.name == name; });
    }

    // The selected text is replaced by the first key typed. With an empty text no key is sent and
    // the old text stays, so this helper cannot erase a box.
    static void type(QLineEdit *box, const QString &text)
    {
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    // The pattern for names starting with a dot, together with the hidden flag, also catches a
    // working file that a failed backup might leave behind.
    static QStringList backups(const QString &folder)
    {
        return QDir(folder).entryList(
            {QStringLiteral("*.MBK"), QStringLiteral("*.PRM"), QStringLiteral(".*")},
            QDir::Files | QDir::Hidden, QDir::Name);
    }

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        cellar::use();
        mirltest::clearShownWindows();
        // The hook is global, and a test that stops at a failed check may not reach its own reset.
        backup::FreeSpaceOf = nullptr;
        // A known starting value: boxesDecideTheSave expects one click to turn it into NON.
        core::RapSauvText = QStringLiteral("OUI");
        folder_ = core::AppDir + QStringLiteral("Sauvegardes/");
        QDir().mkpath(folder_);
    }

    void backsUpDataAndSettings()
    {
        // Only the data file has an earlier backup on record. The data backup is therefore
        // proposed in that folder, and the settings backup, which has none, in the program folder.
        core::SettingSave(QStringLiteral("Backup"), folder_ + QStringLiteral("SaveMirl20240101000000.MBK"));
        QString data, settings;
        openWindow([&](backup::FmirlC &w) {
            // The proposed paths are read before the click, since a successful save closes the
            // window.
            data = w.txtBdd->text();
            settings = w.txtSys->text();
            QVERIFY(w.btnSave->isEnabled());
            mirltest::clickButton(&w, QStringLiteral("btnSave"));
        });
        // The folder is escaped because its path may hold characters with a meaning in a pattern.
        // The 14 digits are the date and time, as in 20250307090502.
        QVERIFY2(
            QRegularExpression(QRegularExpression::anchoredPattern(QRegularExpression::escape(folder_) +
                                                                   QStringLiteral("SaveMirl\\d{14}\\.MBK")))
                .match(data)
                .hasMatch(),
            qPrintable(data));
        QCOMPARE(settings.left(settings.lastIndexOf(u'/') + 1), core::AppDir);
        QVERIFY(settings.endsWith(QLatin1String(".PRM")));
        QVERIFY(backup::soundDatabase(data, backup::CopyKind::DataFile));
        QVERIFY(backup::soundDatabase(settings, backup::CopyKind::Settings));
        QCOMPARE(core::SettingGet(QStringLiteral("Backup"), QString()), data);
        QCOMPARE(core::SettingGet(QStringLiteral("BackupS"), QString()), settings);
        QCOMPARE(core::BackupPath, data);
        QCOMPARE(core::BackupSPath, settings);
        QCOMPARE(db::DataDirty, QStringLiteral("0"));
        // One file and not two: the settings backup went to the program folder.
        QCOMPARE(backups(folder_).size(), 1);
    }

    // The second column is the window that must tell the user: FMsg for a message, Fmirl20 for the
    // error window. In this table only the copy that fails its check leads to the latter.
    void refusedBackupChangesNothing_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("shown");
        QTest::newRow("folder missing") << "missing"
                                        << "FMsg";
        QTest::newRow("copy not a sound data file") << "unsound"
                                                    << "Fmirl20";
        QTest::newRow("little space, cancelled") << "full"
                                                 << "FMsg";
        QTest::newRow("existing file kept") << "exists"
                                            << "FMsg";
    }
    void refusedBackupChangesNothing()
    {
        QFETCH(QString, situation);
        QFETCH(QString, shown);
        QString target = folder_ + QStringLiteral("SaveMirl20250101120000.MBK");
        if (situation == QLatin1String("missing")) {
            target = folder_ + QStringLiteral("gone/SaveMirl20250101120000.MBK");
        } else if (situation == QLatin1String("unsound")) {
            // A data file damaged on the disk: its copy fails the check.
            db::DbPath = core::AppDir + QStringLiteral("damaged.mdb");
            QFile damaged(db::DbPath);
            QVERIFY(damaged.open(QIODevice::WriteOnly));
            damaged.write(QByteArray(8192, 'd'));
        } else if (situation == QLatin1String("full")) {
            // The reported space is low enough for the window to ask before copying, and the
            // queued answer cancels.
            backup::FreeSpaceOf = [](const QString &) { return 49.6; };
            mirltest::answerMessage(QStringLiteral("btnCancel"));
        } else {
            QFile old(target);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("older backup");
            // Closed here so that the old bytes are on disk before the window looks at the file.
            old.close();
            mirltest::answerMessage(QStringLiteral("btnNo"));
        }
        // Taken after the situation is set up, so for the existing file it already holds that one
        // name; in the other cases it is empty.
        const QStringList before = backups(folder_);
        openWindow([&](backup::FmirlC &w) {
            // Clicking the label unticks the settings, so the data file is the only part to back
            // up and a settings copy cannot disturb the comparison.
            QTest::mouseClick(w.lblChkSys, Qt::LeftButton);
            type(w.txtBdd, target);
            mirltest::clickButton(&w, QStringLiteral("btnSave"));
            // A refusal leaves the window open for another try. openNamed then closes it with
            // Escape, which accounts for the flag value a checked below.
            QVERIFY(w.isVisible());
        });
        backup::FreeSpaceOf = nullptr;
        bool seen = false;
        for (const mirltest::ShownWindow &s : mirltest::shownWindows())
            seen = seen || s.name == shown;
        QVERIFY(seen);
        QCOMPARE(backups(folder_), before);
        // The list of names would be the same if the file had been overwritten, so its content is
        // compared too.
        if (situation == QLatin1String("exists"))
            QCOMPARE(mirltest::readFile(target), QByteArray("older backup"));
        // The setting is read with an empty default and was not set by this test, so an empty
        // result means that the window did not record the refused path.
        QCOMPARE(core::SettingGet(QStringLiteral("Backup"), QString()), QString());
        QCOMPARE(core::BackupPath, QString());
        QCOMPARE(db::DataDirty, QStringLiteral("a"));
    }

    // The data file held by another copy of the program for longer than the wait (its import
    // writing, its compaction): the backup says that the file is in use, in place of the error
    // window, and makes no file; once the file is free, the same backup is made.
    void aBackupWhileTheOtherCopyHoldsTheFileTellsItInUse()
    {
        const QString target = folder_ + QStringLiteral("SaveMirl20250101120000.MBK");
        // An optional, so that the hold on the file can be released halfway through the test while
        // the rest of the scope lives on.
        std::optional<mirltest::OtherCopyHolds> other;
        other.emplace(mirltest::Hold::Exclusive);
        // Both attempts go through the same steps; the hold on the file is the one thing that
        // differs between them.
        const auto backUp = [&] {
            openWindow([&](backup::FmirlC &w) {
                QTest::mouseClick(w.lblChkSys, Qt::LeftButton);
                type(w.txtBdd, target);
                mirltest::clickButton(&w, QStringLiteral("btnSave"));
            });
        };
        backUp();
        // The whole list is compared, so a second message after the first would fail the test as
        // well.
        QCOMPARE(mirltest::shownMessages(), QStringList{mirltest::fileInUseMessage(core::InputKept::No)});
        QVERIFY(!shown(QStringLiteral("Fmirl20")));
        QVERIFY(backups(folder_).isEmpty());
        QCOMPARE(core::BackupPath, QString());
        QCOMPARE(db::DataDirty, QStringLiteral("a"));

        // The hold ends here. The record of shown windows is cleared too, otherwise the message of
        // the first attempt would count against the second.
        other.reset();
        mirltest::clearShownWindows();
        backUp();
        QVERIFY2(mirltest::shownMessages().isEmpty(), qPrintable(mirltest::shownMessages().join(u'|')));
        QVERIFY(!shown(QStringLiteral("Fmirl20")));
        QVERIFY(backup::soundDatabase(target, backup::CopyKind::DataFile));
        QCOMPARE(core::BackupPath, target);
    }

    void readOnlyUsersBackUpTheSettingsOnly()
    {
        // Set before the window opens, since the boxes are expected to be disabled from the start.
        db::UserRights = QStringLiteral("LEC");
        // The folder of this path is used but not its name: the backup goes to folder_.
        core::SettingSave(QStringLiteral("BackupS"), folder_ + QStringLiteral("x.PRM"));
        openWindow([](backup::FmirlC &w) {
            QVERIFY(!w.imgChkBdd->isEnabled());
            QVERIFY(!w.txtBdd->isEnabled());
            QVERIFY(!w.btnParcBdd->isEnabled());
            // The box is disabled, so the click must not bring the data part back.
            QTest::mouseClick(w.imgChkBdd, Qt::LeftButton);
            QVERIFY(!w.txtBdd->isEnabled());
            mirltest::clickButton(&w, QStringLiteral("btnSave"));
        });
        QCOMPARE(backups(folder_).size(), 1);
        QVERIFY(backups(folder_).constFirst().endsWith(QLatin1String(".PRM")));
        QCOMPARE(core::SettingGet(QStringLiteral("Backup"), QString()), QString());
        // A backup of the settings alone also clears the flag.
        QCOMPARE(db::DataDirty, QStringLiteral("0"));
    }

    // A path box erased (or left blank) is refused as a path that cannot be tested, before
    // any space check or copy; the path typed in again backs up.
    void anErasedPathIsRefused_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("path");
        QTest::newRow("data backup, erased") << "FmirlC"
                                             << "txtBdd"
                                             << "";
        QTest::newRow("settings backup, blank") << "FmirlC"
                                                << "txtSys"
                                                << "   ";
        QTest::newRow("backup prompt, erased") << "FmirlCQ"
                                               << "txtDirSave"
                                               << "";
    }
    void anErasedPathIsRefused()
    {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, path);
        // Counts the calls to the free space hook: the count is still 0 after the refusal and 1
        // after the backup that succeeds, which shows that the path is tested first.
        int spaceChecks = 0;
        backup::FreeSpaceOf = [&spaceChecks](const QString &) {
            ++spaceChecks;
            return 100000.0;
        };
        // No backup path is on record in this test, so the proposed file belongs in the program
        // folder, and that is the folder compared before and after.
        const QStringList before = backups(core::AppDir);
        QString proposed;
        openNamed(window, [&](QDialog &w) {
            auto *pathBox = w.findChild<QLineEdit *>(box);
            // Kept so that the same path can be typed in again once the refusal has been checked.
            proposed = pathBox->text();
            // Only the part of that box is backed up.
            if (box == QLatin1String("txtBdd"))
                QTest::mouseClick(w.findChild<QLabel *>("lblChkSys"), Qt::LeftButton);
            // The mirror case: the data part is unticked, so the blank settings path is the one
            // tested. The prompt window has a single path box and needs neither click.
            if (box == QLatin1String("txtSys"))
                QTest::mouseClick(w.findChild<QLabel *>("lblChkBdd"), Qt::LeftButton);
            pathBox->setFocus();
            // The box is emptied with keys as a user would do it, then the row's text is typed.
            // For the erased rows that text is empty and the box stays blank.
            QTest::keyClick(pathBox, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(pathBox, Qt::Key_Backspace);
            QTest::keyClicks(pathBox, path);
            // Return in the path box starts the backup, as the Save button would.
            QTest::keyClick(pathBox, Qt::Key_Return);
            QVERIFY(w.isVisible());
            QStringList shown;
            for (const mirltest::ShownWindow &other : mirltest::shownWindows())
                shown << other.name;
            // Exactly the window itself and one message, in that order: neither an error window
            // nor a second message may follow.
            QCOMPARE(shown, (QStringList{window, QStringLiteral("FMsg")}));
            // The message is built from the window's own text, the error number and the text of
            // that error, with 52 the same number that FileOpenError gives for an empty name.
            QCOMPARE(mirltest::shownMessages(),
                     QStringList{backup::windowText(window, "0396mes") + QStringLiteral(" 52 = ") +
                                 backup::runtimeErrorText(52)});
            QCOMPARE(spaceChecks, 0);
            QCOMPARE(backups(core::AppDir), before);

            // The window is still open after the refusal and has to accept a corrected path
            // without being opened again.
            type(pathBox, proposed);
            QTest::keyClick(pathBox, Qt::Key_Return);
            QVERIFY(!w.isVisible());
        });
        backup::FreeSpaceOf = nullptr;
        QCOMPARE(spaceChecks, 1);
        // One file more, for the single part left ticked.
        QCOMPARE(backups(core::AppDir).size(), before.size() + 1);
        QVERIFY(QFileInfo::exists(proposed));
        QCOMPARE(db::DataDirty, QStringLiteral("0"));
    }

    // Saving needs at least one of the two parts: the button stays enabled with the settings
    // alone, is disabled when both are off, and comes back when one is ticked again.
    void boxesDecideTheSave()
    {
        openWindow([](backup::FmirlC &w) {
            QTest::mouseClick(w.lblChkBdd, Qt::LeftButton);
            QVERIFY(!w.txtBdd->isEnabled());
            QVERIFY(w.btnSave->isEnabled());
            QTest::mouseClick(w.imgChkSys, Qt::LeftButton);
            QVERIFY(!w.btnSave->isEnabled());
            QTest::mouseClick(w.imgChkSys, Qt::LeftButton);
            QVERIFY(w.btnSave->isEnabled());
            // This box is independent of the backup: its change from OUI to NON is kept even
            // though the window is then cancelled and no file is made.
            QTest::mouseClick(w.imgChkRap, Qt::LeftButton);
            mirltest::clickButton(&w, QStringLiteral("btnAnnuler"));
        });
        QCOMPARE(core::RapSauvText, QStringLiteral("NON"));
        QCOMPARE(db::DataDirty, QStringLiteral("a"));
        QVERIFY(backups(folder_).isEmpty());
    }
};

MIRL_TEST_CLASS(TestBackupWindow)
#include "backup_window_test.moc"
