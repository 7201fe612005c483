// The backup prompt's message labels: dark red over its own picture and on the plain
// background chosen from its menu, never black over a picture; and the maker's logo that
// hands its presses on to the background.

#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/settings.h"
#include "windows/backup/backup_prompt.h"

#include <QAction>
#include <QColorDialog>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <memory>

// Stores a background and a title colour, opens the prompt on them, may then pick another
// background by mouse clicks through its menus, and reads the resulting text colours from the
// labels' palettes. The settings must be saved before the window opens, because the expected
// colours depend on what it finds stored. Other tests cover a second opening after a choice, where
// the stored value alone decides, and a press on the logo.
class TestPromptColours : public QObject
{
    Q_OBJECT

    static QColor colourOf(const QLabel *label) { return label->palette().color(QPalette::WindowText); }

    // The caller owns the window: resetting the pointer destroys it, which the reopening test does
    // before it opens a second one.
    static std::unique_ptr<backup::FmirlCQ> openPrompt()
    {
        auto w = std::make_unique<backup::FmirlCQ>();
        w->show();
        return w;
    }

    // A right click on the background, then the background menu's entry.
    static void chooseBackground(backup::FmirlCQ &w, const QString &entry)
    {
        QTest::mouseClick(w.findChild<QLabel *>(QStringLiteral("Im1")), Qt::RightButton, {}, QPoint(4, 4));
        auto *menu = w.findChild<QMenu *>(QStringLiteral("PopMnu2"));
        // A failed check in this helper returns from the helper alone; the calling test carries on
        // to its own comparisons, already marked as failed.
        QTRY_VERIFY(menu->isVisible());
        auto *backgrounds = w.findChild<QMenu *>(QStringLiteral("bgdFonds"));
        // A submenu appears in its parent as its menuAction(), so the centre of that action's
        // rectangle is where to click to open it.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(backgrounds->menuAction()).center());
        QTRY_VERIFY(backgrounds->isVisible());
        QAction *found = nullptr;
        // Entries are matched by object name, not by their visible text, so a reworded menu still
        // works; an unknown name stops at the check below instead of clicking on a null action.
        for (QAction *a : backgrounds->actions())
            if (a->objectName() == entry) found = a;
        QVERIFY2(found, qPrintable(entry));
        QTest::mouseClick(backgrounds, Qt::LeftButton, {}, backgrounds->actionGeometry(found).center());
    }

private Q_SLOTS:
    // Qt Test runs this before every test function and every data row, so each of the eight rows
    // below gets its own setup.
    void init()
    {
        mirltest::freshProgramFolder();
        cellar::use();
        mirltest::clearShownWindows();
    }

    void messageLabels_data()
    {
        QTest::addColumn<QString>("background"); // stored; "user" is a picture of the user's
        QTest::addColumn<QString>("colour");     // stored title colour
        QTest::addColumn<QString>("action");     // a background entry, or "black" chosen
        QTest::addColumn<QColor>("messages");
        QTest::addColumn<QColor>("formName");
        const QColor darkRed(128, 0, 0), blue(0, 0, 255);
        QTest::newRow("own picture") << "Images/Dozuroz.jpg"
                                     << "0"
                                     << "" << darkRed << darkRed;
        // The stored colour holds blue in its high byte: 16711680 is 255 * 65536, thus QColor(0,
        // 0, 255). Over the program's own picture it is ignored, while the user's picture below
        // keeps it.
        QTest::newRow("own picture, blue stored") << "Images/Dozuroz.jpg"
                                                  << "16711680"
                                                  << "" << darkRed << darkRed;
        QTest::newRow("user picture, black stored") << "user"
                                                    << "0"
                                                    << "" << darkRed << darkRed;
        QTest::newRow("user picture, blue stored") << "user"
                                                   << "16711680"
                                                   << "" << blue << blue;
        QTest::newRow("plain colour") << "V"
                                      << "0"
                                      << "" << QColor(Qt::black) << QColor(Qt::black);
        // A choice made in the open window splits the labels: the messages turn dark red, but the
        // form name stays black.
        QTest::newRow("none chosen") << "Images/Dozuroz.jpg"
                                     << "0"
                                     << "bgdNone" << darkRed << QColor(Qt::black);
        QTest::newRow("own picture chosen") << "B"
                                            << "0"
                                            << "bgdImage" << darkRed << QColor(Qt::black);
        QTest::newRow("black chosen over a picture") << "user"
                                                     << "16711680"
                                                     << "black" << darkRed << darkRed;
    }

    void messageLabels()
    {
        QFETCH(QString, background);
        QFETCH(QString, colour);
        QFETCH(QString, action);
        QFETCH(QColor, messages);
        QFETCH(QColor, formName);
        // "user" becomes a full path under the program folder, whereas the own picture is stored
        // as a relative name.
        core::SettingSave(QStringLiteral("FmirlCQFond"),
                          background == QLatin1String("user")
                              ? core::AppDir + QStringLiteral("Images/Lafite.jpg")
                              : background);
        core::SettingSave(QStringLiteral("FmirlCQCoul"), colour);
        auto w = openPrompt();
        if (action == QLatin1String("black")) {
            // Registered before the click that brings up the dialog, so that the handler is ready
            // to set black and accept it.
            mirltest::whenShown(QStringLiteral("Dial1"), [](QWidget *d) {
                auto *dialog = qobject_cast<QColorDialog *>(d);
                dialog->setCurrentColor(Qt::black);
                dialog->accept();
            });
            chooseBackground(*w, QStringLiteral("bgdCoul"));
        } else if (!action.isEmpty()) {
            chooseBackground(*w, action);
        }
        // These six labels share one expected colour; the form name is compared apart because two
        // rows give it another.
        for (QLabel *label :
             {w->lblEnreg, w->lblSession, w->lblDirMdb, w->lblSecurite, w->lblDesir, w->lblChkRap})
            QCOMPARE(colourOf(label), messages);
        QCOMPARE(colourOf(w->lblFormName), formName);
    }

    void plainBackgroundIsBlackWhenOpenedAgain()
    {
        auto w = openPrompt();
        chooseBackground(*w, QStringLiteral("bgdNone"));
        QCOMPARE(colourOf(w->lblEnreg), QColor(128, 0, 0));
        w->close();
        w.reset();
        // The fallback is an empty string, so a setting that was never stored fails here too. With
        // "0" stored, the same background that gave dark red when chosen gives black on the next
        // opening.
        QCOMPARE(core::SettingGet(QStringLiteral("FmirlCQFond"), QString()), QStringLiteral("0"));
        w = openPrompt();
        QCOMPARE(colourOf(w->lblEnreg), QColor(Qt::black));
        QCOMPARE(colourOf(w->lblDesir), QColor(Qt::black));
    }

    void logoOpensTheBackgroundMenu()
    {
        auto w = openPrompt();
        // Checks first that the logo really shows a picture; the point clicked next is in the
        // logo's own coordinates.
        QVERIFY(!w->imgKDV->pixmap().isNull());
        QTest::mouseClick(w->imgKDV, Qt::RightButton, {}, QPoint(4, 4));
        QTRY_VERIFY(w->findChild<QMenu *>(QStringLiteral("PopMnu2"))->isVisible());
    }
};

// Q_OBJECT is used in a .cpp file, so the generated .moc has to be included after the class.
MIRL_TEST_CLASS(TestPromptColours)
#include "prompt_colours_test.moc"
