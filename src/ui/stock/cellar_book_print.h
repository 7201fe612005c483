#pragma once
// The print of a cellar-book sheet: the label picture and the wine's heading, its stock,
// colour, appellation, drinking window, unit price, storage place and grapes, the ruled
// table of its entries and exits with their totals and the stock's value, then the notes,
// the wine's comment and the rack positions of its bottles. Pages after the first carry a
// short heading and their number. The wine is the one the program-wide records hold
// (stock line, wine, title, article, vintage, appellation, colour and container labels,
// the owner's currency).

#include "data/stock/cellar_book_contents.h"

#include <QImage>
#include <QSize>
#include <QStringList>
#include <QVector>

namespace frame {
class Printer;
}

namespace stock {

// The label picture's place on the sheet, in twips, and the pixels it is best read at to
// print sharp (300 dots an inch): the window's own picture has only those of its frame.
inline constexpr int kBookPictureWidth = 2825, kBookPictureHeight = 3855;
inline constexpr int kBookPictureDpi = 300;
QSize BookPicturePixels();

struct CellarBookPrint
{
    QImage picture; // null: no label picture shows
    QString notes;  // as the box holds them, saved or not
    // Each grape variety: its name (28 characters) and its share.
    QVector<std::pair<QString, QString>> grapes;
    QStringList racks; // the racks that hold the stock line
    QVector<BookMovement> movements;
};

// The sheet's heading name: title, article (joined to the name after an apostrophe), name
// and, on the first page, the vintage; its first letter a capital.
QString BookHeadingName(bool withVintage);

// Prints the sheet as one document. A failure drops the document and reaches the caller;
// the window's own lists are not touched.
void PrintCellarBook(frame::Printer &printer, const CellarBookPrint &print);

} // namespace stock
