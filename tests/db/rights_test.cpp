// The rights of the user in hand are enforced where the data is written.

#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/user_fixture.h"

#include "data/core/settings.h"
#include "data/db/comments.h"
#include "data/db/connection.h"
#include "data/db/recordset.h"
#include "data/db/user_records.h"

#include <QSqlQuery>
#include <QTest>

// Each test starts from fresh user tables. The rights in force are the global db::UserRights, so a
// test adds its rows first and sets the restricted code afterwards.
class TestRights : public QObject
{
    Q_OBJECT

    static int comments() { return mirltest::value(QStringLiteral("SELECT COUNT(*) FROM Cmnt")).toInt(); }

private Q_SLOTS:
    void init() { mirltest::freshUserTables(); }
    // Qt Test runs cleanup even when a comparison fails halfway, so a restricted code can't carry
    // over into the next test.
    void cleanup() { db::UserRights = QStringLiteral("ALL"); }

    // Only the three codes marked true may write. An unknown code and a blank one count as
    // read-only, like LEC.
    void everyWritePathObeysTheRights_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<bool>("writes");
        QTest::newRow("ALL") << "ALL" << true;
        QTest::newRow("ADM") << "ADM" << true;
        QTest::newRow("ECR") << "ECR" << true;
        QTest::newRow("LEC") << "LEC" << false;
        QTest::newRow("XXX") << "XXX" << false;
        QTest::newRow("blank code") << "   " << false;
    }
    void everyWritePathObeysTheRights()
    {
        QFETCH(QString, rights);
        QFETCH(bool, writes);
        // The user and the wine go in while the rights are still ALL: under LEC the insert through
        // db::exec would itself be refused.
        mirltest::addUser(QStringLiteral("Anne"), QString());
        // A wine for the comment to belong to.
        db::exec(QStringLiteral(
            "INSERT INTO Cru (Cru_Id, CruLib, CruLab, CruCom, Pay_Id, Ter_Id, App_Id, Tit_Id, "
            "Art_Id, Eff_Chk, CruMaj) VALUES (900, 'Essai', 'Essai', ' ', 1, 1, 1, 1, 1, 0, 'S')"));
        db::UserRights = rights;
        // 0 means that no database error was raised, so one comparison serves both the allowed and
        // the refused rows.
        const int refused = writes ? 0 : db::dberr::PermissionDenied;

        // The record layer's own procedures.
        db::CmntRow rec;
        rec.Pay_Id = rec.Ter_Id = rec.Cat_Id = rec.App_Id = rec.Mil_Id = 1;
        rec.Cru_Id = 900;
        QCOMPARE(mirltest::dbErrorOf([&] { db::CmntAdd(rec, QStringLiteral("Fruité")); }), refused);
        QCOMPARE(comments(), writes ? 1 : 0);
        // Statements, whatever their shape.
        QCOMPARE(mirltest::dbErrorOf([] {
                     // The lower-case verb and the quoted schema name check that a write is
                     // recognised however it is spelt.
                     db::exec(QStringLiteral(
                         "insert into \"data\".Titre (TitLib, TitMaj) VALUES ('Essai de droits', 'S')"));
                 }),
                 refused);
        QCOMPARE(mirltest::dbErrorOf([] { db::exec(QStringLiteral("UPDATE SysUsr SET UsrMaj = 'S'")); }),
                 refused);
        // This query goes to the connection without db::exec, so the refusal shows as a false
        // return and not as an exception. It comes last of the writes because it empties SysUsr: 0
        // rows are left when it passes, Anne's 1 when it is refused.
        QSqlQuery raw(db::MainConn());
        QCOMPARE(raw.exec(QStringLiteral("DELETE FROM SysUsr")), writes);
        QCOMPARE(mirltest::value(QStringLiteral("SELECT COUNT(*) FROM SysUsr")).toInt(), writes ? 0 : 1);
        // The settings of the installation are not the cellar's data.
        core::SettingSave(QStringLiteral("FmirlVTop"), QStringLiteral("120"));
        QCOMPARE(core::SettingGetDirect(QStringLiteral("FmirlVTop"), QString()), QStringLiteral("120"));
    }

    void aReadOnlyUserChangesOnlyTheirOwnPassword()
    {
        const int anne = mirltest::addUser(QStringLiteral("Anne"), QStringLiteral("old"));
        const int bob = mirltest::addUser(QStringLiteral("Bob"), QStringLiteral("old"));
        db::UserRights = QStringLiteral("LEC");
        // The name differs in case from the stored Anne and must still be taken for the same
        // account.
        db::UserName = QStringLiteral("anne");
        db::SysUsrRow own;
        own.Usr_Id = anne;
        own.UsrLib = QStringLiteral("Anne");
        // Called without dbErrorOf, so a refusal here would end the test with an exception.
        db::SysUsrSetPassword(own, db::storedPasswordValue(QStringLiteral("new")));
        db::SysUsrRow other;
        other.Usr_Id = bob;
        other.UsrLib = QStringLiteral("Bob");
        QCOMPARE(mirltest::dbErrorOf(
                     [&] { db::SysUsrSetPassword(other, db::storedPasswordValue(QStringLiteral("new"))); }),
                 db::dberr::PermissionDenied);
        // Nothing else of the own account either.
        QCOMPARE(mirltest::dbErrorOf([&] { db::SysUsrUpdate(own); }), db::dberr::PermissionDenied);

        // Both accounts are read back from the table: Anne has the new password, and the refused
        // call has left Bob's old one in place.
        db::SysUsrRow check;
        check.UsrLib = QStringLiteral("Anne");
        db::SysUsrFindLib(check);
        QVERIFY(db::passwordMatches(QStringLiteral("new"), check));
        check.UsrLib = QStringLiteral("Bob");
        db::SysUsrFindLib(check);
        QVERIFY(db::passwordMatches(QStringLiteral("old"), check));
    }
};
MIRL_TEST_CLASS(TestRights)

#include "rights_test.moc"
