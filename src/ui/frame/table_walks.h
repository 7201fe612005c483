#pragma once
// Gives the frame's walks of the exit types, containers and colours (window_helpers.h)
// the record layer's First and Next of those tables.

namespace frame {

void registerTableWalks();

} // namespace frame
