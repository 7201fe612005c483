#pragma once
// What the stock-list report keeps of one column of its current line.

namespace frame {

// Copies the field of db::EtatLines(LineIdx) that the column caption ColCaption names (the
// shared captions, compared exactly) into EtatPrev. A LineIdx outside the lines is an error.
void PickRowColumnValue();

} // namespace frame
