#pragma once
// Text in the Windows-1252 code page, which older files and language files are written in.

#include <QByteArray>
#include <QString>

namespace core {

// Its bytes 0x80 to 0x9F as that page has them, the others as Latin-1.
QString fromWindows1252(const QByteArray &bytes);
// The Windows-1252 byte of a character; 0 for a character the page lacks.
unsigned char toWindows1252(char16_t c);
// UTF-8 text, or Windows-1252 when the bytes are not valid UTF-8.
QString fromUtf8OrWindows1252(const QByteArray &bytes);

} // namespace core
