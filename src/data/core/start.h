#pragma once
// The start procedure's window-free helpers: language names, version texts, the chosen
// data file.

#include <QLocale>
#include <QString>

namespace core {

// English name of a Windows-style language id (sublanguage * 1024 + primary language);
// empty for an id outside the table.
QString LcidToLangName(qint16 id);
// The language id of the user's locale.
qint16 UserDefaultLangId();
// "E" (day first) or "U" (month first), from how the locale writes 31 December 1999.
QString DateOrderOfLocale(const QLocale &locale);
// AppTitle := the program's title, " V", major and minor version on two digits, a blank.
void MakeVersionCaption();
// "08.05.0303" for version 8.5.303.
QString MakeVersionText(int major, int minor, int revision);
// "Windows" when the database components are present, else "Not installed".
QString CheckAdoInstalled();

// Names the data file that the setting FicPath holds as the one to open (the splash
// window's first step, before mainwin::Ouvrir_Base opens it).
void ChooseSavedDataFile();

} // namespace core
