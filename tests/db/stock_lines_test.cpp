// The stock lines: the owner's rows, what each finder finds and where Next goes on, the
// peak years as they read, the writes, and the pick-list finders.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "reference_fixture.h"
#include "stock_fixture.h"
#include "support/test_cellar.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/db/connection.h"
#include "data/db/rack_cells.h"
#include "data/db/racks.h"
#include "data/db/stock_lines.h"

#include <QTest>

using Finder = void (*)(db::SoldeRow &);
// Lets QVariant hold the function pointer, which addColumn and QFETCH need.
Q_DECLARE_METATYPE(Finder)

namespace {

// Keeps the order of the list, so the tests check the order of the labels as well.
QStringList labels(const db::PickList &list)
{
    QStringList out;
    for (const db::PickItem &i : list.items)
        out << i.label;
    return out;
}

// The cellar's stock lines of Martin: 1 (Palmer red 2015, bottle), 2 (Palmer red 2018,
// bottle), 3 (Solaia red 2020, magnum), 4 (Latour red 2015, bottle); lines 5 and 6 are
// Dupont's.
db::SoldeRow keyOf(int line)
{
    // SoldeFindId sees only the lines of the owner in core::CurCli. For another owner's line, or a
    // deleted one, the record comes back with id 0. The call also moves db::SoldeState, so the
    // line asked for is then the row found last.
    db::SoldeRow r;
    r.Sol_Id = line;
    db::SoldeFindId(r);
    return r;
}

} // namespace

