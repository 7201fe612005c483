/*
 * Turns the system locale into a numeric language id and such an id into an English name, formats
 * version texts, checks for the SQLite driver and picks the data file to open. A language id packs
 * a primary language number in its low ten bits and a sublanguage above them. primaryOf and
 * kLanguages must agree on the primary numbers, since one serves to build ids and the other to
 * name them. MakeVersionCaption and ChooseSavedDataFile leave their results in shared variables;
 * the other functions return theirs.
 */
#include "data/core/start.h"

#include "data/core/app_paths.h"
#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/db/connection.h"

#include <QDate>
#include <QLocale>
#include <QSqlDatabase>

namespace core {

namespace {

// One name for a primary language and an inclusive range of its sublanguages.
struct LangEntry
{
    int primary;
    int firstSub;
    int lastSub;
    const char *name;
};

// The first matching row wins, so rows that share a primary number need ranges that do not
// overlap: under 26, sublanguage 1 is Croatian, 2 and 3 are Serbian.
const LangEntry kLanguages[] = {
    {1, 1, 16, "Araabic"},   {4, 1, 4, "Chinese"},     {7, 1, 5, "German"},      {9, 1, 11, "English"},
    {10, 1, 19, "Spanish"},  {12, 1, 5, "French"},     {16, 1, 2, "Italian"},    {18, 1, 2, "Korean"},
    {19, 1, 2, "Dutch"},     {20, 1, 2, "Norwegian"},  {22, 1, 2, "Portuguese"}, {29, 1, 2, "Swedish"},
    {26, 1, 1, "Croatian"},  {26, 2, 3, "Serbian"},    {2, 1, 1, "Bulgarian"},   {3, 1, 1, "Catalan"},
    {5, 1, 1, "Czech"},      {6, 1, 1, "Danish"},      {8, 1, 1, "Greek"},       {11, 1, 1, "Finnish"},
    {13, 1, 1, "Hebrew"},    {14, 1, 1, "Hungarian"},  {15, 1, 1, "Icelandic"},  {17, 1, 1, "Japanese"},
    {21, 1, 1, "Polish"},    {24, 1, 1, "Romanian"},   {25, 1, 1, "Russian"},    {27, 1, 1, "Slovak"},
    {28, 1, 1, "Albanian"},  {30, 1, 1, "Thai"},       {31, 1, 1, "Turkish"},    {33, 1, 1, "Indonesian"},
    {34, 1, 1, "Ukrainian"}, {35, 1, 1, "Belarusian"}, {36, 1, 1, "Slovenian"},  {37, 1, 1, "Estonian"},
    {38, 1, 1, "Latvian"},   {39, 1, 1, "Lithuanian"}, {41, 1, 1, "Farsi"},      {42, 1, 1, "Vietnamese"},
    {45, 1, 1, "Basque"},    {54, 1, 1, "Afrikaans"},  {56, 1, 1, "Faeroese"},
};

// Primary language numbers of the locale languages.
int primaryOf(QLocale::Language l)
{
    switch (l) {
    case QLocale::C:
        return 9; // the POSIX locale reads as English
    case QLocale::Arabic:
        return 1;
    case QLocale::Bulgarian:
        return 2;
    case QLocale::Catalan:
        return 3;
    case QLocale::Chinese:
        return 4;
    case QLocale::Czech:
        return 5;
    case QLocale::Danish:
        return 6;
    case QLocale::German:
        return 7;
    case QLocale::Greek:
        return 8;
    case QLocale::English:
        return 9;
    case QLocale::Spanish:
        return 10;
    case QLocale::Finnish:
        return 11;
    case QLocale::French:
        return 12;
    case QLocale::Hebrew:
        return 13;
    case QLocale::Hungarian:
        return 14;
    case QLocale::Icelandic:
        return 15;
    case QLocale::Italian:
        return 16;
    case QLocale::Japanese:
        return 17;
    case QLocale::Korean:
        return 18;
    case QLocale::Dutch:
        return 19;
    case QLocale::NorwegianBokmal:
        return 20;
    case QLocale::Polish:
        return 21;
    case QLocale::Portuguese:
        return 22;
    case QLocale::Romanian:
        return 24;
    case QLocale::Russian:
        return 25;
    case QLocale::Croatian:
        return 26;
    case QLocale::Slovak:
        return 27;
    case QLocale::Albanian:
        return 28;
    case QLocale::Swedish:
        return 29;
    case QLocale::Thai:
        return 30;
    case QLocale::Turkish:
        return 31;
    case QLocale::Indonesian:
        return 33;
    case QLocale::Ukrainian:
        return 34;
    case QLocale::Belarusian:
        return 35;
    case QLocale::Slovenian:
        return 36;
    case QLocale::Estonian:
        return 37;
    case QLocale::Latvian:
        return 38;
    case QLocale::Lithuanian:
        return 39;
    case QLocale::Persian:
        return 41;
    case QLocale::Vietnamese:
        return 42;
    case QLocale::Basque:
        return 45;
    case QLocale::Afrikaans:
        return 54;
    case QLocale::Faroese:
        return 56;
    default:
        // 0 marks a language without a number here; UserDefaultLangId passes it on, and
        // LcidToLangName names it Language_Neutral.
        return 0;
    }
}

// Stores a start-up default: updates the key's rows when it has some, else adds one,

} // namespace

QString LcidToLangName(qint16 id)
{
    // Both special ids have primary number 0, which no table row holds, so they must be answered
    // before the search.
    if (id == 0) return QStringLiteral("Language_Neutral");
    if (id == 1024) return QStringLiteral("Default Language");
    const int primary = id & 1023;
    // 1036 splits into primary 12 and sublanguage 1, hence French. The mask also drops the sign
    // bits that the shift copies down when the id is negative.
    const int sub = (id >> 10) & 63;
    for (const LangEntry &e : kLanguages) {
        if (e.primary == primary && sub >= e.firstSub && sub <= e.lastSub) return QString::fromLatin1(e.name);
    }
    return {};
}

qint16 UserDefaultLangId()
{
    const QLocale loc = QLocale::system();
    const int primary = primaryOf(loc.language());
    if (primary == 0) return 0;
    int sub = 1;
    if (loc.language() == QLocale::Serbian) sub = loc.script() == QLocale::CyrillicScript ? 3 : 2;
    // The country of the locale plays no part: French gives 1 * 1024 + 12 = 1036 for France and
    // Canada alike.
    return qint16(sub * 1024 + primary);
}

QString DateOrderOfLocale(const QLocale &locale)
{
    // With day 31 and month 12, a text starting with "12" can only be month first; a year-first
    // form such as 1999-12-31 counts as "E".
    const QString s = locale.toString(QDate(1999, 12, 31), QLocale::ShortFormat);
    return s.startsWith(QLatin1String("12")) ? QStringLiteral("U") : QStringLiteral("E");
}

QString MakeVersionText(int major, int minor, int revision)
{
    // The zero padding lets version texts sort as plain strings, 08.05.0303 before 08.10.0001, as
    // long as each number fits its width; a longer number is not cut.
    return QStringLiteral("%1.%2.%3")
        .arg(major, 2, 10, QLatin1Char('0'))
        .arg(minor, 2, 10, QLatin1Char('0'))
        .arg(revision, 4, 10, QLatin1Char('0'));
}

void MakeVersionCaption()
{
    // The arg calls bind to the literal alone, so a percent sign in the title text is left as it
    // is.
    AppTitle = ResString(QStringLiteral("MMirl20468tit")) + QStringLiteral(" V%1.%2 ")
                                                                .arg(versionMajor(), 2, 10, QLatin1Char('0'))
                                                                .arg(versionMinor(), 2, 10, QLatin1Char('0'));
}

QString CheckAdoInstalled()
{
    // Asks only whether Qt offers the driver; no database is opened.
    return QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")) ? QStringLiteral("Windows")
                                                                      : QStringLiteral("Not installed");
}

void ChooseSavedDataFile()
{
    // AppDir is joined without a separator, so it must already end with one.
    const QString demo = AppDir + QStringLiteral("mirltest.mdb");
    db::DataFilePath = demo;
    db::DbName = QStringLiteral("mirltest.mdb");
    // The demo path also serves as the default when FicPath is missing or blank. The direct read
    // adds no row for a missing key, but it does overwrite the shared Setting record.
    db::DataFilePath = fromStoredPath(SettingGetDirect(QStringLiteral("FicPath"), demo));
}

} // namespace core
