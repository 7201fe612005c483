// The tasting sheets: the marks written and read, the finders of a wine's sheet, the Add
// that leaves a new sheet's record blank, the writes, and the marks given to older tables.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "reference_fixture.h"
#include "stock_fixture.h"
#include "support/test_cellar.h"

#include "data/core/selection.h"
#include "data/db/connection.h"
#include "data/db/tasting_sheets.h"

#include <QTest>

using Finder = void (*)(db::DegRow &);
// Makes the function pointer type known to Qt's type system, so that a finder can be a column of
// the test data and be read with QFETCH.
Q_DECLARE_METATYPE(Finder)

namespace {

// Builds a record holding just the key of a sheet: the owner, the five wine ids, all 1, and the
// vintage. Tests tell sheets apart by owner and vintage alone.
db::DegRow sheet(int owner, int vintage)
{
    db::DegRow r;
    r.Cli_Id = owner;
    r.Pay_Id = r.Ter_Id = r.Cat_Id = r.App_Id = r.Cru_Id = 1;
    r.Mil_Id = vintage;
    return r;
}

} // namespace

// Follows tasting sheets through adding, finding, walking, updating, deleting and upgrading the
// table. A DegRow carries the data in and out, while the shared db::DegState keeps the cursor, the
// row count and the status: 0 when a sheet was read, -1 when there is none. The order of calls
// matters, since an add blanks the record passed in, and an update or a delete works on the sheet
// a finder found last.
class TestTastingSheets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        stockfix::useDataFile();
        // One more vintage row with default values; the tests use vintages 1 and 2.
        cellar::addRow(QStringLiteral("Mill"), {});
    }

    void anEmptyTable()
    {
        db::DegRow r = sheet(1, 1);
        // The id and the key are filled in beforehand, so that the check on Cru_Id shows that a
        // search without a match blanks the record.
        r.Deg_Id = 1;
        db::DegFindKey(r);
        QCOMPARE(db::DegState.Status, -1);
        QVERIFY(!db::DegState.Rs.isFiltered());
        QCOMPARE(r.Cru_Id, 0);
        // Next after a failed search stays at the end instead of starting a walk.
        db::DegNext(r);
        QCOMPARE(db::DegState.Status, -1);
    }

    void addThenFindTheSheet_data()
    {
        QTest::addColumn<Finder>("finder");
        QTest::newRow("by key") << Finder(&db::DegFindKey);
        QTest::newRow("by the current selection") << Finder(&db::DegFindChoice);
        QTest::newRow("by the stock line") << Finder(&db::DegFindSolde);
    }
    void addThenFindTheSheet()
    {
        QFETCH(Finder, finder);
        db::DegRow r = sheet(1, 2);
        // Check counts from 0 and the columns from 1: Check[0] is Check01, Check[64] is Check65
        // and Check[69] is Check70. The sum below is 3 because Check02 stays unset.
        r.Check[0] = r.Check[64] = r.Check[69] = true;
        // Reset here, so that the "1" checked below can come from nothing but the add.
        db::DataDirty = QStringLiteral("0");
        db::DegAdd(r);
        // The record of a new sheet ends blank; the sheet is found by its key.
        QCOMPARE(db::DegState.Status, -1);
        QCOMPARE(r.Cru_Id, 0);
        QCOMPARE(db::DegState.RowCount, 1);
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        QCOMPARE(
            reftest::cell(QStringLiteral("SELECT Check01 + Check02 + Check65 + Check70 FROM Deg")).toInt(),
            3);

        // Both the current selection and the stock line are filled for each data row, so the same
        // code serves the three finders, whichever source they read the key from.
        core::CurCli = 1;
        core::CurPay = core::CurTer = core::CurCat = core::CurApp = core::CurCru = 1;
        core::CurMil = 2;
        db::Solde.Cli_Id = 1;
        db::Solde.Pay_Id = db::Solde.Ter_Id = db::Solde.Cat_Id = db::Solde.App_Id = db::Solde.Cru_Id = 1;
        db::Solde.Mil_Id = 2;
        // The container is not part of a sheet's key, so a stock line with any container must lead
        // to the same sheet.
        db::Solde.Cnt_Id = 7;
        db::DegRow found = sheet(1, 2);
        finder(found);
        QCOMPARE(db::DegState.Status, 0);
        QCOMPARE(found.Deg_Id, 1);
        QVERIFY(found.Check[0] && found.Check[64] && found.Check[69]);
        QVERIFY(!found.Check[1]);
        QVERIFY(reftest::isStamp(found.DegMaj.str()));
    }

    void oneSheetPerOwnerAndWine()
    {
        db::DegRow r = sheet(1, 1);
        db::DegAdd(r);
        r = sheet(2, 1);
        db::DegAdd(r);
        // The key is built again because the add blanked the record. Same owner and same wine as
        // the first sheet, so the add must throw and the count stay at 2.
        r = sheet(1, 1);
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::DegAdd(r));
        QCOMPARE(db::DegState.RowCount, 2);
    }

    void updateMovesTheSheetFoundLast()
    {
        db::DegRow r = sheet(1, 1);
        db::DegAdd(r);
        r = sheet(2, 1);
        db::DegAdd(r);
        r = sheet(1, 1);
        db::DegFindKey(r);
        // A record of its own, since a search without a match blanks the one it is given and r is
        // still needed for the update.
        db::DegRow missing = sheet(1, 2);
        db::DegFindKey(missing);
        QCOMPARE(db::DegState.Status, -1);
        r.Mil_Id = 2;
        r.Check[10] = true;
        // The failed search in between does not lose the position: the update still goes to the
        // sheet of owner 1. Vintage 2 and mark Check11, which is Check[10], then read together as
        // "21".
        db::DegUpdate(r);
        QCOMPARE(
            reftest::cell(QStringLiteral("SELECT Mil_Id || Check11 FROM Deg WHERE Cli_Id = 1")).toString(),
            QStringLiteral("21"));
        // After a finder Next walks its matches only; after First, every sheet.
        db::DegFindKey(r);
        db::DegNext(r);
        QCOMPARE(db::DegState.Status, -1);
        int walked = 0;
        // First drops the restriction left by the finder, so the walk meets the sheets of both
        // owners.
        for (db::DegFirst(r); db::DegState.Status == 0; db::DegNext(r))
            ++walked;
        QCOMPARE(walked, 2);
    }

    void deletingTheLastSheet()
    {
        db::DegRow r = sheet(1, 1);
        db::DegAdd(r);
        r = sheet(1, 1);
        // The add left the record blank and no sheet current, so the sheet has to be found again
        // before it can be deleted.
        db::DegFindKey(r);
        db::DegDelete(r);
        QCOMPARE(db::DegState.RowCount, 0);
        QCOMPARE(db::DegState.Status, -1);
        // Deleting the last sheet also clears the BaseOpen flag. First is called afterwards to
        // check that reading the emptied table does not fail.
        QVERIFY(!db::BaseOpen);
        db::DegFirst(r);
        QCOMPARE(reftest::countRows(QStringLiteral("Deg")), 0);
    }

    // Older tables lack the last six marks; a table with sheets gets them too.
    void olderTablesGetTheLastMarks_data()
    {
        QTest::addColumn<bool>("withSheets");
        QTest::newRow("sheets") << true;
        QTest::newRow("no sheet") << false;
    }
    void olderTablesGetTheLastMarks()
    {
        QFETCH(bool, withSheets);
        // Replaces the file made by init() with one in an older form, whose Deg table stops before
        // Check65, as the next line confirms.
        stockfix::useDataFile(5);
        QVERIFY(!reftest::hasColumn(QStringLiteral("Deg"), QStringLiteral("Check65")));
        if (withSheets) cellar::addRow(QStringLiteral("Deg"), {{"Check01", 1}});
        db::DegUpgrade();
        // The six added columns, Check65 to Check70, are expected whether or not the table holds a
        // sheet.
        for (int n = 65; n <= 70; ++n)
            QVERIFY(reftest::hasColumn(QStringLiteral("Deg"), QStringLiteral("Check%1").arg(n)));
        db::DegRow r;
        db::DegFirst(r);
        QCOMPARE(db::DegState.Status, withSheets ? 0 : -1);
        // The mark set before the upgrade is kept, and the added ones read as not set.
        QCOMPARE(r.Check[0], withSheets);
        QVERIFY(!r.Check[69]);
        // Nothing more to add at the next run.
        db::DegUpgrade();
        QVERIFY(db::DegState.ready());
    }
};
MIRL_TEST_CLASS(TestTastingSheets)

#include "tasting_sheets_test.moc"
