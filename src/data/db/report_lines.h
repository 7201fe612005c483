#pragma once
// The report lines: built once by a report query, then read by the stock list, its
// printing and exports, and the inventory. In the program-wide EtatLines line 0 is never
// used; lines 1 to EtatCount hold the report.

#include "data/db/fixed_text.h"

#include <QVector>

class QVariant;

namespace db {

struct EtatLine
{
    Fixed<32> LibCat; // colour, in the interface language
    Fixed<32> AppLib;
    Fixed<32> TitLib;
    Fixed<16> ArtLib;
    Fixed<32> CruLib;
    Fixed<32> ClaLib;
    Fixed<32> PayLib;
    Fixed<32> TerLib;
    Fixed<4> MilLib;
    Fixed<255> CSrtxt; // exit comment
    Fixed<32> LibCnt;  // container, in the interface language
    Fixed<32> FouNom;
    Fixed<64> Empl; // storage place or rack name
    // Quantities, prices and dates stay numbers until a list, a print or an export shows
    // them.
    qint32 QtéCnt = 0; // bottles (or, in some reports, cells)
    double PrixUn = 0; // unit purchase price, or a group's amount
    double PrixUV = 0; // unit sale price, or a group's amount
    double Date = 0;   // day number of the movement
    Fixed<8> Dat1;
    Fixed<6> Dat2;
    Fixed<8> LibTSr; // exit type
    qint32 TSr_Id = 0;
    qint32 CSr_Id = 0;
    qint32 Sol_Id = 0;
    qint32 Fou_Id = 0;
    qint32 MvtId = 0;
};

} // namespace db

// Its texts and numbers move in memory as they are.
Q_DECLARE_TYPEINFO(db::EtatLine, Q_RELOCATABLE_TYPE);

namespace db {

extern QVector<EtatLine> EtatLines;
inline qint32 EtatCount = 0;

// The bottles of a quantity as stored (a number, or a text read from its leading number):
// the nearest whole number, halves to even.
qint32 bottleCount(const QVariant &stored);

inline void resetReportLines()
{
    EtatLines = QVector<EtatLine>(1);
    EtatCount = 0;
}

} // namespace db
