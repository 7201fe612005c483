#pragma once
// The stock list's export command: in the format of the option FmtExp ("2" HTML, "3" XML,
// any other code CSV, the file chosen by the user; "4" a workbook opened in the user's
// spreadsheet program), the table of the list written out.

#include "data/stock/stock_list_export.h"

class QWidget;

namespace stock {

// Runs the export of the table from the window; any error is shown by the window's guard.
void ExportStockList(QWidget *window, const OutputTable &table);

} // namespace stock
