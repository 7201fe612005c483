#pragma once
// The plan box of the rack windows: the picture of a layout drawn by the rack painter, with
// the column headings above it and the row labels on its left. The pointer is reported in
// twips of the plan with the colour text of the pixel under it, so that each window applies
// its own rules to what was clicked or pointed at.

#include "data/racks/rack_layout.h"
#include "ui/racks/rack_plan_painter.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

namespace racks {

class RackPlanView : public QWidget
{
    Q_OBJECT
public:
    explicit RackPlanView(QWidget *parent = nullptr);

    // Draws the rows on a plan of that size in twips, with these headings and labels.
    void showPlan(const RngLayoutHeader &header, const QVector<RngLayoutRow> &rows, QSize twips,
                  const PlanStyle &style, const QStringList &columnHeadings);
    const QImage &plan() const { return plan_; }
    // The colour text at a point of the plan (twips).
    QString colourAt(int xTwips, int yTwips) const { return PlanColourText(plan_, xTwips, yTwips); }
    // The widget's point of a point of the plan (twips), and back.
    QPoint toWidget(int xTwips, int yTwips) const;
    QPoint toPlan(const QPoint &widgetPoint) const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void pressed(int xTwips, int yTwips, Qt::MouseButton button, const QString &colour);
    void moved(int xTwips, int yTwips, const QString &colour);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QImage plan_;
    QStringList headings_;
    QStringList rowLabels_;
    QVector<int> rowY_;     // pixels of each row's centre
    QVector<int> headingX_; // pixels of each column's centre in row 0
    int left_ = 0;          // room for the row labels
    int top_ = 0;           // room for the headings
};

} // namespace racks
