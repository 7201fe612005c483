// The wine choice of the exit window: the cascade of pick lists down to the vintage and the
// exit type, the stock line it finds, and the drinking window and classification shown.

#include "windows/stock/exit_window.h"

#include "data/stock/entry_texts.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/db/classifications.h"
#include "data/db/colours.h"
#include "data/db/connection.h"
#include "data/db/containers.h"
#include "data/db/exit_types.h"
#include "data/db/geography.h"
#include "data/db/language_labels.h"
#include "data/db/list_fillers.h"
#include "data/db/reference_records.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "data/db/titles.h"
#include "data/db/vintages.h"
#include "data/db/wine_classifications.h"
#include "data/db/wines.h"
#include "data/stock/entry_checks.h"
#include "data/stock/entry_state.h"
#include "data/stock/exit_windows.h"
#include "data/stock/position_file.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/stock/pick_box.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace stock {

using namespace entrytext;

namespace {

// Selects the single item of a list just filled; its handler runs at once.
void chooseSingle(PickBox *list)
{
    // A list of one item leaves nothing to choose, so the cascade goes on by itself: a country
    // with a single terroir fills the appellations in the same click. An empty list, or one of two
    // or more items, is left as it is.
    if (list->count() == 1) list->setListIndex(0);
}

} // namespace

// Brings the window to its starting state: of the cascade, just the country list is filled, since
// each lower list depends on the choice above it. SelCli is left alone, so the next exit stays
// with the same client. cmbTSo and cmbRng are not emptied here; resetForNextExit clears them after
// this call.
void Fmirl9::InitSorties()
{
    core::Handle(FrmName, QStringLiteral("InitSorties"), [this] {
        core::ErrStep = QStringLiteral("Sub d'initialisation des listes de la form");
        cmbPays->fill(db::FillPays());
        for (PickBox *list : {cmbTer, cmbCou, cmbCnt, cmbMil})
            list->clear();
        lstRDt->clear();
        // While RngReady is false, a selection in cmbRng does not open the rack window.
        // cmbMil_Click sets it to true once a vintage has been looked up.
        RngReady = false;
        core::ClearCurrIds();
        cmbApp->clear();
        cmbCru->clear();
        for (QLabel *l : {lblTit, lblArt, lblCla, lblSolde})
            l->clear();
        txtQte->clear();
        for (QLineEdit *b : {txtPUA, txtPUV})
            showLineText(b, {});
        btnCons->hide();
        emptyDrinkingWindow();
        btnDegust->setEnabled(false);
        btnNotes->setEnabled(false);
        enableDrinkingWindow(false);
        // Two sets of ids go back to zero. The shared db records feed the finds of the cascade and
        // AffMill; the Sel fields are what readStockLine builds its key from and what
        // reportMissingChoice tests against 0.
        db::Pays.Pay_Id = db::Terroir.Ter_Id = db::App.App_Id = db::Cru.Cru_Id = 0;
        db::Categ.Cat_Id = db::Cont.Cnt_Id = db::Mill.Mil_Id = 0;
        SelPay = SelTer = SelCat = SelApp = SelCru = SelMil = SelCnt = SelCla = 0;
    });
}

void Fmirl9::emptyDrinkingWindow()
{
    // Filling is true just while the code itself writes to these boxes, and has to be lowered
    // again before the user can type.
    Filling = true;
    for (QLineEdit *b : {txtApres, txtAvant, txtApoD, txtApoF, txtGarde})
        showLineText(b, {});
    Filling = false;
}

void Fmirl9::enableDrinkingWindow(bool on)
{
    for (QLineEdit *b : {txtApres, txtAvant, txtGarde, txtApoD, txtApoF})
        b->setEnabled(on);
}

void Fmirl9::forgetPicks()
{
    // The cells picked belong to the wine that was chosen: a new choice starts afresh, so
    // that a save frees only the cells of its own stock line.
    lstRDt->clear();
    // The picks live in three places, the list, the position file and NbTaken, and have to be
    // emptied together: askForCells compares the quantity with NbTaken, while saveExit sends the
    // cells of the file.
    sorties_->recreate();
    NbTaken = 0;
}

