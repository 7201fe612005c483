#pragma once
// Control characters are no text: a text box drops them, however they reach it, and the
// record layer never stores them, except in the settings, which hold what the program
// keeps (a path may hold them). A tab and the line breaks are text where the text may hold
// several lines (comments, notes, a recipe's stored form).

#include <QString>
#include <QStringView>

#include <algorithm>

namespace core {

enum class Lines { One, Several };

// A character below U+0020, tab, carriage return and line feed aside for several lines.
constexpr bool isControlCharacter(char16_t c, Lines lines)
{
    if (c >= 0x20) return false;
    return lines == Lines::One || (c != u'\t' && c != u'\r' && c != u'\n');
}

inline bool hasControlCharacters(QStringView text, Lines lines)
{
    return std::any_of(text.begin(), text.end(),
                       [lines](QChar c) { return isControlCharacter(c.unicode(), lines); });
}

// The text without its control characters; a text without any is returned as it is.
inline QString withoutControlCharacters(QString text, Lines lines)
{
    if (hasControlCharacters(text, lines))
        text.removeIf([lines](QChar c) { return isControlCharacter(c.unicode(), lines); });
    return text;
}

} // namespace core
