#pragma once
// The standard stock report: the current owner's stock lines in the report mode of the
// stock list (stock::EtatMode), optionally narrowed by the drinking-window filter
// (reports::EtatDrink), built into the report lines (report_lines.h).

#include <QtGlobal>

namespace db {

// Report modes: "7" wines not all in racks and without a storage text (the quantity is the
// bottles without a cell), "6" stock lines without bottles, "9" more rack cells than
// bottles (the quantity is the cells without a bottle), "8" bottles without a purchase
// price; any other mode lists the stock, with the drinking-window filter. `sortIndex` 0 to
// 11 picks one of the twelve sort orders; any other value leaves the rows in the
// database's order. In modes "0" and "9" a stock line held in racks shows a rack's name in
// place of its storage text.
void rqEtat_Std(qint16 sortIndex);

} // namespace db
