#include "ui/pairing/recipe_print.h"

#include "data/core/error.h"
#include "ui/printing/printer.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace pairing {

namespace {

constexpr double kMargin = 1440;
const QString kHeader = QStringLiteral("This is the Header");
const QString kFooter = QStringLiteral("This is the Footer");

// Where the pages break, in twips of the laid-out document: each page ends before the first
// line that would pass its foot.
std::vector<double> pageTops(const QTextDocument &doc, double pageHeight)
{
    std::vector<double> tops{0};
    const QAbstractTextDocumentLayout *layout = doc.documentLayout();
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QRectF box = layout->blockBoundingRect(b);
        const QTextLayout *lines = b.layout();
        for (int i = 0; lines && i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const double top = box.top() + line.y();
            if (top + line.height() - tops.back() > pageHeight && top > tops.back()) tops.push_back(top);
        }
    }
    return tops;
}

// A blank line, then the dish label, at the recipe's left margin (a printer that cannot print
// at the sheet's very edge would lose its first letters), cut at the right one.
void printDishLine(frame::Printer &p, const QString &dishLabel, double width)
{
    p.CurrentX = 0;
    p.CurrentY = 0;
    p.Print();
    p.CurrentX = kMargin;
    p.Print(p.Fitted(dishLabel, width));
}

} // namespace

QString printRecipe(const QTextDocument &doc, const QString &dishLabel)
{
    frame::Printer &p = frame::Printer::current();
    try {
        const double width = p.ScaleWidth() - 2 * kMargin;
        const double height = p.ScaleHeight() - 2 * kMargin;
        if (width <= 0 || height <= 0) return QStringLiteral("Printer error");
        const std::unique_ptr<QTextDocument> copy(doc.clone());
        copy->setDocumentMargin(0);
        frame::Printer::LayOutDocument(*copy, width);
        std::vector<double> tops = pageTops(*copy, height);
        tops.push_back(qMax(tops.back(), copy->size().height()));
        const std::size_t pages = tops.size() - 1;
        for (std::size_t page = 0; page < pages; ++page) {
            if (page > 0) p.NewPage();
            printDishLine(p, dishLabel, width);
            p.PaintDocument(*copy, tops[page], tops[page + 1], kMargin, kMargin);
            if (page + 1 == pages) break;
            // The number, header and footer of a page that another follows.
            const QString number = QStringLiteral("- %1 -").arg(p.Page());
            p.CurrentX = kMargin + width - p.TextWidth(number);
            p.CurrentY = 360;
            p.PrintOn(number);
            p.CurrentX = (p.ScaleWidth() - p.TextWidth(kHeader)) / 2;
            p.CurrentY = kMargin / 2;
            p.PrintOn(kHeader);
            p.CurrentX = (p.ScaleWidth() - p.TextWidth(kFooter)) / 2;
            p.CurrentY = p.ScaleHeight() - kMargin / 2;
            p.PrintOn(kFooter);
        }
        p.EndDoc();
    } catch (const core::Abandoned &) {
        // No file chosen to print into: nothing printed, nothing to say.
        p.KillDoc();
    } catch (const std::exception &e) {
        p.KillDoc();
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace pairing
