/*
 * Converts between texts and Base64, makes and checks the stored forms of passwords, and scrambles
 * and unscrambles hidden texts. The local decode does the decoding for both Base64Decode, which
 * turns a fault into a PlacedError, and Decod_Hex, which falls back to the undecoded characters.
 * Encod_Hex and HashPswd both work on the Base64 form of their text and chain each character to
 * the one before it, but with different offsets and wraps, so neither can read the other's output.
 * VerifyPassword tells the two stored password forms apart by kHashPrefix alone.
 */
#include "data/core/base64.h"

#include "data/core/errors.h"
#include "data/core/messages.h"
#include "data/db/connection.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <cmath>
#include <optional>

namespace core {

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int alphabetIndex(char16_t c)
{
    if (c >= u'A' && c <= u'Z') return c - u'A';
    if (c >= u'a' && c <= u'z') return c - u'a' + 26;
    if (c >= u'0' && c <= u'9') return c - u'0' + 52;
    if (c == u'+') return 62;
    if (c == u'/') return 63;
    return 255;
}

enum class DecodeFault { None, Length, BigCode, NotAlphabet };

// The length is checked before the padding is cut off, and outLen keeps the filler bytes of the
// last group out of the result. "TQ==" leaves len 2 and outLen 1; its group reads as "TQAA",
// values 19, 16, 0, 0, and only the first byte, 77 ("M"), is appended. On a fault, detail
// describes the first character of the group of four, which need not be the one refused.
std::optional<QByteArray> decode(const QString &text, DecodeFault *fault, int *detail)
{
    *fault = DecodeFault::None;
    const QByteArray in = TextToBytes(text);
    if (in.size() % 4 != 0) {
        *fault = DecodeFault::Length;
        *detail = int(in.size());
        return std::nullopt;
    }
    qsizetype len = in.size();
    while (len > 0 && in.at(len - 1) == '=')
        --len;
    const qsizetype outLen = len * 3 / 4;
    QByteArray out;
    out.reserve(outLen);
    for (qsizetype i = 0; i < len; i += 4) {
        int v[4];
        for (int k = 0; k < 4; ++k) {
            // Past the end "A" stands in, whose value 0 adds no bits. An "=" before the trailing
            // ones is not skipped and ends as NotAlphabet.
            const auto c = static_cast<unsigned char>(i + k < len ? in.at(i + k) : 'A');
            if (c >= 128) {
                *fault = DecodeFault::BigCode;
                *detail = static_cast<unsigned char>(in.at(i));
                return std::nullopt;
            }
            v[k] = alphabetIndex(c);
            if (v[k] == 255) {
                *fault = DecodeFault::NotAlphabet;
                *detail = alphabetIndex(static_cast<unsigned char>(in.at(i)));
                return std::nullopt;
            }
        }
        const int bytes[3] = {(v[0] << 2) | (v[1] >> 4), ((v[1] & 15) << 4) | (v[2] >> 2),
                              ((v[2] & 3) << 6) | v[3]};
        for (int k = 0; k < 3 && out.size() < outLen; ++k)
            out.append(char(bytes[k]));
    }
    return out;
}

// Hidden-text scrambling: fixed divisor, position offset and wrap modulus.
constexpr int kDivisor = 2;
constexpr int kModulus = 256;
// Runs from 0 to 30 and repeats every 31 positions: position 3 gives 39 % 31 = 8. Encod_Hex adds
// it and Decod_Hex subtracts it, so a change here makes existing constants unreadable.
int positionOffset(int pos)
{
    return (pos * 13) % 31;
}

// The new password form: "$1$", 8 characters of salt, 20 of key (15 bytes).
constexpr int kIterations = 120000;
const QString kHashPrefix = QStringLiteral("$1$");

// PBKDF2 with HMAC-SHA256: the key is shorter than one hash, so one block of it is enough.
QByteArray derive(const QString &password, const QByteArray &salt)
{
    QMessageAuthenticationCode mac(QCryptographicHash::Sha256, password.toUtf8());
    mac.addData(salt);
    // PBKDF2 numbers its blocks from 1, as four bytes with the high one first, after the salt. The
    // length is passed because the text begins with zero bytes.
    mac.addData("\0\0\0\1", 4);
    QByteArray u = mac.result();
    QByteArray key = u;
    // The first round is done above, so the loop starts at 1. The count is not part of the stored
    // value: another kIterations would stop the values already stored from matching.
    for (int i = 1; i < kIterations; ++i) {
        mac.reset();
        mac.addData(u);
        u = mac.result();
        for (qsizetype j = 0; j < key.size(); ++j)
            key[j] = char(key.at(j) ^ u.at(j));
    }
    // 15 bytes fill 20 Base64 characters exactly, without "=".
    return key.left(15);
}

// Differences are gathered over the full length, with no early exit, so the time does not tell
// where the first one lies; only a difference in length returns at once.
bool constantTimeEquals(const QByteArray &a, const QByteArray &b)
{
    if (a.size() != b.size()) return false;
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return diff == 0;
}

} // namespace

