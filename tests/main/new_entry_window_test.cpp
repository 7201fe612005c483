// The new user or group window: its checks and what it hands back.

#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"
#include "window_driving.h"

#include "data/db/user_records.h"
#include "windows/main/new_entry_window.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using mainwin::FmirlV;

// Fills in the window as a user would and compares the messages, the focus and the values handed
// back. All exchange goes through shared variables: NewEntryKind must be set before the window is
// made, as it decides which fields are shown, and after acceptance the same variable holds the
// rights instead. Each test therefore sets it again. The name and the password come back in
// NewEntryName and NewEntryPswd.
class TestNewEntryWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        mirltest::clearShownWindows();
    }

    // The cases follow the checks: a name first, then the password against its confirmation. A
    // name of blanks counts as none. The focus goes to the field to fill in, so a missing
    // confirmation leads to Text3, while a wrong one leads back to the password. Leaving both
    // empty is accepted, which gives a user without a password.
    void userEntries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("message"); // empty: accepted
        QTest::addColumn<QString>("focus");
        QTest::newRow("no name") << " "
                                 << ""
                                 << ""
                                 << "Saisissez un nom."
                                 << "txtNom";
        QTest::newRow("confirmation alone") << "Anne"
                                            << ""
                                            << "pw"
                                            << "Saisissez d'abord le mot de passe."
                                            << "txtMdP";
        QTest::newRow("password alone") << "Anne"
                                        << "pw"
                                        << ""
                                        << "Confirmez le mot de passe."
                                        << "Text3";
        QTest::newRow("other letter case") << "Anne"
                                           << "pw"
                                           << "PW"
                                           << "La confirmation ne correspond pas au mot de passe."
                                           << "txtMdP";
        QTest::newRow("both empty") << "Anne"
                                    << ""
                                    << ""
                                    << ""
                                    << "";
        // Both sides are trimmed before they are compared: " pw " and "pw" match, and "Anne" and
        // "pw" are handed back.
        QTest::newRow("blanks around") << " Anne "
                                       << " pw "
                                       << "pw"
                                       << ""
                                       << "";
    }
    void userEntries()
    {
        QFETCH(QString, name);
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        db::NewEntryKind = QStringLiteral("user");
        FmirlV w;
        w.show();
        QVERIFY(w.txtMdP->isVisible() && w.Text3->isVisible() && !w.optEcr->isVisible());
        mirltest::type(w.txtNom, name);
        mirltest::type(w.txtMdP, password);
        mirltest::type(w.Text3, confirmation);
        // Return in the last field has to accept the entry just as the button does.
        QTest::keyClick(w.Text3, Qt::Key_Return);
        QCOMPARE(mirltest::shownMessages(), message.isEmpty() ? QStringList{} : QStringList{message});
        // A refused entry keeps the window open for correction; an accepted one closes it.
        QCOMPARE(w.isVisible(), !message.isEmpty());
        if (!message.isEmpty()) {
            QCOMPARE(w.focusWidget()->objectName(), focus);
            // Only a confirmation that differs is emptied.
            QCOMPARE(w.Text3->text(),
                     message.startsWith(QStringLiteral("La confirmation")) ? QString() : confirmation);
            QVERIFY(db::NewEntryName.isEmpty());
            // The checks below hold for accepted entries only.
            return;
        }
        QCOMPARE(db::NewEntryName, name.trimmed());
        QCOMPARE(db::NewEntryPswd, password.trimmed());
        // A user is offered no choice of rights and gets "ECR"; the "user" set above has been
        // overwritten.
        QCOMPARE(db::NewEntryKind, QStringLiteral("ECR"));
    }

    // Writing is the choice the window starts with, so an untouched window and a click on optEcr
    // give the same "ECR".
    void groupRights_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<QString>("rights");
        QTest::newRow("untouched") << ""
                                   << "ECR";
        QTest::newRow("read only") << "optLec"
                                   << "LEC";
        QTest::newRow("administrator") << "optAdmin"
                                       << "ADM";
        QTest::newRow("back to writing") << "optEcr"
                                         << "ECR";
    }
    void groupRights()
    {
        QFETCH(QString, option);
        QFETCH(QString, rights);
        db::NewEntryKind = QStringLiteral("Group");
        FmirlV w;
        w.show();
        QVERIFY(!w.txtMdP->isVisible() && !w.imgVoirN->isVisible() && w.optAdmin->isVisible());
        mirltest::type(w.txtNom, QStringLiteral("Cave"));
        // The "untouched" case must click no option at all, or it would not show the starting
        // choice.
        if (!option.isEmpty()) mirltest::click(w.findChild<QRadioButton *>(option));
        mirltest::click(w.btnValider);
        QCOMPARE(db::NewEntryName, QStringLiteral("Cave"));
        QCOMPARE(db::NewEntryKind, rights);
        // The password fields are hidden for a group, so no password may come back.
        QVERIFY(db::NewEntryPswd.isEmpty());
    }

    void cancelHandsNothingBack_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("button") << false;
        QTest::newRow("Escape") << true;
    }
    // The button and the Escape key must end the same way. The name starts as "Earlier", so an
    // empty one afterwards proves that the window cleared it and did not merely leave out "Anne".
    void cancelHandsNothingBack()
    {
        QFETCH(bool, escape);
        db::NewEntryName = QStringLiteral("Earlier");
        db::NewEntryKind = QStringLiteral("user");
        FmirlV w;
        w.show();
        mirltest::type(w.txtNom, QStringLiteral("Anne"));
        if (escape)
            QTest::keyClick(&w, Qt::Key_Escape);
        else
            mirltest::click(w.btnAnnuler);
        QVERIFY(!w.isVisible());
        QVERIFY(db::NewEntryName.isEmpty());
    }
};
MIRL_TEST_CLASS(TestNewEntryWindow)

#include "new_entry_window_test.moc"
