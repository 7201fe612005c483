// The rack cells of an exit, the windows the exit window opens, and its save with the reset
// for the next exit.

#include "windows/stock/exit_window.h"

#include "data/stock/entry_texts.h"

#include "data/core/app_paths.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/text_helpers.h"
#include "data/db/classifications.h"
#include "data/db/colours.h"
#include "data/db/containers.h"
#include "data/db/geography.h"
#include "data/db/large_values.h"
#include "data/db/list_fillers.h"
#include "data/db/racks.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "data/db/tasting_sheets.h"
#include "data/db/vintages.h"
#include "data/db/wine_classifications.h"
#include "data/db/wines.h"
#include "data/stock/entry_checks.h"
#include "data/stock/entry_state.h"
#include "data/stock/exit_prices.h"
#include "data/stock/exit_save.h"
#include "data/stock/exit_windows.h"
#include "data/stock/position_file.h"
#include "data/stock/rack_layout_model.h"
#include "ui/controls/window_parts.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "windows/stock/control_events.h"
#include "windows/stock/pick_box.h"
#include "windows/table/window_table.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace stock {

using namespace entrytext;

// ---- rack cells ---------------------------------------------------------------------------

namespace {

// Whether the exit's position records already hold that cell of that rack.
bool holds(const QList<RngPosRecord> &records, const RngPosRecord &cell)
{
    // Rack and cell must both match, since the same cell label can occur in more than one rack.
    return std::any_of(records.begin(), records.end(), [&cell](const RngPosRecord &r) {
        return r.Nom.str() == cell.Nom.str() && r.LigCol.str() == cell.LigCol.str();
    });
}

} // namespace

// Lets the user pick cells of the chosen rack. The cells still on offer go to the rack window
// through RngCells and NbToTake, and its answer comes back through the same two; the cells picked
// are then added to the position file, which gathers those of all racks until the save.
void Fmirl9::cmbRng_Click()
{
    core::MsgTitle.clear();
    core::Handle(FrmName, QStringLiteral("cmbRng_Click"), [this] {
        core::ErrStep = QStringLiteral("Choix d'un élément dans la liste des Emplacements");
        const qint32 quantity = quantityValue(txtQte->text());
        // Clearing the selection also ends up here without an item; just the state of the save
        // button is then brought up to date.
        if (cmbRng->hasSelection() && RngReady && core::PlanOn) {
            // The number of cells to take comes from the quantity, so it has to be typed first. A
            // negative quantity opens nothing.
            if (quantity == 0) {
                say(res("Fmirl90388mes"), core::msg::Information, shared("MMirl20072lab"));
            } else if (quantity > 0) {
                const QString rack = cmbRng->text();
                // The name goes into two records: db::Rng for the search, and RngPos, which serves
                // below as the template of each position record.
                db::Rng.Nom = rack;
                RngPos.Nom = rack;
                db::RngTmpPath = db::rngTmpPath();
                core::ErrFile = db::RngTmpPath;
                db::RngFindNom(db::Rng, true);
                const bool found = db::RngState.Status == 0 && !db::RngTmpPath.isEmpty();
                lstRDt->clear();
                if (found) {
                    const qint16 model = RackLayoutModel(db::RngTmpPath);
                    // The cells picked in an earlier opening of this exit are not offered again.
                    const QList<RngPosRecord> earlier = sorties_->readAll();
                    for (const db::PickItem &cell : db::FillRDtOfSolRng().items) {
                        RngPos.LigCol = cell.label;
                        if (!holds(earlier, RngPos)) lstRDt->addItem(cell.label);
                    }
                    if (lstRDt->count() > 0) {
                        // The list is copied after the filter above, so RngCells holds just the
                        // cells still free to pick. With none left, the rack window is not opened.
                        RngCells.clear();
                        for (int i = 0; i < lstRDt->count(); ++i)
                            RngCells.append(lstRDt->item(i)->text());
                        // The count is held in 16 bits: a quantity of 40000 is passed on as 32767.
                        NbToTake = qint16(qBound(-32768, quantity, 32767));
                        RackCount = qint16(cmbRng->count());
                        // Layout models 2 to 4 open FmirlZ41 and the others, such as 1 or 5, open
                        // FmirlZ4. The code below reads the answer at once, so it relies on this
                        // call returning after the window has closed.
                        if (!mainwin::showWindow(model >= 2 && model <= 4 ? QStringLiteral("FmirlZ41")
                                                                          : QStringLiteral("FmirlZ4")))
                            NbToTake = 9999;
                        lstRDt->clear();
                        // 9999 means that there is no answer to take over, for instance because
                        // the window could not be opened; the position file and NbTaken then keep
                        // the earlier picks.
                        if (NbToTake == 9999) {
                            lstRDt->setCurrentRow(-1);
                        } else {
                            // One record per cell: a cell picked again is not listed twice.
                            const QList<RngPosRecord> picked = sorties_->readAll();
                            for (const QString &cell : std::as_const(RngCells)) {
                                RngPos.LigCol = cell;
                                if (!holds(picked, RngPos)) sorties_->append(RngPos);
                                lstRDt->addItem(cell);
                            }
                            // The count comes from the file, not from this rack: two cells picked
                            // in one rack and one in another give 3.
                            NbTaken = sorties_->count();
                        }
                    }
                }
                // With the selection gone, the same rack can be chosen again. The handler may run
                // once more for this change, but stops at the test of hasSelection.
                cmbRng->setListIndex(-1);
            }
        }
        EnabBtnEnre();
    });
}

