#include "ui/frame/access_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPointer>
#include <QShortcutEvent>

#include <algorithm>

namespace frame {

namespace {

// The button that a shortcut event presses: a button's own access key, or that of a label
// naming a button.
QAbstractButton *pressedButton(QObject *watched, const QShortcutEvent *event)
{
    if (auto *button = qobject_cast<QAbstractButton *>(watched))
        return button->shortcut() == event->key() ? button : nullptr;
    if (auto *label = qobject_cast<QLabel *>(watched)) {
        auto *button = qobject_cast<QAbstractButton *>(label->buddy());
        if (button && QKeySequence::mnemonic(label->text()) == event->key()) return button;
    }
    return nullptr;
}

void press(QAbstractButton *button)
{
    QPointer<QAbstractButton> guard(button);
    if ((button->focusPolicy() & Qt::ClickFocus) && button->window()->focusWidget() != button) {
        // What runs when the box is left may ask a question, send the focus back to the box,
        // or close the window.
        button->setFocus(Qt::ShortcutFocusReason);
        if (!guard || button->window()->focusWidget() != button) return;
    }
    if (button->isEnabled() && button->isVisible()) button->animateClick();
}

// Alt and a letter or digit that a disabled button of the window carries as its access key.
bool keyOfADisabledButton(QObject *watched, const QKeyEvent *event)
{
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (held != Qt::AltModifier ||
        !((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)))
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget) return false;
    QWidget *window = widget->window();
    const QKeySequence access(Qt::ALT | Qt::Key(key));
    const QList<QAbstractButton *> buttons = window->findChildren<QAbstractButton *>();
    return std::any_of(buttons.cbegin(), buttons.cend(), [&](const QAbstractButton *b) {
        return !b->isEnabled() && b->isVisible() && b->window() == window && b->shortcut() == access;
    });
}

class AccessKeys : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Shortcut) {
            const auto *shortcut = static_cast<QShortcutEvent *>(event);
            QAbstractButton *button = shortcut->isAmbiguous() ? nullptr : pressedButton(watched, shortcut);
            if (!button) return false;
            press(button);
            return true;
        }
        if (event->type() == QEvent::KeyPress)
            return keyOfADisabledButton(watched, static_cast<QKeyEvent *>(event));
        return false;
    }
};

} // namespace

void pressAccessKeysAsClicks()
{
    static bool installed = false;
    if (installed || !qApp) return;
    installed = true;
    qApp->installEventFilter(new AccessKeys(qApp));
}

} // namespace frame
