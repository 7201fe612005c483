// The comments of exits: apostrophes stored as "#", a blank comment stored as blanks, and
// what the record holds after each write.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "reference_fixture.h"

#include "data/db/connection.h"
#include "data/db/exit_comments.h"

#include <QTest>

class TestExitComments : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        reftest::useDataFile();
    }

    // The typed text loses its outer blanks and its apostrophes become "#". A comment of blanks
    // alone is stored as 255 blanks.
    void writtenAndReadBack_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("apostrophes") << "  L'ami d'Yves "
                                     << "L#ami d#Yves";
        QTest::newRow("blank") << "   " << QString(255, u' ');
    }
    void writtenAndReadBack()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        db::CmtSorRow r;
        r.Sor_Id = 12;
        // Nothing is stored for exit 12 yet, and the miss clears the record: Sor_Id falls from 12
        // to 0, so it has to be set again before the add.
        db::CmtSorFindKey(r);
        QCOMPARE(db::CmtSorState.Status, -1);
        QCOMPARE(r.Sor_Id, 0);

        r.Sor_Id = 12;
        r.CSrtxt = typed;
        db::DataDirty = QStringLiteral("0");
        db::CmtSorAdd(r);
        QCOMPARE(r.CSr_Id, 1);
        QCOMPARE(r.CSrtxt.trimmed(), typed.trimmed());
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        // Compared untrimmed, so the full width of the blank comment is checked too.
        QCOMPARE(reftest::cell(QStringLiteral("SELECT CSrtxt FROM CmtSor")).toString(), stored);

        r.CSrtxt = QStringLiteral("Offert à l'oncle");
        db::CmtSorUpdate(r);
        // After an update the record holds the stored form with "#", whereas after an add it reads
        // as typed. Reading the row again brings the apostrophe back.
        QCOMPARE(r.CSrtxt.trimmed(), QStringLiteral("Offert à l#oncle"));
        db::CmtSorRow back;
        back.Sor_Id = 12;
        db::CmtSorFindKey(back);
        QCOMPARE(back.CSrtxt.trimmed(), QStringLiteral("Offert à l'oncle"));
        QVERIFY(reftest::isStamp(back.CSrMaj.str()));

        // One comment per exit.
        db::CmtSorRow again;
        again.Sor_Id = 12;
        // The second add for exit 12 has to throw and leave RowCount at 1.
        QVERIFY_THROWS_EXCEPTION(db::DbError, db::CmtSorAdd(again));
        QCOMPARE(db::CmtSorState.RowCount, 1);
    }
};
MIRL_TEST_CLASS(TestExitComments)

#include "exit_comments_test.moc"
