#include "ui/labels/label_print.h"

#include "data/core/text_helpers.h"
#include "ui/printing/printer.h"
#include "ui/printing/printer_setup.h"

#include <QStringList>

#include <utility>

namespace labels {

namespace {

using frame::Printer;

constexpr qint32 kWhite = 0xFFFFFF;
constexpr double kHalfTurn = 3.1416;

// Collars, in twips from a collar's centre: the neck hole, the arched top (its radius is
// half the collar's width), the body below the centre, the colour band at its foot.
constexpr double kHole = 900;
constexpr double kHalfWidth = 1600;
constexpr double kBodyFoot = 3300;
constexpr double kBandTop = 2880;
// The widest line of a collar's name.
constexpr double kCollarLine = 3140;

// Label sheets: 6 columns by 12 rows of labels 1746 by 1256, drawn from the margins.
constexpr int kColumns = 6;
constexpr int kRows = 12;
constexpr double kLabelWidth = 1746;
constexpr double kLabelHeight = 1256;
constexpr double kAppellationWidth = 1440;

// The print bounds of the page: the calibrated margins and page edges, top with left and
// bottom with right exchanged on a page wider than high.
struct Bounds
{
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

// Loads the margins and starts the document: the font, the line width and one blank at the
// top of the page.
Bounds setUpPage(Printer &p, double fontSize, bool bold)
{
    frame::LoadPrinterMargins();
    qint32 left = frame::PrnLeft;
    qint32 top = frame::PrnTop;
    qint32 right = frame::PrnRight;
    qint32 bottom = frame::PrnBottom;
    if (p.Width() > p.Height()) {
        std::swap(right, bottom);
        std::swap(left, top);
    }
    p.FontName = QStringLiteral("Tahoma");
    p.FontSize = fontSize;
    p.FontBold = bold;
    p.CurrentY = top;
    p.CurrentX = 0;
    p.DrawWidth = 2;
    p.FillStyle = 1;
    p.Print(QStringLiteral(" "));
    return {double(left), double(top), double(right), double(bottom)};
}

// The text cut to the width, so that a word wider than its line never runs over it.
QString fitted(const Printer &p, QString text, double width)
{
    while (!text.isEmpty() && p.TextWidth(text) > width)
        core::ChopWhole(text);
    return text;
}

// Prints the text centred on x, and goes to the next line.
void centred(Printer &p, double x, const QString &text)
{
    p.CurrentX = x - p.TextWidth(text) / 2;
    p.Print(text);
}

// A name on the lines of a label or collar `limit` wide: after an empty line when it fits
// on one; else on two lines, the second the longest tail of whole words that fits; else on
// three, the middle one a single word and the last the longest tail that fits. Breaks are
// made only at blanks.
QStringList nameLines(const Printer &p, const QString &name, double limit)
{
    const double width = p.TextWidth(name);
    if (width <= limit) return {QString(), name};
    const qsizetype firstBlank = name.indexOf(u' ');
    QString first = firstBlank < 0 ? name : name.left(firstBlank);
    QString rest = firstBlank < 0 ? QString() : name.mid(firstBlank + 1);
    if (width <= 2 * limit) {
        while (p.TextWidth(rest) > limit) {
            const qsizetype blank = rest.indexOf(u' ');
            if (blank < 0) break;
            first += u' ' + rest.left(blank);
            rest = rest.mid(blank + 1);
        }
        return {first, rest};
    }
    for (;;) {
        const qsizetype blank = rest.indexOf(u' ');
        const QString word = blank < 0 ? rest : rest.left(blank);
        const QString tail = blank < 0 ? QString() : rest.mid(blank + 1);
        if (p.TextWidth(tail) <= limit) return {first, word, tail};
        first += u' ' + word;
        rest = tail;
    }
}

void printName(Printer &p, double x, const QString &name, double limit)
{
    for (const QString &line : nameLines(p, name, limit))
        centred(p, x, fitted(p, line, limit));
}

// The lines read for the copies in print order: a line is read again only when the copy's
// line differs from the one read last.
class LineReader
{
public:
    const NeckLine &line(qint32 solId)
    {
        if (!read_ || solId != line_.solId) {
            line_ = ReadNeckLine(solId);
            read_ = true;
        }
        return line_;
    }

private:
    NeckLine line_;
    bool read_ = false;
};

// The copies of a print list one after another.
class Copies
{
public:
    explicit Copies(const PrintList &list) : list_(list) {}
    bool done() const { return run_ >= list_.runs.size(); }
    qint32 next()
    {
        const PrintRun &r = list_.runs.at(run_);
        if (++copy_ >= r.copies) {
            ++run_;
            copy_ = 0;
        }
        return r.solId;
    }

private:
    const PrintList &list_;
    qsizetype run_ = 0;
    qint32 copy_ = 0;
};

// The centres of the collars of one page: rows 5000 apart while a row's centre line keeps
// 2000 above the bottom bound, collars 3600 apart while a collar's left edge keeps 1000
// left of the right bound.
QList<QPointF> collarPlaces(const Bounds &b)
{
    QList<QPointF> places;
    for (double y = b.top; y <= b.bottom - 2000; y += 5000) {
        for (double x = b.left; x <= b.right - 1000; x += 3600)
            places.append(QPointF(x + kHalfWidth, y + kHalfWidth));
    }
    return places;
}

void collarOutline(Printer &p, double x, double y)
{
    p.FillStyle = 1;
    p.Circle(x, y, kHole);
    p.Line(x + 900, y, x + 1020, y);
    p.Line(x - 900, y, x - 1020, y);
    p.Line(x, y + 900, x, y + 1020);
    p.Line(x, y - 900, x, y - 1020);
    // Short ticks at the 30 and 60 degree points of the hole.
    const double ticks[8][4] = {{780, -450, 870, -510},   {450, -780, 510, -870}, {-450, -780, -510, -870},
                                {-780, -450, -870, -510}, {-780, 450, -870, 510}, {-450, 780, -510, 870},
                                {450, 780, 510, 870},     {780, 450, 870, 510}};
    for (const auto &t : ticks)
        p.Line(x + t[0], y + t[1], x + t[2], y + t[3]);
    p.Arc(x, y, kHalfWidth, 0, kHalfTurn);
    p.Line(x - kHalfWidth, y, x - kHalfWidth, y + kBodyFoot);
    p.Line(x - kHalfWidth, y + kBodyFoot, x + kHalfWidth, y + kBodyFoot);
    p.Line(x + kHalfWidth, y + kBodyFoot, x + kHalfWidth, y);
}

void band(Printer &p, double x, double y, qint32 colour)
{
    p.FillStyle = 0;
    p.FillColor = colour;
    p.Box(x - kHalfWidth, y + kBandTop, x + kHalfWidth, y + kBodyFoot);
    p.FillStyle = 1;
}

void collarContent(Printer &p, double x, double y, const NeckLine &line)
{
    band(p, x, y, BandColour(line.colour));
    p.FontSize = 14;
    p.CurrentY = y + 1350;
    centred(p, x, line.appellation);
    centred(p, x, line.vintage);
    p.FontSize = 12;
    if (!line.name.isEmpty()) printName(p, x, line.name, kCollarLine);
    p.CurrentY = y + 2910;
    centred(p, x, line.colour);
}

// The grid of a label sheet, following the margins.
void sheetGrid(Printer &p, const Bounds &b)
{
    const double left = b.left + 90;
    const double top = b.top + 210;
    const double right = left + kColumns * kLabelWidth;
    const double bottom = b.top + 1464 + (kRows - 1) * kLabelHeight;
    p.Line(left, top, right, top);
    p.Line(right, top, right, bottom);
    p.Line(left, bottom, right, bottom);
    for (int c = 0; c < kColumns; ++c)
        p.Line(left + kLabelWidth * c, top, left + kLabelWidth * c, bottom);
    for (int r = 0; r < kRows; ++r)
        p.Line(left, b.top + 1065 + kLabelHeight * r, right, b.top + 1065 + kLabelHeight * r);
    for (int r = 0; r + 1 < kRows; ++r)
        p.Line(left, b.top + 1464 + kLabelHeight * r, right, b.top + 1464 + kLabelHeight * r);
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < kRows; ++r)
            p.Line(b.left + 1451 + kLabelWidth * c, b.top + 1065 + kLabelHeight * r,
                   b.left + 1451 + kLabelWidth * c, b.top + 1464 + kLabelHeight * r);
    }
}

void label(Printer &p, const Bounds &b, int c, int r, const NeckLine &line)
{
    const double x = b.left + 990 + kLabelWidth * c;
    const double top = b.top + 240 + kLabelHeight * r;
    p.FontSize = 11;
    p.CurrentY = top;
    printName(p, x, line.name, kLabelWidth);
    centred(p, x, line.vintage);

    QString appellation = line.appellation;
    if (p.TextWidth(appellation) > kAppellationWidth) {
        if (!line.shortAppellation.isEmpty())
            appellation = line.shortAppellation;
        else
            while (p.TextWidth(appellation) >= kAppellationWidth && p.FontSize > 1)
                p.FontSize -= 1;
    }
    appellation = fitted(p, appellation, kAppellationWidth);
    p.CurrentY = top + 850;
    centred(p, b.left + 760 + kLabelWidth * c, appellation);

    p.FillStyle = 0;
    p.FillColor = BandColour(line.colour);
    p.Box(b.left + 1440 + kLabelWidth * c, top + 820, b.left + 1830 + kLabelWidth * c, top + 1220);
    p.FillStyle = 1;
}

} // namespace

