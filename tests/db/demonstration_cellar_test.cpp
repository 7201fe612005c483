// The demonstration file as the program ships it: it opens as it stands, every window has
// rows to show, its stock agrees with its movements and racks, and its accounts log in as
// those of a new data file.

#include "support/data_file_fixture.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/base64.h"
#include "data/core/globals.h"
#include "data/db/connection.h"
#include "data/db/data_file_check.h"
#include "data/db/schema.h"
#include "data/db/user_records.h"

#include <QFile>
#include <QTest>

#include <cmath>

class TestDemonstrationCellar : public QObject
{
    Q_OBJECT

    static QString demoFile() { return mirltest::programFolder() + QStringLiteral("mirltest.mdb"); }

    // The demonstration file opened by the program, as at start.
    static void openThroughTheProgram()
    {
        db::DataFilePath = demoFile();
        db::zzInitmirl();
    }

    static QByteArray fileBytes(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static int count(const QString &sql) { return db::scalar(sql).toInt(); }

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder(false);
        mirltest::clearShownWindows();
        // The file as the program lays it out, in place of the tests' one without its cellar.
        QFile::remove(demoFile());
        QVERIFY(QFile::copy(QStringLiteral(":/install/mirltest.mdb"), demoFile()));
        QVERIFY(QFile::setPermissions(demoFile(), QFile::ReadOwner | QFile::WriteOwner));
    }

    void opensAsItStands()
    {
        QCOMPARE(db::checkDataFile(demoFile()), db::DataFileKind::DataFile);
        const QString conn = mirltest::openFile(demoFile());
        QCOMPARE(db::scalar(QStringLiteral("PRAGMA user_version"), {}, conn).toInt(),
                 db::schema::kCurrentVersion);
        mirltest::closeFile(demoFile());
        const QByteArray before = fileBytes(demoFile());
        openThroughTheProgram();
        QVERIFY(db::BaseOpen);
        QVERIFY(mirltest::shownMessages().isEmpty());
        // Nothing to upgrade: opening leaves the file as shipped.
        db::CloseBase();
        QCOMPARE(fileBytes(demoFile()), before);
    }

    void everyTableHasRows_data()
    {
        QTest::addColumn<QString>("table");
        for (const char *t :
             {"Client", "Fournisseur", "TypFou", "Cru", "CruCep", "Solde", "Entree", "Sortie", "CmtSor",
              "Rng", "RDt", "Deg", "Cmnt", "Etiquet", "SysGrp", "SysUsr", "SysGrpUsr"})
            QTest::newRow(t) << QString::fromLatin1(t);
    }
    void everyTableHasRows()
    {
        QFETCH(QString, table);
        openThroughTheProgram();
        QVERIFY(count(QStringLiteral("SELECT count(*) FROM %1").arg(table)) > 0);
    }

