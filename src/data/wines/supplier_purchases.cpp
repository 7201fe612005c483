/*
 * Reads an owner's purchases from one supplier and turns them into the texts of the list and its
 * totals. SupplierPurchases rounds each unit price on reading, and rows and totals both take their
 * amounts from amountOf, so they start from the same figures. Formatting comes last, through
 * DecimalText and orBlank.
 */
#include "data/wines/supplier_purchases.h"

#include "data/db/stamp.h"
#include "data/db/typed_query.h"

#include <QLocale>

#include <cmath>

namespace wines {

namespace {

double amountOf(const Purchase &p)
{
    return p.bottles * p.unitPrice;
}

// The number, or one blank for 0.
QString orBlank(double value, const QString &text)
{
    // The number is tested, not its text: an amount of 0.3 shown without decimals gives "0", not a
    // blank.
    return value == 0 ? QStringLiteral(" ") : text;
}

} // namespace

QVector<Purchase> SupplierPurchases(qint32 supplierId, qint32 ownerId)
{
    return db::queryRows<Purchase>(
        QStringLiteral("SELECT MvE_Id, Date, QtéCnt, PrixUn FROM Entree WHERE Fou_Id = ? AND Cli_Id = ? "
                       "ORDER BY Date DESC"),
        {supplierId, ownerId}, [](const QSqlQuery &q, Purchase &p) {
            p.id = q.value(0).toInt();
            p.day = q.value(1).toDouble();
            p.bottles = q.value(2).toInt();
            // Prices count with the two decimals they are shown with.
            p.unitPrice = std::round(q.value(3).toDouble() * 100) / 100;
        });
}

QString DecimalText(double value, int decimals)
{
    // QString::number writes a point whatever the locale, so the separator is replaced afterwards:
    // 1234.5 with 2 decimals gives "1234,50" on a system with a decimal comma.
    QString text = QString::number(value, 'f', decimals);
    if (decimals > 0) text.replace(u'.', QLocale::system().decimalPoint());
    return text;
}

PurchaseRow PurchaseRowOf(const Purchase &p, bool dayFirst, bool decimals)
{
    PurchaseRow row;
    // Any fraction of the day number is dropped before the conversion to a date.
    row.date = QStringLiteral("  ") +
               db::dateFromDayNumber(std::floor(p.day))
                   .toString(dayFirst ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("MM/dd/yyyy"));
    row.bottles = orBlank(p.bottles, QString::number(p.bottles));
    const double amount = amountOf(p);
    row.amount = orBlank(amount, DecimalText(amount, decimals ? 2 : 0));
    return row;
}

PurchaseTotals PurchaseTotalsOf(const QVector<Purchase> &purchases, const QString &currencyCode)
{
    qint64 bottles = 0;
    double amount = 0;
    for (const Purchase &p : purchases) {
        bottles += p.bottles;
        amount += amountOf(p);
    }
    PurchaseTotals totals;
    totals.bottles = orBlank(double(bottles), QString::number(bottles));
    totals.amount = orBlank(amount, DecimalText(amount, 2)) + u' ';
    if (amount != 0) {
        const QString code = currencyCode.leftJustified(3, u' ', true);
        if (code == QLatin1String("EUR"))
            totals.amount += QStringLiteral(" €");
        else if (code == QLatin1String("FRF"))
            totals.amount += QStringLiteral(" F");
        else
            totals.amount += code;
    }
    return totals;
}

QString CurrencySymbol(const QString &code)
{
    // The code is brought to exactly three characters before the comparison: "EURO" is cut to
    // "EUR", and "EU" becomes "EU ". An unknown code is returned in that form.
    const QString held = code.leftJustified(3, u' ', true);
    if (held == QLatin1String("EUR")) return QStringLiteral("€");
    if (held == QLatin1String("FRF")) return QStringLiteral("F");
    if (held == QLatin1String("GBP")) return QStringLiteral("£");
    return held;
}

} // namespace wines