// The handlers from the country down to the vintage call this before they follow up their new
// choice, so that no quantity, balance or picked cell of the previous stock line stays beside
// another wine.
void Fmirl9::resetStockDisplay()
{
    txtQte->clear();
    lblSolde->clear();
    btnCons->hide();
    showLineText(txtPUA, {});
    // RechSolde turns back before its price comparison when the line's id is 0, so with 0 here the
    // next line found counts as a new one: both price boxes take its prices, even over typed ones.
    pricedLine_ = 0;
    cmbRng->clear();
    forgetPicks();
    lblCla->clear();
}

// ---- the cascade ----------------------------------------------------------------------

void Fmirl9::cmbPays_Click()
{
    core::Handle(FrmName, QStringLiteral("cmbPays_Click"), [this] {
        core::ErrStep = QStringLiteral("Choix d'un élément dans la liste des Pays");
        // With nothing selected, as when resetForNextExit sets the index to -1, the shared records
        // and the lists below stay untouched.
        if (!cmbPays->hasSelection()) return;
        db::Pays.PayLib = cmbPays->text();
        db::PaysFindLib(db::Pays);
        // The id is kept twice: SelPay is the window's own copy, which survives when another
        // window moves db::Pays, and core::CurPay is the shared current id.
        SelPay = core::CurPay = db::Pays.Pay_Id;
        btnDegust->setEnabled(false);
        btnNotes->setEnabled(false);
        enableDrinkingWindow(false);
        SelTer = SelCat = SelApp = SelCru = 0;
        for (PickBox *list : {cmbTer, cmbCou, cmbApp, cmbCru, cmbCnt, cmbMil, cmbTSo})
            list->clear();
        lblTit->clear();
        lblArt->clear();
        resetStockDisplay();
        emptyDrinkingWindow();
        // The filler takes no argument and works from shared state, so the country must have been
        // found before this call.
        cmbTer->fill(db::FillTerroirOfPay());
        chooseSingle(cmbTer);
        // A non-zero PickSol means that a given stock line is being dealt with; the lists are then
        // filled without moving the focus.
        if (core::PickSol == 0)
            focusLogged(cmbTer, QStringLiteral("Terroir"), QStringLiteral("cmbPays_Click"));
    });
}

void Fmirl9::cmbTer_Click()
{
    core::Handle(FrmName, QStringLiteral("cmbTer_Click"), [this] {
        core::ErrStep = QStringLiteral("Choix d'un élément dans la liste des Terroirs");
        if (!cmbTer->hasSelection()) return;
        db::Terroir.TerLib = cmbTer->text();
        // The label is looked up together with its country's id, so that two countries may have a
        // terroir of the same name. The appellation and the cru are found in the same way, each
        // under its parent's id.
        db::Terroir.Pay_Id = db::Pays.Pay_Id;
        db::TerroirFindLibPay(db::Terroir);
        SelTer = core::CurTer = db::Terroir.Ter_Id;
        btnDegust->setEnabled(false);
        btnNotes->setEnabled(false);
        enableDrinkingWindow(false);
        SelCat = SelApp = SelCru = 0;
        for (PickBox *list : {cmbCou, cmbApp, cmbCru, cmbCnt, cmbMil})
            list->clear();
        lblTit->clear();
        lblArt->clear();
        resetStockDisplay();
        emptyDrinkingWindow();
        cmbApp->fill(db::FillAppOfTer());
        // The handler of the chosen item runs inside this call, so a chain of single items is
        // followed down to the first real choice before the focus is set below.
        chooseSingle(cmbApp);
        if (core::PickSol == 0)
            focusLogged(cmbApp, QStringLiteral("Appellation"), QStringLiteral("cmbTer_Click"));
    });
}

