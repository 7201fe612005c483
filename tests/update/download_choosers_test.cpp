// The choosers of the downloads and the offer of the missing help file: what each hands to
// its download window, the languages offered, and the answer the offer keeps in QHelp.

#include "support/local_site.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/update/update_state.h"
#include "windows/table/window_table.h"
#include "windows/update/download_choosers.h"
#include "windows/update/help_offer_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace update;

namespace {

// Picks the entry of a drop-down list with the keyboard, as a user does.
void choose(QComboBox *box, int row)
{
    box->setFocus();
    // The start row is read once and Down is pressed for the difference: a box with nothing chosen
    // is at -1, so row 0 takes one press and row 1 takes two. A row at or above the current one
    // gets no press, so this helper only moves downwards.
    for (int i = box->currentIndex(); i < row; ++i)
        QTest::keyClick(box, Qt::Key_Down);
}

} // namespace

// Checks what the chooser windows pass on through globals such as core::DownloadKind,
// core::HelpDownloadFile and ManualFile. init replaces the openers of FDwld02 and FDwld04 with a
// counter, so a chooser's click stops at the hand-over and downloads_ tells how many windows would
// have opened; cleanup puts the real openers back. The offer of the help file does not go through
// those openers and makes a real transfer from a local site.
class TestDownloadChoosers : public QObject
{
    Q_OBJECT

