// The shipped data files: the language templates with their reference lists and the
// demonstration file.

#include "support/data_file_fixture.h"
#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/db/connection.h"
#include "data/db/data_file_check.h"
#include "data/db/schema.h"
#include "data/racks/rack_layout_codec.h"

#include <QDir>
#include <QFile>
#include <QTest>

// Checks the files installed with the program, through copies in the test's program folder: the
// three language templates must hold full reference lists and no owner, the demonstration file
// exactly one owner, and the stored rack layouts must decode completely. Each file is opened on a
// connection of its own, whose name is passed to the queries, and closed again by its path.
class TestShippedDataFiles : public QObject
{
    Q_OBJECT

    static QString installed(const QString &name) { return mirltest::programFolder() + name; }

    // Returns the first value of a query as text, so numbers are compared in their written form,
    // such as "1.5" for a volume.
    static QString first(const QString &conn, const QString &sql)
    {
        return db::scalar(sql, {}, conn).toString();
    }

private Q_SLOTS:
    // Each row gives a template and labels that differ by language, which shows that a file holds
    // its own language and not a copy of another.
    void templatesHoldTheReferenceLists_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("country");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("exitType");
        QTest::newRow("French") << QStringLiteral("BaseFR.Mdb") << QStringLiteral("France")
                                << QStringLiteral("Bourgogne") << QStringLiteral("Rouge")
                                << QStringLiteral("Bu");
        QTest::newRow("English") << QStringLiteral("BaseEN.Mdb") << QStringLiteral("France")
                                 << QStringLiteral("Burgundy") << QStringLiteral("Red")
                                 << QStringLiteral("Drunk");
        QTest::newRow("Spanish") << QStringLiteral("BaseSP.Mdb") << QStringLiteral("Francia")
                                 << QStringLiteral("Borgoña") << QStringLiteral("Tinto")
                                 << QStringLiteral("Bebido");
    }

    void templatesHoldTheReferenceLists()
    {
        QFETCH(QString, file);
        QFETCH(QString, country);
        QFETCH(QString, region);
        QFETCH(QString, colour);
        QFETCH(QString, exitType);
        const QString path = installed(file);
        // The check takes a path and comes before the file is opened, the way an unknown file
        // would be examined.
        QCOMPARE(db::checkDataFile(path), db::DataFileKind::DataFile);
        const QString conn = mirltest::openFile(path);
        QCOMPARE(mirltest::tableNames(conn).size(), 34);
        // SQLite's user_version holds the schema version. A shipped template has to be at the
        // current one already.
        QCOMPARE(db::scalar(QStringLiteral("PRAGMA user_version"), {}, conn).toInt(),
                 db::schema::kCurrentVersion);
        QCOMPARE(first(conn, QStringLiteral("SELECT PayLib FROM Pays WHERE Pay_Id = 1")), country);
        // The region is reached through an appellation instead of a fixed id, so this also checks
        // that the link between App and Terroir is right: Pommard must lead to Burgundy in each
        // language.
        QCOMPARE(
            first(conn, QStringLiteral("SELECT t.TerLib FROM Terroir t JOIN App a ON a.Ter_Id = t.Ter_Id "
                                       "WHERE a.AppLib = 'Pommard'")),
            region);
        // Appellations of France, Italy and Spain, the first three countries.
        for (int pay = 1; pay <= 3; ++pay)
            QVERIFY(mirltest::rowCount(conn, QStringLiteral("App"), QStringLiteral("Pay_Id = %1").arg(pay)) >=
                    40);
        QVERIFY(mirltest::rowCount(conn, QStringLiteral("Pays")) >= 25);
        QVERIFY(mirltest::rowCount(conn, QStringLiteral("Cepage")) >= 100);
        QCOMPARE(first(conn, QStringLiteral("SELECT CatLib FROM Categ WHERE Cat_Id = 1")), colour);
        QCOMPARE(first(conn, QStringLiteral("SELECT TSrLib FROM TypSor WHERE TSr_Id = 1")), exitType);
        // The search uses the French label column, which is filled with the same word in all three
        // templates.
        QCOMPARE(first(conn, QStringLiteral("SELECT CntVol FROM Cont WHERE CntLibF = 'Magnum'")),
                 QStringLiteral("1.5"));
        // SQLite writes a real number with its decimal, so "EUR 1.0" also shows that the rate is
        // stored as a real and not as an integer.
        QCOMPARE(first(conn, QStringLiteral("SELECT DevCod || ' ' || Taux FROM Devise WHERE Dev_Id = 1")),
                 QStringLiteral("EUR 1.0"));
        // Row 1 of the titles, the vintages and the classifications is ".", the entry for none.
        // Records refer to it by id, so it has to stay first in these lists.
        QCOMPARE(first(conn, QStringLiteral("SELECT TitLib FROM Titre WHERE Tit_Id = 1")),
                 QStringLiteral("."));
        QCOMPARE(first(conn, QStringLiteral("SELECT MilLib FROM Mill WHERE Mil_Id = 1")),
                 QStringLiteral("."));
        QCOMPARE(first(conn, QStringLiteral("SELECT ClaLib FROM Classement WHERE Cla_Id = 1")),
                 QStringLiteral("."));
        // More than one row, so a list that held a single entry would not pass.
        for (const char *table : {"Art", "TypFou", "TypMet"})
            QVERIFY(mirltest::rowCount(conn, QString::fromLatin1(table)) > 1);
        // Labels keep apostrophes in the stored form.
        QCOMPARE(mirltest::rowCount(conn, QStringLiteral("App"), QStringLiteral("AppLib = 'L#Étoile'")), 1);
        // No owner and no account: those belong to the cellar made from the template.
        QCOMPARE(mirltest::rowCount(conn, QStringLiteral("Client")), 0);
        QCOMPARE(mirltest::rowCount(conn, QStringLiteral("SysUsr")), 0);
        mirltest::closeFile(path);
    }

    void everyShippedRackReadsBackWhole()
    {
        // Qt matches name filters without regard to case unless told otherwise, so "*.mdb" also
        // finds the templates, whose names end in ".Mdb". The two checks below guard against a
        // list that is empty or partial.
        const QStringList files =
            QDir(QStringLiteral(":/install")).entryList({QStringLiteral("*.mdb")}, QDir::Files);
        QVERIFY(files.contains(QStringLiteral("mirltest.mdb")));
        QVERIFY(files.contains(QStringLiteral("BaseFR.Mdb")));
        int racks = 0;
        for (const QString &file : files) {
            // The prefix gives the copy a name of its own: QFile::copy does not overwrite, and
            // would fail on a file already installed under the same name.
            const QString path = mirltest::programFolder() + QStringLiteral("shipped-") + file;
            QVERIFY(QFile::copy(QStringLiteral(":/install/") + file, path));
            // A file copied out of Qt resources is read-only, so write permission is given before
            // it is opened as a database.
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner));
            const QString conn = mirltest::openFile(path);
            const db::QueryRows rows = db::select(QStringLiteral("SELECT Nom, Tab FROM Rng"), {}, conn);
            for (int r = 0; r < rows.count(); ++r) {
                const auto layout =
                    racks::DecodeRngLayout(rows.value(r, QStringLiteral("Tab")).toByteArray());
                const QString rack = file + u' ' + rows.value(r, QStringLiteral("Nom")).toString();
                // The decoder's result may be empty, so it is tested before hasRows is read. The
                // message names the file and the rack, since a plain failure in this loop would
                // not tell which one it was.
                QVERIFY2(layout && layout->hasRows, qPrintable(rack));
                QCOMPARE(layout->header.Phase, qint16(3));
                // The number of rows announced in the header must equal the number decoded; a
                // layout cut short would differ here.
                QCOMPARE(layout->rows.size(), qsizetype(layout->header.Rows));
                ++racks;
            }
            mirltest::closeFile(path);
        }
        // Without this check the test would pass with no rack read at all.
        QVERIFY(racks >= 2);
    }

    void demonstrationFileHasOneOwner()
    {
        const QString path = installed(QStringLiteral("mirltest.mdb"));
        const QString conn = mirltest::openFile(path);
        QCOMPARE(mirltest::rowCount(conn, QStringLiteral("Client")), 1);
        // The owner's currency is an id into Devise; the join shows that it points to an existing
        // row, the euro.
        QCOMPARE(first(conn,
                       QStringLiteral("SELECT d.DevCod FROM Client c JOIN Devise d ON d.Dev_Id = c.Monnaie")),
                 QStringLiteral("EUR"));
        // The demonstration file has French base labels, like the French template.
        QCOMPARE(first(conn, QStringLiteral("SELECT CatLib FROM Categ WHERE Cat_Id = 1")),
                 QStringLiteral("Rouge"));
        QCOMPARE(first(conn, QStringLiteral("SELECT Nom FROM Client WHERE Cli_Id = 1")),
                 QStringLiteral("Martin"));
        mirltest::closeFile(path);
    }
};

// Registers the class with the test program; the macro comes from support/test_main.h.
MIRL_TEST_CLASS(TestShippedDataFiles)
#include "templates_test.moc"
