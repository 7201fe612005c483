// Closing the main window: the reminder of wines not in racks and the backup offer, either
// of which keeps the program open, the settings written, and the error log offered by mail.

#include "main_fixture.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/app_paths.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/core/startup_state.h"
#include "data/db/connection.h"
#include "ui/frame/window_geometry.h"
#include "windows/main/menu_column.h"

#include <QFile>
#include <QMap>
#include <QTest>

using namespace maintest;

// Quits a real main window and judges the outcome by whether that window is still visible. A test
// first sets globals of core and db and queues the answers to expected prompts, then calls quit(),
// and last inspects the recorded messages, opened windows, links or settings. Where stored
// settings matter, settings() is read before and after the quit, and changes() reduces the two
// readings to what the quit wrote. The window and the globals are shared state, so the setup has
// to come before quit().
class TestQuitSequence : public QObject
{
    Q_OBJECT

    std::unique_ptr<mainwin::Fmirl1> w_;

    // Names and values are trimmed, so padding in the table never counts as a difference. Should a
    // name occur twice, the later row wins, because insert() replaces.
    static QMap<QString, QString> settings()
    {
        QMap<QString, QString> out;
        const db::QueryRows rows = db::select(QStringLiteral("SELECT SetCle, SetLib FROM Setting"));
        for (int r = 0; r < rows.count(); ++r)
            out.insert(rows.rows.at(r).at(0).toString().trimmed(),
                       rows.rows.at(r).at(1).toString().trimmed());
        return out;
    }

    // The keys whose values differ between two readings, with their new values.
    static QMap<QString, QString> changes(const QMap<QString, QString> &before,
                                          const QMap<QString, QString> &after)
    {
        QMap<QString, QString> out;
        for (auto it = after.cbegin(); it != after.cend(); ++it) {
            // The default makes a key that is new in the second reading count as changed even when
            // its value is empty: {A=1} followed by {A=1, B=""} gives {B=""}. A key that has
            // disappeared is not reported, as only the second reading is walked.
            if (before.value(it.key(), QStringLiteral("<none>")) != it.value())
                out.insert(it.key(), it.value());
        }
        return out;
    }

    // Takes the menu's route instead of closing the widget directly. The tests look at the result
    // as soon as this returns, so an answer to a prompt must be queued before the call.
    void quit() { w_->runEntry(1, 5); }

private Q_SLOTS:
    // Runs before each test and each data row, so no window that has already been quit is reused.
    void init() { w_ = mainWindowOn(Cellar::Stock); }
    void cleanup() { w_.reset(); }

    void quitWritesTheSettings()
    {
        // Stored padded to eight digits: 12 is expected back as "00000012".
        core::CurCli = 12;
        core::BackupPath = QStringLiteral("/sauvegardes");
        core::BackupSPath = QStringLiteral("/sauvegardes/reglages");
        w_->FormZoom = 3; // the fixed mode stores 6
        frame::setWindowWidth(w_.get(), 13005);
        // Positions are stored in units of 15 to the pixel: left 40 becomes 600 and top 60 becomes
        // 900. The width set above is already in those units.
        w_->move(40, 60);
        // Read after the setup, so that only writes made by the quit itself show up as changes.
        const QMap<QString, QString> before = settings();
        quit();
        QVERIFY(!w_->isVisible());
        const QMap<QString, QString> expected = {
            {QStringLiteral("Version"), QStringLiteral("08.05.0303")},
            {QStringLiteral("FicPath"), QStringLiteral("mirltest.mdb")},
            {QStringLiteral("BmpPath"), QStringLiteral("Images/CHATEAU.JPG")},
            {QStringLiteral("RapSauv"), QStringLiteral("OUI")},
            {QStringLiteral("Backup"), QStringLiteral("/sauvegardes")},
            {QStringLiteral("BackupS"), QStringLiteral("/sauvegardes/reglages")},
            {QStringLiteral("Owner"), QStringLiteral("00000012")},
            {QStringLiteral("Fmirl1Top"), QStringLiteral("900")},
            {QStringLiteral("Fmirl1Left"), QStringLiteral("600")},
            {QStringLiteral("Fmirl1W"), QStringLiteral("13005")},
            {QStringLiteral("Fmirl1H"), QStringLiteral("6705")},
            {QStringLiteral("Fmirl1SR"), QStringLiteral("6")}};
        const QMap<QString, QString> after = settings();
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QCOMPARE(after.value(it.key()), it.value());
        // Nothing else: Language was written when the texts were set, with the same value.
        QCOMPARE(after.value(QStringLiteral("Language")), QStringLiteral("French"));
        // Expected keys whose value did not change are absent here already, and removing them does
        // nothing. Whatever remains is a setting the quit should have left alone.
        QMap<QString, QString> others = changes(before, after);
        for (const QString &k : expected.keys())
            others.remove(k);
        QCOMPARE(others, (QMap<QString, QString>{}));
        QVERIFY(!core::InfoBullesOn);
    }

    void withoutDataFileOnlyTheProgramsSettings()
    {
        // The settings stay readable and writable once the data file is closed, which is what lets
        // the two readings below work.
        db::CloseBase();
        const QMap<QString, QString> before = settings();
        quit();
        // keys() of a QMap comes sorted, hence the alphabetical order of the expected list.
        QCOMPARE(changes(before, settings()).keys(),
                 (QStringList{QStringLiteral("FicPath"), QStringLiteral("Version")}));
    }

