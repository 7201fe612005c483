/*
 * Shows the rack in hand and moves a bottle when the user drags it to a free cell. cellPressed
 * packs the start cell into mime data, eventFilter passes drag events on the plan to dragOver and
 * pcbRng_DragDrop, and a saved move is added to RngMoves before the rack is loaded and drawn
 * again. The rows, layout, moves and listed cells are program-wide state: the constructor clears
 * the moves and copies stock::RngCells into lstLC, and queryUnload offers coupons and writes the
 * list back.
 */
#include "windows/racks/rack_plan_window.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/rack_view.h"
#include "data/db/stock_records.h"
#include "data/racks/rack_move_save.h"
#include "data/racks/rack_moves.h"
#include "data/racks/rack_occupancy.h"
#include "data/racks/rack_plan_layout.h"
#include "data/stock/entry_state.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "ui/racks/rack_plan_painter.h"
#include "windows/racks/rack_plan_view.h"
#include "windows/racks/rack_window_parts.h"

#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

namespace racks {

namespace {

const QString kCellMime = QStringLiteral("application/x-mirl-rack-cell");

// The wine colour a bottle picture shows for a cell colour (the fill or its darker centre).
qint32 bottleColour(const QString &colour)
{
    bool ok = false;
    const qint32 value = qint32(colour.toUInt(&ok, 16));
    // Text that is not hexadecimal, an empty one included, falls back to kOtherWine. A darker
    // centre is mapped to its wine, as "7F" to kRedWine, while a plain fill such as "FF" passes
    // through the default unchanged.
    if (!ok) return kOtherWine;
    switch (value) {
    case 0x7F:
        return kRedWine;
    case 0x7F7F:
        return kWhiteWine;
    case 0x7F007F:
        return kRoseWine;
    case 0x404040:
        return kOtherWine;
    case 0x7F0000:
        return kPickedCell;
    default:
        return value;
    }
}

RackCellWindowKind planKind(bool fixed)
{
    RackCellWindowKind k;
    k.name = fixed ? QStringLiteral("FmirlZ11") : QStringLiteral("FmirlZ1");
    k.section = QStringLiteral("FmirlZ1");
    k.nameText = k.name;
    k.errStep = QStringLiteral("Rangements");
    k.helpAtLoad = 1240;
    k.helpAtClose = 1008;
    k.fixedModel = fixed;
    k.plainWords = true;
    k.closesRackView = false;
    k.planFontSize = 9;
    if (fixed) {
        // Both forms take their texts from section FmirlZ1 but have separate placement keys,
        // FmirlZ1 and FmirlZ11.
        k.place.keys = k.section + u'1';
        k.place.fixedModel = true;
        k.place.leastWidth = 28800;
        k.place.leastHeight = 16200;
        k.place.heightFromLayout = true;
    } else {
        k.place.keys = k.section;
        k.place.leastHeight = 10320;
        k.place.roomOverPlan = 3000;
        k.place.centreFirstOpening = true;
    }
    return k;
}

QString rowLabel(int row)
{
    return RngRows[row].Label.str().trimmed();
}

} // namespace

// Writes the cell as three numbers parted by spaces: side 0, row 2, cell 5 becomes "0 2 5". The
// caller owns the object until it hands it to a QDrag.
QMimeData *CellMimeData(const DraggedCell &cell)
{
    auto *data = new QMimeData;
    data->setData(kCellMime, QByteArray::number(cell.side) + ' ' + QByteArray::number(cell.row) + ' ' +
                                 QByteArray::number(cell.cell));
    return data;
}

// Gives true just for the own format with three whole numbers. The cell may already be overwritten
// when the result is false, and ranges are not tested here, so the receiver must check row and
// cell against its rows.
bool CellOfMimeData(const QMimeData *data, DraggedCell *cell)
{
    if (!data || !data->hasFormat(kCellMime)) return false;
    const QList<QByteArray> parts = data->data(kCellMime).split(' ');
    if (parts.size() != 3) return false;
    bool a = false, b = false, c = false;
    *cell = DraggedCell{parts[0].toInt(&a), parts[1].toInt(&b), parts[2].toInt(&c)};
    return a && b && c;
}

QPixmap BottlePicture(const QString &colour)
{
    QPixmap p(32, 32);
    // A new pixmap has undefined contents, so it is cleared before the outline is drawn.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    QPainterPath bottle;
    bottle.moveTo(13, 2);
    bottle.lineTo(19, 2);
    bottle.lineTo(19, 10);
    bottle.cubicTo(24, 12, 24, 14, 24, 17);
    bottle.lineTo(24, 30);
    bottle.lineTo(8, 30);
    bottle.lineTo(8, 17);
    bottle.cubicTo(8, 14, 8, 12, 13, 10);
    bottle.closeSubpath();
    g.setPen(QPen(Qt::black, 1.2));
    g.setBrush(WindowsColour(bottleColour(colour)));
    g.drawPath(bottle);
    return p;
}

bool MayMoveBottles()
{
    return db::UserRights == u"ALL" || db::UserRights == u"ECR";
}

// A function set in RunCellDrag takes the place of the real drag. Otherwise exec runs its own
// event loop and returns after the drop has been handled.
void ExecCellDrag(QDrag *drag)
{
    if (RunCellDrag)
        RunCellDrag(drag);
    else
        drag->exec(Qt::MoveAction);
}

// The colour texts that count as a cell during a drag. PlanCellAt compares them exactly, so they
// must have the form colourAt gives: capitals, no leading zeros.
const QStringList &DragColours()
{
    static const QStringList fills = {QStringLiteral("FF00"),   QStringLiteral("FF"),
                                      QStringLiteral("FFFF"),   QStringLiteral("FF00FF"),
                                      QStringLiteral("808080"), QStringLiteral("FF0000")};
    return fills;
}

// Pointing accepts the darker centre colours as well: a point showing "7F" is a cell here but not
// for DragColours. White is added just when marked cells count.
const QStringList &HoverColours(bool withMarked)
{
    static const QStringList cells =
        DragColours() + QStringList{QStringLiteral("7F"),     QStringLiteral("7F00"),
                                    QStringLiteral("7F7F"),   QStringLiteral("7F007F"),
                                    QStringLiteral("7F0000"), QStringLiteral("404040")};
    static const QStringList marked = cells + QStringList{QStringLiteral("FFFFFF")};
    return withMarked ? marked : cells;
}

// Finds the cell under a widget point, going by position and by the colour painted there. Row and
// cell are written just when the result is true; colour is already set once a row has been looked
// up, even if the point is then refused.
bool PlanCellAt(const RackPlanView *plan, const RngLayoutHeader &header, const QVector<RngLayoutRow> &rows,
                const QPoint &widgetPoint, const QStringList &colours, int *row, int *cell, QString *colour)
{
    if (rows.isEmpty()) return false;
    const QPoint at = plan->toPlan(widgetPoint);
    // Points in the heading margin have a negative y and are refused here too, before any row is
    // looked up.
    if (at.y() <= 150) return false;
    const int r = PlanRowAt(header, int(rows.size()), at.y());
    const int offset = rows[r].XOffset;
    *colour = plan->colourAt(at.x(), at.y());
    if (!InsidePlanCells(at.x(), at.y(), offset) || !colours.contains(*colour)) return false;
    const int c = PlanColumnAt(at.x(), offset);
    // Callers index Cells with the result, so a column past the end of this row must not get
    // through.
    if (c < 0 || c >= rows[r].Cells.size()) return false;
    *row = r;
    *cell = c;
    return true;
}

void OfferMoveCoupons(const QString &section, MovesWithin within)
{
    // The shared list itself is reduced, and stays reduced even if coupons are off or the user
    // says no.
    RngMoves = ReduceMoves(RngMoves);
    if (RngMoves.isEmpty() || !core::CouponOn) return;
    core::MsgTitle = RackText(section, QStringLiteral("1232mes"));
    if (core::ShowMsg(RackText(section, QStringLiteral("1524mes")) + QStringLiteral("\r\n") +
                          RackText(section, QStringLiteral("1526mes")),
                      core::msg::YesNo, core::AppTitle) == core::msg::IdYes)
        PrintMoveCoupons(section, RngMoves, within);
}

// ------------------------------------------------------------------ FmirlZ1

FmirlZ1::FmirlZ1(bool fixedModel, QWidget *parent) : RackCellWindow(planKind(fixedModel), parent)
{
    core::MsgTitle.clear();
    HighlightListed = QStringList{"4", "41", "5", "M"}.contains(core::FormCode);
    // Moves left from an earlier window would otherwise be offered as coupons when this one
    // closes.
    RngMoves.clear();
    lstLC = new QListWidget(this);
    lstLC->setObjectName(QStringLiteral("lstLC"));
    lstLC->hide();
    // This hidden list is the working copy of stock::RngCells: afterMove changes it and
    // queryUnload writes it back.
    lstLC->addItems(stock::RngCells);
    setWindowTitle(RackCaption());
    btnValider->hide();
    btnFermer = btnAnnuler;
    btnFermer->setObjectName(QStringLiteral("btnFermer"));
    btnFermer->setText(core::SharedText(QStringLiteral("MMirl20090btn")));
    connect(btnFermer, &QPushButton::clicked, this, &FmirlZ1::reject);
    // finished is emitted for accept and reject alike, so queryUnload runs whichever way the
    // dialog ends.
    connect(this, &QDialog::finished, this, &FmirlZ1::queryUnload);
    pcbRng->setAcceptDrops(true);
    // The plan view has no drop handling of its own; accepting drops and filtering its events
    // brings them to this window.
    pcbRng->installEventFilter(this);
    loadRack();
    if (!loaded()) return;
    showRack();
}

void FmirlZ1::reload()
{
    LoadRackInHand(RackWorkFile(), db::Rng, false, kind().section, nullptr);
    showRack();
}

void FmirlZ1::showRack()
{
    // The listed cells are recoloured before draw, since the picture is made from RngRows. An
    // address that CellOfAddress refuses is passed over before its row and cell are used as
    // indexes, and kNoPlace cells keep their colour.
    if (HighlightListed) {
        for (int i = 0; i < lstLC->count(); ++i) {
            int row = 0, cell = 0;
            if (CellOfAddress(lstLC->item(i)->text(), &row, &cell) &&
                RngRows[row].Cells[cell].Colour != kNoPlace)
                RngRows[row].Cells[cell].Colour = kPickedCell;
        }
    }
    const QString places = RackPlacesText(CountPlaces(RngRows), kind().section, core::LangName);
    // The row count of the rack view replaces the first character of the places text.
    lblNbBtl->setText(QString::number(db::RngViewState.RowCount) + places.mid(1));
    draw();
    lblAdr->clear();
}

void FmirlZ1::cellPressed(Qt::MouseButton button, const QString &colour)
{
    if (button != Qt::LeftButton || !MayMoveBottles()) return;
    // dragOver compares with this start cell, so it must be set before the drag begins.
    DragRow = PointedRow;
    DragCol = PointedCell;
    auto *drag = new QDrag(pcbRng);
    drag->setMimeData(CellMimeData({0, DragRow, DragCol}));
    const QPixmap picture = BottlePicture(colour);
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    // With a real drag, the drop, its save and the reload all happen inside this call, so DragRow
    // and DragCol may be -1 afterwards.
    ExecCellDrag(drag);
}

bool FmirlZ1::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != pcbRng) return RackCellWindow::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both cases.
        auto *e = static_cast<QDragMoveEvent *>(event);
        DraggedCell from;
        const bool ours = CellOfMimeData(e->mimeData(), &from) && from.side == 0;
        const bool accepted = ours && dragOver(e->position().toPoint());
        // An enter is taken whatever the cell, so that the moves over the plan follow.
        if (event->type() == QEvent::DragEnter && ours)
            e->acceptProposedAction();
        else if (accepted)
            e->acceptProposedAction();
        else
            e->ignore();
        return true;
    }
    case QEvent::DragLeave:
        lblAdr->clear();
        pcbRng->setToolTip(QString());
        return true;
    case QEvent::Drop: {
        auto *e = static_cast<QDropEvent *>(event);
        pcbRng_DragDrop(e->position().toPoint(), e->mimeData());
        e->acceptProposedAction();
        return true;
    }
    default:
        return false;
    }
}