// The functions under test share global state: the owner in core::CurCli, the row set, status,
// count and bookmark in db::SoldeState, and the reference records such as db::Pays. Each test gets
// a fresh cellar with Martin as the owner and sets up whatever else its functions read.
class TestStockLines : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        cellar::use();
        // The owner stands in two globals, and both are set so that they agree whichever one a
        // function reads.
        core::CurCli = cellar::kMartin;
        db::Client.Cli_Id = cellar::kMartin;
    }

    void theOwnersLinesInIdOrder()
    {
        db::SoldeRow r;
        QList<int> seen;
        // Status is 0 as long as a row was read and turns -1 past the end, which ends the loop.
        for (db::SoldeFirst(r); db::SoldeState.Status == 0; db::SoldeNext(r))
            seen << r.Sol_Id;
        QCOMPARE(seen, (QList<int>{1, 2, 3, 4}));
        // Only Martin's lines are counted: 4 of the 6 in the table.
        QCOMPARE(db::SoldeState.RowCount, 4);
        // Past the end the record is blank, and Next may be called again.
        QCOMPARE(r.Sol_Id, 0);
        QVERIFY(r.Empl.isBlank());
        db::SoldeNext(r);
        QCOMPARE(db::SoldeState.Status, -1);
    }

    // What a finder finds (0: nothing), then what Next reads: the finders drop their
    // filter, so Next goes on from the first line.
    void findersAndTheNextAfterThem_data()
    {
        QTest::addColumn<Finder>("finder");
        QTest::addColumn<int>("given"); // the line whose key the record or selection holds
        QTest::addColumn<int>("found");
        QTest::newRow("by id") << Finder(&db::SoldeFindId) << 3 << 3;
        QTest::newRow("by id of another owner's line") << Finder(&db::SoldeFindId) << 5 << 0;
        QTest::newRow("by key") << Finder(&db::SoldeFindKey) << 2 << 2;
        QTest::newRow("by key, other order") << Finder(&db::SoldeFindKeyAlt) << 4 << 4;
        QTest::newRow("wine and vintage, any container") << Finder(&db::SoldeFindWineCli) << 2 << 2;
        QTest::newRow("current selection") << Finder(&db::SoldeFindChoice) << 3 << 3;
        QTest::newRow("reference records") << Finder(&db::SoldeFindRefs) << 2 << 2;
        QTest::newRow("reference records, any vintage: the lowest id")
            << Finder(&db::SoldeFindRefsAnyMil) << 2 << 1;
        QTest::newRow("re-keying target") << Finder(&db::SoldeFindTarget) << 3 << 3;
    }
    void findersAndTheNextAfterThem()
    {
        QFETCH(Finder, finder);
        QFETCH(int, given);
        QFETCH(int, found);
        db::SoldeRow key = given == 5 ? db::SoldeRow{} : keyOf(given);
        key.Sol_Id = given;
        // The finders take their key from different places: the record, the current selection, the
        // reference records or the target records. All of them are filled from the same line, so
        // one body serves every finder.
        core::CurPay = key.Pay_Id;
        core::CurTer = key.Ter_Id;
        core::CurCat = key.Cat_Id;
        core::CurApp = key.App_Id;
        core::CurCru = key.Cru_Id;
        core::CurMil = key.Mil_Id;
        core::CurCnt = key.Cnt_Id;
        db::Pays.Pay_Id = db::Terroir.Pay_Id = db::TgtPays.Pay_Id = key.Pay_Id;
        db::Terroir.Ter_Id = db::TgtTerroir.Ter_Id = key.Ter_Id;
        db::Categ.Cat_Id = db::TgtCateg.Cat_Id = key.Cat_Id;
        db::App.App_Id = db::TgtApp.App_Id = key.App_Id;
        db::Cru.Cru_Id = db::TgtCru.Cru_Id = key.Cru_Id;
        db::Mill.Mil_Id = db::TgtMill.Mil_Id = key.Mil_Id;
        db::Cont.Cnt_Id = db::TgtCont.Cnt_Id = key.Cnt_Id;

        db::SoldeRow r = key;
        finder(r);
        QCOMPARE(r.Sol_Id, found);
        QCOMPARE(db::SoldeState.Status, found ? 0 : -1);
        db::SoldeNext(r);
        QCOMPARE(r.Sol_Id, 2);
    }

    void updateWritesTheLineFoundLast()
    {
        db::SoldeRow r = keyOf(3);
        db::SoldeRow missing;
        missing.Sol_Id = 5;
        db::SoldeFindId(missing);
        QCOMPARE(db::SoldeState.Status, -1);
        r.Empl = QStringLiteral("Cave du bas");
        db::SoldeUpdate(r);
        QCOMPARE(reftest::cell(QStringLiteral("SELECT Empl FROM Solde WHERE Sol_Id = 3")).toString(),
                 QStringLiteral("Cave du bas"));
    }

    // The number holds two years, the first before the point and the last in four decimals:
    // 2021.2028 is 2021 to 2028. A part that doesn't read as a plausible year becomes 0.
    void peakYearsAsTheyRead_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<double>("read");
        QTest::newRow("first and last") << 2021.2028 << 2021.2028;
        // 0.2002 has no exact binary form, so cutting the digits off instead of rounding could
        // give 2001.
        QTest::newRow("a fraction that rounds up") << 2000.2002 << 2000.2002;
        QTest::newRow("first year only") << 2021.0 << 2021.0;
        // The decimals .5 mean 5000, which isn't taken as a year, so only 2021 is left.
        QTest::newRow("no last year") << 2021.5 << 2021.0;
        // 1850 isn't taken as a first year and is dropped, while 2020 stays as the decimals:
        // 0.2020, written 0.202.
        QTest::newRow("no first year") << 1850.2020 << 0.202;
        QTest::newRow("neither") << 12.34 << 0.0;
        QTest::newRow("none") << 0.0 << 0.0;
    }
    void peakYearsAsTheyRead()
    {
        QFETCH(double, stored);
        QFETCH(double, read);
        db::exec(QStringLiteral("UPDATE Solde SET MntOri = ? WHERE Sol_Id = 3"), {stored});
        const db::SoldeRow r = keyOf(3);
        // Neighbouring last years are 0.0001 apart, so this tolerance absorbs rounding noise
        // without hiding a wrong year.
        QVERIFY2(qAbs(r.MntOri - read) < 1e-9, qPrintable(QString::number(r.MntOri, 'f', 6)));
        // Writing keeps what the record holds.
        db::SoldeRow w = r;
        // The stored number is put back before the update: 2021.5 must reach the table as it is,
        // since implausible years are dropped on reading and not on writing.
        w.MntOri = stored;
        db::SoldeUpdate(w);
        QCOMPARE(reftest::cell(QStringLiteral("SELECT MntOri FROM Solde WHERE Sol_Id = 3")).toDouble(),
                 stored);
    }

    void addLandsOnTheNewLine_data()
    {
        QTest::addColumn<int>("packaging");
        QTest::newRow("a new key") << 0;
        QTest::newRow("the key of a line with another packaging") << 5; // line 1's is 3
    }
    void addLandsOnTheNewLine()
    {
        QFETCH(int, packaging);
        db::SoldeRow r = keyOf(packaging ? cellar::kPalmer2015 : cellar::kLatour2015);
        // Packaging 0 stands for the first case: Latour moves to 2020, a vintage Martin has no
        // line of. Otherwise the key of Palmer 2015 is kept.
        if (!packaging) r.Mil_Id = cellar::k2020;
        r.Cnd_Id = packaging;
        r.QtéCnt = 12;
        // A null text and one that is too short: both must be stored padded with blanks, to 3 and
        // 64 characters, as the last comparison checks.
        r.DevOri = QString();
        r.Empl = QStringLiteral("   ");
        // Cleared first, so that the "1" checked below can only come from the add.
        db::DataDirty = QStringLiteral("0");
        db::SoldeAdd(r);
        const int added = reftest::cell(QStringLiteral("SELECT max(Sol_Id) FROM Solde")).toInt();
        QCOMPARE(r.Sol_Id, added);
        QCOMPARE(r.QtéCnt, 12);
        QCOMPARE(r.Cnd_Id, packaging);
        QCOMPARE(db::SoldeState.Status, 0);
        // The bookmark holds the id of the new row, and the count goes from 4 to 5 without the
        // table being opened again.
        QCOMPARE(db::SoldeState.Bookmark.toInt(), added);
        QCOMPARE(db::SoldeState.RowCount, 5);
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        QVERIFY(reftest::isStamp(r.SolMaj.str()));
        QCOMPARE(
            reftest::cell(QStringLiteral("SELECT DevOri || '|' || Empl FROM Solde WHERE Sol_Id = ?"), {added})
                .toString(),
            QString(3, u' ') + u'|' + QString(64, u' '));
    }

    void deletingTheLastLine()
    {
        // Dupont keeps one line.
        db::exec(QStringLiteral("DELETE FROM Solde WHERE Sol_Id = ?"), {cellar::kDupontPalmer2020});
        // Set before the first read, so that the row set is opened for Dupont.
        core::CurCli = cellar::kDupont;
        db::SoldeRow r;
        db::SoldeFirst(r);
        QCOMPARE(r.Sol_Id, cellar::kDupontLatour2018);
        db::DataDirty = QStringLiteral("0");
        // With false the table stays open after the delete: ready, but with no rows and status -1.
        db::SoldeDelete(r, false);
        QCOMPARE(db::SoldeState.RowCount, 0);
        QCOMPARE(db::SoldeState.Status, -1);
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        QVERIFY(db::SoldeState.ready());
        // With the reconnection every table closes, and opens again at its next use.
        db::SoldeRow other = keyOf(cellar::kDupontLatour2018);
        QCOMPARE(other.Sol_Id, 0);
        core::CurCli = cellar::kMartin;
        // The open row set is still Dupont's. Closing it makes the next find open it again for
        // Martin.
        db::SoldeClose();
        db::SoldeRow one = keyOf(1);
        // With true the delete also drops the connection. Table and base are closed afterwards,
        // and keyOf(2) opens them again by itself.
        db::SoldeDelete(one, true);
        QVERIFY(!db::SoldeState.ready());
        QVERIFY(!db::BaseOpen);
        QCOMPARE(keyOf(2).Sol_Id, 2);
        // The cells of lines 1 and 5 went with them: A3 of Cave and B1 of Armoire are left.
        QCOMPARE(cellar::count(QStringLiteral("RDt")), 2);
    }

    void anOlderFileGetsTheSalePrice()
    {
        stockfix::useDataFile(5);
        QVERIFY(!reftest::hasColumn(QStringLiteral("Solde"), QStringLiteral("PrixUV")));
        cellar::addRow(QStringLiteral("Solde"), {{"Cli_Id", 1}, {"PrixUn", 4.5}});
        db::SoldeRow r;
        // A file of release 5 has no PrixUV. Opening the table through SoldeFirst adds the column,
        // and the row that was there before reads 0 in it.
        db::SoldeFirst(r);
        QVERIFY(reftest::hasColumn(QStringLiteral("Solde"), QStringLiteral("PrixUV")));
        QCOMPARE(r.PrixUn, 4.5);
        QCOMPARE(r.PrixUV, 0.0);
    }

    // The colours of the lines of a wine in one container, whatever their colour and
    // vintage: one line is read; several are listed, each colour once.
    void colourListOfAWine_data()
    {
        QTest::addColumn<int>("extraColour"); // a further line of Latour in bottles, 2020
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<int>("read");
        QTest::addColumn<int>("matches");
        QTest::newRow("one line") << 0 << QStringList() << int(cellar::kLatour2015) << 1;
        // The matches count colours, not lines: two red lines make 1 match, yet the list is filled
        // and the record isn't read.
        QTest::newRow("two of one colour: listed once")
            << int(cellar::kRed) << QStringList{"Rouge"} << 0 << 1;
        QTest::newRow("two colours") << int(cellar::kWhite) << QStringList{"Rouge", "Blanc"} << 0 << 2;
    }
    void colourListOfAWine()
    {
        QFETCH(int, extraColour);
        QFETCH(QStringList, listed);
        QFETCH(int, read);
        QFETCH(int, matches);
        // The colour labels follow the language, and the expected ones are French.
        mirltest::useLanguage(QStringLiteral("French"));
        if (extraColour)
            cellar::addRow(QStringLiteral("Solde"), {{"Cli_Id", cellar::kMartin},
                                                     {"Pay_Id", cellar::kFrance},
                                                     {"Ter_Id", cellar::kBordeaux},
                                                     {"App_Id", cellar::kPauillac},
                                                     {"Cru_Id", cellar::kLatour},
                                                     {"Cat_Id", extraColour},
                                                     {"Mil_Id", cellar::k2020},
                                                     {"Cnt_Id", cellar::kBottle},
                                                     {"Cnd_Id", 0}});
        db::SoldeRow r = keyOf(cellar::kLatour2015);
        // No line has id 99, so the id shows afterwards whether the function read a line into the
        // record or left it alone.
        r.Sol_Id = 99;
        const db::PickList list = db::SoldeFindOrFillCateg(r);
        QCOMPARE(labels(list), listed);
        // clear is set only when a list was built. With a single line it stays false and the line
        // is read instead.
        QCOMPARE(list.clear, !listed.isEmpty());
        QCOMPARE(db::SoldeMatches, matches);
        QCOMPARE(db::SoldeState.Status, 0);
        QCOMPARE(r.Sol_Id, read ? read : 99);
        QVERIFY(!db::SoldeState.Rs.isFiltered());
    }

    void vintageListsOfAWine()
    {
        // Solaia in bottles too, of 2015.
        cellar::addRow(QStringLiteral("Solde"), {{"Cli_Id", cellar::kMartin},
                                                 {"Pay_Id", cellar::kItalie},
                                                 {"Ter_Id", cellar::kToscane},
                                                 {"App_Id", cellar::kChianti},
                                                 {"Cru_Id", cellar::kSolaia},
                                                 {"Cat_Id", cellar::kRed},
                                                 {"Mil_Id", cellar::k2015},
                                                 {"Cnt_Id", cellar::kBottle},
                                                 {"Cnd_Id", 0}});
        db::SoldeRow r = keyOf(cellar::kSolaia2020);
        // The same marker: 99 must still be there after a single match.
        r.Sol_Id = 99;
        // Magnums only: the single match is kept as the row found, the record is not read.
        db::PickList list = db::SoldeFillMillCnt(r);
        QCOMPARE(labels(list), QStringList{"2020"});
        QCOMPARE(db::SoldeState.Bookmark.toInt(), cellar::kSolaia2020);
        QCOMPARE(r.Sol_Id, 99);
        // Any container: both vintages.
        list = db::SoldeFillMill(r);
        QCOMPARE(labels(list), (QStringList{"2020", "2015"}));
        QCOMPARE(db::SoldeMatches, 2);
        // No match: the list is left alone and the record blanked.
        r.Cru_Id = cellar::kLatour;
        // Latour with the country, region and appellation of Solaia: no line has this mix, so
        // nothing matches.
        list = db::SoldeFillMillCnt(r);
        QVERIFY(!list.clear);
        QVERIFY(list.items.isEmpty());
        QCOMPARE(db::SoldeState.Status, -1);
        QCOMPARE(r.Cru_Id, 0);
    }

    void colourOfAWineAndTheLineOfACell()
    {
        // Latour's first line is red, Dupont's later one white.
        db::SoldeRow r;
        r.Cru_Id = cellar::kLatour;
        // The answer goes into the shared record db::Solde, not into r, which only gives the wine.
        db::SoldeCategOfCru(r);
        QCOMPARE(db::Solde.Cat_Id, cellar::kRed);
        // A wine without lines must set the colour to 0, and not leave the red of the call before.
        r.Cru_Id = 77;
        db::SoldeCategOfCru(r);
        QCOMPARE(db::Solde.Cat_Id, 0);

        db::Rng.Nom = QStringLiteral("Cave");
        db::RDt.Lig = QStringLiteral("A");
        db::RDt.Col = QStringLiteral("3");
        db::SoldeFindCell();
        QCOMPARE(db::Solde.Sol_Id, cellar::kPalmer2018);
        QCOMPARE(db::SoldeState.Status, 0);
        // For a cell without a stock line the function throws, where the finders above report
        // status -1.
        db::RDt.Col = QStringLiteral("4");
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::SoldeFindCell());
    }
};
MIRL_TEST_CLASS(TestStockLines)

#include "stock_lines_test.moc"
