#pragma once
// The geometry of a rack plan, in twips of the plan (x to the right, y downward): the cell
// of row i and column j is a disc of radius 150 centred at x = 300 × (j + 1) + the row's
// offset, y = pitch × (i + 1), the pitch being 285 for a staggered rack and 300 otherwise.
// Also the labels the plans print and the address of a point; nothing here draws.

#include "data/racks/rack_layout.h"

#include <QSize>
#include <QString>
#include <QStringList>

namespace racks {

inline constexpr int kCellPitch = 300;
inline constexpr int kCellRadius = 150;
inline constexpr qint32 kShelfColour = 0x004080; // shelves, uprights, walls and frame

int PlanRowPitch(const RngLayoutHeader &header);
// The x of the centre of column j in a row of that offset.
inline int CellCentreX(int j, int offset)
{
    return kCellPitch * (j + 1) + offset;
}

// Gives every row its offset from row 0's, alternating between it and its opposite (0 or
// 150) in a staggered rack; returns the offset a row after the last would take.
int ApplyRowOffsets(const RngLayoutHeader &header, QVector<RngLayoutRow> &rows);
// A row without any cell to draw.
bool IsShelfRow(const RngLayoutRow &row);
// The labels the cell editor gives the rows: numbers from 1, or letters from A (from the
// bottom when descending, in lower case when asked).
void BuildRowLabels(const RngLayoutHeader &header, QVector<RngLayoutRow> &rows);
// The labels of a finished plan: when some rows are shelves, they take two blanks and the
// others are numbered or lettered again, skipping them; otherwise every label stays.
void RelabelPlanRows(const RngLayoutHeader &header, QVector<RngLayoutRow> &rows);
// The column headings over row 0: the cell editor letters from A for column number 0,
// a plan from A for the first column whichever number it stores; numbers start at 1.
QStringList ColumnHeadings(const RngLayoutHeader &header, const QVector<RngLayoutRow> &rows, bool cellEditor);

// The row of a point (capped to the rows) and its column from 0 in a row of that offset.
int PlanRowAt(const RngLayoutHeader &header, int rows, int y);
int PlanColumnAt(int x, int offset);
// Whether a point lies right of the row's first half cell and below the first half row.
bool InsidePlanCells(int x, int y, int offset);

// The number of bottle places of the layout: every drawn cell but a fixed model's grey ones.
int CountPlaces(const QVector<RngLayoutRow> &rows);
// "0 / n places": the word made plural as the language does ("e" in place of the last
// letter in Italian, where an empty word stays empty; "sen" added in Dutch, "s" otherwise).
QString PlacesText(int count, const QString &word, const QString &language);
// The same for a rack window's section: its word "0580lab" in the plural that the language
// file gives as "0581lab" (the rule above cannot make the plural of every language's word:
// "Platz", "lugar", "posto"), or made by the rule when the file gives none.
QString RackPlacesText(int count, const QString &section, const QString &language);

// A finished plan at least as wide as the frame drawn round its places, which stands 300
// twips right of the rightmost place of any row: a staggered rack whose first two rows end
// short of its shifted rows (a fixed model's top compartments) keeps its right side whole.
QSize WithWholeFrame(QSize plan, const QVector<RngLayoutRow> &rows);

// The colour of a pixel as the plans test it: upper-case hexadecimal of 0x00BBGGRR.
QString ColourText(qint32 colour);

} // namespace racks
