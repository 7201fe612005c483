// The country, region and appellation lists of the entry window, with the guard, the
// cascade and the creation that every pick list of the window follows.

#include "windows/stock/entry_window.h"

#include "data/stock/entry_texts.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/db/geography.h"
#include "data/db/list_fillers.h"
#include "data/db/reference_records.h"
#include "data/stock/entry_state.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/stock/control_events.h"
#include "windows/stock/pick_box.h"
#include "windows/table/window_table.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace stock {

using namespace entrytext;

namespace {} // namespace

// The answer is left in AbrText, which the callers read right after the call.
void Fmirl2::askAbbreviation(const QString &value, bool always)
{
    DlgTitle = res("Fmirl20594lab") + QStringLiteral(" : ") + value;
    if (core::AbregeOn || always) {
        mainwin::showWindow(QStringLiteral("FmirlL"));
        Form_Activate();
    } else {
        // Emptied, so that an abbreviation given for an earlier value is not stored with this one.
        AbrText.clear();
    }
}

// A widget that is neither a pick list nor a line edit yields an empty string, which warnAbove
// takes for an unfilled field.
QString Fmirl2::fieldText(QWidget *field)
{
    if (auto *list = qobject_cast<PickBox *>(field)) return list->text();
    if (auto *box = qobject_cast<QLineEdit *>(field)) return box->text();
    return {};
}

// A flag records that its field has already warned, which keeps the same message from coming
// twice. A caller passes its own flag as keep to go on reading it; nullptr lowers them all.
void Fmirl2::clearWarnings(const bool *keep)
{
    for (bool *flag : {&bAvertApp, &bAvertTer, &bAvertCou, &bAvertCru, &bAvertFou, &bAvertCnt, &bAvertMil,
                       &bAvertCla, &bAvertQte}) {
        if (flag != keep) *flag = false;
    }
}

// Returns true when the field should not be worked on yet, either because a field above it is
// empty or because that was already said. False means that all the fields given are filled. Only
// the first empty one is named, so their order in the list matters.
bool Fmirl2::warnAbove(bool &ownFlag, const QList<Above> &fields, const QString &heading,
                       const QString &procName)
{
    core::MsgTitle.clear();
    const bool warned = ownFlag;
    clearWarnings(&ownFlag);
    // The flag stays up on this path. Lowering it is left to the other fields, when they call
    // clearWarnings.
    if (warned) return true;
    for (const Above &a : fields) {
        if (!fieldText(a.field).trimmed().isEmpty()) continue;
        // An empty procName means that a failed focus move is ignored; otherwise it is logged
        // under that name.
        const auto moveFocus = [&] {
            if (procName.isEmpty())
                core::IgnoreErrors([&] { focusTo(a.field); });
            else
                core::LogOnError(sForm, procName, [&] { focusTo(a.field); });
        };
        QApplication::beep();
        core::MsgTitle = a.heading.isEmpty() ? heading : a.heading;
        // focusFirst decides whether the cursor moves before the message or after it. In the
        // second case the flag is already up when the focus moves.
        if (a.focusFirst) moveFocus();
        core::ShowMsg(a.message, core::msg::OK);
        ownFlag = true;
        if (!a.focusFirst) moveFocus();
        return true;
    }
    return false;
}

// ---- country -----------------------------------------------------------------------------

void Fmirl2::cmbPays_GotFocus()
{
    core::MsgTitle.clear();
    // Nothing stands above the country, so there is nothing to warn about. Entering it makes every
    // other field ready to warn again.
    clearWarnings(nullptr);
}

