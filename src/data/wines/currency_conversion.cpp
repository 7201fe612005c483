/*
 * Converts prices in whole-number decimal arithmetic and rewrites an owner's stored prices with
 * it. ConvertOwnerPrices runs one UPDATE per table; SQLite calls ownerPrice back for the rows, and
 * that hands each value to ConvertedPrice, which takes its cents from ScaledDecimal and its
 * rounding from divideRounded. SQL and C++ thus share one rounding rule. The callback must be
 * registered on the main connection before the updates, unless the conversion keeps the reference
 * price and so needs none.
 */
#include "data/wines/currency_conversion.h"

#include "data/core/error.h"
#include "data/core/errors.h"
#include "data/db/connection.h"
#include "data/db/db_error.h"
#include "data/db/stamp.h"
#include "data/db/table_gateway.h"

#include <QSqlDriver>

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace wines {

namespace {

// Index n holds 10 to the power n. 18 is the last power that fits a qint64, so a shift is checked
// against 18 before it is used as an index.
constexpr qint64 kPowers[] = {1,
                              10,
                              100,
                              1000,
                              10000,
                              100000,
                              1000000,
                              10000000,
                              100000000,
                              1000000000,
                              10000000000,
                              100000000000,
                              1000000000000,
                              10000000000000,
                              100000000000000,
                              1000000000000000,
                              10000000000000000,
                              100000000000000000,
                              1000000000000000000};

// `value` / `divisor`, halves away from zero.
qint64 divideRounded(__int128 value, qint64 divisor)
{
    const bool negative = value < 0;
    const __int128 magnitude = negative ? -value : value;
    __int128 q = magnitude / divisor;
    // Doubling the remainder avoids fractions: 126500000 / 1000000 leaves 500000, doubled 1000000,
    // so 126 becomes 127. Working on the magnitude makes the negative value give -127.
    if ((magnitude % divisor) * 2 >= divisor) ++q;
    // Tested while the quotient still has 128 bits: the casts below would silently change a larger
    // value.
    if (q > std::numeric_limits<qint64>::max()) throw core::Error(6, QStringLiteral("Overflow"));
    return negative ? -qint64(q) : qint64(q);
}

const char *const kPriceFunction = "OwnerPrice";

// OwnerPrice(PrixUE, rate in millionths, decimals): ConvertedPrice in SQL, so that each table
// converts in one statement.
void ownerPrice(sqlite3_context *ctx, int, sqlite3_value **argv)
{
    PriceConversion c;
    c.rateMicros = sqlite3_value_int64(argv[1]);
    c.decimals = sqlite3_value_int(argv[2]) != 0;
    // A C++ exception must not cross SQLite's C frames, so an overflow becomes an SQL error and
    // the UPDATE fails.
    try {
        sqlite3_result_double(ctx, ConvertedPrice(sqlite3_value_double(argv[0]), c));
    } catch (const core::Error &e) {
        sqlite3_result_error(ctx, e.what(), -1);
    }
}

void registerPriceFunction()
{
    // The variant's bytes are read as a sqlite3 pointer only after its type name is checked;
    // another driver's handle would be misread.
    const QVariant v = db::MainConn().driver()->handle();
    sqlite3 *handle = v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0
                          ? *static_cast<sqlite3 *const *>(v.constData())
                          : nullptr;
    // SQLITE_BUSY: the function is there already and a statement of the connection is open.
    const int rc =
        handle ? sqlite3_create_function(handle, kPriceFunction, 3, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                                         nullptr, ownerPrice, nullptr, nullptr)
               : SQLITE_ERROR;
    if (rc != SQLITE_OK && rc != SQLITE_BUSY)
        throw db::DbError(db::dberr::Failed, QStringLiteral("The price conversion could not be installed."));
}

} // namespace

qint64 ScaledDecimal(double value, int decimals)
{
    if (!std::isfinite(value)) throw core::Error(6, QStringLiteral("Overflow"));
    if (value == 0) return 0;
    // The 15 significant digits of the number, as a whole number and a power of ten.
    char buf[32];
    // One digit before the point and 14 after: 1.15 gives 1.15000000000000e+00, so digits is
    // 115000000000000 and exponent 0. For 2 places the shift is -12, and dividing by 10^12 gives
    // 115.
    const std::to_chars_result shown =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const char *p = buf;
    const bool negative = *p == '-';
    if (negative) ++p;
    __int128 digits = 0;
    for (; p < shown.ptr && *p != 'e'; ++p)
        if (*p != '.') digits = digits * 10 + (*p - '0');
    // p is at the "e" of the exponent, which to_chars writes with its sign.
    int exponent = 0;
    // from_chars refuses a leading plus sign, so it is stepped over; a minus is left for it to
    // read.
    std::from_chars(p + (p[1] == '+' ? 2 : 1), shown.ptr, exponent);
    const int shift = exponent - 14 + decimals;
    if (negative) digits = -digits;
    if (shift >= 0) {
        // Digits below 10^15 times at most 10^18 stay within 128 bits; the division by 1 then only
        // checks the qint64 range.
        if (shift > 18) throw core::Error(6, QStringLiteral("Overflow"));
        return divideRounded(digits * kPowers[shift], 1);
    }
    // Fifteen digits over 10^19 or more are far below one half, so the result is 0.
    if (shift < -18) return 0;
    return divideRounded(digits, kPowers[-shift]);
}

PriceConversion ConversionInto(const QString &code, qint64 rateMicros, bool decimals)
{
    PriceConversion c;
    c.rateMicros = rateMicros;
    c.decimals = decimals;
    // Any other currency at rate 1 is still rounded: a PrixUE of 1.155 becomes 1.16 there, but
    // stays 1.155 for EUR.
    c.keepsReference =
        rateMicros == 1000000 && (code == QLatin1String("EUR") || code == QLatin1String("USD"));
    return c;
}

double ConvertedPrice(double prixUE, const PriceConversion &conversion)
{
    if (conversion.keepsReference) return prixUE;
    // Cents times millionths: the price in hundred-millionths.
    const __int128 product = __int128(ScaledDecimal(prixUE, 2)) * conversion.rateMicros;
    // 1.15 at rate 1.1 is 115 x 1100000 = 126500000, which gives 127 cents, or 1 when the currency
    // has no decimals.
    if (conversion.decimals) return double(divideRounded(product, 1000000)) / 100.0;
    return double(divideRounded(product, 100000000));
}

bool OwnerHasPrices(qint32 cliId)
{
    return db::scalar(QStringLiteral("SELECT EXISTS (SELECT 1 FROM Solde WHERE Cli_Id = ?) "
                                     "OR EXISTS (SELECT 1 FROM Entree WHERE Cli_Id = ?) "
                                     "OR EXISTS (SELECT 1 FROM Sortie WHERE Cli_Id = ?)"),
                      {cliId, cliId, cliId})
        .toBool();
}

void ConvertOwnerPrices(qint32 cliId, const PriceConversion &conversion)
{
    if (!conversion.keepsReference) registerPriceFunction();
    db::SetMajStamp();
    const QString stamp = db::StampDate + db::StampTime;
    const QString price =
        conversion.keepsReference
            ? QStringLiteral("COALESCE(PrixUE, 0)")
            : QStringLiteral("%1(COALESCE(PrixUE, 0), ?, ?)").arg(QLatin1String(kPriceFunction));
    const struct
    {
        const char *step, *table, *stampColumn;
    } tables[] = {{"Changement Devise Solde", "Solde", "SolMaj"},
                  {"Changement Devise Entrées", "Entree", "MvEMaj"},
                  {"Changement Devise Sorties", "Sortie", "MvSMaj"}};
    for (const auto &t : tables) {
        core::ErrStep = QString::fromUtf8(t.step);
        QVariantList params;
        // The values follow the order of the question marks: rate and decimals inside the price
        // expression, then the stamp and the owner. The two first exist only when the function is
        // called.
        if (!conversion.keepsReference) params << conversion.rateMicros << int(conversion.decimals);
        params << stamp << cliId;
        db::exec(QStringLiteral("UPDATE %1 SET PrixUn = %2, %3 = ? WHERE Cli_Id = ?")
                     .arg(QLatin1String(t.table), price, QLatin1String(t.stampColumn)),
                 params);
    }
    db::gateway::markChanged();
}

} // namespace wines
