/*
 * Ties each reference kind to its name and to the queries that list its entries. fillKindList()
 * stores the enum value in each row and selectedKind() reads it back; the kind then selects the
 * list in entriesOf(), and selectedId() reads the entry picked from it. The lists hold the only
 * state passed between these steps.
 */
#include "windows/wines/reference_kinds.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/list_fillers.h"

#include <QListWidget>

namespace wines {

// The switch has no default, so a compiler that checks enum switches can point out a kind added
// without a name.
QString refKindName(db::RefKind kind)
{
    using db::RefKind;
    const char *key = "";
    switch (kind) {
    case RefKind::Country:
        key = "MMirl21992tit";
        break;
    case RefKind::Region:
        key = "MMirl20786tit";
        break;
    case RefKind::Colour:
        key = "MMirl20058tit";
        break;
    case RefKind::Appellation:
        key = "MMirl20060tit";
        break;
    case RefKind::Title:
        key = "MMirl20062tit";
        break;
    case RefKind::Article:
        key = "MMirl20066tit";
        break;
    case RefKind::Wine:
        key = "MMirl20064tit";
        break;
    case RefKind::Vintage:
        key = "MMirl20070tit";
        break;
    case RefKind::Container:
        key = "MMirl20068tit";
        break;
    case RefKind::ExitType:
        key = "MMirl20752tit";
        break;
    case RefKind::Grape:
        key = "MMirl22600tit";
        break;
    case RefKind::Supplier:
        key = "MMirl20754tit";
        break;
    case RefKind::SupplierType:
        key = "MMirl20756tit";
        break;
    case RefKind::Dish:
        key = "MMirl21410tit";
        break;
    case RefKind::DishType:
        key = "MMirl21412tit";
        break;
    case RefKind::Classification:
        key = "MMirl20788tit";
        break;
    case RefKind::Recipe:
        key = "MMirl21460tit";
        break;
    case RefKind::Rack:
        key = "MMirl21388tit";
        break;
    }
    return core::SharedText(QLatin1String(key));
}

// Kinds with separate queries choose by `unused`. Exit types, supplier types, classifications,
// dishes and dish types give one list whatever is asked, so for them Unused does not mean unused.
// Recipes and racks distinguish only the editor from the rest: Unused gives the same rows as All.
db::PickList entriesOf(db::RefKind kind, EntryList which)
{
    using db::RefKind;
    const bool unused = which == EntryList::Unused;
    switch (kind) {
    case RefKind::Country:
        return unused ? db::FillPaysUnused() : db::FillPaysId();
    case RefKind::Region:
        return unused ? db::FillTerroirUnused() : db::FillTerroirId();
    case RefKind::Colour:
        return unused ? db::FillCategUnused() : db::FillCategId();
    case RefKind::Appellation:
        return unused ? db::FillAppUnused() : db::FillAppId();
    case RefKind::Title:
        return unused ? db::FillTitreUnused() : db::FillTitreId();
    case RefKind::Article:
        return unused ? db::FillArtUnused() : db::FillArtId();
    case RefKind::Wine:
        return unused ? db::FillCruUnused() : db::FillCruId();
    case RefKind::Vintage:
        return unused ? db::FillMillUnused() : db::FillMillId();
    case RefKind::Container:
        return unused ? db::FillContUnused() : db::FillContId();
    case RefKind::Supplier:
        return unused ? db::FillFournisseurUnused() : db::FillFournisseurId();
    case RefKind::Grape:
        return unused ? db::FillCepageUnused() : db::FillCepageId();
    case RefKind::ExitType:
        return db::FillTypSorId();
    case RefKind::SupplierType:
        return db::FillTypFouId();
    case RefKind::Classification:
        return db::FillClassementId();
    case RefKind::Dish:
        return db::FillMetId();
    case RefKind::DishType:
        return db::FillTypMetId();
    case RefKind::Recipe:
        return which == EntryList::Editor ? db::FillMetId() : db::FillMetWithRec();
    case RefKind::Rack:
        return which == EntryList::Editor ? db::FillRngOfCliId() : db::FillRngId();
    }
    // Reached only by a value outside the enum, which yields an empty list.
    return {};
}

void fillKindList(QListWidget *list, const QVector<db::RefKind> &kinds)
{
    list->clear();
    for (const db::RefKind kind : kinds) {
        // Skipping a row shifts nothing, since the kind is read from the row's data and not from
        // its index.
        if (kind == db::RefKind::Rack && !core::PlanOn) continue;
        // Passing the list to the constructor appends the item and gives the list ownership, so
        // clear() deletes it on the next fill.
        auto *item = new QListWidgetItem(refKindName(kind), list);
        item->setData(Qt::UserRole, int(kind));
    }
}

// `kind` is left untouched on false, and callers pass it uninitialised, so the result must be
// tested first. The stored number is cast without a check, which holds for rows made by
// fillKindList().
bool selectedKind(const QListWidget *list, db::RefKind &kind)
{
    const QList<QListWidgetItem *> chosen = list->selectedItems();
    if (chosen.isEmpty()) return false;
    kind = db::RefKind(chosen.first()->data(Qt::UserRole).toInt());
    return true;
}

// Going through text accepts an id stored as a number or as a string: " 12 " gives 12. "12a" or an
// empty value gives false and sets `id` to 0, while a missing selection leaves `id` as it was.
bool selectedId(const QListWidget *list, qint32 &id)
{
    const QList<QListWidgetItem *> chosen = list->selectedItems();
    if (chosen.isEmpty()) return false;
    bool ok = false;
    id = chosen.first()->data(Qt::UserRole).toString().trimmed().toInt(&ok);
    return ok;
}

} // namespace wines
