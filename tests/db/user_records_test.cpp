// Groups, users and memberships: stored names, searches, lists, writes and the rights
// of the user who logged in.

#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"
#include "support/user_fixture.h"

#include "data/core/base64.h"
#include "data/core/errors.h"
#include "data/db/connection.h"
#include "data/db/user_records.h"
#include "data/db/user_tables_move.h"
#include "ui/messages/message_box.h"

#include <QRegularExpression>
#include <QTest>

using mirltest::value;

// Checks the groups, users and memberships of the user tables through the db:: calls and reads the
// results back with plain SQL. QtTest runs init() before each test and again before each data row,
// so a test meets only the rows it adds. Rows travel in SysUsrRow and SysGrpRow. Lookups report
// through the global SysUsrState and SysGrpState, where 0 is found and -1 is not found.
// GetPermissions() and FillSysGrpOfUsr() take the user from the global db::SysUsr, which must be
// set before the call.
class TestUserRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { mirltest::freshUserTables(); }

    void storedNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        // Blanks around a name go, an apostrophe becomes #, and a name longer than 32 characters
        // is cut there. A name of blanks alone becomes 32 blanks.
        QTest::newRow("blanks around") << "  Anne  "
                                       << "Anne";
        QTest::newRow("apostrophe") << "O'Neil"
                                    << "O#Neil";
        QTest::newRow("cut at 32") << QString(40, u'x') << QString(32, u'x');
        QTest::newRow("empty is 32 blanks") << "   " << QString(32, u' ');
    }
    void storedNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        // The same value is expected from the helper and from the row SysUsrAdd() writes, so the
        // add must turn the typed name into its stored form itself.
        QCOMPARE(db::storedUserName(typed), stored);
        db::SysUsrRow u;
        u.UsrLib = typed;
        db::SysUsrAdd(u);
        // There is no WHERE clause: the query relies on the added user being the only row.
        QCOMPARE(value(QStringLiteral("SELECT UsrLib FROM SysUsr")).toString(), stored);
        QCOMPARE(mirltest::labels(db::FillSysUsr()), QStringList{stored.trimmed()});
    }

    void findsUsersWhateverTheLetterCase()
    {
        const int id = mirltest::addUser(QStringLiteral("O#Neil"), QStringLiteral("secret"));
        db::SysUsrRow u;
        // The lookup name goes through the same steps as a stored one: " o'NEIL " loses its
        // blanks, its apostrophe becomes #, and o#NEIL then matches O#Neil whatever the case.
        u.UsrLib = QStringLiteral(" o'NEIL ");
        db::SysUsrFindLib(u);
        QCOMPARE(db::SysUsrState.Status, qint16(0));
        QCOMPARE(u.Usr_Id, id);
        QCOMPARE(u.UsrLib.trimmed(), QStringLiteral("o'NEIL")); // the name as looked up
        QVERIFY(db::passwordMatches(QStringLiteral("secret"), u));
        // Letter case is ignored in names but counts in passwords.
        QVERIFY(!db::passwordMatches(QStringLiteral("Secret"), u));

        // The row still holds the id and password of the user found above. A miss has to clear
        // both, or the password of O#Neil would pass for Nobody's.
        u.UsrLib = QStringLiteral("Nobody");
        db::SysUsrFindLibRaw(u);
        QCOMPARE(db::SysUsrState.Status, qint16(-1));
        QCOMPARE(u.Usr_Id, 0);
        QCOMPARE(u.UsrLib.trimmed(), QStringLiteral("Nobody"));
        QVERIFY(u.UsrPswd.isBlank());
        // On a miss the two lookups differ: SysUsrFindLibRaw() keeps the name that was looked up,
        // SysUsrFindLib() blanks it too.
        db::SysUsrFindLib(u);
        QVERIFY(u.UsrLib.isBlank());
    }

    void passwordsOfEveryForm_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        const QString longOne = QStringLiteral("a much longer passphrase");
        // The passphrase has 24 characters and must match as a whole, with its letter case.
        QTest::newRow("salted, longer than 12") << db::storedPasswordValue(longOne) << longOne << true;
        QTest::newRow("salted, other case") << db::storedPasswordValue(longOne) << longOne.toUpper() << false;
        // A password stored with core::HashPswd() still has to open the account, beside those made
        // by storedPasswordValue().
        QTest::newRow("older form") << core::HashPswd(QStringLiteral("pomtal")) << "pomtal" << true;
        // The typed text ends in a blank. Passwords are not trimmed as names are, so this one must
        // fail.
        QTest::newRow("older form, wrong") << core::HashPswd(QStringLiteral("pomtal")) << "pomtal " << false;
        QTest::newRow("empty password") << QStringLiteral("") << "" << true;
        QTest::newRow("empty stored, typed") << QStringLiteral("") << "x" << false;
    }
    void passwordsOfEveryForm()
    {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, matches);
        // Every stored form has to fit in 32 characters.
        QVERIFY(stored.size() <= 32);
        // Inserted with SQL rather than SysUsrAdd(), so the stored form under test reaches the
        // table exactly as the data row gives it.
        db::exec(QStringLiteral("INSERT INTO SysUsr (UsrLib, UsrPswd, UsrMaj) VALUES ('Anne', ?, 'S')"),
                 {stored});
        db::SysUsrRow u;
        u.UsrLib = QStringLiteral("anne");
        db::SysUsrFindLib(u);
        QCOMPARE(db::passwordMatches(typed, u), matches);
    }

    void rightsOfTheUserWhoLoggedIn_data()
    {
        QTest::addColumn<QStringList>("groups"); // "name:perm", the user is in each
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("message");
        // A user in no group gets LEC. Only XXX brings a message; the other rights are taken over
        // silently.
        QTest::newRow("in no group") << QStringList{} << "LEC" << false;
        QTest::newRow("writer") << QStringList{"cave:ECR"} << "ECR" << false;
        QTest::newRow("administrator") << QStringList{"admins:ADM"} << "ADM" << false;
        QTest::newRow("every right") << QStringList{"users:ALL"} << "ALL" << false;
        QTest::newRow("no access") << QStringList{"banned:XXX"} << "XXX" << true;
    }
    void rightsOfTheUserWhoLoggedIn()
    {
        QFETCH(QStringList, groups);
        QFETCH(QString, rights);
        QFETCH(bool, message);
        const int usr = mirltest::addUser(QStringLiteral("Anne"), QString());
        // Anne is never enrolled in this group. If memberships were ignored, its ADM would show up
        // in the row "in no group", which expects LEC.
        mirltest::addGroup(QStringLiteral("other"), QStringLiteral("ADM"));
        // "cave:ECR" is split at the colon into the group name cave and the right ECR.
        for (const QString &g : groups)
            mirltest::enrol(mirltest::addGroup(g.section(u':', 0, 0), g.section(u':', 1)), usr);
        db::LoginOn = true;
        // Only the name is given, in another case than the stored Anne; GetPermissions() has to
        // find the user from it.
        db::SysUsr.UsrLib = QStringLiteral("ANNE");
        // GetPermissions() returns the notice instead of showing it. The caller shows it, and only
        // then can shownWindows() list it.
        if (const auto noAccess = db::GetPermissions()) core::ShowNotice(*noAccess);
        QCOMPARE(db::UserRights, rights);
        // The call also leaves the user's group in the global db::SysGrp, blank when the user
        // belongs to none.
        QCOMPARE(db::SysGrp.GrpLib.isBlank(), groups.isEmpty());
        const QList<mirltest::ShownWindow> shown = mirltest::shownWindows();
        // QCOMPARE leaves the test when it fails, so at(0) below is not reached with an empty
        // list.
        QCOMPARE(shown.size(), message ? 1 : 0);
        if (message) {
            QCOMPARE(shown.at(0).text, QStringLiteral("Error Permissions\r\n"));
            QCOMPARE(shown.at(0).caption, QStringLiteral("Permissions"));
        }
    }

    void localSingleUserHasEveryRightWithoutTables()
    {
        // With the tables gone, any query on them would fail, so the rights must come without
        // reading them.
        for (const char *t : db::kUserTables)
            db::exec(QStringLiteral("DROP TABLE %1").arg(QLatin1String(t)));
        // Starts from a lesser right, so that ALL can only have been set by the call.
        db::UserRights = QStringLiteral("LEC");
        QVERIFY(!db::GetPermissions());
        QCOMPARE(db::UserRights, QStringLiteral("ALL"));
    }

    void listsInNameOrder()
    {
        const int anne = mirltest::addUser(QStringLiteral("anne"), QString());
        mirltest::addUser(QStringLiteral("Bob"), QString());
        const int c = mirltest::addGroup(QStringLiteral("Cave"), QStringLiteral("ECR"));
        mirltest::addGroup(QStringLiteral("admins"), QStringLiteral("ADM"));
        const int a = mirltest::addGroup(QStringLiteral("amis"), QStringLiteral("LEC"));
        mirltest::enrol(c, anne);
        mirltest::enrol(a, anne);
        // Letter case does not count in the order. By character code the capital B of Bob would
        // come before the a of anne, and Cave before admins.
        QCOMPARE(mirltest::labels(db::FillSysUsr()), (QStringList{"anne", "Bob"}));
        QCOMPARE(mirltest::labels(db::FillSysGrp()), (QStringList{"admins", "amis", "Cave"}));
        db::SysUsr.Usr_Id = anne;
        QStringList mine = mirltest::labels(db::FillSysGrpOfUsr());
        // The order of this list is not part of the test. sort() goes by character code, which is
        // why Cave is expected before amis here, unlike in the full list above.
        mine.sort();
        QCOMPARE(mine, (QStringList{"Cave", "amis"}));
        QCOMPARE(db::SysGrpState.Status, qint16(0));
        // No user has this id: the list is empty and the status tells so with -1.
        db::SysUsr.Usr_Id = 999;
        QVERIFY(mirltest::labels(db::FillSysGrpOfUsr()).isEmpty());
        QCOMPARE(db::SysGrpState.Status, qint16(-1));
    }

    void writesStampRowsAndLeaveTheDataFlag()
    {
        db::SysGrpRow g;
        g.GrpLib = QStringLiteral("Cave");
        db::SysGrpAdd(g);
        // No right was set in g, and the column then holds three blanks, the width of a right, not
        // an empty text.
        QCOMPARE(value(QStringLiteral("SELECT Perm FROM SysGrp")).toString(), QStringLiteral("   "));
        // The stamp is eight digits of date followed directly by the time, as in 1999123112:00:00.
        // SysGrpAdd() also puts it into the caller's row, which the next check compares with the
        // table.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{8}\\d\\d:\\d\\d:\\d\\d$"))
                    .match(g.GrpMaj.str())
                    .hasMatch());
        QCOMPARE(value(QStringLiteral("SELECT GrpMaj FROM SysGrp")).toString(), g.GrpMaj.str());

        db::SysUsrRow u;
        u.UsrLib = QStringLiteral("Anne");
        u.UsrPswd = db::storedPasswordValue(QStringLiteral("pw"));
        db::SysUsrAdd(u);
        // g and u come straight from their adds, with no lookup between, so what the adds leave in
        // them must be enough to enrol.
        db::SysGrpUsrAdd(g, u);
        QCOMPARE(mirltest::groupsOf(QStringLiteral("Anne")), QStringList{"Cave"});

        // The row is read again before the change, so the update differs from the table in Perm
        // alone.
        db::SysGrpFindLib(g);
        g.Perm = QStringLiteral("ECR");
        db::SysGrpUpdate(g);
        QCOMPARE(value(QStringLiteral("SELECT Perm FROM SysGrp")).toString(), QStringLiteral("ECR"));

        db::SysUsrFindLib(u);
        u.UsrPswd = db::storedPasswordValue(QStringLiteral("new one"));
        db::SysUsrUpdate(u);
        // Read back from the table, so the password check works on what was written and not on the
        // value still held in u.
        db::SysUsrFindLib(u);
        QVERIFY(db::passwordMatches(QStringLiteral("new one"), u));

        db::SysGrpUsrDelete(g, u);
        QVERIFY(mirltest::groupsOf(QStringLiteral("Anne")).isEmpty());
        // The flag is a text, not a number. None of the group, user and membership writes above
        // may raise it.
        QCOMPARE(db::DataDirty, QStringLiteral("0"));
    }

    void namesAreUniqueWhateverTheCase_data()
    {
        QTest::addColumn<bool>("group");
        QTest::newRow("group") << true;
        QTest::newRow("user") << false;
    }
    void namesAreUniqueWhateverTheCase()
    {
        QFETCH(bool, group);
        // The group and the user share one name, which is allowed: names are unique within their
        // own table only.
        mirltest::addGroup(QStringLiteral("O#Neil"), QStringLiteral("ECR"));
        mirltest::addUser(QStringLiteral("O#Neil"), QString());
        // dbErrorOf() runs the call and returns its error number, or 0 when it succeeds.
        const int err = mirltest::dbErrorOf([group] {
            if (group) {
                db::SysGrpRow g;
                // After trimming and the change of the apostrophe this is o#neil, which equals the
                // stored O#Neil once case is ignored.
                g.GrpLib = QStringLiteral("o'neil ");
                db::SysGrpAdd(g);
            } else {
                db::SysUsrRow u;
                u.UsrLib = QStringLiteral("O'NEIL");
                db::SysUsrAdd(u);
            }
        });
        QCOMPARE(err, db::usrerr::NameExists);
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM %1").arg(group ? "SysGrp" : "SysUsr")).toInt(),
                 1);
    }

    void deletesReconnect()
    {
        const int usr = mirltest::addUser(QStringLiteral("Anne"), QString());
        // The group has a member, and the deletion must go through all the same. Its right is ECR,
        // so the rule about the last administrator does not come into play.
        mirltest::enrol(mirltest::addGroup(QStringLiteral("Cave"), QStringLiteral("ECR")), usr);
        db::SysGrpRow g;
        g.GrpLib = QStringLiteral("CAVE");
        db::SysGrpDelete(g);
        QVERIFY(!db::BaseOpen); // the main connection was opened anew
        // The lists must still work although BaseOpen is false after the deletion.
        QCOMPARE(mirltest::labels(db::FillSysGrp()), QStringList{});
        db::SysUsrRow u;
        u.UsrLib = QStringLiteral("anne");
        db::SysUsrDelete(u);
        QCOMPARE(mirltest::labels(db::FillSysUsr()), QStringList{});
    }

    void theLastAdministratorStays_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("secondAdmin");
        // Four ways to lose an administrator, each tried with and without a second one, give eight
        // rows.
        for (const char *c : {"unenrol", "delete user", "delete group", "rights"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, alone").arg(QLatin1String(c)))) << c << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, two admins").arg(QLatin1String(c)))) << c << true;
        }
    }
    void theLastAdministratorStays()
    {
        QFETCH(QString, change);
        QFETCH(bool, secondAdmin);
        const int admins = mirltest::addGroup(QStringLiteral("admins"), QStringLiteral("ADM"));
        const int anne = mirltest::addUser(QStringLiteral("Anne"), QString());
        mirltest::enrol(admins, anne);
        // Bob is in a group of his own, so whichever change hits Anne or admins, one user with ADM
        // remains.
        if (secondAdmin)
            mirltest::enrol(mirltest::addGroup(QStringLiteral("chefs"), QStringLiteral("ADM")),
                            mirltest::addUser(QStringLiteral("Bob"), QString()));
        // Sums up memberships, users and rights in one text: 1/1/ADM for Anne alone, 2/2/ADM,ADM
        // with Bob. Each of the four changes alters at least one part; unenrolling Anne beside
        // Bob, for instance, lowers the first number from 2 to 1.
        const QString before =
            value(QStringLiteral("SELECT COUNT(*) || '/' || (SELECT COUNT(*) FROM SysUsr) || '/' || "
                                 "(SELECT group_concat(Perm) FROM SysGrp) FROM SysGrpUsr"))
                .toString();
        db::SysGrpRow g;
        g.GrpLib = QStringLiteral("admins");
        db::SysUsrRow u;
        u.UsrLib = QStringLiteral("Anne");
        const int err = mirltest::dbErrorOf([&] {
            if (change == QLatin1String("unenrol")) {
                db::SysGrpUsrDelete(g, u);
            } else if (change == QLatin1String("delete user")) {
                db::SysUsrDelete(u);
            } else if (change == QLatin1String("delete group")) {
                db::SysGrpDelete(g);
            } else {
                // The deletions above find their rows by name. Here the row is read first, so that
                // only its right changes.
                db::SysGrpFindLib(g);
                g.Perm = QStringLiteral("ECR");
                db::SysGrpUpdate(g);
            }
        });
        const QString after =
            value(QStringLiteral("SELECT COUNT(*) || '/' || (SELECT COUNT(*) FROM SysUsr) || '/' || "
                                 "(SELECT group_concat(Perm) FROM SysGrp) FROM SysGrpUsr"))
                .toString();
        if (secondAdmin) {
            QCOMPARE(err, 0);
            QVERIFY(after != before);
        } else {
            QCOMPARE(err, db::usrerr::LastAdministrator);
            // A refused change must leave nothing half done: memberships, users and rights all
            // stay as they were.
            QCOMPARE(after, before);
        }
    }
};
// The class with Q_OBJECT stands in a .cpp file, so its moc output has to be included after it.
MIRL_TEST_CLASS(TestUserRecords)

#include "user_records_test.moc"
