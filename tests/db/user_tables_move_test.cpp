// User tables that an older installation kept in Syst.Mda move into the data file.

#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"
#include "support/user_fixture.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/db/connection.h"
#include "data/db/open_data_file.h"
#include "data/db/user_records.h"
#include "data/db/user_tables_move.h"
#include "windows/main/data_file_commands.h"

#include <QRegularExpression>
#include <QTest>

using mirltest::value;

class TestUserTablesMove : public QObject
{
    Q_OBJECT

    // Tables as an older installation made them in Syst.Mda.
    static void keepInSyst(const QString &table)
    {
        // Apart from the key these columns carry no constraint, so the tables can hold the NULL
        // and empty texts that some tests put in.
        static const QHash<QString, QString> ddl = {
            {QStringLiteral("SysGrp"), QStringLiteral("CREATE TABLE main.SysGrp (GrpLib TEXT, Perm TEXT, "
                                                      "Grp_Id INTEGER PRIMARY KEY, GrpMaj TEXT)")},
            {QStringLiteral("SysGrpUsr"),
             QStringLiteral("CREATE TABLE main.SysGrpUsr (Grp_Id INTEGER, Usr_Id INTEGER, "
                            "Rel_Id INTEGER PRIMARY KEY, RelMaj TEXT)")},
            {QStringLiteral("SysUsr"), QStringLiteral("CREATE TABLE main.SysUsr (UsrLib TEXT, UsrPswd TEXT, "
                                                      "Usr_Id INTEGER PRIMARY KEY, UsrMaj TEXT)")},
        };
        db::exec(ddl.value(table));
    }

    static void dropFromData(const QString &table)
    {
        // Without data. the statement would drop the table in Syst.Mda whenever one of that name
        // exists there.
        db::exec(QStringLiteral("DROP TABLE data.%1").arg(table));
    }

    // Opens the demonstration file again, as the program opens a chosen data file.
    static void openingStep()
    {
        db::DataFilePath = core::AppDir + QStringLiteral("mirltest.mdb");
        mainwin::Ouvrir_Base();
        // A failed QVERIFY leaves only this helper; the calling test is marked as failed but runs
        // on.
        QVERIFY(db::BaseOpen);
    }

    static bool systKeeps(const QString &table)
    {
        // Asks the schema of main alone, so the data file's table of the same name is not counted.
        return value(QStringLiteral("SELECT COUNT(*) FROM main.sqlite_master WHERE name = ?"), {table})
                   .toInt() > 0;
    }

    // Puts a whole result into one text, with | between cells and ; between rows. NULL is written
    // as a word, to tell it from an empty text.
    static QString rows(const QString &sql)
    {
        const db::QueryRows r = db::select(sql);
        QStringList out;
        for (int i = 0; i < r.count(); ++i) {
            QStringList cells;
            for (const QVariant &v : r.rows.at(i))
                cells.append(v.isNull() ? QStringLiteral("NULL") : v.toString());
            out.append(cells.join(u'|'));
        }
        return out.join(u';');
    }

private Q_SLOTS:
    void init() { mirltest::freshUserTables(); }

    void groupsMoveWithTheirIds()
    {
        // Leaves SysGrp in Syst.Mda only, SysGrpUsr in both files and SysUsr in the data file
        // only.
        dropFromData(QStringLiteral("SysGrp"));
        keepInSyst(QStringLiteral("SysGrp"));
        keepInSyst(QStringLiteral("SysGrpUsr"));
        // The ids have a gap on purpose. The membership below points to group 5, and numbering the
        // groups anew as 1, 2, 3 would leave it without its group.
        db::exec(
            QStringLiteral("INSERT INTO main.SysGrp VALUES ('admins', 'ADM', 1, 'old'), ('users', 'ALL', 2, "
                           "'old'), ('cave', 'ECR', 5, 'old')"));
        db::exec(QStringLiteral("INSERT INTO main.SysGrpUsr VALUES (5, 7, 3, 'old')"));
        db::UserTableFacts facts = db::userTableFacts();
        // The places in both arrays are 0 for SysGrp, 1 for SysGrpUsr and 2 for SysUsr.
        QVERIFY(facts.systKeeps[0] && facts.systKeeps[1] && !facts.systKeeps[2]);
        QVERIFY(!facts.dataHas[0] && facts.dataHas[1] && facts.dataHas[2]);

        openingStep();
        QVERIFY(!systKeeps(QStringLiteral("SysGrp")));
        QVERIFY(!systKeeps(QStringLiteral("SysGrpUsr")));
        QCOMPARE(rows(QStringLiteral("SELECT Grp_Id, GrpLib, Perm FROM data.SysGrp ORDER BY Grp_Id")),
                 QStringLiteral("1|admins|ADM;2|users|ALL;5|cave|ECR"));
        // The test adds no user 7, yet the membership moves with both its ids unchanged.
        QCOMPARE(rows(QStringLiteral("SELECT Grp_Id, Usr_Id FROM data.SysGrpUsr")), QStringLiteral("5|7"));
        // Every moved row carries the moment of the move; the names reach the data file's rows.
        const QRegularExpression stamp(QStringLiteral("^\\d{8}\\d\\d:\\d\\d:\\d\\d$"));
        QVERIFY(stamp.match(value(QStringLiteral("SELECT GrpMaj FROM SysGrp WHERE Grp_Id = 5")).toString())
                    .hasMatch());
        QVERIFY(stamp.match(value(QStringLiteral("SELECT RelMaj FROM SysGrpUsr")).toString()).hasMatch());
        db::SysGrpRow g;
        g.GrpLib = QStringLiteral("CAVE");
        db::SysGrpFindLib(g);
        QCOMPARE(g.Grp_Id, 5);

        // A second opening changes nothing.
        openingStep();
        // Still the three groups: with nothing left in Syst.Mda, the opening must neither double
        // nor empty them.
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM SysGrp")).toInt(), 3);
    }

