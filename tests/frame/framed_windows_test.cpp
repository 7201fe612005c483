// The frame on the windows that carry it: the message window, the error window and the
// main window.

#include "frame_support.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/settings.h"
#include "ui/frame/frame_flags.h"
#include "ui/frame/monitors.h"
#include "ui/frame/window_geometry.h"
#include "ui/frame/window_helpers.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/error_window.h"
#include "ui/messages/message_box.h"
#include "ui/messages/message_window.h"
#include "ui/printing/printer.h"
#include "windows/main/main_window.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// Opens the real message, error and main windows and checks their sizes, places, labels and
// printing. The message and error windows hold up the caller until they close, so each test first
// registers a handler with whenShown(). The handler works the window, copies what it sees into
// locals and closes it; the comparisons follow once the call has returned. Sizes and places are
// compared in twips on the desktop set up by frame_support.cpp.
class TestFramedWindows : public QObject
{
    Q_OBJECT

    static void showError(bool fatal)
    {
        // A fixed, invented error, so that the text and the number of printed lines stay the same
        // from run to run. The fatal argument decides whether closing the window ends the program.
        core::ErrorInfo e;
        e.number = 3021;
        e.description = QStringLiteral("No current record");
        core::ShowErrorDialog(e, QStringLiteral("Fmirl3"), QStringLiteral("btnSuppr_Click"), QString(),
                              QStringLiteral("Pays"), QString(), fatal, QStringLiteral("Suppression"));
    }

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        mirltest::clearShownWindows();
    }

    void messageWindowLabelAndFonts()
    {
        QString atRest, touched, back, fontFamily;
        int fontSize = 0;
        // Registered before ShowMsg() is called, because that call does not return until the
        // handler has clicked a button. Capturing by reference is sound as the locals outlive the
        // call.
        mirltest::whenShown(QStringLiteral("FMsg"), [&](QWidget *w) {
            auto *msg = qobject_cast<core::FMsg *>(w);
            QVERIFY(QTest::qWaitForWindowExposed(w));
            atRest = msg->lblFormName->text();
            // Resting the pointer on the label swaps the version for the window's name. The short
            // wait lets the move be processed before the text is read.
            QTest::mouseMove(msg->lblFormName, QPoint(3, 3));
            QTest::qWait(20);
            touched = msg->lblFormName->text();
            // Any place off the label will do; this one lies near the right edge of pcbBtn and
            // brings the version back.
            QTest::mouseMove(msg->pcbBtn, QPoint(msg->pcbBtn->width() - 5, 5));
            QTest::qWait(20);
            back = msg->lblFormName->text();
            frame::SetFormFonts(msg); // as its activation does
            fontFamily = msg->lblErr->font().family();
            fontSize = msg->lblErr->font().pointSize();
            // This click closes the window and yields the IdOK compared below.
            mirltest::clickButton(w, QStringLiteral("btnOK"));
        });
        QCOMPARE(core::ShowMsg(QStringLiteral("Bonjour")), core::msg::IdOK);
        QCOMPARE(atRest, QStringLiteral("08.05.0303"));
        QCOMPARE(touched, QStringLiteral("FMsg"));
        QCOMPARE(back, QStringLiteral("08.05.0303"));
        QCOMPARE(fontFamily, frame::kButtonFontName);
        QCOMPARE(fontSize, 12);
        // Its place is its owner's centre: nothing is stored.
        QCOMPARE(core::SettingGetDirect(QStringLiteral("FMsgTop"), QStringLiteral("(none)")),
                 QStringLiteral("(none)"));
    }

    void errorWindowSizesAndKeys()
    {
        double width = 0, height = 0, shortHeight = 0, resetHeight = 0, left = 0, top = 0;
        bool textInside = false;
        mirltest::whenShown(QStringLiteral("Fmirl20"), [&](QWidget *w) {
            auto *e = qobject_cast<core::Fmirl20 *>(w);
            width = frame::windowWidth(e);
            height = frame::windowHeight(e);
            textInside = e->rect().contains(e->txtErreur->geometry());
            // Hiding the details shrinks the window from 6765 to 2220 twips, which gives the reset
            // below something to undo.
            QTest::mouseClick(e->btnDetails, Qt::LeftButton);
            shortHeight = frame::windowHeight(e);
            // Takes the window away from the centre, so that the key must restore the place as
            // well as the height.
            e->move(40, 700);
            QTest::keyClick(e->btnOK, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            resetHeight = frame::windowHeight(e);
            left = frame::windowLeft(e);
            top = frame::windowTop(e);
            e->reject();
        });
        showError(false);
        QCOMPARE_TWIPS(width, 10410.0);
        QCOMPARE_TWIPS(height, 6765.0);
        QVERIFY(textInside);
        QCOMPARE_TWIPS(shortHeight, 2220.0);
        QCOMPARE_TWIPS(resetHeight, 6765.0);
        // The first monitor's 1920 x 1080 pixels are 28800 x 16200 twips at 15 to the pixel.
        // Centred, the window lies at 9195 from the left and 4717.5 from the top; the fraction
        // falls within the one-pixel tolerance.
        QCOMPARE_TWIPS(left, (28800 - 10410) / 2.0);
        QCOMPARE_TWIPS(top, (16200 - 6765) / 2.0);
    }

    void errorWindowPrintsThroughThePrinter()
    {
        // The printer is shared by the whole program, so the output file set here is the one the
        // window's print button uses.
        frame::Printer &printer = frame::Printer::current();
        printer.setOutputFile(mirltest::programFolder() + QStringLiteral("error.pdf"));
        mirltest::whenShown(QStringLiteral("Fmirl20"), [](QWidget *w) {
            QTest::mouseClick(qobject_cast<core::Fmirl20 *>(w)->btnPrint, Qt::LeftButton);
            qobject_cast<QDialog *>(w)->reject();
        });
        showError(false);
        const auto pages = printer.pages();
        QCOMPARE(pages.size(), 1);
        QCOMPARE(pages.at(0).size(), 15); // the date, then the details but their two empty lines
        QCOMPARE(pages.at(0).at(0).fontName, QStringLiteral("Courier New"));
        QCOMPARE(pages.at(0).at(0).text.size(), 16);
        QCOMPARE(pages.at(0).at(1).text, QStringLiteral("Error Details: Mirl V08.05.0303"));
        QCOMPARE(pages.at(0).at(1).rect.top(), printer.TextHeight());
        QCOMPARE(pages.at(0).at(2).text, QStringLiteral("Windows      : "));
        // Entry 2 stands at three line heights and not two: an empty line moves the position down
        // but leaves no entry of its own.
        QCOMPARE(pages.at(0).at(2).rect.top(), 3 * printer.TextHeight());
        QVERIFY(QFile::exists(mirltest::programFolder() + QStringLiteral("error.pdf")));
    }

    void errorWindowPrintFailureIsShown()
    {
        // Neither folder exists in a fresh program folder, so the output file cannot be created
        // and printing fails.
        frame::Printer::current().setOutputFile(mirltest::programFolder() +
                                                QStringLiteral("missing/folder/error.pdf"));
        mirltest::whenShown(QStringLiteral("Fmirl20"), [](QWidget *w) {
            QTest::mouseClick(qobject_cast<core::Fmirl20 *>(w)->btnPrint, Qt::LeftButton);
            qobject_cast<QDialog *>(w)->reject();
        });
        // Fatal this time, to show that the print failure does not take the place of the error
        // being shown.
        showError(true);
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{QStringLiteral("Impression impossible : Printer error")});
        // The error shown is still the fatal one: closing its window ends the program.
        QCOMPARE(mirltest::endProgramCount(), 1);
    }

    void mainWindowKeepsItsPlaceAndSize()
    {
        // A background picture larger than the window does not widen it.
        core::MainBmpPath = core::AppDir + QStringLiteral("Images/CHATEAU.JPG");
        {
            // The inner block destroys the first window before the stored values are read and a
            // second window is built.
            mainwin::Fmirl1 w;
            // The height is already stored after construction, before the window is shown or
            // closed.
            QCOMPARE(core::SettingGetDirect(QStringLiteral("Fmirl1H"), QString()), QStringLiteral("6705"));
            frametest::showAndWait(&w);
            QCOMPARE_TWIPS(frame::windowWidth(&w), 11955.0);
            QCOMPARE_TWIPS(frame::windowHeight(&w), 6705.0);
            QCOMPARE_TWIPS(frame::windowLeft(&w), (28800 - 11955) / 2.0);
            frame::setWindowWidth(&w, 15000);
            // 100 and 60 pixels are 1500 and 900 twips, the values looked for once the window is
            // closed and reopened.
            w.move(100, 60);
            w.close();
        }
        QCOMPARE(core::SettingGetDirect(QStringLiteral("Fmirl1W"), QString()), QStringLiteral("15000"));
        QCOMPARE(core::SettingGetDirect(QStringLiteral("Fmirl1Left"), QString()), QStringLiteral("1500"));
        // Altered by hand between the two windows. The second one still opens 6705 high, while its
        // width and place come from the settings.
        core::SettingSave(QStringLiteral("Fmirl1H"), QStringLiteral("5000"));
        mainwin::Fmirl1 again;
        frametest::showAndWait(&again);
        QCOMPARE_TWIPS(frame::windowWidth(&again), 15000.0);
        QCOMPARE_TWIPS(frame::windowHeight(&again), 6705.0);
        QCOMPARE_TWIPS(frame::windowLeft(&again), 1500.0);
        QCOMPARE_TWIPS(frame::windowTop(&again), 900.0);
    }
};

MIRL_TEST_CLASS(TestFramedWindows)
#include "framed_windows_test.moc"
