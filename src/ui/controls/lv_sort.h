#pragma once
// LVSort: sorts a list by any of its columns, each column by a type of its own. For a
// typed column a key is written into the list's last column (a column of zero width that
// the window adds) and the list is sorted on it; clicking the sorted column again reverses
// the order. A column's sort type is the text of a number in its header's tag
// (setColumnTag); a column with an empty tag is not sortable.
//
// Sort types: 0 the column's own text; 1 text without a leading name prefix (what follows
// a non-breaking space) or elided article ("L'"); 2 and 3 whole numbers; 4 amounts;
// 5 dates; 6 times. Numbers sort by their value, negative ones first.

#include <QPointer>
#include <QString>

class QTreeWidget;

namespace frame {

// The tag of a column header (0-based column).
void setColumnTag(QTreeWidget *list, int column, const QString &tag);
QString columnTag(const QTreeWidget *list, int column);

class LVSort
{
public:
    // Sorted false switches the sorting off. Otherwise: the sorted column again reverses
    // the order; -1 builds the keys of the sorted column again; any other 1-based column
    // is sorted ascending by NewSortType. A type-4 cell that is neither blank nor a number
    // is an error, the sorting then staying off.
    void Sort(bool Sorted, qint16 NewSortIndex, qint32 NewSortType);
    // Binds the instance to the list and sorts it on column 1 as plain text.
    void SetUp(QTreeWidget *MyListView);
    // Sorts on column 1 by the type its header's tag gives (after the list was filled).
    void Init_LV();

    // The key written for a cell under a sort type.
    static QString FormatSortKey(const QString &text, qint32 type);

    qint16 sortColumn() const { return sortColumn_; }
    qint32 sortType() const { return sortType_; }
    qint32 sortOrder() const { return sortOrder_; }
    bool sorted() const { return sorted_; }

private:
    void sortRows();

    QPointer<QTreeWidget> list_;
    qint16 sortColumn_ = 0;
    qint32 sortType_ = 0;
    qint32 sortOrder_ = 0;
    qint16 row_ = 0;
    // The 0-based column the rows are sorted on, and whether the list keeps itself sorted.
    int sortKey_ = 0;
    bool sorted_ = false;
};

} // namespace frame
