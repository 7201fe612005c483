#pragma once
// Driving the exit windows as their user does: the window shown and active, items picked
// from the lists' popups, text typed key by key, buttons clicked.

#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

namespace exittest {

// Shows the window and waits until it is active.
void showWindow(QWidget *w);
// Waits until no message or dialog stands over the window and makes it active again.
void backTo(QWidget *w);
// Opens the list's popup and clicks the item.
void pick(QWidget *w, QComboBox *list, const QString &item);
void pickAt(QWidget *w, QComboBox *list, int at);
// Clicks into the field, selects its text and types over it.
void typeInto(QWidget *w, QWidget *field, const QString &text);
// Types into the field that has the focus.
void type(QWidget *w, const QString &text);
void press(QWidget *w, int key);
void click(QWidget *w, QWidget *control, bool right = false);
QStringList items(const QComboBox *list);

} // namespace exittest
