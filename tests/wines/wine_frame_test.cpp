// The frame of the three wine windows: their own size, picture, settings, help contexts,
// title colours and mouse forwarding.

#include "wine_fixture.h"

#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "ui/frame/frame.h"
#include "ui/frame/window_geometry.h"
#include "windows/wines/grape_mix_window.h"
#include "windows/wines/wine_creation_window.h"
#include "windows/wines/wine_modification_window.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <memory>

using namespace winetest;

// The three windows share one frame, so most tests run once per window by name, with make
// preparing what each one reads on opening. Sizes and positions are in twips, 15 to the pixel,
// while Qt's own calls such as move take pixels.
class TestWineWindowFrame : public QObject
{
    Q_OBJECT

    Place place;
    qint32 wine = 0;
    qint32 line = 0;

    // The records have to be ready before the constructor runs, so each branch prepares first and
    // builds afterwards.
    std::unique_ptr<wines::WineWindow> make(const QString &name)
    {
        if (name == QLatin1String("Fmirl2A")) {
            prepareNewWine(QStringLiteral("Clos Neuf"), place, kRed);
            return std::make_unique<wines::Fmirl2A>();
        }
        if (name == QLatin1String("Fmirl2B")) {
            prepareWine(wine);
            return std::make_unique<wines::Fmirl2B>();
        }
        // The grape-mix window starts from a stock line and not from a prepared wine. Any name
        // other than the two above ends up here.
        core::PickSol = line;
        return std::make_unique<wines::Fmirl2C>();
    }

    // Not a slot, so Qt Test does not run it as a test; the _data functions call it to share one
    // table of windows.
    static void windows()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("helpAtClosing");
        QTest::newRow("creation") << "Fmirl2A" << 1015;
        QTest::newRow("modification") << "Fmirl2B" << 1016;
        QTest::newRow("grape mix") << "Fmirl2C" << 1016;
    }

