// The wines: what Next walks after each finder, the delete with the wine's grape mix, and
// the sparkling mark given to older data files.

#include "reference_fixture.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/db/connection.h"
#include "data/db/grapes.h"
#include "data/db/wines.h"
#include "ui/messages/error_guard.h"

#include <QTest>

#include <algorithm>

using Finder = void (*)(db::CruRow &);
// QTest keeps the data columns as QVariant, so the function pointer type must be declared before
// addColumn and QFETCH can carry it.
Q_DECLARE_METATYPE(Finder)

class TestWines : public QObject
{
    Q_OBJECT

    qint32 addWine(const QString &name, qint32 pay, qint32 ter, qint32 app)
    {
        // Title and article stay at 1, the only rows init adds for them. CruAdd puts the new id
        // into the record, and that id is returned.
        db::CruRow r;
        r.CruLib = name;
        r.Pay_Id = pay;
        r.Ter_Id = ter;
        r.App_Id = app;
        r.Tit_Id = r.Art_Id = 1;
        db::CruAdd(r);
        return r.Cru_Id;
    }

private Q_SLOTS:
    // A table named twice in the list gets two rows, hence ids 1 and 2 for the countries, regions
    // and appellations that the wines refer to. The file must be in use before the rows are added.
    void init()
    {
        mirltest::freshProgramFolder();
        reftest::useDataFile();
        // Countries and regions 1 and 2, appellations 1 and 2, title and article 1.
        reftest::addRows({QStringLiteral("Pays"), QStringLiteral("Pays"), QStringLiteral("Terroir"),
                          QStringLiteral("Terroir"), QStringLiteral("App"), QStringLiteral("App"),
                          QStringLiteral("Titre"), QStringLiteral("Art"), QStringLiteral("Cepage"),
                          QStringLiteral("Categ")});
    }

