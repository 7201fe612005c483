// The save of the entry window: the input checked once more, the entry written in one
// transaction, the coupons offered, and the window emptied for the next entry.

#include "windows/stock/entry_window.h"

#include "data/stock/entry_texts.h"

#include "data/core/app_paths.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/db_error.h"
#include "data/db/language_labels.h"
#include "data/db/large_values.h"
#include "data/db/reference_records.h"
#include "data/db/titles.h"
#include "data/db/wines.h"
#include "data/stock/entry_checks.h"
#include "data/stock/entry_save.h"
#include "data/stock/entry_state.h"
#include "data/stock/exit_prices.h"
#include "data/stock/position_file.h"
#include "ui/controls/window_parts.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "ui/printing/printer.h"
#include "ui/stock/entry_coupons.h"
#include "windows/stock/control_events.h"
#include "windows/stock/pick_box.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>

namespace stock {

using namespace entrytext;

namespace {

// The drinking-window month prepared for the save; false when it is not a month.
bool preparedMonth(const QString &text, qint32 *value)
{
    // The value is written on a refusal too, as 0, which is why lineValuesOf can ignore the
    // result. A text accepted with an empty stored form also gives 0, so a true result with 0
    // means that no month is set.
    bool ok = false;
    const QString t = storedYearMonth(text, &ok);
    *value = ok && !t.isEmpty() ? t.toInt() : 0;
    return ok;
}

} // namespace

// Stops at the first box refused, with its text selected and the focus on it, so that one message
// is shown per click. It also rewrites the year boxes, trimmed and with the peak completed. It
// must therefore run before prepareDraft, which reads the same boxes.
bool Fmirl2::checkDrinkingWindow()
{
    core::ErrStep = QStringLiteral("Click sur Enregistrer: Contrôle des dates 'à consommer'");
    qint32 month = 0;
    for (QLineEdit *box : {txtApres, txtAvant}) {
        if (!preparedMonth(box->text(), &month)) {
            say(res("Fmirl20352mes"), core::msg::Exclamation, shared("MMirl20774tit"));
            box->selectAll();
            core::ErrStep = box->objectName();
            focusTo(box);
            return false;
        }
    }
    // Each year box is tied to its own message, and the order here decides which one is told
    // first.
    const std::pair<QLineEdit *, const char *> years[] = {
        {txtGarde, "Fmirl22186mes"}, {txtApo1, "Fmirl22188mes"}, {txtApo2, "Fmirl22190mes"}};
    for (const auto &[box, key] : years) {
        // The trimmed text is put back in the box because the length test and the later reading
        // both take it from there. " 2015 " becomes "2015" and passes, "15" is refused, and a
        // blank box passes as no year.
        box->setText(box->text().trimmed());
        if (!box->text().isEmpty() && box->text().size() != 4) {
            QApplication::beep();
            say(res(key), core::msg::Exclamation, shared("MMirl20774tit"));
            box->selectAll();
            core::ErrStep = box->objectName();
            focusTo(box);
            return false;
        }
    }
    // A single peak year stands for both.
    if (txtApo1->text().isEmpty() && !txtApo2->text().isEmpty()) txtApo1->setText(txtApo2->text());
    // With 2020 in txtApo1 and nothing in txtApo2, both end at 2020. Two blank boxes match neither
    // test and stay blank, and two different years are left as typed.
    if (!txtApo1->text().isEmpty() && txtApo2->text().isEmpty()) txtApo2->setText(txtApo1->text());
    return true;
}

// An id of 0 means that nothing was chosen for that list. The first 0 met ends the check with a
// message built from its label. lClaId and lCndId are not in the table, so a 0 in either does not
// stop the save here.
bool Fmirl2::checkRequiredIds()
{
    struct Required
    {
        qint32 id;
        QString label;
        // Null goes with a null focus: the text is converted only when there is a control to send
        // the focus to.
        const char *step;
        // Null in the owner's row, which has no list in this table: the message is shown and the
        // focus stays where it is.
        QWidget *focus;
    };
    // The order of the rows is the order in which missing choices are told. With both the country
    // and the vintage missing, the country is named first and the vintage at the next click.
    const Required ids[] = {
        {lCliId, res("Fmirl22698mes"), nullptr, nullptr},
        {lPayId, shared("MMirl21992tit"), "Pays", cmbPays},
        {lTerId, shared("MMirl20786tit"), "Terroir", cmbTer},
        {lCatId, shared("MMirl20058tit"), "Couleur", cmbCou},
        {lAppId, shared("MMirl20060tit"), "cmbApp", cmbApp},
        {lCruId, shared("MMirl20064tit"), "Cru", cmbCru},
        {lMilId, shared("MMirl20070tit"), "Millésime", cmbMil},
        {lCntId, shared("MMirl20068tit"), "Contenant", cmbCnt},
        {lFouId, shared("MMirl20772tit"), "Fournisseur", cmbFou},
    };
    for (const Required &r : ids) {
        if (r.id != 0) continue;
        say(res("Fmirl22386mes") + u' ' + r.label + res("Fmirl22392mes"), core::msg::OK,
            res("Fmirl20562mes"));
        if (r.focus) focusLogged(r.focus, QString::fromUtf8(r.step), QStringLiteral("btnEnregistrer_Click"));
        return false;
    }
    return true;
}

// True lets the save go on, false keeps the entry open. For 12 bottles, 14 cells are cleared and
// chosen again, 12 pass without a question, and 5 bring up the question whether to place the rest.
bool Fmirl2::askPlacement()
{
    const qint32 quantity = wholeQuantity(txtQte->text());
    if (NbPlaced > quantity) {
        // Cells chosen for more bottles than the entry holds: they are chosen again.
        say(res("Fmirl22886mes"), core::msg::Exclamation, shared("MMirl21388tit"));
        clearPositions();
        cmbRng->setEnabled(true);
        focusLogged(cmbRng, QStringLiteral("Rangement"), QStringLiteral("btnEnregistrer_Click"));
        return false;
    }
    // Without the plan, or with no rack in the list, there is nowhere to place a bottle, so the
    // question is left out and the entry may be saved unplaced.
    if (quantity == NbPlaced || !core::PlanOn || cmbRng->count() == 0) return true;
    core::MsgTitle = shared("MMirl21388tit");
    const qint16 answer = core::ShowMsg(NbPlaced == 0 ? res("Fmirl21318mes") : res("Fmirl22844mes"),
                                        core::msg::YesNoCancel | core::msg::Question, core::AppTitle);
    // Cancel leaves the entry as it was, its cells and the quantity to be changed back.
    if (answer == core::msg::IdCancel) return false;
    // No saves the entry with the cells it has. Those already chosen stay in the positions file,
    // which the save still reads, so 5 cells for 12 bottles are passed on as 5 records.
    if (answer == core::msg::IdNo) {
        bRngChoisi = false;
        return true;
    }
    // With several racks the choice is the user's, so the save stops on the rack list and has to
    // be clicked again.
    if (cmbRng->count() != 1) {
        say(res("Fmirl21320mes"), core::msg::Exclamation, shared("MMirl21388tit"));
        cmbRng->setEnabled(true);
        focusLogged(cmbRng, QStringLiteral("Rangement"), QStringLiteral("btnEnregistrer_Click"));
        return false;
    }
    // The one rack becomes the list's choice, which opens its cell picker.
    cmbRng->setEnabled(true);
    // The selection is emptied first so that index 0 is chosen anew even when the one rack was
    // selected already.
    cmbRng->setListIndex(-1);
    cmbRng->setListIndex(0);
    // The save may continue at once, because the positions file is read later, inside the guarded
    // write, and so holds whatever was chosen here.
    return true;
}

// Gathers the ids, the boxes and the current records into the draft, so that SaveEntry need not
// read the window. It returns false only for the currencies. By then db::Cru, and db::Titre when a
// title is selected, may already have been replaced in memory.
bool Fmirl2::prepareDraft(EntryDraft *draft)
{
    core::ErrStep = QStringLiteral("Click sur Enregistrer: Début chargement Cru");
    // The wine is written back when its comment, article or title is not the stored one.
    db::CruRow stored;
    // The row is read afresh by its id because the title and article lists write into db::Cru as
    // they are used. Compared with db::Cru itself, such a change would not show as a difference.
    stored.Cru_Id = db::Cru.Cru_Id;
    db::CruFindId(stored);
    db::CruRow wine = stored;
    // The box is the wine's comment, shown when the wine was chosen: a box the user emptied
    // clears the stored comment, as a changed box replaces it.
    wine.CruCom = txtCom->text().trimmed();
    // An article id of 0 means none is current, and the wine then keeps its stored article.
    if (db::Art.Art_Id != 0) wine.Art_Id = db::Art.Art_Id;
    // The lookup works on a local row. When the title is not found, both db::Titre and the wine's
    // stored title id stay as they are.
    if (cmbTit->hasSelection()) {
        db::TitreRow title;
        title.TitLib = cmbTit->itemText(cmbTit->listIndex());
        db::TitreFindLib(title);
        if (db::TitreState.Status == 0) {
            db::Titre = title;
            wine.Tit_Id = title.Tit_Id;
        }
    }
    // Both comments are trimmed, so blanks around the stored text do not count as a change.
    // Without a difference draft->wine is left unset.
    if (wine.CruCom.trimmed() != stored.CruCom.trimmed() || wine.Art_Id != stored.Art_Id ||
        wine.Tit_Id != stored.Tit_Id)
        draft->wine = wine;
    // The current record takes the comment, article and title of this entry whether or not the
    // wine has to be written back.
    db::Cru = wine;

    // The currency the prices were typed in, and the owner's.
    db::DeviseRow entryCurrency;
    // The lookup runs only with a currency selected. Otherwise entryCurrency keeps its initial
    // values and the entry is refused below.
    const bool currencyKnown = cmbDev->hasSelection() && findCurrency(cmbDev->text(), &entryCurrency);
    // The owner's rate has to be above 0 unless both codes are the same: prices typed in the
    // owner's own currency pass with a rate of 0.
    const bool ownerKnown =
        db::CliDevise.Taux > 0 || entryCurrency.DevCod.str() == db::CliDevise.DevCod.str();
    if (!currencyKnown || !ownerKnown) {
        say(res("Fmirl22888mes"), core::msg::Exclamation, res("Fmirl20286mes"));
        focusLogged(cmbDev, QStringLiteral("cmbDev"), QStringLiteral("btnEnregistrer_Click"));
        return false;
    }
    draft->prices =
        convertPrices(TypedPrice(txtPUA->text()), TypedPrice(txtPUV->text()), entryCurrency, db::CliDevise);

    draft->Cli_Id = lCliId;
    draft->Pay_Id = lPayId;
    draft->Ter_Id = lTerId;
    draft->Cat_Id = lCatId;
    draft->App_Id = lAppId;
    draft->Cru_Id = lCruId;
    draft->Mil_Id = lMilId;
    draft->Cnt_Id = lCntId;
    draft->Cnd_Id = lCndId;
    draft->Fou_Id = lFouId;
    draft->Cla_Id = lClaId;
    draft->quantity = wholeQuantity(txtQte->text());
    // The date comes from the member and not from the box, after Ctrl_Date_txtAchat has accepted
    // the input earlier in the click.
    draft->date = CheckedDate;
    // The same conversion is run on the typed texts and, for draft->shown, on the texts
    // shownLineText gives. The two sets can be compared value by value only as long as both go
    // through lineValuesOf.
    const StockLineValues typed = lineValuesOf([](QLineEdit *box) { return box->text(); });
    draft->Apres = typed.Apres;
    draft->Avant = typed.Avant;
    draft->keepingYear = typed.QtéCnd;
    draft->peak = typed.peak;
    draft->shown = lineValuesOf([this](QLineEdit *box) { return shownLineText(box); });
    draft->storage = cmbRng->text().trimmed();
    draft->placeCells = core::PlanOn;
    return true;
}

// The caller supplies how a box is read, and this method only converts. A month that cannot be
// read becomes 0 without a message, since checkDrinkingWindow has refused such a text before the
// save gets here.
StockLineValues Fmirl2::lineValuesOf(const std::function<QString(QLineEdit *)> &text) const
{
    StockLineValues v;
    preparedMonth(text(txtApres), &v.Apres);
    preparedMonth(text(txtAvant), &v.Avant);
    // QtéCnd carries the keeping year in this structure; prepareDraft copies it to keepingYear.
    v.QtéCnd = quantityValue(text(txtGarde));
    v.peak = peakValue(text(txtApo1), text(txtApo2));
    v.PrixUn = TypedPrice(text(txtPUA));
    v.PrixUV = TypedPrice(text(txtPUV));
    return v;
}

// Takes the places of the refused records in the positions file, in ascending order. The entry
// stays in the window with its remaining cells, ready for another click.
void Fmirl2::afterTakenCells(const QList<qint32> &taken)
{
    // The indexes refer to the list the save has just read, so the file must still hold the same
    // records in the same order.
    QList<RngPosRecord> records = EntreesFile().readAll();
    QStringList names;
    for (const qint32 i : taken)
        names.append(records.at(i).Nom.trimmed() + QStringLiteral(" : ") + records.at(i).LigCol.trimmed());
    say(res("Fmirl21144mes") + kCrLf + names.join(kCrLf), core::msg::OK, shared("MMirl21388tit"));
    core::ErrStep = QStringLiteral("Rangement, cmbRng invalide");
    // Removal runs from the last index to the first. With 1 and 3 taken out of five records, 3
    // goes first and 0, 2 and 4 remain; starting with 1 would shift the others and make 3 point at
    // the former 4.
    core::LogOnError(sForm, QStringLiteral("btnEnregistrer_Click"), [&] {
        // The cells that cannot be had are dropped: the others stay chosen.
        for (qsizetype i = taken.size() - 1; i >= 0; --i)
            records.removeAt(taken.at(i));
        // The file and NbPlaced change together, since askPlacement trusts the count. Six cells
        // less two taken leave 4, and the next click finds fewer cells than bottles and asks
        // again.
        EntreesFile().rewrite(records);
        NbPlaced = qint32(records.size());
        bRngChoisi = false;
        cmbLC->clear();
        cmbRng->setEnabled(true);
        focusTo(cmbRng);
    });
}

// The checks and the draft come first, under one guard, then the write under another. Each early
// return leaves the typed entry in place; only a completed save reaches the coupons and
// resetAfterSave.
void Fmirl2::btnEnregistrer_Click()
{
    core::MsgTitle.clear();
    EntryDraft draft;
    // Becomes true only through prepareDraft, so a refused check, or an error that ends the
    // guarded block, leaves it false and nothing is written.
    bool ready = false;
    const QString proc = QStringLiteral("btnEnregistrer_Click");
    core::Handle(sForm, proc, [&] {
        core::ErrStep = QStringLiteral("Click sur Enregistrer");
        core::ErrStep = QStringLiteral("Click sur Enregistrer: Verif_Saisie(True)");
        Verif_Saisie(true);
        if (InputErr != 0) return;
        core::ErrStep = QStringLiteral("Click sur Enregistrer: Format Dates");
        // This check answers the other way round from those below: true means that the date was
        // refused.
        if (Ctrl_Date_txtAchat()) return;
        // The tests stop at the first refusal. askPlacement comes last because it may open the
        // cell picker, which is pointless while another field is still missing.
        if (!checkDrinkingWindow() || !checkRequiredIds() || !askPlacement()) return;
        ready = prepareDraft(&draft);
    });
    if (!ready) return;

    // Declared outside the guarded write because the number of records read is compared with the
    // quantity after the save.
    QList<RngPosRecord> positions;
    SaveResult result;
    core::SaveReport report;
    // Rolled back: the window keeps the entry as typed.
    report.told = tellRefusedWrite;
    // The text is built when the report asks for it, so it names the step reached at that moment
    // and not the one current here.
    report.place = [] {
        const QString step = db::LoginOn ? res("Fmirl21120mes") + kCrLf + core::ErrStep
                                         : QStringLiteral("System error ") + core::ErrStep;
        return core::SavePlace{SaveSection, QStringLiteral("Transaction_Error"), step};
    };
    const bool saved = core::HandleSave(
        sForm, proc,
        [&] {
            // Read inside the guard, so that a positions file that cannot be read is reported as a
            // failed save and SaveEntry is not called.
            if (draft.placeCells) positions = EntreesFile().readAll();
            result = SaveEntry(draft, positions);
        },
        report);
    if (!saved) return;
    // The write can end without an error and still save nothing, when cells of the entry turn out
    // to be taken. Their record numbers come back in the result.
    if (!result.saved()) {
        afterTakenCells(result.takenRecords);
        return;
    }

    // Shown only after a conversion, with the purchase price as typed and then as converted. Two
    // decimals are forced, so 12.5 reads 12.50.
    if (draft.prices.converted) {
        const QString text = res("Fmirl20666mes") + u' ' +
                             QString::number(TypedPrice(txtPUA->text()), 'f', 2) + u' ' + cmbDev->text() +
                             kCrLf + res("Fmirl20668mes") + u' ' +
                             QString::number(draft.prices.PrixUn, 'f', 2) + u' ' + db::CliDevise.DevCod.str();
        say(text, core::msg::Information, res("Fmirl20286mes"));
    }
    if (core::MesCnfOn) say(res("Fmirl20158mes"), core::msg::Information, res("Fmirl20486mes"));
    // Every bottle of the entry saved has its cell when the save read as many cells as bottles,
    // whatever the visits to the picker and the answers before: the coupons print from these
    // records, never from fewer records than bottles.
    bRngChoisi = draft.placeCells && positions.size() == draft.quantity;
    if (core::CouponOn && core::PlanOn && bRngChoisi) {
        core::MsgTitle = res("Fmirl21512mes");
        if (core::ShowMsg(res("Fmirl21516mes"), core::msg::YesNo | core::msg::Question, core::AppTitle) ==
            core::msg::IdYes)
            Impr_Coupon();
    }
    // Comes after the coupons, which still need the quantity and date boxes and the current wine
    // records that the reset empties.
    resetAfterSave();
}

// Works in separately guarded stages. A failure in the first one ends the reset. A later stage
// does not look at the result of the one before it.
void Fmirl2::resetAfterSave()
{
    const QString proc = QStringLiteral("btnEnregistrer_Click");
    const bool reset = core::Handle(sForm, proc, [this] {
        // The next entry starts in the owner's currency. If the list does not hold it, the
        // selection stays as it was.
        for (int i = 0; i < cmbDev->count(); ++i) {
            if (cmbDev->itemText(i) == db::CliDevise.DevCod.str()) {
                cmbDev->setListIndex(i);
                break;
            }
        }
        cmbMil->setListIndex(-1);
        txtQte->clear();
        for (QLineEdit *b : {txtPUA, txtPUV})
            showLineText(b, {});
        lblSolde->clear();
        btnCons->hide();
        cmbArt->setListIndex(-1);
        // Four blanks are not an empty text to cmbArt_LostFocus: it looks for a blank article in
        // the list instead of falling back on the first article.
        cmbArt->setText(QStringLiteral("    "));
        cmbCru->setListIndex(-1);
        txtCom->clear();
        for (PickBox *l : {cmbTit, cmbCnt, cmbCla})
            l->setListIndex(-1);
        emptyDrinkingWindow();
        cmbRng->setText(QString());
        cmbLC->clear();
        cmbRng->setEnabled(false);
        cmbLC->setEnabled(false);
        bSoldeLu = false;
        Init_CurrF2();
    });
    if (!reset) return;
    focusLogged(cmbPays, QStringLiteral("Pays"), proc);
    core::LogOnError(sForm, proc, [this] {
        btnNotes->setEnabled(false);
        btnEtiquette->setEnabled(false);
        cmbFou->setListIndex(-1);
        txtFouAdr->clear();
    });
    core::LogOnError(sForm, proc, [this] {
        EtatRefresh = true;
        // The next entry starts with no cell chosen: its coupons are offered only once each
        // of its own bottles has one.
        NbPlaced = 0;
        bRngChoisi = false;
        core::ArtClear();
        core::CruClear();
        core::TitreClear();
        core::MillClear();
    });
    // The file is started again to match NbPlaced at 0. A temporary file that cannot be removed,
    // for instance because there is none, does not keep the positions file from being recreated.
    core::Handle(sForm, proc, [] {
        core::IgnoreErrors([] { QFile::remove(db::rngTmpPath()); });
        EntreesFile().recreate();
    });
}

// Prints from the current records, the boxes and the positions file, not from the draft. It
// therefore depends on being called between the save and resetAfterSave.
void Fmirl2::Impr_Coupon()
{
    core::Handle(sForm, QStringLiteral("Impr_Coupon"), [this] {
        core::ErrStep = QStringLiteral("Impression des coupons entrée");
        QGuiApplication::setOverrideCursor(Qt::BusyCursor);
        // The cursor is restored on every way out of the block, an exception from the printing
        // included. Each override has to be matched by one restore, as Qt keeps them on a stack.
        const auto restore = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
        CouponWine wine;
        wine.title = db::Titre.TitLib.trimmed();
        wine.article = db::Art.ArtLib.trimmed();
        wine.name = db::Cru.CruLib.trimmed();
        wine.vintage = db::Mill.MilLib.trimmed();
        wine.appellation = db::App.AppLib.trimmed();
        wine.colour = db::CatLibLang.trimmed();
        const QList<RngPosRecord> positions = EntreesFile().readAll();
        const qint32 quantity = wholeQuantity(txtQte->text());
        // The offset of the last bottle's record: for 6 bottles, 5 times the record size. A
        // quantity of 0 gives 0 and not a negative offset, and the widening comes before the
        // multiplication so that the product is made in 64 bits.
        lPosEnt = qint64(qMax(0, quantity - 1)) * PositionFile::kRecordSize;
        PrintCoupons(frame::Printer::current(), wine, txtAchat->text(), positions, quantity);
    });
}

} // namespace stock
