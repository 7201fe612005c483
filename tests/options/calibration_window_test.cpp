// The printer calibration window: the letters it restores, the calibration page it prints
// (read back from the PDF file), the margins its OK works out and stores, and a later print
// that places its page by them.

#include "support/program_folder.h"
#include "support/saving_copies.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "ui/frame/window_geometry.h"
#include "ui/printing/printer.h"
#include "ui/printing/printer_setup.h"
#include "ui/stock/entry_coupons.h"
#include "windows/options/calibration_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <optional>

using frame::Printer;
using options::FmirlD;

namespace {

QString stored(const QString &key)
{
    const db::QueryRows rows =
        db::select(QStringLiteral("SELECT SetLib FROM Setting WHERE SetCle = ?"), {key});
    return rows.count() ? rows.value(0, QStringLiteral("SetLib")).toString().trimmed()
                        : QStringLiteral("<none>");
}

QStringList items(const QComboBox *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->itemText(i));
    return out;
}

// A failed QVERIFY here leaves only this helper: the test is marked as failed, but the calling
// test goes on to its next line.
void open(FmirlD &w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

// Picks the letter in the list as a user does: the list takes the focus and the letter is typed.
void pickLetter(QComboBox *list, QChar letter)
{
    list->setFocus();
    // The items are single letters, so one key typed on the closed list is enough to pick one; the
    // comparison after it catches a key that selected nothing.
    QTest::keyClicks(list, QString(letter));
    QCOMPARE(list->currentText(), QString(letter));
}

// Read from the shared printer at the time of the call, so the result depends on the paper and
// orientation in force. The tests ask for it after opening the window, because opening turns the
// page from orientation 2 to 1 and would make an earlier value wrong.
qint32 pageWidth()
{
    return frame::roundEven(Printer::current().ScaleWidth());
}

qint32 pageHeight()
{
    return frame::roundEven(Printer::current().ScaleHeight());
}

// Keeps the order in which the items were drawn. The calibration test relies on this to find a
// line or letter by its index alone.
QList<Printer::Item> ofKind(const QList<Printer::Item> &page, Printer::Item::Kind kind)
{
    QList<Printer::Item> out;
    for (const Printer::Item &i : page) {
        if (i.kind == kind) out.append(i);
    }
    return out;
}

} // namespace

// The window and these tests work on the same Printer::current(), so a test can set the output
// file beforehand and read the laid-out pages back afterwards without passing a printer around.
class TestCalibrationWindow : public QObject
{
    Q_OBJECT

