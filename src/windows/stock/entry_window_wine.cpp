// The colour, title, article and wine-name lists of the entry window, and the creation of
// a new wine.

#include "windows/stock/entry_window.h"

#include "data/stock/entry_texts.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/db/colours.h"
#include "data/db/containers.h"
#include "data/db/geography.h"
#include "data/db/language_labels.h"
#include "data/db/list_fillers.h"
#include "data/db/reference_records.h"
#include "data/db/titles.h"
#include "data/db/wines.h"
#include "data/stock/entry_state.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "windows/stock/control_events.h"
#include "windows/stock/entry_windows.h"
#include "windows/stock/pick_box.h"
#include "windows/table/window_table.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace stock {

using namespace entrytext;

namespace {

// The first article item equal to the text without regard to case, or equal to it once
// both are trimmed.
int findArticle(const PickBox *list, const QString &text)
{
    // Case is ignored only between untrimmed texts: "le" finds "Le", and so does "Le ", but "le "
    // does not. A text of blanks finds a blank item of another length, since both trim to nothing.
    for (int i = 0; i < list->count(); ++i) {
        const QString item = list->itemText(i);
        if (item.toLower() == text.toLower() || item.trimmed() == text.trimmed()) return i;
    }
    return -1;
}

} // namespace

// ---- colour ------------------------------------------------------------------------------

void Fmirl2::cmbCou_GotFocus()
{
    warnAbove(bAvertCou,
              {{cmbPays, res("Fmirl20134mes") + res("Fmirl22506mes")},
               {cmbTer, res("Fmirl20134mes") + res("Fmirl22508mes")},
               {cmbApp, res("Fmirl20134mes") + res("Fmirl22510mes")}},
              res("Fmirl20078mes"), QString());
}

// A colour decides which wines are offered, so choosing one refills the wine list and drops what
// had been chosen for the former wine. Blank text is left to cmbCou_LostFocus.
void Fmirl2::cmbCou_Click()
{
    if (cmbCou->text().trimmed().isEmpty()) return;
    core::Handle(sForm, QStringLiteral("cmbCou_Click"), [this] {
        core::ErrStep = QStringLiteral("Choix d'un élément dans la liste des Catégories");
        // The label goes into db::CatLibLang and not into the record passed on, so it has to be
        // set before the lookup.
        db::CatLibLang = cmbCou->text();
        db::CategFindLib(db::Categ);
        lCatId = db::Categ.Cat_Id;
        cmbCru->clear();
        cmbCru->fill(db::FillCruOfAppTer());
        clearStockDisplay();
        // The ids are zeroed with the display: until a container and a vintage are chosen again,
        // checkRequiredIds refuses the save.
        lCntId = lMilId = lClaId = 0;
        emptyDrinkingWindow();
        // PickSol is 0 when the user works in the list; otherwise the focus is left where it is.
        if (core::PickSol == 0) focusOnward(cmbTit, QStringLiteral("Cru"), QStringLiteral("cmbCou_Click"));
    });
}

