#pragma once
// FmirlZ3 and FmirlZ31: cells of the rack in hand (a plain grid; the three fixed models)
// given to the bottles of the stock line in hand (db::Solde) that have none yet, NbToStore
// of them at most. Validate writes the cells and leaves in NbToStore the bottles still
// without one; a cell picked for a bottle that another user took out meanwhile is not
// written, and named to the user. Cancel and the close box write nothing.

#include "windows/racks/rack_cell_window.h"

#include <QByteArray>

class QListWidget;

namespace racks {

class FmirlZ3 : public RackCellWindow
{
    Q_OBJECT
public:
    explicit FmirlZ3(QWidget *parent = nullptr) : FmirlZ3(false, parent) {}

    // The picks, in their order.
    QListWidget *lstCru;
    qint32 NbLeft = 0;

protected:
    FmirlZ3(bool fixedModel, QWidget *parent);
    void cellPressed(Qt::MouseButton button, const QString &colour) override;

private:
    void showCount();
    void btnValider_Click();

    QByteArray layout_; // the rack's layout as the chooser exported it
};

class FmirlZ31 : public FmirlZ3
{
    Q_OBJECT
public:
    explicit FmirlZ31(QWidget *parent = nullptr) : FmirlZ3(true, parent) {}
};

} // namespace racks
