#pragma once
// Interface texts by key, read from the language file of the chosen language.

#include <QString>
#include <QStringList>

namespace core {

// The text of the key ("FMsg2994btn": section FMsg, entry 2994btn) in the language file;
// the default when the file has none and the default is not empty; otherwise empty text
// after the missing-text warning. At most 254 characters.
QString ResString(const QString &key, const QString &defaultText = {});

// Loads the texts that many windows share; SharedText(key) then returns them.
void LoadSharedTexts();
// Forgets them (the language changes, the program state is reset).
void ClearSharedTexts();
QString SharedText(const QString &key);

// A numbered text that does not depend on the language file, with each (search,
// replacement) pair applied; a single blank for an unknown number.
QString GetResText(int number, const QStringList &pairs = {});

// Starts reading a language file beside the caller; the first text looked up in it takes what
// was read, unless the file changed since.
void PreloadTexts(const QString &file);

// Reads one entry of an INI-shaped file the way profile strings are read: section and
// entry names without regard to case, blanks around the value and matching quotes
// dropped. Returns false when the file or the entry is missing or the value is empty.
bool readProfileString(const QString &file, const QString &section, const QString &entry, QString *value);

// One line of an INI-shaped file as readProfileString reads it: the header of a section, its
// name in lower case; an entry, its key in lower case and its value, blanks around it and
// matching quotes dropped; or neither (a comment, a blank line). A section that appears
// twice is read in its first occurrence, and an entry that appears twice in its first too.
struct ProfileLine
{
    enum class Kind { Other, Header, Entry };
    Kind kind = Kind::Other;
    QString name;
    QString value;
};
ProfileLine readProfileLine(QStringView line);

} // namespace core