    // The ids a finder reaches, then those Next reaches until no row is left.
    void whatNextWalksAfterAFinder_data()
    {
        QTest::addColumn<Finder>("finder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QList<int>>("ids"); // Pay_Id, Ter_Id, App_Id; Cru_Id for the finder by id
        // The ids are listed in ascending order, not in the order of the walk; an id reached twice
        // is listed twice.
        QTest::addColumn<QList<int>>("walked");
        // Wines: 1 Clos (1,1,1), 2 Clos (1,2,2), 3 Abbaye (1,1,1), 4 Clos (2,1,1).
        QTest::newRow("by name: every wine of that name")
            << Finder(&db::CruFindLib) << "CLOS" << QList<int>{0, 0, 0} << QList<int>{1, 2, 4};
        QTest::newRow("by name in an appellation: those of the appellation")
            << Finder(&db::CruFindLibApp) << " Clos" << QList<int>{0, 0, 1} << QList<int>{1, 4};
        // The finder reaches wine 1, then Next takes the table from its second row. Wine 3,
        // Abbaye, is the row passed over, so 1, 2 and 4 follow and wine 1 is seen twice.
        QTest::newRow("by id: then the table from its second row")
            << Finder(&db::CruFindId) << "" << QList<int>{0, 0, 0, 1} << QList<int>{1, 1, 2, 4};
        // The same walk after wine 2: the finder gives 2, Next gives 1, 2 and 4, which sorted is
        // 1, 2, 2, 4.
        QTest::newRow("by name, country, region, appellation: then the table from its second row")
            << Finder(&db::CruFindLibPayTerApp) << "Clos" << QList<int>{1, 2, 2} << QList<int>{1, 2, 2, 4};
        // No wine has appellation 3, so the status is already -1 after the finder and the loop
        // never runs.
        QTest::newRow("nothing found")
            << Finder(&db::CruFindLibApp) << "Clos" << QList<int>{0, 0, 3} << QList<int>{};
    }
    void whatNextWalksAfterAFinder()
    {
        QFETCH(Finder, finder);
        QFETCH(QString, name);
        QFETCH(QList<int>, ids);
        QFETCH(QList<int>, walked);
        addWine(QStringLiteral("Clos"), 1, 1, 1);
        addWine(QStringLiteral("Clos"), 1, 2, 2);
        addWine(QStringLiteral("Abbaye"), 1, 1, 1);
        addWine(QStringLiteral("Clos"), 2, 1, 1);

        db::CruRow r;
        r.CruLib = name;
        r.Pay_Id = ids.at(0);
        r.Ter_Id = ids.at(1);
        r.App_Id = ids.at(2);
        // Only the finder by id has a fourth number; value() gives 0 for the others, where at()
        // would be out of range.
        r.Cru_Id = ids.value(3);
        finder(r);
        QList<int> seen;
        while (db::CruState.Status == 0) {
            seen.append(r.Cru_Id);
            db::CruNext(r);
        }
        // Sorting drops the order of the walk, so the test checks which rows are reached and how
        // often, not their sequence.
        std::sort(seen.begin(), seen.end());
        QCOMPARE(seen, walked);
        // Nothing more: the record is blank, the keys it was given included.
        QCOMPARE(r.Cru_Id, 0);
        QCOMPARE(r.App_Id, 0);
        QVERIFY(r.CruLib.isBlank());
    }

    void addAndReadBackEveryColumn()
    {
        db::CruRow r;
        r.CruLib = QStringLiteral("Clos de l'Abbaye");
        r.CruLab = QStringLiteral("C'A");
        r.Pay_Id = 2;
        r.Ter_Id = 1;
        r.App_Id = 2;
        r.Tit_Id = 1;
        r.Art_Id = 1;
        r.Eff_Chk = true;
        db::CruAdd(r);
        // In the file the apostrophe of CruLib is held as "#", while CruLab keeps its own. CruCom,
        // never set, is stored 64 characters long. The closing 221 is Pay_Id 2, App_Id 2 and
        // Eff_Chk 1 run together.
        QCOMPARE(
            reftest::cell(QStringLiteral("SELECT CruLib || '|' || CruLab || '|' || length(CruCom) || '|' || "
                                         "Pay_Id || App_Id || Eff_Chk FROM Cru")),
            QVariant(QStringLiteral("Clos de l#Abbaye|C'A|64|221")));
        db::CruRow back;
        back.Cru_Id = r.Cru_Id;
        db::CruFindId(back);
        // Reading turns the "#" back into an apostrophe, so callers never see the stored form.
        QCOMPARE(back.CruLib.trimmed(), QStringLiteral("Clos de l'Abbaye"));
        QCOMPARE(back.CruLab.trimmed(), QStringLiteral("C'A"));
        QVERIFY(back.CruCom.isBlank());
        QCOMPARE(back.App_Id, 2);
        QVERIFY(back.Eff_Chk);
        // The test sets no CruMaj: the stamp comes from CruAdd.
        QVERIFY(reftest::isStamp(back.CruMaj.str()));
    }

    void deleteTakesTheGrapeMixAlong_data()
    {
        QTest::addColumn<bool>("wineRefused");
        QTest::newRow("deleted") << false;
        QTest::newRow("wine refused: nothing deleted") << true;
    }
    void deleteTakesTheGrapeMixAlong()
    {
        QFETCH(bool, wineRefused);
        const qint32 wine = addWine(QStringLiteral("Clos"), 1, 1, 1);
        const qint32 other = addWine(QStringLiteral("Mas"), 1, 1, 1);
        // Two mix rows for the wine to delete and one for another: 3 in all, of which 1 must
        // remain after a delete.
        for (const qint32 cru : {wine, wine, other}) {
            db::CruCepRow mix;
            mix.Cru_Id = cru;
            mix.Cep_Id = 1;
            mix.Cou_Id = 1;
            mix.CepPro = 50;
            db::CruCepAdd(mix);
        }
        // The trigger makes SQLite refuse the delete of the wine itself, though not that of its
        // mix rows. They must then still number 3, so the delete has to be all or nothing.
        if (wineRefused)
            db::exec(QStringLiteral("CREATE TRIGGER data.KeepWines BEFORE DELETE ON Cru BEGIN "
                                    "SELECT RAISE(ABORT, 'refused'); END"));
        mirltest::clearShownWindows();
        // CruDelete takes no argument and works on the shared db::Cru, which therefore has to be
        // found first.
        db::Cru.Cru_Id = wine;
        db::CruFindId(db::Cru);
        db::DataDirty = QStringLiteral("0");
        // Handle keeps the error from reaching the test: it returns false and shows the window
        // Fmirl20, which is checked below.
        QCOMPARE(core::Handle(QStringLiteral("Test"), QStringLiteral("delete"), [] { db::CruDelete(); }),
                 !wineRefused);

        db::CruRow r;
        r.Cru_Id = wine;
        db::CruFindId(r);
        QCOMPARE(db::CruState.Status, wineRefused ? 0 : -1);
        QCOMPARE(reftest::countRows(QStringLiteral("CruCep")), wineRefused ? 3 : 1);
        QCOMPARE(db::DataDirty, wineRefused ? QStringLiteral("0") : QStringLiteral("1"));
        const QList<mirltest::ShownWindow> shown = mirltest::shownWindows();
        QCOMPARE(shown.size(), wineRefused ? 1 : 0);
        if (wineRefused) QCOMPARE(shown.first().name, QStringLiteral("Fmirl20"));
    }

    void olderFilesGetTheSparklingMark_data()
    {
        QTest::addColumn<bool>("withRows");
        QTest::newRow("wines") << true;
        QTest::newRow("no wine") << false;
    }
    void olderFilesGetTheSparklingMark()
    {
        QFETCH(bool, withRows);
        // Takes the place of the file init put in use; the parents have to be added again, as this
        // one starts without them.
        reftest::useOlderDataFile();
        reftest::addWineParents();
        if (withRows)
            db::exec(QStringLiteral(
                "INSERT INTO Cru (CruLib, CruLab, CruCom, Pay_Id, Ter_Id, App_Id, Tit_Id, Art_Id, "
                "CruMaj) VALUES ('Clos', ' ', ' ', 1, 1, 1, 1, 1, '2001010112:00:00')"));
        // The column is added to a table that may already hold wines; those must read as not
        // sparkling.
        db::CruAddEffChk();
        QVERIFY(reftest::hasColumn(QStringLiteral("Cru"), QStringLiteral("Eff_Chk")));
        db::CruRow r;
        db::CruFirst(r);
        QCOMPARE(db::CruState.Status, withRows ? 0 : -1);
        QVERIFY(!r.Eff_Chk);
        // A wine added after the change shows that CruAdd works with the new column, and brings
        // the count to 2, or to 1 where the table was empty.
        addWine(QStringLiteral("Mousseux"), 1, 1, 1);
        QCOMPARE(db::CruState.RowCount, withRows ? 2 : 1);
        db::CruAddEffChk(); // a second run finds the column
        // The second run must leave the wines and their count as they were.
        QCOMPARE(db::CruState.RowCount, withRows ? 2 : 1);
    }
};
MIRL_TEST_CLASS(TestWines)

#include "wines_test.moc"
