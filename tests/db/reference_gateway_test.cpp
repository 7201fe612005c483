// The verbs that every reference table shares, run over each table of the generic
// gateway: opening, finding, walking, adding, updating and deleting, with the stored forms.

#include "reference_fixture.h"
#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/core/errors.h"
#include "data/db/classifications.h"
#include "data/db/connection.h"
#include "data/db/currencies.h"
#include "data/db/dishes.h"
#include "data/db/geography.h"
#include "data/db/grapes.h"
#include "data/db/suppliers.h"
#include "data/db/titles.h"
#include "data/db/vintages.h"
#include "data/db/wines.h"

#include <QTest>

#include <functional>
#include <memory>

namespace {

// The common verbs of one table, whatever its record type.
struct TableVerbs
{
    QString table;
    QString labelColumn;
    int columnWidth = 32; // of the label column
    int fieldWidth = 32;  // of the label field of the record
    bool escapes = true;  // apostrophes stored as "#"
    bool deletes = true;
    bool findIdKeepsFilter = true;   // Next after a find by id: nothing more, or on through the table
    bool walkSurvivesUpdate = false; // Next after an Update goes on from the row written
    QString word;                    // ErrTable of its verbs
    db::TableState *state = nullptr;
    std::function<void()> open, first, next, findId, findLib, add, update, remove;
    std::function<void(const QString &)> setLabel;
    std::function<QString()> label;
    std::function<qint32()> id;
    std::function<void(qint32)> setId;
};

template <class Row, class Lib>
TableVerbs verbsOf(const QString &table, const QString &labelColumn, db::TableState &st, Lib Row::*lib,
                   qint32 Row::*idField, void (*open)(), void (*first)(Row &), void (*next)(Row &),
                   void (*findId)(Row &), void (*findLib)(Row &), void (*add)(Row &), void (*update)(Row &),
                   void (*remove)(), void (*refer)(Row &) = nullptr)
{
    auto rec = std::make_shared<Row>();
    TableVerbs t;
    t.table = table;
    t.labelColumn = labelColumn;
    t.columnWidth = t.fieldWidth = Lib::width;
    t.word = table;
    t.state = &st;
    t.open = open;
    t.first = [rec, first] { first(*rec); };
    t.next = [rec, next] { next(*rec); };
    t.findId = [rec, findId] { findId(*rec); };
    t.findLib = [rec, findLib] { findLib(*rec); };
    // A new row refers to rows 1 of the tables it refers to.
    t.add = [rec, add, refer] {
        if (refer) refer(*rec);
        add(*rec);
    };
    t.update = [rec, update] { update(*rec); };
    t.deletes = remove != nullptr;
    t.remove = remove;
    t.setLabel = [rec, lib](const QString &v) { (*rec).*lib = v; };
    t.label = [rec, lib] { return ((*rec).*lib).trimmed(); };
    t.id = [rec, idField] { return (*rec).*idField; };
    t.setId = [rec, idField](qint32 v) { (*rec).*idField = v; };
    return t;
}

// A column of the row of this id (the id is the row's own number).
QString stored(const TableVerbs &t, qint32 id, const QString &column = {})
{
    return reftest::cell(QStringLiteral("SELECT \"%1\" FROM \"%2\" WHERE rowid = ?")
                             .arg(column.isEmpty() ? t.labelColumn : column, t.table),
                         {id})
        .toString();
}

} // namespace

Q_DECLARE_METATYPE(TableVerbs)

