/*
 * Reads one entry of a workbook's zip archive into memory and picks the layout figures out of the
 * first sheet's XML, as text, so that tests compare them exactly as written.
 */
#include "support/workbook_reader.h"

#include <QFile>
#include <QXmlStreamReader>

#include <zip.h>

namespace mirltest {

QByteArray workbookPart(const QString &path, const char *entry)
{
    int error = 0;
    zip_t *z = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!z) return {};
    QByteArray bytes;
    if (zip_file_t *f = zip_fopen(z, entry, 0)) {
        char buffer[8192];
        zip_int64_t n;
        // zip_fread returns 0 at the end and -1 on failure; either ends the loop.
        while ((n = zip_fread(f, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, qsizetype(n));
        zip_fclose(f);
    }
    zip_close(z);
    return bytes;
}

QStringList sheetLayoutFigures(const QString &path)
{
    QStringList figures;
    QXmlStreamReader x(workbookPart(path, "xl/worksheets/sheet1.xml"));
    // The reader is also at its end after an error, so an empty part gives an empty list.
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement()) continue;
        if (x.name() == QLatin1String("col")) {
            figures << x.attributes().value(QLatin1String("width")).toString();
        } else if (x.name() == QLatin1String("pageMargins")) {
            for (const QXmlStreamAttribute &a : x.attributes())
                figures << a.value().toString();
        }
    }
    return figures;
}

} // namespace mirltest
