// The windows with pick lists driven by keyboard alone on the demonstration cellar, as a new
// user meets them: in each list the name typed (a name that is not listed first, where the
// list offers to create it, its creation refused), Tab, through to the save, and the row
// written checked. In the windows whose lists take no new name, the arrows choose as well:
// each list reached with Home and the arrows, and the save made at once, by mouse or by key.
// The entry and exit windows have theirs beside their other tests.

#include "main_fixture.h"
#include "support/keyboard_driver.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/db/colours.h"
#include "data/db/connection.h"
#include "data/db/geography.h"
#include "data/db/open_all_tables.h"
#include "data/db/reference_records.h"
#include "data/db/report_lines.h"
#include "data/db/titles.h"
#include "data/db/wines.h"
#include "data/stock/stock_list_state.h"
#include "data/wines/reference_lists_state.h"
#include "data/wines/wine_state.h"
#include "ui/printing/printer.h"
#include "ui/tasting/sheet_print.h"
#include "windows/pairing/pairing_window.h"
#include "windows/racks/rack_choice_window.h"
#include "windows/reports/criteria_window.h"
#include "windows/reports/inventory_window.h"
#include "windows/stock/rekey_window.h"
#include "windows/table/window_table.h"
#include "windows/tasting/notes_editor_window.h"
#include "windows/tasting/tasting_consultation_window.h"
#include "windows/tasting/tasting_grid.h"
#include "windows/wines/currency_table_window.h"
#include "windows/wines/owner_window.h"
#include "windows/wines/reference_editor_window.h"
#include "windows/wines/supplier_creation_window.h"
#include "windows/wines/supplier_modification_window.h"
#include "windows/wines/wine_creation_window.h"
#include "windows/wines/wine_modification_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

#include <functional>
#include <memory>
#include <optional>

using namespace maintest;