class TestReferenceGateway : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        reftest::useDataFile();
        reftest::addWineParents();
        reftest::addRows({QStringLiteral("TypFou"), QStringLiteral("TypMet")});
    }

    void commonVerbs_data()
    {
        using namespace db;
        QTest::addColumn<TableVerbs>("t");
        // The finders by id of the wines and of the places drop their filter; Update of the
        // wines, regions and appellations keeps the walk going.
        auto row = [](TableVerbs t, bool findIdKeepsFilter = true, bool walkSurvivesUpdate = false) {
            t.findIdKeepsFilter = findIdKeepsFilter;
            t.walkSurvivesUpdate = walkSurvivesUpdate;
            QTest::newRow(qPrintable(t.table)) << t;
        };
        row(verbsOf(QStringLiteral("Pays"), QStringLiteral("PayLib"), PaysState, &PaysRow::PayLib,
                    &PaysRow::Pay_Id, &PaysOpen, &PaysFirst, &PaysNext, &PaysFindId, &PaysFindLib, &PaysAdd,
                    &PaysUpdate, &PaysDelete),
            false);
        row(verbsOf(
                QStringLiteral("Terroir"), QStringLiteral("TerLib"), TerroirState, &TerroirRow::TerLib,
                &TerroirRow::Ter_Id, &TerroirOpen, &TerroirFirst, &TerroirNext, &TerroirFindId,
                &TerroirFindLib, &TerroirAdd, &TerroirUpdate, &TerroirDelete,
                +[](TerroirRow &r) { r.Pay_Id = 1; }),
            false, true);
        row(verbsOf(
                QStringLiteral("App"), QStringLiteral("AppLib"), AppState, &AppRow::AppLib, &AppRow::App_Id,
                &AppOpen, &AppFirst, &AppNext, &AppFindId, &AppFindLib, &AppAdd, &AppUpdate, &AppDelete,
                +[](AppRow &r) { r.Ter_Id = 1; }),
            false, true);
        row(verbsOf(
                QStringLiteral("Cru"), QStringLiteral("CruLib"), CruState, &CruRow::CruLib, &CruRow::Cru_Id,
                &CruOpen, &CruFirst, &CruNext, &CruFindId, &CruFindLib, &CruAdd, &CruUpdate, &CruDelete,
                +[](CruRow &r) { r.Pay_Id = r.Ter_Id = r.App_Id = r.Tit_Id = r.Art_Id = 1; }),
            false, true);
        TableVerbs mill = verbsOf(QStringLiteral("Mill"), QStringLiteral("MilLib"), MillState,
                                  &MillRow::MilLib, &MillRow::Mil_Id, &MillOpen, &MillFirst, &MillNext,
                                  &MillFindId, &MillFindLib, &MillAdd, &MillUpdate, &MillDelete);
        mill.escapes = false;
        row(mill);
        row(verbsOf(QStringLiteral("Titre"), QStringLiteral("TitLib"), TitreState, &TitreRow::TitLib,
                    &TitreRow::Tit_Id, &TitreOpen, &TitreFirst, &TitreNext, &TitreFindId, &TitreFindLib,
                    &TitreAdd, &TitreUpdate, &TitreDelete));
        TableVerbs art = verbsOf(QStringLiteral("Art"), QStringLiteral("ArtLib"), ArtState, &ArtRow::ArtLib,
                                 &ArtRow::Art_Id, &ArtOpen, &ArtFirst, &ArtNext, &ArtFindId, &ArtFindLib,
                                 &ArtAdd, &ArtUpdate, &ArtDelete);
        art.word = QStringLiteral("Article");
        row(art);
        row(verbsOf(QStringLiteral("Cepage"), QStringLiteral("CepLib"), CepageState, &CepageRow::CepLib,
                    &CepageRow::Cep_Id, &CepageOpen, &CepageFirst, &CepageNext, &CepageFindId, &CepageFindLib,
                    &CepageAdd, &CepageUpdate, &CepageDelete));
        row(verbsOf(QStringLiteral("Classement"), QStringLiteral("ClaLib"), ClassementState,
                    &ClassementRow::ClaLib, &ClassementRow::Cla_Id, &ClassementOpen, &ClassementFirst,
                    &ClassementNext, &ClassementFindId, &ClassementFindLib, &ClassementAdd, &ClassementUpdate,
                    &ClassementDelete));
        TableVerbs devise =
            verbsOf(QStringLiteral("Devise"), QStringLiteral("DevCod"), DeviseState, &DeviseRow::DevCod,
                    &DeviseRow::Dev_Id, &DeviseOpen, &DeviseFirst, &DeviseNext, &DeviseFindId, &DeviseFindCod,
                    &DeviseAdd, &DeviseUpdate, nullptr);
        devise.escapes = false;
        devise.word = QStringLiteral("Dev");
        row(devise);
        row(verbsOf(
            QStringLiteral("Fournisseur"), QStringLiteral("FouNom"), FournisseurState,
            &FournisseurRow::FouNom, &FournisseurRow::Fou_Id, &FournisseurOpen, &FournisseurFirst,
            &FournisseurNext, &FournisseurFindId, &FournisseurFindNom, &FournisseurAdd, &FournisseurUpdate,
            &FournisseurDelete, +[](FournisseurRow &r) { r.TFo_Id = 1; }));
        row(verbsOf(QStringLiteral("TypFou"), QStringLiteral("TFoLib"), TypFouState, &TypFouRow::TFoLib,
                    &TypFouRow::TFo_Id, &TypFouOpen, &TypFouFirst, &TypFouNext, &TypFouFindId, &TypFouFindLib,
                    &TypFouAdd, &TypFouUpdate, &TypFouDelete));
        row(verbsOf(QStringLiteral("TypMet"), QStringLiteral("TMtLib"), TypMetState, &TypMetRow::TMtLib,
                    &TypMetRow::TMt_Id, &TypMetOpen, &TypMetFirst, &TypMetNext, &TypMetFindId, &TypMetFindLib,
                    &TypMetAdd, &TypMetUpdate, &TypMetDelete));
        TableVerbs met = verbsOf(
            QStringLiteral("Met"), QStringLiteral("MetLib"), MetState, &MetRow::MetLib, &MetRow::Met_Id,
            &MetOpen, &MetFirst, &MetNext, &MetFindId, &MetFindLib, &MetAdd, &MetUpdate, &MetDelete,
            +[](MetRow &r) { r.TMt_Id = 1; });
        met.columnWidth = 32;
        row(met);
    }

    void commonVerbs()
    {
        QFETCH(TableVerbs, t);
        reftest::emptyTable(t.table);
        db::TableState &st = *t.state;

        // An empty table: every positioning verb reaches no row and blanks the record.
        t.open();
        QCOMPARE(st.RowCount, 0);
        QCOMPARE(st.Status, -1);
        t.setId(7);
        t.setLabel(QStringLiteral("ab"));
        t.findId();
        QCOMPARE(st.Status, -1);
        QCOMPARE(t.id(), 0);
        QCOMPARE(t.label(), QString());
        t.first();
        QCOMPARE(st.Status, -1);

        // Add lands on the new row; the label keeps its apostrophe in the record.
        db::DataDirty = QStringLiteral("0");
        t.setLabel(QStringLiteral("ab"));
        t.add();
        const qint32 ab = t.id();
        QVERIFY(ab > 0);
        QCOMPARE(st.Status, 0);
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        QCOMPARE(core::ErrTable, t.word);
        t.setLabel(QStringLiteral("m"));
        t.add();
        const qint32 m = t.id();
        t.setLabel(QStringLiteral("ö'z"));
        t.add();
        const qint32 ez = t.id();
        QCOMPARE(t.label(), QStringLiteral("ö'z"));
        QCOMPARE(st.RowCount, 3);
        QCOMPARE(stored(t, ez), t.escapes ? QStringLiteral("ö#z") : QStringLiteral("ö'z"));

        // Finders: by label without regard to case, by id.
        t.setLabel(QStringLiteral("Ö'Z"));
        t.findLib();
        QCOMPARE(st.Status, 0);
        QCOMPARE(t.id(), ez);
        QCOMPARE(t.label(), QStringLiteral("ö'z"));
        t.setId(ab);
        t.findId();
        QCOMPARE(t.label(), QStringLiteral("ab"));
        t.next();
        QCOMPARE(t.id(), t.findIdKeepsFilter ? 0 : m);

        // A walk in label order, and where Next goes on after an Update.
        t.first();
        QCOMPARE(t.label(), QStringLiteral("ab"));
        t.next();
        QCOMPARE(t.label(), QStringLiteral("m"));
        t.update();
        t.next();
        QCOMPARE(t.id(), t.walkSurvivesUpdate ? ez : m);
        if (!t.walkSurvivesUpdate) t.next();
        t.next();
        QCOMPARE(st.Status, -1);
        QCOMPARE(t.id(), 0);

        // Stored forms: a "#" typed reads back as an apostrophe where labels are escaped; a
        // blank label is stored as blanks of the column's width; a long one is cut.
        t.setLabel(QStringLiteral("x#y"));
        t.add();
        QCOMPARE(t.label(), t.escapes ? QStringLiteral("x'y") : QStringLiteral("x#y"));
        t.setLabel(QString());
        t.add();
        QCOMPARE(stored(t, t.id()), QString(t.columnWidth, u' '));
        t.setLabel(QString(40, u'k'));
        if (t.fieldWidth > t.columnWidth) {
            QVERIFY_THROWS_EXCEPTION(db::DbError, t.add());
        } else {
            t.add();
            QCOMPARE(stored(t, t.id()), QString(t.columnWidth, u'k'));
        }

        // Update rewrites the row found and stamps it.
        t.setId(ez);
        t.findId();
        db::DataDirty = QStringLiteral("0");
        t.setLabel(QStringLiteral("zz"));
        t.update();
        QCOMPARE(stored(t, ez), QStringLiteral("zz"));
        QCOMPARE(stored(t, m), QStringLiteral("m"));
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        QVERIFY(reftest::isStamp(stored(t, ez, t.labelColumn.left(3) + QStringLiteral("Maj"))));

        if (!t.deletes) return;
        // Delete removes the row found, marks the data changed and closes every table.
        const int before = st.RowCount;
        t.setId(ab);
        t.findId();
        db::DataDirty = QStringLiteral("0");
        t.remove();
        QCOMPARE(st.RowCount, before - 1);
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        QVERIFY(!st.ready());
        QVERIFY(!db::BaseOpen);
        t.setId(ab);
        t.findId();
        QCOMPARE(st.Status, -1);
        QVERIFY(st.ready());
        QCOMPARE(reftest::countRows(t.table), before - 1);
    }
};
MIRL_TEST_CLASS(TestReferenceGateway)

#include "reference_gateway_test.moc"
