#pragma once
// What a label row's picture value holds, told by its content: the bytes of a picture (as
// earlier versions stored them, whatever their length), the path of a picture file (as the
// picture windows store it, whatever its length), or other bytes. And the value stored for
// a picture file, with the test that it reads back as the path of that same file.

#include <QByteArray>
#include <QString>

namespace labels {

// The longest stored path: the system's limit on a path, in bytes.
inline constexpr int kMaxStoredPathBytes = 4096;

enum class StoredKind {
    Picture, // opens with the signature of a picture format
    Path,    // a text of one line, no longer than kMaxStoredPathBytes
    Other,   // neither: left to the picture readers
};

// The kind of a value of `size` bytes whose first bytes are `head` (the whole value, or at
// least its first kMaxStoredPathBytes + 1 bytes).
StoredKind StoredValueKind(const QByteArray &head, qint64 size);

// The path a stored value names, trimmed: read as UTF-8, the file-name encoding this program
// writes, or else as the single-byte code page of the rows older versions wrote; with
// `slashes`, a "\" is read as the separator "/" (the rows of older versions name files on
// Windows).
QString StoredPath(const QByteArray &stored, bool slashes = true);

// The value stored for the picture file: its absolute path in the file-name encoding.
QByteArray StoredPathValue(const QString &file);
// True when the value stored for the file reads back as the path of that file: false for a
// name that ends with a blank or holds a control character, a path longer than
// kMaxStoredPathBytes, or a name that the file-name encoding cannot write.
bool StorablePath(const QString &file);

} // namespace labels
