// A restore of the data file and the settings is whole or nothing: stopped between its swaps,
// or anywhere in the start that puts it right, the next start leaves the pair of one restore
// or of none, and says which.

#include "support/data_file_fixture.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"

#include "data/backup/backup_copy.h"
#include "data/backup/restore_journal.h"
#include "data/core/error.h"
#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/db/connection.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTest>

#include <cerrno>
#include <functional>
#include <stdexcept>
#include <unistd.h>

using Outcome = backup::RestoreRecovery::Outcome;
Q_DECLARE_METATYPE(Outcome)

class TestRestoreJournal : public QObject
{
    Q_OBJECT

    QString dataBackup_;
    QString settingsBackup_;
    QByteArray dataBefore_, settingsBefore_, dataBackupBytes_, settingsBackupBytes_;
    QVector<backup::RestoreSwap> swaps_;

    // Every file of the folder of the path but the journal, hidden ones included.
    static QStringList filesBeside(const QString &path)
    {
        QStringList files = QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
        files.removeAll(QFileInfo(backup::restoreJournalPath()).fileName());
        return files;
    }

    // The checked copies of both backups beside their files, and the names the files they
    // replace will be kept under.
    QVector<backup::RestoreSwap> preparedSwaps() const
    {
        const QDateTime now = QDateTime::currentDateTime();
        return {{false,
                 backup::copyToWorkFile(dataBackup_, db::DbPath, backup::CopyKind::DataFile, false, {}),
                 db::DbPath, backup::keptNameFor(db::DbPath, now)},
                {true,
                 backup::copyToWorkFile(settingsBackup_, db::SystPath, backup::CopyKind::Settings, false, {}),
                 db::SystPath, backup::keptNameFor(db::SystPath, now)}};
    }

    static QString away() { return core::AppDir + QStringLiteral("away"); }

    // Every file of the folder, hidden ones included, by name.
    static QMap<QString, QByteArray> filesIn(const QString &folder)
    {
        QMap<QString, QByteArray> files;
        for (const QString &f : QDir(folder).entryList(QDir::Files | QDir::Hidden))
            files.insert(f, mirltest::readFile(folder + u'/' + f));
        return files;
    }

    // A restore of a data file on a disk of its own and of the settings, stopped between its
    // swaps or once they are all made, and the disk taken away.
    QVector<backup::RestoreSwap> stopWithDataFileAway(bool bothSwapped)
    {
        const QString disk = core::AppDir + QStringLiteral("disk");
        if (!QDir().mkpath(disk)) return {};
        const QString dataFile = disk + QStringLiteral("/cave.mdb");
        QFile::copy(db::DbPath, dataFile);
        const QDateTime now = QDateTime::currentDateTime();
        const QVector<backup::RestoreSwap> swaps = {
            {false, backup::copyToWorkFile(dataBackup_, dataFile, backup::CopyKind::DataFile, false, {}),
             dataFile, backup::keptNameFor(dataFile, now)},
            {true,
             backup::copyToWorkFile(settingsBackup_, db::SystPath, backup::CopyKind::Settings, false, {}),
             db::SystPath, backup::keptNameFor(db::SystPath, now)}};
        backup::BetweenSwapsHook = [] { throw std::runtime_error("stopped"); };
        try {
            backup::swapWholeOrNothing(swaps);
        } catch (const std::runtime_error &) {
        }
        backup::BetweenSwapsHook = nullptr;
        if (bothSwapped) {
            const backup::RestoreSwap &s = swaps.at(1);
            ::link(QFile::encodeName(s.target).constData(), QFile::encodeName(s.kept).constData());
            ::rename(QFile::encodeName(s.work).constData(), QFile::encodeName(s.target).constData());
        }
        QDir().rename(disk, away());
        return swaps;
    }