// Settles what was typed: a blank gives no colour, a listed name takes that colour, and an unknown
// one is offered for creation. The first two end with lCatId copied from db::Categ, as a
// successful creation does.
void Fmirl2::cmbCou_LostFocus()
{
    core::MsgTitle.clear();
    const QString trimmed = cmbCou->text().trimmed();
    cmbCou->setText(trimmed);
    if (trimmed.isEmpty()) {
        // The 0 is copied to lCatId at the end, so the save then reports the colour as missing.
        db::Categ.Cat_Id = 0;
    } else {
        // Two flags are needed because a refused write returns normally from the guarded block:
        // finished is then true and only stored tells that no colour was made. Either one false
        // leaves lCatId unchanged.
        bool stored = true;
        const bool finished =
            core::Handle(sForm, QStringLiteral("cmbCou_LostFocus"), [this, trimmed, &stored] {
                core::ErrStep = QStringLiteral("Le curseur quitte le champ de la liste des Catégories");
                // Cut before the search, so the name looked up is the same one that would be
                // stored and listed.
                const QString text = core::LeftWhole(trimmed, 32);
                const int at = cmbCou->findLowerCase(text, false);
                if (at >= 0) {
                    // Passed through on the colour it shows, the list chooses nothing again:
                    // the wine and what was chosen below it stay.
                    cmbCou->setListIndex(at);
                    db::CatLibLang = text;
                    db::CategFindLib(db::Categ);
                    return;
                }
                const bool frenchOrSpanish =
                    core::LangName == QLatin1String("Spanish") || core::LangName == QLatin1String("French");
                const QString question = res("Fmirl20176mes") + text + res("Fmirl20170mes") + kCrLf +
                                         (frenchOrSpanish ? res("Fmirl20172mes") : res("Fmirl20174mes"));
                if (ask(question, shared("MMirl20058tit"), sCaption) == core::msg::IdYes) {
                    // The abbreviation is asked for before the write starts and comes back in
                    // AbrText. Only its first 8 characters at most are kept.
                    askAbbreviation(text);
                    const QString abbreviation = core::LeftWhole(AbrText.trimmed(), 8);
                    stored = storeNewValue(cmbCou, QStringLiteral("cmbCou_LostFocus"), [&] {
                        // Cleared first, so that the new record takes over nothing from the colour
                        // read last.
                        core::CategClear();
                        db::CatLibLang = text;
                        db::CatLabLang = abbreviation;
                        db::CategAdd(db::Categ);
                    });
                    if (!stored) return;
                    // The item goes in at its sorted place, so its index has to be looked up again
                    // before it can be selected.
                    cmbCou->insertOrdered(text);
                    cmbCou->setListIndex(cmbCou->findTrimmed(text));
                } else {
                    core::PickSol = 0;
                    InitEntrées(4);
                    focusTo(cmbCou);
                }
            });
        if (!finished || !stored) return;
    }
    lCatId = db::Categ.Cat_Id;
    EnabBtnEnre();
    lCatId = db::Categ.Cat_Id;
}

// ---- title -------------------------------------------------------------------------------

void Fmirl2::cmbTit_Click()
{
    // Moves on to the article only for a choice made by the user and while onward moves are not
    // held back. A focus that cannot be moved is no reason to disturb the user, so that error is
    // dropped.
    if (core::PickSol == 0 && !onwardHeld()) core::IgnoreErrors([this] { focusTo(cmbArt); });
}

// Brings db::Titre, lTitId and the list's selection into line with the typed text, creating the
// title after a yes. A blank box changes nothing, so the current title stays.
void Fmirl2::cmbTit_LostFocus()
{
    core::MsgTitle.clear();
    if (cmbTit->text().trimmed().isEmpty()) return;
    core::Handle(sForm, QStringLiteral("cmbTit_LostFocus"), [this] {
        core::ErrStep = QStringLiteral("Le curseur sort de la liste des Titres");
        const QString text = core::LeftWhole(cmbTit->text().trimmed(), 32);
        cmbTit->setText(text);
        int at = cmbTit->findLowerCase(text, false);
        if (at >= 0) {
            db::Titre.TitLib = text;
            db::TitreFindLib(db::Titre);
            // Only the record in memory is changed. The stored wine is compared with the selected
            // title in prepareDraft and written with the entry.
            if (cmbCru->hasSelection()) db::Cru.Tit_Id = db::Titre.Tit_Id;
        } else {
            const QString question =
                res("Fmirl20179mes") + text + res("Fmirl20170mes") + kCrLf + res("Fmirl20174mes");
            // On a refusal the text stays in the box for correction, and lTitId goes back to the
            // title that is still current.
            if (ask(question, shared("MMirl20062tit"), core::AppTitle) != core::msg::IdYes) {
                focusTo(cmbTit);
                lTitId = db::Titre.Tit_Id;
                return;
            }
            if (!storeNewValue(cmbTit, QStringLiteral("cmbTit_LostFocus"), [&] {
                    core::TitreClear();
                    db::Titre.TitLib = text;
                    db::TitreAdd(db::Titre);
                }))
                return;
            cmbTit->insertOrdered(text);
            // db::Cru gets the new title only if the last wine lookup returned a row; otherwise
            // there is no wine for it to belong to.
            if (db::CruState.RowCount >= 1) db::Cru.Tit_Id = db::Titre.Tit_Id;
            at = cmbTit->findTrimmed(text);
        }
        lTitId = db::Titre.Tit_Id;
        cmbTit->setListIndex(at);
    });
}

