// The exit window driven as its user drives it: the wine chosen in the lists, the exit typed,
// the rack cells picked, Save clicked; then the rows and the messages.

#include "exit_driver.h"
#include "support/keyboard_driver.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/reference_records.h"
#include "data/db/stamp.h"
#include "data/db/stock_records.h"
#include "data/db/wines.h"
#include "data/stock/entry_state.h"
#include "data/stock/exit_windows.h"
#include "data/stock/position_file.h"
#include "windows/stock/exit_window.h"
#include "windows/stock/pick_box.h"
#include "windows/table/window_table.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace exittest;

namespace {

// Expected wording is fetched by key through the program's own lookup, so a change of wording does
// not break a comparison; a test states which message comes, not how it reads.
QString text(const char *key)
{
    return core::ResString(QLatin1String(key), {});
}

// Separates the two parts of a refusal in theExitDate_data. The refusal is sought as one whole
// entry of the message list, so the separator has to match exactly.
QString crlf()
{
    return QStringLiteral("\r\n");
}

QVariant line(const char *column, qint32 id = 1)
{
    return cell(QStringLiteral("SELECT \"%1\" FROM Solde WHERE Sol_Id = ?").arg(QString::fromUtf8(column)),
                {id});
}

// The highest MvS_Id comes first, so this reads the newest exit. After a refused save it would
// read an older exit instead, which is why tests of refusals compare the row count and not this
// value.
QVariant exitValue(const char *column)
{
    return cell(
        QStringLiteral("SELECT \"%1\" FROM Sortie ORDER BY MvS_Id DESC").arg(QString::fromUtf8(column)));
}

} // namespace

// Qt Test runs init before and cleanup after each slot and each data row. A slot builds its window
// on the stack, after it has set the globals and changed the rows the window is to find, and the
// window is gone before cleanup runs.
class TestExitWindow : public QObject
{
    Q_OBJECT

    // The window shown, Palmer 2015 chosen, drunk, the quantity typed.
    static void readyToSave(stock::Fmirl9 &w, const QString &quantity)
    {
        // The order matters: the quantity box wants a wine and an exit type chosen before it is
        // entered, as theQuantityFieldWantsTheChoiceFirst shows. An empty quantity gives the state
        // just before Save can be clicked.
        showWindow(&w);
        choosePalmer2015(w);
        typeInto(&w, w.txtQte, quantity);
    }

    // The save clicked, its question (if any) answered No.
    static void save(stock::Fmirl9 &w)
    {
        // A disabled button ignores a click. Without this check a save that did not run would look
        // the same as one that was refused, since both leave the rows as they were.
        QVERIFY(w.btnEnregistrer->isEnabled());
        click(&w, w.btnEnregistrer);
        // Messages shown during the save take the activation away; checks of the focus afterwards
        // need this window active again.
        backTo(&w);
    }

private Q_SLOTS:
    void init()
    {
        // Tests count rows against the cellar's constants and change lines and cells, so each
        // needs the starting rows back.
        freshCellar();
        // Several tests compare the whole list of messages shown, so one left over from the
        // previous test would fail them.
        mirltest::clearShownWindows();
    }
    // A line number left in PickSol would make the next window open on that line, as
    // opensOnAStockLine does. Resetting it here also covers a test that stopped at a failed check.
    void cleanup() { core::PickSol = 0; }

