// The restore window as its user meets it: a backup put back in place of the data file, of
// the settings or of both, the replaced files kept and the program started anew; a backup
// that is not a sound database of its kind refused before anything is touched.

#include "support/data_file_fixture.h"
#include "support/program_folder.h"
#include "support/saving_copies.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/backup/backup_copy.h"
#include "data/backup/restore_journal.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/startup_state.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "ui/backup/program_restart.h"
#include "ui/messages/error_window.h"
#include "windows/backup/restore_window.h"
#include "windows/main/start_procedure.h"
#include "windows/table/window_table.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlDatabase>
#include <QTest>

#include <cerrno>
#include <functional>
#include <optional>
#include <stdexcept>
#include <unistd.h>

class TestRestoreWindow : public QObject
{
    Q_OBJECT

    QStringList started_;

    static void openWindow(const std::function<void(backup::FmirlCR &)> &drive)
    {
        mirltest::whenShown(QStringLiteral("FmirlCR"), [drive](QWidget *w) {
            auto &window = *qobject_cast<backup::FmirlCR *>(w);
            drive(window);
            if (window.isVisible()) QTest::keyClick(&window, Qt::Key_Escape);
        });
        QVERIFY(mainwin::showChosenWindow(QStringLiteral("FmirlCR")));
    }

    static void type(QLineEdit *box, const QString &text)
    {
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    // The files kept beside the file under its name and a stamp.
    static QStringList keptBeside(const QString &file)
    {
        const QFileInfo info(file);
        return info.dir().entryList({info.fileName() + QStringLiteral(".??????????????")}, QDir::Files);
    }

    static int countries() { return cellar::count(QStringLiteral("Pays")); }

    // Restore clicked in the window, its question answered Yes.
    static void restoreWithYes()
    {
        mirltest::answerMessage(QStringLiteral("btnYes"));
        openWindow([](backup::FmirlCR &w) { mirltest::clickButton(&w, QStringLiteral("btnRestore")); });
    }

    // Backups of the data file and the settings as they are, named in the settings; then a
    // country and a setting that only the files of now hold.
    static void makeBackups()
    {
        core::BackupPath = core::AppDir + QStringLiteral("SaveMirl20240301100000.MBK");
        core::BackupSPath = core::AppDir + QStringLiteral("SaveMirl20240301100000.PRM");
        backup::copyVerified(db::DbPath, core::BackupPath, backup::CopyKind::DataFile, true, {});
        backup::copyVerified(db::SystPath, core::BackupSPath, backup::CopyKind::Settings, true, {});
        cellar::addRow(QStringLiteral("Pays"), {{QStringLiteral("PayLib"), QStringLiteral("Chili")}});
        core::SettingSave(QStringLiteral("Marker"), QStringLiteral("after"));
    }

    // The program started anew on its folder, as far as its main window; the messages of
    // that start are the only ones shown, the first of them answered with `answer` if given.
    static bool startAgain(const QString &answer = {})
    {
        // A window that goes may take others with it.
        QList<QPointer<QWidget>> all;
        for (QWidget *w : QApplication::topLevelWidgets())
            all.append(w);
        for (const QPointer<QWidget> &w : std::as_const(all))
            if (w && w->objectName() == QLatin1String("Fmirl1")) delete w.data();
        mirltest::clearShownWindows();
        if (!answer.isEmpty()) mirltest::answerMessage(answer);
        core::SettingClose();
        db::resetConnectionState();
        core::resetGlobals();
        return core::StartProcedure(false) == -1;
    }

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        cellar::use();
        mirltest::clearShownWindows();
        started_.clear();
        backup::StartProgramHook = [this](const QString &, const QStringList &arguments) {
            started_ = arguments;
        };
    }
    void cleanup()
    {
        backup::StartProgramHook = nullptr;
        backup::JournalWrittenHook = nullptr;
        backup::BetweenSwapsHook = nullptr;
        backup::HardLinkHook = nullptr;
    }

