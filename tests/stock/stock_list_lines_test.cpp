// The report lines of the stock list's movement reports and of the reports by criteria:
// one line per movement whatever became of its supplier or stock line, the orders and the
// period, and the consolidation of consecutive lines that agree on the criteria.

#include "exit_driver.h"
#include "support/test_main.h"

#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/stock_records.h"
#include "data/stock/stock_list_merge.h"
#include "data/stock/stock_list_movements.h"

#include <QDate>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

using namespace exittest;
using stock::MovementReportCriteria;

namespace {

// Counts the days since 30 December 1899, so "20230101" gives 44927. A text that does not parse
// makes an invalid QDate, for which daysTo returns 0: a mistyped date becomes day 0 and raises no
// error.
double day(const char *yyyymmdd)
{
    return double(
        QDate(1899, 12, 30).daysTo(QDate::fromString(QLatin1String(yyyymmdd), QStringLiteral("yyyyMMdd"))));
}

// Starting point of the movement tests: the caller picks entries or exits and then sets the sort
// order or a later first day on the copy it receives.
MovementReportCriteria dupontIn2024(bool exits)
{
    MovementReportCriteria c;
    c.owner = cellar::kDupont;
    c.exits = exits;
    // The period opens in 2023 in spite of the function's name, so the entry of 1 March 2023 added
    // in datesComeFirstWhenSorted falls inside it.
    c.from = day("20230101");
    c.to = day("20241231");
    c.language = QStringLiteral("French");
    return c;
}

// The lines as "wine quantity id" words.
QString described(const QVector<db::EtatLine> &lines)
{
    QStringList out;
    // Writing the lines in the order received lets one string comparison check their number, their
    // order and the stock line each one points to.
    for (const db::EtatLine &l : lines)
        out << QStringLiteral("%1 %2 %3").arg(l.CruLib.trimmed()).arg(l.QtéCnt).arg(l.Sol_Id);
    return out.join(u", ");
}

// Builds an input line for the merge tests from a quantity and unit prices; the labels left out
// here stay at their defaults.
db::EtatLine line(const QString &wine, const QString &vintage, qint32 quantity, double price)
{
    db::EtatLine l;
    l.CruLib = wine;
    l.MilLib = vintage;
    l.QtéCnt = quantity;
    l.PrixUn = price;
    // The sale price is twice the purchase price, so each expected sale total must be double its
    // purchase total, and a mix-up of the two columns shows.
    l.PrixUV = 2 * price;
    // The comment text and its id are filled in so that the merge test can see both cleared in the
    // result.
    l.CSrtxt = QStringLiteral("comment");
    l.CSr_Id = 4;
    return l;
}

} // namespace

