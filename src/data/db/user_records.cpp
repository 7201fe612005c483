/*
 * Reads and writes the groups, users and memberships of the data file. Names take their stored
 * form through storedUserName before they are compared or written. Adds go through cached rows
 * that openCached opens on first use; updates and deletes run as SQL, inside
 * keepingAnAdministrator where they could remove the last administrator. Searches and fillers
 * report through the shared Status of their table, so read it before the next call on that table.
 * The shared SysUsr record is also a hidden input: SysGrpFindUsr, FillSysGrpOfUsr and
 * GetPermissions take the user from it.
 */
#include "data/db/user_records.h"

#include "data/core/app_paths.h"
#include "data/core/base64.h"
#include "data/core/errors.h"
#include "data/core/messages.h"
#include "data/core/settings.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/list_filler.h"
#include "data/db/sqlite_ext.h"
#include "data/db/stamp.h"

#include <QFileInfo>

#include <functional>
#include <optional>

namespace db {

namespace {

const QString kGrp = QStringLiteral("SysGrp");
const QString kGrpUsr = QStringLiteral("SysGrpUsr");
const QString kUsr = QStringLiteral("SysUsr");

// The user tables live in the data file. Before any data file was chosen at start-up,
// the users are those of the file about to be opened (the setting FicPath), not those of
// the demonstration file.
void attachDataFile()
{
    if (BaseOpen) return;
    if (DataFilePath.isEmpty()) {
        const QString chosen =
            core::fromStoredPath(core::SettingGetDirect(QStringLiteral("FicPath"), QString()));
        if (!chosen.isEmpty() && QFileInfo(chosen).isFile()) DataFilePath = chosen;
    }
    zzInitmirl();
}

// A state that is ready returns at once, with Status unchanged. A first open overwrites what an
// earlier search left in Status: 0 rows give -1, 3 rows give 0.
void openCached(TableState &state, const QString &table, const QString &sql, const QString &idColumn,
                void (*close)())
{
    if (state.ready()) return;
    registerTableCloser(table, close);
    attachDataFile();
    state.Rs.open(sql, {}, table, idColumn);
    state.RowCount = state.Rs.recordCount();
    state.Status = state.RowCount <= 0 ? -1 : 0;
    state.IsOpen = true;
}

QString trimmedRight(const QString &s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    return s.left(n);
}

// The two tables of named rows: a name, one more text, the id and the stamp.
struct NamedTable
{
    QString table;
    QString name;
    QString other;
    QString id;
    QString stamp;
};
const NamedTable kGroups{kGrp, QStringLiteral("GrpLib"), QStringLiteral("Perm"), QStringLiteral("Grp_Id"),
                         QStringLiteral("GrpMaj")};
const NamedTable kUsers{kUsr, QStringLiteral("UsrLib"), QStringLiteral("UsrPswd"), QStringLiteral("Usr_Id"),
                        QStringLiteral("UsrMaj")};

// Names compare as labels: letter case and trailing blanks ignored.
void refuseTakenName(const NamedTable &t, const QString &stored, qint32 exceptId)
{
    // The row being edited is left out of the count. Renaming group 5 from "chefs" to "Chefs"
    // finds no other row and passes; giving that name to group 7 finds row 5 and throws. An add
    // passes 0.
    const QVariant n = scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ? COLLATE LABEL AND %3 <> ?")
                                  .arg(t.table, t.name, t.id),
                              {stored, exceptId});
    if (n.toInt() > 0)
        throw DbError(
            usrerr::NameExists,
            QStringLiteral("The name '%1' is already used in '%2'.").arg(stored.trimmed(), t.table));
}

// Counts users, not memberships: someone in two 'ADM' groups counts once. The inner joins drop a
// membership whose user or group row is gone, so deleting either lowers the count at once.
int administratorCount()
{
    return scalar(QStringLiteral("SELECT COUNT(DISTINCT SysUsr.Usr_Id) FROM SysUsr "
                                 "INNER JOIN SysGrpUsr ON SysUsr.Usr_Id = SysGrpUsr.Usr_Id "
                                 "INNER JOIN SysGrp ON SysGrp.Grp_Id = SysGrpUsr.Grp_Id "
                                 "WHERE SysGrp.Perm = 'ADM'"))
        .toInt();
}

void undoTo(const QString &savepoint)
{
    try {
        exec(QStringLiteral("ROLLBACK TO ") + savepoint);
        // ROLLBACK TO undoes the writes but leaves the savepoint open; RELEASE then removes it, so
        // that no transaction stays pending on its account.
        exec(QStringLiteral("RELEASE ") + savepoint);
    } catch (const DbError &) {
        // The write failed already; that error is the one to report.
    }
}

// Runs a write that could take away the last member of an administrators' group, and
// undoes it when it did.
void keepingAnAdministrator(const std::function<void()> &write)
{
    const QString savepoint = QStringLiteral("keep_admin");
    // Counted before the write, so that a database without any administrator still accepts
    // changes: 0 before and 0 after passes, 1 before and 0 after is undone and refused.
    const int before = administratorCount();
    exec(QStringLiteral("SAVEPOINT ") + savepoint);
    try {
        write();
    } catch (...) {
        undoTo(savepoint);
        throw;
    }
    if (before > 0 && administratorCount() == 0) {
        undoTo(savepoint);
        throw DbError(
            usrerr::LastAdministrator,
            QStringLiteral("At least one user must stay a member of a group with the rights 'ADM'."));
    }
    exec(QStringLiteral("RELEASE ") + savepoint);
}

// Appends a named row through the table's cached rows.
void appendNamed(const NamedTable &t, TableState &state, const QString &stored, const QString &other,
                 const QString &stamp)
{
    refuseTakenName(t, stored, 0);
    Recordset &rs = state.Rs;
    // The id column is not set here, nor is the new id handed back; a caller that needs it
    // searches for the name afterwards.
    rs.addNew();
    rs.setValue(t.name, stored);
    rs.setValue(t.other, other);
    rs.setValue(t.stamp, stamp);
    rs.update();
}

// Finds the row by id, so the name itself can change. The guard is needed because t.other is the
// rights code for groups: turning the last 'ADM' group into 'LEC' takes its members' rights away.
void updateNamed(const NamedTable &t, qint32 id, const QString &stored, const QString &other,
                 const QString &stamp)
{
    refuseTakenName(t, stored, id);
    keepingAnAdministrator([&] {
        exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ?, %4 = ? WHERE %5 = ?")
                 .arg(t.table, t.name, t.other, t.stamp, t.id),
             {stored, other, stamp, id});
    });
}

