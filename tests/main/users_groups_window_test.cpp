// The users and groups window, driven as an administrator drives it.

#include "support/program_folder.h"
#include "support/saving_copies.h"
#include "support/test_main.h"
#include "support/ui_driver.h"
#include "support/user_fixture.h"
#include "window_driving.h"

#include "data/core/errors.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/user_records.h"
#include "windows/main/new_entry_window.h"
#include "windows/main/users_groups_window.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <functional>
#include <optional>

using mainwin::FMirlT;
using mirltest::entries;
using mirltest::value;

// Works FMirlT with mouse and keyboard on real user tables, then compares its lists and buttons
// with the rows read back by SQL. init builds the same users and groups before each test, and the
// expected lists and counts below rest on them. A click that opens the new entry window needs its
// answer registered first, which is what enterNew does. Changes stay in the window until Apply or
// OK, so many tests read the tables both before and after that click. The rights in db::UserRights
// are shared by the whole program, which is why cleanup puts them back.
class TestUsersGroupsWindow : public QObject
{
    Q_OBJECT

    // Answers the next new user or group window.
    static void enterNew(const QString &name, const QString &password, const QString &option = {})
    {
        // The answer runs later, when a window named FmirlV comes up, so the lambda copies its
        // arguments: references would be dead once enterNew has returned. The cast below rests on
        // that name.
        mirltest::whenShown(QStringLiteral("FmirlV"), [=](QWidget *w) {
            auto *v = static_cast<mainwin::FmirlV *>(w);
            mirltest::type(v->txtNom, name);
            // The password boxes are hidden when a group is entered, so a password passed for a
            // group is ignored. For a user both boxes get the same text, as the confirmation has
            // to match.
            if (v->txtMdP->isVisible()) {
                mirltest::type(v->txtMdP, password);
                mirltest::type(v->Text3, password);
            }
            // option is the object name of a radio button, such as "optAdmin", because findChild
            // looks it up by that name. Left empty, the window's own preset stays.
            if (!option.isEmpty()) mirltest::click(v->findChild<QRadioButton *>(option));
            mirltest::click(v->btnValider);
        });
    }

    static QString perm(const QString &group)
    {
        return value(QStringLiteral("SELECT Perm FROM SysGrp WHERE GrpLib = ?"), {group}).toString();
    }

private Q_SLOTS:
    void init()
    {
        mirltest::freshUserTables();
        // The groups are added out of alphabetical order, so the sorted lists the tests expect
        // show that the window sorts them.
        const int admins = mirltest::addGroup(QStringLiteral("admins"), QStringLiteral("ADM"));
        mirltest::addGroup(QStringLiteral("users"), QStringLiteral("ALL"));
        const int cave = mirltest::addGroup(QStringLiteral("cave"), QStringLiteral("ECR"));
        const int amis = mirltest::addGroup(QStringLiteral("amis"), QStringLiteral("LEC"));
        // Admin is the sole member of the one group with ADM that has members, and
        // theLastAdministratorStays depends on it. The empty password is relied on as well, by the
        // password test.
        mirltest::enrol(admins, mirltest::addUser(QStringLiteral("Admin"), QString()));
        const int anne = mirltest::addUser(QStringLiteral("Anne"), QString());
        mirltest::enrol(cave, anne);
        mirltest::enrol(amis, anne);
        // Bob is in no group, so whatever groupsOf("Bob") returns later was written by the test
        // itself.
        mirltest::addUser(QStringLiteral("Bob"), QString());
        // The window opens on a closed data file, as the main window leaves it.
        db::CloseBase();
    }
    // Qt Test runs this after a failed test too, so narrowed rights don't reach the next one.
    void cleanup() { db::UserRights = QStringLiteral("ALL"); }

