#include "ui/controls/pick_list_keys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTimer>

namespace frame {

KeyedChoice::KeyedChoice(QComboBox *list) : QObject(list), list_(list), combo_(list)
{
    list->installEventFilter(this);
}

KeyedChoice::KeyedChoice(QAbstractItemView *list, std::function<void()> choose)
    : QObject(list), list_(list), view_(list), choose_(std::move(choose))
{
    list->installEventFilter(this);
}

int KeyedChoice::current() const
{
    return combo_ ? combo_->currentIndex() : view_->currentIndex().row();
}

bool KeyedChoice::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != list_ || forwarding_) return false;
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // Not while a popup or another window has the keyboard: the user comes back to the list.
        if (keyed_ && reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason) {
            // Once the focus has settled where the user sent it: the choice may move it on.
            QTimer::singleShot(0, this, [this] { choose(); });
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress) return false;
    if (combo_ && (combo_->isEditable() || combo_->view()->isVisible())) return false;
    auto *key = static_cast<QKeyEvent *>(event);
    const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (keyed_ && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
        key->accept();
        choose();
        return true;
    }
    if (keyed_ && plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
        // Tab chooses the item reached before it leaves: the choice may send the focus on itself.
        choose();
        if (QApplication::focusWidget() == list_) return false;
        key->accept();
        return true;
    }
    return moveByKey(event);
}

bool KeyedChoice::moveByKey(QEvent *event)
{
    auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    const bool searching = searched_.isValid() && searched_.elapsed() < QApplication::keyboardInputInterval();
    const QString typed = key->text();
    bool moves = false;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        moves = modifiers == Qt::NoModifier;
        break;
    case Qt::Key_Space:
        // A space typed within a name goes on with the search rather than opening the popup
        // (a list of lines takes its line with Space, as it always does).
        moves = combo_ && modifiers == Qt::NoModifier && searching;
        break;
    default:
        moves = !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) &&
                !typed.trimmed().isEmpty() && typed.at(0).isPrint();
        break;
    }
    if (!moves) {
        searched_.invalidate();
        return false;
    }
    const int was = current();
    if (!keyed_) before_ = was;
    {
        const QSignalBlocker quiet(list_);
        if (combo_ && key->key() == Qt::Key_Space) {
            // As the list searches a letter typed: through its view, which keeps what was typed.
            QAbstractItemView *items = combo_->view();
            items->setCurrentIndex(
                combo_->model()->index(was, combo_->modelColumn(), combo_->rootModelIndex()));
            items->keyboardSearch(typed);
            const int found = items->currentIndex().row();
            if (found >= 0 && found != was) combo_->setCurrentIndex(found);
        } else {
            forwarding_ = true;
            QCoreApplication::sendEvent(list_, event);
            forwarding_ = false;
        }
    }
    if (current() != was) keyed_ = true;
    if (key->key() == Qt::Key_Space || !typed.trimmed().isEmpty())
        searched_.start();
    else
        searched_.invalidate();
    key->accept();
    return true;
}

void KeyedChoice::choose()
{
    if (!keyed_ || !list_) return;
    keyed_ = false;
    const int at = current();
    if (at < 0) return;
    if (view_) {
        if (choose_) choose_();
        return;
    }
    const QString text = combo_->itemText(at);
    if (at != before_) {
        Q_EMIT combo_->currentIndexChanged(at);
        Q_EMIT combo_->currentTextChanged(text);
    }
    Q_EMIT combo_->activated(at);
    Q_EMIT combo_->textActivated(text);
}

KeyedChoice *ChooseOnLeaving(QComboBox *list)
{
    if (auto *existing = list->findChild<KeyedChoice *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new KeyedChoice(list);
}

KeyedChoice *ChooseOnLeaving(QAbstractItemView *list, std::function<void()> choose)
{
    return new KeyedChoice(list, std::move(choose));
}

} // namespace frame
