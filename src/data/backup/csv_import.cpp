#include "data/backup/csv_import.h"

#include "data/core/code_page.h"
#include "data/core/control_characters.h"
#include "data/core/error.h"
#include "data/core/selection.h"
#include "data/core/text_helpers.h"
#include "data/db/classifications.h"
#include "data/db/colours.h"
#include "data/db/comments.h"
#include "data/db/containers.h"
#include "data/db/db_error.h"
#include "data/db/geography.h"
#include "data/db/language_labels.h"
#include "data/db/movements.h"
#include "data/db/recordset.h"
#include "data/db/stamp.h"
#include "data/db/stock_lines.h"
#include "data/db/suppliers.h"
#include "data/db/table_state.h"
#include "data/db/titles.h"
#include "data/db/transaction.h"
#include "data/db/vintages.h"
#include "data/db/wine_classifications.h"
#include "data/db/wines.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSaveFile>
#include <QSet>
#include <QSqlDriver>
#include <QSqlError>
#include <QVarLengthArray>

#include <csv.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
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
    QCryptographicHash hash{QCryptographicHash::Sha1};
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

    State(QIODevice &f, const CsvEncodings &e) : file(f), encodings(e)
    {
        if (csv_init(&parser, 0) != 0) throw core::Error(7, QStringLiteral("Out of memory"));
        csv_set_delim(&parser, separatorOf(file));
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
        QStringList row;
        row.swap(fields);
        QList<int> rowCut;
        rowCut.swap(cut);
        bool blank = true;
        for (const QString &f : std::as_const(row))
            blank = blank && f.trimmed().isEmpty();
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
                l.raw = QString::fromUtf8(encodings.toUtf8(
                    QByteArrayView(raw).first(std::min(raw.size(), qsizetype(l.end - l.start))), l.start));
                ready.append(std::move(l));
            }
        }
        raw.clear();
        begun = false;
        start = next;
        startLine = line;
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
                    raw.clear();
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

QByteArray CsvReader::digest() const
{
    return s_->hash.result();
}

namespace {

bool isTabOrLineEnd(QChar c)
{
    return c == u'\t' || c == u'\r' || c == u'\n';
}

// The first n characters of a label, padded with blanks to n: a tab or line end, which a
// label cannot hold, is a blank there.
QString firstChars(QString value, int n)
{
    if (std::any_of(value.cbegin(), value.cend(), isTabOrLineEnd)) {
        value.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        for (const QChar c : {u'\t', u'\r', u'\n'})
            value.replace(c, u' ');
    }
    return core::LeftWhole(value, n).leftJustified(n, u' ');
}

// firstChars(value, n), trimmed.
QString firstCharsTrimmed(const QString &value, int n)
{
    if (std::any_of(value.cbegin(), value.cend(), isTabOrLineEnd)) return firstChars(value, n).trimmed();
    if (value.size() <= n) {
        const QStringView kept = QStringView(value).trimmed();
        return kept.size() == value.size() ? value : kept.toString();
    }
    return core::LeftWhole(value, n).trimmed();
}

// A control character (a NUL among them), which is no text, but a tab or line end, which a
// comment keeps: the characters of the category Other_Control, U+0000 to U+001F and U+007F
// to U+009F, but those three.
bool isControl(QChar c)
{
    const char16_t u = c.unicode();
    return (u < 0x20 && !isTabOrLineEnd(c)) || (u >= 0x7f && u <= 0x9f);
}

// The text without its control characters.
QString withoutControls(QString text)
{
    if (std::any_of(text.cbegin(), text.cend(), isControl)) text.removeIf(isControl);
    return text;
}

// A field's text as the targets take it: without its control characters, trimmed.
QString workingValue(const QString &text)
{
    QString work = text.trimmed();
    if (!std::any_of(work.cbegin(), work.cend(), isControl)) return work;
    return withoutControls(std::move(work)).trimmed();
}

// The numbers of the targets.
enum Target : int {
    Country = 1,
    Region,
    Appellation,
    Supplier,
    WineName,
    Colour,
    Size,
    Vintage,
    Place,
    Classification,
    EntryAmount,
    StockAmount,
    QuantityOut,
    StockQuantity,
    QuantityIn,
    Title,
    Article,
    Comment
};

// The answer to a blank mandatory value: the typed text, trimmed, at most 32 characters,
// a character of two UTF-16 units kept whole or left out; blank when the user abandoned the
// line.
QString answerFor(ImportDraft &draft, int target, const ImportSetup &setup, const ImportQuestion &ask)
{
    const std::optional<QString> typed = ask ? ask(setup.captions.value(target)) : std::nullopt;
    if (!typed) {
        draft.abandoned = true;
        return QString();
    }
    QString answer = typed->trimmed();
    answer = core::LeftWhole(answer, 32);
    return answer;
}

void wineName(ImportDraft &draft, QString &work, const ImportSetup &setup, const ImportQuestion &ask)
{
    work = work.trimmed();
    if (work.isEmpty()) work = answerFor(draft, WineName, setup, ask);
    QString name = firstChars(work, 32);
    name.replace(u'\'', u' ');
    // No-break spaces, the narrow one too, part words as blanks do.
    name.replace(QChar(0xA0), u' ');
    name.replace(QChar(0x202F), u' ');
    name = U_Lcase(name);
    draft.cru.CruLib = name;

    static const QStringList titles = {QStringLiteral("Chateau"), QStringLiteral("Clos"),
                                       QStringLiteral("Château"), QStringLiteral("Domaine"),
                                       QStringLiteral("Cuvee"),   QStringLiteral("Cuvée")};
    static const QStringList articles = {QStringLiteral("le"),  QStringLiteral("la"),  QStringLiteral("les"),
                                         QStringLiteral("des"), QStringLiteral("el"),  QStringLiteral("las"),
                                         QStringLiteral("los"), QStringLiteral("del"), QStringLiteral("the"),
                                         QStringLiteral("du")};
    static const QStringList seconds = {QStringLiteral("las"), QStringLiteral("la"), QStringLiteral("los"),
                                        QStringLiteral("the")};
    const auto doubled = [](QStringView a, QStringView b) {
        return (a == QLatin1String("de") || a == QLatin1String("of")) && seconds.contains(b);
    };

    // The words of the stored name, its padding blanks included, as views of it.
    const QString lib = draft.cru.CruLib.str();
    QVarLengthArray<QStringView, 40> p;
    for (qsizetype from = 0;;) {
        const qsizetype blank = lib.indexOf(u' ', from);
        p.append(QStringView(lib).sliced(from, (blank < 0 ? lib.size() : blank) - from));
        if (blank < 0) break;
        from = blank + 1;
    }
    const qsizetype k = p.size();
    if (k >= 2) {
        if (titles.contains(p[0]) || p[0] == QLatin1String("ch.")) {
            draft.titre.TitLib = p[0] == QLatin1String("ch.") ? QStringLiteral("Château") : p[0].toString();
            p[0] = {};
        } else if (articles.contains(p[0])) {
            draft.art.ArtLib = p[0].toString();
            p[0] = {};
        } else if (doubled(p[0], p[1])) {
            draft.art.ArtLib = p[0].toString() + u' ' + p[1].toString();
            p[0] = {};
            p[1] = {};
        } else if (p[0] == QLatin1String("d#") || p[0] == QLatin1String("l#")) {
            draft.art.ArtLib = p[0].left(1).toString() + u'\'';
            p[0] = {};
        }
    }
    if (!p[0].isEmpty() || k < 3) return;
    if (articles.contains(p[1])) {
        draft.art.ArtLib = p[1].toString();
        p[1] = {};
    } else if (doubled(p[1], p[2])) {
        draft.art.ArtLib = p[1].toString() + u' ' + p[2].toString();
        p[1] = {};
        p[2] = {};
    } else if (p[1] == QLatin1String("de")) {
        draft.art.ArtLib = QStringLiteral("de");
        p[1] = {};
    } else if (p[1] == QLatin1String("l") || p[1] == QLatin1String("d")) {
        draft.art.ArtLib = p[1].toString() + u'\'';
        p[1] = {};
    }
    QString rebuilt;
    rebuilt.reserve(lib.size() + 1);
    for (const QStringView piece : std::as_const(p)) {
        rebuilt += piece;
        rebuilt += u' ';
    }
    draft.cru.CruLib = rebuilt.trimmed();
}

// An amount and its value in euros and in the owner's currency.
struct Converted
{
    double amount = 0, euros = 0, owners = 0;
};

Converted convert(double amount, const ImportSetup &setup)
{
    Converted c;
    c.amount = amount;
    c.euros = setup.currencyCode == QLatin1String("EUR") ? amount : amount / setup.currencyRate;
    c.owners = c.euros / setup.ownerRate;
    return c;
}

void setAmount(db::MvtRow &m, const Converted &c, const QString &code)
{
    m.MntOri = c.amount;
    m.DevOri = code;
    m.PrixUE = c.euros;
    m.PrixUn = c.owners;
}

// A whole quantity, a half going to the even neighbour; false when it is out of range.
// `whole` tells whether the text was taken whole.
bool quantity(const QString &work, qint32 &out, bool &whole)
{
    const ImportNumber n = readImportNumber(work);
    whole = n.whole;
    const double q = std::nearbyint(n.value);
    if (q < -32768 || q > 32767) return false;
    out = qint32(q);
    return true;
}

} // namespace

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

