#pragma once
// Driving the entry window as its user does: clicks into fields, typed text, Tab, items
// picked from the lists' popups, buttons clicked; and the set-up the window tests share.

#include "support/test_cellar.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace stock {
class Fmirl2;
class PickBox;
} // namespace stock

namespace entrytest {

using cellar::cell;
using cellar::count;

// The program-wide state of the test cellar opened as a data file: owner Martin, the tables
// opened, the options the entry window reads at their usual values.
void openCellar();
// A fresh program folder with the small cellar open, the entry state cleared and the
// window table as installed (the windows the entry opens not built).
void freshEntry();
// Puts `pick` in the place of the entry's two cell pickers; it is told whether the rack
// is one of the fixed models.
void replaceCellPickers(const std::function<void(bool fixedModel)> &pick);

// Shows the window and waits until it is active.
void showWindow(stock::Fmirl2 &w);
// Waits until no message or dialog stands over the window and the window is active again,
// as the program makes it once a message or dialog closed.
void backTo(stock::Fmirl2 &w);
// Clicks into a field (the edit field of an editable list).
void clickInto(stock::Fmirl2 &w, QWidget *field);
// Types the text into the widget, key by key, letters outside ASCII included.
void keys(QWidget *widget, const QString &text);
// Types into the field that has the focus, key by key, each key where the focus is when it
// is pressed.
void type(stock::Fmirl2 &w, const QString &text);
// Presses a key in the field that has the focus.
void press(stock::Fmirl2 &w, int key);
// Clicks into the field, types the text and leaves the field with Tab.
void fill(stock::Fmirl2 &w, QWidget *field, const QString &text);
// Opens the list's popup and clicks the item.
void pick(stock::Fmirl2 &w, stock::PickBox *list, const QString &item);
void click(stock::Fmirl2 &w, QWidget *button);
// The items of a list.
QStringList items(const stock::PickBox *list);
// The name of the control the window's focus is in.
QString focused(const stock::Fmirl2 &w);

// The wine of stock line 1 chosen field by field: France, Bordeaux, Margaux, Rouge,
// Château, Palmer, Cave Dupont, Bouteille, 2015.
void choosePalmer2015(stock::Fmirl2 &w);

} // namespace entrytest
