// Sorting a list by typed columns through keys in its last column.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/core/error.h"
#include "data/core/globals.h"
#include "ui/controls/lv_sort.h"

#include <QTest>
#include <QTreeWidget>

using frame::LVSort;

namespace {

// A list of a name column, a typed column and the zero-width key column.
struct SortBoard
{
    QTreeWidget list;

    // Only the first two columns get a type tag; the key column has none. A values list shorter
    // than names gives empty cells, since value(i) returns an empty string past the end.
    SortBoard(const QStringList &names, const QStringList &values, int type)
    {
        list.setColumnCount(3);
        frame::setColumnTag(&list, 0, QStringLiteral("1"));
        frame::setColumnTag(&list, 1, QString::number(type));
        for (int i = 0; i < names.size(); ++i)
            list.addTopLevelItem(new QTreeWidgetItem(QStringList{names.at(i), values.value(i), QString()}));
    }

    // Reads the cells from top to bottom as the rows now stand, so comparing the result checks the
    // order after a sort.
    QStringList column(int c) const
    {
        QStringList out;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            out.append(list.topLevelItem(i)->text(c));
        return out;
    }
};

} // namespace

class TestLVSort : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QTest runs this before every data row as well. The date order is a global, so it is set
    // again here for the rows that read 31/12/1999 day first.
    void init()
    {
        mirltest::freshProgramFolder();
        core::DateOrder = QStringLiteral("E");
    }

    void keys_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("key");
        QTest::newRow("number, 5 digits") << "42" << 2 << "+00042";
        QTest::newRow("negative number") << "-42" << 2 << "-00042";
        QTest::newRow("number, 10 digits") << "42" << 3 << "+0000000042";
        // The pattern is a minimum width: all seven digits are kept.
        QTest::newRow("more digits than the pattern") << "1234567" << 2 << "+1234567";
        // Under type 2 such a text is its own key, whereas under type 4 it raises an error, as
        // amountThatIsNoNumberStopsTheSorting expects.
        QTest::newRow("no number") << "n/a" << 2 << "n/a";
        QTest::newRow("amount") << "12.5" << 4 << "+000012.50";
        // Blank counts as zero, which places an empty amount between -2 and 9.99 in sortsByType.
        QTest::newRow("blank amount") << "  " << 4 << "+000000.00";
        QTest::newRow("negative amount") << "-3.25" << 4 << "-000003.25";
        // The prefix is joined by a no-break space; both it and the elided article after it go.
        QTest::newRow("name after a prefix") << QStringLiteral("Château\u00A0L'Angélus") << 1 << "Angélus";
        QTest::newRow("no elided article") << "Latour" << 1 << "Latour";
        QTest::newRow("date, day first") << "31/12/1999" << 5 << "1999-12-31";
        QTest::newRow("time") << "08:05:09" << 6 << "08-05-09";
        QTest::newRow("untyped") << "Zèbre" << 0 << "Zèbre";
    }

    void keys()
    {
        QFETCH(QString, text);
        QFETCH(int, type);
        QFETCH(QString, key);
        QCOMPARE(LVSort::FormatSortKey(text, type), key);
    }

    void sortsByType_data()
    {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("sorted");
        // Plain text order of the keys would not give this result: -00005 comes before -00120 as
        // text, and a plus sign before a minus. The expected order therefore needs negative keys
        // handled apart.
        QTest::newRow("numbers by value, negative ones first")
            << QStringList{"42", "-5", "7", "-120", "100000"} << 2
            << QStringList{"-120", "-5", "7", "42", "100000"};
        QTest::newRow("amounts") << QStringList{"10.5", "", "-2", "9.99"} << 4
                                 << QStringList{"-2", "", "9.99", "10.5"};
        // The keys compare as Angélus, Beychevelle, cantenac, Ermitage. The lower-case c between B
        // and E shows that case does not count.
        QTest::newRow("names without prefix or article")
            << QStringList{QStringLiteral("Château\u00A0L'Angélus"), "Beychevelle", "L'Ermitage", "cantenac"}
            << 1
            << QStringList{QStringLiteral("Château\u00A0L'Angélus"), "Beychevelle", "cantenac", "L'Ermitage"};
        QTest::newRow("dates") << QStringList{"01/02/2001", "31/12/1999", "15/06/2000"} << 5
                               << QStringList{"31/12/1999", "15/06/2000", "01/02/2001"};
        QTest::newRow("own text") << QStringList{"b", "C", "a"} << 0 << QStringList{"a", "b", "C"};
    }

    void sortsByType()
    {
        QFETCH(QStringList, values);
        QFETCH(int, type);
        QFETCH(QStringList, sorted);
        QStringList names;
        for (int i = 0; i < values.size(); ++i)
            names.append(QString::number(i));
        SortBoard b(names, values, type);
        LVSort s;
        s.SetUp(&b.list);
        // Sort counts columns from 1, so 2 is the tree's column 1. The type is read back from the
        // tag that SortBoard stored there.
        s.Sort(true, 2, frame::columnTag(&b.list, 1).toInt());
        QCOMPARE(b.column(1), sorted);
        // An untyped column writes no keys.
        if (type == 0) QCOMPARE(b.column(2), QStringList(values.size(), QString()));
    }

    void sameColumnTogglesAndKeysAreBuiltOnce()
    {
        SortBoard b({"a", "b", "c"}, {"3", "1", "2"}, 2);
        LVSort s;
        s.SetUp(&b.list);
        s.Sort(true, 2, 2);
        QCOMPARE(b.column(1), (QStringList{"1", "2", "3"}));
        // A key changed behind the sorter's back stays: the second click reuses the keys.
        b.list.topLevelItem(0)->setText(2, QStringLiteral("changed"));
        // Same column and type as before, so the order flips to descending, which sortOrder
        // reports as 1. The row holding 1 has the altered key, yet it is still expected last.
        s.Sort(true, 2, 2);
        QCOMPARE(s.sortOrder(), 1);
        QCOMPARE(b.column(1), (QStringList{"3", "2", "1"}));
        QVERIFY(b.column(2).contains(QStringLiteral("changed")));
        s.Sort(true, 2, 2);
        QCOMPARE(b.column(1), (QStringList{"1", "2", "3"}));
        // Another column always starts ascending.
        s.Sort(true, 2, 2);
        // The sort just before left the order descending, with the names as a, c, b. Reaching 0
        // and a, b, c thus takes both a reset of the direction and a real sort.
        s.Sort(true, 1, 1);
        QCOMPARE(s.sortOrder(), 0);
        QCOMPARE(b.column(0), (QStringList{"a", "b", "c"}));
    }

    void setUpOnAnEmptyListLeavesNoSortColumn()
    {
        SortBoard b({}, {}, 2);
        LVSort s;
        s.SetUp(&b.list);
        // Zero means that no column is sorted, as columns count from 1.
        QCOMPARE(s.sortColumn(), qint16(0));
        b.list.addTopLevelItem(new QTreeWidgetItem(QStringList{"Zinfandel", "5", QString()}));
        b.list.addTopLevelItem(new QTreeWidgetItem(QStringList{"L'Arrosée", "6", QString()}));
        // Once rows exist, this sorts by the first column with the type from its tag. Both names
        // would fall in the same order as raw text, so the keys are compared too: Arrosée shows
        // that the article was dropped.
        s.Init_LV();
        QCOMPARE(s.sortColumn(), qint16(1));
        QCOMPARE(b.column(0), (QStringList{"L'Arrosée", "Zinfandel"}));
        QCOMPARE(b.column(2), (QStringList{"Arrosée", "Zinfandel"}));
    }

    void amountThatIsNoNumberStopsTheSorting()
    {
        SortBoard b({"a", "b"}, {"12", "douze"}, 4);
        LVSort s;
        s.SetUp(&b.list);
        QVERIFY_THROWS_EXCEPTION(core::Error, s.Sort(true, 2, 4));
        // After the error the list does not count as sorted, but the column and type asked for are
        // already stored. Code that catches the error must look at sorted() rather than infer
        // success from sortColumn().
        QVERIFY(!s.sorted());
        QCOMPARE(s.sortColumn(), qint16(2));
        QCOMPARE(s.sortType(), 4);
    }
};

MIRL_TEST_CLASS(TestLVSort)
#include "lv_sort_test.moc"
