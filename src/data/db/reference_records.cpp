/*
 * Defines the program-wide reference records once, so code including the header shares them;
 * Devise and CliDevise are separate storage.
 */
#include "data/db/reference_records.h"

namespace db {

PaysRow Pays;
TerroirRow Terroir;
AppRow App;
CruRow Cru;
CategRow Categ;
ContRow Cont;
MillRow Mill;
TitreRow Titre;
ArtRow Art;
CepageRow Cepage;
CruCepRow CruCep;
ClassementRow Classement;
FournisseurRow Fournisseur;
TypFouRow TypFou;
TypSorRow TypSor;
DeviseRow Devise;
TypMetRow TypMet;
MetRow Met;
DeviseRow CliDevise;

} // namespace db
