#pragma once
// The neck-label selection: the stock lines gathered for neck labels and label sheets,
// which outlives the neck-label window, and what the print choice window hands back.

#include <QString>
#include <QVector>

namespace labels {

// The stock lines chosen (Sol_Id), in the order they were added; entry 0 holds 0 and
// stands for no line.
extern QVector<qint32> CollarSols;
// For each entry of CollarSols, the bottle entry (MvE_Id) it was chosen from; 0 when it
// was chosen in the stock.
extern QVector<qint32> CollarEnts;
// Set by every fill of the neck-label grid, cleared by its abandon and when the stock list
// loads; while set the stock list offers to end the selection.
inline bool CollarSelOn = false;
// Set by the stock list before it shows the selection without adding a line; the next
// opening of the neck-label window clears it.
inline bool CollarNoAdd = false;

// The print choice window's answer: "0" nothing, "1" neck labels, "2" label sheets, "3"
// blank collar pages, "4" blank label pages; empty before the first choice.
extern QString PrintChoice;
// The numbers of blank collar and blank label pages chosen with "3" and "4".
inline qint32 BlankCollarPages = 1;
inline qint32 BlankLabelPages = 1;

// Empties the selection (both lists back to their one zero entry).
void ResetCollarSelection();

} // namespace labels
