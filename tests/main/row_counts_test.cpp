// The rows the main window's menus depend on, read straight from the data file: on the
// test cellar they are what the record families count when they open.

#include "support/test_main.h"

#include "support/test_cellar.h"

#include "data/core/selection.h"
#include "data/db/classifications.h"
#include "data/db/colours.h"
#include "data/db/connection.h"
#include "data/db/containers.h"
#include "data/db/dishes.h"
#include "data/db/food_pairings.h"
#include "data/db/geography.h"
#include "data/db/label_pictures.h"
#include "data/db/movements.h"
#include "data/db/owners.h"
#include "data/db/racks.h"
#include "data/db/stock_lines.h"
#include "data/db/suppliers.h"
#include "data/db/tasting_sheets.h"
#include "data/db/titles.h"
#include "data/db/vintages.h"
#include "data/db/wines.h"
#include "data/main/row_counts.h"

#include <QTest>

using mainwin::RowPresence;

// Checks the main window's direct row readers against the record families, which count their own
// rows when opened. For two owners of the test cellar, the readers' figures are compared first
// with fixed numbers and then with the RowCount that each family's open leaves in its state. The
// owner globals must be set before either side reads, and the families opened before their counts
// are used. A last test covers the readers when there is no data file.
class TestRowCounts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Sets up the cellar again for every row, which also undoes the closed file and emptied paths
    // that nothingWithoutADataFile() leaves.
    void init() { cellar::use(); }

    void figuresOfTheTestCellar_data()
    {
        QTest::addColumn<qint32>("owner");
        QTest::addColumn<int>("stockLines");
        QTest::addColumn<int>("racks");
        // The two owners differ in all that is checked by number: 4 stock lines and 2 racks
        // against 2 and 1, and exits for the second only. A reader that ignored the owner would
        // fail on one of the rows.
        QTest::newRow("Martin: no exit") << cellar::kMartin << 4 << 2;
        QTest::newRow("Dupont: exits") << cellar::kDupont << 2 << 1;
    }
    void figuresOfTheTestCellar()
    {
        QFETCH(qint32, owner);
        QFETCH(int, stockLines);
        QFETCH(int, racks);
        // The current owner is held in two places; both are set so that the readers and the opens
        // below work for the same one.
        core::CurCli = owner;
        db::Client.Cli_Id = owner;
        QCOMPARE(mainwin::readStockLineCount(), stockLines);
        QCOMPARE(mainwin::readRackCount(), racks);
        // Taken before the loop opens the families, so the flags cannot owe anything to those
        // opens.
        const RowPresence rows = mainwin::readRowPresence();
        // Each family opened on the same owner: the presence is its count above 0.
        const struct
        {
            const char *table;
            void (*open)();
            // A reference, because RowCount is read only after open() has run; a copy would keep
            // the count from when this array was built.
            const db::TableState &state;
            bool RowPresence::*present;
        } families[] = {
            {"App", db::AppOpen, db::AppState, &RowPresence::App},
            {"Art", db::ArtOpen, db::ArtState, &RowPresence::Art},
            {"Categ", db::CategOpen, db::CategState, &RowPresence::Categ},
            {"Classement", db::ClassementOpen, db::ClassementState, &RowPresence::Classement},
            {"Client", db::ClientOpen, db::ClientState, &RowPresence::Client},
            {"Cond", db::CondOpen, db::CondState, &RowPresence::Cond},
            {"Cont", db::ContOpen, db::ContState, &RowPresence::Cont},
            {"Cru", db::CruOpen, db::CruState, &RowPresence::Cru},
            {"CruMet", db::CruMetOpen, db::CruMetState, &RowPresence::CruMet},
            {"Deg", db::DegOpen, db::DegState, &RowPresence::Deg},
            {"Etiquet", db::EtiquetOpen, db::EtiquetState, &RowPresence::Etiquet},
            {"Fournisseur", db::FournisseurOpen, db::FournisseurState, &RowPresence::Fournisseur},
            {"Met", db::MetOpen, db::MetState, &RowPresence::Met},
            {"Mill", db::MillOpen, db::MillState, &RowPresence::Mill},
            {"Pays", db::PaysOpen, db::PaysState, &RowPresence::Pays},
            {"Rng", db::RngOpen, db::RngState, &RowPresence::Rng},
            {"Sortie", db::SortieOpen, db::SortieState, &RowPresence::Sortie},
            {"Solde", db::SoldeOpen, db::SoldeState, &RowPresence::StockLine},
            {"Terroir", db::TerroirOpen, db::TerroirState, &RowPresence::Terroir},
            {"Titre", db::TitreOpen, db::TitreState, &RowPresence::Titre},
            {"TypFou", db::TypFouOpen, db::TypFouState, &RowPresence::TypFou},
            {"TypMet", db::TypMetOpen, db::TypMetState, &RowPresence::TypMet},
        };
        for (const auto &f : families) {
            f.open();
            // The member pointer picks the flag that belongs to this family, and the table name
            // tells which one failed.
            QVERIFY2(rows.*f.present == (f.state.RowCount > 0), f.table);
        }
        // These rely on the loop having opened the families: for Martin, SoldeState.RowCount must
        // now be 4 and RngState.RowCount 2.
        QCOMPARE(mainwin::readStockLineCount(), db::SoldeState.RowCount);
        QCOMPARE(mainwin::readRackCount(), db::RngState.RowCount);
        QCOMPARE(mainwin::readTypMetCount(), db::TypMetState.RowCount);
        // The loop would also pass if both sides found nothing, so tables known to have rows are
        // checked to be present.
        QVERIFY(rows.StockLine && rows.Rng && rows.Client && rows.Cru);
        // Exits are counted per owner: the flag is true for Dupont and false for Martin, though
        // both share one file.
        QCOMPARE(rows.Sortie, owner == cellar::kDupont);
    }

    void nothingWithoutADataFile()
    {
        // The file is closed and both paths emptied, and the readers must then answer zero and
        // false.
        db::CloseBase();
        db::DataFilePath.clear();
        db::DbPath.clear();
        QCOMPARE(mainwin::readStockLineCount(), 0);
        // Client is present for both owners in the test above, so false here comes from the
        // missing file.
        QVERIFY(!mainwin::readRowPresence().Client);
    }
};

MIRL_TEST_CLASS(TestRowCounts)
#include "row_counts_test.moc"