// Works on UTF-16 units, so a character outside the basic plane becomes two "?".
QByteArray TextToBytes(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (const QChar c : text)
        out.append(c.unicode() <= 255 ? char(c.unicode()) : '?');
    return out;
}

QString BytesToText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes);
}

// A count above the size encodes all the bytes; zero or less gives empty text.
QString EncodeBytes(const QByteArray &bytes, int count)
{
    if (count <= 0) return {};
    return QString::fromLatin1(bytes.left(count).toBase64());
}

QString EncodeByteArray(const QByteArray &bytes)
{
    return EncodeBytes(bytes, int(bytes.size()));
}

QString Base64Encode(const QString &text)
{
    return EncodeByteArray(TextToBytes(text));
}

QByteArray Base64Decode(const QString &text)
{
    DecodeFault fault;
    int detail = 0;
    // The result holds a value only when fault is None, so the fault is tested before it is read.
    auto out = decode(text, &fault, &detail);
    if (fault == DecodeFault::None) return *out;
    ErrorInfo info;
    info.source = QStringLiteral("ModBase64");
    bool fatal = true;
    switch (fault) {
    case DecodeFault::Length:
        // ErrStep is set first because both the description and the error's place take their text
        // from it.
        ErrStep = QStringLiteral("Length of encoded input string is not a multiple of 4.");
        info.description = QStringLiteral("ILen = %1 %2").arg(detail).arg(ErrStep);
        fatal = false;
        break;
    case DecodeFault::BigCode:
        ErrStep = QStringLiteral("Illegal character in encoded data.");
        info.description = QStringLiteral("i0 = %1 %2").arg(detail).arg(ErrStep);
        break;
    default:
        ErrStep = QStringLiteral("Illegal character in encoded data.");
        info.description = QStringLiteral("b0 = %1 %2").arg(detail).arg(ErrStep);
        break;
    }
    info.number = errnum::InvalidProcedureCall;
    throw PlacedError(
        info,
        {QStringLiteral("ModBase64"), QStringLiteral("Base64Decode"), db::DbPath, {}, {}, fatal, ErrStep});
}

QString Base64DecodeText(const QString &text)
{
    if (text.isEmpty()) return {};
    return BytesToText(Base64Decode(text));
}

// For "M" the Base64 form is "TQ==", codes 84, 81, 61, 61: 84 * 2 = 168, 84 + 81 + 2 = 167, 81 +
// 61 + 3 = 145 and 61 + 61 + 4 = 126 give "A8A7917E". Sums above 255 lose 255, not 256, so that
// each fits two digits.
QString HashPswd(const QString &password)
{
    if (password.isEmpty()) return {};
    const QString b = Base64Encode(password);
    QString out = QStringLiteral("%1").arg(b.at(0).unicode() * 2, 2, 16, QLatin1Char('0'));
    for (int i = 1; i < b.size(); ++i) {
        int v = b.at(i - 1).unicode() + b.at(i).unicode() + (i + 1);
        while (v > 255)
            v -= 255;
        out += QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0'));
    }
    return out.toUpper();
}

