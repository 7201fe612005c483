#pragma once
// Puts the items of a list filler (data/db/list_fillers.h) into a window's combo boxes and list
// widgets, with the filler's clearing rule and selection:
//   db_widgets::fillList(cmbPays, db::FillPays());
//   db_widgets::fillLists(lstLib, lstId, db::FillPaysId());
// A single list keeps each item's id (when the filler gives one) as the item's data
// (Qt::UserRole); a label list and an id list stay in step index for index.

#include "data/db/pick_list.h"

#include <QComboBox>
#include <QListWidget>

namespace db_widgets {

inline void clearList(QComboBox *list)
{
    list->clear();
}
inline void clearList(QListWidget *list)
{
    list->clear();
}

inline void addItem(QComboBox *list, const QString &text, const QString &id = {})
{
    list->addItem(text, id.isEmpty() ? QVariant() : QVariant(id));
}
inline void addItem(QListWidget *list, const QString &text, const QString &id = {})
{
    auto *item = new QListWidgetItem(text, list);
    if (!id.isEmpty()) item->setData(Qt::UserRole, id);
}

inline void selectItem(QComboBox *list, int index)
{
    list->setCurrentIndex(index);
}
inline void selectItem(QListWidget *list, int index)
{
    list->setCurrentRow(index);
}

template <class List> void fillList(List *list, const db::PickList &pick)
{
    if (pick.clear) clearList(list);
    const int first = list->count();
    for (const db::PickItem &item : pick.items)
        addItem(list, item.label, item.id);
    if (pick.select >= 0) selectItem(list, first + pick.select);
}

template <class Labels, class Ids> void fillLists(Labels *labels, Ids *ids, const db::PickList &pick)
{
    if (pick.clear) {
        clearList(labels);
        clearList(ids);
    }
    const int first = labels->count();
    for (const db::PickItem &item : pick.items) {
        addItem(labels, item.label, item.id);
        addItem(ids, item.id);
    }
    if (pick.select >= 0) selectItem(labels, first + pick.select);
}

// The wines of the tasting windows: labels, ids and sparkling marks in step.
template <class Labels, class Ids, class Flags>
void fillLists(Labels *labels, Ids *ids, Flags *flags, const db::PickList &pick)
{
    if (pick.clear) clearList(flags);
    fillLists(labels, ids, pick);
    for (const db::PickItem &item : pick.items)
        addItem(flags, item.flag);
}

} // namespace db_widgets