QString U_Lcase(const QString &text)
{
    const QString trimmed = text.trimmed();
    // ASCII text, most of the time: its letters are changed in place, word by word.
    if (std::all_of(trimmed.cbegin(), trimmed.cend(), [](QChar c) { return c.unicode() < 0x80; })) {
        QString out = trimmed;
        QChar *c = out.data();
        const QChar *end = c + out.size();
        while (c != end) {
            QChar *word = c;
            while (c != end && *c != u' ')
                ++c;
            const bool capital = c - word >= 4;
            for (QChar *l = word; l != c; ++l) {
                const char16_t u = l->unicode();
                if (l == word && capital) {
                    if (u >= 'a' && u <= 'z') *l = QChar(u - 32);
                } else if (u >= 'A' && u <= 'Z') {
                    *l = QChar(u + 32);
                }
            }
            if (c != end) ++c;
        }
        return out;
    }
    const QStringList words = trimmed.split(u' ');
    QStringList out;
    out.reserve(words.size());
    for (const QString &w : words) {
        if (w.size() < 4)
            out.append(w.toLower());
        else
            out.append(w.left(1).toUpper() + w.mid(1).toLower());
    }
    return out.join(u' ').trimmed();
}

double importNumber(const QString &text)
{
    return readImportNumber(text).value;
}

ImportNumber readImportNumber(const QString &text)
{
    const QStringView t = QStringView(text).trimmed();
    QVarLengthArray<QChar, 64> digits;
    bool seenDigit = false, seenPoint = false, seenExp = false, expDigit = false;
    // The digits before any exponent, as a whole number, and those after the point: up to 15
    // of them, a number without exponent is their quotient by a power of ten, which the
    // division rounds as the reading of the text would.
    qint64 whole = 0;
    int significant = 0, decimals = 0;
    bool negative = false;
    // Where the number read ends in the text: after its last digit, or the point after them.
    qsizetype end = 0;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        // A blank inside the number, a no-break space among them (the grouping mark of some
        // locales), is passed over.
        if (c == u' ' || c == u'\t' || c == u'\n' || c == QChar(0xA0) || c == QChar(0x202F)) continue;
        if ((c == u'+' || c == u'-') && (digits.isEmpty() || (seenExp && digits.back() == u'e'))) {
            if (!seenExp) negative = c == u'-';
            digits.append(c);
        } else if (c.isDigit() && c.unicode() < 128) {
            digits.append(c);
            (seenExp ? expDigit : seenDigit) = true;
            end = i + 1;
            if (!seenExp && ++significant <= 15) {
                whole = whole * 10 + (c.unicode() - u'0');
                if (seenPoint) ++decimals;
            }
        } else if ((c == u'.' || c == u',') && !seenPoint && !seenExp) {
            digits.append(u'.');
            seenPoint = true;
            if (seenDigit) end = i + 1;
        } else if ((c == u'e' || c == u'E' || c == u'd' || c == u'D') && seenDigit && !seenExp) {
            digits.append(u'e');
            seenExp = true;
        } else {
            break;
        }
    }
    ImportNumber n;
    if (!seenDigit) {
        n.whole = t.isEmpty();
        return n;
    }
    // Taken whole when nothing but blanks and one currency sign follow the number.
    int signs = 0;
    for (const QChar c : t.sliced(end)) {
        if (c.category() == QChar::Symbol_Currency)
            ++signs;
        else if (!c.isSpace())
            signs = 2;
    }
    n.whole = signs <= 1;
    if (significant <= 15 && !expDigit) {
        static constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const double value = double(whole) / kTens[decimals];
        n.value = negative ? -value : value;
        return n;
    }
    // An exponent without digits is no exponent.
    qsizetype size = digits.size();
    if (seenExp && !expDigit) size = std::find(digits.cbegin(), digits.cend(), u'e') - digits.cbegin();
    n.value = QStringView(digits.constData(), size).toDouble();
    return n;
}

