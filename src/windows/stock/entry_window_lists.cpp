// The supplier, container, vintage and classification lists of the entry window, and the
// stock line of the wine on screen.

#include "windows/stock/entry_window.h"

#include "data/stock/entry_texts.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/db/classifications.h"
#include "data/db/containers.h"
#include "data/db/language_labels.h"
#include "data/db/reference_records.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "data/db/suppliers.h"
#include "data/db/vintages.h"
#include "data/db/wine_classifications.h"
#include "data/stock/entry_checks.h"
#include "data/stock/entry_state.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/stock/control_events.h"
#include "windows/stock/entry_windows.h"
#include "windows/stock/pick_box.h"
#include "windows/table/window_table.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace stock {

using namespace entrytext;

// ---- choosing --------------------------------------------------------------------------------

void Fmirl2::cmbFou_Click()
{
    // The same steps run when cmbFou_LostFocus has just saved a new supplier and calls this
    // directly, so the handler works from the text in the box and not from the selected index.
    if (cmbFou->text().trimmed().isEmpty()) return;
    // Handle tells whether the body ran to its end. After an error the focus stays where it is, so
    // the user isn't carried past a supplier that wasn't loaded.
    const bool finished = core::Handle(sForm, QStringLiteral("cmbFou_Click"), [this] {
        core::ErrStep = QStringLiteral("Choix d'un élément dans la liste des Fournisseurs");
        db::Fournisseur.FouNom = cmbFou->text().trimmed();
        db::FournisseurFindNom(db::Fournisseur);
        lFouId = db::Fournisseur.Fou_Id;
        const db::FournisseurRow &f = db::Fournisseur;
        // Joins address, postcode, town and telephone with single spaces; an empty part still
        // leaves its space. The cursor then goes back to the start, so a line longer than the box
        // shows its beginning.
        txtFouAdr->setText(f.FouAdr.trimmed() + u' ' + f.FouCPo.trimmed() + u' ' + f.FouVil.trimmed() + u' ' +
                           f.FouTel.trimmed());
        txtFouAdr->setCursorPosition(0);
        EnabBtnEnre();
    });
    // PickSol is non-zero while a picked stock line is being loaded. The lists are then filled by
    // the program, and moving the focus after each choice would pull it through the window.
    if (finished && core::PickSol == 0)
        focusOnward(cmbCnt, QStringLiteral("Contenant"), QStringLiteral("cmbFou_Click"));
}

// Loads the container, then rereads the stock line, because the container is part of the key that
// RechSolde searches by. With the same wine, another container means another balance and other
// prices.
void Fmirl2::cmbCnt_Click()
{
    if (cmbCnt->text().trimmed().isEmpty()) return;
    const bool finished = core::Handle(sForm, QStringLiteral("cmbCnt_Click"), [this] {
        core::ErrStep = QStringLiteral("Choix d'un élément dans la liste des Contenants");
        // The label travels in the global CntLibLang and not in the Cont row, so it has to be set
        // before ContFindLib is called.
        db::CntLibLang = cmbCnt->text();
        db::ContFindLib(db::Cont);
        // lCntId must be current before RechSolde runs, since that method tests it when it decides
        // whether to enable btnEtiquette.
        lCntId = db::Cont.Cnt_Id;
        RechSolde();
        showStock();
        EnabBtnEnre();
    });
    if (finished && core::PickSol == 0)
        focusOnward(cmbMil, QStringLiteral("Millésime"), QStringLiteral("cmbCnt_Click"));
}

