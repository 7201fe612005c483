/*
 * Sends keys to a window's controls as a user at the keyboard would. The functions that press a
 * key for a window go through target(), which first waits for the window to be active and then
 * finds the focus afresh, so a focus moved by the previous key is followed. focused() reports the
 * same place but names the whole list or spin box, and the Tab walks compare controls by it.
 */
#include "support/keyboard_driver.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QPointer>
#include <QTest>
#include <QWidget>

namespace mirltest {

namespace {

// QVERIFY2 leaves only this function: the failure is recorded and the caller goes on.
void activate(QWidget *window)
{
    QVERIFY2(waitActive(window),
             qPrintable(window->objectName() + QStringLiteral(" is not the active window")));
}

// Falls back to the window itself when nothing has the focus or it lies in another window.
QWidget *target(QWidget *window)
{
    activate(window);
    QWidget *w = QApplication::focusWidget();
    return w && w->window() == window ? w : window;
}

} // namespace

bool waitActive(QWidget *window)
{
    // The condition is tried repeatedly until it holds or qWaitFor's default time is up, so a
    // pop-up that closes during the wait is handled too.
    return QTest::qWaitFor([window] {
        const QWidget *active = QApplication::activeWindow();
        if (active && active != window && active->windowType() == Qt::Popup && !active->isVisible()) {
            window->activateWindow();
            QApplication::setActiveWindow(window);
        }
        return QApplication::activeWindow() == window;
    });
}

QStringList keysOf(const QString &text)
{
    QStringList keys;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // "a" followed by U+1F600 is three units but gives two keys. A surrogate without its
        // partner becomes a key of its own.
        const bool pair =
            text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        keys.append(text.mid(i, pair ? 2 : 1));
        if (pair) ++i;
    }
    return keys;
}

void keysInto(QWidget *widget, const QString &text)
{
    for (const QString &key : keysOf(text)) {
        // keyClick takes a plain char, so other characters are sent as the text of an unknown key.
        // The first unit of a surrogate pair is far above 128 and goes that way too.
        if (key.at(0).unicode() < 128)
            QTest::keyClick(widget, char(key.at(0).unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, key, Qt::NoModifier);
    }
}

QWidget *focused(QWidget *window)
{
    QWidget *w = target(window);
    // The focus may be in a child such as an edit field, so the parents are searched up to the
    // window.
    for (QWidget *p = w; p && p != window; p = p->parentWidget()) {
        if (qobject_cast<QComboBox *>(p) || qobject_cast<QAbstractSpinBox *>(p)) return p;
    }
    return w;
}

void pressKey(QWidget *window, int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(target(window), Qt::Key(key), modifiers);
}

void typeKeys(QWidget *window, const QString &text)
{
    // Each key goes where the focus is when it is pressed: a choice may have moved it on.
    for (const QString &key : keysOf(text))
        keysInto(target(window), key);
}

void pressTab(QWidget *window, int times)
{
    for (int i = 0; i < times; ++i)
        pressKey(window, Qt::Key_Tab);
}

bool tabTo(QWidget *window, QWidget *control)
{
    // This already walks a whole round. With controls A, B, C, D and the focus on A it ends on A
    // again, and two more presses reach C. Handlers on the way run during both walks.
    const QList<QWidget *> round = tabRound(window);
    for (int i = 0; i < round.size() && focused(window) != control; ++i)
        pressTab(window);
    return focused(window) == control;
}

QList<QWidget *> tabRound(QWidget *window)
{
    QList<QWidget *> round{focused(window)};
    for (int i = 0; i < 500; ++i) {
        pressTab(window);
        QWidget *next = focused(window);
        // Stops at the first control seen before, which need not be the starting one if a handler
        // redirects the focus. The limit of 500 ends a walk that keeps meeting new controls.
        if (round.contains(next)) break;
        round.append(next);
    }
    return round;
}

QList<QWidget *> focusWalk(QWidget *window, bool backwards, int rounds, int presses)
{
    QWidget *start = focused(window);
    QList<QWidget *> entered;
    // Its end at return cuts the connection, whose handler refers to local variables.
    QObject watch;
    QObject::connect(qApp, &QApplication::focusChanged, &watch, [&](QWidget *, QWidget *now) {
        // Focus that goes nowhere or into another window is not recorded.
        if (!now || now->window() != window) return;
        // A list, when its edit field has the focus.
        for (QWidget *p = now; p && p != window; p = p->parentWidget()) {
            if (qobject_cast<QComboBox *>(p) || qobject_cast<QAbstractSpinBox *>(p)) now = p;
        }
        entered.append(now);
    });
    const int key = backwards ? int(Qt::Key_Backtab) : int(Qt::Key_Tab);
    const Qt::KeyboardModifiers modifiers = backwards ? Qt::ShiftModifier : Qt::NoModifier;
    // With A, B, C, D from A and one round, the result is B, C, D, A: the start comes last.
    for (int i = 0, back = 0; i < presses && back < rounds; ++i) {
        pressKey(window, key, modifiers);
        if (focused(window) == start) ++back;
    }
    return entered;
}

void pressAccessKey(QWidget *window, const QAbstractButton *button)
{
    const QKeySequence key = button->shortcut();
    QVERIFY2(!key.isEmpty(), qPrintable(button->objectName()));
    // The click may delete the button, for instance with its window; the pointer then turns null
    // and the wait below ends.
    QPointer<const QAbstractButton> pressed(button);
    QTest::keySequence(target(window), key);
    // The button shows itself pressed for a moment before it clicks.
    QVERIFY(QTest::qWaitFor([&] { return !pressed || !pressed->isDown(); }));
}

} // namespace mirltest
