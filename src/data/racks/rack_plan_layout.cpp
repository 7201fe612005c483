/*
 * Works out a rack plan's row offsets, labels, column headings, place counts and width, and turns
 * a pointer position back into a row and column. The cells start after a margin of 150 at the top
 * and left, plus the row's own offset. Cells coloured kNoPlace are gaps, and a row of nothing else
 * is a shelf, which RelabelPlanRows leaves blank and skips in its count.
 */
#include "data/racks/rack_plan_layout.h"

#include "data/core/texts.h"

#include <cmath>

namespace racks {

namespace {

// Counting starts at 1: n = 7 gives " 7" as a number or " G" as a capital, both two characters
// wide.
QString rowLabel(const RngLayoutHeader &h, int n)
{
    if (h.RowNumbering == 1) return QString::number(n).rightJustified(2, u' ');
    const int base = h.LowerCaseRows != 0 ? 96 : 64;
    return QString(u' ') + QChar(ushort(base + n));
}

} // namespace

int PlanRowPitch(const RngLayoutHeader &header)
{
    return header.Staggered == 1 ? 285 : 300;
}

int ApplyRowOffsets(const RngLayoutHeader &header, QVector<RngLayoutRow> &rows)
{
    // The first row's own offset starts the pattern: three staggered rows from 0 get 0, 150, 0,
    // and 150 is returned for the row that would follow.
    int offset = rows.isEmpty() ? 0 : rows[0].XOffset;
    for (RngLayoutRow &row : rows) {
        row.XOffset = qint16(offset);
        if (header.Staggered == 1) offset = offset <= 0 ? 150 : 0;
    }
    return offset;
}

bool IsShelfRow(const RngLayoutRow &row)
{
    for (const RngLayoutCell &cell : row.Cells)
        if (cell.Colour != kNoPlace) return false;
    return true;
}

void BuildRowLabels(const RngLayoutHeader &header, QVector<RngLayoutRow> &rows)
{
    const bool descending = header.RowsDescending.str() == u"1";
    for (int i = 0; i < rows.size(); ++i) {
        if (header.RowNumbering == 1)
            rows[i].Label = rowLabel(header, i + 1);
        else
            rows[i].Label = rowLabel(header, (descending ? int(rows.size()) - i : i + 1));
    }
}

void RelabelPlanRows(const RngLayoutHeader &header, QVector<RngLayoutRow> &rows)
{
    int filled = 0;
    for (const RngLayoutRow &row : rows)
        if (!IsShelfRow(row)) ++filled;
    if (filled == rows.size()) return;
    const bool descending = header.RowsDescending.str() == u"1" && header.RowNumbering != 1;
    int n = 0;
    // Descending letters start from the number of filled rows: five rows with a shelf in the
    // middle read D, C, blank, B, A.
    int k = filled;
    for (RngLayoutRow &row : rows) {
        if (IsShelfRow(row)) {
            row.Label = QStringLiteral("  ");
            continue;
        }
        ++n;
        row.Label = rowLabel(header, descending ? k : n);
        if (descending) --k;
    }
}

QStringList ColumnHeadings(const RngLayoutHeader &header, const QVector<RngLayoutRow> &rows, bool cellEditor)
{
    QStringList out;
    if (rows.isEmpty() || rows[0].Cells.isEmpty()) return out;
    const QVector<RngLayoutCell> &cells = rows[0].Cells;
    // Columns numbered from 0 are shifted so that headings start at 1 or "A"; the cell editor's
    // letters skip the shift and use ColIndex directly.
    const int shift = cells[0].ColIndex == 0 ? 1 : 0;
    for (const RngLayoutCell &cell : cells) {
        const int n = cell.ColIndex + shift;
        if (header.ColNumbering == 1)
            out.append(cellEditor || n != 98 ? QString::number(n) : QString());
        else
            out.append(QChar(ushort(cellEditor ? 65 + cell.ColIndex : n + 64)));
    }
    return out;
}

int PlanRowAt(const RngLayoutHeader &header, int rows, int y)
{
    const int r = (y - 150) / PlanRowPitch(header);
    // Points above or below the rows are pulled to the nearest one. With no rows the result is
    // still 0, which is then no valid index.
    return qBound(0, r, qMax(0, rows - 1));
}

int PlanColumnAt(int x, int offset)
{
    // Not clamped: a point past the right edge can give an index beyond the last cell, and one
    // just left of the cells truncates to 0, which InsidePlanCells tells apart.
    return (x - 150 - offset) / kCellPitch;
}

bool InsidePlanCells(int x, int y, int offset)
{
    return x > offset + 150 && y > 150;
}

int CountPlaces(const QVector<RngLayoutRow> &rows)
{
    int n = 0;
    for (const RngLayoutRow &row : rows)
        for (const RngLayoutCell &cell : row.Cells)
            if (cell.Colour != kNoPlace && cell.Colour != kModelNoPlace) ++n;
    return n;
}

namespace {

QString pluralByRule(const QString &word, const QString &language)
{
    QString plural = word;
    if (language == u"Italian") {
        if (!plural.isEmpty()) plural[plural.size() - 1] = u'e';
    } else {
        plural += language == u"Dutch" ? QStringLiteral("sen") : QStringLiteral("s");
    }
    return plural;
}

QString countText(int count, const QString &plural)
{
    return QStringLiteral("0 / ") + QString::number(count) + u' ' + plural;
}

} // namespace

QString PlacesText(int count, const QString &word, const QString &language)
{
    return countText(count, pluralByRule(word, language));
}

QString RackPlacesText(int count, const QString &section, const QString &language)
{
    const QString byRule = pluralByRule(core::ResString(section + QStringLiteral("0580lab")), language);
    return countText(count, core::ResString(section + QStringLiteral("0581lab"), byRule));
}

QSize WithWholeFrame(QSize plan, const QVector<RngLayoutRow> &rows)
{
    int widest = 0;
    for (const RngLayoutRow &row : rows) {
        for (int c = 0; c < row.Cells.size(); ++c) {
            if (row.Cells[c].Colour != kNoPlace) widest = qMax(widest, CellCentreX(c, row.XOffset));
        }
    }
    // The plan is only ever widened, to leave a full pitch beyond the centre of the outermost
    // place; without places it stays as given.
    if (widest > 0) plan.setWidth(qMax(plan.width(), widest + kCellPitch));
    return plan;
}

QString ColourText(qint32 colour)
{
    // The unsigned cast keeps a negative colour from printing with a minus sign: -1 gives
    // FFFFFFFF.
    return QString::number(quint32(colour), 16).toUpper();
}

} // namespace racks
