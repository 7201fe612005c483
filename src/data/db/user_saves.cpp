/*
 * Runs the saves of memberships, group rights and passwords, each loading its records by name
 * before it writes by id, and committing only after its last write.
 */
#include "data/db/user_saves.h"

#include "data/core/errors.h"
#include "data/db/transaction.h"
#include "data/db/user_records.h"

namespace db {

void SaveMemberships(const MembershipDraft &draft)
{
    // A user that no row has (none chosen, or deleted meanwhile) has no memberships to write.
    SysUsr.UsrLib = draft.user;
    SysUsrFindLib(SysUsr);
    if (SysUsrState.Status != 0) return;
    Transaction transaction;
    // With A and B stored and B and C edited, this loop adds C, the next removes A, and B is not
    // written.
    for (const QString &g : draft.edited) {
        if (draft.stored.contains(g)) continue;
        // Set anew on each pass, because the searches inside SysGrpUsrAdd rewrite both records.
        SysUsr.UsrLib = draft.user;
        SysGrp.GrpLib = g;
        SysGrpUsrAdd(SysGrp, SysUsr);
    }
    for (const QString &g : draft.stored) {
        if (draft.edited.contains(g)) continue;
        SysUsr.UsrLib = draft.user;
        SysGrp.GrpLib = g;
        SysGrpUsrDelete(SysGrp, SysUsr);
    }
    transaction.commit();
}

void SaveGroupRights(const GroupRightsDraft &draft)
{
    Transaction transaction;
    SysGrp.GrpLib = draft.group;
    SysGrpFindLib(SysGrp);
    // Assigned after the search, which would overwrite it with the stored rights.
    SysGrp.Perm = draft.rights;
    SysGrpUpdate(SysGrp);
    transaction.commit();
}

PasswordSave SavePassword(const PasswordDraft &draft)
{
    core::ErrStep = QStringLiteral("Changement mot de passe");
    SysUsrRow row;
    row.UsrLib = draft.user;
    SysUsrFindLib(row);
    if (!passwordMatches(draft.current, row)) return PasswordSave::WrongPassword;
    if (draft.confirmation != draft.fresh) return PasswordSave::Mismatch;
    Transaction transaction;
    row.UsrPswd = storedPasswordValue(draft.fresh);
    SysUsrUpdate(row);
    transaction.commit();
    return PasswordSave::Saved;
}

} // namespace db