// Choosing the vintage completes the stock key. The handler loads the vintage, rereads the balance
// and prices, then empties the five drinking boxes before filling them from the new line, so that
// nothing of the previous vintage stays on screen.
void Fmirl2::cmbMil_Click()
{
    if (cmbMil->text().trimmed().isEmpty()) return;
    const bool finished = core::Handle(sForm, QStringLiteral("cmbMil_Click"), [this] {
        core::ErrStep = QStringLiteral("Choix d'un élément dans la liste des Millésimes");
        // The vintage label is cut to four characters, the same limit cmbMil_LostFocus applies to
        // typed text, so both paths look up the same key.
        db::Mill.MilLib = core::LeftWhole(cmbMil->text(), 4);
        db::MillFindLib(db::Mill);
        lMilId = db::Mill.Mil_Id;
        db::Entree.QtéCnt = 0;
        // cmbRng_Click does nothing while bSoldeLu is false. A rack can therefore be picked only
        // after the vintage's stock line has been read and shown.
        bSoldeLu = false;
        RechSolde();
        showStock();
        // bChargement marks the stretch in which the window, and not the user, writes the boxes.
        // It must be lowered again before the handler hands control back.
        bChargement = true;
        for (QLineEdit *b : {txtApres, txtAvant, txtGarde, txtApo1, txtApo2})
            showLineText(b, {});
        fillFromStockLine();
        bChargement = false;
        bSoldeLu = true;
    });
    // Unlike the supplier and container handlers, this one refreshes the save button after the
    // focus has moved, so a failed lookup has to leave here before either step.
    if (!finished) return;
    if (core::PickSol == 0) focusOnward(txtQte, QStringLiteral("txtQte"), QStringLiteral("cmbMil_Click"));
    EnabBtnEnre();
}

void Fmirl2::cmbCla_Click()
{
    const bool finished = core::Handle(sForm, QStringLiteral("cmbCla_Click"), [this] {
        core::ErrStep = QStringLiteral("Clic sur classement");
        // With no row selected the label is emptied and not kept from the previous choice, so the
        // lookup can't quietly find the old classification again.
        db::Classement.ClaLib = cmbCla->hasSelection() ? cmbCla->itemText(cmbCla->listIndex()) : QString();
        db::ClassementFindLib(db::Classement);
        lClaId = db::Classement.Cla_Id;
        EnabBtnNotes();
        EnabBtnEnre();
    });
    if (finished && core::PickSol == 0) {
        // InitEntrées disables the rack list; choosing a classification is what opens it again,
        // and it must be enabled before it can take the focus.
        cmbRng->setEnabled(true);
        focusOnward(cmbRng, QStringLiteral("Rangement"), QStringLiteral("cmbCla_Click"));
    }
}

// ---- what the stock line shows ------------------------------------------------------------------

void Fmirl2::balanceDisplay()
{
    // A balance of zero is shown as an empty label, not as "0", and there is then nothing for
    // btnCons to act on.
    if (NewBalance == 0) {
        lblSolde->clear();
        btnCons->hide();
        return;
    }
    lblSolde->setText(QString::number(NewBalance));
    // A balance alone doesn't bring up the button: a stored stock line must exist too. For a wine
    // not yet in stock with 6 typed as quantity, NewBalance is 6 and the label shows it, but
    // Sol_Id is 0 and btnCons stays hidden.
    btnCons->setVisible(db::Solde.Sol_Id != 0 && core::BtnCnsOn);
}

// Relies on RechSolde having just run: it shows NewBalance and the prices now in db::Solde. When
// no line was found, that row is blank and the prices come from its default values.
void Fmirl2::showStock()
{
    balanceDisplay();
    showLineText(txtPUA, priceText(db::Solde.PrixUn, db::CliDevise.Decim));
    showLineText(txtPUV, priceText(db::Solde.PrixUV, db::CliDevise.Decim));
}

void Fmirl2::fillFromStockLine()
{
    fillDrinkingWindow(db::Solde, txtApo1, txtApo2);
}

void Fmirl2::keepingWhatWasTyped(const std::function<void()> &reread)
{
    QList<std::pair<QLineEdit *, QString>> typed;
    for (QLineEdit *box : {txtPUA, txtPUV, txtApres, txtAvant, txtGarde, txtApo1, txtApo2}) {
        // A box counts as typed when its text differs from what the stock line last showed in it.
        // The comparison has to be made before reread, which changes both sides.
        if (box->text() != shownLineText(box)) typed.append({box, box->text()});
    }
    reread();
    bChargement = true;
    // The texts go back with plain setText, unlike showLineText, which writes the stock line's own
    // values.
    for (const auto &[box, text] : typed)
        box->setText(text);
    bChargement = false;
}

