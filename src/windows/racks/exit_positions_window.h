#pragma once
// FmirlZ4 and FmirlZ41: the cells of a rack from which the bottles of an exit leave (a plain
// grid; the three fixed models). The cells of the leaving stock line that the exit window
// lists in RngCells are offered in blue; the user takes NbToTake - NbTaken of them at most
// and they go back in RngCells in the order they were picked, counted in NbTaken. Cancelled,
// NbToTake is 9999 and NbTaken as it was. The window writes nothing: the exit's save frees
// the cells.

#include "windows/racks/rack_cell_window.h"

class QListWidget;

namespace racks {

class FmirlZ4 : public RackCellWindow
{
    Q_OBJECT
public:
    explicit FmirlZ4(QWidget *parent = nullptr) : FmirlZ4(false, parent) {}

    // The picks of this opening, in their order.
    QListWidget *lstCru;
    qint32 NbLeft = 0;

    void reject() override;

protected:
    FmirlZ4(bool fixedModel, QWidget *parent);
    void cellPressed(Qt::MouseButton button, const QString &colour) override;

private:
    void showCount();
    void btnValider_Click();

    qint32 takenAtLoad_ = 0;
};

class FmirlZ41 : public FmirlZ4
{
    Q_OBJECT
public:
    explicit FmirlZ41(QWidget *parent = nullptr) : FmirlZ4(true, parent) {}
};

} // namespace racks