void Fmirl9::cmbApp_Click()
{
    if (!cmbApp->hasSelection()) return;
    core::Handle(FrmName, QStringLiteral("cmbApp_Click"), [this] {
        core::ErrStep = QStringLiteral("Choix d'un élément dans la liste des appellations");
        // An item without text cannot be looked up by its label; the lists below keep their
        // content.
        if (cmbApp->text().isEmpty()) return;
        db::App.AppLib = cmbApp->text();
        db::App.Ter_Id = db::Terroir.Ter_Id;
        db::AppFindLibTer(db::App);
        SelApp = core::CurApp = db::App.App_Id;
        for (PickBox *list : {cmbCru, cmbCou, cmbCnt, cmbMil})
            list->clear();
        lblTit->clear();
        lblArt->clear();
        resetStockDisplay();
        emptyDrinkingWindow();
        cmbCru->fill(db::FillCruOfAppTer());
        chooseSingle(cmbCru);
        if (core::PickSol == 0) focusLogged(cmbCru, QStringLiteral("Cru"), QStringLiteral("cmbApp_Click"));
    });
}

void Fmirl9::cmbCru_Click()
{
    core::MsgTitle.clear();
    core::Handle(FrmName, QStringLiteral("cmbCru_Click"), [this] {
        core::ErrStep = QStringLiteral("Choix d'un élément dans la liste des Crus");
        if (!cmbCru->hasSelection()) return;
        db::Cru.CruLib = cmbCru->text();
        db::Cru.App_Id = db::App.App_Id;
        db::CruFindLibApp(db::Cru);
        SelCru = core::CurCru = db::Cru.Cru_Id;
        btnDegust->setEnabled(false);
        btnNotes->setEnabled(false);
        enableDrinkingWindow(false);
        for (PickBox *list : {cmbCou, cmbCnt, cmbMil})
            list->clear();
        resetStockDisplay();
        emptyDrinkingWindow();
        // The wine's record carries the ids of its article and its title, so both can be read as
        // soon as CruFindLibApp has filled it.
        db::Art.Art_Id = db::Cru.Art_Id;
        db::ArtFindId(db::Art);
        db::Titre.Tit_Id = db::Cru.Tit_Id;
        db::TitreFindId(db::Titre);
        lblArt->setText(db::Art.ArtLib.str().trimmed());
        const QString title = db::Titre.TitLib.str().trimmed();
        // A title stored as a single "." stands for no title and is shown as blank; other titles
        // are shown trimmed.
        lblTit->setText(title == QLatin1String(".") ? QString() : title);
        cmbCou->fill(db::FillCategOfCli());
        // Without a colour to offer, the cascade cannot go on: the user is told and, unless
        // PickSol is set, sent back to the wine list. The containers and vintages have already
        // been emptied above.
        if (cmbCou->count() == 0) {
            QApplication::beep();
            say(res("Fmirl90364mes"), core::msg::Exclamation, shared("MMirl20064tit"));
            if (core::PickSol == 0)
                focusLogged(cmbCru, QStringLiteral("Cru"), QStringLiteral("cmbCru_Click"));
            return;
        }
        cmbMil->clear();
        if (cmbCou->count() == 1) {
            // This runs cmbCou_Click at once, which fills the containers; that is why the focus
            // goes to cmbCnt and not to the colour.
            cmbCou->setListIndex(0);
            if (core::PickSol == 0)
                focusLogged(cmbCnt, QStringLiteral("Contenant"), QStringLiteral("cmbCru_Click"));
        } else if (core::PickSol == 0) {
            focusLogged(cmbCou, QStringLiteral("Couleur"), QStringLiteral("cmbCru_Click"));
        }
    });
}