void Fmirl2::cmbPays_Click()
{
    core::Handle(sForm, QStringLiteral("cmbPays_Click"), [this] {
        core::ErrTable.clear();
        core::ErrStep = QStringLiteral("Choix d'un élément dans la liste des Pays");
        const QString text = cmbPays->text();
        const bool chosen = !text.trimmed().isEmpty();
        // An emptied list skips the lookup but still clears everything below it.
        if (chosen) {
            db::Pays.PayLib = text;
            db::PaysFindLib(db::Pays);
            lPayId = db::Pays.Pay_Id;
        }
        // Must follow the lookup, as it copies db::Pays.Pay_Id into db::Cru, and must precede the
        // fill, as it empties cmbTer. The other way round, the regions just loaded would be lost.
        resetBelowGeography(0);
        if (chosen) cmbTer->fill(db::FillTerroirOfPayAlt());
        // The cursor moves on only while PickSol is 0.
        if (core::PickSol == 0)
            focusOnward(cmbTer, QStringLiteral("Terroir"), QStringLiteral("cmbPays_Click"));
    });
}

void Fmirl2::cmbPays_LostFocus()
{
    core::MsgTitle.clear();
    clearWarnings(nullptr);
    // Copied before anything else, since the steps below change what the list shows.
    const QString typed = cmbPays->text();
    if (typed.trimmed().isEmpty()) return;
    core::Handle(sForm, QStringLiteral("cmbPays_LostFocus"), [this, typed] {
        core::ErrStep = QStringLiteral("Le curseur sort de la liste des Pays");
        db::Pays.PayLib = typed;
        db::PaysFindLib(db::Pays);
        // A status other than 0 means that the typed name was not found, and the user is asked
        // whether to create it.
        if (db::PaysState.Status != 0) {
            const QString question =
                res("Fmirl20642mes") + typed.trimmed() + res("Fmirl20170mes") + kCrLf + res("Fmirl20174mes");
            if (ask(question, shared("MMirl21992tit"), sCaption) == core::msg::IdYes) {
                askAbbreviation(typed);
                // The abbreviation is trimmed first and then limited to 8 characters, so leading
                // blanks do not use up the length.
                const QString abbreviation = core::LeftWhole(AbrText.trimmed(), 8);
                // A country that could not be stored ends the handler here, before the list and
                // the current ids take it over.
                if (!storeNewValue(cmbPays, QStringLiteral("cmbPays_LostFocus"), [&] {
                        db::Pays.PayLib = typed;
                        db::Pays.PayLab = abbreviation;
                        db::PaysAdd(db::Pays);
                    }))
                    return;
                const QString label = db::Pays.PayLib.trimmed();
                cmbPays->addLabel(label);
                // The new entry is searched by its label, so the code does not depend on where
                // addLabel put it.
                for (int i = 0; i < cmbPays->count(); ++i) {
                    if (cmbPays->itemText(i) == label) {
                        cmbPays->setListIndex(i);
                        break;
                    }
                }
                lPayId = db::Pays.Pay_Id;
                db::Cru.Pay_Id = db::Pays.Pay_Id;
            } else {
                core::PickSol = 0;
                InitEntrées(0);
                focusTo(cmbPays);
                db::Cru.Pay_Id = db::Pays.Pay_Id;
            }
            return;
        }
        // The name is known but was typed, not picked. The matching entry is selected regardless
        // of case; without a match the text simply stays as it is.
        if (!cmbPays->hasSelection()) {
            const int at = cmbPays->findLowerCase(typed, true);
            if (at >= 0) cmbPays->setListIndex(at);
        }
        // The window's id and the one in db::Cru are set together, so that the article searched
        // later belongs to the country shown.
        lPayId = db::Pays.Pay_Id;
        db::Cru.Pay_Id = db::Pays.Pay_Id;
    });
}

// ---- region ------------------------------------------------------------------------------

void Fmirl2::cmbTer_GotFocus()
{
    core::MsgTitle.clear();
    // Read before clearWarnings, which leaves this flag as it is. A second entry after the warning
    // is let through, even if the country is still empty.
    const bool warned = bAvertTer;
    clearWarnings(&bAvertTer);
    if (warned || !cmbPays->text().trimmed().isEmpty()) return;
    QApplication::beep();
    core::MsgTitle = shared("MMirl20786tit");
    // Raised before the message, because closing it can give the focus back to this list and would
    // otherwise start the same warning again.
    bAvertTer = true;
    core::ShowMsg(res("Fmirl20134mes") + res("Fmirl22506mes"), core::msg::OK);
    core::IgnoreErrors([this] { focusTo(cmbPays); });
    events_->settle();
}