// Shows the address and tip for the cell under the drag and tells whether a drop may land there.
// For a drag from row 2, cell 5, a cell showing "FF00" is accepted and one showing "FF" is
// refused, unless it is row 2, cell 5 itself.
bool FmirlZ1::dragOver(const QPoint &at)
{
    int row = 0, cell = 0;
    QString colour;
    const bool onCell = PlanCellAt(pcbRng, RngLayout, RngRows, at, DragColours(), &row, &cell, &colour);
    bool accepted = false;
    if (!onCell) {
        lblAdr->clear();
        pcbRng->setToolTip(QString());
    } else {
        lblAdr->setText(CellAddress(row, cell));
        const bool free = colour == u"FF00";
        pcbRng->setToolTip(free ? text("0318tip") : RngCellTexts.value(row).value(cell));
        accepted = free || (row == DragRow && cell == DragCol);
    }
    // The compartment code is updated off the cells too, so this stands outside the branches
    // above.
    if (kind().fixedModel) {
        const QPoint p = pcbRng->toPlan(at);
        ShowCompartmentCode(lblNum, RngLayout.Model, p.x(), p.y());
    }
    return accepted;
}

void FmirlZ1::tellMove(const char *key, const QString &step)
{
    core::MsgTitle = text(kind().fixedModel ? "0562mes" : "0562tit");
    core::ShowMsg(text(key) + step, core::msg::Information);
}

