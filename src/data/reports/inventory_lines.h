#pragma once
// The inventory's lines: the current owner's bottles that stand in rack cells, one line per
// occupied cell, read by the query of the layout chosen with every filter bound, given the
// place text of their bottle (the rack's name; in the layouts by rack, for a rack of a fixed
// model, the compartment label of its cell too), put in the layout's order and, with one
// line per wine, folded into one line per wine that counts its bottles. The inventory
// window lists, prints and exports them.

#include "data/db/fixed_text.h"

#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

namespace reports {

// The six layouts: by country, by colour (each with or without the rack column) and by
// rack (cell first, or wine first).
enum class InvLayout {
    Pay,
    PayRng,
    Cou,
    CouRng,
    Rng1,
    Rng2,
};

bool isRackLayout(InvLayout layout);

// What narrows the inventory, each empty for no filter, in the form the tables store
// labels ("#" for an apostrophe). The filters form a chain: one counts only when those
// before it in its query are given (country, region, appellation, wine, colour by country;
// colour, appellation, wine by colour; the rack alone by rack).
struct InvFilters
{
    QString country;
    QString region; // the rack's name in the layouts by rack
    QString appellation;
    QString wine;
    QString colour; // the colour's label in the interface language
};

struct InvCriteria
{
    InvLayout layout = InvLayout::Pay;
    bool detail = false; // one line per bottle
    qint32 owner = 0;
    InvFilters filters;
};

struct InvLine
{
    db::Fixed<32> CatLib; // colour, base label
    db::Fixed<32> AppLib;
    db::Fixed<32> CruLib;
    db::Fixed<4> MilLib; // vintage; "." reads empty
    db::Fixed<32> PayLib;
    db::Fixed<32> TerLib;
    db::Fixed<32> CntLib; // container, base label
    db::Fixed<32> TitLib;
    db::Fixed<16> ArtLib;
    double PrixUn = 0;  // unit purchase price; 0 shows blank
    double PrixUV = 0;  // unit sale price
    qint32 QtéCnt = 1;  // bottles the line stands for
    db::Fixed<64> Empl; // the place text; empty for a cell without row and column
    db::Fixed<8> Dat1;  // row label of the cell, as stored
    db::Fixed<6> Dat2;  // column label, two digits
    // The rack, by id and by the name it is stored under.
    qint32 Rng_Id = 0;
    QString RngNom;
    // The compartment label of the cell, for a rack of a fixed model whose layout bears the
    // cell's row; HasCompartment false otherwise.
    QString Compartment;
    bool HasCompartment = false;
};

struct InvLoad
{
    QVector<InvLine> lines;
    // The racks whose stored layout cannot be read (or holds no rows while their model
    // labels cells): their cells get no compartment label.
    QStringList damagedRacks;
};

// The statement that reads the inventory's cells, with its bound values.
QString inventoryQuery(const InvCriteria &criteria, QVariantList &params);

// The lines of the inventory, in print order; throws DbError. The cell-label files are read
// from `appDir`.
InvLoad LoadInventory(const InvCriteria &criteria, const QString &appDir);

// The cell as its row and column read: "B, 07", apostrophes given back; empty when both
// are blank.
QString cellText(const InvLine &line);
// A unit price as the inventory shows it: two decimals in the system's notation, blank
// for 0.
QString priceText(double price);

} // namespace reports
