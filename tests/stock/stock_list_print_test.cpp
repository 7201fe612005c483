// The print of the stock list: its print window (orientation and double-sided choices,
// Continue and Cancel) and the printed pages (heading, rows, right-aligned figures, grid,
// page breaks), read back from the PDF printer; a printer error leaves the program running.

#include "exit_driver.h"
#include "support/page_layout.h"
#include "support/pdf_reader.h"
#include "support/print_fixtures.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/report_lines.h"
#include "data/db/stock_records.h"
#include "data/stock/stock_list_state.h"
#include "ui/printing/printer.h"
#include "ui/reports/stock_report_query.h"
#include "windows/stock/print_options_window.h"
#include "windows/stock/stock_list_window.h"
#include "windows/table/window_table.h"

#include <QDate>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <utility>

using frame::Printer;
using stock::BteAvert;

namespace {

using Items = QList<Printer::Item>;

QString shared(const char *key)
{
    return core::SharedText(QString::fromLatin1(key));
}

// The list's sort captions of the standard order: country, region, colour, appellation,
// wine, vintage, container.
stock::StockListPrint standardPrint()
{
    stock::StockListPrint p;
    p.colTitles = QStringList{shared("MMirl21992tit"),
                              shared("MMirl20786tit"),
                              shared("MMirl20058tit"),
                              shared("MMirl20060tit"),
                              shared("MMirl20064tit"),
                              shared("MMirl20070tit"),
                              shared("MMirl20068tit"),
                              QString(),
                              QString()};
    p.sortNo = 3;
    return p;
}

QString pdfPath()
{
    return mirltest::programFolder() + QStringLiteral("stock.pdf");
}

const Printer::Item *textItem(const Items &page, const QString &text)
{
    for (const Printer::Item &i : page) {
        if (i.kind == Printer::Item::Text && i.text == text) return &i;
    }
    return nullptr;
}

QList<double> verticalRules(const Items &page)
{
    QList<double> xs;
    for (const Printer::Item &i : page) {
        if (i.kind == Printer::Item::Line && i.rect.left() == i.rect.right()) xs.append(i.rect.left());
    }
    return xs;
}

// Opens the print window and lets `act` work on it; the window closes however it ends.
void openPrintWindow(const std::function<void(BteAvert &)> &act,
                     const stock::StockListPrint &print = standardPrint())
{
    mirltest::whenShown(QStringLiteral("BteAvert"), [act](QWidget *w) {
        auto &window = *qobject_cast<BteAvert *>(w);
        act(window);
        if (window.isVisible()) window.reject();
    });
    mainwin::openWindow(QStringLiteral("BteAvert"), print);
}

void click(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton);
}

} // namespace

class TestStockListPrint : public QObject
{
    Q_OBJECT