    void cancelAtTheRackReminderKeepsTheProgramOpen()
    {
        core::RappelsOn = true;
        const QMap<QString, QString> before = settings();
        // Queued ahead, since the reminder is shown and answered while quit() is still running.
        mirltest::answerMessage(QStringLiteral("btnCancel"));
        quit();
        QVERIFY(w_->isVisible());
        // The refused quit must leave this flag down, as the same window is asked to quit again
        // below.
        QVERIFY(!core::Quitting);
        QCOMPARE(settings(), before);
        QCOMPARE(mirltest::shownWindows().constLast().heading, QStringLiteral("Inventaire"));
        // Answered OK, the quit goes on.
        mirltest::answerMessage(QStringLiteral("btnOK"));
        // RappelsOn is still set, so the reminder returns and uses the second queued answer.
        quit();
        QVERIFY(!w_->isVisible());
    }

    void reminderOnlyForTheOwnerOfALocalFile()
    {
        // The reminder is switched on, so its absence below comes from the reader's rights alone.
        // No answer is queued because no message is expected.
        core::RappelsOn = true;
        db::UserRights = QStringLiteral("LEC");
        quit();
        QVERIFY(mirltest::shownMessages().isEmpty());
        QVERIFY(!w_->isVisible());
    }

    // "left" is the value the backup window leaves in DataDirty, "after" the value once quit() has
    // returned. Only "a" stops the quit, and DataDirty then goes back to "1", so the change still
    // counts as not backed up.
    void backupPrompt_data()
    {
        QTest::addColumn<QString>("left");
        QTest::addColumn<bool>("quits");
        QTest::addColumn<QString>("after");
        QTest::newRow("cancelled") << "a" << false << "1";
        QTest::newRow("saved") << "0" << true << "0";
        QTest::newRow("closed by its close box") << "Q" << true << "Q";
    }
    void backupPrompt()
    {
        QFETCH(QString, left);
        QFETCH(bool, quits);
        QFETCH(QString, after);
        db::DataDirty = QStringLiteral("1");
        // Stands in for the user's action in the backup window by setting the value that window
        // would leave behind.
        whenOpened(QStringLiteral("FmirlCQ"), [left] { db::DataDirty = left; });
        const QMap<QString, QString> before = settings();
        quit();
        QCOMPARE(openedNames(), QStringList{QStringLiteral("FmirlCQ")});
        // The quit puts "Q" in DataDirty before opening the window, over the "1" set above. The
        // close box row leaves that "Q" untouched, and the quit goes on.
        QCOMPARE(openedWindows().constFirst().dataDirty, QStringLiteral("Q"));
        QCOMPARE(!w_->isVisible(), quits);
        QCOMPARE(db::DataDirty, after);
        if (!quits) QCOMPARE(settings(), before);
    }

    void noBackupOfferWithoutTheReminder()
    {
        // Same unsaved state as in backupPrompt(), so the "NON" below is what suppresses the
        // offer.
        db::DataDirty = QStringLiteral("1");
        core::RapSauvText = QStringLiteral("NON");
        quit();
        QVERIFY(openedNames().isEmpty());
        QVERIFY(!w_->isVisible());
    }

    void errorLogOfferedByMail_data()
    {
        // "mailed" means a mail link was opened, "kept" that the log file is still there
        // afterwards. The two differ in the "not sent" row: the link was opened, but the answer No
        // keeps the log.
        QTest::addColumn<bool>("mailOn");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("mailed");
        QTest::addColumn<bool>("kept");
        QTest::newRow("sent") << true << "btnYes" << true << false;
        QTest::newRow("not sent") << true << "btnNo" << true << true;
        QTest::newRow("mail off") << false << "" << false << true;
    }
    void errorLogOfferedByMail()
    {
        QFETCH(bool, mailOn);
        QFETCH(QString, answer);
        QFETCH(bool, mailed);
        QFETCH(bool, kept);
        core::MailErrOn = mailOn;
        // LogError() is given only the window and the procedure; the error's description comes
        // from these globals, so they are set first.
        core::ErrNum = 3021;
        core::ErrDesc = QStringLiteral("No current record");
        core::LogError(QStringLiteral("Fmirl2"), QStringLiteral("btnValider_Click"));
        if (!answer.isEmpty()) mirltest::answerMessage(answer);
        // The list of opened links may already hold earlier ones, so only the growth during the
        // quit is compared.
        const int urls = mirltest::openedUrls().size();
        quit();
        QCOMPARE(mirltest::openedUrls().size() - urls, mailed ? 1 : 0);
        if (mailed) {
            // Decoded in full, because the spaces of the error text could otherwise appear as
            // percent codes and the searches below would miss it.
            const QString link = mirltest::openedUrls().constLast().toString(QUrl::FullyDecoded);
            QVERIFY(link.startsWith(QStringLiteral("mailto:")));
            QVERIFY(link.contains(QStringLiteral("No current record")));
            QVERIFY(link.contains(QStringLiteral("08.05.0303")));
        }
        QCOMPARE(QFile::exists(core::ErrLogPath), kept);
    }
};

MIRL_TEST_CLASS(TestQuitSequence)
#include "quit_sequence_test.moc"
