// The coupons of an entry: three to a page, cutting lines between them, the wine, the
// rack, the cell and the purchase date on each.

#include "support/page_layout.h"
#include "support/pdf_reader.h"
#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/core/texts.h"
#include "ui/printing/printer.h"
#include "ui/printing/printer_setup.h"
#include "ui/stock/entry_coupons.h"

#include <QTest>

#include <algorithm>

using frame::Printer;
using namespace stock;

namespace {

QList<RngPosRecord> places(int n)
{
    QList<RngPosRecord> out;
    for (int i = 0; i < n; ++i) {
        RngPosRecord r;
        r.Nom = QStringLiteral("Cave");
        r.LigCol = QStringLiteral("B, %1").arg(i + 1);
        out.append(r);
    }
    return out;
}

QList<Printer::Item> linesAt(const QList<Printer::Item> &page, double y)
{
    QList<Printer::Item> out;
    for (const Printer::Item &i : page) {
        if (i.kind == Printer::Item::Line && i.rect.top() == y && i.rect.bottom() == y) out.append(i);
    }
    return out;
}

QList<Printer::Item> texts(const QList<Printer::Item> &page, const QString &text)
{
    QList<Printer::Item> out;
    for (const Printer::Item &i : page) {
        if (i.kind == Printer::Item::Text && i.text.trimmed() == text) out.append(i);
    }
    return out;
}

} // namespace

