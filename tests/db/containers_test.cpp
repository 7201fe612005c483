// The containers, labelled once per interface language, and the packagings.

#include "reference_fixture.h"
#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/db/connection.h"
#include "data/db/containers.h"

#include <QTest>

namespace {

// The E label is left out of the map when `english` is empty, which gives a container with a base
// label alone; the "Magnum" search depends on such a row. Labels go to addLabelledRow as given, so
// a caller who wants a stored apostrophe writes it as "#" already.
void insertContainer(const QString &base, const QString &english, float volume)
{
    QMap<QChar, QString> labels;
    if (!english.isEmpty()) labels.insert(u'E', english);
    reftest::addLabelledRow(QStringLiteral("Cont"), QStringLiteral("Cnt"), base, labels,
                            {{QStringLiteral("CntVol"), double(volume)}});
}

// The column name is put into the SQL as a quoted identifier, since a bound parameter can't stand
// for a column; the id is bound. The text comes back untrimmed, so a caller can check the blanks a
// column is filled with.
QString stored(int id, const QString &column)
{
    return reftest::cell(QStringLiteral("SELECT \"%1\" FROM Cont WHERE Cnt_Id = ?").arg(column), {id})
        .toString();
}

} // namespace

// The label in the interface language travels through the globals db::CntLibLang and
// db::CntLabLang, not through ContRow alone. A test that searches or adds therefore sets these
// globals before the call and reads the outcome from them afterwards.
class TestContainers : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function and each data row. The fresh data file makes the
    // container ids start at 1, on which the expected ids rest, and the language is set back to
    // English after a row that chose another.
    void init()
    {
        mirltest::freshProgramFolder();
        reftest::useDataFile();
        mirltest::useLanguage(QStringLiteral("English"));
    }

    // `found` is the expected Cnt_Id, which follows the order of insertion in the test: Bouteille
    // 1, Magnum 2, Pot d#un litre 3. A 0 stands for no match.
    void findByTheLabelOfTheInterfaceLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("found");
        QTest::addColumn<QString>("shown"); // CntLibLang afterwards
        QTest::newRow("English") << "English"
                                 << "BOTTLE" << 1 << "Bottle";
        QTest::newRow("no English label: the base label") << "English"
                                                          << "Magnum" << 2 << "Magnum";
        // The row holds "Pot d#un litre" while the search is typed with an apostrophe, so the
        // label is converted on the way in and converted back for display.
        QTest::newRow("apostrophe") << "English"
                                    << "Pot d'un litre" << 3 << "Pot d'un litre";
        QTest::newRow("outside the eight: the base label") << "Klingon"
                                                           << "Bouteille" << 1 << "Bouteille";
        // After a miss the global keeps the searched text in its converted form: "d'un" went in
        // and "d#un" remains.
        QTest::newRow("nothing: the label searched stays") << "English"
                                                           << "Fût d'un hl" << 0 << "Fût d#un hl";
    }
    void findByTheLabelOfTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, label);
        QFETCH(int, found);
        QFETCH(QString, shown);
        mirltest::useLanguage(language);
        insertContainer(QStringLiteral("Bouteille"), QStringLiteral("Bottle"), 0.75f);
        insertContainer(QStringLiteral("Magnum"), QString(), 1.5f);
        insertContainer(QStringLiteral("Pot d#un litre"), QStringLiteral("Pot d#un litre"), 1.0f);
        // CntLibLang is input and output at once: the label to look for before ContFindLib, the
        // label of the row found after it.
        db::CntLibLang = label;
        db::CntLabLang = QStringLiteral("kept");
        db::ContRow r;
        // A marker value: a miss has to clear the record's volume to 0, while CntLabLang, set to
        // "kept", has to come through untouched.
        r.CntVol = 9;
        db::ContFindLib(r);
        QCOMPARE(r.Cnt_Id, found);
        QCOMPARE(db::CntLibLang.trimmed(), shown);
        if (!found) {
            QCOMPARE(r.CntVol, 0.0f);
            QCOMPARE(db::CntLabLang, QStringLiteral("kept"));
        }
    }

    void addAndUpdate()
    {
        db::CntLibLang = QStringLiteral("Jéroboam");
        db::CntLabLang = QStringLiteral("J'b");
        db::ContRow r;
        r.CntVol = 3.0f;
        // ContAdd takes its labels from the two globals, as the row carries just the volume here.
        // With English as the interface language they land in the E columns, and the base label
        // gets the same text.
        db::ContAdd(r);
        QVERIFY(r.Cnt_Id > 0);
        QCOMPARE(r.CntVol, 3.0f);
        QCOMPARE(db::CntLabLang.trimmed(), QStringLiteral("J'b"));
        QCOMPARE(stored(r.Cnt_Id, QStringLiteral("CntLibE")), QStringLiteral("Jéroboam"));
        // The apostrophe is "#" in the table, yet CntLabLang still reads "J'b" after the add.
        QCOMPARE(stored(r.Cnt_Id, QStringLiteral("CntLAbE")), QStringLiteral("J#b"));
        QCOMPARE(stored(r.Cnt_Id, QStringLiteral("CntLib")), QStringLiteral("Jéroboam"));
        // A language without a label gets 32 blanks, not a null or an empty text.
        QCOMPARE(stored(r.Cnt_Id, QStringLiteral("CntLibF")), QString(32, u' '));

        // Renaming in English changes neither the base label nor the other languages.
        r.Lang[2].Lib = QStringLiteral("Jeroboam");
        r.CntVol = 4.5f;
        // Unlike the add, the update takes the English label from the record: Lang[2].Lib ends up
        // in CntLibE.
        db::ContUpdate(r);
        QCOMPARE(stored(r.Cnt_Id, QStringLiteral("CntLibE")).trimmed(), QStringLiteral("Jeroboam"));
        QCOMPARE(stored(r.Cnt_Id, QStringLiteral("CntLib")), QStringLiteral("Jéroboam"));
        QCOMPARE(stored(r.Cnt_Id, QStringLiteral("CntVol")).toDouble(), 4.5);
    }

    // Both cases matter because the language columns have to be added even when the table has no
    // row to read.
    void olderTablesGetTheLanguageColumns_data()
    {
        QTest::addColumn<bool>("withRows");
        QTest::newRow("containers") << true;
        QTest::newRow("no container") << false;
    }
    void olderTablesGetTheLanguageColumns()
    {
        QFETCH(bool, withRows);
        // Replaces the data file that init() set up, so this has to come before the first call
        // that reads containers.
        reftest::useOlderDataFile();
        if (withRows)
            db::exec(QStringLiteral("INSERT INTO Cont (CntLib, CntLab, CntVol, CntMaj) VALUES "
                                    "('Bouteille', 'B', 0.75, '2001010112:00:00')"));
        db::ContRow r;
        // Reading the first container is enough to bring the table up to date. Status is then 0
        // with a row and -1 without one, and the English label shown is the base label
        // "Bouteille".
        db::ContFirst(r);
        QVERIFY(reftest::hasColumn(QStringLiteral("Cont"), QStringLiteral("CntLibC")));
        QCOMPARE(db::ContState.Status, withRows ? 0 : -1);
        if (withRows) QCOMPARE(db::CntLibLang.trimmed(), QStringLiteral("Bouteille"));
    }

    void packagingsOpen()
    {
        // The packaging inserted below refers to Cnt_Id 1, which is this container in the fresh
        // file.
        insertContainer(QStringLiteral("Bouteille"), QString(), 0.75f);
        db::CondOpen();
        QCOMPARE(db::CondState.RowCount, 0);
        QCOMPARE(db::CondState.Status, -1);
        db::exec(QStringLiteral("INSERT INTO Cond (CndLib, CndLab, QtéCnd, Cnt_Id, CndMaj) VALUES "
                                "('Carton', 'C', 6, 1, '2001010112:00:00')"));
        // The row was inserted by plain SQL, past the record layer, so the table is closed and
        // opened again before its state is compared: RowCount goes from 0 to 1 and Status from -1
        // to 0.
        db::CondClose();
        db::CondOpen();
        QCOMPARE(db::CondState.RowCount, 1);
        QCOMPARE(db::CondState.Status, 0);
    }
};
MIRL_TEST_CLASS(TestContainers)

#include "containers_test.moc"
