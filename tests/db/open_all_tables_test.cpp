// Opening every table at start-up: the tables open in one go, an empty exit-type table
// receives the standard exit types, older tables are brought up to date, and the current
// owner and currency are selected from the setting "Owner".

#include "reference_fixture.h"
#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/core/error.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/db/classifications.h"
#include "data/db/colours.h"
#include "data/db/comments.h"
#include "data/db/connection.h"
#include "data/db/containers.h"
#include "data/db/currencies.h"
#include "data/db/dishes.h"
#include "data/db/exit_types.h"
#include "data/db/geography.h"
#include "data/db/grapes.h"
#include "data/db/open_all_tables.h"
#include "data/db/owners.h"
#include "data/db/suppliers.h"
#include "data/db/table_upgrades.h"
#include "data/db/titles.h"
#include "data/db/vintages.h"
#include "data/db/wines.h"

#include <QTest>

namespace {

// Checks db::OpenAllTables against a freshly made data file, a file of an older layout and the
// demonstration file. Each test prepares the file, the language or the setting "Owner", runs the
// opening, and then compares two views of the result: the shared table states with the globals
// core::CurCli, db::Client and db::CliDevise, and the stored rows read through SQL. The
// preparation has to come before the call, because the opening is what takes it into account. The
// list of states below is what counts as open, so a table added to the start-up has to be added
// there to be checked.
QList<db::TableState *> allStates()
{
    using namespace db;
    return {&CategState,   &TypFouState, &FournisseurState, &TypMetState, &TypSorState, &PaysState,
            &TerroirState, &AppState,    &CruState,         &CepageState, &CruCepState, &ClassementState,
            &ArtState,     &ClientState, &CmntState,        &CondState,   &ContState,   &DeviseState,
            &MillState,    &TitreState,  &MetState};
}

// Reads one column of TypSor in id order, so position 0 holds the text of id 1 as long as the ids
// run from 1 without a gap. ifnull turns a missing value into the text NULL, which keeps it
// distinct from a blank one.
QStringList exitTypeColumn(const QString &column)
{
    QStringList out;
    const db::QueryRows rows =
        db::select(QStringLiteral("SELECT ifnull(\"%1\", 'NULL') FROM TypSor ORDER BY TSr_Id").arg(column));
    for (int r = 0; r < rows.count(); ++r)
        out.append(rows.rows.at(r).at(0).toString());
    return out;
}

} // namespace

class TestOpenAllTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test and again before each data row, so exit types, owners and
    // settings written by one row are not there for the next.
    void init()
    {
        mirltest::freshProgramFolder();
        reftest::useDataFile();
    }

    void opensEveryTableAndAddsTheStandardExitTypes_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("french");
        QTest::addColumn<QStringList>("english");
        QTest::addColumn<QStringList>("base"); // ids 1 to 5 in the order of the language file's texts
        const QStringList words{"Bu", "Offert", "Vendu", "Cassé", "Perdu"};
        // In French TSrLibF repeats the base label and TSrLibE stays NULL. In English TSrLibF is
        // NULL but TSrLibE holds eight blanks, so the two kinds of "nothing" must not be confused
        // here.
        QTest::newRow("French") << "French" << words << QStringList(5, QStringLiteral("NULL")) << words;
        QTest::newRow("English: the texts go to the base label")
            << "English" << QStringList(5, QStringLiteral("NULL")) << QStringList(5, QString(8, u' '))
            << QStringList{"Drunk", "Gift", "Sold", "Broken", "Lost"};
    }
    void opensEveryTableAndAddsTheStandardExitTypes()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, french);
        QFETCH(QStringList, english);
        QFETCH(QStringList, base);
        // The language has to be set before the opening, since the texts of the new exit types are
        // chosen while the tables open.
        mirltest::useLanguage(language);
        db::OpenAllTables();
        for (db::TableState *st : allStates())
            QVERIFY(st->ready());
        QCOMPARE(db::TypSorState.RowCount, 5);
        // Five rows with 5 as the highest id mean the ids 1 to 5, the order that the column
        // comparisons below rely on.
        QCOMPARE(reftest::cell(QStringLiteral("SELECT max(TSr_Id) FROM TypSor")).toInt(), 5);
        QCOMPARE(exitTypeColumn(QStringLiteral("TSrLibF")), french);
        QCOMPARE(exitTypeColumn(QStringLiteral("TSrLibE")), english);
        QCOMPARE(exitTypeColumn(QStringLiteral("TSrLib")), base);

        // A second run adds no exit type and leaves the open tables as they stand.
        db::TypSorRow t;
        // Finding id 2 leaves a filter on the record set of TypSorState. It serves as a marker: a
        // second opening that opened the table anew would lose it, even if the row count stayed at
        // five.
        t.TSr_Id = 2;
        db::TypSorFindId(t);
        db::OpenAllTables();
        QCOMPARE(reftest::countRows(QStringLiteral("TypSor")), 5);
        QVERIFY(db::TypSorState.Rs.isFiltered());
    }

    void anExitTypeTableWithRowsReceivesNone()
    {
        // A single row is enough for the table not to count as empty, whatever its label.
        db::exec(QStringLiteral("INSERT INTO TypSor (TSrLib, TSrMaj) VALUES ('Mien', '2001010112:00:00')"));
        db::OpenAllTables();
        QCOMPARE(reftest::countRows(QStringLiteral("TypSor")), 1);
    }

    void olderTablesAreBroughtUpToDate()
    {
        reftest::useOlderDataFile();
        db::OpenAllTables();
        QVERIFY(reftest::hasColumn(QStringLiteral("Categ"), QStringLiteral("CatLibE")));
        QVERIFY(reftest::hasColumn(QStringLiteral("Cont"), QStringLiteral("CntLAbC")));
        QVERIFY(reftest::hasColumn(QStringLiteral("Cru"), QStringLiteral("Eff_Chk")));
        QVERIFY(reftest::hasColumn(QStringLiteral("CruCep"), QStringLiteral("Cou_Id")));
        for (const char *t : {"Classement", "TypFou", "TypMet", "Met"})
            QVERIFY(db::dataTableExists(QString::fromLatin1(t)));
        // Tables that are missing in the older file are not just created: Classement must come
        // with one row and TypSor with the five standard types.
        QCOMPARE(db::ClassementState.RowCount, 1);
        QCOMPARE(db::TypSorState.RowCount, 5);
        for (db::TableState *st : allStates())
            QVERIFY(st->ready());
    }

    // Owners: 1 Dupont in euros, 2 Martin in Swiss francs.
    void selectsTheOwner_data()
    {
        QTest::addColumn<QString>("setting"); // null: missing
        QTest::addColumn<bool>("owners");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("record");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("settingAfter");
        QTest::newRow("missing setting: owner 1") << QString() << true << 1 << 1 << "EUR"
                                                  << "1";
        QTest::newRow("0: owner 1, setting kept") << "0" << true << 1 << 1 << "EUR"
                                                  << "0";
        QTest::newRow("owner 2 and its currency") << "2" << true << 2 << 2 << "CHF"
                                                  << "2";
        // CurCli keeps the 7 of the setting although no such owner exists. The owner record then
        // has id 0 and the currency is empty.
        QTest::newRow("an owner without row") << "7" << true << 7 << 0 << ""
                                              << "7";
        // With no row in Client the 2 is not taken over: CurCli becomes 0, while the stored
        // setting stays 2.
        QTest::newRow("no owner at all") << "2" << false << 0 << 0 << ""
                                         << "2";
    }
    void selectsTheOwner()
    {
        QFETCH(QString, setting);
        QFETCH(bool, owners);
        QFETCH(int, current);
        QFETCH(int, record);
        QFETCH(QString, currency);
        QFETCH(QString, settingAfter);
        // The owners refer to these rows by id in Monnaie: 1 is the euro and 2 the Swiss franc, in
        // the order of insertion.
        db::exec(QStringLiteral("INSERT INTO Devise (DevLib, DevCod, Taux, Decim, DatEff, DevMaj) VALUES "
                                "('Euro', 'EUR', 1, 1, '20020101', '2001010112:00:00'), "
                                "('Franc suisse', 'CHF', 1.1, 1, '20020101', '2001010112:00:00')"));
        if (owners)
            db::exec(QStringLiteral("INSERT INTO Client (Nom, Prénom, Adr1, Monnaie, CliMaj) VALUES "
                                    "('Dupont', 'Jean', ' ', 1, '2001010112:00:00'), "
                                    "('Martin', 'Anne', ' ', 2, '2001010112:00:00')"));
        // isNull separates the missing setting from a stored one: QString() in the data is null,
        // "0" is not. In the missing case the opening is expected to write "1" itself.
        if (setting.isNull())
            core::SettingDelete(QStringLiteral("Owner"));
        else
            core::SettingSave(QStringLiteral("Owner"), setting);
        core::SettingClose();
        db::OpenAllTables();
        QCOMPARE(core::CurCli, current);
        QCOMPARE(db::Client.Cli_Id, record);
        QCOMPARE(db::CliDevise.DevCod.trimmed(), currency);
        // The fallback "missing" equals none of the expected values, so a setting that was not
        // written cannot pass unnoticed.
        QCOMPARE(core::SettingGetDirect(QStringLiteral("Owner"), QStringLiteral("missing")), settingAfter);
    }

    void theDemonstrationFileOpens()
    {
        // The folder is renewed once more, this time without the call to useDataFile that init
        // makes after it.
        mirltest::freshProgramFolder();
        const int exitTypes = reftest::countRows(QStringLiteral("TypSor"));
        // The file must already hold exit types, otherwise the unchanged count after the opening
        // would prove nothing.
        QVERIFY(exitTypes >= 5);
        db::OpenAllTables();
        for (db::TableState *st : allStates())
            QVERIFY(st->ready());
        QCOMPARE(reftest::countRows(QStringLiteral("TypSor")), exitTypes);
        QCOMPARE(core::CurCli, 1);
        QCOMPARE(db::Client.Nom.trimmed(), QStringLiteral("Martin"));
        QCOMPARE(db::CliDevise.DevCod.trimmed(), QStringLiteral("EUR"));
    }

    void anOwnerThatIsNoNumberStopsTheOpening()
    {
        // "deux" cannot be read as an owner number. Besides the exception, the test wants Categ
        // not to be left open by the failed start.
        core::SettingSave(QStringLiteral("Owner"), QStringLiteral("deux"));
        QVERIFY_THROWS_EXCEPTION(core::Error, db::OpenAllTables());
        QVERIFY(!db::CategState.ready());
    }
};
// A Q_OBJECT class defined in a .cpp file needs its moc output included after the class, which is
// why the .moc line closes the file.
MIRL_TEST_CLASS(TestOpenAllTables)

#include "open_all_tables_test.moc"
