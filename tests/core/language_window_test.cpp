// The language choice window: previews, validation, missing files, and the offers of the
// update site; and the machine-translation notice window.

#include "startup_helpers.h"
#include "support/local_site.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/startup_state.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/list_fillers.h"
#include "ui/frame/table_walks.h"
#include "ui/messages/message_box.h"
#include "windows/main/language_window.h"
#include "windows/main/new_data_file_window.h"
#include "windows/main/translation_notice.h"
#include "windows/table/window_table.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace core;
using namespace startuptest;

namespace {

// Counts how often the download window would have opened. It sits at file scope because the opener
// that init() installs captures nothing, and it is set back to zero before each test.
int g_downloads = 0;

// Clicks the line of the language list as the user does.
void clickLine(FmirlP &window, int row)
{
    // The row has to exist in the list. The rectangle of the line is in viewport coordinates,
    // which is why the click goes to the viewport and not to the list itself.
    QListWidgetItem *item = window.lstLang->item(row);
    QTest::mouseClick(window.lstLang->viewport(), Qt::LeftButton, {},
                      window.lstLang->visualItemRect(item).center());
}

// Sends the plain click and then the double click, so the window handles both, as with a real
// mouse: on a missing file the message comes twice. The point is worked out once, before the first
// click, because the preview that click starts may change the texts of the lines.
void doubleClickLine(FmirlP &window, int row)
{
    const QPoint at = window.lstLang->visualItemRect(window.lstLang->item(row)).center();
    QTest::mouseClick(window.lstLang->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(window.lstLang->viewport(), Qt::LeftButton, {}, at);
}

// Rows of the list, in the order that everyLanguageFromEveryOther spells out in full: French 0,
// Spanish 1, English 2, German 3. They have to follow the window's own order.
constexpr int kFrench = 0;
constexpr int kEnglish = 2;
constexpr int kGerman = 3;

} // namespace

// Drives the real window by mouse and keyboard, then compares the globals of core that a choice
// changes (LangName, LangFile, LangSetting, DateOrder, HelpFile). French is the language in use
// unless a test calls useLanguage() first, hence the French captions expected below.
class TestFmirlP : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The globals outlive a test, so each one starts from a new program folder, no recorded
    // windows and known flags. The folder comes first, so that the shared texts are loaded with it
    // in place.
    void init()
    {
        mirltest::freshProgramFolder();
        mirltest::clearShownWindows();
        LoadSharedTexts();
        // Offline by default, so that a validation asks nothing of the update site. A test that
        // serves files turns InternetOn on itself, and MajAutoOn too when it wants the check for
        // newer files.
        InternetOn = false;
        MajAutoOn = false;
        LangFileMissing = false;
        InfoBullesOn = true;
        g_downloads = 0;
        // The download window is replaced by a counter, so that accepting an offer downloads
        // nothing. missingFileIsDownloadedThenValidated undoes this to use the real window.
        mainwin::replaceWindow(QStringLiteral("FDwld02"), [] { ++g_downloads; });
    }

    void opensOnTheLanguageInUse()
    {
        FmirlP window;
        window.show();
        QCOMPARE(window.lstLang->count(), 8);
        // The names of the languages are themselves translated: English is listed as "Anglais"
        // while French is in use, and becomes "English" once previewed.
        QCOMPARE(window.lstLang->item(kEnglish)->text(), QStringLiteral("Anglais"));
        QCOMPARE(window.lblTitre->text(), QStringLiteral("Choix de la langue"));
        QCOMPARE(window.lblTLang->text(), QStringLiteral("Langue de l'interface :"));
        QCOMPARE(window.btnValider->text(), QStringLiteral("&Valider"));
        QVERIFY(!window.btnValider->isEnabled());
        // -1 stands for no choice. The cast gives both sides the same type, which QCOMPARE
        // requires.
        QCOMPARE(window.chosenIndex(), qint16(-1));
        QCOMPARE(HelpCtx, 1103);
    }

