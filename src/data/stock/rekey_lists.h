#pragma once
// What the re-keying window lists and shows, read without moving any table's shared
// cursor: the reference values with their ids, the batches of the owner's stock lines,
// and the movements of one stock line.

#include <QString>
#include <QVector>

#include <optional>

namespace stock {

struct RekeyItem
{
    QString label;
    qint32 id = 0;
};
using RekeyItems = QVector<RekeyItem>;

// The wine chosen so far, 0 where nothing is chosen.
struct RekeyWineKey
{
    qint32 owner = 0;
    qint32 Pay_Id = 0, Ter_Id = 0, Cat_Id = 0, App_Id = 0, Cru_Id = 0, Mil_Id = 0, Cnt_Id = 0;
};

RekeyItems RekeyCountries();             // by label
RekeyItems RekeyRegions(qint32 country); // by label
RekeyItems RekeyAppellations(qint32 region);
// The wines of the appellation by label, each shown with its title and article.
RekeyItems RekeyWines(qint32 appellation);
RekeyItems RekeyTitles();
RekeyItems RekeyColours();    // in the interface language, by id
RekeyItems RekeyContainers(); // in the interface language, in the table's order
RekeyItems RekeyVintages();   // by label
RekeyItems RekeyClassifications();
RekeyItems RekeySuppliers(); // by name
RekeyItems RekeyRacks(qint32 owner);
// The racks holding cells of the stock line.
RekeyItems RekeyRacksOfLine(qint32 line);

// The containers of the owner's stock lines of the wine, once each, in line order.
RekeyItems RekeyLineContainers(const RekeyWineKey &k);
// The distinct colours of the owner's stock lines of the wine in the container, and how
// many lines there are.
RekeyItems RekeyLineColours(const RekeyWineKey &k, int *lines);
// The vintages of the owner's stock lines of the wine, colour and container, by label.
RekeyItems RekeyLineVintages(const RekeyWineKey &k);

struct RekeyMovement
{
    qint32 id = 0;
    bool exit = false;
    double date = 0;
    qint32 count = 0;
    double PrixUn = 0;
    double PrixUV = 0;
    qint32 supplier = 0;
    qint32 Cat_Id = 0;
    qint32 Cru_Id = 0;
};
// The entries and then the exits of the whole key, each in date order.
QVector<RekeyMovement> RekeyMovements(const RekeyWineKey &k, bool entries, bool exits);
std::optional<RekeyMovement> RekeyMovementById(qint32 id, bool exit);

struct RekeyLine
{
    qint32 id = 0;
    RekeyWineKey key;
    qint32 count = 0;
    QString storage;
};
// The stock line of the whole key (the first one), and the one of this id.
std::optional<RekeyLine> RekeyFindLine(const RekeyWineKey &k);
std::optional<RekeyLine> RekeyLineById(qint32 id);
// The first stock line of the owner's wine in this colour, whatever its vintage and
// container; its bottles, 0 when none.
qint32 RekeyFirstLineBottles(const RekeyWineKey &k);

// The classification of the wine identity: its id (0 when none) and label.
RekeyItem RekeyClassificationOf(const RekeyWineKey &k);
// The rack's model as its stored layout says (0 when it cannot be read).
qint16 RekeyRackModel(qint32 owner, const QString &name);

} // namespace stock