private Q_SLOTS:
    void init()
    {
        // The order follows the ids: the wine needs the place, and the stock line needs the wine.
        place = prepareCellar();
        wine = addWine(QStringLiteral("Les Tourelles"), place);
        line = addStockLine(wine, kRed, place);
    }

    void firstOpening_data() { windows(); }
    void firstOpening()
    {
        QFETCH(QString, name);
        QFETCH(int, helpAtClosing);
        {
            // The inner block destroys the window before the settings are read, so the values
            // checked are those left behind once it is gone.
            auto w = make(name);
            showActive(w.get());
            QVERIFY(near(frame::windowWidth(w.get()), 15195));
            QVERIFY(near(frame::windowHeight(w.get()), 6945));
            // With nothing stored the window is centred on the first monitor: 1920 x 1080 pixels
            // are 28800 x 16200 twips, which gives a left of 6802.5 and a top of 4627.5.
            QVERIFY(near(frame::windowLeft(w.get()), (28800 - 15195) / 2.0));
            QVERIFY(near(frame::windowTop(w.get()), (16200 - 6945) / 2.0));
            QVERIFY(w->frame->SRMin->isChecked());
            QVERIFY(!w->frame->Im1->pixmap().isNull());
            // Moved so that the stored position differs from the centred one: 90 x 15 = 1350 for
            // Top and 150 x 15 = 2250 for Left.
            w->move(150, 90);
            w->reject();
        }
        QCOMPARE(setting(name + QStringLiteral("Top")), QStringLiteral("1350"));
        QCOMPARE(setting(name + QStringLiteral("Left")), QStringLiteral("2250"));
        QCOMPARE(setting(name + QStringLiteral("W")), QStringLiteral("15195"));
        QCOMPARE(setting(name + QStringLiteral("H")), QStringLiteral("6945"));
        QCOMPARE(setting(name + QStringLiteral("SR")), QStringLiteral("6"));
        QCOMPARE(setting(name + QStringLiteral("Fond")), QStringLiteral("Images/Dozuroz.jpg"));
        QCOMPARE(setting(name + QStringLiteral("Coul")), QStringLiteral("0"));
        QCOMPARE(core::HelpCtx, helpAtClosing);
    }

    void storedValuesBelowTheDefault_data() { windows(); }
    void storedValuesBelowTheDefault()
    {
        QFETCH(QString, name);
        // Stored before the window is built. Height and width are below its own 6945 and 15195, so
        // it has to open at its own size and not at the stored one.
        core::SettingSave(name + QStringLiteral("H"), QStringLiteral("5000"));
        core::SettingSave(name + QStringLiteral("W"), QStringLiteral("9000"));
        core::SettingSave(name + QStringLiteral("SR"), QStringLiteral("6"));
        // A position left of the screen is brought back to 0. The tolerance of 15 twips is far
        // below 300, so the stored value cannot pass by accident.
        core::SettingSave(name + QStringLiteral("Left"), QStringLiteral("-300"));
        core::SettingSave(name + QStringLiteral("Top"), QStringLiteral("600"));
        auto w = make(name);
        showActive(w.get());
        QVERIFY(near(frame::windowWidth(w.get()), 15195));
        QVERIFY(near(frame::windowHeight(w.get()), 6945));
        QVERIFY(near(frame::windowLeft(w.get()), 0));
    }

    // The title colour reaches the title list's text in the modification window.
    void titleColourOfTheTitleList()
    {
        // Stored colours have red in the lowest byte, so 255 is pure red and not blue.
        core::SettingSave(QStringLiteral("Fmirl2BCoul"), QStringLiteral("255"));
        auto w = make(QStringLiteral("Fmirl2B"));
        // The cast holds because make returns an Fmirl2B for this name.
        auto *modification = static_cast<wines::Fmirl2B *>(w.get());
        QCOMPARE(modification->cmbTit->palette().color(QPalette::Text), QColor(Qt::red));
        // An ordinary label keeps its black text, which shows that the colour is not applied to
        // the window as a whole.
        QCOMPARE(modification->lblPays->palette().color(QPalette::WindowText), QColor(Qt::black));
        // A colour chosen in the open window has to take effect at once, without opening it again.
        w->frame->bgdColour_Click(QStringLiteral("0"));
        QCOMPARE(modification->cmbTit->palette().color(QPalette::Text), QColor(Qt::black));
    }

    // A right click on a caption opens the background menu; on the sparkling check of the
    // grape-mix window it does not.
    void rightClicks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("menu");
        QTest::newRow("grape mix, caption") << "Fmirl2C"
                                            << "lblTPays" << true;
        QTest::newRow("grape mix, sparkling label") << "Fmirl2C"
                                                    << "lblChkEff" << false;
        QTest::newRow("grape mix, sparkling picture") << "Fmirl2C"
                                                      << "imgChkEff" << false;
        // The same picture opens the menu here, so the exception belongs to the grape-mix window
        // and not to the sparkling check as such.
        QTest::newRow("modification, sparkling picture") << "Fmirl2B"
                                                         << "imgChkEff" << true;
        QTest::newRow("creation, grape label") << "Fmirl2A"
                                               << "lblPC(0)" << true;
    }
    void rightClicks()
    {
        QFETCH(QString, name);
        QFETCH(QString, control);
        QFETCH(bool, menu);
        auto w = make(name);
        showActive(w.get());
        auto *target = w->findChild<QWidget *>(control);
        QVERIFY(target);
        // The target may be hidden, as the label of a grape row is while the row is unused, and it
        // has to be visible to be clicked like the others.
        target->show();
        // Read before the click because a right click, with or without a menu, must never change
        // the check.
        const bool sparkling = w->sparkling();
        QTest::mouseClick(target, Qt::RightButton, {}, QPoint(2, 2));
        QCOMPARE(w->frame->PopMnu2->isVisible(), menu);
        // An open popup menu grabs the mouse, so it is put away before the window goes.
        w->frame->PopMnu2->hide();
        QCOMPARE(w->sparkling(), sparkling);
    }
};
MIRL_TEST_CLASS(TestWineWindowFrame)

#include "wine_frame_test.moc"
