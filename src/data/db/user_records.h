#pragma once
// Records of the user tables: groups with their rights code (SysGrp), users with their
// stored password value (SysUsr), and the membership of users in groups (SysGrpUsr), with
// their searches, list fillers, writes, and GetPermissions, which sets UserRights.

#include "data/core/messages.h"
#include "data/db/fixed_text.h"
#include "data/db/pick_list.h"
#include "data/db/table_state.h"

#include <optional>

namespace db {

struct SysGrpRow
{
    qint32 Grp_Id = 0;
    Fixed<32> GrpLib;
    Fixed<3> Perm;
    Fixed<16> GrpMaj;
};

struct SysUsrRow
{
    qint32 Usr_Id = 0;
    Fixed<32> UsrLib;
    Fixed<32> UsrPswd;
    Fixed<16> UsrMaj;
};

extern SysGrpRow SysGrp;
extern SysUsrRow SysUsr;

// Cached rows used by the adds, and the status of the last search or filler of each
// table (0 found, -1 none).
extern TableState SysGrpState;
extern TableState SysGrpUsrState;
extern TableState SysUsrState;

// What the new user or group window hands back to its opener.
extern QString NewEntryKind; // "user" or "Group" when it opens; the rights code chosen when it closes
extern QString NewEntryName; // empty: nothing to add
extern QString NewEntryPswd;

// Errors of the user tables that the windows tell the user about in plain words.
namespace usrerr {
inline constexpr qint32 NameExists = 31001;        // another group or user has that name (case ignored)
inline constexpr qint32 LastAdministrator = 31002; // the change would leave no member of an "ADM" group
} // namespace usrerr

// A group or user name as stored: trimmed, apostrophes as "#", at most 32 characters;
// 32 blanks when empty.
QString storedUserName(const QString &name);
// The value stored for a password: empty for the empty password, else a salted hash.
QString storedPasswordValue(const QString &password);
// True when the typed password (as typed) matches the stored value of the record.
bool passwordMatches(const QString &typed, const SysUsrRow &rec);

void SysGrpOpen();
void SysGrpUsrOpen();
void SysUsrOpen();
void SysGrpClose();
void SysGrpUsrClose();
void SysUsrClose();

void SysGrpFindLib(SysGrpRow &rec);
// The rights and name of the first group of the user named in the program-wide SysUsr
// record; "LEC" and a blank name when that user is in no group.
void SysGrpFindUsr(SysGrpRow &rec);
void SysUsrFindLib(SysUsrRow &rec);
// As SysUsrFindLib, but a name that no user has stays in the record.
void SysUsrFindLibRaw(SysUsrRow &rec);

// Pick lists: the names in stored form, in the order of the query; nothing is cleared.
PickList FillSysGrp();      // every group, by name (also what the group combo box and list show)
PickList FillSysGrpOfUsr(); // the groups of the user of the program-wide SysUsr record
PickList FillSysUsr();      // every user, by name

void SysGrpAdd(SysGrpRow &rec);
void SysGrpUpdate(SysGrpRow &rec);
void SysGrpDelete(SysGrpRow &rec);
void SysGrpUsrAdd(SysGrpRow &grp, SysUsrRow &usr);
void SysGrpUsrDelete(SysGrpRow &grp, SysUsrRow &usr);
void SysUsrAdd(SysUsrRow &rec);
void SysUsrUpdate(SysUsrRow &rec);
void SysUsrDelete(SysUsrRow &rec);
// Stores a new password value for the user of the record (found by its id) whatever the
// rights: a user's own password, or an older stored form replaced at login.
void SysUsrSetPassword(SysUsrRow &rec, const QString &storedValue);

// Sets UserRights for the user named in the program-wide SysUsr record; returns the message
// that tells a user without any access so.
[[nodiscard]] std::optional<core::Notice> GetPermissions();
// True when the rights code lets its holder manage users and groups.
bool mayManageUsers(const QString &rights);

void resetUserRecords();

} // namespace db
