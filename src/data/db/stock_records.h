#pragma once
// Records of the stock, movement, rack, tasting, comment, classification, pairing and
// label tables, and their program-wide instances.

#include "data/db/fixed_text.h"
#include "data/db/reference_records.h"

namespace db {

// Entries and exits share one layout; the id is MvE_Id for an entry, MvS_Id for an exit.
struct MvtRow
{
    qint32 Mvt_Id = 0;
    qint32 Cli_Id = 0;
    qint32 Pay_Id = 0;
    qint32 Ter_Id = 0;
    qint32 Cat_Id = 0;
    qint32 App_Id = 0;
    qint32 Cru_Id = 0;
    qint32 Mil_Id = 0;
    qint32 TSr_Id = 0; // exit type; exits only
    qint32 Cnt_Id = 0;
    qint32 Cnd_Id = 0;
    double Date = 0; // day number
    qint32 QtéCnt = 0;
    qint32 QtéCnd = 0;
    double PrixUn = 0;
    double PrixUE = 0;
    double PrixUV = 0;
    Fixed<3> DevOri;
    double MntOri = 0;
    qint32 Fou_Id = 0; // supplier; entries only
    Fixed<8> Dat1;     // yyyymmdd
    Fixed<6> Dat2;     // yyyymm
    Fixed<16> MvtMaj;  // MvEMaj or MvSMaj
};

struct SoldeRow
{
    qint32 Sol_Id = 0;
    qint32 Cli_Id = 0;
    qint32 Pay_Id = 0;
    qint32 Ter_Id = 0;
    qint32 Cat_Id = 0;
    qint32 App_Id = 0;
    qint32 Cru_Id = 0;
    qint32 Mil_Id = 0;
    qint32 Cnt_Id = 0;
    qint32 Cnd_Id = 0;
    qint32 QtéCnd = 0; // keeping year
    qint32 QtéCnt = 0; // bottles in stock
    double PrixUn = 0;
    double PrixUE = 0;
    double PrixUV = 0;
    Fixed<3> DevOri;
    double MntOri = 0; // peak years: first year + last year / 10000
    qint32 Apres = 0;  // drink after: year * 100 + month
    qint32 Avant = 0;  // drink before
    Fixed<64> Empl;
    Fixed<16> SolMaj;
};

// An owner of stock.
struct ClientRow
{
    qint32 Cli_Id = 0;
    Fixed<32> Nom;
    Fixed<32> Prénom;
    Fixed<32> Adr1;
    qint32 Monnaie = 0; // currency (Devise)
    Fixed<16> CliMaj;
};

// A rack; its layout travels through the layout work file, never through the record.
struct RngRow
{
    Fixed<32> Nom;
    qint32 Cli_Id = 0;
    qint32 Rng_Id = 0;
    Fixed<16> RngMaj;
};

// A rack cell; the rack view also fills the two labels of the bottle held there.
struct RDtRow
{
    Fixed<4> Lig;
    Fixed<4> Col;
    Fixed<4> CasHar;
    qint32 Sol_Id = 0;
    qint32 Rng_Id = 0;
    qint32 RDt_Id = 0;
    Fixed<16> RDtMaj;
    Fixed<32> LibCat; // colour label of the interface language (rack view)
    Fixed<32> LibCnt; // container label of the interface language (rack view)
};

// A tasting sheet: one per owner and wine.
struct DegRow
{
    qint32 Deg_Id = 0;
    qint32 Cli_Id = 0;
    qint32 Pay_Id = 0;
    qint32 Ter_Id = 0;
    qint32 Cat_Id = 0;
    qint32 App_Id = 0;
    qint32 Cru_Id = 0;
    qint32 Mil_Id = 0;
    // The seventy marks of the grid: Check[n - 1] is column CheckNN.
    bool Check[70] = {};
    Fixed<16> DegMaj;
};

struct CmntRow
{
    qint32 Com_Id = 0;
    qint32 Pay_Id = 0;
    qint32 Ter_Id = 0;
    qint32 Cat_Id = 0;
    qint32 App_Id = 0;
    qint32 Cru_Id = 0;
    qint32 Mil_Id = 0;
    Fixed<16> ComMaj;
};

// The comment of one exit.
struct CmtSorRow
{
    qint32 CSr_Id = 0;
    qint32 Sor_Id = 0;
    Fixed<255> CSrtxt;
    Fixed<16> CSrMaj;
};

// The classification of a wine identity.
struct ClaVinRow
{
    qint32 Pay_Id = 0;
    qint32 Ter_Id = 0;
    qint32 Cat_Id = 0;
    qint32 App_Id = 0;
    qint32 Cru_Id = 0;
    qint32 Mil_Id = 0;
    qint32 Cla_Id = 0;
    qint32 CVn_Id = 0;
    Fixed<16> CVnMaj;
};

// A dish paired with a wine, for one owner.
struct CruMetRow
{
    qint32 Pay_Id = 0;
    qint32 Ter_Id = 0;
    qint32 Cat_Id = 0;
    qint32 App_Id = 0;
    qint32 Cru_Id = 0;
    qint32 Mil_Id = 0;
    qint32 Met_Id = 0;
    qint32 TMt_Id = 0;
    qint32 CMt_Id = 0;
    qint32 Cli_Id = 0;
    Fixed<16> CMtMaj;
};

// The label picture of a wine identity; the picture travels through PicPath.
struct EtiquetRow
{
    qint32 Eti_Id = 0;
    qint32 Pay_Id = 0;
    qint32 Ter_Id = 0;
    qint32 Cat_Id = 0;
    qint32 App_Id = 0;
    qint32 Cru_Id = 0;
    qint32 Mil_Id = 0;
    Fixed<16> EtiMaj;
};

// The program-wide records.
extern MvtRow Entree;
extern MvtRow Sortie;
// The work record with which single movements are found by id.
extern MvtRow MvtWork;
extern SoldeRow Solde;
// The stock line under the pointer in the stock list, which the re-keying reads.
extern SoldeRow SoldeAlt;
// The current owner.
extern ClientRow Client;
extern RngRow Rng;
extern RDtRow RDt;
extern DegRow Deg;
// The second tasting sheet of the stock list and the re-keying.
extern DegRow Deg2;
extern CmntRow Cmnt;
extern CmtSorRow CmtSor;
extern ClaVinRow ClaVin;
extern CruMetRow CruMet;
extern EtiquetRow Etiquet;

// The target of the re-keying window: the reference values a wine moves to, and the
// stock line it would join.
extern PaysRow TgtPays;
extern TerroirRow TgtTerroir;
extern CategRow TgtCateg;
extern AppRow TgtApp;
extern CruRow TgtCru;
extern MillRow TgtMill;
extern ContRow TgtCont;
extern SoldeRow TgtSolde;

} // namespace db
