#pragma once
// Records of the reference tables: one program-wide instance per table, filled by the
// record layer and read or set by the windows. Texts are fixed-length fields.

#include "data/db/fixed_text.h"

namespace db {

using Stamp = Fixed<16>;

struct PaysRow
{
    qint32 Pay_Id = 0;
    Fixed<32> PayLib;
    Fixed<8> PayLab;
    Stamp PayMaj;
};

struct TerroirRow
{
    Fixed<32> TerLib;
    Fixed<8> TerLab;
    qint32 Pay_Id = 0;
    qint32 Ter_Id = 0;
    Stamp TerMaj;
};

struct AppRow
{
    qint32 App_Id = 0;
    qint32 Pay_Id = 0;
    qint32 Ter_Id = 0;
    Fixed<32> AppLib;
    Fixed<8> AppLab;
    Stamp AppMaj;
};

struct CruRow
{
    qint32 Cru_Id = 0;
    qint32 Tit_Id = 0;
    qint32 Art_Id = 0;
    qint32 Pay_Id = 0;
    qint32 Ter_Id = 0;
    qint32 App_Id = 0;
    bool Eff_Chk = false;
    Fixed<32> CruLib;
    Fixed<8> CruLab;
    Fixed<64> CruCom;
    Stamp CruMaj;
};

// A label and short label in one interface language.
struct LabelPair
{
    Fixed<32> Lib;
    Fixed<8> Lab;
};

// Colours: a base pair, then one pair per interface language in the order F S E G D P I C.
struct CategRow
{
    qint32 Cat_Id = 0;
    Fixed<32> CatLib;
    Fixed<8> CatLab;
    LabelPair Lang[8];
    Stamp CatMaj;
};

// Containers, with the same language pairs as the colours.
struct ContRow
{
    qint32 Cnt_Id = 0;
    Fixed<32> CntLib;
    Fixed<8> CntLab;
    LabelPair Lang[8];
    float CntVol = 0;
    Stamp CntMaj;
};

struct MillRow
{
    qint32 Mil_Id = 0;
    Fixed<4> MilLib;
    Stamp MilMaj;
};

struct TitreRow
{
    qint32 Tit_Id = 0;
    Fixed<32> TitLib;
    Stamp TitMaj;
};

struct ArtRow
{
    qint32 Art_Id = 0;
    Fixed<16> ArtLib;
    Stamp ArtMaj;
};

struct CepageRow
{
    Fixed<32> CepLib;
    Fixed<8> CepLab;
    qint32 Cep_Id = 0;
    Stamp CepMaj;
};

// One grape variety of a wine in one colour, with its share in percent.
struct CruCepRow
{
    qint32 CCr_Id = 0;
    qint32 Cru_Id = 0;
    qint32 Cep_Id = 0;
    qint32 Cou_Id = 0; // the colour (a Cat_Id)
    double CepPro = 0;
    Stamp CCrMaj;
};

struct ClassementRow
{
    Fixed<32> ClaLib;
    Fixed<8> ClaLab;
    qint32 Cla_Id = 0;
    Stamp ClaMaj;
};

struct FournisseurRow
{
    qint32 Fou_Id = 0;
    qint32 TFo_Id = 0;
    Fixed<32> FouNom;
    Fixed<32> FouAdr;
    Fixed<8> FouCPo;
    Fixed<32> FouVil;
    Fixed<16> FouTel;
    Fixed<16> FouFax;
    Fixed<128> FouObs;
    Stamp FouMaj;
};

struct TypFouRow
{
    qint32 TFo_Id = 0;
    Fixed<32> TFoLib;
    Stamp TFoMaj;
};

// Exit types: a base label, then one label per interface language (F S E G D P I C).
struct TypSorRow
{
    qint32 TSr_Id = 0;
    Fixed<8> TSrLib;
    Fixed<8> Lang[8];
    Stamp TSrMaj;
};

struct DeviseRow
{
    qint32 Dev_Id = 0;
    Fixed<32> DevLib;
    Fixed<3> DevCod;
    double Taux = 0;
    bool Decim = false;
    Fixed<8> DatEff;
    Stamp DevMaj;
};

struct TypMetRow
{
    qint32 TMt_Id = 0;
    Fixed<32> TMtLib;
    Stamp TMtMaj;
};

// A dish. The record admits a longer name than its column holds; the recipe travels
// between the windows and the table's rows without this record.
struct MetRow
{
    Fixed<64> MetLib;
    qint32 TMt_Id = 0;
    qint32 Met_Id = 0;
    Stamp MetMaj;
    QString MetRec;
};

// The suffixes of the language columns, in their fixed order.
inline constexpr char16_t kLangSuffixes[8] = {u'F', u'S', u'E', u'G', u'D', u'P', u'I', u'C'};

// The program-wide records.
extern PaysRow Pays;
extern TerroirRow Terroir;
extern AppRow App;
extern CruRow Cru;
extern CategRow Categ;
extern ContRow Cont;
extern MillRow Mill;
extern TitreRow Titre;
extern ArtRow Art;
extern CepageRow Cepage;
extern CruCepRow CruCep;
extern ClassementRow Classement;
extern FournisseurRow Fournisseur;
extern TypFouRow TypFou;
extern TypSorRow TypSor;
extern DeviseRow Devise;
extern TypMetRow TypMet;
extern MetRow Met;
// The currency of the current owner.
extern DeviseRow CliDevise;

} // namespace db