    void nothingIsChosenBeforeAClick()
    {
        mirltest::useLanguage(QStringLiteral("English"));
        FmirlP window;
        window.show();
        // A widget reports hasFocus() only in the active window, so the check below would fail if
        // the activation were not awaited.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // The list takes the keyboard focus as the window opens or by Tab.
        window.lstLang->setFocus(Qt::TabFocusReason);
        // A Qt item view that gains the focus with no current line normally makes one current.
        // Here that must not count as a choice, so both the chosen index and the current row have
        // to stay at -1.
        QVERIFY(window.lstLang->hasFocus());
        QCOMPARE(window.chosenIndex(), qint16(-1));
        QCOMPARE(window.lstLang->currentRow(), -1);
        QCOMPARE(window.lblTitre->text(), QStringLiteral("Choice of language"));
        QVERIFY(!window.btnValider->isEnabled());
        // Return on the focused list with nothing chosen must not validate: the window stays open.
        QTest::keyClick(window.lstLang, Qt::Key_Return);
        QVERIFY(window.isVisible());
        window.reject();
        QCOMPARE(LangName, QStringLiteral("English"));
        QCOMPARE(LangFile, AppDir + QStringLiteral("English.lang"));
    }

    void previewThenCloseChangesNothing()
    {
        FmirlP window;
        window.show();
        clickLine(window, kEnglish);
        QCOMPARE(window.lblTitre->text(), QStringLiteral("Choice of language"));
        QCOMPARE(window.lstLang->item(kEnglish)->text(), QStringLiteral("English"));
        QCOMPARE(window.lstLang->currentRow(), kEnglish);
        QVERIFY(window.btnValider->isEnabled());
        // The preview reaches the texts shared by the whole program, not just the labels of this
        // window. Closing therefore has to load the former ones again, which the last comparisons
        // check.
        QCOMPARE(SharedText(QStringLiteral("MMirl20090btn")), QStringLiteral("&Close"));
        QTest::mouseClick(window.btnFermer, Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(LangFile, AppDir + QStringLiteral("French.lang"));
        QCOMPARE(LangName, QStringLiteral("French"));
        QCOMPARE(LangSetting, QStringLiteral("French"));
        QCOMPARE(SharedText(QStringLiteral("MMirl20090btn")), QStringLiteral("&Fermer"));
        QVERIFY(mirltest::shownMessages().isEmpty());
    }

    void validationSwitchesTheLanguage_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("doubleClick");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("dateOrder");
        // The date order goes with the language: "U" for English, "E" for the others. The two
        // English rows validate the language already in use, since the test starts in English; the
        // French row is a real change.
        QTest::newRow("English by the button") << kEnglish << false << "English"
                                               << "U";
        QTest::newRow("English by a double click") << kEnglish << true << "English"
                                                   << "U";
        QTest::newRow("French") << kFrench << false << "French"
                                << "E";
    }
    void validationSwitchesTheLanguage()
    {
        QFETCH(int, row);
        QFETCH(bool, doubleClick);
        QFETCH(QString, language);
        QFETCH(QString, dateOrder);
        mirltest::useLanguage(QStringLiteral("English"));
        // A value no language gives, so that the comparison below passes only if the validation
        // has set the order, even when the language stays the same.
        DateOrder = QStringLiteral("X");
        FmirlP window;
        window.show();
        // The double click validates by itself, so the button is not pressed in this case.
        if (doubleClick) {
            doubleClickLine(window, row);
        } else {
            clickLine(window, row);
            QTest::mouseClick(window.btnValider, Qt::LeftButton);
        }
        QVERIFY(!window.isVisible());
        QCOMPARE(LangName, language);
        QCOMPARE(LangSetting, language);
        QCOMPARE(LangFile, AppDir + language + QStringLiteral(".lang"));
        QCOMPARE(DateOrder, dateOrder);
        // ResString reads from the language now in use, so the expected help file is the one named
        // by the chosen language's own file.
        QCOMPARE(HelpFile, AppDir + ResString(QStringLiteral("Lang0356fic")));
        QCOMPARE(SharedText(QStringLiteral("MMirl20090btn")),
                 language == QLatin1String("English") ? QStringLiteral("&Close") : QStringLiteral("&Fermer"));
        QVERIFY(mirltest::shownMessages().isEmpty());
    }