// Finds the stock line for owner, wine, vintage and container, and computes the balance as it will
// be once the typed quantity is added. Its results are left in db::Solde, lSolId and NewBalance;
// showStock or balanceDisplay puts them on screen.
void Fmirl2::RechSolde()
{
    core::Handle(sForm, QStringLiteral("RechSolde"), [this] {
        core::ErrStep = QStringLiteral("Sub Recherche et calcul de la valeur du Solde");
        // The stock line of the window's owner: the one owner the entry is saved for.
        db::SoldeRow &s = db::Solde;
        // The row starts blank so that the search key holds nothing but the fields set below and
        // no value of the line read before.
        s = db::SoldeRow{};
        s.Cli_Id = lCliId;
        s.Pay_Id = db::Terroir.Pay_Id;
        s.Ter_Id = db::Terroir.Ter_Id;
        s.Cat_Id = db::Categ.Cat_Id;
        s.App_Id = db::App.App_Id;
        s.Cru_Id = db::Cru.Cru_Id;
        s.Mil_Id = db::Mill.Mil_Id;
        s.Cnt_Id = db::Cont.Cnt_Id;
        db::SoldeFindKey(s);
        // When nothing is found the row is blanked again, which also drops the key just written.
        // Sol_Id and QtéCnt are then 0, and the later code treats the wine as not yet in stock.
        if (db::SoldeState.Status != 0) s = db::SoldeRow{};
        lSolId = s.Sol_Id;
        // The sum is made in 64 bits and then clamped to the 32-bit range, so a huge quantity
        // can't wrap to a negative balance. A stock of 12 with 6 typed gives 18; a stock of
        // 2147483647 with 6 typed stays at 2147483647.
        const qint64 balance = qint64(s.QtéCnt) + quantityValue(txtQte->text());
        NewBalance = qint32(qBound<qint64>(-2147483647LL, balance, 2147483647LL));
        EnabBtnNotes();
        // The button is only ever switched on here, once the wine, container and vintage are
        // known; InitEntrées is what switches it off.
        if (lCatId != 0 && lAppId != 0 && lCruId != 0 && lCntId != 0 && lMilId != 0)
            btnEtiquette->setEnabled(true);
        for (QLineEdit *b : {txtApres, txtAvant, txtGarde, txtApo1, txtApo2})
            b->setEnabled(true);
    });
}

// Shows the classification stored for the wine and vintage, then records which wine was looked up
// and what the list showed. classificationChosenSinceLookup later compares against that record.
// The container plays no part, as a classification belongs to the wine and its vintage.
void Fmirl2::Rech_Cla()
{
    core::Handle(sForm, QStringLiteral("Rech_Cla"), [this] {
        core::ErrStep = QStringLiteral("Sub Recherche du classement");
        // Without a wine or a vintage there is no key to search by, so the list is left with no
        // selection.
        if (db::Cru.Cru_Id == 0 || db::Mill.Mil_Id == 0) {
            cmbCla->setListIndex(-1);
            return;
        }
        db::ClaVinRow &c = db::ClaVin;
        c = db::ClaVinRow{};
        c.Pay_Id = db::Pays.Pay_Id;
        c.Ter_Id = db::Terroir.Ter_Id;
        c.Cat_Id = db::Categ.Cat_Id;
        c.App_Id = db::App.App_Id;
        c.Cru_Id = db::Cru.Cru_Id;
        c.Mil_Id = db::Mill.Mil_Id;
        db::ClaVinFindWine(c);
        // The wine's row gives just the classification's id, so a second lookup fetches the label
        // that the list is searched for. An id of 0 after it means the wine has no classification
        // to show.
        db::Classement.Cla_Id = c.Cla_Id;
        db::ClassementFindId(db::Classement);
        if (db::Classement.Cla_Id == 0) {
            cmbCla->setListIndex(-1);
            return;
        }
        const int at = cmbCla->findTrimmed(db::Classement.ClaLib.trimmed());
        if (at >= 0) cmbCla->setListIndex(at);
    });
    // Taken outside the guarded block, so it also happens after the early returns: a lookup that
    // found nothing still counts, with the text the list then shows.
    ClassificationLookup looked = currentWineForLookup();
    looked.text = cmbCla->text();
    claLookup_ = looked;
}

