/*
 * Builds a rack's rows from its header and, for a finished layout, labels, offsets and encodes
 * them.
 */
#include "data/racks/rack_wizard_layout.h"

#include "data/racks/rack_layout_codec.h"
#include "data/racks/rack_model_files.h"
#include "data/racks/rack_plan_layout.h"

namespace racks {

bool FreshWizardRows(const RngLayoutHeader &header, const QString &cellFile, QVector<RngLayoutRow> &rows)
{
    const bool fixed = IsFixedModel(header.Model);
    rows = FreshRngRows(header.Rows, header.Cols, fixed ? kNoPlace : kFreePlace);
    if (!fixed) return true;
    const std::optional<QVector<ModelCell>> cells = ReadCellFile(cellFile);
    return cells && SeedRowsFromModelCells(rows, *cells);
}

std::optional<QByteArray> WizardLayout(RngLayoutHeader header, const QString &cellFile)
{
    QVector<RngLayoutRow> rows;
    // The size is tested first, so no row is built for a bad one, and the access to rows[0] below
    // relies on there being at least one row.
    if (header.Rows < 1 || header.Rows > kRngMaxRows || header.Cols < 1 || header.Cols > kRngMaxCols ||
        !FreshWizardRows(header, cellFile, rows))
        return std::nullopt;
    BuildRowLabels(header, rows);
    // Must come before ApplyRowOffsets, which derives the other rows from row 0: a start of 150 in
    // a staggered rack gives 150, 0, 150.
    if (header.FirstRowShifted == 1) rows[0].XOffset = header.Staggered == 1 ? 150 : 0;
    ApplyRowOffsets(header, rows);
    RelabelPlanRows(header, rows);
    header.Phase = 3;
    return EncodeRngLayout(header, &rows);
}

} // namespace racks