// A delete of a group or user ends with a new main connection.
void reconnect()
{
    OpenMda();
    NetLogin();
}

// Leaves UsrLib alone, so that each caller decides about a name not found: SysUsrFindLib clears
// it, SysUsrFindLibRaw keeps it. A miss gives Usr_Id 0.
void readUser(SysUsrRow &rec, const QueryRows &rows)
{
    rec.Usr_Id = 0;
    if (rows.count() > 0) {
        SysUsrState.Status = 0;
        rec.Usr_Id = rows.value(0, QStringLiteral("Usr_Id")).toInt();
        rec.UsrMaj = rows.value(0, QStringLiteral("UsrMaj")).toString();
        // The move from Syst.Mda writes one blank for a missing password value; trimmed here, it
        // reads as empty.
        rec.UsrPswd = trimmedRight(rows.value(0, QStringLiteral("UsrPswd")).toString());
    } else {
        SysUsrState.Status = -1;
        rec.UsrPswd.clear();
        rec.UsrMaj.clear();
    }
}

QueryRows findUser(const QString &name)
{
    core::ErrTable = kUsr;
    attachDataFile();
    return select(QStringLiteral("SELECT Usr_Id, UsrPswd, UsrMaj FROM SysUsr WHERE UsrLib = ? COLLATE LABEL"),
                  {storedUserName(name)});
}

