#pragma once
// Groups, users and memberships in the data file of a test's program folder.

#include "data/db/pick_list.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>

namespace mirltest {

// Empties the user tables of the data file.
void emptyUserTables();
// A fresh program folder whose data file has empty user tables, no window shown yet and
// the user records cleared.
void freshUserTables();
// Rows written straight into the tables; the user's password is stored as the program
// stores it. Each returns the new row's id.
int addGroup(const QString &name, const QString &perm);
int addUser(const QString &name, const QString &password);
void enrol(int groupId, int userId);
// The first column of the first row of a query on the main connection.
QVariant value(const QString &sql, const QVariantList &params = {});
// The number of the database error the operation threw, 0 when it threw none.
int dbErrorOf(const std::function<void()> &op);
// True when the user (any letter case) would get in with the password.
bool logsInWith(const QString &user, const QString &password);
// The labels of a pick list.
QStringList labels(const db::PickList &list);
// Names of the groups a user (by stored name) belongs to, sorted.
QStringList groupsOf(const QString &userName);

} // namespace mirltest
