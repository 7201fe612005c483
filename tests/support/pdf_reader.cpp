/*
 * Runs pdftotext on a PDF file and turns its bounding-box output into pages and words. readPdf
 * walks the page and word tags in the order they come, which is what ties a word to its page, and
 * PdfContent::find then looks words up by page and exact text.
 */
#include "support/pdf_reader.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>

#include <algorithm>

namespace mirltest {

namespace {

// A PDF point is 20 twips.
double twips(const QString &points)
{
    return points.toDouble() * 20;
}

} // namespace

QList<PdfWord> PdfContent::find(int page, const QString &text) const
{
    QList<PdfWord> out;
    for (const PdfWord &w : words) {
        if (w.page == page && w.text == text) out.append(w);
    }
    std::sort(out.begin(), out.end(),
              [](const PdfWord &a, const PdfWord &b) { return a.box.top() < b.box.top(); });
    return out;
}

PdfContent readPdf(const QString &path)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    // A reader that is missing, fails or takes over a minute gives the same empty content, so a
    // test should check that there are pages.
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0) return {};
    const QString html = QString::fromUtf8(reader.readAllStandardOutput());
    static const QRegularExpression tag(
        QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">|"
                       "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" "
                       "xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    PdfContent content;
    for (auto m = tag.globalMatch(html); m.hasNext();) {
        const QRegularExpressionMatch t = m.next();
        // Group 1 is filled only when the page half of the pattern matched.
        if (!t.captured(1).isEmpty()) {
            content.pages.append(QSizeF(twips(t.captured(1)), twips(t.captured(2))));
            continue;
        }
        PdfWord w;
        // The last page appended is the one being read: after two page tags, a word belongs to
        // page 1.
        w.page = int(content.pages.size()) - 1;
        // The word is escaped in the output; reading it as HTML turns &amp; back into &.
        w.text = QTextDocumentFragment::fromHtml(t.captured(7)).toPlainText();
        w.box = QRectF(QPointF(twips(t.captured(3)), twips(t.captured(4))),
                       QPointF(twips(t.captured(5)), twips(t.captured(6))));
        content.words.append(w);
    }
    return content;
}

} // namespace mirltest
