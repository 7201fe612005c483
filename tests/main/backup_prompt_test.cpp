// The backup prompt before the main window quits, makes a new data file or opens another
// one: its ways out, the backup it makes, and what the main window does after each.

#include "main_fixture.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/backup/backup_copy.h"
#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/startup_state.h"
#include "data/db/connection.h"
#include "data/db/dishes.h"
#include "windows/backup/backup_prompt.h"
#include "windows/backup/backup_window.h"
#include "windows/backup/backup_windows.h"
#include "windows/table/window_table.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace maintest;

class TestBackupPrompt : public QObject
{
    Q_OBJECT

    std::unique_ptr<mainwin::Fmirl1> w_;

    static QStringList backups()
    {
        return QDir(core::AppDir).entryList({QStringLiteral("*.MBK")}, QDir::Files);
    }

    // The user logged in with these rights, the menus as they are for them.
    void logInAs(const QString &rights)
    {
        db::UserRights = rights;
        db::UserName = QStringLiteral("claire");
        w_->Aff_Fmirl1_Init(false);
    }

    void quit() { clickEntry(*w_, 1, 5); }

    static int shown(const QString &name)
    {
        int n = 0;
        for (const auto &s : mirltest::shownWindows())
            n += s.name == name;
        return n;
    }

private Q_SLOTS:
    void init()
    {
        w_ = mainWindowOn(Cellar::Stock);
        mainwin::replaceWindow(QStringLiteral("FmirlCQ"), [] {
            backup::FmirlCQ prompt(QApplication::activeWindow());
            prompt.exec();
        });
        mainwin::replaceWindow(QStringLiteral("FmirlC"), [] {
            backup::FmirlC window(QApplication::activeWindow());
            window.exec();
        });
        mirltest::clearShownWindows();
    }
    void cleanup()
    {
        w_.reset();
        db::UserRights = QStringLiteral("ALL");
        db::UserName.clear();
    }

    void waysOut_data()
    {
        QTest::addColumn<int>("entry"); // of the File menu: 1 new, 2 open, 5 quit
        QTest::addColumn<QString>("reminder");
        QTest::addColumn<QString>("way"); // the button clicked, or "close box"
        QTest::addColumn<bool>("prompted");
        QTest::addColumn<bool>("goesOn");
        QTest::addColumn<QString>("dirty");
        QTest::newRow("quit, saved") << 5 << "OUI"
                                     << "btnSave" << true << true << "0";
        QTest::newRow("quit, not saved") << 5 << "OUI"
                                         << "btnNoSave" << true << true << "0";
        QTest::newRow("quit, cancelled") << 5 << "OUI"
                                         << "btnAnnuler" << true << false << "1";
        QTest::newRow("quit, close box") << 5 << "OUI"
                                         << "close box" << true << true << "Q";
        QTest::newRow("quit, no reminder") << 5 << "NON"
                                           << "" << false << true << "1";
        QTest::newRow("new, saved") << 1 << "NON"
                                    << "btnSave" << true << true << "0";
        QTest::newRow("new, not saved") << 1 << "OUI"
                                        << "btnNoSave" << true << true << "0";
        QTest::newRow("new, cancelled") << 1 << "NON"
                                        << "btnAnnuler" << true << false << "1";
        QTest::newRow("new, close box") << 1 << "OUI"
                                        << "close box" << true << true << "0";
        QTest::newRow("open, saved") << 2 << "OUI"
                                     << "btnSave" << true << true << "0";
        QTest::newRow("open, not saved") << 2 << "NON"
                                         << "btnNoSave" << true << true << "0";
        QTest::newRow("open, cancelled") << 2 << "OUI"
                                         << "btnAnnuler" << true << false << "1";
        QTest::newRow("open, close box") << 2 << "NON"
                                         << "close box" << true << true << "0";
    }
    void waysOut()
    {
        QFETCH(int, entry);
        QFETCH(QString, reminder);
        QFETCH(QString, way);
        QFETCH(bool, prompted);
        QFETCH(bool, goesOn);
        QFETCH(QString, dirty);
        core::RapSauvText = reminder;
        db::DataDirty = QStringLiteral("1");
        QString proposed;
        mirltest::whenShown(QStringLiteral("FmirlCQ"), [&](QWidget *w) {
            auto &prompt = *qobject_cast<backup::FmirlCQ *>(w);
            QCOMPARE(db::DataDirty, QStringLiteral("Q"));
            // The data file as it is named: in capitals it would name another file.
            QVERIFY(db::DbPath != db::DbPath.toUpper());
            QCOMPARE(backup::shownPath(prompt.lblDirMdb), db::DbPath);
            proposed = prompt.txtDirSave->text();
            if (way == QLatin1String("close box"))
                prompt.close();
            else
                mirltest::clickButton(&prompt, way);
        });
        w_->runEntry(1, entry);
        QCOMPARE(shown(QStringLiteral("FmirlCQ")), prompted ? 1 : 0);
        QCOMPARE(db::DataDirty, dirty);
        if (entry == 5)
            QCOMPARE(w_->isVisible(), !goesOn);
        else
            QCOMPARE(shown(QStringLiteral("Dial1")), goesOn ? 1 : 0);
        if (way == QLatin1String("btnSave")) {
            QCOMPARE(backups(), QStringList{proposed.mid(core::AppDir.size())});
            QVERIFY(backup::soundDatabase(proposed, backup::CopyKind::DataFile));
            QCOMPARE(core::BackupPath, proposed);
            QCOMPARE(core::SettingGet(QStringLiteral("Backup"), QString()), proposed);
        } else {
            QVERIFY(backups().isEmpty());
            QCOMPARE(core::BackupPath, QString());
        }
        QCOMPARE(core::RapSauvText, reminder);
    }

