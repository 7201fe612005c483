#include "ui/stock/history_print.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "ui/printing/printer.h"

#include <QDate>

#include <algorithm>

namespace stock {

namespace {

constexpr double kRight = 11400;
constexpr double kTableLeft = 300;
constexpr double kTableTop = 1630;
constexpr double kLineLeft = 390;
constexpr int kLinesPerPage = 55;
// The closing rule stands this far below the last line.
constexpr double kClosingGap = 60;
// The column rules, from the table's left edge to its right one.
constexpr double kRules[] = {kTableLeft, 3450, 4200, 5220, 5940, kRight};
// Where each column's heading is centred.
constexpr double kHeadingCentres[] = {1830, 3780, 4725, 5535, 8625};
// A text keeps this far from a column's rules; it stands this far in where there is room,
// as the lines do from the table's left edge.
constexpr double kGap = 25;
constexpr double kInset = kLineLeft - kTableLeft;
// The smallest size a heading or a count too wide for its column is printed at.
constexpr double kSmallestSize = 6;

QString res(const char *key)
{
    return core::ResString(QLatin1String(key));
}

class Job
{
public:
    Job(frame::Printer &p, const HistoryPrint &print) : p_(p), print_(print) {}

    void run()
    {
        heading();
        QString previous(6, u' ');
        for (qsizetype i = 0; i < print_.lines.size(); ++i) {
            if (pageFull()) {
                closePage();
                p_.NewPage();
                heading();
            }
            if (print_.selectedOnly && !print_.selected.value(i)) continue;
            const HistoryLine &line = print_.lines.at(i);
            if (line.month() != previous) {
                p_.Print();
                previous = line.month();
                ++lines_;
            }
            printLine(line);
            ++lines_;
        }
        closePage();
        p_.EndDoc();
    }

private:
    // The page takes 55 counted lines, fewer where the paper is too short for them: a line
    // and the blank line before it must end above the paper's foot, with the closing rule.
    bool pageFull() const
    {
        return lines_ > kLinesPerPage || p_.CurrentY + 2 * p_.TextHeight() + kClosingGap > p_.ScaleHeight();
    }

    void rightAligned(const QString &text, double y)
    {
        p_.CurrentY = y;
        p_.CurrentX = kRight - p_.TextWidth(text);
        p_.Print(text);
    }
    // A line centred on the page, cut where it is wider than the page.
    void centred(const QString &text)
    {
        p_.PrintCentred(text, kRight / 2, kRight - 2 * kGap, p_.FontSize, 1, true);
    }

    // A text in the column between two rules, `kInset` in where it leaves room, else as far
    // left as the gap allows, cut at the column's end.
    void field(const QString &text, double left, double right)
    {
        const QString shown = p_.Fitted(text, right - left - 2 * kGap);
        p_.CurrentX = std::min(left + kInset, right - kGap - p_.TextWidth(shown));
        p_.PrintOn(shown);
    }
    // A figure (a count, a date) ending `kInset` before the column's right rule where it leaves
    // room; one wider than the column takes a smaller size rather than lose a digit.
    void figure(const QString &text, double left, double right)
    {
        const double size = p_.FontSize;
        p_.ShrinkToFit(text, right - left - 2 * kGap, kSmallestSize);
        p_.CurrentX = std::max(left + kGap, right - kInset - p_.TextWidth(text));
        p_.PrintOn(text);
        p_.FontSize = size;
    }

    // One history line, each of its fields in its column: the word and the date under the
    // movement's heading, then the count, the container, the vintage and the supplier.
    void printLine(const HistoryLine &line)
    {
        const QStringList &f = line.fields;
        const double y = p_.CurrentY;
        figure(f.value(1), kRules[0], kRules[1]);
        const double dateLeft = p_.CurrentX - p_.TextWidth(f.value(1));
        field(f.value(0), kRules[0], dateLeft);
        figure(f.value(2), kRules[1], kRules[2]);
        field(f.value(3), kRules[2], kRules[3]);
        field(f.value(4), kRules[3], kRules[4]);
        field(f.value(5), kRules[4], kRules[5]);
        p_.CurrentY = y;
        p_.Print();
    }

    // A column's heading centred where it always stands, at a smaller size and then cut where
    // it is wider than its column leaves room for on either side.
    void columnHeading(const QString &text, double centre, double left, double right)
    {
        const double size = p_.FontSize;
        p_.PrintCentred(text, centre, 2 * (std::min(centre - left, right - centre) - kGap), kSmallestSize);
        p_.FontSize = size;
    }

