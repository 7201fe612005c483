#pragma once
// Text comparison and SQL functions that every connection of the program registers,
// so that label columns compare the way the user expects: case ignored (Unicode, not
// ASCII only) and trailing blanks ignored.

#include <QStringView>

struct sqlite3;

namespace db {

// Name of the collation that label columns and label keys are declared with.
inline constexpr const char *kLabelCollation = "LABEL";

// <0, 0, >0 as a label comparison: case-insensitive, trailing blanks ignored.
int compareLabels(QStringView a, QStringView b);
inline bool labelsEqual(QStringView a, QStringView b)
{
    return compareLabels(a, b) == 0;
}

// Registers the collation (and the SQL functions the program's queries use) on a raw
// SQLite handle. Returns false when SQLite refused it.
bool registerSqliteExtensions(sqlite3 *handle);

} // namespace db
