/*
 * Does the cursor work behind RecordTable's verbs on a table's state: opening, moving, filtering,
 * stamping and counting out deleted rows. Moves and searches report through Status, 0 on a row and
 * -1 on none, and Bookmark holds the row to which updates and deletes return. A miss leaves
 * Bookmark on the earlier row, so callers need to look at Status before they change anything.
 */
#include "data/db/table_gateway.h"

#include "data/core/errors.h"
#include "data/db/stamp.h"

namespace db::gateway {

void setContext(const QString &word)
{
    if (!word.isEmpty()) core::ErrTable = word;
}

void openRows(TableState &st, const QString &table, const QString &idColumn, const QString &query,
              const QVariantList &values, void (*close)())
{
    if (close) registerTableCloser(table, close);
    st.Rs.open(query, values, table, idColumn);
    // Rows read whole at the opening are counted at once; others when the count is asked for.
    if (st.Rs.holdsEveryRow())
        st.RowCount = st.Rs.recordCount();
    else
        st.RowCount.countLater();
    st.Status = st.RowCount > 0 ? 0 : -1;
    // Set last, so an exception during the opening does not leave the table marked open.
    st.IsOpen = true;
}

void closeRows(TableState &st, bool cancelEdit)
{
    if (st.IsOpen && cancelEdit) st.Rs.cancelUpdate();
    st.close();
}

void moveFirst(TableState &st)
{
    st.Rs.clearFilter();
    if (st.RowCount <= 0) {
        st.Status = -1;
        return;
    }
    st.Rs.moveFirst();
    st.Status = 0;
    st.Bookmark = st.Rs.bookmark();
}

void moveNext(TableState &st, NextMode mode, bool keepBookmark)
{
    Recordset &rs = st.Rs;
    if (mode == NextMode::FromBookmark) rs.clearFilter();
    if (st.RowCount <= 0 || (mode == NextMode::StopAtEnd && rs.eof())) {
        st.Status = -1;
        return;
    }
    if (mode == NextMode::FromBookmark) rs.setBookmark(st.Bookmark);
    rs.moveNext();
    if (rs.eof()) {
        // Bookmark stays on the last row reached: after A, B, C it still names C, and FromBookmark
        // would go on from there.
        st.Status = -1;
        return;
    }
    st.Status = 0;
    if (keepBookmark) st.Bookmark = rs.bookmark();
}

bool mayHoldRows(const TableState &st, bool countAll)
{
    return (countAll ? st.Rs.recordCount() > 0 : st.RowCount > 0) || inTransaction();
}

void filterRows(TableState &st, const Filter &filter)
{
    st.Rs.setFilter(filter);
    takeFirstMatch(st);
}

void takeFirstMatch(TableState &st)
{
    // The count covers the filtered rows only. No move follows, so the cursor must already stand
    // on the first match.
    if (st.Rs.recordCount() == 0) {
        st.Status = -1;
        return;
    }
    st.Status = 0;
    st.Bookmark = st.Rs.bookmark();
}

void takeLastMatch(TableState &st)
{
    st.Rs.moveLast();
    st.Bookmark = st.Rs.bookmark();
}

void returnToBookmark(TableState &st)
{
    if (st.Bookmark.isValid()) st.Rs.setBookmark(st.Bookmark);
}

void writeStamp(Recordset &rs, const QString &column)
{
    SetMajStamp();
    rs.setValue(column, StampDate + StampTime);
}

void deleteCurrent(TableState &st, bool reconnect)
{
    st.Rs.deleteCurrent();
    afterDelete(st, reconnect);
}

void afterDelete(TableState &st, bool reconnect)
{
    Recordset &rs = st.Rs;
    // Dropped before the end tests, since a filter on the deleted row's id would make a table with
    // other rows look empty.
    rs.clearFilter();
    --st.RowCount;
    if (rs.eof() && rs.bof()) {
        st.RowCount = 0;
        st.Status = -1;
    }
    rs.requery();
    markChanged();
    // Comes last because reopening the connection closes every table, this one included.
    if (reconnect) {
        OpenMda();
        NetLogin();
    }
}

void markChanged()
{
    DataDirty = QStringLiteral("1");
}

QVariant nullAs(const QVariant &v, const QVariant &ifNull)
{
    return v.isNull() ? ifNull : v;
}

} // namespace db::gateway
