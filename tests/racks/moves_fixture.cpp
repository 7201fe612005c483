/*
 * Sets up racks through SQL, drives the plans with synthetic mouse and drag events, and measures
 * what was printed. State is shared through the database, the RunCellDrag hook with its list of
 * recorded drags, and the current printer, whose settings outlast a call. So recordDrags must come
 * before the drags a test wants to see, and printCouponsToPdf before the window prints. The
 * measuring helpers only read, either the PDF file or the printer's own list of page items, with
 * heights growing downwards.
 */
#include "moves_fixture.h"

#include "support/test_cellar.h"
#include "support/ui_driver.h"

#include "support/pdf_reader.h"
#include "support/program_folder.h"

#include "data/db/connection.h"
#include "data/racks/rack_layout_codec.h"
#include "data/racks/rack_plan_layout.h"
#include "data/racks/rack_work_file.h"
#include "ui/printing/printer_setup.h"

#include <QCoreApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace racks;

namespace rackstest {

// A fixed model ignores `cols` and is staggered with 31 rows of 63; a plain grid has 4 rows and is
// not staggered. A rack other than kCave gets the name Armoire.
void layRack(qint32 rack, qint16 model, qint16 cols)
{
    RngLayoutHeader h = EmptyRngLayoutHeader();
    h.Name = rack == cellar::kCave ? QStringLiteral("Cave") : QStringLiteral("Armoire");
    h.Phase = 3;
    h.Model = model;
    h.RowNumbering = 2;
    h.ColNumbering = 1;
    h.Staggered = IsFixedModel(model) ? 1 : 0;
    h.Rows = IsFixedModel(model) ? 31 : 4;
    h.Cols = IsFixedModel(model) ? 63 : cols;
    QVector<RngLayoutRow> rows = FreshRngRows(h.Rows, h.Cols, kFreePlace);
    // The labels are built from the header, so its numbering fields and sizes must be set by now,
    // and the labels must be in place before the rows are encoded.
    BuildRowLabels(h, rows);
    db::exec(QStringLiteral("UPDATE Rng SET Tab = ? WHERE Rng_Id = ?"), {EncodeRngLayout(h, &rows), rack});
    cellar::reopenTables();
}

QStringList cellRows()
{
    const QString rows =
        cellar::cell(QStringLiteral("SELECT group_concat(r, '/') FROM (SELECT Rng_Id || ' ' || "
                                    "Sol_Id || ' ' || Lig || ', ' || Col AS r FROM RDt "
                                    "ORDER BY Rng_Id, Sol_Id, Lig, Col)"))
            .toString();
    return rows.split(u'/', Qt::SkipEmptyParts);
}

// Inserts the row without going through a window. Called from the `drive` of shownThen, it changes
// the data under a plan that is already open.
void storeMeanwhile(qint32 rack, const QString &lig, const QString &col, qint32 line)
{
    cellar::addRow(QStringLiteral("RDt"), {{QStringLiteral("Lig"), lig},
                                           {QStringLiteral("Col"), col},
                                           {QStringLiteral("Sol_Id"), line},
                                           {QStringLiteral("Rng_Id"), rack}});
}

// One list for the whole test program, created at first use. recordDrags empties it and
// stopRecordingDrags leaves it, so it can still be read once recording has ended.
QList<DraggedCell> &recordedDrags()
{
    static QList<DraggedCell> drags;
    return drags;
}

void recordDrags()
{
    recordedDrags().clear();
    RunCellDrag = [](QDrag *drag) {
        DraggedCell c;
        // A drag whose data does not describe a cell leaves no entry, so a test sees it as a
        // missing drag.
        if (CellOfMimeData(drag->mimeData(), &c)) recordedDrags() << c;
        QVERIFY(!drag->pixmap().isNull());
        // The hook runs in place of QDrag::exec, so it disposes of the drag itself, and does so
        // later because the code that called the hook may still be using it.
        drag->deleteLater();
    };
}

void stopRecordingDrags()
{
    RunCellDrag = nullptr;
}

void shownThen(const QString &name, const std::function<bool()> &open,
               const std::function<void(QWidget *)> &drive)
{
    bool shown = false;
    // Registered before open() because opening may not return until the window is closed. The
    // handler sets `shown`, which is checked as soon as open() returns, so the window has to
    // appear during that call.
    mirltest::whenShown(name, [&](QWidget *w) {
        shown = true;
        // Lets pending layout and paint events run before the window is driven.
        QCoreApplication::processEvents();
        drive(w);
        // `drive` must leave the window alive, since it is searched afterwards. A window without
        // this button has to be closed by `drive`.
        if (auto *close = w->findChild<QPushButton *>(QStringLiteral("btnFermer"))) close->click();
    });
    QVERIFY(open());
    QVERIFY(shown);
}

void pressAt(QWidget *plan, const QPoint &point)
{
    QTest::mouseMove(plan, point);
    QTest::mousePress(plan, Qt::LeftButton, {}, point);
    QTest::mouseRelease(plan, Qt::LeftButton, {}, point);
}

bool dropAt(QWidget *plan, const DraggedCell &from, const QPoint &point)
{
    // The events hold only a plain pointer to this data, so it must outlive all three.
    std::unique_ptr<QMimeData> data(CellMimeData(from));
    // The plan that takes the enter becomes the drag's target, to which the moves and the
    // drop go.
    QDragEnterEvent enter(point, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(plan, &enter);
    QDragMoveEvent over(point, Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(plan, &over);
    // The drop is sent even if the move was refused, and the result reports the move. A test can
    // therefore check that a refused drop changed nothing.
    QDropEvent drop(QPointF(point), Qt::MoveAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(plan, &drop);
    return over.isAccepted();
}

QString printCouponsToPdf(bool failing, qint16 orientation)
{
    const QString pdf = mirltest::programFolder() +
                        (failing ? QStringLiteral("no/coupons.pdf") : QStringLiteral("coupons.pdf"));
    frame::Printer::current().setOutputFile(pdf);
    frame::Printer::current().setOrientation(orientation);
    frame::Printer::current().setPaperSize(9);
    return pdf;
}

bool uprightPdf(const QString &pdf)
{
    const mirltest::PdfContent content = mirltest::readPdf(pdf);
    for (const QSizeF &sheet : content.pages) {
        // A square page counts as not upright, and a file without pages gives false below.
        if (sheet.width() >= sheet.height()) return false;
    }
    return !content.pages.isEmpty();
}

QList<double> pdfCouponSpacing(const QString &pdf, int page)
{
    const mirltest::PdfContent content = mirltest::readPdf(pdf);
    double tallest = 0;
    for (const mirltest::PdfWord &w : content.words) {
        if (w.page == page) tallest = qMax(tallest, w.box.height());
    }
    QList<double> tops;
    // Words within 1 of the tallest height belong to a wine line. Rounding merges the words of one
    // line: tops of 100.2, 100.4 and 5755.1 become 100 and 5755, and the result is 0 and 5655. A
    // page without words gives an empty list.
    for (const mirltest::PdfWord &w : content.words) {
        const double top = std::round(w.box.top());
        if (w.page == page && w.box.height() > tallest - 1 && !tops.contains(top)) tops.append(top);
    }
    std::sort(tops.begin(), tops.end());
    QList<double> spacing;
    for (const double top : std::as_const(tops))
        spacing.append(top - tops.first());
    return spacing;
}

QList<frame::Printer::Item> printedTexts(const QList<frame::Printer::Item> &page, const QString &text)
{
    QList<frame::Printer::Item> out;
    for (const frame::Printer::Item &i : page) {
        // Just the printed text is trimmed, so a `text` with outer spaces matches nothing.
        if (i.kind == frame::Printer::Item::Text && i.text.trimmed() == text) out.append(i);
    }
    return out;
}

int cuttingLines(const QList<frame::Printer::Item> &page)
{
    int n = 0;
    for (const frame::Printer::Item &i : page) {
        const bool across = i.kind == frame::Printer::Item::Line && i.rect.height() == 0;
        // The comparison is exact: a line one twip off is not counted, and a line drawn twice
        // counts twice.
        if (across && (i.rect.top() == 5655 || i.rect.top() == 11310)) ++n;
    }
    return n;
}

QList<double> couponTops(const QList<frame::Printer::Item> &page)
{
    double largest = 0;
    for (const frame::Printer::Item &i : page) {
        if (i.kind == frame::Printer::Item::Text && !i.text.trimmed().isEmpty())
            largest = qMax(largest, i.fontSize);
    }
    QList<double> tops;
    for (const frame::Printer::Item &i : page) {
        // Blank texts are left out of both passes, so a blank in a larger font cannot hide the
        // wine lines. Tops are not merged here: two largest texts on one line give two entries.
        if (i.kind == frame::Printer::Item::Text && !i.text.trimmed().isEmpty() && i.fontSize == largest)
            tops.append(i.rect.top());
    }
    std::sort(tops.begin(), tops.end());
    return tops;
}

double lowestRule(const QList<frame::Printer::Item> &page)
{
    double lowest = 0;
    for (const frame::Printer::Item &i : page) {
        if (i.kind == frame::Printer::Item::Line && i.rect.height() == 0) lowest = qMax(lowest, i.rect.top());
    }
    return lowest;
}

double lastBoxHeight(const QList<frame::Printer::Item> &page)
{
    // On a page without texts the index is -1 and value() gives 0 instead of failing.
    const double lastTop = couponTops(page).value(couponTops(page).size() - 1);
    double boxTop = lowestRule(page);
    for (const frame::Printer::Item &i : page) {
        // Takes the nearest rule below the last wine line. With that line at 6000 and rules at
        // 5900, 6400 and 9000, the box is 9000 - 6400 = 2600 high; with no rule below it, the
        // height is 0.
        if (i.kind == frame::Printer::Item::Line && i.rect.height() == 0 && i.rect.top() > lastTop)
            boxTop = qMin(boxTop, i.rect.top());
    }
    return lowestRule(page) - boxTop;
}

double couponBoxHeight()
{
    frame::LoadPrinterMargins();
    // The third is rounded before it is halved: a printed height of 16000 gives 5333, then 2666.5.
    return std::nearbyint((frame::PrnBottom - frame::PrnTop) / 3.0) / 2;
}

double fittedSize(const QString &sample)
{
    frame::LoadPrinterMargins();
    frame::Printer probe;
    probe.setOutputFile(mirltest::programFolder() + QStringLiteral("probe.pdf"));
    probe.FontName = QStringLiteral("Times New Roman");
    int size = 11;
    probe.FontSize = size;
    // The new size must be set on the probe before the next measurement. A sample that first fits
    // at 9 is measured at 11, 10 and 9; at 6 the loop ends even if it is still too wide.
    while (size > 6 && probe.TextWidth(sample) > frame::PrnW720)
        probe.FontSize = --size;
    return size;
}

} // namespace rackstest
