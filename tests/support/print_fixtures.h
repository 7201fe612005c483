#pragma once
// What the layout checks of the prints print: wines whose texts take the most room a print
// can be asked to give them (one whose every label fills its field with the widest letters,
// one under the longest names a real cellar holds), and the printed area of a print that
// turns the calibration with its page.

#include <QRectF>
#include <QString>

namespace mirltest {

// `length` of the widest letter of the printed fonts.
QString wideText(int length);

// The stock lines that addLongLines adds, each of its own wine.
struct LongLines
{
    // Every label as long as its field, in wide letters: country, region, appellation,
    // title, article and wine, colour and container (in every language, the short labels
    // too), vintage "2015", classification, the storage text (64 letters); 4,321 bottles
    // at 98,765.43.
    qint32 widest = 0;
    // "Château Pichon-Longueville Comtesse", Bordeaux, "Saint-Émilion grand cru", red,
    // classified "Premier grand cru classé A", stored in "Trockenbeerenauslese": 12 bottles
    // at 1,234.50.
    qint32 named = 0;
    // The supplier of the wide letters: name, postcode and town as long as their fields.
    qint32 supplier = 0;
};

// Adds the two wines and their stock lines for `owner`, with their countries, regions,
// appellations, titles, colours, containers and classifications, and a supplier of wide
// letters (the data file attached; reopen the tables after).
LongLines addLongLines(qint32 owner);

// The printed area of a print that reads the calibration for an upright page and turns it
// with a landscape page (the calibrated left margin then the top one, the calibrated height
// across), as the stock list and the inventory do; within the paper.
QRectF turnedCalibratedArea();

} // namespace mirltest
