#pragma once
// The bookkeeping the record layer keeps for each table: its cached rows, whether they
// are open, the status of the last positioning (0 on a row, -1 none), the family's own
// row count, and the bookmark of the last row reached.

#include "data/db/recordset.h"

#include <QVariant>

namespace db {

// The family's row count. Opening rows of many does not count them: the count is taken
// from the rows when it is first asked for, and a test against no rows or one row asks
// only whether there is a row. Until then the verbs' adds and deletes need no adjusting,
// as the rows counted later hold them.
class RowTally
{
public:
    explicit RowTally(const Recordset &rows) : rows_(rows) {}
    RowTally(const RowTally &) = delete;
    RowTally &operator=(const RowTally &) = delete;

    RowTally &operator=(qint32 count)
    {
        count_ = count;
        known_ = true;
        return *this;
    }
    // Counted later, from the rows as they will then be.
    void countLater()
    {
        known_ = false;
        anyRow_ = -1;
    }
    operator qint32() const { return value(); }
    RowTally &operator++()
    {
        if (known_)
            ++count_;
        else
            anyRow_ = 1;
        return *this;
    }
    RowTally &operator--()
    {
        if (known_)
            --count_;
        else
            anyRow_ = -1;
        return *this;
    }

    friend bool operator==(const RowTally &t, qint32 n) { return n == 0 ? !t.anyRow() : t.value() == n; }
    friend bool operator!=(const RowTally &t, qint32 n) { return !(t == n); }
    friend bool operator>(const RowTally &t, qint32 n) { return n == 0 ? t.anyRow() : t.value() > n; }
    friend bool operator<=(const RowTally &t, qint32 n) { return !(t > n); }
    friend bool operator>=(const RowTally &t, qint32 n) { return n == 1 ? t.anyRow() : t.value() >= n; }
    friend bool operator<(const RowTally &t, qint32 n) { return !(t >= n); }

private:
    qint32 value() const
    {
        if (!known_) {
            count_ = rows_.queryCount();
            known_ = true;
        }
        return count_;
    }
    bool anyRow() const
    {
        if (known_) return count_ > 0;
        if (anyRow_ < 0) anyRow_ = rows_.queryHasRows() ? 1 : 0;
        return anyRow_ == 1;
    }

    const Recordset &rows_;
    mutable qint32 count_ = 0;
    mutable bool known_ = true;
    mutable int anyRow_ = -1; // while not counted: 1 a row, 0 none, -1 not asked yet
};

struct TableState
{
    Recordset Rs;
    bool IsOpen = false;
    qint16 Status = -1;
    RowTally RowCount{Rs};
    QVariant Bookmark;

    // True while the cached rows can be used (a rollback or reconnection closes them).
    bool ready() const { return IsOpen && Rs.isOpen(); }
    void close()
    {
        Rs.close();
        IsOpen = false;
    }
};

// Apostrophes of labels are stored as "#" and read back as apostrophes.
inline void EscapeApos(QString &text)
{
    text.replace(u'\'', u'#');
}
inline void UnescapeApos(QString &text)
{
    text.replace(u'#', u'\'');
}

// A text column written from a record field: the trimmed text, or blanks of the column's
// width when it is blank.
inline QString storedText(const QString &text, int width)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? QString(width, u' ') : t;
}

} // namespace db