class TestEntryCoupons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        core::LoadSharedTexts();
        Printer::current().setOutputFile(mirltest::programFolder() + QStringLiteral("coupons.pdf"));
        Printer::current().setOrientation(1);
        Printer::current().setPaperSize(9);
    }

    void wineLine_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("article");
        QTest::addColumn<QString>("vintage");
        QTest::addColumn<QString>("line");
        QTest::newRow("title and article") << "Château"
                                           << "la"
                                           << "2015"
                                           << "Château la Tour 2015";
        QTest::newRow("no title, article with apostrophe") << "."
                                                           << "l'"
                                                           << "2015"
                                                           << "L'Tour 2015";
        QTest::newRow("title, no article") << "Château"
                                           << ""
                                           << "2015"
                                           << "Château  Tour 2015";
        QTest::newRow("no vintage") << "."
                                    << ""
                                    << "."
                                    << "Tour ";
    }
    void wineLine()
    {
        QFETCH(QString, title);
        QFETCH(QString, article);
        QFETCH(QString, vintage);
        QFETCH(QString, line);
        CouponWine w;
        w.title = title;
        w.article = article;
        w.name = QStringLiteral("Tour");
        w.vintage = vintage;
        QCOMPARE(couponWineLine(w), line);
    }

    // Every coupon reads well in every language with the longest texts its fields hold: a
    // rack name of 32 wide letters, the longest cell, the wine's longest names. No text runs
    // into another, crosses a rule of the box or leaves the printed area.
    void everyCouponReadsInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("wide");
        for (const QString &language : mirltest::kEveryLanguage)
            for (const bool wide : {false, true})
                QTest::addRow("%s, %s", qPrintable(language), wide ? "wide letters" : "long names")
                    << language << wide;
    }
    void everyCouponReadsInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(bool, wide);
        mirltest::useLanguage(language);
        core::LoadSharedTexts();
        const auto full = [wide](int length, const char *name) {
            return wide ? QString(length, u'W') : QString::fromUtf8(name);
        };
        const CouponWine w{full(32, "Château"),
                           full(16, "de"),
                           full(32, "Pichon-Longueville Comtesse"),
                           QStringLiteral("2015"),
                           full(32, "Saint-Émilion grand cru"),
                           full(32, "Rouge")};
        QList<RngPosRecord> positions = places(4);
        for (RngPosRecord &r : positions) {
            r.Nom = full(32, "Cave du fond, à droite");
            r.LigCol = wide ? QStringLiteral("WWWW, WWWW") : QStringLiteral("AB, 12");
        }
        PrintCoupons(Printer::current(), w, QStringLiteral("05/11/2024"), positions, 4);
        const QStringList faults =
            mirltest::layoutFaults(Printer::current().pages(), mirltest::calibratedArea());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    void sevenBottlesOnThreePages_data()
    {
        QTest::addColumn<qint16>("orientation");
        QTest::newRow("upright printer") << qint16(1);
        // An earlier print (the stock list, the inventory) left the printer turned.
        QTest::newRow("printer left in landscape") << qint16(2);
    }
    void sevenBottlesOnThreePages()
    {
        QFETCH(qint16, orientation);
        Printer::current().setOrientation(orientation);
        CouponWine w;
        w.title = QStringLiteral("Château");
        w.article = QStringLiteral("  ");
        w.name = QStringLiteral("Palmer");
        w.vintage = QStringLiteral("2015");
        w.appellation = QStringLiteral("Margaux");
        w.colour = QStringLiteral("Rouge");
        Printer &p = Printer::current();
        PrintCoupons(p, w, QStringLiteral("05/11/2024"), places(7), 7);
        const auto pages = p.pages();
        QCOMPARE(pages.size(), 3);

        // The base size: the sample text fits the scaled width, or the size is 6.
        Printer probe;
        probe.setOutputFile(mirltest::programFolder() + QStringLiteral("probe.pdf"));
        probe.FontName = QStringLiteral("Times New Roman");
        int size = 11;
        probe.FontSize = size;
        const QString sample = core::ResString(QStringLiteral("Fmirl20486tip"));
        while (size > 6 && probe.TextWidth(sample) > frame::PrnW720)
            probe.FontSize = --size;

        for (int page = 0; page < 3; ++page) {
            const int onPage = page < 2 ? 3 : 1;
            const QList<Printer::Item> &items = pages.at(page);
            const QList<Printer::Item> wine = texts(items, QStringLiteral("Château  Palmer 2015"));
            QCOMPARE(wine.size(), onPage);
            QCOMPARE(wine.first().fontSize, size + 6.0);
            QVERIFY(wine.first().bold);
            QCOMPARE(wine.first().fontName, QStringLiteral("Times New Roman"));
            const QList<Printer::Item> appellation = texts(items, QStringLiteral("Margaux Rouge"));
            QCOMPARE(appellation.size(), onPage);
            QCOMPARE(appellation.first().fontSize, size + 4.0);
            const QList<Printer::Item> date = texts(items, QStringLiteral("05/11/2024"));
            QCOMPARE(date.size(), onPage);
            QCOMPARE(date.first().fontSize, double(size));
            QVERIFY(!date.first().bold);
            // The cutting lines, dotted, at their fixed heights, on full pages only.
            QCOMPARE(linesAt(items, 5655).size(), page < 2 ? 1 : 0);
            QCOMPARE(linesAt(items, 11310).size(), page < 2 ? 1 : 0);
        }
        // Coupon i names cell i.
        QCOMPARE(texts(pages.at(2), QStringLiteral("B, 7")).size(), 1);
        QCOMPARE(texts(pages.at(0), QStringLiteral("Cave")).size(), 3);
        // The three coupons of a page start their text T + (T + H) * k down the page.
        const double top = frame::PrnTop;
        const double height = qRound((frame::PrnBottom - frame::PrnTop) / 3.0);
        const QList<Printer::Item> wine = texts(pages.at(0), QStringLiteral("Château  Palmer 2015"));
        for (int k = 0; k < 3; ++k)
            QCOMPARE(wine.at(k).rect.top(), (top + height) * k + top);
        // The last box, from the first rule across below its wine line, is H / 2 high.
        QList<double> rules;
        for (const Printer::Item &i : pages.at(0)) {
            if (i.kind == Printer::Item::Line && i.rect.height() == 0 && i.rect.top() > wine.at(2).rect.top())
                rules.append(i.rect.top());
        }
        std::sort(rules.begin(), rules.end());
        QCOMPARE(rules.last(), rules.first() + height / 2);

        // The PDF: three upright pages, the three wine lines of the first where they were
        // placed, the third on the sheet; the printer keeps its orientation.
        const mirltest::PdfContent pdf =
            mirltest::readPdf(mirltest::programFolder() + QStringLiteral("coupons.pdf"));
        QCOMPARE(pdf.pages.size(), 3);
        for (const QSizeF &sheet : pdf.pages)
            QVERIFY(sheet.width() < sheet.height());
        const QList<mirltest::PdfWord> names = pdf.find(0, QStringLiteral("Palmer"));
        QCOMPARE(names.size(), 3);
        for (int k = 1; k < 3; ++k)
            QVERIFY(qAbs(names.at(k).box.top() - names.at(0).box.top() - (top + height) * k) < 1);
        QVERIFY(names.at(2).box.bottom() < pdf.pages.at(0).height());
        QCOMPARE(p.Orientation(), orientation);
    }
};
MIRL_TEST_CLASS(TestEntryCoupons)

#include "entry_coupons_test.moc"
