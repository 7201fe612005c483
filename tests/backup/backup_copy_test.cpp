// The copy under the backups and restores: every byte copied in blocks while writers wait,
// only a sound database of the expected kind given the target's name, the file errors by
// their numbers.

#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"

#include "data/backup/backup_copy.h"
#include "data/core/error.h"
#include "data/core/globals.h"
#include "data/db/connection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// Qt runs init before each test function and each of its data rows, so a case starts with a fresh
// program folder and an empty folder_ for its copies. The checks on leftover files rely on that.
class TestBackupCopy : public QObject
{
    Q_OBJECT

    QString folder_;

    // The path returned ends in a slash, so callers append a file name to it directly.
    QString makeFolder(const QString &name)
    {
        const QString path = folder_ + name + u'/';
        QDir().mkpath(path);
        return path;
    }

    // The file is closed when f goes out of scope, so the bytes are on disk when the caller goes
    // on. A failed QVERIFY leaves this helper alone: the test is marked failed but its body
    // continues.
    static void writeFile(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // The files of a folder, hidden ones included.
    static QStringList filesOf(const QString &folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        cellar::use();
        // AppDir is read after the fresh program folder has been set up, so the copies land inside
        // that folder.
        folder_ = core::AppDir + QStringLiteral("copies/");
        QDir().mkpath(folder_);
    }

    void progress_data()
    {
        QTest::addColumn<qint64>("written");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<int>("percent");
        QTest::newRow("first of two blocks") << qint64(512) << qint64(1024) << 50;
        QTest::newRow("second of two blocks") << qint64(1024) << qint64(1024) << 100;
        QTest::newRow("first of four blocks") << qint64(512) << qint64(2048) << 25;
        // The percentage is rounded up: 512 of 1000000 is 0.0512 %, which gives 1. A copy that has
        // begun therefore does not report 0.
        QTest::newRow("a share rounded up") << qint64(512) << qint64(1000000) << 1;
        QTest::newRow("the tail") << qint64(1000000) << qint64(1000000) << 100;
        // A length of 3000000000 does not fit a signed 32-bit integer, whose limit is 2147483647,
        // hence the qint64 columns.
        QTest::newRow("past two gigabytes") << qint64(512) << qint64(3000000000) << 1;
    }
    void progress()
    {
        QFETCH(qint64, written);
        QFETCH(qint64, length);
        QFETCH(int, percent);
        QCOMPARE(backup::copyProgress(written, length), percent);
    }

    void dataFileCopiedWhole_data()
    {
        QTest::addColumn<bool>("settings");
        QTest::newRow("data file") << false;
        QTest::newRow("settings") << true;
    }
    void dataFileCopiedWhole()
    {
        QFETCH(bool, settings);
        const QString source = settings ? db::SystPath : db::DbPath;
        const QString target = folder_ + QStringLiteral("SaveMirl20250101120000.MBK");
        // Collects each percentage reported, in order; both the number of reports and their values
        // are checked below.
        QList<int> steps;
        backup::copyVerified(source, target,
                             settings ? backup::CopyKind::Settings : backup::CopyKind::DataFile, true,
                             [&](int percent) { steps.append(percent); });
        QCOMPARE(mirltest::readFile(target), mirltest::readFile(source));
        const qint64 length = QFileInfo(source).size();
        // One report per block of 512 bytes, a partial last block included: 1000 bytes would give
        // (1000 + 511) / 512 = 2 reports, 1024 bytes also 2.
        QCOMPARE(steps.size(), int((length + 511) / 512));
        QCOMPARE(steps.constLast(), 100);
        // Equal neighbours pass this check, as they must: with more than 100 blocks, several
        // reports share the same percentage.
        QVERIFY(std::is_sorted(steps.cbegin(), steps.cend()));
        // The listing includes hidden files, so a working file left beside the finished copy would
        // fail here.
        QCOMPARE(filesOf(folder_), QStringList{QFileInfo(target).fileName()});
    }

    // A writer on another connection waits until the last block is written: the copy is
    // the file as it stood when the copy began.
    void writersWaitForTheCopy()
    {
        const QString target = folder_ + QStringLiteral("copy.MBK");
        const QString change = QStringLiteral("UPDATE Pays SET PayLab = 'ZZ' WHERE Pay_Id = 1");
        bool tried = false;
        bool refused = false;
        {
            // The connection lives in its own block because Qt wants the QSqlDatabase and its
            // queries gone before removeDatabase is called on the name.
            QSqlDatabase writer = db::openSqliteFile(QStringLiteral("writer"), db::DbPath);
            // With no busy timeout the update fails at once when the file is locked. It runs
            // inside the progress callback, so waiting there would hold up the very copy that has
            // to end before the lock goes.
            QSqlQuery(writer).exec(QStringLiteral("PRAGMA busy_timeout = 0"));
            backup::copyVerified(db::DbPath, target, backup::CopyKind::DataFile, true, [&](int) {
                // One attempt is enough, made at the first report while the copy is still under
                // way.
                if (tried) return;
                tried = true;
                refused = !QSqlQuery(writer).exec(change);
            });
            QVERIFY(tried);
            QVERIFY(refused);
            QSqlQuery q(writer);
            // The same statement succeeds once copyVerified has returned. This shows that the lock
            // caused the earlier refusal, not the SQL, and that the copy released it.
            QVERIFY2(q.exec(change), qPrintable(q.lastError().text()));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("writer"));
        const QString label = QStringLiteral("SELECT PayLab FROM Pays WHERE Pay_Id = 1");
        QCOMPARE(db::scalar(label).toString().trimmed(), QStringLiteral("ZZ"));
        {
            QSqlDatabase copy = db::openSqliteFile(QStringLiteral("copy"), target);
            // The source now holds ZZ and the copy does not, so the copy kept the state from
            // before the change.
            QVERIFY(db::scalar(label, {}, QStringLiteral("copy")).toString().trimmed() !=
                    QLatin1String("ZZ"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("copy"));
    }

    // The kind chooses the source and target folder in the test body, and the number is the one
    // the thrown core::Error must carry. Four rows are files that exist but fail as a data file;
    // the last two are paths that lead nowhere.
    void unsoundCopiesCountForNothing_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("number");
        QTest::newRow("text file") << "text" << 75;
        QTest::newRow("truncated data file") << "truncated" << 75;
        QTest::newRow("another program's database") << "foreign" << 75;
        QTest::newRow("settings as a data file") << "settings" << 75;
        QTest::newRow("missing source") << "missing" << 53;
        QTest::newRow("missing target folder") << "no folder" << 76;
    }
    void unsoundCopiesCountForNothing()
    {
        QFETCH(QString, kind);
        QFETCH(int, number);
        QString source = folder_ + QStringLiteral("source.mdb");
        QString targetFolder = makeFolder(QStringLiteral("target"));
        if (kind == QLatin1String("text")) {
            writeFile(source, QByteArray(4096, 'x'));
        } else if (kind == QLatin1String("truncated")) {
            // Half of a real data file: its beginning is genuine, so looking at the start of the
            // file is not enough to refuse it.
            writeFile(source, mirltest::readFile(db::DbPath).left(int(QFileInfo(db::DbPath).size() / 2)));
        } else if (kind == QLatin1String("foreign")) {
            {
                // A readable SQLite file, but with a Notes table alone: it has to be refused for
                // its content, not for damage.
                QSqlDatabase other = db::openSqliteFile(QStringLiteral("other"), source);
                db::exec(QStringLiteral("CREATE TABLE Notes (id INTEGER, body TEXT)"), {},
                         QStringLiteral("other"));
            }
            QSqlDatabase::removeDatabase(QStringLiteral("other"));
        } else if (kind == QLatin1String("settings")) {
            source = db::SystPath;
        } else if (kind == QLatin1String("missing")) {
            source = folder_ + QStringLiteral("none.mdb");
        } else {
            source = db::DbPath;
            // This folder is never created, so the target cannot be opened even though the source
            // is good.
            targetFolder = folder_ + QStringLiteral("gone/");
        }
        const QString target = targetFolder + QStringLiteral("SaveMirl20250101120000.MBK");
        try {
            // The progress callback is empty here, so copyVerified has to cope without one.
            backup::copyVerified(source, target, backup::CopyKind::DataFile, false, {});
            QFAIL("copied");
        } catch (const core::Error &e) {
            QCOMPARE(e.number(), number);
        }
        // Neither the target nor a hidden working file may remain. For the folder that does not
        // exist the listing is empty as well.
        QVERIFY(filesOf(targetFolder).isEmpty());
    }

    void fileOpenError_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("number");
        QTest::newRow("readable file") << "mirltest.mdb" << 0;
        QTest::newRow("no such file") << "none.mdb" << 53;
        QTest::newRow("no such folder") << "gone/none.mdb" << 76;
        QTest::newRow("a folder") << "Images" << 75;
        QTest::newRow("no name") << "" << 52;
    }
    void fileOpenError()
    {
        QFETCH(QString, path);
        QFETCH(int, number);
        // An empty path is passed as it is. Prefixed with AppDir it would name the program folder,
        // and the case would test a folder instead of a missing name.
        QCOMPARE(int(backup::FileOpenError(path.isEmpty() ? path : core::AppDir + path)), number);
    }

    // The file a restore replaces is kept under a name no other file has, however many
    // restores the same second saw.
    void keptNames_data()
    {
        QTest::addColumn<int>("earlier");
        QTest::addColumn<QString>("name");
        QTest::newRow("first of its second") << 0 << "Syst.Mda.20250307090502";
        QTest::newRow("second of its second") << 1 << "Syst.Mda.20250307090502-2";
        QTest::newRow("third of its second") << 2 << "Syst.Mda.20250307090502-3";
    }
    void keptNames()
    {
        QFETCH(int, earlier);
        QFETCH(QString, name);
        const QString target = folder_ + QStringLiteral("Syst.Mda");
        const QDateTime when(QDate(2025, 3, 7), QTime(9, 5, 2));
        writeFile(target, "settings");
        // Each pass creates a file under the name just offered, so the next call has to offer
        // another. With earlier = 2 the loop takes the plain name and then the one ending in -2,
        // which leaves -3 for the check.
        for (int n = 0; n < earlier; ++n)
            writeFile(backup::keptNameFor(target, when), "kept");
        QCOMPARE(backup::keptNameFor(target, when), folder_ + name);
    }

    void namesOfBackups_data()
    {
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("folder");
        QTest::newRow("no backup yet") << ""
                                       << "<program>";
        QTest::newRow("blank") << "   "
                               << "<program>";
        QTest::newRow("a backup elsewhere") << "/media/usb/Caves/SaveMirl20240101000000.MBK"
                                            << "/media/usb/Caves/";
        QTest::newRow("a bare name") << "SaveMirl20240101000000.MBK"
                                     << "";
    }
    void namesOfBackups()
    {
        QFETCH(QString, last);
        QFETCH(QString, folder);
        // Qt calls the data function before init, when this case's program folder is not yet set
        // up, so the row carries a marker that is replaced here.
        if (folder == QLatin1String("<program>")) folder = core::AppDir;
        QCOMPARE(backup::nextBackupFolder(last), folder);
        // The folder is put in front of the name unchanged: for the bare name it is empty, and the
        // result is SaveMirl20250307090502.PRM alone.
        QCOMPARE(backup::backupFileName(folder, QStringLiteral(".PRM"),
                                        QDateTime(QDate(2025, 3, 7), QTime(9, 5, 2))),
                 folder + QStringLiteral("SaveMirl20250307090502.PRM"));
    }
};

MIRL_TEST_CLASS(TestBackupCopy)
#include "backup_copy_test.moc"
