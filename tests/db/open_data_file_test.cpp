// Opening a chosen data file: the demonstration file in place of a missing one, files that
// are not data files refused untouched, older files completed, the owner read.

#include "support/data_file_fixture.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/db/connection.h"
#include "data/db/open_data_file.h"
#include "data/db/reference_records.h"
#include "data/db/schema.h"
#include "data/db/sqlite_ext.h"
#include "data/db/suppliers.h"
#include "windows/main/data_file_commands.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QSqlDriver>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <unistd.h>

// Runs mainwin::Ouvrir_Base on data files in every state a user may pick: current, older, half
// upgraded, damaged, foreign, locked or missing. A test builds its file on a connection of its
// own, closes that connection, hands the path over through the globals db::DataFilePath and
// db::DbName, and then checks the globals, the windows shown and the file itself, often through a
// second connection. The tests share one program folder and the same globals, so each removes the
// file it is about to make, and init resets what an earlier test may have left. Several checks
// compare file contents before and after, as an opening must not write without need.
class TestOpenDataFile : public QObject
{
    Q_OBJECT

    static QString demo() { return mirltest::programFolder() + QStringLiteral("mirltest.mdb"); }

    // Lets a test show that an opening left the content of a file unchanged. It covers the bytes
    // alone, not the file times or rights.
    static QByteArray digest(const QString &path)
    {
        return QCryptographicHash::hash(mirltest::readFile(path), QCryptographicHash::Sha256);
    }

    // Opens the file as the Open command does.
    static void open(const QString &path)
    {
        // Ouvrir_Base takes no argument but works from these globals, so they are set before the
        // call. Clearing BaseOpen first makes a later check of it tell the outcome of this opening
        // and not of the one before.
        db::CloseAllTables();
        db::BaseOpen = false;
        db::DataFilePath = path;
        db::DbName = QFileInfo(path).fileName();
        mainwin::Ouvrir_Base();
    }

    // SQLite lists one row for each attached database, with its schema name and file. The row of
    // the data schema shows which file is really in use, independently of what db::DataFilePath
    // says.
    static QString attachedFile()
    {
        const db::QueryRows rows = db::select(QStringLiteral("PRAGMA database_list"));
        for (int r = 0; r < rows.count(); ++r) {
            if (rows.value(r, QStringLiteral("name")).toString() == QLatin1String(db::kDataSchema))
                return rows.value(r, QStringLiteral("file")).toString();
        }
        // No data schema attached: the null string differs from any real path, so a comparison
        // with a path fails.
        return {};
    }

    // A file as release `version` made it, with a few rows, among them exits whose type
    // is still a text of their own.
    static QString olderFile(int version)
    {
        const QString path = mirltest::programFolder() + QStringLiteral("older%1.mdb").arg(version);
        // Several tests ask for the same release and so for the same name, for example older2.mdb.
        // A leftover would already be upgraded.
        QFile::remove(path);
        mirltest::makeDataFile(path, version);
        const QString conn = mirltest::openFile(path);
        mirltest::addParentRows(conn);
        // Before release 4 an exit keeps its type as text in Sortie.TypSor. The five samples try
        // letter case, trailing blanks, a text longer than the eight characters of a label, a
        // blank type and a repetition.
        if (version < 4) {
            for (const char *type : {"Bu", "bu  ", "Offert aux amis", " ", "Bu"})
                mirltest::addRow(conn, QStringLiteral("Sortie"),
                                 {{QStringLiteral("TypSor"), QString::fromUtf8(type)}});
        }
        mirltest::closeFile(path);
        return path;
    }

    // Counts through the join on TSr_Id, so an exit whose type id is null or points to no row is
    // left out. This proves the tie between the two tables and not merely that the label exists.
    static int exitsOfType(const QString &conn, const QString &label)
    {
        return db::scalar(QStringLiteral("SELECT count(*) FROM Sortie s JOIN TypSor t ON t.TSr_Id = s.TSr_Id "
                                         "WHERE t.TSrLib = ?"),
                          {label}, conn)
            .toInt();
    }

    // Sets or clears the flag that keeps even root from writing a file, or from making or
    // removing a file in a folder; false when the system refuses it.
    static bool setImmutable(const QString &path, bool on)
    {
        // The leading :: is needed because the class has its own open, which hides the system
        // call. Read-only mode suits both uses: a folder cannot be opened for writing, nor can a
        // file that already carries the flag.
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) return false;
        // FS_IOC_SETFLAGS replaces the whole set of flags, so the present set is read first and a
        // single bit is changed in it. If the reading fails, nothing is set.
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        // The descriptor is closed on both outcomes before the result is handed back.
        return done;
    }

