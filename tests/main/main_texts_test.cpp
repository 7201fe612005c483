// The main window's texts: captions of menus, entries and quick buttons from the language
// file, the tips in the form the options ask for, the language setting, and the offer of
// a missing help file.

#include "main_fixture.h"
#include "support/local_site.h"
#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/core/app_paths.h"
#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/db/connection.h"
#include "ui/frame/tool_tips.h"
#include "windows/main/menu_column.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace maintest;

// Loads the main window under different languages, rights and tip options, and compares the texts
// on its menus, quick buttons and balloons with the expected wording. The options are program-wide
// values that the window reads as it loads, so each test sets them before makeMainWindow; the tip
// tests then call Aff_Fmirl1_ToolTips to have the tips set. The help file test has a local site
// answer the version request and a recorder take the place of the window that would open.
class TestMainTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every data row gets a fresh folder and cellar, so a language or setting stored by one row is
    // not there for the next.
    void init()
    {
        freshFolder();
        makeCellar(Cellar::References);
    }

    void captionsFromTheLanguageFile_data()
    {
        QTest::addColumn<QString>("language");
        // Fichier, Entrées, Etiquettes twice, Accord twice, MCde(0): a menu's caption underlines
        // its Ctrl key when it holds its letter.
        QTest::addColumn<QStringList>("captions");
        // The ampersand stands before the underlined letter. The same word can be marked
        // differently on a menu entry and on a quick button: &Entrées in the menu, Ent&rées on the
        // button.
        QTest::newRow("French") << "French" << QStringList{"&Fichier",
                                                           "&Entrées",
                                                           "Eti&quettes",
                                                           "Eti&quettes",
                                                           "&Accord Mets - Vins",
                                                           "&Accord Mets - Vins",
                                                           "Ent&rées"};
        QTest::newRow("English") << "English" << QStringList{"&File",
                                                             "Entries",
                                                             "&Labels",
                                                             "&Labels",
                                                             "Food &and Wine Pairing",
                                                             "Food &and Wine Pairing",
                                                             "En&tries"};
    }
    void captionsFromTheLanguageFile()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, captions);
        // The language has to be chosen before the window is made, because the captions are filled
        // in during the load.
        mirltest::useLanguage(language);
        auto w = makeMainWindow();
        // The order here must match the captions column. Two texts are read in both menu 2 and
        // menu 4, as the same caption has to appear in each.
        const QStringList shown{w->MnuP0->titleLabel(1)->text(),
                                w->MnuP0->entryLabel(2, 0)->text(),
                                w->MnuP0->entryLabel(2, 8)->text(),
                                w->MnuP0->entryLabel(4, 6)->text(),
                                w->MnuP0->entryLabel(2, 6)->text(),
                                w->MnuP0->entryLabel(4, 4)->text(),
                                w->MCde[0]->text()};
        QCOMPARE(shown, captions);
        // The default is an empty string, so a setting that was never stored fails the comparison.
        QCOMPARE(core::SettingGetDirect(QStringLiteral("Language"), QString()), language);
        // French has its own help file; the other language tested gets the English one.
        QCOMPARE(core::HelpFile,
                 core::AppDir + (language == QLatin1String("French") ? QStringLiteral("mirlfr.html")
                                                                     : QStringLiteral("mirlen.html")));
    }

    void theUsersEntryFollowsTheRights_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tip");
        QTest::newRow("LEC") << "LEC"
                             << "Mot de passe"
                             << "Changer votre mot de passe";
        QTest::newRow("ECR") << "ECR"
                             << "Mot de passe"
                             << "Changer votre mot de passe";
        QTest::newRow("ADM") << "ADM"
                             << "&Groupes et utilisateurs"
                             << "Gérer les groupes et les utilisateurs";
        // Rights that are none of the other three get the same texts as ADM; the password wording
        // belongs to LEC and ECR.
        QTest::newRow("XXX") << "XXX"
                             << "&Groupes et utilisateurs"
                             << "Gérer les groupes et les utilisateurs";
    }
    void theUsersEntryFollowsTheRights()
    {
        QFETCH(QString, rights);
        QFETCH(QString, caption);
        QFETCH(QString, tip);
        db::UserRights = rights;
        // With the tips off the entry's tip would be empty and the wording could not be compared.
        core::InfoBullesOn = true;
        auto w = makeMainWindow();
        w->Aff_Fmirl1_ToolTips();
        QCOMPARE(w->MnuP0->entryLabel(5, 0)->text(), caption);
        QCOMPARE(w->MnuP0->entryArea(5, 0)->toolTip(), tip);
    }

    void tipsAsTheOptionsAsk_data()
    {
        QTest::addColumn<bool>("tips");
        QTest::addColumn<bool>("balloons");
        QTest::newRow("no tips") << false << false;
        QTest::newRow("plain tips") << true << false;
        QTest::newRow("balloons on the buttons") << true << true;
    }
    void tipsAsTheOptionsAsk()
    {
        QFETCH(bool, tips);
        QFETCH(bool, balloons);
        core::InfoBullesOn = tips;
        core::TTBalloonOn = balloons;
        auto w = makeMainWindow();
        w->Aff_Fmirl1_ToolTips();
        const QString buttonTip = QStringLiteral("Entrer des bouteilles dans la cave");
        // A button with a balloon must not carry the plain tip as well, or Qt would show both. So
        // the plain text is expected in the second row only.
        QCOMPARE(w->MCde[0]->toolTip(), tips && !balloons ? buttonTip : QString());
        const frame::clToolTips::Entry *balloon = w->Tips->entryOf(w->MCde[0]);
        // The button is registered with Tips whatever the options are; only the balloon inside its
        // entry depends on them.
        QVERIFY(balloon);
        QCOMPARE(!balloon->tip.isNull(), balloons);
        if (balloons) {
            QCOMPARE(balloon->tip->tipText(), buttonTip);
            // The balloon's title is the caption without its ampersand: the button itself reads
            // Ent&rées.
            QCOMPARE(balloon->tip->title(), QStringLiteral("Entrées"));
            QCOMPARE(balloon->tip->icon(), 1);
            QCOMPARE(balloon->tip->initialDelay(), 200);
        }
        // Titles, entries and the picture carry plain tips, or none.
        QCOMPARE(w->MnuP0->titleArea(1)->toolTip().isEmpty(), !tips);
        // The entry has the same wording as the quick button, but keeps it as a plain tip even
        // when the buttons use balloons.
        QCOMPARE(w->MnuP0->entryArea(2, 0)->toolTip(), tips ? buttonTip : QString());
        QCOMPARE(w->Image45->toolTip().isEmpty(), !tips);
    }

    void aMissingLanguageNameIsFrench()
    {
        QFile empty(core::AppDir + QStringLiteral("Vide.lang"));
        QVERIFY(empty.open(QIODevice::WriteOnly));
        // The file has its section but no key, so neither a language name nor a caption can be
        // found in it.
        empty.write("[Lang]\n");
        // Closing writes the buffered text out before the window reads the file.
        empty.close();
        core::LangFile = empty.fileName();
        core::LangFileMissing = true; // no report of the texts it lacks
        auto w = makeMainWindow();
        // The fallback is put in the program-wide value and also stored in the settings.
        QCOMPARE(core::LangSetting, QStringLiteral("French"));
        QCOMPARE(core::SettingGetDirect(QStringLiteral("Language"), QString()), QStringLiteral("French"));
        // Only the language's name falls back to French. The captions have no such fallback and
        // stay empty.
        QVERIFY(w->MnuP0->titleLabel(1)->text().isEmpty());
    }

    void aMissingHelpFileIsOffered_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("offered");
        // The length of the answer decides: 8 digits, a space and 5 characters of time make 14.
        // One character less or more is taken as no version, so nothing is offered, although the
        // site has been asked.
        QTest::newRow("14 characters") << false << QByteArray("20240101 10:00") << true << true;
        QTest::newRow("13 characters") << false << QByteArray("20240101 10:0") << true << false;
        QTest::newRow("15 characters") << false << QByteArray("20240101 10:000") << true << false;
        QTest::newRow("help file present") << true << QByteArray("20240101 10:00") << false << false;
    }
    void aMissingHelpFileIsOffered()
    {
        QFETCH(bool, present);
        QFETCH(QByteArray, answer);
        QFETCH(bool, asked);
        QFETCH(bool, offered);
        // The fresh folder brings the help file with it, so the rows without one have to remove
        // it. The row that keeps it must not even send the request.
        if (!present) QFile::remove(core::AppDir + QStringLiteral("mirlfr.html"));
        mirltest::LocalSite site;
        site.serve(QStringLiteral("update/mirlfr.ver"), answer);
        // The site's address and the check option have to be in place before the window is made,
        // as the request goes out during the load.
        core::UpdateSiteBase = site.base();
        core::HelpCheckOn = true;
        // Without the recorders the offer would open the real window in the middle of the load.
        recordWindows();
        auto w = makeMainWindow();
        QCOMPARE(site.requests().contains(QStringLiteral("update/mirlfr.ver")), asked);
        // An exact list also rules out any other window opening during the load.
        QCOMPARE(openedNames(), offered ? QStringList{QStringLiteral("Fmirl10")} : QStringList());
    }
};

MIRL_TEST_CLASS(TestMainTexts)
#include "main_texts_test.moc"