// The values are given in the order of the struct's members, so a new member must be added in the
// same place in both. The text is left empty here, and Rech_Cla fills it in.
Fmirl2::ClassificationLookup Fmirl2::currentWineForLookup()
{
    return {db::Pays.Pay_Id,
            db::Terroir.Ter_Id,
            db::Categ.Cat_Id,
            db::App.App_Id,
            db::Cru.Cru_Id,
            db::Mill.Mil_Id,
            {}};
}

// Tells whether the user changed the classification after Rech_Cla showed it. If the lookup showed
// one label and the list now shows another for the same wine, the answer is true. If the vintage
// changed meanwhile, it is false, because the difference then says nothing about the wine now on
// screen.
bool Fmirl2::classificationChosenSinceLookup() const
{
    // There is no lookup to compare with before the first Rech_Cla or after InitEntrées has reset
    // it.
    if (!claLookup_) return false;
    const ClassificationLookup now = currentWineForLookup();
    const ClassificationLookup &then = *claLookup_;
    const bool sameWine = now.pay == then.pay && now.ter == then.ter && now.cat == then.cat &&
                          now.app == then.app && now.cru == then.cru && now.mil == then.mil;
    return sameWine && cmbCla->text() != then.text;
}

// ---- entering --------------------------------------------------------------------------------

void Fmirl2::cmbFou_GotFocus()
{
    // The title is emptied before any message can appear, as other code sets it ahead of a message
    // of its own.
    core::MsgTitle.clear();
    if (CruEnCours) return;
    // The flag is copied first because warnAbove is handed the same variable. The test further
    // down needs its value as it stood on entry.
    const bool warned = bAvertFou;
    const QString ask0134 = res("Fmirl20134mes");
    warnAbove(bAvertFou,
              {{cmbPays, ask0134 + res("Fmirl22506mes")},
               {cmbTer, ask0134 + res("Fmirl22508mes")},
               {cmbApp, ask0134 + res("Fmirl22510mes")},
               {cmbCou, ask0134 + res("Fmirl22670mes")},
               {cmbCru, ask0134 + res("Fmirl22666mes")}},
              shared("MMirl20754tit"), QString());
    if (warned) return;
    // cmbCru isn't tested here: SkipCruLost is set once the four lists above it are filled,
    // whether or not a wine has been given.
    if (!cmbPays->text().trimmed().isEmpty() && !cmbTer->text().trimmed().isEmpty() &&
        !cmbApp->text().trimmed().isEmpty() && !cmbCou->text().trimmed().isEmpty())
        SkipCruLost = true;
}

void Fmirl2::cmbCnt_GotFocus()
{
    core::MsgTitle.clear();
    if (CruEnCours) return;
    // The opening text is completed by the ending in each row. Endings such as "n Pays." and "ne
    // Appellation." carry the end of the French article, so nothing, not even a space, may come
    // between the two halves.
    const QString ask0134 = res("Fmirl20134mes");
    warnAbove(bAvertCnt,
              {{cmbPays, ask0134 + res("Fmirl22506mes", "n Pays.")},
               {cmbTer, ask0134 + res("Fmirl22508mes", "n Terroir.")},
               {cmbApp, ask0134 + res("Fmirl22510mes", "ne Appellation.")},
               {cmbCou, ask0134 + res("Fmirl22670mes", "ne Couleur.")},
               {cmbCru, ask0134 + res("Fmirl22666mes", "n Cru.")},
               {cmbFou, ask0134 + res("Fmirl22668mes")}},
              res("Fmirl20078mes"), QStringLiteral("cmbCnt_GotFocus()"));
}

void Fmirl2::cmbMil_GotFocus()
{
    core::MsgTitle.clear();
    if (CruEnCours) return;
    const QString ask0134 = res("Fmirl20134mes");
    warnAbove(bAvertMil,
              {{cmbPays, ask0134 + res("Fmirl22506mes"), shared("MMirl21992tit")},
               {cmbTer, ask0134 + res("Fmirl22508mes"), shared("MMirl20786tit")},
               {cmbApp, ask0134 + res("Fmirl22510mes"), shared("MMirl20060tit")},
               {cmbCou, ask0134 + res("Fmirl22670mes"), shared("MMirl20058tit")},
               {cmbCru, ask0134 + res("Fmirl22666mes"), shared("MMirl20064tit")},
               {cmbFou, ask0134 + res("Fmirl22668mes"), shared("MMirl20754tit")},
               {cmbCnt, ask0134 + res("Fmirl22672mes"), shared("MMirl20070tit")}},
              QString(), QString());
}

