#pragma once
// The one rack painter: a layout drawn on a picture at 15 twips per pixel, without
// antialiasing, so that the colour of a pixel tells what lies under the pointer. The rack
// windows choose what is drawn around the cells; they read the pixels back through
// PlanColourText.

#include "data/racks/rack_layout.h"
#include "data/racks/rack_model_files.h"

#include <QImage>
#include <QSize>
#include <QVector>

namespace racks {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr qint32 kPlanBackground = 0xF0F0F0;

struct PlanStyle
{
    enum class Kind {
        CellEditor, // every cell, a switched-off one black; no shelves nor frame
        Plan,       // the places, shelves, uprights and frame of a plain rack
        FixedPlan,  // the places, the model's walls and a lower frame
    };
    Kind kind = Kind::Plan;
    qint32 background = kPlanBackground;
    QVector<ModelWall> walls; // FixedPlan: the model's walls
    int wallOffset = 0;       // FixedPlan: the offset the walls are drawn with
};

// The plan box's size in twips for the cell editor, and for a finished plan.
QSize CellEditorPlanSize(const RngLayoutHeader &header);
QSize FinishedPlanSize(const RngLayoutHeader &header, const QVector<RngLayoutRow> &rows);

// Draws the rows (offsets already applied) on a picture of the plan's size in twips.
QImage PaintRackPlan(const RngLayoutHeader &header, const QVector<RngLayoutRow> &rows, QSize twips,
                     const PlanStyle &style);

// The colour of the pixel at that point of the plan, as text ("FF00", "F0F0F0"); "-1"
// outside the picture.
QString PlanColourText(const QImage &plan, int xTwips, int yTwips);

// A Windows colour value (0x00BBGGRR) as a colour, and back.
QColor WindowsColour(qint32 value);
qint32 WindowsValue(QRgb rgb);

} // namespace racks
