/*
 * Draws a rack plan once into an image, then paints that image with headings and labels from
 * positions worked out at the same moment. Until showPlan has run, the row arrays are empty and
 * keys pass on to QWidget. Pointer and keyboard meet in two signals, pressed and moved, which give
 * a plan point in twips and the colour under it. toWidget and toPlan convert between that point
 * and the widget, whose margins left_ and top_ hold the labels and headings.
 */
#include "windows/racks/rack_plan_view.h"

#include "data/racks/rack_plan_layout.h"

#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>

namespace racks {

RackPlanView::RackPlanView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pcbRng"));
    // Without tracking, Qt reports moves just while a button is held, and plain pointing would
    // emit nothing.
    setMouseTracking(true);
    QFont f = font();
    f.setPointSize(9);
    setFont(f);
}

void RackPlanView::showPlan(const RngLayoutHeader &header, const QVector<RngLayoutRow> &rows, QSize twips,
                            const PlanStyle &style, const QStringList &columnHeadings)
{
    plan_ = PaintRackPlan(header, rows, twips, style);
    headings_ = columnHeadings;
    rowLabels_.clear();
    rowY_.clear();
    headingX_.clear();
    const int pitch = PlanRowPitch(header);
    pitch_ = pitch;
    rowOffset_.clear();
    shelf_.clear();
    for (const RngLayoutRow &row : rows) {
        rowOffset_.append(row.XOffset);
        shelf_.append(IsShelfRow(row));
    }
    cols_ = rows.isEmpty() ? 0 : int(rows[0].Cells.size());
    // The cursor survives a redraw but is clamped to the new plan: row 7 on a plan of 5 rows
    // becomes row 4. The inner qMax keeps the upper bound at 0 when there are no rows or columns.
    cursor_ = QPoint(qBound(0, cursor_.x(), qMax(0, cols_ - 1)),
                     qBound(0, cursor_.y(), qMax(0, int(rows.size()) - 1)));
    const QFontMetrics fm(font());
    int widest = 0;
    for (int r = 0; r < rows.size(); ++r) {
        rowLabels_.append(QString(rows[r].Label.str()).remove(u' '));
        // Row centres start one full pitch down: with a pitch of 300, row 2 lies at 900 twips.
        // cellCentre uses the same formula, so labels and cursor stay level.
        rowY_.append(pitch * (r + 1) / kTwipsPerPixel);
        widest = qMax(widest, fm.horizontalAdvance(rowLabels_.last()));
    }
    if (!rows.isEmpty())
        for (int c = 0; c < rows[0].Cells.size(); ++c)
            headingX_.append(CellCentreX(c, rows[0].XOffset) / kTwipsPerPixel);
    // The labels end 4 pixels before the picture, which leaves 4 more to the left of the widest
    // one.
    left_ = widest + 8;
    top_ = fm.height() + 2;
    // sizeHint reads plan_, left_ and top_, so this has to come after all three are set.
    setMinimumSize(sizeHint());
    updateGeometry();
    update();
}

QSize RackPlanView::sizeHint() const
{
    return plan_.size() + QSize(left_ + 4, top_);
}

QPoint RackPlanView::toWidget(int xTwips, int yTwips) const
{
    return QPoint(left_ + xTwips / kTwipsPerPixel, top_ + yTwips / kTwipsPerPixel);
}

QPoint RackPlanView::toPlan(const QPoint &widgetPoint) const
{
    // A point in the margins gives negative twips, and it is still reported; receivers must refuse
    // it themselves.
    return QPoint((widgetPoint.x() - left_) * kTwipsPerPixel, (widgetPoint.y() - top_) * kTwipsPerPixel);
}

