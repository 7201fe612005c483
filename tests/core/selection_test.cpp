// The current selection, the record clearers, and the comment of the current wine.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/core/selection.h"
#include "data/db/comments.h"
#include "data/db/connection.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/racks/rack_layout.h"
#include "data/stock/rekey_state.h"

#include <QTest>

using namespace core;

// Exercises the selected ids held in globals, the functions that reset the shared record buffers,
// and the saving of a wine's comment. Each test fills the globals by hand, calls the function
// under test and reads back the same globals or the Cmnt table. That state lives outside the test
// object, so a test sets the values it relies on before each call.
class TestSelection : public QObject
{
    Q_OBJECT

    static void selectWine()
    {
        // Both copies of the six ids must agree: CmntFindKey is handed the record, while CmntSave
        // takes no argument and can work only from shared state.
        CurPay = 1;
        CurTer = 2;
        CurCat = 3;
        CurApp = 4;
        CurCru = 5;
        CurMil = 6;
        // Emptied first, so that nothing from an earlier search stays beside the six key fields.
        db::Cmnt = {};
        db::Cmnt.Pay_Id = 1;
        db::Cmnt.Ter_Id = 2;
        db::Cmnt.Cat_Id = 3;
        db::Cmnt.App_Id = 4;
        db::Cmnt.Cru_Id = 5;
        db::Cmnt.Mil_Id = 6;
    }

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        // The wine and the vintage that selectWine names (the other ids are reference
        // rows of the demonstration file).
        db::exec(
            QStringLiteral("INSERT INTO Cru (Cru_Id, CruLib, CruLab, CruCom, Pay_Id, Ter_Id, App_Id, Tit_Id, "
                           "Art_Id, Eff_Chk, CruMaj) VALUES (5, 'Essai', 'Essai', ' ', 1, 2, 4, 1, 1, 0, "
                           "'2026121610:00:00')"));
        db::exec(QStringLiteral(
            "INSERT INTO Mill (Mil_Id, MilLib, MilMaj) VALUES (6, '2015', '2026121610:00:00')"));
    }

    void clearingKeepsTheOwner()
    {
        CurCli = 7;
        // A nonzero start makes an id that is not reset fail the loop below with 9 or 3.
        CurPay = CurTer = CurCla = CurCat = CurApp = CurCru = CurMil = CurMvt = CurSol = CurTit = CurCnt =
            CurArt = CurFou = 9;
        stock::NewPay = stock::NewFou = stock::NewTit = 3;
        ClearCurrIds();
        QCOMPARE(CurCli, 7);
        for (qint32 v : {CurPay, CurTer, CurCla, CurCat, CurApp, CurCru, CurMil, CurMvt, CurSol, CurTit,
                         CurCnt, CurArt, CurFou, stock::NewPay, stock::NewFou, stock::NewTit})
            QCOMPARE(v, 0);
    }

    void clearersBlankTheirRecord()
    {
        db::Cru.Cru_Id = 4;
        db::Cru.Eff_Chk = true;
        db::Cru.CruLib = QStringLiteral("Margaux");
        CruClear();
        QCOMPARE(db::Cru.Cru_Id, 0);
        QVERIFY(!db::Cru.Eff_Chk);
        // Texts are blanked to their full width, 32 for CruLib and 64 for CruCom, and the stamp
        // becomes sixteen zeros, as long as '2026121610:00:00'.
        QCOMPARE(db::Cru.CruLib.str(), QString(32, u' '));
        QCOMPARE(db::Cru.CruCom.str(), QString(64, u' '));
        QCOMPARE(db::Cru.CruMaj.str(), QStringLiteral("0000000000000000"));

        // Clearing has to reach inside the Lang array too; entry 7 is the sample.
        db::Categ.Lang[7].Lib = QStringLiteral("Negre");
        CategClear();
        QCOMPARE(db::Categ.Lang[7].Lib.str(), QString(32, u' '));

        // An entry keeps the exit-type field of the shared layout; an exit clears it.
        db::Entree.TSr_Id = 5;
        db::Entree.QtéCnt = 6;
        EntreeClear();
        QCOMPARE(db::Entree.TSr_Id, 5);
        QCOMPARE(db::Entree.QtéCnt, 0);
        QCOMPARE(db::Entree.MvtMaj.str(), QStringLiteral("0000000000000000"));
        db::Sortie.TSr_Id = 5;
        SortieClear();
        QCOMPARE(db::Sortie.TSr_Id, 0);

        // A rack keeps its owner.
        db::Rng.Cli_Id = 3;
        db::Rng.Rng_Id = 8;
        RngClear();
        QCOMPARE(db::Rng.Cli_Id, 3);
        QCOMPARE(db::Rng.Rng_Id, 0);

        racks::RngLayout.Rows = 4;
        racks::RngLayout.HeadToTail = QStringLiteral("1");
        RngTabClear();
        QCOMPARE(racks::RngLayout.Rows, qint16(0));
        QCOMPARE(racks::RngLayout.HeadToTail.str(), QStringLiteral(" "));
    }

    void commentIsAddedThenUpdated()
    {
        selectWine();
        // The search comes before the save: -1 tells that this wine has no row yet, and the save
        // then adds one.
        db::CmntFindKey(db::Cmnt);
        QCOMPARE(db::CmntState.Status, qint16(-1));
        CmntText = QStringLiteral("  Un vin d'exception  ");
        CmntSave();
        // The save empties CmntText, so the text has to be set again before the next save.
        QCOMPARE(CmntText, QString());
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Cmnt")).toInt(), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT ComLib FROM Cmnt")).toString(),
                 QStringLiteral("Un vin d'exception"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT Mil_Id FROM Cmnt")).toInt(), 6);

        // Rebuilds the bare key, so that the comment checked below comes from the table and not
        // from the first half of the test.
        selectWine();
        db::CmntFindKey(db::Cmnt);
        QCOMPARE(db::CmntState.Status, qint16(0));
        QCOMPARE(db::WineComment, QStringLiteral("Un vin d'exception"));
        CmntText = QStringLiteral("   ");
        CmntSave();
        // Still one row: after a search that found the comment, the save changes it in place.
        QCOMPARE(db::scalar(QStringLiteral("SELECT COUNT(*) FROM Cmnt")).toInt(), 1);
        // Notes made only of blanks are stored as one blank.
        QCOMPARE(db::scalar(QStringLiteral("SELECT ComLib FROM Cmnt")).toString(), QStringLiteral(" "));
    }
};
MIRL_TEST_CLASS(TestSelection)

#include "selection_test.moc"
