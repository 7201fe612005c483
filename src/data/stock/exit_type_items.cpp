/*
 * Walks the exit-type rows until the state is no longer 0, taking the shared db::TypSorLabel
 * before the next read replaces it.
 */
#include "data/stock/exit_type_items.h"

#include "data/db/exit_types.h"
#include "data/db/language_labels.h"
#include "data/db/reference_records.h"

namespace stock {

QList<ExitTypeItem> ExitTypeItems()
{
    QList<ExitTypeItem> items;
    db::TypSorRow row;
    db::TypSorFirst(row);
    while (db::TypSorState.Status == 0) {
        items.append({db::TypSorLabel.trimmed(), row.TSr_Id});
        db::TypSorNext(row);
    }
    return items;
}

} // namespace stock
