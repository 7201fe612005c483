// The typed fields of the exit window: the quantity and its balance, the drinking-window
// fields and their cursor run, the checks of the dates and of the input, and the "?" help.

#include "windows/stock/exit_window.h"

#include "data/stock/entry_texts.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/text_helpers.h"
#include "data/db/stamp.h"
#include "data/db/stock_records.h"
#include "data/stock/entry_checks.h"
#include "data/stock/entry_state.h"
#include "data/stock/exit_windows.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/stock/control_events.h"
#include "windows/stock/pick_box.h"

#include <QApplication>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace stock {

using namespace entrytext;

// ---- quantity ---------------------------------------------------------------------------

void Fmirl9::txtQte_Change()
{
    // Only the Save button follows each keystroke. The balance waits until the box is left, so
    // typing 12 does not first look up a quantity of 1.
    core::Handle(FrmName, QStringLiteral("txtQte_Change"), [this] {
        core::ErrStep = QStringLiteral("Changement de la zone Quantité");
        EnabBtnEnre();
    });
}

void Fmirl9::txtQte_GotFocus()
{
    // Verif_Saisie leaves InputErr at 1 after a message and may itself have sent the focus here.
    // Such an entry only clears the flag; checking again would repeat the message.
    if (InputErr == 1) {
        InputErr = 0;
        return;
    }
    core::Handle(FrmName, QStringLiteral("txtQte_GotFocus"), [this] {
        core::ErrStep = QStringLiteral("Le curseur entre dans le champ Quantité");
        // The quantity is still to be typed, so only the lists and the exit type are required. A
        // quantity already in the box is still compared with the stock.
        Verif_Saisie(true, false);
        if (InputErr == 1) return;
        enableDrinkingWindow(false);
        RngReady = false;
        RechSolde();
        lblSolde->setText(QString::number(BalanceAfter));
        btnCons->setVisible(core::BtnCnsOn);
        enableDrinkingWindow(true);
        // With no bottle remaining there is no drinking window to show, and the balance is left
        // blank instead of 0.
        if (BalanceAfter == 0) {
            lblSolde->clear();
            return;
        }
        showDrinkingWindow();
        RngReady = true;
    });
}

void Fmirl9::txtQte_LostFocus()
{
    // The code of a refused quantity stands until the quantity fits the stock again: the
    // balance then shows what the field now holds. That of a failed lookup stands.
    if (WorkCode == 99 && (refusedStock_ < 0 || quantityValue(txtQte->text()) > refusedStock_)) return;
    // With 6 bottles in stock, a refused 8 returns above and the balance on show stays. Once
    // corrected to 5, it passes and the balance is worked out again.
    core::Handle(FrmName, QStringLiteral("txtQte_LostFocus"), [this] {
        core::ErrStep = QStringLiteral("Le curseur quitte le champ Quantité");
        // A quantity that reads as zero empties the box and skips the lookup, so the balance label
        // keeps its last text.
        if (quantityValue(txtQte->text()) == 0) {
            txtQte->clear();
            return;
        }
        RngReady = false;
        RechSolde();
        RngReady = true;
        lblSolde->setText(BalanceAfter == 0 ? QString() : QString::number(BalanceAfter));
    });
}

// ---- drinking window --------------------------------------------------------------------

void Fmirl9::monthYearChange(QLineEdit *box, bool &guard, QLineEdit *next, const QString &step,
                             const QString &procName, bool (Fmirl9::*check)())
{
    // guard is true while this handler itself rewrites the box, so the change caused by setText
    // below does not start a second run.
    if (Filling || guard) return;
    core::Handle(FrmName, procName, [&] {
        core::ErrStep = step;
        guard = true;
        const QString text = box->text();
        // A complete entry has seven characters, as in 04/2030. An eighth is cut off with a beep,
        // and the check is not repeated for the shortened text.
        if (text.size() >= 8) {
            QApplication::beep();
            box->setText(core::LeftWhole(text, 7));
            guard = false;
            return;
        }
        guard = false;
        // Shorter texts are still being typed, so they are not checked and bring no message.
        if (text.size() != 7) return;
        // The check returns true for a refused date. The text is then selected for retyping; an
        // accepted one moves the cursor on, unless a stock line was picked beforehand.
        if ((this->*check)())
            box->selectAll();
        else if (core::PickSol == 0)
            focusLogged(next, next->objectName(), procName);
    });
    // Lowered once more in case an error ended the body between the two assignments. A guard left
    // true would make the box ignore later edits.
    guard = false;
}

