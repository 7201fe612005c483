#include "ui/tasting/sheet_print.h"

#include "data/core/error.h"
#include "data/core/messages.h"
#include "data/core/texts.h"
#include "ui/messages/message_box.h"
#include "ui/printing/printer.h"

#include <QApplication>
#include <QDate>
#include <QScopeGuard>

namespace tasting {

namespace {

// The printer's error number when it cannot start or carry on a document.
constexpr qint32 kPrinterError = 482;

// Where the second to fifth item of a line start, in twips.
constexpr double kItemX[] = {5250, 7350, 9480, 11610};
// Where a row heading ends.
constexpr double kHeadingEnd = 3300;
constexpr double kSectionX = 1350;
// Where each identity field but the first starts when the one before it has no value.
constexpr double kFieldX[] = {3240, 5730, 8880, 12600, 14240};
// The air a text keeps before the next text of its line.
constexpr double kAir = 30;
// The smallest size a caption is brought down to before it is cut.
constexpr double kSmallestSize = 6;

const QString kTextFont = QStringLiteral("Tahoma");
// A font of the system that carries the four marks.
const QString kMarkFont = QStringLiteral("DejaVu Sans");

QString text(const char *key)
{
    return core::ResString(QLatin1String(key));
}

class SheetPage
{
public:
    SheetPage(frame::Printer &printer, const SheetModel &sheet) : p_(printer), sheet_(sheet) {}

    void print();

private:
    QString heading(const char *name) const
    {
        for (const auto &h : sheet_.headings) {
            if (h.first == QLatin1String(name)) return h.second;
        }
        return {};
    }
    const SheetItem *item(int n) const
    {
        for (const SheetItem &i : sheet_.items) {
            if (i.number == n) return &i;
        }
        return nullptr;
    }
    void font(double size, bool bold, bool underline = false)
    {
        p_.FontName = kTextFont;
        p_.FontSize = size;
        p_.FontBold = bold;
        p_.FontUnderline = underline;
    }
    // A heading on its own line.
    void line(double x, const QString &caption)
    {
        p_.CurrentX = x;
        p_.Print(caption);
    }
    void section(const char *name);
    // A row heading ending at 3300, and its two spaces.
    void rowHeading(const QString &caption, bool bold = true, double size = 9);
    void mark(bool check, bool on);
    // Prints the text staying on the line, smaller down to kSmallestSize when it is wider than
    // the room and cut when it is still too wide there; the size is restored after it.
    void fittedOn(const QString &text, double room);
    // One item in its column: the mark, then the caption, kept left of the next column (or of
    // the page's edge for the fifth); `last` ends the line.
    void printItem(int column, bool last, bool check, bool on, const QString &caption);
    void items(const QList<int> &numbers, int firstColumn = 0, bool bold = false);
    void row(const char *headingName, int first, int count = 5);
    // A section of two rows of options and a row of check items on two lines, from the item
    // given.
    void examination(const char *name, const char *first, const char *second, const char *checks, int item);
    void fixedLine(const char *name, const char *headingKey, const QStringList &itemKeys);
    void identity();
    // Where the identity line ends when no value is printed wider than `cap`.
    double identityEnd(double cap);

