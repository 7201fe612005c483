#pragma once
// The label columns of the interface language. Colours (Categ), containers (Cont) and exit
// types (TypSor) keep one label per language, in columns named after the base label column
// with the language's suffix (CatLibF, CntLibE, TSrLibG ...).

#include <QString>

namespace db {

// Position of a language among the eight whose labels the tables keep (French, Spanish,
// English, German, Dutch, Portuguese, Italian, Catalan: suffixes F S E G D P I C); -1 for
// any other name.
int languageIndex(const QString &langName);
// A label column of the language at that position ("CatLib", 2 gives "CatLibE"); the
// column itself for -1.
QString withLanguageSuffix(const QString &column, int lang);

// The qualified label column of the interface language (core::LangName), e.g.
// "Categ.CatLibF"; the base column ("Categ.CatLib") for a language outside the eight.
// Only ever one of these fixed names, so it may stand in a query's text.
QString languageColumn(const QString &table, const QString &baseColumn);
inline QString catLangColumn()
{
    return languageColumn(QStringLiteral("Categ"), QStringLiteral("CatLib"));
}
inline QString cntLangColumn()
{
    return languageColumn(QStringLiteral("Cont"), QStringLiteral("CntLib"));
}
// A query text with "{CatLang}" and "{CntLang}" replaced by those two columns.
QString withLanguageColumns(QString sql);
// A query's expression for the label a row shows in a language: the language column, or
// the base column where that is Null or blank (an empty label is stored as blanks).
QString labelOrBase(const QString &languageColumn, const QString &baseColumn);
// That expression for a colour (Categ) and a container (Cont) in the language at that
// position (languageIndex).
QString shownColourLabel(int lang);
QString shownContainerLabel(int lang);

} // namespace db
