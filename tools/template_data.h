#pragma once
// Loads the reference lists of a language template (reviewed CSV text in data/templates/)
// into a new data file: countries, regions, appellations, grape varieties, colours,
// containers, currencies, exit types and the short lists (titles, articles, vintages,
// classifications, supplier types, dish types).

#include <QString>

struct sqlite3;

// Writes the lists of `language` ("FR", "EN" or "SP") from `folder` into the open data
// file. Returns false after printing what is wrong (a file or line that cannot be read,
// a label too long for its column, a row the file refuses).
bool loadTemplateData(sqlite3 *db, const QString &folder, const QString &language);
