// The recordset contract the record layer relies on.

#include "support/data_file_fixture.h"
#include "support/entry_driver.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"

#include "data/db/connection.h"
#include "data/db/recordset.h"
#include "data/db/stock_key.h"
#include "data/db/stock_lines.h"
#include "data/db/typed_query.h"
#include "data/stock/entry_save.h"

#include <QTest>

#include <functional>

#include <sqlite3.h>

using db::Recordset;

namespace {

// Shared by the trace callback, which adds to it, and statementsOf, which resets and returns it.
int g_statements = 0;

// Has the signature SQLite asks of a trace callback. The arguments go unused, because the mask
// passed on registration asks for one kind of event only, the start of a statement.
int countStatement(unsigned, void *, void *, void *)
{
    ++g_statements;
    return 0;
}

// The statements that `f` runs on the main connection.
int statementsOf(const std::function<void()> &f)
{
    sqlite3 *handle = db::sqliteHandle(db::MainConn());
    // Reset before the trace is set, so the result covers the run of `f` alone and not what
    // earlier calls counted.
    g_statements = 0;
    sqlite3_trace_v2(handle, SQLITE_TRACE_STMT, &countStatement, nullptr);
    f();
    // An empty mask ends the tracing, so statements run after this are no longer counted.
    sqlite3_trace_v2(handle, 0, nullptr, nullptr);
    return g_statements;
}

} // namespace

class TestRecordset : public QObject
{
    Q_OBJECT

    // A table of labels: ids 1..5 in label order b, A, c, a, B(with blanks).
    void makeTable()
    {
        db::exec(QStringLiteral("CREATE TABLE data.T (T_Id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                "TLib TEXT COLLATE LABEL, Num INTEGER, Amount REAL)"));
        // Num groups the rows as 1: ids 1 and 3, 2: ids 2 and 4, 3: id 5. Amount is the id plus
        // one half and so differs in each row. Most expected lists below follow from these values.
        const QVariantList rows[] = {{QStringLiteral("b"), 1, 1.5},
                                     {QStringLiteral("A"), 2, 2.5},
                                     {QStringLiteral("c"), 1, 3.5},
                                     {QStringLiteral("a"), 2, 4.5},
                                     {QStringLiteral("B   "), 3, 5.5}};
        // One insert per row, in this order, gives the ids 1 to 5 that the tests count on.
        for (const QVariantList &r : rows)
            db::exec(QStringLiteral("INSERT INTO T (TLib, Num, Amount) VALUES (?, ?, ?)"), r);
    }

    // Who changes the added row in addedRowsChangedElsewhere. The values travel through the test
    // table as int.
    enum Writer { OtherCopy, SameConnection, OtherRecordset };

    // Walks the visible rows from the first, so the position held before is lost and the recordset
    // is left past the last row. A test that needs a current row afterwards has to move to one.
    QList<int> ids(Recordset &rs)
    {
        QList<int> out;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            out.append(rs.value(QStringLiteral("T_Id")).toInt());
        return out;
    }

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        // A new table for each test, so the first row a test adds gets id 6.
        makeTable();
    }