// ---- side actions ---------------------------------------------------------------------------

void Fmirl9::btnCons_Click()
{
    core::Handle(FrmName, QStringLiteral("btnCons_Click"), [this] {
        core::ErrStep = QStringLiteral("Clic sur le bouton Consultation");
        // The card loads a line only if PickSol is not 0, and takes the line itself from
        // db::Solde.
        core::PickSol = db::Solde.Sol_Id;
        mainwin::showWindow(QStringLiteral("Fmirl41"));
        // The card may have moved the records to another wine: they describe this one again.
        db::Pays.Pay_Id = SelPay;
        // Fmirl41::loadLine writes to these same shared records. The Sel fields belong to this
        // window, so the ids are put back from them and each record is read again.
        db::PaysFindId(db::Pays);
        db::Terroir.Ter_Id = SelTer;
        db::TerroirFindId(db::Terroir);
        db::App.App_Id = SelApp;
        db::AppFindId(db::App);
        db::Cru.Cru_Id = SelCru;
        db::CruFindId(db::Cru);
        db::Categ.Cat_Id = SelCat;
        db::CategFindId(db::Categ);
        db::Cont.Cnt_Id = SelCnt;
        db::ContFindId(db::Cont);
        db::Mill.Mil_Id = SelMil;
        db::MillFindId(db::Mill);
        db::Classement.Cla_Id = SelCla;
        db::ClassementFindId(db::Classement);
        db::ClaVinFindId(db::ClaVin);
        // The card may have changed the line's drinking window: it is shown as the data file
        // now holds it, a value the card removed included, so that the save writes what the
        // user confirmed last.
        if (readStockLine().Sol_Id != 0) {
            emptyDrinkingWindow();
            showDrinkingWindow();
        }
    });
}

void Fmirl9::btnDegust_Click()
{
    core::Handle(FrmName, QStringLiteral("btnDegust_Click"), [this] {
        core::ErrStep = QStringLiteral("Clic sur le bouton Fiche Dégustation");
        Verif_Saisie(false, false);
        // Verif_Saisie reports through InputErr: with 1, the sheet is not opened for an incomplete
        // choice.
        if (InputErr == 1) return;
        db::DegFindSolde(db::Deg);
        mainwin::showWindow(QStringLiteral("Fmirl22"));
    });
}

void Fmirl9::btnNotes_Click()
{
    core::Handle(FrmName, QStringLiteral("btnNotes_Click"), [this] {
        core::ErrStep = QStringLiteral("Clic sur le bouton btnNotes");
        Verif_Saisie(false, false);
        if (InputErr == 1) return;
        // SelSol is the line RechSolde last accepted; it is passed on through the shared current
        // id.
        core::CurSol = SelSol;
        mainwin::openWindow(QStringLiteral("FmirlB"), FrmName);
    });
}

// ---- save -----------------------------------------------------------------------------------

void Fmirl9::btnEnregistrer_Click()
{
    // A click still pending once the exit is written finds the window saving: one exit.
    if (saving_) return;
    core::MsgTitle.clear();
    core::Handle(FrmName, QStringLiteral("btnEnregistrer_Click"), [this] {
        core::ErrStep = QStringLiteral("Clic sur le bouton Enregistrer");
        // Another window may have moved db::Solde since the line was shown, so it is read again
        // from the window's own choice before the checks.
        readStockLine();
        // The order matters: saveChecks also tidies the boxes that saveExit reads, and askForCells
        // may still add cells to the position file. Either can stop the save before anything is
        // written.
        if (!saveChecks() || !askForCells()) return;
        saveExit();
    });
}

