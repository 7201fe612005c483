/*
 * Turns the text of grape share boxes into numbers, and numbers back into text in the system's
 * format.
 */
#include "data/wines/grape_percent.h"

#include "data/core/text_helpers.h"

#include <QLocale>

#include <cmath>

namespace wines {

double GrapePercent(const QString &text)
{
    return core::LeadingNumber(core::CommaToDot(text));
}

double GrapeTotal(const QStringList &texts)
{
    double total = 0;
    for (const QString &t : texts)
        total += GrapePercent(t);
    // Drops binary residue before the limit is tested: 100.0000004 becomes 100 and passes, while
    // 100.000001 stays above it.
    return std::round(total * 1e6) / 1e6;
}

QString GrapeTotalText(double total)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(total, 'g', 7);
}

QString GrapePercentText(double share)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(share, 'f', 1);
}

} // namespace wines
