/*
 * Defines the program-wide record instances; the stock-line finders take keys from Client and the
 * Tgt records, so callers fill those first.
 */
#include "data/db/stock_records.h"

namespace db {

MvtRow Entree;
MvtRow Sortie;
MvtRow MvtWork;
SoldeRow Solde;
SoldeRow SoldeAlt;
ClientRow Client;
RngRow Rng;
RDtRow RDt;
DegRow Deg;
DegRow Deg2;
CmntRow Cmnt;
CmtSorRow CmtSor;
ClaVinRow ClaVin;
CruMetRow CruMet;
EtiquetRow Etiquet;
PaysRow TgtPays;
TerroirRow TgtTerroir;
CategRow TgtCateg;
AppRow TgtApp;
CruRow TgtCru;
MillRow TgtMill;
ContRow TgtCont;
SoldeRow TgtSolde;

} // namespace db
