#pragma once
// The consolidation of the reports by criteria: every run of consecutive report lines
// that agree on the criteria becomes one line holding the group's descriptive fields, its
// total quantity and its purchase and sale values (quantity times unit price, summed).

#include "data/db/report_lines.h"

#include <QStringList>

namespace stock {

// The lines, in their order, merged run by run. A criterion is named by the first 14
// characters of its entry, trimmed, equal to a shared caption (date, country, region,
// classification, storage place, supplier, colour, appellation, wine, vintage, container,
// exit type); other entries name none. Lines agree when each criterion's field is equal,
// blanks around it aside. The fields of the criteria are taken from each group's first
// line, as are its date, storage place and ids; the others stay blank.
QVector<db::EtatLine> MergeEtatLines(const QVector<db::EtatLine> &lines, const QStringList &criteria);

} // namespace stock
