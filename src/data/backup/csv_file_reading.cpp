#include "data/backup/csv_file_reading.h"

#include "data/core/code_page.h"
#include "data/core/error.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QVarLengthArray>

#include <csv.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace backup {

namespace {

bool isLineEnd(char c)
{
    return c == '\r' || c == '\n';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// Eight bytes of ASCII that hold no line end: most of a file's bytes come so, and change
// nothing of what its reading keeps but where it is.
bool asciiWithoutLineEnd(const char *at)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHighBits = 0x8080808080808080ULL;
    std::uint64_t word;
    std::memcpy(&word, at, sizeof word);
    if (word & kHighBits) return false;
    // A byte of the word is zero once the line end it was is taken off it.
    const auto holdsZero = [](std::uint64_t v) { return ((v - kOnes) & ~v & kHighBits) != 0; };
    return !holdsZero(word ^ (kOnes * '\r')) && !holdsZero(word ^ (kOnes * '\n'));
}

// The bytes read from the file at a time.
constexpr qint64 kChunk = 1 << 16;
// A field's bytes kept: enough for kFieldChars characters of UTF-8.
constexpr size_t kFieldBytes = 4 * kFieldChars;
// What a field may grow by past kFieldBytes before it is cut back, and how much of its end
// the cut keeps.
constexpr size_t kFieldSlack = 4096;
constexpr size_t kKeptEnd = 64;
// The bytes given to the parser at once: a line end, or at most so many bytes before one.
constexpr qsizetype kFeed = 4096;
// The bytes of a line's text kept for the messages that show it.
constexpr qsizetype kRawBytes = 4 * kFieldChars;

// The UTF-8 form of each Windows-1252 byte.
const std::array<QByteArray, 256> &windows1252InUtf8()
{
    static const std::array<QByteArray, 256> table = [] {
        std::array<QByteArray, 256> t;
        for (int b = 0; b < 256; ++b)
            t[b] = core::fromWindows1252(QByteArray(1, char(b))).toUtf8();
        return t;
    }();
    return table;
}

// ";" unless the header line has none outside quotes; the file is read from its start and
// left there.
unsigned char separatorOf(QIODevice &file)
{
    file.seek(0);
    bool header = false, quoted = false;
    std::optional<unsigned char> separator;
    for (QByteArray chunk = file.read(kChunk); !chunk.isEmpty() && !separator; chunk = file.read(kChunk)) {
        for (qsizetype i = 0; i < chunk.size() && !separator; ++i) {
            const char c = chunk[i];
            // The header is the first line that holds more than blanks.
            if (!header && (isLineEnd(c) || isBlank(c))) continue;
            header = true;
            if (c == '"')
                quoted = !quoted;
            else if (c == ';' && !quoted)
                separator = ';';
            else if (isLineEnd(c) && !quoted)
                separator = ',';
        }
    }
    file.seek(0);
    return separator.value_or(',');
}

} // namespace

QString CsvEncodings::name() const
{
    if (windows1252.isEmpty()) return QStringLiteral("UTF-8");
    return utf8 ? QStringLiteral("UTF-8, Windows-1252") : QStringLiteral("Windows-1252");
}

QByteArray CsvEncodings::toUtf8(QByteArrayView bytes, qint64 at) const
{
    if (windows1252.isEmpty()) return bytes.toByteArray();
    // The first range that ends after `at`.
    auto range = std::upper_bound(windows1252.cbegin(), windows1252.cend(), at,
                                  [](qint64 offset, const auto &r) { return offset < r.second; });
    QByteArray out;
    out.reserve(bytes.size());
    const auto &table = windows1252InUtf8();
    for (qsizetype i = 0; i < bytes.size();) {
        const qint64 offset = at + i;
        while (range != windows1252.cend() && range->second <= offset)
            ++range;
        const bool single = range != windows1252.cend() && range->first <= offset;
        const qint64 until = range == windows1252.cend() ? at + bytes.size()
                             : single                    ? range->second
                                                         : range->first;
        const qsizetype n = qsizetype(std::min<qint64>(until - offset, bytes.size() - i));
        if (single) {
            for (const char c : bytes.sliced(i, n))
                out += table[uchar(c)];
        } else {
            out.append(bytes.sliced(i, n));
        }
        i += n;
    }
    return out;
}

