// The catalog of an SQLite file: its tables and their columns, its views, its indexes and the
// two numbers of its header, read from a file of its own or from the data file attached to the
// main connection, and read again once the file changes.

#include "support/program_folder.h"
#include "support/saving_copies.h"
#include "support/test_main.h"

#include "data/core/globals.h"
#include "data/db/connection.h"
#include "data/db/db_error.h"
#include "data/db/file_catalog.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QTest>

class TestFileCatalog : public QObject
{
    Q_OBJECT

    // A small file with names that need quoting, a view, an index and both header numbers.
    static QString smallFile()
    {
        const QString path = mirltest::programFolder() + QStringLiteral("small.db");
        QFile::remove(path);
        {
            QSqlDatabase file = db::openSqliteFile(QStringLiteral("small"), path);
            for (const char *sql :
                 {"CREATE TABLE First (Id INTEGER PRIMARY KEY, Label TEXT)",
                  "CREATE TABLE \"Odd \"\"name\" (\"a b\" TEXT, c)",
                  "CREATE VIEW Labels AS SELECT Label FROM First", "CREATE INDEX FirstLabel ON First (Label)",
                  "PRAGMA user_version = 7", "PRAGMA application_id = 4242"})
                db::exec(QString::fromLatin1(sql), {}, QStringLiteral("small"));
            file.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("small"));
        return path;
    }

    static void compareWithSmallFile(const db::FileCatalog &catalog)
    {
        QCOMPARE(catalog.tables.size(), 2);
        QCOMPARE(catalog.tables.at(0).name, QStringLiteral("First"));
        QCOMPARE(catalog.tables.at(0).columns, QStringList({QStringLiteral("Id"), QStringLiteral("Label")}));
        QCOMPARE(catalog.tables.at(1).name, QStringLiteral("Odd \"name"));
        QCOMPARE(catalog.tables.at(1).columns, QStringList({QStringLiteral("a b"), QStringLiteral("c")}));
        QCOMPARE(catalog.views, QStringList{QStringLiteral("Labels")});
        QCOMPARE(catalog.indexes, QStringList{QStringLiteral("FirstLabel")});
        QCOMPARE(catalog.userVersion, 7);
        QCOMPARE(catalog.applicationId, 4242);
    }

    // Reads the file's catalog as the first run that meets its schema; returns the name of the
    // schemas kept.
    static QString keptAtAFirstRun(const QString &path)
    {
        const QString kept = mirltest::programFolder() + QStringLiteral("Schemas.cache");
        QFile::remove(kept);
        db::forgetFileCatalogs();
        compareWithSmallFile(*db::fileCatalog(path));
        return kept;
    }

private Q_SLOTS:
    void init() { mirltest::freshProgramFolder(); }

    void aFileOfItsOwn()
    {
        const QString path = smallFile();
        const auto catalog = db::fileCatalog(path);
        QVERIFY(catalog);
        compareWithSmallFile(*catalog);
        // Kept while the file stays the same; read again once it changes.
        QCOMPARE(db::fileCatalog(path), catalog);
        {
            QSqlDatabase file = db::openSqliteFile(QStringLiteral("small"), path);
            db::exec(QStringLiteral("CREATE TABLE Third (x)"), {}, QStringLiteral("small"));
            file.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("small"));
        const auto changed = db::fileCatalog(path);
        QCOMPARE(changed->tables.size(), 3);
        QCOMPARE(changed->tables.at(2).name, QStringLiteral("Third"));
    }

    // The tables and columns of a schema are kept in the program folder from one run to the next,
    // by what defines the schema: a changed schema, or a damaged file, reads the schema again.
    void keptFromOneRunToTheNext()
    {
        const QString path = smallFile();
        const QString kept = keptAtAFirstRun(path);
        QVERIFY(QFile::exists(kept));
        db::forgetFileCatalogs();
        compareWithSmallFile(*db::fileCatalog(path));
        {
            QSqlDatabase file = db::openSqliteFile(QStringLiteral("small"), path);
            db::exec(QStringLiteral("ALTER TABLE First ADD COLUMN Extra TEXT"), {}, QStringLiteral("small"));
            file.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("small"));
        db::forgetFileCatalogs();
        QCOMPARE(db::fileCatalog(path)->tables.at(0).columns,
                 QStringList({QStringLiteral("Id"), QStringLiteral("Label"), QStringLiteral("Extra")}));
        QFile damaged(kept);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(QByteArray(64, '\x7f'));
        damaged.close();
        db::forgetFileCatalogs();
        QCOMPARE(db::fileCatalog(path)->tables.at(1).columns,
                 QStringList({QStringLiteral("a b"), QStringLiteral("c")}));
        // Names holding a line break read the same the second time.
        {
            QSqlDatabase file = db::openSqliteFile(QStringLiteral("small"), path);
            db::exec(QStringLiteral("CREATE TABLE \"Two\nlines\" (\"x\ny\", z)"), {},
                     QStringLiteral("small"));
            file.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("small"));
        for (int run = 0; run < 2; ++run) {
            db::forgetFileCatalogs();
            const auto catalog = db::fileCatalog(path);
            QCOMPARE(catalog->tables.last().name, QStringLiteral("Two\nlines"));
            QCOMPARE(catalog->tables.last().columns,
                     QStringList({QStringLiteral("x\ny"), QStringLiteral("z")}));
        }
    }

