#pragma once
// The recap of the stock list: the rows of the recap by colour, vintage and appellation
// (row 0 unlabelled), and the figures a list adds into them and into its totals.

#include "data/db/report_lines.h"
#include "data/stock/stock_list_columns.h"
#include "data/stock/stock_list_state.h"

namespace stock {

// The labelled rows, figures 0: colours in id order (the label of the interface language,
// else the base label), vintages and appellations by label.
void FillRecapCou();
void FillRecapMil();
void FillRecapApp();

// The recap rows and totals of a list of report lines, from zero. In mode "6" no bottle is
// counted; amounts always are.
void FillRecap(const QVector<db::EtatLine> &lines, qsizetype first, const CellContext &context);

} // namespace stock