// A list of names as stored; the table's status tells whether it holds any.
PickList names(QStringView word, QStringView sql, QStringView column, TableState &state,
               const QVariantList &params = {})
{
    attachDataFile();
    FillerSpec spec = labelSpec(word, sql, column, ClearRule::Keep, params);
    spec.label = storedLabel(column);
    PickList list = runFiller(spec);
    state.Status = list.items.isEmpty() ? -1 : 0;
    return list;
}

} // namespace

// Used for writing and searching alike, so a typed name meets its row in the same form. The limit
// of 32 applies to the escaped text, and names that differ only beyond the cut are one name here.
QString storedUserName(const QString &name)
{
    QString s = name.trimmed();
    EscapeApos(s);
    return s.isEmpty() ? QString(32, u' ') : core::LeftWhole(s, 32);
}

QString storedPasswordValue(const QString &password)
{
    return password.isEmpty() ? QStringLiteral("") : core::HashPassword(password);
}

// The typed text is passed on untrimmed, so blanks typed at either end count as part of the
// password; only the stored value is trimmed.
bool passwordMatches(const QString &typed, const SysUsrRow &rec)
{
    return core::VerifyPassword(typed, rec.UsrPswd.trimmed());
}

void SysGrpOpen()
{
    openCached(SysGrpState, kGrp, QStringLiteral("SELECT * FROM SysGrp ORDER BY SysGrp.GrpLib;"),
               QStringLiteral("Grp_Id"), &SysGrpClose);
}

void SysGrpUsrOpen()
{
    openCached(SysGrpUsrState, kGrpUsr, QStringLiteral("SELECT * FROM SysGrpUsr ORDER BY SysGrpUsr.Rel_Id;"),
               QStringLiteral("Rel_Id"), &SysGrpUsrClose);
}

void SysUsrOpen()
{
    openCached(SysUsrState, kUsr, QStringLiteral("SELECT * FROM SysUsr ORDER BY SysUsr.UsrLib;"),
               QStringLiteral("Usr_Id"), &SysUsrClose);
}

void SysGrpClose()
{
    core::ErrTable = kGrp;
    SysGrpState.close();
}

void SysGrpUsrClose()
{
    core::ErrTable = kGrpUsr;
    SysGrpUsrState.close();
}

void SysUsrClose()
{
    SysUsrState.close();
}

void SysGrpFindLib(SysGrpRow &rec)
{
    core::ErrTable = kGrp;
    const QString name = rec.GrpLib.trimmed();
    rec.GrpLib = name;
    attachDataFile();
    const QueryRows rows =
        select(QStringLiteral("SELECT Grp_Id, Perm FROM SysGrp WHERE GrpLib = ? COLLATE LABEL"),
               {storedUserName(name)});
    rec.Grp_Id = 0;
    if (rows.count() > 0) {
        SysGrpState.Status = 0;
        rec.Grp_Id = rows.value(0, QStringLiteral("Grp_Id")).toInt();
        rec.Perm = rows.value(0, QStringLiteral("Perm")).toString();
    } else {
        SysGrpState.Status = -1;
    }
}

// rec.Grp_Id is left as it was: the result tells rights and must not be handed to SysGrpUpdate,
// which writes by that id.
void SysGrpFindUsr(SysGrpRow &rec)
{
    core::ErrTable = kGrp;
    attachDataFile();
    const QueryRows rows = select(QStringLiteral("SELECT SysGrp.Perm, SysGrp.GrpLib FROM SysUsr "
                                                 "INNER JOIN SysGrpUsr ON SysUsr.Usr_Id = SysGrpUsr.Usr_Id "
                                                 "INNER JOIN SysGrp ON SysGrp.Grp_Id = SysGrpUsr.Grp_Id "
                                                 "WHERE SysUsr.UsrLib = ? COLLATE LABEL"),
                                  {storedUserName(SysUsr.UsrLib.trimmed())});
    rec.Perm = QStringLiteral("LEC");
    rec.GrpLib.clear();
    if (rows.count() > 0) {
        SysGrpState.Status = 0;
        rec.Perm = rows.value(0, QStringLiteral("Perm")).toString();
        rec.GrpLib = rows.value(0, QStringLiteral("GrpLib")).toString();
    } else {
        SysGrpState.Status = -1;
    }
}