    // The reminder box takes effect at once, whatever way the prompt is left.
    void reminderFollowsItsBox()
    {
        core::RapSauvText = QStringLiteral("OUI");
        db::DataDirty = QStringLiteral("1");
        mirltest::whenShown(QStringLiteral("FmirlCQ"), [](QWidget *w) {
            auto &prompt = *qobject_cast<backup::FmirlCQ *>(w);
            QTest::mouseClick(prompt.lblChkRap, Qt::LeftButton);
            QCOMPARE(core::RapSauvText, QStringLiteral("NON"));
            QTest::keyClick(&prompt, Qt::Key_Escape);
        });
        w_->runEntry(1, 5);
        QVERIFY(w_->isVisible());
        QCOMPARE(core::RapSauvText, QStringLiteral("NON"));
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        // Asked no more on the next quit.
        w_->runEntry(1, 5);
        QCOMPARE(shown(QStringLiteral("FmirlCQ")), 1);
        QVERIFY(!w_->isVisible());
    }
    // A reader opens File > Sauvegarder, where the data file is out of reach, and leaves it,
    // twice; then quits. Closed by its close box the window wrote nothing and leaves nothing
    // to back up: no prompt. Cancelled, the data count as changed: the prompt comes, with
    // no copy of the data file to offer.
    void aReaderLeavingTheBackupWindowBacksNothingUpAtQuit_data()
    {
        QTest::addColumn<QString>("way"); // out of the backup window
        QTest::addColumn<bool>("prompted");
        QTest::newRow("close box") << "close box" << false;
        QTest::newRow("cancelled") << "btnAnnuler" << true;
    }
    void aReaderLeavingTheBackupWindowBacksNothingUpAtQuit()
    {
        QFETCH(QString, way);
        QFETCH(bool, prompted);
        logInAs(QStringLiteral("LEC"));
        QVERIFY(w_->entryEnabled(1, 4));
        for (int time = 0; time < 2; ++time) {
            mirltest::whenShown(QStringLiteral("FmirlC"), [way](QWidget *w) {
                auto &window = *qobject_cast<backup::FmirlC *>(w);
                QVERIFY(!window.txtBdd->isEnabled());
                if (way == QLatin1String("close box"))
                    window.close();
                else
                    mirltest::clickButton(&window, way);
            });
            clickEntry(*w_, 1, 4);
            QCOMPARE(shown(QStringLiteral("FmirlC")), time + 1);
        }
        bool dataPartClosed = false;
        mirltest::whenShown(QStringLiteral("FmirlCQ"), [&](QWidget *w) {
            auto &prompt = *qobject_cast<backup::FmirlCQ *>(w);
            dataPartClosed = !prompt.btnSave->isEnabled() && !prompt.txtDirSave->isEnabled() &&
                             !prompt.btnParcDir->isEnabled();
            // Neither Enter nor a click on Save copies; the prompt stays until the user goes on.
            QTest::keyClick(&prompt, Qt::Key_Return);
            QTest::mouseClick(prompt.btnSave, Qt::LeftButton);
            QVERIFY(prompt.isVisible());
            mirltest::clickButton(&prompt, QStringLiteral("btnNoSave"));
        });
        quit();
        QCOMPARE(shown(QStringLiteral("FmirlCQ")), prompted ? 1 : 0);
        QCOMPARE(dataPartClosed, prompted);
        QVERIFY(!w_->isVisible());
        QCOMPARE(
            QDir(core::AppDir).entryList({QStringLiteral("*.MBK"), QStringLiteral("*.PRM")}, QDir::Files),
            QStringList{});
        QCOMPARE(core::SettingGet(QStringLiteral("Backup"), QString()), QString());
    }

