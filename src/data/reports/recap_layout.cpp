/*
 * Lays out the recap as fixed-width text lines and as a turned page measured in twips. recapLine
 * joins a label to the texts made by recapQuantity and recapAmount. PrepareRecapPage reads the
 * stored margins through margin(), the top and left ones first because the default width and
 * height depend on them, then turns the frame and spreads the columns over it.
 */
#include "data/reports/recap_layout.h"

#include "data/core/settings.h"
#include "data/core/text_helpers.h"

#include <QLocale>

#include <algorithm>
#include <cmath>
#include <limits>

namespace reports {

namespace {

// The leading number of a setting, created with its default when missing.
qint32 margin(const char *key, const char *byDefault)
{
    const QString text = core::SettingGet(QLatin1String(key), QLatin1String(byDefault));
    bool ok = false;
    qsizetype end = 0;
    // A minus sign counts only as the first character. "630 twips" gives 630; a text with no
    // leading number fails the conversion below and gives 0.
    while (end < text.size() && (text.at(end).isDigit() || (end == 0 && text.at(end) == u'-')))
        ++end;
    const qint64 value = text.left(end).toLongLong(&ok);
    return ok ? qint32(std::clamp<qint64>(value, std::numeric_limits<qint32>::min(),
                                          std::numeric_limits<qint32>::max()))
              : 0;
}

} // namespace

QString recapQuantity(qint32 quantity)
{
    return QLocale().toString(quantity);
}

QString recapAmount(double amount)
{
    // Rounded before the test for zero, so 0.004 reads as a blank and not as 0.00.
    const double rounded = std::round(amount * 100) / 100;
    return rounded == 0 ? QStringLiteral(" ") : QLocale().toString(rounded, 'f', 2);
}

QString recapLine(const stock::RecapRow &row, int labelWidth)
{
    return core::LeftWhole(row.Lib, labelWidth).leftJustified(labelWidth, u' ') +
           recapQuantity(row.Qte).rightJustified(7, u' ') + u' ' +
           recapAmount(row.Achat).rightJustified(12, u' ') + u' ' +
           recapAmount(row.Vente).rightJustified(12, u' ');
}

RecapPage PrepareRecapPage(const PrintedAreaDefault &byDefault, const PrintedAreaBound &onPaper)
{
    RecapPage p;
    p.top = margin("PrinterTop", "630");
    p.left = margin("PrinterLeft", "630");
    const QSize byDefaultArea = byDefault(p.top, p.left);
    QSize area(margin("PrinterWidth", QByteArray::number(byDefaultArea.width()).constData()),
               margin("PrinterHeight", QByteArray::number(byDefaultArea.height()).constData()));
    if (onPaper) area = onPaper(p.top, p.left, area);
    p.right = p.left + area.width();
    p.bottom = p.top + area.height();
    // The calibrated margins are those of an upright page: the page turned, its top is the
    // upright page's left and its right the upright page's bottom.
    std::swap(p.right, p.bottom);
    std::swap(p.top, p.left);
    // With left at 630, a right edge of 21390 gives a scale of 1, and the last column then ends at
    // 630 + 20430 = 21060.
    p.scale = float(p.right) / float(p.left + 20760);
    static const qint32 kOffsets[12] = {0,     2820,  4650,  6600,  6840,  8730,
                                        10470, 12360, 12570, 16770, 18630, 20430};
    p.x[0] = p.left + 30;
    // Starts at 1: the first label's x is set above, 30 past the left edge whatever the scale.
    for (size_t i = 1; i < 12; ++i)
        p.x[i] = p.left + qint32(std::nearbyint(double(float(kOffsets[i]) * p.scale)));
    return p;
}

} // namespace reports
