#pragma once
// Parts the stock windows build their controls and layouts from: labels that show plain
// text, text boxes, buttons that never take Return for themselves, and the common frame of
// a window (program and owner line on top, its fields, then a line of notice, help mark and
// buttons).

#include <QList>

namespace core {
struct ErrorInfo;
}

class QLabel;
class QKeyEvent;
class QLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace stock {

QLabel *plainLabel(QWidget *parent, const char *name);
QLineEdit *textBox(QWidget *parent, const char *name, int maxLength = 32767);
// Limits the box to `maxLength` UTF-16 units and keeps its text whole: a character outside
// the basic plane that does not fit goes entirely, where the box alone would keep its first
// half. The box's own validator, set later, takes the place of this guard.
void limitLength(QLineEdit *box, int maxLength);
// True when the key types a printable character, one outside the basic plane (both its
// halves in one key event) too.
bool typesPrintable(const QKeyEvent *key);
QPushButton *plainButton(QWidget *parent, const char *name);
// The "?" mark the user clicks for the help of the field in hand: large, bold, with a
// pointing hand.
QLabel *helpMark(QWidget *parent, const char *name);

// Lays the window out: `appli` left and `owner` right on top, the fields, and at the bottom
// the labels of `notices`, a stretch, the help mark and the buttons (each at least
// `buttonWidth` twips wide).
void layOutWindow(QWidget *window, QLayout *fields, QLabel *appli, QLabel *owner,
                  const QList<QLabel *> &notices, QLabel *help, const QList<QPushButton *> &buttons,
                  int buttonWidth);

// A save refused by the user's rights (read-only users) told in plain words, as HandleSave
// tells it (core::TellRefusedWrite), rather than with the database's own: true when the
// error was that one. The stock windows' core::SaveReport::told.
bool tellRefusedWrite(const core::ErrorInfo &error);

} // namespace stock