void Fmirl2::cmbTer_Click()
{
    core::Handle(sForm, QStringLiteral("cmbTer_Click"), [this] {
        core::ErrStep = QStringLiteral("Choix d'un élément dans la liste des Terroirs");
        const QString text = cmbTer->text();
        const bool chosen = !text.trimmed().isEmpty();
        if (chosen) {
            // The country goes in before the search, which looks for the name among the regions of
            // that country.
            db::Terroir.Pay_Id = db::Pays.Pay_Id;
            db::Terroir.TerLib = text;
            db::TerroirFindLibPay(db::Terroir);
            lTerId = db::Terroir.Ter_Id;
        }
        // As with the country, this comes before the fill because it empties cmbApp.
        resetBelowGeography(1);
        if (chosen) cmbApp->fill(db::FillAppOfTer());
        if (core::PickSol == 0)
            focusOnward(cmbApp, QStringLiteral("Appellation"), QStringLiteral("cmbTer_Click"));
    });
}

void Fmirl2::cmbTer_LostFocus()
{
    core::MsgTitle.clear();
    clearWarnings(&bAvertTer);
    const QString typed = cmbTer->text();
    if (typed.trimmed().isEmpty()) return;
    core::Handle(sForm, QStringLiteral("cmbTer_LostFocus"), [this, typed] {
        core::ErrStep = QStringLiteral("Le curseur sort de la liste des Terroirs");
        // A region of the chosen country first: the same name may be a region of another
        // country as well.
        db::Terroir.TerLib = typed;
        db::Terroir.Pay_Id = db::Pays.Pay_Id;
        db::TerroirFindLibPay(db::Terroir);
        // The second search goes by name alone. It may therefore find a region of another country,
        // which the comparison of Pay_Id further down turns away.
        if (db::TerroirState.Status != 0) {
            db::Terroir.TerLib = typed;
            db::TerroirFindLib(db::Terroir);
        }
        if (db::TerroirState.Status != 0) {
            const QString question =
                res("Fmirl20798mes") + typed.trimmed() + res("Fmirl20170mes") + kCrLf +
                (core::LangName == QLatin1String("Spanish") ? res("Fmirl20172mes") : res("Fmirl20174mes"));
            if (ask(question, shared("MMirl20786tit"), sCaption) == core::msg::IdYes) {
                askAbbreviation(typed);
                const QString abbreviation = core::LeftWhole(AbrText.trimmed(), 8);
                if (!storeNewValue(cmbTer, QStringLiteral("cmbTer_LostFocus"), [&] {
                        db::Terroir.TerLib = typed;
                        db::Terroir.TerLab = abbreviation;
                        db::Terroir.Pay_Id = db::Pays.Pay_Id;
                        db::TerroirAdd(db::Terroir);
                    }))
                    return;
                // A region created just now has no appellations or articles yet, so what these
                // lists still hold belongs to the previous one.
                cmbApp->clear();
                cmbCru->clear();
                const QString label = db::Terroir.TerLib.trimmed();
                cmbTer->addLabel(label);
                for (int i = 0; i < cmbTer->count(); ++i) {
                    if (cmbTer->itemText(i) == label) {
                        cmbTer->setListIndex(i);
                        break;
                    }
                }
                lTerId = db::Terroir.Ter_Id;
                db::Cru.Ter_Id = db::Terroir.Ter_Id;
            } else {
                core::PickSol = 0;
                InitEntrées(1);
                focusTo(cmbTer);
                db::Cru.Ter_Id = db::Terroir.Ter_Id;
            }
            return;
        }
        // Reached when only the search by name succeeded. If the chosen country has id 1 and the
        // region found has Pay_Id 2, the message names country 2, the field is emptied and lTerId
        // keeps its value.
        if (db::Terroir.Pay_Id != db::Pays.Pay_Id) {
            // A row of its own, so that db::Pays goes on holding the chosen country.
            db::PaysRow owner;
            owner.Pay_Id = db::Terroir.Pay_Id;
            db::PaysFindId(owner);
            say(res("Fmirl22216mes") + owner.PayLib.trimmed() + u'\'', core::msg::Critical,
                shared("MMirl20786tit"));
            // The selection and the text are cleared separately, because typed text can stand in
            // the field without a selected entry.
            cmbTer->setListIndex(-1);
            cmbTer->setText(QString());
            focusTo(cmbTer);
            return;
        }
        if (!cmbTer->hasSelection()) {
            const int at = cmbTer->findLowerCase(typed, true);
            if (at >= 0) cmbTer->setListIndex(at);
        }
        lTerId = db::Terroir.Ter_Id;
        lPayId = db::Pays.Pay_Id;
        db::Cru.Ter_Id = db::Terroir.Ter_Id;
    });
}

