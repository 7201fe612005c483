// The typed fields of the entry window: purchase date, drinking window, keeping and peak
// years, and the quantity.

#include "windows/stock/entry_window.h"

#include "data/stock/entry_texts.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/db/stamp.h"
#include "data/db/stock_records.h"
#include "data/stock/entry_checks.h"
#include "data/stock/entry_state.h"
#include "data/stock/exit_prices.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/stock/control_events.h"
#include "windows/stock/pick_box.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace stock {

using namespace entrytext;

namespace {

// Read at each call and not kept, so the text written into the purchase date and the check that
// reads it back use the same order of day and month.
bool dayFirst()
{
    return core::DateOrder == QLatin1String("E");
}

} // namespace

// An empty field, or one holding only blanks, is filled with today's date. The whole text is then
// selected, so that typing replaces it without deleting first.
void Fmirl2::txtAchat_GotFocus()
{
    core::Handle(sForm, QStringLiteral("txtAchat_GotFocus"), [this] {
        core::ErrStep = QStringLiteral("Date txtAchat prend le Focus");
        if (txtAchat->text().trimmed().isEmpty())
            txtAchat->setText(purchaseDateText(QDate::currentDate(), dayFirst()));
        txtAchat->selectAll();
    });
}

// ---- length control --------------------------------------------------------------------------

void Fmirl2::lengthChange(QLineEdit *box, bool &guard, int limit, const QString &step,
                          const QString &procName, bool logOnly, const std::function<void()> &complete)
{
    // Shared by the five change handlers below. A text shorter than the limit is left alone, one
    // that reaches it runs complete, which as a rule moves the cursor on, and a longer one is cut
    // back with a beep. With a limit of 4, "202" does nothing, "2025" runs complete, and "20255"
    // is cut back without this branch calling it.
    const auto body = [&] {
        core::ErrStep = step;
        // bChargement is up while txtQte_GotFocus fills the fields from the stock line. Without
        // this test, a filled year would count as typed and drag the cursor from field to field.
        if (bChargement || guard) return;
        guard = true;
        const QString text = box->text();
        if (text.size() > limit) {
            QApplication::beep();
            // The guard is still up here, so a change reported by this setText returns at once and
            // does not start a second round.
            box->setText(core::LeftWhole(text, limit));
            guard = false;
        } else if (text.size() == limit) {
            // Lowered before complete runs, so that a change complete itself causes in this field
            // is handled like any other.
            guard = false;
            core::LogOnError(sForm, procName, complete);
        } else {
            guard = false;
        }
    };
    // A body that failed halfway may have left the guard up. Lowering it here keeps the field from
    // ignoring what is typed afterwards.
    if (!core::Handle(sForm, procName, body, logOnly ? core::OnError::Log : core::OnError::Report))
        guard = false;
}

void Fmirl2::txtApo1_Change()
{
    // The fields form a chain: txtApres, txtAvant, txtGarde, txtApo1, txtApo2. Each passes the
    // cursor to the next once its text has full length.
    lengthChange(txtApo1, bChgApo1, 4, QStringLiteral("Changement Apogée 1"),
                 QStringLiteral("txtApo1_Change"), false, [this] {
                     core::ErrStep = QStringLiteral("txtApo2");
                     focusTo(txtApo2);
                 });
}

void Fmirl2::txtApo2_Change()
{
    lengthChange(txtApo2, bChgApo2, 4, QStringLiteral("Changement Apogée 2"),
                 QStringLiteral("txtApo2_Change"), false, [this] {
                     // End of the chain. A disabled button cannot take the focus, so while the
                     // entry is incomplete the cursor goes to the quantity instead.
                     if (btnEnregistrer->isEnabled()) {
                         core::ErrStep = QStringLiteral("btnEnregistrer");
                         focusTo(btnEnregistrer);
                     } else {
                         core::ErrStep = QStringLiteral("txtQte");
                         focusTo(txtQte);
                     }
                 });
}

void Fmirl2::txtApres_Change()
{
    lengthChange(txtApres, bChgApres, 7, QStringLiteral("Changement txtApres"),
                 QStringLiteral("txtApres_Change"), false, [this] {
                     // The check returns true when the text was refused. The cursor then stays
                     // here with the text selected for retyping, and only an accepted text moves
                     // on.
                     if (Ctrl_Date_txtApres()) {
                         txtApres->selectAll();
                     } else {
                         core::ErrStep = QStringLiteral("txtAvant");
                         focusTo(txtAvant);
                     }
                 });
}

