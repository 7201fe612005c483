// The grape mix of the wines: the finder by key, Next from the row last reached, and the
// colours given to older grape mixes when they open.

#include "reference_fixture.h"
#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/db/connection.h"
#include "data/db/grapes.h"

#include "support/data_file_fixture.h"

#include <QTest>

namespace {

// A grape-mix row written as an older program left it (colour may be missing).
void insertMix(int cru, int cep, int colour, double share)
{
    // A negative colour leaves Cou_Id out of the statement altogether, because an older file has
    // no such column until CruCepOpen adds it. Both branches write the same fixed stamp, which
    // rewritten() later compares against.
    if (colour < 0)
        db::exec(QStringLiteral("INSERT INTO CruCep (Cru_Id, Cep_Id, CepPro, CCrMaj) VALUES (?, ?, ?, "
                                "'2001010112:00:00')"),
                 {cru, cep, share});
    else
        db::exec(
            QStringLiteral("INSERT INTO CruCep (Cru_Id, Cep_Id, Cou_Id, CepPro, CCrMaj) VALUES (?, ?, ?, ?, "
                           "'2001010112:00:00')"),
            {cru, cep, colour, share});
}

// The order by CCr_Id ties list positions to rows: the first entry is mix 1, the second mix 2. A
// row without colour comes back as NULL, which toInt() turns into 0.
QList<int> colours()
{
    QList<int> out;
    const db::QueryRows rows = db::select(QStringLiteral("SELECT Cou_Id FROM CruCep ORDER BY CCr_Id"));
    for (int r = 0; r < rows.count(); ++r)
        out.append(rows.rows.at(r).at(0).toInt());
    return out;
}

// Wines 1 to 3, varieties 1 and 2, colours 1 to 3 (2 red, 3 rosé).
void addParents()
{
    reftest::addWineParents();
    // A repeated name asks for another row of that table, so three times Categ gives the colours 1
    // to 3 that the mixes and stocks refer to.
    reftest::addRows({QStringLiteral("Cru"), QStringLiteral("Cru"), QStringLiteral("Cru"),
                      QStringLiteral("Cepage"), QStringLiteral("Cepage"), QStringLiteral("Categ"),
                      QStringLiteral("Categ"), QStringLiteral("Categ")});
}

// Stock of wine `cru` in colour `colour` (owner, vintage and container 1).
void addStock(int cru, int colour)
{
    mirltest::addRow(QString(), QStringLiteral("Solde"),
                     {{QStringLiteral("Cru_Id"), cru}, {QStringLiteral("Cat_Id"), colour}});
}

// Counts the rows whose stamp is no longer the one insertMix wrote. To count the writes of a
// further opening, a test must first set the stamps back.
int rewritten()
{
    return reftest::cell(QStringLiteral("SELECT count(*) FROM CruCep WHERE CCrMaj <> '2001010112:00:00'"))
        .toInt();
}

} // namespace

