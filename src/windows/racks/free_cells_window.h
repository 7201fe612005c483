#pragma once
// FmirlZ5 and FmirlZ51: cells of the stock line in hand (db::Solde) freed in the rack in
// hand (a plain grid; the three fixed models). The line's cells show in blue; the user
// picks every one of them, or in the report of the lines with too many cells (stock list
// mode "9") the cells in excess, -NbToStore. Validate frees them in one transaction and
// leaves in NbToStore minus the cells still to free; Cancel and the close box write nothing.

#include "windows/racks/rack_cell_window.h"

#include <QByteArray>

class QListWidget;

namespace racks {

class FmirlZ5 : public RackCellWindow
{
    Q_OBJECT
public:
    explicit FmirlZ5(QWidget *parent = nullptr) : FmirlZ5(false, parent) {}

    // The picks, in their order.
    QListWidget *lstCru;
    // The line's cells in this rack, the cells still to pick, and that count at opening.
    qint32 NbFound = 0;
    qint32 NbLeft = 0;
    qint32 NbLeftStart = 0;

protected:
    FmirlZ5(bool fixedModel, QWidget *parent);
    void cellPressed(Qt::MouseButton button, const QString &colour) override;

private:
    void showCount();
    void btnValider_Click();

    QByteArray layout_; // the rack's layout as the chooser exported it
};

class FmirlZ51 : public FmirlZ5
{
    Q_OBJECT
public:
    explicit FmirlZ51(QWidget *parent = nullptr) : FmirlZ5(true, parent) {}
};

} // namespace racks
