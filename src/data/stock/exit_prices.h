#pragma once
// Prices of the exit windows: the euro price of a unit price, the currency sign shown after
// a price, and the reading of a typed price.

#include <QString>

namespace db {
struct DeviseRow;
}

namespace stock {

// True for the euro's code, in any case and with blanks around it.
bool IsEuro(const QString &code);
// The price in euros: the price itself in euros, else the price divided by the currency's
// rate, rounded to the cent. A rate that is not above 0 is an error.
double EuroPrice(double price, const db::DeviseRow &currency);
// The sign shown after a price: " €", " $" and " £" for the euro, the dollar and the
// pound, the code as stored for any other currency.
QString CurrencySign(const QString &code);
// A typed price: its first comma read as a decimal point, then its leading number with the
// blanks inside ignored (0 when it has none): "1 234,50" is 1234.5.
double TypedPrice(const QString &text);

} // namespace stock
