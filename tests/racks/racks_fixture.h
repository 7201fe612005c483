#pragma once
// The cellar opened for the rack windows, as Martin Jean, the current owner.

#include <QPoint>
#include <QRect>
#include <QString>
#include <Qt>

class QComboBox;
class QWidget;

namespace racks {
class RackPlanView;
}

namespace rackstest {

// The test cellar, or the demonstration file as the program ships it (whose owner is Martin
// Jean too).
void openCellar(bool demonstration = false);
// Shows a window built outside a modal loop and lets its first events run.
void show(QWidget *w);
// Chooses an entry of a list as a user does: the list opened, the entry clicked.
void chooseItem(QComboBox *box, const QString &text);

// The centre of a cell of the plan shown (row and cell index from 0, RngRows' offsets), in
// the plan widget's pixels; its colour text; a click on it after the pointer moved there.
QPoint cellPoint(const racks::RackPlanView *plan, int row, int cell);
QString cellColour(const racks::RackPlanView *plan, int row, int cell);
void pickCell(racks::RackPlanView *plan, int row, int cell, Qt::MouseButton button = Qt::LeftButton);
// Where the plan stands in its window, once the window has laid itself out again.
QRect planPlace(const racks::RackPlanView *plan);

} // namespace rackstest