    // A data file created empty in French holds its colours' labels in French only: once the
    // language is changed to English, its colours are listed in English.
    void theColoursOfANewDataFileComeInTheLanguageChosen()
    {
        frame::registerTableWalks();
        // Queues a click on a button for when a window shows. Both answers have to be queued
        // before MakeNewDataFile, which shows the two windows during its call and leaves the test
        // no turn to click.
        const auto answer = [](const QString &window, const QString &button) {
            mirltest::whenShown(window, [button](QWidget *w) { mirltest::clickButton(w, button); });
        };
        answer(QStringLiteral("FmirlK1"), QStringLiteral("btnVide"));
        answer(QStringLiteral("FmirlK"), QStringLiteral("btnEuro"));
        QVERIFY(mainwin::MakeNewDataFile(AppDir + QStringLiteral("cave.mdb")));
        // Fills the list anew at each call, so the second comparison sees what the change of
        // language did to the data file and not an earlier copy.
        const auto colours = [] {
            QStringList out;
            for (const db::PickItem &item : db::FillCategCombo().items)
                out.append(item.label.trimmed());
            return out;
        };
        QCOMPARE(colours(), (QStringList{"Rouge", "Blanc", "Rosé"}));
        FmirlP window;
        window.show();
        clickLine(window, kEnglish);
        QTest::mouseClick(window.btnValider, Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(LangName, QStringLiteral("English"));
        // "Rosé" reads the same in both languages, so it is the first two colours that prove the
        // change.
        QCOMPARE(colours(), (QStringList{"Red", "White", "Rosé"}));
    }

    // Every shipped language is previewed, then validated, from every other.
    void everyLanguageFromEveryOther_data()
    {
        // The languages come from the source folder, and each ordered pair of different ones makes
        // a row: eight languages give 8 x 7 = 56 rows.
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        const QStringList languages =
            QDir(QStringLiteral(MIRL_SOURCE_DIR "/data/lang")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &from : languages) {
            for (const QString &to : languages) {
                if (from != to) QTest::addRow("%s to %s", qPrintable(from), qPrintable(to)) << from << to;
            }
        }
    }
    void everyLanguageFromEveryOther()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        // The row of each language in the window's list. A language added to data/lang needs its
        // place here too: indexOf gives -1 for one that is absent, and no line could be clicked.
        static const QStringList order = {"French", "Spanish",    "English", "German",
                                          "Dutch",  "Portuguese", "Italian", "Catalan"};
        QString title;
        // The expected title is read straight from the target's file before the window exists, so
        // it does not depend on what the window loads.
        QVERIFY(readProfileString(AppDir + to + QStringLiteral(".lang"), QStringLiteral("FmirlP"),
                                  QStringLiteral("1620lab"), &title));
        mirltest::useLanguage(from);
        FmirlP window;
        window.show();
        clickLine(window, int(order.indexOf(to)));
        QCOMPARE(window.lblTitre->text(), title);
        QVERIFY(window.btnValider->isEnabled());
        QTest::mouseClick(window.btnValider, Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(LangName, to);
        QCOMPARE(LangFile, AppDir + to + QStringLiteral(".lang"));
        QCOMPARE(DateOrder, to == QLatin1String("English") ? QStringLiteral("U") : QStringLiteral("E"));
        QVERIFY2(mirltest::shownMessages().isEmpty(), qPrintable(mirltest::shownMessages().join(u'\n')));
    }

    void missingFileIsPreviewedNorValidated()
    {
        // German's file is not installed in this program folder.
        QVERIFY(QFile::remove(AppDir + QStringLiteral("German.lang")));
        FmirlP window;
        window.show();
        // English is previewed first, so that there is a preview for the failed click on German to
        // leave in place.
        clickLine(window, kEnglish);
        clickLine(window, kGerman);
        // The message is in English although French is still the language in use: messages follow
        // the preview.
        QCOMPARE(mirltest::shownMessages(), QStringList{QStringLiteral("Language file missing.")});
        QCOMPARE(mirltest::shownWindows().first().caption, QStringLiteral("Error"));
        QVERIFY(LangFileMissing);
        // The English preview stays, and so does the validation button.
        QCOMPARE(window.lblTitre->text(), QStringLiteral("Choice of language"));
        QVERIFY(window.btnValider->isEnabled());
        // A second click on the same line does nothing more.
        clickLine(window, kGerman);
        // The count is still one: clicking the line again neither retries the preview nor repeats
        // the message.
        QCOMPARE(mirltest::shownMessages().size(), 1);
        // Without the update site the missing file cannot come: the language stays.
        QTest::mouseClick(window.btnValider, Qt::LeftButton);
        QVERIFY(window.isVisible());
        // A missing language file must not end the program here, since French is still there to go
        // on with.
        QCOMPARE(mirltest::endProgramCount(), 0);
        QCOMPARE(LangName, QStringLiteral("French"));
        QCOMPARE(LangSetting, QStringLiteral("French"));
        QCOMPARE(mirltest::shownMessages().last(),
                 QStringLiteral("Internet needed to download language file."));
        window.reject();
        QCOMPARE(LangFile, AppDir + QStringLiteral("French.lang"));
    }

    void emptyListAllowsNothing()
    {
        mirltest::useLanguage(QStringLiteral("Bare"));
        QFile f(AppDir + QStringLiteral("Bare.lang"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // A language file reduced to the few entries given here. 2908lab is the one left empty,
        // and the window is expected to show no line at all.
        f.write("[Lang]\n0194lab=Bare\n[FmirlP]\n2906lab=x\n2908lab=\n1618lab=a\n1620lab=b\n1622tip="
                "c\n1624tip=d\n"
                "2182ttt=e\n3160ttt=f\n0860ttt=g\n");
        // Closed before the window is built, because QFile buffers what it writes and the window
        // would otherwise read a file still lacking these texts.
        f.close();
        FmirlP window;
        window.show();
        QCOMPARE(window.lstLang->count(), 0);
        // With no line to aim at, the double click goes to the middle of the empty viewport.
        // Neither it nor the button may validate or close the window.
        QTest::mouseDClick(window.lstLang->viewport(), Qt::LeftButton);
        QTest::mouseClick(window.btnValider, Qt::LeftButton);
        QVERIFY(window.isVisible());
        QCOMPARE(LangName, QStringLiteral("Bare"));
    }

    void updateSiteOffers_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("reply");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("storedAfter");
        QTest::addColumn<int>("downloads");
        // English.lang has number 1; the program's number is 8050303.
        QTest::newRow("newer number, Yes") << QByteArray("2") << "btnYes" << true << "2" << 1;
        // A refused number is not stored, so it can be offered again. A refused date stamp, in the
        // last row, is stored all the same.
        QTest::newRow("newer number, No") << QByteArray("2") << "btnNo" << true << "" << 0;
        QTest::newRow("same number") << QByteArray("1") << "" << false << "" << 0;
        // One above the program's own number, 8050303, so the file is not offered although it is
        // newer than number 1.
        QTest::newRow("above the program's number") << QByteArray("8050304") << "" << false << "" << 0;
        QTest::newRow("stamp seen first, No")
            << QByteArray("20240101 10:00") << "btnNo" << true << "20240101 10:00" << 0;
    }
    void updateSiteOffers()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, reply);
        QFETCH(bool, offered);
        QFETCH(QString, storedAfter);
        QFETCH(int, downloads);
        mirltest::LocalSite site;
        site.serve(QStringLiteral("update/langen.ver"), answer);
        UpdateSiteBase = site.base();
        InternetOn = true;
        MajAutoOn = true;
        // With this setting the language number is the single request the site receives.
        // missingFileIsDownloadedThenValidated leaves it unset and gets an offer of a help file as
        // well.
        storeSetting(QStringLiteral("QHelp"), QStringLiteral("1"));
        // The reply is queued before the click on the button, as the message is answered while
        // that click is being handled.
        if (!reply.isEmpty()) mirltest::answerMessage(reply);
        FmirlP window;
        window.show();
        clickLine(window, kEnglish);
        QTest::mouseClick(window.btnValider, Qt::LeftButton);
        QVERIFY(!window.isVisible());
        QCOMPARE(site.requests(), QStringList{QStringLiteral("update/langen.ver")});
        QCOMPARE(mirltest::shownMessages().size(), offered ? 1 : 0);
        // The length of the answer tells its two kinds apart: "2" has 1 character and counts as a
        // number, "20240101 10:00" has 14 and counts as a stamp.
        if (offered) {
            QCOMPARE(mirltest::shownMessages().first(),
                     QStringLiteral("An update is available.\r\nDo you want to perform this update?"));
            QCOMPARE(mirltest::shownWindows().first().heading, QStringLiteral("Language File"));
            // A number offer is titled with the program's title and version.
            QCOMPARE(mirltest::shownWindows().first().caption,
                     answer.size() < 9 ? QStringLiteral("Mirl V08.05 ") : QStringLiteral("Mirl"));
        }
        QCOMPARE(setting(QStringLiteral("langen")), storedAfter);
        QCOMPARE(g_downloads, downloads);
        // The language changes whatever the reply: the offer does not hold up the validation.
        QCOMPARE(LangName, QStringLiteral("English"));
        QCOMPARE(HelpFileStamp, QStringLiteral("00000000 00:00"));
    }

