/*
 * Turns the stored calibration and the current printer's paper into the shared page geometry, in
 * twips. LoadPrinterMargins settles the output and hands over to loadMargins, which reads the top
 * and left margins, bounds the printed area by the paper, derives one scale from it and lays out
 * the columns with that scale. Each step uses globals set by the one before, so their order
 * matters. The results stay in the Prn globals until the next load or a reset, so a print must
 * load them before it draws.
 */
#include "ui/printing/printer_setup.h"

#include "data/core/error.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/stock/stock_list_state.h"
#include "ui/frame/numbers.h"
#include "ui/frame/window_geometry.h"
#include "ui/messages/message_box.h"
#include "ui/printing/printer.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace frame {

namespace {

// A calibration value read as a number in the user's locale.
float calibration(const QString &key, qint32 defaultValue)
{
    // The user's locale is tried first, then the C locale, so that where the comma is the decimal
    // sign both "12,5" and "12.5" read as 12.5. The default is written as plain digits.
    const QString text = core::SettingGet(key, QString::number(defaultValue)).trimmed();
    bool ok = false;
    float v = QLocale::system().toFloat(text, &ok);
    if (!ok) v = QLocale::c().toFloat(text, &ok);
    if (!ok) throw core::Error(core::errnum::TypeMismatch, QStringLiteral("Type mismatch"));
    return v;
}

// A folder that printed under earlier versions may hold the whole sheet, either way turned,
// as its printed area, which runs past the paper's right and bottom edges. No calibration
// gives it (a calibrated height ends at least 750 twips above the sheet's foot): it gives way
// to the defaults.
void replaceWholeSheet(const Printer &printer, qint32 width, qint32 height)
{
    // The sheet is measured by Width and Height, not by the printable ScaleWidth and ScaleHeight,
    // because it is the full sheet that was stored.
    const QString across = QString::number(std::min(printer.Width(), printer.Height()));
    const QString down = QString::number(std::max(printer.Width(), printer.Height()));
    const QString w = core::SettingGet(QStringLiteral("PrinterWidth"), QString::number(width)).trimmed();
    const QString h = core::SettingGet(QStringLiteral("PrinterHeight"), QString::number(height)).trimmed();
    // Both values must match as a pair, and as text: on a sheet of 11906 by 16838, "11906" with
    // "16838" is replaced either way round, while "11906" with any other height is kept.
    if ((w == across && h == down) || (w == down && h == across)) {
        core::SettingSave(QStringLiteral("PrinterWidth"), QString::number(width));
        core::SettingSave(QStringLiteral("PrinterHeight"), QString::number(height));
    }
}

bool modeIn(const QString &mode, const char *modes)
{
    // The length test comes first so that an empty mode never reaches at(0); a mode of two
    // characters such as "34" matches nothing.
    return mode.size() == 1 && QByteArray(modes).contains(mode.at(0).toLatin1());
}

// The printable area of the printer's paper, upright, in twips.
QSizeF uprightPaper(const Printer &printer)
{
    // The shorter side is taken as the width, so a print turned to landscape is measured against
    // the same upright page as any other.
    return {std::min(printer.ScaleWidth(), printer.ScaleHeight()),
            std::max(printer.ScaleWidth(), printer.ScaleHeight())};
}

void loadMargins(const Printer &printer)
{
    const QString mode = stock::EtatMode;
    PrnTop =
        storedNumber(core::SettingGet(QStringLiteral("PrinterTop"), QString::number(kDefaultPrinterTop)));
    PrnLeft =
        storedNumber(core::SettingGet(QStringLiteral("PrinterLeft"), QString::number(kDefaultPrinterLeft)));
    // This call must come before the width and height are read below: it can rewrite a stored
    // whole sheet, and the reads have to see the replaced values. It needs the top and left
    // margins already loaded.
    const QSize byDefault = PrintedAreaDefaults(PrnTop, PrnLeft);
    const QSizeF area =
        PrintedAreaOnPaper(PrnTop, PrnLeft,
                           QSizeF(calibration(QStringLiteral("PrinterWidth"), byDefault.width()),
                                  calibration(QStringLiteral("PrinterHeight"), byDefault.height())));
    const auto width = float(area.width());
    PrnRight = PrnLeft + roundEven(width);
    // The portrait scale: the columns are designed for a width of 13300, so an area 10640 wide
    // gives 0.8.
    PrnScale = width / 13300.0f;
    const qint32 base = modeIn(mode, "AB") ? 11820 : 10560;
    const auto height = float(area.height());
    PrnBottom = PrnTop + roundEven(height);
    const bool landscape = printer.Height() < printer.Width();
    // In landscape the columns run along the page's height, so the scale is that height over the
    // sum of the columns the mode prints. Mode "A" gives 11820 + 1500 + 1050 + 1570 = 15940, where
    // 1570 covers the last two columns, 570 and 1000.
    if (landscape) {
        qint32 total = base;
        if (!modeIn(mode, "345")) total += 1500;
        if (!modeIn(mode, "34567")) total += 1050;
        total += 1570;
        PrnScale = float(PrnBottom - PrnTop) / float(total);
    }
    // A scale just below 1 is taken as 1 so that the columns keep their base sizes: 13100 / 13300
    // = 0.985 becomes 1, 13000 / 13300 = 0.977 stays. This has to precede the helpers' use below,
    // which read PrnScale when called.
    if (PrnScale > 0.98f && PrnScale < 1.0f) PrnScale = 1.0f;
    PrnEnd = landscape ? PrnBottom : PrnRight;
    const auto scaled = [](qint32 b) { return roundEven(float(b) * PrnScale); };
    // A position is shifted by the left margin before it is rounded, a width is not: at scale 0.8
    // with a left margin of 630, position 300 becomes 870 and width 1500 becomes 1200.
    const auto pos = [](qint32 b) { return roundEven(float(b) * PrnScale + float(PrnLeft)); };
    PrnW1860 = scaled(1860);
    PrnW1050 = scaled(1050);
    PrnW1500 = scaled(1500);
    PrnW1350 = scaled(1350);
    PrnW1020 = scaled(1020);
    PrnW1260 = scaled(1260);
    PrnW3510 = scaled(3510);
    PrnW3000 = scaled(3000);
    PrnW690 = scaled(690);
    PrnW1500b = scaled(1500);
    PrnW4260 = scaled(4260);
    PrnW1020b = scaled(1020);
    PrnW1020c = scaled(1020);
    PrnW720 = scaled(720);
    PrnW720b = scaled(720);
    PrnW570 = scaled(570);
    PrnW1110 = scaled(1110);
    PrnW1000 = scaled(1000);
    PrnXRight = PrnRight;
    PrnX300 = pos(300);
    PrnX5650 = pos(5650);
    PrnX7150 = pos(7150);
    PrnX4650 = pos(4650);
    PrnX3210 = pos(3210);
    PrnX3930 = pos(3930);
    if (!modeIn(mode, "345")) {
        // Each position is the previous one plus an already rounded width, so neighbouring columns
        // meet without a gap.
        PrnXMode = pos(base);
        PrnXMode2 = PrnXMode + PrnW1500;
        PrnXLast1 = PrnXMode2 + PrnW1050;
        PrnXLast2 = PrnXLast1 + PrnW570;
    } else {
        PrnXMode = base;
        // In these modes the last two columns are measured back from the end of the print area.
        PrnXLast1 = PrnEnd - PrnW570 - PrnW1000;
        PrnXLast2 = PrnEnd - PrnW1000;
    }
}

} // namespace