CsvEncodings CsvEncodingsOf(QIODevice &file)
{
    file.seek(0);
    CsvEncodings encodings;
    // The line being judged: where it starts, whether its bytes so far are UTF-8 and hold
    // more than ASCII, and the continuation bytes the character begun still needs, with the
    // range the next of them must lie in (which keeps out overlong forms, surrogates and
    // code points past U+10FFFF).
    qint64 lineStart = 0, offset = 0;
    bool valid = true, beyondAscii = false;
    int need = 0;
    uchar low = 0x80, high = 0xBF;
    const auto endLine = [&](qint64 end) {
        if (need > 0) valid = false;
        if (!valid) {
            if (!encodings.windows1252.isEmpty() && encodings.windows1252.back().second == lineStart)
                encodings.windows1252.back().second = end;
            else
                encodings.windows1252.append({lineStart, end});
        } else if (beyondAscii) {
            encodings.utf8 = true;
        }
        lineStart = end;
        valid = true;
        beyondAscii = false;
        need = 0;
    };
    for (QByteArray chunk = file.read(kChunk); !chunk.isEmpty(); chunk = file.read(kChunk)) {
        qsizetype i = 0;
        // The byte-order mark of a UTF-8 file.
        if (offset == 0 && chunk.startsWith("\xEF\xBB\xBF")) i = 3;
        for (; i < chunk.size(); ++i) {
            // Between characters, ASCII bytes change nothing of the line's judgement.
            if (need == 0 && i + 8 <= chunk.size() && asciiWithoutLineEnd(chunk.constData() + i)) {
                i += 7;
                continue;
            }
            const uchar b = uchar(chunk[i]);
            if (isLineEnd(char(b))) {
                endLine(offset + i + 1);
                continue;
            }
            if (!valid) continue;
            if (need > 0) {
                if (b < low || b > high) {
                    valid = false;
                    continue;
                }
                --need;
                low = 0x80;
                high = 0xBF;
                continue;
            }
            if (b < 0x80) continue;
            beyondAscii = true;
            low = 0x80;
            high = 0xBF;
            if (b >= 0xC2 && b <= 0xDF) {
                need = 1;
            } else if (b >= 0xE0 && b <= 0xEF) {
                need = 2;
                if (b == 0xE0) low = 0xA0;
                if (b == 0xED) high = 0x9F;
            } else if (b >= 0xF0 && b <= 0xF4) {
                need = 3;
                if (b == 0xF0) low = 0x90;
                if (b == 0xF4) high = 0x8F;
            } else {
                valid = false;
            }
        }
        offset += chunk.size();
    }
    if (offset > lineStart) endLine(offset);
    file.seek(0);
    return encodings;
}

struct CsvReader::State
{
    QIODevice &file;
    const CsvEncodings encodings;
    // The first range of Windows-1252 bytes that ends after `offset`.
    qsizetype range = 0;
    csv_parser parser;
    QCryptographicHash hash{QCryptographicHash::Blake2b_256};
    QByteArray chunk; // read from the file, not yet parsed from `at` on
    qsizetype at = 0;
    qint64 offset = 0; // the file offset of chunk[at]
    bool ended = false;
    qint32 line = 1;   // the file line at `offset`
    char previous = 0; // the byte before `offset`
    QByteArray feed;   // the bytes given to the parser, in UTF-8

    // The record being read: where it starts once the line ends and blank lines before it
    // are passed, its file line, the end of its last byte that is no line end, its first
    // bytes as read and its fields.
    qint64 start = 0;
    qint32 startLine = 1;
    qint64 contentEnd = 0;
    bool begun = false;
    QByteArray raw;
    QStringList fields;
    qint64 next = 0; // where the record after it starts

    QList<int> cut; // the fields of `fields` that were cut

    QStringList header;
    bool headerRead = false;
    QList<CsvLine> ready;

    // The parser stands between records: every record it began has ended.
    bool rowStart = true;
    unsigned char delimiter;
    std::optional<PlainLines> plain;

    State(QIODevice &f, const CsvEncodings &e) : file(f), encodings(e), delimiter(separatorOf(file))
    {
        if (csv_init(&parser, 0) != 0) throw core::Error(7, QStringLiteral("Out of memory"));
        csv_set_delim(&parser, delimiter);
    }
    ~State() { csv_free(&parser); }

    static void onField(void *data, size_t length, void *state)
    {
        auto *s = static_cast<State *>(state);
        const qsizetype kept = qsizetype(std::min(length, kFieldBytes));
        QString field = QString::fromUtf8(static_cast<const char *>(data), kept);
        if (length > kFieldBytes || field.size() > kFieldChars) {
            s->cut.append(int(s->fields.size()));
            field.truncate(kFieldChars);
            if (!field.isEmpty() && field.back().isHighSurrogate()) field.chop(1);
        }
        s->fields.append(std::move(field));
    }

    static void onRow(int, void *state) { static_cast<State *>(state)->endRecord(); }