// ---- article -----------------------------------------------------------------------------

void Fmirl2::cmbArt_Click()
{
    // Typed text that matches no selection is left to cmbArt_LostFocus.
    if (!cmbArt->hasSelection()) return;
    const bool finished = core::Handle(sForm, QStringLiteral("cmbArt_Click"), [this] {
        core::ErrStep = QStringLiteral("Choix d'un élément dans la liste des Articles");
        db::Art.ArtLib = cmbArt->text();
        db::ArtFindLib(db::Art);
        if (db::CruState.RowCount >= 1) db::Cru.Art_Id = db::Art.Art_Id;
        lArtId = db::Art.Art_Id;
    });
    // cmbCru_LostFocus raises ArtEnCours while it puts an article into this list itself. Without
    // that test the focus would jump to the wine name in the middle of its work.
    if (finished && core::PickSol == 0 && !ArtEnCours)
        focusOnward(cmbCru, QStringLiteral("Cru"), QStringLiteral("cmbArt_Click"));
}

// Ends with lArtId matching the box, through the selected article, a lookup or a new record. After
// a refusal the focus returns here and lArtId is left alone.
void Fmirl2::cmbArt_LostFocus()
{
    core::MsgTitle.clear();
    const QString text = cmbArt->text();
    // Tested untrimmed: only a truly empty box takes the first article, while a box of blanks goes
    // through the search below as a blank article.
    if (text.isEmpty()) {
        db::ArtFirst(db::Art);
        lArtId = db::Art.Art_Id;
        return;
    }
    core::Handle(sForm, QStringLiteral("cmbArt_LostFocus"), [this, text] {
        core::ErrStep = QStringLiteral("Le curseur quitte le champ de la liste des Articles");
        if (findArticle(cmbArt, text) < 0) {
            const QString question = res("Fmirl20160mes") + u' ' + text.trimmed() + res("Fmirl20170mes") +
                                     kCrLf + res("Fmirl20174mes");
            if (ask(question, shared("MMirl20066tit"), sCaption) != core::msg::IdYes) {
                focusTo(cmbArt);
                return;
            }
            if (!storeNewValue(cmbArt, QStringLiteral("cmbArt_LostFocus"), [&] {
                    core::ArtClear();
                    db::Art.ArtLib = text;
                    db::ArtAdd(db::Art);
                }))
                return;
            // Listed trimmed although the record was given the text as typed; findTrimmed is what
            // finds it again for the selection.
            cmbArt->insertOrdered(text.trimmed());
            if (db::CruState.RowCount >= 1) db::Cru.Art_Id = db::Art.Art_Id;
            cmbArt->setListIndex(cmbArt->findTrimmed(text));
        }
        // A text that matches an item can be typed without being selected. Its record is then read
        // by label, so that lArtId does not keep the former article. A blank text selects the
        // first item instead.
        if (!cmbArt->hasSelection()) {
            if (!text.trimmed().isEmpty()) {
                db::Art.ArtLib = text.trimmed();
                db::ArtFindLib(db::Art);
            } else {
                cmbArt->setListIndex(0);
            }
        }
        lArtId = db::Art.Art_Id;
    });
}