bool Fmirl9::saveChecks()
{
    Verif_Saisie(true, true);
    if (InputErr == 1) return false;
    // This check answers true when the date is refused, the opposite of saveChecks itself.
    if (Ctrl_Date_txtDtSor()) return false;
    // Gives back false so that a failed check can report, mark the box and leave the method in one
    // return statement.
    const auto warn = [this](QLineEdit *box, const QString &text, const QString &heading) {
        say(text, core::msg::Exclamation, heading);
        box->selectAll();
        focusLogged(box, box->objectName(), QStringLiteral("btnEnregistrer_Click"));
        return false;
    };
    bool ok = true;
    for (QLineEdit *box : {txtApres, txtAvant}) {
        // The conversion is called here for its ok flag alone; lineValuesOf converts the same
        // texts again for the draft.
        storedYearMonth(box->text(), &ok);
        if (!ok || !monthYearValid(box->text()))
            return warn(box, res("Fmirl90352mes"), shared("MMirl20774tit"));
    }
    for (QLineEdit *box : {txtGarde, txtApoD, txtApoF}) {
        Filling = true;
        // Trimming comes before the length test below: " 2015 " becomes "2015" and passes.
        box->setText(box->text().trimmed());
        Filling = false;
    }
    // An empty year is allowed; otherwise it takes four characters, so "2015" passes and "15" does
    // not.
    const auto year = [](QLineEdit *box) { return box->text().isEmpty() || box->text().size() == 4; };
    if (!year(txtGarde)) return warn(txtGarde, res("Fmirl92186mes"), res("Fmirl92198mes"));
    if (!year(txtApoD)) return warn(txtApoD, res("Fmirl92188mes"), res("Fmirl90280mes"));
    if (!year(txtApoF)) return warn(txtApoF, res("Fmirl92190mes"), res("Fmirl90280mes"));
    Filling = true;
    // A peak given by one year becomes a span of that single year: 2015 with an empty end is saved
    // as 2015 to 2015. With both boxes empty, neither line changes anything.
    if (txtApoD->text().isEmpty()) txtApoD->setText(txtApoF->text());
    if (txtApoF->text().isEmpty()) txtApoF->setText(txtApoD->text());
    Filling = false;
    return true;
}

// Offers to pick the missing cells when their number differs from the quantity. Cancel stops the
// save, No goes on with the cells picked so far, and Yes opens the racks one after the other.
bool Fmirl9::askForCells()
{
    const qint32 quantity = quantityValue(txtQte->text());
    // There is nothing to ask when the line has no rack in the list, the rack plan is off, or the
    // picks already match the quantity.
    if (cmbRng->count() == 0 || !core::PlanOn || quantity == NbTaken) return true;
    core::MsgTitle = res("Fmirl91232mes");
    const qint16 answer =
        core::ShowMsg(res("Fmirl91212mes"), core::msg::YesNoCancel | core::msg::Question, core::AppTitle);
    if (answer == core::msg::IdCancel) return false;
    if (answer == core::msg::IdYes) {
        // Taking the selection off first makes index 0 a real change, even if the first rack was
        // selected before.
        cmbRng->setListIndex(-1);
        // cmbRng_Click raises NbTaken as cells are picked. For a quantity of 6, a first rack
        // giving 4 and a second giving 2 end the loop, and a third is not opened.
        for (int i = 0; i < cmbRng->count() && quantity - NbTaken != 0; ++i) {
            cmbRng->setListIndex(i);
            events_->settle();
        }
    }
    // Running out of racks, or closing them without picking enough, does not stop the save.
    return true;
}

