#pragma once
// The main window's commands Décor (its background picture), Nouveau Rangement (the rack
// wizard, or a definition left unfinished), Langue and Options, with what must be brought
// up to date after them.

namespace mainwin {

class Fmirl1;

void MFDec_Click(Fmirl1 &w);
void MFNRg_Click(Fmirl1 &w);
void MFPLng_Click(Fmirl1 &w);
void MFPOpt_Click(Fmirl1 &w);

} // namespace mainwin
