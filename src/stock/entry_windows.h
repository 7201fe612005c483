#pragma once
// The windows that the entry window opens and that other parts of the program provide.
// Each part sets its own when it is built; while one is not set, the control that would
// open it shows nothing.

#include <QString>

#include <functional>

namespace stock {

// The supplier window, started on `name` in its name box; whatever closes it, the name
// box's content comes back in `name`. True when it saved a supplier during this opening
// (the program-wide Fournisseur record then holds it).
inline std::function<bool(QString &name)> SupplierWindow;
// The rack wizard, started on the name in racks::RngLayout; true when it stored the rack.
inline std::function<bool()> RackWizard;
// The cell picker of the rack named in the program-wide Rng record, whose layout is in
// the rack layout work file (`fixedModel`: one of the three fixed rack models). It places
// NbToPlace - NbPlaced bottles at most, leaves the cells chosen in RngCells, or NbToPlace
// at 9999 when it was cancelled.
inline std::function<void(bool fixedModel)> CellPicker;
// The consultation card of the stock line in the program-wide Solde record.
inline std::function<void()> ConsultationCard;
// The label pictures of the wine of the program-wide Solde record.
inline std::function<void()> LabelPictures;
// The notes of the stock line core::CurSol, opened from the window named `callerForm`.
inline std::function<void(const QString &callerForm)> NotesWindow;

} // namespace stock
