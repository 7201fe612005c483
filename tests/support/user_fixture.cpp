/*
 * Builds users, groups and memberships for a test and reads them back, all through the program's
 * main connection. The row builders write plain SQL, while the login check goes through the
 * program's own user lookup and password comparison. The builders expect the base to be open
 * already, so freshUserTables or emptyUserTables comes first; the query helpers open it themselves
 * when needed.
 */
#include "support/user_fixture.h"

#include "support/program_folder.h"
#include "support/ui_driver.h"

#include "data/db/connection.h"
#include "data/db/stamp.h"
#include "data/db/user_records.h"
#include "data/db/user_tables_move.h"

namespace mirltest {

void emptyUserTables()
{
    if (!db::BaseOpen) db::zzInitmirl();
    for (const char *t : db::kUserTables)
        db::exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
}

void freshUserTables()
{
    // The folder comes first, so that the deletes reach its data file.
    freshProgramFolder();
    clearShownWindows();
    emptyUserTables();
}

int addGroup(const QString &name, const QString &perm)
{
    db::exec(QStringLiteral("INSERT INTO SysGrp (GrpLib, Perm, GrpMaj) VALUES (?, ?, ?)"),
             {name, perm, db::currentStamp()});
    // The highest id is the new row's, as long as ids grow and nothing else inserts between the
    // two statements.
    return value(QStringLiteral("SELECT MAX(Grp_Id) FROM SysGrp")).toInt();
}

int addUser(const QString &name, const QString &password)
{
    db::exec(QStringLiteral("INSERT INTO SysUsr (UsrLib, UsrPswd, UsrMaj) VALUES (?, ?, ?)"),
             {name, db::storedPasswordValue(password), db::currentStamp()});
    return value(QStringLiteral("SELECT MAX(Usr_Id) FROM SysUsr")).toInt();
}

void enrol(int groupId, int userId)
{
    db::exec(QStringLiteral("INSERT INTO SysGrpUsr (Grp_Id, Usr_Id, RelMaj) VALUES (?, ?, ?)"),
             {groupId, userId, db::currentStamp()});
}

QVariant value(const QString &sql, const QVariantList &params)
{
    if (!db::BaseOpen) db::zzInitmirl();
    return db::scalar(sql, params);
}

int dbErrorOf(const std::function<void()> &op)
{
    // Only a DbError becomes a number; any other exception goes on to the caller.
    try {
        op();
    } catch (const db::DbError &e) {
        return e.number();
    }
    return 0;
}

bool logsInWith(const QString &user, const QString &password)
{
    db::SysUsrRow u;
    u.UsrLib = user;
    db::SysUsrFindLib(u);
    // An id of 0 means the name was not found, and the password is then not compared.
    return u.Usr_Id != 0 && db::passwordMatches(password, u);
}

QStringList labels(const db::PickList &list)
{
    QStringList out;
    for (const db::PickItem &item : list.items)
        out.append(item.label);
    return out;
}

QStringList groupsOf(const QString &userName)
{
    if (!db::BaseOpen) db::zzInitmirl();
    const db::QueryRows rows = db::select(QStringLiteral("SELECT SysGrp.GrpLib FROM SysGrp "
                                                         "JOIN SysGrpUsr ON SysGrp.Grp_Id = SysGrpUsr.Grp_Id "
                                                         "JOIN SysUsr ON SysUsr.Usr_Id = SysGrpUsr.Usr_Id "
                                                         "WHERE SysUsr.UsrLib = ?"),
                                          {userName});
    QStringList out;
    for (int r = 0; r < rows.count(); ++r)
        out.append(rows.rows.at(r).at(0).toString());
    // Sorted by QString's case-sensitive order, so expected lists put "Z" before "a". A user
    // without groups gives an empty list.
    out.sort();
    return out;
}

} // namespace mirltest
