#include "data/db/schema_upgrade.h"

#include "data/core/errors.h"
#include "data/db/connection.h"
#include "data/db/file_catalog.h"
#include "data/db/schema_sql.h"
#include "data/db/sqlite_ext.h"
#include "data/db/stamp.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QSqlDatabase>

namespace db {

namespace {

const QString kUpgradeConnection = QStringLiteral("mirl-upgrade");

// A name as SQLite's NOCASE compares it: only the ASCII letters fold.
QString asciiFolded(const QString &name)
{
    QString folded = name;
    for (QChar &c : folded) {
        if (c >= u'A' && c <= u'Z') c = QChar(c.unicode() + 32);
    }
    return folded;
}

// The file's tables with their columns, and its index names, read from its catalog when first
// asked and read again after any statement of the upgrade: the checks of every release's
// tables and columns then cost no query each.
class FileSchema
{
public:
    explicit FileSchema(const QString &conn) : conn_(conn) {}
    // The catalog already read, for an upgrade that only looks.
    explicit FileSchema(const FileCatalog &catalog) { take(catalog); }

    bool hasTable(const QString &table)
    {
        load();
        return columns_.contains(asciiFolded(table));
    }
    // Column names compare as columnExists compares them.
    bool hasColumn(const QString &table, const QString &column)
    {
        load();
        const auto t = columns_.constFind(asciiFolded(table));
        return t != columns_.cend() && t->contains(column.toCaseFolded());
    }
    bool hasIndex(const QString &name)
    {
        load();
        return indexes_.contains(asciiFolded(name));
    }
    int userVersion()
    {
        load();
        return userVersion_;
    }
    int applicationId()
    {
        load();
        return applicationId_;
    }
    void changed() { loaded_ = false; }

private:
    void load()
    {
        if (!loaded_) take(readCatalog(conn_));
    }

    void take(const FileCatalog &catalog)
    {
        columns_.clear();
        indexes_.clear();
        for (const FileCatalog::Table &t : catalog.tables) {
            QSet<QString> &names = columns_[asciiFolded(t.name)];
            for (const QString &c : t.columns)
                names.insert(c.toCaseFolded());
        }
        for (const QString &ix : catalog.indexes)
            indexes_.insert(asciiFolded(ix));
        userVersion_ = catalog.userVersion;
        applicationId_ = catalog.applicationId;
        loaded_ = true;
    }

    QString conn_;
    bool loaded_ = false;
    QHash<QString, QSet<QString>> columns_;
    QSet<QString> indexes_;
    int userVersion_ = 0;
    int applicationId_ = 0;
};

// Thrown by an upgrade that only looks, at the first statement it would run.
struct WouldWrite
{
};

// Whether an upgrade adds the lookup indexes a file lacks, which only speed the finds up.
enum class Lookups { Added, Left };

class Upgrade
{
public:
    explicit Upgrade(const QString &conn) : conn_(conn), schema_(conn) {}
    // An upgrade that only looks at the catalog: see upToDate.
    explicit Upgrade(const FileCatalog &catalog, Lookups lookups = Lookups::Added)
        : schema_(catalog), looking_(true), lookups_(lookups)
    {}

    UpgradeResult run()
    {
        exec(QStringLiteral("BEGIN"));
        try {
            apply();
            exec(QStringLiteral("COMMIT"));
        } catch (...) {
            core::IgnoreErrors([this] { exec(QStringLiteral("ROLLBACK")); });
            throw;
        }
        return result_;
    }

    // Whether the upgrade would leave the file as it is: it stops at its first write.
    bool upToDate()
    {
        try {
            apply();
        } catch (const WouldWrite &) {
            return false;
        }
        return true;
    }

private:
    void apply()
    {
        for (int v = 1; v <= schema::kCurrentVersion; ++v)
            step(v);
        if (lookups_ == Lookups::Added) addLookupIndexes();
        reorderLabelIndexes();
        if (result_.changed() || schema_.userVersion() < schema::kCurrentVersion)
            exec(QStringLiteral("PRAGMA user_version = %1").arg(schema::kCurrentVersion));
    }

    void exec(const QString &sql)
    {
        if (looking_) throw WouldWrite();
        schema_.changed();
        db::exec(sql, {}, conn_);
    }

    // What release `v` brought: its tables, its columns, and the columns it dropped.
    void step(int v)
    {
        for (const schema::Table &t : schema::tables()) {
            if (t.since == v && !schema_.hasTable(t.name)) {
                core::ErrTable = t.name;
                exec(schema::createTableSql(t, schema::Purpose::Upgrade));
                for (const QString &sql : schema::createIndexSql(t))
                    exec(sql);
                result_.createdTables.append(t.name);
            }
        }
        for (const schema::Table &t : schema::tables()) {
            if (t.since > v || result_.createdTables.contains(t.name)) continue;
            for (const schema::Column &c : t.columns) {
                if (c.since == v && c.until == 0 && !schema_.hasColumn(t.name, c.name)) {
                    core::ErrTable = t.name;
                    exec(schema::addColumnSql(t, c));
                    result_.addedColumns.append(t.name + u'.' + c.name);
                }
            }
        }
        for (const schema::Table &t : schema::tables()) {
            for (const schema::Column &c : t.columns) {
                if (c.until == v && schema_.hasColumn(t.name, c.name)) dropColumn(t.name, c.name);
            }
        }
    }

