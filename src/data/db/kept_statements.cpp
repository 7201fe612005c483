#include "data/db/kept_statements.h"

#include "data/db/db_error.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlResult>
#include <QThread>

#include <sqlite3.h>

namespace db {

// The statement belongs to a query object of its connection, which the driver finalizes when the
// connection closes, wherever it is closed: a statement left alive would keep the file open.
struct KeptStatement
{
    QSqlQuery query;
    sqlite3_stmt *statement = nullptr;
    bool inUse = false;
    quint64 lastUse = 0;
};

namespace {

// Enough for the statements of the windows' saves and reads, few enough to scan when one goes.
constexpr int kKept = 100;

struct Key
{
    sqlite3 *handle = nullptr;
    int rights = 0;
    QString sql;
    bool operator==(const Key &) const = default;
};

size_t qHash(const Key &key, size_t seed = 0)
{
    return qHashMulti(seed, key.handle, key.rights, key.sql);
}

struct Cache
{
    QHash<Key, std::shared_ptr<KeptStatement>> kept;
    quint64 clock = 0;
};

Cache &cache()
{
    // Never destroyed with the program's statics, after the driver that finalizes its statements:
    // emptied when the application object goes.
    static Cache *const c = [] {
        qAddPostRoutine(forgetStatements);
        return new Cache;
    }();
    return *c;
}

// False once the driver finalized the statement (its connection closed).
bool stillPrepared(const KeptStatement &kept)
{
    const QSqlResult *result = kept.query.result();
    if (!result) return false;
    const QVariant handle = result->handle();
    return handle.isValid() && qstrcmp(handle.typeName(), "sqlite3_stmt*") == 0 &&
           *static_cast<sqlite3_stmt *const *>(handle.constData()) == kept.statement;
}

bool isKeptVerb(QStringView word)
{
    for (QStringView verb : {u"SELECT", u"INSERT", u"UPDATE", u"DELETE", u"REPLACE", u"WITH", u"BEGIN",
                             u"COMMIT", u"END", u"SAVEPOINT", u"RELEASE", u"ROLLBACK"}) {
        if (word.compare(verb, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

// Reads, writes and transaction control, whose compiled form reads the schema only as the engine
// checks it: a pragma or an attachment compiles values of the moment into the statement.
bool kept(const QString &sql)
{
    // Named parameters are bound the query object's own way.
    if (sql.contains(u':') || sql.contains(u'@') || sql.contains(u'$')) return false;
    qsizetype start = 0;
    while (start < sql.size() && sql.at(start).isSpace())
        ++start;
    qsizetype end = start;
    while (end < sql.size() && sql.at(end).isLetter())
        ++end;
    return isKeptVerb(QStringView(sql).mid(start, end - start));
}

bool onMainThread()
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

// The least recently used statement that no run holds goes.
void makeRoom(Cache &c)
{
    if (c.kept.size() < kKept) return;
    auto oldest = c.kept.end();
    for (auto it = c.kept.begin(); it != c.kept.end(); ++it) {
        if (!it.value()->inUse && (oldest == c.kept.end() || it.value()->lastUse < oldest.value()->lastUse))
            oldest = it;
    }
    if (oldest != c.kept.end()) c.kept.erase(oldest);
}

} // namespace

StatementLease::StatementLease(std::shared_ptr<KeptStatement> kept, bool fromCache)
    : kept_(std::move(kept)), fromCache_(fromCache)
{
    kept_->inUse = true;
}

StatementLease::StatementLease(StatementLease &&other) noexcept
    : kept_(std::move(other.kept_)), fromCache_(other.fromCache_), succeeded_(other.succeeded_)
{}

StatementLease::~StatementLease()
{
    if (!kept_) return;
    kept_->inUse = false;
    if (!stillPrepared(*kept_)) return;
    sqlite3_reset(kept_->statement);
    sqlite3_clear_bindings(kept_->statement);
    if (succeeded_ || !fromCache_) return;
    // A statement that failed is compiled anew next time.
    Cache &c = cache();
    for (auto it = c.kept.begin(); it != c.kept.end(); ++it) {
        if (it.value() == kept_) {
            c.kept.erase(it);
            break;
        }
    }
}

sqlite3_stmt *StatementLease::statement() const
{
    return kept_ ? kept_->statement : nullptr;
}

sqlite3 *StatementLease::handle() const
{
    return kept_ ? sqlite3_db_handle(kept_->statement) : nullptr;
}

StatementLease takeStatement(const QSqlDatabase &db, sqlite3 *handle, const QString &sql, int rights)
{
    if (!handle || !kept(sql) || !onMainThread()) return {};
    Cache &c = cache();
    Key key{handle, rights, sql};
    bool keep = true;
    if (const auto it = c.kept.find(key); it != c.kept.end()) {
        KeptStatement &found = *it.value();
        if (!stillPrepared(found)) {
            c.kept.erase(it);
        } else if (found.inUse || sqlite3_stmt_busy(found.statement)) {
            // Still running (a read inside a read): this run gets a statement of its own.
            keep = false;
        } else {
            found.lastUse = ++c.clock;
            return StatementLease(it.value(), true);
        }
    }
    auto fresh = std::make_shared<KeptStatement>();
    fresh->query = QSqlQuery(db);
    if (!fresh->query.prepare(sql)) throw DbError::fromSql(fresh->query.lastError(), sql);
    const QSqlResult *result = fresh->query.result();
    const QVariant prepared = result ? result->handle() : QVariant();
    if (!prepared.isValid() || qstrcmp(prepared.typeName(), "sqlite3_stmt*") != 0) return {};
    fresh->statement = *static_cast<sqlite3_stmt *const *>(prepared.constData());
    if (!fresh->statement || sqlite3_db_handle(fresh->statement) != handle) return {};
    fresh->lastUse = ++c.clock;
    if (!keep) return StatementLease(std::move(fresh), false);
    makeRoom(c);
    c.kept.insert(std::move(key), fresh);
    return StatementLease(std::move(fresh), true);
}

void forgetStatements()
{
    cache().kept.clear();
}

void forgetStatementsOf(sqlite3 *handle)
{
    if (!handle) return;
    cache().kept.removeIf([handle](const auto &entry) { return entry.key().handle == handle; });
}

} // namespace db
