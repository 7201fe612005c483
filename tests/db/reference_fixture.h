#pragma once
// The data file of a test of the record layer, and small readers of what it holds.

#include "data/db/schema.h"

#include <QMap>
#include <QString>
#include <QVariant>

namespace reftest {

// Makes an empty data file as release `version` made it and opens it as the data file.
void useDataFile(int version = db::schema::kCurrentVersion);
// An older data file: colours and containers without their language columns, wines
// without the sparkling mark, a grape mix without colours, and no classifications,
// supplier types, dishes or dish types.
void useOlderDataFile();
// One row of each given table (id 1 of each), its references pointing at rows 1.
void addRows(const QStringList &tables);
// The rows a wine refers to: country, region, appellation, title and article 1.
void addWineParents();

// A row of a table labelled per language (prefix "Cat" or "Cnt"): its base label, the
// labels of some languages (by letter, stored as given), every other label blank, and its
// other columns from `more`.
qint32 addLabelledRow(const QString &table, const QString &prefix, const QString &base,
                      const QMap<QChar, QString> &labels, const QVariantMap &more);

// The first column of the first row (invalid when there is none).
QVariant cell(const QString &sql, const QVariantList &params = {});
int countRows(const QString &table);
void emptyTable(const QString &table);
bool hasColumn(const QString &table, const QString &column);
// A stored row stamp: the date as yyyymmdd followed by the time as HH:MM:SS.
bool isStamp(const QString &text);

} // namespace reftest
