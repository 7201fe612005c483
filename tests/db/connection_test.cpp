// The main connection and the data file attached to it.

#include "support/full_disk.h"
#include "support/program_folder.h"
#include "support/saving_copies.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/callbacks.h"
#include "data/core/globals.h"
#include "data/db/comments.h"
#include "data/db/connection.h"
#include "data/db/transaction.h"
#include "ui/messages/error_guard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QTest>

#include <cerrno>
#include <optional>
#include <sqlite3.h>

class TestConnection : public QObject
{
    Q_OBJECT

    // A wine, so that a comment can belong to it.
    inline static const QString kAddWine = QStringLiteral(
        "INSERT INTO Cru (Cru_Id, CruLib, CruLab, CruCom, Pay_Id, Ter_Id, App_Id, Tit_Id, Art_Id, "
        "Eff_Chk, CruMaj) VALUES (1, 'Essai', 'Essai', ' ', 1, 1, 1, 1, 1, 0, '2026121610:00:00')");

    // Another data file with one comment row.
    static QString otherDataFile(const QString &name)
    {
        const QString path = core::AppDir + name;
        QFile::copy(core::AppDir + QStringLiteral("mirltest.mdb"), path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        {
            QSqlDatabase other = db::openSqliteFile(QStringLiteral("other"), path);
            db::exec(kAddWine, {}, QStringLiteral("other"));
            db::exec(QStringLiteral(
                         "INSERT INTO Cmnt (Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, ComLib, ComMaj) "
                         "VALUES (1, 1, 1, 1, 1, 1, 'other', '2026121610:00:00')"),
                     {}, QStringLiteral("other"));
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        return path;
    }

    // Another copy of the program on the data file, through a connection of its own that
    // waits for no lock.
    static QString otherCopy()
    {
        const QString name = QStringLiteral("other copy");
        sqlite3_busy_timeout(db::sqliteHandle(db::openSqliteFile(name, db::DataFilePath)), 0);
        return name;
    }
    static void closeOtherCopy()
    {
        QSqlDatabase::database(QStringLiteral("other copy"), false).close();
        QSqlDatabase::removeDatabase(QStringLiteral("other copy"));
    }

    static int wines() { return db::scalar(QStringLiteral("SELECT COUNT(*) FROM Cru")).toInt(); }

    // What a stock line holds: its bottles, and the entries and exits of its wine.
    struct LineCounts
    {
        int bottles = 0, entries = 0, exits = 0;
    };
    static LineCounts lineCounts(qint32 line)
    {
        const QString movements = QStringLiteral(
            "SELECT COUNT(*) FROM %1 m JOIN Solde s ON m.Cli_Id = s.Cli_Id AND m.Pay_Id = s.Pay_Id AND "
            "m.Ter_Id = s.Ter_Id AND m.Cat_Id = s.Cat_Id AND m.App_Id = s.App_Id AND m.Cru_Id = s.Cru_Id AND "
            "m.Mil_Id = s.Mil_Id AND m.Cnt_Id = s.Cnt_Id WHERE s.Sol_Id = ?");
        return {db::scalar(QStringLiteral("SELECT QtéCnt FROM Solde WHERE Sol_Id = ?"), {line}).toInt(),
                db::scalar(movements.arg(QStringLiteral("Entree")), {line}).toInt(),
                db::scalar(movements.arg(QStringLiteral("Sortie")), {line}).toInt()};
    }

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder(false);
        mirltest::clearShownWindows();
    }

    void demonstrationFileIsChosenByName_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("demo");
        QTest::newRow("empty") << "" << true;
        QTest::newRow("in another folder") << "/elsewhere/mirltest.mdb" << true;
        QTest::newRow("letter case counts") << "/elsewhere/MIRLTEST.MDB" << false;
    }
    void demonstrationFileIsChosenByName()
    {
        QFETCH(QString, chosen);
        QFETCH(bool, demo);
        db::DataFilePath = chosen;
        QVERIFY(core::Handle(QStringLiteral("Test"), QStringLiteral("open"), [] { db::zzInitmirl(); }));
        if (demo) {
            QCOMPARE(db::DataFilePath, core::AppDir + QStringLiteral("mirltest.mdb"));
            QCOMPARE(db::DbName, QStringLiteral("mirltest.mdb"));
            QVERIFY(db::BaseOpen);
            QVERIFY(mirltest::shownWindows().isEmpty());
        } else {
            QCOMPARE(db::DataFilePath, chosen);
            QVERIFY(!db::BaseOpen);
            QCOMPARE(mirltest::shownMessages(),
                     QStringList{QStringLiteral(
                         "Erreur : logiciel mal installé ou fichiers manquants\r\n"
                         "Le fichier '/elsewhere/MIRLTEST.MDB' est absent du répertoire de Mirl.")});
        }
    }

