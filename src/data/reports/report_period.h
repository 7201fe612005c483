#pragma once
// The period of a report: day numbers, 0 meaning none.

namespace reports {

inline double PeriodFrom = 0;
inline double PeriodTo = 0;

} // namespace reports