void PrintCollars(Printer &printer, const PrintList &list)
{
    const Bounds bounds = setUpPage(printer, 14, true);
    const QList<QPointF> places = collarPlaces(bounds);
    LineReader reader;
    Copies copies(list);
    // Page after page until every copy is printed; a page that holds no collar ends it.
    while (!copies.done() && !places.isEmpty()) {
        for (const QPointF &at : places) {
            if (copies.done()) break;
            collarOutline(printer, at.x(), at.y());
            collarContent(printer, at.x(), at.y(), reader.line(copies.next()));
        }
        if (!copies.done()) printer.NewPage();
    }
    printer.EndDoc();
}

void PrintLabelSheets(Printer &printer, const PrintList &list)
{
    const Bounds bounds = setUpPage(printer, 11, false);
    LineReader reader;
    Copies copies(list);
    while (!copies.done()) {
        sheetGrid(printer, bounds);
        for (int r = 0; r < kRows && !copies.done(); ++r) {
            for (int c = 0; c < kColumns && !copies.done(); ++c)
                label(printer, bounds, c, r, reader.line(copies.next()));
        }
        if (!copies.done()) printer.NewPage();
    }
    printer.EndDoc();
}

void PrintBlankCollars(Printer &printer, qint32 pages)
{
    const Bounds bounds = setUpPage(printer, 14, true);
    const QList<QPointF> places = collarPlaces(bounds);
    const qint64 collars = qint64(kCollarsPerPage) * pages;
    qint64 drawn = 0;
    for (qint32 page = 1; page <= pages; ++page) {
        for (const QPointF &at : places) {
            if (drawn >= collars) break;
            collarOutline(printer, at.x(), at.y());
            band(printer, at.x(), at.y(), kWhite);
            ++drawn;
        }
        if (drawn >= collars) break;
        if (page < pages) printer.NewPage();
    }
    printer.EndDoc();
}

void PrintBlankLabels(Printer &printer, qint32 pages)
{
    const Bounds bounds = setUpPage(printer, 14, true);
    for (qint32 page = 1; page <= pages; ++page) {
        sheetGrid(printer, bounds);
        if (page < pages) printer.NewPage();
    }
    printer.EndDoc();
}

} // namespace labels
