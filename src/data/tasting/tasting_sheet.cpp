/*
 * Reads, stores and deletes tasting sheets in table Deg, found by owner and wine. ReadSheet is the
 * base: an id of 0 in its result means that no row exists, and SaveSheet uses this to choose
 * between update and insert. SaveSheet reads, writes and reads again within a single transaction.
 */
#include "data/tasting/tasting_sheet.h"

#include "data/core/errors.h"
#include "data/db/connection.h"
#include "data/db/stock_key.h"
#include "data/db/tasting_sheets.h"
#include "data/db/transaction.h"

namespace tasting {

namespace {

// Column names have two digits, Check01 to Check70, and serve both to build the query and to read
// its result.
QString markColumn(int n)
{
    return QStringLiteral("Check%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

bool SheetKey::complete() const
{
    return Cli_Id != 0 && Pay_Id != 0 && Ter_Id != 0 && Cat_Id != 0 && App_Id != 0 && Cru_Id != 0 &&
           Mil_Id != 0;
}

SheetKey KeyOf(const db::DegRow &sheet)
{
    SheetKey key;
    key.Cli_Id = sheet.Cli_Id;
    db::setWineIdentity(key, sheet);
    return key;
}

void PutKey(const SheetKey &key, db::DegRow &sheet)
{
    sheet.Cli_Id = key.Cli_Id;
    db::setWineIdentity(sheet, key);
}

db::DegRow ReadSheet(const SheetKey &key)
{
    core::ErrTable = QStringLiteral("Deg");
    QStringList marks;
    for (int n = 1; n <= kItems; ++n)
        marks << markColumn(n);
    // The column names are put into the text while the seven ids are bound to the question marks,
    // so their order must match the conditions. Sorting by id makes the choice stable: the lowest
    // id is used.
    const db::QueryRows rows =
        db::select(QStringLiteral("SELECT Deg_Id, DegMaj, %1 FROM Deg WHERE Cli_Id = ? AND Pay_Id = ? AND "
                                  "Ter_Id = ? AND Cat_Id = ? AND App_Id = ? AND Cru_Id = ? AND Mil_Id = ? "
                                  "ORDER BY Deg_Id")
                       .arg(marks.join(QStringLiteral(", "))),
                   {key.Cli_Id, key.Pay_Id, key.Ter_Id, key.Cat_Id, key.App_Id, key.Cru_Id, key.Mil_Id});
    db::DegRow sheet;
    // The blank record does not carry the key; a caller that wants to insert it must call PutKey
    // first.
    if (rows.count() == 0) return sheet;
    sheet.Deg_Id = rows.value(0, QStringLiteral("Deg_Id")).toInt();
    PutKey(key, sheet);
    for (int n = 1; n <= kItems; ++n)
        sheet.Check[n - 1] = rows.value(0, markColumn(n)).toBool();
    sheet.DegMaj = rows.value(0, QStringLiteral("DegMaj")).toString();
    return sheet;
}

db::DegRow SaveSheet(const SheetDraft &draft)
{
    const SheetKey &key = draft.key;
    db::Transaction transaction;
    core::ErrStep = QStringLiteral("Deg");
    db::DegRow sheet = ReadSheet(key);
    const bool stored = sheet.Deg_Id != 0;
    if (!stored) {
        PutKey(key, sheet);
        // Must be set here, as PutMarks leaves this mark out.
        sheet.Check[kUnshownItem - 1] = draft.check65;
    }
    PutMarks(draft.marks, sheet);
    if (stored)
        db::DegUpdateById(sheet);
    else
        sheet.Deg_Id = db::DegAddById(sheet);
    // Read back before the commit, so that the returned id and stamp are those the database holds.
    sheet = ReadSheet(key);
    transaction.commit();
    return sheet;
}

bool DeleteSheet(qint32 sheetId)
{
    db::Transaction transaction;
    core::ErrStep = QStringLiteral("Deg");
    const bool deleted = db::DegDeleteById(sheetId);
    transaction.commit();
    return deleted;
}

} // namespace tasting