    void theCellarIsVaried()
    {
        openThroughTheProgram();
        // A supplier of every supplier type; wines of several countries, colours and
        // containers; movements over three years up to this one.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM TypFou WHERE TFo_Id NOT IN "
                                      "(SELECT TFo_Id FROM Fournisseur)")),
                 0);
        QVERIFY(count(QStringLiteral("SELECT count(*) FROM Cru")) >= 30);
        QVERIFY(count(QStringLiteral("SELECT count(DISTINCT Pay_Id) FROM Cru")) >= 4);
        QVERIFY(count(QStringLiteral("SELECT count(DISTINCT Cat_Id) FROM Solde")) >= 4);
        QVERIFY(count(QStringLiteral("SELECT count(DISTINCT Cnt_Id) FROM Solde")) >= 3);
        QCOMPARE(count(QStringLiteral("SELECT count(DISTINCT substr(Dat1, 1, 4)) FROM "
                                      "(SELECT Dat1 FROM Entree UNION ALL SELECT Dat1 FROM Sortie)")),
                 3);
        QVERIFY(count(QStringLiteral("SELECT count(*) FROM Solde WHERE Apres > 0 AND Avant > Apres")) > 0);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Etiquet WHERE length(EtiImg) = 0")), 0);
    }

    void balancesAreEntriesLessExits()
    {
        openThroughTheProgram();
        const QString key =
            QStringLiteral("m.Cli_Id = s.Cli_Id AND m.Pay_Id = s.Pay_Id AND m.Ter_Id = s.Ter_Id AND "
                           "m.Cat_Id = s.Cat_Id AND m.App_Id = s.App_Id AND m.Cru_Id = s.Cru_Id AND "
                           "m.Mil_Id = s.Mil_Id AND m.Cnt_Id = s.Cnt_Id AND m.Cnd_Id = s.Cnd_Id");
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Solde s WHERE \"QtéCnt\" <> "
                                      "(SELECT total(\"QtéCnt\") FROM Entree m WHERE %1) - "
                                      "(SELECT total(\"QtéCnt\") FROM Sortie m WHERE %1)")
                           .arg(key)),
                 0);
        // Every movement belongs to a stock line.
        for (const char *table : {"Entree", "Sortie"})
            QCOMPARE(count(QStringLiteral("SELECT count(*) FROM %1 m WHERE NOT EXISTS "
                                          "(SELECT 1 FROM Solde s WHERE %2)")
                               .arg(QLatin1String(table), key)),
                     0);
    }

    void rackCellsStayWithinBalances()
    {
        openThroughTheProgram();
        QCOMPARE(count(QStringLiteral(
                     "SELECT count(*) FROM (SELECT Sol_Id, count(*) AS n FROM RDt GROUP BY Sol_Id) "
                     "c JOIN Solde s ON s.Sol_Id = c.Sol_Id WHERE c.n > s.\"QtéCnt\"")),
                 0);
        // No cell holds two bottles.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM RDt GROUP BY Rng_Id, Lig, Col "
                                      "HAVING count(*) > 1)")),
                 0);
    }

    void peaksReadAsYears()
    {
        openThroughTheProgram();
        // A stock line's peak is 0 or a first and a last year packed as first + last / 10000,
        // as the windows read it back; an entry stores none.
        QStringList unsound;
        const db::QueryRows lines = db::select(
            QStringLiteral("SELECT c.CruLib, s.MntOri FROM Solde s JOIN Cru c ON c.Cru_Id = s.Cru_Id"));
        for (int i = 0; i < lines.count(); ++i) {
            const double peak = lines.value(i, QStringLiteral("MntOri")).toDouble();
            const int first = int(peak);
            const int last = int(std::lround((peak - first) * 10000));
            const bool isYear = first >= 1900 && last >= first && last <= 3000;
            if (peak != 0 && !isYear)
                unsound << QStringLiteral("%1 %2")
                               .arg(lines.value(i, QStringLiteral("CruLib")).toString().trimmed())
                               .arg(peak, 0, 'f', 4);
        }
        QCOMPARE(unsound, QStringList());
        QVERIFY(count(QStringLiteral("SELECT count(*) FROM Solde WHERE MntOri <> 0")) > 0);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Entree WHERE MntOri <> 0")), 0);
    }

    void accountsLogInAsANewFilesDo_data()
    {
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("rights");
        QTest::newRow("Admin") << QStringLiteral("Admin") << QString() << QStringLiteral("ADM");
        QTest::newRow("Tarlen") << QStringLiteral("Tarlen") << QStringLiteral("pomtal")
                                << QStringLiteral("ALL");
        QTest::newRow("Tarlen2") << QStringLiteral("Tarlen2") << QString() << QStringLiteral("LEC");
    }
    void accountsLogInAsANewFilesDo()
    {
        QFETCH(QString, account);
        QFETCH(QString, password);
        QFETCH(QString, rights);
        openThroughTheProgram();
        db::SysUsr.UsrLib = account;
        db::SysUsrFindLib(db::SysUsr);
        QCOMPARE(db::SysUsr.UsrLib.trimmed(), account);
        QVERIFY(db::passwordMatches(password, db::SysUsr));
        QVERIFY(!db::passwordMatches(password + QStringLiteral("x"), db::SysUsr));
        const QString stored = db::SysUsr.UsrPswd.trimmed();
        // A password is stored as a salted hash, never in clear.
        QVERIFY(password.isEmpty() ? stored.isEmpty() : !core::IsLegacyPasswordHash(stored));
        // With login on, the account has the rights of its group.
        db::LoginOn = true;
        QVERIFY(!db::GetPermissions());
        QCOMPARE(db::UserRights, rights);
    }
};

MIRL_TEST_CLASS(TestDemonstrationCellar)
#include "demonstration_cellar_test.moc"