void ImportFieldValue(ImportDraft &draft, const QString &text, qint16 column, const ImportSetup &setup,
                      const ImportQuestion &ask, FieldPass pass)
{
    // A NUL is a control character like the others: a field that starts with one keeps the
    // text after it.
    QString work = workingValue(text);
    const auto fed = [&](int target) { return column > 0 && setup.TargetColumn[target] == column; };
    // The checks alone take only what asks or refuses: a blank mandatory value, which the
    // working value, trimmed, is only when it is empty, and the quantities; and what changes
    // the text that the column's next targets take.
    const bool values = pass == FieldPass::Values;
    const auto mandatory = [&](int target, auto &field) {
        if (!values) {
            if (work.isEmpty()) answerFor(draft, target, setup, ask);
            return;
        }
        field = firstCharsTrimmed(work, 32);
        if (field.isBlank()) field = answerFor(draft, target, setup, ask);
    };
    if (fed(Country)) mandatory(Country, draft.pays.PayLib);
    if (fed(Region)) mandatory(Region, draft.terroir.TerLib);
    if (fed(Appellation) && values) draft.app.AppLib = firstCharsTrimmed(work, 32);
    if (fed(Supplier)) {
        if (values) {
            draft.fournisseur.FouNom = U_Lcase(firstCharsTrimmed(work, 32)).trimmed();
            if (draft.fournisseur.FouNom.isBlank())
                draft.fournisseur.FouNom = answerFor(draft, Supplier, setup, ask);
        } else if (work.isEmpty()) {
            answerFor(draft, Supplier, setup, ask);
        }
    }
    if (fed(WineName)) {
        if (values) {
            wineName(draft, work, setup, ask);
        } else {
            work = work.trimmed();
            if (work.isEmpty()) work = answerFor(draft, WineName, setup, ask);
        }
    }
    for (const int target : {int(Colour), int(Size)}) {
        if (!fed(target)) continue;
        if (work.trimmed().isEmpty()) work = answerFor(draft, target, setup, ask);
        if (values) (target == Colour ? draft.categ : draft.cont) = firstChars(work, 32);
    }
    if (fed(Vintage)) {
        if (work.trimmed().isEmpty()) work = QStringLiteral(".   ");
        if (values) draft.mill.MilLib = firstChars(work, 4);
    }
    if (fed(Place) && values) draft.solde.Empl = firstChars(work, 64);
    if (fed(Classification)) {
        if (work.trimmed().isEmpty()) work = u'.' + QString(32, u' ');
        if (values) draft.classement.ClaLib = firstChars(work, 32);
    }
    const auto noteUnlessWhole = [&](const ImportNumber &n, int target, double stored) {
        if (!n.whole) draft.notReadWhole.append({column, target, work, stored});
    };
    if (fed(EntryAmount) && values) {
        const ImportNumber n = readImportNumber(work);
        noteUnlessWhole(n, EntryAmount, n.value);
        const Converted c = convert(n.value, setup);
        setAmount(draft.entree, c, setup.currencyCode);
        setAmount(draft.sortie, c, setup.currencyCode);
        draft.solde.MntOri = c.amount;
        draft.solde.DevOri = setup.currencyCode;
        draft.solde.PrixUE = c.euros;
        draft.solde.PrixUn = c.owners;
    }
    if (fed(StockAmount) && values) {
        const ImportNumber n = readImportNumber(work);
        double a = n.value;
        if (a == 0) a = draft.entree.MntOri;
        noteUnlessWhole(n, StockAmount, a);
        const Converted c = convert(a, setup);
        draft.solde.MntOri = c.amount;
        draft.solde.PrixUE = c.euros;
        draft.solde.PrixUn = c.owners;
    }
    // One column gives one of the three quantities, the first of them that names it.
    for (const int target : {int(QuantityOut), int(StockQuantity), int(QuantityIn)}) {
        if (!fed(target)) continue;
        qint32 &q = target == QuantityOut     ? draft.sortie.QtéCnt
                    : target == StockQuantity ? draft.solde.QtéCnt
                                              : draft.entree.QtéCnt;
        bool whole = true;
        if (!quantity(work, q, whole)) draft.quantityOutOfRange = true;
        if (values) noteUnlessWhole(ImportNumber{double(q), whole}, target, q);
        break;
    }
    if (!values) return;
    if (fed(Title)) draft.titre.TitLib = firstChars(work, 32);
    if (fed(Article)) draft.art.ArtLib = firstChars(work, 16);
    if (fed(Comment)) draft.comment = work.trimmed();
}

int CutFieldTarget(const CsvLine &line, const ImportSetup &setup)
{
    // The widest label a target takes.
    constexpr qsizetype kWidestLabel = 64;
    for (int target = 1; target <= kImportTargets; ++target) {
        const qint16 column = setup.TargetColumn[target];
        if (column <= 0 || !line.cutFields.contains(column - 1)) continue;
        const bool whole = target == Comment || (target >= EntryAmount && target <= QuantityIn);
        if (whole || workingValue(line.fields.value(column - 1)).size() < kWidestLabel) return target;
    }
    return 0;
}

QString reportFileName(const QString &fromLanguage)
{
    const QString name = fromLanguage.trimmed();
    const bool bare = !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
                      !name.contains(u'/') && !name.contains(u'\\') && !name.contains(QChar(0));
    return bare ? name : QStringLiteral("Import.txt");
}

namespace {

// One failed step of a line: the reason shown.
struct StepFailed
{
    QString message;
};

// A statement prepared once for the run on the connection's engine, its values bound by
// position at each run: binding through QSqlQuery names a placeholder for every value, which
// costs a line more than its writes. The engine's rights check applies all the same.
class Statement
{
public:
    explicit Statement(const QString &sql) : engine_(engineOf(db::MainConn())), sql_(sql)
    {
        const QByteArray text = sql.toUtf8();
        const int rc = sqlite3_prepare_v3(engine_, text.constData(), int(text.size()),
                                          SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr);
        if (rc != SQLITE_OK) {
            const db::DbError e = failure(rc);
            sqlite3_finalize(stmt_);
            throw e;
        }
    }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement &) = delete;
    Statement &operator=(const Statement &) = delete;

    // A run bound value by value: start(), bind() every parameter, then exec(); its first
    // row, if any, is then read through next() and value().
    void start()
    {
        sqlite3_reset(stmt_);
        texts_.clear();
    }
    // As the connection binds them: a null text or an empty value as NULL; a text as the
    // record layer stores every text, without its control characters, so that a value is
    // also looked up as it is stored.
    void bind(int at, const QVariant &value)
    {
        switch (value.typeId()) {
        case QMetaType::Int:
            sqlite3_bind_int64(stmt_, at, *static_cast<const int *>(value.constData()));
            return;
        case QMetaType::LongLong:
            sqlite3_bind_int64(stmt_, at, *static_cast<const qlonglong *>(value.constData()));
            return;
        case QMetaType::Bool:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            sqlite3_bind_int64(stmt_, at, value.toLongLong());
            return;
        case QMetaType::Double:
            sqlite3_bind_double(stmt_, at, *static_cast<const double *>(value.constData()));
            return;
        case QMetaType::UnknownType:
            sqlite3_bind_null(stmt_, at);
            return;
        case QMetaType::QString:
            bindValue(at, *static_cast<const QString *>(value.constData()));
            return;
        default: {
            const QString text = db::storedValue(value).toString();
            if (text.isNull())
                sqlite3_bind_null(stmt_, at);
            else
                bindText(at, text.toUtf8());
        }
        }
    }
    void bindValue(int at, const QVariant &value) { bind(at, value); }
    void bindValue(int at, qint32 value) { sqlite3_bind_int64(stmt_, at, value); }
    void bindValue(int at, bool value) { sqlite3_bind_int64(stmt_, at, value ? 1 : 0); }
    void bindValue(int at, double value) { sqlite3_bind_double(stmt_, at, value); }
    void bindValue(int at, const QString &text)
    {
        if (text.isNull())
            sqlite3_bind_null(stmt_, at);
        else if (core::hasControlCharacters(text, core::Lines::Several))
            bindText(at, core::withoutControlCharacters(text, core::Lines::Several).toUtf8());
        else
            bindText(at, text.toUtf8());
    }
    // Runs it with these numbers and texts, bound as bind() binds them.
    template <class... Values> Statement &with(const Values &...values)
    {
        start();
        int at = 0;
        (bindValue(++at, values), ...);
        return exec();
    }
    // A text in UTF-8, kept until the next run.
    void bindText(int at, QByteArray utf8)
    {
        texts_.append(std::move(utf8));
        bindStatic(at, texts_.last());
    }
    // A text in UTF-8 that lives as long as the statement.
    void bindStatic(int at, const QByteArray &utf8)
    {
        sqlite3_bind_text(stmt_, at, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
    }
    Statement &exec()
    {
        done_ = true;
        firstRow_ = step();
        done_ = !firstRow_;
        return *this;
    }

    // The next row; false past the last. A statement that is done is not stepped again: the
    // engine would run it anew.
    bool next()
    {
        if (firstRow_) {
            firstRow_ = false;
            return true;
        }
        if (done_) return false;
        done_ = true; // until the step tells otherwise, for a step that fails
        const bool row = step();
        done_ = !row;
        return row;
    }

    QVariant value(int column) const
    {
        switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_INTEGER:
            return qlonglong(sqlite3_column_int64(stmt_, column));
        case SQLITE_FLOAT:
            return sqlite3_column_double(stmt_, column);
        case SQLITE_NULL:
            return {};
        default:
            return QString(static_cast<const QChar *>(sqlite3_column_text16(stmt_, column)),
                           sqlite3_column_bytes16(stmt_, column) / int(sizeof(QChar)));
        }
    }