void SysUsrFindLib(SysUsrRow &rec)
{
    const QString name = rec.UsrLib.trimmed();
    rec.UsrLib = name;
    const QueryRows rows = findUser(name);
    readUser(rec, rows);
    if (rows.count() == 0) rec.UsrLib.clear();
}

void SysUsrFindLibRaw(SysUsrRow &rec)
{
    readUser(rec, findUser(rec.UsrLib.trimmed()));
}

PickList FillSysGrp()
{
    return names(u"SysGrp", u"SELECT GrpLib FROM SysGrp ORDER BY GrpLib;", u"GrpLib", SysGrpState);
}

// Goes by SysUsr.Usr_Id, so that record must have been searched for first; setting its name alone,
// which is enough for SysGrpFindUsr, does not change the list.
PickList FillSysGrpOfUsr()
{
    return names(u"SysGrp",
                 u"SELECT SysGrp.GrpLib FROM SysGrp INNER JOIN SysGrpUsr ON SysGrp.Grp_Id = SysGrpUsr.Grp_Id "
                 u"WHERE SysGrpUsr.Usr_Id = ?",
                 u"GrpLib", SysGrpState, {SysUsr.Usr_Id});
}

PickList FillSysUsr()
{
    return names(u"SysUsr", u"SELECT UsrLib FROM SysUsr ORDER BY UsrLib;", u"UsrLib", SysUsrState);
}

void SysGrpAdd(SysGrpRow &rec)
{
    core::ErrTable = kGrp;
    SysGrpOpen();
    const QString name = storedUserName(rec.GrpLib.str());
    rec.GrpLib = name;
    rec.GrpMaj = currentStamp();
    appendNamed(kGroups, SysGrpState, name, storedText(rec.Perm.str(), 3), rec.GrpMaj.str());
}

void SysGrpUpdate(SysGrpRow &rec)
{
    core::ErrTable = kGrp;
    attachDataFile();
    rec.GrpMaj = currentStamp();
    updateNamed(kGroups, rec.Grp_Id, storedUserName(rec.GrpLib.str()), storedText(rec.Perm.str(), 3),
                rec.GrpMaj.str());
}

// Goes by name, not by rec.Grp_Id. A refusal by the administrator guard throws past reconnect, so
// the connection is renewed only after the savepoint is released.
void SysGrpDelete(SysGrpRow &rec)
{
    core::ErrTable = kGrp;
    attachDataFile();
    keepingAnAdministrator([&] {
        exec(QStringLiteral("DELETE FROM SysGrp WHERE GrpLib = ? COLLATE LABEL"),
             {storedUserName(rec.GrpLib.str())});
    });
    reconnect();
}

void SysGrpUsrAdd(SysGrpRow &grp, SysUsrRow &usr)
{
    SysGrpFindLib(grp);
    SysUsrFindLib(usr);
    // Set after the two searches, which point ErrTable at their own tables.
    core::ErrTable = kGrpUsr;
    SysGrpUsrOpen();
    Recordset &rs = SysGrpUsrState.Rs;
    rs.addNew();
    rs.setValue(QStringLiteral("Grp_Id"), grp.Grp_Id);
    rs.setValue(QStringLiteral("Usr_Id"), usr.Usr_Id);
    rs.setValue(QStringLiteral("RelMaj"), currentStamp());
    rs.update();
}

void SysGrpUsrDelete(SysGrpRow &grp, SysUsrRow &usr)
{
    SysGrpFindLib(grp);
    SysUsrFindLib(usr);
    core::ErrTable = kGrpUsr;
    keepingAnAdministrator([&] {
        exec(QStringLiteral("DELETE FROM SysGrpUsr WHERE Grp_Id = ? AND Usr_Id = ?"),
             {grp.Grp_Id, usr.Usr_Id});
    });
}