    int downloads_ = 0;

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        mirltest::clearShownWindows();
        downloads_ = 0;
        for (const char *name : {"FDwld02", "FDwld04"})
            mainwin::replaceWindow(QLatin1String(name), [this] { ++downloads_; });
    }
    void cleanup() { mainwin::resetWindowOpeners(); }

    void helpChooserOffersOnlyTheLanguagesWhoseVersionAnswers()
    {
        // Each answer tries one reason to accept or refuse a language: a plain number, a page in
        // place of a version, a number after a space, a good number with status 404, no answer at
        // all, and a date with a time. Only the first and the last are accepted.
        mirltest::LocalSite site;
        site.serve(QStringLiteral("update/helpfr.ver"), "2.1");
        site.serve(QStringLiteral("update/helpen.ver"), "<html>Not here</html>");
        site.serve(QStringLiteral("update/helpsp.ver"), " 3");
        site.serve(QStringLiteral("update/helpge.ver"), "4", 404);
        site.hang(QStringLiteral("update/helpit.ver"));
        site.serve(QStringLiteral("update/helpca.ver"), "20260101 10:00");
        core::UpdateSiteBase = site.base();

        FDwldA3 window;
        window.show();
        // The window is usable while the version files are asked for.
        QVERIFY(window.btnFermer->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(window.languages.at(0)->isEnabled() && window.languages.at(7)->isEnabled(),
                                 10000);
        // Requests are counted, not answers, because the hung one never gets an answer. Waiting
        // for all 8 makes sure that the languages expected to stay disabled have been asked for
        // too.
        QTRY_COMPARE(site.requests().size(), 8);
        QStringList enabled;
        for (QLabel *l : window.languages)
            if (l->isEnabled()) enabled << l->objectName();
        QCOMPARE(enabled, QStringList({QStringLiteral("lblHlpFr"), QStringLiteral("lblHlpCa")}));

        QTest::mouseClick(window.languages.at(2), Qt::LeftButton); // disabled: nothing
        QCOMPARE(downloads_, 0);
        QTest::mouseClick(window.languages.at(0), Qt::LeftButton);
        QCOMPARE(downloads_, 1);
        QCOMPARE(core::HelpDownloadFile, QStringLiteral("mirlfr.html"));
        QCOMPARE(DownloadHelpText, QStringLiteral("en français."));
        QCOMPARE(core::DownloadKind, QStringLiteral("Help"));
        // Another language without reopening.
        QTest::mouseClick(window.languages.at(7), Qt::LeftButton);
        // The file name follows the language clicked last, so the second choice must replace
        // mirlfr.html from the first.
        QCOMPARE(core::HelpDownloadFile, QStringLiteral("mirlca.html"));
        QCOMPARE(downloads_, 2);
    }

    void languageChooserNamesTheFileOfTheLanguage()
    {
        FDwldA2 window;
        window.show();
        QCOMPARE(window.cmbLangue->count(), 8);
        QVERIFY(!window.btnValider->isEnabled());
        // The list shows the languages in French while the file carries the English name: the
        // entry Espagnol gives Spanish.lang.
        choose(window.cmbLangue, 1);
        QCOMPARE(window.cmbLangue->currentText(), QStringLiteral("Espagnol"));
        QVERIFY(window.btnValider->isEnabled());
        QTest::mouseClick(window.btnValider, Qt::LeftButton);
        QCOMPARE(core::LangDownloadFile, QStringLiteral("Spanish.lang"));
        QCOMPARE(core::DownloadKind, QStringLiteral("Lang"));
        // The chooser stays open and usable after a choice, so a second click opens a second
        // download and the count reaches 2.
        QTest::mouseClick(window.btnValider, Qt::LeftButton);
        QCOMPARE(downloads_, 2);
    }

    void manualChooserComposesTheFileName()
    {
        FDwldA4 window;
        window.show();
        QCOMPARE(window.cmbFormat->count(), 3);
        QVERIFY(!window.btnValider->isEnabled());
        // A type chosen first names nothing yet.
        choose(window.cmbType, 1);
        QVERIFY(window.lblNomFic->text().isEmpty());
        // The name grows with the choices: type and language give manuelfr, and the format then
        // completes it to manuelfr_a5_a4.docx. The button stays disabled at the start because a
        // partial name cannot be fetched.
        choose(window.cmbLangue, 0);
        QCOMPARE(window.lblLangMan->text(), QStringLiteral("Français"));
        QCOMPARE(window.lblNomFic->text(), QStringLiteral("manuelfr"));
        choose(window.cmbFormat, 2);
        QCOMPARE(window.lblNomFic->text(), QStringLiteral("manuelfr_a5_a4.docx"));
        QVERIFY(window.btnValider->isEnabled());
        QTest::mouseClick(window.btnValider, Qt::LeftButton);
        QCOMPARE(downloads_, 1);
        QCOMPARE(ManualFile, QStringLiteral("manuelfr_a5_a4.docx"));
        QCOMPARE(ManualTitle, QStringLiteral("en Français"));
    }

    // How the offer of the help file is left, and the setting QHelp it leaves.
    void helpOfferKeepsTheAnswer_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("qhelp");
        // QHelp 1 means that the offer is not to be made again, 0 that it is. Only closing the
        // window with the box left empty keeps it at 0; refusing, ticking the box or downloading
        // the file all store 1.
        QTest::newRow("No") << "no"
                            << "1";
        QTest::newRow("box ticked, close box") << "ticked"
                                               << "1";
        QTest::newRow("box empty, close box") << "empty"
                                              << "0";
        QTest::newRow("Yes, then close") << "yes"
                                         << "1";
    }
    void helpOfferKeepsTheAnswer()
    {
        QFETCH(QString, how);
        QFETCH(QString, qhelp);
        const QByteArray page = "<!DOCTYPE html>\n<html><body>Aide</body></html>\n";
        mirltest::LocalSite site;
        site.serve(QStringLiteral("update/mirlfr.html"), page);
        core::UpdateSiteBase = site.base();
        core::HelpCheckOn = true;
        // The file is removed first, so a page found after Yes can only have come from the
        // download.
        QFile::remove(core::AppDir + QStringLiteral("mirlfr.html"));

        Fmirl10 window;
        window.show();
        QVERIFY(window.btnOUI->isEnabled());
        if (how == QLatin1String("no")) {
            QTest::mouseClick(window.btnNON, Qt::LeftButton);
        } else if (how == QLatin1String("yes")) {
            QTest::mouseClick(window.btnOUI, Qt::LeftButton);
            QTRY_COMPARE_WITH_TIMEOUT(window.lblHlpMes->text(),
                                      QStringLiteral("Le téléchargement du fichier d'aide est terminé."),
                                      10000);
            QCOMPARE(mirltest::readFile(core::AppDir + QStringLiteral("mirlfr.html")), page);
            QCOMPARE(window.windowTitle(), QStringLiteral("100% effectué"));
            // Once the transfer is over, the No button serves to leave the window, and the stored
            // answer is still that of Yes.
            QTest::mouseClick(window.btnNON, Qt::LeftButton);
        } else {
            if (how == QLatin1String("ticked")) QTest::mouseClick(window.imgChkRap, Qt::LeftButton);
            window.close();
        }
        QVERIFY(!window.isVisible());
        QCOMPARE(core::SettingGetDirect(QStringLiteral("QHelp"), QString()), qhelp);
        // The flag in memory has to agree with the stored setting: HelpCheckOn stays true only
        // when QHelp is 0.
        QCOMPARE(core::HelpCheckOn, qhelp == QLatin1String("0"));
    }
};
MIRL_TEST_CLASS(TestDownloadChoosers)

#include "download_choosers_test.moc"
