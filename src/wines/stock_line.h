#pragma once
// The stock line whose grape mix the grape-mix window edits.

#include "db/stock_records.h"

namespace wines {

// Reads the stock line of rec.Sol_Id into the record (a blank record when there is none).
void ReadStockLine(db::SoldeRow &rec);

} // namespace wines