    // A swap that fails is told in the error window with the step it failed in, not with
    // a step of earlier work; the files stay as they were and the program goes on.
    void aFailedSwapIsToldWithItsStep()
    {
        makeBackups();
        const QByteArray dataBefore = mirltest::readFile(db::DbPath);
        backup::HardLinkHook = [](const char *, const char *) {
            errno = EIO;
            return -1;
        };
        core::ErrStep = QStringLiteral("A colour has no label in the language of Mirl.");
        QString details;
        mirltest::whenShown(QStringLiteral("Fmirl20"), [&](QWidget *w) {
            details = core::Fmirl20::detailsText();
            w->close();
        });
        restoreWithYes();
        QVERIFY2(details.endsWith(QStringLiteral("Comment      : Remplacement des fichiers")),
                 qPrintable(details));
        QVERIFY(started_.isEmpty());
        QCOMPARE(keptBeside(db::DbPath).size(), 0);
        QVERIFY(!QFile::exists(backup::restoreJournalPath()));
        QVERIFY(db::BaseOpen);
        QCOMPARE(core::SettingGetDirect(QStringLiteral("Marker"), QStringLiteral("none")),
                 QStringLiteral("after"));
        db::CloseBase();
        QCOMPARE(mirltest::readFile(db::DbPath), dataBefore);
    }

    // A restore of the data file while another copy of the program holds it for a save, or
    // reads it (a report under way): the message says so, no file is replaced (nor the
    // settings restored with it), the window stays; once the file is free, Restore puts the
    // backups back and starts anew.
    void aRestoreWhileTheOtherCopyHoldsTheDataFileCanBeMadeAgain_data()
    {
        QTest::addColumn<bool>("settings");
        QTest::addColumn<mirltest::Hold>("hold");
        QTest::newRow("data file, saving") << false << mirltest::Hold::Saving;
        QTest::newRow("data file, reading") << false << mirltest::Hold::Reading;
        QTest::newRow("data file and settings, saving") << true << mirltest::Hold::Saving;
        QTest::newRow("data file and settings, reading") << true << mirltest::Hold::Reading;
    }
    void aRestoreWhileTheOtherCopyHoldsTheDataFileCanBeMadeAgain()
    {
        QFETCH(bool, settings);
        QFETCH(mirltest::Hold, hold);
        const int countriesThen = countries();
        makeBackups();
        const QByteArray dataBefore = mirltest::readFile(db::DbPath);
        std::optional<mirltest::OtherCopyHolds> other;
        QStringList told;
        bool stayed = false;
        openWindow([&](backup::FmirlCR &w) {
            if (!settings) QTest::mouseClick(w.lblChkSys, Qt::LeftButton);
            other.emplace(hold);
            mirltest::answerMessage(QStringLiteral("btnYes"));
            mirltest::clickButton(&w, QStringLiteral("btnRestore"));
            told = mirltest::shownMessages();
            stayed = w.isVisible() && w.btnRestore->isEnabled() && w.txtBdd->text() == core::BackupPath;
            QCOMPARE(mirltest::readFile(db::DbPath), dataBefore);
            QCOMPARE(keptBeside(db::DbPath).size(), 0);
            QCOMPARE(keptBeside(db::SystPath).size(), 0);
            QVERIFY(!QFile::exists(backup::restoreBegunPath()));
            QVERIFY(started_.isEmpty());

            other.reset();
            mirltest::answerMessage(QStringLiteral("btnYes"));
            mirltest::answerMessage(QStringLiteral("btnOK"));
            mirltest::clickButton(&w, QStringLiteral("btnRestore"));
        });
        QCOMPARE(told.size(), 2);
        QCOMPARE(told.constLast(), mirltest::fileInUseMessage(core::InputKept::No));
        QVERIFY(stayed);
        QVERIFY(!started_.isEmpty());
        QCOMPARE(keptBeside(db::DbPath).size(), 1);
        QCOMPARE(keptBeside(db::SystPath).size(), settings ? 1 : 0);
        db::OpenMda();
        db::zzInitmirl();
        QCOMPARE(countries(), countriesThen);
    }

    // A copy started in the development mode starts its successor in that mode.
    void theNewCopyKeepsTheDevelopmentMode_data()
    {
        QTest::addColumn<bool>("devMode");
        QTest::newRow("in use") << false;
        QTest::newRow("development") << true;
    }
    void theNewCopyKeepsTheDevelopmentMode()
    {
        QFETCH(bool, devMode);
        core::DevMode = devMode;
        backup::RestartProgram(QStringLiteral("1"));
        QStringList arguments{QStringLiteral("/updaterestart"),
                              QString::number(QCoreApplication::applicationPid())};
        if (devMode) arguments << QStringLiteral("--dev");
        QCOMPARE(started_, arguments);
    }

