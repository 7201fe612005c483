#pragma once
// FmirlZ1 and FmirlZ11: the plan of the rack in hand (a plain grid; the three fixed
// models), opened from the rack choice, the wine cards, the stock list and the cellar-book
// sheet. Every cell shows the colour of its wine, the cells of the wine in hand (RngCells)
// marked when the opener works on one, the cell under the pointer named with its wine. A
// user with write rights drags a bottle to a free cell of the rack, each move written at
// once; at closing the net moves may be printed as coupons, and RngCells goes back to the
// opener with the new places of the wine's bottles.
//
// Also the dragging of bottles that the rack move windows share with it.

#include "data/racks/rack_layout.h"
#include "windows/racks/rack_cell_window.h"
#include "windows/racks/rack_coupons.h"

#include <QPixmap>
#include <QStringList>

#include <functional>

class QDrag;
class QDropEvent;
class QListWidget;
class QMimeData;

namespace racks {

// ------------------------------------------------------------------ dragging a bottle

// The bottle dragged: the plan it left (0 the window's only or left plan, 1 the right
// plan), its row and cell index.
struct DraggedCell
{
    int side = 0;
    int row = 0;
    int cell = 0;
};
QMimeData *CellMimeData(const DraggedCell &cell);
bool CellOfMimeData(const QMimeData *data, DraggedCell *cell);
// The picture under the pointer while a bottle of that cell colour is dragged.
QPixmap BottlePicture(const QString &colour);
// Moving bottles is open to the users who may write.
bool MayMoveBottles();
// Runs the drag until its drop (QDrag::exec); the tests put their own in its place.
inline std::function<void(QDrag *)> RunCellDrag;
void ExecCellDrag(QDrag *drag);
// The colours of the cells under a drag: their fills alone, a darker centre being outside.
const QStringList &DragColours();
// The colours the pointer recognises as cells when no drag is on: the fills, the darker
// centres, a fixed model's places without a bottle slot, and (marked) white.
const QStringList &HoverColours(bool withMarked);
// The cell under a point of a plan (widget pixels) whose colour is one of `colours`: its
// row and cell index and the colour. False outside every cell.
bool PlanCellAt(const RackPlanView *plan, const RngLayoutHeader &header, const QVector<RngLayoutRow> &rows,
                const QPoint &widgetPoint, const QStringList &colours, int *row, int *cell, QString *colour);

// At the closing of a window that moved bottles: RngMoves reduced to the net moves and,
// when some remain and the Coupon option is on, the user asked (texts of `section`) whether
// to print a coupon for each; on Yes they are printed.
void OfferMoveCoupons(const QString &section, MovesWithin within);

// ------------------------------------------------------------------ the plan window

class FmirlZ1 : public RackCellWindow
{
    Q_OBJECT
public:
    explicit FmirlZ1(QWidget *parent = nullptr) : FmirlZ1(false, parent) {}

    // The cells of the wine in hand, "Lig, Col".
    QListWidget *lstLC;
    QPushButton *btnFermer;
    // The cells are marked from lstLC (opened on a wine).
    bool HighlightListed = false;
    // The cell the drag in progress left.
    int DragRow = -1;
    int DragCol = -1;

protected:
    FmirlZ1(bool fixedModel, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;
    void cellPressed(Qt::MouseButton button, const QString &colour) override;

private:
    bool dragOver(const QPoint &at);
    void pcbRng_DragDrop(const QPoint &at, const QMimeData *mime);
    void afterMove(int row, int cell, const QString &lig, const QString &col);
    // The rack read again from the data file, then shown.
    void reload();
    // The wine's cells marked, the bottles counted, the plan drawn.
    void showRack();
    void queryUnload();
    void tellMove(const char *key, const QString &step = {});
};

class FmirlZ11 : public FmirlZ1
{
    Q_OBJECT
public:
    explicit FmirlZ11(QWidget *parent = nullptr) : FmirlZ1(true, parent) {}
};

} // namespace racks
