#pragma once
// The saves of the users and groups window, without the window: the memberships of a user,
// the rights of a group, and the password of a user, each in one transaction. The user
// tables' own refusals (a name taken, the last administrator) are thrown as their errors.

#include <QString>
#include <QStringList>

namespace db {

// The groups of a user as stored, and as the window lists them now.
struct MembershipDraft
{
    QString user;
    QStringList stored;
    QStringList edited;
};

// Enrols the user in the groups added, then takes it out of the groups removed, so that
// moving the last administrator from one group to another never passes through a state
// without one. Written whole or not at all; nothing for a user that no row has.
void SaveMemberships(const MembershipDraft &draft);

struct GroupRightsDraft
{
    QString group;
    QString rights; // "ECR", "LEC" or "ADM"
};

void SaveGroupRights(const GroupRightsDraft &draft);

// A new password for a user, with the current one and the confirmation as typed.
struct PasswordDraft
{
    QString user;
    QString current;
    QString fresh;
    QString confirmation;
};

enum class PasswordSave {
    Saved,
    WrongPassword, // the current password typed is not the user's: nothing written
    Mismatch,      // the confirmation differs from the new password: nothing written
};

PasswordSave SavePassword(const PasswordDraft &draft);

} // namespace db
