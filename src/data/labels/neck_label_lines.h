#pragma once
// What the neck-label window and its prints know of one stock line: its texts read through
// the record layer, the wine's display name, the grid's description, the colour of its
// band, and the print list made of the grid's ticked rows and their counts.

#include <QString>
#include <QVector>

namespace labels {

struct NeckLine
{
    qint32 solId = 0;
    QString appellation;      // trimmed
    QString shortAppellation; // trimmed
    QString vintage;          // as stored, four characters ("." and blanks for none)
    QString colour;           // in the interface language, trimmed
    // The wine's display name; empty when the wine has no name (or was not found).
    QString name;
    QString region;
    QString country;
    qint32 bottles = 0; // in the stock line
};

// The name a wine is shown and printed under, from its title (".": none), article and name.
QString WineDisplayName(const QString &title, const QString &article, const QString &name);

// Reads the stock line and the records that name it into the record layer's records (a
// record not found is left blank) and returns their texts.
NeckLine ReadNeckLine(qint32 solId);

// The grid's description: appellation, vintage (unless none), colour, wine, region, country.
QString NeckLineDescription(const NeckLine &line);

// The colour of a line's band or swatch (red | green << 8 | blue << 16): red, pink or pale
// yellow when the colour label begins like the interface language's name of that colour,
// else white.
qint32 BandColour(const QString &colourLabel);

// The whole number a count text begins with (leading blanks skipped), 0 when it begins
// with none; at most the largest 32-bit number.
qint32 LeadingCount(const QString &text);

// One row of the grid as the print reads it.
struct GridRow
{
    qint32 solId = 0;
    bool selected = false;
    QString count;
};

// The copies to print: runs of copies of one stock line, in the grid's order, and their
// total (at most the largest 32-bit number).
struct PrintRun
{
    qint32 solId = 0;
    qint32 copies = 0;
};
struct PrintList
{
    QVector<PrintRun> runs;
    qint32 total = 0;
};
PrintList BuildPrintList(const QVector<GridRow> &rows);

// The pages that `copies` take at `perPage` a page.
qint32 PagesFor(qint32 copies, qint32 perPage);

} // namespace labels