    QString pdf_;

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        core::LoadSharedTexts();
        mirltest::clearShownWindows();
        pdf_ = mirltest::programFolder() + QStringLiteral("calibration.pdf");
        // The printer outlives a single test and some tests clear its output file, so file, paper
        // and orientation are set again each time. Orientation 2 is chosen to differ from the 1
        // that the window is expected to set.
        Printer::current().setOutputFile(pdf_);
        Printer::current().setPaperSize(9);
        Printer::current().setOrientation(2);
    }

    // Opening alone already writes: the four letters get their default H in the settings, while
    // the four margins stay without a row until OK works them out.
    void firstOpeningShowsTheDefaultLetters()
    {
        FmirlD w;
        open(w);
        QStringList letters;
        for (char16_t c = u'A'; c <= u'Z'; ++c)
            letters.append(QString(QChar(c)));
        for (QComboBox *list : {w.cmbHaut, w.cmbBas, w.cmbGauche, w.cmbDroite}) {
            QCOMPARE(items(list), letters);
            QCOMPARE(list->currentText(), QStringLiteral("H"));
        }
        for (const char *key : {"Print_TopX", "Print_LeftX", "Print_WidthX", "Print_HeightX"})
            QCOMPARE(stored(QLatin1String(key)), QStringLiteral("H"));
        for (const char *key : {"PrinterTop", "PrinterLeft", "PrinterWidth", "PrinterHeight"})
            QCOMPARE(stored(QLatin1String(key)), QStringLiteral("<none>"));
        // init() left the orientation at 2, so a 1 here can only come from opening the window.
        QCOMPARE(Printer::current().Orientation(), qint16(1));
        QCOMPARE(core::FormCode, QStringLiteral("D"));
        QCOMPARE(core::HelpCtx, 1092);
        w.btnAnnuler->click();
        QCOMPARE(core::HelpCtx, 1012);
    }

    // The page is checked through the printer's item list. Four series of 26 lines, each line with
    // one letter, make the 104 lines and 104 letters; index 26 * series + n reaches letter n of a
    // series, in the order top, left, right, bottom.
    void printsTheCalibrationPage()
    {
        FmirlD w;
        open(w);
        QTest::mouseClick(w.btnImprimer, Qt::LeftButton);
        QVERIFY(QFile::exists(pdf_));
        const QList<QList<Printer::Item>> pages = Printer::current().pages();
        QCOMPARE(pages.size(), 1);
        const QList<Printer::Item> lines = ofKind(pages.first(), Printer::Item::Line);
        const QList<Printer::Item> letters = ofKind(pages.first(), Printer::Item::Text);
        QCOMPARE(lines.size(), 104);
        QCOMPARE(letters.size(), 104);
        const double w0 = pageWidth();
        const double h = pageHeight();
        const double h2 = frame::roundEven(h / 2);
        // Neighbouring lines lie 90 twips apart and start 210 further along, which makes a
        // staircase. For C, n is 2: its top line runs from (420, 180) to the right edge, its left
        // line stands at x 180 and starts at y 1320, and its right line stands 180 inside the
        // right edge.
        for (int n = 0; n < 26; ++n) {
            const QString letter(QChar(u'A' + n));
            // Top, left, right and bottom series, each line with its letter.
            QCOMPARE(lines.at(n).rect, QRectF(QPointF(210 * n, 90 * n), QPointF(w0, 90 * n)));
            QCOMPARE(lines.at(26 + n).rect,
                     QRectF(QPointF(90 * n, 900 + 210 * n), QPointF(90 * n, 900 + h2)));
            QCOMPARE(lines.at(52 + n).rect,
                     QRectF(QPointF(w0 - 90 * n, 3000 + 210 * n), QPointF(w0 - 90 * n, 3000 + h2)));
            QCOMPARE(lines.at(78 + n).rect,
                     QRectF(QPointF(210 * n, h - 960 - 90 * n), QPointF(w0, h - 960 - 90 * n)));
            for (int series = 0; series < 4; ++series)
                QCOMPARE(letters.at(26 * series + n).text, letter);
            // A top letter starts 30 above its line: for C at (420, 150), with the line at 180.
            QCOMPARE(letters.at(n).rect.topLeft(), QPointF(210 * n, 90 * n - 30));
            // The bottom letters stand on their line.
            QCOMPARE(letters.at(78 + n).rect.top() + letters.at(78 + n).rect.height(), h - 960 - 90 * n);
            // A right letter as wide as "A" ends at its line.
            QCOMPARE(letters.at(52 + n).rect.left(), w0 - 90 * n - letters.at(52).rect.width());
        }
        QCOMPARE(letters.first().fontSize, 8.0);
        // Printing changes no setting.
        QCOMPARE(stored("PrinterTop"), QStringLiteral("<none>"));
        QVERIFY(w.isVisible());
    }

    void okStoresTheMargins_data()
    {
        // One character for each list, in the order top, bottom, left, right. This is not the
        // order of the printed series, which has left before bottom.
        QTest::addColumn<QString>("letters"); // top, bottom, left, right
        // Another copy of the program holds the data file for a save: the margins are this
        // copy's own and are stored at once.
        QTest::addColumn<bool>("dataFileHeld");
        QTest::newRow("outermost lines") << "AAAA" << false;
        QTest::newRow("innermost top and right") << "ZHBZ" << false;
        QTest::newRow("each its own") << "CKBZ" << false;
        QTest::newRow("while another copy holds the data file") << "CKBZ" << true;
    }
    // Traced for "CKBZ": C is 2, K is 10, B is 1 and Z is 25. The top margin becomes 180 and the
    // left one 90; the width loses 90 * 26 = 2340 for right and left together, the height 90 * 12
    // = 1080 for bottom and top, besides the fixed 750.
    void okStoresTheMargins()
    {
        QFETCH(QString, letters);
        QFETCH(bool, dataFileHeld);
        {
            // Filled only for the row where the file is held. Declared before the window, it
            // outlives it, and it lets go at the end of the block, before the second window opens.
            std::optional<mirltest::OtherCopyHolds> other;
            if (dataFileHeld) other.emplace();
            FmirlD w;
            open(w);
            const qint32 W = pageWidth();
            const qint32 H = pageHeight();
            QComboBox *lists[] = {w.cmbHaut, w.cmbBas, w.cmbGauche, w.cmbDroite};
            for (int i = 0; i < 4; ++i)
                pickLetter(lists[i], letters.at(i));
            const int nT = letters.at(0).unicode() - 'A', nB = letters.at(1).unicode() - 'A';
            const int nL = letters.at(2).unicode() - 'A', nR = letters.at(3).unicode() - 'A';
            // Emptied just before OK, so that whatever is listed afterwards was shown by the OK
            // itself.
            mirltest::clearShownWindows();
            QTest::mouseClick(w.btnValider, Qt::LeftButton);
            QVERIFY2(mirltest::shownWindows().isEmpty(), qPrintable(mirltest::shownMessages().join(u'|')));
            QVERIFY(!w.isVisible());
            QCOMPARE(stored("PrinterTop"), QString::number(90 * nT));
            QCOMPARE(stored("PrinterLeft"), QString::number(90 * nL));
            // W % 15 is taken off first, so the stored width is a multiple of 15 whatever the
            // paper; 90 times a letter's index is one already. The height is treated the same way.
            QCOMPARE(stored("PrinterWidth"), QString::number(W - W % 15 - 90 * (nR + nL)));
            QCOMPARE(stored("PrinterHeight"), QString::number(H - H % 15 - 750 - 90 * (nB + nT)));
            // Each letter under the key that has always held it.
            QCOMPARE(stored("Print_TopX"), letters.mid(0, 1));
            // The key names do not match their contents: Print_LeftX holds the bottom letter,
            // Print_WidthX the left one and Print_HeightX the right one. Putting them in the order
            // of their names would break the reading back of settings stored earlier.
            QCOMPARE(stored("Print_LeftX"), letters.mid(1, 1));
            QCOMPARE(stored("Print_WidthX"), letters.mid(2, 1));
            QCOMPARE(stored("Print_HeightX"), letters.mid(3, 1));
            // OK also moves the print area the running program uses, not just the stored values.
            QCOMPARE(frame::PrnRight - frame::PrnLeft, stored("PrinterWidth").toInt());
            QCOMPARE(frame::PrnBottom - frame::PrnTop, stored("PrinterHeight").toInt());
        }
        // A second window, built after the first is gone, has only the settings to take its
        // letters from, so this checks that writing and reading agree on the keys.
        FmirlD again;
        open(again);
        QCOMPARE(again.cmbHaut->currentText() + again.cmbBas->currentText() + again.cmbGauche->currentText() +
                     again.cmbDroite->currentText(),
                 letters);
    }

    // Three stored values that are not plain capitals: " K " is still recognised once its blanks
    // are dropped, while an empty value and a small "x" select nothing. OK stops at the bottom
    // list, the first without a letter, gives it the focus and names it in ErrStep.
    void okWithoutALetterStoresNothing()
    {
        core::SettingSave(QStringLiteral("Print_TopX"), QStringLiteral(" K "));
        core::SettingSave(QStringLiteral("Print_LeftX"), QString());
        core::SettingSave(QStringLiteral("Print_WidthX"), QStringLiteral("x"));
        FmirlD w;
        open(w);
        QCOMPARE(w.cmbHaut->currentText(), QStringLiteral("K"));
        QCOMPARE(w.cmbBas->currentIndex(), -1);
        QCOMPARE(w.cmbGauche->currentIndex(), -1);
        QTest::mouseClick(w.btnValider, Qt::LeftButton);
        QVERIFY(w.isVisible());
        QCOMPARE(QApplication::focusWidget(), w.cmbBas);
        QCOMPARE(core::ErrStep, QStringLiteral("cmbBas"));
        QCOMPARE(stored("PrinterTop"), QStringLiteral("<none>"));
        QCOMPARE(stored("Print_TopX"), QStringLiteral("K"));
    }

    // Without a printer, the page is laid out on the paper chosen in the dialog its print
    // opens: its lines reach the right edge of letter paper.
    void thePageTakesThePaperChosenForIt()
    {
        // The test only makes sense on a machine without printers, so this is checked first. With
        // the output file emptied as well, the print has to open its dialog.
        QVERIFY(Printer::printerNames().isEmpty());
        Printer::current().setOutputFile(QString());
        FmirlD w;
        open(w);
        // The answer is prepared before the click, since the dialog opens and closes while the
        // click is being handled.
        mirltest::choosePaper(QStringLiteral("Letter"));
        QTest::mouseClick(w.btnImprimer, Qt::LeftButton);
        const QList<QList<Printer::Item>> pages = Printer::current().pages();
        QCOMPARE(pages.size(), 1);
        const QList<Printer::Item> lines = ofKind(pages.first(), Printer::Item::Line);
        QCOMPARE(lines.size(), 104);
        // Letter paper is 8.5 by 11 inches, at 1440 twips an inch 12240 by 15840. The last line
        // drawn is the bottom one for Z, at 15840 - 960 - 2250 = 12630.
        QCOMPARE(lines.first().rect.right(), 12240.0);
        QCOMPARE(lines.last().rect.top(), 15840.0 - 960 - 90 * 25);
    }

    // OK needs the measures of a page to work out width and height. With neither printer nor file
    // it shows its message, keeps the window open and leaves the margins unstored.
    void okWithoutAPrinterStoresNothing()
    {
        QVERIFY(Printer::printerNames().isEmpty());
        Printer::current().setOutputFile(QString());
        FmirlD w;
        open(w);
        QTest::mouseClick(w.btnValider, Qt::LeftButton);
        QVERIFY(w.isVisible());
        QCOMPARE(mirltest::shownMessages(), QStringList{core::ResString(QStringLiteral("FmirlD1312mes"))});
        QCOMPARE(stored("PrinterTop"), QStringLiteral("<none>"));
        // The print itself asks for a file to print into; cancelled, it says nothing, and the
        // program goes on.
        mirltest::clearShownWindows();
        QTest::mouseClick(w.btnImprimer, Qt::LeftButton);
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QCOMPARE(mirltest::shownWindows().first().name, QStringLiteral("Dial1"));
        QVERIFY(mirltest::shownMessages().isEmpty());
        QVERIFY(w.isVisible());
        QVERIFY(!QApplication::overrideCursor());
    }

    // Z is 25 and K is 10, so the margins stored are 25 * 90 = 2250 from the top and 10 * 90 = 900
    // from the left.
    void aLaterPrintFollowsTheMargins()
    {
        {
            FmirlD w;
            open(w);
            pickLetter(w.cmbHaut, u'Z');
            pickLetter(w.cmbGauche, u'K');
            QTest::mouseClick(w.btnValider, Qt::LeftButton);
        }
        // Zeroed because OK has already set them in memory; finding 2250 and 900 afterwards shows
        // that the coupon print fetched them from the settings.
        frame::PrnTop = frame::PrnLeft = 0;
        stock::CouponWine wine;
        wine.name = QStringLiteral("Palmer");
        wine.vintage = QStringLiteral("2015");
        stock::RngPosRecord cell;
        cell.Nom = QStringLiteral("Cave");
        cell.LigCol = QStringLiteral("A, 1");
        Printer &p = Printer::current();
        stock::PrintCoupons(p, wine, QStringLiteral("05/11/2024"), {cell}, 1);
        QCOMPARE(frame::PrnTop, 2250);
        QCOMPARE(frame::PrnLeft, 900);
        bool placed = false;
        for (const Printer::Item &i : p.pages().first()) {
            if (i.kind == Printer::Item::Text && i.text.trimmed() == QStringLiteral("Palmer 2015"))
                placed = i.rect.top() == 2250.0;
        }
        QVERIFY(placed);
    }
};
MIRL_TEST_CLASS(TestCalibrationWindow)

#include "calibration_window_test.moc"