void Fmirl2::cmbCla_GotFocus()
{
    core::MsgTitle.clear();
    if (CruEnCours) return;
    const QString ask0134 = res("Fmirl20134mes");
    // The rows follow the order in which the window is filled in. The quantity is the one text box
    // among them, and its message has an opening of its own instead of the shared one.
    warnAbove(bAvertCla,
              {{cmbPays, ask0134 + res("Fmirl22506mes", "n Pays.")},
               {cmbTer, ask0134 + res("Fmirl22508mes", "n Terroir.")},
               {cmbApp, ask0134 + res("Fmirl22510mes", "ne Appellation.")},
               {cmbCou, ask0134 + res("Fmirl22670mes", "ne Couleur.")},
               {cmbCru, ask0134 + res("Fmirl22666mes", "n Cru.")},
               {cmbFou, ask0134 + res("Fmirl22668mes"), {}, true},
               {cmbCnt, ask0134 + res("Fmirl22672mes"), {}, true},
               {cmbMil, ask0134 + res("Fmirl22674mes"), {}, true},
               {txtQte, res("Fmirl21952mes") + res("Fmirl22678mes"), {}, true}},
              res("Fmirl20078mes"), QStringLiteral("cmbCla_GotFocus()"));
}

// ---- leaving ---------------------------------------------------------------------------------

void Fmirl2::vintageTail(bool onward)
{
    // db::Mill must already hold the vintage, either found by cmbMil_Click or just added, because
    // the id is copied from it. The focus moves on only when onward is true, so that a user who
    // merely passed through the list isn't sent to the quantity.
    lMilId = db::Mill.Mil_Id;
    EnabBtnEnre();
    if (onward) focusOnward(txtQte, QStringLiteral("txtQte"), QStringLiteral("cmbMil_LostFocus"));
}

void Fmirl2::cmbCla_LostFocus()
{
    core::MsgTitle.clear();
    if (cmbCla->text().trimmed().isEmpty()) return;
    const QString proc = QStringLiteral("cmbCla_LostFocus");
    core::Handle(sForm, proc, [this, proc] {
        core::ErrStep = QStringLiteral("Le curseur quitte le champ de la liste des Classements");
        // The typed text is cut to 32 characters and written back first, so the search, the
        // question and the stored label all use exactly what the user sees.
        const QString text = core::LeftWhole(cmbCla->text().trimmed(), 32);
        cmbCla->setText(text);
        const int at = cmbCla->findLowerCase(text, false);
        if (at >= 0) {
            // The record is looked up by the list's own spelling, not the typed one, as the match
            // may differ in case.
            db::Classement.ClaLib = cmbCla->itemText(at);
            db::ClassementFindLib(db::Classement);
            cmbCla->setListIndex(at);
            lClaId = db::Classement.Cla_Id;
            EnabBtnEnre();
            return;
        }
        // The closing words depend on the language, and this test differs from the one for
        // vintages. In English a classification takes Fmirl20174mes, while a vintage takes
        // Fmirl20172mes.
        const QString question =
            res("Fmirl20800mes") + text + res("Fmirl20170mes") + kCrLf +
            (core::LangName == QLatin1String("Spanish") ? res("Fmirl20172mes") : res("Fmirl20174mes"));
        if (ask(question, shared("MMirl20788tit"), sCaption) != core::msg::IdYes) {
            cmbCla->setText(QString());
            focusLogged(cmbCla, core::ErrStep, proc);
            return;
        }
        askAbbreviation(text);
        // askAbbreviation leaves its answer in AbrText, which is cut to eight characters before it
        // is stored.
        const QString abbreviation = core::LeftWhole(AbrText.trimmed(), 8);
        // If the record can't be stored, the handler stops before touching the list, so the list
        // never offers a classification that was not saved.
        if (!storeNewValue(cmbCla, proc, [&] {
                core::ClassementClear();
                db::Classement.ClaLib = text;
                db::Classement.ClaLab = abbreviation;
                db::ClassementAdd(db::Classement);
            }))
            return;
        cmbCla->insertOrdered(text);
        cmbCla->setListIndex(cmbCla->findTrimmed(text));
        lClaId = db::Classement.Cla_Id;
        EnabBtnEnre();
    });
}