void ShowPrinterDialog(QWidget *window)
{
    core::MsgTitle.clear();
    Printer &current = Printer::current();
    current.TrackDefault = false;
    try {
        current.chooseInDialog(window, PrintDialogForm::SetUp);
    } catch (const std::exception &) {
        // A failure in the dialog ends here as a message and does not reach the caller. The title
        // travels through the shared MsgTitle, so it is set before the message is shown.
        core::MsgTitle = core::ResString(QStringLiteral("MMirl10562mes"));
        core::ShowMsg(core::ResString(QStringLiteral("Mmirl10054mes")) + QStringLiteral("\r\n") +
                          core::ResString(QStringLiteral("Mmirl10056mes")),
                      core::msg::Information);
    }
}

QSize PrintedAreaDefaults(qint32 top, qint32 left)
{
    // The calibration is that of an upright page, whichever way this print turns it, and
    // every print that comes after this one reads what is stored.
    const Printer &printer = Printer::current();
    const QSizeF paper = uprightPaper(printer);
    // The paper is rounded down before both margins come off, so the area cannot exceed it by a
    // fraction: 11338.6 wide with a left margin of 630 gives 11338 - 1260 = 10078.
    const QSize area(qint32(std::floor(paper.width())) - 2 * left,
                     qint32(std::floor(paper.height())) - 2 * top);
    replaceWholeSheet(printer, area.width(), area.height());
    return area;
}

QSizeF PrintedAreaOnPaper(qint32 top, qint32 left, const QSizeF &stored)
{
    const QSizeF paper = uprightPaper(Printer::current());
    const QSize byDefault = PrintedAreaDefaults(top, left);
    // Width and height are judged separately, and an area that ends exactly on the paper's edge is
    // kept. With a left margin of 630 on paper 11338 wide, a stored 10800 would end at 11430, so
    // 10078 is used.
    return {left + stored.width() > paper.width() ? double(byDefault.width()) : stored.width(),
            top + stored.height() > paper.height() ? double(byDefault.height()) : stored.height()};
}

void LoadPrinterMargins()
{
    Printer &printer = Printer::current();
    printer.settleOutput();
    try {
        loadMargins(printer);
    } catch (...) {
        // A file asked for this print is not kept for the next one.
        if (printer.Page() == 0) printer.KillDoc();
        throw;
    }
}

void resetPrinterMargins()
{
    // Puts the globals back to their initial values, the scale to 1 and the rest to 0. A global
    // added to the header needs its reset here too.
    PrnTop = PrnLeft = PrnRight = PrnBottom = PrnEnd = 0;
    PrnScale = 1;
    PrnXRight = PrnX300 = PrnX3210 = PrnX3930 = PrnX4650 = PrnX5650 = PrnX7150 = 0;
    PrnXMode = PrnXMode2 = PrnXLast1 = PrnXLast2 = 0;
    PrnW1860 = PrnW1050 = PrnW1500 = PrnW1350 = PrnW1020 = PrnW1260 = PrnW3510 = PrnW3000 = PrnW690 = 0;
    PrnW1500b = PrnW4260 = PrnW1020b = PrnW1020c = PrnW720 = PrnW720b = PrnW570 = PrnW1110 = PrnW1000 = 0;
}

} // namespace frame
