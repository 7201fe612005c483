/*
 * Draws text, rules, shapes, pictures and laid-out documents in twips on a system printer or into
 * a PDF file, and records per page what was drawn. A drawing call gets its painter from painter(),
 * which opens the document when none is open; EndDoc or KillDoc closes it, and the next drawing
 * call starts another. Text goes at CurrentX and CurrentY in the font that the Font fields
 * describe at that moment, so callers set those fields first. Devices, dialogs and printer names
 * come from a module loaded on first use. A PDF file asked for because the system has no printer
 * serves one document only.
 */
#include "ui/printing/printer.h"

#include "data/core/error.h"
#include "data/core/globals.h"
#include "data/core/late_library.h"
#include "data/core/text_helpers.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <climits>
#include <cmath>

namespace frame {

namespace {

constexpr double kTwipsPerInch = 1440;
// Page sizes are read in millimetres, the unit that holds the ISO sizes exactly.
constexpr double kTwipsPerMm = kTwipsPerInch / 25.4;
constexpr qint32 kPrinterError = 482;
// The property that marks a print confirmation.
constexpr char kPrintConfirmation[] = "mirlPrintConfirmation";

// The window in front: the modal window, which waits for the print, or else the active one.
QWidget *frontWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

// The window that asked for the print in hand: the window in front, or, when that is a
// print confirmation, the window it was opened from.
QWidget *askingWindow()
{
    QWidget *window = frontWindow();
    // Confirmations can be opened from one another, so the climb goes on until an unmarked window.
    // A marked window without a parent ends it and is returned itself; with no window in front the
    // result is null.
    while (window && window->property(kPrintConfirmation).toBool() && window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

// Pairs a paper number with Qt's page size. setPaperSize looks it up by number, takeSetUpFrom by
// page size.
struct PaperEntry
{
    qint16 code;
    QPageSize::PageSizeId id;
};
constexpr PaperEntry kPapers[] = {
    {1, QPageSize::Letter}, {5, QPageSize::Legal}, {8, QPageSize::A3},
    {9, QPageSize::A4},     {11, QPageSize::A5},   {13, QPageSize::B5},
};

QColor colourOf(qint32 ref)
{
    // Red is in the lowest byte: 0xFF8000 gives red 0, green 128, blue 255. Bits above the third
    // byte are ignored.
    return QColor(ref & 0xFF, (ref >> 8) & 0xFF, (ref >> 16) & 0xFF);
}

int resolutionOf(qint16 quality)
{
    // A positive quality is itself the dots per inch; 0 and the negative values not listed fall
    // back to 1200.
    switch (quality) {
    case -1:
        return 150;
    case -2:
        return 300;
    case -3:
        return 600;
    case -4:
        return 1200;
    default:
        return quality > 0 ? quality : 1200;
    }
}

// Qt's print support, loaded the first time the program prints and kept for the run.
PrintSystem &printSystem()
{
    static PrintSystem *const system = [] {
        // Static too, so that the library object outlives the lambda that takes the print system
        // from it.
        static core::LateLibrary library = core::LateLibrary::module(QStringLiteral("mirlprint"));
        return library.function<PrintSystem *()>("mirlPrintSystem")();
    }();
    return *system;
}

// A device of 1440 dots to the inch that nothing paints on: a document laid out on it
// measures in twips, as the printer draws.
class TwipsDevice : public QPaintDevice
{
public:
    // Without an engine no painter can begin on this device; only its metrics serve, through
    // LayOutDocument.
    QPaintEngine *paintEngine() const override { return nullptr; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        // Logical and physical resolution agree, so a 12 point font is laid out 240 units high (12
        // * 1440 / 72). The size is merely very large: the width a document wraps at comes from
        // setTextWidth.
        switch (m) {
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return int(kTwipsPerInch);
        case PdmWidth:
        case PdmHeight:
            return 1 << 24;
        case PdmWidthMM:
        case PdmHeightMM:
            return int((1 << 24) / kTwipsPerMm);
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        }
        return 0;
    }
};

} // namespace

Printer &Printer::current()
{
    static Printer printer;
    return printer;
}

Printer::Printer() : device_(printSystem().newDevice())
{
    const QString system = printSystem().defaultPrinter();
    if (!system.isEmpty()) device_->setPrinterName(system);
    // 9 is A4 in kPapers. Going through the setter gives the device its page and paperSize_ its
    // number together.
    setPaperSize(9);
}

Printer::~Printer()
{
    // Painting has to end while the device still exists; the members are destroyed only after this
    // body.
    if (painter_ && painter_->isActive()) painter_->end();
}

QString Printer::DeviceName() const
{
    // An empty pdfFile_ means that the output goes to the system printer. While a file is set the
    // name is empty, so in takeSetUpFrom a named printer chosen in the dialog counts as a change
    // and replaces the file.
    return pdfFile_.isEmpty() ? device_->printerName() : QString();
}

QString Printer::DriverName() const
{
    return pdfFile_.isEmpty() ? QStringLiteral("CUPS") : QStringLiteral("PDF");
}

QString Printer::Port() const
{
    return pdfFile_.isEmpty() ? device_->printerName() : pdfFile_;
}

QStringList Printer::printerNames()
{
    return printSystem().printerNames();
}

QString Printer::proposedPdfFile(const QString &windowTitle, const QDate &day)
{
    // The title as a file name: without folder separators or the characters other systems
    // refuse, one blank between words, neither hidden nor ending in dots.
    QString name;
    for (const QChar c : windowTitle)
        name += c.category() == QChar::Other_Control || QStringLiteral("/\\:*?\"<>|").contains(c)
                    ? QChar(u' ')
                    : c;
    // Joins the blanks that the replacements left: "Stock: red/white" has become "Stock  red
    // white" and ends as "Stock red white".
    name = name.simplified();
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    while (name.endsWith(u'.'))
        name.chop(1);
    // The cut can fall just after a blank, hence the second trim. A title that is empty by now,
    // for want of a window or of usable characters, gives way to the application's title.
    name = core::LeftWhole(name, 80).trimmed();
    if (name.isEmpty()) name = core::AppTitle.trimmed();
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty()) folder = QDir::homePath();
    return folder + u'/' + name + u' ' + day.toString(Qt::ISODate) + QStringLiteral(".pdf");
}

void Printer::markPrintConfirmation(QWidget *confirmation)
{
    confirmation->setProperty(kPrintConfirmation, true);
}

// Works on a separate device, so giving up leaves this printer's set-up as it was and throws
// core::Abandoned, which passes through the drawing call that needed the output.
void Printer::offerPdfFile()
{
    // The dialog stands over the window in front; the file takes the name of the one that
    // asked to print.
    QWidget *window = frontWindow();
    const QWidget *asking = askingWindow();
    const QString file = proposedPdfFile(asking ? asking->windowTitle() : QString(), QDate::currentDate());
    // The dialog takes only a file it can write: the documents folder may not be there yet.
    QDir().mkpath(QFileInfo(file).absolutePath());
    const std::unique_ptr<PrintDevice> chosen = printSystem().newDevice();
    copySetUpTo(*chosen);
    chosen->setPdfFile(file);
    // The dialog answers the pointer, whatever the print shows meanwhile.
    QApplication::setOverrideCursor(Qt::ArrowCursor);
    const bool accepted = printSystem().runDialog(*chosen, window, PrintDialogForm::SetUp);
    QApplication::restoreOverrideCursor();
    // Accepting the dialog with no file left in it counts as giving up too.
    if (!accepted || chosen->pdfFile().isEmpty()) throw core::Abandoned();
    // Kept before takeSetUpFrom, whose call to setOutputFile sets the margins to zero;
    // endOfferedFile puts these back.
    layoutBeforeOffer_ = device_->paintDevice()->pageLayout();
    takeSetUpFrom(*chosen);
    offeredFile_ = true;
}

void Printer::endOfferedFile()
{
    // Runs at the end of every document and when painting cannot begin, so it must do nothing for
    // a file the caller set. After an offered file the margins return, while the paper,
    // orientation and copies chosen in the dialog stay.
    if (!offeredFile_) return;
    offeredFile_ = false;
    setOutputFile(QString());
    device_->paintDevice()->setPageMargins(layoutBeforeOffer_.margins(), layoutBeforeOffer_.units());
}

bool Printer::selectPrinter(const QString &name)
{
    const QStringList names = printerNames();
    for (const QString &n : names) {
        // Case is ignored in the search, but the device gets the system's own spelling. A name not
        // found changes nothing, not even a PDF file in use.
        if (n.compare(name, Qt::CaseInsensitive) == 0) {
            pdfFile_.clear();
            device_->setPdfFile(QString());
            device_->setPrinterName(n);
            return true;
        }
    }
    return false;
}

void Printer::setOutputFile(const QString &pdfPath)
{
    pdfFile_ = pdfPath;
    device_->setPdfFile(pdfPath);
    // The output returns to the system's default printer, not to one selected before the file was
    // set.
    if (pdfPath.isEmpty()) {
        device_->setPrinterName(printSystem().defaultPrinter());
        return;
    }
    // With no margins ScaleWidth and ScaleHeight cover the whole sheet of the file.
    device_->paintDevice()->setPageMargins(QMarginsF(0, 0, 0, 0));
}

QString Printer::outputFile() const
{
    return pdfFile_;
}

bool Printer::chooseInDialog(QWidget *window, PrintDialogForm form)
{
    // The dialog changes a copy of the set-up, taken over only when it is accepted.
    const std::unique_ptr<PrintDevice> chosen = printSystem().newDevice();
    copySetUpTo(*chosen);
    if (!printSystem().runDialog(*chosen, window, form)) return false;
    takeSetUpFrom(*chosen);
    return true;
}

void Printer::copySetUpTo(PrintDevice &dialogDevice) const
{
    if (!pdfFile_.isEmpty())
        dialogDevice.setPdfFile(pdfFile_);
    else
        dialogDevice.setPrinterName(device_->printerName());
    dialogDevice.paintDevice()->setPageLayout(device_->paintDevice()->pageLayout());
    dialogDevice.setCopyCount(device_->copyCount());
    dialogDevice.copyModesFrom(*device_);
}

void Printer::takeSetUpFrom(PrintDevice &dialogDevice)
{
    const QPageLayout layout = dialogDevice.paintDevice()->pageLayout();
    // Three cases: a file, another printer, or the printer already in use, which needs no
    // selecting.
    if (!dialogDevice.pdfFile().isEmpty())
        setOutputFile(dialogDevice.pdfFile());
    else if (dialogDevice.printerName().toUpper() != DeviceName().toUpper())
        selectPrinter(dialogDevice.printerName());
    setCopies(qint16(dialogDevice.copyCount()));
    device_->paintDevice()->setPageOrientation(layout.orientation());
    device_->copyModesFrom(dialogDevice);
    // The paper chosen is the one printed on, whether it has a number or not.
    device_->paintDevice()->setPageSize(layout.pageSize());
    const QPageSize::PageSizeId size = layout.pageSize().id();
    // Stays 0 when the page is not in kPapers, while the device still prints on it.
    paperSize_ = 0;
    for (const PaperEntry &p : kPapers) {
        if (p.id == size) paperSize_ = p.code;
    }
    // The quality becomes the dialog's dots per inch, a positive number that resolutionOf hands
    // back unchanged.
    setPrintQuality(qint16(dialogDevice.resolution()));
}

qint16 Printer::Orientation() const
{
    return device_->paintDevice()->pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
}

void Printer::setOrientation(qint16 orientation)
{
    device_->paintDevice()->setPageOrientation(orientation == 2 ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
}

qint16 Printer::PaperSize() const
{
    return paperSize_;
}

void Printer::setPaperSize(qint16 size)
{
    // A number missing from the table leaves both the device's page and paperSize_ as they were.
    for (const PaperEntry &p : kPapers) {
        if (p.code == size) {
            device_->paintDevice()->setPageSize(QPageSize(p.id));
            paperSize_ = size;
            return;
        }
    }
}

qint16 Printer::Copies() const
{
    return qint16(device_->copyCount());
}

void Printer::setCopies(qint16 copies)
{
    device_->setCopyCount(qMax<qint16>(1, copies));
}

qint16 Printer::ColorMode() const
{
    return device_->colorMode();
}

void Printer::setColorMode(qint16 mode)
{
    device_->setColorMode(mode);
}

qint16 Printer::Duplex() const
{
    return device_->duplex();
}

void Printer::setDuplex(qint16 duplex)
{
    device_->setDuplex(duplex);
}

qint16 Printer::PaperBin() const
{
    return device_->paperBin();
}

void Printer::setPaperBin(qint16 bin)
{
    device_->setPaperBin(bin);
}

qint16 Printer::PrintQuality() const
{
    return quality_;
}

void Printer::setPrintQuality(qint16 quality)
{
    quality_ = quality;
    // The open painter's scale was worked out from the resolution, which therefore must not change
    // before the document ends.
    if (!painter_) device_->setResolution(resolutionOf(quality));
}

qint32 Printer::Width() const
{
    // The whole sheet as it is turned, margins included: upright A4 is 210 mm wide, 210 * 1440 /
    // 25.4, rounded to 11906 twips.
    return qRound(device_->paintDevice()->pageLayout().fullRect(QPageLayout::Millimeter).width() *
                  kTwipsPerMm);
}

qint32 Printer::Height() const
{
    return qRound(device_->paintDevice()->pageLayout().fullRect(QPageLayout::Millimeter).height() *
                  kTwipsPerMm);
}

double Printer::ScaleWidth() const
{
    // Only the part inside the margins, and not rounded.
    return device_->paintDevice()->pageLayout().paintRect(QPageLayout::Millimeter).width() * kTwipsPerMm;
}

double Printer::ScaleHeight() const
{
    return device_->paintDevice()->pageLayout().paintRect(QPageLayout::Millimeter).height() * kTwipsPerMm;
}

bool Printer::usable() const
{
    return !pdfFile_.isEmpty() || (!device_->printerName().isEmpty() && device_->isValid());
}

void Printer::settleOutput()
{
    // Without a printer on the system, a file to print into is asked for.
    if (!painter_ && pdfFile_.isEmpty() && printerNames().isEmpty()) offerPdfFile();
}

// Every drawing method goes through here before it touches painter_ or pages_. The painter is kept
// only once it has begun, so after a failure no document is open and the next call tries again.
QPainter &Printer::painter()
{
    if (painter_) return *painter_;
    settleOutput();
    auto p = std::make_unique<QPainter>();
    // Without a file, only a printer of the system prints (Qt would write a PDF file).
    if (!usable() || !p->begin(device_->paintDevice())) {
        // Forgets a file just offered, so that the next attempt asks again.
        endOfferedFile();
        throw core::Error(kPrinterError, QStringLiteral("Printer error"));
    }
    // From here on the painter draws in twips.
    const double scale = device_->resolution() / kTwipsPerInch;
    // At 1200 dots per inch the factor is 0.8333, so 1440 twips cover 1200 dots.
    p->scale(scale, scale);
    painter_ = std::move(p);
    // The records of the previous document are dropped only here, so they can still be read after
    // EndDoc.
    pages_ = {{}};
    return *painter_;
}

// Sized in pixels because the painter's unit is a twip: 11 points become 220. A size in points
// would depend on the device's resolution and then be scaled again. The floor of 1 is there
// because Qt refuses a pixel size of 0.
QFont Printer::font() const
{
    QFont f(FontName);
    // One point is 20 twips.
    f.setPixelSize(qMax(1, int(std::lround(FontSize * 20))));
    f.setBold(FontBold);
    f.setItalic(FontItalic);
    f.setUnderline(FontUnderline);
    f.setStrikeOut(FontStrikethru);
    return f;
}

void Printer::applyPen(qint32 colour)
{
    QPen pen(colourOf(colour == -1 ? ForeColor : colour));
    // DrawWidth counts device dots: at 600 dots per inch a width of 1 is 2.4 twips, which the
    // painter's scale turns back into one dot.
    pen.setWidthF(qMax<qint16>(1, DrawWidth) * kTwipsPerInch / device_->resolution());
    pen.setStyle(DrawStyle == 1 ? Qt::DashLine : DrawStyle == 2 ? Qt::DotLine : Qt::SolidLine);
    painter_->setPen(pen);
}

// The font fields are plain variables that callers set directly, so a change shows only by
// comparing them with the values last measured. The reference holds until a call made after such a
// change.
const QFontMetricsF &Printer::metrics() const
{
    Measured &m = measured_;
    if (!m.metrics || m.name != FontName || m.size != FontSize || m.bold != FontBold ||
        m.italic != FontItalic || m.underline != FontUnderline || m.strikeOut != FontStrikethru) {
        m.name = FontName;
        m.size = FontSize;
        m.bold = FontBold;
        m.italic = FontItalic;
        m.underline = FontUnderline;
        m.strikeOut = FontStrikethru;
        m.metrics = std::make_unique<QFontMetricsF>(font());
        // The stored widths belong to the old font.
        m.widths.clear();
    }
    return *m.metrics;
}

double Printer::lineWidth(const QString &line) const
{
    // Comes before the lookup, because it empties the widths when the font has changed.
    const QFontMetricsF &fm = metrics();
    QHash<QString, double> &widths = measured_.widths;
    if (const auto found = widths.constFind(line); found != widths.cend()) return *found;
    // Keeps the memory bounded in a long print; the widths are simply measured again.
    if (widths.size() > 8192) widths.clear();
    const double w = fm.horizontalAdvance(line);
    widths.insert(line, w);
    return w;
}

double Printer::TextWidth(const QString &text) const
{
    if (!text.contains(u'\n')) return lineWidth(text.contains(u'\r') ? QString(text).remove(u'\r') : text);
    double widest = 0;
    const QStringList lines = text.split(QStringLiteral("\n"));
    for (QString line : lines) {
        line.remove(u'\r');
        widest = qMax(widest, lineWidth(line));
    }
    return widest;
}

double Printer::TextHeight(const QString &text) const
{
    return metrics().lineSpacing() * (text.count(u'\n') + 1);
}

QString Printer::Fitted(const QString &text, double room) const
{
    if (TextWidth(text) <= room) return text;
    // The longest start that fits, found by halves: a cell cut on every line of a long list
    // measures a dozen starts, not one per character.
    qsizetype lo = 0, hi = text.size();
    // The start of length lo fits and those longer than hi do not. Rounding mid up makes each turn
    // progress: with lo 0 and hi 1, mid is 1. When not even one character fits the result is
    // empty.
    while (lo < hi) {
        const qsizetype mid = (lo + hi + 1) / 2;
        if (TextWidth(core::LeftWhole(text, mid)) <= room)
            lo = mid;
        else
            hi = mid - 1;
    }
    return core::LeftWhole(text, lo);
}

void Printer::ShrinkToFit(const QString &text, double room, double smallest)
{
    // Goes down in whole points and leaves FontSize at the size reached: from 11.5 with a smallest
    // of 6 it can get to 6.5. The text may still be too wide then.
    while (FontSize - 1 >= smallest && TextWidth(text) > room)
        FontSize -= 1;
}

// Leaves FontSize at the size the lines were fitted in, so the caller prints them as they are and
// restores the size itself if it needs to.
QStringList Printer::FittedLines(const QString &text, double room, double smallest, int lines)
{
    // The two lines of the split at a blank whose longer line is the shortest.
    const auto split = [this, &text]() -> QStringList {
        QStringList best;
        double widest = 0;
        for (qsizetype at = text.indexOf(u' '); at >= 0; at = text.indexOf(u' ', at + 1)) {
            const QString first = text.left(at).trimmed();
            const QString second = text.mid(at + 1).trimmed();
            // A blank at either end of the text would leave one line empty.
            if (first.isEmpty() || second.isEmpty()) continue;
            const double w = std::max(TextWidth(first), TextWidth(second));
            if (best.isEmpty() || w < widest) {
                best = {first, second};
                widest = w;
            }
        }
        return best;
    };
    for (;;) {
        // At each size one line is tried first, then two; only when both fail does the font get
        // smaller. The split is worked out anew each time, since widths change with the size.
        if (TextWidth(text) <= room) return {text};
        if (lines >= 2) {
            const QStringList two = split();
            if (!two.isEmpty() && std::max(TextWidth(two.at(0)), TextWidth(two.at(1))) <= room) return two;
        }
        if (FontSize - 1 < smallest) break;
        FontSize -= 1;
    }
    // Even the smallest size is too wide: the best split is kept and each half cut, or the whole
    // text when it has no blank to split at.
    if (lines >= 2) {
        if (const QStringList two = split(); !two.isEmpty())
            return {Fitted(two.at(0), room), Fitted(two.at(1), room)};
    }
    return {Fitted(text, room)};
}

void Printer::PrintCentred(const QString &text, double centre, double room, double smallest, int lines,
                           bool endLine)
{
    const QStringList fitted = FittedLines(text, room, smallest, lines);
    for (qsizetype i = 0; i < fitted.size(); ++i) {
        CurrentX = centre - TextWidth(fitted.at(i)) / 2;
        if (endLine || i + 1 < fitted.size())
            Print(fitted.at(i));
        else
            PrintOn(fitted.at(i));
    }
}

void Printer::PrintFigure(const QString &text, double x, double room, double smallest, Qt::AlignmentFlag side,
                          bool endLine)
{
    const double size = FontSize;
    const double ascent = metrics().ascent();
    ShrinkToFit(text, room, smallest);
    // Keeps the shrunk figure on the baseline of the text beside it: if the ascent falls from 200
    // to 164, the figure is printed 36 twips lower.
    const double lower = ascent - metrics().ascent();
    CurrentX = side == Qt::AlignRight ? x - TextWidth(text) : x;
    CurrentY += lower;
    PrintOn(text);
    CurrentY -= lower;
    FontSize = size;
    // Comes after the size is restored, so that the line advances by its full height.
    if (endLine) Print();
}

void Printer::drawText(const QString &text)
{
    QPainter &p = painter();
    const QFontMetricsF &fm = metrics();
    const QRectF cell(CurrentX, CurrentY, lineWidth(text), fm.lineSpacing());
    if (!FontTransparent) p.fillRect(cell, Qt::white);
    p.setFont(font());
    p.setPen(colourOf(ForeColor));
    // Qt places text by its baseline, while CurrentY is the top of the line.
    p.drawText(QPointF(CurrentX, CurrentY + fm.ascent()), text);
    Item item{Item::Text, cell, text, FontName, FontSize, FontBold};
    item.struck = FontStrikethru;
    // The ink leaves out blanks at both ends: for "  AB " it spans characters 2 to 4. Text made of
    // blanks alone keeps an empty ink rectangle.
    qsizetype first = 0;
    while (first < text.size() && text.at(first).isSpace())
        ++first;
    qsizetype end = text.size();
    while (end > first && text.at(end - 1).isSpace())
        --end;
    if (end > first) {
        const double x = CurrentX + lineWidth(text.left(first));
        item.ink = QRectF(x, CurrentY, CurrentX + lineWidth(text.left(end)) - x, fm.ascent() + fm.descent());
    }
    pages_.last().append(item);
}

void Printer::Print(const QString &text)
{
    // Opens the document even when the text is empty and nothing gets drawn.
    painter();
    QString all = text;
    all.remove(u'\r');
    const QStringList lines = all.split(u'\n');
    for (const QString &line : lines) {
        if (!line.isEmpty()) drawText(line);
        CurrentX = 0;
        CurrentY += TextHeight();
    }
}

void Printer::PrintOn(const QString &text)
{
    drawText(text);
    CurrentX += TextWidth(text);
}

void Printer::Line(double x1, double y1, double x2, double y2, qint32 colour)
{
    QPainter &p = painter();
    // Must follow painter(), since applyPen uses painter_ directly.
    applyPen(colour);
    p.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    // The rectangle keeps the line's direction: one drawn leftwards has a negative width.
    pages_.last().append({Item::Line, QRectF(QPointF(x1, y1), QPointF(x2, y2)), {}, {}, 0, false});
    CurrentX = x2;
    CurrentY = y2;
}

void Printer::Box(double x1, double y1, double x2, double y2, qint32 colour, bool filled)
{
    QPainter &p = painter();
    const QRectF r = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
    applyPen(colour);
    // -1 records a box without a fill. A filled box takes the line's colour and gets no outline;
    // otherwise FillStyle 0 fills it with FillColor beneath the outline.
    qint32 fill = -1;
    if (filled) {
        fill = colour == -1 ? ForeColor : colour;
        p.fillRect(r, colourOf(fill));
    } else {
        if (FillStyle == 0) {
            fill = FillColor;
            p.fillRect(r, colourOf(fill));
        }
        p.drawRect(r);
    }
    Item item{Item::Box, r, {}, {}, 0, false};
    item.fill = fill;
    pages_.last().append(item);
    CurrentX = x2;
    CurrentY = y2;
}

void Printer::Circle(double x, double y, double radius, qint32 colour)
{
    QPainter &p = painter();
    applyPen(colour);
    const bool filled = FillStyle == 0;
    p.setBrush(filled ? QBrush(colourOf(FillColor)) : QBrush(Qt::NoBrush));
    p.drawEllipse(QPointF(x, y), radius, radius);
    // The painter lives on between calls, so a brush left set would fill later shapes.
    p.setBrush(Qt::NoBrush);
    Item item{Item::Circle, QRectF(x - radius, y - radius, 2 * radius, 2 * radius), {}, {}, 0, false};
    item.fill = filled ? FillColor : -1;
    pages_.last().append(item);
    CurrentX = x;
    CurrentY = y;
}

void Printer::Arc(double x, double y, double radius, double start, double end, qint32 colour)
{
    QPainter &p = painter();
    applyPen(colour);
    const QRectF box(x - radius, y - radius, 2 * radius, 2 * radius);
    // Qt counts sixteenths of a degree, anticlockwise as the screen shows it.
    constexpr double kSixteenthsPerRadian = 180.0 * 16.0 / 3.14159265358979323846;
    // The angles come in radians: from 0 to a quarter turn gives a start of 0 and a span of 1440.
    // An end below the start gives a negative span, drawn clockwise.
    const int from = int(std::lround(start * kSixteenthsPerRadian));
    const int span = int(std::lround((end - start) * kSixteenthsPerRadian));
    p.drawArc(box, from, span);
    Item item{Item::Arc, box, {}, {}, 0, false};
    item.startAngle = start;
    item.endAngle = end;
    pages_.last().append(item);
    CurrentX = x;
    CurrentY = y;
}

void Printer::PaintPicture(const QImage &picture, double x, double y, double width, double height)
{
    QPainter &p = painter();
    // Without a size a pixel counts 15 twips, 96 to the inch: 100 pixels become 1500. Each side is
    // settled on its own, so giving only one does not keep the proportions.
    const double w = width > 0 ? width : picture.width() * 15.0;
    const double h = height > 0 ? height : picture.height() * 15.0;
    const QRectF r(x, y, w, h);
    p.drawImage(r, picture);
    Item item;
    item.kind = Item::Picture;
    item.rect = r;
    item.pixels = picture.size();
    pages_.last().append(item);
}

void Printer::LayOutDocument(QTextDocument &doc, double width)
{
    // Static because the document's layout keeps the pointer after this call.
    static TwipsDevice twips;
    doc.documentLayout()->setPaintDevice(&twips);
    doc.setTextWidth(width);
}

// Paints the slice of the document between top and bottom, with its upper edge at y. The document
// must have been through LayOutDocument, so that its measures are twips.
void Printer::PaintDocument(QTextDocument &doc, double top, double bottom, double x, double y)
{
    QPainter &p = painter();
    p.save();
    // Moves the document's height top to y: with top 3000 and y 500 everything shifts up by 2500.
    p.translate(x, y - top);
    const QRectF shown(0, top, doc.textWidth(), bottom - top);
    p.setClipRect(shown);
    doc.drawContents(&p, shown);
    p.restore();
    const QAbstractTextDocumentLayout *layout = doc.documentLayout();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QRectF box = layout->blockBoundingRect(b);
        if (box.bottom() <= top || box.top() >= bottom) continue;
        const QTextLayout *lines = b.layout();
        for (int i = 0; lines && i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const double lineTop = box.top() + line.y();
            // A line is recorded in the slice its top falls in, so adjoining slices never record
            // it twice.
            if (lineTop < top || lineTop >= bottom) continue;
            // The font the line starts in.
            QTextCharFormat format = b.charFormat();
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextFragment f = it.fragment();
                // Passes over fragments that end at or before the line's start: with fragments of
                // 5 and 8 characters and a line starting at 5, the second is taken. An empty block
                // keeps its own format.
                if (f.position() - b.position() + f.length() <= line.textStart()) continue;
                format = f.charFormat();
                break;
            }
            const QFont font = format.font();
            Item item{
                Item::Text,
                QRectF(x + box.left() + line.x(), y + lineTop - top, line.naturalTextWidth(), line.height()),
                b.text().mid(line.textStart(), line.textLength()),
                font.family(),
                font.pointSizeF(),
                font.bold()};
            item.ink = item.rect;
            pages_.last().append(item);
        }
    }
}

void Printer::NewPage()
{
    // As the first call of a document this opens page one, so drawing then goes on page two.
    painter();
    device_->paintDevice()->newPage();
    pages_.append(QList<Item>());
    CurrentX = 0;
    CurrentY = 0;
}

void Printer::EndDoc()
{
    if (painter_) {
        // Painting ends before endOfferedFile changes the device's output and margins.
        painter_->end();
        painter_.reset();
    }
    endOfferedFile();
    CurrentX = 0;
    CurrentY = 0;
}

void Printer::KillDoc()
{
    if (painter_) {
        // Aborts before the painter ends, since ending first would complete the document.
        device_->abort();
        painter_->end();
        painter_.reset();
        // A document given up leaves no half-written file behind.
        if (const QString file = device_->pdfFile(); !file.isEmpty()) QFile::remove(file);
    }
    // Comes after the removal, because it clears the file name the device holds.
    endOfferedFile();
    pages_.clear();
    CurrentX = 0;
    CurrentY = 0;
}

qint32 Printer::Page() const
{
    // pages_ outlives EndDoc, so the open painter tells whether there is a current page.
    return painter_ ? qint32(pages_.size()) : 0;
}

} // namespace frame
