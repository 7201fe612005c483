// The rack cells: a cell found in its rack, placed, freed and moved to another stock line,
// and the compartment column given to older files.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "reference_fixture.h"
#include "stock_fixture.h"
#include "support/test_cellar.h"

#include "data/core/selection.h"
#include "data/db/connection.h"
#include "data/db/rack_cells.h"
#include "data/db/rack_view.h"
#include "data/db/stock_lines.h"

#include <QTest>

namespace {

// Sol_Id stays unset, which is enough for a search; a test that adds the cell has to name its
// stock line first.
db::RDtRow cell(const QString &lig, const QString &col, int rack)
{
    db::RDtRow r;
    r.Lig = lig;
    r.Col = col;
    r.Rng_Id = rack;
    return r;
}

// Gives the cells of a stock line as rack, row and column run together, in text order: row D,
// column 4 of rack 1 reads "1D4". The labels are trimmed because the table stores them padded with
// blanks.
QStringList cellsOf(int line)
{
    QStringList out;
    const db::QueryRows rows = db::select(
        QStringLiteral("SELECT Rng_Id || trim(Lig) || trim(Col) FROM RDt WHERE Sol_Id = ? ORDER BY 1"),
        {line});
    for (int i = 0; i < rows.count(); ++i)
        out << rows.rows[i][0].toString();
    return out;
}

} // namespace