void Fmirl2::cmbCnt_LostFocus()
{
    core::MsgTitle.clear();
    if (cmbCnt->text().trimmed().isEmpty()) return;
    const QString proc = QStringLiteral("cmbCnt_LostFocus");
    core::Handle(sForm, proc, [this, proc] {
        core::ErrStep = QStringLiteral("Le curseur quitte le champ de la liste des Contenants");
        const QString text = core::LeftWhole(cmbCnt->text().trimmed(), 32);
        cmbCnt->setText(text);
        const int at = cmbCnt->findLowerCase(text, false);
        if (at >= 0) {
            cmbCnt->setListIndex(at);
            db::CntLibLang = cmbCnt->itemText(at);
            db::ContFindLib(db::Cont);
            lCntId = db::Cont.Cnt_Id;
            EnabBtnEnre();
            return;
        }
        // The way out for both a No and an abandoned volume dialog. It clears the container, the
        // vintage and what follows them, but keeps the wine and the supplier.
        const auto refuse = [this, &proc] {
            // PickSol must be 0 before the reset; otherwise InitEntrées would go on to select the
            // picked stock line again.
            core::PickSol = 0;
            InitEntrées(5);
            // The reset empties the lists that only the wine's choice fills: they are
            // offered again, so that the container meant can be typed or picked next.
            fillListsOfWine(5);
            EnabBtnEnre();
            focusLogged(cmbCnt, core::ErrStep, proc);
        };
        const QString question =
            res("Fmirl20178mes") + text + res("Fmirl20170mes") + kCrLf + res("Fmirl20174mes");
        if (ask(question, shared("MMirl20068tit"), sCaption) != core::msg::IdYes) {
            refuse();
            return;
        }
        askAbbreviation(text, true);
        VolTitle = res("Fmirl22170lab") + QStringLiteral(" : ") + text;
        mainwin::showWindow(QStringLiteral("FmirlL1"));
        Form_Activate();
        bool isNumber = false;
        // The volume is read by the system's number format: with French settings "0,75" gives
        // 0.75. Empty text is not a number and leads to the same refusal as a No.
        const float volume = QLocale::system().toFloat(VolText, &isNumber);
        if (!isNumber) {
            // The volume dialog closed by its close box with no number: the user backs out
            // of the new container as by answering No, and the list offers only those held.
            refuse();
            return;
        }
        const QString abbreviation = core::LeftWhole(AbrText.trimmed(), 8);
        // The label and abbreviation go through globals while the volume goes into the row. They
        // are set after ContClear, so nothing of the previous container is carried into the new
        // record.
        if (!storeNewValue(cmbCnt, proc, [&] {
                core::ContClear();
                db::CntLibLang = text;
                db::CntLabLang = abbreviation;
                db::Cont.CntVol = volume;
                db::ContAdd(db::Cont);
            }))
            return;
        cmbCnt->insertOrdered(text);
        cmbCnt->setListIndex(cmbCnt->findTrimmed(text));
        lCntId = db::Cont.Cnt_Id;
        EnabBtnEnre();
    });
}

