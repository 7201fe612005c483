#pragma once
// The save of a wine's notes, without the window. Notes belong to the wine's identity
// (country, region, colour, appellation, wine, vintage): every owner and container of the
// wine shares one row of them.

#include <QString>

namespace stock {

// The window that opened the notes window ("Fmirl2", "Fmirl9", "Fmirl5", "Fmirl4" ...).
extern QString NotesCaller;

// Stores the notes as typed (trimmed; one blank for none) as those of the wine of the
// current keys (core::CurPay, CurTer, CurCat, CurApp, CurCru, CurMil): its row is added
// when the wine has none, else its text replaced; no other wine's row is touched. Returns
// the text stored.
QString SaveNotes(const QString &typed);

} // namespace stock
