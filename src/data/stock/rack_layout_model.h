#pragma once
// The model of the rack whose layout the rack layout work file holds, which chooses the
// cell picker: 1 a plain grid, 2 to 4 the fixed models.

#include <QString>

namespace stock {

// Reads the model after the tag "#&éç" and its length, or from the first byte in files of
// the older form; a file too short for a layout is error 62.
qint16 RackLayoutModel(const QString &path);

} // namespace stock
