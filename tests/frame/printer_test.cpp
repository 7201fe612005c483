// The program's printer: pages drawn in twips into a PDF file, the printer set-up dialog
// and the page geometry from the calibration settings.

#include "support/page_layout.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/error.h"
#include "data/core/settings.h"
#include "data/stock/stock_list_state.h"
#include "ui/frame/frame_flags.h"
#include "ui/printing/printer.h"
#include "ui/printing/printer_setup.h"

#include <QDate>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>

using frame::Printer;

class TestPrinter : public QObject
{
    Q_OBJECT

    QString pdf() const { return mirltest::programFolder() + QStringLiteral("page.pdf"); }

    // The number of pages a PDF file holds, from its page objects.
    static int pdfPages(const QString &path)
    {
        const QByteArray data = mirltest::readFile(path);
        if (!data.startsWith("%PDF")) return -1;
        return int(data.count("/Type /Page\n") + data.count("/Type /Page "));
    }

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        mirltest::clearShownWindows();
        Printer &p = Printer::current();
        p.setOutputFile(pdf());
        p.setOrientation(1);
        p.setPaperSize(9);
        p.setCopies(1);
    }

    void pagesHoldTheirTextsAtTheirPlaces()
    {
        Printer p;
        p.setOutputFile(pdf());
        QCOMPARE(p.Width(), 11906);
        QCOMPARE(p.Height(), 16838);
        p.FontName = QStringLiteral("Courier New");
        p.FontSize = 10;
        p.CurrentX = 1440;
        p.CurrentY = 720;
        p.Print(QStringLiteral("Cave de Mirl"));
        const double line = p.TextHeight();
        QVERIFY(line > 150 && line < 400); // a 10-point line is about 230 twips
        p.FontBold = true;
        p.PrintOn(QStringLiteral("Total : "));
        p.PrintOn(QStringLiteral("12"));
        p.Print();
        p.Line(0, 2000, 5000, 2000);
        p.NewPage();
        p.Print(QStringLiteral("Page 2\r\nfin"));
        QCOMPARE(p.Page(), 2);
        p.EndDoc();
        QCOMPARE(p.Page(), 0);

        const auto pages = p.pages();
        QCOMPARE(pages.size(), 2);
        QCOMPARE(pages.at(0).size(), 4);
        const Printer::Item first = pages.at(0).at(0);
        QCOMPARE(first.text, QStringLiteral("Cave de Mirl"));
        QCOMPARE(first.rect.topLeft(), QPointF(1440, 720));
        QCOMPARE(first.fontName, QStringLiteral("Courier New"));
        QCOMPARE(first.bold, false);
        // The next text starts the next line at the left edge; the one after stays on it.
        QCOMPARE(pages.at(0).at(1).rect.topLeft(), QPointF(0, 720 + line));
        QVERIFY(pages.at(0).at(1).bold);
        QCOMPARE(pages.at(0).at(2).rect.left(), pages.at(0).at(1).rect.width());
        QCOMPARE(pages.at(0).at(3).kind, Printer::Item::Line);
        QCOMPARE(pages.at(1).at(0).rect.topLeft(), QPointF(0, 0));
        QCOMPARE(pages.at(1).at(1).text, QStringLiteral("fin"));
        QCOMPARE(pdfPages(pdf()), 2);
    }

    // A title is centred on its place at the size it fits at, down to the smallest, on two
    // lines where it is given them, and cut at its end where it is wider still.
    void aTitleIsCentredAtTheSizeItFits_data()
    {
        QTest::addColumn<double>("room");
        QTest::addColumn<int>("lines");
        QTest::addColumn<QStringList>("printed");
        QTest::addColumn<bool>("smaller");
        const QString title = QStringLiteral("Valeur achat EUR");
        QTest::newRow("room enough") << 3000.0 << 1 << QStringList{title} << false;
        QTest::newRow("smaller") << 1200.0 << 1 << QStringList{title} << true;
        QTest::newRow("two lines") << 1200.0 << 2 << QStringList{"Valeur", "achat EUR"} << false;
        // Cut: a start of the title, at the smallest size.
        QTest::newRow("cut") << 500.0 << 1 << QStringList{} << true;
    }
    void aTitleIsCentredAtTheSizeItFits()
    {
        QFETCH(double, room);
        QFETCH(int, lines);
        QFETCH(QStringList, printed);
        QFETCH(bool, smaller);
        const QString title = QStringLiteral("Valeur achat EUR");
        Printer p;
        p.setOutputFile(pdf());
        p.FontName = QStringLiteral("Times New Roman");
        p.FontSize = 11;
        p.CurrentY = 1000;
        p.PrintCentred(title, 3000, room, 6, lines);
        const double size = p.FontSize;
        QCOMPARE(size < 11, smaller);
        const QList<Printer::Item> page = p.pages().first();
        // Every line but the last ends its line; the last stays on it.
        QCOMPARE(p.CurrentY, 1000.0 + (lines - 1) * page.first().rect.height());
        p.EndDoc();
        QStringList texts;
        for (const Printer::Item &i : page) {
            texts << i.text;
            QVERIFY(qAbs(i.rect.center().x() - 3000) < 1);
            QVERIFY(i.rect.width() <= room);
            QCOMPARE(i.fontSize, size);
        }
        QCOMPARE(page.first().rect.top(), 1000.0);
        if (printed.isEmpty()) {
            QCOMPARE(size, 6.0);
            QCOMPARE(texts.size(), 1);
            QVERIFY(title.startsWith(texts.first()) && texts.first().size() < title.size());
        } else {
            QCOMPARE(texts, printed);
        }
    }

    // A figure wider than its room is printed whole in a smaller size, on the line's
    // baseline, and the size and the line are as they were after it.
    void aFigureShrinksOnItsBaselineAndKeepsItsDigits()
    {
        Printer p;
        p.setOutputFile(pdf());
        p.FontName = QStringLiteral("Times New Roman");
        p.FontSize = 11;
        p.CurrentY = 1000;
        p.CurrentX = 500;
        p.PrintOn(QStringLiteral("Margaux"));
        const QString amount = QStringLiteral("94,814,814,970.00");
        // The room is what the figure takes at 8 points in the font the printer really has,
        // so that it shrinks between 11 and 6 points whatever the fonts of the machine.
        p.FontSize = 8;
        const double room = p.TextWidth(amount);
        p.FontSize = 11;
        p.PrintFigure(amount, 5000, room, 6);
        QCOMPARE(p.FontSize, 11.0);
        QCOMPARE(p.CurrentY, 1000.0);
        p.PrintFigure(QStringLiteral("9,999,999,999,999,999,999.99"), 8000, 1000, 6, Qt::AlignLeft, true);
        QCOMPARE(p.CurrentX, 0.0);
        const double line = p.TextHeight();
        QCOMPARE(p.CurrentY, 1000.0 + line);
        p.EndDoc();
        const QList<Printer::Item> page = p.pages().first();
        QCOMPARE(page.size(), 3);
        using mirltest::baseline;
        const Printer::Item &figure = page.at(1);
        QCOMPARE(figure.text, amount);
        QVERIFY(figure.fontSize < 11);
        QVERIFY(figure.fontSize >= 8);
        QVERIFY(figure.rect.width() <= room);
        QCOMPARE(figure.rect.right(), 5000.0);
        QVERIFY2(
            qAbs(baseline(figure) - baseline(page.first())) < 1,
            qPrintable(QStringLiteral("%1 against %2").arg(baseline(figure)).arg(baseline(page.first()))));
        // Wider than its room even at the smallest size: whole, from its x.
        const Printer::Item &wide = page.at(2);
        QCOMPARE(wide.text, QStringLiteral("9,999,999,999,999,999,999.99"));
        QCOMPARE(wide.fontSize, 6.0);
        QCOMPARE(wide.rect.left(), 8000.0);
        QVERIFY(qAbs(baseline(wide) - baseline(page.first())) < 1);
    }

    // A job given up halfway leaves no file.
    void aCancelledDocumentLeavesNoFile()
    {
        Printer p;
        p.setOutputFile(pdf());
        p.Print(QStringLiteral("Cave de Mirl"));
        p.NewPage();
        p.Print(QStringLiteral("Page 2"));
        p.KillDoc();
        QCOMPARE(p.Page(), 0);
        QVERIFY(!QFile::exists(pdf()));
    }

    void landscapeTurnsThePage()
    {
        Printer p;
        p.setOutputFile(pdf());
        p.setOrientation(2);
        QCOMPARE(p.Orientation(), qint16(2));
        QCOMPARE(p.Width(), 16838);
        QCOMPARE(p.Height(), 11906);
    }

    // The file proposed for a print without printer: in the documents folder, named after
    // the window and the day, with nothing a file name cannot hold.
    void theProposedFileIsNamedAfterTheWindow_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("name");
        QTest::newRow("a title") << "Stock au 18/12/2026   Jean Martin   EUR"
                                 << "Stock au 18 12 2026 Jean Martin EUR 2026-12-19.pdf";
        QTest::newRow("separators and marks") << "Cave: \"A|B\" <*?>\tx"
                                              << "Cave A B x 2026-12-19.pdf";
        QTest::newRow("dots at either end") << "...Printing..."
                                            << "Printing 2026-12-19.pdf";
        QTest::newRow("no title") << ""
                                  << "Mirl V08.05 2026-12-19.pdf";
    }
    void theProposedFileIsNamedAfterTheWindow()
    {
        QFETCH(QString, title);
        QFETCH(QString, name);
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(folder.startsWith(QDir::homePath()));
        QCOMPARE(Printer::proposedPdfFile(title, QDate(2026, 12, 19)), folder + u'/' + name);
    }

    // A print on a system without printer, while no file is chosen, asks where to print:
    // the set-up dialog proposes a PDF file named after the window that asked to print, which
    // takes that document only; cancelled, the print is abandoned and leaves no file. A
    // print confirmation in front ("Printing...") names the file after its owner.
    void withoutAPrinterAFileIsProposed_data()
    {
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<bool>("confirmation");
        QTest::newRow("accepted") << true << false;
        QTest::newRow("cancelled") << false << false;
        QTest::newRow("from a print confirmation") << true << true;
    }
    void withoutAPrinterAFileIsProposed()
    {
        QFETCH(bool, accepted);
        QFETCH(bool, confirmation);
        QVERIFY(Printer::printerNames().isEmpty());
        QDialog owner;
        owner.setWindowTitle(QStringLiteral("Livre de cave"));
        owner.show();
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        QDialog printing(&owner);
        QWidget *front = &owner;
        if (confirmation) {
            printing.setWindowTitle(QStringLiteral("Printing..."));
            Printer::markPrintConfirmation(&printing);
            printing.open();
            QVERIFY(QTest::qWaitForWindowActive(&printing));
            front = &printing;
        }
        const QString proposed = Printer::proposedPdfFile(owner.windowTitle(), QDate::currentDate());
        bool pdfProposed = false;
        mirltest::whenShown(QStringLiteral("Dial1"), [&](QWidget *w) {
            auto *dialog = qobject_cast<QPrintDialog *>(w);
            // The dialog stands over the window in front.
            pdfProposed = dialog->printer()->outputFormat() == QPrinter::PdfFormat &&
                          dialog->printer()->outputFileName() == proposed && dialog->parentWidget() == front;
            if (accepted)
                dialog->accept();
            else
                dialog->reject();
        });
        Printer p;
        p.setOutputFile(QString());
        if (accepted) {
            p.Print(QStringLiteral("Cave de Mirl"));
            QCOMPARE(p.outputFile(), proposed);
            p.EndDoc();
            QCOMPARE(pdfPages(proposed), 1);
            // The next print asks again.
            QVERIFY(p.outputFile().isEmpty());
        } else {
            QVERIFY_THROWS_EXCEPTION(core::Abandoned, p.Print(QStringLiteral("Cave de Mirl")));
            QCOMPARE(p.Page(), 0);
            QVERIFY(!QFile::exists(proposed));
        }
        QVERIFY(pdfProposed);
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QFile::remove(proposed);
    }

    // The paper chosen in the dialog that a print without printer opens is the one the print
    // goes on, one of the numbered sizes or another the dialog offers (its number then 0).
    void thePaperChosenInTheDialogIsThePrintsPaper_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<qint16>("code");
        QTest::addColumn<QSize>("twips");
        QTest::newRow("Letter") << int(QPageSize::Letter) << qint16(1) << QSize(12240, 15840);
        QTest::newRow("Executive") << int(QPageSize::Executive) << qint16(0) << QSize(10800, 14400);
        QTest::newRow("A4 Extra") << int(QPageSize::A4Extra) << qint16(0) << QSize(13351, 18272);
    }
    void thePaperChosenInTheDialogIsThePrintsPaper()
    {
        QFETCH(int, size);
        QFETCH(qint16, code);
        QFETCH(QSize, twips);
        QDialog owner;
        owner.setWindowTitle(QStringLiteral("Livre de cave"));
        owner.show();
        owner.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        mirltest::whenShown(QStringLiteral("Dial1"), [size](QWidget *w) {
            auto *dialog = qobject_cast<QPrintDialog *>(w);
            dialog->printer()->setPageSize(QPageSize(QPageSize::PageSizeId(size)));
            dialog->accept();
        });
        Printer p;
        p.setOutputFile(QString());
        p.Print(QStringLiteral("Cave de Mirl"));
        const QString file = p.outputFile();
        QCOMPARE(QSize(p.Width(), p.Height()), twips);
        QCOMPARE(p.PaperSize(), code);
        p.EndDoc();
        QCOMPARE(pdfPages(file), 1);
        QFile::remove(file);
    }

    // A file that cannot be written is a printer error.
    void aFileThatCannotBeWrittenIsAnError()
    {
        Printer p;
        p.setOutputFile(mirltest::programFolder() + QStringLiteral("missing/folder/page.pdf"));
        QVERIFY_THROWS_EXCEPTION(core::Error, p.Print(QStringLiteral("x")));
        QCOMPARE(mirltest::shownWindows().size(), 0);
    }

    void margins_data()
    {
        QTest::addColumn<qint16>("paper");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("width"); // PrinterWidth, empty: not stored
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("right");
        QTest::addColumn<int>("w1500");
        QTest::addColumn<int>("x300");
        QTest::addColumn<int>("xLast1");
        // Uncalibrated, the printed area is the A4 sheet (11905.5 x 16837.8 twips) less a margin
        // of 630 on each side.
        QTest::newRow("A4 with the defaults")
            << qint16(9) << false << "0"
            << "" << 10645 / 13300.0 << 11275 << 1201 << 870 << 8452 + 630 + 1201 + 840;
        // Calibrated widths of the base width and about, on an A3 sheet that holds them.
        QTest::newRow("calibrated to the base width")
            << qint16(8) << false << "1"
            << "13300" << 1.0 << 13930 << 1500 << 930 << 10560 + 630 + 1500 + 1050;
        QTest::newRow("0.985 prints at 1")
            << qint16(8) << false << "0"
            << "13100" << 1.0 << 13730 << 1500 << 930 << 10560 + 630 + 1500 + 1050;
        QTest::newRow("0.98 stays") << qint16(8) << false << "0"
                                    << "13034" << 0.98 << 13664 << 1470 << 924 << 10349 + 630 + 1470 + 1029;
        QTest::newRow("mode 4 ends at the right edge")
            << qint16(8) << false << "4"
            << "13300" << 1.0 << 13930 << 1500 << 930 << 13930 - 570 - 1000;
        // A width that would run past the paper (stored for a larger one) gives way to the
        // paper's own for the print.
        QTest::newRow("a width past the paper")
            << qint16(9) << false << "0"
            << "40000" << 10645 / 13300.0 << 11275 << 1201 << 870 << 8452 + 630 + 1201 + 840;
        // Turned, the defaults are still those of the upright sheet: its height runs across.
        QTest::newRow("landscape scale from the height")
            << qint16(9) << true << "0"
            << "" << 15577 / 14680.0 << 630 + 10645 << 1592 << 948 << 11205 + 630 + 1592 + 1114;
    }

    void margins()
    {
        QFETCH(qint16, paper);
        QFETCH(bool, landscape);
        QFETCH(QString, mode);
        QFETCH(QString, width);
        QFETCH(double, scale);
        QFETCH(int, right);
        QFETCH(int, w1500);
        QFETCH(int, x300);
        QFETCH(int, xLast1);
        Printer::current().setPaperSize(paper);
        Printer::current().setOrientation(landscape ? 2 : 1);
        stock::EtatMode = mode;
        if (!width.isEmpty()) core::SettingSave(QStringLiteral("PrinterWidth"), width);
        frame::LoadPrinterMargins();
        QVERIFY2(qAbs(frame::PrnScale - scale) < 1e-6, qPrintable(QString::number(frame::PrnScale)));
        QCOMPARE(frame::PrnTop, 630);
        QCOMPARE(frame::PrnLeft, 630);
        QCOMPARE(frame::PrnRight, right);
        QCOMPARE(frame::PrnW1500, w1500);
        QCOMPARE(frame::PrnX300, x300);
        QCOMPARE(frame::PrnXLast1, xLast1);
        QCOMPARE(frame::PrnEnd, landscape ? frame::PrnBottom : frame::PrnRight);
        if (!width.isEmpty())
            QCOMPARE(core::SettingGetDirect(QStringLiteral("PrinterWidth"), QString()), width);
    }

    // The defaults stored keep the right and bottom limits 630 twips inside the sheet, the same
    // whichever way the first print turns it. The whole sheet that earlier versions stored
    // there, which no calibration gives, gives way to them.
    void firstRunStoresTheCalibrationDefaults_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<QStringList>("stored"); // width and height, or nothing
        QTest::newRow("upright") << 1 << QStringList{};
        QTest::newRow("turned") << 2 << QStringList{};
        QTest::newRow("whole sheet stored") << 1 << QStringList{"11906", "16838"};
        QTest::newRow("whole turned sheet stored") << 2 << QStringList{"16838", "11906"};
    }
    void firstRunStoresTheCalibrationDefaults()
    {
        QFETCH(int, orientation);
        QFETCH(QStringList, stored);
        if (!stored.isEmpty()) {
            core::SettingSave(QStringLiteral("PrinterWidth"), stored.at(0));
            core::SettingSave(QStringLiteral("PrinterHeight"), stored.at(1));
        }
        Printer::current().setOrientation(qint16(orientation));
        frame::LoadPrinterMargins();
        QCOMPARE(core::SettingGetDirect(QStringLiteral("PrinterTop"), QString()), QStringLiteral("630"));
        QCOMPARE(core::SettingGetDirect(QStringLiteral("PrinterLeft"), QString()), QStringLiteral("630"));
        QCOMPARE(core::SettingGetDirect(QStringLiteral("PrinterWidth"), QString()), QStringLiteral("10645"));
        QCOMPARE(core::SettingGetDirect(QStringLiteral("PrinterHeight"), QString()), QStringLiteral("15577"));
        QCOMPARE(frame::PrnBottom, 630 + 15577);
    }

    void widthThatIsNoNumber()
    {
        core::SettingSave(QStringLiteral("PrinterWidth"), QStringLiteral("large"));
        QVERIFY_THROWS_EXCEPTION(core::Error, frame::LoadPrinterMargins());
    }

    void printerDialog_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<int>("copies");
        QTest::newRow("cancelled") << false << 1;
        QTest::newRow("three copies") << true << 3;
    }

    void printerDialog()
    {
        QFETCH(bool, confirm);
        QFETCH(int, copies);
        Printer &p = Printer::current();
        mirltest::whenShown(QStringLiteral("Dial1"), [confirm](QWidget *w) {
            auto *dialog = qobject_cast<QPrintDialog *>(w);
            if (!confirm) {
                dialog->reject();
                return;
            }
            dialog->findChild<QSpinBox *>(QStringLiteral("copies"))->setValue(3);
            dialog->accept();
        });
        QWidget owner;
        frame::ShowPrinterDialog(&owner);
        QCOMPARE(p.Copies(), qint16(copies));
        QCOMPARE(p.Orientation(), qint16(1));
        QCOMPARE(p.outputFile(), pdf());
        QVERIFY(!p.TrackDefault);
        QCOMPARE(mirltest::shownWindows().size(), 1);
    }
};

MIRL_TEST_CLASS(TestPrinter)
#include "printer_test.moc"
