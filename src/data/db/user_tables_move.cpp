#include "data/db/user_tables_move.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/db/connection.h"
#include "data/db/file_catalog.h"
#include "data/db/stamp.h"

#include <QSqlDatabase>
#include <QSqlError>

#include <algorithm>

namespace db {

namespace {

// A connection of the move's own on one file, released when it goes.
class FileConnection
{
public:
    // Without `relations` the file's foreign keys are not enforced on this connection.
    FileConnection(const QString &name, const QString &path, bool relations = true) : name_(name)
    {
        openSqliteFile(name_, path);
        if (!relations) exec(QStringLiteral("PRAGMA foreign_keys = OFF"), {}, name_);
    }
    ~FileConnection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            if (db.isOpen()) db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    FileConnection(const FileConnection &) = delete;
    FileConnection &operator=(const FileConnection &) = delete;

    const QString &name() const { return name_; }
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
};

QString systPath()
{
    return core::AppDir + QStringLiteral("Syst.Mda");
}

FileConnection systConnection()
{
    return FileConnection(QStringLiteral("mirl-users-syst"), systPath());
}

// The data file without its relations: emptying a table must not cascade into the rows
// of another table just moved, and the rows arrive exactly as Syst.Mda kept them.
FileConnection dataConnection()
{
    return FileConnection(QStringLiteral("mirl-users-data"), DataFilePath, false);
}

bool hasTable(const FileCatalog &catalog, const QString &table, bool tablesOnly)
{
    const bool isTable = std::any_of(catalog.tables.cbegin(), catalog.tables.cend(),
                                     [&](const FileCatalog::Table &t) { return t.name == table; });
    return isTable || (!tablesOnly && catalog.views.contains(table));
}

void empty(int which)
{
    const QString table = QLatin1String(kUserTables[which]);
    core::ErrTable = table;
    FileConnection data = dataConnection();
    if (scalar(QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(table), {}, data.name()).toInt() > 0)
        exec(QStringLiteral("DELETE FROM \"%1\"").arg(table), {}, data.name());
}

struct MoveSpec
{
    const char *order;       // id column the rows are read in
    QStringList copied;      // columns copied as they are
    const char *stamp;       // stamp column, set to the moment of the move
    const char *nullAsBlank; // a column whose missing value arrives as one blank, or nullptr
};

const MoveSpec &spec(int which)
{
    static const MoveSpec specs[3] = {
        {"Grp_Id",
         {QStringLiteral("Grp_Id"), QStringLiteral("GrpLib"), QStringLiteral("Perm")},
         "GrpMaj",
         nullptr},
        {"Rel_Id", {QStringLiteral("Grp_Id"), QStringLiteral("Usr_Id")}, "RelMaj", nullptr},
        {"Usr_Id",
         {QStringLiteral("Usr_Id"), QStringLiteral("UsrLib"), QStringLiteral("UsrPswd")},
         "UsrMaj",
         "UsrPswd"},
    };
    return specs[which];
}

void move(int which)
{
    const QString table = QLatin1String(kUserTables[which]);
    const MoveSpec &s = spec(which);
    core::ErrTable = table;
    FileConnection syst = systConnection();
    const QueryRows rows =
        select(QStringLiteral("SELECT * FROM \"%1\" ORDER BY \"%2\"").arg(table, QLatin1String(s.order)), {},
               syst.name());
    {
        FileConnection data = dataConnection();
        QStringList columns = s.copied;
        columns.append(QLatin1String(s.stamp));
        const QString insert = QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES (%3)")
                                   .arg(table, columns.join(QStringLiteral("\", \"")),
                                        QStringList(columns.size(), QStringLiteral("?")).join(u','));
        // The copy is written whole or not at all; Syst.Mda keeps its table until it is.
        QSqlDatabase db = data.db();
        if (!db.transaction()) throw DbError::fromSql(db.lastError());
        try {
            for (int r = 0; r < rows.count(); ++r) {
                QVariantList values;
                for (const QString &c : s.copied) {
                    QVariant v = rows.value(r, c);
                    if (s.nullAsBlank && c == QLatin1String(s.nullAsBlank) && v.isNull())
                        v = QStringLiteral(" ");
                    values.append(v);
                }
                values.append(currentStamp());
                exec(insert, values, data.name());
            }
            if (!db.commit()) throw DbError::fromSql(db.lastError());
        } catch (...) {
            db.rollback();
            throw;
        }
    }
    exec(QStringLiteral("DROP TABLE \"%1\"").arg(table), {}, syst.name());
    // Syst.Mda no longer holds a table of that name: the data file's table answers to it
    // on the main connection.
}

} // namespace

UserTableFacts userTableFacts()
{
    UserTableFacts f;
    const std::shared_ptr<const FileCatalog> syst = fileCatalog(systPath());
    const std::shared_ptr<const FileCatalog> data = fileCatalog(DataFilePath);
    for (int i = 0; i < 3; ++i) {
        f.systKeeps[i] = hasTable(*syst, QLatin1String(kUserTables[i]), true);
        f.dataHas[i] = hasTable(*data, QLatin1String(kUserTables[i]), false);
    }
    return f;
}

void EmptySysGrpInData()
{
    empty(0);
}

void EmptySysGrpUsrInData()
{
    empty(1);
}

void EmptySysUsrInData()
{
    empty(2);
}

void MoveSysGrpToData()
{
    move(0);
}

void MoveSysGrpUsrToData()
{
    move(1);
}

void MoveSysUsrToData()
{
    move(2);
}

void MoveKeptUserTables(const UserTableFacts &facts)
{
    void (*const emptiers[3])() = {&EmptySysGrpInData, &EmptySysGrpUsrInData, &EmptySysUsrInData};
    void (*const movers[3])() = {&MoveSysGrpToData, &MoveSysGrpUsrToData, &MoveSysUsrToData};
    for (int i = 0; i < 3; ++i) {
        if (!facts.systKeeps[i]) continue;
        if (facts.dataHas[i]) emptiers[i]();
        movers[i]();
    }
}

} // namespace db
