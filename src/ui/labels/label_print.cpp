#include "ui/labels/label_print.h"

#include "ui/printing/printer.h"
#include "ui/printing/printer_setup.h"

#include <QStringList>

#include <algorithm>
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
// The widest line of a collar: its width less a little air on each side, so that no letter
// touches the collar's sides.
constexpr double kCollarLine = 3140;

// Label sheets: 6 columns by 12 rows of labels 1746 by 1256, drawn from the margins (as
// many rows as the page holds).
constexpr int kColumns = 6;
constexpr int kRows = 12;
constexpr double kLabelWidth = 1746;
constexpr double kLabelHeight = 1256;
constexpr double kAppellationWidth = 1440;
// Where a label's texts are centred and how wide they may be, from the label's left rule:
// the name and vintage centred on 900 in a label 1746 wide; the appellation centred on 670
// left of the band's tick at 1361. Each room keeps 30 twips of air from the nearer rule.
constexpr double kNameCentre = 900;
constexpr double kNameRoom = 2 * (kLabelWidth - kNameCentre - 30);
constexpr double kAppellationCentre = 670;
constexpr double kAppellationRoom = 2 * (kAppellationCentre - 30);
// The height of a label's text area, from the name's first line to the line above the band.
constexpr double kLabelTextHeight = 825;
// The smallest size a name or a collar's text is brought down to before it is cut.
constexpr double kSmallestSize = 6;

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

// Prints the text centred on x, and goes to the next line.
void centred(Printer &p, double x, const QString &text)
{
    p.CurrentX = x - p.TextWidth(text) / 2;
    p.Print(text);
}

// A name on three lines for a label or collar `limit` wide: the middle one a single word,
// the last the longest tail that fits. Breaks are made only at blanks.
QStringList threeLines(const Printer &p, const QString &name, double limit)
{
    const qsizetype firstBlank = name.indexOf(u' ');
    QString first = firstBlank < 0 ? name : name.left(firstBlank);
    QString rest = firstBlank < 0 ? QString() : name.mid(firstBlank + 1);
    for (;;) {
        const qsizetype blank = rest.indexOf(u' ');
        const QString word = blank < 0 ? rest : rest.left(blank);
        const QString tail = blank < 0 ? QString() : rest.mid(blank + 1);
        if (p.TextWidth(tail) <= limit) return {first, word, tail};
        first += u' ' + word;
        rest = tail;
    }
}

// A name on the lines of a label or collar `limit` wide: after an empty line when it fits
// on one; else on two lines, the second the longest tail of whole words that fits; else on
// three (threeLines). Breaks are made only at blanks.
QStringList nameLines(const Printer &p, const QString &name, double limit)
{
    const double width = p.TextWidth(name);
    if (width <= limit) return {QString(), name};
    if (width > 2 * limit) return threeLines(p, name, limit);
    const qsizetype firstBlank = name.indexOf(u' ');
    QString first = firstBlank < 0 ? name : name.left(firstBlank);
    QString rest = firstBlank < 0 ? QString() : name.mid(firstBlank + 1);
    while (p.TextWidth(rest) > limit) {
        const qsizetype blank = rest.indexOf(u' ');
        if (blank < 0) break;
        first += u' ' + rest.left(blank);
        rest = rest.mid(blank + 1);
    }
    return {first, rest};
}

// The name's lines at the largest size, from the current one down to kSmallestSize, at which
// every line is at most `room` wide and the lines are at most `height` high, so that the name
// keeps inside its collar or label: at each size the lines nameLines gives, or else the three
// lines of threeLines (a two-line name whose first line is too wide may fit on three). The
// printer is left at that size; at the smallest, the lines of nameLines are returned.
QStringList fittedName(Printer &p, const QString &name, double limit, double room, double height)
{
    const auto fits = [&p, room, height](const QStringList &lines) {
        return lines.size() * p.TextHeight() <= height &&
               std::all_of(lines.cbegin(), lines.cend(),
                           [&p, room](const QString &l) { return p.TextWidth(l) <= room; });
    };
    for (;;) {
        const QStringList lines = nameLines(p, name, limit);
        if (fits(lines)) return lines;
        if (lines.size() == 2 && name.count(u' ') >= 2) {
            const QStringList three = threeLines(p, name, limit);
            if (fits(three)) return three;
        }
        if (p.FontSize - 1 < kSmallestSize) return lines;
        p.FontSize -= 1;
    }
}

