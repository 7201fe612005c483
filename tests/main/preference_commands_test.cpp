// Décor, Nouveau Rangement (the rack wizard, or a definition left unfinished), Langue and
// Options, with what the main window brings up to date after them.

#include "main_fixture.h"
#include "support/local_site.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/app_paths.h"
#include "data/core/callbacks.h"
#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/initial_data.h"
#include "data/db/large_values.h"
#include "data/db/racks.h"
#include "data/racks/rack_layout.h"
#include "windows/main/language_window.h"
#include "windows/main/menu_column.h"
#include "windows/table/window_table.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QtEndian>

using namespace maintest;

namespace {

// Runs the preference commands on a main window rebuilt for each test, mostly through runEntry,
// and reads the results from globals in core, db and racks, from the stored settings and from the
// window's own entries and titles. The windows a command opens are handled by callbacks and
// answers registered beforehand, so that setup has to precede the command. Callbacks given to
// whenOpened do what the real window would have done to the shared state, and the test then checks
// how the main window reacts. The counter here records each opening of FDwld02, which init
// replaces.
int g_downloads = 0;

// The language window, once shown, takes the line of the list and validates it.
void chooseLanguage(int line)
{
    // Only registers the clicks, which happen once the window appears: call this before the
    // command that opens it. Lines count from 0.
    mirltest::whenShown(QStringLiteral("FmirlP"), [line](QWidget *w) {
        auto *p = qobject_cast<core::FmirlP *>(w);
        QListWidgetItem *item = p->lstLang->item(line);
        // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to
        // the list itself.
        QTest::mouseClick(p->lstLang->viewport(), Qt::LeftButton, {},
                          p->lstLang->visualItemRect(item).center());
        QTest::mouseClick(p->btnValider, Qt::LeftButton);
    });
}

// A rack work file: with or without the signature, the header's phase and model.
void writeWorkFile(qint16 phase, qint16 model, bool signature = true)
{
    QByteArray data;
    if (signature) {
        data += QByteArray("#&\xE9\xE7", 4);
        char length[4];
        // The length of what follows: 32 bytes of name, 9 numbers of 2 bytes (18) and the 2
        // characters at the end make 52. Change it with any of these.
        qToLittleEndian<qint32>(52, length);
        data += QByteArray(length, 4);
    }
    // Fixed width: the 12 characters of the name are followed by 20 blanks, which is why newRack
    // trims the name it reads back.
    data += QByteArray("Cave du fond").leftJustified(32, ' ');
    // The phase comes first and the model fourth; the 8 is the column count that newRack expects
    // in RngLayout.Cols.
    const qint16 numbers[9] = {phase, 0, 0, model, 1, 2, 5, 8, 1};
    for (qint16 n : numbers) {
        char b[2];
        // Written byte by byte in little-endian order, so the file is the same whatever the host's
        // own order.
        qToLittleEndian<qint16>(n, b);
        data += QByteArray(b, 2);
    }
    data += "11";
    // Closed when f goes out of scope, so the data is on disk before the caller runs the command.
    QFile f(db::rngTmpPath());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

} // namespace

class TestPreferenceCommands : public QObject
{
    Q_OBJECT

    std::unique_ptr<mainwin::Fmirl1> w_;

private Q_SLOTS:
    void init()
    {
        // A new window for each test and data row, so entries enabled or texts changed by one do
        // not show in the next.
        w_ = mainWindowOn(Cellar::Stock);
        g_downloads = 0;
        mainwin::replaceWindow(QStringLiteral("FDwld02"), [] { ++g_downloads; });
    }
    // Destroys the window now; otherwise the next init would build its successor while this one
    // still existed.
    void cleanup() { w_.reset(); }