class TestGrapes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { mirltest::freshProgramFolder(); }

    void findByKeyThenNextWalksOnThroughTheTable()
    {
        reftest::useDataFile();
        addParents();
        insertMix(1, 1, 1, 50);
        insertMix(1, 2, 1, 50);
        insertMix(1, 1, 1, 10); // the same key again
        insertMix(2, 1, 3, 100);
        db::CruCepRow r;
        r.Cru_Id = 1;
        r.Cep_Id = 1;
        r.Cou_Id = 1;
        // Rows 1 and 3 share the key 1, 1, 1; the finder lands on the lower id.
        db::CruCepFindKey(r);
        QCOMPARE(r.CCr_Id, 1);
        QList<int> walked{r.CCr_Id};
        // The end of the walk shows in the shared CruCepState, not in a return value, so Status is
        // tested before r is read.
        for (db::CruCepNext(r); db::CruCepState.Status == 0; db::CruCepNext(r))
            walked.append(r.CCr_Id);
        // This is the order of the ids. By key, the rows would come as 1, 3, 2, 4, since mix 3
        // repeats the key of mix 1.
        QCOMPARE(walked, (QList<int>{1, 2, 3, 4}));

        // No mix belongs to wine 9. A find that misses sets Status to -1 and blanks the record, so
        // id and share read 0 and nothing of the walk stays behind.
        r.Cru_Id = 9;
        db::CruCepFindKey(r);
        QCOMPARE(db::CruCepState.Status, -1);
        QCOMPARE(r.CCr_Id, 0);
        QCOMPARE(r.CepPro, 0.0);
    }

    void addLandsOnTheNewRowWithItsShare()
    {
        reftest::useDataFile();
        addParents();
        insertMix(1, 1, 1, 50);
        db::CruCepRow r;
        r.Cru_Id = 1;
        r.Cep_Id = 2;
        r.Cou_Id = 1;
        r.CepPro = 33.5;
        // The add fills the caller's record from the new row: with one mix in the table it gets id
        // 2, keeps its share of 33.5 and carries a fresh stamp.
        db::CruCepAdd(r);
        QCOMPARE(r.CCr_Id, 2);
        QCOMPARE(r.CepPro, 33.5);
        QCOMPARE(db::CruCepState.RowCount, 2);
        QVERIFY(reftest::isStamp(r.CCrMaj.str()));
    }

    void olderGrapeMixesTakeTheColourOfTheirWines()
    {
        reftest::useOlderDataFile();
        addParents();
        reftest::addRows({QStringLiteral("Devise"), QStringLiteral("Client"), QStringLiteral("Mill"),
                          QStringLiteral("Cont")});
        // Wine 1 is in stock in colour 2 and wine 2 in colour 3; these are the colours their mixes
        // must take.
        addStock(1, 2);
        addStock(2, 3); // wine 3 has no stock yet
        for (int cru = 1; cru <= 3; ++cru)
            insertMix(cru, 1, -1, 100);
        // Cleared just before the opening, so that the "1" checked below comes from the opening
        // itself.
        db::DataDirty = QStringLiteral("0");
        db::CruCepOpen();
        QVERIFY(reftest::hasColumn(QStringLiteral("CruCep"), QStringLiteral("Cou_Id")));
        // Mix 3 reads 0 because its wine has no stock to take a colour from. It is not written
        // either, hence two rewritten rows out of three.
        QCOMPARE(colours(), (QList<int>{2, 3, 0}));
        QCOMPARE(rewritten(), 2);
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        QCOMPARE(db::CruCepState.RowCount, 3);

        // At a later opening only the row still without colour is written.
        addStock(3, 1);
        // With the stamps level again, the next count covers the writes of this opening alone.
        db::exec(QStringLiteral("UPDATE CruCep SET CCrMaj = '2001010112:00:00'"));
        db::OpenMda();
        db::CruCepOpen();
        QCOMPARE(colours(), (QList<int>{2, 3, 1}));
        QCOMPARE(rewritten(), 1);

        // Every row has its colour: nothing is written.
        db::exec(QStringLiteral("UPDATE CruCep SET CCrMaj = '2001010112:00:00'"));
        db::OpenMda();
        // Cleared after the UPDATE and OpenMda, so the flag tells of CruCepOpen alone.
        db::DataDirty = QStringLiteral("0");
        db::CruCepOpen();
        QCOMPARE(rewritten(), 0);
        QCOMPARE(db::DataDirty, QStringLiteral("0"));
    }

    void anOlderEmptyGrapeMixGetsItsColourColumn()
    {
        reftest::useOlderDataFile();
        // The column has to be added even with no row to colour. Status is -1 because an empty
        // table has no row to stand on.
        db::CruCepOpen();
        QVERIFY(reftest::hasColumn(QStringLiteral("CruCep"), QStringLiteral("Cou_Id")));
        QCOMPARE(db::CruCepState.Status, -1);
    }
};
MIRL_TEST_CLASS(TestGrapes)

#include "grapes_test.moc"