    void opensOnTheFirstUser()
    {
        FMirlT w;
        w.show();
        QCOMPARE(entries(w.cmbUser), (QStringList{"Admin", "Anne", "Bob"}));
        QCOMPARE(entries(w.LGrp), (QStringList{"admins", "amis", "cave", "users"}));
        // "Admin" is the built-in account: it stays, and only its password can be changed here.
        QVERIFY(!w.btnSupp->isEnabled());
        // Tab 2 holds the password change for the built-in account; it disappears below when Anne
        // is chosen.
        QVERIFY(w.SSTab1->isTabVisible(2));
        QCOMPARE(entries(w.lstGrpInscr), QStringList{"admins"});
        // The two lists complete each other when a user is loaded: lstGrpInscr has the user's
        // groups, lstGroup the remaining ones. Admin is in admins, which leaves amis, cave and
        // users.
        QCOMPARE(entries(w.lstGroup), (QStringList{"amis", "cave", "users"}));
        QCOMPARE(w.Label6->text(), QStringLiteral("Admin"));
        QVERIFY(w.Option3->isChecked()); // admins: ADM
        QVERIFY(!w.SGrp->isEnabled());
        QVERIFY(!w.btnApply->isEnabled());

        // Two letters are needed, since "A" alone fits Admin as well as Anne.
        mirltest::choose(w.cmbUser, QStringLiteral("An"));
        QCOMPARE(w.cmbUser->currentText(), QStringLiteral("Anne"));
        QVERIFY(w.btnSupp->isEnabled());
        QVERIFY(!w.SSTab1->isTabVisible(2));
        // Sorted here because the test leaves the order of the enrolled groups open and checks
        // just which ones are there.
        QStringList mine = entries(w.lstGrpInscr);
        mine.sort();
        QCOMPARE(mine, (QStringList{"amis", "cave"}));
        QCOMPARE(entries(w.lstGroup), (QStringList{"admins", "users"}));
        QVERIFY(!w.btnApply->isEnabled());
    }

    void enrolmentsWaitForApply()
    {
        FMirlT w;
        w.show();
        mirltest::choose(w.cmbUser, QStringLiteral("B"));
        mirltest::clickEntry(w.lstGroup, QStringLiteral("cave"));
        mirltest::click(w.btnInscr);
        // The second click on the same entry must not enrol twice: cave stands once in
        // lstGrpInscr. It also stays in lstGroup, which is not shortened by an enrolment still
        // waiting.
        mirltest::click(w.btnInscr);
        QCOMPARE(entries(w.lstGrpInscr), QStringList{"cave"});
        QCOMPARE(entries(w.lstGroup), (QStringList{"admins", "amis", "cave", "users"}));
        // Up to here the enrolment lives in the list box alone; the table gets its row from the
        // Apply below.
        QVERIFY(mirltest::groupsOf(QStringLiteral("Bob")).isEmpty());
        mirltest::click(w.btnApply);
        QCOMPARE(mirltest::groupsOf(QStringLiteral("Bob")), QStringList{"cave"});
        QVERIFY(!w.btnApply->isEnabled());

        // Removed again without choosing Bob anew: the second apply deletes it.
        mirltest::clickEntry(w.lstGrpInscr, QStringLiteral("cave"));
        // The window has to know that cave is now stored, although Bob was not loaded again;
        // otherwise this removal would look like dropping an unsaved entry and the row would stay.
        mirltest::click(w.btnDesInscr);
        QVERIFY(w.btnApply->isEnabled());
        mirltest::click(w.btnApply);
        QVERIFY(mirltest::groupsOf(QStringLiteral("Bob")).isEmpty());
    }