QString HashPassword(const QString &password)
{
    quint32 words[2];
    QRandomGenerator::system()->fillRange(words);
    // Six of the eight random bytes are kept, since they make 8 Base64 characters without padding,
    // the length VerifyPassword cuts out again.
    const QByteArray salt = QByteArray(reinterpret_cast<const char *>(words), sizeof words).left(6);
    return kHashPrefix + QString::fromLatin1(salt.toBase64()) +
           QString::fromLatin1(derive(password, salt).toBase64());
}

// An empty value counts as the older form too.
bool IsLegacyPasswordHash(const QString &stored)
{
    return !stored.trimmed().startsWith(kHashPrefix);
}

bool VerifyPassword(const QString &password, const QString &stored)
{
    const QString s = stored.trimmed();
    if (s.startsWith(kHashPrefix)) {
        // The salt starts after the 3 characters of the prefix, the key after 3 + 8 = 11. A key
        // cut short decodes to fewer than 15 bytes and never matches.
        const QByteArray salt = QByteArray::fromBase64(s.mid(3, 8).toLatin1());
        const QByteArray key = QByteArray::fromBase64(s.mid(11).toLatin1());
        return constantTimeEquals(derive(password, salt), key);
    }
    return constantTimeEquals(HashPswd(password).toLatin1(), s.toLatin1());
}

// Each pair of digits is undone with the character decoded just before it, so the pairs must be
// read in order. "A8B2A882" gives 168 / 2 = 84, 178 - 84 - 13 = 81, 168 - 81 - 26 = 61 and 130 -
// 61 - 8 = 61, which is "TQ==", and so "M". A last digit without a partner is ignored.
QString Decod_Hex(const QString &constant)
{
    const QString c = constant.trimmed();
    if (c.isEmpty()) return {};
    QString output;
    int value = 0;
    try {
        for (int i = 0; i + 1 < c.size(); i += 2) {
            bool ok = false;
            value = c.mid(i, 2).toInt(&ok, 16);
            if (!ok)
                throw Error(errnum::InvalidProcedureCall,
                            QStringLiteral("Invalid procedure call or argument"));
            const int pos = i / 2;
            int code;
            if (pos == 0) {
                code = int(std::nearbyint(double(value) / kDivisor));
            } else {
                code = value - output.back().unicode() - positionOffset(pos);
                while (code < 0)
                    code += kModulus;
            }
            output.append(QChar(char16_t(code)));
        }
    } catch (const Error &e) {
        ErrorInfo info = ErrorInfo::from(e);
        info.description = QStringLiteral("intX = %1 %2").arg(value).arg(ErrStep);
        // Fatal: closing the error window ends the program.
        throw PlacedError(
            info, {QStringLiteral("MIRL1"), QStringLiteral("Decod_Hex"), db::DbPath, {}, {}, true, ErrStep});
    }
    // A long output whose characters 0 to 7, 9 to 14 and 16 to 19 together read as a number is
    // returned as it stands, without Base64 decoding.
    if (output.size() > 200) {
        bool isNumber = false;
        (output.mid(0, 8) + output.mid(9, 6) + output.mid(16, 4)).toDouble(&isNumber);
        if (isNumber) return output;
    }
    DecodeFault fault;
    int detail = 0;
    const auto bytes = decode(output, &fault, &detail);
    return bytes ? BytesToText(*bytes) : output;
}

// Characters above 255 come back from Decod_Hex as "?", because Base64Encode has replaced them.
QString Encod_Hex(const QString &text)
{
    const QString b = Base64Encode(text);
    QString out;
    int prev = 0;
    for (int pos = 0; pos < b.size(); ++pos) {
        const int code = b.at(pos).unicode();
        // The sum can pass 255, as with 122 + 122 + 30 = 274, stored as 18; Decod_Hex adds
        // kModulus back when its difference is negative.
        const int value = pos == 0 ? code * kDivisor : (code + prev + positionOffset(pos)) % kModulus;
        out += QStringLiteral("%1").arg(value, 2, 16, QLatin1Char('0')).toUpper();
        prev = code;
    }
    return out;
}

} // namespace core
