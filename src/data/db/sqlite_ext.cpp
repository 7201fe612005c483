#include "data/db/sqlite_ext.h"

#include <QString>

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace db {

namespace {

QStringView trimRight(QStringView s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1) == u' ')
        --n;
    return s.first(n);
}

// The label with its letters stripped of their accents (canonical decomposition, marks dropped).
QString withoutAccents(QStringView s)
{
    QString out;
    out.reserve(s.size());
    const QString decomposed = s.toString().normalized(QString::NormalizationForm_D);
    for (const QChar ch : decomposed) {
        if (ch.category() != QChar::Mark_NonSpacing) out.append(ch);
    }
    return out;
}

// Eight bytes of a text, as one word.
std::uint64_t word(const unsigned char *at)
{
    std::uint64_t w;
    std::memcpy(&w, at, sizeof w);
    return w;
}

// The length of a text without its trailing blanks, which the stored labels are padded with:
// passed eight at a time.
int withoutTrailingBlanks(const unsigned char *text, int length)
{
    constexpr std::uint64_t kBlanks = 0x2020202020202020ULL;
    while (length >= 8 && word(text + length - 8) == kBlanks)
        length -= 8;
    while (length > 0 && text[length - 1] == ' ')
        --length;
    return length;
}

// ASCII fast path on raw UTF-8; falls back to Unicode folding otherwise.
int collateUtf8(void *, int lenA, const void *pa, int lenB, const void *pb)
{
    auto a = static_cast<const unsigned char *>(pa);
    auto b = static_cast<const unsigned char *>(pb);
    lenA = withoutTrailingBlanks(a, lenA);
    lenB = withoutTrailingBlanks(b, lenB);
    const int n = std::min(lenA, lenB);
    // The same ASCII bytes compare equal whatever their case: they are passed eight at a time,
    // up to the first word that differs or holds a byte beyond ASCII.
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    int from = 0;
    while (from + 8 <= n && word(a + from) == word(b + from) && (word(a + from) & kHighBits) == 0)
        from += 8;
    bool ascii = true;
    for (int i = from; i < n; ++i) {
        unsigned char ca = a[i], cb = b[i];
        if ((ca | cb) & 0x80) {
            ascii = false;
            break;
        }
        if (ca >= 'A' && ca <= 'Z') ca += 32;
        if (cb >= 'A' && cb <= 'Z') cb += 32;
        if (ca != cb) return ca < cb ? -1 : 1;
    }
    if (ascii) {
        // Equal on the common part: the rest decides, unless it holds non-ASCII text.
        const unsigned char *rest = lenA > lenB ? a + n : b + n;
        const int restLen = std::abs(lenA - lenB);
        bool restAscii = true;
        for (int i = 0; i < restLen; ++i)
            restAscii = restAscii && !(rest[i] & 0x80);
        if (restAscii) return lenA == lenB ? 0 : (lenA < lenB ? -1 : 1);
    }
    const QString sa = QString::fromUtf8(reinterpret_cast<const char *>(a), lenA);
    const QString sb = QString::fromUtf8(reinterpret_cast<const char *>(b), lenB);
    return compareLabels(sa, sb);
}

// Int(x): the whole part of a number, rounded down (Int(-2.5) is -3); Null stays Null. Text
// is read as a number first, as the report conditions on stored years expect.
void intFunction(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    sqlite3_value *v = argv[0];
    switch (sqlite3_value_numeric_type(v)) {
    case SQLITE_NULL:
        sqlite3_result_null(ctx);
        return;
    case SQLITE_INTEGER:
        sqlite3_result_int64(ctx, sqlite3_value_int64(v));
        return;
    default: {
        const double d = std::floor(sqlite3_value_double(v));
        if (d >= -9.0e18 && d <= 9.0e18)
            sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(d));
        else
            sqlite3_result_double(ctx, d);
        return;
    }
    }
}

} // namespace

int compareLabels(QStringView a, QStringView b)
{
    a = trimRight(a);
    b = trimRight(b);
    // Plain ASCII labels have no accents to set aside: most keys and labels are such.
    const auto ascii = [](QStringView s) {
        return std::all_of(s.begin(), s.end(), [](QChar ch) { return ch.unicode() < 0x80; });
    };
    if (ascii(a) && ascii(b)) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    }
    // Accents decide only between labels that are otherwise the same, so that "Géorgie" comes
    // before "Grèce" and "États-Unis" among the E's; case never decides.
    int c = withoutAccents(a).compare(withoutAccents(b), Qt::CaseInsensitive);
    if (c == 0) c = a.compare(b, Qt::CaseInsensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

bool registerSqliteExtensions(sqlite3 *handle)
{
    if (!handle) return false;
    if (sqlite3_create_collation(handle, kLabelCollation, SQLITE_UTF8, nullptr, collateUtf8) != SQLITE_OK)
        return false;
    return sqlite3_create_function(handle, "Int", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, intFunction,
                                   nullptr, nullptr) == SQLITE_OK;
}

} // namespace db
