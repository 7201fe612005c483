/*
 * Maps the interface language to a column suffix and builds from it the label column names and SQL
 * expressions that queries use, with position -1 leading to the base column throughout.
 */
#include "data/db/language_columns.h"

#include "data/core/globals.h"
#include "data/db/reference_records.h"

namespace db {

int languageIndex(const QString &langName)
{
    // The order must match kLangSuffixes, which is indexed by the same position. The comparison is
    // exact: "french" gives -1.
    static const char *const kNames[8] = {"French", "Spanish",    "English", "German",
                                          "Dutch",  "Portuguese", "Italian", "Catalan"};
    for (int i = 0; i < 8; ++i) {
        if (langName == QLatin1String(kNames[i])) return i;
    }
    return -1;
}

QString withLanguageSuffix(const QString &column, int lang)
{
    return lang < 0 ? column : column + QChar(kLangSuffixes[lang]);
}

QString languageColumn(const QString &table, const QString &baseColumn)
{
    return withLanguageSuffix(table + u'.' + baseColumn, languageIndex(core::LangName));
}

QString withLanguageColumns(QString sql)
{
    if (sql.contains(QLatin1String("{CatLang}"))) sql.replace(QLatin1String("{CatLang}"), catLangColumn());
    if (sql.contains(QLatin1String("{CntLang}"))) sql.replace(QLatin1String("{CntLang}"), cntLangColumn());
    return sql;
}

QString labelOrBase(const QString &languageColumn, const QString &baseColumn)
{
    if (languageColumn == baseColumn) return baseColumn;
    // A blank label is trimmed to '', NULLIF turns that into Null, and COALESCE then takes the
    // base column: blanks in Categ.CatLibE show Categ.CatLib.
    return QStringLiteral("COALESCE(NULLIF(TRIM(%1), ''), %2)").arg(languageColumn, baseColumn);
}

QString shownColourLabel(int lang)
{
    const QString base = QStringLiteral("Categ.CatLib");
    return labelOrBase(withLanguageSuffix(base, lang), base);
}

QString shownContainerLabel(int lang)
{
    const QString base = QStringLiteral("Cont.CntLib");
    return labelOrBase(withLanguageSuffix(base, lang), base);
}

} // namespace db