class TestRackCells : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The cellar's cells: A1 and A2 of line 1 and A3 of line 2 in Cave (rack 1), B1 of line
    // 3 in Armoire (rack 2), A1 and A2 of Dupont's line 5 in Casier.
    void init()
    {
        mirltest::freshProgramFolder();
        cellar::use();
        // The current owner and the owner record are set to the same person, so that code reading
        // either one works for Martin.
        core::CurCli = cellar::kMartin;
        db::Client.Cli_Id = cellar::kMartin;
    }

    void aCellInItsRack_data()
    {
        QTest::addColumn<QString>("lig");
        QTest::addColumn<QString>("col");
        QTest::addColumn<int>("rack");
        QTest::addColumn<int>("found"); // RDt_Id, 0 for a free cell
        QTest::newRow("occupied") << "A"
                                  << "2" << 1 << 2;
        // The finder must ignore surrounding blanks and case: " a " and "1" reach cell 1, whose
        // row label is A.
        QTest::newRow("labels with blanks and in lower case") << " a "
                                                              << "1" << 1 << 1;
        // Labels are unique only within a rack: B1 is cell 4 in rack 2, while the next row finds
        // the same B1 free in rack 1.
        QTest::newRow("the same labels in another rack") << "B"
                                                         << "1" << 2 << 4;
        QTest::newRow("free") << "B"
                              << "1" << 1 << 0;
    }
    void aCellInItsRack()
    {
        QFETCH(QString, lig);
        QFETCH(QString, col);
        QFETCH(int, rack);
        QFETCH(int, found);
        db::RDtRow r = cell(lig, col, rack);
        db::RDtFindCell(r);
        // The expected number drives every check below: 0 stands for a free cell, so Status must
        // be -1, Rng_Id 0 and the labels blank.
        QCOMPARE(r.RDt_Id, found);
        QCOMPARE(db::RDtState.Status, found ? 0 : -1);
        // A free cell leaves a blank record: the caller fills it again before adding.
        QCOMPARE(r.Rng_Id, found ? rack : 0);
        QCOMPARE(r.Lig.isBlank(), !found);
    }

    void placingABottle()
    {
        // r is a reference to the shared record db::RDt, so the search, the filling and the add
        // all work on that one record.
        db::RDtRow &r = db::RDt;
        r = cell(QStringLiteral("D"), QStringLiteral("4"), 1);
        db::RDtFindCell(r);
        QCOMPARE(db::RDtState.Status, -1);
        // The failed search has blanked the record, so the labels and the rack are set a second
        // time; without this the add would store a cell with no place.
        r = cell(QStringLiteral("D"), QStringLiteral("4"), 1);
        r.Sol_Id = cellar::kSolaia2020;
        // A compartment given by the caller is not kept: the add must bring the record back with
        // CasHar blank.
        r.CasHar = QStringLiteral("x");
        db::DataDirty = QStringLiteral("0");
        db::RDtAdd(r);
        // The cellar starts with six cells, so the new one is number 7.
        QCOMPARE(r.RDt_Id, cellar::kCells + 1);
        QCOMPARE(r.Sol_Id, cellar::kSolaia2020);
        QVERIFY(r.CasHar.isBlank());
        QVERIFY(reftest::isStamp(r.RDtMaj.str()));
        QCOMPARE(db::RDtState.RowCount, cellar::kCells + 1);
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        // The line already held B1 in rack 2; the new cell D4 in rack 1 sorts before it.
        QCOMPARE(cellsOf(cellar::kSolaia2020), (QStringList{"1D4", "2B1"}));

        // Empty labels are stored as blanks.
        db::RDtRow blank = cell(QString(), QString(), 2);
        blank.Sol_Id = cellar::kSolaia2020;
        db::RDtAdd(blank);
        // Joining the columns with || would give NULL if one of them were NULL, so this text also
        // proves that each label was stored as four blanks.
        QCOMPARE(reftest::cell(
                     QStringLiteral("SELECT Lig || '|' || Col || '|' || CasHar FROM RDt WHERE RDt_Id = ?"),
                     {blank.RDt_Id})
                     .toString(),
                 QStringLiteral("    |    |    "));
    }

    // A cell that the data file refuses is an error, so that the save of an entry rolls
    // back instead of keeping the entry without its cell.
    void aRefusedCellFailsTheSave()
    {
        db::TransBegin();
        db::RDtRow r = cell(QStringLiteral("E"), QStringLiteral("1"), 1);
        r.Sol_Id = 99;
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::RDtAdd(r));
        db::TransRollback();
        QCOMPARE(cellar::count(QStringLiteral("RDt")), cellar::kCells);
        // RowCount is kept apart from the table, so it is checked too: a refused add must not
        // leave it one too high.
        QCOMPARE(db::RDtState.RowCount, cellar::kCells);
    }

    void freeingACell()
    {
        db::RngRow rack;
        rack.Rng_Id = cellar::kCave;
        // The view is opened on Cave before the delete, with its three cells A1, A2 and A3, so
        // that there is an open view for the delete to refresh.
        db::RngViewFindRng(rack);
        QCOMPARE(db::RngViewState.RowCount, 3);
        db::RDtRow r = cell(QStringLiteral("A"), QStringLiteral("2"), 1);
        db::RDtFindCell(r);
        db::ReconnectDue = false;
        db::DataDirty = QStringLiteral("0");
        // RDtDelete takes no argument and removes the cell the last search made current, so
        // RDtFindCell has to succeed first.
        db::RDtDelete();
        QVERIFY(db::ReconnectDue);
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        QCOMPARE(db::RDtState.RowCount, cellar::kCells - 1);
        // The delete only marks a reconnection as due; the data base stays open meanwhile.
        QVERIFY(db::BaseOpen);
        // The rack view, read again, no longer shows the cell.
        QCOMPARE(db::RngViewState.Rs.recordCount(), 2);
        QCOMPARE(cellsOf(cellar::kPalmer2015), QStringList{"1A1"});
    }

    void freeingTheLastCell()
    {
        db::exec(QStringLiteral("DELETE FROM RDt WHERE RDt_Id > 1"));
        db::RDtRow r;
        // RDtFirst makes the one remaining cell current for RDtDelete. With nothing left to move
        // to, Status must then be -1.
        db::RDtFirst(r);
        db::RDtDelete();
        QCOMPARE(db::RDtState.RowCount, 0);
        QCOMPARE(db::RDtState.Status, -1);
    }

    void movingTheCellsOfAStockLine_data()
    {
        QTest::addColumn<int>("owner");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        // Tells whether the source line itself survives: once emptied of its cells it is deleted,
        // unless entries still name it.
        QTest::addColumn<bool>("fromKept");
        QTest::newRow("a line that entries still name stays")
            << cellar::kDupont << cellar::kDupontLatour2018 << cellar::kDupontPalmer2020 << true;
        QTest::newRow("a line no entry names goes")
            << cellar::kMartin << cellar::kSolaia2020 << cellar::kLatour2015 << false;
    }
    void movingTheCellsOfAStockLine()
    {
        QFETCH(int, owner);
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(bool, fromKept);
        core::CurCli = owner;
        const QStringList moved = cellsOf(from);
        db::Solde.Sol_Id = from;
        db::SoldeFindId(db::Solde);
        // Moving a line onto itself must change nothing. Were the line treated as emptied, its
        // cells or the line would be gone before the real move below.
        db::RDtMoveSol(from, from);
        QCOMPARE(cellsOf(from), moved);
        db::RDtMoveSol(from, to);
        QVERIFY(cellsOf(from).isEmpty());
        // The cells keep their rack and labels and change only their stock line. The lists are
        // equal because the target line held no cell before.
        QCOMPARE(cellsOf(to), moved);
        QCOMPARE(reftest::cell(QStringLiteral("SELECT count(*) FROM Solde WHERE Sol_Id = ?"), {from}).toInt(),
                 fromKept ? 1 : 0);
    }

    void olderCellsTablesGetTheCompartment_data()
    {
        QTest::addColumn<bool>("withRows");
        QTest::newRow("cells") << true;
        QTest::newRow("no cell") << false;
    }
    void olderCellsTablesGetTheCompartment()
    {
        QFETCH(bool, withRows);
        // This release 5 file takes the place of the cellar that init opened; its RDt table has no
        // CasHar column yet.
        reftest::useDataFile(5);
        QVERIFY(!reftest::hasColumn(QStringLiteral("RDt"), QStringLiteral("CasHar")));
        if (withRows) {
            stockfix::addParents();
            cellar::addRow(QStringLiteral("Solde"), {{"Cnd_Id", 0}});
            cellar::addRow(QStringLiteral("Rng"), {{"Nom", "Cave"}});
            cellar::addRow(QStringLiteral("RDt"), {{"Lig", "A"}, {"Col", "1"}});
        }
        db::ReopenTables = false;
        db::RDtRow r;
        // Reading the first cell is enough to add the column; no upgrade is called explicitly. It
        // must work on an empty table too, where the record comes back blank.
        db::RDtFirst(r);
        QVERIFY(reftest::hasColumn(QStringLiteral("RDt"), QStringLiteral("CasHar")));
        QVERIFY(db::RDtUpgraded);
        QCOMPARE(r.Lig.trimmed(), withRows ? QStringLiteral("A") : QString());
        QCOMPARE(r.CasHar.str(), QString(4, u' '));
        db::ReopenTables = false;
        // A second call finds the column in place and must not ask for the tables to be opened
        // again.
        db::RDtAddCasHar();
        QVERIFY(!db::ReopenTables);
    }
};
MIRL_TEST_CLASS(TestRackCells)

#include "rack_cells_test.moc"