// Checks the drop, saves it, records it and then refreshes the plan, in that order. A refused or
// failed save returns early, so RngMoves gets just the moves that were saved.
void FmirlZ1::pcbRng_DragDrop(const QPoint &at, const QMimeData *mime)
{
    core::MsgTitle.clear();
    DraggedCell from;
    if (!CellOfMimeData(mime, &from) || from.side != 0 || !MayMoveBottles()) return;
    if (!dragOver(at)) return;
    int row = 0, cell = 0;
    QString colour;
    // The result needs no test: dragOver has just accepted this point through the same lookup.
    PlanCellAt(pcbRng, RngLayout, RngRows, at, DragColours(), &row, &cell, &colour);
    // The start cell comes from mime data, whose numbers were not checked against the rows, and it
    // is used as an index below.
    if (from.row < 0 || from.row >= RngRows.size() || from.cell < 0 ||
        from.cell >= RngRows[from.row].Cells.size())
        return;
    CellMoveDraft draft;
    draft.fromRack = draft.toRack = db::Rng.Rng_Id;
    draft.fromLig = rowLabel(from.row);
    // Columns are saved counting from 1: a ColIndex of 4 gives "5".
    draft.fromCol = QString::number(RngRows[from.row].Cells[from.cell].ColIndex + 1);
    draft.toLig = rowLabel(row);
    draft.toCol = QString::number(cell + 1);
    CellMoveResult result;
    if (!core::HandleSave(objectName(), QStringLiteral("pcbRng_DragDrop"),
                          [&] { result = SaveCellMove(draft); }))
        return;
    if (result.outcome == CellMoveOutcome::NoBottle) {
        tellMove("1202mes");
        return;
    }
    if (result.outcome == CellMoveOutcome::TargetTaken) {
        // The plan was stale: it is shown as the data file now holds the rack.
        tellMove("1204mes");
        core::IgnoreErrors([this] { reload(); });
        return;
    }
    const QString name = RngLayout.Name.trimmed();
    RngMoves.append({name, draft.fromLig, draft.fromCol, name, draft.toLig, draft.toCol, result.line});
    // No cell has row -1, so dragOver finds no start cell until the next press.
    DragRow = DragCol = -1;
    // The move is already saved at this point. A failure here concerns just the display, so it is
    // logged and told, the plan is loaded again, and the move stays in RngMoves.
    if (!core::Handle(
            objectName(), QStringLiteral("pcbRng_DragDrop"),
            [&] { afterMove(from.row, from.cell, draft.toLig, draft.toCol); }, core::OnError::Log)) {
        tellMove("1206mes");
        core::IgnoreErrors([this] { reload(); });
    }
}

// Replaces the moved bottle's address in lstLC before reloading, because showRack highlights from
// that list.
void FmirlZ1::afterMove(int row, int cell, const QString &lig, const QString &col)
{
    if (HighlightListed) {
        const QString left = CellAddress(row, cell);
        for (int i = 0; i < lstLC->count(); ++i) {
            // Spaces are ignored on both sides, so "A, 5" matches "A,5".
            if (lstLC->item(i)->text().remove(u' ') != QString(left).remove(u' ')) continue;
            // takeItem hands over ownership, so the item is deleted here. The new address goes to
            // the end, and the break stops the loop before it could meet that entry.
            delete lstLC->takeItem(i);
            lstLC->addItem(lig + QStringLiteral(", ") + col);
            break;
        }
    }
    reload();
}

// Runs when the dialog ends: offers the coupons, then hands the list back, so stock::RngCells
// holds the new addresses of listed bottles that were moved.
void FmirlZ1::queryUnload()
{
    core::MsgTitle.clear();
    OfferMoveCoupons(kind().section, MovesWithin::OneRack);
    stock::RngCells.clear();
    for (int i = 0; i < lstLC->count(); ++i)
        stock::RngCells.append(lstLC->item(i)->text());
}

} // namespace racks