namespace {

// One field as Tab reaches it: a name that is not in its list, whose creation the user
// refuses, when given; then the name meant, typed (a space on an option or a button), or
// reached with the arrows.
struct Step
{
    QString field;
    QString refused;
    QString typed;
    bool arrows = false;
};

// A window of the table: how it opens, its fields in the order the user fills them, what
// the user sets after them, the button that saves (by its access key; Enter when none), and
// what the save wrote; whether its names are typed, whether its lists, which then take no
// new name, are worked with the arrows, and the questions the save asks (answered Yes).
struct Case
{
    std::function<QDialog *()> open;
    QList<Step> steps;
    std::function<void(QWidget *)> then;
    QString save;
    std::function<QString(QWidget *)> written;
    QString expected;
    bool byTyping = true;
    bool byArrows = true;
    int questions = 0;
};

// How the user fills the lists and saves.
enum class Way { Typed, ArrowsThenMouse, ArrowsThenKey };

// The first column of the first row of the query.
std::function<QString(QWidget *)> sql(const QString &query)
{
    return [query](QWidget *) { return db::scalar(query).toString(); };
}

qint32 idOf(const QString &query)
{
    return db::scalar(query).toInt();
}

// The program-wide records as the bottle entry window leaves them for a wine it creates:
// the demonstration's Margaux, red, and the name typed.
void newWineOfMargaux(const QString &name)
{
    db::Pays.PayLib = QStringLiteral("France");
    db::PaysFindLib(db::Pays);
    db::App.AppLib = QStringLiteral("Margaux");
    db::AppFindLib(db::App);
    db::Terroir.Ter_Id = db::App.Ter_Id;
    db::TerroirFindId(db::Terroir);
    db::Titre.TitLib = QStringLiteral(".");
    db::TitreFindLib(db::Titre);
    db::ArtFirst(db::Art);
    db::CatLibLang = QStringLiteral("Red");
    db::CategFindLib(db::Categ);
    db::Cru = db::CruRow{};
    db::Cru.CruLib = name;
    db::Cru.Pay_Id = db::Pays.Pay_Id;
    db::Cru.Ter_Id = db::Terroir.Ter_Id;
    db::Cru.App_Id = db::App.App_Id;
    db::Cru.Tit_Id = db::Titre.Tit_Id;
    db::Cru.Art_Id = db::Art.Art_Id;
}

// Title and article of a wine, as labels.
QString titleAndArticle(const QString &wine)
{
    return QStringLiteral("SELECT trim(TitLib) || '/' || trim(ArtLib) FROM Cru JOIN Titre USING (Tit_Id) "
                          "JOIN Art USING (Art_Id) WHERE CruLib = '%1'")
        .arg(wine);
}

// The supplier's type, as its label.
QString typeOfSupplier(const QString &supplier)
{
    return QStringLiteral(
               "SELECT trim(TFoLib) FROM Fournisseur JOIN TypFou USING (TFo_Id) WHERE trim(FouNom) = "
               "'%1'")
        .arg(supplier);
}

const QList<Step> kTitleThenArticle = {
    {QStringLiteral("cmbTit"), QStringLiteral("Chatteau"), QStringLiteral("Domaine")},
    {QStringLiteral("cmbArt"), QStringLiteral("lé"), QStringLiteral("la")}};

// The country and region of the wines chosen below, as each window's lists offer them.
const QList<Step> kBordeaux = {{QStringLiteral("cmbPays"), {}, QStringLiteral("France")},
                               {QStringLiteral("cmbTer"), {}, QStringLiteral("Bordeaux")}};

// Two items of the tasting grid marked: Tab to each, Space.
void markTheGrid(QWidget *window)
{
    auto *grid = window->findChild<tasting::TastingGrid *>();
    for (int n : {12, 27}) {
        QVERIFY(mirltest::tabTo(window, grid->picture(n)));
        mirltest::pressKey(window, Qt::Key_Space);
    }
}

// The marks of the tasting sheet printed last.
std::optional<tasting::SheetModel> g_printed;

// What the criteria handed to the stock list: the first criterion's heading and the colours
// of the lines.
QString g_report;

// An owner besides the demonstration's one; its id.
qint32 addOwner()
{
    return cellar::addRow(QStringLiteral("Client"), {{QStringLiteral("Nom"), QStringLiteral("Durand")},
                                                     {QStringLiteral("Prénom"), QStringLiteral("Paul")},
                                                     {QStringLiteral("Adr1"), QStringLiteral("5 rue Neuve")},
                                                     {QStringLiteral("Monnaie"), 1}});
}

const QMap<QString, Case> &cases()
{
    static const QMap<QString, Case> table = {
        {QStringLiteral("wine creation"),
         {[] {
              newWineOfMargaux(QStringLiteral("Les Tourelles"));
              return new wines::Fmirl2A;
          },
          kTitleThenArticle,
          {},
          QString(),
          sql(titleAndArticle(QStringLiteral("Les Tourelles"))),
          QStringLiteral("Domaine/la"),
          true,
          false}},
        {QStringLiteral("wine modification"),
         {[] {
              wines::ReadWineRecords(
                  idOf(QStringLiteral("SELECT Cru_Id FROM Cru WHERE CruLib = 'Les Aubiers'")));
              return new wines::Fmirl2B;
          },
          kTitleThenArticle,
          {},
          QStringLiteral("btnEnregistrer"),
          sql(titleAndArticle(QStringLiteral("Les Aubiers"))),
          QStringLiteral("Domaine/la"),
          true,
          false}},
        {QStringLiteral("supplier creation"),
         {[] {
              db::Fournisseur.FouNom = QStringLiteral("Cave du Port");
              return new wines::Fmirl7;
          },
          {{QStringLiteral("cmbTypFou"), QStringLiteral("Cavist"), QStringLiteral("Caviste"), true}},
          {},
          QString(),
          sql(typeOfSupplier(QStringLiteral("Cave du Port"))),
          QStringLiteral("Caviste"),
          true,
          false}},
        {QStringLiteral("supplier modification"),
         {[] {
              return new wines::Fmirl71(
                  idOf(QStringLiteral("SELECT Fou_Id FROM Fournisseur WHERE FouNom = 'Cave des Halles'")));
          },
          {{QStringLiteral("cmbTypFou"), QStringLiteral("Vignerons"), QStringLiteral("Vigneron"), true}},
          {},
          QString(),
          sql(typeOfSupplier(QStringLiteral("Cave des Halles"))),
          QStringLiteral("Vigneron"),
          true,
          false}},
        {QStringLiteral("owner"),
         {[] { return new wines::FmirlG; },
          {{QStringLiteral("txtNom"), {}, QStringLiteral("Durand")},
           {QStringLiteral("txtPrenom"), {}, QStringLiteral("Paul")},
           {QStringLiteral("txtAdresse"), {}, QStringLiteral("5 rue Neuve")},
           {QStringLiteral("cmbNDev"), {}, QStringLiteral("Franc suisse")}},
          {},
          QStringLiteral("btnCreCli"),
          sql(QStringLiteral(
              "SELECT trim(Prénom) || ' ' || DevCod FROM Client JOIN Devise ON Dev_Id = Monnaie "
              "WHERE Nom = 'Durand'")),
          QStringLiteral("Paul CHF")}},
        // The owner chosen is made the current one, in the setting kept for the next start.
        {QStringLiteral("owner chosen"),
         {[] {
              addOwner();
              return new wines::FmirlG;
          },
          {{QStringLiteral("cmbCli"), {}, QStringLiteral("Durand Paul 5 rue Neuve")}},
          {},
          QStringLiteral("btnValider"),
          [](QWidget *) {
              return QString::number(core::CurCli) + u' ' + core::SettingGet(QStringLiteral("Owner"), {});
          },
          QStringLiteral("%1 %2").arg(2).arg(2, 8, 10, QLatin1Char('0'))}},
        // The current owner's currency changed: the prices are converted once the user agrees.
        {QStringLiteral("owner's currency"),
         {[] { return new wines::FmirlG; },
          {{QStringLiteral("cmbCli"), {}, QStringLiteral("Martin Jean 12 rue des Vignes, Beaune")},
           {QStringLiteral("cmbNDev"), {}, QStringLiteral("Franc suisse")}},
          {},
          QStringLiteral("btnCreCli"),
          sql(QStringLiteral("SELECT DevCod FROM Client JOIN Devise ON Dev_Id = Monnaie WHERE Cli_Id = 1")),
          QStringLiteral("CHF"),
          true,
          true,
          1}},
        // A code of the list chosen is that row's: its rate changes, no row is added.
        {QStringLiteral("currency table"),
         {[] { return new wines::FmirlJ; },
          {{QStringLiteral("cmbCodDev"), {}, QStringLiteral("CHF")},
           {QStringLiteral("txtLibDev"), {}, QStringLiteral("Franc")},
           {QStringLiteral("txtTaux"), {}, QLocale().toString(0.95)}},
          {},
          QStringLiteral("btnEnregistrer"),
          sql(QStringLiteral(
              "SELECT count(*) || ' ' || group_concat(trim(DevLib) || ' ' || Taux) FROM Devise "
              "WHERE DevCod = 'CHF'")),
          QStringLiteral("1 Franc 0.95"),
          false}},
        {QStringLiteral("criteria"),
         {[] {
              g_report.clear();
              mainwin::replaceWindow(QStringLiteral("Fmirl5"), [] {
                  QStringList colours;
                  for (const db::EtatLine &l : db::EtatLines.mid(1, db::EtatCount))
                      colours << l.LibCat.trimmed();
                  colours.removeDuplicates();
                  g_report = stock::EtatCrit[0].simplified() + u' ' + colours.join(u',');
              });
              stock::EtatMode = QStringLiteral("5");
              return new reports::Fmirl6;
          },
          {{QStringLiteral("lstCrit"), {}, QStringLiteral("Colours")},
           {QStringLiteral("imgOptVal"), {}, QStringLiteral(" ")},
           {QStringLiteral("lstDetail"), {}, QStringLiteral("White")},
           {QStringLiteral("btnValSel"), {}, QStringLiteral(" ")}},
          {},
          QStringLiteral("btnValider"),
          [](QWidget *) { return g_report; },
          QStringLiteral("Colours : White")}},
        {QStringLiteral("re-keying"),
         {[] { return new stock::FmirlF; },
          {{QStringLiteral("imgOptTit"), {}, QStringLiteral(" ")},
           {QStringLiteral("cmbPays"), {}, QStringLiteral("France")},
           {QStringLiteral("cmbTer"), {}, QStringLiteral("Bordeaux")},
           {QStringLiteral("cmbApp"), {}, QStringLiteral("Margaux")},
           {QStringLiteral("cmbCru"), {}, QStringLiteral("Château Les Aubiers")},
           {QStringLiteral("cmbNTit"), {}, QStringLiteral("Domaine")}},
          {},
          QStringLiteral("btnValider"),
          sql(titleAndArticle(QStringLiteral("Les Aubiers"))),
          QStringLiteral("Domaine/")}},
        {QStringLiteral("inventory"),
         {[] {
              frame::Printer::current().setOutputFile(mirltest::programFolder() +
                                                      QStringLiteral("inventory.pdf"));
              return new reports::FInvt01;
          },
          {{QStringLiteral("btnSelect"), {}, QStringLiteral(" ")},
           {QStringLiteral("cmbPays"), {}, QStringLiteral("France")},
           {QStringLiteral("cmbTer"), {}, QStringLiteral("Bordeaux")},
           {QStringLiteral("cmbApp"), {}, QStringLiteral("Pauillac")}},
          {},
          QStringLiteral("btnImprimer"),
          [](QWidget *w) {
              const QAbstractItemModel *m = w->findChild<QTreeView *>(QStringLiteral("lvwMan"))->model();
              QStringList wines;
              for (int r = 0; r < m->rowCount(); ++r)
                  wines << m->index(r, 3).data().toString().replace(QChar(0xA0), u' ');
              wines.removeDuplicates();
              return wines.join(u',');
          },
          QStringLiteral("Château la Tour Brune")}},
        {QStringLiteral("tasting notes"),
         {[] { return new tasting::Fmirl21; },
          kBordeaux + QList<Step>{{QStringLiteral("cmbApp"), {}, QStringLiteral("Margaux")},
                                  {QStringLiteral("cmbMil"), {}, QStringLiteral("2015")}},
          markTheGrid, QStringLiteral("btnEnregistrer"),
          sql(QStringLiteral(
              "SELECT count(*) FROM Deg WHERE Cli_Id = 1 AND Cru_Id = 1 AND Check12 AND Check27 "
              "AND Mil_Id = (SELECT Mil_Id FROM Mill WHERE MilLib = '2015')")),
          QStringLiteral("1")}},
        {QStringLiteral("tasting consultation"),
         {[] {
              g_printed.reset();
              mainwin::replaceWindow<tasting::SheetModel>(
                  QStringLiteral("PrintDegSheet"), [](const tasting::SheetModel &m) { g_printed = m; });
              return new tasting::Fmirl43;
          },
          kBordeaux + QList<Step>{{QStringLiteral("cmbApp"), {}, QStringLiteral("Pauillac")},
                                  {QStringLiteral("cmbMil"), {}, QStringLiteral("2016")}},
          {},
          QStringLiteral("btnImprimer"),
          [](QWidget *) {
              if (!g_printed) return QString();
              QStringList marked;
              for (const tasting::SheetItem &item : g_printed->items) {
                  if (item.marked) marked << QString::number(item.number);
              }
              return g_printed->identityValues.join(u'|') + u' ' + marked.join(u',');
          },
          QStringLiteral("France|Bordeaux|Pauillac|Tour Brune|Red|2016 1,9,14,18,22,27,31,36,40,45,52,58")}},
        {QStringLiteral("pairing"),
         {[] {
              cellar::addRow(
                  QStringLiteral("Met"),
                  {{QStringLiteral("MetLib"), QStringLiteral("Carré de veau")},
                   {QStringLiteral("TMt_Id"),
                    idOf(QStringLiteral("SELECT TMt_Id FROM TypMet WHERE TMtLib = 'Viande blanche'"))}});
              cellar::reopenTables();
              return new pairing::FAMV04;
          },
          kBordeaux + QList<Step>{{QStringLiteral("cmbApp"), {}, QStringLiteral("Margaux")},
                                  {QStringLiteral("cmbCru"), {}, QStringLiteral("Les Aubiers")},
                                  {QStringLiteral("cmbMil"), {}, QStringLiteral("2015")},
                                  {QStringLiteral("cmbTMt"), {}, QStringLiteral("Viande blanche")},
                                  {QStringLiteral("cmbMets"), {}, QStringLiteral("Carré de veau")}},
          {},
          QStringLiteral("btnAjout"),
          sql(QStringLiteral(
              "SELECT CruLib || ' ' || MilLib || ' ' || MetLib FROM CruMet JOIN Cru USING (Cru_Id) "
              "JOIN Mill USING (Mil_Id) JOIN Met USING (Met_Id)")),
          QStringLiteral("Les Aubiers 2015 Carré de veau")}},
        {QStringLiteral("reference editor"),
         {[] {
              wines::RefEditMode = QStringLiteral("M");
              return new wines::Fmirl3;
          },
          {{QStringLiteral("lstTypEnr"), {}, QStringLiteral("Regions")},
           {QStringLiteral("lstLib"), {}, QStringLiteral("Bordeaux")},
           {QStringLiteral("txtLib"), {}, QStringLiteral("Bordelais")}},
          {},
          QStringLiteral("btnValider"),
          sql(QStringLiteral("SELECT group_concat(trim(TerLib)) FROM Terroir WHERE TerLib LIKE 'Borde%'")),
          QStringLiteral("Bordelais")}},
        // The rack chosen for the magnum of Les Aubiers, none of whose bottles has a cell yet: the
        // placing window stores them all, and the stock line then lies in that rack.
        {QStringLiteral("rack choice"),
         {[] {
              for (const char *name : {"FmirlZ3", "FmirlZ31"})
                  mainwin::replaceWindow(QLatin1String(name), [] { racks::NbToStore = 0; });
              core::CurSol = 3;
              return new racks::FmirlW2;
          },
          {{QStringLiteral("cmbRng"), {}, QStringLiteral("Armoire")}},
          {},
          QString(),
          sql(QStringLiteral("SELECT trim(Empl) FROM Solde WHERE Sol_Id = 3")),
          QStringLiteral("Armoire")}},
    };
    return table;
}

// The name typed into the field that has the focus, over what a box holds.
void typeOver(QWidget *window, const QString &name)
{
    QWidget *field = QApplication::focusWidget();
    auto *list = qobject_cast<QComboBox *>(field);
    if (qobject_cast<QLineEdit *>(field) || (list && list->isEditable()))
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    mirltest::typeKeys(window, name);
}

// The item reached with the arrows, from the first (Home) in a list that takes no new name,
// from the one shown in one that does.
void reachWithArrows(QWidget *window, QWidget *field, const QString &name)
{
    auto *list = qobject_cast<QComboBox *>(field);
    auto *lines = qobject_cast<QListWidget *>(field);
    QVERIFY2(list || lines, qPrintable(field->objectName()));
    const auto current = [&] { return list ? list->currentIndex() : lines->currentRow(); };
    int at = -1;
    if (list) {
        at = list->findText(name);
    } else {
        const QList<QListWidgetItem *> found = lines->findItems(name, Qt::MatchExactly);
        if (!found.isEmpty()) at = lines->row(found.first());
    }
    QVERIFY2(at >= 0, qPrintable(name));
    if (!list || !list->isEditable()) mirltest::pressKey(window, Qt::Key_Home);
    while (current() != at) {
        const int was = current();
        mirltest::pressKey(window, was < at ? Qt::Key_Down : Qt::Key_Up);
        QVERIFY(current() != was);
    }
    if (lines) QVERIFY(lines->currentItem()->isSelected());
}

// The button that Enter presses.
QPushButton *defaultButton(QWidget *window)
{
    QPushButton *first = nullptr;
    for (QPushButton *b : window->findChildren<QPushButton *>()) {
        if (!b->isVisible() || !b->isEnabled()) continue;
        if (b->isDefault()) return b;
        if (!first && b->autoDefault()) first = b;
    }
    return first;
}

} // namespace

class TestPickListsByKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        freshFolder();
        cellar::useDemonstration();
        mirltest::useLanguage(QStringLiteral("English"));
        core::ClearSharedTexts();
        core::LoadSharedTexts();
        db::CloseAllTables();
        core::CurCli = 1;
        db::OpenAllTables();
        core::PlanOn = false;
        core::AbregeOn = false;
    }

    void throughToTheSave_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("way");
        for (const QString &name : cases().keys()) {
            const Case &c = cases().value(name);
            if (c.byTyping) QTest::newRow(qPrintable(name)) << name << int(Way::Typed);
            if (!c.byArrows) continue;
            QTest::newRow(qPrintable(name + QStringLiteral(", the arrows, saved by mouse")))
                << name << int(Way::ArrowsThenMouse);
            QTest::newRow(qPrintable(name + QStringLiteral(", the arrows, saved by key")))
                << name << int(Way::ArrowsThenKey);
        }
    }
    void throughToTheSave()
    {
        using namespace mirltest;
        QFETCH(QString, window);
        QFETCH(int, way);
        const Case &c = cases().value(window);
        const bool typed = Way(way) == Way::Typed;
        std::unique_ptr<QDialog> w(c.open());
        w->show();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        for (const Step &step : c.steps) {
            QWidget *field = w->findChild<QWidget *>(step.field);
            QVERIFY2(field, qPrintable(step.field));
            QVERIFY2(tabTo(w.get(), field), qPrintable(step.field));
            const bool aList = qobject_cast<QComboBox *>(field) || qobject_cast<QListWidget *>(field);
            if (!typed && aList) {
                // The choice is made as the arrows reach the item: the save follows at once.
                clearShownWindows();
                reachWithArrows(w.get(), field, step.typed);
                QVERIFY2(shownWindows().isEmpty(), qPrintable(step.field));
                continue;
            }
            if (!step.refused.isEmpty()) {
                clearShownWindows();
                answerMessage(QStringLiteral("btnNo"));
                typeOver(w.get(), step.refused);
                pressTab(w.get());
                QCOMPARE(shownWindows().size(), 1);
                QVERIFY2(shownWindows().at(0).text.contains(step.refused), qPrintable(step.refused));
                QVERIFY2(tabTo(w.get(), field), qPrintable(step.field));
            }
            clearShownWindows();
            if (step.arrows)
                reachWithArrows(w.get(), field, step.typed);
            else
                typeOver(w.get(), step.typed);
            pressTab(w.get());
            QVERIFY2(shownWindows().isEmpty(), qPrintable(step.field));
            if (auto *list = qobject_cast<QComboBox *>(field); list && !list->isEditable())
                QCOMPARE(list->currentText().trimmed(), step.typed);
        }
        if (c.then) c.then(w.get());
        clearShownWindows();
        for (int n = 0; n < c.questions; ++n)
            answerMessage(QStringLiteral("btnYes"));
        if (Way(way) == Way::ArrowsThenMouse) {
            QPushButton *save =
                c.save.isEmpty() ? defaultButton(w.get()) : w->findChild<QPushButton *>(c.save);
            QVERIFY(save);
            QTest::mouseClick(save, Qt::LeftButton);
        } else if (c.save.isEmpty()) {
            pressKey(w.get(), Qt::Key_Return);
        } else {
            pressAccessKey(w.get(), w->findChild<QAbstractButton *>(c.save));
        }
        QCOMPARE(shownMessages().size(), c.questions);
        QCOMPARE(c.written(w.get()), c.expected);
    }
};
MIRL_TEST_CLASS(TestPickListsByKeyboard)

#include "pick_lists_keyboard_test.moc"
