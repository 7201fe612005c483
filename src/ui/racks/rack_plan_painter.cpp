/*
 * Paints a rack layout as a picture and reads colours back from it. Sizes and positions stay in
 * twips until TwipPainter divides them into pixels, and PlanColourText makes the same division, so
 * a point maps to the pixel that was painted for it. PaintRackPlan draws the cells first, which
 * also finds how wide the rack is, then the uprights or walls, and the frame last. Colours are
 * Windows values throughout and are converted only where they meet Qt.
 */
#include "ui/racks/rack_plan_painter.h"

#include "data/racks/rack_plan_layout.h"

#include <QPainter>

namespace racks {

namespace {

// The darker centre of a head-to-tail place on a finished plan.
qint32 darkerShade(qint32 colour)
{
    // The values are in blue, green, red order, so 0x0000FF is red. A colour not listed comes back
    // unchanged, and its centre then does not stand out from the disc.
    switch (colour) {
    case 0x0000FF:
        return 0x00007F;
    case 0x00FF00:
        return 0x007F00;
    case 0xFF00FF:
        return 0x7F007F;
    case 0xFF0000:
        return 0x7F0000;
    case 0x00FFFF:
        return 0x007F7F;
    case 0x808080:
        return 0x404040;
    default:
        return colour;
    }
}

class TwipPainter
{
public:
    explicit TwipPainter(QImage &image) : p_(&image) { p_.setRenderHint(QPainter::Antialiasing, false); }

    // A disc outlined in `outline` and filled with `fill`.
    void disc(int x, int y, int radius, qint32 outline, qint32 fill)
    {
        p_.setPen(WindowsColour(outline));
        p_.setBrush(WindowsColour(fill));
        const int r = radius / kTwipsPerPixel;
        p_.drawEllipse(QPoint(x / kTwipsPerPixel, y / kTwipsPerPixel), r, r);
    }
    // A box between two corners, outlined in black and filled with `fill`.
    void box(int x1, int y1, int x2, int y2, qint32 fill)
    {
        // Callers may give the corners in either order, as the frame does when it draws its right
        // side from w back to w - 90.
        box(QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized(), fill);
    }
    void box(const QRect &twips, qint32 fill)
    {
        p_.setPen(Qt::black);
        p_.setBrush(WindowsColour(fill));
        p_.drawRect(QRect(QPoint(twips.left() / kTwipsPerPixel, twips.top() / kTwipsPerPixel),
                          QPoint(twips.right() / kTwipsPerPixel, twips.bottom() / kTwipsPerPixel)));
    }

private:
    QPainter p_;
};

} // namespace

QSize CellEditorPlanSize(const RngLayoutHeader &header)
{
    // Row centres lie at whole pitches from the top, so one pitch more than the row count leaves a
    // full pitch below the last: four rows make a height of five pitches.
    return QSize(kCellPitch * (header.Cols + 1) + (header.Staggered == 1 ? 150 : 0),
                 PlanRowPitch(header) * (header.Rows + 1));
}

QSize FinishedPlanSize(const RngLayoutHeader &header, const QVector<RngLayoutRow> &rows)
{
    // Only the first row's offset widens the plan here; a layout without rows has none.
    const int offset = rows.isEmpty() ? 0 : rows[0].XOffset;
    return WithWholeFrame(
        QSize(kCellPitch * (header.Cols + 1) + offset, PlanRowPitch(header) * (header.Rows + 1)), rows);
}

QImage PaintRackPlan(const RngLayoutHeader &header, const QVector<RngLayoutRow> &rows, QSize twips,
                     const PlanStyle &style)
{
    // At least one pixel each way, since a painter cannot work on an empty image.
    QImage image(qMax(1, twips.width() / kTwipsPerPixel), qMax(1, twips.height() / kTwipsPerPixel),
                 QImage::Format_RGB32);
    image.fill(WindowsColour(style.background));
    TwipPainter p(image);
    const bool editor = style.kind == PlanStyle::Kind::CellEditor;
    const bool headToTail = header.HeadToTail.str() == u"1" && header.Staggered == 1;
    const int pitch = PlanRowPitch(header);
    const int height = twips.height();

    int widest = 0;
    for (int r = 0; r < rows.size(); ++r) {
        const int y = pitch * (r + 1);
        bool drawn = false;
        for (int c = 0; c < rows[r].Cells.size(); ++c) {
            const qint32 colour = rows[r].Cells[c].Colour;
            if (colour == kNoPlace && !editor) continue;
            const int x = CellCentreX(c, rows[r].XOffset);
            // The rightmost centre drawn so far; the frame's width depends on it, so the frame has
            // to wait until the rows are done.
            widest = qMax(widest, x);
            drawn = true;
            p.disc(x, y, kCellRadius, 0, colour);
            // Every other row, from the first, gets a centre 60 twips in radius, or 4 pixels. A
            // point there reads back as the centre's colour, not the cell's.
            if (headToTail && r % 2 == 0) {
                const qint32 centre = editor ? 0x8000 : darkerShade(colour);
                p.disc(x, y, 60, centre, centre);
            }
        }
        // A row without a place becomes a shelf 90 twips high, centred on the row's line.
        if (!drawn && style.kind == PlanStyle::Kind::Plan)
            p.box(0, y - 45, widest + 300, y + 45, kShelfColour);
    }
    if (editor) return image;

    const int w = widest + 300;
    if (style.kind == PlanStyle::Kind::Plan) {
        for (int c = 0; c < header.Cols; ++c) {
            bool upright = true;
            // An upright goes only where no row has a place in that column. Rows labelled with two
            // blanks are left out of the test, and a row too short to reach the column does not
            // block it.
            for (const RngLayoutRow &row : rows)
                if (row.Label.str() != u"  " && c < row.Cells.size() && row.Cells[c].Colour != kNoPlace)
                    upright = false;
            if (upright) p.box((c + 1) * 300 + 45, 90, (c + 1) * 300 + 105, height - 120, kShelfColour);
        }
    } else {
        for (const ModelWall &wall : style.walls)
            p.box(WallBox(wall, pitch, style.wallOffset), kShelfColour);
    }
    // The frame comes after the uprights and walls so that it covers them where they meet.
    p.box(0, 0, w, 90, kShelfColour);
    if (style.kind == PlanStyle::Kind::Plan) {
        p.box(w, 90, w - 90, height - 90, kShelfColour);
        p.box(0, height - 30, w, height - 120, kShelfColour);
        p.box(0, 90, 90, height - 120, kShelfColour);
    } else {
        p.box(w, 90, w - 90, height - 60, kShelfColour);
        p.box(0, height, w, height - 90, kShelfColour);
        p.box(0, 90, 90, height - 60, kShelfColour);
    }
    return image;
}

QString PlanColourText(const QImage &plan, int xTwips, int yTwips)
{
    const int x = xTwips / kTwipsPerPixel;
    const int y = yTwips / kTwipsPerPixel;
    // The twips are tested for sign before the pixels because integer division rounds towards
    // zero: -10 / 15 is 0, which would pass as the first pixel.
    if (xTwips < 0 || yTwips < 0 || !plan.valid(x, y)) return QStringLiteral("-1");
    return ColourText(WindowsValue(plan.pixel(x, y)));
}

QColor WindowsColour(qint32 value)
{
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

qint32 WindowsValue(QRgb rgb)
{
    // The alpha byte is dropped, so a 24-bit value passed through WindowsColour and back is
    // unchanged: red 255, green 128, blue 0 gives 0x0080FF.
    return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
}

} // namespace racks