    void decorChoosesTheBackground()
    {
        const QString picture = core::AppDir + QStringLiteral("Images/Lafite.jpg");
        mirltest::whenShown(QStringLiteral("Dial1"), [picture](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            // The object name Qt gives the name box of its own file dialog; a native dialog would
            // have no such child.
            d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(picture);
            // QFileDialog makes accept() protected, while QDialog has it public: hence the cast.
            static_cast<QDialog *>(d)->accept();
        });
        QTest::mouseDClick(w_->Image45, Qt::LeftButton);
        QCOMPARE(core::MainBmpPath, picture);
        QCOMPARE(w_->Image45->pixmap().size(), QPixmap(picture).size());
        // The setting holds the path relative to AppDir, while MainBmpPath holds the full one.
        QCOMPARE(core::SettingGetDirect(QStringLiteral("BmpPath"), QString()),
                 QStringLiteral("Images/Lafite.jpg"));
        // Cancelled: the same picture, stored again.
        w_->runEntry(1, 3);
        QCOMPARE(core::MainBmpPath, picture);
    }

    // The phase and the model together choose the window: FmirlX or FmirlX1 for phase 2, FmirlY or
    // FmirlY1 for phase 3, the name ending in 1 being for a fixed model. Phase 1, or a refusal,
    // leads to the wizard FmirlW.
    void newRack_data()
    {
        QTest::addColumn<int>("phase"); // 0: no work file
        QTest::addColumn<int>("model");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("fileKept");
        QTest::addColumn<bool>("resumed");
        QTest::newRow("no work file") << 0 << 0 << ""
                                      << "FmirlW" << false << false;
        QTest::newRow("phase 2, a fixed model, taken up") << 2 << 3 << "btnYes"
                                                          << "FmirlX1" << true << true;
        QTest::newRow("phase 2, plain, taken up") << 2 << 1 << "btnYes"
                                                  << "FmirlX" << true << true;
        QTest::newRow("phase 3, plain, taken up") << 3 << 1 << "btnYes"
                                                  << "FmirlY" << true << true;
        QTest::newRow("phase 3, a fixed model, taken up") << 3 << 4 << "btnYes"
                                                          << "FmirlY1" << true << true;
        // Giving up deletes the file, yet the wizard still starts from the header that had been
        // read.
        QTest::newRow("phase 2, given up") << 2 << 1 << "btnNo"
                                           << "FmirlW" << false << false;
        // Nothing is asked and nothing is resumed, but the file stays and its header fills the
        // wizard.
        QTest::newRow("phase 1: no question") << 1 << 1 << ""
                                              << "FmirlW" << true << false;
    }
    void newRack()
    {
        QFETCH(int, phase);
        QFETCH(int, model);
        QFETCH(QString, answer);
        QFETCH(QString, window);
        QFETCH(bool, fileKept);
        QFETCH(bool, resumed);
        if (phase > 0) writeWorkFile(qint16(phase), qint16(model));
        if (!answer.isEmpty()) mirltest::answerMessage(answer);
        w_->runEntry(2, 9);
        // Exactly one question when the row has an answer, none otherwise.
        QCOMPARE(mirltest::shownMessages().size(), answer.isEmpty() ? 0 : 1);
        QCOMPARE(openedNames(), QStringList{window});
        QCOMPARE(QFile::exists(db::rngTmpPath()), fileKept);
        QCOMPARE(racks::RngResume, resumed);
        QCOMPARE(db::RngTmpPath, db::rngTmpPath());
        if (window == QLatin1String("FmirlW")) {
            // The wizard starts from the header read, or an empty one.
            QCOMPARE(racks::RngLayout.Name.trimmed(), phase > 0 ? QStringLiteral("Cave du fond") : QString());
            QCOMPARE(racks::RngLayout.Cols, qint16(phase > 0 ? 8 : 0));
        }
    }

    void anOlderWorkFileHasNoSignature()
    {
        writeWorkFile(1, 2, false);
        w_->runEntry(2, 9);
        QCOMPARE(racks::RngLayout.Model, qint16(2));
        // The body is the same as in a signed file, "11" at its end included, yet without the
        // signature both fields must come out as 0.
        QCOMPARE(racks::RngLayout.FirstRowShifted, qint16(0));
        QCOMPARE(racks::RngLayout.HeadToTail.str(), QStringLiteral("0"));
    }

