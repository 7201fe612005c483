#include "windows/racks/rack_plan_view.h"

#include "data/racks/rack_plan_layout.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace racks {

RackPlanView::RackPlanView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pcbRng"));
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
    const QFontMetrics fm(font());
    int widest = 0;
    for (int r = 0; r < rows.size(); ++r) {
        rowLabels_.append(QString(rows[r].Label.str()).remove(u' '));
        rowY_.append(pitch * (r + 1) / kTwipsPerPixel);
        widest = qMax(widest, fm.horizontalAdvance(rowLabels_.last()));
    }
    if (!rows.isEmpty())
        for (int c = 0; c < rows[0].Cells.size(); ++c)
            headingX_.append(CellCentreX(c, rows[0].XOffset) / kTwipsPerPixel);
    left_ = widest + 8;
    top_ = fm.height() + 2;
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
