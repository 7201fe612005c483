// The frame of the update and download windows: each opens at its own size, keeps the place
// and zoom level the user gave it under its own keys, and shows its tips as the options ask.

#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/update/update_state.h"
#include "ui/frame/frame.h"
#include "ui/frame/tool_tips.h"
#include "ui/frame/window_geometry.h"
#include "windows/update/download_choosers.h"
#include "windows/update/download_window.h"
#include "windows/update/help_offer_window.h"
#include "windows/update/program_versions_window.h"
#include "windows/update/update_check_window.h"
#include "windows/update/update_window.h"

#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <memory>

using namespace update;

namespace {

// The window as its opener shows it: "FDwld02" fetches a language file, "FDwld02 help" a
// help file.
std::unique_ptr<QDialog> makeWindow(const QString &name)
{
    // The name doubles as the prefix of the window's settings keys. Globals that describe a
    // download are set before the window is constructed, so it finds them ready.
    if (name == QLatin1String("FDwld01")) return std::make_unique<FDwld01>();
    if (name.startsWith(QLatin1String("FDwld02"))) {
        // Both file names are set either way; DownloadKind alone tells the window which of them
        // applies.
        const bool help = name.endsWith(QLatin1String("help"));
        core::DownloadKind = help ? QStringLiteral("Help") : QStringLiteral("Lang");
        core::LangDownloadFile = QStringLiteral("german.lang");
        core::HelpDownloadFile = QStringLiteral("mirlge.html");
        return std::make_unique<FDwld02>();
    }
    if (name == QLatin1String("FDwld04")) {
        ManualFile = QStringLiteral("manuelfr_a4.pdf");
        return std::make_unique<FDwld04>();
    }
    if (name == QLatin1String("Fmirl10")) return std::make_unique<Fmirl10>();
    if (name == QLatin1String("FDwldA1")) return std::make_unique<FDwldA1>();
    if (name == QLatin1String("FDwldA2")) return std::make_unique<FDwldA2>();
    if (name == QLatin1String("FDwldA3")) return std::make_unique<FDwldA3>();
    if (name == QLatin1String("FDwldA4")) return std::make_unique<FDwldA4>();
    // Any name not matched above ends up here, so a misspelt row would silently test FmirlS.
    return std::make_unique<FmirlS>();
}

// Sizes and places are in units of 15 to the pixel, as a move to x = 100 being stored as 1500
// shows. The tolerance is therefore one pixel, which absorbs the rounding to whole pixels.
bool near(double actual, double expected)
{
    return qAbs(actual - expected) <= 15;
}

} // namespace