    void report(const char *mode = "0")
    {
        stock::EtatMode = QString::fromLatin1(mode);
        reports::rqEtat_Std(3);
    }

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        cellar::use();
        core::LoadSharedTexts();
        db::Client.Cli_Id = cellar::kMartin;
        db::Client.Nom = QStringLiteral("Martin");
        db::Client.Prénom = QStringLiteral("Jean");
        db::CliDevise.DevCod = QStringLiteral("EUR");
        Printer::current().setOutputFile(pdfPath());
        Printer::current().setPaperSize(9);
        Printer::current().setOrientation(1);
        mirltest::clearShownWindows();
    }

    void choices_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<bool>("duplex");
        QTest::newRow("as opened") << QStringList{} << false << false;
        QTest::newRow("landscape clicked while chosen")
            << QStringList{"imgOptPay", "lblOptPay"} << false << false;
        QTest::newRow("portrait by its label") << QStringList{"lblOptPor"} << true << false;
        QTest::newRow("portrait twice") << QStringList{"imgOptPor", "lblOptPor"} << true << false;
        QTest::newRow("portrait then landscape") << QStringList{"imgOptPor", "imgOptPay"} << false << false;
        QTest::newRow("double-sided") << QStringList{"lblChkRec"} << false << true;
        QTest::newRow("double-sided twice") << QStringList{"imgChkRec", "lblChkRec"} << false << false;
    }
    void choices()
    {
        QFETCH(QStringList, clicks);
        QFETCH(bool, portrait);
        QFETCH(bool, duplex);
        // A choice never outlives its window: each opening starts from the same state.
        for (int opening = 0; opening < 2; ++opening) {
            openPrintWindow([&](BteAvert &w) {
                QVERIFY(!w.portrait());
                QVERIFY(!w.duplex());
                for (const QString &name : clicks)
                    click(w.findChild<QLabel *>(name));
                QCOMPARE(w.portrait(), portrait);
                QCOMPARE(w.duplex(), duplex);
                // The two marks never both show the chosen picture.
                QCOMPARE(w.imgOptPor->pixmap().cacheKey() == w.imgOptPay->pixmap().cacheKey(), false);
            });
        }
        QCOMPARE(core::HelpCtx, 1001);
    }

    // The window is titled in the interface language.
    void titledInTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("French") << "French"
                                << "Impression...";
        QTest::newRow("English") << "English"
                                 << "Printing...";
    }
    void titledInTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        mirltest::useLanguage(language);
        report();
        QString shown;
        openPrintWindow([&shown](BteAvert &w) { shown = w.windowTitle(); });
        QCOMPARE(shown, title);
    }

    void cancelPrintsNothing()
    {
        report();
        openPrintWindow([](BteAvert &w) { click(w.btnAnnuler); });
        QVERIFY(Printer::current().pages().isEmpty());
        QVERIFY(!QFile::exists(pdfPath()));
    }

    void printsHeadingRowsAndGrid()
    {
        report();
        QCOMPARE(db::EtatCount, 3);
        openPrintWindow([](BteAvert &w) {
            QCOMPARE(w.lblMesImp->text(), core::ResString(QStringLiteral("BteAvert0310mes")));
            click(w.btnContinuer);
            QVERIFY(!w.isVisible());
        });
        QVERIFY(QFile::exists(pdfPath()));
        QCOMPARE(Printer::current().Orientation(), qint16(2));
        const QList<Items> pages = Printer::current().pages();
        QCOMPARE(pages.size(), 1);
        const Items &page = pages.first();

        // The title line: period caption, sort order, date, mode, owner and currency.
        const Printer::Item &title = page.first();
        QVERIFY2(title.text.contains(QStringLiteral("  ") +
                                     core::ResString(QStringLiteral("BteAvert0226tit")) +
                                     QStringLiteral(" 3    ")),
                 qPrintable(title.text));
        QVERIFY(title.text.contains(core::ResString(QStringLiteral("BteAvert0506tit"))));
        QVERIFY(title.text.endsWith(QStringLiteral("   Jean Martin   EUR")));
        QVERIFY(textItem(page, QStringLiteral("1")));

        // Column titles in the band, the vintage under its short caption.
        for (const char *key :
             {"MMirl21992tit", "MMirl20362tit", "MMirl21388tit", "MMirl20788tit", "MMirl20184tit"})
            QVERIFY2(textItem(page, shared(key)), key);
        QVERIFY(!textItem(page, shared("MMirl20070tit")));

        // Rows: the wine names composed, figures right-aligned before the price column
        // and the page's right edge, a zero price blank.
        const Printer::Item *palmer = textItem(page, QStringLiteral("Château Palmer"));
        QVERIFY(palmer);
        const Printer::Item *five = textItem(page, QStringLiteral("5"));
        const Printer::Item *price = textItem(page, QStringLiteral("50.00"));
        QVERIFY(five && price);
        QCOMPARE(five->rect.top(), palmer->rect.top());
        QCOMPARE(price->rect.top(), palmer->rect.top());
        const double pageRight = Printer::current().ScaleWidth();
        QVERIFY(price->rect.right() <= pageRight);
        QVERIFY(textItem(page, QStringLiteral("Cave")));
        // The classification, cut at its column where the font is too wide for it.
        QVERIFY(std::any_of(page.begin(), page.end(), [palmer](const Printer::Item &i) {
            return i.kind == Printer::Item::Text && i.rect.top() == palmer->rect.top() &&
                   i.text.size() >= 5 && QStringLiteral("Grand cru classé").startsWith(i.text);
        }));

        // The grid: vertical rules from the band down, the last at the right edge,
        // the figures inside their columns.
        const QList<double> xs = verticalRules(page);
        QVERIFY(xs.size() >= 12);
        const double priceLeft = xs.at(xs.size() - 2);
        QCOMPARE(five->rect.right() + 60, priceLeft);
        QVERIFY(xs.last() <= pageRight);
    }

    // The column titles of the grey band, in every language and either orientation: none
    // runs into its neighbour, as the PDF's reader finds them.
    void headingsKeepToTheirColumns_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("portrait");
        for (const char *language :
             {"French", "English", "German", "Dutch", "Italian", "Spanish", "Portuguese", "Catalan"}) {
            QTest::addRow("%s, landscape", language) << QString::fromLatin1(language) << false;
            QTest::addRow("%s, portrait", language) << QString::fromLatin1(language) << true;
        }
    }
    void headingsKeepToTheirColumns()
    {
        QFETCH(QString, language);
        QFETCH(bool, portrait);
        mirltest::useLanguage(language);
        core::LoadSharedTexts();
        report();
        stock::StockListPrint print = standardPrint();
        openPrintWindow(
            [portrait](BteAvert &w) {
                if (portrait) click(w.lblOptPor);
                click(w.btnContinuer);
            },
            print);
        const Items page = Printer::current().pages().value(0);
        const Printer::Item *first = textItem(page, shared("MMirl21992tit"));
        QVERIFY(first);
        // The band's titles, left to right, each inside the page.
        Items band;
        for (const Printer::Item &i : page) {
            if (i.kind == Printer::Item::Text && i.rect.top() == first->rect.top() &&
                !i.text.trimmed().isEmpty())
                band.append(i);
        }
        std::sort(band.begin(), band.end(), [](const Printer::Item &a, const Printer::Item &b) {
            return a.rect.left() < b.rect.left();
        });
        QCOMPARE(band.size(), 11);
        for (qsizetype k = 1; k < band.size(); ++k)
            QVERIFY2(band.at(k - 1).rect.right() <= band.at(k).rect.left(),
                     qPrintable(band.at(k - 1).text + u'|' + band.at(k).text));
        QVERIFY(band.last().rect.right() <= Printer::current().ScaleWidth());

        // The PDF: the words of the band's line stand apart, left to right.
        const mirltest::PdfContent pdf = mirltest::readPdf(pdfPath());
        QList<QRectF> words;
        for (const mirltest::PdfWord &w : pdf.words) {
            if (w.page == 0 && qAbs(w.box.center().y() - first->rect.center().y()) < first->rect.height() / 2)
                words.append(w.box);
        }
        std::sort(words.begin(), words.end(),
                  [](const QRectF &a, const QRectF &b) { return a.left() < b.left(); });
        QVERIFY(words.size() >= band.size());
        for (qsizetype k = 1; k < words.size(); ++k)
            QVERIFY(words.at(k - 1).right() <= words.at(k).left() + 1);
    }

    // Every page in every language, on a landscape A4 sheet and an upright Letter one, with
    // the columns of the stock (classification and storage), those of a dated report by
    // criteria (the date, quantity and value against the right edge) and those of the reports
    // that show the classification without the storage (modes 6 and 7), and the longest texts
    // the fields hold (every label in wide letters, a storage text of 64, owner names of 32,
    // the longest names of a real cellar): no text runs into another, none is crossed by a
    // rule, none leaves the printed area.
    void pagesReadWell_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("portrait");
        QTest::addColumn<QString>("mode");
        for (const QString &language : mirltest::kEveryLanguage) {
            for (const auto &[mode, report] : {std::pair{"0", "stock"}, std::pair{"A", "dated report"}}) {
                QTest::addRow("%s, landscape A4, %s", qPrintable(language), report)
                    << language << false << QString::fromLatin1(mode);
                QTest::addRow("%s, upright Letter, %s", qPrintable(language), report)
                    << language << true << QString::fromLatin1(mode);
            }
            for (const char *mode : {"6", "7"})
                QTest::addRow("%s, upright Letter, mode %s", qPrintable(language), mode)
                    << language << true << QString::fromLatin1(mode);
        }
    }
    void pagesReadWell()
    {
        QFETCH(QString, language);
        QFETCH(bool, portrait);
        QFETCH(QString, mode);
        mirltest::useLanguage(language);
        core::LoadSharedTexts();
        mirltest::addLongLines(cellar::kMartin);
        cellar::reopenTables();
        db::Client.Nom = mirltest::wideText(32);
        db::Client.Prénom = mirltest::wideText(32);
        Printer::current().setPaperSize(portrait ? 1 : 9);
        report();
        // Lines for several pages: the later pages' headings too.
        const qint32 listed = db::EtatCount;
        while (db::EtatCount < 150) {
            db::EtatLines.append(db::EtatLines.at(1 + db::EtatCount % listed));
            ++db::EtatCount;
        }
        // The stock's lines, printed as those of another report: its columns are what counts.
        stock::StockListPrint print = standardPrint();
        stock::EtatMode = mode;
        if (mode == u"A") {
            print.colTitles[7] = shared("MMirl20774tit");
            print.criteria = true;
        }
        openPrintWindow(
            [portrait](BteAvert &w) {
                if (portrait) click(w.lblOptPor);
                click(w.btnContinuer);
            },
            print);
        const QList<Items> pages = Printer::current().pages();
        QVERIFY(pages.size() >= 2);
        const QStringList faults = mirltest::layoutFaults(pages, mirltest::turnedCalibratedArea());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // A price too wide for its column (an owner whose currency counts in millions) is printed
    // whole, in a smaller size, on its row's baseline.
    void aLargePriceStandsOnItsRow()
    {
        db::exec(QStringLiteral("UPDATE Solde SET PrixUn = 12345678.9 WHERE Sol_Id = ?"),
                 {cellar::kPalmer2015});
        cellar::reopenTables();
        report();
        openPrintWindow([](BteAvert &w) {
            click(w.lblOptPor);
            click(w.btnContinuer);
        });
        const Items page = Printer::current().pages().value(0);
        const Printer::Item *palmer = textItem(page, QStringLiteral("Château Palmer"));
        const Printer::Item *price = textItem(page, QStringLiteral("12345678.90"));
        QVERIFY(palmer && price);
        QVERIFY(price->fontSize < palmer->fontSize);
        QVERIFY2(qAbs(mirltest::baseline(*price) - mirltest::baseline(*palmer)) < 1,
                 qPrintable(QStringLiteral("the price stands at %1, its row at %2")
                                .arg(mirltest::baseline(*price))
                                .arg(mirltest::baseline(*palmer))));
    }

    void titleLineNamesTheOrder_data()
    {
        QTest::addColumn<qint32>("sortNo");
        QTest::addColumn<bool>("criteria");
        QTest::addColumn<QString>("sortText");
        const QString order = QStringLiteral("  ") + core::ResString(QStringLiteral("BteAvert0226tit"));
        QTest::newRow("third order") << 3 << false << order + QStringLiteral(" 3    ");
        QTest::newRow("eleventh order") << 11 << false << order + QStringLiteral(" 11    ");
        QTest::newRow("report by criteria") << 11 << true << QString();
    }
    void titleLineNamesTheOrder()
    {
        QFETCH(qint32, sortNo);
        QFETCH(bool, criteria);
        QFETCH(QString, sortText);
        report(criteria ? "3" : "0");
        stock::StockListPrint print = standardPrint();
        print.sortNo = sortNo;
        print.criteria = criteria;
        openPrintWindow([](BteAvert &w) { click(w.btnContinuer); }, print);
        const QString title = Printer::current().pages().value(0).value(0).text;
        if (sortText.isEmpty())
            QVERIFY2(!title.contains(core::ResString(QStringLiteral("BteAvert0226tit"))), qPrintable(title));
        else
            QVERIFY2(title.contains(sortText), qPrintable(title));
    }

    void orientation_data()
    {
        QTest::addColumn<bool>("portrait");
        QTest::newRow("landscape") << false;
        QTest::newRow("portrait") << true;
    }
    void orientation()
    {
        QFETCH(bool, portrait);
        report();
        openPrintWindow([portrait](BteAvert &w) {
            if (portrait) click(w.lblOptPor);
            click(w.btnContinuer);
        });
        Printer &p = Printer::current();
        QCOMPARE(p.Orientation(), qint16(portrait ? 1 : 2));
        // Every column stays on the page.
        const Items page = p.pages().first();
        for (const Printer::Item &i : page)
            QVERIFY2(i.rect.right() <= p.ScaleWidth() + 1, qPrintable(i.text));
    }

    void longReportBreaksPages()
    {
        report();
        const db::EtatLine line = db::EtatLines.at(1);
        db::EtatLines.resize(1);
        for (int i = 0; i < 120; ++i)
            db::EtatLines.append(line);
        db::EtatCount = 120;
        openPrintWindow([](BteAvert &w) { click(w.btnContinuer); });
        const QList<Items> pages = Printer::current().pages();
        QVERIFY(pages.size() > 1);
        int rows = 0;
        for (int n = 0; n < pages.size(); ++n) {
            const Items &page = pages.at(n);
            // Each page its heading with its number, its rows inside the page.
            QVERIFY(textItem(page, QString::number(n + 1)));
            QVERIFY(textItem(page, shared("MMirl21992tit")));
            for (const Printer::Item &i : page) {
                if (i.kind == Printer::Item::Text && i.text == QStringLiteral("Château Palmer")) {
                    ++rows;
                    QVERIFY(i.rect.bottom() <= Printer::current().ScaleHeight());
                }
            }
        }
        QCOMPARE(rows, 120);
    }

    void cancelStopsThePrint()
    {
        report();
        openPrintWindow([](BteAvert &w) {
            // The user presses Cancel once the print has started.
            QMetaObject::invokeMethod(w.btnAnnuler, &QPushButton::click, Qt::QueuedConnection);
            click(w.btnContinuer);
            QVERIFY(!w.isVisible());
        });
        // The document is dropped.
        QVERIFY(Printer::current().pages().isEmpty());
        QCOMPARE(Printer::current().Page(), 0);
    }

    void printerErrorKeepsTheProgramRunning()
    {
        Printer::current().setOutputFile(mirltest::programFolder() +
                                         QStringLiteral("missing/folder/list.pdf"));
        report();
        openPrintWindow([](BteAvert &w) { click(w.btnContinuer); });
        QStringList shown;
        for (const mirltest::ShownWindow &s : mirltest::shownWindows())
            shown.append(s.name);
        QVERIFY(shown.contains(QStringLiteral("Fmirl20")));
        QCOMPARE(mirltest::endProgramCount(), 0);
        QCOMPARE(core::ErrProcName, QStringLiteral("btnContinuer"));
    }

    // Without a printer, Continue in the list's print options asks where to print: the
    // set-up dialog, over the options, proposes a PDF file in the documents folder named
    // after the list that asked to print (not after its print options) and the day. Chosen,
    // the list prints there; cancelled, nothing is printed and nothing is said.
    void withoutAPrinterAFileIsProposed_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the file taken") << true;
        QTest::newRow("cancelled") << false;
    }
    void withoutAPrinterAFileIsProposed()
    {
        QFETCH(bool, accepted);
        QVERIFY(Printer::printerNames().isEmpty());
        exittest::freshCellar();
        Printer::current().setOutputFile(QString());
        stock::EtatMode = QStringLiteral("0");
        stock::Fmirl5 list;
        exittest::showWindow(&list);
        const QString proposed = Printer::proposedPdfFile(list.windowTitle(), QDate::currentDate());
        QString offered;
        QWidget *over = nullptr;
        mirltest::whenShown(QStringLiteral("BteAvert"), [&](QWidget *w) {
            auto &options = *qobject_cast<BteAvert *>(w);
            mirltest::whenShown(QStringLiteral("Dial1"), [&](QWidget *d) {
                auto *dialog = qobject_cast<QPrintDialog *>(d);
                offered = dialog->printer()->outputFileName();
                over = dialog->parentWidget();
                if (accepted)
                    dialog->accept();
                else
                    dialog->reject();
            });
            click(options.btnContinuer);
            QVERIFY(!options.isVisible());
            QCOMPARE(over, &options);
        });
        list.MImp->trigger();
        QCOMPARE(offered, proposed);
        QStringList shown;
        for (const mirltest::ShownWindow &s : mirltest::shownWindows())
            shown.append(s.name);
        QCOMPARE(shown, (QStringList{"BteAvert", "Dial1"}));
        QVERIFY(mirltest::shownMessages().isEmpty());
        QCOMPARE(QFile::exists(proposed), accepted);
        QCOMPARE(Printer::current().pages().isEmpty(), !accepted);
        if (accepted) QVERIFY(mirltest::readFile(proposed).startsWith("%PDF"));
        // The next print asks again.
        QVERIFY(Printer::current().outputFile().isEmpty());
        QFile::remove(proposed);
    }
};
MIRL_TEST_CLASS(TestStockListPrint)

#include "stock_list_print_test.moc"