    void endRecord()
    {
        rowStart = true;
        QStringList row;
        row.swap(fields);
        // The next record most likely has as many fields.
        fields.reserve(row.size());
        QList<int> rowCut;
        rowCut.swap(cut);
        bool blank = true;
        for (const QString &f : std::as_const(row))
            blank = blank && QStringView(f).trimmed().isEmpty();
        if (!blank) {
            if (!headerRead) {
                for (const QString &f : std::as_const(row))
                    header.append(f.trimmed());
                headerRead = true;
            } else {
                CsvLine l;
                l.fields = std::move(row);
                l.cutFields = std::move(rowCut);
                l.number = startLine;
                l.start = start;
                l.end = std::max(contentEnd, start);
                const QByteArrayView bytes =
                    QByteArrayView(raw).first(std::min(raw.size(), qsizetype(l.end - l.start)));
                l.raw = encodings.windows1252.isEmpty() ? QString::fromUtf8(bytes)
                                                        : QString::fromUtf8(encodings.toUtf8(bytes, l.start));
                ready.append(std::move(l));
            }
        }
        raw.resize(0);
        begun = false;
        start = next;
        startLine = line;
    }

    // A line at the parser's row start that holds no quote, before its line end, split as the
    // parser splits it: at each delimiter, the blanks (spaces and tabs) at a field's ends left
    // out. Most lines are such, and their fields are taken without the parser's work on each
    // byte.
    using Fields = QVarLengthArray<QByteArrayView, 32>;
    void split(QByteArrayView text, Fields &out) const
    {
        out.clear();
        qsizetype from = 0;
        for (;;) {
            qsizetype to = text.indexOf(char(delimiter), from);
            const qsizetype stop = to < 0 ? text.size() : to;
            qsizetype first = from, last = stop;
            while (first < last && isBlank(text[first]))
                ++first;
            while (last > first && isBlank(text[last - 1]))
                --last;
            out.append(text.sliced(first, last - first));
            if (to < 0) return;
            from = to + 1;
        }
    }

