#pragma once
// libzip, loaded at the first archive the program reads: downloads and updates only.

#include "data/core/late_library.h"

#include <zip.h>

namespace update {

core::LateLibrary &zipLibrary();

} // namespace update

#define LIBZIP(fn) LATE_CALL(update::zipLibrary(), fn)