void Fmirl9::cmbCou_Click()
{
    core::Handle(FrmName, QStringLiteral("cmbCou_Click"), [this] {
        core::ErrStep = QStringLiteral("Choix d'un élément dans la liste des Catégories");
        if (!cmbCou->hasSelection()) return;
        // The colour is looked up by the label in the shared CatLibLang, not by a field of the
        // record, so it has to be set before the find. The container works the same way through
        // CntLibLang.
        db::CatLibLang = cmbCou->text();
        db::CategFindLib(db::Categ);
        SelCat = db::Categ.Cat_Id;
        btnDegust->setEnabled(false);
        btnNotes->setEnabled(false);
        enableDrinkingWindow(false);
        cmbCnt->clear();
        resetStockDisplay();
        emptyDrinkingWindow();
        cmbCnt->fill(db::FillContOfCliCruCat());
        // A single container is selected at once, which runs cmbCnt_Click and fills the vintages.
        // With PickSol set it is left unselected, unlike in the lists that go through
        // chooseSingle.
        if (cmbCnt->count() == 1 && core::PickSol == 0) {
            cmbCnt->setListIndex(0);
        } else if (cmbCnt->isEnabled() && core::PickSol == 0) {
            focusLogged(cmbCnt, QStringLiteral("Contenant"), QStringLiteral("cmbCou_Click"));
        }
    });
}

void Fmirl9::cmbCnt_Click()
{
    core::Handle(FrmName, QStringLiteral("cmbCnt_Click"), [this] {
        core::ErrStep = QStringLiteral("Choix d'un élément dans la liste des Contenants");
        if (!cmbCnt->hasSelection()) return;
        db::CntLibLang = cmbCnt->text();
        db::ContFindLib(db::Cont);
        SelCnt = db::Cont.Cnt_Id;
        cmbMil->clear();
        resetStockDisplay();
        emptyDrinkingWindow();
        // AffMill reads the container from db::Cont, so it has to come after ContFindLib.
        AffMill();
        chooseSingle(cmbMil);
        if (core::PickSol == 0)
            focusLogged(cmbMil, QStringLiteral("Millésime"), QStringLiteral("cmbCnt_Click"));
    });
}

// Lists the vintages the client has stock lines for, given the wine, container and colour already
// found in the shared records. The quantity is not part of the query: a line that is down to 0
// still offers its vintage, and RechSolde turns it down once it is chosen.
void Fmirl9::AffMill()
{
    // The values follow the order of the question marks: wine, container, client, colour. DISTINCT
    // gives a vintage once even when several lines carry it, and the descending order puts "2015"
    // before "2009".
    const db::QueryRows rows = db::select(
        QStringLiteral(
            "SELECT DISTINCT Mill.MilLib FROM Solde INNER JOIN Mill ON Mill.Mil_Id = Solde.Mil_Id "
            "WHERE Solde.Cru_Id = ? AND Solde.Cnt_Id = ? AND Solde.Cli_Id = ? AND Solde.Cat_Id = ? "
            "ORDER BY Mill.MilLib DESC"),
        {db::Cru.Cru_Id, db::Cont.Cnt_Id, SelCli, db::Categ.Cat_Id});
    for (const auto &row : rows.rows)
        cmbMil->addLabel(row.at(0).toString().trimmed());
}

void Fmirl9::cmbMil_Click()
{
    core::Handle(FrmName, QStringLiteral("cmbMil_Click"), [this] {
        core::ErrStep = QStringLiteral("Choix d'un élément dans la liste des Millésimes");
        if (!cmbMil->hasSelection()) return;
        db::Mill.MilLib = cmbMil->text();
        db::MillFindLib(db::Mill);
        SelMil = db::Mill.Mil_Id;
        resetStockDisplay();
        // resetStockDisplay has just hidden the button, so this has to come after it.
        btnCons->setVisible(core::BtnCnsOn);
        emptyDrinkingWindow();
        // RechSolde fills cmbRng; with RngReady off, a selection made meanwhile does not open the
        // rack window. From here on the user's own selections do.
        RngReady = false;
        RechSolde();
        RngReady = true;
        cmbTSo->clear();
        cmbTSo->fill(db::FillTypSor());
        // RechSolde leaves 0 when there is no line or its stock is used up, and has already told
        // the user. The balance, the drinking window and the classification then stay blank.
        if (BalanceAfter == 0) return;
        lblSolde->setText(QStringLiteral(" ") + QString::number(BalanceAfter));
        showDrinkingWindow();
        AffCla();
        if (core::PickSol == 0) focusLogged(cmbTSo, QStringLiteral("cmbTSo"), QStringLiteral("cmbMil_Click"));
    });
}