    // The line's fields could not refuse it (PlainLines).
    bool isPlain(const Fields &f) const
    {
        if (f.size() != plain->fields) return false;
        const auto printable = [](QByteArrayView v) {
            return std::any_of(v.begin(), v.end(), [](char c) { return c > ' ' && c < 0x7f; });
        };
        for (const int i : plain->filled)
            if (!printable(f[i])) return false;
        for (const int i : plain->smallNumbers) {
            const QByteArrayView v = f[i];
            if (v.size() > 4 || !std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; }))
                return false;
        }
        // Not blank.
        return !plain->filled.isEmpty() || std::any_of(f.begin(), f.end(), printable);
    }

    // Takes the line as the parser would, and reads it as a record; a plain line is counted.
    void takeLine(QByteArrayView text)
    {
        Fields f;
        split(text, f);
        if (headerRead && plain && isPlain(f)) {
            CsvLine l;
            l.plain = true;
            l.number = startLine;
            l.start = start;
            l.end = std::max(contentEnd, start);
            ready.append(std::move(l));
            raw.resize(0);
            begun = false;
            start = next;
            startLine = line;
            return;
        }
        for (const QByteArrayView v : std::as_const(f)) {
            // The parser hands an empty field its buffer, which it has from the first bytes it
            // was given: an empty field is an empty text, never a null one.
            static const char none = 0;
            onField(const_cast<char *>(v.isEmpty() ? &none : v.data()), size_t(v.size()), this);
        }
        endRecord();
    }

    // A field longer than a field keeps: the parser's buffer keeps its first bytes and the
    // end it still needs, the blanks that close it (and the quote before them), which the
    // parser takes off when the field ends; what lies between is dropped, so that the
    // buffer does not grow with the field.
    void boundField()
    {
        const size_t e = parser.entry_pos;
        if (e <= kFieldBytes + kFieldSlack) return;
        const size_t s = parser.spaces;
        std::memmove(parser.entry_buf + kFieldBytes, parser.entry_buf + e - kKeptEnd, kKeptEnd);
        parser.entry_pos = kFieldBytes + kKeptEnd;
        if (e - s > kFieldBytes)
            // The blanks start past the bytes kept, and so does the byte before them: the end
            // kept covers as many of them as it can.
            parser.spaces = std::min(s, kKeptEnd - 1);
        else
            // The blanks start among the bytes kept: they still start there.
            parser.spaces = kFieldBytes + kKeptEnd - (e - s);
    }

    // Parses up to the next record's end or the file's end.
    void read()
    {
        while (ready.isEmpty() && !ended) {
            if (at == chunk.size()) {
                chunk.resize(kChunk);
                const qint64 got = file.read(chunk.data(), kChunk);
                if (got < 0) throw core::Error(57, file.errorString());
                chunk.resize(got);
                at = 0;
                hash.addData(chunk);
                if (got == 0) {
                    next = offset;
                    csv_fini(&parser, &State::onField, &State::onRow, this);
                    ended = true;
                    break;
                }
                // A UTF-8 file may start with its byte-order mark, which is no text.
                if (offset == 0 && chunk.startsWith("\xEF\xBB\xBF")) {
                    at = 3;
                    offset = 3;
                    start = 3;
                }
            }
            // The bytes up to a line end, which alone can end a record.
            qsizetype end = at;
            const qsizetype limit = std::min(chunk.size(), at + kFeed);
            while (end + 8 <= limit && asciiWithoutLineEnd(chunk.constData() + end))
                end += 8;
            while (end < limit && !isLineEnd(chunk[end]))
                ++end;
            if (end < limit) ++end;
            // The bytes before the line end, if any: the record begins at the first that is no
            // blank, and its text as read takes them all, up to what a message shows.
            const char *bytesAt = chunk.constData() + at;
            const qsizetype count = end - at;
            const bool endsLine = isLineEnd(bytesAt[count - 1]);
            const qsizetype text = endsLine ? count - 1 : count;
            for (qsizetype i = 0; !begun && i < text; ++i)
                begun = !isBlank(bytesAt[i]);
            const auto keep = [this](const char *from, qsizetype n) {
                raw.append(from, std::min(n, kRawBytes - std::min(raw.size(), kRawBytes)));
            };
            keep(bytesAt, text);
            if (begun && text > 0) contentEnd = offset + text;
            if (endsLine) {
                const char c = bytesAt[count - 1];
                if (c == '\r' || (c == '\n' && (count > 1 ? bytesAt[count - 2] : previous) != '\r')) ++line;
                if (!begun) {
                    // A blank line: the record starts after it.
                    start = offset + count;
                    startLine = line;
                    raw.resize(0);
                } else {
                    keep(bytesAt + count - 1, 1);
                }
            }
            previous = bytesAt[count - 1];
            QByteArrayView bytes = QByteArrayView(chunk).sliced(at, end - at);
            // The bytes lie within one line, which is read as UTF-8 or as Windows-1252 whole.
            const auto &single = encodings.windows1252;
            while (range < single.size() && single.at(range).second <= offset)
                ++range;
            if (range < single.size() && single.at(range).first <= offset) {
                feed.clear();
                const auto &table = windows1252InUtf8();
                for (const char c : bytes)
                    feed += table[uchar(c)];
                bytes = feed;
            }
            offset += end - at;
            at = end;
            next = offset;
            // A line that starts a record, ends within the bytes and holds more than blanks: the
            // parser would end a record at its line end.
            if (rowStart && endsLine && begun && !bytes.contains('"')) {
                takeLine(bytes.first(bytes.size() - 1));
                continue;
            }
            if (begun) rowStart = false;
            if (csv_parse(&parser, bytes.data(), size_t(bytes.size()), &State::onField, &State::onRow,
                          this) != size_t(bytes.size()))
                throw core::Error(75, QString::fromLatin1(csv_strerror(csv_error(&parser))));
            boundField();
        }
    }
};

CsvReader::CsvReader(QIODevice &file, const CsvEncodings &encodings)
    : s_(std::make_unique<State>(file, encodings))
{
    while (!s_->headerRead && !s_->ended)
        s_->read();
}

CsvReader::~CsvReader() = default;

const QStringList &CsvReader::header() const
{
    return s_->header;
}

bool CsvReader::next(CsvLine &line)
{
    s_->read();
    if (s_->ready.isEmpty()) return false;
    line = s_->ready.takeFirst();
    return true;
}

void CsvReader::setPlainLines(const PlainLines &plain)
{
    s_->plain = plain;
}

QByteArray CsvReader::digest() const
{
    return s_->hash.result();
}

CsvContent ReadCsv(const QByteArray &fileBytes)
{
    QByteArray bytes = fileBytes;
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    CsvReader reader(file, CsvEncodingsOf(file));
    CsvContent content;
    content.header = reader.header();
    for (CsvLine line; reader.next(line);)
        content.lines.append(std::move(line));
    return content;
}

void CopyCsvLine(QIODevice &file, const CsvEncodings &encodings, qint64 start, qint64 end, QIODevice &out)
{
    const qint64 at = file.pos();
    file.seek(start);
    for (qint64 left = end - start; left > 0;) {
        const qint64 from = file.pos();
        const QByteArray bytes = file.read(std::min(left, kChunk));
        if (bytes.isEmpty()) break;
        left -= bytes.size();
        out.write(encodings.toUtf8(bytes, from));
    }
    out.write("\r\n");
    file.seek(at);
}

} // namespace backup
