#include "ui/stock/history_print.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "ui/printing/printer.h"

#include <QDate>

namespace stock {

namespace {

constexpr double kRight = 11400;
constexpr double kTableLeft = 300;
constexpr double kTableTop = 1630;
constexpr double kLineLeft = 390;
constexpr int kLinesPerPage = 55;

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
            if (lines_ > kLinesPerPage) {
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
            p_.CurrentX = kLineLeft;
            p_.Print(line.text);
            ++lines_;
        }
        closePage();
        p_.EndDoc();
    }

private:
    void rightAligned(const QString &text, double y)
    {
        p_.CurrentY = y;
        p_.CurrentX = kRight - p_.TextWidth(text);
        p_.Print(text);
    }
    void centred(const QString &text)
    {
        p_.CurrentX = (kRight - p_.TextWidth(text)) / 2;
        p_.Print(text);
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
        p_.FontSize = 10;
        p_.FontBold = false;
        const bool dayFirst = core::DateOrder == QLatin1String("E");
        rightAligned(QDate::currentDate().toString(dayFirst ? QStringLiteral("dd/MM/yyyy")
                                                            : QStringLiteral("MM/dd/yyyy")),
                     300);
        rightAligned(QStringLiteral("Page: ") + QString::number(page_), p_.CurrentY);
        p_.FontSize = 11;
        p_.CurrentY = 750;
        centred(print_.owner);
        p_.FontBold = true;
        p_.Print();
        p_.CurrentX = kLineLeft;
        p_.Print(print_.wine);
        p_.FontSize = 10;
        p_.CurrentY = kTableTop;
        p_.Line(kTableLeft, kTableTop, kRight, kTableTop);
        p_.CurrentY += 90;
        const std::pair<const char *, double> headers[] = {{"Fmirl400881tit", 3660},
                                                           {"Fmirl400882tit", 7560},
                                                           {"Fmirl400884tit", 9450},
                                                           {"Fmirl400886tit", 11070},
                                                           {"Fmirl400888tit", 17250}};
        const double y = p_.CurrentY;
        for (const auto &[key, centre] : headers) {
            const QString text = res(key);
            p_.CurrentY = y;
            p_.CurrentX = (centre - p_.TextWidth(text)) / 2;
            p_.PrintOn(text);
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
        const double bottom = p_.CurrentY + 60;
        for (const double x : {kTableLeft, 3450.0, 4200.0, 5220.0, 5940.0, kRight})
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