    // After a change written to the data file the prompt comes at quit for every user; only
    // those who may back the data file up in the backup window can copy it here. A reader
    // writes nothing: the change is a writer's, who then handed over to the reader.
    void afterAChangeThePromptCopiesForThoseWhoMay_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("copies");
        QTest::newRow("owner of a local file") << "ALL" << true;
        QTest::newRow("administrator") << "ADM" << true;
        QTest::newRow("writer") << "ECR" << false;
        QTest::newRow("reader, after a writer") << "LEC" << false;
    }
    void afterAChangeThePromptCopiesForThoseWhoMay()
    {
        QFETCH(QString, rights);
        QFETCH(bool, copies);
        logInAs(rights == QLatin1String("LEC") ? QStringLiteral("ECR") : rights);
        db::TypMetRow type;
        type.TMtLib = QStringLiteral("Gibier");
        db::TypMetAdd(type);
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        logInAs(rights);
        QString proposed;
        mirltest::whenShown(QStringLiteral("FmirlCQ"), [&](QWidget *w) {
            auto &prompt = *qobject_cast<backup::FmirlCQ *>(w);
            proposed = prompt.txtDirSave->text();
            QCOMPARE(prompt.btnSave->isEnabled(), copies);
            QCOMPARE(prompt.txtDirSave->isEnabled(), copies);
            QCOMPARE(prompt.btnParcDir->isEnabled(), copies);
            QTest::keyClick(&prompt, Qt::Key_Return);
            if (prompt.isVisible()) mirltest::clickButton(&prompt, QStringLiteral("btnNoSave"));
        });
        quit();
        QCOMPARE(shown(QStringLiteral("FmirlCQ")), 1);
        QVERIFY(!w_->isVisible());
        QCOMPARE(db::DataDirty, QStringLiteral("0"));
        if (copies) {
            QCOMPARE(backups(), QStringList{proposed.mid(core::AppDir.size())});
            QVERIFY(backup::soundDatabase(proposed, backup::CopyKind::DataFile));
            QCOMPARE(core::SettingGet(QStringLiteral("Backup"), QString()), proposed);
        } else {
            QVERIFY(backups().isEmpty());
            QCOMPARE(core::SettingGet(QStringLiteral("Backup"), QString()), QString());
        }
    }
};

MIRL_TEST_CLASS(TestBackupPrompt)
#include "backup_prompt_test.moc"
