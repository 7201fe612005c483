#pragma once
// The rows that the stock tables' tests start from, in the attached data file.

#include "data/db/schema.h"

namespace stockfix {

// One row of each table a stock row refers to (currency, country, region, appellation,
// title, article, wine, colour, vintage, container, dish type ... 1) and two owners,
// 1 and 2.
void addParents();
// An empty data file as release `version` made it, with those rows.
void useDataFile(int version = db::schema::kCurrentVersion);

} // namespace stockfix
