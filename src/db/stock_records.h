#pragma once
// Records of the stock, movement, rack and comment tables.

#include "db/fixed_text.h"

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
    qint32 TSr_Id = 0;
    qint32 Cnt_Id = 0;
    qint32 Cnd_Id = 0;
    double Date = 0;
    qint32 QtéCnt = 0;
    qint32 QtéCnd = 0;
    double PrixUn = 0;
    double PrixUE = 0;
    double PrixUV = 0;
    Fixed<3> DevOri;
    double MntOri = 0;
    qint32 Fou_Id = 0;
    Fixed<8> Dat1;
    Fixed<6> Dat2;
    Fixed<16> MvtMaj; // MvEMaj or MvSMaj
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
    double MntOri = 0;
    qint32 Apres = 0;
    qint32 Avant = 0;
    Fixed<64> Empl;
    Fixed<16> SolMaj;
};

// An owner of stock.
struct ClientRow
{
    Fixed<32> Nom;
    Fixed<32> Prénom;
    Fixed<32> Adr1;
    qint32 Monnaie = 0; // currency (Devise)
    qint32 Cli_Id = 0;
    Fixed<16> CliMaj;
};

struct RngRow
{
    Fixed<32> Nom;
    qint32 Cli_Id = 0;
    qint32 Rng_Id = 0;
    Fixed<16> RngMaj;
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

// The program-wide records.
inline MvtRow Entree;
inline MvtRow Sortie;
inline SoldeRow Solde;
// The current owner.
inline ClientRow Client;
inline RngRow Rng;
inline CmntRow Cmnt;

} // namespace db
