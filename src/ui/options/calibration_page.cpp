#include "ui/options/calibration_page.h"

#include "data/options/calibration.h"
#include "ui/frame/window_geometry.h"
#include "ui/printing/printer.h"

namespace options {

namespace {

// Prints the letter at the current position as one line of text, unless it would run past
// the bottom of the page: the page has then ended. Returns false when it has.
bool printLetter(frame::Printer &p, const QString &letter, double pageHeight)
{
    if (p.CurrentY + p.TextHeight() > pageHeight) return false;
    p.Print(letter);
    return true;
}

void place(frame::Printer &p, double x, double y)
{
    p.CurrentX = x;
    p.CurrentY = y;
}

} // namespace

void PrintCalibrationPage(frame::Printer &p)
{
    // The page is measured on the paper chosen for it.
    p.settleOutput();
    p.DrawWidth = 1;
    p.FontSize = 8;
    const qint32 w = frame::roundEven(p.ScaleWidth());
    const qint32 h = frame::roundEven(p.ScaleHeight());
    const qint32 h2 = frame::roundEven(h / 2.0);
    const double th = p.TextHeight(QStringLiteral("A"));
    const double tw = p.TextWidth(QStringLiteral("A"));
    const auto letter = [](int n) { return QString(QChar(u'A' + n)); };
    const qint32 step = kLineStep;
    bool pageEnded = false;
    try {
        for (int n = 0; n < 26; ++n) {
            p.Line(210 * n, step * n, w, step * n);
            place(p, 210 * n, step * n - 30);
            pageEnded = !printLetter(p, letter(n), h) || pageEnded;
        }
        for (int n = 0; n < 26; ++n) {
            p.Line(step * n, 900 + 210 * n, step * n, 900 + h2);
            place(p, step * n, 900 + 210 * n - th);
            pageEnded = !printLetter(p, letter(n), h) || pageEnded;
        }
        for (int n = 0; n < 26; ++n) {
            p.Line(w - step * n, 3000 + 210 * n, w - step * n, 3000 + h2);
            place(p, w - step * n - tw, 3000 + 210 * n - th);
            pageEnded = !printLetter(p, letter(n), h) || pageEnded;
        }
        for (int n = 0; n < 26; ++n) {
            const double y = h - 960 - step * n;
            p.Line(210 * n, y, w, y);
            place(p, 210 * n, y - th);
            // Once the page has ended the series stops at its line.
            if (pageEnded) break;
            pageEnded = !printLetter(p, letter(n), h);
        }
        p.EndDoc();
    } catch (...) {
        // A print that fails leaves no document open behind it.
        p.KillDoc();
        throw;
    }
}

} // namespace options