// Gathers the exit into a draft and writes it through SaveExit. The ids come from the Sel fields
// rather than from the shared records, which other windows may have moved.
void Fmirl9::saveExit()
{
    ExitDraft draft;
    draft.Cli_Id = SelCli;
    draft.Pay_Id = SelPay;
    draft.Ter_Id = SelTer;
    draft.Cat_Id = SelCat;
    draft.App_Id = SelApp;
    draft.Cru_Id = SelCru;
    draft.Mil_Id = SelMil;
    draft.Cnt_Id = SelCnt;
    draft.TSr_Id = db::TypSor.TSr_Id;
    draft.quantity = wholeQuantity(txtQte->text());
    draft.date = CheckedDate;
    const StockLineValues typed = lineValuesOf([](QLineEdit *box) { return box->text(); });
    draft.PrixUn = typed.PrixUn;
    draft.PrixUV = typed.PrixUV;
    draft.comment = txtCom->text();
    draft.Apres = typed.Apres;
    draft.Avant = typed.Avant;
    draft.keepingYear = typed.QtéCnd;
    draft.peak = typed.peak;
    // The same conversion is applied to the texts last shown by the program, so the draft holds
    // the typed and the shown values in the same form and they can be compared field by field.
    draft.shown = lineValuesOf([this](QLineEdit *box) { return shownLineText(box); });
    draft.freeCells = core::PlanOn;
    const QList<RngPosRecord> records = sorties_->readAll();
    QList<ExitCell> cells;
    // Cells are added in the order of the records, because the conflicts that come back are
    // positions in this list and are used below as indexes into records.
    for (const RngPosRecord &r : records)
        cells.append({r.Nom.str().trimmed(), r.LigCol.str()});

    saving_ = true;
    btnEnregistrer->setEnabled(false);
    // The destructor runs however the method is left, by an early return or at its end, so the
    // window cannot stay locked in its saving state. EnabBtnEnre then decides afresh whether the
    // button may be used.
    struct Done
    {
        Fmirl9 *w;
        ~Done()
        {
            w->saving_ = false;
            w->EnabBtnEnre();
        }
    } done{this};

    ExitResult result;
    core::SaveReport report;
    report.told = tellRefusedWrite;
    // Reported with the part of the save that failed; everything was rolled back.
    report.place = [] {
        return core::SavePlace{core::ErrTable, core::ErrLabel, QStringLiteral("System error ") + ExitSection};
    };
    // When the write fails, the method stops here: the boxes and the picked cells stay, and the
    // user can try again.
    if (!core::HandleSave(
            FrmName, QStringLiteral("btnEnregistrer_Click"), [&] { result = SaveExit(draft, cells); },
            report))
        return;
    if (!result.saved()) {
        // The cells that cannot be freed are dropped, so that the user picks again.
        QList<RngPosRecord> kept;
        for (qsizetype i = 0; i < records.size(); ++i) {
            // With three records and a conflict at 1, records 0 and 2 are kept.
            if (!result.conflicts.contains(qint32(i))) kept.append(records.at(i));
        }
        sorties_->rewrite(kept);
        NbTaken = sorties_->count();
        lstRDt->clear();
        say(res("Fmirl91134mes"), core::msg::Information, shared("MMirl21388tit"));
        focusLogged(cmbRng, QStringLiteral("cmbRng"), QStringLiteral("btnEnregistrer_Click"));
        return;
    }
    MainRefresh = QStringLiteral("1");
    if (core::MesCnfOn) say(res("Fmirl90158mes"), core::msg::Information, res("Fmirl90562mes"));
    // Clicks still waiting are handled now, while saving_ is true, so btnEnregistrer_Click turns
    // them away instead of writing the same exit twice.
    QApplication::processEvents();
    resetForNextExit();
}

// Turns the five drinking window boxes and the two prices into stock line values. The caller
// chooses which text is read from each box: what it holds now, or what the program last showed in
// it.
StockLineValues Fmirl9::lineValuesOf(const std::function<QString(QLineEdit *)> &text) const
{
    StockLineValues v;
    bool ok = true;
    // The ok flag is not read here; for the typed dates, saveChecks has already refused what does
    // not convert.
    v.Apres = storedYearMonth(text(txtApres), &ok).toInt();
    v.Avant = storedYearMonth(text(txtAvant), &ok).toInt();
    v.QtéCnd = quantityValue(text(txtGarde));
    v.peak = peakValue(text(txtApoD), text(txtApoF));
    v.PrixUn = TypedPrice(text(txtPUA));
    v.PrixUV = TypedPrice(text(txtPUV));
    return v;
}

void Fmirl9::resetForNextExit()
{
    // With PickSol at 0, the cascade moves the focus from list to list again.
    core::PickSol = 0;
    PreSelected = false;
    for (QLineEdit *b : {txtQte, txtCom})
        b->clear();
    for (QLineEdit *b : {txtPUA, txtPUV})
        showLineText(b, {});
    lblSolde->clear();
    btnCons->hide();
    lblArt->clear();
    lblTit->clear();
    // The selections go before InitSorties empties the lists and fills the countries again.
    for (PickBox *list : {cmbPays, cmbTer, cmbCou, cmbApp, cmbCru, cmbCnt, cmbMil})
        list->setListIndex(-1);
    InitSorties();
    emptyDrinkingWindow();
    cmbTSo->clear();
    cmbRng->clear();
    lstRDt->clear();
    RngReady = false;
    core::ClearCurrIds();
    lblCla->clear();
    Filling = true;
    txtDtSor->setText(todayText());
    Filling = false;
    focusLogged(cmbPays, QStringLiteral("cmbPays"), QStringLiteral("btnEnregistrer_Click"));
    EtatRefresh = true;
    // The rack's temporary file may not exist, as when no rack was opened, so a failure to remove
    // it does not matter.
    core::IgnoreErrors([] { QFile::remove(db::rngTmpPath()); });
    // InitSorties empties the visible list but not the position file; without this, the next exit
    // would start with the cells of the one just saved.
    sorties_->recreate();
    NbTaken = 0;
}

} // namespace stock