    // Ends the reading: the statement holds nothing of the file until its next run.
    void finish()
    {
        firstRow_ = false;
        done_ = true;
        sqlite3_reset(stmt_);
    }

    qint64 lastInsertId() const { return sqlite3_last_insert_rowid(engine_); }

private:
    static sqlite3 *engineOf(const QSqlDatabase &db)
    {
        const QVariant v = db.driver()->handle();
        if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
            return *static_cast<sqlite3 *const *>(v.constData());
        throw db::DbError(5, QStringLiteral("The connection has no SQLite engine."));
    }

    // The error in hand, as the connection reports its errors.
    db::DbError failure(int rc) const
    {
        return db::DbError::fromSql(QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(engine_)),
                                              QSqlError::StatementError, QString::number(rc & 0xff)),
                                    sql_);
    }

    // A row: true; done: false; else the error is thrown.
    bool step()
    {
        const int rc = sqlite3_step(stmt_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        const db::DbError e = failure(rc);
        sqlite3_reset(stmt_);
        throw e;
    }

    sqlite3 *engine_;
    QString sql_;
    sqlite3_stmt *stmt_ = nullptr;
    // The texts bound by the run in hand: the engine reads them where they are.
    QList<QByteArray> texts_;
    bool firstRow_ = false;
    bool done_ = true;
};

// An insert that writes every column of its table as the record layer's Add does: the
// values given (in their stored forms), the row stamp, and for every other column what a
// blank record stores (blanks of the column's width, or 0; nothing where a column may be
// empty).
class Insert
{
public:
    explicit Insert(const QString &table)
    {
        const db::QueryRows info = db::select(QStringLiteral("PRAGMA table_info(%1)").arg(quotedName(table)));
        QStringList names, marks;
        for (int r = 0; r < info.count(); ++r) {
            if (info.value(r, QStringLiteral("pk")).toInt() != 0) continue;
            const QString name = info.value(r, QStringLiteral("name")).toString();
            const QString type = info.value(r, QStringLiteral("type")).toString().toUpper();
            Blank blank;
            if (name.endsWith(QLatin1String("Maj"))) {
                stampAt_ = int(blanks_.size());
            } else if (info.value(r, QStringLiteral("notnull")).toInt() != 0) {
                const qsizetype open = type.indexOf(u'(');
                if (type.startsWith(QLatin1String("VARCHAR")) && open > 0)
                    blank.text = QByteArray(type.mid(open + 1).chopped(1).toInt(), ' ');
                else if (type == QLatin1String("TEXT"))
                    blank.text = QByteArray(" ");
                else
                    blank.zero = true;
            }
            at_.insert(name, int(blanks_.size()));
            at_.insert(name.toLower(), int(blanks_.size()));
            blanks_.append(blank);
            names.append(quotedName(name));
            marks.append(QStringLiteral("?"));
        }
        statement_.emplace(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(quotedName(table), names.join(u','), marks.join(u',')));
    }

    // A row given column by column: begin(), set() each value, then run().
    Insert &begin()
    {
        statement_->start();
        given_.resize(blanks_.size());
        std::fill(given_.begin(), given_.end(), false);
        return *this;
    }
    template <class Value> Insert &set(const QString &column, const Value &value)
    {
        int at = at_.value(column, -1);
        if (at < 0) at = at_.value(column.toLower(), -1);
        if (at < 0) throw core::Error(5, QStringLiteral("No column %1").arg(column));
        statement_->bindValue(at + 1, value);
        given_[at] = true;
        return *this;
    }
    // Adds the row; returns its id.
    qint32 run(const QString &stamp)
    {
        Statement &st = *statement_;
        if (stampAt_ >= 0) {
            st.bindValue(stampAt_ + 1, stamp);
            given_[stampAt_] = true;
        }
        for (int at = 0; at < blanks_.size(); ++at) {
            if (given_[at]) continue;
            const Blank &blank = blanks_.at(at);
            if (!blank.text.isNull())
                st.bindStatic(at + 1, blank.text);
            else
                st.bind(at + 1, blank.zero ? QVariant(0) : QVariant());
        }
        const qint32 id = qint32(st.exec().lastInsertId());
        db::DataDirty = QStringLiteral("1");
        return id;
    }
    // Adds the row of these values; returns its id.
    qint32 run(const QList<std::pair<QString, QVariant>> &values, const QString &stamp)
    {
        begin();
        for (const auto &[column, value] : values)
            set(column, value);
        return run(stamp);
    }

private:
    static QString quotedName(const QString &name) { return u'"' + name + u'"'; }

    // What a column takes when no value is given: blanks, 0 or nothing.
    struct Blank
    {
        QByteArray text;
        bool zero = false;
    };

    std::optional<Statement> statement_;
    QList<Blank> blanks_;
    QHash<QString, int> at_;
    int stampAt_ = -1;
    // The columns given a value in the row in hand.
    QVarLengthArray<bool, 32> given_;
};

// A label column as a finder compares it: its apostrophes stored as "#".
QString escaped(QString label)
{
    db::EscapeApos(label);
    return label;
}

QString storedLabel(const QString &label, int width)
{
    return db::storedText(escaped(label), width);
}

// A reference table of the run: found by its label (within its parent) through its index,
// the values found or added kept for the following lines.
struct Reference
{
    struct Found
    {
        qint32 id = 0;
        QString label; // as stored, apostrophes given back
    };

    Reference(const QString &table, const QString &idColumn, const QString &labelColumn,
              const QString &parentColumn = {})
        : add(table), scoped(!parentColumn.isEmpty())
    {
        QString sql = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %2 = ? COLLATE LABEL")
                          .arg(idColumn, labelColumn, table);
        if (!parentColumn.isEmpty()) sql += QStringLiteral(" AND %1 = ?").arg(parentColumn);
        find.emplace(sql + QStringLiteral(" LIMIT 1"));
    }

    // A label as a finder compares it, within its parent (0 when the table has none).
    using Key = std::pair<qint32, QString>;

    std::optional<Statement> find;
    Insert add;
    // Searched within a parent.
    bool scoped;
    QHash<Key, Found> known;
};

