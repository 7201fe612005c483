#pragma once
// What a downloaded language or help file must be before it replaces the installed one.

#include <QByteArray>
#include <QString>

namespace update {

// The largest language or help file the program downloads.
inline constexpr qint64 kMaxDownloadBytes = 16 * 1024 * 1024;

// A language file: text with a [Lang] section.
bool LooksLikeLanguageFile(const QByteArray &data);
// A help page: HTML text.
bool LooksLikeHelpFile(const QByteArray &data);
// The name under which a downloaded language file is put in place: the file of the folder
// whose name matches without regard to letter case (the language files are named
// "French.lang" and so on, the address is in small letters), else the name with its first
// letter in capitals.
QString LanguageFileName(const QString &folder, const QString &name);
// Writes the data into the staging folder, then puts it in place of `destination` in one
// move, so that the file in place is always whole. Returns false with a reason.
bool PutFileInPlace(const QByteArray &data, const QString &stagingFolder, const QString &destination,
                    QString *error);

} // namespace update
