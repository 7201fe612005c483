#pragma once
// The one cellar the tests work on. It is built once per test process as a data file in
// the process's temporary folder; each test that wants it copies that file over its
// program folder's data file. A test that needs another shape adds rows to its copy.
//   currencies   1 EUR (rate 1, decimals), 2 USD (1.1, decimals), 3 JPY (130, no decimals)
//   owners       1 Martin Jean (12 rue des Vignes, in euros), 2 Dupont Anne (in euros)
//   countries    1 France, 2 Italie
//   regions      1 Bordeaux (France), 2 Toscane (Italie)
//   appellations 1 Margaux, 2 Pauillac (Bordeaux), 3 Chianti (Toscane)
//   titles       1 ".", 2 Château; articles 1 blank, 2 Le
//   wines        1 Palmer (Château, Margaux, "Grand vin"), 2 Latour (Château, Pauillac),
//                3 Solaia (".", Le, Chianti)
//   colours      1 Rouge, 2 Blanc, 3 Rosé; containers 1 Bouteille (0.75 l), 2 Magnum (1.5 l)
//   vintages     1 2015, 2 2018, 3 2020; classifications 1 Grand cru classé, 2 Divers
//   suppliers    1 Cave Dupont (12 rue Haute, 21200 Beaune, 0380000000), 2 Vins et Co
//   exit types, grape varieties, dishes: those of the demonstration file (no account)
//   stock lines  of Martin:
//                1 Palmer Rouge 2015 Bouteille: 5 bottles at 50.00, sold 60.00, packaging 3,
//                  drink 03/2025 to 12/2030, kept until 2035, peak 2025 to 2030, stored
//                  "Cave"; classified Grand cru classé
//                2 Palmer Rouge 2018 Bouteille: 4 bottles
//                3 Solaia Rouge 2020 Magnum: 3 bottles (Italie has one value at each level)
//                4 Latour Rouge 2015 Bouteille: no bottle left
//                of Dupont:
//                5 Latour Blanc 2018 Bouteille: 6 bottles, bought in October 2023, some
//                  drunk in January and given in May 2024; a tasting sheet and a comment
//                6 Palmer Rosé 2020 Magnum: 2 bottles, bought in February 2024
//   racks        1 Cave, 2 Armoire of Martin (plain grids), 3 Casier of Dupont (a fixed
//                model); cells A, 1 and A, 2 of Cave hold line 1, A, 3 of Cave line 2, B, 1
//                of Armoire line 3, A, 1 and A, 2 of Casier line 5

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

namespace cellar {

inline constexpr qint32 kEuro = 1, kDollar = 2, kYen = 3;
inline constexpr qint32 kMartin = 1, kDupont = 2;
inline constexpr qint32 kFrance = 1, kItalie = 2;
inline constexpr qint32 kBordeaux = 1, kToscane = 2;
inline constexpr qint32 kMargaux = 1, kPauillac = 2, kChianti = 3;
inline constexpr qint32 kNoTitle = 1, kChateau = 2, kNoArticle = 1, kLe = 2;
inline constexpr qint32 kPalmer = 1, kLatour = 2, kSolaia = 3;
inline constexpr qint32 kRed = 1, kWhite = 2, kRose = 3;
inline constexpr qint32 kBottle = 1, kMagnum = 2;
inline constexpr qint32 k2015 = 1, k2018 = 2, k2020 = 3;
inline constexpr qint32 kGrandCruClasse = 1, kDivers = 2;
inline constexpr qint32 kCaveDupont = 1, kVinsEtCo = 2;
// Stock lines.
inline constexpr qint32 kPalmer2015 = 1, kPalmer2018 = 2, kSolaia2020 = 3, kLatour2015 = 4;
inline constexpr qint32 kDupontLatour2018 = 5, kDupontPalmer2020 = 6;
// Racks.
inline constexpr qint32 kCave = 1, kArmoire = 2, kCasier = 3;
// How many rows the cellar holds of the tables that tests count.
inline constexpr int kWines = 3, kStockLines = 6, kEntries = 2, kExits = 2, kExitComments = 1, kCells = 6;
// Exit types of the demonstration file.
inline constexpr qint32 kDrunk = 1, kGiven = 2, kSold = 3;

// The data file a fresh program folder starts from: the demonstration file without its
// cellar, that is the French template and its one owner, Martin Jean, in euros (no wine,
// supplier, stock line, movement, rack, tasting sheet, comment, label picture or account),
// so that a test sees the rows it adds. Built once per test process.
QString referenceFile();

// Copies the cellar over the data file of the test's program folder and attaches it
// (the program folder made and the main connection open before).
void use();
// Copies the demonstration file as the program ships it over the data file of the test's
// program folder and attaches it, for the tests that drive a window as a new user would.
void useDemonstration();
// Moves the attached data file into `folder` (made when missing) and attaches it there.
void moveDataFile(const QString &folder);
// The path of the built cellar.
QString builtFile();

// Adds a row to the attached data file (columns by name; an invalid value stands for no
// value); every required column left out gets the id 1 of the table it refers to, a short
// text or 0. Returns the new id; throws the database's error when the row is refused.
qint32 addRow(const QString &table, const QVariantMap &values = {});
// The columns of a stock line of Palmer 2015 (France, Bordeaux, red, Margaux) held by
// `owner` in `container`, `bottles` of them, for addRow and insertRows.
QVariantMap palmer2015Line(qint32 owner, qint32 container, int bottles);
// Empties the stock and reference tables of the data file (the currencies kept); their ids
// start again from 1.
void emptyDataTables();
// Empties the tables (those that refer to others first); their ids start again from 1.
void emptyTables(const QStringList &tables);
// One row in each table that the racks, dishes and label pictures refer to.
void addParentRows();
// Inserts `count` rows at once: `exprs` gives SQL expressions of the row number i (1 to
// count) for columns by name; the other required columns get the id 1 of the table they
// refer to, a short text or 0.
void insertRows(const QString &table, int count, const QVariantMap &exprs);
// A movement of a stock line's wine: its owner, wine, colour, vintage and container copied
// from the line.
struct Movement
{
    qint32 line = kPalmer2015;
    qint32 quantity = 1;
    QString day;       // yyyymmdd
    double prixUn = 0; // purchase price, in the owner's currency (euros)
    double prixUV = 0; // sale price (exits)
    qint32 type = kDrunk;
    qint32 supplier = kCaveDupont;
};
qint32 addEntry(const Movement &m);
// `count` entries of `quantity` bottles of the line at `prixUn`, one a day from the first of
// January 2023, 25 days to a month.
void addDailyEntries(qint32 line, int count, qint32 quantity, double prixUn);
qint32 addExit(const Movement &m);
// The other copy of the program takes bottles of the line out that no cell holds, with the
// writes of an exit (its movement row and the line's count), on a connection of its own.
void otherCopyTakesOut(const Movement &m);
// A rack of the owner with its layout as the rack windows store it; returns its id.
qint32 addRack(const QString &name, qint32 owner, qint16 model);
// A rack layout: tag, header of a rack of `model` (1 plain grid, 2 to 4 fixed models), no row.
QByteArray rackLayout(const QString &name, qint16 model);

// Opens every table again, so that the record layer sees rows added since.
void reopenTables();

// The first value of a query, and the rows of a table (that match `where`).
QVariant cell(const QString &sql, const QVariantList &params = {});
int count(const QString &table, const QString &where = {}, const QVariantList &params = {});

} // namespace cellar
