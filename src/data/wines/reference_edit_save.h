#pragma once
// The save of the reference lists editor, without the window: a new label, and for some
// kinds an abbreviation or a volume, written on the row of the entry's id. Colours,
// containers and exit types keep one label per interface language: only the interface
// language's columns are written (a French exit type also its plain label). A label that
// another entry already bears in the scope of the table's unique key is refused, so that an
// entry can always be saved unchanged.

#include "data/db/reference_usage.h"

#include <QString>

namespace wines {

struct RefEditDraft
{
    db::RefKind kind = db::RefKind::Country;
    qint32 id = 0;
    QString label;
    QString abbreviation;
    QString volume; // containers: as typed, in the locale's number format
};

enum class RefEditOutcome {
    Saved,
    EmptyLabel, // nothing written
    LabelTaken, // another entry bears the label: nothing written
    BadVolume,  // the volume is no number: nothing written
    NotFound,   // no entry has the id: nothing written
    NotEditable // a kind edited in its own window
};

// Whether the kind has an abbreviation that the save writes back.
bool HasAbbreviation(db::RefKind kind);

// Checks and writes the draft in one transaction; every table reads its rows afresh after
// a write.
RefEditOutcome SaveReferenceEdit(const RefEditDraft &draft);

} // namespace wines

namespace wines {

// Writes the dish's recipe whole into the recipe work file; with `titleWhenEmpty`, a recipe
// shorter than 158 bytes is replaced by a template whose title line is the dish's label.
void PrepareRecipeFile(qint32 dishId, bool titleWhenEmpty);

} // namespace wines