void Fmirl2::cmbMil_LostFocus()
{
    core::MsgTitle.clear();
    if (cmbMil->text().trimmed().isEmpty()) return;
    const QString proc = QStringLiteral("cmbMil_LostFocus");
    core::Handle(sForm, proc, [this, proc] {
        core::ErrStep = QStringLiteral("Le curseur quitte le champ de la liste des Millésimes");
        const QString text = core::LeftWhole(cmbMil->text().trimmed(), 4);
        cmbMil->setText(text);
        const int at = cmbMil->findLowerCase(text, false);
        if (at >= 0) {
            // Chosen again even when it was shown: its stock line is read afresh. Shown, it was
            // only passed through: the focus goes on where the user sends it, and what the
            // user typed since into the boxes of that line stays.
            const bool again = cmbMil->listIndex() == at;
            const auto chooseAgain = [this, at, again] {
                // Dropping the selection first makes the next call a real change of index even
                // when this vintage was already the selected one.
                cmbMil->setListIndex(-1);
                holdingOnward(again, [this, at] { cmbMil->setListIndex(at); });
            };
            if (again)
                keepingWhatWasTyped(chooseAgain);
            else
                chooseAgain();
            vintageTail(!again);
            return;
        }
        const QString question =
            res("Fmirl20182mes") + text + res("Fmirl20170mes") + kCrLf +
            (core::LangName == QLatin1String("French") ? res("Fmirl20174mes") : res("Fmirl20172mes"));
        if (ask(question, shared("MMirl20070tit"), sCaption) != core::msg::IdYes) {
            // Level 6 keeps the container, unlike the refusal in cmbCnt_LostFocus, which resets
            // from level 5.
            core::PickSol = 0;
            InitEntrées(6);
            // The vintages and classifications are offered again, as after a refused container.
            fillListsOfWine(6);
            EnabBtnEnre();
            focusLogged(cmbMil, core::ErrStep, proc);
            return;
        }
        if (!storeNewValue(cmbMil, proc, [&] {
                core::MillClear();
                db::Mill.MilLib = text;
                db::MillAdd(db::Mill);
            }))
            return;
        cmbMil->insertLatestFirst(text);
        cmbMil->setListIndex(cmbMil->findTrimmed(text));
        vintageTail(true);
    });
}

void Fmirl2::cmbFou_LostFocus()
{
    core::MsgTitle.clear();
    if (cmbFou->text().trimmed().isEmpty()) return;
    core::Handle(sForm, QStringLiteral("cmbFou_LostFocus"), [this] {
        core::ErrStep = QStringLiteral("Le curseur quitte le champ de la liste des Fournisseurs");
        const QString text = core::LeftWhole(cmbFou->text().trimmed(), 32);
        cmbFou->setText(text);
        const int at = cmbFou->findLowerCase(text, false);
        if (at >= 0) {
            cmbFou->setListIndex(at);
            db::Fournisseur.FouNom = cmbFou->itemText(at);
            db::FournisseurFindNom(db::Fournisseur);
            lFouId = db::Fournisseur.Fou_Id;
            EnabBtnEnre();
            return;
        }
        const QString question =
            res("Fmirl20746mes") + text + res("Fmirl20170mes") + kCrLf + res("Fmirl20174mes");
        if (ask(question, shared("MMirl20754tit"), sCaption) != core::msg::IdYes) {
            // The refused name stays in the box so that it can be corrected, whereas a refused
            // classification is wiped.
            focusTo(cmbFou);
            return;
        }
        db::Fournisseur.FouNom = text;
        // An empty result means the supplier window gave no answer. A result with saved false
        // means it was opened but nothing was stored. Both end below with an empty list and the
        // focus back on it.
        const std::optional<SupplierWindowResult> supplier =
            mainwin::openWindow<SupplierWindowResult>(QStringLiteral("Fmirl7"), text);
        const bool saved = supplier && supplier->saved;
        if (supplier) {
            // The name may have been changed in the supplier window, so from here on the box holds
            // the returned name and not the one first typed.
            cmbFou->setText(supplier->name);
            Form_Activate();
        }
        FouResult = saved ? QStringLiteral("1") : QStringLiteral("9");
        if (!saved) {
            cmbFou->setListIndex(-1);
            cmbFou->setText(QString());
            focusTo(cmbFou);
            return;
        }
        const QString added = cmbFou->text().trimmed();
        cmbFou->insertOrdered(added);
        // Called directly to load the saved supplier's record, id and address from the text in the
        // box; the new row is selected afterwards.
        cmbFou_Click();
        cmbFou->setListIndex(cmbFou->findTrimmed(added));
        EnabBtnEnre();
    });
}

} // namespace stock
