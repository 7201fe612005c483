#pragma once
// The reference records that name a stock line.

#include "data/db/stock_records.h"

namespace stock {

// Finds the wine, vintage, container, appellation and colour of the line, and the wine's
// title and article, into their program-wide records.
void FindLineRecords(const db::SoldeRow &line);

} // namespace stock
