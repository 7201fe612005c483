#pragma once
// Text comparison and SQL functions that every connection of the program registers,
// so that label columns compare the way the user expects: case ignored (Unicode, not
// ASCII only), accents weighed after the letters, and trailing blanks ignored.

#include <QStringView>

struct sqlite3;

namespace db {

// Name of the collation that label columns and label keys are declared with.
inline constexpr const char *kLabelCollation = "LABEL";
// Marks (in PRAGMA application_id) a file whose label indexes follow the order above; a file
// without it has them rebuilt when it is opened.
inline constexpr int kLabelOrder = 0x4d4c4f32;

// <0, 0, >0 as a label comparison: case-insensitive, trailing blanks ignored; labels that
// differ only by accents are ordered by them, others by their letters alone.
int compareLabels(QStringView a, QStringView b);
inline bool labelsEqual(QStringView a, QStringView b)
{
    return compareLabels(a, b) == 0;
}

// Registers the collation (and the SQL functions the program's queries use) on a raw
// SQLite handle. Returns false when SQLite refused it.
bool registerSqliteExtensions(sqlite3 *handle);

} // namespace db
