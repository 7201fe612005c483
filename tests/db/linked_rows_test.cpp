// The deletion of rows with the rows that name them, through the columns that the data file
// ties to no table as through its relations.

#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"

#include "data/db/connection.h"
#include "data/db/linked_rows.h"
#include "data/db/schema.h"

#include <QTest>

// Proves that deleting a row also deletes a row that names it in a column without a relation in
// new files. A data row gives a parent table with its values, a child table, the naming column and
// the child's other values. The test inserts the parent, puts its new id in the child and calls
// db::DeleteWithLinkedRows, then checks the row counts and the returned list of deleted rows.
class TestLinkedRows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        cellar::use();
    }

    // A new row of the parent table and a row that names it in a column of no relation: the
    // row goes with its parent, and nothing else of its table.
    void aRowGoesWithTheRowItNames_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QVariantMap>("parentValues");
        QTest::addColumn<QString>("child");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariantMap>("childValues");
        const QVariantMap wine{{"Pay_Id", cellar::kFrance},
                               {"Ter_Id", cellar::kBordeaux},
                               {"App_Id", cellar::kMargaux},
                               {"Cru_Id", cellar::kPalmer},
                               {"Mil_Id", cellar::k2020}};
        const QVariantMap packaging{{"CndLib", QStringLiteral("Caisse de 6")}, {"QtéCnd", 6}};
        QTest::newRow("the comment of an exit")
            << "Sortie" << QVariantMap() << "CmtSor"
            << "Sor_Id" << QVariantMap{{"CSrtxt", QStringLiteral("Offert")}};
        // The wine's values hold no Cat_Id, because that is the column under test: the test fills
        // it with the id of the new colour.
        QVariantMap note = wine;
        note.insert(QStringLiteral("ComLib"), QStringLiteral("Fruité"));
        QTest::newRow("the note of a wine, by its colour")
            << "Categ" << QVariantMap{{"CatLib", QStringLiteral("Gris")}} << "Cmnt"
            << "Cat_Id" << note;
        QVariantMap pairing = wine;
        pairing.insert(QStringLiteral("Cat_Id"), cellar::kRed);
        QTest::newRow("the pairing of an owner")
            << "Client" << QVariantMap{{"Nom", QStringLiteral("Durand")}, {"Monnaie", cellar::kEuro}}
            << "CruMet"
            << "Cli_Id" << pairing;
        QTest::newRow("the packaging of a stock line")
            << "Cond" << packaging << "Solde"
            << "Cnd_Id" << cellar::palmer2015Line(cellar::kDupont, cellar::kBottle, 2);
        QTest::newRow("the packaging of an entry") << "Cond" << packaging << "Entree"
                                                   << "Cnd_Id" << QVariantMap();
        QTest::newRow("the packaging of an exit") << "Cond" << packaging << "Sortie"
                                                  << "Cnd_Id" << QVariantMap();
    }
    void aRowGoesWithTheRowItNames()
    {
        QFETCH(QString, parent);
        QFETCH(QVariantMap, parentValues);
        QFETCH(QString, child);
        QFETCH(QString, column);
        QFETCH(QVariantMap, childValues);
        // A case proves its point only if the column has no relation, or one that new files do not
        // carry.
        QVERIFY(!db::schema::relationOfColumn(child, column) ||
                !db::schema::relationOfColumn(child, column)->inNewFile());
        if (child == u"CruMet") cellar::addRow(QStringLiteral("Met"), {{"MetLib", QStringLiteral("Gigot")}});
        // Counted before the child is inserted, so an equal count afterwards shows that the child
        // went and no other row did: 2 rows become 3, then 2 again.
        const int before = cellar::count(child);
        const QString idColumn = db::schema::findTable(parent)->idColumn()->name;
        const qint32 id = cellar::addRow(parent, parentValues);
        // Replaces a value the case may already hold for this column, so the child names the new
        // parent and no older row.
        childValues.insert(column, id);
        cellar::addRow(child, childValues);

        const QVector<db::RowsOfTable> gone = db::DeleteWithLinkedRows(parent, idColumn, {id});

        QCOMPARE(cellar::count(parent, idColumn + QStringLiteral(" = ?"), {id}), 0);
        QCOMPARE(cellar::count(child), before);
        QCOMPARE(gone.size(), 2);
        // The child table's entry comes last of the two and holds one id.
        QCOMPARE(gone.last().table, child);
        QCOMPARE(gone.last().rowIds.size(), 1);
    }
};
MIRL_TEST_CLASS(TestLinkedRows)

#include "linked_rows_test.moc"
