#pragma once
// The three fixed rack models: their grids, their model files in the program folder, and
// the compartments that a plan of each shows under the pointer. The compartment table is
// the one description of the compartments: the model files are drawn from it, every bottle
// place inside a compartment and every wall in a gap between them.

#include <QRect>
#include <QString>

#include <array>

namespace racks {

struct FixedModel
{
    qint16 model;         // 2, 3, 4
    int rows;             // 31
    int cols;             // 91, 77, 63
    const char *cellFile; // bottle places, one line per cell
    const char *wallFile; // compartment walls, one line per wall
};

// The fixed model of that number, or nullptr for a plain grid.
const FixedModel *FixedModelOf(qint16 model);

struct Compartment
{
    const char *code; // "21" to "97": band, then place in the band
    int top;          // twips of the plan, bounds included
    int bottom;
    std::array<std::array<int, 2>, 3> span; // left and right in the models 2, 3 and 4
};

inline constexpr int kCompartmentCount = 47;
const std::array<Compartment, kCompartmentCount> &Compartments();

// The compartment's rectangle in the model's plan, twips, all four bounds inside.
QRect CompartmentRect(const Compartment &c, qint16 model);

// The code of the compartment of the model that holds the point (twips of the plan), the
// first in the table's order; empty for no compartment or no fixed model.
QString FindCompartment(qint16 model, int x, int y);

} // namespace racks
