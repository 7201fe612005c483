#pragma once
// The statements of the connections, kept prepared between their runs: compiling a small
// statement costs more than running it, and a save runs the same dozen every time.

#include <QSqlDatabase>
#include <QString>

#include <memory>

struct sqlite3;
struct sqlite3_stmt;

namespace db {

struct KeptStatement;

// A prepared statement taken for one run, the caller's alone until it is given back (destroyed):
// reset and kept for the next run of the same text, or finalized if it failed or was not kept.
class StatementLease
{
public:
    StatementLease() = default;
    StatementLease(std::shared_ptr<KeptStatement> kept, bool fromCache);
    ~StatementLease();
    StatementLease(StatementLease &&other) noexcept;
    StatementLease &operator=(StatementLease &&) = delete;
    StatementLease(const StatementLease &) = delete;
    StatementLease &operator=(const StatementLease &) = delete;

    explicit operator bool() const { return bool(kept_); }
    sqlite3_stmt *statement() const;
    sqlite3 *handle() const;
    // The run went well: the statement may be run again. Without it, it is dropped.
    void succeeded() { succeeded_ = true; }

private:
    std::shared_ptr<KeptStatement> kept_;
    bool fromCache_ = false;
    bool succeeded_ = false;
};

// The statement `sql` of `db`, prepared once for each state of the rights (`rights`, which the
// rights check reads while it compiles a statement) and given to one run at a time: while a
// run holds it, another run of the same text gets a statement of its own. An empty lease for a
// statement that is not kept (only reads, writes and transaction control are; a statement that
// names its parameters is bound its own way), for a connection without the engine under it, or
// away from the program's main thread. A statement that cannot be compiled throws the query
// object's error.
StatementLease takeStatement(const QSqlDatabase &db, sqlite3 *handle, const QString &sql, int rights);

// Drops every kept statement: a connection opened, closed, attached or detached; one in use
// is finalized when its run gives it back.
void forgetStatements();
// Drops the kept statements of the connection on `handle` alone, before it closes.
void forgetStatementsOf(sqlite3 *handle);

} // namespace db
