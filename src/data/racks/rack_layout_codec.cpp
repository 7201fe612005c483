/*
 * Converts a rack layout between its structs and the little-endian bytes that are stored. Encoding
 * writes the tagged form, except for EncodeUntaggedRngHeader; decoding also takes older layouts
 * without a tag. DecodeRngLayout reads the header through DecodeRngHeader, then checks sizes and
 * framing words before it trusts any row. The writing and reading functions mirror each other
 * field by field, so a change to one needs the same change in the other.
 */
#include "data/racks/rack_layout_codec.h"

#include <QtEndian>

namespace racks {

namespace {

const QByteArray kTag = QByteArray("#&\xE9\xE7", 4);
constexpr int kTaggedStart = 8;   // the tag and the header's length
// 8 bytes of tag and length, 52 of header and 4 for the rows' size make 64.
constexpr int kTaggedRows = 64;   // the header, then the rows' 32-bit size
// 32 bytes of name and eight 16-bit numbers make 48, so the rows begin inside what would be the 52
// bytes of a full header.
constexpr int kUntaggedRows = 48; // older layouts: the header without its last three fields
// 2 for the label, 2 for the offset, then a descriptor of 2 + 4 + 4. With 8 bytes per cell, a row
// of 12 columns takes 14 + 96 = 110 bytes.
constexpr int kRowFixedSize = 14; // label, offset, descriptor
constexpr int kCellSize = 8;
constexpr int kRowsSizePerRow = 8; // the rows' size word counts 8 per row

void put16(QByteArray &out, qint16 v)
{
    char b[2];
    qToLittleEndian<qint16>(v, b);
    out.append(b, 2);
}

void put32(QByteArray &out, qint32 v)
{
    char b[4];
    qToLittleEndian<qint32>(v, b);
    out.append(b, 4);
}

// Single-byte text of that width: Latin-1, a character outside it as "?", padded with blanks.
void putText(QByteArray &out, const QString &text, int width)
{
    QByteArray bytes = text.left(width).toLatin1();
    out.append(bytes.leftJustified(width, ' ', true));
}

qint16 get16(const char *p)
{
    return qFromLittleEndian<qint16>(p);
}

qint32 get32(const char *p)
{
    return qFromLittleEndian<qint32>(p);
}

// The order of the fields is the format: the name at 0, nine numbers from 32, and the two
// one-character flags at 50 and 51, where headerFrom reads them.
QByteArray headerBytes(const RngLayoutHeader &h)
{
    QByteArray out;
    out.reserve(kRngHeaderSize);
    putText(out, h.Name.str(), 32);
    for (const qint16 n : {h.Phase, h.LowerCaseRows, h.Staggered, h.Model, h.RowNumbering, h.ColNumbering,
                           h.Rows, h.Cols, h.FirstRowShifted})
        put16(out, n);
    putText(out, h.HeadToTail.str(), 1);
    putText(out, h.RowsDescending.str(), 1);
    return out;
}

RngLayoutHeader headerFrom(const char *p, bool tagged)
{
    RngLayoutHeader h;
    h.Name = QString::fromLatin1(p, 32);
    qint16 *numbers[] = {&h.Phase,        &h.LowerCaseRows, &h.Staggered, &h.Model,          &h.RowNumbering,
                         &h.ColNumbering, &h.Rows,          &h.Cols,      &h.FirstRowShifted};
    for (int k = 0; k < 9; ++k)
        *numbers[k] = get16(p + 32 + 2 * k);
    h.HeadToTail = QString::fromLatin1(p + 50, 1);
    h.RowsDescending = QString::fromLatin1(p + 51, 1);
    // In an untagged layout with rows, the bytes from 48 on already belong to the first row, so
    // what was read into these three fields is not theirs and is replaced with defaults.
    if (!tagged) {
        h.FirstRowShifted = 0;
        h.HeadToTail = QStringLiteral("0");
        h.RowsDescending = QStringLiteral("0");
    }
    return h;
}

} // namespace

// A null rows pointer gives a header-only layout that ends right after the header, without the
// rows' size word.
QByteArray EncodeRngLayout(const RngLayoutHeader &header, const QVector<RngLayoutRow> *rows)
{
    QByteArray out = kTag;
    put32(out, kRngHeaderSize);
    out.append(headerBytes(header));
    if (!rows) return out;
    put32(out, qint32(rows->size()) * kRowsSizePerRow);
    for (const RngLayoutRow &row : *rows) {
        putText(out, row.Label.str(), 2);
        put16(out, row.XOffset);
        // The descriptor is 1, the cell count and 0; DecodeRngLayout refuses a row whose
        // descriptor differs.
        put16(out, 1);
        put32(out, qint32(row.Cells.size()));
        put32(out, 0);
        for (const RngLayoutCell &cell : row.Cells) {
            put16(out, cell.EditMark);
            put16(out, cell.ColIndex);
            put32(out, cell.Colour);
        }
    }
    return out;
}

QByteArray EncodeUntaggedRngHeader(const RngLayoutHeader &header)
{
    return headerBytes(header);
}

bool IsTaggedRngLayout(const QByteArray &bytes)
{
    return bytes.startsWith(kTag);
}

std::optional<RngLayoutHeader> DecodeRngHeader(const QByteArray &bytes)
{
    const bool tagged = bytes.startsWith(kTag);
    const int start = tagged ? kTaggedStart : 0;
    if (bytes.size() < start + kRngHeaderSize) return std::nullopt;
    return headerFrom(bytes.constData() + start, tagged);
}

std::optional<RngLayoutData> DecodeRngLayout(const QByteArray &bytes)
{
    const std::optional<RngLayoutHeader> header = DecodeRngHeader(bytes);
    if (!header) return std::nullopt;
    RngLayoutData data;
    data.header = *header;
    data.tagged = bytes.startsWith(kTag);
    const qsizetype rowsAt = data.tagged ? kTaggedRows : kUntaggedRows;
    const qsizetype headerEnd = data.tagged ? kTaggedStart + kRngHeaderSize : kRngHeaderSize;
    // The words that frame a tagged layout hold what every writer puts there; any other
    // value means the bytes are not a layout, or not whole.
    if (data.tagged && get32(bytes.constData() + 4) != kRngHeaderSize) return std::nullopt;
    // Nothing after the header is a valid layout without rows: it is returned before hasRows is
    // set to true.
    if (bytes.size() <= headerEnd) return data;

    const int rows = data.header.Rows;
    const int cols = data.header.Cols;
    // The counts come from the bytes, so they are bounded before they serve to compute sizes and
    // allocate rows.
    if (rows < 1 || rows > kRngMaxRows || cols < 1 || cols > kRngMaxCols) return std::nullopt;
    const qsizetype rowSize = kRowFixedSize + qsizetype(kCellSize) * cols;
    // A tagged layout of 10 rows by 12 columns needs at least 64 + 10 * 110 = 1164 bytes. Extra
    // bytes at the end are accepted.
    if (bytes.size() < rowsAt + rowSize * rows) return std::nullopt;
    if (data.tagged && get32(bytes.constData() + headerEnd) != rows * kRowsSizePerRow) return std::nullopt;

    data.rows.resize(rows);
    const char *p = bytes.constData() + rowsAt;
    for (RngLayoutRow &row : data.rows) {
        // Each row must repeat the header's column count, since the fixed step of rowSize to the
        // next row relies on it.
        if (get16(p + 4) != 1 || get32(p + 6) != cols || get32(p + 10) != 0) return std::nullopt;
        row.Label = QString::fromLatin1(p, 2);
        row.XOffset = get16(p + 2);
        row.Cells.resize(cols);
        const char *c = p + kRowFixedSize;
        for (RngLayoutCell &cell : row.Cells) {
            cell.EditMark = get16(c);
            cell.ColIndex = get16(c + 2);
            cell.Colour = get32(c + 4);
            c += kCellSize;
        }
        p += rowSize;
    }
    data.hasRows = true;
    return data;
}

// Makes unlabelled, unshifted rows whose cells all carry the given colour, the edit mark -1 and
// column numbers counted from 0.
QVector<RngLayoutRow> FreshRngRows(int rows, int cols, qint32 colour)
{
    QVector<RngLayoutRow> out(rows);
    for (RngLayoutRow &row : out) {
        row.Cells.resize(cols);
        for (int j = 0; j < cols; ++j)
            row.Cells[j] = RngLayoutCell{-1, qint16(j), colour};
    }
    return out;
}

} // namespace racks
