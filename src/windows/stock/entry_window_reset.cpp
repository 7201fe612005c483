// The reset of the entry window's lists and fields, and the preselection of a stock line.

#include "windows/stock/entry_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/classifications.h"
#include "data/db/colours.h"
#include "data/db/containers.h"
#include "data/db/geography.h"
#include "data/db/language_labels.h"
#include "data/db/list_fillers.h"
#include "data/db/movements.h"
#include "data/db/reference_records.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "data/db/suppliers.h"
#include "data/db/titles.h"
#include "data/db/vintages.h"
#include "data/db/wines.h"
#include "data/stock/entry_checks.h"
#include "data/stock/entry_state.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/stock/pick_box.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace stock {

// Clears the lists from the given level downwards and keeps those above it. Level 0 starts again
// from the countries, 5 keeps the wine and supplier but clears the container, and 6 keeps the
// container as well. The quantity, balance, classification and rack are cleared at every level.
void Fmirl2::InitEntrées(int level)
{
    core::Handle(sForm, QStringLiteral("InitEntrées"), [this, level] {
        core::ErrStep = QStringLiteral("Sub d'initialisation des listes de la form");
        if (level < 1) {
            cmbPays->clear();
            cmbPays->fill(db::FillPays());
            cmbPays->setListIndex(-1);
        }
        if (level < 2) {
            cmbTer->clear();
            // A list that depends on another is refilled only when its parent record is known;
            // otherwise it stays empty.
            if (db::Pays.Pay_Id != 0) cmbTer->fill(db::FillTerroirOfPay());
        }
        if (level < 3) {
            cmbApp->clear();
            if (db::Terroir.Ter_Id != 0) cmbApp->fill(db::FillAppOfTer());
        }
        if (level < 4) cmbCou->clear();
        if (level < 5) {
            cmbCru->clear();
            cmbTit->clear();
            cmbTit->fill(db::FillTitre());
            cmbArt->clear();
            cmbArt->fill(db::FillArt());
            cmbFou->clear();
            txtFouAdr->clear();
            txtCom->clear();
        }
        if (level < 6) cmbCnt->clear();
        if (level < 7) cmbMil->clear();
        txtQte->clear();
        lblSolde->clear();
        btnCons->hide();
        bChargement = true;
        for (QLineEdit *b : {txtApres, txtAvant, txtGarde})
            showLineText(b, {});
        cmbCla->clear();
        // The classification list has just been emptied, so the earlier lookup no longer describes
        // what it shows.
        claLookup_.reset();
        cmbRng->clear();
        if (core::PlanOn) cmbRng->fill(db::FillRngOfCli());
        cmbLC->clear();
        bSoldeLu = false;
        core::ClearCurrIds();
        cmbRng->setEnabled(false);
        cmbLC->setEnabled(false);
        txtAchat->setText(purchaseDateText(QDate::currentDate(), core::DateOrder == QLatin1String("E")));
        bChargement = false;
        btnNotes->setEnabled(false);
        btnEtiquette->setEnabled(false);
        // Without a picked stock line the reset ends here, with the fields empty. The refusals in
        // the leaving handlers set PickSol to 0 to stop at this point.
        if (core::PickSol == 0) return;
        // From here the lists are set again from the records still held in db, so those must be
        // loaded before the reset is called.
        choose(cmbPays, db::Pays.PayLib.str());
        choose(cmbTer, db::Terroir.TerLib.str());
        choose(cmbApp, db::App.AppLib.str());
        choose(cmbCou, db::CatLibLang);
        choose(cmbCru, db::Cru.CruLib.str());
        choose(cmbFou, db::Fournisseur.FouNom.str());
        choose(cmbCnt, db::CntLibLang);
        choose(cmbMil, db::Mill.MilLib.str());
        // The balance was cleared above, so it is read again once the container and vintage are
        // back, and shown further down.
        RechSolde();
        choose(cmbCla, db::Classement.ClaLib.str());
        balanceDisplay();
        EnabBtnNotes();
        btnEtiquette->setEnabled(true);
    });
}

void Fmirl2::Init_CurrF2()
{
    core::Handle(sForm, QStringLiteral("Init_CurrF2"), [this] {
        core::ErrStep = QStringLiteral("Initialisation des zones des courants");
        lTitId = lArtId = lCruId = lMilId = lCntId = lSolId = 0;
    });
}

