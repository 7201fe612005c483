// The statements the connections keep prepared between their runs: run again, a statement is
// the one compiled before, and nothing else changes: the rights in force, the schema as it is
// now, a statement still running, the errors and their texts, a connection closed.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/db/connection.h"
#include "data/db/db_error.h"
#include "data/db/recordset.h"

#include <QSqlError>
#include <QTest>

#include <sqlite3.h>

#include <limits>

namespace {

// Names of two connections to the same file: kKept is the one whose statements are examined,
// kOther plays a second copy of the program.
const QString kKept = QStringLiteral("kept");
const QString kOther = QStringLiteral("kept other");

QString keptFile()
{
    // The file lies in the program folder that init() makes anew, so no table or row passes from
    // one test to the next.
    return mirltest::programFolder() + QStringLiteral("kept.db");
}

// How many times the statement of that text ran, of those the connection holds; -1 for none.
int runsOf(const QString &connection, const QString &text)
{
    // The false keeps Qt from opening a closed connection as a side effect of looking at it.
    sqlite3 *handle = db::sqliteHandle(QSqlDatabase::database(connection, false));
    for (sqlite3_stmt *s = sqlite3_next_stmt(handle, nullptr); s; s = sqlite3_next_stmt(handle, s)) {
        // The comparison is with the text SQLite compiled, where a parameter written as ? stands
        // as :0. Callers must therefore pass the text in that form.
        if (QString::fromUtf8(sqlite3_sql(s)) == text)
            return sqlite3_stmt_status(s, SQLITE_STMTSTATUS_RUN, 0);
    }
    return -1;
}

// The error as "text|source", empty for none.
QString errorOf(const std::function<void()> &run)
{
    // Only DbError is turned into text. Another kind of exception passes through and fails the
    // test that called.
    try {
        run();
    } catch (const db::DbError &e) {
        return e.description() + u'|' + e.source();
    }
    return {};
}

// The error of the statement run by a query object of its own.
QString queryObjectError(const QString &connection, const QString &sql, const QVariantList &params)
{
    // This way goes round db::exec and its kept statements, and so gives the reference that their
    // errors are compared with. The query lives inside the lambda, so its statement is gone before
    // the caller runs the next one.
    return errorOf([&] {
        QSqlQuery q(QSqlDatabase::database(connection));
        if (!q.prepare(sql)) throw db::DbError::fromSql(q.lastError(), sql);
        // Binds as many values as were given, not as many as the statement has parameters, so that
        // a wrong count reaches exec() and yields its error.
        for (int i = 0; i < params.size(); ++i)
            q.bindValue(i, params.at(i));
        if (!q.exec()) throw db::DbError::fromSql(q.lastError(), sql);
    });
}

void closeConnection(const QString &name)
{
    // Tests may have removed the connection themselves or never opened the second one, so a
    // missing name is no error here.
    if (!QSqlDatabase::contains(name)) return;
    // The handle is a temporary that ends with this line. A handle still alive at removeDatabase
    // would make Qt warn that the connection is in use.
    QSqlDatabase::database(name, false).close();
    QSqlDatabase::removeDatabase(name);
}

// nested(n): n, as the same statement run for n - 1, while this one runs, tells it.
void nested(sqlite3_context *context, int, sqlite3_value **args)
{
    const int n = sqlite3_value_int(args[0]);
    try {
        // Going down from nested(3), the statement runs for 2, 1 and 0, where nested gives 0 and
        // ends the descent; coming back, each level adds one, so the results are 1, 2 and 3.
        sqlite3_result_int(
            context, n <= 0 ? 0 : db::scalar(QStringLiteral("SELECT nested(?) + 1"), {n - 1}, kKept).toInt());
    } catch (const db::DbError &e) {
        // SQLite calls this function from C code, which an exception must not cross. The failure
        // is handed over as an SQL error instead; -1 lets SQLite measure the text up to its
        // closing zero.
        sqlite3_result_error(context, e.description().toUtf8().constData(), -1);
    }
}

} // namespace

