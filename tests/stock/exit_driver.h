#pragma once
// Driving the exit windows as their user does: the window shown and active, items picked
// from the lists' popups, text typed key by key, buttons clicked; and the test cellar
// opened as the exit windows find it.

#include "support/test_cellar.h"

#include <QString>
#include <QStringList>

class QComboBox;
class QWidget;

namespace stock {
class Fmirl9;
}

namespace exittest {

// A fresh program folder with the test cellar open as a data file is opened: owner Martin,
// every table open, the options the exit windows read at their usual values.
void freshCellar();
// An exit, an entry of stock line 1's wine (Palmer 2015) on the day (yyyymmdd), the
// tables opened again.
qint32 addPalmerExit(qint32 quantity, const QString &day, qint32 type, double prixUn, double prixUV);
qint32 addPalmerEntry(qint32 quantity, const QString &day, double prixUn);
// The label picture row of Palmer Rouge 2015 holding the value, the tables opened again.
void addPalmer2015Label(const QByteArray &value);
// The owner's currency becomes the one of the code, with this rate.
void ownerCurrency(const QString &code, double rate);
// As the owner window changes it: owner Martin's currency becomes the one of the code (added
// at this rate when the data file lacks it) and his prices are converted into it.
void convertOwnerInto(const QString &code, double rate, bool decimals);

using cellar::addRow;
using cellar::cell;
using cellar::count;
using cellar::reopenTables;

// The take-out pickers take the cells offered, as many as may still leave.
void takeCellsOffered();

// Shows the window and waits until it is active.
void showWindow(QWidget *w);
// Waits until no message or dialog stands over the window and the window is active again,
// as the program makes it once a message or dialog closed.
void backTo(QWidget *w);
// Opens the list's popup and clicks the item.
void pick(QWidget *w, QComboBox *list, const QString &item);
void pickAt(QWidget *w, QComboBox *list, int at);
// Clicks into the field, selects its text and types over it.
void typeInto(QWidget *w, QWidget *field, const QString &text);
// Types into the field that has the focus, key by key, each key where the focus is when it
// is pressed.
void type(QWidget *w, const QString &text);
void press(QWidget *w, int key);
void click(QWidget *w, QWidget *control, bool right = false);
QStringList items(const QComboBox *list);
// In the exit window: Palmer Rouge Bouteille 2015 chosen level by level, drunk.
void choosePalmer2015(stock::Fmirl9 &w);

} // namespace exittest