// The statements of a run, and the references its lines found or added.
struct RunStatements
{
    Reference art{QStringLiteral("Art"), QStringLiteral("Art_Id"), QStringLiteral("ArtLib")};
    Reference titre{QStringLiteral("Titre"), QStringLiteral("Tit_Id"), QStringLiteral("TitLib")};
    Reference fournisseur{QStringLiteral("Fournisseur"), QStringLiteral("Fou_Id"), QStringLiteral("FouNom")};
    Reference mill{QStringLiteral("Mill"), QStringLiteral("Mil_Id"), QStringLiteral("MilLib")};
    Reference classement{QStringLiteral("Classement"), QStringLiteral("Cla_Id"), QStringLiteral("ClaLib")};
    Reference pays{QStringLiteral("Pays"), QStringLiteral("Pay_Id"), QStringLiteral("PayLib")};
    Reference terroir{QStringLiteral("Terroir"), QStringLiteral("Ter_Id"), QStringLiteral("TerLib"),
                      QStringLiteral("Pay_Id")};
    Reference app{QStringLiteral("App"), QStringLiteral("App_Id"), QStringLiteral("AppLib"),
                  QStringLiteral("Ter_Id")};
    Reference cru{QStringLiteral("Cru"), QStringLiteral("Cru_Id"), QStringLiteral("CruLib"),
                  QStringLiteral("App_Id")};
    // Colours and bottle sizes are found by the label of the interface language, through
    // their record families; the ids found are kept all the same.
    QHash<QString, qint32> colours, sizes;
    Insert claVin{QStringLiteral("ClaVin")};
    Insert entree{QStringLiteral("Entree")};
    Insert sortie{QStringLiteral("Sortie")};
    Insert soldeAdd{QStringLiteral("Solde")};
    Statement soldeFind{QStringLiteral(
        "SELECT Sol_Id, QtéCnt, Empl FROM Solde WHERE Cli_Id = ? AND Pay_Id = ? AND Ter_Id = ? AND Cat_Id = "
        "? "
        "AND App_Id = ? AND Cru_Id = ? AND Mil_Id = ? AND Cnt_Id = ? ORDER BY Sol_Id LIMIT 1")};
    Statement soldeUpdate{QStringLiteral(
        "UPDATE Solde SET DevOri = ?, MntOri = ?, PrixUE = ?, PrixUn = ?, QtéCnt = ?, Avant = 0, Apres = 0, "
        "Empl = ?, SolMaj = ? WHERE Sol_Id = ?")};
    // A wine's comment: one for its six ids.
    Statement cmntFind{
        QStringLiteral("SELECT Com_Id FROM Cmnt WHERE Pay_Id = ? AND Ter_Id = ? AND Cat_Id = ? AND "
                       "App_Id = ? AND Cru_Id = ? AND Mil_Id = ? LIMIT 1")};
    Statement cmntUpdate{QStringLiteral("UPDATE Cmnt SET ComLib = ?, ComMaj = ? WHERE Com_Id = ?")};
    Insert cmntAdd{QStringLiteral("Cmnt")};

    // The row stamp and the day, read from the local time again only when the clock has
    // moved on to another second: reading the local time costs more than the rest of a line.
    struct Clock
    {
        qint64 second = -1;
        QString stamp;
        QDate today;
        // Today as a day number, and as a movement's two date texts.
        double day = 0;
        QString dat1, dat2;

        void read()
        {
            const qint64 now = QDateTime::currentSecsSinceEpoch();
            if (now == second) return;
            second = now;
            db::SetMajStamp();
            stamp = db::StampDate + db::StampTime;
            const QDate date = QDate::currentDate();
            if (date == today) return;
            today = date;
            day = db::toDayNumber(today);
            dat1 = today.toString(QStringLiteral("yyyyMMdd"));
            dat2 = today.toString(QStringLiteral("yyyyMM"));
        }
    } clock;

    // What the lines not yet kept (the line or the batch in hand) added to the kept values,
    // forgotten again when they are undone.
    QList<std::pair<QHash<Reference::Key, Reference::Found> *, Reference::Key>> addedByLine;
    QList<std::pair<QHash<QString, qint32> *, QString>> addedByLineFamily;

    void linesUndone()
    {
        for (const auto &[known, key] : std::as_const(addedByLine))
            known->remove(key);
        for (const auto &[known, key] : std::as_const(addedByLineFamily))
            known->remove(key);
        linesKept();
    }
    void linesKept()
    {
        addedByLine.clear();
        addedByLineFamily.clear();
        // What was found is kept for the following lines, up to a bound of more values than a
        // cellar lists of any one kind but its wines: past it the values are looked up again,
        // so that a file of many wines does not hold them all.
        constexpr qsizetype kKept = 32768;
        for (Reference *r : {&art, &titre, &fournisseur, &mill, &classement, &pays, &terroir, &app, &cru})
            if (r->known.size() > kKept) r->known.clear();
        for (QHash<QString, qint32> *known : {&colours, &sizes})
            if (known->size() > kKept) known->clear();
    }
};

// The tables the run writes without their record families: their cached rows are read
// afresh after the run.
void closeWrittenTables()
{
    for (void (*close)() :
         {&db::ArtClose, &db::TitreClose, &db::FournisseurClose, &db::MillClose, &db::ClassementClose,
          &db::PaysClose, &db::TerroirClose, &db::AppClose, &db::CruClose, &db::ClaVinClose, &db::EntreeClose,
          &db::SortieClose, &db::SoldeClose, &db::CmntClose})
        close();
}

class LineWriter
{
public:
    LineWriter(const ImportDraft &d, const ImportSetup &s, const ImportText &t, RunStatements &run)
        : d_(d), s_(s), text_(t), run_(run)
    {}

