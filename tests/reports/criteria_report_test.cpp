// The report by criteria without its windows: the stock lines, entries or exits of the
// current owner that the chosen values select, in the order of the criteria, every value
// bound, each movement once.

#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"

#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/stamp.h"
#include "data/reports/criteria_report.h"

#include <QDate>
#include <QTest>

#include <algorithm>

using reports::CriteriaReportCriteria;
using reports::Criterion;
using Kind = CriteriaReportCriteria::Kind;

namespace {

// Takes the date without separators, so "20240131" is 31 January 2024, and narrows the day number
// to the qint32 that the criteria hold. Text that is no date would give an invalid QDate, so
// callers pass real days.
qint32 day(const char *yyyymmdd)
{
    return qint32(db::toDayNumber(QDate::fromString(QLatin1String(yyyymmdd), QStringLiteral("yyyyMMdd"))));
}

// Each line as "wine vintage quantity".
QStringList lines(const CriteriaReportCriteria &c)
{
    // Starts empty because the report adds to the vector it is given: what it holds afterwards
    // comes from this one call.
    QVector<db::EtatLine> out;
    reports::appendCriteriaReport(c, out);
    QStringList shown;
    // Names and vintages are trimmed, so padding in a line does not count in a comparison. The two
    // texts go in by one arg call and the quantity by a second, since the overload that takes
    // several values accepts strings alone.
    for (const db::EtatLine &l : out)
        shown << QStringLiteral("%1 %2 %3").arg(l.CruLib.trimmed(), l.MilLib.trimmed()).arg(l.QtéCnt);
    return shown;
}

// The starting point of the tests below: Martin's report in French with January 2024 as its
// period. The order, vintage and wine keep their defaults here, and a test fills in those it is
// about.
CriteriaReportCriteria martin(Kind kind = Kind::Stock)
{
    CriteriaReportCriteria c;
    c.kind = kind;
    c.owner = cellar::kMartin;
    c.language = QStringLiteral("French");
    c.from = day("20240101");
    c.to = day("20240131");
    return c;
}

} // namespace

