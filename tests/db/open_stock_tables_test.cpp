// Opening the stock tables with the others: every family open for the owner of the
// setting, the upgrades of older files completed by the record layer, the first wine and
// the owner read when a data file opens, and the stock report opening a closed data base.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "reference_fixture.h"
#include "stock_fixture.h"
#include "support/data_file_fixture.h"
#include "support/test_cellar.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/db/comments.h"
#include "data/db/connection.h"
#include "data/db/exit_comments.h"
#include "data/db/food_pairings.h"
#include "data/db/label_pictures.h"
#include "data/db/large_values.h"
#include "data/db/movements.h"
#include "data/db/open_all_tables.h"
#include "data/db/open_data_file.h"
#include "data/db/owners.h"
#include "data/db/rack_cells.h"
#include "data/db/rack_view.h"
#include "data/db/racks.h"
#include "data/db/report_lines.h"
#include "data/db/stock_lines.h"
#include "data/db/tasting_sheets.h"
#include "data/db/wine_classifications.h"
#include "ui/reports/stock_report_query.h"
#include "windows/main/data_file_commands.h"

#include <QFile>
#include <QTest>

namespace {

QList<db::TableState *> stockStates()
{
    using namespace db;
    return {&ClaVinState, &ClientState, &DegState, &EntreeState,  &EtiquetState, &SoldeState,
            &SortieState, &RngState,    &RDtState, &RngViewState, &CruMetState,  &CmtSorState};
}

// A data file as release `version` made it, with two owners, a stock line of owner 1 and
// one of owner 2 in two containers, and a pairing; it is left closed.
QString olderFile(int version)
{
    const QString path = core::AppDir + QStringLiteral("older.mdb");
    QFile::remove(path);
    mirltest::makeDataFile(path, version);
    const QString conn = mirltest::openFile(path);
    mirltest::addParentRows(conn);
    mirltest::addRow(conn, QStringLiteral("Cont"));
    for (int container : {1, 2})
        mirltest::addRow(conn, QStringLiteral("Solde"),
                         {{QStringLiteral("Cli_Id"), 2}, {QStringLiteral("Cnt_Id"), container}});
    if (version >= 5) mirltest::addRow(conn, QStringLiteral("CruMet"));
    mirltest::closeFile(path);
    return path;
}

} // namespace

class TestOpenStockTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        core::CurCli = 0;
    }

    void everyFamilyOpensForTheOwnerOfTheSetting()
    {
        stockfix::useDataFile();
        cellar::addRow(QStringLiteral("Solde"), {{"Cli_Id", 1}, {"Cnd_Id", 0}});
        cellar::addRow(QStringLiteral("Solde"), {{"Cli_Id", 2}, {"Cnd_Id", 0}});
        cellar::addRow(QStringLiteral("Rng"), {{"Nom", "Cave"}, {"Cli_Id", 2}});
        core::SettingSave(QStringLiteral("Owner"), QStringLiteral("2"));
        db::OpenAllTables();
        for (db::TableState *st : stockStates())
            QVERIFY(st->ready());
        QCOMPARE(core::CurCli, 2);
        QCOMPARE(db::Client.Cli_Id, 2);
        QCOMPARE(db::SoldeState.RowCount, 1);
        QCOMPARE(db::RngState.RowCount, 1);
        QCOMPARE(db::RngTmpPath, db::rngTmpPath());
    }

    // An older file is brought to the current schema when it opens; the record layer then
    // classifies the owner's wines and gives the pairings their owner, as it does with a
    // file that lacks the table or the column.
    void anOlderFileIsCompletedWhenItOpens_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<QStringList>("classified"); // Cnt_Id of the stock lines classified
        QTest::addColumn<int>("pairingOwner");
        QTest::newRow("release 4: no classification, no pairing") << 4 << QStringList{"1"} << -1;
        QTest::newRow("release 5: pairings without owner") << 5 << QStringList() << 2;
    }
    void anOlderFileIsCompletedWhenItOpens()
    {
        QFETCH(int, version);
        QFETCH(QStringList, classified);
        QFETCH(int, pairingOwner);
        const QString path = olderFile(version);
        core::SettingSave(QStringLiteral("Owner"), QStringLiteral("2"));
        db::DataFilePath = path;
        mainwin::Ouvrir_Base();
        QVERIFY(db::BaseOpen);
        QCOMPARE(core::CurCli, 2);
        // One row for the owner's wine, whatever its containers.
        QCOMPARE(reftest::countRows(QStringLiteral("ClaVin")), classified.size());
        if (!classified.isEmpty())
            QCOMPARE(reftest::cell(QStringLiteral("SELECT ClaLib FROM Classement c JOIN ClaVin v ON "
                                                  "v.Cla_Id = c.Cla_Id"))
                         .toString(),
                     QStringLiteral("Divers"));
        if (pairingOwner >= 0)
            QCOMPARE(reftest::cell(QStringLiteral("SELECT Cli_Id FROM CruMet")).toInt(), pairingOwner);
        QVERIFY(!db::ClaVinSeedDue);
        QVERIFY(!db::CruMetOwnerDue);
        for (db::TableState *st : stockStates())
            QVERIFY(st->ready());
    }

    void theOpeningReadsTheFirstWineAndTheOwner()
    {
        const QString path = olderFile(db::schema::kCurrentVersion);
        const QString conn = mirltest::openFile(path);
        mirltest::addRow(conn, QStringLiteral("Cru"), {{QStringLiteral("CruLib"), QStringLiteral("Abbaye")}});
        mirltest::closeFile(path);
        core::SettingSave(QStringLiteral("Owner"), QStringLiteral("9"));
        // The cells table had been given its column: the tables open a second time.
        db::ReopenTables = true;
        db::DataFilePath = path;
        mainwin::Ouvrir_Base();
        QVERIFY(!db::ReopenTables);
        QCOMPARE(db::Cru.CruLib.trimmed(), QStringLiteral("Abbaye"));
        // An owner the file lacks gives way to its first owner.
        QCOMPARE(core::CurCli, 1);
        QCOMPARE(db::Client.Cli_Id, 1);
        QVERIFY(db::OwnerCaption.startsWith(QStringLiteral("Propriétaire : ")));
    }

    void theStockReportOpensAClosedDataBase()
    {
        reftest::useDataFile();
        db::CloseBase();
        QVERIFY(!db::BaseOpen);
        reports::rqEtat_Std(0);
        QVERIFY(db::BaseOpen);
        QCOMPARE(db::EtatCount, 0);
        for (db::TableState *st : stockStates())
            QVERIFY(st->ready());
    }
};
MIRL_TEST_CLASS(TestOpenStockTables)

#include "open_stock_tables_test.moc"
