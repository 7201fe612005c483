#pragma once
// Errors of the data layer. Numbers follow the ones the windows already know from the
// original data provider, so that their error handling keeps its meaning.

#include "data/core/error.h"

class QSqlError;

namespace db {

namespace dberr {
inline constexpr qint32 Failed = -2147467259;           // 0x80004005: statement failed, key violated
inline constexpr qint32 PermissionDenied = -2147217911; // 0x80040E09: the user may not write
inline constexpr qint32 RowNotFound = -2147217864;      // 0x80040E38: row changed or deleted meanwhile
inline constexpr qint32 NoCurrentRecord = 3021;         // BOF or EOF, or the current row was deleted
inline constexpr qint32 ItemNotFound = 3265;            // no column of that name
inline constexpr qint32 ObjectClosed = 3704;            // the recordset is closed
inline constexpr qint32 InvalidBookmark = 3159;
inline constexpr qint32 NotUpdatable = 3251; // the rows cannot be written
} // namespace dberr

class DbError : public core::Error
{
public:
    using core::Error::Error;
    // An error of SQLite, with its own text.
    static DbError fromSql(const QSqlError &e, const QString &context = {});
};

// True when SQLite refused a write for want of room or of the right to write: a full disk,
// a database file or folder that is read-only.
bool writeRefusedByDisk(const core::Error &e);

} // namespace db