void RackPlanView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.drawImage(left_, top_, plan_);
    const QFontMetrics fm(font());
    for (int c = 0; c < headings_.size() && c < headingX_.size(); ++c) {
        const int w = fm.horizontalAdvance(headings_[c]);
        p.drawText(left_ + headingX_[c] - w / 2, top_ - fm.descent() - 1, headings_[c]);
    }
    for (int r = 0; r < rowLabels_.size(); ++r) {
        const int w = fm.horizontalAdvance(rowLabels_[r]);
        p.drawText(left_ - w - 4, top_ + rowY_[r] + fm.ascent() / 2 - 1, rowLabels_[r]);
    }
    if (cursorOn_ && hasFocus() && !rowOffset_.isEmpty()) {
        // The cell cursor: a dark square around the cell lined with white, so that it shows
        // on cells of every colour.
        const QPoint centre = cellCentre(cursor_.y(), cursor_.x());
        const QPoint c = toWidget(centre.x(), centre.y());
        const int half = kCellRadius / kTwipsPerPixel + 2;
        const QRect square(c.x() - half, c.y() - half, 2 * half, 2 * half);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 3));
        p.drawRect(square);
        p.setPen(QPen(Qt::white, 1));
        p.drawRect(square.adjusted(2, 2, -2, -2));
    }
}

void RackPlanView::useCellCursor()
{
    cursorOn_ = true;
    setFocusPolicy(Qt::StrongFocus);
}

QPoint RackPlanView::cellCentre(int row, int col) const
{
    return QPoint(CellCentreX(col, rowOffset_.value(row)), pitch_ * (row + 1));
}

void RackPlanView::moveCursor(int row, int col)
{
    // The cell is stored before moved is emitted, so a receiver that asks cursorCell gets the new
    // one.
    cursor_ = QPoint(col, row);
    update();
    const QPoint at = cellCentre(row, col);
    // The cell stays in sight when the plan is larger than its box.
    for (QWidget *p = parentWidget(); p; p = p->parentWidget()) {
        if (auto *scroll = qobject_cast<QScrollArea *>(p)) {
            const QPoint shown = toWidget(at.x(), at.y());
            scroll->ensureVisible(shown.x(), shown.y(), 300 / kTwipsPerPixel, 300 / kTwipsPerPixel);
            break;
        }
    }
    Q_EMIT moved(at.x(), at.y(), colourAt(at.x(), at.y()));
}

void RackPlanView::keyPressEvent(QKeyEvent *event)
{
    const int rows = int(rowOffset_.size());
    // Keypad arrows and the keypad Enter carry KeypadModifier, so it is let through; with Ctrl,
    // Alt or Shift the key goes to QWidget.
    if (!cursorOn_ || rows == 0 || cols_ == 0 || (event->modifiers() & ~Qt::KeypadModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    int row = cursor_.y();
    int col = cursor_.x();
    switch (event->key()) {
    case Qt::Key_Left:
        col = qMax(0, col - 1);
        break;
    case Qt::Key_Right:
        col = qMin(cols_ - 1, col + 1);
        break;
    case Qt::Key_Up:
    case Qt::Key_Down: {
        // Rows without cells are passed over.
        const int step = event->key() == Qt::Key_Down ? 1 : -1;
        // From row 2 with a shelf at row 3, Down lands on row 4. If just shelves remain that way,
        // row keeps its value.
        for (int r = row + step; r >= 0 && r < rows; r += step) {
            if (!shelf_.at(r)) {
                row = r;
                break;
            }
        }
        break;
    }
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const QPoint at = cellCentre(row, col);
        Q_EMIT pressed(at.x(), at.y(), Qt::LeftButton, colourAt(at.x(), at.y()));
        // The event stays accepted, so Return does not travel on to the dialog's default button.
        return;
    }
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    moveCursor(row, col);
}

void RackPlanView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    if (!cursorOn_ || rowOffset_.isEmpty() || cols_ == 0) return;
    // The cursor starts on a row that holds cells.
    int row = cursor_.y();
    // The search runs downwards and stops at the last row, even if that is a shelf.
    while (row < rowOffset_.size() - 1 && shelf_.at(row))
        ++row;
    moveCursor(row, cursor_.x());
}

void RackPlanView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    // paintEvent draws the cursor square just while the view has the focus, so a repaint removes
    // it.
    update();
}

void RackPlanView::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = toPlan(event->position().toPoint());
    Q_EMIT pressed(at.x(), at.y(), event->button(), colourAt(at.x(), at.y()));
}

void RackPlanView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = toPlan(event->position().toPoint());
    Q_EMIT moved(at.x(), at.y(), colourAt(at.x(), at.y()));
}

} // namespace racks