// ---- wine name -----------------------------------------------------------------------------

void Fmirl2::cmbCru_GotFocus()
{
    // Prepares the check made on leaving the list and warns when a list above it is still unset.
    // While a message window is open nothing is touched, SkipCruLost included.
    core::MsgTitle.clear();
    if (core::MsgWindowOpen) return;
    // Coming back to the list ends the exemption set by cmbCru_LostFocus, so the next leaving is
    // checked again.
    SkipCruLost = false;
    warnAbove(bAvertCru,
              {{cmbPays, res("Fmirl20134mes") + res("Fmirl22506mes")},
               {cmbTer, res("Fmirl20134mes") + res("Fmirl22508mes")},
               {cmbApp, res("Fmirl20134mes") + res("Fmirl22510mes")},
               {cmbCou, res("Fmirl20134mes") + res("Fmirl22670mes")}},
              shared("MMirl20064tit"), QStringLiteral("cmbCru_GotFocus()"));
}

// Reads the chosen wine and lets the rest of the window follow it: article, title and comment are
// shown, and the lists below are refilled without a selection. cmbCru_LostFocus calls it for a
// typed name too.
void Fmirl2::cmbCru_Click()
{
    if (cmbCru->text().trimmed().isEmpty()) return;
    CruEnCours = false;
    const bool finished = core::Handle(sForm, QStringLiteral("cmbCru_Click"), [this] {
        core::ErrStep = QStringLiteral("Choix d'un élément dans la liste des Crus");
        db::Cru.CruLib = cmbCru->text();
        // The appellation is part of the key, as the same wine name can exist in another one.
        db::Cru.App_Id = db::App.App_Id;
        db::CruFindLibApp(db::Cru);
        // Clears the details of the former wine before the new ones are shown. It does not touch
        // db::Cru, so the wine just read is still there for the lines below.
        forgetWineDetails();
        lCruId = db::Cru.Cru_Id;

        // The lookup by id takes its key from the record it fills, so the id is set first. The
        // same holds for the title below.
        db::Art.Art_Id = db::Cru.Art_Id;
        db::ArtFindId(db::Art);
        const QString article = db::Art.ArtLib.trimmed().toLower();
        for (int i = 0; i < cmbArt->count(); ++i) {
            if (cmbArt->itemText(i).trimmed().toLower() == article) {
                cmbArt->setListIndex(i);
                break;
            }
        }
        db::Titre.Tit_Id = db::Cru.Tit_Id;
        db::TitreFindId(db::Titre);
        const QString title = db::Titre.TitLib.trimmed().toLower();
        for (int i = 0; i < cmbTit->count(); ++i) {
            if (cmbTit->itemText(i).toLower() == title) {
                cmbTit->setListIndex(i);
                break;
            }
        }
        // The box shows the comment of the wine chosen, a blank one included: the save writes
        // the box into this wine, so that a comment left from a wine chosen before would
        // become this wine's.
        txtCom->setText(db::Cru.CruCom.trimmed());
        txtCom->setCursorPosition(0);
        lCruId = db::Cru.Cru_Id;

        // Level 4 is under both limits in fillListsOfWine, so suppliers and containers are
        // refilled along with vintages and classifications.
        fillListsOfWine(4);
    });
    if (finished && core::PickSol == 0)
        focusOnward(cmbFou, QStringLiteral("Fournisseur"), QStringLiteral("cmbCru_Click"));
}

