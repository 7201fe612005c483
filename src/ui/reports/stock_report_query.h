#pragma once
// The standard stock report of the stock list and of the quit reminder: the report of the
// current owner (db::Client) in the stock list's report mode (stock::EtatMode), with the
// to-drink window's filter (EtatDrink, EtatFrom, EtatTo) and the interface language, kept in
// the program-wide report lines.

#include <QtGlobal>

namespace reports {

// Fills db::EtatLines (line 0 blank) and db::EtatCount with the report sorted by
// `sortIndex` (db::StockReportCriteria). The data base is opened first when it is not. A
// failure shows the error window and leaves no line (EtatCount 0).
void rqEtat_Std(qint16 sortIndex);

// Fills db::EtatLines and db::EtatCount with the report by criteria that the criteria
// window chose (data/reports/report_selection.h, stock::EtatMode and EtatCrit): the current
// owner's stock (modes "5", "C"), or the entries or exits (EtatMvtKind 7 or 8) of the
// period reports::PeriodFrom to PeriodTo, narrowed by the current ids (core::CurPay ...),
// the appellation and wine by the labels of db::App and db::Cru. A report without lines
// leaves the last report's lines; a failure shows the error window, not fatal.
void rqEtat_Sp();

} // namespace reports