// Prints the lines centred on x, each cut to the room when it is still too wide.
void printLines(Printer &p, double x, const QStringList &lines, double room)
{
    for (const QString &line : lines)
        centred(p, x, p.Fitted(line, room));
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

// The centres of the collars of one page: rows 5000 apart and collars 3600 apart, from the
// top and left bounds, as many as lie whole within the bounds, so that no collar runs off
// the printed area.
QList<QPointF> collarPlaces(const Bounds &b)
{
    QList<QPointF> places;
    for (double y = b.top; y + kHalfWidth + kBodyFoot <= b.bottom; y += 5000) {
        for (double x = b.left; x + 2 * kHalfWidth <= b.right; x += 3600)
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
    // Each text keeps within the collar: an appellation, a name or a colour wider than the
    // collar is printed smaller (the appellation and the colour on the lines their full size
    // gives them) and cut only when it is still too wide at the smallest size.
    p.FontSize = 14;
    const double line14 = p.TextHeight();
    p.CurrentY = y + 1350;
    p.PrintCentred(line.appellation, x, kCollarLine, kSmallestSize, 1, true);
    p.FontSize = 14;
    p.CurrentY = y + 1350 + line14;
    centred(p, x, line.vintage);
    p.FontSize = 12;
    if (!line.name.isEmpty())
        printLines(p, x, fittedName(p, line.name, kCollarLine, kCollarLine, y + kBandTop - p.CurrentY),
                   kCollarLine);
    p.FontSize = 12;
    p.CurrentY = y + 2910;
    p.PrintCentred(line.colour, x, kCollarLine, kSmallestSize, 1, true);
}

// The rows of labels a sheet holds: those whose band ends above the bottom limit, the 12 of
// an upright A4 page, fewer on a shorter or turned one (at least one), so that no label falls
// past the paper's foot.
int sheetRows(const Bounds &b)
{
    int rows = 1;
    while (rows < kRows && b.top + 1464 + kLabelHeight * rows <= b.bottom)
        ++rows;
    return rows;
}

// The grid of a label sheet, following the margins, down to the last row the sheet holds.
void sheetGrid(Printer &p, const Bounds &b)
{
    const int rows = sheetRows(b);
    const double left = b.left + 90;
    const double top = b.top + 210;
    const double right = left + kColumns * kLabelWidth;
    const double bottom = b.top + 1464 + (rows - 1) * kLabelHeight;
    p.Line(left, top, right, top);
    p.Line(right, top, right, bottom);
    p.Line(left, bottom, right, bottom);
    for (int c = 0; c < kColumns; ++c)
        p.Line(left + kLabelWidth * c, top, left + kLabelWidth * c, bottom);
    for (int r = 0; r < rows; ++r)
        p.Line(left, b.top + 1065 + kLabelHeight * r, right, b.top + 1065 + kLabelHeight * r);
    for (int r = 0; r + 1 < rows; ++r)
        p.Line(left, b.top + 1464 + kLabelHeight * r, right, b.top + 1464 + kLabelHeight * r);
    for (int c = 0; c < kColumns; ++c) {
        for (int r = 0; r < rows; ++r)
            p.Line(b.left + 1451 + kLabelWidth * c, b.top + 1065 + kLabelHeight * r,
                   b.left + 1451 + kLabelWidth * c, b.top + 1464 + kLabelHeight * r);
    }
}

void label(Printer &p, const Bounds &b, int c, int r, const NeckLine &line)
{
    const double x = b.left + 90 + kNameCentre + kLabelWidth * c;
    const double top = b.top + 240 + kLabelHeight * r;
    // The name takes the lines the label's size gives it; a name whose lines are wider than
    // the label, or that takes three lines and would push the vintage onto the band, is
    // printed smaller until its lines and the vintage fit above the band.
    p.FontSize = 11;
    const double vintageHeight = p.TextHeight();
    p.CurrentY = top;
    printLines(p, x, fittedName(p, line.name, kLabelWidth, kNameRoom, kLabelTextHeight - vintageHeight),
               kNameRoom);
    p.FontSize = 11;
    centred(p, x, line.vintage);

    // The short appellation stands in for one wider than the label's limit; the full one,
    // when there is no short one, and a short one still wider than its place, are printed
    // smaller until they fit left of the band's tick (and cut when they never do).
    QString appellation = line.appellation;
    if (p.TextWidth(appellation) > kAppellationWidth && !line.shortAppellation.isEmpty())
        appellation = line.shortAppellation;
    while (p.TextWidth(appellation) >= kAppellationRoom && p.FontSize > 1)
        p.FontSize -= 1;
    appellation = p.Fitted(appellation, kAppellationRoom);
    p.CurrentY = top + 850;
    centred(p, b.left + 90 + kAppellationCentre + kLabelWidth * c, appellation);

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
    const int rows = sheetRows(bounds);
    while (!copies.done()) {
        sheetGrid(printer, bounds);
        for (int r = 0; r < rows && !copies.done(); ++r) {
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