    void heading()
    {
        ++page_;
        p_.FontName = QStringLiteral("Times New Roman");
        p_.FontSize = 10;
        p_.FontBold = false;
        p_.Print(QStringLiteral(" "));
        p_.FontSize = 4;
        rightAligned(core::AppTitle, 0);
        p_.FontSize = 16;
        p_.FontBold = true;
        p_.CurrentY = 360;
        centred(res("Fmirl400876tit"));
        const double titleEnd = p_.CurrentY;
        p_.FontSize = 10;
        p_.FontBold = false;
        const bool dayFirst = core::DateOrder == QLatin1String("E");
        rightAligned(QDate::currentDate().toString(dayFirst ? QStringLiteral("dd/MM/yyyy")
                                                            : QStringLiteral("MM/dd/yyyy")),
                     300);
        const QString pageText = QStringLiteral("Page: ") + QString::number(page_);
        const double pageLeft = kRight - p_.TextWidth(pageText);
        rightAligned(pageText, p_.CurrentY);
        const double pageEnd = p_.CurrentY;
        // The owner's line comes below the title, and below the page number when it reaches
        // that far, where a font's lines are taller than these positions allow for.
        p_.FontSize = 11;
        const QString owner = p_.Fitted(print_.owner, kRight - 2 * kGap);
        const bool reachesPage = (kRight + p_.TextWidth(owner)) / 2 > pageLeft - kGap;
        p_.CurrentY = std::max({750.0, titleEnd, reachesPage ? pageEnd : 0.0});
        centred(owner);
        p_.FontBold = true;
        p_.Print();
        // The wine's line ends above the table's top rule.
        p_.CurrentY = std::min(p_.CurrentY, kTableTop - kGap - p_.TextHeight());
        p_.CurrentX = kLineLeft;
        p_.Print(p_.Fitted(print_.wine, kRight - kGap - kLineLeft));
        p_.FontSize = 10;
        p_.CurrentY = kTableTop;
        p_.Line(kTableLeft, kTableTop, kRight, kTableTop);
        p_.CurrentY += 90;
        const char *const headings[] = {"Fmirl400881tit", "Fmirl400882tit", "Fmirl400884tit",
                                        "Fmirl400886tit", "Fmirl400888tit"};
        const double y = p_.CurrentY;
        for (int k = 0; k < 5; ++k) {
            p_.CurrentY = y;
            columnHeading(res(headings[k]), kHeadingCentres[k], kRules[k], kRules[k + 1]);
        }
        p_.CurrentY = y + p_.TextHeight() + 90;
        p_.Line(kTableLeft, p_.CurrentY, kRight, p_.CurrentY);
        p_.FontBold = false;
        p_.FontName = QStringLiteral("Courier New");
        lines_ = 0;
    }

    // The column rules from the table's top down to just below the last line, and the
    // closing rule there.
    void closePage()
    {
        const double bottom = p_.CurrentY + kClosingGap;
        for (const double x : kRules)
            p_.Line(x, kTableTop, x, bottom);
        p_.Line(kTableLeft, bottom, kRight, bottom);
    }

    frame::Printer &p_;
    const HistoryPrint &print_;
    qint32 page_ = 0;
    int lines_ = 0;
};

} // namespace

QString HistoryWineLine(const QString &caption, const QString &country, const QString &region,
                        const QString &title, const QString &article, const QString &wine,
                        const QString &appellation, const QString &colour)
{
    QString line = country.trimmed() + u' ' + region.trimmed() + u' ';
    const QString t = title.trimmed();
    if (t != QLatin1String(".")) line += t + u' ';
    const QString a = article.trimmed();
    line += a;
    if (!a.isEmpty() && !a.endsWith(u'\'')) line += u' ';
    line += wine.trimmed() + QStringLiteral("  ") + appellation.trimmed() + u' ' + colour.trimmed();
    return caption + QStringLiteral(" : ") + line;
}

void PrintHistory(frame::Printer &printer, const HistoryPrint &print)
{
    try {
        Job(printer, print).run();
    } catch (...) {
        core::IgnoreErrors([&] { printer.KillDoc(); });
        throw;
    }
}

} // namespace stock
