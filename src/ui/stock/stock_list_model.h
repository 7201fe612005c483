#pragma once
// The rows of the stock list: a table model over the report lines, one row per line, its
// columns those of the column set (stock_list_columns.h), each cell's text made from the
// line when the view asks for it. The model sorts its rows by a column as the list sorter
// does: a new column ascending by its kind's sort type, the same column again reversed.

#include "data/stock/stock_list_columns.h"
#include "data/stock/stock_list_export.h"

#include <QAbstractTableModel>
#include <QVector>

namespace stock {

class StockListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    using QAbstractTableModel::QAbstractTableModel;

    // The lines (line 0 of the program-wide lines left out), the columns and what the cells
    // depend on; the rows follow the lines' order.
    void reset(const QVector<db::EtatLine> *lines, qsizetype first, const QVector<StockListColumn> &columns,
               const CellContext &context);
    void clear();

    // The 1-based index of the report line a row shows; 0 for no row.
    qint32 lineIndex(int row) const;
    const db::EtatLine *line(int row) const;
    const QVector<StockListColumn> &columns() const { return columns_; }
    const CellContext &context() const { return context_; }

    // Sorts on a 0-based column: ascending when it is not the sorted column, else reversed.
    void sortColumn(int column);
    // Sorts ascending on the first column, as if no column had been sorted.
    void sortFirstColumn();
    int sortedColumn() const { return sortedColumn_; }
    bool descending() const { return descending_; }

    // The list as it shows, for a workbook: the captions, then the rows in their order with
    // each cell's text; the quantities and prices as plain numbers (empty where the cell is
    // blank) in the number format that shows them alike.
    OutputTable shownTable(const QString &caption) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    void applySort(int column, bool descending);

    const QVector<db::EtatLine> *lines_ = nullptr;
    QVector<qint32> order_; // row -> index into *lines_
    QVector<StockListColumn> columns_;
    CellContext context_;
    int sortedColumn_ = -1;
    bool descending_ = false;
};

} // namespace stock
