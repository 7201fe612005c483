#pragma once
// What the criteria window hands the report by criteria and the stock list: the criteria
// chosen, in sort order, by their codes (their headings, in stock::EtatCrit, are only
// shown), how many levels they make, and the kind of movement the report lists.

#include <array>

#include <QtGlobal>

namespace reports {

// The criteria of a report by criteria. A criterion is known by its code everywhere; its
// label, in the interface language, only names it on screen.
enum class Criterion : quint8 {
    None,
    Country,
    Region,
    Colour,
    Appellation,
    Wine,
    Vintage,
    Container,
    Classification,
    Supplier,
    Date,
};

// The criteria in sort order (slot 0 first), None for an empty slot; in step with
// stock::EtatCrit.
extern std::array<Criterion, 9> EtatCritCodes;
// The number of levels: the position of the last slot used, plus 1.
inline qint16 EtatLevels = 0;
// Seven or more selection lines.
inline bool EtatManyCrit = false;
// 0 no date order, 1 by day, 2 by month.
inline qint16 EtatDateSort = 0;
// 7 entries, 8 exits.
inline qint16 EtatMvtKind = 0;

inline void resetReportSelection()
{
    EtatCritCodes = {};
    EtatLevels = 0;
    EtatManyCrit = false;
    EtatDateSort = 0;
    EtatMvtKind = 0;
}

} // namespace reports
