// The background menu: colours, the window's own picture, a picture of the user's, the
// title colour, and the labels that hand their mouse presses on to the background.

#include "frame_support.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "ui/frame/frame_flags.h"
#include "ui/frame/monitors.h"
#include "ui/frame/window_geometry.h"

#include <QAction>
#include <QColorDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

using frametest::SampleWindow;

// Drives the background menu of a SampleWindow with simulated clicks and checks the outcome in
// three places: the palettes of the controls, the frame's State and the stored settings. choose()
// is the common path into the menu. A test that expects a dialog first calls answerPictureDialog()
// or answerColourDialog(), so that the reply is waiting when the menu opens the dialog. Settings
// and picture files are prepared before the window is built, because its constructor loads the
// frame. init() renews the program folder so that no test sees another's settings.
class TestBackground : public QObject
{
    Q_OBJECT

    static QString setting(const QString &key)
    {
        // The fallback text tells a key that was not stored from one that holds an empty or zero
        // value.
        return core::SettingGetDirect(key, QStringLiteral("(none)"));
    }
    static QColor textColour(const QWidget *w) { return w->palette().color(QPalette::WindowText); }

    static void choose(SampleWindow &w, const QString &item)
    {
        // The right press is what opens the menu, and chooseMenuItem() needs it visible before it
        // clicks through bgdFonds to the item.
        QTest::mouseClick(w.frame->Im1, Qt::RightButton, {}, QPoint(4, 4));
        frametest::chooseMenuItem(w.frame->PopMnu2, {QStringLiteral("bgdFonds"), item});
    }

    // The next picture dialog chooses the file; an empty path cancels it.
    static QString *answerPictureDialog(const QString &path)
    {
        // Static because the handler fills it after this function has returned. The caller gets a
        // pointer and reads it once the dialog has been answered; a later call reuses the same
        // string.
        static QString title;
        mirltest::whenShown(QStringLiteral("Dial1"), [path](QWidget *d) {
            auto *dialog = qobject_cast<QFileDialog *>(d);
            // Read before the choice between cancelling and accepting, so the title is known in
            // both cases.
            title = dialog->windowTitle();
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            // The user types the file's path and opens it.
            auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            // fileNameEdit is the object name inside Qt's own file dialog, so this works while the
            // dialog is Qt's and not the platform's native one.
            name->setText(path);
            // accept() is protected in QFileDialog but public in QDialog. The call is virtual, so
            // the file dialog's own version still runs.
            static_cast<QDialog *>(dialog)->accept();
        });
        return &title;
    }