    void aNewRackOpensTheRacksEntry()
    {
        // No rack at first, so the entry is disabled; without this check the one after the command
        // would prove nothing.
        QVERIFY(!w_->entryEnabled(4, 1));
        // The wizard stores the rack through the racks' record access, its layout from the
        // work file.
        whenOpened(QStringLiteral("FmirlW"), [] {
            // Has to precede RngAdd, which finds the layout in this file.
            writeWorkFile(4, 1);
            db::RngRow rack;
            rack.Nom = QStringLiteral("Cave du fond");
            rack.Cli_Id = 1;
            db::RngAdd(rack);
        });
        w_->runEntry(2, 9);
        QVERIFY(w_->entryEnabled(4, 1));
        QCOMPARE(w_->HelpContextID, 1002);
        QCOMPARE(core::HelpCtx, 1001);
    }

    void languageRebuildsTheTexts()
    {
        chooseLanguage(2); // English
        w_->runEntry(6, 0);
        QCOMPARE(w_->MnuP0->titleLabel(1)->text(), QStringLiteral("&File"));
        QCOMPARE(w_->MCde[7]->text(), QStringLiteral("&Quit"));
        QCOMPARE(core::SettingGetDirect(QStringLiteral("Language"), QString()), QStringLiteral("English"));
        // Only the end of the title is compared: the data file's name and the owner, which must
        // survive the rebuild.
        QVERIFY(w_->windowTitle().endsWith(QStringLiteral("'mirltest.mdb'   Jean Martin")));
    }

    // The buttons Qt's dialogs draw themselves follow the language chosen.
    void languageChangesQtsOwnTexts()
    {
        chooseLanguage(3); // German
        w_->runEntry(6, 0);
        QCOMPARE(core::LangName, QStringLiteral("German"));
        // Created after the change, since a standard button takes its translated text when it is
        // made.
        const QDialogButtonBox box(QDialogButtonBox::Cancel);
        QCOMPARE(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    }

    void optionsGiveNoRightsToAReader()
    {
        db::LoginOn = true;
        db::UserRights = QStringLiteral("LEC");
        db::UserName = QStringLiteral("claire");
        // Switches the login off both in memory and in the settings; the command has to undo both
        // for a reader.
        whenOpened(QStringLiteral("FmirlE"), [] {
            db::LoginOn = false;
            core::SettingSave(QStringLiteral("Login"), QStringLiteral("0"));
        });
        w_->runEntry(6, 3);
        QVERIFY(db::LoginOn);
        QCOMPARE(core::SettingGetDirect(QStringLiteral("Login"), QString()), QStringLiteral("1"));
        QCOMPARE(db::UserRights, QStringLiteral("LEC"));
        QCOMPARE(db::UserName, QStringLiteral("claire"));
    }

    void optionsLoginOffForTheAdministrator()
    {
        db::LoginOn = true;
        db::UserRights = QStringLiteral("ADM");
        db::UserName = QStringLiteral("chef");
        // Brings the window in line with the administrator's rights set just above, so that title
        // 2 starts disabled and its return can be seen.
        w_->Aff_Fmirl1_Init(false);
        QVERIFY(!w_->titleEnabled(2));
        whenOpened(QStringLiteral("FmirlE"), [] { db::LoginOn = false; });
        w_->runEntry(6, 3);
        // With the login off nobody is logged in: the name is emptied and the rights become ALL,
        // unlike for the reader above.
        QCOMPARE(db::UserRights, QStringLiteral("ALL"));
        QVERIFY(db::UserName.isEmpty());
        QVERIFY(w_->titleEnabled(2));
    }

    void optionsLoginOnAsksForAUser()
    {
        // The accounts of a new data file: an administrator can log in.
        if (db::scalar(QStringLiteral("SELECT count(*) FROM SysGrp")).toInt() == 0)
            db::WriteInitialUsers(QLatin1String(db::kMainConnection));
        whenOpened(QStringLiteral("FmirlE"), [] { db::LoginOn = true; });
        int logins = 0;
        // Holds a reference to the local counter, so it must not outlive this function.
        core::callbacks::askLogin = [&logins] {
            if (++logins < 2) return; // the first try gives no name: the login window comes back
            db::UserName = QStringLiteral("claire");
            db::UserRights = QStringLiteral("LEC");
        };
        w_->runEntry(6, 3);
        // Cleared before the checks: a failing QCOMPARE returns at once and would leave the
        // callback pointing at a dead counter.
        core::callbacks::askLogin = nullptr;
        QCOMPARE(logins, 2);
        // The rights given at the second login have reached the menu: a reader does not get this
        // entry.
        QVERIFY(!w_->entryEnabled(2, 0));
    }

    void optionsLoginOnRefusedWhenNobodyCanLogIn_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("no account") << QStringLiteral("DELETE FROM SysUsr");
        // The accounts themselves remain; only their membership of groups with the ADM permission
        // goes, so an existing account is not enough.
        QTest::newRow("no account in an administrators' group") << QStringLiteral(
            "DELETE FROM SysGrpUsr WHERE Grp_Id IN (SELECT Grp_Id FROM SysGrp WHERE Perm = 'ADM')");
    }
    void optionsLoginOnRefusedWhenNobodyCanLogIn()
    {
        QFETCH(QString, change);
        db::exec(change);
        // The options window switches the login on and saves the setting.
        whenOpened(QStringLiteral("FmirlE"), [] {
            db::LoginOn = true;
            core::SettingSave(QStringLiteral("Login"), QStringLiteral("1"));
        });
        int logins = 0;
        core::callbacks::askLogin = [&logins] { ++logins; };
        // Leaves only the messages of this command to be compared below.
        mirltest::clearShownWindows();
        w_->runEntry(6, 3);
        core::callbacks::askLogin = nullptr;
        QVERIFY(!db::LoginOn);
        // The window had saved "1": the refusal must correct the stored setting too, or the next
        // start would ask for a login.
        QCOMPARE(core::SettingGetDirect(QStringLiteral("Login"), QString()), QStringLiteral("0"));
        QCOMPARE(mirltest::shownMessages(), QStringList{core::ResString(QStringLiteral("Fmirl13610mes"))});
        // Were the text missing, an empty message would equal an empty expectation and the
        // comparison above would pass.
        QVERIFY(!core::ResString(QStringLiteral("Fmirl13610mes")).isEmpty());
        // The refusal comes before any login is asked for.
        QCOMPARE(logins, 0);
        QCOMPARE(db::UserRights, QStringLiteral("ALL"));
    }

