// The first prints of a fresh program folder, before any calibration: the cellar book printed
// first stores the page's printed area for every print after it, and the cellar book, the
// inventory and the recap that follow all keep their texts and rules on the paper, read back
// from their PDF files too. A calibration the user made stays as it is.

#include "exit_driver.h"
#include "support/locale_run.h"
#include "support/page_layout.h"
#include "support/pdf_reader.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/stock/stock_list_state.h"
#include "ui/printing/printer.h"
#include "ui/printing/printer_setup.h"
#include "windows/reports/inventory_window.h"
#include "windows/reports/recap_window.h"
#include "windows/stock/cellar_book_window.h"
#include "windows/table/window_table.h"

#include <QAction>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <map>

using namespace exittest;
using frame::Printer;

class TestFirstPrints : public QObject
{
    Q_OBJECT

    static QString pdfPath(const char *name) { return mirltest::programFolder() + QLatin1String(name); }

    // Every text, line and box of the print lies on its sheet.
    static void everythingOnThePaper(const char *print)
    {
        const Printer &p = Printer::current();
        const QRectF sheet(0, 0, p.Width(), p.Height());
        const QList<QList<Printer::Item>> pages = p.pages();
        QVERIFY2(!pages.isEmpty(), print);
        for (int n = 0; n < pages.size(); ++n) {
            for (const Printer::Item &i : pages.at(n)) {
                if (i.kind == Printer::Item::Text && i.text.trimmed().isEmpty()) continue;
                QVERIFY2(i.rect.left() >= sheet.left() && i.rect.right() <= sheet.right() &&
                             i.rect.top() >= sheet.top() && i.rect.bottom() <= sheet.bottom(),
                         qPrintable(QStringLiteral("%1, page %2: \"%3\" ends at %4, %5 on a sheet of %6 x %7")
                                        .arg(QLatin1String(print))
                                        .arg(n + 1)
                                        .arg(i.text)
                                        .arg(i.rect.right())
                                        .arg(i.rect.bottom())
                                        .arg(sheet.width())
                                        .arg(sheet.height())));
            }
        }
    }

    // The words are on the first page of the PDF file, inside the sheet.
    static void wordsOnTheSheet(const QString &pdf, const QStringList &words)
    {
        const mirltest::PdfContent content = mirltest::readPdf(pdf);
        QVERIFY2(!content.pages.isEmpty(), qPrintable(pdf));
        const QSizeF sheet = content.pages.first();
        for (const QString &word : words) {
            const QList<mirltest::PdfWord> found = content.find(0, word);
            QVERIFY2(!found.isEmpty(), qPrintable(pdf + QStringLiteral(": no \"") + word + u'"'));
            for (const mirltest::PdfWord &w : found)
                QVERIFY2(
                    w.box.right() <= sheet.width() && w.box.bottom() <= sheet.height(),
                    qPrintable(pdf + QStringLiteral(": \"") + word + QStringLiteral("\" off the sheet")));
        }
    }

    static void printCellarBook(const QString &pdf)
    {
        Printer::current().setOutputFile(pdf);
        Printer::current().setOrientation(1);
        core::CurSol = cellar::kPalmer2015;
        stock::FmirlM w;
        showWindow(&w);
        click(&w, w.btnImprimer);
    }

    // The printed area of letter paper with the default margins, turned when the print is.
    static QRectF letterLessItsMargins(bool turned)
    {
        const double m = frame::kDefaultPrinterLeft;
        return turned ? QRectF(QPointF(m, m), QPointF(15840 - m, 12240 - m))
                      : QRectF(QPointF(m, m), QPointF(12240 - m, 15840 - m));
    }

    // Enough movements of Palmer 2015 for the cellar book's table to fill its first page.
    static void manyMovements()
    {
        cellar::addDailyEntries(cellar::kPalmer2015, 80, 1, 40.0);
        reopenTables();
    }

