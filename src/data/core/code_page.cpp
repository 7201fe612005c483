/*
 * Maps Windows-1252 bytes to characters and back through one table for 0x80 to 0x9F, and reads
 * bytes of unknown encoding as UTF-8 first.
 */
#include "data/core/code_page.h"

#include <QStringDecoder>

namespace core {

namespace {

// Windows-1252 characters 0x80 to 0x9F; the rest of the page is Latin-1.
const char16_t kCp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

QString fromWindows1252(const QByteArray &bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // Byte 0x80 takes entry 0, U+20AC; 0xE9 is outside the table and stays U+00E9.
        text.append(b >= 0x80 && b < 0xA0 ? QChar(kCp1252High[b - 0x80]) : QChar(b));
    }
    return text;
}

// U+0000 also gives 0, so a caller cannot tell it from a character the page lacks.
unsigned char toWindows1252(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (int i = 0; i < 32; ++i) {
        if (kCp1252High[i] == c) return static_cast<unsigned char>(0x80 + i);
    }
    return 0;
}

QString fromUtf8OrWindows1252(const QByteArray &bytes)
{
    // Stateless makes a sequence cut off at the end an error, instead of being held back for more
    // input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? fromWindows1252(bytes) : text;
}

} // namespace core