    frame::Printer &p_;
    const SheetModel &sheet_;
};

void SheetPage::section(const char *name)
{
    font(11, true, true);
    line(kSectionX, heading(name));
    p_.FontUnderline = false;
    p_.FontSize = 9;
}

void SheetPage::rowHeading(const QString &caption, bool bold, double size)
{
    font(size, bold);
    p_.CurrentX = kHeadingEnd - p_.TextWidth(caption);
    p_.PrintOn(caption + QStringLiteral("  "));
    p_.FontBold = false;
}

// The mark is drawn in the system's font at the size of the text it stands with: larger, it
// would stand lower than its text and run into the mark below it where lines follow without
// a gap.
void SheetPage::mark(bool check, bool on)
{
    const double size = p_.FontSize;
    const bool bold = p_.FontBold;
    p_.FontName = kMarkFont;
    p_.FontBold = false;
    p_.PrintOn(check ? (on ? kTickedMark : kUntickedMark) : (on ? kChosenMark : kUnchosenMark));
    font(size, bold);
}

void SheetPage::fittedOn(const QString &text, double room)
{
    const double size = p_.FontSize;
    p_.ShrinkToFit(text, room, kSmallestSize);
    p_.PrintOn(p_.Fitted(text, room));
    p_.FontSize = size;
}

void SheetPage::printItem(int column, bool last, bool check, bool on, const QString &caption)
{
    if (column > 0) p_.CurrentX = kItemX[column - 1];
    mark(check, on);
    const double end = column < 4 ? kItemX[column] - kAir : p_.ScaleWidth();
    fittedOn(caption, end - p_.CurrentX);
    if (last) p_.Print();
}

void SheetPage::items(const QList<int> &numbers, int firstColumn, bool bold)
{
    for (int i = 0; i < numbers.size(); ++i) {
        const SheetItem *it = item(numbers.at(i));
        font(9, bold);
        printItem(firstColumn + i, i + 1 == numbers.size(), it && it->kind == ItemKind::Check,
                  it && it->marked, it ? it->caption : QString());
    }
}

void SheetPage::row(const char *headingName, int first, int count)
{
    rowHeading(heading(headingName));
    QList<int> numbers;
    for (int n = first; n < first + count; ++n)
        numbers << n;
    items(numbers);
}

void SheetPage::examination(const char *name, const char *first, const char *second, const char *checks,
                            int item)
{
    p_.CurrentY += 360;
    section(name);
    row(first, item);
    p_.CurrentY += 180;
    row(second, item + 5);
    p_.CurrentY += 180;
    row(checks, item + 10);
    p_.CurrentY += 180;
    // The second line of check items stands under the first, without heading.
    font(9, false);
    p_.CurrentX = kHeadingEnd;
    p_.PrintOn(QStringLiteral("  "));
    items({item + 15, item + 16, item + 17, item + 18, item + 19});
}

void SheetPage::fixedLine(const char *name, const char *headingKey, const QStringList &itemKeys)
{
    font(9, false);
    const QString heading = text(headingKey) + QStringLiteral(" :");
    if (name) {
        // The name in brackets and the heading share the room left of 3300: both are printed
        // smaller when they would meet, and the name is cut when they still do.
        const QString bracketed = u'(' + text(name) + u')';
        const double room = kHeadingEnd - kSectionX - kAir;
        while (p_.FontSize - 1 >= kSmallestSize && p_.TextWidth(bracketed) + p_.TextWidth(heading) > room)
            p_.FontSize -= 1;
        p_.CurrentX = kSectionX;
        p_.PrintOn(p_.Fitted(bracketed, room - p_.TextWidth(heading)));
    }
    rowHeading(heading, false, p_.FontSize);
    font(9, false);
    for (int i = 0; i < itemKeys.size(); ++i)
        printItem(i, i + 1 == itemKeys.size(), false, false, u' ' + core::ResString(itemKeys.at(i)));
}

double SheetPage::identityEnd(double cap)
{
    double x = kSectionX;
    for (int i = 0; i < 6; ++i) {
        p_.FontBold = false;
        x += p_.TextWidth(sheet_.identityTitles.value(i).trimmed() + QStringLiteral(": "));
        const QString value = sheet_.identityValues.value(i).trimmed();
        if (value.isEmpty()) {
            if (i < 5) x = qMax(x, kFieldX[i]);
            continue;
        }
        p_.FontBold = true;
        x += p_.TextWidth(p_.Fitted(value, cap) + (i < 5 ? QStringLiteral("   ") : QString()));
    }
    p_.FontBold = false;
    return x;
}

void SheetPage::identity()
{
    // Each title once, then its value in bold. Values that would carry the line past the
    // page's edge are cut, the widest first, to the widest width at which the line fits.
    font(11, false);
    double cap = p_.ScaleWidth();
    if (identityEnd(cap) > p_.ScaleWidth()) {
        double fits = 0;
        while (cap - fits > 1) {
            const double mid = (fits + cap) / 2;
            (identityEnd(mid) <= p_.ScaleWidth() ? fits : cap) = mid;
        }
        cap = fits;
    }
    p_.CurrentX = kSectionX;
    for (int i = 0; i < 6; ++i) {
        p_.FontBold = false;
        p_.PrintOn(sheet_.identityTitles.value(i).trimmed() + QStringLiteral(": "));
        p_.FontBold = true;
        const QString value = p_.Fitted(sheet_.identityValues.value(i).trimmed(), cap);
        p_.FontBold = false;
        const bool last = i == 5;
        if (value.isEmpty()) {
            if (last)
                p_.Print();
            else
                p_.CurrentX = qMax(p_.CurrentX, kFieldX[i]);
            continue;
        }
        p_.FontBold = true;
        if (last)
            p_.Print(value);
        else
            p_.PrintOn(value + QStringLiteral("   "));
        p_.FontBold = false;
    }
}

void SheetPage::print()
{
    p_.setOrientation(2);
    p_.CurrentY = 150;
    font(6, false);
    line(1050, sheet_.formName + u' ' + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));