    // The lists depend on one another from the country down: until a country is picked the region
    // list stays empty, Save is disabled and the help mark is shown in its place.
    void opensWithOnlyTheCountriesListed()
    {
        stock::Fmirl9 w;
        showWindow(&w);
        QCOMPARE(items(w.cmbPays), (QStringList{"France", "Italie"}));
        QCOMPARE(w.cmbTer->count(), 0);
        // The exit date starts as today, written day first.
        QCOMPARE(w.txtDtSor->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        QCOMPARE(w.lblDevA->text(), QStringLiteral(" €"));
        QVERIFY(!w.btnEnregistrer->isEnabled());
        QVERIFY(w.lblHlp->isVisible());
        QVERIFY(!w.txtApres->isEnabled());
        QCOMPARE(w.sorties().count(), 0);
        // Focus settles through the event loop once the window is shown, so the check is retried.
        // The cast is there because QCOMPARE wants the same type on both sides and focusWidget()
        // returns a QWidget pointer.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.cmbPays));
    }

    // Italy holds one region, one appellation, one wine, one colour, one container and one
    // vintage: one click fills every list down to the exit types and the stock.
    void oneClickWhenEveryLevelHoldsOneValue()
    {
        stock::Fmirl9 w;
        showWindow(&w);
        pick(&w, w.cmbPays, QStringLiteral("Italie"));
        QCOMPARE(w.cmbTer->currentText(), QStringLiteral("Toscane"));
        QCOMPARE(w.cmbApp->currentText(), QStringLiteral("Chianti"));
        QCOMPARE(w.cmbCru->currentText(), QStringLiteral("Solaia"));
        QCOMPARE(w.lblArt->text(), QStringLiteral("Le"));
        QCOMPARE(w.cmbCou->currentText(), QStringLiteral("Rouge"));
        QCOMPARE(w.cmbCnt->currentText(), QStringLiteral("Magnum"));
        QCOMPARE(w.cmbMil->currentText(), QStringLiteral("2020"));
        // The balance of a line just chosen has a leading space; once a quantity has been left in
        // its box the label is plain, as in theBalanceAfterARefusedQuantity. Both forms are
        // compared literally.
        QCOMPARE(w.lblSolde->text(), QStringLiteral(" 3"));
        QCOMPARE(items(w.cmbTSo), (QStringList{"Bu", "Offert", "Vendu", "Cassé", "Perdu"}));
        QCOMPARE(items(w.cmbRng), QStringList{"Armoire"});
        QCOMPARE(w.SelSol, 3);
        // Lists that fill themselves must do so silently: a message here would mean that a level
        // in between was taken for an empty one.
        QVERIFY(mirltest::shownMessages().isEmpty());
    }

    void aVintageShowsItsStockDrinkingWindowAndClassification()
    {
        stock::Fmirl9 w;
        showWindow(&w);
        pick(&w, w.cmbPays, QStringLiteral("France"));
        // France has one region, which fills itself, but more than one appellation, so the chain
        // stops there and waits for the user.
        QCOMPARE(w.cmbTer->currentText(), QStringLiteral("Bordeaux"));
        pick(&w, w.cmbApp, QStringLiteral("Margaux"));
        QCOMPARE(w.lblTit->text(), QStringLiteral("Château"));
        // Vintages are listed newest first. With two of them nothing is chosen for the user, so
        // the balance and the dates wait for the pick.
        QCOMPARE(items(w.cmbMil), (QStringList{"2018", "2015"}));
        QVERIFY(!w.cmbMil->hasSelection());
        pick(&w, w.cmbMil, QStringLiteral("2015"));
        QCOMPARE(w.lblSolde->text(), QStringLiteral(" 5"));
        QCOMPARE(w.txtPUA->text(), QStringLiteral("50.00"));
        QCOMPARE(w.txtPUV->text(), QStringLiteral("60.00"));
        // The line holds this month as the number 202503, year times 100 plus month; the box shows
        // it as month and year.
        QCOMPARE(w.txtApres->text(), QStringLiteral("03/2025"));
        QCOMPARE(w.txtAvant->text(), QStringLiteral("12/2030"));
        QCOMPARE(w.txtGarde->text(), QStringLiteral("2035"));
        // Both peak years come from one number in the line, 2025.203: the whole part is the first
        // year, and the fraction times 10000, 2030, is the last.
        QCOMPARE(w.txtApoD->text(), QStringLiteral("2025"));
        QCOMPARE(w.txtApoF->text(), QStringLiteral("2030"));
        QCOMPARE(w.lblCla->text(), QStringLiteral("Grand cru classé"));
        QVERIFY(w.txtApres->isEnabled());
        // With the vintage the wine is settled, so the cursor goes to the next thing to choose,
        // the exit type, and from there to the quantity.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.cmbTSo));
        pick(&w, w.cmbTSo, QStringLiteral("Bu"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.txtQte));
        // Everything but the quantity is given at this point, which shows that the quantity alone
        // holds Save back.
        QVERIFY(!w.btnEnregistrer->isEnabled());
        type(&w, QStringLiteral("2"));
        QVERIFY(w.btnEnregistrer->isEnabled());
        QVERIFY(!w.lblHlp->isVisible());
    }

    void aWineWithoutStockSaysSo()
    {
        stock::Fmirl9 w;
        showWindow(&w);
        pick(&w, w.cmbPays, QStringLiteral("France"));
        pick(&w, w.cmbApp, QStringLiteral("Pauillac"));
        // Latour's only stock line holds no bottle.
        pick(&w, w.cmbMil, QStringLiteral("2015"));
        // The message is looked for among those shown and not compared with the whole list,
        // because the picks before it are not what is tested.
        QVERIFY(mirltest::shownMessages().contains(text("Fmirl90364mes")));
        // An empty balance and not " 0": the window treats the line as nothing to take from, and
        // fills in none of its dates either.
        QVERIFY(w.lblSolde->text().isEmpty());
        QVERIFY(w.txtApres->text().isEmpty());
        // BalanceAfter is a global that outlives a choice, so it has to be back at 0 and not hold
        // a figure from a line chosen earlier.
        QCOMPARE(stock::BalanceAfter, 0);
    }

    // A wine the owner holds in no stock line has no colour to offer.
    void aWineHeldInNoStockLineSaysSo()
    {
        // The wine goes into appellation 2, the Pauillac picked below, and gets no row in Solde.
        // That differs from Latour, which has a stock line with 0 bottles and so still offers a
        // vintage.
        addRow(QStringLiteral("Cru"), {{QStringLiteral("CruLib"), QStringLiteral("Lafite")},
                                       {QStringLiteral("CruLab"), QStringLiteral(" ")},
                                       {QStringLiteral("CruCom"), QStringLiteral(" ")},
                                       {QStringLiteral("Pay_Id"), 1},
                                       {QStringLiteral("Ter_Id"), 1},
                                       {QStringLiteral("App_Id"), 2},
                                       {QStringLiteral("Tit_Id"), 2},
                                       {QStringLiteral("Art_Id"), 1}});
        // The tables are opened again after the row is added, before the window reads its lists
        // from them.
        reopenTables();
        stock::Fmirl9 w;
        showWindow(&w);
        pick(&w, w.cmbPays, QStringLiteral("France"));
        pick(&w, w.cmbApp, QStringLiteral("Pauillac"));
        // Only the message caused by picking Lafite itself is to be compared below.
        mirltest::clearShownWindows();
        pick(&w, w.cmbCru, QStringLiteral("Lafite"));
        QCOMPARE(mirltest::shownMessages(), QStringList{text("Fmirl90364mes")});
        QCOMPARE(w.cmbCou->count(), 0);
        // The cursor stays on the wine list, where the choice that led nowhere can be changed.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.cmbCru));
        QVERIFY(!w.btnEnregistrer->isEnabled());
    }

    // A rack chosen before the quantity is typed asks for the quantity and stays chosen.
    void aRackChosenWithoutQuantityAsksForIt()
    {
        // The picker is ready to hand over cells, so the 0 picks at the end show that the missing
        // quantity stopped the choice, not that no cell was on offer.
        takeCellsOffered();
        stock::Fmirl9 w;
        readyToSave(w, QString());
        mirltest::clearShownWindows();
        pick(&w, w.cmbRng, QStringLiteral("Cave"));
        QCOMPARE(mirltest::shownMessages(), QStringList{text("Fmirl90388mes")});
        QCOMPARE(w.cmbRng->currentText(), QStringLiteral("Cave"));
        QCOMPARE(w.sorties().count(), 0);
    }

    // The exit of the issue: 2 bottles of a line of 5, cells A, 1 and A, 2, comment "x".
    void anExitWritesItsRowsAndFreesItsCells()
    {
        // Has to come before the rack is picked, since choosing a rack is what opens the choice of
        // cells.
        takeCellsOffered();
        stock::Fmirl9 w;
        readyToSave(w, QStringLiteral("2"));
        // A past date is typed so that the stored values can be told from today's, the date the
        // window starts with.
        typeInto(&w, w.txtDtSor, QStringLiteral("14/03/2024"));
        typeInto(&w, w.txtCom, QStringLiteral("x"));
        pick(&w, w.cmbRng, QStringLiteral("Cave"));
        QCOMPARE(w.sorties().count(), 2);
        QCOMPARE(w.lstRDt->count(), 2);
        QVERIFY(!w.cmbRng->hasSelection());
        save(w);
        // No question about missing cells comes up, because two cells are picked for two bottles.
        // anEmptyCommentWritesNoCommentRow shows the other case.
        QVERIFY(mirltest::shownMessages().isEmpty());
        QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits + 1);
        // The same date is stored three ways: as the text yyyymmdd, as the text yyyymm and as a
        // day number. They have to agree, here 20240314, 202403 and the day number of 14 March
        // 2024.
        QCOMPARE(exitValue("Dat1").toString(), QStringLiteral("20240314"));
        QCOMPARE(exitValue("Dat2").toString(), QStringLiteral("202403"));
        QCOMPARE(exitValue("Date").toDouble(), db::toDayNumber(QDate(2024, 3, 14)));
        QCOMPARE(exitValue("QtéCnt").toInt(), 2);
        QCOMPARE(exitValue("TSr_Id").toInt(), 1);
        // The prices were not typed, so the exit takes over those of the stock line.
        QCOMPARE(exitValue("PrixUn").toDouble(), 50.0);
        QCOMPARE(exitValue("PrixUV").toDouble(), 60.0);
        // The comment is a row of its own that points to its exit; Sor_Id has to hold the number
        // of the exit just written.
        QCOMPARE(cell(QStringLiteral("SELECT Sor_Id FROM CmtSor ORDER BY CSr_Id DESC")), exitValue("MvS_Id"));
        QCOMPARE(cell(QStringLiteral("SELECT CSrtxt FROM CmtSor ORDER BY CSr_Id DESC")).toString(),
                 QStringLiteral("x"));
        // 5 bottles less the 2 taken.
        QCOMPARE(line("QtéCnt").toInt(), 3);
        QCOMPARE(line("Cnd_Id").toInt(), 3);
        // The drinking window is written back with the save. Nothing was typed in those boxes, so
        // the values have to survive the trip through them: 03/2025 becomes 202503 again.
        QCOMPARE(line("Apres").toInt(), 202503);
        // 2025 plus 2030 / 10000 gives 2025.203; the last zero of 2030 does not show in the
        // number.
        QCOMPARE(line("MntOri").toDouble(), 2025.203);
        QCOMPARE(count(QStringLiteral("RDt"), QStringLiteral("Sol_Id = 1")), 0);
        QCOMPARE(count(QStringLiteral("RDt")), cellar::kCells - 2);
        // Ready for the next exit.
        QCOMPARE(w.sorties().count(), 0);
        // NbTaken is a global kept beside the window's own list of picks. Both have to be emptied,
        // or the next exit would start with cells already counted.
        QCOMPARE(stock::NbTaken, 0);
        QVERIFY(!w.cmbPays->hasSelection());
        QCOMPARE(w.cmbTer->count(), 0);
        QVERIFY(w.txtQte->text().isEmpty());
        QVERIFY(w.txtCom->text().isEmpty());
        QCOMPARE(w.txtDtSor->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        QVERIFY(!w.btnEnregistrer->isEnabled());
        QCOMPARE(stock::MainRefresh, QStringLiteral("1"));
        QVERIFY(stock::EtatRefresh);
    }

    void anEmptyCommentWritesNoCommentRow()
    {
        stock::Fmirl9 w;
        readyToSave(w, QStringLiteral("2"));
        // The answer has to be prepared before the click, because the question about the cells
        // opens while the click is still being handled.
        mirltest::answerMessage(QStringLiteral("btnNo"));
        save(w);
        QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits + 1);
        // The exit row is written without a companion in CmtSor; an empty comment does not leave
        // an empty row behind.
        QCOMPARE(count(QStringLiteral("CmtSor")), cellar::kExitComments);
        // No cell was picked: none is freed.
        QCOMPARE(count(QStringLiteral("RDt")), cellar::kCells);
    }

