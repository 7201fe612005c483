#pragma once
// Reading the header of the rack layout work file (rngmnt.tmp) left by an earlier run.

#include "data/racks/rack_layout.h"

#include <QString>

namespace racks {

// Reads the header of the work file into `header`; false when the file cannot be opened
// (then `header` is not changed). A file without the signature has its ninth number set
// to 0 and both characters to "0"; a short file leaves the fields it lacks at 0.
bool ReadRngLayoutHeader(const QString &path, RngLayoutHeader &header);

// The header of a layout not yet begun: no name, every number 0, both characters "0".
RngLayoutHeader EmptyRngLayoutHeader();

} // namespace racks