    static void printInventory(const QString &pdf)
    {
        Printer::current().setOutputFile(pdf);
        mirltest::whenShown(QStringLiteral("FInvt01"), [](QWidget *w) {
            auto &inv = *qobject_cast<reports::FInvt01 *>(w);
            showWindow(&inv);
            click(&inv, inv.btnImprimer);
            click(&inv, inv.btnFermer);
        });
        mainwin::showWindow(QStringLiteral("FInvt01"));
    }

    // The recap of the stock list, opened from the list's menu, and its last column's title.
    static QString printRecap(const QString &pdf)
    {
        Printer::current().setOutputFile(pdf);
        QString lastTitle;
        mirltest::whenShown(QStringLiteral("Fmirl5"), [&lastTitle](QWidget *list) {
            mirltest::whenShown(QStringLiteral("Fmirl50"), [&lastTitle](QWidget *w) {
                auto &recap = *qobject_cast<reports::Fmirl50 *>(w);
                lastTitle = recap.lblVteCou->text();
                click(&recap, recap.btnImprimer);
                recap.close();
            });
            list->findChild<QAction *>(QStringLiteral("MAVC"))->trigger();
            list->close();
        });
        stock::EtatMode = QStringLiteral("0");
        mainwin::showWindow(QStringLiteral("Fmirl5"));
        return lastTitle;
    }

private Q_SLOTS:
    void init()
    {
        freshCellar();
        mirltest::installModalWatcher();
        Printer::current().setPaperSize(9);
        // Palmer is of one grape alone, a share printed at the right edge of the cellar book.
        const QVariant grape = db::scalar(QStringLiteral("SELECT min(Cep_Id) FROM Cepage"));
        addRow(QStringLiteral("CruCep"), {{QStringLiteral("Cru_Id"), cellar::kPalmer},
                                          {QStringLiteral("Cep_Id"), grape},
                                          {QStringLiteral("Cou_Id"), cellar::kRed},
                                          {QStringLiteral("CepPro"), 100}});
        reopenTables();
    }

