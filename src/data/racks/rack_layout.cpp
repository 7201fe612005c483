/*
 * Defines the shared layout of the rack in hand, initially blank.
 */
#include "data/racks/rack_layout.h"

namespace racks {

RngLayoutHeader RngLayout;
QVector<RngLayoutRow> RngRows;
QString RngCellFile;
QString RngWallFile;

} // namespace racks