// Decides what a typed name means. Known in this appellation, it is chosen; known in another
// region, it is refused with its place told; known in the same region under another appellation,
// or not at all, it goes to Nouveau_Cru.
void Fmirl2::cmbCru_LostFocus()
{
    core::MsgTitle.clear();
    // Nothing is checked for a blank name, while a message has taken the focus, or after a refusal
    // that sent the focus back here. Otherwise the question would come up again over its own
    // message.
    if (cmbCru->text().trimmed().isEmpty() || core::MsgWindowOpen || SkipCruLost) return;
    core::Handle(sForm, QStringLiteral("cmbCru_LostFocus"), [this] {
        core::ErrStep = QStringLiteral("Le curseur quitte le champ de la liste des Crus");
        const QString text = core::LeftWhole(cmbCru->text().trimmed(), 32);
        cmbCru->setText(text);
        db::Cru.CruLib = text;
        // The ids come from the window's choices and are overwritten by what the lookup finds, so
        // the wine's own place can be compared with the current one afterwards.
        db::Cru.Pay_Id = lPayId;
        db::Cru.Ter_Id = lTerId;
        db::Cru.App_Id = lAppId;
        db::CruFindLibPayTerApp(db::Cru);
        if (db::CruState.Status == 0) {
            if (db::Cru.App_Id == db::App.App_Id) {
                // A wine typed is chosen; one left as it was chosen keeps what was entered
                // below it (its title and article included: choosing an article sends the
                // focus back here).
                const int at = cmbCru->findLowerCase(text, true);
                if (at >= 0 && !cmbCru->hasSelection()) {
                    cmbCru->setListIndex(at);
                    cmbCru_Click();
                }
            } else if (db::Cru.Ter_Id != db::Terroir.Ter_Id) {
                // Local rows are used to read the names of the other place: db::Pays, db::Terroir
                // and db::App must keep the user's choices, as Nouveau_Cru builds new wines from
                // them.
                db::PaysRow country;
                country.Pay_Id = db::Cru.Pay_Id;
                db::PaysFindId(country);
                db::TerroirRow region;
                region.Ter_Id = db::Cru.Ter_Id;
                db::TerroirFindId(region);
                db::AppRow app;
                app.App_Id = db::Cru.App_Id;
                db::AppFindId(app);
                say(res("Fmirl22208mes") + region.TerLib.trimmed() + u'\'' + kCrLf + QString(14, u' ') +
                        res("Fmirl22210mes") + app.AppLib.trimmed() + u'\'' + kCrLf + QString(20, u' ') +
                        res("Fmirl22212mes") + country.PayLib.trimmed() + u'\'',
                    core::msg::Critical, shared("MMirl20064tit"));
                // With the name emptied, the next leaving of the list returns at once and does not
                // repeat the message.
                cmbCru->setListIndex(-1);
                cmbCru->setText(QString());
                focusLogged(cmbCru, QStringLiteral("Cru"), QStringLiteral("cmbCru_LostFocus"));
                return;
            } else {
                // The same name under another appellation of this region does not stop the user: a
                // wine may be made for the current appellation.
                Nouveau_Cru();
                if (bCruAbandon) return;
            }
            lCruId = db::Cru.Cru_Id;
            return;
        }

        // A new name: the wine needs a title, "." standing for none.
        if (db::Titre.Tit_Id == 0) {
            // Nouveau_Cru refuses to work with a title id of 0. The "." title is looked up first
            // and added only when the lookup fails, so it is not stored twice.
            db::Titre.TitLib = QStringLiteral(".");
            db::TitreFindLib(db::Titre);
            if (db::TitreState.Status != 0 && !storeNewValue(cmbCru, QStringLiteral("cmbCru_LostFocus"), [] {
                    db::Titre.TitLib = QStringLiteral(".");
                    db::TitreAdd(db::Titre);
                }))
                return;
        }
        CruEnCours = true;
        // Holds back the move that cmbArt_Click would make when an article is selected further
        // down.
        ArtEnCours = true;

        // A leading article typed with the name belongs to the article list.
        QString article, rest;
        // "L'Ermitage" gives "L'" and "Ermitage", "La Tour" gives "La" and "Tour", "Les Ormes"
        // gives "Les" and "Ormes". The blank is dropped and the apostrophe stays with the article.
        // "Vin Rouge" is split as well, since only positions are tested, which is why the user is
        // asked before anything is changed.
        if (text.indexOf(u'\'') == 1) {
            article = text.left(2);
            rest = text.mid(2);
        } else if (text.indexOf(u' ') == 2) {
            article = text.left(2);
            rest = text.mid(3);
        } else if (text.indexOf(u' ') == 3) {
            article = text.left(3);
            rest = text.mid(4);
        }
        bool corrected = false;
        if (!article.isEmpty()) {
            // The name without its article is looked up in a row of its own, so db::Cru keeps the
            // name as typed. If that wine exists already, creating it again under the longer name
            // is refused.
            db::CruRow bare;
            bare.CruLib = rest;
            bare.Pay_Id = lPayId;
            bare.Ter_Id = lTerId;
            bare.App_Id = lAppId;
            db::CruFindLibPayTerApp(bare);
            if (db::CruState.Status == 0) {
                core::MsgTitle = shared("MMirl20064tit");
                core::ShowMsg(res("Fmirl23002mes") + kCrLf + rest.trimmed(), core::msg::Critical, sCaption);
                // Makes the check on leaving return early until cmbCru_GotFocus lowers the flag;
                // it has to be raised before the focus moves.
                SkipCruLost = true;
                focusTo(cmbCru);
                return;
            }
            const QString question =
                res("Fmirl22512mes", "Le nom du vin comporte l'article '") + article +
                res("Fmirl22514mes",
                    "'. Cet article devrait se trouver dans le champ prévu à cet effet et pas avec le nom.") +
                kCrLf + res("Fmirl22516mes", "Voulez-vous corriger?");
            core::MsgTitle = shared("MMirl20064tit");
            corrected =
                core::ShowMsg(question, core::msg::YesNo | core::msg::Question, sCaption) == core::msg::IdYes;
        }
        if (corrected) {
            db::Cru.CruLib = rest;
            core::ErrStep = QStringLiteral("Article");
            if (article.endsWith(u'\'') || article.size() == 3)
                focusLogged(cmbArt, QStringLiteral("Article"), QStringLiteral("cmbCru_LostFocus"));
            // An article missing from the list is only put in the box as text. Nouveau_Cru
            // compares the box with db::Art and stores the article if its lookup fails.
            const int at = findArticle(cmbArt, article);
            if (at >= 0)
                cmbArt->setListIndex(at);
            else
                cmbArt->setText(article);
            core::ErrStep = QStringLiteral("Cru");
            // Nouveau_Cru takes the name from this box and not from db::Cru, so the corrected name
            // has to be put here before the call.
            cmbCru->setText(rest.trimmed());
        }
        ArtEnCours = false;
        Nouveau_Cru();
        CruEnCours = false;
        if (bCruAbandon) return;
        // The name is not in the list when no wine was made, and the selection is then left alone.
        const int added = cmbCru->findTrimmed(db::Cru.CruLib.trimmed());
        if (added >= 0) cmbCru->setListIndex(added);
        lCruId = db::Cru.Cru_Id;
    });
}

