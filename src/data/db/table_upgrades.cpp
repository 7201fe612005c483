/*
 * Finds out which tables and columns the attached data file has, and adds missing ones from the
 * schema's description. The two lookups prefer the file's catalog and fall back to SQL on the main
 * connection when attachedCatalog() returns nothing. Both additions begin with a lookup, so a file
 * that is already complete costs no statement of change. The changes themselves run inside
 * wholly(), which undoes a half-done one.
 */
#include "data/db/table_upgrades.h"

#include "data/core/errors.h"
#include "data/db/connection.h"
#include "data/db/db_error.h"
#include "data/db/file_catalog.h"
#include "data/db/schema_sql.h"

#include <algorithm>

namespace db {

namespace {

const QString kData = QLatin1String(kDataSchema);

// Throws instead of returning null, so callers can use the reference at once.
const schema::Table &described(const QString &table)
{
    const schema::Table *t = schema::findTable(table);
    if (!t) throw DbError(dberr::Failed, QStringLiteral("The data files have no table %1.").arg(table));
    return *t;
}

QueryRows tableInfo(const QString &table)
{
    return select(
        QStringLiteral("PRAGMA %1.table_info(%2)").arg(schema::quoted(kData), schema::quoted(table)));
}

// The attached data file's catalog, as the opening read it and while the file has not changed
// since: each table opened asks it instead of the file. Inside a transaction the file may
// hold changes of the schema not yet written: the file itself is asked then.
std::shared_ptr<const FileCatalog> attachedCatalog()
{
    if (!BaseOpen || DbPath.isEmpty() || inTransaction() || !attachedFileIdentityIs(DbPath)) return {};
    try {
        return fileCatalog(DbPath);
    } catch (const DbError &) {
        // An unreadable catalog is no error here: the empty pointer sends the caller to the SQL
        // query instead.
        return {};
    }
}

// The result points into the catalog, so it is valid only while the caller keeps its shared
// pointer.
const FileCatalog::Table *catalogTable(const FileCatalog &catalog, const QString &table)
{
    for (const FileCatalog::Table &t : catalog.tables) {
        if (t.name.compare(table, Qt::CaseInsensitive) == 0) return &t;
    }
    return nullptr;
}

// Runs the statements of one change of the file's form: all of them or none.
template <class F> void wholly(F &&change)
{
    // A savepoint nests inside an open transaction and starts one when there is none, so callers
    // need not care which applies.
    exec(QStringLiteral("SAVEPOINT tableUpgrade"));
    try {
        change();
    } catch (...) {
        // ROLLBACK TO undoes the statements but leaves the savepoint open, hence the RELEASE after
        // it. Each has its own guard, so that a failure of the first does not skip the second or
        // hide the exception thrown again below.
        core::IgnoreErrors([] { exec(QStringLiteral("ROLLBACK TO tableUpgrade")); });
        core::IgnoreErrors([] { exec(QStringLiteral("RELEASE tableUpgrade")); });
        throw;
    }
    exec(QStringLiteral("RELEASE tableUpgrade"));
}

} // namespace

bool dataTableExists(const QString &table)
{
    if (const auto catalog = attachedCatalog()) return catalogTable(*catalog, table) != nullptr;
    return scalar(QStringLiteral(
                      "SELECT 1 FROM %1.sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE")
                      .arg(schema::quoted(kData)),
                  {table})
        .isValid();
}

QStringList dataTableColumns(const QString &table)
{
    if (const auto catalog = attachedCatalog()) {
        const FileCatalog::Table *t = catalogTable(*catalog, table);
        return t ? t->columns : QStringList();
    }
    const QueryRows rows = tableInfo(table);
    QStringList out;
    for (int r = 0; r < rows.count(); ++r)
        out.append(rows.value(r, QStringLiteral("name")).toString());
    return out;
}

QStringList addMissingColumns(const QString &table, const QStringList &columns)
{
    const schema::Table &t = described(table);
    const QStringList present = dataTableColumns(table);
    // An empty list of columns counts as complete and returns without opening a savepoint.
    const bool complete = std::all_of(columns.cbegin(), columns.cend(), [&](const QString &name) {
        return present.contains(name, Qt::CaseInsensitive);
    });
    if (complete) return {};
    QStringList added;
    wholly([&] {
        for (const QString &name : columns) {
            if (present.contains(name, Qt::CaseInsensitive)) continue;
            const schema::Column *c = t.column(name);
            // Thrown inside wholly(), so columns already added by earlier turns of the loop are
            // taken back too.
            if (!c)
                throw DbError(dberr::Failed,
                              QStringLiteral("The data files have no column %1.%2.").arg(table, name));
            exec(schema::addColumnSql(t, *c, kData));
            added.append(name);
        }
    });
    return added;
}

bool createMissingTable(const QString &table)
{
    // The file is asked before the schema: a table that exists but is not described returns false,
    // and only a missing one can throw.
    if (dataTableExists(table)) return false;
    const schema::Table &t = described(table);
    wholly([&] {
        exec(schema::createTableSql(t, schema::Purpose::Upgrade, schema::kCurrentVersion, kData));
        for (const QString &sql : schema::createIndexSql(t, schema::kCurrentVersion, kData))
            exec(sql);
    });
    return true;
}

} // namespace db
