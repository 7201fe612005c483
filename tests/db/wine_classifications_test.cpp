// The classifications of wines: the classification given to the owner's wines when the
// table comes into being, the finders and the walk that goes on after them, the writes.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "reference_fixture.h"
#include "stock_fixture.h"
#include "support/test_cellar.h"

#include "data/core/selection.h"
#include "data/db/classifications.h"
#include "data/db/connection.h"
#include "data/db/wine_classifications.h"

#include <QTest>

namespace {

// Adds one line of stock. Owner, vintage and container vary; whatever else the row needs, the
// wine's own ids included, is left to cellar::addRow.
void addStockLine(int owner, int vintage, int container)
{
    cellar::addRow(QStringLiteral("Solde"),
                   {{"Cli_Id", owner}, {"Mil_Id", vintage}, {"Cnt_Id", container}, {"Cnd_Id", 0}});
}

// Vintages 1 and 2 of the parents' wine, for owner 1 in two containers, and for owner 2.
void addCellar()
{
    stockfix::addParents();
    // The stock lines below name a vintage 2 and a container 2, so both tables grow before any
    // stock goes in.
    cellar::addRow(QStringLiteral("Mill"), {});
    cellar::addRow(QStringLiteral("Cont"), {});
    // Vintage 2 goes in before vintage 1, and the first test expects it as row 1. The third line
    // repeats vintage 2 in another container and must not give a second row; the fourth belongs to
    // owner 2 and must give owner 1 nothing.
    addStockLine(1, 2, 1);
    addStockLine(1, 1, 1);
    addStockLine(1, 2, 2);
    addStockLine(2, 1, 2);
}

// Reads the table by plain SQL, apart from the ClaVin functions under test. Id 1, vintage 2,
// classification 1 reads "1:2:1".
QStringList rows()
{
    QStringList out;
    const db::QueryRows r =
        db::select(QStringLiteral("SELECT CVn_Id, Mil_Id, Cla_Id FROM ClaVin ORDER BY CVn_Id"));
    for (int i = 0; i < r.count(); ++i)
        out << QStringLiteral("%1:%2:%3")
                   .arg(r.rows[i][0].toInt())
                   .arg(r.rows[i][1].toInt())
                   .arg(r.rows[i][2].toInt());
    return out;
}

// The same wine each time, told apart by vintage and classification. The default 0 serves
// ClaVinFindWine, which finds a row whatever its classification.
db::ClaVinRow wine(int vintage, int classification = 0)
{
    db::ClaVinRow r;
    r.Pay_Id = r.Ter_Id = r.Cat_Id = r.App_Id = r.Cru_Id = 1;
    r.Mil_Id = vintage;
    r.Cla_Id = classification;
    return r;
}

} // namespace