    void applyActsOnTheTabInFront()
    {
        FMirlT w;
        w.show();
        mirltest::choose(w.cmbUser, QStringLiteral("An"));
        mirltest::clickEntry(w.lstGrpInscr, QStringLiteral("amis"));
        // This removal is left waiting on tab 0 on purpose. Apply and OK are later pressed with
        // tab 1 in front, and Anne must still be in amis after both.
        mirltest::click(w.btnDesInscr);
        // The entry taken out was the selected one: a second "<<" finds nothing to remove.
        mirltest::click(w.btnDesInscr);
        QCOMPARE(entries(w.lstGrpInscr), QStringList{"cave"});
        mirltest::showTab(w.SSTab1, 1);
        mirltest::choose(w.LGrp, QStringLiteral("users"));
        QVERIFY(w.Option3->isChecked()); // "ALL" shows as administrator
        mirltest::click(w.Option2);
        mirltest::click(w.btnApply);
        QCOMPARE(perm(QStringLiteral("users")), QStringLiteral("LEC"));
        // The rights of "users" went from ALL to LEC while Anne's waiting removal was not written,
        // so Apply saved one tab and not the other.
        QCOMPARE(mirltest::groupsOf(QStringLiteral("Anne")), (QStringList{"amis", "cave"}));
        QVERIFY(!w.btnApply->isEnabled());
        // A rights option chosen and not applied is dropped when the tab is left.
        mirltest::click(w.Option1);
        mirltest::showTab(w.SSTab1, 0);
        mirltest::showTab(w.SSTab1, 1);
        // Coming back to the tab selects the first group again, with its stored rights, so neither
        // "users" nor the option clicked before is kept.
        QCOMPARE(w.LGrp->currentText(), QStringLiteral("admins"));
        QVERIFY(w.Option3->isChecked());
        // OK applies the tab in front (here nothing but the admins' rights) and closes.
        mirltest::click(w.btnValider);
        QVERIFY(!w.isVisible());
        QCOMPARE(perm(QStringLiteral("admins")), QStringLiteral("ADM"));
        QCOMPARE(mirltest::groupsOf(QStringLiteral("Anne")), (QStringList{"amis", "cave"}));
    }

    void cancelDropsWhatIsNotApplied()
    {
        FMirlT w;
        w.show();
        mirltest::choose(w.cmbUser, QStringLiteral("B"));
        mirltest::clickEntry(w.lstGroup, QStringLiteral("amis"));
        mirltest::click(w.btnInscr);
        // Cancel closes without writing, even though an enrolment was waiting for Apply.
        mirltest::click(w.btnAnnuler);
        QVERIFY(!w.isVisible());
        QVERIFY(mirltest::groupsOf(QStringLiteral("Bob")).isEmpty());
    }

    void newUsersAndGroups()
    {
        FMirlT w;
        w.show();
        // Registered before the click on New, because the answer must be waiting when the entry
        // window opens.
        enterNew(QStringLiteral("O'Neil"), QStringLiteral("a long new passphrase"));
        mirltest::click(w.btnNouv);
        // An apostrophe is stored as "#", so O'Neil is listed as O#Neil. The login check below
        // still types the apostrophe, and in small letters, and gets in.
        QCOMPARE(w.cmbUser->currentText(), QStringLiteral("O#Neil"));
        QVERIFY(w.lstGrpInscr->count() == 0);
        QVERIFY(mirltest::logsInWith(QStringLiteral("o'neil"), QStringLiteral("a long new passphrase")));

        // A name already taken, whatever its letter case, is said and not added.
        enterNew(QStringLiteral("ANNE"), QString());
        mirltest::click(w.btnNouv);
        QCOMPARE(mirltest::shownMessages().last(),
                 QStringLiteral("Ce nom est déjà pris (majuscules et minuscules ne comptent pas)."));
        // Four users are the three from init plus O#Neil; a second Anne would make five.
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM SysUsr")).toInt(), 4);

        // A cancelled entry adds nothing.
        mirltest::click(w.btnNouv);
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM SysUsr")).toInt(), 4);

        mirltest::showTab(w.SSTab1, 1);
        enterNew(QStringLiteral("chefs"), QString(), QStringLiteral("optAdmin"));
        mirltest::click(w.NGrp);
        QCOMPARE(w.LGrp->currentText(), QStringLiteral("chefs"));
        // A group made by the user can be deleted, unlike the built-in ones, so the delete button
        // is enabled as soon as chefs is selected.
        QVERIFY(w.SGrp->isEnabled());
        QCOMPARE(perm(QStringLiteral("chefs")), QStringLiteral("ADM"));
    }