// The movement tests change the cellar's tables and then compare the report as text, while the
// merge tests hand lines built in memory to MergeEtatLines.
class TestStockListLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before every test function and again before every data row, so the rows
    // that update or delete records cannot affect the next ones.
    void init() { freshCellar(); }

    void movementsOfThePeriod_data()
    {
        QTest::addColumn<bool>("exits");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("expected");
        QTest::newRow("entries") << false << "20230101"
                                 << "Latour 12 5, Palmer 2 6";
        QTest::newRow("exits") << true << "20230101"
                               << "Latour 4 5, Latour 2 5";
        // Starting on 2 May 2024 drops the exit of 4 bottles, dated 20 January 2024, and keeps the
        // exit of 2.
        QTest::newRow("first day included") << true << "20240502"
                                            << "Latour 2 5";
    }

    void movementsOfThePeriod()
    {
        QFETCH(bool, exits);
        QFETCH(QString, from);
        QFETCH(QString, expected);
        MovementReportCriteria c = dupontIn2024(exits);
        // The temporary byte array lives until the end of this full expression, so the pointer
        // stays valid while day() reads it.
        c.from = day(from.toLatin1().constData());
        c.sortIndex = 8;
        QCOMPARE(described(stock::movementReport(c)), expected);
    }

    // Entries sort by the colour and container labels the list shows: a blank French label
    // shows, and sorts as, the base label.
    void aBlankLabelSortsAsTheBaseLabelShown_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("sort");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QStringList>("latour"); // the colour and container the Latour shows
        // The white's shown label "Vin blanc" comes after "Rosé", the Palmer's.
        QTest::newRow("colour") << "UPDATE Categ SET CatLib = 'Vin blanc', CatLibF = '  ' WHERE Cat_Id = 2"
                                << 8 << "Palmer 2 6, Latour 12 5" << QStringList{"Vin blanc", "Bouteille"};
        // The bottle's shown label "Pot" comes after "Magnum", the Palmer's.
        QTest::newRow("container") << "UPDATE Cont SET CntLib = 'Pot', CntLibF = '  ' WHERE Cnt_Id = 1" << 0
                                   << "Palmer 2 6, Latour 12 5" << QStringList{"Blanc", "Pot"};
    }
    void aBlankLabelSortsAsTheBaseLabelShown()
    {
        QFETCH(QString, change);
        QFETCH(int, sort);
        QFETCH(QString, expected);
        QFETCH(QStringList, latour);
        // The label has to change before the report is built, since the lines are read from the
        // tables at that point.
        db::exec(change);
        MovementReportCriteria c = dupontIn2024(false);
        c.sortIndex = qint16(sort);
        const QVector<db::EtatLine> lines = stock::movementReport(c);
        QCOMPARE(described(lines), expected);
        // A failed comparison leaves the test function, so at(1) is reached only when two lines
        // came back with the Latour second. The outer parentheses keep the commas of the braced
        // list from being read as macro arguments.
        QCOMPARE((QStringList{lines.at(1).LibCat.trimmed(), lines.at(1).LibCnt.trimmed()}), latour);
    }

    void exitsCarryTheirTypeAndComment()
    {
        const QVector<db::EtatLine> lines = stock::movementReport(dupontIn2024(true));
        // Checked first because the lines are then read by position; a shorter result stops the
        // test here.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(1).LibTSr.trimmed(), QStringLiteral("Offert"));
        QCOMPARE(lines.at(1).CSrtxt.trimmed(), QStringLiteral("Pour l'anniversaire de Paul"));
        QVERIFY(lines.at(1).CSr_Id != 0);
        // An exit without a comment carries id 0, while the offered one above has a non-zero id.
        QCOMPARE(lines.at(0).CSr_Id, 0);
        QCOMPARE(lines.at(0).TSr_Id, cellar::kDrunk);
        QCOMPARE(lines.at(0).Dat1.str(), QStringLiteral("20240120"));
    }

    void everyMovementGivesOneLine_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QString>("expected");
        // The foreign key check is switched off just for the update, because supplier 99 would
        // otherwise be refused, and then switched on again. The entry must still give its line.
        QTest::newRow("supplier gone")
            << QStringList{"PRAGMA foreign_keys = OFF", "UPDATE Entree SET Fou_Id = 99 WHERE Fou_Id = 2",
                           "PRAGMA foreign_keys = ON"}
            << "Latour 12 5, Palmer 2 6";
        // With its stock line deleted, the Latour entry is still listed with its 12 bottles, but
        // its stock id reads 0.
        QTest::newRow("stock line gone")
            << QStringList{"DELETE FROM Solde WHERE Sol_Id = 5"} << "Latour 12 0, Palmer 2 6";
        // The empty statement list is the signal for the test body to add a second stock row.
        // Matching the entry on owner and wine alone would then list the Latour twice.
        QTest::newRow("a second packaging") << QStringList{} << "Latour 12 5, Palmer 2 6";
    }

    void everyMovementGivesOneLine()
    {
        QFETCH(QStringList, statements);
        QFETCH(QString, expected);
        // SQLite keeps the foreign_keys setting per connection, so all the statements must run on
        // the same one.
        QSqlQuery q(QSqlDatabase::database(QLatin1String(db::kMainConnection)));
        for (const QString &sql : statements)
            QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
        if (statements.isEmpty()) {
            // The same wine of the same owner in another packaging.
            cellar::addRow(QStringLiteral("Solde"), {{"Cli_Id", cellar::kDupont},
                                                     {"Pay_Id", cellar::kFrance},
                                                     {"Ter_Id", cellar::kBordeaux},
                                                     {"Cat_Id", cellar::kWhite},
                                                     {"App_Id", cellar::kPauillac},
                                                     {"Cru_Id", cellar::kLatour},
                                                     {"Mil_Id", cellar::k2018},
                                                     {"Cnt_Id", cellar::kBottle},
                                                     {"Cnd_Id", 6},
                                                     {"QtéCnt", 1}});
        }
        MovementReportCriteria c = dupontIn2024(false);
        c.sortIndex = 8;
        QCOMPARE(described(stock::movementReport(c)), expected);
    }

    void datesComeFirstWhenSorted()
    {
        MovementReportCriteria c = dupontIn2024(false);
        c.sortIndex = 10; // vintage first would put the Latour 2018 before the Palmer 2020
        c.dateSortMode = 2;
        // A second entry on the same Palmer stock line. The expected order places the Latour
        // between the two Palmer entries, which sorting by wine or vintage alone could not give.
        cellar::addEntry({cellar::kDupontPalmer2020, 1, QStringLiteral("20230301"), 90.0});
        QCOMPARE(described(stock::movementReport(c)), QStringLiteral("Palmer 1 6, Latour 12 5, Palmer 2 6"));
    }

    void linesAgreeingOnTheCriteriaMerge_data()
    {
        QTest::addColumn<QStringList>("criteria");
        QTest::addColumn<QVector<db::EtatLine>>("lines");
        QTest::addColumn<QString>("expected"); // wine vintage quantity purchase sale
        const QString wine = QStringLiteral("MMirl20064tit"), vintage = QStringLiteral("MMirl20070tit");
        using L = QVector<db::EtatLine>;
        // The merge turns unit prices into amounts: this line counts 6 x 10 = 60, and the next
        // three 3 x 12 = 36, 1 x 20 = 20 and 2 x 5 = 10.
        const db::EtatLine a = line(QStringLiteral("Palmer"), QStringLiteral("2015"), 6, 10);
        const db::EtatLine b = line(QStringLiteral("Palmer"), QStringLiteral("2015"), 3, 12);
        const db::EtatLine c = line(QStringLiteral("Palmer"), QStringLiteral("2015"), 1, 20);
        const db::EtatLine d = line(QStringLiteral("Latour"), QStringLiteral("2018"), 2, 5);
        QTest::newRow("one line: its values")
            << QStringList{wine} << L{line("Palmer", "2015", 6, 12.5)} << "Palmer||6|75|150";
        // 6 + 3 + 1 bottles make 10, and 60 + 36 + 20 make 116 for the purchase, 232 for the sale.
        QTest::newRow("a run merges") << QStringList{wine, vintage} << L{a, b, c} << "Palmer|2015|10|116|232";
        // Only neighbours are merged: the Latour between the two Palmer lines keeps them as 60 and
        // 36 instead of one line of 96.
        QTest::newRow("apart runs stay apart")
            << QStringList{wine} << L{a, d, b} << "Palmer||6|60|120 Latour||2|10|20 Palmer||3|36|72";
        // Both lines are of 2015, yet the vintage comes out blank because it is not among the
        // criteria.
        QTest::newRow("fields not in the key stay blank")
            << QStringList{wine} << L{a, b} << "Palmer||9|96|192";
        // A text that matches no criterion leaves nothing to tell lines apart, so different wines
        // fall into one group of 8 bottles worth 60 + 10 = 70, with no wine named.
        QTest::newRow("no criterion: one group")
            << QStringList{QStringLiteral("Unknown")} << L{a, d} << "||8|70|140";
        // The two lines hold "AB" and "C" against "A" and "BC". Joined end to end both read "ABC",
        // so a key made by plain concatenation would wrongly merge them.
        db::EtatLine ab = a, ab2 = a;
        ab.PayLib = QStringLiteral("AB");
        ab.TerLib = QStringLiteral("C");
        ab2.PayLib = QStringLiteral("A");
        ab2.TerLib = QStringLiteral("BC");
        QTest::newRow("fields compared one by one")
            << QStringList{QStringLiteral("MMirl21992tit"), QStringLiteral("MMirl20786tit")} << L{ab, ab2}
            << "||6|60|120 ||6|60|120";
    }

    void linesAgreeingOnTheCriteriaMerge()
    {
        QFETCH(QStringList, criteria);
        QFETCH(QVector<db::EtatLine>, lines);
        QFETCH(QString, expected);
        QStringList entries;
        // Message keys become the caption in the current language, other texts pass unchanged, and
        // each is padded with spaces to 28 characters; leftJustified does not cut a longer one.
        for (const QString &key : criteria)
            entries << (key.startsWith(u"MMirl") ? core::SharedText(key) : key).leftJustified(28);
        QStringList out;
        for (const db::EtatLine &l : stock::MergeEtatLines(lines, entries)) {
            out << QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(l.CruLib.trimmed(), l.MilLib.trimmed())
                       .arg(l.QtéCnt)
                       .arg(l.PrixUn)
                       .arg(l.PrixUV);
            // Holds even for a group of one line, although line() gave every input the id 4.
            QCOMPARE(l.CSr_Id, 0);
            QVERIFY(l.CSrtxt.isBlank());
        }
        QCOMPARE(out.join(u' '), expected);
    }
};

MIRL_TEST_CLASS(TestStockListLines)
#include "stock_list_lines_test.moc"
