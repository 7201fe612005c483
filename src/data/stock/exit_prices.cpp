/*
 * Normalises currency codes and typed text before comparing or converting them; a price already in
 * euros skips the conversion and comes back as given, without rounding.
 */
#include "data/stock/exit_prices.h"

#include "data/core/text_helpers.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"

namespace stock {

bool IsEuro(const QString &code)
{
    return code.trimmed().compare(QLatin1String("EUR"), Qt::CaseInsensitive) == 0;
}

double EuroPrice(double price, const db::DeviseRow &currency)
{
    if (IsEuro(currency.DevCod.str())) return price;
    // The conversion works on a movement row, so a temporary one carries the price in PrixUn and
    // the result out in PrixUE.
    db::MvtRow scratch;
    scratch.PrixUn = price;
    core::DevConvert(scratch, currency);
    return scratch.PrixUE;
}

QString CurrencySign(const QString &code)
{
    const QString c = code.trimmed().toUpper();
    if (c == QLatin1String("EUR")) return QStringLiteral(" €");
    if (c == QLatin1String("USD")) return QStringLiteral(" $");
    if (c == QLatin1String("GBP")) return QStringLiteral(" £");
    return code;
}

double TypedPrice(const QString &text)
{
    return core::LeadingNumber(core::CommaToDot(text));
}

} // namespace stock