private Q_SLOTS:
    void init()
    {
        // The demonstration file as installed, also after a test removed it.
        if (!QFileInfo::exists(demo())) {
            // Files copied out of Qt resources arrive read-only, hence the write permission given
            // on the next line.
            QFile::copy(QStringLiteral(":/install/mirltest.mdb"), demo());
            QFile::setPermissions(demo(), QFile::ReadOwner | QFile::WriteOwner);
        }
        // Tests check for an empty list or an exact number of windows, so those of the previous
        // test must be gone.
        mirltest::clearShownWindows();
        // An owner selected by an earlier test would otherwise still be current when the next file
        // is opened.
        core::CurCli = 0;
    }

    void olderFilesAreCompleted_data()
    {
        QTest::addColumn<int>("version");
        // The rows follow kCurrentVersion, so raising it adds the upgrade from the then previous
        // release without a change here.
        for (int v = 1; v < db::schema::kCurrentVersion; ++v)
            QTest::newRow(qPrintable(QStringLiteral("release %1").arg(v))) << v;
    }

    void olderFilesAreCompleted()
    {
        QFETCH(int, version);
        const QString path = olderFile(version);
        QString conn = mirltest::openFile(path);
        // Row counts taken before the upgrade are compared again afterwards, to show that
        // completing the tables loses or doubles no country and no exit.
        const int countries = mirltest::rowCount(conn, QStringLiteral("Pays"));
        const int exits = mirltest::rowCount(conn, QStringLiteral("Sortie"));
        mirltest::closeFile(path);

        open(path);
        QVERIFY(db::BaseOpen);
        QCOMPARE(db::DataFilePath, path);
        QCOMPARE(attachedFile(), path);
        QVERIFY(mirltest::shownWindows().isEmpty());

        conn = mirltest::openFile(path);
        // The number of tables is written out here and in fileEndingDecidesWhetherItOpens, so a
        // table added to the schema needs both changed.
        QCOMPARE(mirltest::tableNames(conn).size(), 34);
        for (const db::schema::Table &t : db::schema::tables()) {
            QStringList expected;
            for (const db::schema::Column &c : t.columns) {
                // A column whose until is not 0 must be absent from the completed file. Comparing
                // whole lists thus catches old columns left behind as well as new ones missing.
                if (c.until == 0) expected.append(c.name);
            }
            QStringList actual = mirltest::columnNames(conn, t.name);
            // Both lists are sorted because the position of a column may differ: SQLite adds new
            // ones at the end of an existing table.
            expected.sort();
            actual.sort();
            QCOMPARE(actual, expected);
        }
        QCOMPARE(db::scalar(QStringLiteral("PRAGMA user_version"), {}, conn).toInt(),
                 db::schema::kCurrentVersion);
        QCOMPARE(mirltest::rowCount(conn, QStringLiteral("Pays")), countries);
        QCOMPARE(mirltest::rowCount(conn, QStringLiteral("Sortie")), exits);
        const QStringList names = mirltest::relationNames(conn);
        // The comments of exits arrived in release 3: a file that receives them ties them
        // to their exit, a new file does not.
        QCOMPARE(names.contains(QStringLiteral("Sor_CSr")), version < 3);
        // Unlike the relation checked above, these two are expected whatever release the file came
        // from.
        QVERIFY(names.contains(QStringLiteral("TSr_Sor")));
        QVERIFY(names.contains(QStringLiteral("Cat_CCr")));
        if (version < 4) {
            // The exit types of the text column, each once, and each exit tied to its own.
            QCOMPARE(mirltest::rowCount(conn, QStringLiteral("TypSor")), 3);
            // "Bu", "bu  " and "Bu" count as one type, which gives the 3 exits. "Offert aux amis"
            // is cut to eight characters, "Offert a", with 1 exit.
            QCOMPARE(exitsOfType(conn, QStringLiteral("BU")), 3);
            QCOMPARE(exitsOfType(conn, QStringLiteral("Offert a")), 1);
            // The exit that had no type gets the first when the tables open.
            QCOMPARE(mirltest::rowCount(conn, QStringLiteral("Sortie"), QStringLiteral("TSr_Id IS NULL")), 0);
        }
        mirltest::closeFile(path);
    }

    void openingTwiceChangesNothing()
    {
        // The first opening has to upgrade this file from release 2 and so writes it. The digest
        // is taken after that, and the second opening must leave it alone.
        const QString path = olderFile(2);
        open(path);
        const QByteArray once = digest(path);
        open(path);
        QCOMPARE(digest(path), once);
        QVERIFY(db::BaseOpen);
        // The demonstration file, made by this release, is not written either.
        const QByteArray demoBytes = digest(demo());
        open(demo());
        QCOMPARE(digest(demo()), demoBytes);
    }

    void missingLookupIndexesAreAdded()
    {
        // A file of an earlier release of this version, made before the finders had these indexes.
        const QString path = olderFile(db::schema::kCurrentVersion);
        QString conn = mirltest::openFile(path);
        QStringList lookups;
        for (const db::schema::Table &t : db::schema::tables()) {
            // Indexes not marked as lookup stay in place, so the file differs from a complete one
            // just by those that speed up the finds.
            for (const db::schema::Index &ix : t.indexes) {
                if (!ix.lookup) continue;
                lookups.append(ix.name);
                db::exec(QStringLiteral("DROP INDEX \"%1\"").arg(ix.name), {}, conn);
            }
        }
        mirltest::closeFile(path);

        open(path);
        conn = mirltest::openFile(path);
        const QStringList names = mirltest::indexNames(conn);
        // Passing the name to QVERIFY2 makes a failure say which index was not made again.
        for (const QString &name : std::as_const(lookups))
            QVERIFY2(names.contains(name), qPrintable(name));
        mirltest::closeFile(path);
    }

    // What an opening learnt of a file's tables holds only while the file stays as it was: an
    // index that another program dropped since is made again at the next opening.
    void fileChangedSinceItsOpeningIsCheckedAgain()
    {
        const QString path = olderFile(db::schema::kCurrentVersion);
        // This first opening lets the program learn the state of the file. Without it, the second
        // would check the file anyway and the test would show nothing.
        open(path);
        const QString lookup = QStringLiteral("MvEWine");
        QString conn = mirltest::openFile(path);
        QVERIFY(mirltest::indexNames(conn).contains(lookup));
        // The index is dropped through a separate connection, which stands for the other program:
        // the opening code gets no notice of it other than the changed file.
        db::exec(QStringLiteral("DROP INDEX \"%1\"").arg(lookup), {}, conn);
        mirltest::closeFile(path);

        open(path);
        conn = mirltest::openFile(path);
        QVERIFY(mirltest::indexNames(conn).contains(lookup));
        mirltest::closeFile(path);
    }

    // A file whose label indexes were built in another order (accented letters after z, as
    // an earlier release sorted them) has them rebuilt at its opening: lookups find every
    // label and the file checks whole.
    void labelIndexesAreRebuiltOnce()
    {
        const QString path = olderFile(db::schema::kCurrentVersion);
        QString conn = mirltest::openFile(path);
        // The driver returns a QVariant that holds the sqlite3 pointer itself. Its data() is
        // therefore the address of that pointer, which explains the cast to a pointer to a pointer
        // and the dereference.
        const QVariant handle = QSqlDatabase::database(conn).driver()->handle();
        sqlite3 *raw = *static_cast<sqlite3 *const *>(handle.data());
        // Compares the common length byte by byte and puts the shorter text first on a tie. É
        // begins with byte 0xC3 in UTF-8, above z at 0x7A, so États-Unis lands after Grèce. The
        // lambda captures nothing, as SQLite needs a plain function pointer.
        const auto bytewise = [](void *, int la, const void *a, int lb, const void *b) {
            const int c = std::memcmp(a, b, size_t(std::min(la, lb)));
            return c != 0 ? c : la - lb;
        };
        // Replaces the collation on this connection alone. It has to happen before the rows are
        // added, because they enter the index in whatever order the collation gives at that
        // moment.
        QCOMPARE(sqlite3_create_collation(raw, db::kLabelCollation, SQLITE_UTF8, nullptr, bytewise),
                 SQLITE_OK);
        // The highest id so far separates the countries added below from those already in the
        // file, so that the ordering check sees just these seven.
        const int before = db::scalar(QStringLiteral("SELECT max(Pay_Id) FROM Pays"), {}, conn).toInt();
        for (const char *country :
             {"Grèce", "Géorgie", "États-Unis", "Espagne", "Gabon", "Estonie", "Éthiopie"})
            mirltest::addRow(conn, QStringLiteral("Pays"),
                             {{QStringLiteral("PayLib"), QString::fromUtf8(country)}});
        // The application id records the label order the indexes were built with. Setting it to 0
        // takes that mark away; the opening must rebuild the indexes and put kLabelOrder back.
        db::exec(QStringLiteral("PRAGMA application_id = 0"), {}, conn);
        mirltest::closeFile(path);

        open(path);
        QVERIFY(db::BaseOpen);
        conn = mirltest::openFile(path);
        // integrity_check also reports index entries that are out of order, so it would fail here
        // if the indexes were still sorted bytewise.
        QCOMPARE(db::scalar(QStringLiteral("PRAGMA integrity_check"), {}, conn).toString(),
                 QStringLiteral("ok"));
        QCOMPARE(db::scalar(QStringLiteral("PRAGMA application_id"), {}, conn).toInt(), db::kLabelOrder);
        // The search is in small letters while the stored label is "Géorgie", so the one hit also
        // shows that the label collation ignores case.
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM Pays WHERE PayLib = ?"),
                            {QStringLiteral("géorgie")}, conn)
                     .toInt(),
                 1);
        const db::QueryRows rows = db::select(
            QStringLiteral("SELECT PayLib FROM Pays WHERE Pay_Id > ? ORDER BY PayLib"), {before}, conn);
        QStringList order;
        for (int r = 0; r < rows.count(); ++r)
            order.append(rows.rows.at(r).at(0).toString());
        // Accented letters sort with their base letter: États-Unis follows Estonie and Géorgie
        // precedes Grèce. The bytewise order would give Espagne, Estonie, Gabon, Grèce, Géorgie,
        // États-Unis, Éthiopie.
        QCOMPARE(order,
                 QString::fromUtf8("Espagne,Estonie,États-Unis,Éthiopie,Gabon,Géorgie,Grèce").split(u','));
        mirltest::closeFile(path);
        // Opened again, the file is not written.
        const QByteArray once = digest(path);
        open(path);
        QCOMPARE(digest(path), once);
    }

    void halfUpgradedFileIsCompleted()
    {
        // The exit types' table was made, but the exits still keep their type as text.
        const QString path = olderFile(3);
        QString conn = mirltest::openFile(path);
        // Builds the state of an upgrade that stopped midway: the new table is there with one
        // type, but Sortie still has its text column and no exit has been tied to a type.
        db::exec(QStringLiteral(
                     "CREATE TABLE TypSor (TSr_Id INTEGER PRIMARY KEY AUTOINCREMENT, "
                     "TSrLib VARCHAR(8) NOT NULL COLLATE LABEL, TSrLibF VARCHAR(8), TSrLibS VARCHAR(8), "
                     "TSrLibE VARCHAR(8), TSrLibG VARCHAR(8), TSrLibD VARCHAR(8), TSrLibP VARCHAR(8), "
                     "TSrLibI VARCHAR(8), TSrLibC VARCHAR(8), TSrMaj VARCHAR(16) NOT NULL)"),
                 {}, conn);
        // As the first row of the new table BU gets id 1, which the last check of this test counts
        // on.
        db::exec(QStringLiteral("INSERT INTO TypSor (TSrLib, TSrMaj) VALUES ('BU', '2001010100:00:00')"), {},
                 conn);
        mirltest::closeFile(path);

        open(path);
        conn = mirltest::openFile(path);
        // The old text column must be gone, so the upgrade has to carry on from the table it finds
        // instead of taking its presence as a sign that the work is done.
        QVERIFY(!mirltest::columnNames(conn, QStringLiteral("Sortie")).contains(QStringLiteral("TypSor")));
        QCOMPARE(mirltest::rowCount(conn, QStringLiteral("TypSor")), 3);
        // Three exits of type BU, and the one without a type given the first.
        QCOMPARE(mirltest::rowCount(conn, QStringLiteral("Sortie"), QStringLiteral("TSr_Id = 1")), 4);
        mirltest::closeFile(path);
    }

    void missingSupplierTypesComeWithTheirOwnType()
    {
        const QString path = olderFile(db::schema::kCurrentVersion);
        QString conn = mirltest::openFile(path);
        // Dropping a table that others refer to makes SQLite delete its rows first, which
        // suppliers pointing to them could block. With foreign keys off on this connection the
        // drop goes through and leaves such references dangling.
        db::exec(QStringLiteral("PRAGMA foreign_keys = OFF"), {}, conn);
        db::exec(QStringLiteral("DROP TABLE TypFou"), {}, conn);
        mirltest::closeFile(path);

        open(path);
        QVERIFY(db::BaseOpen);
        // The flag must be down already: the opening itself has added the supplier type, and
        // nothing is left pending for the TypFouOpen that follows.
        QVERIFY(!db::TypFouSeedDue);
        db::TypFouOpen();
        QCOMPARE(db::TypFouState.RowCount, 1);
        db::TypFouRow own;
        db::TypFouFirst(own);
        QCOMPARE(own.TFoLib.trimmed(), QStringLiteral("Divers"));
        // A supplier of that type can be saved.
        db::FournisseurRow supplier;
        supplier.FouNom = QStringLiteral("Caves Réunies");
        // The id read back from the table is used rather than a fixed 1, so the new supplier
        // refers to a type that exists.
        supplier.TFo_Id = own.TFo_Id;
        db::FournisseurAdd(supplier);
        // The tables are closed before a second connection looks at the file, so that the counts
        // below come from what was stored.
        db::CloseAllTables();
        conn = mirltest::openFile(path);
        QCOMPARE(
            mirltest::rowCount(conn, QStringLiteral("TypFou"), QStringLiteral("trim(TFoLib) = 'Divers'")), 1);
        QCOMPARE(mirltest::rowCount(conn, QStringLiteral("Fournisseur"),
                                    QStringLiteral("trim(FouNom) = 'Caves Réunies'")),
                 1);
        mirltest::closeFile(path);
    }

    void filesThatCannotBeUsedGiveTheirMessage_data()
    {
        QTest::addColumn<QByteArray>("content");
        // "bytes": the content; "sqlite": another database; "newer", "read-only": the demonstration file
        QTest::addColumn<QString>("made");
        QTest::addColumn<QString>("says");
        const QString notSqlite = QStringLiteral("Ce n'est pas une base de données SQLite.");
        // The length 20 is given because the text contains zero bytes; without it the array would
        // end before its first character.
        QTest::newRow("database of another engine")
            << QByteArray("\x00\x01\x00\x00Standard Jet DB\x00", 20) + QByteArray(2000, 'j')
            << QStringLiteral("bytes") << notSqlite;
        QTest::newRow("text") << QByteArray("Pays;Région\nFrance;Alsace\n") << QStringLiteral("bytes")
                              << notSqlite;
        // SQLite itself takes an empty file for a new, empty database, so this refusal has to come
        // from a check made by the opening code.
        QTest::newRow("empty file") << QByteArray() << QStringLiteral("bytes") << notSqlite;
        QTest::newRow("other SQLite database")
            << QByteArray() << QStringLiteral("sqlite")
            << QStringLiteral("Cette base de données ne contient pas les tables");
        // The 16 byte signature is right and the rest of the 4096 bytes is filler. The file
        // therefore passes for SQLite at first sight and fails when it is read, with a different
        // message.
        QTest::newRow("damaged SQLite database")
            << QByteArray("SQLite format 3\x00", 16) + QByteArray(4080, '\x7f') << QStringLiteral("bytes")
            << QStringLiteral("Il ne peut pas être lu");
        QTest::newRow("data file of a newer release")
            << QByteArray() << QStringLiteral("newer")
            << QStringLiteral("a été créé par une version plus récente de Mirl");
        QTest::newRow("read-only data file")
            << QByteArray() << QStringLiteral("read-only")
            << QStringLiteral("mais les modifications ne pourront pas y être enregistrées");
    }

    void filesThatCannotBeUsedGiveTheirMessage()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, made);
        QFETCH(QString, says);
        const QString path = mirltest::programFolder() + QStringLiteral("other.mdb");
        QFile::remove(path);
        if (made == QLatin1String("sqlite")) {
            const QString conn = mirltest::openFile(path);
            db::exec(QStringLiteral("CREATE TABLE Notes (Id INTEGER PRIMARY KEY, Text TEXT)"), {}, conn);
            mirltest::closeFile(path);
        } else if (made == QLatin1String("read-only")) {
            // Root may write a file whatever its permissions say, so the read-only case would
            // prove nothing there. The locked file test below uses the immutable flag for that
            // reason.
            if (::geteuid() == 0) QSKIP("Permissions do not hold for root: the file can be written.");
            QVERIFY(QFile::copy(demo(), path));
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup));
        } else if (made == QLatin1String("newer")) {
            QVERIFY(QFile::copy(demo(), path));
            const QString conn = mirltest::openFile(path);
            // One above the current version is the smallest number that counts as newer.
            db::exec(QStringLiteral("PRAGMA user_version = %1").arg(db::schema::kCurrentVersion + 1), {},
                     conn);
            mirltest::closeFile(path);
        } else {
            // The block also serves the empty content, for which it leaves a file of 0 bytes. The
            // QFile goes out of scope at the closing brace, so the bytes are on disk before they
            // are read back.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        const QByteArray before = mirltest::readFile(path);
        // A good file is opened first, so that a refusal has something to fall back on. Any window
        // this opening shows is then cleared, as exactly one message is expected later.
        open(demo());
        mirltest::clearShownWindows();

        // The message comes while the opening shows the hourglass (under the message
        // window's own arrow).
        bool busy = false;
        // The handler must be in place before the opening starts, since the opening waits for the
        // message to be answered. It notes the cursor while the window is up and then presses OK.
        mirltest::whenShown(QStringLiteral("FMsg"), [&busy](QWidget *w) {
            busy = QGuiApplication::overrideCursor() != nullptr;
            mirltest::clickButton(w, QStringLiteral("btnOK"));
        });
        open(path);
        const bool opens = made == QLatin1String("read-only");
        // A refusal comes under the hourglass; the notice of a file that opens, after it.
        QCOMPARE(busy, !opens);
        // Whatever the outcome, the hourglass must not outlive the opening.
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(mirltest::readFile(path), before);
        QCOMPARE(mirltest::shownMessages().size(), 1);
        QVERIFY(mirltest::shownMessages().at(0).contains(path));
        QVERIFY2(mirltest::shownMessages().at(0).contains(says), qPrintable(mirltest::shownMessages().at(0)));
        // A refused file leaves the file that was open before the open one.
        QVERIFY(db::BaseOpen);
        QCOMPARE(db::DataFilePath, opens ? path : demo());
        QCOMPARE(attachedFile(), opens ? path : demo());
        QCOMPARE(mirltest::endProgramCount(), 0);
        if (opens) {
            // The demonstration file is attached again before the file gets its write permission
            // back for the following rows.
            open(demo());
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        }
    }

    // A file whose changes cannot be saved, as it is read-only or as its folder takes no new
    // file (the journal of a save is written beside the file), is told at its opening; it
    // opens, and a write is refused as the disk refuses it, before anything is changed.
    void fileWhoseChangesCannotBeSavedIsToldAtItsOpening_data()
    {
        QTest::addColumn<bool>("folder");
        QTest::addColumn<QString>("says");
        // The lookup indexes that the file lacks, as a file made before the finders had them:
        // they only speed the finds up, and a file that cannot take them opens without them.
        QTest::addColumn<QStringList>("lacks");
        const QString readOnlyFile = QStringLiteral("' est en lecture seule : il est ouvert");
        const QString readOnlyFolder =
            QStringLiteral("' est dans un dossier où l'on ne peut pas écrire : il est ouvert");
        // These two indexes cover the columns of the search on Cru at the end of the test and a
        // similar one on App, so their absence could matter to the finds.
        const QStringList lookups = {QStringLiteral("CruLibApp"), QStringLiteral("AppLibTer")};
        QTest::newRow("read-only file") << false << readOnlyFile << QStringList();
        QTest::newRow("read-only folder") << true << readOnlyFolder << QStringList();
        QTest::newRow("read-only file without lookups") << false << readOnlyFile << lookups;
        QTest::newRow("read-only folder without lookups") << true << readOnlyFolder << lookups;
    }
    void fileWhoseChangesCannotBeSavedIsToldAtItsOpening()
    {
        QFETCH(bool, folder);
        QFETCH(QString, says);
        QFETCH(QStringList, lacks);
        const QString dir = mirltest::programFolder() + QStringLiteral("locked");
        const QString path = dir + QStringLiteral("/cave.mdb");
        QVERIFY(QDir().mkpath(dir));
        // The rows share one path, so the copy left by the row before has to go: QFile::copy does
        // not overwrite.
        QFile::remove(path);
        QVERIFY(QFile::copy(demo(), path));
        // The indexes must be dropped before the lock, after which neither the file nor its folder
        // takes a change.
        if (!lacks.isEmpty()) {
            const QString conn = mirltest::openFile(path);
            for (const QString &index : std::as_const(lacks))
                db::exec(QStringLiteral("DROP INDEX \"%1\"").arg(index), {}, conn);
            mirltest::closeFile(path);
        }
        // With the folder locked the file itself stays writable, but no journal can be created
        // beside it. Both cases must end in the same refusal to write.
        const QString locked = folder ? dir : path;
        // Read-only for root as for anyone; the temporary folder can be removed afterwards.
        if (!setImmutable(locked, true))
            QSKIP("The file system or the user's rights do not let a file or folder be made read-only.");
        // The guard also runs when a failed check leaves the function early. It opens another file
        // first and then unlocks; a flag left on would stop the next row from removing or copying
        // its file.
        const auto unlock = qScopeGuard([&] {
            open(demo());
            setImmutable(locked, false);
        });
        const QByteArray before = mirltest::readFile(path);
        open(path);
        QCOMPARE(mirltest::shownMessages().size(), 1);
        QCOMPARE(mirltest::shownMessages().at(0), QStringLiteral("Le fichier '") + path + says +
                                                      QStringLiteral(", mais les modifications ne pourront "
                                                                     "pas y être enregistrées."));
        QVERIFY(db::BaseOpen);
        QCOMPARE(attachedFile(), path);
        try {
            // Setting a column to its own value would alter no data even if it succeeded, yet
            // SQLite still has to start a write, which is what must be refused.
            db::exec(QStringLiteral("UPDATE Devise SET DevCod = DevCod"));
            QFAIL("the read-only data file was written");
        } catch (const db::DbError &e) {
            // An error of another kind, such as a misspelt column, would also be caught here, so
            // the test asks for one recognised as a refusal by the disk.
            QVERIFY2(db::writeRefusedByDisk(e), qPrintable(e.source() + u' ' + e.description()));
        }
        QCOMPARE(mirltest::readFile(path), before);
        // Its finds work without the indexes it lacks.
        QVERIFY(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Cru WHERE CruLib = ? AND App_Id = ?"),
                           {QStringLiteral("x"), 1})
                    .isValid());
    }

    void missingFileOpensTheDemonstrationFile()
    {
        open(mirltest::programFolder() + QStringLiteral("gone.mdb"));
        QVERIFY(db::BaseOpen);
        // Path and name must both move to the demonstration file, and silently: no window is shown
        // for the missing file.
        QCOMPARE(db::DataFilePath, demo());
        QCOMPARE(db::DbName, QStringLiteral("mirltest.mdb"));
        QVERIFY(mirltest::shownWindows().isEmpty());
    }

    void missingDemonstrationFileEndsTheProgram()
    {
        // The data file is let go before it is removed, as an earlier test may have left it
        // attached. init puts it back for the next test.
        db::CloseBase();
        QVERIFY(QFile::remove(demo()));
        // The counter runs on across tests, so the check is for one more than before and not for a
        // fixed number.
        const int ended = mirltest::endProgramCount();
        // Starts as true so that the later check fails if the window never appears. Here the
        // hourglass must be off when the message shows.
        bool busy = true;
        mirltest::whenShown(QStringLiteral("FMsg"), [&busy](QWidget *w) {
            busy = QGuiApplication::overrideCursor() != nullptr;
            mirltest::clickButton(w, QStringLiteral("btnOK"));
        });
        open(demo());
        QVERIFY(!busy);
        QCOMPARE(mirltest::endProgramCount(), ended + 1);
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QCOMPARE(mirltest::shownWindows().at(0).heading, QStringLiteral("Démarrage impossible"));
        // An empty path shows that no data file remains chosen once the start has been given up.
        QVERIFY(db::DataFilePath.isEmpty());
    }

    void fileEndingDecidesWhetherItOpens_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("opened");
        // The capital letters are deliberate in effect: the ending must be recognised whatever its
        // case.
        QTest::newRow("backup") << QStringLiteral("cave.MBK") << true;
        QTest::newRow("other ending") << QStringLiteral("cave.dat") << false;
    }

    void fileEndingDecidesWhetherItOpens()
    {
        QFETCH(QString, name);
        QFETCH(bool, opened);
        const QString path = mirltest::programFolder() + name;
        QFile::remove(path);
        // A file of release 2 lets the test tell apart two things: whether the file counts as
        // open, and whether its tables were completed on the way.
        mirltest::makeDataFile(path, 2);
        open(path);
        QCOMPARE(db::BaseOpen, opened);
        // Completed all the same.
        const QString conn = mirltest::openFile(path);
        QCOMPARE(mirltest::tableNames(conn).size(), 34);
        mirltest::closeFile(path);
    }

    // Opened again while it is attached, as at the start, the file is read as it is now:
    // changed by another program, or another file put in its place.
    void reopeningReadsTheFileAsItIsNow_data()
    {
        QTest::addColumn<bool>("replaced");
        QTest::newRow("changed in place") << false;
        QTest::newRow("another file in its place") << true;
    }
    void reopeningReadsTheFileAsItIsNow()
    {
        QFETCH(bool, replaced);
        const QString path = mirltest::programFolder() + QStringLiteral("reopened.mdb");
        QFile::remove(path);
        QFile::copy(demo(), path);
        open(path);
        QCOMPARE(core::CurCli, 1);
        QVERIFY(db::BaseOpen);

        const QString other = mirltest::programFolder() + QStringLiteral("other.mdb");
        if (replaced) {
            QFile::remove(other);
            QFile::copy(demo(), other);
        }
        // In the replaced case the edit goes to the copy, so the attached file stays untouched
        // until the copy takes its name.
        const QString target = replaced ? other : path;
        const QString conn = mirltest::openFile(target);
        db::exec(QStringLiteral("UPDATE Client SET Nom = 'Laurent' WHERE Cli_Id = 1"), {}, conn);
        mirltest::closeFile(target);
        // The system call is used because it replaces an existing file, which QFile::rename
        // refuses to do. A connection opened before keeps reading the old file under that name, so
        // the opening has to attach anew.
        if (replaced)
            QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0);

        // Called directly and not through the helper open, which would close the tables and clear
        // BaseOpen first. The point is an opening while the file is still attached.
        mainwin::Ouvrir_Base();
        QVERIFY(db::BaseOpen);
        QCOMPARE(attachedFile(), QFileInfo(path).absoluteFilePath());
        QVERIFY2(db::OwnerCaption.contains(QLatin1String("Laurent")), qPrintable(db::OwnerCaption));
    }

    void ownerAndCurrencyAreRead_data()
    {
        QTest::addColumn<bool>("withOwners");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("expectedOwner");
        QTest::addColumn<QString>("caption");
        QTest::newRow("no owner") << false << 0 << 0 << QString();
        QTest::newRow("first owner by default")
            << true << 0 << 1 << QStringLiteral("Propriétaire : Martin Jean 12 rue des Vignes, Beaune");
        // The name is stored as O#Neil and must be shown as O'Neil, so the caption has to turn #
        // into an apostrophe.
        QTest::newRow("current owner")
            << true << 2 << 2 << QStringLiteral("Propriétaire : O'Neil Ann Dublin");
        // Here an unknown owner 7 falls back to owner 1. This differs from db::OpenAllTables
        // called alone, which keeps 7 as the current owner.
        QTest::newRow("unknown owner")
            << true << 7 << 1 << QStringLiteral("Propriétaire : Martin Jean 12 rue des Vignes, Beaune");
    }

    void ownerAndCurrencyAreRead()
    {
        QFETCH(bool, withOwners);
        QFETCH(int, current);
        QFETCH(int, expectedOwner);
        QFETCH(QString, caption);
        const QString path = mirltest::programFolder() + QStringLiteral("owners.mdb");
        QFile::remove(path);
        QFile::copy(demo(), path);
        const QString conn = mirltest::openFile(path);
        // The copy already holds Martin as owner 1, so the added row becomes owner 2. Without
        // owners that row is deleted as well, which leaves Client empty.
        if (withOwners)
            mirltest::addRow(conn, QStringLiteral("Client"),
                             {{QStringLiteral("Nom"), QStringLiteral("O#Neil")},
                              {QStringLiteral("Prénom"), QStringLiteral("Ann")},
                              {QStringLiteral("Adr1"), QStringLiteral("Dublin")},
                              {QStringLiteral("Monnaie"), 16}});
        else
            db::exec(QStringLiteral("DELETE FROM Client"), {}, conn);
        mirltest::closeFile(path);

        // Saved in each row, 0 included, so a number left in the settings by the row before has no
        // effect.
        core::SettingSave(QStringLiteral("Owner"), QString::number(current));
        open(path);
        QCOMPARE(core::CurCli, expectedOwner);
        QCOMPARE(db::OwnerCaption, caption);
        // Owner 2 was given currency 16, which the demonstration file lists as GBP. With no owner
        // a null string is expected, which Qt treats as equal to an empty one.
        QCOMPARE(db::CliDevise.DevCod.trimmed(), expectedOwner == 0   ? QString()
                                                 : expectedOwner == 1 ? QStringLiteral("EUR")
                                                                      : QStringLiteral("GBP"));
    }
};

// As the class is defined in this .cpp file, its moc output has to be included after it.
MIRL_TEST_CLASS(TestOpenDataFile)
#include "open_data_file_test.moc"