    void write()
    {
        core::CurPay = core::CurTer = core::CurCla = core::CurCat = core::CurApp = core::CurCru =
            core::CurMil = core::CurTit = core::CurCnt = core::CurArt = core::CurFou = 0;
        run_.clock.read();
        stamp_ = run_.clock.stamp;
        // 1 article, 2 title, 3 supplier.
        reference(run_.art, escaped(d_.art.ArtLib.str()), 0, d_.art.ArtLib.str(), "2034", "2036",
                  core::CurArt, true, [this] {
                      return run_.art.add.run(
                          {{QStringLiteral("ArtLib"), storedLabel(d_.art.ArtLib.str(), 16)}}, stamp_);
                  });
        reference(run_.titre, escaped(d_.titre.TitLib.str()), 0, d_.titre.TitLib.str(), "2038", "2040",
                  core::CurTit, true, [this] {
                      return run_.titre.add.run(
                          {{QStringLiteral("TitLib"), storedLabel(d_.titre.TitLib.str(), 32)}}, stamp_);
                  });
        db::Fixed<32> supplier = d_.fournisseur.FouNom;
        if (supplier.isBlank()) supplier = text_(QStringLiteral("Import1282lab"));
        reference(run_.fournisseur, escaped(supplier.str()), 0, supplier.str(), "2042", "2044", core::CurFou,
                  false, [this, &supplier] {
                      return run_.fournisseur.add.run(
                          {{QStringLiteral("FouNom"), storedLabel(supplier.str(), 32)},
                           {QStringLiteral("TFo_Id"), s_.supplierType}},
                          stamp_);
                  });
        // 4 colour, 5 bottle size: by the label of the interface language.
        familyReference(run_.colours, d_.categ.str(), "2046", "2048", core::CurCat, [this] {
            return byLanguageLabel(d_.categ.str(), db::CatLibLang, db::CatLabLang, &db::CategFindLib,
                                   &db::CategAdd, db::CategState, &db::CategRow::Cat_Id);
        });
        db::Fixed<32> size = d_.cont;
        if (size.isBlank()) size = text_(QStringLiteral("Import0580lab"));
        familyReference(run_.sizes, size.str(), "2050", "2052", core::CurCnt, [&size] {
            return byLanguageLabel(size.str(), db::CntLibLang, db::CntLabLang, &db::ContFindLib, &db::ContAdd,
                                   db::ContState, &db::ContRow::Cnt_Id);
        });
        // 6 vintage, 7 classification, 8 country, 9 region, 10 appellation.
        reference(run_.mill, d_.mill.MilLib.str(), 0, d_.mill.MilLib.str(), "2054", "2056", core::CurMil,
                  false, [this] {
                      return run_.mill.add.run(
                          {{QStringLiteral("MilLib"), db::storedText(d_.mill.MilLib.str(), 4)}}, stamp_);
                  });
        reference(run_.classement, escaped(d_.classement.ClaLib.str()), 0, d_.classement.ClaLib.str(), "2058",
                  "2060", core::CurCla, false, [this] {
                      const QString label = d_.classement.ClaLib.str();
                      return run_.classement.add.run(
                          {{QStringLiteral("ClaLib"), storedLabel(label, 32)},
                           {QStringLiteral("ClaLab"), db::storedText(core::LeftWhole(label, 8), 8)}},
                          stamp_);
                  });
        reference(run_.pays, escaped(d_.pays.PayLib.str()), 0, d_.pays.PayLib.str(), "2062", "2064",
                  core::CurPay, false, [this] {
                      const QString label = d_.pays.PayLib.str();
                      return run_.pays.add.run(
                          {{QStringLiteral("PayLib"), storedLabel(label, 32)},
                           {QStringLiteral("PayLab"), db::storedText(core::LeftWhole(label, 8), 8)}},
                          stamp_);
                  });
        const QString region =
            reference(run_.terroir, escaped(d_.terroir.TerLib.str()), core::CurPay, d_.terroir.TerLib.str(),
                      "2066", "2068", core::CurTer, false,
                      [this] {
                          const QString label = d_.terroir.TerLib.str();
                          return run_.terroir.add.run(
                              {{QStringLiteral("TerLib"), storedLabel(label, 32)},
                               {QStringLiteral("TerLab"), db::storedText(core::LeftWhole(label, 8), 8)},
                               {QStringLiteral("Pay_Id"), core::CurPay}},
                              stamp_);
                      })
                .label;
        const QString appellation =
            reference(run_.app, escaped(d_.app.AppLib.str()), core::CurTer, d_.app.AppLib.str(), "2070",
                      "2072", core::CurApp, false,
                      [this] {
                          const QString label = d_.app.AppLib.str();
                          // A country 0 is stored as country 1.
                          return run_.app.add.run(
                              {{QStringLiteral("AppLib"), storedLabel(label, 32)},
                               {QStringLiteral("AppLAb"), db::storedText(core::LeftWhole(label, 8), 8)},
                               {QStringLiteral("Pay_Id"), core::CurPay == 0 ? 1 : core::CurPay},
                               {QStringLiteral("Ter_Id"), core::CurTer}},
                              stamp_);
                      })
                .label;
        // 11 wine, within its appellation, with its title and article.
        const bool sparkling = region.trimmed().toLower() == QLatin1String("champagne") ||
                               appellation.trimmed().toLower() == QLatin1String("champagne");
        bool created = false;
        reference(run_.cru, escaped(d_.cru.CruLib.str()).trimmed(), core::CurApp, d_.cru.CruLib.str(), "2074",
                  "2076", core::CurCru, false, [this, sparkling, &created] {
                      created = true;
                      const QString label = d_.cru.CruLib.str();
                      return run_.cru.add.run(
                          {{QStringLiteral("CruLib"), storedLabel(label, 32)},
                           {QStringLiteral("CruLAb"), db::storedText(core::LeftWhole(label, 8), 8)},
                           {QStringLiteral("Pay_Id"), core::CurPay},
                           {QStringLiteral("Ter_Id"), core::CurTer},
                           {QStringLiteral("App_Id"), core::CurApp},
                           {QStringLiteral("Tit_Id"), core::CurTit},
                           {QStringLiteral("Art_Id"), core::CurArt},
                           {QStringLiteral("Eff_Chk"), sparkling}},
                          stamp_);
                  });
        // 12 the classification of a wine this line created: a new wine has none yet.
        if (created) wineIds(run_.claVin.begin()).set(QStringLiteral("Cla_Id"), core::CurCla).run(stamp_);
        // 13 the entry, 14 the exit; an imported movement has no sale price, an entry no amount
        // beside its prices. An exit takes the type that the exits table gives every exit
        // without one (1): its type must name an exit type.
        if (d_.solde.QtéCnt > 0)
            movement(run_.entree, d_.entree)
                .set(QStringLiteral("Fou_Id"), core::CurFou)
                .set(QStringLiteral("QtéCnt"), d_.solde.QtéCnt)
                .run(stamp_);
        if (d_.sortie.QtéCnt > 0)
            movement(run_.sortie, d_.sortie)
                .set(QStringLiteral("QtéCnt"), d_.sortie.QtéCnt)
                .set(QStringLiteral("MntOri"), d_.sortie.MntOri)
                .set(QStringLiteral("TSr_Id"), qint32(1))
                .run(stamp_);
        // 15 the stock line: a new wine has none yet.
        stockLine(!created);
        comment();
    }

private:
    // The six ids of the line's wine.
    static Insert &wineIds(Insert &row)
    {
        return row.set(QStringLiteral("Pay_Id"), core::CurPay)
            .set(QStringLiteral("Ter_Id"), core::CurTer)
            .set(QStringLiteral("Cat_Id"), core::CurCat)
            .set(QStringLiteral("App_Id"), core::CurApp)
            .set(QStringLiteral("Cru_Id"), core::CurCru)
            .set(QStringLiteral("Mil_Id"), core::CurMil);
    }

    // The owner, the wine and the bottle size.
    Insert &stockKey(Insert &row) const
    {
        return wineIds(row.set(QStringLiteral("Cli_Id"), s_.owner))
            .set(QStringLiteral("Cnt_Id"), core::CurCnt);
    }

    // A movement of the line's wine, dated today, with its prices and their currency: the
    // row begun, for the movement's own values.
    Insert &movement(Insert &table, const db::MvtRow &m)
    {
        const auto &clock = run_.clock;
        return stockKey(table.begin())
            .set(QStringLiteral("PrixUn"), m.PrixUn)
            .set(QStringLiteral("PrixUE"), m.PrixUE)
            .set(QStringLiteral("DevOri"), db::storedText(m.DevOri.str(), 3))
            .set(QStringLiteral("Date"), clock.day)
            .set(QStringLiteral("Dat1"), clock.dat1)
            .set(QStringLiteral("Dat2"), clock.dat2);
    }

    // Finds the value by its label (as the finder compares it) within its parent, adds it
    // when missing; the id goes to `current`. Returns what was found or added.
    template <class Add>
    Reference::Found reference(Reference &ref, const QString &key, qint32 parent, const QString &label,
                               const char *addFailed, const char *noId, qint32 &current, bool spaced,
                               Add &&add)
    {
        const Reference::Key kept{parent, key};
        auto known = ref.known.constFind(kept);
        Reference::Found found;
        if (known != ref.known.constEnd()) {
            found = *known;
        } else {
            Statement &q = ref.scoped ? ref.find->with(key, parent) : ref.find->with(key);
            if (q.next()) {
                found.id = q.value(0).toInt();
                found.label = q.value(1).toString();
                db::UnescapeApos(found.label);
            }
            q.finish();
            if (found.id == 0) {
                found.id = add();
                if (found.id == 0)
                    fail(reason(addFailed) + (spaced ? QStringLiteral(" '") : QStringLiteral("'")) +
                         label.trimmed() + u'\'');
                found.label = label.trimmed();
            }
            ref.known.insert(kept, found);
            run_.addedByLine.append({&ref.known, kept});
        }
        if (found.id == 0) fail(reason(noId));
        current = found.id;
        return found;
    }

