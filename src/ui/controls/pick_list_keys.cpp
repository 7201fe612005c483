/*
 * Lets the keyboard choose in a drop-down list or an item view as a click would. The event filter
 * sorts each key by kindOf, and chooseByKey sends it to the list and compares the state before and
 * after to see whether a choice was made. If the choice moved the focus to another control, the
 * focus comes back to the list and that control is kept in onward_. A following Enter or Tab then
 * goes there through goOnward.
 */
#include "ui/controls/pick_list_keys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>

namespace frame {

namespace {

// Arrow and Enter keys of the number pad carry the keypad flag, which must not count as a
// modifier.
bool plain(const QKeyEvent *key)
{
    return (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

bool isEnter(const QKeyEvent *key)
{
    return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
}

// When a letter of a name was last typed into a drop-down list: a space right after it goes
// on with the name rather than opening the list. One timer serves, since one list at a time
// has the keyboard.
QElapsedTimer &lastLetter()
{
    static QElapsedTimer timer;
    return timer;
}

} // namespace

KeyedChoice::KeyedChoice(QComboBox *list) : QObject(list), list_(list), combo_(list)
{
    list->installEventFilter(this);
}

KeyedChoice::KeyedChoice(QAbstractItemView *list, std::function<void()> choose)
    : QObject(list), list_(list), view_(list), choose_(std::move(choose))
{
    list->installEventFilter(this);
}

// Needs view_ to be set. With no current line there is nothing to take, so this counts as taken
// and Space and Enter keep their usual meaning.
bool KeyedChoice::lineTaken() const
{
    const QModelIndex at = view_->currentIndex();
    return !at.isValid() || !view_->selectionModel() || view_->selectionModel()->isSelected(at);
}

// Moves is a key that may change the line, Takes one that selects the current line, and No a key
// left to the list or the window.
KeyedChoice::Keyed KeyedChoice::kindOf(const QKeyEvent *key) const
{
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return plain(key) ? Keyed::Moves : Keyed::No;
    case Qt::Key_Space:
        if (!plain(key)) return Keyed::No;
        if (combo_) {
            const QElapsedTimer &typed = lastLetter();
            // Only a space typed soon after a letter belongs to the name; a later one is left to
            // the list.
            return typed.isValid() && typed.elapsed() < QApplication::keyboardInputInterval() ? Keyed::Moves
                                                                                              : Keyed::No;
        }
        return lineTaken() ? Keyed::No : Keyed::Takes;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return view_ && plain(key) && !lineTaken() ? Keyed::Takes : Keyed::No;
    default:
        break;
    }
    const QString typed = key->text();
    // Shift is allowed, for capitals. The trimmed text rules out Enter, Tab and the space, which
    // is dealt with above.
    const bool letter = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
                        !typed.trimmed().isEmpty() && typed.at(0).isPrint();
    return letter ? Keyed::Moves : Keyed::No;
}

bool KeyedChoice::eventFilter(QObject *watched, QEvent *event)
{
    // The key that chooseByKey sends on passes through this filter again and must reach the list
    // untouched.
    if (watched != list_ || forwarding_) return false;
    switch (event->type()) {
    case QEvent::FocusOut: {
        // Not while a popup or another window has the keyboard: the user comes back to the list.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) onward_ = nullptr;
        return false;
    }
    case QEvent::MouseButtonPress:
        onward_ = nullptr;
        return false;
    case QEvent::KeyPress:
        break;
    default:
        return false;
    }
    // An editable list needs its keys for typing, and an open popup handles its own.
    if (combo_ && (combo_->isEditable() || combo_->view()->isVisible())) return false;
    auto *key = static_cast<QKeyEvent *>(event);
    // If the control can no longer take the focus, the key falls through and is treated as usual.
    if (onward_ && ((isEnter(key) && plain(key)) || (key->key() == Qt::Key_Tab && plain(key)))) {
        if (goOnward()) {
            key->accept();
            return true;
        }
    }
    const Keyed kind = kindOf(key);
    if (kind == Keyed::No) {
        // A key that is no part of a name ends the one being typed, so the next space is not added
        // to it.
        if (combo_) lastLetter().invalidate();
        // Going backwards gives up the control that was waiting for Enter or Tab.
        if (key->key() == Qt::Key_Backtab) onward_ = nullptr;
        return false;
    }
    chooseByKey(key, kind);
    return true;
}

bool KeyedChoice::goOnward()
{
    QWidget *next = onward_;
    // Cleared before the checks, so a remembered control is tried once, whether or not it can take
    // the focus.
    onward_ = nullptr;
    if (!next || !list_ || next->window() != list_->window() || !next->isVisible() || !next->isEnabled() ||
        next->focusPolicy() == Qt::NoFocus)
        return false;
    next->setFocus(Qt::OtherFocusReason);
    return true;
}

void KeyedChoice::chooseByKey(QKeyEvent *key, Keyed kind)
{
    const int wasItem = combo_ ? combo_->currentIndex() : -1;
    // A persistent index follows its row if handling the key changes the model.
    const QPersistentModelIndex wasLine = view_ ? view_->currentIndex() : QModelIndex();
    const bool wasTaken = view_ && lineTaken();
    forwarding_ = true;
    if (combo_ && key->key() == Qt::Key_Space) {
        searchOnWithSpace(key);
        key->accept();
    } else if (kind == Keyed::Takes && isEnter(key)) {
        // Enter takes the line in hand: the window's default button is for the next Enter.
        key->accept();
    } else {
        QCoreApplication::sendEvent(list_, key);
    }
    forwarding_ = false;
    if (!list_) return;
    bool chose = false;
    if (combo_) {
        chose = combo_->currentIndex() != wasItem;
        // Each letter restarts the time in which a space still counts as part of the name.
        if (!key->text().trimmed().isEmpty() || key->key() == Qt::Key_Space)
            lastLetter().start();
        else
            lastLetter().invalidate();
    } else {
        // A key that leaves the current line unselected (Home or Up on the first line) takes it.
        const QModelIndex now = view_->currentIndex();
        // The view may move the current line without selecting it; selecting it here keeps the two
        // together, by whole rows where the view selects rows.
        if (now.isValid() && !lineTaken() && view_->selectionMode() != QAbstractItemView::NoSelection)
            view_->selectionModel()->select(now,
                                            QItemSelectionModel::ClearAndSelect |
                                                (view_->selectionBehavior() == QAbstractItemView::SelectRows
                                                     ? QItemSelectionModel::Rows
                                                     : QItemSelectionModel::NoUpdate));
        // A line that stays current but becomes selected is a choice too: Home on an unselected
        // first line moves nothing, yet choose_ runs.
        chose = now.isValid() && (now != wasLine || (!wasTaken && lineTaken()));
        if (chose && choose_) choose_();
    }
    if (!chose || !list_) return;
    // The choice may have sent the focus on: the arrows and the letters keep it in the list.
    QWidget *now = QApplication::focusWidget();
    onward_ = nullptr;
    // After Takes the focus stays where the choice sent it. It is brought back only for Moves, and
    // only from a control in the same window.
    if (kind != Keyed::Moves || !now || now == list_ || list_->isAncestorOf(now) ||
        now->window() != list_->window() || !list_->isVisible() || !list_->isEnabled())
        return;
    onward_ = now;
    list_->setFocus(Qt::OtherFocusReason);
}

void KeyedChoice::searchOnWithSpace(QKeyEvent *key)
{
    // As the list searches a letter typed: through its view, which keeps what was typed.
    const int was = combo_->currentIndex();
    QAbstractItemView *items = combo_->view();
    // The search starts from the view's current line, which may differ from the closed list's
    // item, so it is set first.
    items->setCurrentIndex(combo_->model()->index(was, combo_->modelColumn(), combo_->rootModelIndex()));
    items->keyboardSearch(key->text());
    const int found = items->currentIndex().row();
    // No match, or the same item again, must not report a choice.
    if (found < 0 || found == was) return;
    combo_->setCurrentIndex(found);
    // setCurrentIndex does not emit the signals of a user's choice, so they are sent by hand for
    // the window's handlers.
    Q_EMIT combo_->activated(found);
    Q_EMIT combo_->textActivated(combo_->itemText(found));
}

// A drop-down list keeps one filter: a further call returns the one it has, so no key is handled
// twice.
KeyedChoice *ChooseOnKeys(QComboBox *list)
{
    if (auto *existing = list->findChild<KeyedChoice *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new KeyedChoice(list);
}

KeyedChoice *ChooseOnKeys(QAbstractItemView *list, std::function<void()> choose)
{
    return new KeyedChoice(list, std::move(choose));
}

} // namespace frame