// Shows the drinking window of the line in db::Solde, which RechSolde or readStockLine must have
// filled just before.
void Fmirl9::showDrinkingWindow()
{
    const db::SoldeRow &line = db::Solde;
    Filling = true;
    fillDrinkingWindow(line, txtApoD, txtApoF);
    // The exit shows no peak year past 2200, nor one of more than four characters.
    if (line.MntOri != 0) {
        for (QLineEdit *b : {txtApoD, txtApoF}) {
            // "2200" stays, "2250" is removed for its value and "20155" for its length. Emptying
            // through showLineText also makes the blank the text that shownLineText gives back, so
            // it does not pass for something the user typed.
            if (b->text().trimmed().size() > 4 || b->text().toDouble() > 2200) showLineText(b, {});
        }
    }
    Filling = false;
}

void Fmirl9::cmbTSo_Click()
{
    EnabBtnEnre();
    if (cmbTSo->hasSelection()) {
        core::Handle(FrmName, QStringLiteral("cmbTSo_Click"), [this] {
            db::TypSorLabel = cmbTSo->text().trimmed();
            // saveExit takes the exit type's id from the record found here.
            db::TypSorFindLib(db::TypSor);
        });
    }
    // The line is read again even when no type is selected, so the balance takes in the quantity
    // typed so far.
    RechSolde();
    if (cmbTSo->hasSelection()) focusLogged(txtQte, QStringLiteral("txtQte"), QStringLiteral("cmbTSo_Click"));
}

// ---- the stock line -------------------------------------------------------------------

void Fmirl9::RechSolde()
{
    core::MsgTitle.clear();
    core::Handle(FrmName, QStringLiteral("RechSolde"), [this] {
        core::ErrStep = QStringLiteral("Sub Recherche et calcul de la valeur du lblSolde");
        cmbRng->clear();
        const db::SoldeRow &line = readStockLine();
        // A line without bottles is treated like a missing one. WorkCode 99 and a balance of 0
        // record the refusal, against WorkCode 0 at the end of a successful search.
        if (line.Sol_Id == 0 || line.QtéCnt == 0) {
            reportMissingChoice(false, QStringLiteral("RechSolde"));
            WorkCode = 99;
            refusedStock_ = -1;
            BalanceAfter = 0;
            return;
        }
        const bool decimals = db::CliDevise.Decim;
        // The line is looked up again each time the quantity is entered or left: a price
        // the user typed for this same line stays the exit's; another line, or the same one
        // chosen again in the lists, shows its own.
        const bool sameLine = line.Sol_Id == pricedLine_;
        // A box is rewritten when the line is new or when its text is still the one last shown. If
        // 12.50 was shown and the user typed 14.00, a second search of the same line keeps 14.00.
        const auto showPrice = [&](QLineEdit *box, double price) {
            if (!sameLine || box->text() == shownLineText(box)) showLineText(box, priceText(price, decimals));
        };
        showPrice(txtPUA, line.PrixUn);
        // With 12 in stock and 5 typed, 7 remain. More than the stock gives a negative figure,
        // which is not 0 and so does not read as a missing line.
        BalanceAfter = line.QtéCnt - quantityValue(txtQte->text());
        showPrice(txtPUV, line.PrixUV);
        pricedLine_ = line.Sol_Id;
        btnDegust->setEnabled(true);
        btnNotes->setEnabled(true);
        enableDrinkingWindow(true);
        const QString storage = line.Empl.str().trimmed();
        // With the rack plan on, the user picks among the racks of this line; otherwise the line's
        // single storage text is shown and selected.
        if (core::PlanOn) {
            cmbRng->fill(db::FillRngOfSol());
        } else {
            cmbRng->addLabel(storage);
            // The former value is put back rather than true, because cmbMil_Click calls this
            // method with RngReady already off.
            const bool ready = RngReady;
            RngReady = false;
            cmbRng->setListIndex(0);
            RngReady = ready;
        }
        // btnNotes_Click hands this id to the notes window.
        SelSol = line.Sol_Id;
        WorkCode = 0;
        refusedStock_ = -1;
    });
}