    void relinksToAnotherDataFile()
    {
        db::zzInitmirl();
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Cmnt")).toInt(), 0);
        db::CmntOpen();
        QVERIFY(db::CmntState.IsOpen);

        db::DataFilePath = otherDataFile(QStringLiteral("Cave.mdb"));
        db::zzInitmirl(); // still open: only the chosen path is taken
        QCOMPARE(db::DbPath, db::DataFilePath);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Cmnt")).toInt(), 0);

        db::OpenMda(); // a reconnection closes every table and the data file
        QVERIFY(!db::BaseOpen);
        QVERIFY(!db::CmntState.IsOpen);
        db::CmntOpen(); // the next record access relinks
        QVERIFY(db::BaseOpen);
        QCOMPARE(db::DbName, QStringLiteral("Cave.mdb"));
        QCOMPARE(db::CmntState.RowCount, 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT ComLib FROM Cmnt")).toString(), QStringLiteral("other"));
    }

    void closeBaseOnlyWhenOpen()
    {
        db::CloseBase();
        QVERIFY(db::mainConnOpen());
        db::zzInitmirl();
        db::CloseAllTables();
        db::CloseAllTables();
        db::CloseBase();
        QVERIFY(!db::BaseOpen);
        QVERIFY(db::mainConnOpen());
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::scalar(QStringLiteral("SELECT COUNT(*) FROM Cmnt")));
    }