    static QString *answerColourDialog(const QColor &colour)
    {
        static QString title;
        // The colour dialog answers to the same object name as the picture dialog; the cast inside
        // the handler is what tells them apart.
        mirltest::whenShown(QStringLiteral("Dial1"), [colour](QWidget *d) {
            auto *dialog = qobject_cast<QColorDialog *>(d);
            title = dialog->windowTitle();
            // An invalid colour plays the part of the empty path above: it cancels the dialog.
            if (!colour.isValid()) {
                dialog->reject();
                return;
            }
            // The current colour has to be set first, since accepting the dialog makes the current
            // colour the selected one.
            dialog->setCurrentColor(colour);
            dialog->accept();
        });
        return &title;
    }

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        // Tests count the windows shown, so the record must start empty.
        mirltest::clearShownWindows();
        core::LoadSharedTexts();
    }

    // The code is the text stored in place of a picture path when the window closes. The invalid
    // QColor() of the first row means that the palette's ordinary window colour is expected.
    void colours_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("none") << "bgdNone"
                              << "0" << QColor();
        QTest::newRow("aquamarine") << "bgdAM"
                                    << "V" << QColor(127, 255, 212);
        QTest::newRow("light cyan") << "bgdLC"
                                    << "B" << QColor(224, 255, 255);
        QTest::newRow("navajo white") << "bgdNW"
                                      << "J" << QColor(255, 222, 173);
        QTest::newRow("light salmon") << "bgdLS"
                                      << "R" << QColor(255, 160, 122);
    }

    void colours()
    {
        QFETCH(QString, item);
        QFETCH(QString, code);
        QFETCH(QColor, colour);
        // Colours are stored as decimal numbers with red in the lowest byte, so 0x0000FF becomes
        // "255". It is saved before the window is built, because the constructor loads it.
        core::SettingSave(QStringLiteral("Fmirl3Coul"), QString::number(0x0000FF)); // red titles
        SampleWindow w(frametest::wideSpec());
        frametest::showAndWait(&w);
        // The titles must start red here, or turning black below would prove nothing.
        QCOMPARE(textColour(w.lblTitre), QColor(Qt::red));
        choose(w, item);
        QVERIFY(w.frame->Im1->pixmap().isNull());
        const QColor expected = colour.isValid() ? colour : QApplication::palette(&w).color(QPalette::Window);
        QCOMPARE(w.palette().color(QPalette::Window), expected);
        // No picture: list B turns black, the text box included.
        QCOMPARE(textColour(w.lblTitre), QColor(Qt::black));
        QCOMPARE(w.txtAbr->palette().color(QPalette::Text), QColor(Qt::black));
        QCOMPARE(w.frame->State.TitleColour, 0);
        // The choice is not stored while the window is open: the setting still names the default
        // picture of wideSpec(). The code appears after reject() below.
        QCOMPARE(setting(QStringLiteral("Fmirl3Fond")), QStringLiteral("Images/Dozuroz.jpg"));
        // The title colour item follows the flag at the next press.
        QTest::mouseClick(w.frame->Im1, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(!w.frame->bgdCoul->isEnabled());
        // A left press refreshes the menu's items without opening the menu.
        QVERIFY(!w.frame->PopMnu2->isVisible());
        w.reject();
        QCOMPARE(setting(QStringLiteral("Fmirl3Fond")), code);
    }

    // An OwnPictureTitleColour of -1 keeps the colour in hand, while 0 and above replace it. In
    // the last row 0x0040C0 has red 0xC0 = 192, green 0x40 = 64 and blue 0.
    void ownPictureAndTheTitleColour_data()
    {
        QTest::addColumn<int>("ownColour");
        QTest::addColumn<int>("colourAfter");
        QTest::addColumn<QColor>("titleAfter");
        QTest::newRow("title colour kept") << -1 << 0x0000FF << QColor(Qt::red);
        QTest::newRow("titles turned black") << 0 << 0 << QColor(Qt::black);
        QTest::newRow("titles in the window's colour") << 0x0040C0 << 0x0040C0 << QColor(192, 64, 0);
    }

    void ownPictureAndTheTitleColour()
    {
        QFETCH(int, ownColour);
        QFETCH(int, colourAfter);
        QFETCH(QColor, titleAfter);
        // A stored colour code makes the window open without a picture, so that the menu has to
        // bring the picture back.
        core::SettingSave(QStringLiteral("Fmirl3Fond"), QStringLiteral("V"));
        frame::FrameSpec spec = frametest::wideSpec();
        spec.OwnPictureTitleColour = ownColour;
        SampleWindow w(spec);
        frametest::showAndWait(&w);
        QVERIFY(w.frame->Im1->pixmap().isNull());
        choose(w, QStringLiteral("bgdImage"));
        // Red titles over the picture, then the own picture chosen again.
        w.frame->State.TitleColour = 0x0000FF;
        // Writing the field changes the number alone; this call carries it to the labels on the
        // title lists.
        w.frame->Couleur_Texte();
        QCOMPARE(textColour(w.lblTitre), QColor(Qt::red));
        // The second choice is the one under test: it meets red titles over a picture and must
        // apply the row's OwnPictureTitleColour.
        choose(w, QStringLiteral("bgdImage"));
        QVERIFY(!w.frame->Im1->pixmap().isNull());
        QVERIFY(w.frame->State.PictureShown);
        QCOMPARE(w.frame->State.Background, QStringLiteral("Images/Dozuroz.jpg"));
        QCOMPARE(w.frame->State.TitleColour, colourAfter);
        QCOMPARE(textColour(w.lblTitre), titleAfter);
        QTest::mouseClick(w.frame->Im1, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(w.frame->bgdCoul->isEnabled());
    }

    // A picture under the program folder is stored relative to it, one elsewhere by its full path.
    // For the first row, the program folder plus Images/Mine.jpg is stored as Images/Mine.jpg.
    void newPicture_data()
    {
        QTest::addColumn<bool>("insideProgramFolder");
        QTest::addColumn<QString>("stored"); // relative to the program folder, or "" for the full path
        QTest::newRow("inside the program folder") << true << "Images/Mine.jpg";
        QTest::newRow("elsewhere") << false << "";
    }

    void newPicture()
    {
        QFETCH(bool, insideProgramFolder);
        QFETCH(QString, stored);
        // AppDir is joined without a separator, so it has to end with a slash.
        const QString folder = insideProgramFolder ? core::AppDir + QStringLiteral("Images/")
                                                   : QDir::tempPath() + QStringLiteral("/mirl-pictures/");
        QDir().mkpath(folder);
        const QString file = folder + QStringLiteral("Mine.jpg");
        // QFile::copy() refuses to overwrite, and the temporary folder may still hold the picture
        // of an earlier run.
        QFile::remove(file);
        QVERIFY(QFile::copy(core::AppDir + QStringLiteral("Images/Vezodeva.jpg"), file));
        core::SettingSave(QStringLiteral("Fmirl3Coul"), QString::number(0x0000FF));
        SampleWindow w(frametest::wideSpec());
        frametest::showAndWait(&w);
        // The answer is set up before the menu item is chosen, because that choice opens the
        // dialog.
        const QString *title = answerPictureDialog(file);
        choose(w, QStringLiteral("bgdNou"));
        QCOMPARE(*title, QStringLiteral("Mirl V08.05  Choisir une image de fond"));
        const QString expected = stored.isEmpty() ? file : stored;
        // Stored at once, before the window closes.
        QCOMPARE(setting(QStringLiteral("Fmirl3Fond")), expected);
        QCOMPARE(w.frame->State.Background, expected);
        // Equal sizes show that the picture is held at its own size, not scaled to the window.
        QCOMPARE(w.frame->Im1->pixmap().size(), QPixmap(file).size());
        // A new picture turns the titles black.
        QCOMPARE(textColour(w.lblTitre), QColor(Qt::black));
        QCOMPARE(w.frame->State.TitleColour, 0);
        w.reject();
        // A second window reads the stored path back, which proves that the relative form can be
        // resolved again. It need not be shown, as the constructor has already loaded the picture.
        SampleWindow again(frametest::wideSpec());
        QVERIFY(!again.frame->Im1->pixmap().isNull());
        QVERIFY(again.frame->State.PictureShown);
    }

    void cancelledDialogsChangeNothing()
    {
        SampleWindow w(frametest::wideSpec());
        frametest::showAndWait(&w);
        // A pixmap's cache key changes when its content is replaced, so an equal key means the
        // very same picture, not merely one that looks alike.
        const qint64 pictureKey = w.frame->Im1->pixmap().cacheKey();
        answerPictureDialog(QString());
        choose(w, QStringLiteral("bgdNou"));
        QCOMPARE(w.frame->Im1->pixmap().cacheKey(), pictureKey);
        answerColourDialog(QColor());
        choose(w, QStringLiteral("bgdCoul"));
        QCOMPARE(w.frame->State.TitleColour, 0);
        // The value is "0" and not the fallback, so the key exists although no colour was
        // accepted.
        QCOMPARE(setting(QStringLiteral("Fmirl3Coul")), QStringLiteral("0"));
        QCOMPARE(setting(QStringLiteral("Fmirl3Fond")), QStringLiteral("Images/Dozuroz.jpg"));
    }

    // The name ends in .jpg but the content is plain text, so the failure comes from reading the
    // picture and not from a missing file.
    void fileThatIsNoPictureIsReported()
    {
        const QString file = core::AppDir + QStringLiteral("notes.jpg");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
        f.close();
        SampleWindow w(frametest::wideSpec());
        frametest::showAndWait(&w);
        answerPictureDialog(file);
        choose(w, QStringLiteral("bgdNou"));
        QCOMPARE(mirltest::shownWindows().size(), 2);
        QCOMPARE(mirltest::shownWindows().last().name, QStringLiteral("Fmirl20"));
        // The error carries the menu handler's name and, as its label, the path of the file that
        // could not be read.
        QCOMPARE(core::ErrProcName, QStringLiteral("bgdNou_Click"));
        QCOMPARE(core::ErrLabel, file);
        // The former picture, the State and the setting must all survive the failed attempt.
        QVERIFY(!w.frame->Im1->pixmap().isNull());
        QCOMPARE(w.frame->State.Background, QStringLiteral("Images/Dozuroz.jpg"));
        QCOMPARE(setting(QStringLiteral("Fmirl3Fond")), QStringLiteral("Images/Dozuroz.jpg"));
    }

    // The gap is inserted after the blank that already follows the version: an empty gap leaves
    // one blank, a gap of one blank gives two.
    void titleColour_data()
    {
        QTest::addColumn<QString>("gap");
        QTest::addColumn<QString>("title");
        QTest::newRow("one blank") << QString() << QStringLiteral("Mirl V08.05 Couleur des titres");
        QTest::newRow("two blanks") << QStringLiteral(" ")
                                    << QStringLiteral("Mirl V08.05  Couleur des titres");
    }

    void titleColour()
    {
        QFETCH(QString, gap);
        QFETCH(QString, title);
        frame::FrameSpec spec = frametest::wideSpec();
        spec.ColourTitleGap = gap;
        SampleWindow w(spec);
        frametest::showAndWait(&w);
        const QString *shownTitle = answerColourDialog(QColor(0, 128, 255));
        choose(w, QStringLiteral("bgdCoul"));
        QCOMPARE(*shownTitle, title);
        QCOMPARE(textColour(w.lblTitre), QColor(0, 128, 255));
        QCOMPARE(textColour(w.lblFormName), QColor(0, 128, 255));
        // Controls on neither list keep their colour.
        QCOMPARE(textColour(w.lblPays), QApplication::palette(w.lblPays).color(QPalette::WindowText));
        // Red is the lowest byte: 0, 128, 255 becomes 0xFF8000, stored as "16744448". The window
        // is still open, so the colour is stored at once.
        QCOMPARE(setting(QStringLiteral("Fmirl3Coul")), QString::number(0xFF8000));
    }

    void missingPictureLeavesTheFlag()
    {
        core::SettingSave(QStringLiteral("Fmirl3Fond"), QStringLiteral("Images/Gone.jpg"));
        SampleWindow w(frametest::wideSpec());
        frametest::showAndWait(&w);
        QVERIFY(w.frame->Im1->pixmap().isNull());
        // The flag says that a picture is set, not that one was loaded. It stays true with an
        // empty pixmap, and the title colour item follows the flag.
        QVERIFY(w.frame->State.PictureShown);
        QTest::mouseClick(w.frame->Im1, Qt::LeftButton, {}, QPoint(4, 4));
        QVERIFY(w.frame->bgdCoul->isEnabled());
        // A colour chosen then is stored, while list B stays black.
        answerColourDialog(QColor(Qt::red));
        choose(w, QStringLiteral("bgdCoul"));
        QCOMPARE(setting(QStringLiteral("Fmirl3Coul")), QString::number(0x0000FF));
        QCOMPARE(textColour(w.lblTitre), QColor(Qt::black));
    }

    void noImagesFolderDisablesTheOwnPicture()
    {
        // The folder has to go before the window is built, since the item's state is checked
        // straight after construction, without showing the window or opening the menu.
        QVERIFY(QDir(core::AppDir + QStringLiteral("Images")).removeRecursively());
        SampleWindow w(frametest::wideSpec());
        QVERIFY(!w.frame->bgdImage->isEnabled());
        QVERIFY(w.frame->State.PictureShown);
        QVERIFY(w.frame->Im1->pixmap().isNull());
    }

    // Controls are named by object name and looked up in the window. lblSolde is the
    // counter-example: SampleWindow leaves it out of forwardMouseFrom().
    void pressesOpenTheMenuAtThePointer_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("opens");
        QTest::newRow("right, background") << "Im1" << int(Qt::RightButton) << true;
        QTest::newRow("right, forwarding label") << "lblLib" << int(Qt::RightButton) << true;
        QTest::newRow("right, form-name label") << "lblFormName" << int(Qt::RightButton) << true;
        QTest::newRow("middle, forwarding label") << "lblLib" << int(Qt::MiddleButton) << false;
        QTest::newRow("right, label that hands nothing on") << "lblSolde" << int(Qt::RightButton) << false;
    }

    void pressesOpenTheMenuAtThePointer()
    {
        QFETCH(QString, control);
        QFETCH(int, button);
        QFETCH(bool, opens);
        SampleWindow w(frametest::wideSpec());
        frametest::showAndWait(&w);
        // After a zoom level has moved the labels too.
        w.frame->SR_Click(2);
        auto *c = w.findChild<QWidget *>(control);
        const QPoint at(6, 4);
        QTest::mouseClick(c, Qt::MouseButton(button), {}, at);
        if (!opens) {
            // An absent menu gives nothing to wait for, so events run for 20 ms to give a wrongly
            // opened one time to appear.
            QTest::qWait(20);
            QVERIFY(!w.frame->PopMnu2->isVisible());
            return;
        }
        QTRY_VERIFY(w.frame->PopMnu2->isVisible());
        // The press is given in the label's own coordinates. The menu must open at that point on
        // the screen, not at (6, 4) of the window or the background.
        QCOMPARE(w.frame->PopMnu2->pos(), c->mapToGlobal(at));
        // Closes the popup so that it is not still open when the window is destroyed.
        QTest::keyClick(w.frame->PopMnu2, Qt::Key_Escape);
    }
};

MIRL_TEST_CLASS(TestBackground)
#include "background_test.moc"
