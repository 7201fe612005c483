// The rack view: the cells of a rack with the description of the bottle each holds, and
// the count of a stock line's cells.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "reference_fixture.h"
#include "stock_fixture.h"
#include "support/test_cellar.h"

#include "data/core/globals.h"
#include "data/db/connection.h"
#include "data/db/rack_view.h"

#include <QTest>

namespace {

// Without a WHERE the value goes into every row of the table, so a test need not know which row
// the wine uses. Table and column are put into the text because SQL cannot bind names; the value
// is bound.
void setLabel(const QString &table, const QString &column, const QString &value)
{
    db::exec(QStringLiteral("UPDATE %1 SET %2 = ?").arg(table, column), {value});
}

} // namespace

class TestRackView : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // One wine of vintage 2005 in bottles, owner 1; racks 1 (owner 1) and 2 (owner 2).
    void init()
    {
        mirltest::freshProgramFolder();
        // The description uses the labels of the current language: French goes with CatLibF and
        // CntLibF, filled below.
        mirltest::useLanguage(QStringLiteral("French"));
        stockfix::useDataFile();
        cellar::addRow(QStringLiteral("Solde"), {{"Cli_Id", 1}, {"Cnd_Id", 0}});
        cellar::addRow(QStringLiteral("Rng"), {{"Nom", "Cave"}, {"Cli_Id", 1}});
        cellar::addRow(QStringLiteral("Rng"), {{"Nom", "Voisin"}, {"Cli_Id", 2}});
        setLabel(QStringLiteral("App"), QStringLiteral("AppLib"), QStringLiteral("Margaux"));
        setLabel(QStringLiteral("Mill"), QStringLiteral("MilLib"), QStringLiteral("2005"));
        setLabel(QStringLiteral("Categ"), QStringLiteral("CatLibF"), QStringLiteral("Rouge"));
        setLabel(QStringLiteral("Cont"), QStringLiteral("CntLibF"), QStringLiteral("Bouteille"));
    }

    void theDescriptionOfABottle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("vintage");
        QTest::addColumn<QString>("text");
        // The parts come in a fixed order: appellation, title, article, name, vintage, category,
        // container.
        QTest::newRow("title and article") << "Château"
                                           << "Le"
                                           << "Moulin"
                                           << "2005"
                                           << "Margaux Château Le Moulin 2005 Rouge Bouteille";
        // A blank article leaves no second space between title and name.
        QTest::newRow("title, no article") << "Château"
                                           << " "
                                           << "Palmer"
                                           << "2005"
                                           << "Margaux Château Palmer 2005 Rouge Bouteille";
        // A title of "." means none and is left out; the article then opens the wine's name, so
        // "le" becomes "Le".
        QTest::newRow("no title: the article leads with a capital")
            << "."
            << "le"
            << "Chateau"
            << "2005"
            << "Margaux Le Chateau 2005 Rouge Bouteille";
        QTest::newRow("no title, no article") << "."
                                              << " "
                                              << "Palmer"
                                              << "2005"
                                              << "Margaux Palmer 2005 Rouge Bouteille";
        // A vintage of "." is left out in the same way, and the "#" stored for an apostrophe is
        // turned back: d#Or reads d'Or.
        QTest::newRow("no vintage") << "Clos"
                                    << " "
                                    << "d#Or"
                                    << "."
                                    << "Margaux Clos d'Or Rouge Bouteille";
    }
    void theDescriptionOfABottle()
    {
        QFETCH(QString, title);
        QFETCH(QString, article);
        QFETCH(QString, name);
        QFETCH(QString, vintage);
        QFETCH(QString, text);
        setLabel(QStringLiteral("Titre"), QStringLiteral("TitLib"), title);
        setLabel(QStringLiteral("Art"), QStringLiteral("ArtLib"), article);
        setLabel(QStringLiteral("Cru"), QStringLiteral("CruLib"), name);
        setLabel(QStringLiteral("Mill"), QStringLiteral("MilLib"), vintage);
        cellar::addRow(QStringLiteral("RDt"), {{"Lig", "A"}, {"Col", "1"}, {"Rng_Id", 1}});
        db::RngRow rack;
        rack.Rng_Id = 1;
        // Choosing the rack also loads its first cell: the text and db::RDt are filled without a
        // call to RngViewFirst.
        db::RngViewFindRng(rack);
        QCOMPARE(db::CellWineText, text);
        QCOMPARE(db::RDt.LibCat.trimmed(), QStringLiteral("Rouge"));
        QCOMPARE(db::RDt.LibCnt.trimmed(), QStringLiteral("Bouteille"));
        QCOMPARE(db::RDt.Sol_Id, 1);
        // A record filled from the view carries no time stamp; RDtMaj stays blank.
        QVERIFY(db::RDt.RDtMaj.isBlank());
    }

    // The view's count, taken on its base table, is the number of rows the view holds: a
    // cell whose stock line and wine disagree is left out of both.
    void theCountIsThatOfTheRows_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<int>("count");
        QTest::newRow("the test cellar") << QString() << cellar::kCells;
        QTest::newRow("a wine of another appellation than its lines")
            << "UPDATE Cru SET App_Id = 2 WHERE Cru_Id = 1" << 3;
        // Moving the region breaks the match for every line whose wine lies in it: five of the six
        // cells drop out and one stays.
        QTest::newRow("a region moved to another country")
            << "UPDATE Terroir SET Pay_Id = 2 WHERE Ter_Id = 1" << 1;
        QTest::newRow("a line of another country than its wine")
            << "UPDATE Solde SET Pay_Id = 2 WHERE Sol_Id = 1" << 4;
        // Rack 3 is Dupont's, with two cells. They stay in the RDt table, but without their rack
        // the view leaves them out.
        QTest::newRow("a rack gone") << "DELETE FROM Rng WHERE Rng_Id = 3" << 4;
    }
    void theCountIsThatOfTheRows()
    {
        QFETCH(QString, change);
        QFETCH(int, count);
        // The full cellar replaces the small data file made by init.
        cellar::use();
        // The change is made before the view opens, so both the count and the rows are read from
        // the altered tables.
        if (!change.isEmpty()) db::exec(change);
        db::RngViewOpen();
        // RowCount and the rows come from two separate queries. A condition added to one must be
        // added to the other, or these two checks part.
        QCOMPARE(db::RngViewState.RowCount, count);
        QCOMPARE(db::RngViewState.Rs.recordCount(), count);
        QCOMPARE(db::RngViewState.Status, qint16(0));
    }

    void theCellsOfOneRackOrOfAll()
    {
        // The cells are added out of order, one of them in rack 2. The walk must give A1, A2, B1,
        // by label across racks; by rack first it would be A1, B1, A2.
        const QVariantList cells[] = {{"B", "1", 1}, {"A", "2", 2}, {"A", "1", 1}};
        for (const QVariantList &c : cells)
            cellar::addRow(QStringLiteral("RDt"), {{"Lig", c[0]}, {"Col", c[1]}, {"Rng_Id", c[2]}});
        db::RDtRow r;
        QStringList seen;
        for (db::RngViewFirst(r); db::RngViewState.Status == 0; db::RngViewNext(r))
            seen << r.Lig.trimmed() + r.Col.trimmed();
        QCOMPARE(seen, (QStringList{"A1", "A2", "B1"}));

        db::RngRow rack;
        rack.Rng_Id = 1;
        // The choice of a rack holds for the walk that follows: RngViewFirst and RngViewNext now
        // stay within rack 1.
        db::RngViewFindRng(rack);
        QCOMPARE(db::RngViewState.RowCount, 2);
        seen.clear();
        for (db::RngViewFirst(r); db::RngViewState.Status == 0; db::RngViewNext(r))
            seen << r.Lig.trimmed() + r.Col.trimmed();
        QCOMPARE(seen, (QStringList{"A1", "B1"}));

        // There is no rack 3 in this file. The search must clear the text left from rack 1, and
        // RngViewFirst must then fail as well, with a blank record.
        rack.Rng_Id = 3;
        db::RngViewFindRng(rack);
        QCOMPARE(db::RngViewState.Status, -1);
        QCOMPARE(db::RngViewState.RowCount, 0);
        QVERIFY(db::CellWineText.isEmpty());
        db::RngViewFirst(r);
        QCOMPARE(db::RngViewState.Status, -1);
        QCOMPARE(r.Sol_Id, 0);

        // The cells of the stock line in its owner's racks.
        db::Solde.Sol_Id = 1;
        db::Solde.Cli_Id = 1;
        // The line and its owner are taken from db::Solde, so both are set first. The line has
        // three cells, but A2 lies in rack 2, which belongs to owner 2, hence a count of 2.
        db::RngOfSolOpen();
        QCOMPARE(db::RngOfSolState.RowCount, 2);
        db::RngOfSolClose();
        QVERIFY(!db::RngOfSolState.IsOpen);
        // Closing a view that is already closed must be harmless, so callers need not test IsOpen
        // first.
        db::RngOfSolClose();
    }
};
MIRL_TEST_CLASS(TestRackView)

#include "rack_view_test.moc"
