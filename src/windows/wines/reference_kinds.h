#pragma once
// The kinds of reference entry as the maintenance windows list them: each row of a kind
// list shows the kind's shared name and carries the kind's fixed code as its data, so that
// a window recognises the chosen kind by its code, never by its translated name.

#include "data/db/pick_list.h"
#include "data/db/reference_usage.h"

#include <QVector>

class QListWidget;

namespace wines {

// Which entries of a kind a list shows.
enum class EntryList {
    Editor, // the editor's: every entry, every dish for the recipes, the owner's racks
    All,    // the deletion window's, every entry: the dishes that have a recipe, every rack
    Unused, // the same, but only those that nothing uses where the kind tells them apart
};
db::PickList entriesOf(db::RefKind kind, EntryList which);

// The kind's name, a shared text.
QString refKindName(db::RefKind kind);

// Fills the list with the kinds, in that order; racks are added only while they are in use.
void fillKindList(QListWidget *list, const QVector<db::RefKind> &kinds);

// The kind of the list's selected row; false when none is selected.
bool selectedKind(const QListWidget *list, db::RefKind &kind);

// The id held by the list's selected row, read strictly; false when no row is selected or
// its id is no number.
bool selectedId(const QListWidget *list, qint32 &id);

} // namespace wines