    // Cells picked for one wine are forgotten when another is chosen.
    void anotherWineForgetsTheCellsPicked()
    {
        takeCellsOffered();
        stock::Fmirl9 w;
        readyToSave(w, QStringLiteral("2"));
        pick(&w, w.cmbRng, QStringLiteral("Cave"));
        QCOMPARE(w.sorties().count(), 2);
        // The picks are cells of the 2015 line. Carried over to the 2018, they would free places
        // whose bottles are not the ones leaving.
        pick(&w, w.cmbMil, QStringLiteral("2018"));
        QCOMPARE(w.sorties().count(), 0);
        QCOMPARE(stock::NbTaken, 0);
        // The visible list is checked besides the picks and the global count, since the three are
        // separate and could drift apart.
        QCOMPARE(w.lstRDt->count(), 0);
    }

    // Prices typed for one stock line give way to another line's own when another vintage is
    // chosen, and to the first line's when it is chosen again.
    void anotherVintageShowsItsOwnPrices()
    {
        stock::Fmirl9 w;
        readyToSave(w, QStringLiteral("1"));
        // 44.10 and 60.50 differ from the line's own 50.00 and 60.00, so a typed price that
        // lingers is seen at once.
        typeInto(&w, w.txtPUA, QStringLiteral("44.10"));
        typeInto(&w, w.txtPUV, QStringLiteral("60.50"));
        pick(&w, w.cmbMil, QStringLiteral("2018"));
        const QString line2 = QStringLiteral("%1 %2")
                                  .arg(line("PrixUn", 2).toDouble(), 0, 'f', 2)
                                  .arg(line("PrixUV", 2).toDouble(), 0, 'f', 2);
        QCOMPARE(w.txtPUA->text() + u' ' + w.txtPUV->text(), line2);
        // Going back to the first line must read its row again; the prices typed before the detour
        // are not remembered.
        pick(&w, w.cmbMil, QStringLiteral("2015"));
        QCOMPARE(w.txtPUA->text() + u' ' + w.txtPUV->text(), QStringLiteral("50.00 60.00"));
    }

    // The same stock line chosen again in the lists starts the exit afresh: both boxes show
    // the line's own prices again, and the exit and the line are saved at them.
    void theSameLineChosenAgainShowsItsOwnPrices_data()
    {
        // Each step is written list=value, where the list is the object name of the box to pick
        // from. The steps run in order after the prices have been typed.
        QTest::addColumn<QStringList>("picks");
        QTest::newRow("the vintage") << QStringList{"cmbMil=2015"};
        // Choosing the container again starts the levels below it afresh, so the vintage has to be
        // picked again as well.
        QTest::newRow("the container") << QStringList{"cmbCnt=Bouteille", "cmbMil=2015"};
        // The detour goes through Pauillac 2015, which has no bottle. That path fills in no line,
        // and still the typed prices must not be found again on the return to Palmer.
        QTest::newRow("after a wine without stock")
            << QStringList{"cmbApp=Pauillac", "cmbMil=2015", "cmbApp=Margaux", "cmbMil=2015"};
    }
    void theSameLineChosenAgainShowsItsOwnPrices()
    {
        QFETCH(QStringList, picks);
        stock::Fmirl9 w;
        readyToSave(w, QStringLiteral("1"));
        typeInto(&w, w.txtPUA, QStringLiteral("44.10"));
        typeInto(&w, w.txtPUV, QStringLiteral("60.50"));
        for (const QString &p : picks) {
            const QString list = p.section(u'=', 0, 0);
            // The lookup goes by object name, so the names in the rows have to be those the window
            // gives its boxes. What follows the equals sign is the entry to pick.
            pick(&w, w.findChild<stock::PickBox *>(list), p.section(u'=', 1));
        }
        QCOMPARE(w.txtPUA->text() + u' ' + w.txtPUV->text(), QStringLiteral("50.00 60.00"));
        // The fresh start also drops the exit type and the quantity, so they are given again
        // before the save.
        pick(&w, w.cmbTSo, QStringLiteral("Bu"));
        typeInto(&w, w.txtQte, QStringLiteral("1"));
        mirltest::answerMessage(QStringLiteral("btnNo"));
        save(w);
        QCOMPARE(exitValue("PrixUn").toDouble(), 50.0);
        QCOMPARE(exitValue("PrixUV").toDouble(), 60.0);
        // The save writes the sale price back to the stock line too, so the typed 60.50 must not
        // reach the line through it.
        QCOMPARE(line("PrixUV").toDouble(), 60.0);
    }

