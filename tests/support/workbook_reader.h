#pragma once
// The parts of a workbook file, unzipped, for the export tests to read back.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace mirltest {

// One part of the workbook at `path` ("xl/worksheets/sheet1.xml"); empty when it has none.
QByteArray workbookPart(const QString &path, const char *entry);

// The figures of its sheet's layout as written: each column's width, then the page margins.
QStringList sheetLayoutFigures(const QString &path);

} // namespace mirltest
