// The own password window: its checks in their order, and the new password stored.

#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"
#include "support/user_fixture.h"
#include "window_driving.h"

#include "data/db/connection.h"
#include "data/db/user_records.h"
#include "windows/main/own_password_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using mainwin::FmirlV1;

// Drives FmirlV1 with simulated keystrokes and judges each outcome by the messages shown, by
// whether the window closed and by which password then logs Anne in. The window learns whose
// password it changes from the global db::UserName, and the new password can be read back from
// db::NewEntryPswd. Qt Test calls init before each data row as well as each plain test, so a
// password stored by one row never reaches the next.
class TestOwnPasswordWindow : public QObject
{
    Q_OBJECT

    static bool anneLogsInWith(const QString &password)
    {
        // The account is enrolled as "Anne" while db::UserName holds "anne": a login with the new
        // password also shows that the window found the account despite the different case.
        return mirltest::logsInWith(QStringLiteral("Anne"), password);
    }

private Q_SLOTS:
    void init()
    {
        // Must come first: the group and the user below are added to these fresh tables.
        mirltest::freshUserTables();
        mirltest::enrol(mirltest::addGroup(QStringLiteral("amis"), QStringLiteral("LEC")),
                        mirltest::addUser(QStringLiteral("Anne"), QStringLiteral("old")));
        // A read-only user changes their own password all the same.
        db::UserName = QStringLiteral("anne");
        db::UserRights = QStringLiteral("LEC");
    }
    // The rights are a global that outlives this class. Qt Test runs cleanup after a failed check
    // too, so the read-only rights do not leak into later tests.
    void cleanup() { db::UserRights = QStringLiteral("ALL"); }

    void checksInTheirOrder_data()
    {
        QTest::addColumn<QString>("oldOne");
        QTest::addColumn<QString>("newOne");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("message"); // empty: stored
        // Object name of the box that must hold the focus after a refusal; not looked at when the
        // message is empty.
        QTest::addColumn<QString>("focus");
        QTest::newRow("no old password") << ""
                                         << "new"
                                         << "new"
                                         << "Saisissez l'ancien mot de passe."
                                         << "txtPswdA";
        QTest::newRow("confirmation alone") << "old"
                                            << ""
                                            << "new"
                                            << "Saisissez d'abord le nouveau mot de passe."
                                            << "txtPswdN";
        QTest::newRow("new one alone") << "old"
                                       << "new"
                                       << ""
                                       << "Confirmez le nouveau mot de passe."
                                       << "txtPswdC";
        // Two faults at once: the old password is wrong too, so the message proves that the two
        // new entries are compared first. They differ only in case, which must count as a
        // difference.
        QTest::newRow("confirmation differs, before the old one")
            << "wrong"
            << "new"
            << "New"
            << "La confirmation ne correspond pas au nouveau mot de passe."
            << "txtPswdN";
        // Both new boxes are empty, yet the old password is still checked.
        QTest::newRow("wrong old one") << "wrong"
                                       << ""
                                       << ""
                                       << "L'ancien mot de passe est incorrect."
                                       << "txtPswdA";
        // The old password is compared as typed: "old " with its trailing blank must not pass for
        // "old".
        QTest::newRow("old one with a blank more") << "old "
                                                   << "new"
                                                   << "new"
                                                   << "L'ancien mot de passe est incorrect."
                                                   << "txtPswdA";
        QTest::newRow("stored") << "old"
                                << "a new passphrase"
                                << "a new passphrase"
                                << ""
                                << "";
        // Reusing the current password is accepted like any other; this is the one row after which
        // "old" still logs in.
        QTest::newRow("same again") << "old"
                                    << "old"
                                    << "old"
                                    << ""
                                    << "";
    }
    void checksInTheirOrder()
    {
        QFETCH(QString, oldOne);
        QFETCH(QString, newOne);
        QFETCH(QString, confirmation);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        FmirlV1 w;
        w.show();
        QCOMPARE(w.lblUserId->text(), QStringLiteral("anne"));
        mirltest::type(w.txtPswdA, oldOne);
        mirltest::type(w.txtPswdN, newOne);
        mirltest::type(w.txtPswdC, confirmation);
        QTest::keyClick(w.txtPswdC, Qt::Key_Return);
        QCOMPARE(mirltest::shownMessages(), message.isEmpty() ? QStringList{} : QStringList{message});
        // The window stays open exactly when a check refused the entry.
        QCOMPARE(w.isVisible(), !message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(w.focusWidget()->objectName(), focus);
            // A refusal must leave the stored password alone, whichever check made it.
            QVERIFY(anneLogsInWith(QStringLiteral("old")));
            return;
        }
        QCOMPARE(db::NewEntryPswd, newOne);
        QVERIFY(anneLogsInWith(newOne));
        // Both sides are true for "same again" and false for "stored": the old password stops
        // working only if the new one differs.
        QCOMPARE(newOne == QLatin1String("old"), anneLogsInWith(QStringLiteral("old")));
    }

    // A new password typed and erased again changes nothing: the old one still lets the user
    // in, and changes it in a second pass.
    void anErasedNewPasswordChangesNothing()
    {
        {
            FmirlV1 w;
            w.show();
            mirltest::type(w.txtPswdA, QStringLiteral("old"));
            for (QLineEdit *box : {w.txtPswdN, w.txtPswdC}) {
                mirltest::type(box, QStringLiteral("new"));
                // Select all, then Backspace: the box has been edited but ends empty, which must
                // count the same as never touched.
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(box, Qt::Key_Backspace);
            }
            QTest::keyClick(w.txtPswdC, Qt::Key_Return);
            // A correct old password with two empty boxes closes the window without a complaint.
            QVERIFY(!w.isVisible());
        }
        QVERIFY(mirltest::shownMessages().isEmpty());
        QCOMPARE(db::NewEntryPswd, QString());
        QVERIFY(anneLogsInWith(QStringLiteral("old")));
        // Guards against the erased text being stored as an empty password.
        QVERIFY(!anneLogsInWith(QString()));

        FmirlV1 again;
        again.show();
        mirltest::type(again.txtPswdA, QStringLiteral("old"));
        mirltest::type(again.txtPswdN, QStringLiteral("new"));
        mirltest::type(again.txtPswdC, QStringLiteral("new"));
        QTest::keyClick(again.txtPswdC, Qt::Key_Return);
        QVERIFY(!again.isVisible());
        QVERIFY(anneLogsInWith(QStringLiteral("new")));
    }

    void cancelChangesNothing()
    {
        FmirlV1 w;
        w.show();
        mirltest::type(w.txtPswdA, QStringLiteral("old"));
        mirltest::type(w.txtPswdN, QStringLiteral("new"));
        mirltest::type(w.txtPswdC, QStringLiteral("new"));
        // All three boxes hold valid entries that Return would have stored, so only the Escape can
        // account for the password staying the same.
        QTest::keyClick(&w, Qt::Key_Escape);
        QVERIFY(!w.isVisible());
        QVERIFY(anneLogsInWith(QStringLiteral("old")));
    }
};
MIRL_TEST_CLASS(TestOwnPasswordWindow)

#include "own_password_window_test.moc"