    void missingFileIsDownloadedThenValidated()
    {
        // Neither German's file nor its help file is installed in this program folder.
        QVERIFY(QFile::remove(AppDir + QStringLiteral("German.lang")));
        QVERIFY(QFile::remove(AppDir + QStringLiteral("mirlge.html")));
        mirltest::LocalSite site;
        site.serve(QStringLiteral("update/langge.ver"), "2");
        // The served file carries its own name in 0194lab and the help file it wants in 0356fic.
        // That help file was removed above.
        site.serve(
            QStringLiteral("update/german.lang"),
            "[Lang]\n0194lab=German\n0356fic=mirlge.html\n0410boo=1\n2684fic=mirlge.ver\n"
            "[FmirlP]\n1618lab=Sprache\n1620lab=Sprachwahl\n0650mes=Maschinell\n0652mes=uebersetzt\n"
            "0688mes=Schreiben an\n3010mes=Danke\n0718tit=Uebersetzung\n1622tip=a\n1624tip=b\n2182ttt=c\n"
            "3160ttt=d\n0860ttt=e\n2906lab=x\n2908lab=y\n2390mes=Sprachdatei\n");
        site.serve(QStringLiteral("update/mirlfr.ver"), "20240101 10:00");
        // The file in use (French, since German could not be previewed) is a machine translation.
        setFrenchEntry("0410boo=0", "0410boo=1");
        UpdateSiteBase = site.base();
        InternetOn = true;
        // init() put a counter in place of the download window. The real one is needed here,
        // because the file has to arrive on disk before German can be validated.
        mainwin::resetWindowOpeners();                     // the download window itself
        mirltest::answerMessage(QStringLiteral("btnOK"));  // Language file missing (the click)
        mirltest::answerMessage(QStringLiteral("btnOK"));  // and again (the double click)
        mirltest::answerMessage(QStringLiteral("btnYes")); // the language offer
        mirltest::whenShown(QStringLiteral("FDwld02"),
                            [](QWidget *w) { mirltest::clickButton(w, QStringLiteral("btnDownload")); });
        QFile::remove(AppDir + QStringLiteral("German.lang"));
        FmirlP window;
        window.show();
        doubleClickLine(window, kGerman);
        QVERIFY(!window.isVisible());
        QVERIFY(QFile::exists(AppDir + QStringLiteral("German.lang")));
        QCOMPARE(LangName, QStringLiteral("German"));
        QCOMPARE(LangFile, AppDir + QStringLiteral("German.lang"));
        QCOMPARE(LangCode, QStringLiteral("ge"));
        // Then the download's own message, the notice, and the help offer for the missing
        // help file (closed: No).
        const QStringList messages = mirltest::shownMessages();
        // In order: the missing file told twice (0 and 1), the language offer (2), the end of the
        // download (3), the notice (4) and the help offer (5). The last three are in French,
        // though German is in use once the window has closed.
        QCOMPARE(messages.size(), 6);
        QCOMPARE(messages.at(0), QStringLiteral("Language file missing."));
        QCOMPARE(messages.at(3), QStringLiteral("Le fichier a été téléchargé et mis en place."));
        QCOMPARE(messages.at(4),
                 QStringLiteral("Ce fichier de langue a été traduit automatiquement. Pour signaler une "
                                "erreur de traduction, écrivez à:\r\n\r\nmirl-support@example.org."
                                "\r\n\r\nMerci de votre aide."));
        QVERIFY(messages.at(5).startsWith(QStringLiteral("Fichier d'aide votre langue")));
        QCOMPARE(HelpFileStamp, QStringLiteral("00000000 00:00"));
        // The number served in langge.ver is stored once the download is accepted, just as "2" is
        // for English in updateSiteOffers.
        QCOMPARE(setting(QStringLiteral("langge")), QStringLiteral("2"));
    }
};
MIRL_TEST_CLASS(TestFmirlP)