// A label that isn't in the list leaves the current selection as it is instead of clearing it.
void Fmirl2::choose(PickBox *list, const QString &label)
{
    const int at = list->findTrimmed(label);
    if (at >= 0) list->setListIndex(at);
}

// Walks from the picked stock line to the records it refers to, selecting each one in its list
// from the country down. A list is set after its record is loaded, because the label comes from
// that record.
void Fmirl2::preselect()
{
    db::Solde.Sol_Id = core::PickSol;
    db::SoldeFindId(db::Solde);
    // SoldePick is a separate copy of the line. RechSolde rewrites db::Solde, so the ids below are
    // taken from the copy.
    SoldePick = db::SoldeRow{};
    SoldePick.Sol_Id = core::PickSol;
    db::SoldeFindId(SoldePick);
    // The status is that of the second search, the one that filled SoldePick. When it failed, the
    // copy is blanked and the steps below work with ids of 0.
    if (db::SoldeState.Status != 0) {
        // The stock line is gone: the window says so and opens without it.
        core::MsgTitle = core::ResString(QStringLiteral("Fmirl20057tit"));
        core::ShowMsg(core::ResString(QStringLiteral("Fmirl22884mes")), core::msg::Exclamation);
        SoldePick = db::SoldeRow{};
    }
    // The entry is the window's owner's: the stock line is chosen by its wine alone.
    db::Pays.Pay_Id = SoldePick.Pay_Id;
    db::PaysFindId(db::Pays);
    choose(cmbPays, db::Pays.PayLib.str());
    db::Categ.Cat_Id = SoldePick.Cat_Id;
    db::App.App_Id = SoldePick.App_Id;
    db::AppFindId(db::App);
    // The region is taken from the appellation's record, so AppFindId has to come before
    // TerroirFindId.
    db::Terroir.Ter_Id = db::App.Ter_Id;
    db::TerroirFindId(db::Terroir);
    choose(cmbTer, db::Terroir.TerLib.str());
    choose(cmbApp, db::App.AppLib.str());
    db::CategFindId(db::Categ);
    choose(cmbCou, db::CatLibLang);
    db::Cru.Cru_Id = SoldePick.Cru_Id;
    db::CruFindId(db::Cru);
    // Title and article are reached through the wine's record and not the stock line, so they can
    // be read only after CruFindId.
    db::Titre.Tit_Id = db::Cru.Tit_Id;
    db::Art.Art_Id = db::Cru.Art_Id;
    db::TitreFindId(db::Titre);
    db::ArtFindId(db::Art);
    choose(cmbCru, db::Cru.CruLib.str());
    db::Mill.Mil_Id = SoldePick.Mil_Id;
    db::MillFindId(db::Mill);
    // The supplier of the latest entry of this wine.
    db::MvtRow &e = db::Entree;
    // The search row starts blank and is keyed by owner, wine, vintage and container. The
    // container comes from SoldePick because db::Cont isn't loaded until further down.
    e = db::MvtRow{};
    e.Cli_Id = lCliId;
    e.Pay_Id = db::Terroir.Pay_Id;
    e.Ter_Id = db::Terroir.Ter_Id;
    e.Cat_Id = db::Categ.Cat_Id;
    e.App_Id = db::App.App_Id;
    e.Cru_Id = db::Cru.Cru_Id;
    e.Mil_Id = db::Mill.Mil_Id;
    e.Cnt_Id = SoldePick.Cnt_Id;
    db::EntreeFindWineCliCnt(e);
    db::Fournisseur.Fou_Id = e.Fou_Id;
    db::FournisseurFindId(db::Fournisseur);
    choose(cmbFou, db::Fournisseur.FouNom.str());
    db::Cont.Cnt_Id = SoldePick.Cnt_Id;
    db::ContFindId(db::Cont);
    choose(cmbCnt, db::CntLibLang);
    choose(cmbMil, db::Mill.MilLib.str());
    // The container and vintage handlers overwrite db::Solde through RechSolde, so the picked line
    // is read once more to leave it current.
    db::Solde.Sol_Id = core::PickSol;
    db::SoldeFindId(db::Solde);
    core::FormCode = QStringLiteral("E2");
}

} // namespace stock
