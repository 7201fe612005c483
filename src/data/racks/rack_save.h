#pragma once
// Storing the rack the wizard defined: the layout's bytes as column Tab of a new row of
// table Rng, under the trimmed name and the owner given. One transaction: when the wizard
// replaces a stored rack of the owner (while editing one, or taking up a definition left
// unfinished), the old row goes with its cells and the new row comes under a new id, or
// nothing changes at all. The name is checked over every rack the table's unique name
// covers, whichever owner holds it.

#include <QByteArray>
#include <QString>

namespace racks {

struct RackDraft
{
    QString name;            // as typed; stored trimmed, without control characters
    qint32 owner = 0;        // Cli_Id
    QByteArray layout;       // the phase-3 layout
    bool mayReplace = false; // the wizard edits a stored rack or was taken up again
};

enum class RackSaveOutcome {
    Stored,
    NameTaken,    // another rack bears the name, and may not be replaced
    HoldsBottles, // the rack to replace holds bottles: the owner must agree first
};

struct RackSaveResult
{
    RackSaveOutcome outcome = RackSaveOutcome::Stored;
    qint32 rackId = 0; // the new row's id
    int bottles = 0;   // the cells of the rack to replace that hold bottles
};

// Stores the rack; with `replaceWithBottles` a stored rack that holds bottles is replaced
// too. Throws DbError on a failure, having changed nothing.
RackSaveResult SaveRack(const RackDraft &draft, bool replaceWithBottles);

// Whether a rack of the owner bears the name (trimmed, letter case ignored).
bool OwnerHasRack(qint32 owner, const QString &name);

} // namespace racks
