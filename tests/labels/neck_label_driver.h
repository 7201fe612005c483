#pragma once
// Driving the neck-label window as the stock list opens it: the line in hand left where the
// stock list leaves it, the window opened through the window table, and the test's work done
// in it while it is open.

#include <QString>

#include <functional>

namespace labels {
class Fmirl52;
}

namespace necktest {

// The stock line (and entry, in the entry lists) that the stock list's row menu hands over.
void chooseLine(qint32 solId, qint32 entry = 0);
// Runs `act` in the neck-label window when it next opens, once it has added the line in hand
// and filled its grid; the window is closed afterwards if `act` left it open.
void whenOpen(const std::function<void(labels::Fmirl52 &)> &act);
// Opens the neck-label window as the stock list does and runs `act` in it.
void inWindow(const std::function<void(labels::Fmirl52 &)> &act);
// The texts of a grid column, one per row.
QStringList column(const labels::Fmirl52 &w, int c);
// Double-clicks a cell of the grid.
void doubleClick(labels::Fmirl52 &w, int row, int column);

} // namespace necktest
