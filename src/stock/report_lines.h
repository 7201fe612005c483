#pragma once
// The lines of the stock-list report, as its queries fill them, and what its formatting
// and printing keep of the previous line.

#include "db/fixed_text.h"

#include <QString>
#include <QVector>

namespace stock {

struct EtatLine
{
    db::Fixed<32> LibCat; // colour
    db::Fixed<32> AppLib; // appellation
    db::Fixed<32> CruLib; // wine
    db::Fixed<32> ClaLib; // classification
    db::Fixed<32> PayLib; // country
    db::Fixed<32> TerLib; // region
    db::Fixed<4> MilLib;  // vintage
    db::Fixed<32> CntLib; // container
    db::Fixed<32> FouNom; // supplier
    double date = 0;
};

inline QVector<EtatLine> EtatLines;
// The column values of the previous report line.
inline EtatLine EtatPrev;
// The current line of EtatLines.
inline qint32 LineIdx = 0;
// The caption of the report column to keep.
inline QString ColCaption;

inline void resetReportLines()
{
    EtatLines.clear();
    EtatPrev = EtatLine{};
    LineIdx = 0;
    ColCaption.clear();
}

} // namespace stock