    // A link at the name of the kept schemas, to schemas kept elsewhere: the schema is read from
    // the file, not from where the link leads, and the schemas kept take the link's place.
    void aLinkAtTheKeptSchemasGivesWayToThem()
    {
        const QString path = smallFile();
        const QString kept = keptAtAFirstRun(path);
        // Elsewhere, the same schema kept with other tables.
        QByteArray key, other;
        {
            QFile in(kept);
            QVERIFY(in.open(QIODevice::ReadOnly));
            QDataStream read(&in);
            read.setVersion(QDataStream::Qt_6_4);
            quint32 magic = 0;
            qint32 count = 0;
            QByteArray tables;
            read >> magic >> count >> key >> tables;
            QVERIFY(read.status() == QDataStream::Ok && count == 1);
            QDataStream write(&other, QIODevice::WriteOnly);
            write.setVersion(QDataStream::Qt_6_4);
            write << magic << count << key
                  << QByteArray("Elsewhere\x1f"
                                "column\n");
        }
        const QString elsewhere = mirltest::processFolder() + QStringLiteral("/elsewhere.cache");
        {
            QFile out(elsewhere);
            QVERIFY(out.open(QIODevice::WriteOnly) && out.write(other) == other.size());
        }
        QVERIFY(QFile::remove(kept) && QFile::link(elsewhere, kept));
        db::forgetFileCatalogs();
        compareWithSmallFile(*db::fileCatalog(path));
        QVERIFY(!QFileInfo(kept).isSymLink() && QFileInfo(kept).isFile());
        QCOMPARE(mirltest::readFile(elsewhere), other);
    }

    void theAttachedDataFile()
    {
        const QString path = smallFile();
        db::exec(QStringLiteral("ATTACH DATABASE ? AS other"), {path});
        compareWithSmallFile(db::readCatalog(QLatin1String(db::kMainConnection), QStringLiteral("other")));
        db::exec(QStringLiteral("DETACH DATABASE other"));
        // The data file of the main connection has the program's tables.
        const db::FileCatalog data =
            db::readCatalog(QLatin1String(db::kMainConnection), QLatin1String(db::kDataSchema));
        QVERIFY(std::any_of(data.tables.cbegin(), data.tables.cend(), [](const db::FileCatalog::Table &t) {
            return t.name == QLatin1String("Solde");
        }));
    }

    // Reading a file's state while a connection of this process holds the file for a save (or
    // reads it) leaves that hold standing: another process still finds the file locked, before
    // and after the file changed and its catalog is read again.
    void readingTheStateKeepsTheLocksOfTheProcess()
    {
        const QString path = smallFile();
        const auto lockedForOthers = [&path] { return mirltest::lockedForOtherProcesses(path); };
        const QString holder = QStringLiteral("holder");
        {
            db::openSqliteFile(holder, path);
            db::exec(QStringLiteral("BEGIN IMMEDIATE"), {}, holder);
            QVERIFY(lockedForOthers());
            QVERIFY(db::fileCatalog(path));
            QVERIFY(lockedForOthers());
            db::exec(QStringLiteral("CREATE TABLE Third (x)"), {}, holder);
            db::exec(QStringLiteral("COMMIT"), {}, holder);
            db::exec(QStringLiteral("BEGIN IMMEDIATE"), {}, holder);
            QCOMPARE(db::fileCatalog(path)->tables.size(), 3);
            QVERIFY(lockedForOthers());
            db::exec(QStringLiteral("ROLLBACK"), {}, holder);
            QSqlDatabase::database(holder, false).close();
        }
        QSqlDatabase::removeDatabase(holder);
        QVERIFY(!lockedForOthers());
    }

    // A file whose state was read under another name, then renamed to the name of the file it
    // replaces, as a restore's checked copy is: the state read again under the first name, of
    // a new file there, leaves standing the locks that this process holds on the renamed
    // file, which is the data file now.
    void readingTheStateOfANewFileUnderANameLeavesTheLocksOfTheFileThatBoreIt()
    {
        const QString work = smallFile();
        QVERIFY(db::fileCatalog(work));
        const QString path = mirltest::programFolder() + QStringLiteral("data.db");
        QVERIFY(QFile::rename(work, path));
        const QString holder = QStringLiteral("holder");
        {
            db::openSqliteFile(holder, path);
            db::exec(QStringLiteral("BEGIN IMMEDIATE"), {}, holder);
            QVERIFY(mirltest::lockedForOtherProcesses(path));
            QCOMPARE(smallFile(), work);
            QVERIFY(db::fileCatalog(work));
            QVERIFY(mirltest::lockedForOtherProcesses(path));
            db::exec(QStringLiteral("ROLLBACK"), {}, holder);
            QSqlDatabase::database(holder, false).close();
        }
        QSqlDatabase::removeDatabase(holder);
        QVERIFY(!mirltest::lockedForOtherProcesses(path));
    }

    void aFileThatIsNoDatabase()
    {
        const QString path = mirltest::programFolder() + QStringLiteral("text.db");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.close();
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::fileCatalog(path));
    }
};

MIRL_TEST_CLASS(TestFileCatalog)
#include "file_catalog_test.moc"
