#pragma once
// A statement compiled once for a long run of rows (an import) on the main connection's engine,
// its values bound by position at each run: binding through a query object names a placeholder
// for every value, which costs a row more than its writes. The engine's rights check applies all
// the same, when the statement is compiled.

#include "data/core/control_characters.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QVariant>

#include <sqlite3.h>

#include <cstring>
#include <vector>

namespace db {

class RunStatement
{
public:
    // Compiles `sql`; throws DbError as the connection reports a statement it cannot compile.
    explicit RunStatement(const QString &sql);
    ~RunStatement();
    RunStatement(const RunStatement &) = delete;
    RunStatement &operator=(const RunStatement &) = delete;

    // A run bound value by value: start(), bind() every parameter, then exec(); its first
    // row, if any, is then read through next() and value().
    void start()
    {
        sqlite3_reset(stmt_);
        texts_.clear();
    }
    void bindNull(int at) { sqlite3_bind_null(stmt_, at); }
    // As the connection binds them: a null text or an empty value as NULL; a text as the
    // record layer stores every text, without its control characters, so that a value is
    // also looked up as it is stored.
    void bind(int at, const QVariant &value);
    void bindValue(int at, const QVariant &value) { bind(at, value); }
    void bindValue(int at, qint32 value) { sqlite3_bind_int64(stmt_, at, value); }
    void bindValue(int at, bool value) { sqlite3_bind_int64(stmt_, at, value ? 1 : 0); }
    void bindValue(int at, double value) { sqlite3_bind_double(stmt_, at, value); }
    void bindValue(int at, const QString &text)
    {
        if (text.isNull())
            sqlite3_bind_null(stmt_, at);
        else if (!bindAscii(at, text))
            bindText(at, core::withoutControlCharacters(text, core::Lines::Several).toUtf8());
    }
    // Runs it with these numbers and texts, bound as bind() binds them.
    template <class... Values> RunStatement &with(const Values &...values)
    {
        start();
        int at = 0;
        (bindValue(++at, values), ...);
        return exec();
    }
    // A text in UTF-8, kept until the next run.
    void bindText(int at, QByteArray utf8)
    {
        texts_.append(std::move(utf8));
        bindStatic(at, texts_.last());
    }
    // A text in UTF-8 that lives as long as the statement. A text without a NUL is bound as
    // ending at the NUL that follows the bytes of every QByteArray: the engine then need not
    // copy it to end it so when a function reads it (the checks of the text columns' lengths).
    void bindStatic(int at, const QByteArray &utf8)
    {
        const bool ended = std::memchr(utf8.constData(), 0, size_t(utf8.size())) == nullptr;
        sqlite3_bind_text(stmt_, at, utf8.constData(), ended ? -1 : int(utf8.size()), SQLITE_STATIC);
    }
    RunStatement &exec()
    {
        done_ = true;
        firstRow_ = step();
        done_ = !firstRow_;
        return *this;
    }

    // The next row; false past the last. A statement that is done is not stepped again: the
    // engine would run it anew.
    bool next()
    {
        if (firstRow_) {
            firstRow_ = false;
            return true;
        }
        if (done_) return false;
        done_ = true; // until the step tells otherwise, for a step that fails
        const bool row = step();
        done_ = !row;
        return row;
    }

    // A column of the row in hand: a number, a text, or nothing for NULL.
    QVariant value(int column) const;
    // The engine's type of a column of the row in hand: SQLITE_INTEGER, SQLITE_TEXT ...
    int type(int column) const { return sqlite3_column_type(stmt_, column); }
    // A column as a whole number of 64 bits, as the engine gives it.
    qint64 integer(int column) const { return sqlite3_column_int64(stmt_, column); }
    // A text column as a text, read as value() reads it; a null text for NULL.
    QString text(int column) const;
    // A text column's bytes as the engine keeps them, until the row's next reading.
    QByteArrayView utf8(int column) const
    {
        const auto *at = reinterpret_cast<const char *>(sqlite3_column_text(stmt_, column));
        return QByteArrayView(at, sqlite3_column_bytes(stmt_, column));
    }
    // The same as a whole number, as value(column).toInt() gives it.
    qint32 wholeNumber(int column) const
    {
        if (sqlite3_column_type(stmt_, column) == SQLITE_INTEGER)
            return qint32(sqlite3_column_int64(stmt_, column));
        return value(column).toInt();
    }

    // Ends the reading: the statement holds nothing of the file until its next run.
    void finish()
    {
        firstRow_ = false;
        done_ = true;
        sqlite3_reset(stmt_);
    }

    qint64 lastInsertId() const { return sqlite3_last_insert_rowid(engine_); }

private:
    // A text of ASCII characters without a control character, which most texts are, bound from
    // the parameter's own buffer, kept from run to run: false for any other text.
    bool bindAscii(int at, const QString &text)
    {
        if (size_t(at) > ascii_.size()) ascii_.resize(size_t(at));
        QByteArray &bytes = ascii_[size_t(at) - 1];
        bytes.resize(text.size());
        char *out = bytes.data();
        for (const QChar c : text) {
            const char16_t u = c.unicode();
            if (u >= 0x80 || core::isControlCharacter(u, core::Lines::Several)) return false;
            *out++ = char(u);
        }
        bindStatic(at, bytes);
        return true;
    }

    // A row: true; done: false; else the error is thrown.
    bool step()
    {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        fail(rc);
    }
    // Throws the error in hand, as the connection reports its errors, the statement reset.
    [[noreturn]] void fail(int rc);

    sqlite3 *engine_;
    QString sql_;
    sqlite3_stmt *stmt_ = nullptr;
    // The texts bound by the run in hand: the engine reads them where they are.
    QList<QByteArray> texts_;
    std::vector<QByteArray> ascii_;
    bool firstRow_ = false;
    bool done_ = true;
};

} // namespace db