void Fmirl2::txtAvant_Change()
{
    lengthChange(txtAvant, bChgAvant, 7, QStringLiteral("Changement txtAvant"),
                 QStringLiteral("txtAvant_Change"), false, [this] {
                     if (Ctrl_Date_txtAvant()) {
                         txtAvant->selectAll();
                     } else {
                         core::ErrStep = QStringLiteral("txtGarde");
                         focusTo(txtGarde);
                     }
                 });
}

void Fmirl2::txtGarde_Change()
{
    // The one field of the five that passes logOnly as true: an error in its handler is logged,
    // not reported to the user.
    lengthChange(txtGarde, bChgGarde, 4, QStringLiteral("Changement txtGarde"),
                 QStringLiteral("txtGarde_Change"), true, [this] {
                     core::ErrStep = QStringLiteral("txtApo1");
                     focusTo(txtApo1);
                 });
}

// ---- date checks ------------------------------------------------------------------------------

bool Fmirl2::monthYearCheck(QLineEdit *box, const QString &next, const QString &procName)
{
    // Starts as failed, so a check broken off by an error counts as a refusal for the caller.
    bool failed = true;
    core::LogOnError(sForm, procName, [&] {
        core::MsgTitle.clear();
        // The drinking window is optional: an empty box passes without a message.
        if (box->text().trimmed().isEmpty()) {
            core::ErrStep = next;
            failed = false;
            return;
        }
        if (monthYearValid(box->text())) {
            failed = false;
            return;
        }
        // The text is selected and the cursor put back before the message, so the user can retype
        // as soon as it is closed.
        box->selectAll();
        core::ErrStep = box->objectName();
        focusTo(box);
        say(res("Fmirl20270mes"), core::msg::Critical, shared("MMirl20774tit"));
    });
    return failed;
}

bool Fmirl2::Ctrl_Date_txtApres()
{
    return monthYearCheck(txtApres, QStringLiteral("txtAvant"), QStringLiteral("Ctrl_Date_txtApres"));
}

bool Fmirl2::Ctrl_Date_txtAvant()
{
    return monthYearCheck(txtAvant, QStringLiteral("txtGarde"), QStringLiteral("Ctrl_Date_txtAvant"));
}

// Returns true when the date is refused. Besides checking, it writes today's date into an empty
// field and leaves the accepted date in CheckedDate as a day number.
bool Fmirl2::Ctrl_Date_txtAchat()
{
    bool failed = true;
    core::LogOnError(sForm, QStringLiteral("Ctrl_Date_txtAchat"), [&] {
        core::MsgTitle.clear();
        core::ErrStep = QStringLiteral("Ctrl_Date_txtAchat");
        // Taken once, so that the date filled in and the limit for future dates are the same day
        // even around midnight.
        const QDate today = QDate::currentDate();
        if (txtAchat->text().trimmed().isEmpty()) txtAchat->setText(purchaseDateText(today, dayFirst()));
        const DateCheck check = checkPurchaseDate(txtAchat->text(), dayFirst(), today);
        if (check.fault == DateFault::None) {
            // Set only for an accepted date; a refusal leaves the earlier value in place.
            CheckedDate = db::toDayNumber(check.date);
            failed = false;
            return;
        }
        // The general message comes first, and a second line names the reason for the three faults
        // listed here. Another fault gets the general message alone.
        QString text = res("Fmirl20270mes");
        if (check.fault == DateFault::NotNumeric)
            text += kCrLf + res("Fmirl22878mes");
        else if (check.fault == DateFault::TooEarly)
            text += kCrLf + res("Fmirl22880mes");
        else if (check.fault == DateFault::Future)
            text += kCrLf + res("Fmirl22882mes");
        txtAchat->selectAll();
        // Guarded separately, so that a failure to move the focus does not suppress the message.
        core::LogOnError(sForm, QStringLiteral("Ctrl_Date_txtAchat"), [this] { focusTo(txtAchat); });
        say(text, core::msg::Critical, shared("MMirl20774tit"));
    });
    return failed;
}

// ---- quantity ---------------------------------------------------------------------------------

void Fmirl2::txtQte_Change()
{
    core::Handle(sForm, QStringLiteral("txtQte_Change"), [this] {
        core::ErrStep = QStringLiteral("Changement de la zone Quantité");
        EnabBtnNotes();
        // Counterpart of clearStockDisplay, which disables these same fields. This runs at every
        // change of the text, also when it is emptied; txtQte_LostFocus disables cmbRng again if
        // the quantity stayed empty.
        for (QWidget *w :
             std::initializer_list<QWidget *>{txtApres, txtAvant, cmbRng, txtGarde, txtApo1, txtApo2})
            w->setEnabled(true);
        // This also checks the purchase date, so a change of quantity can bring up the date
        // message.
        EnabBtnEnre();
    });
}

