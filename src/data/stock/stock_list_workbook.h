#pragma once
// The stock list as a spreadsheet workbook, written into the program's private temporary
// folder for the user's spreadsheet program to open.

#include "data/stock/stock_list_export.h"

namespace stock {

// A workbook of one sheet: the captions in bold on a tinted ground with medium borders,
// then the rows, every value as the text the list shows, a column of figures as numbers in
// its number format; each column aligned as the table says (by default the last two to the
// right), the sheet named and the columns fitted to their texts when it asks. A hidden
// column keeps its place, empty; an empty field is a blank cell. The file's numbers (cells,
// widths, margins) take a point whatever the locale of the moment.
void WriteWorkbook(const OutputTable &table, const QString &path);

// A new workbook's path in the private temporary folder; empty when there is no such folder.
QString newWorkbookPath();

} // namespace stock