// Trims a year box, holds it to four characters and moves the cursor on once it has exactly four.
// It needs no guard: a run on the corrected text finds nothing left to trim or cut.
void Fmirl9::yearChange(QLineEdit *box, const QString &procName)
{
    // The years that the window writes itself (the stock line's, shown as the quantity box
    // takes the focus) must not send the cursor on: the user's next key would land in the
    // last peak-year box instead of the quantity.
    if (Filling) return;
    core::Handle(FrmName, procName, [&] {
        const QString trimmed = box->text().trimmed();
        // Written back only when something was trimmed, because setText moves the cursor to the
        // end of the box.
        if (trimmed != box->text()) box->setText(trimmed);
        if (box->text().size() > 4) {
            QApplication::beep();
            box->setText(core::LeftWhole(box->text(), 4));
            box->selectAll();
        }
        if (box->text().size() != 4 || core::PickSol != 0) return;
        // The cursor runs from txtGarde to txtApoD to txtApoF, then to Save. A disabled button
        // cannot take the focus, so an incomplete exit leads back to the quantity.
        if (box == txtGarde)
            focusLogged(txtApoD, QStringLiteral("txtApoD"), procName);
        else if (box == txtApoD)
            focusLogged(txtApoF, QStringLiteral("txtApoF"), procName);
        else if (btnEnregistrer->isEnabled())
            focusLogged(btnEnregistrer, QStringLiteral("btnEnregistrer"), procName);
        else
            focusLogged(txtQte, QStringLiteral("txtQte"), procName);
    });
}

// ---- checks -------------------------------------------------------------------------------

bool Fmirl9::refuse(QLineEdit *box, const QString &text, const QString &step)
{
    // The result is true in all cases, so that a check can return this call directly as its
    // "refused" answer. The text is selected before the message, ready to be typed over
    // afterwards.
    box->selectAll();
    if (core::PickSol == 0) focusLogged(box, step, QStringLiteral("Ctrl_Date_") + box->objectName());
    say(text, core::msg::Critical, shared("MMirl20774tit"));
    return true;
}

bool Fmirl9::Ctrl_Date_txtDtSor()
{
    core::MsgTitle.clear();
    // An empty date is replaced by today's and then goes through the same check as a typed one.
    if (txtDtSor->text().trimmed().isEmpty()) {
        if (core::PickSol == 0)
            focusLogged(txtDtSor, QStringLiteral("txtDtSor"), QStringLiteral("Ctrl_Date_txtDtSor"));
        Filling = true;
        txtDtSor->setText(todayText());
        Filling = false;
    }
    const QDate today = QDate::currentDate();
    // DateOrder decides how the text is read: under "E", 03/04 is the third of April. The fault
    // returned picks the message, and all but OutOfRange add a reason to the common text.
    const DateCheck c = checkPurchaseDate(txtDtSor->text(), core::DateOrder == QLatin1String("E"), today);
    const QString invalid = res("Fmirl90270mes");
    const QString crlf = QStringLiteral("\r\n");
    switch (c.fault) {
    case DateFault::NotNumeric:
        return refuse(txtDtSor, invalid + crlf + res("Fmirl92878mes"), QStringLiteral("txtDtSor"));
    case DateFault::OutOfRange:
        return refuse(txtDtSor, invalid, QStringLiteral("txtDtSor"));
    case DateFault::TooEarly:
        return refuse(txtDtSor, invalid + crlf + res("Fmirl92880mes"), QStringLiteral("txtDtSor"));
    case DateFault::Future:
        return refuse(txtDtSor, invalid + crlf + res("Fmirl92882mes"), QStringLiteral("txtDtSor"));
    case DateFault::None:
        break;
    }
    // Set only for an accepted date. After a refusal CheckedDate keeps its earlier value, so
    // callers must look at the result first.
    CheckedDate = db::toDayNumber(c.date);
    return false;
}

bool Fmirl9::monthYearCheck(QLineEdit *box, QLineEdit *next, const QString &emptyStep,
                            const QString &refusedStep, const QString &procName)
{
    core::MsgTitle.clear();
    // These dates are optional: an empty box passes and the cursor simply moves on.
    if (box->text().trimmed().isEmpty()) {
        if (core::PickSol == 0) focusLogged(next, emptyStep, procName);
        return false;
    }
    if (monthYearValid(box->text())) return false;
    return refuse(box, res("Fmirl90270mes"), refusedStep);
}

bool Fmirl9::Ctrl_Date_txtApres()
{
    return monthYearCheck(txtApres, txtAvant, QStringLiteral("txtAvant"), QStringLiteral("Après"),
                          QStringLiteral("Ctrl_Date_txtApres"));
}

bool Fmirl9::Ctrl_Date_txtAvant()
{
    return monthYearCheck(txtAvant, txtGarde, QStringLiteral("txtGarde"), QStringLiteral("txtAvant"),
                          QStringLiteral("Ctrl_Date_txtAvant"));
}

