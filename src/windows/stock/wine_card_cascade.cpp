// The wine card's cascade: each choice finds its value, forgets every choice below it, shows
// what the card can show at that level and fills the next list, whose single entry chooses
// itself; the stock line shown once the key is complete.

#include "windows/stock/wine_card.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/colours.h"
#include "data/db/containers.h"
#include "data/db/geography.h"
#include "data/db/label_pictures.h"
#include "data/db/language_labels.h"
#include "data/db/list_fillers.h"
#include "data/db/reference_records.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "data/db/titles.h"
#include "data/db/vintages.h"
#include "data/db/wines.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/stock/control_events.h"
#include "windows/stock/drinking_window_edit.h"
#include "windows/stock/pick_box.h"
#include "windows/table/window_table.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace stock {

namespace {

const QString kName = QStringLiteral("Fmirl4");

} // namespace

void Fmirl4::next(PickBox *list, const QString &step, const QString &procName)
{
    // Choosing the entry runs the next handler before setListIndex() returns, so single entries
    // nest: a country with one region and one appellation reaches the wine list while
    // cmbPays_Click() is still running. A caller must therefore have set its own id, cleared the
    // lower ones and filled the list before it calls next().
    if (list->count() == 1) {
        list->setListIndex(0);
        return;
    }
    // An empty list lands here as well as one of several entries: the focus moves to it and
    // nothing is chosen.
    core::ErrStep = step;
    core::LogOnError(kName, procName, [this, list] { events_->focusTo(list); });
}

void Fmirl4::clearTop()
{
    contents_->clearPicture();
    for (QPushButton *b : {btnDegustation, btnLivredeMirl, btnHistorique, btnNotes})
        b->setEnabled(false);
}

void Fmirl4::ClearCardWine()
{
    // What was shown of the wine before goes with it.
    for (QLabel *l : {lblTitCru, lblArtCru, lblCla, lblCom})
        l->clear();
    lblChkEff->setText(sparklingText(false, core::ResString(kName + QStringLiteral("1956lab"))));
    setDrinkingEnabled(false);
    ClearCardSolde();
}

// Empties the display only. The shared ids and db::Solde stay as they are; ShowCardSolde() is what
// brings PickSol and CurSol back in line with the choices.
void Fmirl4::ClearCardSolde()
{
    for (QLabel *l : {lblQte, lblPUA, lblPUV, lblMtA, lblMtV, lblEmpl})
        l->clear();
    drinking_->clear();
    cmbRng->clear();
    cmbLC->clear();
}

// An id of 0 means not chosen yet, so one missing level keeps the button closed. The ids are read
// from the globals, which a handler must have updated before it calls this.
void Fmirl4::EnabBtnLivre()
{
    btnLivredeMirl->setEnabled(core::CurPay > 0 && core::CurTer > 0 && core::CurCat > 0 && core::CurApp > 0 &&
                               core::CurCru > 0 && core::CurMil > 0 && core::CurCnt > 0);
}

void Fmirl4::ShowCardSolde()
{
    // Zeroed ahead of the test, so that an incomplete key or one without a line leaves no earlier
    // line behind for the windows that read these ids. showLine() sets both again when a line is
    // found.
    core::PickSol = 0;
    core::CurSol = 0;
    const bool complete = core::CurPay > 0 && core::CurTer > 0 && core::CurCat > 0 && core::CurApp > 0 &&
                          core::CurCru > 0 && core::CurMil > 0 && core::CurCnt > 0;
    // With a vintage chosen but no container, CurCnt is 0 and the work stops here without a
    // search. The figures are not touched: the handlers clear them through ClearCardSolde().
    if (!complete) {
        cmbRng->clear();
        cmbLC->clear();
        setDrinkingEnabled(false);
        return;
    }
    db::SoldeFindChoice(db::Solde);
    const bool found = db::Solde.Sol_Id != 0;
    // Also called without a line: showLine() then writes a quantity of 0 and closes the buttons
    // that need one.
    contents_->showLine(found ? &db::Solde : nullptr, true);
    // The boxes are open exactly while a line is shown: an edit always reaches that line.
    setDrinkingEnabled(found);
    if (found)
        drinking_->show(db::Solde);
    else
        drinking_->clear();
}

void Fmirl4::ShowCardEti()
{
    // A label belongs to a vintage, so no picture shows before one is chosen; the label record is
    // looked up in either case.
    contents_->showLabelPicture(cmbMil->hasSelection());
}

