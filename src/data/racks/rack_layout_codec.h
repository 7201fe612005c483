#pragma once
// The bytes of a rack layout, the same in the work file rngmnt.tmp and in column Tab of table
// Rng. Little-endian, texts in single bytes (Latin-1), padded with blanks:
//
//   tag "#&éç" (23 26 E9 E7), 32-bit 52, the 52-byte header, then, when rows follow, the
//   32-bit Rows × 8 and the rows: label (2), offset (16-bit), the array descriptor of the
//   cells (16-bit 1, 32-bit count = Cols, 32-bit lower bound 0), then 8 bytes per cell
//   (16-bit edit mark, 16-bit column number, 32-bit colour).
//
// The untagged form of older layouts holds the header from the first byte and, when rows
// follow, the rows from byte 48; its last three header fields read as 0, "0" and "0".
// Nothing is allocated before the header's counts and the file's length have been checked.

#include "data/racks/rack_layout.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace racks {

// The header's length in the file: the name, nine 16-bit numbers and two characters.
inline constexpr int kRngHeaderSize = 52;
inline constexpr int kRngMaxRows = 32;
inline constexpr int kRngMaxCols = 91;

// A layout as read back: its header and, when the bytes held rows, its rows.
struct RngLayoutData
{
    RngLayoutHeader header;
    QVector<RngLayoutRow> rows;
    bool tagged = false;
    bool hasRows = false;
};

// The tagged bytes: the header alone, or the header and `rows` when given. The header is
// written as it stands; the writers set Phase, Rows and Cols first.
QByteArray EncodeRngLayout(const RngLayoutHeader &header, const QVector<RngLayoutRow> *rows);
// The 52-byte header alone, untagged (the fixed-model cell editor's way back to step 1).
QByteArray EncodeUntaggedRngHeader(const RngLayoutHeader &header);

// Whether the bytes begin with the tag of the current form.
bool IsTaggedRngLayout(const QByteArray &bytes);
// The header of the bytes, tagged or not; nothing when they are too short to hold one.
// The framing words are not checked here: what opens the layout decodes it whole.
std::optional<RngLayoutHeader> DecodeRngHeader(const QByteArray &bytes);
// The whole layout; nothing when the bytes are damaged: too short for the header, a tagged
// header whose length word is not 52 or whose rows' size word is not Rows × 8, rows whose
// counts lie outside 1 to 32 rows and 1 to 91 columns, a row whose descriptor is not that
// of Cols cells, or rows cut short. Bytes after the last row are ignored.
std::optional<RngLayoutData> DecodeRngLayout(const QByteArray &bytes);

// The work file: written whole (a link at the path is replaced), read whole. A missing or
// damaged file reads as nothing. (They are the work file's, data/racks/rack_work_file.cpp, so
// that the bytes' own code needs nothing but Qt Core.)
void WriteRngLayoutFile(const QString &path, const RngLayoutHeader &header,
                        const QVector<RngLayoutRow> *rows);
void WriteUntaggedRngHeaderFile(const QString &path, const RngLayoutHeader &header);
std::optional<RngLayoutData> ReadRngLayoutFile(const QString &path);

// Rows × cols cells created free (or switched off), each with its column number.
QVector<RngLayoutRow> FreshRngRows(int rows, int cols, qint32 colour);

} // namespace racks