// ---- appellation -------------------------------------------------------------------------

void Fmirl2::cmbApp_GotFocus()
{
    // Remembered for cmbApp_LostFocus, which compares it with the entry selected on leaving.
    appOnEntry_ = cmbApp->listIndex();
    core::MsgTitle.clear();
    const bool warned = bAvertApp;
    clearWarnings(&bAvertApp);
    if (warned) return;
    QWidget *empty = nullptr;
    QString naming;
    // The country is tested before the region: with both empty, only the country is asked for,
    // since the regions depend on it.
    if (cmbPays->text().trimmed().isEmpty()) {
        empty = cmbPays;
        naming = res("Fmirl22506mes", "n Pays.");
    } else if (cmbTer->text().trimmed().isEmpty()) {
        empty = cmbTer;
        naming = res("Fmirl22508mes", "n Terroir.");
    }
    if (!empty) return;
    QApplication::beep();
    core::MsgTitle = res("Fmirl20562mes");
    core::ShowMsg(res("Fmirl20134mes") + naming, core::msg::OK);
    // Up before the focus moves, so coming back to this list does not repeat the message.
    bAvertApp = true;
    if (empty == cmbTer) events_->settle();
    core::IgnoreErrors([this, empty] { focusTo(empty); });
}

void Fmirl2::cmbApp_Click()
{
    // With -1, no selected entry can equal the one on entry, so after a choice cmbApp_LostFocus
    // does its full work even if the same appellation was picked again.
    appOnEntry_ = -1;
    // Clearing the selection, as the resets do, is not a choice and must not start a lookup.
    if (!cmbApp->hasSelection()) return;
    core::Handle(sForm, QStringLiteral("cmbApp_Click"), [this] {
        core::ErrStep = QStringLiteral("Choix d'un élément dans la liste des appellations");
        db::App.Ter_Id = db::Terroir.Ter_Id;
        db::App.Pay_Id = db::Pays.Pay_Id;
        db::App.AppLib = cmbApp->text();
        db::AppFindLibTer(db::App);
        lAppId = db::App.App_Id;
        // Value 2 keeps the three geography lists and clears what lies below the appellation.
        resetBelowGeography(2);
        if (core::PickSol == 0)
            focusOnward(cmbCou, QStringLiteral("Couleur"), QStringLiteral("cmbApp_Click"));
    });
}

