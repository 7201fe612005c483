// The login window: who gets in, with which rights, and the ways out.

#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"
#include "support/user_fixture.h"
#include "window_driving.h"

#include "data/core/base64.h"
#include "data/core/callbacks.h"
#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/db/connection.h"
#include "data/db/open_data_file.h"
#include "data/db/user_records.h"
#include "windows/main/data_file_commands.h"
#include "windows/main/login_window.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>

using mainwin::FmirlU;

// The login window answers from inside a call, so each test queues what to do with it first, makes
// the call, and checks afterwards what the handler left in local variables and in the db and
// mainwin globals. Those globals outlive a test, which is why init() sets them up for every test
// and every data row.
class TestLoginWindow : public QObject
{
    Q_OBJECT

    // Logs in through NetLogin, answering the window with `act`.
    static void loginWith(const std::function<void(FmirlU *)> &act)
    {
        // The handler is registered before NetLogin, which does not return until the window has
        // been answered; the other order would leave nobody to answer it. The cast relies on the
        // window named FmirlU being of that class.
        mirltest::whenShown(QStringLiteral("FmirlU"), [act](QWidget *w) { act(static_cast<FmirlU *>(w)); });
        db::NetLogin();
    }

    // Only types, so that the caller can choose between OK and Enter. A refused login leaves the
    // name standing, so tests that fill the same window again count on type() replacing the text
    // there.
    static void fill(FmirlU *w, const QString &name, const QString &password)
    {
        mirltest::type(w->txtUserName, name);
        mirltest::type(w->txtPassword, password);
    }

private Q_SLOTS:
    // Qt Test runs this before each test function and again before each data row, so an earlier
    // row's replaced password or raised failure count does not reach the next one.
    void init()
    {
        mirltest::freshUserTables();
        // A count left by an earlier test would open the next window with OK still disabled.
        mainwin::LoginFailures = 0;
        // cleanup() clears the login callback, so the window is installed again each time.
        mainwin::installLoginWindow();
        // aSharedDataFileAsksForALogin turns this off, so it is turned on again here.
        db::LoginOn = true;
        // The second argument is what UserRights holds once a member has logged in: Anne gets ECR
        // from this group, Dan XXX from the other.
        const int cave = mirltest::addGroup(QStringLiteral("cave"), QStringLiteral("ECR"));
        const int banned = mirltest::addGroup(QStringLiteral("banned"), QStringLiteral("XXX"));
        mirltest::enrol(cave, mirltest::addUser(QStringLiteral("Anne"), QStringLiteral("secret")));
        // Bob is enrolled in no group; his login must end with the rights LEC.
        mirltest::addUser(QStringLiteral("Bob"), QStringLiteral("a passphrase of many words"));
        mirltest::enrol(banned, mirltest::addUser(QStringLiteral("Dan"), QStringLiteral("dan")));
        // Carl is written by SQL so that his row holds the value of HashPswd, the older form that
        // whoGetsIn expects to find replaced after his login. He is in no group either.
        db::exec(QStringLiteral("INSERT INTO SysUsr (UsrLib, UsrPswd, UsrMaj) VALUES ('Carl', ?, 'S')"),
                 {core::HashPswd(QStringLiteral("pomtal"))});
    }
    // Runs after a failed test too. Dan's login, for one, leaves XXX in UserRights, which would
    // otherwise stay for whatever runs next in the same program.
    void cleanup()
    {
        core::callbacks::askLogin = nullptr;
        db::UserRights = QStringLiteral("ALL");
    }

