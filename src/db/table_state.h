#pragma once
// The bookkeeping the record layer keeps for each table: its cached rows, whether they
// are open, the status of the last positioning (0 on a row, -1 none), the family's own
// row count, and the bookmark of the last row reached.

#include "db/recordset.h"

#include <QVariant>

namespace db {

struct TableState
{
    Recordset Rs;
    bool IsOpen = false;
    qint16 Status = -1;
    qint32 RowCount = 0;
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