    void restoresAndStartsAnew_data()
    {
        QTest::addColumn<bool>("data");
        QTest::addColumn<bool>("settings");
        QTest::addColumn<bool>("hardLinks");
        QTest::newRow("data file") << true << false << true;
        QTest::newRow("settings") << false << true << true;
        QTest::newRow("both") << true << true << true;
        // FAT and exFAT refuse a second name to a file.
        QTest::newRow("both, on a disk without hard links") << true << true << false;
    }
    void restoresAndStartsAnew()
    {
        QFETCH(bool, data);
        QFETCH(bool, settings);
        QFETCH(bool, hardLinks);
        if (!hardLinks)
            backup::HardLinkHook = [](const char *, const char *) {
                errno = EPERM;
                return -1;
            };
        const int countriesThen = countries();
        makeBackups();
        const int endsBefore = mirltest::endProgramCount();

        if (data) mirltest::answerMessage(QStringLiteral("btnYes"));
        mirltest::answerMessage(QStringLiteral("btnOK"));
        // While the copies are made, the restore's record names the files they replace.
        QStringList namedDuringCopies;
        openWindow([&](backup::FmirlCR &w) {
            QCOMPARE(w.txtBdd->text(), core::BackupPath);
            QCOMPARE(w.txtSys->text(), core::BackupSPath);
            if (!data) QTest::mouseClick(w.imgChkBdd, Qt::LeftButton);
            if (!settings) QTest::mouseClick(w.lblChkSys, Qt::LeftButton);
            connect(w.pgbCopy, &QProgressBar::valueChanged, &w, [&] {
                if (namedDuringCopies.isEmpty())
                    namedDuringCopies = QString::fromUtf8(mirltest::readFile(backup::restoreBegunPath()))
                                            .split(u'\n', Qt::SkipEmptyParts);
            });
            mirltest::clickButton(&w, QStringLiteral("btnRestore"));
            QVERIFY(!w.isVisible());
        });
        QStringList named{QStringLiteral("mirl restore begun 1")};
        if (data) named.append(QString::fromUtf8(QFile::encodeName(db::DbPath).toPercentEncoding()));
        if (settings) named.append(QString::fromUtf8(QFile::encodeName(db::SystPath).toPercentEncoding()));
        QCOMPARE(namedDuringCopies, named + QStringList{QStringLiteral("end")});
        QVERIFY(!QFile::exists(backup::restoreBegunPath()));
        QCOMPARE(db::DataDirty, QStringLiteral("0"));
        QCOMPARE(started_, (QStringList{QStringLiteral("/updaterestart"),
                                        QString::number(QCoreApplication::applicationPid())}));
        QCOMPARE(mirltest::endProgramCount(), endsBefore + 1);
        QCOMPARE(keptBeside(db::DbPath).size(), data ? 1 : 0);
        QCOMPARE(keptBeside(db::SystPath).size(), settings ? 1 : 0);

        // The new start finds the restored files and waits for this copy's lock.
        db::OpenMda();
        db::zzInitmirl();
        QCOMPARE(countries(), data ? countriesThen : countriesThen + 1);
        QCOMPARE(core::SettingGetDirect(QStringLiteral("Marker"), QStringLiteral("none")),
                 settings ? QStringLiteral("none") : QStringLiteral("after"));
        QCOMPARE(core::SettingGetDirect(QStringLiteral("Update"), QString()), QStringLiteral("1"));
    }

