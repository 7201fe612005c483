#pragma once
// Parts the report windows and the reference windows build their controls from, each placed
// at its design place in twips: plain labels, buttons that never take Return for themselves,
// lists and drop-down lists, and the large red title across the top; and their texts by key.

#include <QRect>
#include <QString>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;

namespace reports {

QLabel *placedLabel(QWidget *parent, const char *name, const QRect &twips,
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter);
QPushButton *placedButton(QWidget *parent, const char *name, const QRect &twips);
QListWidget *placedList(QWidget *parent, const char *name, const QRect &twips);
// Shortens the list to a whole number of its rows, so that the last row it shows is never cut
// by its bottom edge (call it once the list has its font).
void showWholeRows(QListWidget *list);
// A drop-down list whose keys choose at once, the focus kept (ui/controls/pick_list_keys.h).
QComboBox *placedCombo(QWidget *parent, const QString &name, const QRect &twips);
// The window's title: bold, red, centred, its font `scale` times the usual size.
QLabel *titleLabel(QWidget *parent, const QRect &twips, double scale);

// The text of a key of the window's own section, and of a shared key.
QString text(const char *key);
QString shared(const char *key);

} // namespace reports