    // The rows fix how strictly input is compared: the name may differ in letter case but not by a
    // blank, while the password must match in both. "aNNE" with "secret" gets in, "Anne" with
    // "Secret" does not.
    void whoGetsIn_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("rights"); // empty: refused
        QTest::newRow("exact") << "Anne"
                               << "secret"
                               << "ECR";
        QTest::newRow("name in other letter case") << "aNNE"
                                                   << "secret"
                                                   << "ECR";
        QTest::newRow("password in other letter case") << "Anne"
                                                       << "Secret"
                                                       << "";
        QTest::newRow("password with a blank more") << "Anne"
                                                    << "secret "
                                                    << "";
        QTest::newRow("name with a blank before") << " Anne"
                                                  << "secret"
                                                  << "";
        QTest::newRow("nobody of that name") << "Zoe"
                                             << "secret"
                                             << "";
        QTest::newRow("long password, in no group") << "Bob"
                                                    << "a passphrase of many words"
                                                    << "LEC";
        QTest::newRow("older stored form") << "Carl"
                                           << "pomtal"
                                           << "LEC";
    }
    void whoGetsIn()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, rights);
        // These carry the window's state out of the handler, the only place where the test has the
        // window in hand.
        bool stayed = false;
        QString nameLeft, passwordLeft;
        loginWith([&](FmirlU *w) {
            fill(w, name, password);
            mirltest::click(w->btnOK);
            // A window still visible after OK means the login was refused. This must be read
            // before Cancel, which closes the window in either case.
            stayed = w->isVisible();
            nameLeft = w->txtUserName->text();
            passwordLeft = w->txtPassword->text();
            // A refused login keeps NetLogin waiting; Cancel lets it return so that the checks
            // below can run.
            if (stayed) mirltest::click(w->btnCancel);
        });
        QCOMPARE(stayed, rights.isEmpty());
        // The typed password is gone after success and refusal alike, from the field and from the
        // global.
        QVERIFY(passwordLeft.isEmpty());
        QVERIFY(db::UserPassword.isEmpty());
        // A refusal shows no message box; the window staying open is the only sign.
        QVERIFY(mirltest::shownMessages().isEmpty());
        if (rights.isEmpty()) {
            // After a refusal the name stays as typed, so that only the password has to be entered
            // again.
            QCOMPARE(nameLeft, name);
            QVERIFY(db::UserName.isEmpty());
            return;
        }
        // UserName takes the name as typed, not as stored: logging in as "aNNE" leaves "aNNE",
        // although the row says Anne.
        QCOMPARE(db::UserName, name);
        QCOMPARE(db::UserRights, rights);
        // An older stored value is replaced by the salted form, which still lets the user in.
        const QString stored =
            mirltest::value(QStringLiteral("SELECT UsrPswd FROM SysUsr WHERE UsrLib = ?"), {name}).toString();
        QVERIFY(!core::IsLegacyPasswordHash(stored));
        QVERIFY(core::VerifyPassword(password, stored));
    }

    // Dan's password is right, so the login itself succeeds and the window needs no Cancel; what
    // he is told about is the rights XXX of his group.
    void noAccessIsSaid()
    {
        loginWith([](FmirlU *w) {
            fill(w, QStringLiteral("Dan"), QStringLiteral("dan"));
            // The answer is queued before the click, because the message box appears while the
            // click is still being handled.
            mirltest::answerMessage(QStringLiteral("btnOK"));
            mirltest::click(w->btnOK);
        });
        QCOMPARE(db::UserRights, QStringLiteral("XXX"));
        QCOMPARE(mirltest::shownMessages(), QStringList{QStringLiteral("Error Permissions\r\n")});
    }

    void withoutAUserItComesBack_data()
    {
        QTest::addColumn<bool>("closed"); // else OK with nothing typed
        QTest::newRow("closed") << true;
        QTest::newRow("nothing typed") << false;
    }
    // Leaving the window without a user neither logs in nor ends the program: the same NetLogin
    // call shows the window a second time. Only the login there lets the call return.
    void withoutAUserItComesBack()
    {
        QFETCH(bool, closed);
        const int ended = mirltest::endProgramCount();
        // Three failures are enough for the window to open with OK disabled, as
        // repeatedFailuresSlowDown shows from the other side.
        mainwin::LoginFailures = 3;
        int shown = 0;
        // Two handlers for the same window name answer its two showings in turn; the count of 2 at
        // the end proves that both ran.
        mirltest::whenShown(QStringLiteral("FmirlU"), [&](QWidget *w) {
            ++shown;
            if (closed) {
                w->close();
            } else {
                auto *u = static_cast<FmirlU *>(w);
                // OK cannot be clicked during the wait, so this row sits it out first. The second
                // window must then ask for the wait anew.
                QVERIFY(QTest::qWaitFor([u] { return u->btnOK->isEnabled(); }, 3000));
                mirltest::click(u->btnOK);
            }
        });
        mirltest::whenShown(QStringLiteral("FmirlU"), [&](QWidget *w) {
            ++shown;
            auto *u = static_cast<FmirlU *>(w);
            // The wait that earlier failures asked for is not over because of that.
            QVERIFY(!u->btnOK->isEnabled());
            QVERIFY(QTest::qWaitFor([u] { return u->btnOK->isEnabled(); }, 3000));
            fill(u, QStringLiteral("anne"), QStringLiteral("secret"));
            // The key goes to the window and not to the button, so this also checks that Enter
            // acts as OK.
            QTest::keyClick(w, Qt::Key_Return);
        });
        db::NetLogin();
        QCOMPARE(shown, 2);
        QCOMPARE(db::UserName, QStringLiteral("anne"));
        QCOMPARE(mirltest::endProgramCount(), ended);
    }

    void cancelEndsTheProgram_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }
    // Cancel and Escape both end the program with exit code 0, unlike closing the window, which
    // brings it back. The count is compared with its earlier value because it is not reset here.
    void cancelEndsTheProgram()
    {
        QFETCH(bool, escape);
        const int ended = mirltest::endProgramCount();
        loginWith([escape](FmirlU *w) {
            if (escape)
                QTest::keyClick(w, Qt::Key_Escape);
            else
                mirltest::click(w->btnCancel);
        });
        QCOMPARE(mirltest::endProgramCount(), ended + 1);
        QCOMPARE(mirltest::lastExitCode(), 0);
        QVERIFY(db::UserName.isEmpty());
    }

    // The first two wrong passwords leave OK enabled and the third disables it, hence true, true,
    // false.
    void repeatedFailuresSlowDown()
    {
        QList<bool> okAfter;
        bool okAgain = false;
        loginWith([&](FmirlU *w) {
            for (int i = 0; i < 3; ++i) {
                fill(w, QStringLiteral("Anne"), QStringLiteral("guess"));
                mirltest::click(w->btnOK);
                okAfter.append(w->btnOK->isEnabled());
            }
            // Enter does nothing while the wait lasts.
            fill(w, QStringLiteral("Anne"), QStringLiteral("secret"));
            // The password is right this time, so if Enter got through during the wait, the login
            // would succeed and the window would be gone at the visibility check below.
            QTest::keyClick(w->txtPassword, Qt::Key_Return);
            okAgain = QTest::qWaitFor([w] { return w->btnOK->isEnabled(); }, 3000);
            QVERIFY(w->isVisible());
            // The ignored Enter left both fields filled, so a click on OK is enough to log in.
            mirltest::click(w->btnOK);
        });
        QCOMPARE(okAfter, (QList<bool>{true, true, false}));
        QVERIFY(okAgain);
        QCOMPARE(db::UserName, QStringLiteral("Anne"));
        // A successful login sets the count back to zero, so the next wrong password starts from
        // the beginning.
        QCOMPARE(mainwin::LoginFailures, 0);
        // The longer delays are checked by calling the function, since waiting for them in a
        // window would take over half a minute.
        QCOMPARE(mainwin::loginDelayMs(4), 2000);
        QCOMPARE(mainwin::loginDelayMs(40), 30000);
    }

    // An empty message stands for the case where a mail is opened instead. A name of blanks only
    // counts as no name, and "anne" is found although stored as Anne.
    void forgottenPassword_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("no name") << "  "
                                 << "Saisissez un identifiant.";
        QTest::newRow("unknown") << "Zoe"
                                 << "Utilisateur inconnu";
        QTest::newRow("known") << "anne"
                               << "";
    }
    void forgottenPassword()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        const int urls = mirltest::openedUrls().size();
        bool stayed = false;
        loginWith([&](FmirlU *w) {
            mirltest::type(w->txtUserName, name);
            mirltest::click(w->lblPswd);
            stayed = w->isVisible();
            mirltest::click(w->btnCancel);
        });
        QVERIFY(stayed);
        QCOMPARE(mirltest::shownMessages(), message.isEmpty() ? QStringList{} : QStringList{message});
        // Exactly one of the two happens: a message and no new address opened, or one address and
        // no message.
        QCOMPARE(mirltest::openedUrls().size(), urls + (message.isEmpty() ? 1 : 0));
        if (message.isEmpty()) {
            // toString() shows the accented letter and the blanks decoded but keeps line breaks as
            // %0D%0A, which is why the expected text below mixes both forms.
            const QString link = mirltest::openedUrls().last().toString();
            QVERIFY2(link.startsWith(
                         QStringLiteral("mailto:mirl-support@example.org?subject=Login Mirl V08.05 &body=")),
                     qPrintable(link));
            QVERIFY(link.endsWith(QStringLiteral("Mot de passe oublié%0D%0Aanne%0D%0A%0D%0A")));
        }
    }

    void theEyeShowsThePasswordWhileHeld()
    {
        QList<QLineEdit::EchoMode> modes;
        loginWith([&](FmirlU *w) {
            mirltest::type(w->txtPassword, QStringLiteral("secret"));
            const QPoint at = w->imgVoir->rect().center();
            // Press and release are sent apart, not as one click, so that the echo mode can be
            // read while the button is down.
            QTest::mousePress(w->imgVoir, Qt::LeftButton, {}, at);
            modes.append(w->txtPassword->echoMode());
            QTest::mouseRelease(w->imgVoir, Qt::LeftButton, {}, at);
            modes.append(w->txtPassword->echoMode());
            mirltest::click(w->btnCancel);
        });
        QCOMPARE(modes, (QList<QLineEdit::EchoMode>{QLineEdit::Normal, QLineEdit::Password}));
    }

    void aSharedDataFileAsksForALogin()
    {
        // With LoginOn off, it is the path of the data file that has to bring up the login window.
        db::LoginOn = false;
        // "//" begins a network path, and still names a file of the program folder here.
        QVERIFY(QFile::copy(core::AppDir + QStringLiteral("mirltest.mdb"),
                            core::AppDir + QStringLiteral("Cave.mdb")));
        // AppDir is absolute, so one more slash in front gives a path such as //folder/Cave.mdb.
        db::DataFilePath = QStringLiteral("/") + core::AppDir + QStringLiteral("Cave.mdb");
        mirltest::whenShown(QStringLiteral("FmirlU"), [](QWidget *w) {
            fill(static_cast<FmirlU *>(w), QStringLiteral("Anne"), QStringLiteral("secret"));
            mirltest::click(static_cast<FmirlU *>(w)->btnOK);
        });
        // The login takes place inside this call, so its handler had to be registered above.
        mainwin::Ouvrir_Base();
        QVERIFY(db::BaseOpen);
        QCOMPARE(db::UserName, QStringLiteral("Anne"));
        QCOMPARE(db::UserRights, QStringLiteral("ECR"));
    }

    void atStartTheUsersAreThoseOfTheFileToOpen()
    {
        // The chosen file has its own users; the demonstration file does not know Eve.
        const QString chosen = core::AppDir + QStringLiteral("Cave.mdb");
        // QFile::copy does not overwrite, so no Cave.mdb may be left from the test before, which
        // makes a file of the same name.
        QVERIFY(QFile::copy(db::DataFilePath, chosen));
        db::CloseBase();
        db::DataFilePath = chosen;
        db::zzInitmirl();
        // Eve is added after the switch to the copy, so only that file knows her.
        mirltest::addUser(QStringLiteral("Eve"), QStringLiteral("eve"));
        core::SettingSave(QStringLiteral("FicPath"), chosen);
        // From here on the state is that of a program just started: no file open and no path
        // known. NetLogin can reach Eve's row only through the FicPath setting saved above.
        db::CloseBase();
        db::DataFilePath.clear();
        db::DbPath.clear();
        loginWith([](FmirlU *w) {
            fill(w, QStringLiteral("Eve"), QStringLiteral("eve"));
            mirltest::click(w->btnOK);
            // If Eve is refused, Cancel lets the test go on to fail at the comparison instead of
            // waiting in the window.
            if (w->isVisible()) mirltest::click(w->btnCancel);
        });
        QCOMPARE(db::UserName, QStringLiteral("Eve"));
    }
};
MIRL_TEST_CLASS(TestLoginWindow)

#include "login_window_test.moc"