    // The indexes the finders use, which files of earlier releases were made without.
    // A file written before labels were ordered with their accents weighed after their letters
    // has its label indexes rebuilt once, or the lookups through them would miss rows.
    void reorderLabelIndexes()
    {
        if (schema_.applicationId() == kLabelOrder) return;
        exec(QStringLiteral("REINDEX %1").arg(QLatin1String(kLabelCollation)));
        exec(QStringLiteral("PRAGMA application_id = %1").arg(kLabelOrder));
    }

    void addLookupIndexes()
    {
        for (const schema::Table &t : schema::tables()) {
            if (!schema_.hasTable(t.name)) continue;
            for (int i = 0; i < t.indexes.size(); ++i) {
                const schema::Index &ix = t.indexes.at(i);
                if (!ix.lookup || schema_.hasIndex(ix.name)) continue;
                core::ErrTable = t.name;
                exec(schema::createIndexSql(t).at(i));
                result_.addedIndexes.append(ix.name);
            }
        }
    }

    void dropColumn(const QString &table, const QString &column)
    {
        if (looking_) throw WouldWrite();
        core::ErrTable = table;
        if (table == QLatin1String("Sortie") && column == QLatin1String("TypSor")) carryExitTypes();
        // A column that cannot be dropped (an index of its own keeps it) does no harm: it
        // is tried again at the next opening.
        exec(QStringLiteral("SAVEPOINT dropColumn"));
        const bool dropped = core::IgnoreErrors([&] {
            exec(QStringLiteral("ALTER TABLE %1 DROP COLUMN %2")
                     .arg(schema::quoted(table), schema::quoted(column)));
        });
        if (!dropped) exec(QStringLiteral("ROLLBACK TO dropColumn"));
        exec(QStringLiteral("RELEASE dropColumn"));
        if (dropped) result_.droppedColumns.append(table + u'.' + column);
    }

    // Exits kept their type as a text before the exit types had a table: each text
    // becomes an exit type (labels hold 8 characters), and each exit its id.
    void carryExitTypes()
    {
        const QueryRows texts =
            select(QStringLiteral("SELECT DISTINCT substr(trim(TypSor), 1, 8) FROM Sortie "
                                  "WHERE TypSor IS NOT NULL AND trim(TypSor) <> ''"),
                   {}, conn_);
        for (int r = 0; r < texts.count(); ++r) {
            const QString label = texts.rows.at(r).at(0).toString().trimmed();
            if (label.isEmpty() ||
                scalar(QStringLiteral("SELECT TSr_Id FROM TypSor WHERE TSrLib = ?"), {label}, conn_)
                    .isValid())
                continue;
            db::exec(QStringLiteral("INSERT INTO TypSor (TSrLib, TSrMaj) VALUES (?, ?)"),
                     {label, currentStamp()}, conn_);
        }
        exec(QStringLiteral("UPDATE Sortie SET TSr_Id = (SELECT t.TSr_Id FROM TypSor t "
                            "WHERE t.TSrLib = substr(trim(Sortie.TypSor), 1, 8)) "
                            "WHERE TSr_Id IS NULL AND TypSor IS NOT NULL AND trim(TypSor) <> ''"));
    }

    QString conn_;
    FileSchema schema_;
    bool looking_ = false;
    Lookups lookups_ = Lookups::Added;
    UpgradeResult result_;
};

} // namespace

bool tableExists(const QString &connectionName, const QString &table)
{
    return scalar(
               QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"),
               {table}, connectionName)
        .isValid();
}

bool columnExists(const QString &connectionName, const QString &table, const QString &column)
{
    const QueryRows cols =
        select(QStringLiteral("PRAGMA table_info(%1)").arg(schema::quoted(table)), {}, connectionName);
    for (int r = 0; r < cols.count(); ++r) {
        if (cols.value(r, QStringLiteral("name")).toString().compare(column, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

bool DataFileUpToDate(const QString &path)
{
    return Upgrade(*fileCatalog(path)).upToDate();
}

bool UpgradeCannotBeWritten(const QString &path)
{
    return !DataFileUpToDate(path) && !fileTakesWrites(path) &&
           !Upgrade(*fileCatalog(path), Lookups::Left).upToDate();
}

UpgradeResult UpgradeDataFile(const QString &path)
{
    // Most openings find the file as this program left it: then it is not opened for writing.
    if (DataFileUpToDate(path)) return {};
    // A file that cannot be written here (read-only, or in a folder that takes no journal)
    // opens without the lookup indexes it lacks, as it would be read the same without them.
    if (!fileTakesWrites(path) && Upgrade(*fileCatalog(path), Lookups::Left).upToDate()) return {};
    UpgradeResult result;
    {
        openSqliteFile(kUpgradeConnection, path);
        auto closeConnection = qScopeGuard([] { QSqlDatabase::database(kUpgradeConnection, false).close(); });
        result = Upgrade(kUpgradeConnection).run();
    }
    QSqlDatabase::removeDatabase(kUpgradeConnection);
    return result;
}

} // namespace db
