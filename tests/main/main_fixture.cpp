/*
 * Sets up the folder, the cellar and the main window for tests, and stands in for the windows that
 * the main window opens. mainWindowOn runs the steps in the order they need: a fresh folder, the
 * rows of the cellar, the recorders, then the window itself. Each recorder notes the global state
 * at the moment of opening in g_opened and runs the action a test may have left in g_actions. The
 * helpers at the end click menu entries and turn enabled states into strings of 1 and 0 that a
 * test can compare at once.
 */
#include "main_fixture.h"

#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/startup_state.h"
#include "data/db/connection.h"
#include "data/db/stock_records.h"
#include "data/stock/entry_state.h"
#include "data/stock/stock_list_state.h"
#include "data/wines/reference_lists_state.h"
#include "ui/frame/window_geometry.h"
#include "windows/main/menu_column.h"
#include "windows/table/window_table.h"

#include <QPushButton>
#include <QTest>

namespace maintest {

namespace {

// The desktop the main window's tests run on: one screen of 1920 x 1080 pixels at 96 dpi.
const bool g_desktop = [] {
    // Qt reads this variable when the application object is made, so it is set while globals are
    // initialised, before main() runs.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" MIRL_SOURCE_DIR "/tests/main/screen.json");
    return true;
}();

// In order of opening; a window opened twice is there twice.
QList<Opened> g_opened;
// At most one waiting action for each window name.
QHash<QString, std::function<void()>> g_actions;

// The names under which the windows are replaced by recorders; one that is not listed here is not
// recorded.
const char *const kWindows[] = {"Fmirl2",  "Fmirl9",  "Fmirl30", "Fmirl31", "FAMV01",  "FAMV02",  "FAMV04",
                                "Fmirl21", "FmirlH",  "Fmirl5",  "Fmirl6",  "FmirlA",  "Fmirl8",  "FSelTSr",
                                "FInvt01", "Fmirl4",  "FmirlW1", "FmirlO",  "Fmirl40", "FAMV06",  "Fmirl43",
                                "FmirlNC", "Fmirl5A", "Fmirl3",  "Fmirl32", "FmirlF",  "FmirlJ",  "FmirlS",
                                "FmirlCG", "FmirlD",  "FmirlE",  "FmirlC",  "FmirlCR", "Import",  "FmirlG",
                                "FmirlCQ", "FmirlW",  "FmirlX",  "FmirlX1", "FmirlY",  "FmirlY1", "FDwldA1",
                                "FDwldA2", "FDwldA3", "FDwldA4", "Fmirl10"};

} // namespace

void freshFolder()
{
    mirltest::freshProgramFolder();
    mirltest::clearShownWindows();
    // The owner in hand, as after the data file's owner was read.
    core::CurCli = 1;
    db::Client.Cli_Id = 1;
    core::PlanOn = true;
    core::RapSauvText = QStringLiteral("OUI");
    // Also drops actions that an earlier test queued but whose window never opened.
    clearOpened();
}

// Starts from the full cellar and takes away what the chosen state lacks. The conditions add up:
// Full loses nothing, while NoOwner loses the fifteen tables of the first list, then Solde, then
// Client.
void makeCellar(Cellar c)
{
    cellar::use();
    // The rows the test does without, those that refer to others first.
    QStringList gone;
    if (c != Cellar::Full)
        gone << QStringLiteral("CmtSor") << QStringLiteral("Sortie") << QStringLiteral("TypSor")
             << QStringLiteral("RDt") << QStringLiteral("Rng") << QStringLiteral("Entree")
             << QStringLiteral("Fournisseur") << QStringLiteral("TypFou") << QStringLiteral("CruMet")
             << QStringLiteral("Met") << QStringLiteral("TypMet") << QStringLiteral("Deg")
             << QStringLiteral("Cmnt") << QStringLiteral("Etiquet") << QStringLiteral("ClaVin");
    if (c == Cellar::References || c == Cellar::NoOwner) gone << QStringLiteral("Solde");
    if (c == Cellar::NoOwner) gone << QStringLiteral("Client");
    // Deletes in list order, so CruMet is emptied before Met, to which its rows refer. The table
    // name is put into the text because SQL does not take a bound value there.
    for (const QString &t : std::as_const(gone))
        db::exec(QStringLiteral("DELETE FROM %1").arg(t));
    if (c == Cellar::Full) {
        // The cellar has no dish and keeps no label picture, and its exits and tasting
        // sheet are Dupont's: the owner in hand gets his own.
        cellar::addRow(QStringLiteral("Met"), {});
        cellar::addRow(QStringLiteral("CruMet"), {});
        cellar::addRow(QStringLiteral("Etiquet"), {});
        cellar::addExit({cellar::kPalmer2015, 1, QStringLiteral("20240301"), 50.0, 0.0, cellar::kDrunk});
        cellar::addRow(QStringLiteral("Deg"), {{QStringLiteral("Cli_Id"), cellar::kMartin}});
    }
    db::CloseAllTables();
    // Replaces the owner that freshFolder set, so makeCellar has to come after it; 0 means that no
    // owner is in hand.
    core::CurCli = c == Cellar::NoOwner ? 0 : cellar::kMartin;
}

void recordWindows()
{
    for (const char *name : kWindows) {
        const QString window = QLatin1String(name);
        // The name is captured by value because the recorder outlives this loop.
        const auto record = [window] {
            // The globals are copied before the action runs, so the entry shows what the opener
            // had set even if the action changes it.
            Opened o;
            o.window = window;
            o.etatMode = stock::EtatMode;
            o.pickSol = core::PickSol;
            o.etatTotals = stock::EtatTotals;
            o.refEditMode = wines::RefEditMode;
            o.rngCells = stock::RngCells;
            o.dataDirty = db::DataDirty;
            o.helpCtx = core::HelpCtx;
            g_opened.append(o);
            // take() removes the action, so it runs for the next opening only. Without one it
            // gives an empty function, which tests as false.
            if (const auto action = g_actions.take(window)) action();
        };
        // The rack wizard tells whether it stored a rack; recorded, it stored none.
        if (window == QLatin1String("FmirlW"))
            mainwin::replaceWindow<mainwin::None, bool>(window, [record] {
                record();
                return false;
            });
        else
            mainwin::replaceWindow(window, record);
    }
}

// Call this after mainWindowOn or freshFolder, which clear the waiting actions. A second call for
// the same window replaces the first action if that has not run yet.
void whenOpened(const QString &window, std::function<void()> action)
{
    g_actions.insert(window, std::move(action));
}

// Returns a copy, so windows opened later do not show up in a list already taken.
QList<Opened> openedWindows()
{
    return g_opened;
}

QStringList openedNames()
{
    QStringList names;
    for (const Opened &o : std::as_const(g_opened))
        names << o.window;
    return names;
}

void clearOpened()
{
    g_opened.clear();
    g_actions.clear();
}

std::unique_ptr<mainwin::Fmirl1> makeMainWindow(bool show)
{
    auto w = std::make_unique<mainwin::Fmirl1>();
    if (show) {
        w->show();
        // Only warns; the test goes on and fails at its own checks if it needed the window on
        // screen.
        if (!QTest::qWaitForWindowExposed(w.get())) qWarning("the main window was not shown");
    }
    return w;
}

std::unique_ptr<mainwin::Fmirl1> mainWindowOn(Cellar c)
{
    freshFolder();
    makeCellar(c);
    // The recorders are in place before the main window exists, so a window opened while it starts
    // is recorded too.
    recordWindows();
    return makeMainWindow(true);
}

// Menus count from 1 and their entries from 0.
void clickEntry(mainwin::Fmirl1 &w, int n, int i)
{
    // The title is clicked only when the menu is closed, so a menu already open is left as it is.
    if (!w.menus().MenuOpen[n]) QTest::mouseClick(w.MnuP0->titleArea(n), Qt::LeftButton, {}, QPoint(20, 10));
    mainwin::ClickArea *row = w.MnuP0->entryArea(n, i);
    // On failure QVERIFY marks the test as failed and leaves this helper only; the caller runs on
    // without the click.
    QVERIFY(row->isVisible());
    QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(20, 8));
}

// Menu n is the character at position n - 1: "101" would mean that the first and third titles are
// enabled and the second is not.
QString titles(const mainwin::Fmirl1 &w)
{
    QString s;
    for (int n = 1; n <= mainwin::kMenuCount; ++n)
        s += w.titleEnabled(n) ? u'1' : u'0';
    return s;
}

// Here the character position is the entry number itself, as entries count from 0.
QString entries(const mainwin::Fmirl1 &w, int n)
{
    QString s;
    for (int i = 0; i < mainwin::menuDesign(n).entries.size(); ++i)
        s += w.entryEnabled(n, i) ? u'1' : u'0';
    return s;
}

// One character for each button, in the order of MCde.
QString quickButtons(const mainwin::Fmirl1 &w)
{
    QString s;
    for (QPushButton *b : w.MCde)
        s += b->isEnabled() ? u'1' : u'0';
    return s;
}

} // namespace maintest