// Each test takes the criteria of martin(), changes the fields it is about and runs the report on
// the sample cellar. The expected lines therefore rest on Martin's sample stock: 5 of Palmer 2015,
// 4 of Palmer 2018 and 3 of Solaia 2020. A change to that stock has to be followed here.
class TestCriteriaReport : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test and each data row. Several tests insert or update rows,
    // so without a new cellar the 2.5 stored by one row would still be there for the next test.
    // The folder comes first, then the cellar that is used in it.
    void init()
    {
        mirltest::freshProgramFolder();
        cellar::use();
    }

    void stockSelectedAndSorted_data()
    {
        QTest::addColumn<QList<int>>("order");
        QTest::addColumn<qint32>("vintage");
        QTest::addColumn<QString>("wine");
        QTest::addColumn<QStringList>("expected");
        // Turns the criteria into plain ints, as an enum class does not convert by itself. The
        // type returned has to be the one declared for the "order" column, QList<int>, and the
        // test casts the numbers back to Criterion.
        const auto order = [](std::initializer_list<Criterion> c) {
            QList<int> out;
            for (const Criterion x : c)
                out << int(x);
            return out;
        };
        // The two French wines come before the Italian one, and the vintage then puts 2015 before
        // 2018.
        QTest::newRow("country then vintage, every bottle of the owner")
            << order({Criterion::Country, Criterion::Vintage}) << 0 << QString()
            << QStringList{"Palmer 2015 5", "Palmer 2018 4", "Solaia 2020 3"};
        // The three vintages differ, so the second criterion has nothing to decide in this row.
        QTest::newRow("vintage first, newest last")
            << order({Criterion::Vintage, Criterion::Wine}) << 0 << QString()
            << QStringList{"Palmer 2015 5", "Palmer 2018 4", "Solaia 2020 3"};
        // Bouteille sorts before Magnum, which leaves Solaia last. Between the two lines in
        // bottles the vintage decides.
        QTest::newRow("container first: the magnum after the bottles")
            << order({Criterion::Container, Criterion::Vintage}) << 0 << QString()
            << QStringList{"Palmer 2015 5", "Palmer 2018 4", "Solaia 2020 3"};
        // The vintage is given by its identifier, not as the year 2018. In the other rows 0 stands
        // for every vintage, as the empty text stands for every wine.
        QTest::newRow("one vintage") << order({Criterion::Vintage}) << cellar::k2018 << QString()
                                     << QStringList{"Palmer 2018 4"};
        QTest::newRow("one wine, by its name")
            << order({Criterion::Wine}) << 0 << QStringLiteral("Solaia") << QStringList{"Solaia 2020 3"};
        // The value is bound, so its quotes are part of the name looked for and no wine has that
        // name. Put into the text of the query, it would make the condition true and bring back
        // all the lines.
        QTest::newRow("a name that ends the quoting matches nothing")
            << order({Criterion::Wine}) << 0 << QStringLiteral("x' OR '1'='1") << QStringList{};
    }
    void stockSelectedAndSorted()
    {
        QFETCH(QList<int>, order);
        QFETCH(qint32, vintage);
        QFETCH(QString, wine);
        QFETCH(QStringList, expected);
        CriteriaReportCriteria c = martin();
        // Fills the first places of the order. Those after the last given criterion keep the
        // default that martin() left.
        for (int i = 0; i < order.size(); ++i)
            c.order[size_t(i)] = Criterion(order.at(i));
        c.vintage = vintage;
        c.wine = wine;
        QCOMPARE(lines(c), expected);
    }

    void aLabelWithAnApostropheMatchesItsStoredForm()
    {
        // The wine is added first because the stock line needs its identifier. Its name is stored
        // with # in the place of the apostrophe, and neither row names a classification.
        const qint32 wine =
            cellar::addRow(QStringLiteral("Cru"), {{QStringLiteral("CruLib"), QStringLiteral("L#Enclos")},
                                                   {QStringLiteral("Pay_Id"), cellar::kFrance},
                                                   {QStringLiteral("Ter_Id"), cellar::kBordeaux},
                                                   {QStringLiteral("App_Id"), cellar::kPauillac}});
        cellar::addRow(QStringLiteral("Solde"), {{QStringLiteral("Cli_Id"), cellar::kMartin},
                                                 {QStringLiteral("Pay_Id"), cellar::kFrance},
                                                 {QStringLiteral("Ter_Id"), cellar::kBordeaux},
                                                 {QStringLiteral("App_Id"), cellar::kPauillac},
                                                 {QStringLiteral("Cru_Id"), wine},
                                                 {QStringLiteral("Cat_Id"), cellar::kRed},
                                                 {QStringLiteral("Mil_Id"), cellar::k2020},
                                                 {QStringLiteral("Cnt_Id"), cellar::kBottle},
                                                 {QStringLiteral("QtéCnt"), 7}});
        CriteriaReportCriteria c = martin();
        // The filter takes the stored form with #, while the line found shows the apostrophe.
        c.wine = QStringLiteral("L#Enclos");
        // Listed though it has no classification, its name shown with its apostrophe.
        QCOMPARE(lines(c), QStringList{"L'Enclos 2020 7"});
    }

    // A colour or container label of the interface language that is blank gives way to
    // the base label.
    void aBlankLabelOfTheLanguageShowsTheBaseLabel()
    {
        // The labels are blanked with spaces, not emptied, so a test for an empty text alone would
        // let them through. In Cont the bottle is the one row changed: the magnum still shows the
        // label it had.
        db::exec(QStringLiteral("UPDATE Categ SET CatLibC = '   '"));
        db::exec(QStringLiteral("UPDATE Cont SET CntLibC = '  ' WHERE Cnt_Id = ?"), {cellar::kBottle});
        CriteriaReportCriteria c = martin();
        c.language = QStringLiteral("Catalan");
        c.order[0] = Criterion::Container;
        QVector<db::EtatLine> out;
        reports::appendCriteriaReport(c, out);
        QStringList shown;
        for (const db::EtatLine &l : out)
            shown << l.LibCat.trimmed() + u' ' + l.LibCnt.trimmed();
        QCOMPARE(shown, (QStringList{"Rouge Bouteille", "Rouge Bouteille", "Rouge Magnum"}));
    }

    // A quantity stored with a half counts its bottles halves to even.
    void aStoredHalfBottleCountsToEven_data()
    {
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("line");
        // The two rows together pin the rule. Rounding halves up would give 3 and 4, and cutting
        // the fraction would give 2 and 3. Halves to even gives 2 and 4.
        QTest::newRow("two and a half") << 2.5 << "Solaia 2020 2";
        QTest::newRow("three and a half") << 3.5 << "Solaia 2020 4";
    }
    void aStoredHalfBottleCountsToEven()
    {
        QFETCH(double, stored);
        QFETCH(QString, line);
        db::exec(QStringLiteral("UPDATE Solde SET QtéCnt = ? WHERE Sol_Id = ?"),
                 {stored, cellar::kSolaia2020});
        CriteriaReportCriteria c = martin();
        c.wine = QStringLiteral("Solaia");
        QCOMPARE(lines(c), QStringList{line});
    }

    void movementsOfThePeriodOncePerMovement_data()
    {
        QTest::addColumn<bool>("exits");
        QTest::newRow("entries") << false;
        QTest::newRow("exits") << true;
    }
    void movementsOfThePeriodOncePerMovement()
    {
        QFETCH(bool, exits);
        // A second stock line of the same wine in another packaging.
        cellar::addRow(QStringLiteral("Solde"), {{QStringLiteral("Cli_Id"), cellar::kMartin},
                                                 {QStringLiteral("Pay_Id"), cellar::kFrance},
                                                 {QStringLiteral("Ter_Id"), cellar::kBordeaux},
                                                 {QStringLiteral("App_Id"), cellar::kMargaux},
                                                 {QStringLiteral("Cru_Id"), cellar::kPalmer},
                                                 {QStringLiteral("Cat_Id"), cellar::kRed},
                                                 {QStringLiteral("Mil_Id"), cellar::k2015},
                                                 {QStringLiteral("Cnt_Id"), cellar::kBottle},
                                                 {QStringLiteral("Cnd_Id"), 6},
                                                 {QStringLiteral("QtéCnt"), 1}});
        // Entries and exits are added with the same fields, so one loop serves both. The exit
        // reason and the supplier are given in both cases, and the checks below tell which of them
        // the report shows for each kind.
        const auto add = exits ? &cellar::addExit : &cellar::addEntry;
        // The quantity is the day of the month, the last two digits of the date: "20240115" adds
        // 15 bottles. The first and last dates lie one day outside the period, the second and
        // fourth on its two ends.
        for (const char *d : {"20231231", "20240101", "20240115", "20240131", "20240201"})
            add({cellar::kPalmer2015, QString::fromLatin1(d).right(2).toInt(), QString::fromLatin1(d), 50, 0,
                 cellar::kSold, cellar::kCaveDupont});
        CriteriaReportCriteria c = martin(exits ? Kind::Exits : Kind::Entries);
        c.order[0] = Criterion::Wine;
        c.levels = 4;
        QVector<db::EtatLine> out;
        reports::appendCriteriaReport(c, out);
        // Both days of the period included, each movement once, with its own quantity
        // and the prices of its stock line.
        QCOMPARE(out.size(), 3);
        // The movements share one wine, the one criterion this test sets, so their order among
        // themselves is not part of the check. The quantities are gathered here and sorted before
        // they are compared.
        QList<qint32> quantities;
        for (const db::EtatLine &l : out) {
            quantities << l.QtéCnt;
            QCOMPARE(l.Sol_Id, cellar::kPalmer2015);
            QCOMPARE(l.PrixUn, 50.0);
            QCOMPARE(l.TSr_Id, exits ? cellar::kSold : 0);
            QCOMPARE(l.FouNom.trimmed(), exits ? QString() : QStringLiteral("Cave Dupont"));
            QCOMPARE(l.ClaLib.trimmed(), QStringLiteral("Grand cru classé"));
        }
        std::sort(quantities.begin(), quantities.end());
        QCOMPARE(quantities, (QList<qint32>{1, 15, 31}));
    }
};
MIRL_TEST_CLASS(TestCriteriaReport)

#include "criteria_report_test.moc"