    // A colour or bottle size found by the label of the interface language, or added with it;
    // nothing when the add failed.
    template <class Row>
    static std::optional<qint32> byLanguageLabel(const QString &label, QString &libLang, QString &labLang,
                                                 void (*find)(Row &), void (*add)(Row &),
                                                 db::TableState &state, qint32 Row::*id)
    {
        libLang = label;
        Row row;
        find(row);
        if (state.Status != 0) {
            libLang = label;
            labLang = core::LeftWhole(label, 8);
            add(row);
            if (state.Status != 0) return std::nullopt;
        }
        return row.*id;
    }

    // The same through a record family: `findOrAdd` gives the id, or nothing when the add
    // failed.
    template <class FindOrAdd>
    void familyReference(QHash<QString, qint32> &known, const QString &label, const char *addFailed,
                         const char *noId, qint32 &current, FindOrAdd &&findOrAdd)
    {
        auto it = known.constFind(label);
        qint32 id = 0;
        if (it != known.constEnd()) {
            id = *it;
        } else {
            const std::optional<qint32> found = findOrAdd();
            if (!found) fail(reason(addFailed) + u'\'' + label.trimmed() + u'\'');
            id = *found;
            known.insert(label, id);
            run_.addedByLineFamily.append({&known, label});
        }
        if (id == 0) fail(reason(noId));
        current = id;
    }

    void stockLine(bool mayExist)
    {
        const db::SoldeRow &line = d_.solde;
        if (mayExist) {
            Statement &q = run_.soldeFind.with(s_.owner, core::CurPay, core::CurTer, core::CurCat,
                                               core::CurApp, core::CurCru, core::CurMil, core::CurCnt);
            if (q.next()) {
                const qint32 id = q.value(0).toInt();
                const qint32 quantity = q.value(1).toInt() + line.QtéCnt;
                const db::Fixed<64> place = q.value(2).toString().trimmed() + u' ' + line.Empl.str();
                q.finish();
                run_.soldeUpdate.with(db::storedText(line.DevOri.str(), 3), line.MntOri, line.PrixUE,
                                      line.PrixUn, quantity, db::storedText(place.str(), 64), stamp_, id);
                db::DataDirty = QStringLiteral("1");
                return;
            }
            q.finish();
        }
        stockKey(run_.soldeAdd.begin())
            .set(QStringLiteral("DevOri"), db::storedText(line.DevOri.str(), 3))
            .set(QStringLiteral("MntOri"), line.MntOri)
            .set(QStringLiteral("PrixUE"), line.PrixUE)
            .set(QStringLiteral("PrixUn"), line.PrixUn)
            .set(QStringLiteral("QtéCnt"), line.QtéCnt)
            .set(QStringLiteral("Empl"), db::storedText(line.Empl.str(), 64))
            .run(stamp_);
    }

    // One comment per wine: a later one for the same wine replaces the earlier.
    void comment()
    {
        if (d_.comment.trimmed().isEmpty()) return;
        Statement &q = run_.cmntFind.with(core::CurPay, core::CurTer, core::CurCat, core::CurApp,
                                          core::CurCru, core::CurMil);
        if (q.next()) {
            const qint32 id = q.value(0).toInt();
            q.finish();
            run_.cmntUpdate.with(d_.comment, stamp_, id);
            db::DataDirty = QStringLiteral("1");
            return;
        }
        q.finish();
        wineIds(run_.cmntAdd.begin()).set(QStringLiteral("ComLib"), d_.comment).run(stamp_);
    }

    QString reason(const char *number) const
    {
        return text_(QStringLiteral("Import") + QLatin1String(number) + QStringLiteral("mes"));
    }
    [[noreturn]] void fail(const QString &why) const
    {
        throw StepFailed{why + QStringLiteral("\r\n") + text_(QStringLiteral("Import2024mes")) + u' ' +
                         QString::number(d_.number)};
    }

    const ImportDraft &d_;
    const ImportSetup &s_;
    const ImportText &text_;
    RunStatements &run_;
    QString stamp_;
};

} // namespace

// The state of a run: the owner's tables as the import's while it runs, the transaction, the
// supplier type, the statements and what they found.
struct ImportWriter::Run
{
    // The movements and stock lines are written as the owner's: the import's owner while it
    // runs, the current one again afterwards, when the tables written are read afresh.
    struct Owner
    {
        qint32 current = core::CurCli;
        explicit Owner(qint32 importing) { core::CurCli = importing; }
        ~Owner()
        {
            core::CurCli = current;
            closeWrittenTables();
        }
    } owner;
    db::Transaction transaction;
    ImportSetup setup;
    ImportText text;
    std::optional<RunStatements> statements;
    qint32 written = 0;

    Run(const ImportSetup &s, const ImportText &t) : owner(s.owner), setup(s), text(t) {}
};

ImportWriter::ImportWriter(const ImportSetup &setup, const ImportText &text)
    : run_(std::make_unique<Run>(setup, text))
{
    // The supplier type of the suppliers that the import adds.
    const QString typeName = text(QStringLiteral("Import0776lab"));
    db::TypFouRow type;
    type.TFoLib = typeName;
    db::TypFouFindLib(type);
    if (db::TypFouState.Status != 0) {
        type = db::TypFouRow{};
        type.TFoLib = typeName;
        db::TypFouAdd(type);
    }
    if (db::TypFouState.Status != 0 || type.TFo_Id == 0)
        throw core::Error(75, text(QStringLiteral("Import2012mes")) + u' ' + typeName);
    run_->setup.supplierType = type.TFo_Id;
    run_->statements.emplace();
}

ImportWriter::~ImportWriter() = default;

std::optional<QList<RefusedLine>> ImportWriter::write(const QList<ImportDraft> &drafts,
                                                      const std::function<void(qint32)> &progress,
                                                      const std::function<bool()> &cancelled)
{
    QList<RefusedLine> refused;
    RunStatements &statements = *run_->statements;
    const ImportSetup &setup = run_->setup;
    const ImportText &text = run_->text;
    qint32 &written = run_->written;
    // One line alone in its savepoint would have the engine keep a copy of every page the line
    // touches; lines go a batch at a time instead, and a batch in which a line is refused is
    // undone and written again line by line, so that the refused line alone leaves nothing.
    constexpr qsizetype kBatch = 256;
    // Writes the line; its refusal, if any.
    const auto writeLine = [&](const ImportDraft &draft) -> std::optional<RefusedLine> {
        try {
            LineWriter(draft, setup, text, statements).write();
            return std::nullopt;
        } catch (const StepFailed &failed) {
            return RefusedLine{draft.number, draft.raw, failed.message, draft.start, draft.end};
        } catch (const db::DbError &e) {
            // A write that the database refuses rejects its line alone.
            return RefusedLine{draft.number, draft.raw,
                               e.description() + QStringLiteral("\r\n") +
                                   text(QStringLiteral("Import2024mes")) + u' ' +
                                   QString::number(draft.number),
                               draft.start, draft.end};
        }
    };
    for (qsizetype first = 0; first < drafts.size(); first += kBatch) {
        const qsizetype end = qMin(first + kBatch, drafts.size());
        {
            db::Transaction batch;
            qint32 done = written;
            qsizetype i = first;
            for (; i < end && !writeLine(drafts[i]); ++i) {
                if (progress) progress(++done);
                if (cancelled && cancelled()) return std::nullopt;
            }
            if (i == end) {
                batch.commit();
                statements.linesKept();
                written = done;
                continue;
            }
        }
        // The batch is undone: what its lines added is no longer in the file.
        statements.linesUndone();
        for (qsizetype i = first; i < end; ++i) {
            db::Transaction line;
            if (std::optional<RefusedLine> failed = writeLine(drafts[i])) {
                statements.linesUndone();
                refused.append(std::move(*failed));
            } else {
                line.commit();
                statements.linesKept();
                ++written;
            }
            if (progress) progress(written);
            if (cancelled && cancelled()) return std::nullopt;
        }
    }
    return refused;
}

