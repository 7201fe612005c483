#include "data/options/calibration.h"

#include "data/core/settings.h"
#include "data/db/transaction.h"

namespace options {

namespace {

// The place of the edge's letter in the alphabet, -1 when it is not one capital letter.
int letterIndex(const QString &text)
{
    const QString t = text.trimmed();
    if (t.size() != 1 || t.at(0) < u'A' || t.at(0) > u'Z') return -1;
    return t.at(0).unicode() - u'A';
}

// Down to a whole multiple of 15 twips, towards zero.
qint32 downTo15(qint32 value)
{
    return value - value % 15;
}

} // namespace

CalibrationLetters StoredCalibrationLetters()
{
    const QString h = QStringLiteral("H");
    CalibrationLetters l;
    // The bottom letter is kept under the left key, the left one under the width key and the
    // right one under the height key, as the first versions stored them.
    l.top = core::SettingGet(QStringLiteral("Print_TopX"), h);
    l.bottom = core::SettingGet(QStringLiteral("Print_LeftX"), h);
    l.left = core::SettingGet(QStringLiteral("Print_WidthX"), h);
    l.right = core::SettingGet(QStringLiteral("Print_HeightX"), h);
    return l;
}

int FirstEdgeWithoutLetter(const CalibrationLetters &letters)
{
    const QString *edges[] = {&letters.top, &letters.bottom, &letters.left, &letters.right};
    for (int i = 0; i < 4; ++i) {
        if (letterIndex(*edges[i]) < 0) return i;
    }
    return -1;
}

CalibratedMargins CalibrateMargins(const CalibrationLetters &letters, qint32 pageWidth, qint32 pageHeight)
{
    CalibratedMargins m;
    m.top = downTo15(kLineStep * letterIndex(letters.top));
    m.left = downTo15(kLineStep * letterIndex(letters.left));
    m.right = downTo15(pageWidth - kLineStep * letterIndex(letters.right));
    m.bottom = downTo15(pageHeight - 750 - kLineStep * letterIndex(letters.bottom));
    return m;
}

void SaveCalibration(const CalibrationLetters &letters, const CalibratedMargins &margins)
{
    const auto save = [](const char *key, const QString &value) {
        core::SettingSave(QString::fromUtf8(key), value);
    };
    db::Transaction transaction(db::Writes::OwnSettings);
    save("PrinterTop", QString::number(margins.top));
    save("Print_TopX", letters.top.trimmed());
    save("PrinterLeft", QString::number(margins.left));
    save("Print_LeftX", letters.bottom.trimmed());
    save("PrinterWidth", QString::number(margins.right - margins.left));
    save("Print_WidthX", letters.left.trimmed());
    save("PrinterHeight", QString::number(margins.bottom - margins.top));
    save("Print_HeightX", letters.right.trimmed());
    transaction.commit();
    core::SettingRequery();
}

} // namespace options