// UsrPswd must already hold a value from storedPasswordValue; it is written as it comes, apart
// from trimming.
void SysUsrAdd(SysUsrRow &rec)
{
    core::ErrTable = kUsr;
    SysUsrOpen();
    const QString name = storedUserName(rec.UsrLib.str());
    rec.UsrLib = name;
    rec.UsrMaj = currentStamp();
    appendNamed(kUsers, SysUsrState, name, rec.UsrPswd.trimmed(), rec.UsrMaj.str());
}

// Writes the name and the password value together, so fill rec by a search first: a record holding
// just the id and the name would blank the stored password.
void SysUsrUpdate(SysUsrRow &rec)
{
    core::ErrTable = kUsr;
    attachDataFile();
    rec.UsrMaj = currentStamp();
    updateNamed(kUsers, rec.Usr_Id, storedUserName(rec.UsrLib.str()), rec.UsrPswd.trimmed(),
                rec.UsrMaj.str());
}

void SysUsrDelete(SysUsrRow &rec)
{
    core::ErrTable = kUsr;
    attachDataFile();
    keepingAnAdministrator([&] {
        exec(QStringLiteral("DELETE FROM SysUsr WHERE UsrLib = ? COLLATE LABEL"),
             {storedUserName(rec.UsrLib.str())});
    });
    reconnect();
}

// Writes just the password value and the stamp, so memberships are untouched and no administrator
// guard is needed. An empty UserName never counts as the account's owner; its stored form, 32
// blanks, would otherwise equal a blank record name.
void SysUsrSetPassword(SysUsrRow &rec, const QString &storedValue)
{
    core::ErrTable = kUsr;
    attachDataFile();
    const QString stamp = currentStamp();
    // Only the account of the user in hand escapes the rights check.
    const bool own =
        !UserName.isEmpty() && labelsEqual(storedUserName(UserName), storedUserName(rec.UsrLib.str()));
    // The optional keeps OwnAccountWrite alive until the function returns, so it spans the update
    // below.
    std::optional<OwnAccountWrite> allow;
    if (own) allow.emplace();
    exec(QStringLiteral("UPDATE SysUsr SET UsrPswd = ?, UsrMaj = ? WHERE Usr_Id = ?"),
         {storedValue.isNull() ? QStringLiteral("") : storedValue, stamp, rec.Usr_Id});
    rec.UsrPswd = storedValue;
    rec.UsrMaj = stamp;
}

std::optional<core::Notice> GetPermissions()
{
    core::ErrTable = kGrp;
    core::MsgTitle.clear();
    // A file on a local path without login gives full rights with no search. On a network path the
    // group decides even when LoginOn is false, and a user in no group gets 'LEC' from
    // SysGrpFindUsr.
    if (!isNetworkPath(DbPath) && !LoginOn) {
        UserRights = QStringLiteral("ALL");
        return std::nullopt;
    }
    SysGrpFindUsr(SysGrp);
    UserRights = SysGrp.Perm.str();
    if (UserRights != QLatin1String("XXX")) return std::nullopt;
    return core::Notice{core::ResString(QStringLiteral("MdbMirl0562mes")),
                        QStringLiteral("Error Permissions\r\n"), core::msg::Critical,
                        QStringLiteral("Permissions")};
}

bool mayManageUsers(const QString &rights)
{
    return rights == QLatin1String("ADM") || rights == QLatin1String("ALL");
}

// Drops the shared records, the cached rows and the pending new entry together. Status ends at -1,
// as after a search without result.
void resetUserRecords()
{
    SysGrp = SysGrpRow{};
    SysUsr = SysUsrRow{};
    SysGrpState.close();
    SysGrpUsrState.close();
    SysUsrState.close();
    SysGrpState.Status = SysGrpUsrState.Status = SysUsrState.Status = -1;
    NewEntryKind.clear();
    NewEntryName.clear();
    NewEntryPswd.clear();
}

SysGrpRow SysGrp;
SysUsrRow SysUsr;
TableState SysGrpState;
TableState SysGrpUsrState;
TableState SysUsrState;
QString NewEntryKind;
QString NewEntryName;
QString NewEntryPswd;

} // namespace db
