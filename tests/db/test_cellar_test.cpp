// The tests' own cellar holds only rows the program could write: before any test touches
// it, the file passes SQLite's integrity check (its column checks included) and its
// relation check, alone and as the program attaches it.

#include "support/data_file_fixture.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"

#include "data/db/connection.h"

#include <QTest>

class TestTestCellar : public QObject
{
    Q_OBJECT

    static QStringList rowsOf(const QString &pragma, const QString &conn)
    {
        const db::QueryRows rows = db::select(pragma, {}, conn);
        QStringList out;
        for (const QVariantList &row : rows.rows) {
            QStringList cells;
            for (const QVariant &v : row)
                cells << v.toString();
            out << cells.join(u' ');
        }
        return out;
    }

private Q_SLOTS:
    void init() { mirltest::freshProgramFolder(false); }

    void passesTheChecks_data()
    {
        QTest::addColumn<bool>("cellar");   // else the reference file it starts from
        QTest::addColumn<bool>("attached"); // through the program's connection
        QTest::newRow("cellar alone") << true << false;
        QTest::newRow("cellar attached") << true << true;
        QTest::newRow("reference file alone") << false << false;
        QTest::newRow("reference file attached") << false << true;
    }
    void passesTheChecks()
    {
        QFETCH(bool, cellar);
        QFETCH(bool, attached);
        const QString file = cellar ? cellar::builtFile() : cellar::referenceFile();
        QString conn, schema;
        if (attached) {
            // The program folder's data file is the reference file until the cellar is used.
            if (cellar)
                cellar::use();
            else
                db::zzInitmirl();
            QVERIFY(db::BaseOpen);
            conn = QLatin1String(db::kMainConnection);
            // The data file alone: SQLite 3.40 checks all attached files at once with a
            // register that holds a constant of the first file's column checks reused as a
            // counter, and then reports rows of the data file that pass their checks.
            schema = QStringLiteral("data.");
        } else {
            conn = mirltest::openFile(file);
        }
        QCOMPARE(rowsOf(QStringLiteral("PRAGMA %1integrity_check").arg(schema), conn),
                 QStringList{QStringLiteral("ok")});
        QCOMPARE(rowsOf(QStringLiteral("PRAGMA %1foreign_key_check").arg(schema), conn), QStringList());
        if (!attached) mirltest::closeFile(file);
    }
};
MIRL_TEST_CLASS(TestTestCellar)

#include "test_cellar_test.moc"
