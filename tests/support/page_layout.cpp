/*
 * Checks the items recorded for a printed page by geometry alone and words each fault for a test's
 * message. layoutFaults picks the texts that have ink, then looks for those outside the area,
 * those that overlap and those that a vertical rule crosses. The overloads for several pages run
 * the same checks through everyPage, which adds the page numbers. All measures are in twips, and
 * each comparison leaves kSlack of play, so that rounding in font measures raises no fault.
 */
#include "page_layout.h"

#include "ui/printing/printer_setup.h"

#include <QFont>
#include <QFontMetricsF>

#include <algorithm>
#include <functional>

namespace mirltest {

namespace {

using Item = frame::Printer::Item;

// Half a point: what a text's measure and its drawing may differ by.
constexpr double kSlack = 10;

QString described(const Item &text)
{
    const QRectF &r = text.ink;
    return QStringLiteral("\"%1\" (%2 to %3 across, %4 to %5 down)")
        .arg(text.text.trimmed())
        .arg(r.left(), 0, 'f', 0)
        .arg(r.right(), 0, 'f', 0)
        .arg(r.top(), 0, 'f', 0)
        .arg(r.bottom(), 0, 'f', 0);
}

// Both directions must overlap by more than the slack. Across, a text from 0 to 100 meets one that
// starts at 85 (85 < 90) but not one that starts at 92, so letters that merely touch are let
// through.
bool meet(const QRectF &a, const QRectF &b)
{
    return a.left() < b.right() - kSlack && b.left() < a.right() - kSlack && a.top() < b.bottom() - kSlack &&
           b.top() < a.bottom() - kSlack;
}

// The vertical rules a line or a box draws, each as a zero-width rectangle.
QList<QRectF> verticalRules(const Item &item)
{
    if (item.kind == Item::Line) {
        const QRectF &r = item.rect;
        // A line may be drawn upwards, with a negative height; normalized, its top is above its
        // bottom, as the check in layoutFaults needs.
        if (std::abs(r.width()) < 1) return {r.normalized()};
        return {};
    }
    // Only a box whose fill is exactly -1 gives its two sides as rules; other boxes and slanted or
    // level lines give none.
    if (item.kind == Item::Box && item.fill == -1) {
        const QRectF r = item.rect.normalized();
        return {QRectF(r.left(), r.top(), 0, r.height()), QRectF(r.right(), r.top(), 0, r.height())};
    }
    return {};
}

// The pointers lead into `page`, which must outlive the list. Texts without ink, such as blank
// ones, are left out.
QList<const Item *> textsOf(const QList<Item> &page)
{
    QList<const Item *> texts;
    for (const Item &item : page)
        if (item.kind == Item::Text && !item.ink.isEmpty()) texts.append(&item);
    return texts;
}

QStringList outside(const QList<const Item *> &texts, const QRectF &area)
{
    QStringList faults;
    for (const Item *t : texts) {
        const QRectF &r = t->ink;
        if (r.left() < area.left() - kSlack || r.right() > area.right() + kSlack ||
            r.top() < area.top() - kSlack || r.bottom() > area.bottom() + kSlack)
            faults << QStringLiteral("%1 lies outside the printed area").arg(described(*t));
    }
    return faults;
}

// The faults of each page, each headed by its page number.
QStringList everyPage(const QList<QList<Item>> &pages,
                      const std::function<QStringList(const QList<Item> &)> &of)
{
    QStringList faults;
    for (qsizetype n = 0; n < pages.size(); ++n)
        for (const QString &f : of(pages.at(n)))
            faults << QStringLiteral("page %1: %2").arg(n + 1).arg(f);
    return faults;
}

} // namespace

QRectF calibratedArea()
{
    const frame::Printer &p = frame::Printer::current();
    // In landscape the upright calibration's vertical limits run across the page, so PrnTop and
    // PrnBottom become the left and right edges. A square page counts as upright.
    if (p.Height() < p.Width())
        return QRectF(QPointF(frame::PrnTop, frame::PrnLeft), QPointF(frame::PrnBottom, frame::PrnRight));
    return QRectF(QPointF(frame::PrnLeft, frame::PrnTop), QPointF(frame::PrnRight, frame::PrnBottom));
}

double baseline(const Item &text)
{
    // The printer's fonts: a point is 20 twips.
    QFont font(text.fontName);
    // One pixel stands for one twip here: a 10.5-point font gets 210 pixels, so the ascent can be
    // added to the rectangle's top without conversion.
    font.setPixelSize(qRound(text.fontSize * 20));
    font.setBold(text.bold);
    return text.rect.top() + QFontMetricsF(font).ascent();
}

QStringList layoutFaults(const QList<Item> &page, const QRectF &area)
{
    const QList<const Item *> texts = textsOf(page);
    QStringList faults = outside(texts, area);
    // Starting at i + 1 reports each pair once and never sets a text against itself.
    for (qsizetype i = 0; i < texts.size(); ++i)
        for (qsizetype j = i + 1; j < texts.size(); ++j)
            if (meet(texts.at(i)->ink, texts.at(j)->ink))
                faults << QStringLiteral("%1 runs into %2")
                              .arg(described(*texts.at(i)), described(*texts.at(j)));
    for (const Item &item : page)
        for (const QRectF &rule : verticalRules(item))
            for (const Item *t : texts) {
                if (t->struck) continue;
                const QRectF &r = t->ink;
                // A rule may run along a text's edge: for a text from 1000 to 1500, one at 1008
                // passes and one at 1200 is a fault, provided it also overlaps the text's height
                // by more than the slack.
                if (rule.left() > r.left() + kSlack && rule.left() < r.right() - kSlack &&
                    rule.top() < r.bottom() - kSlack && rule.bottom() > r.top() + kSlack)
                    faults << QStringLiteral("the rule at %1 runs through %2")
                                  .arg(rule.left(), 0, 'f', 0)
                                  .arg(described(*t));
            }
    return faults;
}

QStringList layoutFaults(const QList<QList<Item>> &pages, const QRectF &area)
{
    return everyPage(pages, [&area](const QList<Item> &page) { return layoutFaults(page, area); });
}

QStringList textsOutside(const QList<QList<Item>> &pages, const QRectF &area)
{
    return everyPage(pages, [&area](const QList<Item> &page) { return outside(textsOf(page), area); });
}

} // namespace mirltest
