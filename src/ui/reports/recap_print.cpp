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
        p_.Print(r_.zero);
        foot();
        core::IgnoreErrors([&] { p_.EndDoc(); });
    }

private:
    void rightAligned(const QString &text, qint32 x, bool endLine = false)
    {
        p_.CurrentX = x - p_.TextWidth(text);
        if (endLine)
            p_.Print(text);
        else
            p_.PrintOn(text);
    }

    void head()
    {
        p_.FontBold = true;
        ++pageNumber_;
        p_.CurrentX = page_.left;
        p_.CurrentY = page_.top;
        p_.PrintOn(r_.heading);
        p_.CurrentX = page_.right - 1020;
        p_.PrintOn(r_.pageWord + u' ');
        p_.Print(QString::number(pageNumber_));
        p_.DrawWidth = 2;
        p_.CurrentY += 60;
        p_.CurrentX = page_.left + (page_.right - page_.left) / 2.0 - p_.TextWidth(r_.totals.trimmed()) / 2;
        p_.Print(r_.totals);
        band_ = qint32(std::lround(p_.CurrentY));
        p_.FontTransparent = true;
        p_.Box(page_.left, band_ + 240, page_.right, band_ + 600, kGrey, true);
        p_.DrawWidth = 3;
        p_.Line(page_.left, band_ + 240, page_.right, band_ + 240, 0);
        p_.DrawWidth = 1;
        p_.Line(page_.left, band_ + 615, page_.right, band_ + 615, 0);
        p_.CurrentY = band_ + 300;
        for (size_t g = 0; g < 3; ++g) {
            p_.CurrentX = page_.x[g * 4];
            p_.PrintOn(r_.groupTitles[g]);
            rightAligned(r_.quantityTitle, page_.x[g * 4 + 1]);
            rightAligned(r_.firstAmountTitle, page_.x[g * 4 + 2]);
            rightAligned(r_.secondAmountTitle, page_.x[g * 4 + 3], g == 2);
        }
        p_.CurrentY += 60;
        p_.FontBold = false;
    }

    void cells(const stock::RecapRow &row, size_t group)
    {
        p_.CurrentX = page_.x[group * 4];
        p_.PrintOn(row.Lib);
        rightAligned(recapQuantity(row.Qte), page_.x[group * 4 + 1]);
        rightAligned(recapAmount(row.Achat), page_.x[group * 4 + 2]);
        rightAligned(recapAmount(row.Vente), page_.x[group * 4 + 3]);
    }

    void foot()
    {
        const qint32 end = qint32(std::lround(p_.CurrentY + 30));
        for (const qint32 x : {page_.left, page_.x[4] - 30, page_.x[8] - 30, page_.right})
            p_.Line(x, band_ + 240, x, end, 0);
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