    void missingSettingsDatabaseEndsTheProgram()
    {
        QFile::remove(core::AppDir + QStringLiteral("Syst.Mda"));
        const int ended = mirltest::endProgramCount();
        QVERIFY(!core::Handle(QStringLiteral("Test"), QStringLiteral("open"), [] { db::zzInitmirl(); }));
        QCOMPARE(mirltest::endProgramCount(), ended + 1);
        QVERIFY(mirltest::shownMessages().at(0).contains(QStringLiteral(" syst.mda ")));
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::OpenMda());
    }

    void fileThatIsNotADatabaseIsAFatalError()
    {
        const QString path = core::AppDir + QStringLiteral("Old.mdb");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray("Standard Jet DB") + QByteArray(4096, '\x01'));
        f.close();
        db::DataFilePath = path;
        const int ended = mirltest::endProgramCount();
        QVERIFY(!core::Handle(QStringLiteral("Test"), QStringLiteral("open"), [] { db::zzInitmirl(); }));
        QVERIFY(!db::BaseOpen);
        QCOMPARE(mirltest::shownWindows().at(0).name, QStringLiteral("Fmirl20"));
        QCOMPARE(mirltest::endProgramCount(), ended + 1);
    }

    void loginIsAskedOnlyWhenNeeded()
    {
        int asked = 0;
        core::callbacks::askLogin = [&] {
            if (++asked == 2) db::UserName = QStringLiteral("Anne");
        };
        db::DbPath = core::AppDir + QStringLiteral("mirltest.mdb");
        db::NetLogin();
        QCOMPARE(asked, 0);
        db::LoginOn = true;
        db::NetLogin(); // closed once without a user: shown again
        QCOMPARE(asked, 2);
        db::NetLogin(); // a user is known
        QCOMPARE(asked, 2);
        core::callbacks::askLogin = nullptr;
        QVERIFY(db::isNetworkPath(QStringLiteral("\\\\server\\cave\\Cave.mdb")));
        QVERIFY(!db::isNetworkPath(db::DbPath));
    }

    void transactionsSpanTheSettingsAndTheDataFile()
    {
        db::zzInitmirl();
        db::TransBegin();
        QVERIFY(db::inTransaction());
        db::exec(QStringLiteral("INSERT INTO Setting (SetCle, SetLib, SetMaj) VALUES ('K', 'V', 'S')"));
        db::exec(kAddWine);
        db::exec(QStringLiteral("INSERT INTO Cmnt (Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, ComMaj) "
                                "VALUES (1, 1, 1, 1, 1, 1, 'S')"));
        db::TransRollback();
        QVERIFY(!db::inTransaction());
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Setting WHERE SetCle = 'K'")).toInt(), 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Cmnt")).toInt(), 0);
    }

    void transactionGuardRollsBackUnlessCommitted()
    {
        db::zzInitmirl();
        const QString insert =
            QStringLiteral("INSERT INTO Setting (SetCle, SetLib, SetMaj) VALUES (?, 'V', 'S')");
        try {
            db::Transaction t;
            db::exec(insert, {QStringLiteral("Lost")});
            throw db::DbError(db::dberr::Failed, QStringLiteral("second write failed"));
        } catch (const db::DbError &) {
        }
        QVERIFY(!db::inTransaction());
        {
            db::Transaction t;
            db::exec(insert, {QStringLiteral("Kept")});
            t.commit();
        }
        QCOMPARE(db::scalar(QStringLiteral("SELECT GROUP_CONCAT(SetCle) FROM Setting WHERE SetLib = 'V'"))
                     .toString(),
                 QStringLiteral("Kept"));
    }

    // A save holds the data file for writing from its start, so that another copy's save
    // waits for its end instead of reading first and then being refused its write; it holds
    // nothing else: this copy's own settings may be written meanwhile.
    void aTransactionHoldsTheDataFileForWritingFromItsStart()
    {
        db::zzInitmirl();
        const QString other = otherCopy();
        {
            db::Transaction t;
            try {
                db::exec(QStringLiteral("BEGIN IMMEDIATE"), {}, other);
                QFAIL("the other copy began to write during the save");
            } catch (const db::DbError &e) {
                QVERIFY2(db::dataFileInUse(e.source()), qPrintable(e.source()));
            }
            {
                QSqlDatabase settings = db::openSqliteFile(QStringLiteral("settings"), db::SystPath);
                sqlite3_busy_timeout(db::sqliteHandle(settings), 0);
                QString refused;
                try {
                    db::exec(
                        QStringLiteral("INSERT INTO Setting (SetCle, SetLib, SetMaj) VALUES ('K', 'V', 'S')"),
                        {}, QStringLiteral("settings"));
                } catch (const db::DbError &e) {
                    refused = e.description();
                }
                settings.close();
                QVERIFY2(refused.isEmpty(), qPrintable(QStringLiteral("the settings were held: ") + refused));
            }
            QSqlDatabase::removeDatabase(QStringLiteral("settings"));
            db::exec(kAddWine);
            t.commit();
        }
        // Once the save is over, the other copy writes.
        db::exec(QStringLiteral("BEGIN IMMEDIATE"), {}, other);
        db::exec(QStringLiteral("COMMIT"), {}, other);
        closeOtherCopy();
        QCOMPARE(wines(), 1);
    }

    // A save that writes only the data file commits it alone: no super-journal (which the
    // engine would make in this copy's program folder, out of another copy's sight) and no
    // journal of the settings; the data file's own journal only.
    void aSaveCommitsTheDataFileAlone()
    {
        mirltest::EngineFileWatch watch;
        db::OpenMda();
        db::zzInitmirl();
        const int superJournals = watch.superJournalsOpened();
        const int settingsJournals = watch.journalsOpened(db::SystPath);
        const int dataJournals = watch.journalsOpened(db::DbPath);
        {
            db::Transaction t;
            db::exec(kAddWine);
            t.commit();
        }
        QCOMPARE(wines(), 1);
        QCOMPARE(watch.superJournalsOpened() - superJournals, 0);
        QCOMPARE(watch.journalsOpened(db::SystPath) - settingsJournals, 0);
        QCOMPARE(watch.journalsOpened(db::DbPath) - dataJournals, 1);
    }

    // A copy killed in the middle of the page writes of a save, on a data file that another
    // copy then opens with a program folder elsewhere (another machine, another user's home),
    // where it cannot see the first copy's: the save is rolled back, the file is sound, and
    // each stock line holds its entries less its exits. No save made a super-journal.
    void aSaveKilledInTheMiddleOfItsWritesIsRolledBackForAnotherCopy()
    {
        db::CloseBase();
        const QList<qint32> lines{cellar::kPalmer2015, cellar::kPalmer2018};
        const QString file = mirltest::programFolder() + QStringLiteral("Cave.mdb");
        const QString counted = mirltest::programFolder() + QStringLiteral("Counted.mdb");
        for (const QString &f : {file, counted}) {
            QVERIFY(QFile::copy(cellar::builtFile(), f));
            QFile::setPermissions(f, QFile::ReadOwner | QFile::WriteOwner);
        }
        // The writes of each save, counted on a copy of the file by a copy that is not killed.
        const QString countingFolder = mirltest::programFolder() + QStringLiteral("counting");
        QVERIFY(QDir().mkpath(countingFolder));
        const mirltest::KilledCopy counting =
            mirltest::runKilledCopy(QStringLiteral(MIRL_SAVING_COPY), counted, countingFolder, lines, 0, 0);
        QVERIFY2(!counting.killed, qPrintable(counting.errors));
        QCOMPARE(counting.writesBySave.size(), 2 * int(lines.size()));
        // The third save: the entry of the second line, its bottle placed in a cell.
        const int writes = counting.writesBySave.at(2);
        QVERIFY2(writes >= 4, qPrintable(QString::number(writes)));

        db::DataFilePath = file;
        db::zzInitmirl();
        const LineCounts first = lineCounts(lines.at(0)), second = lineCounts(lines.at(1));
        db::CloseBase();
        const QString firstFolder = mirltest::programFolder() + QStringLiteral("first");
        QVERIFY(QDir().mkpath(firstFolder));
        const mirltest::KilledCopy killed = mirltest::runKilledCopy(QStringLiteral(MIRL_SAVING_COPY), file,
                                                                    firstFolder, lines, 2, writes / 2 + 1);
        QVERIFY2(killed.killed, qPrintable(killed.errors));
        QVERIFY(killed.folder.startsWith(firstFolder));
        QVERIFY(QFileInfo::exists(file + QStringLiteral("-journal")));
        // Out of this copy's sight.
        QVERIFY(QDir().rename(firstFolder, firstFolder + QStringLiteral("-away")));

        db::zzInitmirl();
        QCOMPARE(db::scalar(QStringLiteral("PRAGMA data.integrity_check")).toString(), QStringLiteral("ok"));
        QVERIFY(!QFileInfo::exists(file + QStringLiteral("-journal")));
        // The two saves before it landed whole, the killed one not at all.
        const LineCounts firstNow = lineCounts(lines.at(0)), secondNow = lineCounts(lines.at(1));
        QCOMPARE(firstNow.entries, first.entries + 1);
        QCOMPARE(firstNow.exits, first.exits + 1);
        QCOMPARE(firstNow.bottles, first.bottles);
        QCOMPARE(secondNow.entries, second.entries);
        QCOMPARE(secondNow.exits, second.exits);
        QCOMPARE(secondNow.bottles, second.bottles);
        QCOMPARE(counting.superJournals, QList<int>(counting.writesBySave.size(), 0));
    }

    // Super-journals that an earlier version left beside the settings, stopped in the middle
    // of a commit of the settings and the data file: once the files are open, the start
    // removes each whose journals are all gone, and keeps one whose journal is still there
    // (it tells that the journal's commit is to be rolled back) or lies on a disk that is away.
    void leftSuperJournalsGoOnceNothingNeedsThem()
    {
        const auto superJournal = [](const char *name, const QStringList &children) {
            QFile f(core::AppDir + QLatin1String(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            for (const QString &child : children)
                f.write(QFile::encodeName(child) + '\0');
        };
        const QString gone = core::AppDir + QStringLiteral("Gone.mdb-journal");
        const QString there = core::AppDir + QStringLiteral("There.mdb-journal");
        QFile journal(there);
        QVERIFY(journal.open(QIODevice::WriteOnly));
        journal.write("a journal");
        journal.close();
        superJournal("Syst.Mda-mj0A1B2C3D", {core::AppDir + QStringLiteral("Syst.Mda-journal"), gone});
        superJournal("Syst.Mda-mj11111111", {gone, there});
        superJournal("Syst.Mda-mj22222222", {QStringLiteral("/mirl-disk-away/Cave.mdb-journal")});
        db::zzInitmirl();
        QVERIFY(db::BaseOpen);
        QCOMPARE(QDir(core::AppDir).entryList({QStringLiteral("Syst.Mda-mj*")}, QDir::Files),
                 (QStringList{QStringLiteral("Syst.Mda-mj11111111"), QStringLiteral("Syst.Mda-mj22222222")}));
        QVERIFY(QFileInfo::exists(there));
    }

    // The other copy holds the file longer than a save waits: for its own save, or with a
    // read under way when the save commits. The save fails as a file in use, writes nothing
    // and leaves no transaction open.
    void aSaveMetByTheOtherCopysHoldWritesNothing_data()
    {
        QTest::addColumn<QString>("hold");
        QTest::newRow("saving") << "BEGIN IMMEDIATE";
        QTest::newRow("reading") << "BEGIN";
    }
    void aSaveMetByTheOtherCopysHoldWritesNothing()
    {
        QFETCH(QString, hold);
        db::zzInitmirl();
        sqlite3_busy_timeout(db::sqliteHandle(db::MainConn()), 20);
        const QString other = otherCopy();
        db::exec(hold, {}, other);
        db::scalar(QStringLiteral("SELECT COUNT(*) FROM Cru"), {}, other);
        try {
            db::Transaction t;
            db::exec(kAddWine);
            t.commit();
            QFAIL("the save went through");
        } catch (const db::DbError &e) {
            QVERIFY2(db::dataFileInUse(e.source()), qPrintable(e.source() + u' ' + e.description()));
        }
        QVERIFY(!db::inTransaction());
        db::exec(QStringLiteral("ROLLBACK"), {}, other);
        closeOtherCopy();
        QCOMPARE(wines(), 0);
        // The file free again, the same save goes through.
        db::Transaction t;
        db::exec(kAddWine);
        t.commit();
        QCOMPARE(wines(), 1);
    }

    // A text that a statement writes into a column is stored without its control
    // characters, whichever statement writes it; a value that rows are looked up by is bound
    // as given, so that a key with one finds no row instead of another. Setting holds the
    // row "K" = "old"; the rows stamped "S" afterwards are read back.
    void writtenTextsLoseTheirControlCharacters_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("stored");
        const QString insert =
            QStringLiteral("INSERT INTO Setting (SetCle, SetLib, SetMaj) VALUES (?, ?, 'S')");
        const QString update = QStringLiteral("UPDATE Setting SET SetLib = ?, SetMaj = 'S' WHERE SetCle = ?");
        QTest::newRow("insert, lines kept") << insert
                                            << QStringList{"N\x01", "a\x02"
                                                                    "b\tc\r\nd"}
                                            << "N=ab\tc\r\nd";
        QTest::newRow("replace") << QStringLiteral(
                                        "REPLACE INTO Setting (SetCle, SetLib, SetMaj) VALUES (?, ?, 'S')")
                                 << QStringList{"N", "\x1fv"} << "N=v";
        QTest::newRow("a quoted mark is no value")
            << QStringLiteral("INSERT INTO Setting (SetCle, SetLib, SetMaj) VALUES ('?', ?, 'S')")
            << QStringList{"v\x03"} << "?=v";
        QTest::newRow("update") << update << QStringList{"v\x7f\x04", "K"} << "K=v\x7f";
        QTest::newRow("update, a key with a control character") << update << QStringList{"v", "K\x01"} << "";
        QTest::newRow("insert of a select")
            << QStringLiteral("INSERT INTO Setting (SetCle, SetLib, SetMaj) SELECT ?, ? || SetLib, 'S' FROM "
                              "Setting WHERE SetCle = ? OR SetCle = ?")
            << QStringList{"N\x05", "\x06v", "K", "K\x01"} << "N=vold";
        QTest::newRow("insert of a select, a key with a control character")
            << QStringLiteral(
                   "INSERT INTO Setting (SetCle, SetLib, SetMaj) SELECT ?, SetLib, 'S' FROM Setting "
                   "WHERE SetCle = ?")
            << QStringList{"N", "K\x01"} << "";
        QTest::newRow("update from a subquery")
            << QStringLiteral("UPDATE Setting SET SetLib = ? || COALESCE((SELECT SetLib FROM Setting WHERE "
                              "SetCle = ?), 'none'), SetMaj = 'S' WHERE SetCle = ?")
            << QStringList{"\x0bv ", "K\x01", "K"} << "K=v none";
    }
    void writtenTextsLoseTheirControlCharacters()
    {
        QFETCH(QString, sql);
        QFETCH(QStringList, values);
        QFETCH(QString, stored);
        db::zzInitmirl();
        db::exec(QStringLiteral("INSERT INTO Setting (SetCle, SetLib, SetMaj) VALUES ('K', 'old', 'T')"));
        QVariantList params;
        for (const QString &v : values)
            params << v;
        db::exec(sql, params);
        QCOMPARE(db::scalar(QStringLiteral("SELECT GROUP_CONCAT(SetCle || '=' || SetLib, '|') FROM Setting "
                                           "WHERE SetMaj = 'S'"))
                     .toString(),
                 stored);
        // A look-up by a key with a control character finds nothing, and deletes nothing.
        QCOMPARE(db::exec(QStringLiteral("DELETE FROM Setting WHERE SetCle = ?"), {QStringLiteral("K\x01")}),
                 0);
        QCOMPARE(db::select(QStringLiteral("SELECT SetCle FROM Setting WHERE SetCle = ?"),
                            {QStringLiteral("K\x01")})
                     .count(),
                 0);
    }

    // A save called from a larger one (a backup, an import, another save) is a savepoint:
    // it fails alone, and the outer transaction decides what stays.
    void nestedTransactionsAreSavepoints_data()
    {
        QTest::addColumn<bool>("innerCommits");
        QTest::addColumn<bool>("outerCommits");
        QTest::addColumn<QString>("kept");
        QTest::newRow("both commit") << true << true << "After,Inner,Outer";
        QTest::newRow("the inner fails, the outer commits") << false << true << "After,Outer";
        QTest::newRow("the outer rolls back what the inner committed") << true << false << "";
    }
    void nestedTransactionsAreSavepoints()
    {
        QFETCH(bool, innerCommits);
        QFETCH(bool, outerCommits);
        QFETCH(QString, kept);
        db::zzInitmirl();
        const QString insert =
            QStringLiteral("INSERT INTO Setting (SetCle, SetLib, SetMaj) VALUES (?, 'V', 'S')");
        {
            db::Transaction outer;
            db::exec(insert, {QStringLiteral("Outer")});
            try {
                db::Transaction inner;
                db::exec(insert, {QStringLiteral("Inner")});
                if (!innerCommits) throw db::DbError(db::dberr::Failed, QStringLiteral("inner write failed"));
                inner.commit();
            } catch (const db::DbError &) {
            }
            // The outer transaction is still open, and takes more writes.
            QVERIFY(db::inTransaction());
            db::exec(insert, {QStringLiteral("After")});
            if (outerCommits) outer.commit();
        }
        QVERIFY(!db::inTransaction());
        QCOMPARE(db::scalar(QStringLiteral("SELECT GROUP_CONCAT(SetCle) FROM (SELECT SetCle FROM Setting "
                                           "WHERE SetLib = 'V' ORDER BY SetCle)"))
                     .toString(),
                 kept);
    }

    // What kept a statement from the data file, by the engine's result code and by whether a
    // file is still at the data file's path: a file moved is told as replaced only while
    // another file stands in its place; a file the engine may only read is told as read-only.
    void theFaultOfAStatementComesFromItsCodeAndTheFileAtItsPath_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("fileThere");
        QTest::addColumn<int>("fault");
        const int inUse = int(db::FileFault::InUse), full = int(db::FileFault::DiskFull);
        const int gone = int(db::FileFault::Gone), replaced = int(db::FileFault::Replaced);
        const int none = int(db::FileFault::None), readOnly = int(db::FileFault::ReadOnly);
        QTest::newRow("busy") << "SQLite 5" << true << inUse;
        QTest::newRow("busy, a snapshot") << "SQLite 517" << true << inUse;
        QTest::newRow("disk full") << "SQLite 13" << true << full;
        QTest::newRow("moved, another file there") << "SQLite 1032" << true << replaced;
        QTest::newRow("moved, no file there") << "SQLite 1032" << false << gone;
        QTest::newRow("read failed, no file there") << "SQLite 266" << false << gone;
        QTest::newRow("read failed, the file there") << "SQLite 266" << true << none;
        QTest::newRow("journal not opened, no file there") << "SQLite 14" << false << gone;
        QTest::newRow("journal not opened, the file there and writable") << "SQLite 14" << true << none;
        QTest::newRow("read-only file") << "SQLite 8" << true << readOnly;
        QTest::newRow("read-only file, its journal not readable") << "SQLite 264" << true << readOnly;
        QTest::newRow("a full disk met by a copy of the program's own") << "errno 28" << true << none;
        QTest::newRow("constraint") << "SQLite 19" << false << none;
        QTest::newRow("not the engine's") << "Mirl" << false << none;
    }
    void theFaultOfAStatementComesFromItsCodeAndTheFileAtItsPath()
    {
        QFETCH(QString, source);
        QFETCH(bool, fileThere);
        QFETCH(int, fault);
        db::DbPath = mirltest::programFolder() + QStringLiteral("Cave 🍷.mdb");
        QFile::remove(db::DbPath);
        if (fileThere) QVERIFY(QFile(db::DbPath).open(QIODevice::WriteOnly));
        QCOMPARE(int(db::dataFileFault(source)), fault);
        QCOMPARE(db::dataFileInUse(source), fault == int(db::FileFault::InUse));
        QCOMPARE(db::dataFileReplaced(source), fault == int(db::FileFault::Replaced));
    }

    // What kept one of the program's own file copies from writing the file at a path, by the
    // system's error number: an access refused is the file's only where its folder takes no new
    // file (elsewhere it may have been met at the file read).
    void theFaultOfACopyComesFromItsErrorNumberAndTheFolderOfItsFile_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<bool>("folderWritable");
        QTest::addColumn<int>("fault");
        const int none = int(db::FileFault::None), readOnly = int(db::FileFault::ReadOnly);
        QTest::newRow("disk full") << ENOSPC << true << int(db::FileFault::DiskFull);
        QTest::newRow("read-only disk") << EROFS << false << readOnly;
        QTest::newRow("path too long") << ENAMETOOLONG << true << int(db::FileFault::PathTooLong);
        QTest::newRow("access refused, the folder takes new files") << EACCES << true << none;
        QTest::newRow("access refused, the folder takes no new file") << EACCES << false << readOnly;
        QTest::newRow("not permitted, the folder takes no new file") << EPERM << false << readOnly;
        QTest::newRow("another error") << EIO << false << none;
    }
    void theFaultOfACopyComesFromItsErrorNumberAndTheFolderOfItsFile()
    {
        QFETCH(int, error);
        QFETCH(bool, folderWritable);
        QFETCH(int, fault);
        const QString folder = mirltest::programFolder() + QStringLiteral("copies");
        QVERIFY(QDir().mkpath(folder));
        std::optional<mirltest::ReadOnlyFolder> readOnly;
        if (!folderWritable) {
            readOnly.emplace(folder);
            if (!readOnly->mounted()) QSKIP(qPrintable(readOnly->reason()));
        }
        const QString path = folder + QStringLiteral("/SaveMirl20250101120000.MBK");
        QCOMPARE(int(db::fileFault(db::systemErrorSource(error), path)), fault);
    }

    // The engine opens a database at a full path of up to 504 bytes (its journal's name, 8 more,
    // then reaches its limit of 512): a path that long is not told as too long, one byte more is,
    // and then the engine refuses it indeed.
    void aPathIsTooLongForTheEngineFromItsJournalsName_data()
    {
        QTest::addColumn<int>("bytes");
        QTest::addColumn<bool>("tooLong");
        QTest::newRow("504 bytes") << 504 << false;
        QTest::newRow("505 bytes") << 505 << true;
        QTest::newRow("4,000 bytes") << 4000 << true;
    }
    void aPathIsTooLongForTheEngineFromItsJournalsName()
    {
        QFETCH(int, bytes);
        QFETCH(bool, tooLong);
        QString folder = QDir::cleanPath(mirltest::programFolder()) + QStringLiteral("/longues");
        while (QFile::encodeName(folder).size() + 1 + 200 + 1 + 8 < bytes)
            folder += u'/' + QString(200, u'd');
        QVERIFY(QDir().mkpath(folder));
        const int room = bytes - int(QFile::encodeName(folder).size()) - 1;
        // The name of the file in letters of two bytes each but the last.
        const QString path = folder + u'/' + QString(room / 2, u'é') + QString(room % 2, u'x');
        QCOMPARE(QFile::encodeName(path).size(), bytes);
        QVERIFY(QFile(path).open(QIODevice::WriteOnly));
        QCOMPARE(db::pathTooLongForEngine(path), tooLong);
        bool opened = true;
        try {
            db::openSqliteFile(QStringLiteral("long-path"), path);
            db::exec(QStringLiteral("CREATE TABLE T (A)"), {}, QStringLiteral("long-path"));
        } catch (const db::DbError &) {
            opened = false;
        }
        QSqlDatabase::database(QStringLiteral("long-path"), false).close();
        QSqlDatabase::removeDatabase(QStringLiteral("long-path"));
        QCOMPARE(opened, !tooLong);
    }
};
MIRL_TEST_CLASS(TestConnection)

#include "connection_test.moc"
