// Interface texts by key, read from the language file.

#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "ui/messages/message_box.h"
#include "windows/table/window_table.h"

#include <QFile>
#include <QTest>
#include <QThread>

using namespace core;

namespace {
int g_downloads = 0;
// Whether the download window stand-in puts a new file in place.
bool g_downloadCompletes = true;

// Writes the content and makes it the language file in use. A failed QVERIFY leaves only this
// helper, not the test that called it. The file is closed when f goes out of scope, so a lookup
// after the call finds the full content.
void writeLangFile(const QByteArray &content)
{
    LangFile = AppDir + QStringLiteral("Test.lang");
    QFile f(LangFile);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

// The installed French file without the named sections, as the language file in use.
void useFrenchWithout(const QStringList &sections)
{
    const QList<QByteArray> lines = mirltest::readFile(AppDir + QStringLiteral("French.lang")).split('\n');
    QByteArray kept;
    bool skipped = false;
    for (const QByteArray &line : lines) {
        const QByteArray t = line.trimmed();
        // A header decides for all lines up to the next header. The brackets are cut off before
        // the comparison, so "[CtxtMn]" is tested as "CtxtMn", in any case of letters.
        if (t.startsWith('['))
            skipped = sections.contains(QString::fromUtf8(t.mid(1, t.size() - 2)), Qt::CaseInsensitive);
        // The original line is kept, not the trimmed copy, so blanks and line ends of the kept
        // sections survive.
        if (!skipped) kept += line + '\n';
    }
    writeLangFile(kept);
}
} // namespace

// The tests share the globals of the text module, such as LangFile and LangSetting, so each sets
// those it depends on.
class TestTexts : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // Has to come before writeLangFile(), which writes into the program folder.
        mirltest::freshProgramFolder();
        mirltest::clearShownWindows();
        g_downloads = 0;
        g_downloadCompletes = true;
        // Stands in for the download: it only counts the call and reports through DownloadDone
        // whether a file came, as the test chose in g_downloadCompletes.
        mainwin::replaceWindow(QStringLiteral("FDwld02"), [] {
            ++g_downloads;
            DownloadDone = g_downloadCompletes;
        });
        // Each entry serves one row of lookup_data(): letter case, both kinds of quotes, an empty
        // value, an unbalanced quote and a section that appears twice.
        writeLangFile("[mmirl2]\n"
                      "0468TIT = Mirl  \n"
                      "0090btn=\"  &Fermer \"\n"
                      "0150btn='quoted'\n"
                      "0184tit=\n"
                      "0290tit=\"unbalanced\n"
                      "[Empty]\n"
                      "[MMIRL2]\n"
                      "0362tit=second section is ignored\n");
    }

    // A key is the section name followed by an entry of seven characters: "MMirl20468tit" means
    // entry 0468tit in section MMirl2.
    void lookup_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("defaultText");
        QTest::addColumn<QString>("expected");
        QTest::newRow("section and entry in another case") << "MMirl20468tit"
                                                           << ""
                                                           << "Mirl";
        QTest::newRow("matching quotes dropped, blanks inside kept") << "MMirl20090btn"
                                                                     << ""
                                                                     << "  &Fermer ";
        QTest::newRow("single quotes") << "MMirl20150btn"
                                       << ""
                                       << "quoted";
        QTest::newRow("unbalanced quote kept") << "MMirl20290tit"
                                               << ""
                                               << "\"unbalanced";
        // The default comes back as given, with its trailing blank, although values from the file
        // are trimmed.
        QTest::newRow("absent key, default") << "MMirl29999tit"
                                             << "Il manque "
                                             << "Il manque ";
        QTest::newRow("empty value reads as absent") << "MMirl20184tit"
                                                     << "dflt"
                                                     << "dflt";
        QTest::newRow("a repeated section keeps its first") << "MMirl20362tit"
                                                            << "first"
                                                            << "first";
    }
    void lookup()
    {
        QFETCH(QString, key);
        QFETCH(QString, defaultText);
        QFETCH(QString, expected);
        QCOMPARE(ResString(key, defaultText), expected);
        // An absent text with a default is no reason for a warning; one without a default is, as
        // missingTextWarnsAndOffersTheDownloadOnce() shows.
        QVERIFY(mirltest::shownMessages().isEmpty());
    }

    void valueIsCutAt254()
    {
        writeLangFile("[S]\n0001lab=" + QByteArray(300, 'x') + "\n");
        QCOMPARE(ResString(QStringLiteral("S0001lab")), QString(254, u'x'));
    }

    void notUtf8IsReadAsWindows1252()
    {
        // The byte e2 followed by a plain t is not valid UTF-8, which brings in the other reading.
        // The bytes 80, 93 and 94 tell Windows-1252 from Latin-1, where they are control
        // characters.
        writeLangFile("[S]\n0001lab=Ch\xe2teau \x80 \x93ok\x94\n");
        QCOMPARE(ResString(QStringLiteral("S0001lab")), QStringLiteral("Château € “ok”"));
    }

    void replacedFileIsReadAgain()
    {
        QCOMPARE(ResString(QStringLiteral("MMirl20468tit")), QStringLiteral("Mirl"));
        // Sets the two writes apart in time, so that the second can get a later time stamp than
        // the file already read.
        QThread::msleep(20);
        writeLangFile("[MMirl2]\n0468tit=Autre\n");
        QCOMPARE(ResString(QStringLiteral("MMirl20468tit")), QStringLiteral("Autre"));
    }

    void aFileReadBesideTheStartIsTakenWhileUnchanged()
    {
        PreloadTexts(LangFile);
        QCOMPARE(ResString(QStringLiteral("MMirl20468tit")), QStringLiteral("Mirl"));
        QCOMPARE(ResString(QStringLiteral("MMirl20150btn")), QStringLiteral("quoted"));

        // Changed after it was read beside: the lookup reads the file again.
        const QString other = AppDir + QStringLiteral("Other.lang");
        QFile f(other);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[MMirl2]\n0468tit=Avant\n");
        f.close();
        // Read while it still says "Avant"; the file is then changed before LangFile points to it,
        // so a lookup that trusted the early reading would return the old text.
        PreloadTexts(other);
        QThread::msleep(20);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[MMirl2]\n0468tit=Après\n");
        f.close();
        LangFile = other;
        QCOMPARE(ResString(QStringLiteral("MMirl20468tit")), QStringLiteral("Après"));
    }

    // "0468tit" has the seven characters of an entry and no section before them, so the lookup
    // shows an error window and returns an empty string.
    void shortKeyIsAParameterError()
    {
        QCOMPARE(ResString(QStringLiteral("0468tit")), QString());
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QCOMPARE(mirltest::shownWindows().at(0).heading, QStringLiteral("Error"));
        QCOMPARE(mirltest::shownWindows().at(0).text, QStringLiteral("ResString: Param Error strForm = \""));
    }

    void missingTextWarnsAndOffersTheDownloadOnce()
    {
        LangSetting = QStringLiteral("French");
        // Answers are used in the order the windows appear: OK for the warning, then Yes for the
        // question.
        mirltest::answerMessage(QStringLiteral("btnOK"));
        mirltest::answerMessage(QStringLiteral("btnYes"));
        QCOMPARE(ResString(QStringLiteral("Fmirl21234lab")), QString());
        const auto shown = mirltest::shownWindows();
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).heading, QStringLiteral("Language File"));
        QCOMPARE(shown.at(0).text, QStringLiteral("Il manque 1234lab dans le fichier LANG.\nForm = Fmirl2.\n"
                                                  "Téléchargez et installez le dernier fichier LANG.\n"
                                                  "Si l'erreur persiste prévenez l'auteur.\n"
                                                  "Vous pouvez aussi modifier le fichier LANG.")
                                       .replace(u'\n', QStringLiteral("\r\n")));
        QCOMPARE(shown.at(1).heading, QStringLiteral("Question"));
        QCOMPARE(shown.at(1).text, QStringLiteral("Download it now?"));
        QCOMPARE(g_downloads, 1);
        QCOMPARE(DownloadKind, QStringLiteral("Lang"));
        QCOMPARE(LangDownloadFile, QStringLiteral("french.lang"));
        QCOMPARE(MsgTitle, QStringLiteral("Question"));

        // A second Yes in the same run does not open the download window again.
        mirltest::answerMessage(QStringLiteral("btnOK"));
        mirltest::answerMessage(QStringLiteral("btnYes"));
        QCOMPARE(ResString(QStringLiteral("Fmirl21235lab")), QString());
        QCOMPARE(g_downloads, 1);
        QCOMPARE(LangDownloadCount, qint16(2));
    }

    // A file without whole sections lacks dozens of the shared texts: one warning and one
    // question, then silence for the rest of the run when the file did not come.
    void missingSectionsAskOnce_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("completes");
        QTest::addColumn<int>("downloads");
        QTest::newRow("No") << "btnNo" << true << 0;
        QTest::newRow("Yes, download failed") << "btnYes" << false << 1;
    }
    void missingSectionsAskOnce()
    {
        QFETCH(QString, answer);
        QFETCH(bool, completes);
        QFETCH(int, downloads);
        LangSetting = QStringLiteral("French");
        g_downloadCompletes = completes;
        // Takes the place of the small file from init(), so that the other sections can still be
        // found.
        useFrenchWithout({QStringLiteral("MMirl2"), QStringLiteral("CtxtMn")});
        mirltest::answerMessage(QStringLiteral("btnOK"));
        mirltest::answerMessage(answer);
        LoadSharedTexts();
        QCOMPARE(SharedText(QStringLiteral("MMirl20090btn")), QString());
        // Silence also covers keys outside the shared texts. In the test before, where the
        // download succeeded, a second absent text was reported again.
        QCOMPARE(ResString(QStringLiteral("Fmirl21234lab")), QString());
        const QStringList messages = mirltest::shownMessages();
        QCOMPARE(messages.size(), 2);
        QVERIFY(messages.at(0).startsWith(QStringLiteral("Il manque 0058tit dans le fichier LANG.")));
        QCOMPARE(messages.at(1), QStringLiteral("Download it now?"));
        QCOMPARE(g_downloads, downloads);
        // The found texts are still read.
        QCOMPARE(ResString(QStringLiteral("Lang0356fic")), QStringLiteral("mirlfr.html"));
        QCOMPARE(mirltest::shownMessages().size(), 2);
    }

    void missingFileIsSilentOnceReported()
    {
        LangFile = AppDir + QStringLiteral("Nowhere.lang");
        QCOMPARE(ResString(QStringLiteral("MMirl20468tit"), QStringLiteral("dflt")), QStringLiteral("dflt"));
        // Once the file is marked as missing, even a lookup without a default returns an empty
        // string and opens no window.
        LangFileMissing = true;
        QCOMPARE(ResString(QStringLiteral("MMirl20468tit")), QString());
        QVERIFY(mirltest::shownWindows().isEmpty());
    }

    void resourceTexts_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QStringList>("pairs");
        QTest::addColumn<QString>("expected");
        QTest::newRow("31") << 31 << QStringList{} << "Erreur : logiciel mal installé ou fichiers manquants";
        // An unknown number gives a single blank, not an empty string.
        QTest::newRow("unknown") << 2 << QStringList{} << " ";
        QTest::newRow("pair replaces every occurrence")
            << 33 << QStringList{"e", "E"} << "AccEss Error : bad install or filEs dElEtEd";
        // "Access" becomes "X"; "bad" has no partner and takes the last replacement, again "X".
        QTest::newRow("odd list reuses the last replacement")
            << 33 << QStringList{"Access", "X", "bad"} << "X Error : X install or files deleted";
        // With no earlier replacement to reuse, the text found is replaced by nothing.
        QTest::newRow("odd list of one removes")
            << 33 << QStringList{"Access "} << "Error : bad install or files deleted";
    }
    void resourceTexts()
    {
        QFETCH(int, number);
        QFETCH(QStringList, pairs);
        QFETCH(QString, expected);
        QCOMPARE(GetResText(number, pairs), expected);
    }

    void archiveAddressesFollowTheUpdateSite()
    {
        // The base must end in a slash, since the rest of the address is joined directly to it.
        UpdateSiteBase = QStringLiteral("https://updates.invalid/mirl/");
        QCOMPARE(GetResText(1), QStringLiteral("https://updates.invalid/mirl/update/mirqtz.zip"));
        QCOMPARE(GetResText(5), QStringLiteral("https://updates.invalid/mirl/lngen.zip"));
    }

    void sharedTextsLoadFromTheFile()
    {
        mirltest::useLanguage(QStringLiteral("English"));
        LoadSharedTexts();
        QCOMPARE(SharedText(QStringLiteral("MMirl20090btn")), QStringLiteral("&Close"));
        QCOMPARE(SharedText(QStringLiteral("CtxtMn3520mnu")), QStringLiteral("Backgrounds"));
        // The complete English file holds what LoadSharedTexts() asks for, so no warning may
        // appear.
        QVERIFY(mirltest::shownWindows().isEmpty());
    }
};
MIRL_TEST_CLASS(TestTexts)

#include "texts_test.moc"
