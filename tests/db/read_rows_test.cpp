// Reads straight on the engine give what a query object of the connection gives: the same
// column names, the same values of the same types, the same parameters bound, the same errors.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/db/connection.h"
#include "data/db/db_error.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlRecord>
#include <QTest>

namespace {

// The tests use a connection of their own. The reference reader looks it up by this name, and
// cleanup removes it by the same name.
const char kConnection[] = "read-rows";

// The rows as the query object reads them.
db::QueryRows queryObjectRows(const QString &sql, const QVariantList &params)
{
    QSqlQuery q(QSqlDatabase::database(QLatin1String(kConnection)));
    // Set before the query runs, since the rows are read once, from first to last.
    q.setForwardOnly(true);
    if (!q.prepare(sql)) throw db::DbError::fromSql(q.lastError(), sql);
    // Values are bound by position, also beyond the last placeholder: a wrong number of them is
    // reported by exec, not here.
    for (int i = 0; i < params.size(); ++i)
        q.bindValue(i, params.at(i));
    if (!q.exec()) throw db::DbError::fromSql(q.lastError(), sql);
    db::QueryRows out;
    // The names come from the record of the executed query, so they are there even when no row
    // follows.
    for (int i = 0; i < q.record().count(); ++i)
        out.columns.append(q.record().fieldName(i));
    while (q.next()) {
        QVector<QVariant> r;
        for (int i = 0; i < out.columns.size(); ++i)
            r.append(q.value(i));
        out.rows.append(r);
    }
    return out;
}

// Puts type, null state and text in one string, because comparing two variants may convert between
// number types: the integer 1 gives "qlonglong/set/1", which a double 1 does not equal.
QString described(const QVariant &v)
{
    return QStringLiteral("%1/%2/%3")
        .arg(QLatin1String(v.metaType().name()), v.isNull() ? "null" : "set", v.toString());
}

} // namespace

class TestReadRows : public QObject
{
    Q_OBJECT

    QSqlDatabase db_;

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder(false);
        db_ = db::openSqliteFile(QLatin1String(kConnection),
                                 mirltest::programFolder() + QStringLiteral("rows.db"));
        // SQLite stores a type per value, not per column. The third row puts text in number
        // columns, where it stays text, and 12 in a TEXT column, where it becomes '12'. In the
        // last row, -9007199254740993 is one beyond what a double holds exactly, so a detour
        // through double would show.
        for (const char *sql : {"CREATE TABLE t (i INTEGER, r REAL, s TEXT, b BLOB, d DOUBLE, bo BOOLEAN, v "
                                "VARCHAR(10), \"q c\")",
                                "INSERT INTO t VALUES (1, 2.5, 'a', x'0102', 3.0, 1, 'v', 7)",
                                "INSERT INTO t VALUES (NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)",
                                "INSERT INTO t VALUES ('txt', 'txt', 12, 13, 'z', 'yes', 9.5, x'00')",
                                "INSERT INTO t VALUES (-9007199254740993, 1e300, '', x'', 0, 0, 'é', 'Ünï')"})
            db::exec(QString::fromLatin1(sql), {}, QLatin1String(kConnection));
    }
    void cleanup()
    {
        db_.close();
        // The member must let go of the connection before removeDatabase, or Qt warns that the
        // connection is still in use.
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(QLatin1String(kConnection));
    }

    void sameAsTheQueryObject_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("params");
        QTest::newRow("every storage and null")
            << "SELECT *, i + 1 AS \"e\", NULL AS z FROM t" << QVariantList();
        // With no row to compare, this case still checks the column names.
        QTest::newRow("no row") << "SELECT i, s FROM t WHERE 0" << QVariantList();
        // The first 11 values are seen through typeof, which tells how the engine received them;
        // the last 8 come back as values. A null and an empty string are both there, as are null
        // dates and bytes, and a list, which has no SQL type.
        QTest::newRow("bound parameters")
            << "SELECT typeof(?), typeof(?), typeof(?), typeof(?), typeof(?), typeof(?), typeof(?), "
               "typeof(?), "
               "typeof(?), typeof(?), typeof(?), ?, ?, ?, ?, ?, ?, ?, ?"
            << QVariantList{3,
                            true,
                            2.5,
                            qlonglong(5),
                            QString(),
                            QString(""),
                            QByteArray("ab"),
                            QVariant(),
                            uint(7),
                            qulonglong(8),
                            QDate(),
                            QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6)),
                            QDate(2026, 1, 2),
                            QTime(3, 4, 5),
                            QTime(),
                            QStringLiteral("l'été"),
                            QByteArray(),
                            -1.25,
                            QVariant::fromValue(QStringList{QStringLiteral("x")})};
        // Finds the third row, whose number 12 the TEXT column turned into '12'.
        QTest::newRow("a text compared")
            << "SELECT i FROM t WHERE s = ?" << QVariantList{QStringLiteral("12")};
    }
    void sameAsTheQueryObject()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantList, params);
        const db::QueryRows expected = queryObjectRows(sql, params);
        const db::QueryRows read = db::readRows(db_, sql, params);
        QCOMPARE(read.columns, expected.columns);
        // Compared before the loop, which uses the same indexes on both sides.
        QCOMPARE(read.rows.size(), expected.rows.size());
        for (int r = 0; r < read.rows.size(); ++r) {
            for (int c = 0; c < read.columns.size(); ++c)
                QCOMPARE(described(read.rows.at(r).at(c)), described(expected.rows.at(r).at(c)));
        }
        // A limit reads the first rows only.
        QCOMPARE(db::readRows(db_, sql, params, 1).rows, expected.rows.mid(0, 1));
    }

    void errorsAsTheQueryObjectSaysThem_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("params");
        QTest::newRow("syntax") << "SELEC 1" << QVariantList();
        QTest::newRow("no such table") << "SELECT * FROM nowhere" << QVariantList();
        QTest::newRow("too few parameters") << "SELECT ?, ?" << QVariantList{1};
        // Preparing this succeeds; the surplus value is only noticed when the statement is
        // executed.
        QTest::newRow("too many parameters") << "SELECT ?" << QVariantList{1, 2};
        QTest::newRow("two statements") << "SELECT 1; SELECT 2" << QVariantList();
    }
    void errorsAsTheQueryObjectSaysThem()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantList, params);
        QString expected, read;
        try {
            queryObjectRows(sql, params);
        } catch (const db::DbError &e) {
            expected = e.description() + u'|' + e.source();
        }
        try {
            db::readRows(db_, sql, params);
        } catch (const db::DbError &e) {
            read = e.description() + u'|' + e.source();
        }
        // Both texts start empty, so without this check a case in which neither reader throws
        // would pass as equal.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(read, expected);
    }
};

MIRL_TEST_CLASS(TestReadRows)
#include "read_rows_test.moc"