void Fmirl9::EnabBtnEnre()
{
    core::Handle(FrmName, QStringLiteral("EnabBtnEnre"), [this] {
        core::ErrStep = QStringLiteral("Validation du bouton Enregistrer");
        // Save needs a quantity other than zero and a choice in all eight lists. The exit date
        // plays no part here.
        bool complete = !txtQte->text().trimmed().isEmpty() && quantityValue(txtQte->text()) != 0;
        for (PickBox *list : {cmbPays, cmbTer, cmbApp, cmbCru, cmbCou, cmbCnt, cmbMil, cmbTSo})
            complete = complete && list->hasSelection();
        // During a save the button stays disabled even when the input is complete, while the "?"
        // depends on completeness alone.
        btnEnregistrer->setEnabled(complete && !saving_);
        lblHlp->setVisible(!complete);
    });
}

void Fmirl9::Verif_Saisie(bool checkType, bool checkQuantity)
{
    core::MsgTitle.clear();
    // Failure is assumed from the start, so each early return leaves InputErr at 1 and only the
    // last step clears it. It is also already 1 when stop moves the focus to the quantity, whose
    // focus handler relies on that.
    InputErr = 1;
    const auto stop = [this](const QString &text, const QString &heading, QWidget *control,
                             const QString &step) {
        say(text, core::msg::Critical, heading);
        if (core::PickSol == 0) focusLogged(control, step, QStringLiteral("Verif_Saisie"));
    };
    struct Required
    {
        PickBox *list;
        const char *key;
        const char *suffix;
        const char *heading;
        const char *step;
    };
    // Listed in the order of the checks. The loop stops at the first list without a choice, so the
    // user gets one message at a time.
    const Required lists[] = {
        {cmbPays, "Fmirl90502mes", "...", "MMirl21992tit", "Pays"},
        {cmbTer, "Fmirl90920mes", "...", "MMirl20786tit", "Terroir"},
        {cmbApp, "Fmirl90156mes", "..", "MMirl20060tit", "Appellation"},
        {cmbCru, "Fmirl90816mes", "...", "MMirl20064tit", "Cru"},
        {cmbCou, "Fmirl90154mes", "...", "MMirl20058tit", "Couleur"},
        {cmbCnt, "Fmirl90896mes", "...", "MMirl20068tit", "Contenant"},
        {cmbMil, "Fmirl90894mes", "...", "MMirl20070tit", "Millésime"},
    };
    for (const Required &r : lists) {
        if (r.list->hasSelection()) continue;
        stop(res(r.key) + QLatin1String(r.suffix), shared(r.heading), r.list, QLatin1String(r.step));
        return;
    }
    if (checkType && !cmbTSo->hasSelection()) {
        stop(res("Fmirl93066mes"), shared("MMirl20752tit"), cmbTSo, QStringLiteral("cmbTSo"));
        return;
    }
    // Bottles leave whole: a whole number from 1.
    if (checkQuantity && wholeQuantity(txtQte->text()) == 0) {
        stop(res("Fmirl90388mes"), shared("MMirl20072lab"), txtQte, QStringLiteral("txtQte"));
        return;
    }
    // This test runs whatever the two flags say. With 6 bottles in stock, 6 passes and 8 is
    // refused: WorkCode becomes 99, and refusedStock_ and the balance shown become 6.
    // txtQte_LostFocus later compares the corrected quantity with refusedStock_.
    if (quantityValue(txtQte->text()) > db::Solde.QtéCnt) {
        WorkCode = 99;
        refusedStock_ = db::Solde.QtéCnt;
        BalanceAfter = db::Solde.QtéCnt;
        lblSolde->setText(QString::number(BalanceAfter));
        stop(res("Fmirl90390mes"), shared("MMirl20072lab"), txtQte, QStringLiteral("txtQte"));
        return;
    }
    InputErr = 0;
    btnNotes->setEnabled(true);
}

void Fmirl9::lblHlp_Click()
{
    core::MsgTitle.clear();
    // An id of 0 means that nothing is chosen at that level. The missing items are named from the
    // top down, one per click: the stock line's lists, then the exit type, then the quantity.
    if (SelPay == 0 || SelTer == 0 || SelApp == 0 || SelCru == 0 || SelCat == 0 || SelCnt == 0 ||
        SelMil == 0) {
        reportMissingChoice(true, QStringLiteral("lblHlp_Click"));
        return;
    }
    if (!cmbTSo->hasSelection()) {
        QApplication::beep();
        say(res("Fmirl90134mes") + res("Fmirl93106mes"), core::msg::Information, shared("MMirl20752tit"));
        focusLogged(cmbTSo, QStringLiteral("Type de Sortie"), QStringLiteral("lblHlp_Click"));
    } else if (txtQte->text().trimmed().isEmpty()) {
        QApplication::beep();
        say(res("Fmirl91952mes") + res("Fmirl92678mes"), core::msg::Information, shared("MMirl20072lab"));
        focusLogged(txtQte, QStringLiteral("txtQte"), QStringLiteral("lblHlp_Click"));
    }
}

} // namespace stock
