/*
 * Shows report lines as table rows through an index list, so sorting rearranges that list and
 * leaves the lines themselves in place. A reset takes the lines, columns and cell context and
 * forgets the sort; cells, header, sort and workbook table then work from that state. The lines
 * are held by pointer, not copied: their vector has to outlive its use here and keep its size
 * until the next reset or clear.
 */
#include "ui/stock/stock_list_model.h"

#include "ui/controls/lv_sort.h"

#include <QCollator>
#include <QCollatorSortKey>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>

namespace stock {

void StockListModel::reset(const QVector<db::EtatLine> *lines, qsizetype first,
                           const QVector<StockListColumn> &columns, const CellContext &context)
{
    beginResetModel();
    lines_ = lines;
    columns_ = columns;
    context_ = context;
    const qsizetype count = lines ? std::max<qsizetype>(0, lines->size() - first) : 0;
    order_.resize(count);
    std::iota(order_.begin(), order_.end(), qint32(first));
    sortedColumn_ = -1;
    descending_ = false;
    endResetModel();
}

void StockListModel::clear()
{
    // The context is kept, so only the lines, the columns and the sort state go.
    reset(nullptr, 0, {}, context_);
}

// As 0 stands for no row, the first index given to reset has to be 1 or more. After a reset from 1
// with three rows, row 2 gives 3 and row 3 gives 0.
qint32 StockListModel::lineIndex(int row) const
{
    return row >= 0 && row < order_.size() ? order_.at(row) : 0;
}

const db::EtatLine *StockListModel::line(int row) const
{
    const qint32 i = lineIndex(row);
    return i > 0 && lines_ && i < lines_->size() ? &lines_->at(i) : nullptr;
}

int StockListModel::rowCount(const QModelIndex &parent) const
{
    // A table's cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(order_.size());
}

int StockListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(columns_.size());
}

QVariant StockListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.column() >= columns_.size()) return {};
    const ColumnKind kind = columns_.at(index.column()).kind;
    if (role == Qt::TextAlignmentRole) {
        const Qt::Alignment side = columnKindInfo(kind).rightAligned ? Qt::AlignRight : Qt::AlignLeft;
        return QVariant::fromValue(side | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
    const db::EtatLine *l = line(index.row());
    if (!l) return {};
    // The tooltip gets the same text as the cell, which keeps a value readable where its column is
    // too narrow.
    const QString text = listValue(*l, kind, context_);
    // The first column's text stands two blanks from the edge.
    return index.column() == 0 ? QStringLiteral("  ") + text.trimmed() : text;
}

OutputTable StockListModel::shownTable(const QString &caption) const
{
    OutputTable t;
    t.caption = caption;
    for (const StockListColumn &c : columns_) {
        OutputColumn o;
        o.caption = c.caption;
        if (c.kind == ColumnKind::Quantity) {
            o.kind = OutputKind::Quantity;
            o.numberFormat = QStringLiteral("0");
        } else if (isNumberColumn(c.kind)) {
            o.kind = OutputKind::Amount;
            o.numberFormat = context_.decimals ? QStringLiteral("0.00") : QStringLiteral("0");
        }
        t.columns.append(o);
    }
    t.rows.reserve(rowCount());
    for (int r = 0; r < rowCount(); ++r) {
        const db::EtatLine *l = line(r);
        QStringList row;
        for (int c = 0; c < columns_.size(); ++c) {
            // A row whose line cannot be found still gets one cell per column, empty through
            // data(), so the cells stay in step with the captions.
            if (!l || !isNumberColumn(columns_.at(c).kind)) {
                row.append(data(index(r, c)).toString());
                continue;
            }
            const std::optional<double> n = listNumber(*l, columns_.at(c).kind, context_);
            // The number is written with a point as decimal sign whatever the user's locale, and
            // up to 15 significant digits: 12.5 gives "12.5".
            row.append(n ? QString::number(*n, 'g', 15) : QString());
        }
        t.rows.append(row);
    }
    return t;
}

QVariant StockListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_.size()) return {};
    if (role == Qt::DisplayRole) return columns_.at(section).caption;
    if (role == Qt::TextAlignmentRole) {
        const bool right = columnKindInfo(columns_.at(section).kind).rightAligned;
        return QVariant::fromValue((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    return {};
}

void StockListModel::sortColumn(int column)
{
    if (column < 0 || column >= columns_.size()) return;
    applySort(column, column == sortedColumn_ ? !descending_ : false);
}

void StockListModel::sortFirstColumn()
{
    if (columns_.isEmpty()) return;
    applySort(0, false);
}

void StockListModel::applySort(int column, bool descending)
{
    const ColumnKind kind = columns_.at(column).kind;
    const ColumnSort sort = columnKindInfo(kind).sort;
    const bool sameColumn = column == sortedColumn_;
    sortedColumn_ = column;
    descending_ = descending;
    if (!lines_) return;
    // The rows move; the columns and their widths stay.
    Q_EMIT layoutAboutToBeChanged();
    if (sameColumn) {
        // The same column again: its rows in the reverse order, equal rows keeping theirs.
        std::reverse(order_.begin(), order_.end());
        // The early exit has to close the layout change too, or attached views would be left
        // waiting for its end.
        Q_EMIT layoutChanged();
        return;
    }
    struct Key
    {
        std::optional<double> number;
        QCollatorSortKey text;
    };
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Each row's key is made once, before sorting, because building texts and collation keys in
    // every comparison would be slow.
    std::vector<std::pair<qint32, Key>> keys;
    keys.reserve(order_.size());
    for (const qint32 i : std::as_const(order_)) {
        const db::EtatLine &l = lines_->at(i);
        std::optional<double> number;
        QString text;
        switch (kind) {
        case ColumnKind::Quantity:
            number = l.QtéCnt;
            break;
        case ColumnKind::PurchasePrice:
            number = lineFigures(l, context_).purchaseShown;
            break;
        case ColumnKind::SalePrice:
            number = lineFigures(l, context_).saleShown;
            break;
        case ColumnKind::Date:
            // The time of day is dropped: 45000.25 and 45000.75 both become 45000 and count as
            // equal.
            number = std::floor(l.Date);
            break;
        default:
            text = listValue(l, kind, context_).trimmed();
            if (sort == ColumnSort::TextWithoutArticle) text = frame::LVSort::FormatSortKey(text, 1);
        }
        keys.push_back({i, Key{number, collator.sortKey(text)}});
    }
    const auto less = [&](const std::pair<qint32, Key> &a, const std::pair<qint32, Key> &b) {
        // A missing number counts as 0, so it ties with a real 0 and comes before 12.5. Two rows
        // without numbers fall through to their texts, which are empty in number columns and so
        // equal.
        if (a.second.number || b.second.number)
            return a.second.number.value_or(0) < b.second.number.value_or(0);
        return a.second.text.compare(b.second.text) < 0;
    };
    // Stability matters: the keys were gathered in the current row order, so ties keep the
    // previous sort. Sorting by date and then by colour lists each colour's rows by date.
    std::stable_sort(keys.begin(), keys.end(), less);
    for (size_t r = 0; r < keys.size(); ++r)
        order_[qsizetype(r)] = keys.at(r).first;
    if (descending) std::reverse(order_.begin(), order_.end());
    Q_EMIT layoutChanged();
}

} // namespace stock