// Puts the update and download windows through the same three tests; what differs between them
// stands in the data rows.
class TestUpdateFrames : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        mirltest::clearShownWindows();
        core::UpdateSiteBase.clear();
        // The close buttons' caption and tip are the texts shared by every window.
        core::ClearSharedTexts();
        core::LoadSharedTexts();
    }

    // The key words differ by window: FDwld01 stores its size under FDwld01Width and
    // FDwld01Height, FDwld02 under FDwld02W and FDwld02H. A size of 9150 by 5505 units is 610 by
    // 367 pixels.
    void keepsThePlaceAndZoomTheUserGaveIt_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("widthKey");
        QTest::addColumn<QString>("heightKey");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("closeButton");
        const QString dozuroz = QStringLiteral("Images/Dozuroz.jpg");
        QTest::newRow("update") << "FDwld01"
                                << "Width"
                                << "Height" << 9150 << 5505 << dozuroz << "btnExit";
        QTest::newRow("language file") << "FDwld02"
                                       << "W"
                                       << "H" << 9150 << 5505 << dozuroz << "btnExit";
        QTest::newRow("manual") << "FDwld04"
                                << "W"
                                << "H" << 9150 << 5505 << dozuroz << "btnExit";
        QTest::newRow("help offer") << "Fmirl10"
                                    << "W"
                                    << "H" << 7365 << 3855 << dozuroz << "btnNON";
        QTest::newRow("update check") << "FDwldA1"
                                      << "W"
                                      << "H" << 9060 << 4650 << dozuroz << "btnFermer";
        QTest::newRow("earlier versions") << "FmirlS"
                                          << "Width"
                                          << "Height" << 8730 << 6510 << "Images/Veverore.jpg"
                                          << "btnExit";
        QTest::newRow("language chooser") << "FDwldA2"
                                          << "W"
                                          << "H" << 10485 << 5430 << dozuroz << "btnFermer";
        QTest::newRow("help chooser") << "FDwldA3"
                                      << "W"
                                      << "H" << 7560 << 4830 << "Images/Vezodeva.jpg"
                                      << "btnFermer";
        QTest::newRow("manual chooser") << "FDwldA4"
                                        << "W"
                                        << "H" << 10485 << 5430 << dozuroz << "btnFermer";
    }
    void keepsThePlaceAndZoomTheUserGaveIt()
    {
        QFETCH(QString, window);
        QFETCH(QString, widthKey);
        QFETCH(QString, heightKey);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QString, picture);
        QFETCH(QString, closeButton);
        const QString name = window;
        // Declared outside the block because the sizes are needed after the first window has been
        // destroyed.
        double zoomedWidth = 0, zoomedHeight = 0;
        {
            // The block ends the first window's life before the settings are read and the second
            // window is built, so the second can learn the place from the stored settings alone.
            const std::unique_ptr<QDialog> w = makeWindow(name);
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w.get()));
            // The first opening: the window's own size.
            QVERIFY2(near(frame::windowWidth(w.get()), width),
                     qPrintable(QString::number(frame::windowWidth(w.get()))));
            QVERIFY2(near(frame::windowHeight(w.get()), height),
                     qPrintable(QString::number(frame::windowHeight(w.get()))));
            // The user enlarges it through the background menu's second zoom level, moves
            // it, then closes it.
            w->findChild<frame::Frame *>()->SR[2]->trigger();
            zoomedWidth = frame::windowWidth(w.get());
            zoomedHeight = frame::windowHeight(w.get());
            // Requires growth of more than ten pixels; if the zoom had no effect, the later size
            // checks would prove nothing.
            QVERIFY(zoomedWidth > width + 150);
            w->move(100, 60);
            // Gives the event loop time to deliver the move before the window is closed and its
            // place stored.
            QTest::qWait(20);
            // Closes through the window's own button, found by object name, because the values
            // checked below must be stored on that path.
            QTest::mouseClick(w->findChild<QPushButton *>(closeButton), Qt::LeftButton);
            QVERIFY(!w->isVisible());
        }
        // Each key is the window's name followed by a word. The fallback "(none)" tells a key that
        // was never written from one with an empty value.
        const auto stored = [&name](const QString &word) {
            return core::SettingGetDirect(name + word, QStringLiteral("(none)"));
        };
        // 100 and 60 pixels times 15. The place is compared exactly, the size through near(),
        // because the zoomed size was read back from the window.
        QCOMPARE(stored(QStringLiteral("Left")), QStringLiteral("1500"));
        QCOMPARE(stored(QStringLiteral("Top")), QStringLiteral("900"));
        QVERIFY2(near(stored(widthKey).toDouble(), zoomedWidth), qPrintable(stored(widthKey)));
        QVERIFY2(near(stored(heightKey).toDouble(), zoomedHeight), qPrintable(stored(heightKey)));
        // The zoom level chosen through SR[2] above.
        QCOMPARE(stored(QStringLiteral("SR")), QStringLiteral("2"));
        QCOMPARE(stored(QStringLiteral("Fond")), picture);
        QCOMPARE(stored(QStringLiteral("Coul")), QStringLiteral("0"));
        // Only the window's own size keys.
        const QString otherWidthKey =
            widthKey == QLatin1String("W") ? QStringLiteral("Width") : QStringLiteral("W");
        // A window that uses W must not write Width as well, and the other way round.
        QCOMPARE(stored(otherWidthKey), QStringLiteral("(none)"));

        // Opened again where the user left it, at the size the user chose.
        const std::unique_ptr<QDialog> again = makeWindow(name);
        // Shown and exposed before measuring, as the place and size count only once the window is
        // on the screen.
        again->show();
        QVERIFY(QTest::qWaitForWindowExposed(again.get()));
        QVERIFY2(near(frame::windowLeft(again.get()), 1500),
                 qPrintable(QString::number(frame::windowLeft(again.get()))));
        QVERIFY2(near(frame::windowTop(again.get()), 900),
                 qPrintable(QString::number(frame::windowTop(again.get()))));
        QVERIFY2(near(frame::windowWidth(again.get()), zoomedWidth),
                 qPrintable(QString::number(frame::windowWidth(again.get()))));
        again->reject();
    }

    // The right button on a text, or on the help offer's box, opens the background menu.
    void rightButtonOpensTheBackgroundMenu_data()
    {
        // Pairs a window with a control by object name. The rows pick texts, pictures and a tick
        // box, which could each take the click for themselves.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::newRow("help offer: the box") << "Fmirl10"
                                             << "imgChkRap";
        QTest::newRow("language file: the title") << "FDwld02"
                                                  << "lblTitre";
        QTest::newRow("earlier versions: the notice") << "FmirlS"
                                                      << "lblRetour";
        QTest::newRow("update: the logo") << "FDwld01"
                                          << "imgLogo";
        QTest::newRow("update: the download picture") << "FDwld01"
                                                      << "imgDownload";
        QTest::newRow("help chooser: the frame of the list") << "FDwldA3"
                                                             << "imgCadre";
    }
    void rightButtonOpensTheBackgroundMenu()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        const std::unique_ptr<QDialog> w = makeWindow(window);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QMenu *menu = w->findChild<frame::Frame *>()->PopMnu2;
        // Clicks near the top left corner of the control and not at its middle, which is where
        // mouseClick() would aim by default.
        QTest::mouseClick(w->findChild<QWidget *>(control), Qt::RightButton, {}, QPoint(5, 5));
        // Retries for a while, since the menu may appear only after further events have been
        // handled.
        QTRY_VERIFY(menu->isVisible());
        // An open popup menu takes the mouse and keyboard, so it is closed before the window is.
        menu->close();
        // The box keeps its tick: only the left button ticks it.
        if (auto *box = qobject_cast<QCheckBox *>(w->findChild<QWidget *>(control)))
            QVERIFY(!box->isChecked());
        w->reject();
    }

    // An empty title is a plain tip; an empty tip, none even while tips are on.
    void tipsFollowTheOptions_data()
    {
        // The title decides where the tip goes: with a title it is a balloon, without one an
        // ordinary widget tip.
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("title");
        QTest::newRow("update: details link") << "FDwld01"
                                              << "lblFeatures"
                                              << "Ouvrir la page qui décrit la nouvelle version"
                                              << "";
        QTest::newRow("update: download") << "FDwld01"
                                          << "btnDownload"
                                          << "Télécharger et installer la nouvelle version"
                                          << "Télécharger";
        QTest::newRow("language file: download") << "FDwld02"
                                                 << "btnDownload"
                                                 << "Télécharger le fichier de langue"
                                                 << "Télécharger";
        // The same window class and button as the row above; the tip changes because makeWindow()
        // sets DownloadKind to Help for this name.
        QTest::newRow("help file: download") << "FDwld02 help"
                                             << "btnDownload"
                                             << "Télécharger le fichier d'aide"
                                             << "Télécharger";
        QTest::newRow("manual: cancel") << "FDwld04"
                                        << "btnCancel"
                                        << "Arrêter le téléchargement"
                                        << "Arrêter";
        // Covers the empty tip: even with tips on, neither the widget nor the balloon may carry a
        // text.
        QTest::newRow("help offer: none") << "Fmirl10"
                                          << "btnOUI"
                                          << ""
                                          << "";
        QTest::newRow("update check: install link") << "FDwldA1"
                                                    << "lblTelInstDVers"
                                                    << "Télécharger et installer la mise à jour"
                                                    << "";
        QTest::newRow("update check: close") << "FDwldA1"
                                             << "btnFermer"
                                             << "Fermer cette fenêtre"
                                             << "Fermer";
        QTest::newRow("earlier versions: purge")
            << "FmirlS"
            << "btnPurge"
            << "Supprimer les anciennes versions en gardant les deux plus "
               "récentes"
            << "Purger";
        QTest::newRow("earlier versions: running version") << "FmirlS"
                                                           << "lblVersion"
                                                           << "Version du programme en usage"
                                                           << "";
        QTest::newRow("language chooser: list") << "FDwldA2"
                                                << "cmbLangue"
                                                << "Choisissez la langue du fichier à télécharger"
                                                << "Langue";
        QTest::newRow("help chooser: close") << "FDwldA3"
                                             << "btnFermer"
                                             << "Fermer cette fenêtre"
                                             << "Fermer";
        QTest::newRow("manual chooser: format") << "FDwldA4"
                                                << "cmbFormat"
                                                << "Choisissez le format des pages"
                                                << "Format de page";
        QTest::newRow("manual chooser: file name") << "FDwldA4"
                                                   << "lblNomFic"
                                                   << "Nom du fichier qui sera téléchargé"
                                                   << "";
    }
    void tipsFollowTheOptions()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, tip);
        QFETCH(QString, title);
        // Both settings are tried in each row, with a new window each time, because the options
        // are set before the window is built.
        for (const bool tipsOn : {true, false}) {
            core::InfoBullesOn = tipsOn;
            core::TTBalloonOn = true;
            const std::unique_ptr<QDialog> w = makeWindow(window);
            auto *c = w->findChild<QWidget *>(control);
            QVERIFY(c);
            // Null for a control without a balloon, so both the entry and its tip are tested
            // before use; a missing balloon then reads as empty strings.
            const frame::clToolTips::Entry *balloon = w->findChild<frame::Frame *>()->State.Tips->entryOf(c);
            const QString balloonTip = balloon && balloon->tip ? balloon->tip->tipText() : QString();
            const QString balloonTitle = balloon && balloon->tip ? balloon->tip->title() : QString();
            // The one condition under which a text may appear; when it is false, all three
            // comparisons below expect empty strings.
            const bool shown = tipsOn && !tip.isEmpty();
            // Exactly one place may hold the tip. "Télécharger et installer la nouvelle version"
            // has a title, so it must be in the balloon with toolTip() empty; the untitled tip of
            // lblFeatures must be the reverse.
            QCOMPARE(c->toolTip(), shown && title.isEmpty() ? tip : QString());
            QCOMPARE(balloonTip, shown && !title.isEmpty() ? tip : QString());
            // For an untitled tip the expected title is itself empty, and QString compares null
            // and empty as equal, so no separate case is needed.
            QCOMPARE(balloonTitle, shown ? title : QString());
            w->reject();
        }
    }
};
MIRL_TEST_CLASS(TestUpdateFrames)

#include "update_frames_test.moc"
