#pragma once
// The changes of the re-keying window, without the window: one attribute of the cellar's
// data given a new value, with every row that carries the old one. Each change runs whole
// in one transaction, or not at all.

#include <QString>

namespace stock {

// The attribute changed, as the window's options number them.
enum RekeyCode {
    RekeyCountry = 0,     // a region goes to another country
    RekeyRegion = 1,      // an appellation goes to another region
    RekeyAppellation = 2, // a wine goes to another appellation
    RekeyWine = 3,        // one movement goes to another wine
    RekeyContainer = 4,   // ... to another container
    RekeyColour = 5,      // ... to another colour
    RekeyTitle = 6,       // a wine's title
    RekeyVintage = 7,     // one movement goes to another vintage
    RekeyUnitPrice = 8,   // a movement's unit price
    RekeySalePrice = 9,   // an exit's second price
    RekeySupplier = 10,   // an entry's supplier
    RekeyClass = 11,      // a wine's classification
    RekeyStorage = 12,    // a stock line's storage text
};

struct RekeyDraft
{
    int code = -1;
    // The selection: owner, wine identity and container (0 where nothing is chosen).
    qint32 Cli_Id = 0;
    qint32 Pay_Id = 0;
    qint32 Ter_Id = 0;
    qint32 Cat_Id = 0;
    qint32 App_Id = 0;
    qint32 Cru_Id = 0;
    qint32 Mil_Id = 0;
    qint32 Cnt_Id = 0;
    // The classification the selected vintage has (classification change).
    qint32 Cla_Id = 0;
    // The chosen movement (0 none) and whether it is an exit.
    qint32 movement = 0;
    bool exit = false;
    // The new id of the attribute (country, region, appellation, wine, container, colour,
    // title, vintage, supplier or classification).
    qint32 target = 0;
    // The price or storage text as typed.
    QString typed;
};

// Why a change wrote nothing.
enum class RekeyRefusal {
    None,
    MissingRow,       // a row the change rewrites is not there (`table` names it)
    NotEnough,        // the target stock line cannot give the exit's bottles, or the entry
                      // holds more bottles than its stock line
    NoMovement,       // the change needs a chosen movement
    NotAnEntry,       // a supplier change on an exit
    NotAnExit,        // a second price on an entry
    NoClassification, // the wine has no classification row to change
    NoWine,           // a title change without a wine
};

struct RekeyOutcome
{
    RekeyRefusal refusal = RekeyRefusal::None;
    QString table; // the table of a missing row
    bool done() const { return refusal == RekeyRefusal::None; }
};

// Writes the change in one transaction (a savepoint inside an open one). A refusal rolls
// back whatever was written and is returned; a database error rolls back and is thrown,
// with ErrTable naming the table being written. After a commit the cached rows of every
// table are read afresh.
RekeyOutcome SaveRekey(const RekeyDraft &draft);

} // namespace stock
