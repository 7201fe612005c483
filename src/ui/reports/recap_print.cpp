#include "ui/reports/recap_print.h"

#include "data/core/errors.h"
#include "data/reports/recap_layout.h"
#include "ui/printing/printer.h"
#include "ui/printing/printer_setup.h"

#include <algorithm>
#include <cmath>

namespace reports {

namespace {

constexpr qint32 kGrey = 192 | 192 << 8 | 192 << 16;

QSize printedArea(qint32 top, qint32 left, const QSize &stored)
{
    return frame::PrintedAreaOnPaper(top, left, QSizeF(stored)).toSize();
}

class RecapJob
{
public:
    RecapJob(frame::Printer &printer, const RecapPrint &recap)
        : p_(printer), r_(recap), page_(PrepareRecapPage(frame::PrintedAreaDefaults, printedArea))
    {}

    void run()
    {
        p_.setOrientation(2);
        p_.FontName = QStringLiteral("Times New Roman");
        p_.FontSize = 11;
        p_.FontBold = false;
        p_.DrawWidth = 1;
        head();
        p_.FontBold = false;
        const qsizetype count = std::max({r_.rows[0].size(), r_.rows[1].size(), r_.rows[2].size()});
        for (qsizetype i = 0; i < count; ++i) {
            for (size_t g = 0; g < 3; ++g) {
                if (i < r_.rows[g].size()) cells(r_.rows[g].at(i), g);
            }
            p_.Print();
            // The row that crosses the limit stays on its page, under which the frame closes.
            if (p_.CurrentY > page_.bottom - p_.TextHeight()) {
                foot();
                p_.NewPage();
                head();
                p_.FontBold = false;
            }
        }
        p_.CurrentX = page_.x[0];
        p_.CurrentY += 30;
        // The note spans the table under its last row: the groups' separators stop above it.
        const double rowsEnd = p_.CurrentY;
        p_.Print(p_.Fitted(r_.zero, page_.right - 30 - page_.x[0]));
        foot(rowsEnd);
        core::IgnoreErrors([&] { p_.EndDoc(); });
    }

private:
    double blank() const { return p_.TextWidth(QStringLiteral(" ")); }

    // A title right-aligned at x, in a smaller size when it is wider than `room`, and cut
    // where it is wider still.
    void rightAligned(const QString &text, qint32 x, double room, bool endLine = false)
    {
        const double size = p_.FontSize;
        const QString fitted = p_.FittedLines(text, room, 6).constFirst();
        p_.CurrentX = x - p_.TextWidth(fitted);
        if (endLine)
            p_.Print(fitted);
        else
            p_.PrintOn(fitted);
        p_.FontSize = size;
    }

    // A group's title at its x and its quantity's title ending at the quantity's x, both in a
    // smaller size while they do not fit side by side, the group's title cut where they still
    // do not.
    void groupTitles(size_t group)
    {
        const QString &title = r_.groupTitles[group];
        const QString &quantity = r_.quantityTitle;
        const double from = page_.x[group * 4];
        const double to = page_.x[group * 4 + 1];
        p_.ShrinkToFit(title + u' ' + quantity, to - from, 6);
        p_.CurrentX = from;
        p_.PrintOn(p_.Fitted(title, to - from - blank() - p_.TextWidth(quantity)));
        rightAligned(quantity, qint32(to), to - from);
        p_.FontSize = 11;
    }

    void head()
    {
        p_.FontBold = true;
        ++pageNumber_;
        const QString pageLabel = r_.pageWord + u' ' + QString::number(pageNumber_);
        const double labelAt = std::min(page_.right - 1020.0, page_.right - p_.TextWidth(pageLabel));
        p_.CurrentX = page_.left;
        p_.CurrentY = page_.top;
        p_.PrintOn(p_.Fitted(r_.heading, labelAt - blank() - page_.left));
        p_.CurrentX = labelAt;
        p_.PrintOn(r_.pageWord + u' ');
        p_.Print(QString::number(pageNumber_));
        p_.DrawWidth = 2;
        p_.CurrentY += 60;
        const double across = page_.right - page_.left;
        const QString totals = p_.TextWidth(r_.totals.trimmed()) <= across
                                   ? r_.totals
                                   : p_.FittedLines(r_.totals.trimmed(), across, 6).constFirst();
        p_.CurrentX = page_.left + across / 2.0 - p_.TextWidth(totals.trimmed()) / 2;
        p_.Print(totals);
        p_.FontSize = 11;
        band_ = qint32(std::lround(p_.CurrentY));
        p_.FontTransparent = true;
        p_.Box(page_.left, band_ + 240, page_.right, band_ + 600, kGrey, true);
        p_.DrawWidth = 3;
        p_.Line(page_.left, band_ + 240, page_.right, band_ + 240, 0);
        p_.DrawWidth = 1;
        p_.Line(page_.left, band_ + 615, page_.right, band_ + 615, 0);
        p_.CurrentY = band_ + 300;
        for (size_t g = 0; g < 3; ++g) {
            groupTitles(g);
            amountTitles(r_.firstAmountTitle, r_.secondAmountTitle, g, g == 2);
        }
        p_.CurrentY += 60;
        p_.FontBold = false;
    }

    // The titles of a group's two amounts, each ending at its x, a blank after the title
    // before it.
    void amountTitles(const QString &first, const QString &second, size_t group, bool endLine = false)
    {
        const qint32 *x = &page_.x[group * 4];
        rightAligned(first, x[2], x[2] - x[1] - blank());
        rightAligned(second, x[3], x[3] - x[2] - blank(), endLine);
    }

    // The label is cut a blank before its quantity; the quantity and the two amounts end at
    // their x, each a blank after the figure before it, in a smaller size where they are
    // wider (an amount of ten million and more), never cut.
    void cells(const stock::RecapRow &row, size_t group)
    {
        const qint32 *x = &page_.x[group * 4];
        const QString quantity = recapQuantity(row.Qte);
        p_.CurrentX = x[0];
        p_.PrintOn(p_.Fitted(row.Lib, x[1] - p_.TextWidth(quantity) - blank() - x[0]));
        p_.PrintFigure(quantity, x[1], x[1] - x[0], 6);
        p_.PrintFigure(recapAmount(row.Achat), x[2], x[2] - x[1] - blank(), 6);
        p_.PrintFigure(recapAmount(row.Vente), x[3], x[3] - x[2] - blank(), 6);
    }

    // The frame under the last row; the groups' separators stop at `separatorsEnd` when it
    // is given.
    void foot(double separatorsEnd = -1)
    {
        const qint32 end = qint32(std::lround(p_.CurrentY + 30));
        const double inside = separatorsEnd < 0 ? end : separatorsEnd;
        p_.Line(page_.left, band_ + 240, page_.left, end, 0);
        for (const qint32 x : {page_.x[4] - 30, page_.x[8] - 30})
            p_.Line(x, band_ + 240, x, inside, 0);
        p_.Line(page_.right, band_ + 240, page_.right, end, 0);
        p_.Line(page_.left, end, page_.right, end, 0);
    }

    frame::Printer &p_;
    const RecapPrint &r_;
    RecapPage page_;
    qint32 pageNumber_ = 0;
    qint32 band_ = 0;
};

} // namespace

void PrintRecap(frame::Printer &printer, const RecapPrint &recap)
{
    try {
        // The page is measured on the paper the print goes on.
        printer.settleOutput();
        RecapJob(printer, recap).run();
    } catch (...) {
        core::IgnoreErrors([&] { printer.KillDoc(); });
        throw;
    }
}

} // namespace reports
