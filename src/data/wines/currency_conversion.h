#pragma once
// The owner's prices in the owner's currency. A stock line, entry or exit keeps its unit
// price in the reference currency (PrixUE); its price in the owner's currency (PrixUn) is
// worked out from it in decimal: PrixUE rounded to the cent, times the currency's rate to six
// decimals, rounded to the cent (a currency with decimals) or to the unit, halves away from
// zero. Decimal, not binary: 1.15 x 1.1 is 1.265 and gives 1.27.

#include <QString>

namespace wines {

// A number as it is shown (its 15 significant digits) rounded to `decimals` places, halves
// away from zero, and scaled by 10 to the power `decimals`: 1.15 to 2 places gives 115.
qint64 ScaledDecimal(double value, int decimals);

// A currency's rate to six decimals, scaled by 1,000,000: 1.2345678 gives 1234568.
inline qint64 RateMicros(double taux)
{
    return ScaledDecimal(taux, 6);
}

// How the prices convert into a currency.
struct PriceConversion
{
    qint64 rateMicros = 1000000;
    // The currency's amounts keep two decimals.
    bool decimals = true;
    // The euro and the dollar at rate 1 are reference currencies: PrixUn takes PrixUE as it is.
    bool keepsReference = false;
};
PriceConversion ConversionInto(const QString &code, qint64 rateMicros, bool decimals);

// The unit price in the currency from the unit price in the reference currency.
double ConvertedPrice(double prixUE, const PriceConversion &conversion);

// True when the owner has a stock line, an entry or an exit.
bool OwnerHasPrices(qint32 cliId);

// Rewrites PrixUn of the owner's stock lines, entries and exits from their PrixUE, table by
// table (ErrStep names the table under way), inside the caller's transaction; PrixUE, PrixUV,
// MntOri and DevOri keep their values.
void ConvertOwnerPrices(qint32 cliId, const PriceConversion &conversion);

} // namespace wines