void Fmirl4::cmbPays_Click()
{
    core::Handle(kName, QStringLiteral("cmbPays_Click"), [this] {
        clearTop();
        lstCep->clear();
        for (PickBox *list : {cmbCou, cmbTer, cmbApp, cmbCru, cmbMil, cmbCnt})
            list->clear();
        cmbFou->clear();
        db::Pays.PayLib = cmbPays->text();
        // The country is found by the text of its entry, and Pay_Id is read from the record
        // afterwards. The list filler below takes no argument and works from shared state, so it
        // has to stay after this search.
        db::PaysFindLib(db::Pays);
        cmbTer->fill(db::FillTerroirOfPay());
        core::CurPay = db::Pays.Pay_Id;
        // All the ids below the country go back to 0 together. One left over from the former
        // choice could let ShowCardSolde() take a mixed key for a complete one.
        core::CurTer = core::CurCat = core::CurApp = core::CurTit = core::CurCru = core::CurMil =
            core::CurCnt = 0;
        core::TerroirClear();
        ClearCardWine();
        EnabBtnLivre();
        next(cmbTer, QStringLiteral("Terroir"), QStringLiteral("cmbPays_Click"));
    });
}

void Fmirl4::cmbTer_Click()
{
    core::Handle(kName, QStringLiteral("cmbTer_Click"), [this] {
        clearTop();
        lstCep->clear();
        for (PickBox *list : {cmbCou, cmbApp, cmbCru, cmbMil, cmbCnt})
            list->clear();
        cmbFou->clear();
        db::Terroir.TerLib = cmbTer->text();
        // The region is searched within the chosen country, so that two countries may each have a
        // region of the same name.
        db::Terroir.Pay_Id = db::Pays.Pay_Id;
        db::TerroirFindLibPay(db::Terroir);
        cmbApp->fill(db::FillAppOfTer());
        core::CurTer = db::Terroir.Ter_Id;
        core::CurCat = core::CurApp = core::CurTit = core::CurCru = core::CurMil = core::CurCnt = 0;
        core::AppClear();
        ClearCardWine();
        EnabBtnLivre();
        next(cmbApp, QStringLiteral("Appellation"), QStringLiteral("cmbTer_Click"));
    });
}

void Fmirl4::cmbApp_Click()
{
    core::Handle(kName, QStringLiteral("cmbApp_Click"), [this] {
        clearTop();
        for (PickBox *list : {cmbCru, cmbMil, cmbCnt, cmbCou})
            list->clear();
        cmbFou->clear();
        lstCep->clear();
        db::App.AppLib = cmbApp->text();
        db::App.Ter_Id = db::Terroir.Ter_Id;
        db::AppFindLibTer(db::App);
        cmbCru->fill(db::FillCruOfCliApp());
        core::CurApp = db::App.App_Id;
        core::CurCat = core::CurCru = core::CurTit = core::CurMil = core::CurCnt = 0;
        core::CruClear();
        ClearCardWine();
        EnabBtnLivre();
        next(cmbCru, QStringLiteral("Cru"), QStringLiteral("cmbApp_Click"));
    });
}

void Fmirl4::cmbCru_Click()
{
    core::Handle(kName, QStringLiteral("cmbCru_Click"), [this] {
        core::MsgTitle.clear();
        // showLabelPicture() reads whatever path stands here, so the former wine's path has to go
        // with it.
        db::PicPath.clear();
        contents_->clearPicture();
        lstCep->clear();
        for (PickBox *list : {cmbCou, cmbMil, cmbCnt})
            list->clear();
        cmbFou->clear();
        ClearCardWine();
        db::Cru.CruLib = cmbCru->text();
        db::Cru.App_Id = db::App.App_Id;
        db::CruFindLibApp(db::Cru);
        core::CurCru = db::Cru.Cru_Id;
        core::CurCat = core::CurMil = core::CurCnt = 0;
        db::Titre.Tit_Id = db::Cru.Tit_Id;
        db::TitreFindId(db::Titre);
        // A title stored as "." stands for none and shows as an empty label.
        const QString title = db::Titre.TitLib.str().trimmed();
        lblTitCru->setText(title == QLatin1String(".") ? QString() : title);
        db::Art.Art_Id = db::Cru.Art_Id;
        db::ArtFindId(db::Art);
        lblArtCru->setText(db::Art.ArtLib.str().trimmed());
        lblCom->setText(db::Cru.CruCom.str().trimmed());
        lblChkEff->setText(
            sparklingText(db::Cru.Eff_Chk, core::ResString(kName + QStringLiteral("1956lab"))));
        // The colour, vintage and container were just set to 0, so this call finds the key
        // incomplete: it resets the line ids, empties the rack lists and closes the date boxes.
        ShowCardSolde();
        contents_->showClassification();
        cmbCou->fill(db::FillCategOfCliCru());
        EnabBtnLivre();
        if (cmbCou->count() == 0) {
            // A wine the owner never had in stock: its identity shows, with a word why
            // nothing more does.
            core::MsgTitle = core::ResString(QStringLiteral("MMirl20064tit"));
            core::ShowMsg(core::ResString(kName + QStringLiteral("0364mes")), core::msg::Information);
            return;
        }
        next(cmbCou, QStringLiteral("Couleur"), QStringLiteral("cmbCru_Click"));
    });
}

