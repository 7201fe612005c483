#pragma once
// What the dish, pairing and recipe windows read and write: the lists they show (stateless
// reads, every value bound), the pairings of the current owner added and removed by their
// nine ids, and the recipe of a dish stored by the dish's id.

#include "data/db/reference_records.h"
#include "data/db/stock_records.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace pairing {

// A label as the tables store it, for comparing with a listed one: cut to the column's
// width, its stored "#" read as the apostrophe it stands for, blanks trimmed.
QString storedLabel(const QString &typed, int width);

// ---- lists --------------------------------------------------------------------------------
// The owner's bottles of the wine: of one vintage, or of all of them (vintage 0).
qint64 StockQuantity(qint32 wine, qint32 vintage, qint32 owner);

struct DishOfWine
{
    QString type;
    QString dish;
    qint32 dishId = 0;
    qint32 typeId = 0;
};
// The dishes paired with the wine for the owner. The editor lists the pairings of the
// vintage (vintage 0: those made for any vintage, stored with vintage 1), one row per
// pairing; the consultation lists, for vintage 0, every dish paired with any vintage of the
// wine, each once.
QVector<DishOfWine> DishesOfWine(qint32 wine, qint32 vintage, qint32 owner, bool anyVintageOnce);

struct WineOfDish
{
    QString colour;
    QString appellation;
    QString wine; // title, article and name
    QString vintage;
    qint32 wineId = 0;
    qint32 vintageId = 0;
};
// The wines paired with the dish for the owner, colours in the interface language.
QVector<WineOfDish> WinesOfDish(qint32 dish, qint32 owner);
// The wine as listed: title and two blanks, article and one blank, then the name; a title
// "." and an empty article left out.
QString wineText(const QString &title, const QString &article, const QString &name);

// The wines of the appellation of which the owner has a stock line.
QStringList StockedWinesOfApp(qint32 appellation, qint32 owner);
// The dish types that the owner has paired.
QStringList PairedTypes(qint32 owner);
// Every dish of the type.
QStringList DishesOfType(qint32 type);

// ---- writes -------------------------------------------------------------------------------
// Adds the pairing of the record's nine ids (a vintage 0 stands for any vintage, stored as
// 1); false, writing nothing, when the owner already has it. The record then holds it.
bool AddPairing(db::CruMetRow &pairing);
// Deletes the pairing of exactly these nine ids (vintage 0 as 1); the number of rows deleted.
int RemovePairing(const db::CruMetRow &pairing);

// The recipe of the dish: its stored bytes (empty when it has none).
QByteArray RecipeOf(qint32 dish);
// Makes the dish and its dish type the current records (db::Met, db::TypMet), as a window
// does before it opens the recipe editor or viewer, which show both.
void ReadDishRecords(qint32 dish);
// The dish type the dish is stored under.
qint32 TypeOfDish(qint32 dish);
// While it lives, the dish and its own type are the current records (ReadDishRecords) for
// the recipe window a window opens; the dish type that window had chosen, which may be
// another one since the dish was chosen, is the current one again when it ends.
class RecipeRecords
{
public:
    explicit RecipeRecords(qint32 dish);
    ~RecipeRecords();
    RecipeRecords(const RecipeRecords &) = delete;
    RecipeRecords &operator=(const RecipeRecords &) = delete;

private:
    db::TypMetRow chosen_;
};
// The RTF of an empty recipe that gives the dish's label as a centred bold title, in
// 8-bit text of the Windows-1252 page.
QByteArray RecipeTitleTemplate(const QString &label);
bool HasRecipe(qint32 dish);
// Writes the recipe of the dish into the work file (recette.rtf), whole.
void WriteRecipeFile(qint32 dish);
// Writes the bytes into the work file, whole, readable by the user alone.
void writeRecipeWorkFile(const QByteArray &bytes);
// Stores the work file's content as the dish's recipe, stamps the dish and marks the data
// file changed; an empty recipe leaves the dish without one.
void StoreRecipe(qint32 dish, const QByteArray &rtf);

} // namespace pairing