void ImportWriter::commit()
{
    run_->transaction.commit();
}

std::optional<QList<RefusedLine>> WriteImportLines(const QList<ImportDraft> &drafts, const ImportSetup &setup,
                                                   const ImportText &text,
                                                   const std::function<void(qint32)> &progress,
                                                   const std::function<bool()> &cancelled)
{
    ImportWriter writer(setup, text);
    std::optional<QList<RefusedLine>> refused = writer.write(drafts, progress, cancelled);
    if (refused) writer.commit();
    return refused;
}

namespace {

// The line's bytes in the file, in UTF-8, and a line end; the file is left where it was.
void copyLine(QIODevice &file, const CsvEncodings &encodings, qint64 start, qint64 end, QIODevice &out)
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

// A line of the report: a line not imported, by its number and its bytes in the file, or the
// note that names an amount or quantity of the line not read whole.
struct ReportLine
{
    qint32 number = 0;
    qint64 start = 0;
    qint64 end = 0;
    bool isNote = false;
    QString note;
};

// The number stored, as the user's settings write a number (their decimal mark, no grouping),
// to up to 15 significant digits.
QString storedNumber(double value)
{
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

} // namespace

std::optional<ImportOutcome> RunCsvImport(QIODevice &file, const ImportSetup &setup, const ImportText &text,
                                          const QString &reportPath, const ImportHooks &hooks)
{
    const CsvEncodings encodings = CsvEncodingsOf(file);
    const auto cancelled = [&] { return hooks.cancelled && hooks.cancelled(); };
    ImportOutcome outcome;

    // The values of every line, asked for before anything is written: the answers given and
    // the lines not taken are kept by line number, and the values read again with them.
    QHash<qint32, QStringList> answers;
    QList<qint32> notTaken;
    QByteArray digest;
    {
        CsvReader reader(file, encodings);
        const qsizetype expected = reader.header().size();
        bool wrongCountTold = false;
        for (CsvLine line; reader.next(line);) {
            ++outcome.read;
            if (hooks.progress) hooks.progress(outcome.read, 0);
            if (cancelled()) return std::nullopt;
            if (line.fields.size() != expected) {
                // The first is told, and the user may give the run up there; the others go to
                // the report without a word, however many the file holds.
                if (!wrongCountTold && hooks.wrongFieldCount &&
                    !hooks.wrongFieldCount(line, qint32(expected)))
                    return std::nullopt;
                wrongCountTold = true;
                notTaken.append(line.number);
                continue;
            }
            // A field cut as it was read would give its target less than the file holds: the
            // line is refused whole, for the report keeps it as it stands.
            if (const int target = CutFieldTarget(line, setup)) {
                if (hooks.fieldCut) hooks.fieldCut(line, setup.captions.value(target));
                notTaken.append(line.number);
                continue;
            }
            ImportDraft draft;
            QStringList given;
            const ImportQuestion ask = [&](const QString &caption) {
                std::optional<QString> answer = hooks.ask ? hooks.ask(line, caption) : std::nullopt;
                if (answer) given.append(*answer);
                return answer;
            };
            for (qint16 c = 1; c <= expected; ++c)
                ImportFieldValue(draft, line.fields.at(c - 1), c, setup, ask, FieldPass::Checks);
            if (draft.quantityOutOfRange && !draft.abandoned && hooks.quantityOutOfRange)
                hooks.quantityOutOfRange(line);
            if (draft.abandoned || draft.quantityOutOfRange)
                notTaken.append(line.number);
            else if (!given.isEmpty())
                answers.insert(line.number, given);
        }
        digest = reader.digest();
    }

    if (hooks.writing) hooks.writing();
    QSaveFile report(reportPath);
    if (!report.open(QIODevice::WriteOnly)) throw core::Error(75, report.errorString());
    report.write((text(QStringLiteral("Import2016tit")) + QStringLiteral(" (") +
                  text(QStringLiteral("Import2148lab")) + u' ' + encodings.name() + QStringLiteral(")\r\n"))
                     .toUtf8());
    ImportWriter writer(setup, text);
    CsvReader reader(file, encodings);
    const qsizetype expected = reader.header().size();
    QList<ImportDraft> batch;
    // The lines not taken since the batch began, reported in file order with the batch's own.
    QList<ReportLine> pending;
    const auto writeBatch = [&]() -> bool {
        const auto progress = [&](qint32 done) {
            if (hooks.progress) hooks.progress(outcome.read, done);
        };
        std::optional<QList<RefusedLine>> refused = writer.write(batch, progress, hooks.cancelled);
        if (!refused) return false;
        QSet<qint32> notWritten;
        for (const RefusedLine &r : std::as_const(*refused)) {
            pending.append({r.number, r.start, r.end});
            notWritten.insert(r.number);
        }
        // A line the writer refused is not imported: its notes, which tell a value imported, go.
        if (!notWritten.isEmpty())
            pending.removeIf([&](const ReportLine &l) { return l.isNote && notWritten.contains(l.number); });
        std::stable_sort(pending.begin(), pending.end(),
                         [](const auto &a, const auto &b) { return a.number < b.number; });
        for (const ReportLine &l : std::as_const(pending)) {
            if (l.isNote) {
                report.write(l.note.toUtf8() + "\r\n");
                ++outcome.notReadWhole;
            } else {
                copyLine(file, encodings, l.start, l.end, report);
                ++outcome.notImported;
            }
        }
        outcome.refused += *refused;
        batch.clear();
        pending.clear();
        return true;
    };
    constexpr qsizetype kBatch = 256, kPending = 4096;
    qsizetype nextNotTaken = 0;
    for (CsvLine line; reader.next(line);) {
        if (nextNotTaken < notTaken.size() && notTaken.at(nextNotTaken) == line.number) {
            ++nextNotTaken;
            pending.append({line.number, line.start, line.end});
        } else {
            ImportDraft draft;
            draft.number = line.number;
            draft.raw = line.raw;
            draft.start = line.start;
            draft.end = line.end;
            QStringList given = answers.take(line.number);
            // The same answers again; a question not asked before abandons the line, which
            // the file's digest then tells has changed.
            const ImportQuestion ask = [&](const QString &) -> std::optional<QString> {
                if (given.isEmpty()) return std::nullopt;
                return given.takeFirst();
            };
            for (qint16 c = 1; c <= line.fields.size(); ++c)
                ImportFieldValue(draft, line.fields.at(c - 1), c, setup, ask);
            if (line.fields.size() != expected || draft.abandoned || draft.quantityOutOfRange) {
                pending.append({line.number, line.start, line.end});
            } else {
                // Imported with what was read, and named in the report.
                for (const ImportDraft::NotReadWhole &n : std::as_const(draft.notReadWhole))
                    pending.append(
                        {line.number, 0, 0, true,
                         text(QStringLiteral("Import2154mes"))
                             .arg(QString::number(line.number), QString::number(n.column),
                                  setup.captions.value(n.target), n.text, storedNumber(n.stored))});
                batch.append(std::move(draft));
            }
        }
        if ((batch.size() >= kBatch || pending.size() >= kPending) && !writeBatch()) return std::nullopt;
    }
    if (!writeBatch()) return std::nullopt;
    if (reader.digest() != digest) throw core::Error(75, text(QStringLiteral("Import2150mes")));
    writer.commit();
    report.commit();
    return outcome;
}

} // namespace backup
