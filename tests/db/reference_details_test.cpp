// What single reference tables do beyond the common verbs: vintages kept as typed,
// currencies found by code, suppliers' blank columns, and the recipe of a dish.

#include "reference_fixture.h"
#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/db/connection.h"
#include "data/db/currencies.h"
#include "data/db/dishes.h"
#include "data/db/suppliers.h"
#include "data/db/vintages.h"

#include <QTest>

class TestReferenceDetails : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        reftest::useDataFile();
        reftest::addRows({QStringLiteral("TypFou"), QStringLiteral("TypMet")});
    }

    void vintagesAreStoredTrimmed()
    {
        db::MillRow r;
        r.MilLib = QStringLiteral("98");
        db::MillAdd(r);
        QCOMPARE(r.MilLib.str(), QStringLiteral("98  "));
        const qint32 id = r.Mil_Id;
        QVERIFY(id > 0);
        db::MillFindLib(r);
        QCOMPARE(r.Mil_Id, id);
        r.MilLib = QStringLiteral("  97");
        db::MillUpdate(r);
        QCOMPARE(r.MilLib.str(), QStringLiteral("97  "));
        QCOMPARE(reftest::cell(QStringLiteral("SELECT MilLib FROM Mill")).toString(), QStringLiteral("97"));
    }

    void currenciesAreFoundByCode()
    {
        db::DeviseRow r;
        r.DevLib = QStringLiteral("Franc d'avant");
        r.DevCod = QStringLiteral("FR");
        r.Taux = 6.55957;
        r.DatEff = QStringLiteral("19990101");
        db::DeviseAdd(r);
        const qint32 first = r.Dev_Id;
        QCOMPARE(reftest::cell(QStringLiteral("SELECT DevLib FROM Devise")).toString(),
                 QStringLiteral("Franc d'avant"));
        // The same code from another date is a row of its own; Add lands on the first of the code.
        r.DatEff = QStringLiteral("20020101");
        r.Taux = 7;
        db::DeviseAdd(r);
        QCOMPARE(r.Dev_Id, first);
        QCOMPARE(db::DeviseState.RowCount, 2);

        // The owner's currency shares the table's position: an update writes at the row
        // that the last find of any record reached.
        db::CliDevise.DevCod = QStringLiteral("fr ");
        db::DeviseFindCod(db::CliDevise);
        QCOMPARE(db::CliDevise.Dev_Id, first);
        QCOMPARE(db::CliDevise.Taux, 6.55957);
        db::CliDevise.DevCod = QStringLiteral("F'R"); // an apostrophe is just a character
        db::DeviseFindCod(db::CliDevise);
        QCOMPARE(db::DeviseState.Status, -1);
        QCOMPARE(db::CliDevise.Decim, false);
    }

    void suppliersStoreBlankColumnsAsBlanks()
    {
        db::FournisseurRow r;
        r.FouNom = QStringLiteral("Cave d'Yves");
        r.FouVil = QStringLiteral("L'Isle");
        r.TFo_Id = 1;
        db::FournisseurAdd(r);
        QCOMPARE(r.FouNom.trimmed(), QStringLiteral("Cave d'Yves"));
        QVERIFY(r.Fou_Id > 0);
        QCOMPARE(reftest::cell(
                     QStringLiteral("SELECT FouNom || '|' || length(FouAdr) || '|' || length(FouCPo) || '|' "
                                    "|| FouVil || '|' || length(FouTel) || length(FouFax) || '|' || "
                                    "length(FouObs) || '|' || TFo_Id FROM Fournisseur"))
                     .toString(),
                 QStringLiteral("Cave d#Yves|32|8|L'Isle|1616|128|1"));

        // Update opens the table when a reconnection closed it.
        db::OpenMda();
        r.FouObs = QStringLiteral("Livre le mardi");
        db::FournisseurUpdate(r);
        QCOMPARE(r.FouNom.trimmed(), QStringLiteral("Cave d#Yves"));
        QCOMPARE(reftest::cell(QStringLiteral("SELECT FouObs FROM Fournisseur")).toString(),
                 QStringLiteral("Livre le mardi"));
    }

    void theRecipeOfADishStaysOutOfTheRecord()
    {
        db::MetRow r;
        r.MetLib = QStringLiteral("Civet");
        r.TMt_Id = 1;
        r.MetRec = QStringLiteral(" ");
        db::MetAdd(r);
        QVERIFY(reftest::cell(QStringLiteral("SELECT MetRec FROM Met")).isNull());
        r.MetRec = QStringLiteral("kept");
        db::MetFindId(r);
        QCOMPARE(r.MetRec, QStringLiteral("kept"));
        r.Met_Id = 99;
        db::MetFindId(r);
        QCOMPARE(r.MetRec, QString());
    }
};
MIRL_TEST_CLASS(TestReferenceDetails)

#include "reference_details_test.moc"