    // A data file opened through a symbolic link is restored where the link leads: the link
    // stays, the replaced file is kept beside the file it names, and the saves made after the
    // restore reach that file.
    void aDataFileReachedThroughALinkStaysLinked()
    {
        const QString real = core::AppDir + QStringLiteral("real 🍷/Cave.mdb");
        const QString link = core::AppDir + QStringLiteral("link/Cave.mdb");
        QVERIFY(QDir().mkpath(QFileInfo(real).absolutePath()));
        QVERIFY(QDir().mkpath(QFileInfo(link).absolutePath()));
        db::CloseBase();
        QVERIFY(QFile::copy(core::AppDir + QStringLiteral("mirltest.mdb"), real));
        QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(QFile::link(real, link));
        db::DataFilePath = link;
        db::zzInitmirl();
        QCOMPARE(db::DbPath, link);
        const int countriesThen = countries();
        makeBackups();

        mirltest::answerMessage(QStringLiteral("btnYes"));
        mirltest::answerMessage(QStringLiteral("btnOK"));
        openWindow([](backup::FmirlCR &w) {
            QTest::mouseClick(w.lblChkSys, Qt::LeftButton);
            mirltest::clickButton(&w, QStringLiteral("btnRestore"));
            QVERIFY(!w.isVisible());
        });
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), real);
        QCOMPARE(keptBeside(real).size(), 1);
        QVERIFY(keptBeside(link).isEmpty());
        QVERIFY(!QFile::exists(backup::restoreJournalPath()));

        db::OpenMda();
        db::DataFilePath = link;
        db::zzInitmirl();
        QCOMPARE(countries(), countriesThen);
        cellar::addRow(QStringLiteral("Pays"), {{QStringLiteral("PayLib"), QStringLiteral("Japon")}});
        db::CloseBase();
        const QString conn = mirltest::openFile(real);
        QCOMPARE(mirltest::rowCount(conn, QStringLiteral("Pays")), countriesThen + 1);
        mirltest::closeFile(real);
    }

    // A restore stopped between its swaps, the data file reached through a relative link to
    // a link and the settings file through a link of its own, is finished at the next start
    // where the links lead: the links stay, and the files they name are the restored ones.
    void aRestoreThroughLinksStoppedBetweenItsSwapsIsFinishedAtTheNextStart()
    {
        const QString folder = core::AppDir + QStringLiteral("real 🍷/");
        const QString real = folder + QStringLiteral("Cave.mdb");
        const QString middle = core::AppDir + QStringLiteral("mid/Cave.mdb");
        const QString link = core::AppDir + QStringLiteral("link/Cave.mdb");
        const QString settings = core::AppDir + QStringLiteral("Syst.Mda");
        const QString realSettings = folder + QStringLiteral("Syst.Mda");
        for (const QString &f : {real, middle, link})
            QVERIFY(QDir().mkpath(QFileInfo(f).absolutePath()));
        db::CloseBase();
        core::SettingClose();
        db::resetConnectionState();
        QVERIFY(QFile::copy(core::AppDir + QStringLiteral("mirltest.mdb"), real));
        QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner);
        QVERIFY(QFile::link(real, middle));
        QVERIFY(::symlink("../mid/Cave.mdb", QFile::encodeName(link).constData()) == 0);
        QVERIFY(QFile::rename(settings, realSettings));
        QVERIFY(::symlink("real 🍷/Syst.Mda", QFile::encodeName(settings).constData()) == 0);
        db::OpenMda();
        core::SettingSave(QStringLiteral("FicPath"), link);
        db::DataFilePath = link;
        db::zzInitmirl();
        QCOMPARE(db::DbPath, link);
        const int countriesThen = countries();
        makeBackups();
        backup::BetweenSwapsHook = [] { throw std::runtime_error("stopped"); };
        restoreWithYes();
        backup::BetweenSwapsHook = nullptr;
        QVERIFY(QFile::exists(backup::restoreJournalPath()));

        QVERIFY(startAgain());
        // Told finished, naming the files the links name.
        QCOMPARE(mirltest::shownMessages().size(), 1);
        QVERIFY(mirltest::shownMessages().constFirst().contains(
            core::ResString(QStringLiteral("FmirlCR4104mes"))));
        QCOMPARE(db::DbPath, link);
        QCOMPARE(countries(), countriesThen);
        QCOMPARE(core::SettingGetDirect(QStringLiteral("Marker"), QStringLiteral("none")),
                 QStringLiteral("none"));
        for (const QString &l : {link, middle, settings})
            QVERIFY2(QFileInfo(l).isSymLink(), qPrintable(l));
        QCOMPARE(QFileInfo(link).canonicalFilePath(), real);
        QCOMPARE(QFileInfo(settings).canonicalFilePath(), realSettings);
        QCOMPARE(keptBeside(real).size(), 1);
        QCOMPARE(keptBeside(realSettings).size(), 1);
        QVERIFY(!QFile::exists(backup::restoreJournalPath()));
    }

    // The program stopped once the journal of a restore was written: between its two swaps
    // (the data file swapped, the settings not), or before the first. The next start finishes
    // the restore when the copies are still at hand, and otherwise undoes it; either way it
    // says so, and the pair is that of one restore or of none. Another copy of the program,
    // on the same data file, that saved in it meanwhile keeps its saves: a restore stopped
    // before the data file's swap is then undone, and the user is told why.
    void aRestoreStoppedOnceItsJournalIsWrittenIsPutRightAtTheNextStart_data()
    {
        QTest::addColumn<bool>("beforeSwaps");
        QTest::addColumn<bool>("copyLost");
        QTest::addColumn<int>("saves");
        QTest::addColumn<QString>("told");
        QTest::newRow("between the swaps, finished") << false << false << 0 << "FmirlCR4104mes";
        QTest::newRow("between the swaps, undone") << false << true << 0 << "FmirlCR4106mes";
        QTest::newRow("before the swaps, no save since") << true << false << 0 << "FmirlCR4104mes";
        QTest::newRow("before the swaps, three saves since")
            << true << false << 3 << "FmirlCR4122mes FmirlCR4124mes";
    }
    void aRestoreStoppedOnceItsJournalIsWrittenIsPutRightAtTheNextStart()
    {
        QFETCH(bool, beforeSwaps);
        QFETCH(bool, copyLost);
        QFETCH(int, saves);
        QFETCH(QString, told);
        const bool restored = told == QLatin1String("FmirlCR4104mes");
        const int countriesThen = countries();
        makeBackups();
        std::function<void()> &stop = beforeSwaps ? backup::JournalWrittenHook : backup::BetweenSwapsHook;
        stop = [] { throw std::runtime_error("stopped"); };
        restoreWithYes();
        stop = nullptr;
        QVERIFY(started_.isEmpty());
        const QString dataFile = db::DbPath;
        const QString settings = db::SystPath;
        QVERIFY(QFile::exists(backup::restoreJournalPath()));
        QCOMPARE(keptBeside(dataFile).size(), beforeSwaps ? 0 : 1);
        QCOMPARE(keptBeside(settings).size(), 0);
        if (copyLost) QVERIFY(QFile::remove(backup::workFileOf(settings)));
        // The other copy, each save a transaction of its own.
        const QString other = mirltest::openFile(dataFile);
        for (int i = 0; i < saves; ++i)
            mirltest::addRow(other, QStringLiteral("Pays"), {{QStringLiteral("PayLib"), QString::number(i)}});
        mirltest::closeFile(dataFile);

        QVERIFY(startAgain());
        QStringList toldParts;
        for (const QString &key : told.split(u' '))
            toldParts.append(core::ResString(key));
        const QString toldText = toldParts.join(u' ');
        const QString crLf = QStringLiteral("\r\n");
        QCOMPARE(mirltest::shownMessages(), QStringList{core::ResString(QStringLiteral("FmirlCR4102mes")) +
                                                        crLf + toldText + crLf + dataFile + crLf + settings});
        QCOMPARE(mirltest::shownWindows().constFirst().heading,
                 core::ResString(QStringLiteral("FmirlCR4100mes")));
        QCOMPARE(countries(), restored ? countriesThen : countriesThen + 1 + saves);
        QCOMPARE(core::SettingGetDirect(QStringLiteral("Marker"), QStringLiteral("none")),
                 restored ? QStringLiteral("none") : QStringLiteral("after"));
        QCOMPARE(keptBeside(dataFile).size(), restored ? 1 : 0);
        QCOMPARE(keptBeside(settings).size(), restored ? 1 : 0);
        QVERIFY(!QFile::exists(backup::restoreJournalPath()));
        for (const QString &target : {dataFile, settings})
            QVERIFY(!QFile::exists(backup::workFileOf(target)));

        // Said once: the start after has nothing to put right.
        QVERIFY(startAgain());
        QVERIFY(mirltest::shownMessages().isEmpty());
    }

    // What the journal keeps of the data file is read without letting the file go: up to its
    // swap, another copy of the program (another process) finds it locked; so too in a run
    // whose start finished a restore stopped between its swaps, whose checked copy is the
    // data file now.
    void theDataFileStaysHeldUpToItsSwap_data()
    {
        QTest::addColumn<bool>("afterARestoreFinished");
        QTest::newRow("first restore of the run") << false;
        QTest::newRow("after a start that finished a restore") << true;
    }
    void theDataFileStaysHeldUpToItsSwap()
    {
        QFETCH(bool, afterARestoreFinished);
        makeBackups();
        if (afterARestoreFinished) {
            backup::BetweenSwapsHook = [] { throw std::runtime_error("stopped"); };
            restoreWithYes();
            backup::BetweenSwapsHook = nullptr;
            QVERIFY(startAgain());
            QCOMPARE(mirltest::shownMessages().size(), 1);
            QVERIFY(!QFile::exists(backup::restoreJournalPath()));
            makeBackups();
        }
        const QString dataFile = db::DbPath;
        bool locked = false;
        backup::JournalWrittenHook = [&] { locked = mirltest::lockedForOtherProcesses(dataFile); };
        restoreWithYes();
        QVERIFY(locked);
        QCOMPARE(started_, (QStringList{QStringLiteral("/updaterestart"),
                                        QString::number(QCoreApplication::applicationPid())}));
        // Two restores within a second keep the second file under a name of its own.
        if (!afterARestoreFinished) QCOMPARE(keptBeside(dataFile).size(), 1);
    }

    // A restore stopped between its swaps whose data file's disk is away at the next start:
    // the start names the folder and asks whether to give the restore up. No ends the program
    // and leaves everything to a start with the disk back; Yes puts back what can be reached
    // (here the settings' copy goes), leaves the disk away as it is, and the start goes on.
    void aRestoreWhoseDiskIsAwayMayBeGivenUp_data()
    {
        QTest::addColumn<bool>("givenUp");
        QTest::newRow("waited for") << false;
        QTest::newRow("given up") << true;
    }
    void aRestoreWhoseDiskIsAwayMayBeGivenUp()
    {
        QFETCH(bool, givenUp);
        makeBackups();
        const QString disk = core::AppDir + QStringLiteral("disk");
        QVERIFY(QDir().mkpath(disk));
        QVERIFY(QFile::copy(db::DbPath, disk + QStringLiteral("/cave.mdb")));
        db::DbPath = disk + QStringLiteral("/cave.mdb");
        backup::BetweenSwapsHook = [] { throw std::runtime_error("stopped between the swaps"); };
        restoreWithYes();
        backup::BetweenSwapsHook = nullptr;
        const QString settingsCopy = backup::workFileOf(db::SystPath);
        QVERIFY(QFile::exists(settingsCopy));
        QVERIFY(QDir().rename(disk, core::AppDir + QStringLiteral("away")));

        QCOMPARE(startAgain(givenUp ? QStringLiteral("btnYes") : QStringLiteral("btnNo")), givenUp);
        const QString crLf = QStringLiteral("\r\n");
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{core::ResString(QStringLiteral("FmirlCR4102mes")) + crLf +
                             core::ResString(QStringLiteral("FmirlCR4112mes")) + crLf + disk + crLf +
                             core::ResString(QStringLiteral("FmirlCR4114mes")) + crLf +
                             core::ResString(QStringLiteral("FmirlCR4116mes")) + crLf +
                             core::ResString(QStringLiteral("FmirlCR4118mes"))});
        QCOMPARE(mirltest::shownWindows().constFirst().heading,
                 core::ResString(QStringLiteral("FmirlCR4100mes")));
        QCOMPARE(QFile::exists(backup::restoreJournalPath()), !givenUp);
        QCOMPARE(QFile::exists(settingsCopy), !givenUp);
        if (!givenUp) return;
        QCOMPARE(core::SettingGetDirect(QStringLiteral("Marker"), QStringLiteral("none")),
                 QStringLiteral("after"));
        QVERIFY(QFile::exists(core::AppDir + QStringLiteral("away/cave.mdb")));

        // Given up once: the start after has nothing to ask.
        QVERIFY(startAgain());
        QVERIFY(mirltest::shownMessages().isEmpty());
    }

    // A restore stopped among its copies: the next start removes them and says that no file
    // had changed.
    void aRestoreStoppedAmongItsCopiesIsToldAtTheNextStart()
    {
        const QByteArray settingsBefore = mirltest::readFile(db::SystPath);
        const QString dataFile = db::DbPath;
        const QString settings = db::SystPath;
        backup::markRestoreBegun({dataFile, settings});
        QVERIFY(QFile::copy(dataFile, backup::workFileOf(dataFile)));

        QVERIFY(startAgain());
        const QString crLf = QStringLiteral("\r\n");
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{core::ResString(QStringLiteral("FmirlCR4102mes")) + crLf +
                             core::ResString(QStringLiteral("FmirlCR4120mes")) + crLf + dataFile + crLf +
                             settings});
        QVERIFY(!QFile::exists(backup::workFileOf(dataFile)));
        QVERIFY(!QFile::exists(backup::restoreBegunPath()));
        QVERIFY(startAgain());
        QVERIFY(mirltest::shownMessages().isEmpty());
    }

    // Restores made in one second keep every replaced file, under a name of its own; the
    // clash is found before anything is swapped, whichever of the two files it concerns.
    void restoresInOneSecondKeepEveryReplacedFile_data()
    {
        QTest::addColumn<bool>("dataTaken");
        QTest::addColumn<bool>("settingsTaken");
        QTest::newRow("data file's name taken") << true << false;
        QTest::newRow("settings' name taken") << false << true;
        QTest::newRow("both names taken") << true << true;
    }
    void restoresInOneSecondKeepEveryReplacedFile()
    {
        QFETCH(bool, dataTaken);
        QFETCH(bool, settingsTaken);
        const int countriesThen = countries();
        makeBackups();
        const QByteArray dataBefore = mirltest::readFile(db::DbPath);
        // The files an earlier restore kept, for every second the restore may take.
        const QDateTime now = QDateTime::currentDateTime();
        QStringList earlier;
        for (int second = -1; second < 60; ++second) {
            const QString stamp = u'.' + now.addSecs(second).toString(QStringLiteral("yyyyMMddHHmmss"));
            if (dataTaken) earlier.append(db::DbPath + stamp);
            if (settingsTaken) earlier.append(db::SystPath + stamp);
        }
        for (const QString &path : std::as_const(earlier)) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("kept by an earlier restore");
        }

        mirltest::answerMessage(QStringLiteral("btnYes"));
        mirltest::answerMessage(QStringLiteral("btnOK"));
        openWindow([&](backup::FmirlCR &w) { mirltest::clickButton(&w, QStringLiteral("btnRestore")); });
        QCOMPARE(started_.size(), 2);
        for (const QString &path : std::as_const(earlier))
            QCOMPARE(mirltest::readFile(path), QByteArray("kept by an earlier restore"));
        const auto keptNow = [](const QString &file, bool taken) {
            const QFileInfo info(file);
            const QStringList kept =
                info.dir().entryList({info.fileName() + (taken ? QStringLiteral(".??????????????-2")
                                                               : QStringLiteral(".??????????????"))},
                                     QDir::Files);
            return kept.size() == 1 ? info.dir().filePath(kept.first()) : QString();
        };
        QCOMPARE(mirltest::readFile(keptNow(db::DbPath, dataTaken)), dataBefore);
        // The window's frame has written its place in the settings since: the kept settings
        // are those of before the restore by what they hold.
        {
            QSqlDatabase kept =
                db::openSqliteFile(QStringLiteral("kept"), keptNow(db::SystPath, settingsTaken));
            QCOMPARE(db::scalar(QStringLiteral("SELECT SetLib FROM Setting WHERE SetCle = 'Marker'"), {},
                                QStringLiteral("kept"))
                         .toString(),
                     QStringLiteral("after"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("kept"));

        db::OpenMda();
        db::zzInitmirl();
        QCOMPARE(countries(), countriesThen);
        QCOMPARE(core::SettingGetDirect(QStringLiteral("Marker"), QStringLiteral("none")),
                 QStringLiteral("none"));
    }

    // What is told of each: the texts of the message. A sound backup at a path longer than the
    // engine opens cannot be checked there: told so, with what to do.
    void unsoundBackupsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("told");
        const QStringList unsound{QStringLiteral("FmirlCR2244mes")};
        QTest::newRow("truncated backup") << "truncated" << unsound;
        QTest::newRow("not a database") << "text" << unsound;
        QTest::newRow("Windows-era data file") << "jet" << unsound;
        QTest::newRow("settings as data") << "settings" << unsound;
        QTest::newRow("a sound backup at a path too long")
            << "long path"
            << QStringList{QStringLiteral("MdbMirl3170mes"), QStringLiteral("MdbMirl3176mes"),
                           QStringLiteral("MdbMirl3184mes")};
    }
    void unsoundBackupsRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, told);
        QString folder = core::AppDir;
        if (kind == QLatin1String("long path")) {
            while (folder.size() < 520)
                folder += QString(200, u'd') + u'/';
            QVERIFY(QDir().mkpath(folder));
        }
        const QString backupFile = folder + QStringLiteral("SaveMirl20240301100000.MBK");
        QByteArray content;
        if (kind == QLatin1String("truncated")) {
            content = mirltest::readFile(db::DbPath);
            content.truncate(content.size() / 2);
        } else if (kind == QLatin1String("text")) {
            content = QByteArray(4096, 'z');
        } else if (kind == QLatin1String("jet")) {
            content = QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(4076, '\0');
        } else if (kind == QLatin1String("long path")) {
            content = mirltest::readFile(db::DbPath);
        } else {
            content = mirltest::readFile(db::SystPath);
        }
        {
            QFile f(backupFile);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const QByteArray before = mirltest::readFile(db::DbPath);
        openWindow([&](backup::FmirlCR &w) {
            QTest::mouseClick(w.imgChkSys, Qt::LeftButton);
            // A backup outside the program folder is not proposed: its part ticked by the user.
            if (!w.txtBdd->isEnabled()) QTest::mouseClick(w.imgChkBdd, Qt::LeftButton);
            type(w.txtBdd, backupFile);
            mirltest::clickButton(&w, QStringLiteral("btnRestore"));
            QVERIFY(w.isVisible());
        });
        const QStringList shown = mirltest::shownMessages();
        QCOMPARE(shown.size(), 1);
        for (const QString &key : std::as_const(told))
            QVERIFY2(shown.first().contains(core::ResString(key)), qPrintable(shown.first()));
        QCOMPARE(mirltest::readFile(db::DbPath), before);
        QVERIFY(keptBeside(db::DbPath).isEmpty());
        QVERIFY(started_.isEmpty());
        QVERIFY(db::BaseOpen);
    }

    // The data file is replaced only by a user who administers it; the settings part, this
    // copy's own, stays open to every user: a settings backup restored by a reader too.
    void rights_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("dataOpen");
        QTest::newRow("local user") << "ALL" << true;
        QTest::newRow("administrator") << "ADM" << true;
        QTest::newRow("writer") << "ECR" << false;
        QTest::newRow("reader") << "LEC" << false;
        QTest::newRow("rights unknown") << "XXX" << false;
    }
    void rights()
    {
        QFETCH(QString, rights);
        QFETCH(bool, dataOpen);
        for (const char *name :
             {"SaveMirl20230105100000", "SaveMirl20240312083000", "SaveMirl20231120231500"})
            for (const char *ext : {".MBK", ".PRM"})
                QFile::copy(ext == QByteArray(".MBK") ? db::DbPath : db::SystPath,
                            core::AppDir + QLatin1String(name) + QLatin1String(ext));
        const int countriesThen = countries();
        cellar::addRow(QStringLiteral("Pays"), {{QStringLiteral("PayLib"), QStringLiteral("Chili")}});
        core::SettingSave(QStringLiteral("Marker"), QStringLiteral("after"));
        db::UserRights = rights;
        mirltest::answerMessage(QStringLiteral("btnOK"));
        openWindow([&](backup::FmirlCR &w) {
            // No backup named in the settings: the newest of the program folder.
            QCOMPARE(w.txtBdd->text(), core::AppDir + QStringLiteral("SaveMirl20240312083000.MBK"));
            QCOMPARE(w.txtSys->text(), core::AppDir + QStringLiteral("SaveMirl20240312083000.PRM"));
            for (QWidget *c : {static_cast<QWidget *>(w.imgChkBdd), static_cast<QWidget *>(w.lblChkBdd),
                               static_cast<QWidget *>(w.txtBdd), static_cast<QWidget *>(w.btnParcBdd)})
                QCOMPARE(c->isEnabled(), dataOpen);
            for (QWidget *c : {static_cast<QWidget *>(w.imgChkSys), static_cast<QWidget *>(w.lblChkSys),
                               static_cast<QWidget *>(w.txtSys), static_cast<QWidget *>(w.btnParcSys),
                               static_cast<QWidget *>(w.btnRestore)})
                QVERIFY(c->isEnabled());
            // The settings box unticked, then ticked again; a closed data box does not tick.
            QTest::mouseClick(w.imgChkSys, Qt::LeftButton);
            QCOMPARE(w.txtSys->isEnabled(), false);
            QCOMPARE(w.btnRestore->isEnabled(), dataOpen);
            QTest::mouseClick(w.imgChkBdd, Qt::LeftButton);
            QCOMPARE(w.txtBdd->isEnabled(), false);
            QCOMPARE(w.btnRestore->isEnabled(), false);
            QTest::mouseClick(w.lblChkSys, Qt::LeftButton);
            QVERIFY(w.txtSys->isEnabled());
            QVERIFY(w.btnRestore->isEnabled());
            mirltest::clickButton(&w, QStringLiteral("btnRestore"));
            QVERIFY(!w.isVisible());
        });
        // The settings restored alone, without a question, and the program started anew.
        QCOMPARE(mirltest::shownMessages(), QStringList{core::ResString(QStringLiteral("FmirlCR2282mes"))});
        QVERIFY(!started_.isEmpty());
        QCOMPARE(keptBeside(db::DbPath).size(), 0);
        QCOMPARE(keptBeside(db::SystPath).size(), 1);
        db::OpenMda();
        db::zzInitmirl();
        QCOMPARE(countries(), countriesThen + 1);
        QCOMPARE(core::SettingGetDirect(QStringLiteral("Marker"), QStringLiteral("none")),
                 QStringLiteral("none"));
    }
};

MIRL_TEST_CLASS(TestRestoreWindow)
#include "restore_window_test.moc"
