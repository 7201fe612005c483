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

    // Lets the plan be worked by keyboard: it takes the focus and shows a cell cursor, the
    // arrows move the cursor from cell to cell (reported as the pointer would be), and Space
    // or Return act as a left click on the cell under it.
    void useCellCursor();
    // The cursor's row and column.
    QPoint cursorCell() const { return cursor_; }

Q_SIGNALS:
    void pressed(int xTwips, int yTwips, Qt::MouseButton button, const QString &colour);
    void moved(int xTwips, int yTwips, const QString &colour);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    QImage plan_;
    QStringList headings_;
    QStringList rowLabels_;
    QVector<int> rowY_;      // pixels of each row's centre
    QVector<int> headingX_;  // pixels of each column's centre in row 0
    int left_ = 0;           // room for the row labels
    int top_ = 0;            // room for the headings
    QVector<int> rowOffset_; // twips of each row's shift
    QVector<bool> shelf_;    // rows without any cell
    int cols_ = 0;
    int pitch_ = 300;
    bool cursorOn_ = false;
    QPoint cursor_{0, 0}; // column (x) and row (y) of the cell cursor

    // The centre of a cell in twips of the plan.
    QPoint cellCentre(int row, int col) const;
    // Moves the cursor to the cell and reports the pointer there.
    void moveCursor(int row, int col);
};

} // namespace racks
