// The query builder: every kind of record joined to every field, the labels found listed
// once with their apostrophes, values bound whatever they hold, and the window's rows
// filled, passed on and checked as their user meets them.

#include "exit_driver.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/typed_query.h"
#include "data/reports/query_builder.h"
#include "windows/reports/query_builder_window.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace exittest;
using reports::QueryCondition;
using reports::QueryRequest;
using reports::RecordKind;

namespace {

// Grape varieties A and B in Palmer (Bordeaux), A in Latour (Bordeaux), "Pinot d'Aunis" in
// Solaia (Toscane).
void grapes()
{
    const qint32 a =
        addRow(QStringLiteral("Cepage"), {{QStringLiteral("CepLib"), QStringLiteral("Cépage A")}});
    const qint32 b =
        addRow(QStringLiteral("Cepage"), {{QStringLiteral("CepLib"), QStringLiteral("Cépage B")}});
    // The label is stored with # where the tests expect an apostrophe: they look this grape up as
    // "Pinot d'Aunis", so a label stored this way must also be found in its displayed form.
    const qint32 c =
        addRow(QStringLiteral("Cepage"), {{QStringLiteral("CepLib"), QStringLiteral("Pinot d#Aunis")}});
    // Links one wine to one grape; a wine of two grapes takes two CruCep rows.
    const auto mix = [](qint32 wine, qint32 grape) {
        addRow(QStringLiteral("CruCep"),
               {{QStringLiteral("Cru_Id"), wine}, {QStringLiteral("Cep_Id"), grape}});
    };
    // Bordeaux is now reached through three links, two from Palmer and one from Latour, so a query
    // for A or B that repeated its labels would list the region more than once.
    mix(cellar::kPalmer, a);
    mix(cellar::kPalmer, b);
    mix(cellar::kLatour, a);
    mix(cellar::kSolaia, c);
}

// A condition is an operator index, a value and an optional join flag; one written with two
// members, such as {1, "-"}, takes the default flag.
QueryRequest request(RecordKind kind, RecordKind field, std::initializer_list<QueryCondition> conditions)
{
    QueryRequest r;
    r.kind = kind;
    r.field = field;
    r.conditions = conditions;
    r.language = QStringLiteral("French");
    return r;
}

// Keeps the order of the list, so comparing with the returned texts checks the order as well as
// the content.
QStringList results(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

class TestQueryBuilder : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and before each data row, so no case sees rows
    // left by another.
    void init()
    {
        freshCellar();
        mirltest::installModalWatcher();
        grapes();
        // The grapes are inserted first, so that they are already in the database when the tables
        // are opened again.
        reopenTables();
    }

    void everyKindReachesEveryOtherField()
    {
        for (const RecordKind kind : reports::kRecordKinds) {
            for (const RecordKind field : reports::kRecordKinds) {
                if (kind == field) continue;
                // Two conditions with different operators and an OR join, so that each pair of
                // kinds also builds the part of the statement that links conditions.
                const QueryRequest r =
                    request(kind, field, {{1, QStringLiteral("-")}, {0, QStringLiteral("x"), true}});
                // Only the building and running of the statement matter here; the labels returned
                // are not compared.
                QVERIFY(!reports::queryStatement(r).sql.isEmpty());
                // Runs on the cellar's tables as they are.
                reports::runQuery(r);
            }
        }
    }

    void labelsFound_data()
    {
        // Kind and field travel as int and are cast back to RecordKind in labelsFound.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("field");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("orJoined");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("regions having grape A or grape B, each once")
            << int(RecordKind::Terroir) << int(RecordKind::Cepage) << QStringList{"Cépage A", "Cépage B"}
            << true << QStringList{"Bordeaux"};
        QTest::newRow("an apostrophe in a label")
            << int(RecordKind::Terroir) << int(RecordKind::Cepage) << QStringList{"Pinot d'Aunis"} << false
            << QStringList{"Toscane"};
        QTest::newRow("wines by title, article and name")
            << int(RecordKind::Cru) << int(RecordKind::Pays) << QStringList{"Italie"} << false
            << QStringList{"Le Solaia"};
        // Pasted between quotes, this text would close the string and add a condition that is true
        // for every row, so countries would be listed. Bound as a value, it is compared whole with
        // the region labels, equals none of them, and the list stays empty.
        QTest::newRow("a value that ends the quoting is only a value")
            << int(RecordKind::Pays) << int(RecordKind::Terroir) << QStringList{"x' OR '1'='1"} << false
            << QStringList{};
        // Each condition looks at the grape of one joined row, and one label cannot equal both
        // values. The result is empty although Palmer holds both grapes.
        QTest::newRow("grape A and grape B: no single grape is both")
            << int(RecordKind::Terroir) << int(RecordKind::Cepage) << QStringList{"Cépage A", "Cépage B"}
            << false << QStringList{};
    }
    void labelsFound()
    {
        QFETCH(int, kind);
        QFETCH(int, field);
        QFETCH(QStringList, values);
        QFETCH(bool, orJoined);
        QFETCH(QStringList, expected);
        QueryRequest r = request(RecordKind(kind), RecordKind(field), {});
        // The same flag goes on every condition, so a data row tests either OR or AND, not a
        // mixture. Operator 0 is equality, as the expected labels show.
        for (const QString &v : values)
            r.conditions << QueryCondition{0, v, orJoined};
        QCOMPARE(reports::runQuery(r), expected);
    }

    void theWindowBuildsTheQueryAsTheUserPicks()
    {
        // Set before the window is created; the 7 kinds and 6 fields counted below are those
        // offered with it off.
        core::PlanOn = false;
        reports::Fmirl5A w;
        showWindow(&w);
        QCOMPARE(w.cmbTEnr->count(), 7);
        pick(&w, w.cmbTEnr, core::ResString(QStringLiteral("Fmirl5A2640lst")));
        // Every field but the regions, in their order, the racks left out.
        QCOMPARE(w.cmbComp->count(), 6);
        QCOMPARE(w.cmbComp->itemText(0), core::SharedText(QStringLiteral("MMirl21992tit")));
        pick(&w, w.cmbComp, core::SharedText(QStringLiteral("MMirl22600tit")));
        QVERIFY(w.cmbVal[0]->findText(QStringLiteral("Pinot d'Aunis")) >= 0);
        // A row is filled in the order operator, value, join, and the value list of the next row
        // is checked once the join is picked.
        pick(&w, w.cmbOper[0], QStringLiteral("="));
        pick(&w, w.cmbVal[0], QStringLiteral("Cépage A"));
        pick(&w, w.cmbEtOu[0], core::ResString(QStringLiteral("Fmirl5A2656lst")));
        // The next row offers the values but the one chosen.
        QCOMPARE(w.cmbVal[1]->findText(QStringLiteral("Cépage A")), -1);
        // One entry fewer than the first list shows that nothing but the chosen grape was left
        // out.
        QCOMPARE(w.cmbVal[1]->count(), w.cmbVal[0]->count() - 1);
        pick(&w, w.cmbOper[1], QStringLiteral("="));
        pick(&w, w.cmbVal[1], QStringLiteral("Cépage B"));
        click(&w, w.btnValider);
        QCOMPARE(results(w.lstRes), QStringList{"Bordeaux"});

        // Another field: the values of the other rows go with the field they were picked for.
        pick(&w, w.cmbComp, core::SharedText(QStringLiteral("MMirl21992tit")));
        QVERIFY(results(w.lstRes).isEmpty());
        QCOMPARE(items(w.cmbVal[0]), (QStringList{"France", "Italie"}));
        // Join i - 1 leads to row i, so rows 1 to 3 are checked together with joins 0 to 2. Index
        // -1 means that nothing is selected.
        for (int i = 1; i < 4; ++i) {
            QCOMPARE(w.cmbVal[size_t(i)]->count(), 0);
            QCOMPARE(w.cmbOper[size_t(i)]->currentIndex(), -1);
            QCOMPARE(w.cmbEtOu[size_t(i - 1)]->currentIndex(), -1);
        }
    }

    void aGapInTheRowsIsRefused()
    {
        reports::Fmirl5A w;
        showWindow(&w);
        pick(&w, w.cmbTEnr, core::SharedText(QStringLiteral("MMirl21992tit")));
        pick(&w, w.cmbComp, core::SharedText(QStringLiteral("MMirl20786tit")));
        pick(&w, w.cmbOper[0], QStringLiteral("<>"));
        pick(&w, w.cmbVal[0], QStringLiteral("Bordeaux"));
        pick(&w, w.cmbEtOu[0], core::ResString(QStringLiteral("Fmirl5A2654lst")));
        // Row 1 gets a join but neither operator nor value, while rows 0 and 2 are complete: this
        // is the gap.
        pick(&w, w.cmbEtOu[1], core::ResString(QStringLiteral("Fmirl5A2654lst")));
        pick(&w, w.cmbOper[2], QStringLiteral("="));
        pick(&w, w.cmbVal[2], QStringLiteral("Toscane"));
        // A marker that no query would return. If it is still listed after the click, the refused
        // query left the earlier results alone.
        w.lstRes->addItem(QStringLiteral("earlier result"));
        // Forgets the windows recorded so far, so that the list compared below holds only what the
        // click brings up.
        mirltest::clearShownWindows();
        click(&w, w.btnValider);
        QCOMPARE(mirltest::shownMessages(), QStringList{core::ResString(QStringLiteral("Fmirl5A0540mes"))});
        // The step names join 0, the one leading from the complete first row to the blank second
        // one.
        QCOMPARE(core::ErrStep, QStringLiteral("cmbEtOu( 0)"));
        QCOMPARE(results(w.lstRes), QStringList{"earlier result"});
    }
};
MIRL_TEST_CLASS(TestQueryBuilder)

#include "query_builder_test.moc"
