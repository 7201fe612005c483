// Countries, regions and appellations: labels found within their parent, and the
// country an appellation is stored with.

#include "reference_fixture.h"
#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/db/db_error.h"
#include "data/db/geography.h"

#include <QTest>

class TestGeography : public QObject
{
    Q_OBJECT

    qint32 addRegion(const QString &name, qint32 country)
    {
        db::TerroirRow r;
        r.TerLib = name;
        r.Pay_Id = country;
        db::TerroirAdd(r);
        // TerroirAdd writes the new id into the record, which is how the tests learn it.
        return r.Ter_Id;
    }
    qint32 addAppellation(const QString &name, qint32 country, qint32 region)
    {
        // Country and region are given separately and not compared here, so a test can pass a pair
        // that doesn't match.
        db::AppRow r;
        r.AppLib = name;
        r.Pay_Id = country;
        r.Ter_Id = region;
        db::AppAdd(r);
        return r.App_Id;
    }

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        reftest::useDataFile();
        // Two countries, with ids 1 and 2, since the regions below need an existing country.
        reftest::addRows({QStringLiteral("Pays"), QStringLiteral("Pays")});
    }

    void regionsAreFoundWithinTheirCountry()
    {
        // The same label under two countries: only the parent can tell these regions apart.
        const qint32 north1 = addRegion(QStringLiteral("Nord"), 1);
        const qint32 north2 = addRegion(QStringLiteral("Nord"), 2);
        QVERIFY(north1 != north2); // the add landed on its own row, not on the other country's

        db::TerroirRow r;
        r.TerLib = QStringLiteral("nord");
        r.Pay_Id = 2;
        db::TerroirFindLibPay(r);
        QCOMPARE(r.Ter_Id, north2);
        // The search was limited to country 2, so no second "Nord" follows and the status is -1.
        // The lower-case "nord" also shows that case is ignored.
        db::TerroirNext(r);
        QCOMPARE(db::TerroirState.Status, -1);

        r.TerLib = QStringLiteral("Nord");
        // This search ignores the country still held in the record and goes through both regions.
        // Their order is not part of the rule, so the ids are sorted before they are compared.
        db::TerroirFindLib(r);
        QList<qint32> both{r.Ter_Id};
        db::TerroirNext(r);
        both.append(r.Ter_Id);
        std::sort(both.begin(), both.end());
        QCOMPARE(both, (QList<qint32>{north1, north2}));
    }

    void appellationsAreFoundWithinTheirRegion()
    {
        const qint32 west = addRegion(QStringLiteral("Ouest"), 1);
        const qint32 east = addRegion(QStringLiteral("Est"), 1);
        const qint32 a1 = addAppellation(QStringLiteral("Centre"), 1, west);
        const qint32 a2 = addAppellation(QStringLiteral("Centre"), 1, east);
        db::AppRow r;
        r.AppLib = QStringLiteral("Centre");
        r.Ter_Id = east;
        // A country that doesn't exist. The search goes by label and region alone, and the record
        // then gets the stored country, 1.
        r.Pay_Id = 99; // not looked at
        db::AppFindLibTer(r);
        QCOMPARE(r.App_Id, a2);
        QCOMPARE(r.Pay_Id, 1);

        // The record still holds the eastern region from the search above, yet both appellations
        // must be found.
        db::AppFindLib(r);
        QList<qint32> both{r.App_Id};
        db::AppNext(r);
        both.append(r.App_Id);
        std::sort(both.begin(), both.end());
        QCOMPARE(both, (QList<qint32>{a1, a2}));
    }

    void appellationsWithoutCountryGoToCountryOne()
    {
        db::AppRow a;
        a.AppLib = QStringLiteral("Sans pays");
        // The region belongs to country 2, but the appellation still gets country 1: the missing
        // country is not taken from the region.
        a.Ter_Id = addRegion(QStringLiteral("Nord"), 2);
        db::AppAdd(a);
        QCOMPARE(a.Pay_Id, 1);
        QCOMPARE(reftest::cell(QStringLiteral("SELECT Pay_Id FROM App")).toInt(), 1);
        // Update follows the same rule as Add and writes the 1 back into the record.
        a.Pay_Id = 0;
        db::AppUpdate(a);
        QCOMPARE(a.Pay_Id, 1);

        // A region keeps the country it is given: the data file refuses one that no
        // country has, 0 included.
        QVERIFY_THROWS_EXCEPTION(db::DbError, addRegion(QStringLiteral("Sans pays"), 0));
        // Only "Nord" remains, so the refused region left no row behind.
        QCOMPARE(reftest::countRows(QStringLiteral("Terroir")), 1);
    }

    void labelsAreStoredTrimmedWithTheirShortLabel()
    {
        db::PaysRow p;
        // The two labels are stored differently. Both lose their outer blanks, but only PayLib has
        // its apostrophe turned into '#'; the short label keeps "CI'". The record itself shows the
        // apostrophe in both.
        p.PayLib = QStringLiteral("  Côte d'Ivoire");
        p.PayLab = QStringLiteral(" CI'");
        db::PaysAdd(p);
        // The '|' between the labels makes a blank left at the end of the first or the start of
        // the second visible.
        QCOMPARE(reftest::cell(QStringLiteral("SELECT PayLib || '|' || PayLAb FROM Pays WHERE Pay_Id = ?"),
                               {p.Pay_Id})
                     .toString(),
                 QStringLiteral("Côte d#Ivoire|CI'"));
        QCOMPARE(p.PayLib.trimmed(), QStringLiteral("Côte d'Ivoire"));
        QCOMPARE(p.PayLab.trimmed(), QStringLiteral("CI'"));
        p.PayLib = QStringLiteral(" Togo");
        db::PaysUpdate(p);
        // Both sides have the form of a 32-character field, so padding can't make them differ,
        // while a leading blank left in the record would.
        QCOMPARE(p.PayLib.str(), db::Fixed<32>(QStringLiteral("Togo")).str()); // the trimmed form, put back
    }
};
MIRL_TEST_CLASS(TestGeography)

#include "geography_test.moc"
