#pragma once
// State of the reference lists editor that its openers set.

#include <QString>

namespace wines {

// Mode of the reference lists editor: "M" modification.
extern QString RefEditMode;

} // namespace wines
