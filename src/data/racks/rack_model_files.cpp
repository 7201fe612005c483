/*
 * Parses the semicolon-separated model files into cells and walls, lays the cells' states onto a
 * grid of rows and works out where a wall is drawn. Both readers take their lines from readLines
 * and stop quietly at the first one they don't accept, so a malformed file gives a shorter list;
 * nullopt means only that the file could not be opened.
 */
#include "data/racks/rack_model_files.h"

#include <QFile>

#include <cmath>

namespace racks {

namespace {

// The file's lines, each with whether its reading reaches the end of the file.
struct Line
{
    QString text;
    bool last = false;
};

// A line is last when no byte follows it, with or without its line end: in "a CR LF b CR LF" that
// is b, which the callers drop. An empty file gives an empty list, not nullopt.
std::optional<QVector<Line>> readLines(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray bytes = file.readAll();
    QVector<Line> lines;
    qsizetype at = 0;
    while (at < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', at);
        const qsizetype next = end < 0 ? bytes.size() : end + 1;
        if (end < 0) end = bytes.size();
        if (end > at && bytes.at(end - 1) == '\r') --end;
        lines.append({QString::fromLatin1(bytes.mid(at, end - at)), next >= bytes.size()});
        at = next;
    }
    return lines;
}

} // namespace

qint32 RoundHalfEven(double value)
{
    return qint32(std::nearbyint(value));
}

double LeadingNumber(QStringView field)
{
    QString digits;
    for (const QChar ch : field)
        if (ch != u' ' && ch != u'\t') digits.append(ch);
    qsizetype n = 0;
    if (n < digits.size() && (digits[n] == u'-' || digits[n] == u'+')) ++n;
    bool point = false;
    while (n < digits.size() && (digits[n].isDigit() || (digits[n] == u'.' && !point))) {
        point = point || digits[n] == u'.';
        ++n;
    }
    bool ok = false;
    const double value = digits.left(n).toDouble(&ok);
    return ok ? value : 0;
}

qint32 ReadNumberField(QStringView field)
{
    // Clamped before the cast, because converting a double outside the qint32 range is undefined.
    return RoundHalfEven(qBound(-2147483648.0, LeadingNumber(field), 2147483647.0));
}

std::optional<QVector<ModelCell>> ReadCellFile(const QString &path, CellFileStop stop)
{
    const auto lines = readLines(path);
    if (!lines) return std::nullopt;
    QVector<ModelCell> cells;
    for (const Line &line : *lines) {
        if (line.last || line.text.isEmpty()) break;
        const QStringList fields = line.text.split(u';');
        if (fields.size() > 4 || (stop == CellFileStop::NotFour && fields.size() != 4)) break;
        ModelCell cell;
        // A missing field reads as an empty string, so under MoreThanFour the line "3" is row 3,
        // column 0, no place.
        cell.row = ReadNumberField(fields.value(0));
        cell.col = ReadNumberField(fields.value(1));
        cell.place = fields.value(2) == u"V";
        cell.label = fields.value(3);
        cells.append(cell);
    }
    return cells;
}

std::optional<QVector<ModelWall>> ReadWallFile(const QString &path)
{
    const auto lines = readLines(path);
    if (!lines) return std::nullopt;
    QVector<ModelWall> walls;
    for (const Line &line : *lines) {
        if (line.last) break;
        const QStringList fields = line.text.split(u';');
        if (fields.size() != 4) break;
        walls.append({ReadNumberField(fields[0]), ReadNumberField(fields[1]), ReadNumberField(fields[2]),
                      ReadNumberField(fields[3])});
    }
    return walls;
}

bool SeedRowsFromModelCells(QVector<RngLayoutRow> &rows, const QVector<ModelCell> &cells)
{
    // Every cell is checked before the first is coloured, which keeps the rows untouched on false.
    for (const ModelCell &cell : cells)
        if (cell.row < 0 || cell.row >= rows.size() || cell.col < 0 ||
            cell.col >= rows[cell.row].Cells.size())
            return false;
    for (const ModelCell &cell : cells)
        rows[cell.row].Cells[cell.col].Colour = cell.place ? kFreePlace : kModelNoPlace;
    return true;
}

QRect WallBox(const ModelWall &wall, int pitch, int s)
{
    const int top = pitch * (wall.b + 1) - (wall.b == 0 ? 180 : 0);
    const int bottom = pitch * (wall.d + 1);
    // Equal boundaries make an upright wall: with pitch 300 and s 0, the wall 2;0;2;3 spans x 720
    // to 780 and y 120 to 1200.
    if (wall.a == wall.c) {
        const int left = wall.a == 0 ? s : s + 300 * wall.a + 120;
        return QRect(QPoint(left, top), QPoint(s + 300 * wall.a + 180, bottom)).normalized();
    }
    const int left = wall.a == 0 ? s - 120 : s + 300 * wall.a + 120;
    return QRect(QPoint(left, top - 30), QPoint(s + 300 * wall.c + 180, bottom + 30)).normalized();
}

} // namespace racks
