#pragma once
// The first rows of a new empty data file: the reference currency (and, for a cellar kept
// in euros, the other currencies of the language file), titles, articles, colours,
// containers, a vintage and a classification ".", supplier types, exit types, and three
// groups with one account each. Labels come from the language file in use.

#include <QString>

namespace db {

// Writes the first rows into the new data file open on `connectionName`, after asking
// for the reference currency (core::callbacks::askReferenceCurrency). Throws on the first row the file
// refuses.
void InitBaseData(const QString &connectionName);

// Writes the groups "admins", "users" and "user1" with the accounts "Admin", "Tarlen" and
// "Tarlen2", whose initial passwords are settings of the installation.
void WriteInitialUsers(const QString &connectionName);

// A rate read from a text and rounded to the decimals of its pattern ("0.00000").
double rateFromText(const QString &text, const QString &pattern);

} // namespace db