    void theCellarBookFirstThenTheOthersStayOnThePaper_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("fr_FR") << "fr_FR.UTF-8";
    }
    void theCellarBookFirstThenTheOthersStayOnThePaper()
    {
        QFETCH(QString, locale);
        if (mirltest::ranUnderLocale(locale)) return;
        QCOMPARE(core::SettingGetDirect(QStringLiteral("PrinterWidth"), QStringLiteral("none")),
                 QStringLiteral("none"));

        printCellarBook(pdfPath("book.pdf"));
        everythingOnThePaper("cellar book");
        const QString share = QLocale().toString(100.0, 'f', 1) + u'%';
        wordsOnTheSheet(pdfPath("book.pdf"),
                        {core::ResString(QStringLiteral("FmirlM0402tit")), QStringLiteral("1"), share});
        // The width and height stored leave the same margins on the right and at the bottom.
        const qint32 width = core::SettingGetDirect(QStringLiteral("PrinterWidth"), QString()).toInt();
        const qint32 height = core::SettingGetDirect(QStringLiteral("PrinterHeight"), QString()).toInt();
        const Printer &p = Printer::current();
        QVERIFY(qAbs(p.ScaleWidth() - 2 * frame::kDefaultPrinterLeft - width) <= 1);
        QVERIFY(qAbs(p.ScaleHeight() - 2 * frame::kDefaultPrinterTop - height) <= 1);

        printInventory(pdfPath("inventory.pdf"));
        everythingOnThePaper("inventory");
        // The page number follows its word a blank apart.
        wordsOnTheSheet(pdfPath("inventory.pdf"),
                        {core::ResString(QStringLiteral("FInvt010402tit")), QStringLiteral("1")});

        const QString lastTitle = printRecap(pdfPath("recap.pdf"));
        everythingOnThePaper("recap");
        // The last column's title and the total of its amounts, in the owner's currency.
        QVERIFY(!lastTitle.trimmed().isEmpty());
        wordsOnTheSheet(pdfPath("recap.pdf"),
                        lastTitle.split(u' ', Qt::SkipEmptyParts) +
                            QStringList{core::ResString(QStringLiteral("Fmirl500402tit"))});
    }

    // Whichever print comes first, on A4 or on letter paper, it stores the same printed area,
    // inside the sheet less its margins, and every print after it keeps to the paper; so does
    // it in a folder where earlier versions stored the whole sheet as the printed area.
    void whicheverPrintComesFirst_data()
    {
        QTest::addColumn<int>("paper");
        QTest::addColumn<QString>("first");
        QTest::addColumn<bool>("wholeSheet");
        for (const auto &[paper, name] : {std::pair{9, "A4"}, std::pair{1, "letter"}}) {
            for (const char *first : {"cellar book", "inventory", "recap"}) {
                QTest::addRow("%s, %s first", name, first) << paper << QString::fromLatin1(first) << false;
                QTest::addRow("%s, %s first after the whole sheet", name, first)
                    << paper << QString::fromLatin1(first) << true;
            }
        }
    }
    void whicheverPrintComesFirst()
    {
        QFETCH(int, paper);
        QFETCH(QString, first);
        QFETCH(bool, wholeSheet);
        Printer::current().setPaperSize(qint16(paper));
        if (wholeSheet) {
            Printer::current().setOrientation(1);
            core::SettingSave(QStringLiteral("PrinterWidth"), QString::number(Printer::current().Width()));
            core::SettingSave(QStringLiteral("PrinterHeight"), QString::number(Printer::current().Height()));
        }
        const std::map<QString, std::function<void()>> prints{
            {QStringLiteral("cellar book"), [] { printCellarBook(pdfPath("book.pdf")); }},
            {QStringLiteral("inventory"), [] { printInventory(pdfPath("inventory.pdf")); }},
            {QStringLiteral("recap"), [] { printRecap(pdfPath("recap.pdf")); }}};
        prints.at(first)();
        everythingOnThePaper(qPrintable(first));
        if (QTest::currentTestFailed()) return;
        const Printer &p = Printer::current();
        const double across = std::min(p.ScaleWidth(), p.ScaleHeight());
        const double down = std::max(p.ScaleWidth(), p.ScaleHeight());
        const qint32 width = core::SettingGetDirect(QStringLiteral("PrinterWidth"), QString()).toInt();
        const qint32 height = core::SettingGetDirect(QStringLiteral("PrinterHeight"), QString()).toInt();
        QVERIFY2(qAbs(across - 2 * frame::kDefaultPrinterLeft - width) <= 1,
                 qPrintable(QString::number(width)));
        QVERIFY2(qAbs(down - 2 * frame::kDefaultPrinterTop - height) <= 1,
                 qPrintable(QString::number(height)));
        for (const auto &[name, print] : prints) {
            print();
            everythingOnThePaper(qPrintable(name));
            if (QTest::currentTestFailed()) return;
        }
    }

    // The first print of a folder, without a printer on the system, asks where to print:
    // letter paper chosen there is the paper whose printed area it stores, and every text
    // of the print lies inside that sheet less its margins.
    void aFirstPrintTakesThePaperChosenInItsDialog_data()
    {
        QTest::addColumn<QString>("print");
        QTest::newRow("cellar book") << "cellar book";
        QTest::newRow("recap") << "recap";
    }
    void aFirstPrintTakesThePaperChosenInItsDialog()
    {
        QFETCH(QString, print);
        manyMovements();
        QVERIFY(Printer::printerNames().isEmpty());
        mirltest::choosePaper(QStringLiteral("Letter"));
        const bool book = print == QLatin1String("cellar book");
        if (book)
            printCellarBook(QString());
        else
            printRecap(QString());
        QVERIFY(!Printer::current().pages().isEmpty());
        QCOMPARE(core::SettingGetDirect(QStringLiteral("PrinterWidth"), QString()), QStringLiteral("10980"));
        QCOMPARE(core::SettingGetDirect(QStringLiteral("PrinterHeight"), QString()), QStringLiteral("14580"));
        const QStringList outside =
            mirltest::textsOutside(Printer::current().pages(), letterLessItsMargins(!book));
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u'\n')));
    }

    // After a first print on A4, whose printed area is stored, a print on letter paper chosen
    // at the printer button keeps to that paper: the stored area, longer than the sheet, is
    // bounded by it for the print, every movement line of the cellar book is printed once and
    // inside the sheet less its margins, and what is stored stays.
    void anAreaLargerThanThePaperIsBoundedByIt()
    {
        manyMovements();
        printCellarBook(pdfPath("a4.pdf"));
        const QString width = core::SettingGetDirect(QStringLiteral("PrinterWidth"), QString());
        const QString height = core::SettingGetDirect(QStringLiteral("PrinterHeight"), QString());
        QCOMPARE(height, QStringLiteral("15577"));

        Printer::current().setOutputFile(pdfPath("letter.pdf"));
        stock::FmirlM w;
        showWindow(&w);
        mirltest::choosePaper(QStringLiteral("Letter"));
        click(&w, w.btnImprimante);
        QCOMPARE(Printer::current().PaperSize(), qint16(1));
        click(&w, w.btnImprimer);
        const QList<QList<Printer::Item>> pages = Printer::current().pages();
        QVERIFY(pages.size() >= 2);
        const QStringList outside = mirltest::textsOutside(pages, letterLessItsMargins(false));
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join(u'\n')));
        // Each movement line starts with the word of an entry or an exit, and has its own date.
        QMap<QString, int> lines;
        const QString entry = core::ResString(QStringLiteral("FmirlM0478lab")) + u' ';
        const QString exit = core::ResString(QStringLiteral("FmirlM0480lab")) + u' ';
        for (const QList<Printer::Item> &page : pages)
            for (const Printer::Item &item : page)
                if (item.kind == Printer::Item::Text &&
                    (item.text.startsWith(entry) || item.text.startsWith(exit)))
                    ++lines[item.text];
        QCOMPARE(lines.size(), w.movements().size());
        for (auto it = lines.cbegin(); it != lines.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key()));
        QCOMPARE(core::SettingGetDirect(QStringLiteral("PrinterWidth"), QString()), width);
        QCOMPARE(core::SettingGetDirect(QStringLiteral("PrinterHeight"), QString()), height);
    }

    // The calibration the user made is what every print then takes, up to the sheet's edges
    // (the outermost letters chosen on all four); a width that runs past the sheet stays
    // stored, and the print keeps to the sheet less its margins.
    void aCalibratedWidthAndHeightStay_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("height");
        QTest::addColumn<int>("printedWidth");
        QTest::newRow("inside the sheet") << "630"
                                          << "10800"
                                          << "15000" << 10800;
        QTest::newRow("to the sheet's edges") << "0"
                                              << "11895"
                                              << "16080" << 11895;
        QTest::newRow("past the sheet's right edge") << "630"
                                                     << "11906"
                                                     << "15000" << 10645;
    }
    void aCalibratedWidthAndHeightStay()
    {
        QFETCH(QString, left);
        QFETCH(QString, width);
        QFETCH(QString, height);
        QFETCH(int, printedWidth);
        core::SettingSave(QStringLiteral("PrinterTop"), left);
        core::SettingSave(QStringLiteral("PrinterLeft"), left);
        core::SettingSave(QStringLiteral("PrinterWidth"), width);
        core::SettingSave(QStringLiteral("PrinterHeight"), height);
        printCellarBook(pdfPath("book.pdf"));
        QCOMPARE(frame::PrnRight, frame::PrnLeft + printedWidth);
        QCOMPARE(frame::PrnBottom, frame::PrnTop + height.toInt());
        QCOMPARE(core::SettingGetDirect(QStringLiteral("PrinterWidth"), QString()), width);
        QCOMPARE(core::SettingGetDirect(QStringLiteral("PrinterHeight"), QString()), height);
    }
};
MIRL_TEST_CLASS(TestFirstPrints)

#include "first_prints_test.moc"
