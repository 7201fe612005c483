/*
 * Serves a stored InvTable to Qt's views as a flat, read-only grid; setTable replaces the whole
 * table and resets the model.
 */
#include "data/reports/inventory_table_model.h"

namespace reports {

void InvTableModel::setTable(InvTable table)
{
    // The replacement must stay between the two reset calls, which make the views drop their
    // indexes and read the new counts.
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

int InvTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells have no children.
    return parent.isValid() ? 0 : int(table_.rows.size());
}

int InvTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(table_.columns.size());
}

QVariant InvTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid()) return {};
    // value() gives an empty text if a row has fewer cells than there are columns.
    if (role == Qt::DisplayRole) return table_.rows.at(index.row()).value(index.column());
    if (role == Qt::TextAlignmentRole)
        return int((table_.columns.at(index.column()).right ? Qt::AlignRight : Qt::AlignLeft) |
                   Qt::AlignVCenter);
    return {};
}

QVariant InvTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= table_.columns.size()) return {};
    if (role == Qt::DisplayRole) return table_.columns.at(section).heading;
    if (role == Qt::TextAlignmentRole)
        return int((table_.columns.at(section).right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    return {};
}

} // namespace reports
