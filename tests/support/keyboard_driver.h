#pragma once
// Driving a window by keyboard alone, as its user does: keys go to the control that has the
// focus, Tab moves it on, a button answers its access key. The window must be the active one
// when a key is pressed: after a message or dialog closed over it, the program gives it the
// activation back itself, since no window manager runs here.

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

class QAbstractButton;
class QWidget;

namespace mirltest {

// Waits until the window is the active one; false when it does not become so. The offscreen
// platform alone leaves the activation with a list's or menu's pop-up once it closed, which
// no desktop does: the window is then made active here. After a message or dialog it must
// be the program that makes it active again.
bool waitActive(QWidget *window);

// The text's characters, one key each: a character outside the basic plane keeps its two
// UTF-16 units together, as a keyboard's input method delivers it in one key event.
QStringList keysOf(const QString &text);
// Types the text into the widget, key by key, letters outside ASCII included.
void keysInto(QWidget *widget, const QString &text);

// The control of the window that has the focus (a list, when its edit field has it).
QWidget *focused(QWidget *window);
// Presses the key in the control of the window that has the focus.
void pressKey(QWidget *window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Types the text into the window key by key, each key into the control that has the focus
// when it is pressed.
void typeKeys(QWidget *window, const QString &text);
// Presses Tab `times` times.
void pressTab(QWidget *window, int times = 1);
// Presses Tab until `control` has the focus; false after a whole round without it.
bool tabTo(QWidget *window, QWidget *control);
// The controls that Tab goes through, from the one with the focus round to it again.
QList<QWidget *> tabRound(QWidget *window);
// Presses Tab (Shift+Tab when `backwards`) until the control that has the focus has had it
// again `rounds` times (at most `presses` keys), and returns every control the focus came
// into on the way, in order: one that a handler sent the focus on from at once included.
QList<QWidget *> focusWalk(QWidget *window, bool backwards, int rounds = 1, int presses = 200);
// Presses the button's access key (Alt and the letter of its caption).
void pressAccessKey(QWidget *window, const QAbstractButton *button);

} // namespace mirltest
