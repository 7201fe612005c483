#pragma once
// The rows the rack wizard gives a layout: those its cell step starts from, and the finished
// layout it stores when no cell is switched off or on.

#include "data/racks/rack_layout.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

namespace racks {

// The rows a layout that holds none yet starts from: every place free on a plain grid; on a
// fixed model every cell switched off but those of the cell file (a place, or a cell of the
// model that is none). False when that file cannot be used.
bool FreshWizardRows(const RngLayoutHeader &header, const QString &cellFile, QVector<RngLayoutRow> &rows);

// The bytes the wizard stores for a rack whose first step gave `header`, its cells left as
// the cell step offers them: labelled, the first row shifted when asked, offset and labelled
// again as the preview draws them, at phase 3. Nothing when the cell file cannot be used.
std::optional<QByteArray> WizardLayout(RngLayoutHeader header, const QString &cellFile);

} // namespace racks
