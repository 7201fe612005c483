#pragma once
// The checks that the splash window and the language window make against the update
// site: numbers and stamps of the language and help files. The offers to download a newer
// one are the windows' (windows/main/language_offers.h).

#include <QString>
#include <QStringList>

#include <optional>

namespace core {

// The code table of the interface languages: English name, a blank, two-letter code.
QStringList LanguageCodeTable();
// The second word of the first line whose first word is `name`; `current` when none is.
QString LangCodeFromLines(const QStringList &lines, const QString &name, const QString &current);

// The leading number of a stored or received text: blanks before it skipped, a sign,
// digits, a decimal point, an exponent; any other character, a blank too, ends it; 0 when
// none. A number typed by the user is read by LeadingNumber (text_helpers.h), which skips
// the blanks inside.
double ValOf(const QString &text);
// Rounded to the nearest whole number (halves to even); throws an overflow error when
// it does not fit in 16 or 32 bits.
qint16 ToInt16(double value);
qint32 ToInt32(double value);
// "08.05.0012" from an answer "8.5.12"; throws when it does not have three parts.
QString ParseRemoteVersion(const QString &answer);
// The program's version number: the digits of VersionText joined (08.05.0303 gives 8050303).
qint32 ProgramVersionNumber();
// A text read as a truth value ("True", "False", a number); nothing when it is neither.
std::optional<bool> TruthValue(const QString &text);

// Stamp of a file's last change, yyyymmdd HH:MM; "00000000 00:00" when it is missing.
inline constexpr const char *kNoStamp = "00000000 00:00";
QString FileStamp(const QString &path);
// The help file of a language code in the program folder.
QString HelpFilePathOfCode(const QString &code);

// An answer of the update site without its trailing line break and blanks.
QString AnswerText(const QString &answer);

// True when a remote help stamp calls for the offer: it sorts after the local one, or
// equals it when `orEqual`. A remote stamp not beginning with a digit counts as no stamp.
bool HelpStampNewer(QString remote, const QString &local, bool orEqual);

} // namespace core