db::SoldeRow &Fmirl9::readStockLine()
{
    // The stock line of the window's own choice, whatever the records of other windows say
    // meanwhile; blank when there is none.
    db::SoldeRow &line = db::Solde;
    // Starting from a blank row keeps fields of the previous line from mixing with the new key.
    line = db::SoldeRow{};
    line.Cli_Id = SelCli;
    line.Pay_Id = SelPay;
    line.Ter_Id = SelTer;
    line.Cat_Id = SelCat;
    line.App_Id = SelApp;
    line.Cru_Id = SelCru;
    line.Mil_Id = SelMil;
    line.Cnt_Id = SelCnt;
    db::SoldeFindKey(line);
    // After a failed find the key fields are wiped too, so callers can rely on Sol_Id being 0 when
    // there is no line. The returned reference is the shared record itself: the next find on
    // db::Solde changes it.
    if (db::SoldeState.Status != 0) line = db::SoldeRow{};
    return line;
}

// Names the first missing choice and, unless PickSol is set and alwaysFocus is false, moves the
// focus to its list.
void Fmirl9::reportMissingChoice(bool alwaysFocus, const QString &procName)
{
    struct Missing
    {
        qint32 id;
        const char *key;
        const char *heading;
        PickBox *list;
        const char *step;
    };
    // The order is that of the cascade, because the loop stops at the first id of 0: with both the
    // wine and the vintage missing, just the wine is reported, as the vintage cannot be chosen
    // before it.
    const Missing table[] = {
        {SelPay, "Fmirl92506mes", "MMirl21992tit", cmbPays, "Pays"},
        {SelTer, "Fmirl92508mes", "MMirl20786tit", cmbTer, "Terroir"},
        {SelApp, "Fmirl92510mes", "MMirl20060tit", cmbApp, "Appellation"},
        {SelCru, "Fmirl92666mes", "MMirl20064tit", cmbCru, "Cru"},
        {SelCat, "Fmirl92670mes", "MMirl20058tit", cmbCou, "Couleur"},
        {SelCnt, "Fmirl92672mes", "MMirl20068tit", cmbCnt, "Contenant"},
        {SelMil, "Fmirl92674mes", "MMirl20070tit", cmbMil, "Millésime"},
    };
    QApplication::beep();
    bool found = false;
    for (const Missing &m : table) {
        if (m.id != 0) continue;
        say(res("Fmirl90134mes") + res(m.key), core::msg::Information, shared(m.heading));
        if (core::PickSol == 0 || alwaysFocus) focusLogged(m.list, QLatin1String(m.step), procName);
        found = true;
        break;
    }
    // Everything is chosen, so the fault is not a missing pick: the client has no such line, or
    // its stock is 0.
    if (!found) say(res("Fmirl90364mes"), core::msg::Exclamation, res("Fmirl90153tit"));
}

void Fmirl9::AffCla()
{
    core::Handle(FrmName, QStringLiteral("AffCla"), [this] {
        core::ErrStep = QStringLiteral("Sub Affichage du Classement");
        db::ClaVinRow &wine = db::ClaVin;
        // The key has no container: the classification belongs to the wine and its vintage,
        // whatever the bottle size.
        wine = db::ClaVinRow{};
        wine.Pay_Id = SelPay;
        wine.Ter_Id = SelTer;
        wine.Cat_Id = SelCat;
        wine.App_Id = SelApp;
        wine.Cru_Id = SelCru;
        wine.Mil_Id = SelMil;
        db::ClaVinFindWine(wine);
        // Without a classification the label stays blank, as resetStockDisplay left it.
        if (wine.Cla_Id == 0) return;
        db::Classement.Cla_Id = wine.Cla_Id;
        db::ClassementFindId(db::Classement);
        lblCla->setText(db::Classement.ClaLib.str().trimmed());
        // btnCons_Click uses this id to restore db::Classement after the card has been open.
        SelCla = wine.Cla_Id;
    });
}

} // namespace stock
