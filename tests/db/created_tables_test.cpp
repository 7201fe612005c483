// Tables that older data files lack are created when the record layer opens them: the
// classifications and supplier types with their row "Divers", the dish types and dishes
// empty.

#include "reference_fixture.h"
#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/db/classifications.h"
#include "data/db/connection.h"
#include "data/db/dishes.h"
#include "data/db/suppliers.h"
#include "data/db/table_upgrades.h"

#include <QTest>

using OpenProc = void (*)();
// Qt Test carries column values in QVariant-like storage by type, so addColumn and QFETCH need
// both pointer types declared as metatypes.
Q_DECLARE_METATYPE(OpenProc)
Q_DECLARE_METATYPE(db::TableState *)

class TestCreatedTables : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        // The older file is what lacks the tables; the first check of each opening test confirms
        // that before anything is opened.
        reftest::useOlderDataFile();
    }

    // `firstRow` decides all the other expectations. With a label, the new table has one row,
    // Status 0 and a changed data file; when empty, it has no row, Status -1 and DataDirty stays
    // "0".
    void openingCreatesTheMissingTable_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<OpenProc>("open");
        QTest::addColumn<db::TableState *>("state");
        QTest::addColumn<QString>("firstRow"); // the label of its one row; empty: no row
        QTest::newRow("Classement") << "Classement" << OpenProc(&db::ClassementOpen) << &db::ClassementState
                                    << "Divers|Divers";
        QTest::newRow("TypFou") << "TypFou" << OpenProc(&db::TypFouOpen) << &db::TypFouState << "Divers";
        QTest::newRow("TypMet") << "TypMet" << OpenProc(&db::TypMetOpen) << &db::TypMetState << "";
        QTest::newRow("Met") << "Met" << OpenProc(&db::MetOpen) << &db::MetState << "";
    }
    void openingCreatesTheMissingTable()
    {
        QFETCH(QString, table);
        QFETCH(OpenProc, open);
        QFETCH(db::TableState *, state);
        QFETCH(QString, firstRow);
        QVERIFY(!db::dataTableExists(table));
        // Reset here so that a "1" afterwards can come from the opening alone.
        db::DataDirty = QStringLiteral("0");
        open();
        QVERIFY(db::dataTableExists(table));
        QCOMPARE(state->RowCount, firstRow.isEmpty() ? 0 : 1);
        QCOMPARE(state->Status, firstRow.isEmpty() ? -1 : 0);
        QCOMPARE(db::DataDirty, firstRow.isEmpty() ? QStringLiteral("0") : QStringLiteral("1"));
        if (!firstRow.isEmpty()) {
            const QString labels =
                table == QLatin1String("Classement")
                    ? QStringLiteral("SELECT ClaLib || '|' || ClaLab || '|' || Cla_Id FROM Classement")
                    : QStringLiteral("SELECT TFoLib || '|' || TFo_Id FROM TypFou");
            // The query joins the labels and the id with bars, so Classement gives
            // "Divers|Divers|1" and TypFou "Divers|1". The labels aren't trimmed, so added blanks
            // would show up as a difference.
            QCOMPARE(reftest::cell(labels).toString(), firstRow + QStringLiteral("|1"));
        }
        // Opening it again creates nothing more.
        db::OpenMda();
        open();
        QCOMPARE(reftest::countRows(table), firstRow.isEmpty() ? 0 : 1);
    }

    // No table is opened explicitly here: the first add or search has to create it without
    // overwriting the record the caller has filled.
    void aVerbThatOpensTheMissingTableUsesTheCallersValues()
    {
        db::ClassementRow c;
        c.ClaLib = QStringLiteral("Grand cru");
        db::ClassementAdd(c);
        // Creating the table put "Divers" at id 1, so the caller's own row comes second.
        QCOMPARE(c.Cla_Id, 2);
        QCOMPARE(c.ClaLib.trimmed(), QStringLiteral("Grand cru"));

        db::TypFouRow t;
        t.TFoLib = QStringLiteral("divers");
        // The search finds the row that its own opening has just created, and "divers" matches
        // "Divers" whatever the case.
        db::TypFouFindLib(t);
        QCOMPARE(t.TFo_Id, 1);

        db::TypMetRow type;
        type.TMtLib = QStringLiteral("Gibier");
        // The dish type goes first because the dish needs its id. Met starts without a row, hence
        // the expected Met_Id of 1.
        db::TypMetAdd(type);
        db::MetRow m;
        m.MetLib = QStringLiteral("Civet");
        m.TMt_Id = type.TMt_Id;
        db::MetAdd(m);
        QCOMPARE(m.Met_Id, 1);
        QCOMPARE(m.TMt_Id, type.TMt_Id);
    }
};
MIRL_TEST_CLASS(TestCreatedTables)

#include "created_tables_test.moc"
