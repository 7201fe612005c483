#pragma once
// The purchases of the supplier consultation and of the purchase detail, without the
// windows: the current owner's entries from one supplier, their rows and totals as the
// consultation shows them, and the sign of the owner's currency.

#include <QString>
#include <QVector>

namespace wines {

// One entry, as the consultation keeps it: numbers, not texts.
struct Purchase
{
    qint32 id = 0;  // MvE_Id
    double day = 0; // day number of the purchase date
    qint32 bottles = 0;
    double unitPrice = 0; // in the owner's currency, counted with two decimals
};

// The owner's entries from the supplier, newest first.
QVector<Purchase> SupplierPurchases(qint32 supplierId, qint32 ownerId);

// A number with that many decimals, the system's decimal separator and no digit grouping.
QString DecimalText(double value, int decimals);

// One purchase as a row of the list: the date, the bottles and the amount (bottles times
// the unit price); a zero shows as one blank. `decimals`: the owner's currency has them.
struct PurchaseRow
{
    QString date;
    QString bottles;
    QString amount;
};
PurchaseRow PurchaseRowOf(const Purchase &p, bool dayFirst, bool decimals);

// The totals under the list: the bottles, and the amount (always two decimals) followed by a
// blank and the sign of the currency code given; a zero shows as one blank, with no sign.
struct PurchaseTotals
{
    QString bottles;
    QString amount;
};
PurchaseTotals PurchaseTotalsOf(const QVector<Purchase> &purchases, const QString &currencyCode);

// The symbol the purchase detail shows for a currency code: €, F, £, or the code itself.
QString CurrencySymbol(const QString &code);

} // namespace wines
