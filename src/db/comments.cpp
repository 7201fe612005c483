/*
 * Finds, steps through and writes the rows of the table Cmnt over one recordset shared in
 * CmntState. Finds and steps set Status, 0 on a row and -1 on none, then call CmntRead, which
 * copies the row into the caller's record and its text into WineComment. CmntUpdate returns to the
 * bookmark kept by the last successful find or step, so one of these must come before it.
 * Additions, updates and deletions set DataDirty.
 */
#include "db/comments.h"

#include "core/errors.h"
#include "db/connection.h"
#include "db/stamp.h"

namespace db {

namespace {

const QString kTable = QStringLiteral("Cmnt");

void openIfNeeded()
{
    if (!CmntState.ready())
        CmntOpen();
}

// The same six ids serve as the search filter and, through writeKey, as the values written, so
// both stay in step.
Filter keyFilter(const CmntRow &rec)
{
    return {{QStringLiteral("Pay_Id"), rec.Pay_Id}, {QStringLiteral("Ter_Id"), rec.Ter_Id},
            {QStringLiteral("Cat_Id"), rec.Cat_Id}, {QStringLiteral("App_Id"), rec.App_Id},
            {QStringLiteral("Cru_Id"), rec.Cru_Id}, {QStringLiteral("Mil_Id"), rec.Mil_Id}};
}

// The six wine identities of the record into the current or new row.
void writeKey(Recordset &rs, const CmntRow &rec)
{
    for (const Condition &c : keyFilter(rec))
        rs.setValue(c.column, c.value);
}

void findWith(CmntRow &rec, const Filter &filter)
{
    core::ErrTable = kTable;
    openIfNeeded();
    Recordset &rs = CmntState.Rs;
    rs.clearFilter();
    if (CmntState.RowCount <= 0) {
        CmntState.Status = -1;
    } else {
        // The filter stays set after the find: a CmntNext that follows moves among the matching
        // rows only, until CmntFirst or another find clears it.
        rs.setFilter(filter);
        if (rs.recordCount() != 0) {
            CmntState.Status = 0;
            CmntState.Bookmark = rs.bookmark();
        } else {
            CmntState.Status = -1;
        }
    }
    // A failed find also blanks the record, including the ids searched for. A caller that goes on
    // to add the comment must keep them elsewhere or set them again.
    CmntRead(rec);
}

} // namespace

void CmntOpen()
{
    if (CmntState.ready())
        return;
    registerTableCloser(kTable, &CmntClose);
    if (!BaseOpen)
        zzInitmirl();
    CmntState.Rs.open(QStringLiteral("SELECT * FROM Cmnt"), {}, kTable, QStringLiteral("Com_Id"));
    CmntState.RowCount = CmntState.Rs.recordCount();
    CmntState.Status = CmntState.RowCount > 0 ? 0 : -1;
    CmntState.IsOpen = true;
}

void CmntClose()
{
    core::ErrTable = kTable;
    CmntState.close();
}

void CmntRead(CmntRow &rec)
{
    // With no current row, the record and WineComment are emptied together, so no text of an
    // earlier wine remains.
    if (CmntState.Status != 0) {
        rec = CmntRow{};
        WineComment.clear();
        return;
    }
    const Recordset &rs = CmntState.Rs;
    rec.Com_Id = rs.value(QStringLiteral("Com_Id")).toInt();
    rec.Pay_Id = rs.value(QStringLiteral("Pay_Id")).toInt();
    rec.Ter_Id = rs.value(QStringLiteral("Ter_Id")).toInt();
    rec.Cat_Id = rs.value(QStringLiteral("Cat_Id")).toInt();
    rec.App_Id = rs.value(QStringLiteral("App_Id")).toInt();
    rec.Cru_Id = rs.value(QStringLiteral("Cru_Id")).toInt();
    rec.Mil_Id = rs.value(QStringLiteral("Mil_Id")).toInt();
    WineComment = rs.value(QStringLiteral("ComLib")).toString();
    UnescapeApos(WineComment);
    rec.ComMaj = rs.value(QStringLiteral("ComMaj")).toString();
}

void CmntFirst(CmntRow &rec)
{
    core::ErrTable = kTable;
    openIfNeeded();
    CmntState.Rs.clearFilter();
    if (CmntState.RowCount <= 0) {
        CmntState.Status = -1;
    } else {
        CmntState.Rs.moveFirst();
        CmntState.Status = 0;
        CmntState.Bookmark = CmntState.Rs.bookmark();
    }
    CmntRead(rec);
}

void CmntNext(CmntRow &rec)
{
    core::ErrTable = kTable;
    openIfNeeded();
    Recordset &rs = CmntState.Rs;
    if (CmntState.RowCount <= 0) {
        CmntState.Status = -1;
    } else {
        rs.moveNext();
        if (rs.eof()) {
            CmntState.Status = -1;
        } else {
            CmntState.Status = 0;
            CmntState.Bookmark = rs.bookmark();
        }
    }
    CmntRead(rec);
}

void CmntFindId(CmntRow &rec)
{
    findWith(rec, {{QStringLiteral("Com_Id"), rec.Com_Id}});
}

void CmntFindKey(CmntRow &rec)
{
    findWith(rec, keyFilter(rec));
}

void CmntAdd(CmntRow &rec, const QString &text)
{
    core::ErrTable = kTable;
    openIfNeeded();
    Recordset &rs = CmntState.Rs;
    rs.addNew();
    writeKey(rs, rec);
    // An empty text leaves ComLib unset in the new row.
    if (!text.isEmpty())
        rs.setValue(QStringLiteral("ComLib"), text);
    rs.setValue(QStringLiteral("ComMaj"), currentStamp());
    rs.update();
    // The count must rise before the find below, which gives up at once when RowCount is 0: the
    // first comment of an empty table would not be found.
    ++CmntState.RowCount;
    rs.requery();
    // Finding the row again by its six ids gives the record its new Com_Id.
    CmntFindKey(rec);
    DataDirty = QStringLiteral("1");
}

void CmntUpdate(CmntRow &rec, const QString &text)
{
    core::ErrTable = kTable;
    Recordset &rs = CmntState.Rs;
    if (CmntState.Bookmark.isValid())
        rs.setBookmark(CmntState.Bookmark);
    if (!text.isEmpty())
        rs.setValue(QStringLiteral("ComLib"), text);
    writeKey(rs, rec);
    rs.setValue(QStringLiteral("ComMaj"), currentStamp());
    rs.update();
    // Reads the row back by Com_Id, so the record must carry the id of the row just rewritten.
    CmntFindId(rec);
    DataDirty = QStringLiteral("1");
}

void CmntDelete(CmntRow &rec)
{
    core::ErrTable = kTable;
    Recordset &rs = CmntState.Rs;
    rs.clearFilter();
    rs.setFilter({{QStringLiteral("Com_Id"), rec.Com_Id}});
    rs.deleteCurrent();
    rs.clearFilter();
    --CmntState.RowCount;
    if (rs.eof() && rs.bof()) {
        CmntState.RowCount = 0;
        CmntState.Status = -1;
    }
    rs.requery();
    DataDirty = QStringLiteral("1");
    OpenMda();
    NetLogin();
}

} // namespace db