class TestWineClassifications : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        reftest::useDataFile();
        addCellar();
        core::CurCli = 1;
    }

    void theOwnersWinesAreClassified_data()
    {
        QTest::addColumn<QString>("state"); // of the table before the opening
        QTest::addColumn<QStringList>("classifications");
        QTest::addColumn<int>("owner");
        QTest::addColumn<QStringList>("expected"); // CVn_Id:Mil_Id:Cla_Id
        QTest::newRow("no table, no classification: Divers")
            << "missing" << QStringList() << 1 << QStringList{"1:2:1", "2:1:1"};
        // Zeta gets id 1 and Alpha id 2; Alpha comes first by label, so both vintages get Cla_Id
        // 2.
        QTest::newRow("no table: the first classification by label")
            << "missing" << QStringList{"Zeta", "Alpha"} << 1 << QStringList{"1:2:2", "2:1:2"};
        QTest::newRow("no table, an owner without stock")
            << "missing" << QStringList{"Alpha"} << 3 << QStringList();
        QTest::newRow("an empty table left by the opening of the file")
            << "due" << QStringList{"Alpha"} << 1 << QStringList{"1:2:1", "2:1:1"};
        QTest::newRow("an empty table of the file") << "empty" << QStringList{"Alpha"} << 1 << QStringList();
    }
    void theOwnersWinesAreClassified()
    {
        QFETCH(QString, state);
        QFETCH(QStringList, classifications);
        QFETCH(int, owner);
        QFETCH(QStringList, expected);
        for (const QString &c : classifications)
            cellar::addRow(QStringLiteral("Classement"), {{"ClaLib", c}});
        if (state == QLatin1String("missing")) db::exec(QStringLiteral("DROP TABLE data.ClaVin"));
        // The flag alone tells "due" from "empty": both open on a table without rows, but only the
        // first is to be filled.
        db::ClaVinSeedDue = state == QLatin1String("due");
        core::CurCli = owner;
        // Cleared after the setup, so that the mark read below comes from ClaVinOpen.
        db::DataDirty = QStringLiteral("0");

        db::ClaVinOpen();
        QCOMPARE(rows(), expected);
        QCOMPARE(db::ClaVinState.RowCount, expected.size());
        QCOMPARE(db::ClaVinState.Status, expected.isEmpty() ? -1 : 0);
        QVERIFY(!db::ClaVinSeedDue);
        // The mark stays "0" only where no row was written: creating the table alone does not set
        // it, while adding Divers or classifying a wine does.
        QCOMPARE(db::DataDirty, expected.isEmpty() && !classifications.isEmpty() ? QStringLiteral("0")
                                                                                 : QStringLiteral("1"));
        if (classifications.isEmpty()) {
            QCOMPARE(
                reftest::cell(QStringLiteral("SELECT ClaLib || '|' || ClaLab FROM Classement")).toString(),
                QStringLiteral("Divers|Divers"));
        }
        QCOMPARE(reftest::countRows(QStringLiteral("Classement")), qMax(1, int(classifications.size())));
        // The classifications are consulted during the opening, but their own cursor is not left
        // open.
        QVERIFY(!db::ClassementState.ready());
        // A second opening classifies nothing more.
        db::ClaVinClose();
        db::ClaVinOpen();
        QCOMPARE(rows(), expected);
    }

    void findersKeepTheirRowAndTheWalkGoesOn()
    {
        cellar::addRow(QStringLiteral("Classement"), {{"ClaLib", "A"}});
        cellar::addRow(QStringLiteral("Classement"), {{"ClaLib", "B"}});
        // The table becomes 1:2:2, 2:1:1, 3:2:1, so vintage 2 stands there twice under different
        // classifications.
        db::ClaVinRow r = wine(2, 2);
        db::ClaVinAdd(r); // 1
        QCOMPARE(r.CVn_Id, 1);
        r = wine(1, 1);
        db::ClaVinAdd(r); // 2
        r = wine(2, 1);
        db::ClaVinAdd(r); // 3
        QCOMPARE(db::ClaVinState.RowCount, 3);

        // Whatever the classification, the lowest id; the filter holds that row alone.
        r = wine(2);
        db::ClaVinFindWine(r);
        QCOMPARE(r.CVn_Id, 1);
        QCOMPARE(r.Cla_Id, 2);
        QCOMPARE(db::ClaVinState.Rs.recordCount(), 1);
        // With the classification in the key, row 1 (classification 2) no longer matches and row 3
        // does.
        r = wine(2, 1);
        db::ClaVinFindKey(r);
        QCOMPARE(r.CVn_Id, 3);
        r = wine(3, 1);
        db::ClaVinFindKey(r);
        QCOMPARE(db::ClaVinState.Status, -1);
        // A finder that fails also blanks the record, the vintage 3 it was given included.
        QCOMPARE(r.Mil_Id, 0);

        // A walk goes on in the whole table after the row a finder found.
        db::ClaVinFirst(r);
        r.CVn_Id = 2;
        db::ClaVinFindId(r);
        db::ClaVinNext(r);
        QCOMPARE(r.CVn_Id, 3);
        db::ClaVinNext(r);
        QCOMPARE(db::ClaVinState.Status, -1);
        db::ClaVinFirst(r);
        QCOMPARE(r.CVn_Id, 1);

        // The row found last is the one Update writes.
        r = wine(1, 1);
        db::ClaVinFindKey(r);
        // Cla_Id is part of the key just searched, so Update has to rely on the row found, not on
        // the key: 2:1:1 becomes 2:1:2.
        r.Cla_Id = 2;
        db::ClaVinUpdate(r);
        QCOMPARE(rows(), (QStringList{"1:2:2", "2:1:2", "3:2:1"}));

        // A row that repeats another's ids is refused.
        r = wine(2, 1);
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::ClaVinAdd(r));
        QCOMPARE(db::ClaVinState.RowCount, 3);

        // The record still holds the ids of row 3 with the id of row 2. Row 2 is the one that
        // goes, so the wine's ids do not choose it.
        r.CVn_Id = 2;
        db::DataDirty = QStringLiteral("0");
        db::ClaVinDelete(r);
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        // The delete leaves the table and the base closed; ClaVinFirst below has to open them
        // again by itself.
        QVERIFY(!db::ClaVinState.ready());
        QVERIFY(!db::BaseOpen);
        db::ClaVinFirst(r);
        QCOMPARE(db::ClaVinState.RowCount, 2);
        QCOMPARE(rows(), (QStringList{"1:2:2", "3:2:1"}));
    }
};
MIRL_TEST_CLASS(TestWineClassifications)

#include "wine_classifications_test.moc"