class TestKeptStatements : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        db::openSqliteFile(kKept, keptFile());
        // Table t starts with the single row 1. Table u starts with 100 in its unique column, out
        // of the way of the values the error cases insert, and its trigger refuses an update that
        // sets b to 'no'.
        for (const char *sql :
             {"CREATE TABLE t (a)", "INSERT INTO t VALUES (1)",
              "CREATE TABLE u (a INTEGER UNIQUE NOT NULL, b)", "INSERT INTO u VALUES (100, 'x')",
              "CREATE TRIGGER refused BEFORE UPDATE ON u WHEN new.b = 'no' BEGIN SELECT RAISE(ABORT, "
              "'refused'); END"})
            db::exec(QString::fromLatin1(sql), {}, kKept);
    }
    void cleanup()
    {
        // The rights are a global that one test narrows. They are restored here because cleanup()
        // also runs after a failed check, and the next init() has to create tables.
        db::UserRights = QStringLiteral("ALL");
        closeConnection(kOther);
        closeConnection(kKept);
    }

    void aStatementRunAgainIsTheOneCompiledBefore()
    {
        // Both rounds use the same two texts with other values, 2 and then 3. The values are
        // bound, not part of the text, so the second round can take the statements of the first.
        for (int i = 0; i < 2; ++i) {
            db::exec(QStringLiteral("INSERT INTO t VALUES (?)"), {i + 2}, kKept);
            QCOMPARE(db::select(QStringLiteral("SELECT a FROM t WHERE a = ?"), {i + 2}, kKept).rows,
                     QVector<QVector<QVariant>>{{qlonglong(i + 2)}});
        }
        // Two runs on one statement show that the second round compiled nothing. Had it compiled
        // the text again, a statement would show a single run.
        QCOMPARE(runsOf(kKept, QStringLiteral("INSERT INTO t VALUES (:0)")), 2);
        QCOMPARE(runsOf(kKept, QStringLiteral("SELECT a FROM t WHERE a = :0")), 2);
        // A pragma compiles the values of its moment: it is compiled at each run.
        db::exec(QStringLiteral("PRAGMA user_version = 7"), {}, kKept);
        QCOMPARE(db::scalar(QStringLiteral("PRAGMA user_version"), {}, kKept), QVariant(qlonglong(7)));
        QCOMPARE(runsOf(kKept, QStringLiteral("PRAGMA user_version")), -1);
    }

    void aChangeOfRightsCompilesTheStatementAnew()
    {
        const QString write = QStringLiteral("UPDATE Titre SET TitMaj = TitMaj WHERE Tit_Id = ?");
        const QString own = QStringLiteral("UPDATE SysUsr SET UsrMaj = UsrMaj WHERE Usr_Id = ?");
        const QString refused =
            QStringLiteral("Cannot update '%1'; the user has no permission to change data.");
        // Both writes run once with full rights, so each has a compiled form from before the
        // rights change. Reusing that form would let the write through, since SQLite asks its
        // authorizer while compiling.
        db::exec(write, {1});
        db::exec(own, {1});
        db::UserRights = QStringLiteral("LEC");
        // The second pass repeats the refusals after the own account has been written, which shows
        // that the permitted run leaves nothing usable behind.
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(errorOf([&] { db::exec(write, {1}); }),
                     refused.arg(QStringLiteral("Titre")) + "|SQLite 23");
            // 23 is SQLite's code SQLITE_AUTH, given when the authorizer refuses a statement.
            QCOMPARE(errorOf([&] { db::exec(own, {1}); }),
                     refused.arg(QStringLiteral("SysUsr")) + "|SQLite 23");
            {
                // The own account is written while it may be, and only then.
                db::OwnAccountWrite allowed;
                // The permission lasts as long as the object in this block. It covers SysUsr and
                // not Titre, so the write to Titre is refused with the permission in force.
                QCOMPARE(errorOf([&] { db::exec(own, {1}); }), QString());
                QCOMPARE(errorOf([&] { db::exec(write, {1}); }),
                         refused.arg(QStringLiteral("Titre")) + "|SQLite 23");
            }
        }
        // The same two texts must work again once the rights allow writing, although their last
        // runs included refusals.
        db::UserRights = QStringLiteral("ECR");
        QCOMPARE(errorOf([&] { db::exec(write, {1}); }), QString());
        QCOMPARE(errorOf([&] { db::exec(own, {1}); }), QString());
    }

    void aChangedSchemaIsReadAsItIsNow_data()
    {
        // A change made through kOther is the harder case: the kept connection runs no statement
        // that tells it of the change and has to notice it from the file.
        QTest::addColumn<bool>("byAnotherConnection");
        QTest::newRow("changed on the same connection") << false;
        QTest::newRow("changed by another connection") << true;
    }
    void aChangedSchemaIsReadAsItIsNow()
    {
        QFETCH(bool, byAnotherConnection);
        const QString all = QStringLiteral("SELECT * FROM t");
        const QString byB = QStringLiteral("SELECT a FROM t WHERE b = ?");
        const QString insert = QStringLiteral("INSERT INTO t VALUES (?)");
        // Run before the change so that the connection holds a SELECT * made for one column and an
        // INSERT made for one value.
        QCOMPARE(db::select(all, {}, kKept).columns, QStringList{QStringLiteral("a")});
        db::exec(insert, {2}, kKept);
        // Column b does not exist yet, so this text fails to compile. The same text has to work
        // after the change, so the failure must not be remembered.
        QVERIFY(!errorOf([&] { db::select(byB, {5}, kKept); }).isEmpty());

        if (byAnotherConnection) db::openSqliteFile(kOther, keptFile());
        const QString changer = byAnotherConnection ? kOther : kKept;
        // The default gives b the value 5 in the rows already there, 1 and 2, which is what the
        // reads below expect.
        db::exec(QStringLiteral("ALTER TABLE t ADD COLUMN b DEFAULT 5"), {}, changer);
        const db::QueryRows rows = db::select(all, {}, kKept);
        QCOMPARE(rows.columns, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(rows.rows,
                 (QVector<QVector<QVariant>>{{qlonglong(1), qlonglong(5)}, {qlonglong(2), qlonglong(5)}}));
        QCOMPARE(db::select(byB, {5}, kKept).count(), 2);
        // A write compiled for the old table fails as one compiled now.
        const QString failed = errorOf([&] { db::exec(insert, {3}, kKept); });
        QCOMPARE(failed, queryObjectError(kKept, insert, {3}));
        QVERIFY(!errorOf([&] { db::exec(insert, {3}, kKept); }).isEmpty());

        db::exec(QStringLiteral("UPDATE t SET b = 6 WHERE a = 2"), {}, changer);
        // A new index changes the schema once more and may change how the SELECT on b finds its
        // rows; the answer must still be row 2, the one just set to 6.
        db::exec(QStringLiteral("CREATE INDEX tb ON t (b)"), {}, changer);
        QCOMPARE(db::select(byB, {6}, kKept).rows, QVector<QVector<QVariant>>{{qlonglong(2)}});
        // Still two rows: none of the refused inserts wrote anything.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM t"), {}, kKept), QVariant(qlonglong(2)));
    }

    void aStatementStillRunningIsNotTakenAgain()
    {
        // A function belongs to the connection it is registered on, so it goes on kKept, where
        // nested() runs its inner statements.
        QCOMPARE(sqlite3_create_function(db::sqliteHandle(QSqlDatabase::database(kKept)), "nested", 1,
                                         SQLITE_UTF8, nullptr, nested, nullptr, nullptr),
                 SQLITE_OK);
        // Each run inside the one before: 3 levels below the first, each adding one.
        for (int i = 0; i < 2; ++i)
            QCOMPARE(db::scalar(QStringLiteral("SELECT nested(?) + 1"), {3}, kKept), QVariant(qlonglong(4)));
        // The first statement is the one kept; the inner ones were compiled for their run alone.
        QCOMPARE(runsOf(kKept, QStringLiteral("SELECT nested(:0) + 1")), 2);
    }

    void errorsAsTheQueryObjectSaysThem_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("first");
        // The values of "first" make the statement succeed once, so that it is kept when "failing"
        // is tried. Where the text cannot compile, "first" is empty and that run is left out.
        QTest::addColumn<QVariantList>("failing");
        const QVariantList none;
        const QString insert = QStringLiteral("INSERT INTO u (a, b) VALUES (?, ?)");
        // Column a gets 1 in both runs, which its UNIQUE rule refuses the second time.
        QTest::newRow("a value twice where it is unique")
            << insert << QVariantList{1, 1} << QVariantList{1, 2};
        QTest::newRow("no value where one is needed")
            << insert << QVariantList{2, 1} << QVariantList{QVariant(), 1};
        QTest::newRow("too few parameters") << insert << QVariantList{3, 1} << QVariantList{4};
        QTest::newRow("too many parameters") << insert << QVariantList{5, 1} << QVariantList{6, 1, 1};
        QTest::newRow("a trigger refuses")
            << QStringLiteral("UPDATE u SET b = ?") << QVariantList{QStringLiteral("yes")}
            << QVariantList{QStringLiteral("no")};
        // The lowest 64-bit integer has no positive counterpart of that size, so abs() raises an
        // overflow error; -1 works and gives 1.
        QTest::newRow("a function fails") << QStringLiteral("UPDATE u SET b = abs(?)") << QVariantList{-1}
                                          << QVariantList{std::numeric_limits<qlonglong>::min()};
        QTest::newRow("no such table")
            << QStringLiteral("INSERT INTO nowhere VALUES (?)") << none << QVariantList{1};
        QTest::newRow("syntax") << QStringLiteral("INSERT INTO u VALUE (?)") << none << QVariantList{1};
        QTest::newRow("two statements") << QStringLiteral("DELETE FROM u; SELECT 1") << none << none;
    }
    void errorsAsTheQueryObjectSaysThem()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantList, first);
        QFETCH(QVariantList, failing);
        if (!first.isEmpty()) db::exec(sql, first, kKept);
        const QString expected = queryObjectError(kKept, sql, failing);
        // Without this check, a statement that fails in neither way would pass as two equal empty
        // texts.
        QVERIFY(!expected.isEmpty());
        // Kept from the first run, then compiled anew once it failed.
        QCOMPARE(errorOf([&] { db::exec(sql, failing, kKept); }), expected);
        QCOMPARE(errorOf([&] { db::exec(sql, failing, kKept); }), expected);
    }

    void aFileHeldByAnotherCopyIsToldInUse()
    {
        const QString insert = QStringLiteral("INSERT INTO t VALUES (?)");
        db::openSqliteFile(kOther, keptFile());
        // With no waiting time, a locked file is reported at once and the test does not sit
        // through a timeout.
        sqlite3_busy_timeout(db::sqliteHandle(QSqlDatabase::database(kKept)), 0);
        db::exec(insert, {2}, kKept);
        // BEGIN IMMEDIATE takes the write lock without changing anything, which is enough to keep
        // the other connection from writing.
        db::exec(QStringLiteral("BEGIN IMMEDIATE"), {}, kOther);
        const QString expected = queryObjectError(kKept, insert, {3});
        QCOMPARE(errorOf([&] { db::exec(insert, {3}, kKept); }), expected);
        // Tried once more by hand because dataFileInUse takes the source alone, while errorOf
        // joins it to the description.
        try {
            db::exec(insert, {3}, kKept);
            QFAIL("written while another copy held the file");
        } catch (const db::DbError &e) {
            QVERIFY(db::dataFileInUse(e.source()));
        }
        db::exec(QStringLiteral("COMMIT"), {}, kOther);
        // The statement that was refused works again once the lock is gone. The count is 3 for the
        // rows 1, 2 and 3, so no refused try left a row.
        db::exec(insert, {3}, kKept);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM t"), {}, kKept), QVariant(qlonglong(3)));
    }

    // No read leaves the file read once it returned, or threw: another copy takes it for its
    // save at once, and so again after the same read a second time, from the kept statement.
    void aReadLeavesTheFileFreeForAnotherCopy_data()
    {
        // The number picks the branch of the switch in the test below.
        QTest::addColumn<int>("read");
        QTest::newRow("the first of many rows") << 0;
        QTest::newRow("every row") << 1;
        QTest::newRow("a read that fails at its second row") << 2;
        QTest::newRow("a write told through exec, which reads rows") << 3;
        QTest::newRow("a recordset opened and moved") << 4;
        QTest::newRow("a read with too few parameters") << 5;
    }
    void aReadLeavesTheFileFreeForAnotherCopy()
    {
        QFETCH(int, read);
        // Adds 2 to 5, then turns 5 into the lowest 64-bit integer. The table then holds 1, 2, 3,
        // 4 and one value on which abs() fails.
        for (int i = 2; i < 6; ++i)
            db::exec(QStringLiteral("INSERT INTO t VALUES (?)"), {i}, kKept);
        db::exec(QStringLiteral("UPDATE t SET a = ? WHERE a = 5"), {std::numeric_limits<qlonglong>::min()},
                 kKept);
        db::openSqliteFile(kOther, keptFile());
        // The wait is zero so that a lock left by a read shows as an error at once and is not
        // hidden by a retry.
        sqlite3_busy_timeout(db::sqliteHandle(QSqlDatabase::database(kOther)), 0);
        const QSqlDatabase kept = QSqlDatabase::database(kKept);
        for (int run = 0; run < 2; ++run) {
            switch (read) {
            case 0:
                // The limit of 1 stops the read while four rows are still to come. A statement
                // left at that point, not reset, would go on holding its read lock.
                QCOMPARE(db::readRows(kept, QStringLiteral("SELECT a FROM t ORDER BY rowid"), {}, 1).count(),
                         1);
                break;
            case 1:
                // Here -1 asks for the rows without a limit. Four of the five are above 0; the
                // lowest integer is not.
                QCOMPARE(db::readRows(kept, QStringLiteral("SELECT a FROM t WHERE a > ?"), {0}, -1).count(),
                         4);
                break;
            case 2:
                // abs() raises an error on the lowest integer, so the read leaves by an exception,
                // and the statement has to be released on that way out too.
                QVERIFY(!errorOf([&] {
                             db::readRows(kept, QStringLiteral("SELECT abs(a) FROM t ORDER BY a DESC"), {},
                                          -1);
                         }).isEmpty());
                break;
            case 3:
                db::exec(QStringLiteral("SELECT a FROM t"), {}, kKept);
                break;
            // The braces end the life of the recordset before the lock is tried.
            case 4: {
                db::Recordset rs;
                rs.open(QStringLiteral("SELECT rowid AS id, a FROM t ORDER BY a"), {}, QStringLiteral("t"),
                        QStringLiteral("id"), kKept);
                rs.moveNext();
                rs.moveLast();
                QVERIFY(!rs.eof());
                break;
            }
            case 5:
                // The text has one parameter and no value is given, so the read must throw and
                // still let go of the file.
                QVERIFY(!errorOf([&] {
                             db::readRows(kept, QStringLiteral("SELECT a FROM t WHERE a = ?"), {}, -1);
                         }).isEmpty());
                break;
            }
            // In rollback-journal mode BEGIN EXCLUSIVE is refused while another connection still
            // reads, so an empty error shows that the read has ended.
            QCOMPARE(errorOf([] { db::exec(QStringLiteral("BEGIN EXCLUSIVE"), {}, kOther); }), QString());
            // The lock is given back so that the second round can read through the kept
            // connection.
            db::exec(QStringLiteral("COMMIT"), {}, kOther);
        }
    }

    void aConnectionWithKeptStatementsLetsItsFileGo()
    {
        // Leaves a write and a read kept on the connection. SQLite refuses to close a connection
        // whose statements are not finalized, and the close below would then report an error.
        for (int i = 0; i < 2; ++i) {
            db::exec(QStringLiteral("INSERT INTO t VALUES (?)"), {i}, kKept);
            db::select(QStringLiteral("SELECT * FROM t"), {}, kKept);
        }
        QSqlDatabase kept = QSqlDatabase::database(kKept);
        kept.close();
        QVERIFY2(!kept.lastError().isValid(), qPrintable(kept.lastError().text()));
        // Drops the last handle before the connection is removed, as Qt requires.
        kept = QSqlDatabase();
        QSqlDatabase::removeDatabase(kKept);
        {
            // The hold's connection ran its statements through the kept ones too.
            db::ExclusiveHold hold(kKept, keptFile());
            // Three rows: the 1 from init() and the 0 and 1 inserted above.
            QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM t"), {}, kKept), QVariant(qlonglong(3)));
        }
        db::openSqliteFile(kOther, keptFile());
        sqlite3_busy_timeout(db::sqliteHandle(QSqlDatabase::database(kOther)), 0);
        // The exclusive lock is granted at once, so neither the closed connection nor the ended
        // hold still keeps the file.
        QCOMPARE(errorOf([] { db::exec(QStringLiteral("BEGIN EXCLUSIVE"), {}, kOther); }), QString());
        db::exec(QStringLiteral("COMMIT"), {}, kOther);
    }
};

MIRL_TEST_CLASS(TestKeptStatements)
#include "kept_statements_test.moc"
