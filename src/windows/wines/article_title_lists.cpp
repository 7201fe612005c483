/*
 * Ties two editable combo boxes to the article and title tables. Picks reach the Click handlers
 * through the activated signal, and leaving a list reaches the LostFocus handlers through the
 * event filter. A LostFocus check that finds no match asks the user, writes the row through the
 * save guard, and only then inserts the entry and selects it. These handlers return nothing, so a
 * refusal travels through declined_, which settle turns into its result.
 */
#include "windows/wines/article_title_lists.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/list_fillers.h"
#include "data/db/reference_records.h"
#include "data/db/titles.h"
#include "ui/controls/pick_list_widgets.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "windows/wines/pick_combo.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

namespace wines {

// Looked up behind section_ in confirmCreation: 0160mes opens the question for an article and
// 0179mes for a title, while 0170mes and 0174mes end both.
const QStringList ArticleTitleLists::kTextCodes = {QStringLiteral("0160mes"), QStringLiteral("0179mes"),
                                                   QStringLiteral("0170mes"), QStringLiteral("0174mes")};

namespace {

// The list has the focus in its window (or gets it back when the window is active again).
bool holdsFocus(const QComboBox *list)
{
    // A window remembers its focus widget while it is inactive, whereas QApplication::focusWidget
    // would be null then. An editable combo box may have the focus itself or through its edit
    // field, so both count.
    const QWidget *f = list->window()->focusWidget();
    return f && (f == list || f == list->lineEdit());
}

} // namespace

ArticleTitleLists::ArticleTitleLists(const QString &section, QComboBox *cmbTit, QComboBox *cmbArt,
                                     bool titleClick, QObject *parent)
    : QObject(parent), section_(section), cmbTit_(cmbTit), cmbArt_(cmbArt), titleClick_(titleClick)
{
    // Both combo boxes must be editable before they are passed in, as lineEdit() is null
    // otherwise.
    for (QComboBox *list : {cmbTit_, cmbArt_}) {
        list->installEventFilter(this);
        list->lineEdit()->installEventFilter(this);
        // textEdited comes from the user's typing only, not from setEditText, so the handlers' own
        // corrections do not clear the flag.
        connect(list->lineEdit(), &QLineEdit::textEdited, this, [this] { declined_ = false; });
    }
    // activated reports picks by the user, not selections made by code. That is why selectArticle
    // and selectTitle call the Click handlers themselves.
    connect(cmbArt_, &QComboBox::activated, this, [this] {
        declined_ = false;
        cmbArt_Click();
    });
    connect(cmbTit_, &QComboBox::activated, this, [this] {
        declined_ = false;
        if (titleClick_) cmbTit_Click();
    });
}

void ArticleTitleLists::fill()
{
    db_widgets::fillList(cmbTit_, db::FillTitre());
    db_widgets::fillList(cmbArt_, db::FillArt());
}

void ArticleTitleLists::selectCurrent()
{
    // The label is copied before the selection, because cmbArt_Click writes to db::Art.ArtLib.
    // Blanks at the ends are ignored on both sides of the comparison.
    const QString article = db::Art.ArtLib.trimmed();
    selectArticle(findEntry(cmbArt_, [&article](const QString &e) { return e.trimmed() == article; }));
    const QString title = db::Titre.TitLib.trimmed();
    selectTitle(findEntry(cmbTit_, [&title](const QString &e) { return e.trimmed() == title; }));
}

void ArticleTitleLists::selectArticle(int index)
{
    selectEntry(cmbArt_, index);
    cmbArt_Click();
}

void ArticleTitleLists::selectTitle(int index)
{
    selectEntry(cmbTit_, index);
    // With titleClick_ false only the list changes here, so a caller that needs db::Titre and
    // db::Cru updated has to do it itself, as cmbTit_LostFocus does.
    if (titleClick_) cmbTit_Click();
}

// ---- picking ----------------------------------------------------------------------------------

void ArticleTitleLists::cmbArt_Click()
{
    // A negative index means that no entry is selected; the records then stay as they were.
    if (listIndex(cmbArt_) < 0) return;
    core::Handle(section_, QStringLiteral("cmbArt_Click"), [this] {
        core::ErrStep = QStringLiteral("Choix d'un élément dans la liste des Articles");
        db::Art.ArtLib = cmbArt_->currentText();
        db::ArtFindLib(db::Art);
        // Copied after the lookup by label, which works on db::Art.
        db::Cru.Art_Id = db::Art.Art_Id;
    });
}

void ArticleTitleLists::cmbTit_Click()
{
    if (listIndex(cmbTit_) < 0) return;
    core::Handle(section_, QStringLiteral("cmbTit_Click"), [this] {
        core::ErrStep = QStringLiteral("Choix d'un élément dans la liste des Titres");
        db::Titre.TitLib = cmbTit_->currentText();
        db::TitreFindLib(db::Titre);
        db::Cru.Tit_Id = db::Titre.Tit_Id;
    });
}

// ---- leaving ----------------------------------------------------------------------------------

bool ArticleTitleLists::confirmCreation(QComboBox *list, const QString &firstKey, const QString &value,
                                        const QString &heading)
{
    QApplication::beep();
    core::MsgTitle = heading;
    // Only the value's left side gets a space, so the 0170mes text has to bring whatever should
    // separate it from the value.
    const QString question = core::ResString(section_ + firstKey) + u' ' + value +
                             core::ResString(section_ + QStringLiteral("0170mes")) + QStringLiteral("\r\n") +
                             core::ResString(section_ + QStringLiteral("0174mes"));
    // Any answer but No counts as consent.
    if (core::ShowMsg(question, core::msg::YesNo | core::msg::Question, core::AppTitle) != core::msg::IdNo)
        return true;
    // Set for settle, which has no other way to learn that the check failed.
    declined_ = true;
    list->setFocus();
    return false;
}

void ArticleTitleLists::cmbArt_LostFocus()
{
    core::MsgTitle.clear();
    if (cmbArt_->currentText().isEmpty()) {
        // No article: the blank one, first in label order.
        core::Handle(section_, QStringLiteral("cmbArt_LostFocus"), [] { db::ArtFirst(db::Art); });
        return;
    }
    core::Handle(section_, QStringLiteral("cmbArt_LostFocus"), [this] {
        core::ErrStep = QStringLiteral("Le curseur quitte le champ de la liste des Articles");
        const QString typed = cmbArt_->currentText();
        const QString trimmed = typed.trimmed();
        // With an entry Merlot, typing merlot matches by the first test, which ignores case, and
        // Merlot followed by a blank matches by the second, which compares the trimmed text.
        const int match = findEntry(cmbArt_, [&](const QString &e) {
            return e.compare(typed, Qt::CaseInsensitive) == 0 || e == trimmed;
        });
        if (match < 0) {
            if (!confirmCreation(cmbArt_, QStringLiteral("0160mes"), trimmed,
                                 core::SharedText(QStringLiteral("MMirl20066tit"))))
                return;
            const QString label = cmbArt_->currentText();
            // The list gets the new entry only after the table has taken it. When the write fails,
            // the list and db::DataDirty stay untouched.
            if (!storeNew(cmbArt_, QStringLiteral("cmbArt_LostFocus"), [&label] {
                    core::ArtClear();
                    db::Art.ArtLib = label;
                    db::ArtAdd(db::Art);
                }))
                return;
            insertByCodes(cmbArt_, trimmed);
            db::DataDirty = QStringLiteral("1");
            db::Cru.Art_Id = db::Art.Art_Id;
            selectArticle(
                findEntry(cmbArt_, [&trimmed](const QString &e) { return e.trimmed() == trimmed; }));
        }
        // A picked entry and one just created both end here, as their selection has already run
        // cmbArt_Click.
        if (listIndex(cmbArt_) >= 0) return;
        // A value typed, not picked.
        if (!trimmed.isEmpty()) {
            db::Art.ArtLib = trimmed;
            db::ArtFindLib(db::Art);
        } else {
            // Reached with blanks alone, when they matched an entry of the list; the first entry
            // is taken.
            selectArticle(0);
        }
    });
}

void ArticleTitleLists::cmbTit_LostFocus()
{
    core::MsgTitle.clear();
    // Unlike an empty article, an empty title changes nothing: db::Titre and the id in db::Cru
    // stay.
    if (cmbTit_->currentText().trimmed().isEmpty()) return;
    core::Handle(section_, QStringLiteral("cmbTit_LostFocus"), [this] {
        core::ErrStep = QStringLiteral("Le curseur sort de la liste des Titres");
        // Trimmed and cut to 32 before the search, so that the lookup, the question, the new row
        // and the field all use the same value.
        const QString value = core::LeftWhole(cmbTit_->currentText().trimmed(), 32);
        if (cmbTit_->currentText() != value) cmbTit_->setEditText(value);
        const int match = findEntry(
            cmbTit_, [&value](const QString &e) { return e.compare(value, Qt::CaseInsensitive) == 0; });
        if (match >= 0) {
            // The record is looked up here and not left to selectTitle, which skips cmbTit_Click
            // when titleClick_ is false. When it is true, the lookup simply runs twice for the
            // same title.
            db::Titre.TitLib = value;
            db::TitreFindLib(db::Titre);
            db::Cru.Tit_Id = db::Titre.Tit_Id;
            selectTitle(match);
            return;
        }
        if (!confirmCreation(cmbTit_, QStringLiteral("0179mes"), value,
                             core::SharedText(QStringLiteral("MMirl20062tit"))))
            return;
        if (!storeNew(cmbTit_, QStringLiteral("cmbTit_LostFocus"), [&value] {
                core::TitreClear();
                db::Titre.TitLib = value;
                db::TitreAdd(db::Titre);
            }))
            return;
        insertByCodes(cmbTit_, value);
        db::DataDirty = QStringLiteral("1");
        db::Cru.Tit_Id = db::Titre.Tit_Id;
        selectTitle(findEntry(cmbTit_, [&value](const QString &e) { return e.trimmed() == value; }));
    });
}

bool ArticleTitleLists::storeNew(QComboBox *list, const QString &procName, const std::function<void()> &write)
{
    if (core::HandleSave(section_, procName, write)) return true;
    // Refused (the data file held by another copy of the program...): the value stays typed
    // in the list, which takes the focus back, and the click that left it goes no further.
    declined_ = true;
    list->setFocus();
    return false;
}

bool ArticleTitleLists::settle()
{
    // At most one of the lists can have the focus, so the first one found decides the result. With
    // the focus elsewhere there is nothing to check.
    for (QComboBox *list : {cmbArt_, cmbTit_}) {
        if (!holdsFocus(list)) continue;
        // A question the user has just declined, while the focus left the list for the
        // button, is not asked twice for one click.
        if (!declined_) {
            if (list == cmbArt_)
                cmbArt_LostFocus();
            else
                cmbTit_LostFocus();
        }
        // The flag is read and then cleared, so a refusal counts for one click. Suppose the user
        // clicks a button and answers No: the focus goes back to the list, settle returns false
        // without a second question, and the next click asks again.
        const bool settled = !declined_;
        declined_ = false;
        return settled;
    }
    return true;
}

bool ArticleTitleLists::eventFilter(QObject *watched, QEvent *event)
{
    // Every path returns false, so Qt still handles the event itself.
    if (event->type() != QEvent::FocusOut || stopped_ || checking_) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    // The list's own drop-down, or another window taking the focus, is no leaving.
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
    // Four objects are watched, each combo box and its edit field, and they map to two lists.
    QComboBox *list = watched == cmbArt_ || watched == cmbArt_->lineEdit() ? cmbArt_ : cmbTit_;
    // The focus passing between the list and its edit field stays inside the list.
    if (holdsFocus(list) || !list->window()->isVisible()) return false;
    // The question box and the setFocus calls move the focus while a handler runs. The flag keeps
    // those changes from starting a second check inside the first.
    checking_ = true;
    if (list == cmbArt_)
        cmbArt_LostFocus();
    else
        cmbTit_LostFocus();
    checking_ = false;
    return false;
}

} // namespace wines
