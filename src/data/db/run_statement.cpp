/*
 * Compiles a statement directly on the SQLite engine under the main connection, binds its values
 * and reads its rows back as Qt values. The constructor takes the engine from the Qt driver, and
 * the destructor releases the compiled statement. bind() chooses the engine's call by the value's
 * type, while value() and text() do the reverse for the row in hand. Errors go through failure(),
 * so they carry the statement's text.
 */
#include "data/db/run_statement.h"

#include "data/db/connection.h"
#include "data/db/db_error.h"
#include "data/db/recordset.h"

#include <QSqlDriver>
#include <QSqlError>

#include <algorithm>

namespace db {

namespace {

sqlite3 *engineOf(const QSqlDatabase &db)
{
    const QVariant v = db.driver()->handle();
    // The type name is compared before the cast, because another driver's handle would be read as
    // the wrong kind of pointer.
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
        return *static_cast<sqlite3 *const *>(v.constData());
    throw DbError(5, QStringLiteral("The connection has no SQLite engine."));
}

// The error in hand, as the connection reports its errors.
DbError failure(sqlite3 *engine, int rc, const QString &sql)
{
    // The low byte is the primary result code: a unique constraint failure, 2067, is reported as
    // 19.
    return DbError::fromSql(QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(engine)),
                                      QSqlError::StatementError, QString::number(rc & 0xff)),
                            sql);
}

} // namespace

RunStatement::RunStatement(const QString &sql) : engine_(engineOf(MainConn())), sql_(sql)
{
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v3(engine_, text.constData(), int(text.size()), SQLITE_PREPARE_PERSISTENT,
                                      &stmt_, nullptr);
    if (rc != SQLITE_OK) {
        // The message belongs to the engine and the next call on it may replace it, so it is
        // copied before the statement is finalized.
        const DbError e = failure(engine_, rc, sql_);
        sqlite3_finalize(stmt_);
        throw e;
    }
}

RunStatement::~RunStatement()
{
    sqlite3_finalize(stmt_);
}

void RunStatement::bind(int at, const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
        sqlite3_bind_int64(stmt_, at, *static_cast<const int *>(value.constData()));
        return;
    case QMetaType::LongLong:
        sqlite3_bind_int64(stmt_, at, *static_cast<const qlonglong *>(value.constData()));
        return;
    case QMetaType::Bool:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        sqlite3_bind_int64(stmt_, at, value.toLongLong());
        return;
    case QMetaType::Double:
        sqlite3_bind_double(stmt_, at, *static_cast<const double *>(value.constData()));
        return;
    case QMetaType::UnknownType:
        sqlite3_bind_null(stmt_, at);
        return;
    case QMetaType::QString:
        bindValue(at, *static_cast<const QString *>(value.constData()));
        return;
    default: {
        // Types without a case of their own, dates for instance, go through their stored form as
        // text.
        const QString text = storedValue(value).toString();
        if (text.isNull())
            sqlite3_bind_null(stmt_, at);
        else
            bindText(at, text.toUtf8());
    }
    }
}

QVariant RunStatement::value(int column) const
{
    switch (sqlite3_column_type(stmt_, column)) {
    case SQLITE_INTEGER:
        return qlonglong(sqlite3_column_int64(stmt_, column));
    case SQLITE_FLOAT:
        return sqlite3_column_double(stmt_, column);
    case SQLITE_NULL:
        return {};
    default:
        return text(column);
    }
}

QString RunStatement::text(int column) const
{
    // A text of ASCII characters, which most are, is read as the engine keeps it; any other
    // through the engine's own conversion to UTF-16.
    const auto *utf8 = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, column));
    // Asked after sqlite3_column_text(), whose conversion may change the length. For NULL the
    // count is 0, and the empty range gives a null text.
    const int bytes = sqlite3_column_bytes(stmt_, column);
    if (std::all_of(utf8, utf8 + bytes, [](char c) { return uchar(c) < 0x80; }))
        return QString::fromLatin1(utf8, bytes);
    return QString(static_cast<const QChar *>(sqlite3_column_text16(stmt_, column)),
                   sqlite3_column_bytes16(stmt_, column) / int(sizeof(QChar)));
}

void RunStatement::fail(int rc)
{
    // The error is taken before the reset, which is itself a call on the engine.
    const DbError e = failure(engine_, rc, sql_);
    sqlite3_reset(stmt_);
    throw e;
}

} // namespace db
