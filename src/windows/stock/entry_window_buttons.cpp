// The buttons of the entry window that open another window about the wine on screen:
// its consultation card, its label pictures and its notes.

#include "windows/stock/entry_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/db/classifications.h"
#include "data/db/colours.h"
#include "data/db/containers.h"
#include "data/db/geography.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/db/suppliers.h"
#include "data/db/vintages.h"
#include "data/db/wine_classifications.h"
#include "data/db/wines.h"
#include "data/stock/entry_state.h"
#include "ui/frame/frame.h"
#include "ui/frame/window_geometry.h"
#include "ui/messages/error_guard.h"
#include "windows/table/window_table.h"

namespace stock {

void Fmirl2::btnCons_Click()
{
    // Tested before anything is changed: when the window is not available, the click does nothing
    // and PickSol keeps its value.
    if (!mainwin::hasWindow(QStringLiteral("Fmirl41"))) return;
    core::Handle(sForm, QStringLiteral("btnCons_Click"), [this] {
        core::ErrStep = QStringLiteral("Clic sur le bouton Consultation");
        // Names the stock line for the card. Form_Activate() reads the same variable afterwards
        // and leaves the focus alone when it is 0.
        core::PickSol = db::Solde.Sol_Id;
        mainwin::showWindow(QStringLiteral("Fmirl41"));
        Form_Activate();
        // Set again after the card was shown, so that an error while the records are read back is
        // logged under this step and not under an earlier one.
        core::ErrStep = QStringLiteral("Clic sur le bouton Consultation. Après FMirl41");
        core::ErrLabel = QStringLiteral("Trt_Err");
        // The card may have read another wine into the records: they describe this one again.
        db::Pays.Pay_Id = lPayId;
        // The ids come from the window's own members, which keep its choices apart from the shared
        // rows. Each id goes into its row before the row is looked up by it; the other way round,
        // the lookup would use the id the card left there.
        db::PaysFindId(db::Pays);
        db::Terroir.Ter_Id = lTerId;
        db::TerroirFindId(db::Terroir);
        db::App.App_Id = lAppId;
        db::AppFindId(db::App);
        db::Cru.Cru_Id = lCruId;
        db::CruFindId(db::Cru);
        db::Fournisseur.Fou_Id = lFouId;
        db::FournisseurFindId(db::Fournisseur);
        db::Categ.Cat_Id = lCatId;
        db::CategFindId(db::Categ);
        db::Cont.Cnt_Id = lCntId;
        db::ContFindId(db::Cont);
        db::Mill.Mil_Id = lMilId;
        db::MillFindId(db::Mill);
        db::Classement.Cla_Id = lClaId;
        db::ClassementFindId(db::Classement);
        db::ClaVinFindId(db::ClaVin);
    });
}

void Fmirl2::btnEtiquette_Click()
{
    if (!mainwin::hasWindow(QStringLiteral("FmirlN"))) return;
    core::Handle(sForm, QStringLiteral("btnEtiquette_Click"), [this] {
        core::ErrStep = QStringLiteral("Clic sur le bouton 'Etiquette'");
        // The label window shows the wine chosen here, which may have no stock line yet.
        core::CurPay = lPayId;
        core::CurTer = lTerId;
        core::CurCat = lCatId;
        core::CurApp = lAppId;
        core::CurCru = lCruId;
        core::CurMil = lMilId;
        frame->State.SavedTop = frame::roundEven(frame::windowTop(this));
        frame->State.SavedLeft = frame::roundEven(frame::windowLeft(this));
        mainwin::showWindow(QStringLiteral("FmirlN"));
        // This handler does not set PickSol, so the focus goes to the quantity only when a stock
        // line was picked before.
        Form_Activate();
    });
}

void Fmirl2::btnNotes_Click()
{
    core::Handle(sForm, QStringLiteral("btnNotes_Click"), [this] {
        core::ErrStep = QStringLiteral("Clic sur le bouton btnNotes");
        // False leaves the quantity out of the check: the notes open before any bottle is counted,
        // but not while a required list is without a choice.
        Verif_Saisie(false);
        if (InputErr != 0 || !mainwin::hasWindow(QStringLiteral("FmirlB"))) return;
        frame->State.SavedTop = frame::roundEven(frame::windowTop(this));
        frame->State.SavedLeft = frame::roundEven(frame::windowLeft(this));
        // The notes window is given the stock line's id, where the label window gets the six ids
        // of the wine.
        core::CurSol = lSolId;
        mainwin::openWindow(QStringLiteral("FmirlB"), sForm);
        Form_Activate();
    });
}

} // namespace stock