    font(22, true);
    line((p_.Width() - p_.TextWidth(sheet_.title)) / 2 - 900, sheet_.title);

    font(9, false);
    p_.CurrentY += 180;
    line(1050, sheet_.selectionHeading + QStringLiteral(" :"));
    p_.CurrentY += 180;
    identity();
    font(9, false);
    p_.CurrentY += 270;
    line(1050, sheet_.examHeading + QStringLiteral(" :"));

    p_.CurrentY += 270;
    section("lblVisuel");
    rowHeading(heading("lblVInt"));
    items({1, 2, 3, 4});
    p_.CurrentY += 180;
    if (sheet_.colourKnown) {
        row("lblVNua", 6);
    } else {
        // The nuances of every colour, nothing chosen.
        font(9, true);
        p_.CurrentX = kHeadingEnd - p_.TextWidth(heading("lblVNua"));
        p_.Print(heading("lblVNua"));
        fixedLine(nullptr, "Fmirl2D1276lab", NuanceKeys(Nuance::Red));
        fixedLine(nullptr, "Fmirl2D1278lab", NuanceKeys(Nuance::White));
        fixedLine(nullptr, "Fmirl2D1280lab", NuanceKeys(Nuance::Rose));
    }

    examination("lblOlfactif", "lblOInt", "lblOPImp", "lblOArom", 11);
    examination("lblGustatif", "lblGEquil", "lblGLB", "lblGAlcool", 31);
    p_.CurrentY += 180;
    if (sheet_.colourKnown) {
        row("lblGTanins", 51);
        if (sheet_.sparkling) {
            p_.CurrentY += 180;
            row("lblGType", 66);
        }
    } else {
        // The tannins of every colour and the type of sparkling wines, nothing chosen.
        fixedLine("Fmirl2D1276lab", "Fmirl2D1796lab", TanninKeys(Tannin::Red));
        fixedLine("Fmirl2D1278lab", "Fmirl2D1798lab",
                  {"Fmirl2D1894lab", "Fmirl2D1896lab", "Fmirl2D1898lab", "Fmirl2D1900lab", "Fmirl2D1902lab"});
        fixedLine("Fmirl2D1954lab", "Fmirl2D1800lab", TanninKeys(Tannin::Sparkling));
        fixedLine(nullptr, "Fmirl2D2370lab",
                  {"Fmirl2D2952lab", "Fmirl2D2954lab", "Fmirl2D1894lab", "Fmirl2D2956lab", "Fmirl2D1896lab"});
    }

    p_.CurrentY += 360;
    font(9, true);
    // The problems and harmony headings keep left of their first item: a wider one (from a
    // language file its user edited) takes a smaller size, or is cut.
    p_.CurrentX = kSectionX;
    fittedOn(heading("lblProblem"), kHeadingEnd - kSectionX - kAir);
    p_.CurrentX = kHeadingEnd;
    p_.PrintOn(QStringLiteral("  "));
    p_.FontBold = false;
    items({56, 57, 58, 59, 60});

    p_.CurrentY += 360;
    font(11, true, true);
    p_.CurrentX = kSectionX;
    fittedOn(heading("lblHarmonie"), kItemX[0] - kSectionX - kAir);
    p_.FontUnderline = false;
    items({61, 62, 63, 64}, 1, true);

    p_.EndDoc();
    p_.setOrientation(1);
}

} // namespace

void PrintDegSheet(frame::Printer &printer, const SheetModel &sheet)
{
    SheetPage(printer, sheet).print();
}

void PrintSheetNow(const SheetModel &sheet)
{
    frame::Printer &printer = frame::Printer::current();
    bool printed = false;
    {
        QApplication::setOverrideCursor(Qt::BusyCursor);
        // A document not ended is dropped, whatever stopped it.
        auto giveUp = qScopeGuard([&printer] {
            printer.KillDoc();
            printer.setOrientation(1);
        });
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        try {
            PrintDegSheet(printer, sheet);
            printed = true;
            giveUp.dismiss();
        } catch (const core::Abandoned &) {
            // No file chosen to print into: nothing printed, nothing to say.
            return;
        } catch (const core::Error &e) {
            if (e.number() != kPrinterError) throw;
        }
    }
    // No printer to print on, or one that failed.
    if (printed) return;
    core::MsgTitle = text("Fmirl2D0562mes");
    core::ShowMsg(text("Fmirl2D1312mes"), core::msg::Exclamation);
}

} // namespace tasting