    // A rack chosen again offers none of the cells picked already: each is recorded once.
    void aCellPickedTwiceIsRecordedOnce()
    {
        takeCellsOffered();
        stock::Fmirl9 w;
        // Three bottles with only two cells to pick: the exit is still one cell short after the
        // first pick, which gives a reason to choose the rack again.
        readyToSave(w, QStringLiteral("3"));
        pick(&w, w.cmbRng, QStringLiteral("Cave"));
        QCOMPARE(w.sorties().count(), 2);
        pick(&w, w.cmbRng, QStringLiteral("Cave"));
        // Recorded twice, the two cells would make four picks for three bottles, and the save
        // would look for rows it had already freed.
        QCOMPARE(w.sorties().count(), 2);
        QCOMPARE(stock::NbTaken, 2);
        // One of the three bottles has no cell, so the save asks about it; No accepts the exit as
        // it stands.
        mirltest::answerMessage(QStringLiteral("btnNo"));
        save(w);
        // 5 less 3: the balance follows the quantity, not the number of cells picked.
        QCOMPARE(line("QtéCnt").toInt(), 2);
        QCOMPARE(count(QStringLiteral("RDt"), QStringLiteral("Sol_Id = 1")), 0);
    }

    // A cell freed meanwhile: nothing is written, the cell is dropped from the picks, and
    // the exit saves once the user has decided about the missing cell.
    void aCellWithoutItsRowRollsBackAndLetsTheUserPickAgain()
    {
        takeCellsOffered();
        stock::Fmirl9 w;
        readyToSave(w, QStringLiteral("2"));
        pick(&w, w.cmbRng, QStringLiteral("Cave"));
        // One of the two cells picked loses its row after the pick and before the save, as it
        // would if it were freed from elsewhere.
        db::exec(QStringLiteral("DELETE FROM RDt WHERE Rng_Id = ? AND Lig = 'A' AND Col = '1'"),
                 {cellar::kCave});
        // Lets the program's tables see the deletion, which was made by a direct statement.
        reopenTables();
        save(w);
        QCOMPARE(mirltest::shownMessages(), QStringList{text("Fmirl91134mes")});
        // The exit, its comment, the balance and the other cell all have to be as before: a save
        // is written whole or not at all.
        QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits);
        QCOMPARE(count(QStringLiteral("CmtSor")), cellar::kExitComments);
        QCOMPARE(line("QtéCnt").toInt(), 5);
        // The one row missing is the one deleted above, so the rollback gave back cell A, 2.
        QCOMPARE(count(QStringLiteral("RDt")), cellar::kCells - 1);
        QCOMPARE(w.txtQte->text(), QStringLiteral("2"));
        // Only the cell without a row is dropped. The pick of A, 2 and the quantity of 2 stay, so
        // the user does not start over.
        QCOMPARE(w.sorties().count(), 1);
        QCOMPARE(stock::NbTaken, 1);
        // The second save has one cell for two bottles, so the question about missing cells comes
        // up; No lets it go through.
        mirltest::answerMessage(QStringLiteral("btnNo"));
        save(w);
        QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits + 1);
        QCOMPARE(line("QtéCnt").toInt(), 3);
        QCOMPARE(count(QStringLiteral("RDt"), QStringLiteral("Sol_Id = 1")), 0);
    }

    void theRackQuestionOffersTheMissingCells_data()
    {
        // The answer is the name of the button pressed. exits is the number of exits added and
        // cellsLeft the total left in RDt, so only Yes, which picks both cells of the line, lowers
        // it by 2.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("exits");
        QTest::addColumn<int>("cellsLeft");
        QTest::newRow("yes picks them") << "btnYes" << 1 << cellar::kCells - 2;
        QTest::newRow("no saves without them") << "btnNo" << 1 << cellar::kCells;
        QTest::newRow("cancel writes nothing") << "btnCancel" << 0 << cellar::kCells;
    }
    void theRackQuestionOffersTheMissingCells()
    {
        QFETCH(QString, answer);
        QFETCH(int, exits);
        QFETCH(int, cellsLeft);
        // Needed for the Yes row, where the question leads to the choice of cells; the other two
        // rows do not get that far.
        takeCellsOffered();
        stock::Fmirl9 w;
        readyToSave(w, QStringLiteral("2"));
        mirltest::answerMessage(answer);
        save(w);
        // Exactly one message: after Yes the two cells cover the quantity, so the question is not
        // put a second time.
        QCOMPARE(mirltest::shownMessages(), QStringList{text("Fmirl91212mes")});
        QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits + exits);
        QCOMPARE(count(QStringLiteral("RDt")), cellsLeft);
    }

    // Without rack positions the list holds the storage text; no cell is asked for or freed.
    void withoutRacksTheStorageTextStands()
    {
        // Set before the window is built, so that its rack list is filled with the storage text
        // from the start.
        core::PlanOn = false;
        stock::Fmirl9 w;
        readyToSave(w, QStringLiteral("2"));
        QCOMPARE(items(w.cmbRng), QStringList{"Cave"});
        pick(&w, w.cmbRng, QStringLiteral("Cave"));
        QCOMPARE(w.sorties().count(), 0);
        save(w);
        // No answer was prepared, and none is needed: without rack positions two bottles with no
        // cell picked are not a reason to ask.
        QVERIFY(mirltest::shownMessages().isEmpty());
        QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits + 1);
        QCOMPARE(count(QStringLiteral("RDt")), cellar::kCells);
    }

    // The confirmation comes once the exit is written; Save cannot be pressed again
    // before the window is cleared.
    void theConfirmationComesWithSaveDisabled()
    {
        // Turns on the message that confirms a written exit; the other tests save without touching
        // this setting.
        core::MesCnfOn = true;
        stock::Fmirl9 w;
        readyToSave(w, QStringLiteral("2"));
        mirltest::answerMessage(QStringLiteral("btnNo"));
        // Starts as true so that the test fails if the function below is not called at all.
        bool enabledMeanwhile = true;
        // Runs while the message is open, when the first click on Save has not yet returned. This
        // is the moment when a second save of the same exit would be possible.
        mirltest::whenShown(QStringLiteral("FMsg"), [&](QWidget *message) {
            enabledMeanwhile = w.btnEnregistrer->isEnabled();
            // Has no effect on a disabled button. If it did start another save, the count below
            // would be two exits more and the balance 1 instead of 3.
            w.btnEnregistrer->click();
            // Closes the message; until then the save, and with it the test, would go no further.
            QTest::keyClick(message, Qt::Key_Escape);
        });
        save(w);
        QVERIFY(!enabledMeanwhile);
        // The confirmation is the last message because the question about the missing cells was
        // put and answered before anything was written.
        QCOMPARE(mirltest::shownMessages().last(), text("Fmirl90158mes"));
        QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits + 1);
        QCOMPARE(line("QtéCnt").toInt(), 3);
    }

    void aQuantityAboveTheStockIsRefused_data()
    {
        // A quantity above the stock has a message of its own. A fraction and a negative number
        // get the one that asks for a quantity, the same as when a rack is chosen with none typed.
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("message");
        QTest::newRow("6 against 5") << "6"
                                     << "Fmirl90390mes";
        QTest::newRow("a fraction") << "1.5"
                                    << "Fmirl90388mes";
        QTest::newRow("a negative number") << "-1"
                                           << "Fmirl90388mes";
    }
    void aQuantityAboveTheStockIsRefused()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, message);
        stock::Fmirl9 w;
        readyToSave(w, quantity);
        // save() insists on an enabled button, so Save is enabled for these texts too: what the
        // quantity is worth is judged by the click, not by the typing.
        save(w);
        QVERIFY(mirltest::shownMessages().contains(text(message.toLatin1().constData())));
        QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits);
        QCOMPARE(line("QtéCnt").toInt(), 5);
        // The refused text stays in the box to be corrected.
        QCOMPARE(w.txtQte->text(), quantity);
    }

    // By keyboard: a quantity left, one above the stock refused by Save, then another left.
    // The balance shows what the field holds once it fits the stock again.
    void theBalanceAfterARefusedQuantity_data()
    {
        // balance is the label after the field is left with next: 5 less 1 gives 4, 5 less 5 is
        // shown as nothing instead of 0, and 7 does not fit, so the full stock of 5 stays.
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("balance");
        QTest::newRow("a smaller quantity") << "1"
                                            << "4";
        QTest::newRow("every bottle") << "5"
                                      << "";
        QTest::newRow("still above the stock") << "7"
                                               << "5";
    }
    void theBalanceAfterARefusedQuantity()
    {
        QFETCH(QString, next);
        QFETCH(QString, balance);
        stock::Fmirl9 w;
        showWindow(&w);
        choosePalmer2015(w);
        QCOMPARE(mirltest::focused(&w), static_cast<QWidget *>(w.txtQte));
        // Selecting everything first makes the typed keys replace the old quantity. The Tab
        // matters as much as the keys, since leaving the field is what brings the balance up to
        // date.
        const auto leaveWith = [&w](const QString &quantity) {
            mirltest::pressKey(&w, Qt::Key_A, Qt::ControlModifier);
            mirltest::typeKeys(&w, quantity);
            mirltest::pressTab(&w);
        };
        leaveWith(QStringLiteral("2"));
        QCOMPARE(w.lblSolde->text(), QStringLiteral("3"));
        // Returning backwards puts the cursor in the quantity box again, so that 6 is typed and
        // Save pressed from inside the field, without a Tab in between.
        mirltest::pressKey(&w, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(mirltest::focused(&w), static_cast<QWidget *>(w.txtQte));
        mirltest::pressKey(&w, Qt::Key_A, Qt::ControlModifier);
        mirltest::typeKeys(&w, QStringLiteral("6"));
        // The comparison below is to see the message of this save alone.
        mirltest::clearShownWindows();
        mirltest::pressAccessKey(&w, w.btnEnregistrer);
        QTRY_COMPARE(mirltest::shownMessages(), QStringList{text("Fmirl90390mes")});
        backTo(&w);
        // The refusal shows the whole stock again, and not the 3 worked out for the earlier
        // quantity of 2.
        QCOMPARE(w.lblSolde->text(), QStringLiteral("5"));
        QCOMPARE(mirltest::focused(&w), static_cast<QWidget *>(w.txtQte));
        leaveWith(next);
        QCOMPARE(w.lblSolde->text(), balance);
        // None of the rows gets as far as writing an exit; only the label changes.
        QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits);
    }

    void theExitDate_data()
    {
        QTest::addColumn<QString>("order"); // DateOrder: "E" day first, "U" month first
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("refusal"); // empty: accepted
        QTest::addColumn<QString>("stored");  // yyyymmdd when accepted
        // A wrong date gets this line alone or this line followed by a reason. The reasons tested
        // are a year too early, letters and a date still to come.
        const QString invalid = text("Fmirl90270mes");
        const QDate today = QDate::currentDate();
        QTest::newRow("29 February of a leap year") << "E"
                                                    << "29/02/2024"
                                                    << ""
                                                    << "20240229";
        // 2000 is a leap year because it divides by 400, while 1900, which divides by 100 only, is
        // not. A rule that looked at division by 4 alone would accept both.
        QTest::newRow("29 February of 2000") << "E"
                                             << "29/02/2000"
                                             << ""
                                             << "20000229";
        QTest::newRow("29 February of 1900") << "E"
                                             << "29/02/1900" << invalid << "";
        QTest::newRow("29 February of 2023") << "E"
                                             << "29/02/2023" << invalid << "";
        QTest::newRow("31 April") << "E"
                                  << "31/04/2024" << invalid << "";
        QTest::newRow("month 13") << "E"
                                  << "12/13/2024" << invalid << "";
        QTest::newRow("1799") << "E"
                              << "15/06/1799" << invalid + crlf() + text("Fmirl92880mes") << "";
        QTest::newRow("letters") << "E"
                                 << "ab/06/2024" << invalid + crlf() + text("Fmirl92878mes") << "";
        // Today is the last day accepted and tomorrow the first refused, so these two rows mark
        // the limit.
        QTest::newRow("today") << "E" << today.toString(QStringLiteral("dd/MM/yyyy")) << ""
                               << today.toString(QStringLiteral("yyyyMMdd"));
        QTest::newRow("tomorrow") << "E" << today.addDays(1).toString(QStringLiteral("dd/MM/yyyy"))
                                  << invalid + crlf() + text("Fmirl92882mes") << "";
        // An empty date is not an error: the exit is stored under today's date.
        QTest::newRow("empty") << "E"
                               << ""
                               << "" << today.toString(QStringLiteral("yyyyMMdd"));
        // The same text, 06/15/2024, is 15 June when the month comes first and is refused as month
        // 15 when the day does. The pair shows that the order is obeyed and not guessed from the
        // numbers.
        QTest::newRow("month first") << "U"
                                     << "06/15/2024"
                                     << ""
                                     << "20240615";
        QTest::newRow("month 15, day first") << "E"
                                             << "06/15/2024" << invalid << "";
        QTest::newRow("empty, month first") << "U"
                                            << ""
                                            << "" << today.toString(QStringLiteral("yyyyMMdd"));
    }
    void theExitDate()
    {
        QFETCH(QString, order);
        QFETCH(QString, date);
        QFETCH(QString, refusal);
        QFETCH(QString, stored);
        // Has to be set before the window is built: the format label is read straight after the
        // constructor, before the window is shown.
        core::DateOrder = order;
        stock::Fmirl9 w;
        QCOMPARE(w.lblFmtDtSor->text(),
                 text(order == QLatin1String("E") ? "Fmirl90464lab" : "Fmirl90358lab"));
        readyToSave(w, QStringLiteral("1"));
        typeInto(&w, w.txtDtSor, date);
        // Only an accepted date gets as far as the question about the missing cell, so only then
        // is an answer prepared.
        if (refusal.isEmpty()) mirltest::answerMessage(QStringLiteral("btnNo"));
        save(w);
        if (refusal.isEmpty()) {
            QCOMPARE(exitValue("Dat1").toString(), stored);
        } else {
            // Whole entries are compared, so a date refused for the plain reason does not pass
            // with a longer message.
            QVERIFY(mirltest::shownMessages().contains(refusal));
            QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits);
            // The wrong date stays as typed, so the user can correct it.
            QCOMPARE(w.txtDtSor->text(), date);
        }
    }

    void theDrinkingWindowAndKeepingYears_data()
    {
        // field is the object name of the box, and column the stock column that receives its
        // value. stored is a double so that one column of data serves both the whole numbers and
        // the packed peak years.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal"); // message key; empty: saved
        QTest::addColumn<QString>("column");
        QTest::addColumn<double>("stored");
        // Stored as year times 100 plus month: 2027 * 100 + 5 = 202705.
        QTest::newRow("drink after May 2027") << "txtApres"
                                              << "05/2027"
                                              << ""
                                              << "Apres" << 202705.0;
        // Emptying a box is a change like any other: the line gets 0, not its former value.
        QTest::newRow("drink after emptied") << "txtApres"
                                             << ""
                                             << ""
                                             << "Apres" << 0.0;
        QTest::newRow("drink after month 13") << "txtApres"
                                              << "13/2027"
                                              << "Fmirl90352mes"
                                              << "" << 0.0;
        // The month is valid here and the year is not; both mistakes lead to the same message when
        // saving.
        QTest::newRow("drink before 1799") << "txtAvant"
                                           << "06/1799"
                                           << "Fmirl90352mes"
                                           << "" << 0.0;
        // The year to keep the wine until is stored in the column QtéCnd.
        QTest::newRow("keeping 2040") << "txtGarde"
                                      << "2040"
                                      << ""
                                      << "QtéCnd" << 2040.0;
        QTest::newRow("keeping emptied") << "txtGarde"
                                         << ""
                                         << ""
                                         << "QtéCnd" << 0.0;
        // A year needs four digits. The keeping year and the two peak years each have their own
        // message, so the user learns which box is meant.
        QTest::newRow("keeping 203") << "txtGarde"
                                     << "203"
                                     << "Fmirl92186mes"
                                     << "" << 0.0;
        QTest::newRow("peak from 20") << "txtApoD"
                                      << "20"
                                      << "Fmirl92188mes"
                                      << "" << 0.0;
        QTest::newRow("peak to 203") << "txtApoF"
                                     << "203"
                                     << "Fmirl92190mes"
                                     << "" << 0.0;
        // Only the last year is typed, so the first keeps the line's 2025: 2025 + 2031 / 10000 =
        // 2025.2031.
        QTest::newRow("peak to alone") << "txtApoF"
                                       << "2031"
                                       << ""
                                       << "MntOri" << 2025.2031;
    }
    void theDrinkingWindowAndKeepingYears()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(QString, column);
        QFETCH(double, stored);
        stock::Fmirl9 w;
        readyToSave(w, QStringLiteral("1"));
        auto *box = w.findChild<QLineEdit *>(field);
        // A wrong name in the data would give a null pointer; the test stops here instead of
        // typing into it.
        QVERIFY(box);
        typeInto(&w, box, typed);
        mirltest::clearShownWindows();
        if (refusal.isEmpty()) mirltest::answerMessage(QStringLiteral("btnNo"));
        save(w);
        if (refusal.isEmpty()) {
            QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits + 1);
            // QCOMPARE compares doubles with a very small tolerance, so 2025.2031 and the line's
            // former 2025.203 still count as different.
            QCOMPARE(line(column.toUtf8().constData()).toDouble(), stored);
        } else {
            // A month is checked as the field is left too; the save's own message comes last.
            const QStringList shown = mirltest::shownMessages();
            QVERIFY(!shown.isEmpty());
            QCOMPARE(shown.last(), text(refusal.toLatin1().constData()));
            QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits);
            // The cursor is put on the box that was refused, ready for the correction.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(box));
        }
    }

    void aPeakYearAloneFillsBoth()
    {
        stock::Fmirl9 w;
        readyToSave(w, QStringLiteral("1"));
        // The line's 2025 is removed first, since otherwise the first year would not be missing.
        typeInto(&w, w.txtApoD, QString());
        typeInto(&w, w.txtApoF, QStringLiteral("2030"));
        mirltest::answerMessage(QStringLiteral("btnNo"));
        save(w);
        // The one year typed serves as both ends: 2030 + 2030 / 10000 = 2030.203.
        QCOMPARE(line("MntOri").toDouble(), 2030.203);
    }

    // A peak past the years the window shows, or that the stock line holds as no years,
    // leaves its boxes empty; an exit whose user typed none keeps it in the line.
    void aPeakTheWindowDoesNotShowStays_data()
    {
        // Read in the same way as the other peaks, these are 2250 to 2260 and 3001 to 3005.
        QTest::addColumn<double>("peak");
        QTest::newRow("past 2200") << 2250.226;
        QTest::newRow("past 3000") << 3001.3005;
    }
    void aPeakTheWindowDoesNotShowStays()
    {
        QFETCH(double, peak);
        // The value is put straight into the line, and the tables are opened again so that the
        // window reads it.
        db::exec(QStringLiteral("UPDATE Solde SET MntOri = ? WHERE Sol_Id = 1"), {peak});
        reopenTables();
        stock::Fmirl9 w;
        readyToSave(w, QStringLiteral("1"));
        QCOMPARE(w.txtApoD->text(), QString());
        QCOMPARE(w.txtApoF->text(), QString());
        mirltest::answerMessage(QStringLiteral("btnNo"));
        save(w);
        QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits + 1);
        // The save has to tell boxes that were empty from the start from boxes the user emptied.
        // Writing what the boxes show would replace the peak and lose it.
        QCOMPARE(line("MntOri").toDouble(), peak);
        QCOMPARE(line("Apres").toInt(), 202503);
    }

    void aFailedSaveKeepsTheExitTyped()
    {
        // Makes the database itself refuse the change to the stock line, so the save fails inside
        // its writing and not at a check beforehand. A temporary trigger belongs to this
        // connection only and does not become part of the data file.
        db::exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE UPDATE ON data.Solde "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        stock::Fmirl9 w;
        readyToSave(w, QStringLiteral("2"));
        typeInto(&w, w.txtCom, QStringLiteral("x"));
        mirltest::answerMessage(QStringLiteral("btnNo"));
        save(w);
        // Dropped before the checks: a failed check leaves the function at once, and the trigger
        // would then stay on the connection for the tests that follow.
        db::exec(QStringLiteral("DROP TRIGGER temp.refuse"));
        const QList<mirltest::ShownWindow> shown = mirltest::shownWindows();
        // Fmirl20 is the window that reports the database error here. aReadOnlyUserIsToldPlainly
        // checks that it does not appear for a mere lack of rights.
        QVERIFY(std::any_of(shown.begin(), shown.end(), [](const mirltest::ShownWindow &s) {
            return s.name == QLatin1String("Fmirl20");
        }));
        QVERIFY(w.isVisible());
        // No exit and no comment row may remain from the failed attempt, and the balance is still
        // 5.
        QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits);
        QCOMPARE(count(QStringLiteral("CmtSor")), cellar::kExitComments);
        QCOMPARE(line("QtéCnt").toInt(), 5);
        QCOMPARE(w.txtQte->text(), QStringLiteral("2"));
        QCOMPARE(w.txtCom->text(), QStringLiteral("x"));
        QCOMPARE(w.cmbMil->currentText(), QStringLiteral("2015"));
        // With everything still typed and Save enabled, the user can simply try again.
        QVERIFY(w.btnEnregistrer->isEnabled());
    }

    // The rights of a read-only user refuse the save: told in plain words, not the database's.
    void aReadOnlyUserIsToldPlainly()
    {
        stock::Fmirl9 w;
        readyToSave(w, QStringLiteral("2"));
        mirltest::clearShownWindows();
        // The rights are taken away only once the window is filled, so that the save is the first
        // thing they can refuse.
        db::UserRights = QStringLiteral("LEC");
        mirltest::answerMessage(QStringLiteral("btnNo"));
        save(w);
        // Given back before the checks, because a failed check would leave the function with the
        // rights still reduced.
        db::UserRights = QStringLiteral("ALL");
        const QList<mirltest::ShownWindow> shown = mirltest::shownWindows();
        // The absence of the error window is the point; the message checked below comes in its
        // place.
        QVERIFY(std::none_of(shown.begin(), shown.end(), [](const mirltest::ShownWindow &s) {
            return s.name == QLatin1String("Fmirl20");
        }));
        QCOMPARE(mirltest::shownMessages().last(), core::ResString(QStringLiteral("Fmirl21102mes")));
        QVERIFY(w.isVisible());
        QCOMPARE(count(QStringLiteral("Sortie")), cellar::kExits);
        QCOMPARE(line("QtéCnt").toInt(), 5);
        QCOMPARE(w.txtQte->text(), QStringLiteral("2"));
    }

    // The quantity typed once the peak years sent the cursor on goes to the quantity box,
    // though the quantity box shows the stock line's peak years again (2025 to 2030).
    void theQuantityTypedAfterThePeakYearsGoesToItsBox_data()
    {
        QTest::addColumn<QString>("peak");
        // The first four digits fill the first year and send the cursor to the last year; the next
        // four fill that one and send it on to the quantity.
        QTest::newRow("both years new") << "20262031";
        QTest::newRow("the last year as stored") << "20262030";
    }
    void theQuantityTypedAfterThePeakYearsGoesToItsBox()
    {
        QFETCH(QString, peak);
        stock::Fmirl9 w;
        // The quantity is left empty so that Save is disabled; otherwise the cursor would go from
        // the last peak year to Save instead of the quantity.
        readyToSave(w, QString());
        typeInto(&w, w.txtApoD, QString());
        // Each key goes where the cursor is when it is struck, as the user's keys do.
        for (const QChar c : peak + QStringLiteral("3")) {
            backTo(&w);
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        }
        backTo(&w);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.txtQte));
        QCOMPARE(w.txtQte->text(), QStringLiteral("3"));
        // The years typed were not saved, so entering the quantity shows the line's own again.
        // Filling these boxes from the program must not send the cursor on as typing does, or the
        // 3 would land elsewhere.
        QCOMPARE(w.txtApoD->text(), QStringLiteral("2025"));
        QCOMPARE(w.txtApoF->text(), QStringLiteral("2030"));
    }

    // A click in the quantity box keeps the cursor there while the box shows the stock
    // line's peak years again, though the years typed sent it on to Save.
    void theQuantityBoxKeepsTheCursorWhenClicked()
    {
        stock::Fmirl9 w;
        readyToSave(w, QStringLiteral("1"));
        // The fourth digit moves the cursor to the last year, which is why the next four can be
        // typed without naming a box.
        typeInto(&w, w.txtApoD, QStringLiteral("2026"));
        type(&w, QStringLiteral("2031"));
        // The quantity is already 1, so Save is enabled and is the next stop.
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.btnEnregistrer));
        click(&w, w.txtQte);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.txtQte));
        // The typed 2031 has given way to the line's 2030, which shows that the refill did take
        // place while the cursor stayed.
        QCOMPARE(w.txtApoF->text(), QStringLiteral("2030"));
    }

    // The date typed stays when the window is active again after a message.
    void theDateTypedStaysAfterAMessage()
    {
        stock::Fmirl9 w;
        showWindow(&w);
        typeInto(&w, w.txtDtSor, QStringLiteral("01/02/2024"));
        // Nothing is chosen yet, so the help mark answers with a message. Closing it makes the
        // window active again, the moment at which today's date must not be put back.
        click(&w, w.lblHlp);
        QCOMPARE(mirltest::shownMessages().size(), 1);
        backTo(&w);
        QCOMPARE(w.txtDtSor->text(), QStringLiteral("01/02/2024"));
    }

    void theHelpMarkNamesWhatIsMissing_data()
    {
        // The steps build on one another, so each row leaves exactly one thing missing, the first
        // that the help mark should name.
        QTest::addColumn<int>("chosen"); // 0 nothing, 1 the country, 2 the wine, 3 and the exit type
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("focus");
        const QString missing = text("Fmirl90134mes");
        // The message is a common beginning followed by the name of what is missing, put together
        // here in the same way.
        QTest::newRow("the country") << 0 << "" << QStringList{missing + text("Fmirl92506mes")} << "cmbPays";
        // With France chosen the region fills itself, so the appellation is the next thing
        // missing.
        QTest::newRow("the appellation")
            << 1 << "" << QStringList{missing + text("Fmirl92510mes")} << "cmbApp";
        QTest::newRow("the exit type") << 2 << "" << QStringList{missing + text("Fmirl93106mes")} << "cmbTSo";
        QTest::newRow("the quantity")
            << 3 << "" << QStringList{text("Fmirl91952mes") + text("Fmirl92678mes")} << "txtQte";
        // A quantity of 0 is not enough for Save, as the help mark still shows, but it brings no
        // message; the cursor just goes to the box.
        QTest::newRow("a quantity of 0") << 3 << "0" << QStringList{} << "txtQte";
    }
    void theHelpMarkNamesWhatIsMissing()
    {
        QFETCH(int, chosen);
        QFETCH(QString, quantity);
        QFETCH(QStringList, messages);
        QFETCH(QString, focus);
        stock::Fmirl9 w;
        showWindow(&w);
        // The comparisons are cumulative: a row with 3 goes through the country, the wine and the
        // exit type in turn.
        if (chosen >= 1) pick(&w, w.cmbPays, QStringLiteral("France"));
        if (chosen >= 2) {
            pick(&w, w.cmbApp, QStringLiteral("Margaux"));
            pick(&w, w.cmbMil, QStringLiteral("2015"));
        }
        if (chosen >= 3) {
            pick(&w, w.cmbTSo, QStringLiteral("Bu"));
            typeInto(&w, w.txtQte, quantity);
        }
        QVERIFY(w.lblHlp->isVisible());
        mirltest::clearShownWindows();
        click(&w, w.lblHlp);
        QCOMPARE(mirltest::shownMessages(), messages);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), focus);
    }

    // Typed month-and-year and year fields are checked as they fill up and send the cursor
    // on; a wrong month keeps it where it is.
    void theDrinkingWindowFieldsSendTheCursorOn_data()
    {
        // next is the object name of the widget that should have the cursor once the last key is
        // struck.
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message"); // key; empty: none
        QTest::addColumn<QString>("next");
        QTest::newRow("drink after") << "1"
                                     << "txtApres"
                                     << "06/2026"
                                     << ""
                                     << "txtAvant";
        // The message while typing is not the one given by the save: Fmirl90270mes here,
        // Fmirl90352mes in theDrinkingWindowAndKeepingYears.
        QTest::newRow("drink after month 13") << "1"
                                              << "txtApres"
                                              << "13/2026"
                                              << "Fmirl90270mes"
                                              << "txtApres";
        QTest::newRow("drink before") << "1"
                                      << "txtAvant"
                                      << "12/2031"
                                      << ""
                                      << "txtGarde";
        QTest::newRow("keeping year") << "1"
                                      << "txtGarde"
                                      << "2040"
                                      << ""
                                      << "txtApoD";
        // The year is complete at its fourth digit; a key struck after it brings no message and
        // does not move the cursor beyond the next box.
        QTest::newRow("keeping year with a fifth digit") << "1"
                                                         << "txtGarde"
                                                         << "20401"
                                                         << ""
                                                         << "txtApoD";
        QTest::newRow("peak from") << "1"
                                   << "txtApoD"
                                   << "2026"
                                   << ""
                                   << "txtApoF";
        // After the last box the cursor goes to Save if it can be pressed, and otherwise to the
        // quantity, which is what is still missing in the following row.
        QTest::newRow("peak to, Save enabled") << "1"
                                               << "txtApoF"
                                               << "2031"
                                               << ""
                                               << "btnEnregistrer";
        QTest::newRow("peak to, no quantity") << ""
                                              << "txtApoF"
                                              << "2031"
                                              << ""
                                              << "txtQte";
    }
    void theDrinkingWindowFieldsSendTheCursorOn()
    {
        QFETCH(QString, quantity);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, next);
        stock::Fmirl9 w;
        readyToSave(w, quantity);
        auto *box = w.findChild<QLineEdit *>(field);
        QVERIFY(box);
        // The box starts with the line's own value; it is emptied so that it fills up from the
        // first key, which is what sets off the check.
        typeInto(&w, box, QString());
        mirltest::clearShownWindows();
        type(&w, typed);
        if (message.isEmpty())
            QVERIFY(mirltest::shownMessages().isEmpty());
        else
            QCOMPARE(mirltest::shownMessages(), QStringList{text(message.toLatin1().constData())});
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), next);
    }

    // Entering the quantity checks the choice first.
    void theQuantityFieldWantsTheChoiceFirst_data()
    {
        QTest::addColumn<bool>("wine");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        // The row repeats the exact text, including the three dots added after the looked-up
        // words.
        QTest::newRow("no country") << false << text("Fmirl90502mes") + QStringLiteral("...") << "cmbPays";
        QTest::newRow("no exit type") << true << text("Fmirl93066mes") << "cmbTSo";
    }
    void theQuantityFieldWantsTheChoiceFirst()
    {
        QFETCH(bool, wine);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        stock::Fmirl9 w;
        showWindow(&w);
        if (wine) {
            pick(&w, w.cmbPays, QStringLiteral("France"));
            pick(&w, w.cmbApp, QStringLiteral("Margaux"));
            pick(&w, w.cmbMil, QStringLiteral("2015"));
        }
        mirltest::clearShownWindows();
        // A mere click is enough: the check runs when the box is entered, before any quantity is
        // typed.
        click(&w, w.txtQte);
        QCOMPARE(mirltest::shownMessages(), QStringList{message});
        // The cursor does not stay in the quantity box but goes to the list where the choice is
        // missing.
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), focus);
    }

    void theSideWindowsOpenOnTheChosenWine()
    {
        QString notesCaller;
        // Not the number of any wine, so the check below fails if the window was not opened.
        qint32 tastedWine = -1;
        // The side windows are replaced by small functions that record what they are given, so
        // only the way this window opens them is tested.
        mainwin::replaceWindow<QString>(QStringLiteral("FmirlB"),
                                        [&](const QString &caller) { notesCaller = caller; });
        // Reads the stock record as it stands at the moment of opening, which is how the chosen
        // wine reaches this window.
        mainwin::replaceWindow(QStringLiteral("Fmirl22"), [&] { tastedWine = db::Solde.Cru_Id; });
        // The card moves the records to another wine.
        mainwin::replaceWindow(QStringLiteral("Fmirl41"), [] {
            // Moves the shared wine record to wine 3, as browsing in the card could do. The exit
            // window works on the same record and has to bring it back.
            db::Cru.Cru_Id = 3;
            db::CruFindId(db::Cru);
        });
        stock::Fmirl9 w;
        showWindow(&w);
        pick(&w, w.cmbPays, QStringLiteral("France"));
        // A country alone is not a wine, so there is nothing yet to taste or to note.
        QVERIFY(!w.btnDegust->isEnabled());
        QVERIFY(!w.btnNotes->isEnabled());
        pick(&w, w.cmbApp, QStringLiteral("Margaux"));
        pick(&w, w.cmbMil, QStringLiteral("2015"));
        click(&w, w.btnNotes);
        QCOMPARE(notesCaller, QStringLiteral("Fmirl9"));
        // The notes find their stock line through this global, which has to be set before they
        // open.
        QCOMPARE(core::CurSol, 1);
        click(&w, w.btnDegust);
        QCOMPARE(tastedWine, 1);
        click(&w, w.btnCons);
        QCOMPARE(core::PickSol, 1);
        // Back on Palmer, wine 1, after the card had left the record on wine 3; an exit saved now
        // would otherwise go with the wrong wine record.
        QCOMPARE(db::Cru.Cru_Id, 1);
        QCOMPARE(db::Cru.CruLib.str().trimmed(), QStringLiteral("Palmer"));
    }

    void opensOnAStockLine()
    {
        // Read as the window is built, so it has to be set first.
        core::PickSol = 1;
        stock::Fmirl9 w;
        // Checked before the window is shown, so the constructor has already set it.
        QCOMPARE(core::FormCode, QStringLiteral("S9"));
        showWindow(&w);
        QCOMPARE(w.cmbPays->currentText(), QStringLiteral("France"));
        QCOMPARE(w.cmbApp->currentText(), QStringLiteral("Margaux"));
        QCOMPARE(w.cmbCru->currentText(), QStringLiteral("Palmer"));
        QCOMPARE(w.cmbCnt->currentText(), QStringLiteral("Bouteille"));
        QCOMPARE(w.cmbMil->currentText(), QStringLiteral("2015"));
        QCOMPARE(w.lblSolde->text(), QStringLiteral(" 5"));
        // Everything about the wine is known, so the cursor skips the lists and waits at the exit
        // type.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.cmbTSo));
        core::PickSol = 0;
    }
};
// The class is declared with Q_OBJECT in a .cpp file, so its moc code has to be included in this
// same file, after the class.
MIRL_TEST_CLASS(TestExitWindow)

#include "exit_window_test.moc"