void Fmirl4::cmbCou_Click()
{
    core::Handle(kName, QStringLiteral("cmbCou_Click"), [this] {
        contents_->clearPicture();
        db::CatLibLang = cmbCou->text();
        db::CategFindLib(db::Categ);
        core::CurCat = db::Categ.Cat_Id;
        // A new colour forgets the vintage and container chosen for the one before.
        core::CurMil = core::CurCnt = 0;
        cmbCnt->clear();
        db::Solde.Cru_Id = db::Cru.Cru_Id;
        db::Solde.App_Id = db::App.App_Id;
        db::Solde.Cat_Id = db::Categ.Cat_Id;
        // No vintage is known at this level, so only the wine, appellation and colour are set for
        // this search.
        db::SoldeFindRefsAnyMil(db::Solde);
        contents_->showGrapes(db::Cru.Cru_Id, db::Categ.Cat_Id, true);
        // showClassification() leaves the label as it is when it finds nothing, so the former text
        // has to be cleared first.
        lblCla->clear();
        ClearCardSolde();
        ShowCardSolde();
        ShowCardEti();
        contents_->showClassification();
        EnabBtnLivre();
        cmbMil->fill(db::FillMillOfCliCruCat());
        next(cmbMil, QStringLiteral("Millésime"), QStringLiteral("cmbCou_Click"));
    });
}

void Fmirl4::cmbMil_Click()
{
    // Without a selection the text would be empty and the search below would run for the vintage
    // ".".
    if (!cmbMil->hasSelection()) return;
    core::Handle(kName, QStringLiteral("cmbMil_Click"), [this] {
        const QString vintage = cmbMil->text().trimmed();
        // A blank entry stands for the vintage stored as ".".
        db::Mill.MilLib = vintage.isEmpty() ? QStringLiteral(".") : vintage;
        db::MillFindLib(db::Mill);
        core::CurMil = db::Mill.Mil_Id;
        core::CurCnt = 0;
        ClearCardSolde();
        ShowCardSolde();
        ShowCardEti();
        contents_->showClassification();
        cmbCnt->clear();
        cmbCnt->fill(db::FillContOfCliCruCatMil());
        next(cmbCnt, QStringLiteral("Contenant"), QStringLiteral("cmbMil_Click"));
        // Done after next() on purpose of the ids: if a single container chose itself, CurCnt is
        // already set and the button opens; otherwise it is 0 and the button stays closed.
        EnabBtnLivre();
    });
}

void Fmirl4::cmbCnt_Click()
{
    // The container is the last part of the key, so there is no lower id to reset and
    // ShowCardSolde() now really searches for the line.
    core::Handle(kName, QStringLiteral("cmbCnt_Click"), [this] {
        db::CntLibLang = cmbCnt->text();
        db::ContFindLib(db::Cont);
        core::CurCnt = db::Cont.Cnt_Id;
        lblCla->clear();
        ShowCardSolde();
        contents_->showClassification();
        // Has the last word over showLine(), which closes this button when no line is found: a
        // complete key is enough to open it.
        EnabBtnLivre();
    });
}

void Fmirl4::lstCep_Click()
{
    core::Handle(kName, QStringLiteral("lstCep_Click"), [this] {
        if (db::Solde.Sol_Id == 0 || db::Cru.Cru_Id == 0) return;
        // Hands the line to the window opened next, so it must be set before that call.
        core::PickSol = db::Solde.Sol_Id;
        if (!mainwin::showChosenWindow(QStringLiteral("Fmirl2C"))) return;
        // The other window may have changed the form code and the grapes, so the card's own code
        // is put back and the rows are read again.
        core::FormCode = QStringLiteral("4");
        contents_->showGrapes(db::Cru.Cru_Id, db::Categ.Cat_Id, true);
    });
}

} // namespace stock