    // A change made while another copy of the program holds the data file: the message says
    // so, nothing is written, the window stays open as the user left it (a new user or group
    // is offered again as typed by the next New); made again once the file is free, it is
    // written (and OK closes the window).
    void aChangeMetByTheOtherCopysHoldCanBeMadeAgain_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("written"); // a count that is 1 once the change is written
        // Each row pairs a kind of change with a query that must give 0 on the tables from init
        // and 1 after the change. "users" starts with ALL, for example, so counting it with LEC
        // gives 0 at first.
        QTest::newRow("enrolment, by OK")
            << "enrol"
            << "SELECT COUNT(*) FROM SysGrpUsr JOIN SysUsr USING (Usr_Id) JOIN SysGrp USING (Grp_Id) "
               "WHERE UsrLib = 'Bob' AND GrpLib = 'cave'";
        QTest::newRow("rights, by OK")
            << "rights"
            << "SELECT COUNT(*) FROM SysGrp WHERE GrpLib = 'users' AND Perm = 'LEC'";
        QTest::newRow("new user") << "user"
                                  << "SELECT COUNT(*) FROM SysUsr WHERE UsrLib = 'Zoe'";
        QTest::newRow("new group") << "group"
                                   << "SELECT COUNT(*) FROM SysGrp WHERE GrpLib = 'chefs' AND Perm = 'ADM'";
    }
    void aChangeMetByTheOtherCopysHoldCanBeMadeAgain()
    {
        QFETCH(QString, change);
        QFETCH(QString, written);
        // Opened before the other copy takes the file, so that the window can load its lists and
        // it is the write that meets the hold.
        FMirlT w;
        w.show();
        QStringList offered; // the name, password boxes and rights the new entry window opened with
        // make is called twice, once refused and once let through; kept is called between the two.
        // What make needs beforehand, such as the enrolment or the option, is set up once, so the
        // second call shows that the window kept it.
        std::function<void()> make;
        std::function<void()> kept; // what the window keeps after the refusal
        if (change == QLatin1String("enrol")) {
            mirltest::choose(w.cmbUser, QStringLiteral("B"));
            mirltest::clickEntry(w.lstGroup, QStringLiteral("cave"));
            mirltest::click(w.btnInscr);
            make = [&w] { mirltest::click(w.btnValider); };
            kept = [&w] {
                QCOMPARE(entries(w.lstGrpInscr), QStringList{"cave"});
                QVERIFY(w.btnApply->isEnabled());
            };
        } else if (change == QLatin1String("rights")) {
            mirltest::showTab(w.SSTab1, 1);
            mirltest::choose(w.LGrp, QStringLiteral("users"));
            mirltest::click(w.Option2);
            make = [&w] { mirltest::click(w.btnValider); };
            kept = [&w] {
                QVERIFY(w.Option2->isChecked());
                QVERIFY(w.btnApply->isEnabled());
            };
        } else {
            const bool user = change == QLatin1String("user");
            if (!user) mirltest::showTab(w.SSTab1, 1);
            QPushButton *add = user ? w.btnNouv : w.NGrp;
            // typed belongs to the lambda and survives from one call to the next, which needs
            // mutable: the first call types the entry, the second just confirms what is offered.
            // offered is held by reference and filled during the second call.
            make = [add, user, &offered, typed = false]() mutable {
                if (!typed) {
                    enterNew(user ? QStringLiteral("Zoe") : QStringLiteral("chefs"),
                             QStringLiteral("une phrase"), user ? QString() : QStringLiteral("optAdmin"));
                } else {
                    // The window shows what was typed: OK alone makes the entry again.
                    mirltest::whenShown(QStringLiteral("FmirlV"), [&offered](QWidget *shown) {
                        auto *v = static_cast<mainwin::FmirlV *>(shown);
                        // "ECR" here means no more than that optAdmin was not checked; the stored
                        // rights are not read.
                        offered = QStringList{v->txtNom->text(), v->txtMdP->text(), v->Text3->text(),
                                              v->optAdmin->isChecked() ? "ADM" : "ECR"};
                        mirltest::click(v->btnValider);
                    });
                }
                typed = true;
                mirltest::click(add);
            };
            // Three users and four groups are what init made, so the refused entry must not show
            // up in the list either.
            kept = [&w, user] { QCOMPARE(entries(user ? w.cmbUser : w.LGrp).size(), user ? 3 : 4); };
        }
        // An optional lets the hold end in the middle of the test with reset(), while a check that
        // fails earlier still releases it when the function returns.
        std::optional<mirltest::OtherCopyHolds> other;
        other.emplace();
        // Emptied before each attempt, so the messages compared afterwards belong to that attempt
        // alone: exactly one while the file is held, none once it is free.
        mirltest::clearShownWindows();
        make();
        QCOMPARE(mirltest::shownMessages(), QStringList{mirltest::fileInUseMessage()});
        QCOMPARE(value(written).toInt(), 0);
        // The refused write must also have ended its transaction; one left open would get in the
        // way of the second attempt.
        QVERIFY(!db::inTransaction());
        QVERIFY(w.isVisible());
        kept();

        other.reset();
        mirltest::clearShownWindows();
        make();
        QCOMPARE(mirltest::shownMessages(), QStringList{});
        QCOMPARE(value(written).toInt(), 1);
        // The enrolment and the rights are sent by OK, which closes the window. A new user or
        // group is sent by its New button, so there the window stays open.
        QCOMPARE(w.isVisible(), change == QLatin1String("user") || change == QLatin1String("group"));
        if (change == QLatin1String("user")) {
            QCOMPARE(offered, (QStringList{"Zoe", "une phrase", "une phrase", "ECR"}));
            QVERIFY(mirltest::logsInWith(QStringLiteral("Zoe"), QStringLiteral("une phrase")));
        }
        // The password boxes come back empty although "une phrase" was passed, since they are
        // hidden for a group and enterNew skipped them.
        if (change == QLatin1String("group")) QCOMPARE(offered, (QStringList{"chefs", "", "", "ADM"}));
    }

    void deletions()
    {
        FMirlT w;
        w.show();
        mirltest::choose(w.cmbUser, QStringLiteral("An"));
        mirltest::click(w.btnSupp);
        QCOMPARE(entries(w.cmbUser), (QStringList{"Admin", "Bob"}));
        // No other user is chosen in place of the deleted one: the index is -1, the delete button
        // is off and the enrolled list is empty.
        QCOMPARE(w.cmbUser->currentIndex(), -1);
        QVERIFY(!w.btnSupp->isEnabled());
        QVERIFY(w.lstGrpInscr->count() == 0);
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM SysUsr WHERE UsrLib = 'Anne'")).toInt(), 0);
        mirltest::choose(w.cmbUser, QStringLiteral("B"));
        mirltest::clickEntry(w.lstGroup, QStringLiteral("amis"));
        mirltest::click(w.btnInscr);
        // cave is selected but not enrolled. That sets up the end of the test, where its deletion
        // must also take the selection away.
        mirltest::clickEntry(w.lstGroup, QStringLiteral("cave"));

        mirltest::showTab(w.SSTab1, 1);
        // The built-in groups stay, whatever their letter case.
        mirltest::choose(w.LGrp, QStringLiteral("u"));
        QVERIFY(!w.SGrp->isEnabled());
        mirltest::choose(w.LGrp, QStringLiteral("c"));
        mirltest::click(w.SGrp);
        QCOMPARE(entries(w.LGrp), (QStringList{"admins", "amis", "users"}));
        QVERIFY(!w.SGrp->isEnabled());
        QVERIFY(!entries(w.lstGroup).contains(QStringLiteral("cave")));
        // An enrolment made before, applied after the deletion's reconnection; the deleted
        // group was the one selected, so ">>" now enrols nothing.
        mirltest::showTab(w.SSTab1, 0);
        // Unlike a rights option, a waiting enrolment outlasts a visit to another tab, so amis is
        // still there for Apply to write.
        mirltest::click(w.btnInscr);
        mirltest::click(w.btnApply);
        QCOMPARE(mirltest::groupsOf(QStringLiteral("Bob")), QStringList{"amis"});
    }

    // The user deleted, the groups it was not in are still listed: enrolling nobody in one
    // writes nothing and is no error, on Apply as on OK.
    void nothingIsAppliedForADeletedUser()
    {
        // Counted before the deletion: init makes three memberships, one for Admin and two for
        // Anne. Hers go with her, which leaves 3 - 2 = 1 at the end.
        const int memberships = value(QStringLiteral("SELECT COUNT(*) FROM SysGrpUsr")).toInt();
        FMirlT w;
        w.show();
        mirltest::choose(w.cmbUser, QStringLiteral("An"));
        mirltest::click(w.btnSupp);
        QCOMPARE(w.cmbUser->currentIndex(), -1);
        mirltest::clearShownWindows();
        mirltest::clickEntry(w.lstGroup, QStringLiteral("admins"));
        mirltest::click(w.btnInscr);
        // The enrolment is accepted in the list even with no user chosen, so Apply is enabled; it
        // then has to finish quietly and switch itself off.
        QVERIFY(w.btnApply->isEnabled());
        mirltest::click(w.btnApply);
        QVERIFY(!w.btnApply->isEnabled());
        mirltest::click(w.btnInscr);
        mirltest::click(w.btnValider);
        QVERIFY(!w.isVisible());
        QCOMPARE(mirltest::shownWindows().size(), 0);
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM SysGrpUsr")).toInt(), memberships - 2);
        // Having no user selected must not turn into a membership stored under user number 0.
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM SysGrpUsr WHERE Usr_Id = 0")).toInt(), 0);
    }

    void theAdministratorsPassword()
    {
        FMirlT w;
        w.show();
        mirltest::showTab(w.SSTab1, 2);
        QCOMPARE(w.focusWidget(), w.PswdA);
        // Wrong because init gives Admin an empty password. The three boxes are the old password,
        // the new one and its confirmation.
        mirltest::type(w.PswdA, QStringLiteral("guess"));
        mirltest::type(w.PswdN, QStringLiteral("n3w"));
        mirltest::type(w.PswdC, QStringLiteral("n3w"));
        mirltest::click(w.btnValider);
        QVERIFY(w.isVisible()); // the old password was wrong
        QCOMPARE(mirltest::shownMessages().last(), QStringLiteral("L'ancien mot de passe est incorrect."));
        QVERIFY(w.btnApply->isEnabled());

        w.PswdA->clear(); // the account has an empty password
        // The old password is right now, so the mismatch is what gets reported. PswdN still holds
        // "n3w" from the first attempt, since a refusal clears nothing.
        mirltest::type(w.PswdC, QStringLiteral("other"));
        mirltest::click(w.btnApply);
        QCOMPARE(mirltest::shownMessages().last(),
                 QStringLiteral("La confirmation ne correspond pas au nouveau mot de passe."));
        // The focus goes to the box to be corrected, and retyping that one box is enough for the
        // next Apply.
        QCOMPARE(w.focusWidget(), w.PswdC);

        mirltest::type(w.PswdC, QStringLiteral("n3w"));
        mirltest::click(w.btnApply);
        QVERIFY(!w.btnApply->isEnabled());
        QVERIFY(w.PswdN->text().isEmpty());
        QVERIFY(mirltest::logsInWith(QStringLiteral("admin"), QStringLiteral("n3w")));
    }

    void theLastAdministratorStays()
    {
        FMirlT w;
        w.show();
        mirltest::clickEntry(w.lstGrpInscr, QStringLiteral("admins"));
        mirltest::click(w.btnDesInscr);
        // Without admins, Admin would be in no administrators' group and nobody else is in one, so
        // OK is refused, the window stays and the row is kept.
        mirltest::click(w.btnValider);
        QVERIFY(w.isVisible());
        QCOMPARE(mirltest::shownMessages().last(),
                 QStringLiteral("Il doit rester au moins un membre d'un groupe d'administrateurs."));
        QCOMPARE(mirltest::groupsOf(QStringLiteral("Admin")), QStringList{"admins"});

        // Moved to another administrators' group in one apply, it goes through.
        mirltest::click(w.btnApply);
        mirltest::showTab(w.SSTab1, 1);
        enterNew(QStringLiteral("chefs"), QString(), QStringLiteral("optAdmin"));
        mirltest::click(w.NGrp);
        mirltest::showTab(w.SSTab1, 0);
        mirltest::choose(w.cmbUser, QStringLiteral("Ad"));
        mirltest::clickEntry(w.lstGroup, QStringLiteral("chefs"));
        mirltest::click(w.btnInscr);
        // clickEntry fails the test when the entry is missing, so admins must be listed as
        // enrolled again after the refused removal and the new choice of Admin.
        mirltest::clickEntry(w.lstGrpInscr, QStringLiteral("admins"));
        mirltest::click(w.btnDesInscr);
        // The rule is judged on the outcome of the whole apply: Admin leaves admins but joins
        // chefs, which has ADM, so one administrator remains.
        mirltest::click(w.btnValider);
        QVERIFY(!w.isVisible());
        QCOMPARE(mirltest::groupsOf(QStringLiteral("Admin")), QStringList{"chefs"});
    }

    void aReadOnlyUserWritesNothing()
    {
        // Set before the window is built and used; the window still opens, and it is the write of
        // the new group that is refused.
        db::UserRights = QStringLiteral("LEC");
        FMirlT w;
        w.show();
        mirltest::showTab(w.SSTab1, 1);
        enterNew(QStringLiteral("chefs"), QString());
        mirltest::click(w.NGrp);
        // Refused by the rights, the write is told in plain words, not in the error window.
        const QList<mirltest::ShownWindow> shown = mirltest::shownWindows();
        QCOMPARE(shown.last().name, QStringLiteral("FMsg"));
        QCOMPARE(shown.last().text, core::ResString(QStringLiteral("Fmirl21102mes")));
        // The error number stays readable after the message, which shows that the refusal came
        // from the rights and not from some other failure.
        QCOMPARE(core::ErrNum, db::dberr::PermissionDenied);
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM SysGrp WHERE GrpLib = 'chefs'")).toInt(), 0);
        QVERIFY(!entries(w.LGrp).contains(QStringLiteral("chefs")));
    }

    void theEntryOpensWhatTheRightsAllow_data()
    {
        // Six codes lead to three windows: LEC and ECR open FmirlV1, ADM and ALL open FMirlT, and
        // a code that gives no access or is unknown ends in a message.
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QString>("shown");
        QTest::newRow("read only") << "LEC"
                                   << "FmirlV1";
        QTest::newRow("read and write") << "ECR"
                                        << "FmirlV1";
        QTest::newRow("administrator") << "ADM"
                                       << "FMirlT";
        QTest::newRow("single user") << "ALL"
                                     << "FMirlT";
        QTest::newRow("no access") << "XXX"
                                   << "FMsg";
        QTest::newRow("unknown code") << "   "
                                      << "FMsg";
    }
    void theEntryOpensWhatTheRightsAllow()
    {
        QFETCH(QString, rights);
        QFETCH(QString, shown);
        db::UserRights = rights;
        db::UserName = QStringLiteral("Anne");
        mainwin::UsersAndGroupsEntry();
        const QList<mirltest::ShownWindow> windows = mirltest::shownWindows();
        // Exactly one window may appear, so a refusal must not open the users window as well.
        QCOMPARE(windows.size(), 1);
        QCOMPARE(windows.at(0).name, shown);
    }
};
MIRL_TEST_CLASS(TestUsersGroupsWindow)

#include "users_groups_window_test.moc"