// Returns true when the cursor was sent back to an empty list and the caller must stop. Only the
// first empty list in table order is named: with country and vintage both empty, the user hears
// about the country alone.
bool Fmirl2::quantityHints()
{
    const QString ask0134 = res("Fmirl20134mes");
    const std::pair<PickBox *, QString> lists[] = {{cmbPays, res("Fmirl22506mes")},
                                                   {cmbTer, res("Fmirl22508mes")},
                                                   {cmbApp, res("Fmirl22510mes", "ne Appellation.")},
                                                   {cmbCou, res("Fmirl22670mes", "ne Couleur.")},
                                                   {cmbCru, res("Fmirl22666mes", "n Cru.")},
                                                   {cmbFou, res("Fmirl22668mes")},
                                                   {cmbCnt, res("Fmirl22672mes")},
                                                   {cmbMil, res("Fmirl22674mes")}};
    for (const auto &[list, naming] : lists) {
        // The text counts here, not the selection, so a typed value that was not picked from the
        // list is enough.
        if (!list->text().trimmed().isEmpty()) continue;
        QApplication::beep();
        core::MsgTitle = shared("MMirl20072lab");
        // The vintage stands last in the table, so leaving the loop here skips no other list.
        if (list == cmbMil) {
            // The stock line is nevertheless looked up.
            focusTo(cmbMil);
            core::ShowMsg(ask0134 + naming, core::msg::OK);
            bAvertQte = true;
            return false;
        }
        core::ShowMsg(ask0134 + naming, core::msg::OK);
        // Raised before the focus moves. While it stands, txtQte_GotFocus returns early and the
        // hint is not repeated; entering another field clears it through clearWarnings.
        bAvertQte = true;
        focusTo(list);
        return true;
    }
    return false;
}

void Fmirl2::pricePrefill()
{
    const bool decimals = db::CliDevise.Decim;
    // Only a price that reads as 0 is replaced, so one the user has typed survives another visit
    // to the quantity. db::Solde must have been read before.
    if (TypedPrice(txtPUA->text()) == 0) showLineText(txtPUA, priceText(db::Solde.PrixUn, decimals));
    if (TypedPrice(txtPUV->text()) == 0) showLineText(txtPUV, priceText(db::Solde.PrixUV, decimals));
}

void Fmirl2::txtQte_GotFocus()
{
    core::MsgTitle.clear();
    if (CruEnCours) return;
    // Lowers the other fields' flags but keeps this one, which the next line still needs.
    clearWarnings(&bAvertQte);
    if (bAvertQte) return;
    core::Handle(sForm, QStringLiteral("txtQte_GotFocus"), [this] {
        core::ErrStep = QStringLiteral("Le curseur entre dans le champ Quantité");
        if (quantityHints()) return;
        // Down while the balance is being read and raised again once the fields are filled. The
        // lookup has to come first, since the prices below are taken from db::Solde.
        bSoldeLu = false;
        RechSolde();
        balanceDisplay();
        pricePrefill();
        // Silences lengthChange while the stock line is written into the fields.
        bChargement = true;
        fillFromStockLine();
        bChargement = false;
        bSoldeLu = true;
    });
}

void Fmirl2::txtQte_LostFocus()
{
    leaving([this] {
        core::Handle(sForm, QStringLiteral("txtQte_LostFocus"), [this] {
            core::ErrStep = QStringLiteral("Le curseur quitte le champ Quantité");
            bSoldeLu = false;
            RechSolde();
            // The wine's classification is shown, unless the user chose another one since it
            // was shown for this wine and vintage.
            if (db::Solde.Sol_Id != 0 && !classificationChosenSinceLookup()) Rech_Cla();
            bSoldeLu = true;
            balanceDisplay();
            cmbLC->clear();
            if (!txtQte->text().trimmed().isEmpty()) {
                cmbRng->setEnabled(true);
            } else {
                cmbRng->setListIndex(-1);
                cmbRng->setEnabled(false);
            }
            // Comes after the lookup of the classification, because a selected classification is
            // one of the button's conditions.
            EnabBtnNotes();
        });
    });
}

} // namespace stock
