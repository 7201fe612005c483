// The guidance of the entry window towards a complete entry: the Save and Notes buttons'
// states, the "?" label and the input check.

#include "windows/stock/entry_window.h"

#include "data/stock/entry_texts.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/stock/entry_checks.h"
#include "data/stock/entry_state.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/stock/control_events.h"
#include "windows/stock/pick_box.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace stock {

using namespace entrytext;

// The entry counts as complete when each list tested has a picked entry, the quantity is not blank
// and the purchase date is accepted. Typed text without a selection is not enough. Since the date
// check can write into its field and show a message, calling this is more than a refresh of the
// button.
void Fmirl2::EnabBtnEnre()
{
    core::Handle(sForm, QStringLiteral("EnabBtnEnre"), [this] {
        core::ErrStep = QStringLiteral("Validation du bouton Enregistrer");
        bool complete = true;
        for (const PickBox *list : {cmbPays, cmbTer, cmbApp, cmbCou, cmbCru, cmbFou, cmbCnt, cmbMil, cmbCla})
            complete = complete && list->hasSelection();
        complete = complete && !txtQte->text().trimmed().isEmpty();
        // The date is checked every time: an empty one gets today's date.
        const bool badDate = Ctrl_Date_txtAchat();
        complete = complete && !badDate;
        btnEnregistrer->setEnabled(complete);
        // The "?" label shows exactly while the button is disabled, and a click on it names what
        // is still missing.
        lblHlp->setVisible(!complete);
    });
}

void Fmirl2::EnabBtnNotes()
{
    core::Handle(sForm, QStringLiteral("EnabBtnNotes"), [this] {
        core::ErrStep = QStringLiteral("Validation du bouton btnNotes");
        // The ids are tested and not the lists, so the button needs values that were looked up or
        // stored. Any id set back to 0 by a reset disables it at the next call.
        btnNotes->setEnabled(!txtQte->text().trimmed().isEmpty() && lCntId != 0 && lMilId != 0 &&
                             lCruId != 0 && lAppId != 0 && lCatId != 0 && lTerId != 0 && lPayId != 0 &&
                             cmbCla->hasSelection());
    });
}

void Fmirl2::Verif_Saisie(bool withQuantity)
{
    core::MsgTitle.clear();
    // Assumed wrong until every test has passed. The method returns nothing, so the result is read
    // from InputErr: 1 for a refused entry, 0 for a complete one.
    InputErr = 1;
    const QString before = res("MMirl10384mes") + u' ';
    const QString beforeFem = res("MMirl10386mes") + u' ';
    const QString dots = QStringLiteral("...");
    struct Test
    {
        bool fails;
        QString text;
        const char *step;
        QWidget *focus;
    };
    // The order of the rows is the order of the messages. Without a region and with a quantity of
    // 0, only the region is reported, and the quantity comes up at the next check.
    const Test tests[] = {
        {!cmbPays->hasSelection(), res("MMirl11483mes") + dots, "Pays", cmbPays},
        {!cmbTer->hasSelection(), res("MMirl11004mes") + dots, "Terroir", cmbTer},
        {!cmbApp->hasSelection(), beforeFem + shared("MMirl20060tit") + dots, "Appellation", cmbApp},
        {!cmbTit->hasSelection(),
         res("MMirl10384mes") + QStringLiteral("  ") + shared("MMirl20062tit") + dots, "Titre", cmbTit},
        {!cmbFou->hasSelection(), before + shared("MMirl20772tit") + dots, "Fournisseur", cmbFou},
        {!cmbCru->hasSelection(), before + shared("MMirl20064tit") + dots, "Cru", cmbCru},
        {!cmbCou->hasSelection(), beforeFem + shared("MMirl20058tit") + dots, "Couleur", cmbCou},
        {!cmbCnt->hasSelection(), before + shared("MMirl20068tit") + dots, "Contenant", cmbCnt},
        {!cmbMil->hasSelection(), before + shared("MMirl20070tit") + dots, "Millésime", cmbMil},
        // The quantity is a whole number of bottles, at least one.
        {withQuantity && wholeQuantity(txtQte->text()) == 0, res("MMirl10388mes"), "Quantité", txtQte},
        {!cmbCla->hasSelection(), before + shared("MMirl20788tit") + dots, "Classement", cmbCla},
    };
    for (const Test &t : tests) {
        if (!t.fails) continue;
        say(t.text, core::msg::Critical, res("Fmirl20078mes"));
        // The step names are narrow strings with accented letters, such as "Millésime", and so
        // have to be converted from UTF-8.
        focusLogged(t.focus, QString::fromUtf8(t.step), QStringLiteral("Verif_Saisie"));
        return;
    }
    // Reached only when no row failed.
    InputErr = 0;
}

void Fmirl2::lblHlp_Click()
{
    core::MsgTitle.clear();
    core::LogOnError(sForm, QStringLiteral("lblHlp_Click"), [this] {
        const QString ask0134 = res("Fmirl20134mes");
        const QString ask1952 = res("Fmirl21952mes");
        struct Hint
        {
            bool when;
            QString text;
            const char *step;
            QWidget *focus;
        };
        // Unlike Verif_Saisie, this goes by the stored ids. An id of 0 brings up the hint even if
        // text stands in the list. The rows run from the country downwards, so the user is led
        // through the window one missing value per click.
        const Hint hints[] = {
            {lPayId == 0, ask0134 + res("Fmirl22506mes"), "Pays", cmbPays},
            {lTerId == 0, ask0134 + res("Fmirl22508mes"), "Terroir", cmbTer},
            {lAppId == 0, ask0134 + res("Fmirl22510mes"), "Appellation", cmbApp},
            {lCatId == 0, ask0134 + res("Fmirl22670mes"), "cmbCou", cmbCou},
            {lCruId == 0, ask0134 + res("Fmirl22666mes"), "Cru", cmbCru},
            {lFouId == 0, ask0134 + res("Fmirl22668mes"), "cmbFou", cmbFou},
            {lCntId == 0, ask0134 + res("Fmirl22672mes"), "Contenant", cmbCnt},
            {lMilId == 0, ask0134 + res("Fmirl22674mes"), "Millésime", cmbMil},
            {txtQte->text().trimmed().isEmpty(), ask1952 + res("Fmirl22678mes"), "txtQte", txtQte},
        };
        for (const Hint &h : hints) {
            if (!h.when) continue;
            QApplication::beep();
            say(h.text, core::msg::OK, res("Fmirl20562mes"));
            focusLogged(h.focus, QString::fromUtf8(h.step), QStringLiteral("lblHlp_Click"));
            return;
        }
        // Checked only once the rows above are filled. The check shows its own message for a
        // refused date, and the hint follows it.
        if (Ctrl_Date_txtAchat()) {
            QApplication::beep();
            say(ask1952 + res("Fmirl22704mes"), core::msg::OK, res("Fmirl20562mes"));
            focusLogged(txtAchat, QStringLiteral("txtAchat"), QStringLiteral("lblHlp_Click"));
            return;
        }
        // Asked for last, when the lists, the quantity and the date are in order. If the
        // classification is set too, the click has no visible effect.
        if (lClaId == 0) {
            QApplication::beep();
            say(ask0134 + res("Fmirl22676mes"), core::msg::OK, res("Fmirl20562mes"));
            focusLogged(cmbCla, QStringLiteral("Classement"), QStringLiteral("lblHlp_Click"));
        }
    });
}

} // namespace stock
