#pragma once
// The stored form of a recipe: RTF. The writer gives, in 7-bit ASCII, what the recipe
// editor makes (every character of the text and of the fonts' names, control characters
// included; fonts, sizes, bold, italic, underline, strike-through, colours, alignments,
// left indents, pictures as PNG or JPEG); the reader gives all that back and reads what other
// writers make as far as it can: words it does not know are ignored, groups that hold no
// text are skipped, fields and objects show their result, metafiles a placeholder. No input,
// however damaged, makes it fail: it keeps the text it can read.

#include <QByteArray>
#include <QString>

class QTextDocument;

namespace pairing {

// Input beyond these is not read: groups nested deeper are read as part of the group that
// holds them, and a file is read up to this size.
inline constexpr int kMaxRtfDepth = 256;
inline constexpr qsizetype kMaxRtfBytes = qsizetype(64) * 1024 * 1024;

// The stored bytes of a picture (PNG or JPEG), kept on its image format: they are written
// as they were read or inserted, whatever the document does with the picture shown.
inline constexpr int kPictureBytes = 0x100000 + 0x51;

// True when the bytes are RTF: they open with "{\rtf".
bool isRtf(const QByteArray &bytes);

// The document as RTF.
QByteArray writeRtf(const QTextDocument &doc);
// Replaces the document's content with what the RTF holds.
void readRtf(const QByteArray &rtf, QTextDocument &doc);
// Replaces the document's content with the file's bytes: RTF when they are (after a UTF-8
// byte-order mark too), plain text otherwise (UTF-8, or Windows-1252 when they are not valid
// UTF-8).
void readRecipe(const QByteArray &bytes, QTextDocument &doc);

} // namespace pairing
