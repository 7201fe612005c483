#pragma once
// What a list filler produces: the items of a pick list, and what the list must do before
// and after they are appended. The widgets are filled from it outside the data layer
// (ui/controls/pick_list_widgets.h).

#include <QString>
#include <QVector>

namespace db {

struct PickItem
{
    QString label;
    QString id;   // the row's id as text, empty when the filler gives none
    QString flag; // a third value in step with the label (the sparkling mark of a wine)
};

struct PickList
{
    // Empty the list (and its id and flag lists) before the items are appended; a filler
    // that does not clear adds to what the list already holds.
    bool clear = false;
    QVector<PickItem> items;
    // Index among the items to select once they are in the list; -1 selects nothing.
    int select = -1;
};

} // namespace db