void Fmirl2::cmbApp_LostFocus()
{
    core::MsgTitle.clear();
    const QString typed = cmbApp->text();
    if (typed.trimmed().isEmpty()) return;
    // Passed through on the appellation it was entered with: the colour, title, article,
    // container and vintage chosen below it stay.
    if (cmbApp->hasSelection() && cmbApp->listIndex() == appOnEntry_) return;
    // A return inside the lambda leaves only the lambda. This flag tells the code after it that
    // the appellation was not accepted and lAppId must not be set.
    bool stopped = false;
    const bool finished = core::Handle(sForm, QStringLiteral("cmbApp_LostFocus"), [this, typed, &stopped] {
        core::ErrStep = QStringLiteral("Le curseur quitte le champ de la liste des appellations");
        // An appellation of the chosen region first: the same name may be one of another
        // region as well.
        db::App.AppLib = typed;
        db::App.Ter_Id = db::Terroir.Ter_Id;
        db::App.Pay_Id = db::Pays.Pay_Id;
        db::AppFindLibTer(db::App);
        // Same two stages as for the region: first within the chosen region, then by name alone,
        // with a find from elsewhere turned away below.
        if (db::AppState.Status != 0) {
            db::App.AppLib = typed;
            db::AppFindLib(db::App);
        }
        if (db::AppState.Status != 0) {
            // Shortened to 32 characters before the question, so the user confirms exactly the
            // name that will be stored and listed.
            const QString label = core::LeftWhole(typed.trimmed(), 32);
            const QString question =
                res("Fmirl20168mes") + u' ' + label + res("Fmirl20170mes") + kCrLf + res("Fmirl20172mes");
            if (ask(question, shared("MMirl20060tit"), sCaption) == core::msg::IdYes) {
                if (!storeNewValue(cmbApp, QStringLiteral("cmbApp_LostFocus"), [&] {
                        // Empties the record first, so that no field of the appellation looked up
                        // before ends up in the new one.
                        core::AppClear();
                        db::App.AppLib = label;
                        db::App.Pay_Id = db::Pays.Pay_Id;
                        db::App.Ter_Id = db::Terroir.Ter_Id;
                        db::AppAdd(db::App);
                    })) {
                    stopped = true;
                    return;
                }
                cmbApp->insertOrdered(label);
                resetOnLeavingAppellation();
                // The position is looked up after the insertion, because the order of the list
                // decides where the label went.
                cmbApp->setListIndex(cmbApp->findTrimmed(label));
                focusOnward(cmbCou, QStringLiteral("Couleur"), QStringLiteral("cmbApp_LostFocus"));
            } else {
                core::PickSol = 0;
                InitEntrées(2);
                core::ErrStep = QStringLiteral("Appellation");
                focusTo(cmbApp);
            }
            return;
        }
        if (db::App.Ter_Id != db::Terroir.Ter_Id) {
            // Goes up from the appellation to its region and from there to the country, to name
            // both in the message. Local rows are used so that db::App, db::Terroir and db::Pays
            // are not overwritten by these lookups.
            db::AppRow app;
            app.AppLib = typed;
            db::AppFindLib(app);
            db::TerroirRow region;
            region.Ter_Id = app.Ter_Id;
            db::TerroirFindId(region);
            db::PaysRow country;
            country.Pay_Id = region.Pay_Id;
            db::PaysFindId(country);
            say(res("Fmirl22214mes") + region.TerLib.trimmed() + u'\'' + kCrLf + res("Fmirl22212mes") +
                    country.PayLib.trimmed() + u'\'',
                core::msg::Critical, shared("MMirl20060tit"));
            cmbApp->setText(QString());
            cmbApp->setListIndex(-1);
            core::ErrStep = QStringLiteral("Appellation");
            focusTo(cmbApp);
            stopped = true;
            return;
        }
        if (!cmbApp->hasSelection()) {
            const int at = cmbApp->findLowerCase(typed, true);
            if (at >= 0) {
                cmbApp->setListIndex(at);
                lAppId = db::App.App_Id;
            }
        }
        // Everything below the appellation is emptied here also when an existing name was typed.
        // Only leaving with the entry unchanged avoids it, through the early return at the top.
        resetOnLeavingAppellation();
    });
    if (!finished || stopped) return;
    // An empty list without a selection gives id 0; in other cases the id of the current
    // appellation record is taken over.
    core::IgnoreErrors(
        [this] { lAppId = !cmbApp->hasSelection() && cmbApp->count() == 0 ? 0 : db::App.App_Id; });
}

