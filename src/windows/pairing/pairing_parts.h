#pragma once
// Parts the dish, pairing and recipe windows are built from: plain labels, buttons that never
// take Return for themselves, drop-down lists without typing, the window caption, the text
// of a key, and the frame of a window with its default size and picture.

#include "ui/frame/frame_spec.h"

#include <QList>
#include <QString>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace pairing {

QLabel *plainLabel(QWidget *parent, const char *name);
QPushButton *plainButton(QWidget *parent, const char *name);
QComboBox *pickList(QWidget *parent, const char *name, bool sorted = false);

// The text of a key, empty when the language file lacks it.
QString res(const QString &key);
// The caption of every window: the program, the data file and the owner.
QString windowCaption();
// The frame of a window with the full standard frame.
frame::FrameSpec fullFrame(qint32 width, qint32 height);
// The frame of the recipe windows: the zoom part alone, the window's own layout kept.
frame::FrameSpec recipeFrame(qint32 width, qint32 height);

// The window's heading: large, bold and centred.
void styleTitle(QLabel *title);
// The bottom line of a window: the form-name label, then the buttons on the right.
QHBoxLayout *buttonRow(QLabel *formName, const QList<QPushButton *> &buttons);
// The recipe windows: the heading, the dish type and the dish, the recipe, the buttons.
void layOutRecipeWindow(QWidget *window, QLabel *title, QLabel *type, QLabel *dish, QWidget *recipe,
                        QHBoxLayout *buttons);

// Selects the first entry of the list whose trimmed text is the trimmed text given and
// returns true; nothing changes when there is none.
bool selectEntry(QComboBox *list, const QString &text);

} // namespace pairing
