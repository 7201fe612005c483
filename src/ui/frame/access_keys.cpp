#include "ui/frame/access_keys.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcutEvent>
#include <QTextEdit>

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

// Alt held alone with a letter or digit: the keys of an access key.
bool altWithALetter(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers held = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    return held == Qt::AltModifier &&
           ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9));
}

// A box that would type the letter of the key.
bool typesLetters(const QObject *watched)
{
    if (const auto *combo = qobject_cast<const QComboBox *>(watched)) return combo->isEditable();
    return qobject_cast<const QLineEdit *>(watched) || qobject_cast<const QAbstractSpinBox *>(watched) ||
           qobject_cast<const QTextEdit *>(watched) || qobject_cast<const QPlainTextEdit *>(watched);
}

// A disabled button of the window carries the key as its access key.
bool keyOfADisabledButton(QObject *watched, const QKeyEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget) return false;
    QWidget *window = widget->window();
    const QKeySequence access(Qt::ALT | Qt::Key(event->key()));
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
        if (event->type() == QEvent::KeyPress) {
            // An access key that an enabled control took never comes as a key press: the one
            // that comes is a disabled button's, or no access key at all, and types nothing.
            const auto *key = static_cast<QKeyEvent *>(event);
            return altWithALetter(key) && (typesLetters(watched) || keyOfADisabledButton(watched, key));
        }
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
