#pragma once
// Reading the model files of the fixed rack models: text lines ended by CR LF, fields
// separated by ";". A reader stops at the line whose reading reaches the end of the file and
// never uses it, so each file ends with a line that carries nothing.
//
//   cell file: row;column;state;label   state "V" a bottle place, any other a cell of the
//              model that is no place; the label is printed beside the rack's name
//   wall file: a;b;c;d                  column boundaries a and c, rows b and d

#include "data/racks/rack_layout.h"

#include <QRect>
#include <QString>
#include <QStringView>
#include <QVector>

#include <optional>

namespace racks {

struct ModelCell
{
    int row = 0;
    int col = 0;
    bool place = false;
    QString label;
};

struct ModelWall
{
    int a = 0; // first column boundary (boundary k lies left of column k)
    int b = 0; // first row
    int c = 0; // second column boundary
    int d = 0; // second row
};

// The number a text begins with, blanks and tabs skipped wherever they stand; 0 for none.
double LeadingNumber(QStringView field);
// A number field as the files are read: blanks and tabs skipped wherever they stand, the
// leading number taken (none reads 0), rounded to the nearest whole number, halves to even.
qint32 ReadNumberField(QStringView field);
// A number rounded to the nearest whole number, halves to even.
qint32 RoundHalfEven(double value);

// Where a reader of a cell file stops besides an empty line: the rack wizard at a line of
// more than four fields, the inventory at any line that is not of four fields.
enum class CellFileStop {
    MoreThanFour,
    NotFour,
};

// The cells of a cell file, up to an empty line or the line `stop` names; nothing when the
// file cannot be read.
std::optional<QVector<ModelCell>> ReadCellFile(const QString &path,
                                               CellFileStop stop = CellFileStop::MoreThanFour);
// The walls of a wall file, up to a line that is not of four fields; nothing when the file
// cannot be read.
std::optional<QVector<ModelWall>> ReadWallFile(const QString &path);

// Gives the listed cells their colours (a free place, or a cell of the model that is no
// place); false, with the rows untouched, when a cell lies outside the rows' grid.
bool SeedRowsFromModelCells(QVector<RngLayoutRow> &rows, const QVector<ModelCell> &cells);

// The box of a wall in a plan of that row pitch whose walls are drawn with offset `s`,
// twips of the plan.
QRect WallBox(const ModelWall &wall, int pitch, int s);

} // namespace racks