// ---- what a choice clears --------------------------------------------------------------------

void Fmirl2::refillColours()
{
    cmbCou->clear();
    const db::PickList colours = db::FillCategCombo();
    for (const db::PickItem &item : colours.items) {
        cmbCou->addLabel(item.label);
        lstBid->addItem(item.id);
    }
    cmbCou->setListIndex(-1);
}

// The argument names the list that was changed: 0 the country, 1 the region, 2 the appellation.
// That list and those above it stay. With 1, the region and lTerId are kept while the appellations
// are emptied and lAppId becomes 0.
void Fmirl2::resetBelowGeography(int list)
{
    if (list == 2) {
        // Articles belong to the appellation, so their list is emptied, while the colours are
        // loaded afresh.
        cmbCru->clear();
        refillColours();
    } else {
        if (list == 0) cmbTer->setListIndex(-1);
        cmbApp->setListIndex(-1);
    }
    for (PickBox *l : {cmbArt, cmbTit, cmbCru, cmbFou})
        l->setListIndex(-1);
    txtFouAdr->clear();
    txtCom->clear();
    for (PickBox *l : {cmbCou, cmbCnt, cmbMil, cmbCla, cmbRng, cmbLC})
        l->setListIndex(-1);
    // Emptied before clearStockDisplay, because a change of the quantity enables the very fields
    // that clearStockDisplay then disables.
    txtQte->clear();
    if (list != 2) {
        cmbArt->setListIndex(-1);
        cmbTit->setListIndex(-1);
    }
    clearStockDisplay();
    if (list == 0) lTerId = 0;
    if (list != 2) lAppId = 0;
    // Zero means not chosen. EnabBtnNotes keeps its button disabled on most of these, and
    // lblHlp_Click uses them to find what to ask for next.
    lCruId = lFouId = lCatId = lCntId = lMilId = lClaId = 0;
    if (list == 0) {
        // Takes the id from db::Pays, so the caller must have looked up the new country
        // beforehand.
        db::Cru.Pay_Id = db::Pays.Pay_Id;
        cmbTer->clear();
    }
    if (list == 1) db::Cru.Ter_Id = db::Terroir.Ter_Id;
    if (list != 2) {
        cmbApp->clear();
        cmbCru->clear();
    }
    emptyDrinkingWindow();
}

// Puts the fields that describe a stock line back to their state before a quantity is given.
// txtQte_Change enables cmbRng and the five text fields again.
void Fmirl2::clearStockDisplay()
{
    btnNotes->setEnabled(false);
    btnEtiquette->setEnabled(false);
    cmbRng->setEnabled(false);
    cmbLC->setEnabled(false);
    for (QLineEdit *b : {txtApres, txtAvant, txtGarde, txtApo1, txtApo2})
        b->setEnabled(false);
    lblSolde->clear();
    btnCons->hide();
    showLineText(txtPUA, {});
}

void Fmirl2::resetOnLeavingAppellation()
{
    // The text goes as well as the selection, so that a typed value which was never picked does
    // not remain.
    for (PickBox *l : {cmbTit, cmbArt, cmbMil, cmbCnt})
        l->setText(QString());
    txtQte->clear();
    for (PickBox *l : {cmbTit, cmbArt, cmbMil, cmbCnt, cmbRng, cmbLC})
        l->setListIndex(-1);
    // Has to follow the clearing of txtQte, whose change handler enables cmbRng.
    cmbRng->setEnabled(false);
    cmbLC->setEnabled(false);
    // The current records are emptied along with the lists, so that a later lookup does not start
    // from the previous wine.
    core::ArtClear();
    core::TitreClear();
    core::MillClear();
    core::ContClear();
    // db::App must already hold the new appellation at this point; the callers find or add it
    // first.
    db::Cru.App_Id = db::App.App_Id;
    refillColours();
}

} // namespace stock
