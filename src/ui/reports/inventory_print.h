#pragma once
// The printed inventory: landscape pages, each with a heading line (the owner, the rack
// chosen, the page number), a grey band of column titles, then one printed line per
// inventory line. A wine's description is printed once for the lines that follow it and
// again at the top of each page. By country the page break ticked starts a new page where
// one of the texts its box compares changes; by rack each rack opens with its heading and forms a ruled
// block, or starts a page of its own.

#include "data/reports/inventory_lines.h"
#include "data/reports/inventory_print_plan.h"

#include <QString>
#include <QVector>

#include <functional>

namespace frame {
class Printer;
}

namespace reports {

struct InvPrintJob
{
    InvPlan plan;
    QVector<InvLine> lines;
    InvShape shape = InvShape::Country;
    bool detail = false;
    // By rack: the cell column first (export order "1").
    bool cellFirst = true;
    // By country: the page break that applies (the first ticked from colour up), 0 country to
    // 4 colour; -1 none.
    int pageBreak = -1;
    // By rack: each rack on pages of its own.
    bool rackPages = false;
    // What the heading line says before the owner's name (by rack: the rack chosen).
    QString rackChosen;
    QString owner;
    // Runs the window's pending events between two lines; true once the user has cancelled.
    std::function<bool()> cancelled;
};

// Prints the job on the printer and ends the document; false, with the document dropped,
// when the user cancelled.
bool PrintInventory(frame::Printer &printer, const InvPrintJob &job);

} // namespace reports