class TestFmirl11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        LoadSharedTexts();
    }

    void showsTheNotice()
    {
        // The window is not shown: its texts have to be in place as soon as it is built.
        Fmirl11 window;
        QCOMPARE(window.windowTitle(), AppTitle);
        QCOMPARE(window.lblTitre->text(), QStringLiteral("Traduction automatique"));
        QCOMPARE(window.lblTraAut->text(),
                 QStringLiteral(
                     "Le fichier de langue en usage a été traduit automatiquement.\r\n"
                     "Certaines phrases peuvent paraître étranges.\r\nVos corrections sont les bienvenues."));
        QCOMPARE(window.lblChkRap->text(), QStringLiteral(" Ne plus poser cette question."));
        QVERIFY(!window.ticked());
    }

    void theBoxDecidesMLang_data()
    {
        QTest::addColumn<QStringList>("clicks"); // "label", "box", "right"
        QTest::addColumn<QString>("stored");
        QTest::newRow("ticked") << QStringList{QStringLiteral("label")} << "1";
        QTest::newRow("ticked by its picture") << QStringList{QStringLiteral("box")} << "1";
        // The label and the picture act on the same box, so a click on each ticks it and then
        // unticks it.
        QTest::newRow("ticked twice") << QStringList{QStringLiteral("label"), QStringLiteral("box")} << "0";
        QTest::newRow("right click changes nothing") << QStringList{QStringLiteral("right")} << "0";
        // Closing without touching the box still writes "0", and does not leave the setting
        // absent.
        QTest::newRow("left alone") << QStringList() << "0";
    }
    void theBoxDecidesMLang()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, stored);
        Fmirl11 window;
        window.show();
        for (const QString &c : clicks) {
            if (c == QLatin1String("label"))
                QTest::mouseClick(window.lblChkRap, Qt::LeftButton);
            else if (c == QLatin1String("box"))
                QTest::mouseClick(window.imgChkRap, Qt::LeftButton);
            else
                QTest::mouseClick(window.lblChkRap, Qt::RightButton);
        }
        QTest::mouseClick(window.btnFermer, Qt::LeftButton);
        QVERIFY(!window.isVisible());
        // Read without a default first: a setting not stored gives an empty text, as
        // updateSiteOffers expects for langen. The next line alone would pass for "0" even if
        // nothing had been written.
        QCOMPARE(setting(QStringLiteral("MLang")), stored);
        QCOMPARE(SettingGet(QStringLiteral("MLang"), QStringLiteral("0")), stored);
    }
};
MIRL_TEST_CLASS(TestFmirl11)

#include "language_window_test.moc"
