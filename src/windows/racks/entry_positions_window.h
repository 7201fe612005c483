#pragma once
// FmirlZ0 and FmirlZ01: the cells of a rack chosen for the bottles of an entry (a plain
// grid; the three fixed models). They place NbToPlace - NbPlaced bottles at most and hand
// the cells back in RngCells in the order they were picked, or NbToPlace at 9999 when
// cancelled. The cells of the entry's earlier openings (in its position file) show taken.

#include "windows/racks/rack_cell_window.h"

#include <QStringList>

class QListWidget;

namespace racks {

class FmirlZ0 : public RackCellWindow
{
    Q_OBJECT
public:
    explicit FmirlZ0(QWidget *parent = nullptr) : FmirlZ0(false, parent) {}

    // The picks of this opening, in their order.
    QListWidget *lstBtlRng;
    qint32 NbLeft = 0;

    void reject() override;

protected:
    FmirlZ0(bool fixedModel, QWidget *parent);
    void cellPressed(Qt::MouseButton button, const QString &colour) override;

private:
    void showCount();
    void btnValider_Click();
};

class FmirlZ01 : public FmirlZ0
{
    Q_OBJECT
public:
    explicit FmirlZ01(QWidget *parent = nullptr) : FmirlZ0(true, parent) {}
};

// The count label of a picker: the bottles left, the container word made plural, or
// singular as the language does, and the closing words.
QString BottlesLeftText(qint32 left, const QString &container, const QString &closing);

} // namespace racks
