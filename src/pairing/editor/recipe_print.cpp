/*
 * Prints a rich-text document on the current printer, one picture per page, with a label and a
 * page number above it. The text is laid out again in a copy at the width between the margins and
 * cut into pages at line tops. Each slice is painted into an image and placed on the page in
 * twips. An empty result means success; otherwise the text tells what failed.
 */
#include "pairing/editor/recipe_print.h"

#include "core/error.h"
#include "frame/printer.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace pairing {

namespace {

constexpr double kMargin = 1440;
constexpr double kTwipsPerPixel = 15;
// The text of a page is drawn at three times the screen's resolution.
constexpr int kRenderScale = 3;

// Where the pages break, in pixels of the laid-out document: each page ends before the first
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

} // namespace

QString printRecipe(const QTextDocument &doc, const QString &dishLabel)
{
    frame::Printer &p = frame::Printer::current();
    try {
        const double width = p.ScaleWidth() - 2 * kMargin;
        const double height = p.ScaleHeight() - 2 * kMargin;
        if (width <= 0 || height <= 0) return QStringLiteral("Printer error");
        // Width and margin are changed on a clone, so the caller's document keeps its own layout.
        const std::unique_ptr<QTextDocument> copy(doc.clone());
        copy->setDocumentMargin(0);
        copy->setTextWidth(width / kTwipsPerPixel);
        const double pageHeight = height / kTwipsPerPixel;
        std::vector<double> tops = pageTops(*copy, pageHeight);
        // The document's end closes the last page: tops 0 and 90 with a height of 150 give the
        // pages 0 to 90 and 90 to 150.
        tops.push_back(copy->size().height());
        for (std::size_t page = 0; page + 1 < tops.size(); ++page) {
            if (page > 0) p.NewPage();
            p.CurrentX = 0;
            p.CurrentY = 0;
            p.Print();
            p.Print(dishLabel);
            const QString number = QStringLiteral("- %1 -").arg(p.Page());
            p.CurrentX = kMargin + width - p.TextWidth(number);
            p.CurrentY = 360;
            p.PrintOn(number);
            const double top = tops[page];
            // At least one pixel high, so that an empty slice still gives a valid image.
            const double bottom = qMax(top + 1, tops[page + 1]);
            QImage image(qRound(width / kTwipsPerPixel * kRenderScale), qRound((bottom - top) * kRenderScale),
                         QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.scale(kRenderScale, kRenderScale);
            // Brings the page's first line to the top of the image; the rectangle given to
            // drawContents keeps out the lines of the next page.
            painter.translate(0, -top);
            copy->drawContents(&painter, QRectF(0, top, width / kTwipsPerPixel, bottom - top));
            painter.end();
            p.PaintPicture(image, kMargin, kMargin, width, (bottom - top) * kTwipsPerPixel);
        }
        p.EndDoc();
    } catch (const std::exception &e) {
        p.KillDoc();
        return QString::fromUtf8(e.what());
    }
    return {};
}

} // namespace pairing