    // The count and the existence test read the rows the query itself selects, whatever its
    // shape: plain rows are counted from their own FROM clause, the others as a subquery.
    void countsTheRowsItsQuerySelects_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("params");
        QTest::addColumn<int>("rows");
        QTest::newRow("plain") << QStringLiteral("SELECT * FROM T") << QVariantList{} << 5;
        // Lower case and a line break inside the statement must not disturb the search for its
        // FROM clause.
        QTest::newRow("where, ordered")
            << QStringLiteral("select *\n from T WHERE Num = ? ORDER BY TLib") << QVariantList{2} << 2;
        QTest::newRow("none") << QStringLiteral("SELECT * FROM T WHERE Num = ?") << QVariantList{9} << 0;
        // Five rows fall into three groups. Counting from the FROM clause alone would give 5.
        QTest::newRow("grouped") << QStringLiteral("SELECT * FROM T GROUP BY Num") << QVariantList{} << 3;
        // LIMIT works on the result rows, so it has to be applied before the count: ids 2 and 3
        // remain.
        QTest::newRow("limited") << QStringLiteral("SELECT * FROM T ORDER BY T_Id LIMIT 2 OFFSET 1")
                                 << QVariantList{} << 2;
        // Two rows with Num 1 and the five of the whole table, duplicates kept, make 7.
        QTest::newRow("compound") << QStringLiteral("SELECT * FROM T WHERE Num = 1 UNION ALL SELECT * FROM T")
                                  << QVariantList{} << 7;
        // The inner query selects ids 4 and 5, with Num 2 and 3. The outer one then finds ids 2, 4
        // and 5.
        QTest::newRow("nested") << QStringLiteral(
                                       "SELECT * FROM T WHERE Num IN (SELECT Num FROM T WHERE T_Id > ?)")
                                << QVariantList{3} << 3;
        // The bracket, the UNION and the comment sign stand inside a quoted text. Taken for SQL
        // they would change the shape of the query; as text they equal no label, so all five rows
        // count.
        QTest::newRow("label in quotes")
            << QStringLiteral("SELECT * FROM T WHERE TLib <> 'x) UNION SELECT 1 --'") << QVariantList{} << 5;
    }

    void countsTheRowsItsQuerySelects()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantList, params);
        QFETCH(int, rows);
        Recordset rs;
        rs.open(sql, params, QStringLiteral("T"), QStringLiteral("T_Id"));
        // The count and the existence test are asked of the query before recordCount, and the
        // three must agree.
        QCOMPARE(rs.queryCount(), rows);
        QCOMPARE(rs.queryHasRows(), rows > 0);
        QCOMPARE(rs.recordCount(), rows);
        // A recordset just opened stands on the query's first row, read alone.
        Recordset first;
        first.open(sql, params, QStringLiteral("T"), QStringLiteral("T_Id"));
        QCOMPARE(first.eof(), rows == 0);
        // The query wrapped as a subquery gives the reference for the first row. Without a row
        // there is no value to ask for.
        if (rows > 0)
            QCOMPARE(first.value(QStringLiteral("T_Id")),
                     db::scalar(QStringLiteral("SELECT T_Id FROM (%1) LIMIT 1").arg(sql), params));
    }

    void readsRowsInQueryOrder()
    {
        Recordset rs;
        // The id breaks ties between labels the collation holds equal, such as "A" and "a", so the
        // expected order is fixed.
        rs.open(QStringLiteral("SELECT * FROM T ORDER BY TLib, T_Id"), {}, QStringLiteral("T"),
                QStringLiteral("T_Id"));
        QCOMPARE(rs.recordCount(), 5);
        // Labels sort without regard to case or trailing blanks.
        QCOMPARE(ids(rs), (QList<int>{2, 4, 1, 5, 3}));
        // The walk in ids ended past the last row, where both a further move and a read must
        // throw.
        QVERIFY(rs.eof());
        QVERIFY_THROWS_EXCEPTION(db::DbError, rs.moveNext());
        QVERIFY_THROWS_EXCEPTION(db::DbError, rs.value(QStringLiteral("TLib")));
        // Back on a row, so that the next error is due to the unknown column and not to the lack
        // of a current row.
        rs.moveFirst();
        QVERIFY_THROWS_EXCEPTION(db::DbError, rs.value(QStringLiteral("NoSuchColumn")));
        // Column names are found whatever their case. The first row in label order is id 2, "A".
        QCOMPARE(rs.value(QStringLiteral("tlib")).toString(), QStringLiteral("A"));
    }

    void moveEndStandsPastTheLastRow()
    {
        Recordset rs;
        rs.open(QStringLiteral("SELECT * FROM T ORDER BY TLib, T_Id"), {}, QStringLiteral("T"),
                QStringLiteral("T_Id"));
        // Called right after opening, before the test has walked through the rows.
        rs.moveEnd();
        QVERIFY(rs.eof());
        // Past the end there is no row to mark, so the bookmark is an invalid variant rather than
        // an error.
        QVERIFY(!rs.bookmark().isValid());
        QVERIFY_THROWS_EXCEPTION(db::DbError, rs.moveNext());
        // Going back from the end reaches the last row in query order: id 3, whose label "c" sorts
        // last.
        rs.movePrevious();
        QCOMPARE(rs.value(QStringLiteral("T_Id")).toInt(), 3);
        rs.moveEnd();
        // A row added there becomes the current row.
        rs.addNew();
        rs.setValue(QStringLiteral("TLib"), QStringLiteral("d"));
        rs.update();
        QCOMPARE(rs.value(QStringLiteral("TLib")).toString(), QStringLiteral("d"));
        QVERIFY(!rs.eof());
    }

    void filters_data()
    {
        QTest::addColumn<db::Filter>("filter");
        QTest::addColumn<QList<int>>("expected");
        // Finds "b" and "B   ": the filter compares as the column's collation does, without regard
        // to case or trailing blanks.
        QTest::newRow("label, any case")
            << db::Filter{{QStringLiteral("TLib"), QStringLiteral("B")}} << QList<int>{1, 5};
        // Here the blanks are in the value looked for, and the column name is in lower case;
        // neither may matter.
        QTest::newRow("label with trailing blanks")
            << db::Filter{{QStringLiteral("tlib"), QStringLiteral("a                               ")}}
            << QList<int>{2, 4};
        QTest::newRow("number") << db::Filter{{QStringLiteral("Num"), 2}} << QList<int>{2, 4};
        // Both conditions must hold: Num 1 leaves ids 1 and 3, and the label then leaves 3.
        QTest::newRow("two conditions")
            << db::Filter{{QStringLiteral("Num"), 1}, {QStringLiteral("TLib"), QStringLiteral("C")}}
            << QList<int>{3};
        QTest::newRow("real") << db::Filter{{QStringLiteral("Amount"), 4.5}} << QList<int>{4};
        QTest::newRow("nothing") << db::Filter{{QStringLiteral("TLib"), QStringLiteral("z")}} << QList<int>{};
        // The value is compared as a text. Pasted into the SQL, it would turn the condition into
        // one that is true for each row.
        QTest::newRow("apostrophe is only a character")
            << db::Filter{{QStringLiteral("TLib"), QStringLiteral("' OR 1=1 --")}} << QList<int>{};
    }

    void filters()
    {
        QFETCH(db::Filter, filter);
        QFETCH(QList<int>, expected);
        Recordset rs;
        rs.open(QStringLiteral("SELECT * FROM T ORDER BY T_Id"), {}, QStringLiteral("T"),
                QStringLiteral("T_Id"));
        // Starting on the last row shows that it is the filter that moves the cursor to the first
        // visible one.
        rs.moveLast();
        rs.setFilter(filter);
        QCOMPARE(rs.recordCount(), expected.size());
        // Setting a filter puts the cursor on the first visible row.
        if (!expected.isEmpty())
            QCOMPARE(rs.value(QStringLiteral("T_Id")).toInt(), expected.first());
        else
            QVERIFY(rs.eof() && rs.bof());
        QCOMPARE(ids(rs), expected);
        // The cursor stands past the end after ids. Clearing the filter must bring back the five
        // rows and put it on the first.
        rs.clearFilter();
        QCOMPARE(rs.recordCount(), 5);
        QCOMPARE(rs.value(QStringLiteral("T_Id")).toInt(), 1);
    }

    // A filter keeps the query's own condition and its order, whatever the query's shape.
    void filtersKeepTheQuerysConditionAndOrder_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QVariantList>("params");
        QTest::addColumn<db::Filter>("filter");
        QTest::addColumn<QList<int>>("expected");
        // The query keeps ids 1 to 4 and the filter ids 2 and 4. Descending amounts, 4.5 before
        // 2.5, give 4 and then 2.
        QTest::newRow("own condition, order descending")
            << QStringLiteral("SELECT * FROM T WHERE Num < ? ORDER BY Amount DESC") << QVariantList{3}
            << db::Filter{{QStringLiteral("Num"), 2}} << QList<int>{4, 2};
        // The query's OR has to be bracketed before the filter is added. Otherwise "Num = 1 OR Num
        // = 3 AND label" would let id 3 through, whose label is "c".
        QTest::newRow("own condition of two terms")
            << QStringLiteral("SELECT * FROM T WHERE Num = ? OR Num = ? ORDER BY T_Id") << QVariantList{1, 3}
            << db::Filter{{QStringLiteral("TLib"), QStringLiteral("b")}} << QList<int>{1, 5};
        // The comparison sorts as 0 or 1, so id 3, labelled "c", comes after id 1. The descending
        // id alone would give 3 first.
        QTest::newRow("ordering that quotes a text")
            << QStringLiteral("SELECT * FROM T WHERE Num > ? ORDER BY TLib = 'c', T_Id DESC")
            << QVariantList{0} << db::Filter{{QStringLiteral("Num"), 1}} << QList<int>{1, 3};
        // Id 5 also has the label "b" but Num 3, which the query's own condition leaves out.
        QTest::newRow("quoted table, lower case")
            << QStringLiteral("select * from \"T\" where Num <> ? order by T_Id desc") << QVariantList{3}
            << db::Filter{{QStringLiteral("TLib"), QStringLiteral("b")}} << QList<int>{1};
        // The view holds ids 2, 4 and 5. The label leaves 2 and 4, in the view query's descending
        // order.
        QTest::newRow("view") << QStringLiteral("SELECT * FROM V ORDER BY T_Id DESC") << QVariantList{}
                              << db::Filter{{QStringLiteral("TLib"), QStringLiteral("a")}}
                              << QList<int>{4, 2};
        // The filter names the column without the alias, while the query's condition and order use
        // it.
        QTest::newRow("alias") << QStringLiteral("SELECT * FROM T AS x WHERE x.Num > ? ORDER BY x.T_Id")
                               << QVariantList{1} << db::Filter{{QStringLiteral("Num"), 3}} << QList<int>{5};
    }

    void filtersKeepTheQuerysConditionAndOrder()
    {
        QFETCH(QString, sql);
        QFETCH(QVariantList, params);
        QFETCH(db::Filter, filter);
        QFETCH(QList<int>, expected);
        // Created for each case, though only the one named "view" reads it.
        db::exec(QStringLiteral("CREATE VIEW data.V AS SELECT * FROM T WHERE Num > 1"));
        Recordset rs;
        // Rows are identified by T_Id of table T, also when the query reads them through the view
        // or an alias.
        rs.open(sql, params, QStringLiteral("T"), QStringLiteral("T_Id"));
        rs.setFilter(filter);
        QCOMPARE(ids(rs), expected);
        rs.clearFilter();
        // A filter on the key itself, set after the other one was cleared, must find exactly one
        // row of the query.
        rs.setFilter({{QStringLiteral("T_Id"), expected.value(0)}});
        QCOMPARE(rs.recordCount(), expected.isEmpty() ? 0 : 1);
    }

    void bookmarkSurvivesFilterAndRequery()
    {
        Recordset rs;
        rs.open(QStringLiteral("SELECT * FROM T ORDER BY T_Id"), {}, QStringLiteral("T"),
                QStringLiteral("T_Id"));
        rs.setFilter({{QStringLiteral("TLib"), QStringLiteral("c")}});
        // The bookmark is the row's key, here 3, and not a position. That is why it still holds
        // after filters change and rows are read again.
        const QVariant mark = rs.bookmark();
        rs.clearFilter();
        rs.setFilter({{QStringLiteral("Num"), 2}});
        // The marked row is hidden by the new filter: it is still reachable, and a move goes on
        // to the next visible row after it.
        rs.setBookmark(mark);
        QCOMPARE(rs.value(QStringLiteral("TLib")).toString(), QStringLiteral("c"));
        rs.moveNext();
        QCOMPARE(rs.value(QStringLiteral("T_Id")).toInt(), 4);
        rs.clearFilter();
        rs.requery();
        rs.setBookmark(mark);
        QCOMPARE(rs.value(QStringLiteral("T_Id")).toInt(), 3);
        // No row has this key, so the call throws instead of leaving the cursor somewhere else.
        QVERIFY_THROWS_EXCEPTION(db::DbError, rs.setBookmark(999));
    }

    void addNewIsVisibleAtOnce()
    {
        Recordset rs;
        rs.open(QStringLiteral("SELECT * FROM T ORDER BY T_Id"), {}, QStringLiteral("T"),
                QStringLiteral("T_Id"));
        // Ids 2 and 4 are visible. The new row has Num 9 and does not match this filter.
        rs.setFilter({{QStringLiteral("Num"), 2}});
        rs.addNew();
        rs.setValue(QStringLiteral("TLib"), QStringLiteral("new"));
        rs.setValue(QStringLiteral("Num"), 9);
        rs.update();
        // The key given by the database is read back on update, and the new row is the current
        // one.
        QCOMPARE(rs.value(QStringLiteral("T_Id")).toInt(), 6);
        // The added row is shown in spite of the filter: 2 and 1 make 3. Once the filter is
        // cleared, the count is 5 and 1.
        QCOMPARE(rs.recordCount(), 3);
        QCOMPARE(db::scalar(QStringLiteral("SELECT TLib FROM T WHERE T_Id = 6")).toString(),
                 QStringLiteral("new"));
        rs.clearFilter();
        QCOMPARE(rs.recordCount(), 6);
    }

    void updateAndDeleteWriteThrough()
    {
        Recordset rs;
        rs.open(QStringLiteral("SELECT * FROM T ORDER BY T_Id"), {}, QStringLiteral("T"),
                QStringLiteral("T_Id"));
        // The filter puts the cursor on id 2, which the following write and delete then act on.
        rs.setFilter({{QStringLiteral("T_Id"), 2}});
        rs.setValue(QStringLiteral("Num"), 42);
        // A value that was set is read back before it is written; the table only changes with
        // update.
        QCOMPARE(rs.value(QStringLiteral("Num")).toInt(), 42);
        rs.update();
        QCOMPARE(db::scalar(QStringLiteral("SELECT Num FROM T WHERE T_Id = 2")).toInt(), 42);
        rs.deleteCurrent();
        // The filter still asks for id 2, which is gone, so no row is visible while four remain in
        // the table.
        QCOMPARE(rs.recordCount(), 0);
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 4);
        rs.clearFilter();
        QCOMPARE(ids(rs), (QList<int>{1, 3, 4, 5}));
        // After a delete the next move goes on from the deleted row.
        rs.setBookmark(3);
        // The cursor keeps the place of the deleted row, so the next move gives id 4 and skips
        // nothing.
        rs.deleteCurrent();
        rs.moveNext();
        QCOMPARE(rs.value(QStringLiteral("T_Id")).toInt(), 4);
    }

    void writesKeepTheCursorOnTheWrittenRow()
    {
        Recordset rs;
        rs.open(QStringLiteral("SELECT * FROM T ORDER BY TLib, T_Id"), {}, QStringLiteral("T"),
                QStringLiteral("T_Id"));
        // Added before any row was read: the new row is current, and changed in place.
        rs.addNew();
        // Sorts between "a" and "b", so that its place after the requery differs from its place at
        // the end.
        rs.setValue(QStringLiteral("TLib"), QStringLiteral("aa"));
        rs.update();
        QCOMPARE(rs.bookmark().toInt(), 6);
        // No addNew this time: the value must go to row 6 and not into a second new row.
        rs.setValue(QStringLiteral("Num"), 8);
        rs.update();
        QCOMPARE(rs.value(QStringLiteral("TLib")).toString(), QStringLiteral("aa"));
        QCOMPARE(rs.value(QStringLiteral("Num")).toInt(), 8);
        QCOMPARE(db::scalar(QStringLiteral("SELECT Num FROM T WHERE T_Id = 6")).toInt(), 8);
        // It stays after the others until a requery puts it in its place.
        QCOMPARE(ids(rs), (QList<int>{2, 4, 1, 5, 3, 6}));
        // Reading again puts "aa" in label order, after ids 2 and 4 and before id 1.
        rs.requery();
        QCOMPARE(ids(rs), (QList<int>{2, 4, 6, 1, 5, 3}));
    }

    void findsAndBookmarksOnRowsNotRead()
    {
        Recordset rs;
        rs.open(QStringLiteral("SELECT * FROM T ORDER BY TLib, T_Id"), {}, QStringLiteral("T"),
                QStringLiteral("T_Id"));
        // In label order the rows are 2, 4, 1, 5, 3. The filter finds ids 1 and 5, and the cursor
        // goes to 1 although two other rows come before it.
        rs.setFilter({{QStringLiteral("tlib"), QStringLiteral("B")}});
        QCOMPARE(rs.recordCount(), 2);
        QCOMPARE(rs.value(QStringLiteral("T_Id")).toInt(), 1);
        rs.clearFilter();
        // Straight to a row: the moves go on from it in query order.
        rs.setBookmark(1);
        // The neighbours of id 1 in that order are 4 and 5; neither follows from the ids alone.
        rs.moveNext();
        QCOMPARE(rs.value(QStringLiteral("T_Id")).toInt(), 5);
        rs.setBookmark(1);
        rs.movePrevious();
        QCOMPARE(rs.value(QStringLiteral("T_Id")).toInt(), 4);
        // A row the filter hides is reached, and a move goes on to the next visible row.
        rs.setFilter({{QStringLiteral("Num"), 1}});
        rs.setBookmark(5);
        QCOMPARE(rs.value(QStringLiteral("Num")).toInt(), 3);
        // The hidden row counts as a real position, neither past the end nor before the start.
        QVERIFY(!rs.eof() && !rs.bof());
        rs.moveNext();
        // Rows 1 and 3 match the filter. Only 3 comes after row 5 in query order, so the move goes
        // there and not back to 1.
        QCOMPARE(rs.value(QStringLiteral("T_Id")).toInt(), 3);
        QVERIFY_THROWS_EXCEPTION(db::DbError, rs.setBookmark(999));
    }

    void failedWriteLeavesNothingPending()
    {
        // The index is on Amount, in spite of its name. It makes the two writes below fail.
        db::exec(QStringLiteral("CREATE UNIQUE INDEX data.TNum ON T (Amount)"));
        Recordset rs;
        rs.open(QStringLiteral("SELECT * FROM T ORDER BY T_Id"), {}, QStringLiteral("T"),
                QStringLiteral("T_Id"));
        rs.addNew();
        // Row 1 already has 1.5, so the insert breaks the unique index.
        rs.setValue(QStringLiteral("Amount"), 1.5);
        QVERIFY_THROWS_EXCEPTION(db::DbError, rs.update());
        // The failed add is dropped with its values, so the next setValue starts a new edit on the
        // current row. The count stays 5.
        QVERIFY(!rs.editPending());
        QCOMPARE(rs.recordCount(), 5);
        rs.moveFirst();
        // Row 1 is given the amount of row 2, so this time it is an update that fails.
        rs.setValue(QStringLiteral("Amount"), 2.5);
        QVERIFY_THROWS_EXCEPTION(db::DbError, rs.update());
        QVERIFY(!rs.editPending());
        // The value refused by the database is forgotten, and the row shows its stored amount
        // again.
        QCOMPARE(rs.value(QStringLiteral("Amount")).toDouble(), 1.5);
    }

    void readOnlyRowsRefuseWrites()
    {
        Recordset rs;
        // Opened without a table and a key, so there is no row of a table that a write could go
        // to.
        rs.open(QStringLiteral("SELECT TLib, COUNT(*) AS n FROM T GROUP BY Num"));
        QVERIFY_THROWS_EXCEPTION(db::DbError, rs.addNew());
        // Gives the recordset a current row, so that the delete is refused for being read-only and
        // not for want of a row.
        rs.moveFirst();
        QVERIFY_THROWS_EXCEPTION(db::DbError, rs.deleteCurrent());
    }

    void rollbackInvalidatesCachedRows_data()
    {
        QTest::addColumn<bool>("nested");
        QTest::newRow("a transaction") << false;
        QTest::newRow("a savepoint inside one") << true;
    }
    void rollbackInvalidatesCachedRows()
    {
        QFETCH(bool, nested);
        Recordset rs;
        rs.open(QStringLiteral("SELECT * FROM T ORDER BY T_Id"), {}, QStringLiteral("T"),
                QStringLiteral("T_Id"));
        // With a transaction already open, the next TransBegin makes a savepoint inside it, and
        // the rollback below undoes that inner level only.
        if (nested) db::TransBegin();
        db::TransBegin();
        rs.addNew();
        rs.setValue(QStringLiteral("TLib"), QStringLiteral("gone"));
        rs.update();
        db::TransRollback();
        // The recordset holds the added row, which the rollback took out of the table. It is
        // closed, so that a later use throws instead of showing stale rows.
        QVERIFY(!rs.isOpen());
        QVERIFY_THROWS_EXCEPTION(db::DbError, rs.recordCount());
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM T")).toInt(), 5);
        // After the inner rollback the outer transaction is still open; without nesting there is
        // none left.
        QCOMPARE(db::inTransaction(), nested);
        if (nested) db::TransCommit();
        QVERIFY(!db::inTransaction());
        // A rollback with nothing open does nothing.
        db::TransRollback();
        // Opened again, the rows hold nothing of the row undone, whose id the next row takes.
        rs.open(QStringLiteral("SELECT * FROM T ORDER BY T_Id"), {}, QStringLiteral("T"),
                QStringLiteral("T_Id"));
        // The rollback also undid the counter of AUTOINCREMENT, so this row gets id 6 like the one
        // undone. Rows kept by id from before would now be mistaken for it.
        rs.addNew();
        rs.setValue(QStringLiteral("TLib"), QStringLiteral("again"));
        rs.update();
        QCOMPARE(rs.bookmark().toInt(), 6);
        // The label of the undone row must not be found under the id it shared with the new one.
        rs.setFilter({{QStringLiteral("TLib"), QStringLiteral("gone")}});
        QCOMPARE(ids(rs), QList<int>{});
        rs.setFilter({{QStringLiteral("TLib"), QStringLiteral("again")}});
        QCOMPARE(ids(rs), QList<int>{6});
    }

    void readOnlyRightsRefuseDataWrites()
    {
        Recordset rs;
        rs.open(QStringLiteral("SELECT * FROM T ORDER BY T_Id"), {}, QStringLiteral("T"),
                QStringLiteral("T_Id"));
        db::UserRights = QStringLiteral("LEC");
        // Setting a value is accepted; the rights are checked when update tries to write.
        rs.setValue(QStringLiteral("Num"), 7);
        try {
            rs.update();
            // Reached only if update returns, so a write that goes through fails the test.
            QFAIL("a read-only user wrote a row");
        } catch (const db::DbError &e) {
            QCOMPARE(e.number(), db::dberr::PermissionDenied);
        }
        db::UserRights = QStringLiteral("ECR");
        // The value is set again before the second attempt, which the changed rights let through.
        rs.setValue(QStringLiteral("Num"), 7);
        rs.update();
        QCOMPARE(db::scalar(QStringLiteral("SELECT Num FROM T WHERE T_Id = 1")).toInt(), 7);
    }

    // Every text the record layer writes loses its control characters, NUL first among them,
    // whichever way it is written; tabs and line breaks stay, and bytes are stored as given.
    void writesNoControlCharacters_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("stored");
        // The zero character is added by itself, in the middle, so a text cut off there would lose
        // the "c" and show.
        QTest::newRow("controls") << QVariant(QStringLiteral("a\u0001b") + QChar(0) +
                                              QStringLiteral("c\u001f"))
                                  << QVariant(QStringLiteral("abc"));
        // Nothing is left of this one, and an empty text is stored.
        QTest::newRow("only controls") << QVariant(QString(QChar(0))) << QVariant(QString());
        QTest::newRow("tab and line breaks") << QVariant(QStringLiteral("one\ttwo\r\nthree\n"))
                                             << QVariant(QStringLiteral("one\ttwo\r\nthree\n"));
        // The length is given because the bytes begin with a zero. Bytes are not text, so both
        // control values stay.
        QTest::newRow("bytes") << QVariant(QByteArray("\x00\x01pic", 5))
                               << QVariant(QByteArray("\x00\x01pic", 5));
        // Set as an int, the number comes back from the database as a 64-bit integer.
        QTest::newRow("number") << QVariant(7) << QVariant(qlonglong(7));
    }

    void writesNoControlCharacters()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, stored);
        // V has no declared type, so SQLite stores each value as it comes and does not convert it
        // to suit the column.
        db::exec(QStringLiteral("CREATE TABLE data.W (W_Id INTEGER PRIMARY KEY AUTOINCREMENT, V)"));
        const auto storedNow = [] { return db::scalar(QStringLiteral("SELECT V FROM W")); };
        Recordset rs;
        rs.open(QStringLiteral("SELECT * FROM W"), {}, QStringLiteral("W"), QStringLiteral("W_Id"));
        // The first of three ways to write: a row added through the recordset. The value it shows
        // afterwards must be the cleaned one, not the one that was set.
        rs.addNew();
        rs.setValue(QStringLiteral("V"), value);
        rs.update();
        QCOMPARE(storedNow(), stored);
        QCOMPARE(rs.value(QStringLiteral("V")), stored);
        // Empties the cell behind the recordset's back. A following update that wrote nothing
        // would leave NULL and fail the comparison.
        db::exec(QStringLiteral("UPDATE W SET V = NULL"));
        rs.setValue(QStringLiteral("V"), value);
        rs.update();
        QCOMPARE(storedNow(), stored);
        db::exec(QStringLiteral("UPDATE W SET V = NULL"));
        // The third way writes by key without a recordset; 1 is the id of the only row.
        db::updateRowById(QStringLiteral("W"), QStringLiteral("W_Id"), 1, {{QStringLiteral("V"), value}});
        QCOMPARE(storedNow(), stored);
    }

    // A row added here and changed or deleted since by another copy of the program, by a
    // statement of this one or through another recordset: a later find shows it as the file
    // holds it, or not at all once it is gone; a row the find hid before and that now
    // matches is found, one that no longer matches is not. It stays after the rows read
    // before it until a requery, which puts it in the query's order or leaves it out.
    void addedRowsChangedElsewhere_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("addedNum");
        QTest::addColumn<int>("writer");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QList<int>>("found");
        QTest::addColumn<QString>("addedLib");
        QTest::addColumn<QList<int>>("requeried");
        const QString all = QStringLiteral("SELECT * FROM T ORDER BY T_Id");
        const QString byLabel = QStringLiteral("SELECT * FROM T ORDER BY TLib, T_Id");
        const QString num = QStringLiteral("Num");
        const QString lib = QStringLiteral("TLib");
        // Changes two things at once: Num 2 lets the filter find the row, and the label '0' moves
        // it to the front of the label order.
        const QString intoFilter = QStringLiteral("UPDATE T SET Num = 2, TLib = '0' WHERE T_Id = 6");
        // Three kinds of change by each of three writers make nine cases; the remaining ones are
        // written out below.
        for (const auto &[writer, name] :
             {std::pair{OtherCopy, "another copy"}, std::pair{SameConnection, "a statement"},
              std::pair{OtherRecordset, "another recordset"}}) {
            QTest::addRow("%s brings it into the filter", name)
                << all << 9 << int(writer) << intoFilter << num << QVariant(2) << QList<int>{2, 4, 6}
                << QStringLiteral("0") << QList<int>{2, 4, 6};
            // The find gives 2, 4, 6, with the added row still at the end. Only the requery moves
            // it to the front, which gives 6, 2, 4.
            QTest::addRow("%s brings it into the filter of a sorted query", name)
                << byLabel << 9 << int(writer) << intoFilter << num << QVariant(2) << QList<int>{2, 4, 6}
                << QStringLiteral("0") << QList<int>{6, 2, 4};
            // The row matches when it is added with Num 2 and no longer does once Num is 3. The
            // label is left empty, as there is no row to compare it with.
            QTest::addRow("%s takes it out of the filter", name)
                << all << 2 << int(writer) << QStringLiteral("UPDATE T SET Num = 3 WHERE T_Id = 6") << num
                << QVariant(2) << QList<int>{2, 4} << QString() << QList<int>{2, 4};
        }
        QTest::newRow("another copy deletes it")
            << all << 2 << int(OtherCopy) << QStringLiteral("DELETE FROM T WHERE T_Id = 6") << num
            << QVariant(2) << QList<int>{2, 4} << QString() << QList<int>{2, 4};
        QTest::newRow("a statement deletes it")
            << all << 2 << int(SameConnection) << QStringLiteral("DELETE FROM T WHERE T_Id = 6") << num
            << QVariant(2) << QList<int>{2, 4} << QString() << QList<int>{2, 4};
        // The new label equals that of id 3, so the id decides the order, and the requery changes
        // nothing.
        QTest::newRow("another copy renames it, found by its new name")
            << byLabel << 9 << int(OtherCopy) << QStringLiteral("UPDATE T SET TLib = 'c' WHERE T_Id = 6")
            << lib << QVariant(QStringLiteral("C")) << QList<int>{3, 6} << QStringLiteral("c")
            << QList<int>{3, 6};
        QTest::newRow("another copy renames it, not found by its old name")
            << all << 9 << int(OtherCopy) << QStringLiteral("UPDATE T SET TLib = 'c' WHERE T_Id = 6") << lib
            << QVariant(QStringLiteral("new")) << QList<int>{} << QString() << QList<int>{};
        // A row the query does not select stays with the rows until the requery.
        const QString small = QStringLiteral("SELECT * FROM T WHERE Num < 5 ORDER BY T_Id");
        // No change is made: the row has Num 9, which the query excludes. A find for 9 shows it
        // until the requery drops it.
        QTest::newRow("outside the query, unchanged")
            << small << 9 << int(OtherCopy) << QString() << num << QVariant(9) << QList<int>{6}
            << QStringLiteral("new") << QList<int>{};
        QTest::newRow("outside the query, deleted")
            << small << 9 << int(OtherCopy) << QStringLiteral("DELETE FROM T WHERE T_Id = 6") << num
            << QVariant(9) << QList<int>{} << QString() << QList<int>{};
        // With Num 2 the row now satisfies the query as well, so it stays after the requery.
        QTest::newRow("outside the query, brought into it")
            << small << 9 << int(OtherCopy) << intoFilter << num << QVariant(2) << QList<int>{2, 4, 6}
            << QStringLiteral("0") << QList<int>{2, 4, 6};
        // The query cannot say whether such a row matches: the find tests the values it had
        // when it was last written or read here, as if every row had been held.
        QTest::newRow("outside the query, renamed by another copy")
            << small << 9 << int(OtherCopy) << QStringLiteral("UPDATE T SET TLib = 'zz' WHERE T_Id = 6")
            << lib << QVariant(QStringLiteral("zz")) << QList<int>{} << QString() << QList<int>{};
        QTest::newRow("outside the query, found by the name it had here")
            << small << 9 << int(OtherCopy) << QStringLiteral("UPDATE T SET TLib = 'zz' WHERE T_Id = 6")
            << lib << QVariant(QStringLiteral("new")) << QList<int>{} << QString() << QList<int>{};
    }
    void addedRowsChangedElsewhere()
    {
        QFETCH(QString, query);
        QFETCH(int, addedNum);
        QFETCH(int, writer);
        QFETCH(QString, change);
        QFETCH(QString, column);
        QFETCH(QVariant, value);
        QFETCH(QList<int>, found);
        QFETCH(QString, addedLib);
        QFETCH(QList<int>, requeried);
        Recordset rs;
        rs.open(query, {}, QStringLiteral("T"), QStringLiteral("T_Id"));
        rs.addNew();
        rs.setValue(QStringLiteral("TLib"), QStringLiteral("new"));
        rs.setValue(QStringLiteral("Num"), addedNum);
        rs.update();
        QCOMPARE(rs.bookmark().toInt(), 6);
        // A find that hides it, and one that shows it, read before the change.
        rs.setFilter({{QStringLiteral("Num"), 1}});
        // This filter is read to the end before the change, as is the next one, so that whatever
        // was kept from those reads is out of date when the last find runs.
        QCOMPARE(ids(rs), (QList<int>{1, 3}));
        rs.setFilter({{QStringLiteral("Num"), addedNum}});
        QVERIFY(ids(rs).contains(6));
        // An empty change stands for the case in which nobody touches the row.
        if (!change.isEmpty()) {
            if (writer == OtherCopy) {
                mirltest::otherCopyWrites(QStringList{change});
            } else if (writer == SameConnection) {
                db::exec(change);
            } else {
                // The same change, made by a recordset of its own on the row.
                Recordset other;
                // A second recordset on the same connection. Its write has to become visible to
                // `rs`, which is not told of it.
                other.open(QStringLiteral("SELECT * FROM T"), {}, QStringLiteral("T"),
                           QStringLiteral("T_Id"));
                other.setBookmark(6);
                if (change.startsWith(QStringLiteral("DELETE"))) {
                    other.deleteCurrent();
                } else if (change.contains(QStringLiteral("TLib = '0'"))) {
                    other.setValue(QStringLiteral("Num"), 2);
                    other.setValue(QStringLiteral("TLib"), QStringLiteral("0"));
                    other.update();
                } else {
                    other.setValue(QStringLiteral("Num"), 3);
                    other.update();
                }
            }
        }
        // The find under test, the first after the change. It must go by the present state of the
        // row and not by the earlier reads.
        rs.setFilter({{column, value}});
        QCOMPARE(ids(rs), found);
        // The label is compared only when the row is expected; otherwise addedLib is empty and
        // means nothing.
        if (found.contains(6)) {
            rs.setBookmark(6);
            QCOMPARE(rs.value(QStringLiteral("TLib")).toString(), addedLib);
        }
        // From here the query alone decides which rows there are and in what order.
        rs.requery();
        QCOMPARE(ids(rs), requeried);
    }

    // The rows a session added stay with the rows, but a find does not read them again one
    // by one: the 50th entry save of a session, each of a wine new to the cellar, runs the
    // statements of the first.
    void aSavesStatementsDoNotGrowWithTheRowsAddedBefore()
    {
        cellar::use();
        constexpr int kSaves = 50;
        // Fifty new vintages, one per save. They are numbered from 2101, and the lookup below
        // takes the smallest id among them.
        cellar::insertRows(QStringLiteral("Mill"), kSaves,
                           {{QStringLiteral("MilLib"), QStringLiteral("2100 + i")}});
        const qint32 firstVintage =
            cellar::cell(QStringLiteral("SELECT MIN(Mil_Id) FROM Mill WHERE MilLib >= '2101'")).toInt();
        entrytest::openCellar();
        db::SoldeRow palmer;
        palmer.Sol_Id = cellar::kPalmer2015;
        db::SoldeFindId(palmer);
        QList<int> statements;
        for (int i = 0; i < kSaves; ++i) {
            stock::EntryDraft d;
            // Copies the key of an existing wine into the draft. It comes first, so that the
            // vintage and the other ids set after it stand.
            db::setStockKey(d, palmer);
            // Counts on the ids of the new vintages following one another. A different vintage
            // each time makes each save one of a new wine.
            d.Mil_Id = firstVintage + i;
            d.Fou_Id = cellar::kCaveDupont;
            d.Cla_Id = cellar::kGrandCruClasse;
            d.quantity = 1;
            d.prices.PrixUn = 20;
            d.prices.PrixUE = 20;
            d.prices.DevOri = QStringLiteral("EUR");
            d.date = 45000;
            bool saved = false;
            // Only SaveEntry runs under the trace; building the draft and the checks are not
            // counted.
            statements.append(statementsOf([&] { saved = stock::SaveEntry(d, {}).saved(); }));
            QVERIFY(saved);
        }
        // One row per new vintage shows that the saves did add rows, without which a steady number
        // of statements would prove nothing.
        QCOMPARE(cellar::count(QStringLiteral("ClaVin"), QStringLiteral("Mil_Id >= ?"), {firstVintage}),
                 kSaves);
        // Allows 3 statements of difference. If each save read the earlier rows again one by one,
        // the last would run about 49 more than the first.
        QVERIFY2(statements.last() <= statements.first() + 3,
                 qPrintable(QStringLiteral("first save %1 statements, last %2")
                                .arg(statements.first())
                                .arg(statements.last())));
    }
};
MIRL_TEST_CLASS(TestRecordset)

#include "recordset_test.moc"