    void optionsOfferTheHelpFile_data()
    {
        QTest::addColumn<bool>("localFile");
        QTest::addColumn<QByteArray>("remote");
        QTest::addColumn<bool>("offered");
        // The stamp is no date at all, but with no local file the download is offered anyway.
        QTest::newRow("no help file, unreadable stamp") << false << QByteArray("<html>") << true;
        QTest::newRow("a newer help file") << true << QByteArray("21000101 00:00") << true;
        QTest::newRow("an older help file") << true << QByteArray("20000101 00:00") << false;
    }
    void optionsOfferTheHelpFile()
    {
        QFETCH(bool, localFile);
        QFETCH(QByteArray, remote);
        QFETCH(bool, offered);
        if (!localFile) QFile::remove(core::HelpFile);
        // Declared at function level so that it still answers during the second run below.
        mirltest::LocalSite site;
        site.serve(QStringLiteral("update/mirlfr.ver"), remote);
        core::UpdateSiteBase = site.base();
        core::MajAutoOn = true;
        whenOpened(QStringLiteral("FmirlE"), [] {
            // The previous state must be copied before the box is ticked: the offer depends on the
            // change from off to on, and in the reverse order the box would seem to have been
            // ticked already.
            core::HelpFileWasOn = core::HelpCheckOn;
            core::HelpCheckOn = true;
        });
        mirltest::answerMessage(QStringLiteral("btnYes"));
        w_->runEntry(6, 3);
        QCOMPARE(g_downloads, offered ? 1 : 0);
        QCOMPARE(core::HelpCtx, 1001);
        // Validated again with the box still ticked: no offer.
        g_downloads = 0;
        // HelpCheckOn is still true from the first run, so this time there is no change from off
        // to on.
        w_->runEntry(6, 3);
        QCOMPARE(g_downloads, 0);
    }
};

MIRL_TEST_CLASS(TestPreferenceCommands)
#include "preference_commands_test.moc"