// Creates a wine from the name in the box: the question, the abbreviation, the article's record,
// then the window Fmirl2A. bCruAbandon tells the caller to stop, and is raised when the title is
// missing or the article met a data file in use. A plain no to the question does not raise it.
void Fmirl2::Nouveau_Cru()
{
    core::MsgTitle.clear();
    core::ErrStep = core::ErrStep + QStringLiteral(" Nouveau_Cru ") + cmbCru->text().trimmed();
    bCruAbandon = false;
    if (db::Titre.Tit_Id == 0) {
        say(res("Fmirl20134mes") + res("Fmirl20680mes"), core::msg::Critical, shared("MMirl20062tit"));
        bCruAbandon = true;
        core::Handle(sForm, QStringLiteral("Nouveau_Cru"), [this] {
            core::ErrStep = QStringLiteral("Titre");
            focusTo(cmbTit);
        });
        return;
    }
    const QString name = cmbCru->text().trimmed();
    const QString question =
        res("Fmirl20180mes") + name + res("Fmirl20170mes") + kCrLf + res("Fmirl20174mes");
    if (ask(question, shared("MMirl20064tit"), core::AppTitle) != core::msg::IdYes) {
        // PickSol is lowered first, so that later choices in the lists move the focus again as the
        // user's own.
        core::PickSol = 0;
        InitEntrées(4);
        // The reset empties the wine list, which only the colour's choice fills: the wines
        // of the appellation are offered again, so that the name meant can be typed or
        // picked next.
        core::Handle(sForm, QStringLiteral("Nouveau_Cru"), [this] { cmbCru->fill(db::FillCruOfAppTer()); });
        core::Handle(sForm, QStringLiteral("Nouveau_Cru"), [this] {
            core::ErrStep = QStringLiteral("Cru");
            focusTo(cmbCru);
        });
        return;
    }
    // The "." that stands for no title is left out of the designation. Title "Château", article
    // "La" and name "Tour" give "Château La Tour"; with "." and no article only "Tour" remains.
    QString title = cmbTit->text().trimmed();
    if (title == QLatin1String(".")) title.clear();
    const QString article = cmbArt->text().trimmed();
    const QString designation = (title.isEmpty() ? QString() : title + u' ') +
                                (article.isEmpty() ? QString() : article + u' ') + name;
    // Starts the record afresh. The name, title and article were copied from the boxes beforehand,
    // so nothing needed later is lost.
    core::CruClear();
    askAbbreviation(designation);

    const QString proc = QStringLiteral("Nouveau_Cru");
    // The wine's article is stored first when the list does not hold it. Met by the data file
    // held by another copy of the program, the wine is not made: its name stays typed, for
    // leaving the list again to make it; any other failure is logged and the wine is made.
    bool articleRefused = false;
    // Failures are handled quietly: told logs the error and answers true, and fileInUse raises
    // articleRefused for the one case that stops the creation.
    const auto storeArticle = [&](const QString &label) {
        core::SaveReport logged;
        logged.told = [this, &proc](const core::ErrorInfo &) {
            core::LogError(sForm, proc);
            return true;
        };
        logged.fileInUse = &articleRefused;
        core::HandleSave(
            sForm, proc,
            [&label] {
                core::ArtClear();
                db::Art.ArtLib = label;
                db::ArtAdd(db::Art);
            },
            logged);
    };
    core::LogOnError(sForm, proc, [&] {
        // Without a current article the first one is taken, and a label of two blanks is stored if
        // there is none. With one that differs from the box, the box's text is looked up and
        // stored if unknown. If they agree, nothing is done.
        if (db::Art.Art_Id == 0) {
            db::ArtFirst(db::Art);
            if (db::ArtState.Status != 0) storeArticle(QStringLiteral("  "));
        } else if (db::Art.ArtLib.trimmed() != cmbArt->text().trimmed()) {
            db::Art.ArtLib = cmbArt->text();
            db::ArtFindLib(db::Art);
            if (db::ArtState.Status != 0) storeArticle(cmbArt->text());
        }
    });
    // Tested before db::Cru is filled and the window opened, so no wine is built on an article
    // that was not stored.
    if (articleRefused) {
        bCruAbandon = true;
        core::IgnoreErrors([this] { focusTo(cmbCru); });
        return;
    }
    bool saved = false;
    core::LogOnError(sForm, proc, [this, name, &saved] {
        // Filled only now because the article's id may have come from the step above. The window
        // opened next works from these values.
        db::Cru.CruLib = name;
        db::Cru.CruLab = core::LeftWhole(AbrText.trimmed(), 8);
        db::Cru.Pay_Id = db::Pays.Pay_Id;
        db::Cru.Ter_Id = db::Terroir.Ter_Id;
        db::Cru.App_Id = db::App.App_Id;
        db::Cru.Art_Id = db::Art.Art_Id;
        db::Cru.Tit_Id = db::Titre.Tit_Id;
        // A result without a value means that the window was left without a wine. An error on the
        // way leaves saved at false too, so both cases end in the same clean-up.
        saved = mainwin::openWindow<db::CruRow>(QStringLiteral("Fmirl2A")).has_value();
        Form_Activate();
    });
    if (!saved) {
        // Abandoned: no wine is chosen, and nothing of the one chosen before stays.
        cmbCru->setListIndex(-1);
        cmbCru->setText(QString());
        core::Handle(sForm, proc, [this] {
            forgetWineDetails();
            lCruId = 0;
        });
        // Called after lCruId is zeroed, so the save button is set for a window without a wine.
        EnabBtnEnre();
        core::Handle(sForm, proc, [this] {
            core::ErrStep = QStringLiteral("Cru");
            focusTo(cmbCru);
        });
        return;
    }
    core::LogOnError(sForm, proc, [this, name] {
        // The wine window may have made its title or article: the lists offer them.
        if (cmbTit->findTrimmed(db::Titre.TitLib.trimmed()) < 0) cmbTit->addLabel(db::Titre.TitLib.trimmed());
        // Looked up before adding, so an article that is listed already does not appear twice.
        if (cmbArt->findTrimmed(db::Art.ArtLib.trimmed()) < 0) cmbArt->addLabel(db::Art.ArtLib.trimmed());
        cmbCru->addLabel(name);
        // The id is dropped only when its box is blank: a vintage or container already chosen
        // stays with the new wine.
        if (cmbMil->text().trimmed().isEmpty()) lMilId = 0;
        if (cmbCnt->text().trimmed().isEmpty()) lCntId = 0;
        cmbRng->setListIndex(-1);
        cmbLC->setListIndex(-1);
        cmbRng->setEnabled(false);
        cmbLC->setEnabled(false);
    });
}

