// The food pairings: the table made for older files, the owner given to pairings made
// before owners were told apart, and the writes.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "reference_fixture.h"
#include "stock_fixture.h"
#include "support/test_cellar.h"

#include "data/db/connection.h"
#include "data/db/food_pairings.h"
#include "data/db/table_upgrades.h"

#include <QTest>

namespace {

// Adds the dishes that pairing(1) and pairing(2) point to, in that order, so that they get ids 1
// and 2. The stockfix prefix is needed: without it this function would call itself.
void addParents()
{
    stockfix::addParents();
    cellar::addRow(QStringLiteral("Met"), {{"MetLib", "Boeuf"}});
    cellar::addRow(QStringLiteral("Met"), {{"MetLib", "Sole"}});
}

// Two pairings from here differ only in dish and vintage, so a test can repeat one exactly or
// change a single part of its key. The owner is 2, the same as the current owner set in init.
db::CruMetRow pairing(int dish, int vintage = 1)
{
    db::CruMetRow r;
    r.Pay_Id = r.Ter_Id = r.Cat_Id = r.App_Id = r.Cru_Id = r.TMt_Id = 1;
    r.Mil_Id = vintage;
    r.Met_Id = dish;
    r.Cli_Id = 2;
    return r;
}

} // namespace

class TestFoodPairings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        reftest::useDataFile();
        // Owner 2 is the current one, which the test of older pairings expects to find in rows
        // that had no owner.
        db::Client.Cli_Id = 2;
    }

    void aFileWithoutPairings()
    {
        // Replaces the file made by init with an older one that has no CruMet table. Opening the
        // pairings must create it, and with no row to stand on the status is -1.
        reftest::useDataFile(4);
        QVERIFY(!db::dataTableExists(QStringLiteral("CruMet")));
        db::CruMetOpen();
        QVERIFY(db::dataTableExists(QStringLiteral("CruMet")));
        QCOMPARE(db::CruMetState.Status, -1);
        QCOMPARE(db::CruMetState.RowCount, 0);
    }

    // Pairings made before owners were told apart belong to the current owner, whether the
    // pairings or the opening of the file add the column.
    void olderPairingsGetTheCurrentOwner_data()
    {
        QTest::addColumn<bool>("addedByTheOpening");
        QTest::newRow("column added here") << false;
        QTest::newRow("column added when the file opened") << true;
    }
    void olderPairingsGetTheCurrentOwner()
    {
        QFETCH(bool, addedByTheOpening);
        reftest::useDataFile(5);
        addParents();
        cellar::addRow(QStringLiteral("CruMet"), {{"Met_Id", 1}});
        cellar::addRow(QStringLiteral("CruMet"), {{"Met_Id", 2}});
        if (addedByTheOpening) {
            // Does what the opening of the file would do: the column exists but holds no owner
            // yet, and the flag tells CruMetOpen that owners are still due. In the other case
            // CruMetOpen finds the column missing and adds it itself.
            db::addMissingColumns(QStringLiteral("CruMet"), {QStringLiteral("Cli_Id")});
            db::CruMetOwnerDue = true;
        }
        db::CruMetOpen();
        // group_concat skips NULL, so a pairing left without owner would shorten the result to
        // "2". Both values are equal, so the order of the rows doesn't matter.
        QCOMPARE(reftest::cell(QStringLiteral("SELECT group_concat(Cli_Id) FROM CruMet")).toString(),
                 QStringLiteral("2,2"));
        QVERIFY(!db::CruMetOwnerDue);
        QCOMPARE(db::CruMetState.RowCount, 2);
    }

    void addFindAndDelete()
    {
        addParents();
        // Vintage 0 is stored as 1, and the record passed in is changed as well.
        db::CruMetRow r = pairing(1, 0);
        db::DataDirty = QStringLiteral("0");
        db::CruMetAdd(r);
        QCOMPARE(r.Mil_Id, 1);
        QCOMPARE(r.CMt_Id, 1);
        QCOMPARE(db::CruMetState.Status, 0);
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        QCOMPARE(reftest::cell(QStringLiteral("SELECT Mil_Id FROM CruMet")).toInt(), 1);
        r = pairing(2);
        db::CruMetAdd(r);
        // The same key as the first pairing, because that one's vintage 0 became 1. The add must
        // throw and leave the two rows as they were.
        r = pairing(1);
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::CruMetAdd(r));
        QCOMPARE(db::CruMetState.RowCount, 2);

        // The finder's filter holds the one pairing found.
        r = pairing(2);
        db::CruMetFindKey(r);
        QCOMPARE(r.CMt_Id, 2);
        db::CruMetNext(r);
        QCOMPARE(db::CruMetState.Status, -1);
        // A failed find keeps the bookmark: Update writes the pairing found before.
        r = pairing(1);
        db::CruMetFindKey(r);
        // No pairing has owner 1 yet, so this search fails and sets CMt_Id to 0. Update must still
        // write to pairing 1, found just before.
        db::CruMetRow target = pairing(2, 1);
        target.Cli_Id = 1;
        db::CruMetFindKey(target);
        QCOMPARE(target.CMt_Id, 0);
        r.Cli_Id = 1;
        db::CruMetUpdate(r);
        QCOMPARE(reftest::cell(QStringLiteral("SELECT Cli_Id FROM CruMet WHERE CMt_Id = 1")).toInt(), 1);

        // This delete goes around the pairing functions, so the set is closed before the next
        // find. Only pairing 1 is left for CruMetDelete, which then ends with no rows.
        db::exec(QStringLiteral("DELETE FROM CruMet WHERE CMt_Id = 2"));
        db::CruMetClose();
        r.CMt_Id = 1;
        db::CruMetFindId(r);
        db::CruMetDelete(r);
        QCOMPARE(db::CruMetState.RowCount, 0);
        QCOMPARE(db::CruMetState.Status, -1);
        QVERIFY(!db::BaseOpen);
    }
};
MIRL_TEST_CLASS(TestFoodPairings)

#include "food_pairings_test.moc"