    void theInstallationsUsersReplaceTheDataFiles()
    {
        // Anne is added while only the data file has a SysUsr table, so she is one of the rows to
        // be replaced.
        mirltest::addUser(QStringLiteral("Anne"), QStringLiteral("pw"));
        keepInSyst(QStringLiteral("SysUsr"));
        db::exec(QStringLiteral(
            "INSERT INTO main.SysUsr VALUES ('Bob', NULL, 4, 'old'), ('Carl', '6A', 9, 'old')"));
        openingStep();
        // Anne is gone, as the two lists are not merged. Bob's NULL password has become one blank,
        // Carl's is copied as it was, and both keep their ids.
        QCOMPARE(rows(QStringLiteral("SELECT Usr_Id, UsrLib, UsrPswd FROM SysUsr ORDER BY Usr_Id")),
                 QStringLiteral("4|Bob| ;9|Carl|6A"));
        QVERIFY(!systKeeps(QStringLiteral("SysUsr")));
    }

    void missingTablesAreMadeEmpty()
    {
        // This table is now in neither file, so the opening has to create it.
        dropFromData(QStringLiteral("SysGrpUsr"));
        keepInSyst(QStringLiteral("SysGrp")); // an empty one still goes
        openingStep();
        QVERIFY(!systKeeps(QStringLiteral("SysGrp")));
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM data.SysGrpUsr")).toInt(), 0);
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM data.SysGrp")).toInt(), 0);
    }

    void beforeTheMoveTheInstallationsTablesAnswer()
    {
        mirltest::addUser(QStringLiteral("Anne"), QString());
        keepInSyst(QStringLiteral("SysUsr"));
        db::exec(QStringLiteral("INSERT INTO main.SysUsr VALUES ('Bob', '', 4, 'old')"));
        // Both files have a SysUsr table here, and the list shows Bob from Syst.Mda, not Anne from
        // the data file.
        QCOMPARE(mirltest::labels(db::FillSysUsr()), QStringList{"Bob"});
    }

    void aFailedCopyLeavesTheInstallationsTable()
    {
        keepInSyst(QStringLiteral("SysGrp"));
        // A name the data file refuses (no empty text) stops the copy.
        db::exec(QStringLiteral(
            "INSERT INTO main.SysGrp VALUES ('admins', 'ADM', 1, 'old'), ('', 'ECR', 2, 'old')"));
        // The count runs on from whatever came before, so the test compares it with this value and
        // not with zero.
        const int ended = mirltest::endProgramCount();
        // openingStep() is not used, since it demands that the data file ends up open.
        db::DataFilePath = core::AppDir + QStringLiteral("mirltest.mdb");
        mainwin::Ouvrir_Base();
        QCOMPARE(mirltest::shownWindows().last().name, QStringLiteral("Fmirl20"));
        // ErrStep names the step during which the opening stopped; the text must match to the
        // letter.
        QCOMPARE(core::ErrStep, QStringLiteral("Déplacement Tables Grp et Usr: test existence sur Mdb"));
        QCOMPARE(mirltest::endProgramCount(), ended + 1);
        QVERIFY(systKeeps(QStringLiteral("SysGrp")));
        db::DataFilePath = core::AppDir + QStringLiteral("mirltest.mdb");
        db::zzInitmirl();
        // The row admins was valid and stood before the refused one, yet it is not there either:
        // the copy is kept whole or not at all.
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM data.SysGrp")).toInt(), 0);
    }

    void membershipsSurviveTheRelationsOfANewFile()
    {
        // Every table kept by the installation, and a data file whose memberships are tied
        // to its groups and users with cascading deletes.
        for (const char *t : db::kUserTables)
            keepInSyst(QLatin1String(t));
        db::exec(QStringLiteral("INSERT INTO main.SysGrp VALUES ('admins', 'ADM', 3, 'old')"));
        db::exec(QStringLiteral("INSERT INTO main.SysUsr VALUES ('Admin', '', 8, 'old')"));
        db::exec(QStringLiteral("INSERT INTO main.SysGrpUsr VALUES (3, 8, 1, 'old')"));
        // No ids are given, so the table hands them out. With one group and one user, the join
        // below yields exactly one membership.
        db::exec(QStringLiteral("INSERT INTO data.SysGrp (GrpLib, Perm, GrpMaj) VALUES ('old', 'LEC', 'S')"));
        db::exec(QStringLiteral("INSERT INTO data.SysUsr (UsrLib, UsrPswd, UsrMaj) VALUES ('Zoe', '', 'S')"));
        db::exec(QStringLiteral("INSERT INTO data.SysGrpUsr (Grp_Id, Usr_Id, RelMaj) "
                                "SELECT Grp_Id, Usr_Id, 'S' FROM data.SysGrp, data.SysUsr"));
        openingStep();
        QCOMPARE(mirltest::groupsOf(QStringLiteral("Admin")), QStringList{"admins"});
        // The old membership is gone and the moved one, group 3 with user 8, is left. Had the old
        // groups or users been deleted after the memberships were copied, the cascade could have
        // taken moved rows with them.
        QCOMPARE(value(QStringLiteral("SELECT COUNT(*) FROM SysGrpUsr")).toInt(), 1);
    }
};
MIRL_TEST_CLASS(TestUserTablesMove)

#include "user_tables_move_test.moc"
