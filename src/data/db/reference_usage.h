#pragma once
// What still uses an entry of a reference table: one rule per kind of entry, asked by the
// usage check of the deletion window and the deletion itself, and the ground of the lists of
// unused entries (list_fillers_unused.cpp), which look at less for three kinds. Rows of every
// owner count.

#include <QString>
#include <QVector>

namespace db {

// The kinds of reference entry of the maintenance windows, by a fixed code that never
// depends on the language file.
enum class RefKind {
    Country,
    Region,
    Colour,
    Appellation,
    Title,
    Article,
    Wine,
    Vintage,
    Container,
    ExitType,
    Grape,
    Supplier,
    SupplierType,
    Dish,
    DishType,
    Classification,
    Recipe, // the dishes that have a recipe
    Rack,
};

// The table of a kind's entries and its id column ("Pays", "Pay_Id").
struct RefTable
{
    QString table;
    QString idColumn;
};
RefTable refTableOf(RefKind kind);

// A query that returns the rows using the entry whose id is the SQL expression `id` ("?"
// for a bound value, "Cru.Cru_Id" inside a list's query); empty for a kind that nothing is
// checked against (exit types, recipes).
QString usingRowsSql(RefKind kind, const QString &id);

// The rows that use the entry now; 0 when it is free.
qint64 CountUses(RefKind kind, qint32 id);

// The bottles of the wine in stock, over every owner.
qint32 WineBottles(qint32 cruId);

// Where an entry belongs: the labels of its country, region and appellation, apostrophes
// given back; empty where there is none.
struct EntryPlace
{
    QString country;
    QString region;
    QString appellation;
};
EntryPlace PlaceOfRegion(qint32 terId);
EntryPlace PlaceOfAppellation(qint32 appId);
// The place of the wine's appellation.
EntryPlace PlaceOfWine(qint32 cruId);

} // namespace db