// The level tells how much to rebuild: under 5 everything, 5 leaves the suppliers alone, and from
// 6 only vintages and classifications are refilled. Each list is cleared before it is filled, so
// items do not pile up over repeated calls.
void Fmirl2::fillListsOfWine(int level)
{
    if (level < 5) {
        cmbFou->clear();
        cmbFou->fill(db::FillFournisseur());
        txtFouAdr->clear();
    }
    if (level < 6) {
        cmbCnt->clear();
        db::ContFirst(db::Cont);
        const db::PickList containers = db::FillContCombo();
        for (const db::PickItem &item : containers.items) {
            cmbCnt->addLabel(item.label);
            lstBid->addItem(item.id);
        }
        // No container is proposed, so one has to be picked for this wine.
        cmbCnt->setListIndex(-1);
    }
    cmbMil->clear();
    cmbMil->fill(db::FillMill());
    cmbMil->setListIndex(-1);
    cmbCla->clear();
    // Dropped with the items, so that nothing looked up for the former list is applied to the new
    // one.
    claLookup_.reset();
    cmbCla->fill(db::FillClassement());
    cmbCla->setListIndex(-1);
}

// Clears selections, boxes and ids but keeps the items of the lists. The title, the article and
// lCruId are left to the callers: cmbCru_Click sets lCruId to the new wine, Nouveau_Cru sets it to
// 0.
void Fmirl2::forgetWineDetails()
{
    for (PickBox *l : {cmbFou, cmbCnt, cmbMil, cmbCla, cmbRng, cmbLC})
        l->setListIndex(-1);
    txtFouAdr->clear();
    txtQte->clear();
    clearStockDisplay();
    // Zeroed after the selections are emptied, so the ids end at 0 whatever the lists did on the
    // way. Supplier, container and vintage then have to be chosen again before checkRequiredIds
    // lets the entry be saved.
    lFouId = lCntId = lMilId = lClaId = 0;
    emptyDrinkingWindow();
}

} // namespace stock
