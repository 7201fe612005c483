/*
 * Picks the column that holds a label in the current language and puts such columns in place of
 * the marks in a statement.
 */
#include "db/language_columns.h"

#include "core/globals.h"
#include "db/reference_records.h"

namespace db {

// The match is exact, case included. The index also picks from kLangSuffixes, so both lists must
// keep the same order.
int languageIndex(const QString &langName)
{
    static const char *const kNames[8] = {"French", "Spanish",    "English", "German",
                                          "Dutch",  "Portuguese", "Italian", "Catalan"};
    for (int i = 0; i < 8; ++i) {
        if (langName == QLatin1String(kNames[i]))
            return i;
    }
    return -1;
}

// An unknown language gives the base column without a suffix.
QString languageColumn(const QString &table, const QString &baseColumn)
{
    const int i = languageIndex(core::LangName);
    QString column = table + u'.' + baseColumn;
    if (i >= 0)
        column += QChar(kLangSuffixes[i]);
    return column;
}

QString withLanguageColumns(QString sql)
{
    if (sql.contains(QLatin1String("{CatLang}")))
        sql.replace(QLatin1String("{CatLang}"), catLangColumn());
    if (sql.contains(QLatin1String("{CntLang}")))
        sql.replace(QLatin1String("{CntLang}"), cntLangColumn());
    return sql;
}

} // namespace db