    // A restore of both files stopped between its swaps: the data file is the backup's, the
    // settings are not swapped yet.
    void stopBetweenSwaps()
    {
        swaps_ = preparedSwaps();
        backup::BetweenSwapsHook = [] { throw std::runtime_error("stopped"); };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, backup::swapWholeOrNothing(swaps_));
        backup::BetweenSwapsHook = nullptr;
        QVERIFY(QFile::exists(backup::restoreJournalPath()));
        QCOMPARE(mirltest::readFile(db::DbPath), dataBackupBytes_);
        QCOMPARE(mirltest::readFile(db::SystPath), settingsBefore_);
    }

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        cellar::use();
        dataBackup_ = core::AppDir + QStringLiteral("SaveMirl20240301100000.MBK");
        settingsBackup_ = core::AppDir + QStringLiteral("SaveMirl20240301100000.PRM");
        backup::copyVerified(db::DbPath, dataBackup_, backup::CopyKind::DataFile, true, {});
        backup::copyVerified(db::SystPath, settingsBackup_, backup::CopyKind::Settings, true, {});
        cellar::addRow(QStringLiteral("Pays"), {{QStringLiteral("PayLib"), QStringLiteral("Chili")}});
        core::SettingSave(QStringLiteral("Marker"), QStringLiteral("after"));
        core::SettingClose();
        db::CloseBase();
        dataBefore_ = mirltest::readFile(db::DbPath);
        settingsBefore_ = mirltest::readFile(db::SystPath);
        dataBackupBytes_ = mirltest::readFile(dataBackup_);
        settingsBackupBytes_ = mirltest::readFile(settingsBackup_);
        QVERIFY(dataBefore_ != dataBackupBytes_);
        QVERIFY(settingsBefore_ != settingsBackupBytes_);
    }
    void cleanup()
    {
        backup::JournalWrittenHook = nullptr;
        backup::BetweenSwapsHook = nullptr;
        backup::HardLinkHook = nullptr;
        mirltest::closeFile(db::DbPath);
    }

    // Where the restore or the start before stopped, what the next start does, and whether
    // the pair is then the backups' (with the replaced files kept) or the files of before.
    void nextStartPutsThePairRight_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("between the swaps") << "between" << Outcome::Finished;
        QTest::newRow("inside the second swap, its file named twice") << "linked" << Outcome::Finished;
        QTest::newRow("inside the second swap, its file renamed (no hard links)")
            << "renamed" << Outcome::Finished;
        QTest::newRow("its file renamed, the settings copy lost") << "renamed, copy lost" << Outcome::Undone;
        QTest::newRow("its file renamed, the settings copy damaged")
            << "renamed, copy damaged" << Outcome::Undone;
        QTest::newRow("every swap made, the journal left") << "all swapped" << Outcome::Finished;
        QTest::newRow("the settings copy lost") << "copy lost" << Outcome::Undone;
        QTest::newRow("the settings copy damaged") << "copy damaged" << Outcome::Undone;
        QTest::newRow("an undo stopped after the data file went back") << "undo stopped" << Outcome::Undone;
        QTest::newRow("the journal damaged") << "journal damaged" << Outcome::Unreadable;
        QTest::newRow("another copy of the program runs") << "other copy" << Outcome::None;
    }
    void nextStartPutsThePairRight()
    {
        QFETCH(QString, state);
        QFETCH(Outcome, outcome);
        stopBetweenSwaps();
        const backup::RestoreSwap &data = swaps_.at(0);
        const backup::RestoreSwap &settings = swaps_.at(1);
        const auto name = [](const QString &p) { return QFile::encodeName(p); };
        if (state == QLatin1String("linked")) {
            QCOMPARE(::link(name(settings.target), name(settings.kept)), 0);
        } else if (state.startsWith(QLatin1String("renamed"))) {
            // A disk without hard links: the settings bear their kept name alone.
            QCOMPARE(::rename(name(settings.target), name(settings.kept)), 0);
            if (state.endsWith(QLatin1String("lost"))) QVERIFY(QFile::remove(settings.work));
            if (state.endsWith(QLatin1String("damaged")))
                QVERIFY(QFile::resize(settings.work, QFileInfo(settings.work).size() / 2));
        } else if (state == QLatin1String("all swapped")) {
            QCOMPARE(::link(name(settings.target), name(settings.kept)), 0);
            QCOMPARE(::rename(name(settings.work), name(settings.target)), 0);
        } else if (state == QLatin1String("copy lost")) {
            QVERIFY(QFile::remove(settings.work));
        } else if (state == QLatin1String("copy damaged")) {
            QVERIFY(QFile::resize(settings.work, QFileInfo(settings.work).size() / 2));
        } else if (state == QLatin1String("undo stopped")) {
            QVERIFY(QFile::remove(settings.work));
            QCOMPARE(::rename(name(data.kept), name(data.target)), 0);
        } else if (state == QLatin1String("journal damaged")) {
            QVERIFY(QFile::resize(backup::restoreJournalPath(),
                                  QFileInfo(backup::restoreJournalPath()).size() - 4));
        }
        const QStringList dataFolderThen = filesBeside(db::DbPath);
        const QByteArray dataThen = mirltest::readFile(db::DbPath);
        const QByteArray settingsThen = mirltest::readFile(db::SystPath);

        const backup::RestoreRecovery r =
            backup::recoverInterruptedRestore(state == QLatin1String("other copy"));
        QCOMPARE(r.outcome, outcome);
        if (outcome == Outcome::Finished || outcome == Outcome::Undone)
            QCOMPARE(r.targets, (QStringList{db::DbPath, db::SystPath}));

        if (outcome == Outcome::Finished) {
            QCOMPARE(mirltest::readFile(db::DbPath), dataBackupBytes_);
            QCOMPARE(mirltest::readFile(db::SystPath), settingsBackupBytes_);
            QCOMPARE(mirltest::readFile(data.kept), dataBefore_);
            QCOMPARE(mirltest::readFile(settings.kept), settingsBefore_);
        } else if (outcome == Outcome::Undone) {
            QCOMPARE(mirltest::readFile(db::DbPath), dataBefore_);
            QCOMPARE(mirltest::readFile(db::SystPath), settingsBefore_);
            QVERIFY(!QFile::exists(data.kept));
            QVERIFY(!QFile::exists(settings.kept));
        } else {
            // Left as they are; a journal that cannot be read is not read again.
            QCOMPARE(QFile::exists(backup::restoreJournalPath()), outcome == Outcome::None);
            QCOMPARE(mirltest::readFile(db::DbPath), dataThen);
            QCOMPARE(mirltest::readFile(db::SystPath), settingsThen);
            QCOMPARE(filesBeside(db::DbPath), dataFolderThen);
            return;
        }
        QVERIFY(!QFile::exists(data.work));
        QVERIFY(!QFile::exists(settings.work));
        QVERIFY(!QFile::exists(backup::restoreJournalPath()));

        // Put right once: the start after finds nothing to do.
        const QStringList folder = filesBeside(db::DbPath);
        QCOMPARE(backup::recoverInterruptedRestore(false).outcome, Outcome::None);
        QCOMPARE(filesBeside(db::DbPath), folder);
    }

    // A restore stopped once its journal was written, before its first swap (or between its
    // swaps), and another copy of the program saving in the data file afterwards: the next
    // start undoes a restore whose data file is not the one it began on, so that the other
    // copy's saves stay in it, and says so; it finishes one whose data file did not change,
    // or was already swapped (the saves are then in the backup's copy). A journal of an
    // earlier release, which cannot tell, is undone.
    void aDataFileChangedSinceTheRestoreBeganKeepsItsSaves_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QString>("since");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("no save since") << "journal"
                                       << "nothing" << Outcome::Finished;
        QTest::newRow("three saves since") << "journal"
                                           << "saves" << Outcome::DataFileChanged;
        QTest::newRow("a save under way") << "journal"
                                          << "saving" << Outcome::DataFileChanged;
        QTest::newRow("saves after the data file's swap") << "between"
                                                          << "saves" << Outcome::Finished;
        QTest::newRow("a journal of an earlier release") << "earlier"
                                                         << "nothing" << Outcome::DataFileChanged;
    }
    void aDataFileChangedSinceTheRestoreBeganKeepsItsSaves()
    {
        QFETCH(QString, stop);
        QFETCH(QString, since);
        QFETCH(Outcome, outcome);
        const QVector<backup::RestoreSwap> swaps = preparedSwaps();
        std::function<void()> &hook =
            stop == QLatin1String("between") ? backup::BetweenSwapsHook : backup::JournalWrittenHook;
        hook = [] { throw std::runtime_error("stopped"); };
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, backup::swapWholeOrNothing(swaps));
        hook = nullptr;
        QVERIFY(QFile::exists(backup::restoreJournalPath()));
        QCOMPARE(mirltest::readFile(db::SystPath), settingsBefore_);
        if (stop == QLatin1String("earlier")) {
            QByteArray journal = "mirl restore journal 1\n";
            for (const backup::RestoreSwap &s : swaps)
                journal += (s.settings ? "settings" : "data") + QByteArray(" ") +
                           QFile::encodeName(s.work).toPercentEncoding() + ' ' +
                           QFile::encodeName(s.target).toPercentEncoding() + ' ' +
                           QFile::encodeName(s.kept).toPercentEncoding() + '\n';
            QFile f(backup::restoreJournalPath());
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(journal + "end\n");
        }
        const QString other = mirltest::openFile(db::DbPath);
        const int countriesThen = mirltest::rowCount(other, QStringLiteral("Pays"));
        int saves = 0;
        if (since == QLatin1String("saves")) {
            for (; saves < 3; ++saves)
                mirltest::addRow(other, QStringLiteral("Pays"),
                                 {{QStringLiteral("PayLib"), QString::number(saves)}});
        } else if (since == QLatin1String("saving")) {
            // Its save goes on all through the start, which waits for it as long as it waits for
            // any other copy's save.
            db::exec(QStringLiteral("BEGIN IMMEDIATE"), {}, other);
            mirltest::addRow(other, QStringLiteral("Pays"),
                             {{QStringLiteral("PayLib"), QStringLiteral("1")}});
            saves = 1;
        }

        const backup::RestoreRecovery r = backup::recoverInterruptedRestore(false);
        if (since == QLatin1String("saving")) db::exec(QStringLiteral("COMMIT"), {}, other);
        QCOMPARE(r.outcome, outcome);
        QCOMPARE(r.targets, (QStringList{db::DbPath, db::SystPath}));
        mirltest::closeFile(db::DbPath);
        const bool restored = outcome == Outcome::Finished;
        QCOMPARE(mirltest::readFile(db::SystPath), restored ? settingsBackupBytes_ : settingsBefore_);
        for (const backup::RestoreSwap &s : swaps) {
            QVERIFY(!QFile::exists(s.work));
            QCOMPARE(QFile::exists(s.kept), restored);
        }
        QVERIFY(!QFile::exists(backup::restoreJournalPath()));
        if (stop == QLatin1String("journal") && restored) {
            QCOMPARE(mirltest::readFile(db::DbPath), dataBackupBytes_);
            return;
        }
        // Every save is in the data file of now.
        QCOMPARE(mirltest::rowCount(mirltest::openFile(db::DbPath), QStringLiteral("Pays")),
                 countriesThen + saves);
    }

    // A data file on a disk that is not there at the next start: the journal waits for it,
    // and the restore is finished once the disk is back.
    void aFolderOutOfReachIsWaitedFor()
    {
        const QVector<backup::RestoreSwap> swaps = stopWithDataFileAway(false);
        const QString disk = QFileInfo(swaps.at(0).target).path();
        const backup::RestoreRecovery r = backup::recoverInterruptedRestore(false);
        QCOMPARE(r.outcome, Outcome::Failed);
        QCOMPARE(r.folderAway, disk);
        QVERIFY2(r.error.contains(disk), qPrintable(r.error));
        QVERIFY(QFile::exists(backup::restoreJournalPath()));
        QCOMPARE(mirltest::readFile(db::SystPath), settingsBefore_);

        QVERIFY(QDir().rename(away(), disk));
        QCOMPARE(backup::recoverInterruptedRestore(false).outcome, Outcome::Finished);
        QCOMPARE(mirltest::readFile(swaps.at(0).target), dataBackupBytes_);
        QCOMPARE(mirltest::readFile(db::SystPath), settingsBackupBytes_);
    }

    // The same restore given up instead: the settings are as before it whether they were
    // swapped or not, the journal goes, and the disk away is left as it was.
    void aRestoreGivenUpUndoesWhatCanBeReached_data()
    {
        QTest::addColumn<bool>("bothSwapped");
        QTest::newRow("stopped between the swaps") << false;
        QTest::newRow("every swap made, the journal left") << true;
    }
    void aRestoreGivenUpUndoesWhatCanBeReached()
    {
        QFETCH(bool, bothSwapped);
        const QVector<backup::RestoreSwap> swaps = stopWithDataFileAway(bothSwapped);
        QCOMPARE(mirltest::readFile(db::SystPath), bothSwapped ? settingsBackupBytes_ : settingsBefore_);
        const QMap<QString, QByteArray> diskThen = filesIn(away());

        backup::giveUpInterruptedRestore();
        QVERIFY(!QFile::exists(backup::restoreJournalPath()));
        QCOMPARE(mirltest::readFile(db::SystPath), settingsBefore_);
        QVERIFY(!QFile::exists(swaps.at(1).work));
        QVERIFY(!QFile::exists(swaps.at(1).kept));
        QCOMPARE(backup::recoverInterruptedRestore(false).outcome, Outcome::None);

        // The disk away is left as it was.
        QCOMPARE(filesIn(away()), diskThen);
    }

    // A restore stopped before its journal (among its copies, or while its record or its
    // journal was written) changed no file: the next start removes what it left, says so when
    // its record tells it, and the folder is as it was before the restore.
    void aRestoreStoppedBeforeItsJournalLeavesNothing_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::addColumn<Outcome>("outcome");
        QTest::newRow("while its record was written") << "record" << Outcome::None;
        QTest::newRow("during the data file's copy") << "data copy" << Outcome::NotMade;
        QTest::newRow("during the settings' copy") << "settings copy" << Outcome::NotMade;
        QTest::newRow("while the journal was written") << "journal" << Outcome::NotMade;
    }
    void aRestoreStoppedBeforeItsJournalLeavesNothing()
    {
        QFETCH(QString, stop);
        QFETCH(Outcome, outcome);
        QCOMPARE(QFileInfo(db::DbPath).path(), QFileInfo(db::SystPath).path());
        const QStringList folderBefore = filesBeside(db::DbPath);
        const auto write = [](const QString &path, const QByteArray &bytes) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        if (stop == QLatin1String("record")) {
            write(backup::partFileOf(backup::restoreBegunPath()), "mirl restore begun 1\n");
        } else {
            backup::markRestoreBegun({db::DbPath, db::SystPath});
            const bool dataHalf = stop == QLatin1String("data copy");
            write(backup::workFileOf(db::DbPath),
                  dataHalf ? dataBackupBytes_.left(dataBackupBytes_.size() / 2) : dataBackupBytes_);
            if (!dataHalf)
                write(backup::workFileOf(db::SystPath), stop == QLatin1String("settings copy")
                                                            ? settingsBackupBytes_.left(4096)
                                                            : settingsBackupBytes_);
            if (stop == QLatin1String("journal"))
                write(backup::partFileOf(backup::restoreJournalPath()), "mirl restore journal 1\ndata ");
        }
        QVERIFY(filesBeside(db::DbPath) != folderBefore);

        const backup::RestoreRecovery r = backup::recoverInterruptedRestore(false);
        QCOMPARE(r.outcome, outcome);
        if (outcome == Outcome::NotMade) QCOMPARE(r.targets, (QStringList{db::DbPath, db::SystPath}));
        QCOMPARE(filesBeside(db::DbPath), folderBefore);
        QCOMPARE(mirltest::readFile(db::DbPath), dataBefore_);
        QCOMPARE(mirltest::readFile(db::SystPath), settingsBefore_);
        QCOMPARE(backup::recoverInterruptedRestore(false).outcome, Outcome::None);
    }

    // A disk without hard links (FAT, exFAT) refuses the second name: each replaced file is
    // renamed to its kept name, and the restore is made all the same; a link that fails for
    // another cause is a failed swap.
    void aDiskWithoutHardLinksSwapsByRenames_data()
    {
        QTest::addColumn<int>("linkError");
        QTest::addColumn<bool>("restored");
        QTest::newRow("not permitted (FAT)") << EPERM << true;
        QTest::newRow("not supported") << int(ENOTSUP) << true;
        QTest::newRow("across devices") << EXDEV << true;
        QTest::newRow("an input/output error") << EIO << false;
    }
    void aDiskWithoutHardLinksSwapsByRenames()
    {
        QFETCH(int, linkError);
        QFETCH(bool, restored);
        int links = 0;
        backup::HardLinkHook = [&](const char *, const char *) {
            ++links;
            errno = linkError;
            return -1;
        };
        const QVector<backup::RestoreSwap> swaps = preparedSwaps();
        if (restored) {
            backup::swapWholeOrNothing(swaps);
            QCOMPARE(links, 2);
            QCOMPARE(mirltest::readFile(db::DbPath), dataBackupBytes_);
            QCOMPARE(mirltest::readFile(db::SystPath), settingsBackupBytes_);
            QCOMPARE(mirltest::readFile(swaps.at(0).kept), dataBefore_);
            QCOMPARE(mirltest::readFile(swaps.at(1).kept), settingsBefore_);
        } else {
            QVERIFY_THROWS_EXCEPTION(core::Error, backup::swapWholeOrNothing(swaps));
            QCOMPARE(mirltest::readFile(db::DbPath), dataBefore_);
            QCOMPARE(mirltest::readFile(db::SystPath), settingsBefore_);
            QVERIFY(!QFile::exists(swaps.at(0).kept));
        }
        for (const backup::RestoreSwap &s : swaps)
            QVERIFY(!QFile::exists(s.work));
        QVERIFY(!QFile::exists(backup::restoreJournalPath()));
    }

    // A swap that fails puts back the swaps made before it and leaves no journal.
    void aFailedSwapUndoesTheOthers()
    {
        const QVector<backup::RestoreSwap> swaps = preparedSwaps();
        // The settings' kept name taken after it was chosen: the second swap fails.
        backup::BetweenSwapsHook = [&] {
            QFile f(swaps.at(1).kept);
            QVERIFY(f.open(QIODevice::WriteOnly));
        };
        QVERIFY_THROWS_EXCEPTION(core::Error, backup::swapWholeOrNothing(swaps));
        QCOMPARE(mirltest::readFile(db::DbPath), dataBefore_);
        QCOMPARE(mirltest::readFile(db::SystPath), settingsBefore_);
        QVERIFY(!QFile::exists(swaps.at(0).kept));
        QVERIFY(!QFile::exists(swaps.at(0).work));
        QVERIFY(!QFile::exists(swaps.at(1).work));
        QVERIFY(!QFile::exists(backup::restoreJournalPath()));
    }
};

MIRL_TEST_CLASS(TestRestoreJournal)
#include "restore_journal_test.moc"
