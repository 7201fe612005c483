#pragma once
// The inventory's table as the window's list shows it: its headings, alignments and rows.

#include "data/reports/inventory_table.h"

#include <QAbstractTableModel>

namespace reports {

class InvTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setTable(InvTable table);
    const InvTable &table() const { return table_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    InvTable table_;
};

} // namespace reports
