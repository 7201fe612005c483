// The guidance of the entry window, the windows its buttons open, and its opening on a
// stock line chosen in the stock list.

#include "support/entry_driver.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/db/connection.h"
#include "data/db/stock_records.h"
#include "data/stock/entry_state.h"
#include "windows/stock/control_events.h"
#include "windows/stock/entry_window.h"
#include "windows/stock/pick_box.h"
#include "windows/table/window_table.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace stock;
using namespace entrytest;

// Drives the stock entry window through simulated clicks and keys, then checks both what it shows
// and what it leaves in the database. Qt Test runs init before each test function, so a test
// starts from a fresh entry and sets up just what differs. Rows and core::PickSol are put in place
// before the window is built, since its opening depends on them. After that a test fills the
// wine's fields from the country down, types a quantity, leaves it by Tab and may save. Checks on
// the saved result query the tables directly instead of trusting the display.
class TestFmirl2Guidance : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        freshEntry();
        core::PlanOn = false;
    }

    // The hint names the first gap in the order of the fields: with nothing chosen it asks for the
    // country, and with country and region given it moves on to the appellation. Each click also
    // puts the cursor in the field it named.
    void theQuestionMarkNamesWhatIsMissing()
    {
        Fmirl2 w;
        showWindow(w);
        click(w, w.lblHlp);
        QCOMPARE(mirltest::shownMessages(), QStringList{QStringLiteral("Veuillez d'abord choisir un pays.")});
        QCOMPARE(focused(w), QStringLiteral("cmbPays"));
        fill(w, w.cmbPays, QStringLiteral("France"));
        fill(w, w.cmbTer, QStringLiteral("Bordeaux"));
        click(w, w.lblHlp);
        // The messages accumulate over the test, so the second hint is read as the last one rather
        // than compared with the whole list.
        QCOMPARE(mirltest::shownMessages().last(),
                 QStringLiteral("Veuillez d'abord choisir une appellation."));
        QCOMPARE(focused(w), QStringLiteral("cmbApp"));
        choosePalmer2015(w);
        type(w, QStringLiteral("1"));
        press(w, Qt::Key_Tab);
        // With the wine, vintage and quantity all given there is nothing left to name, and the
        // question mark disappears.
        QVERIFY(!w.lblHlp->isVisible());
    }

    void aMissingTitleStopsTheSave()
    {
        Fmirl2 w;
        showWindow(w);
        choosePalmer2015(w);
        type(w, QStringLiteral("1"));
        press(w, Qt::Key_Tab);
        // The title that came with the wine is erased through the list's own edit field, then left
        // by Tab so that the window takes note of the empty value.
        clickInto(w, w.cmbTit);
        w.cmbTit->lineEdit()->selectAll();
        press(w, Qt::Key_Delete);
        press(w, Qt::Key_Tab);
        // The button stays enabled without a title, so it is the click on it that has to refuse
        // the entry.
        QVERIFY(w.btnEnregistrer->isEnabled());
        // Forgets what was shown while filling the fields, so the list compared below holds the
        // message of the save alone.
        mirltest::clearShownWindows();
        click(w, w.btnEnregistrer);
        QCOMPARE(mirltest::shownMessages(), QStringList{QStringLiteral("Veuillez choisir un  Titres...")});
        QCOMPARE(focused(w), QStringLiteral("cmbTit"));
        QCOMPARE(count(QStringLiteral("Entree")), cellar::kEntries);
    }

    // Choosing a title and an article other than the wine's own changes the wine's record at the
    // save, not just the entry. The wine is Cru_Id 2, and its row must end with title 1 and
    // article 2.
    void aNewTitleOrArticleOfTheWineIsSaved()
    {
        Fmirl2 w;
        showWindow(w);
        fill(w, w.cmbPays, QStringLiteral("France"));
        fill(w, w.cmbTer, QStringLiteral("Bordeaux"));
        fill(w, w.cmbApp, QStringLiteral("Pauillac"));
        fill(w, w.cmbCou, QStringLiteral("Rouge"));
        fill(w, w.cmbCru, QStringLiteral("Latour"));
        pick(w, w.cmbTit, QStringLiteral("."));
        pick(w, w.cmbArt, QStringLiteral("Le"));
        fill(w, w.cmbFou, QStringLiteral("Vins et Co"));
        fill(w, w.cmbCnt, QStringLiteral("Magnum"));
        fill(w, w.cmbMil, QStringLiteral("2018"));
        type(w, QStringLiteral("2"));
        press(w, Qt::Key_Tab);
        fill(w, w.cmbCla, QStringLiteral("Divers"));
        click(w, w.btnEnregistrer);
        QCOMPARE(count(QStringLiteral("Entree")), cellar::kEntries + 1);
        const db::QueryRows wine =
            db::select(QStringLiteral("SELECT Tit_Id, Art_Id, CruCom FROM Cru WHERE Cru_Id = 2"));
        QCOMPARE(wine.value(0, QStringLiteral("Tit_Id")).toInt(), 1);
        QCOMPARE(wine.value(0, QStringLiteral("Art_Id")).toInt(), 2);
        QCOMPARE(wine.value(0, QStringLiteral("CruCom")).toString().trimmed(), QString());
        // A new stock line for the wine in magnums.
        QCOMPARE(count(QStringLiteral("Solde"),
                       QStringLiteral("Cru_Id = 2 AND Cnt_Id = 2 AND Mil_Id = 2 AND QtéCnt = 2")),
                 1);
        // The classification is stored apart from the entry, in one row linking the wine to the
        // class chosen.
        QCOMPARE(count(QStringLiteral("ClaVin"), QStringLiteral("Cru_Id = 2 AND Cla_Id = 2")), 1);
    }

    void opensOnAStockLine()
    {
        // Two purchases of the same wine from different suppliers, the later one from Vins et Co:
        // the window must propose that supplier, which proves it takes the most recent entry.
        cellar::addEntry({cellar::kPalmer2015, 6, QStringLiteral("20230301"), 0, 0, 0, cellar::kCaveDupont});
        cellar::addEntry({cellar::kPalmer2015, 6, QStringLiteral("20240301"), 0, 0, 0, cellar::kVinsEtCo});
        openCellar();
        core::PlanOn = false;
        // Names the stock line to open on, and has to be set before the window is created.
        core::PickSol = 1;
        Fmirl2 w;
        showWindow(w);
        QCOMPARE(core::FormCode, QStringLiteral("E2"));
        const QStringList shown = {w.cmbPays->text(), w.cmbTer->text(), w.cmbApp->text(), w.cmbCou->text(),
                                   w.cmbCru->text(),  w.cmbFou->text(), w.cmbCnt->text(), w.cmbMil->text()};
        QCOMPARE(shown,
                 (QStringList{QStringLiteral("France"), QStringLiteral("Bordeaux"), QStringLiteral("Margaux"),
                              QStringLiteral("Rouge"), QStringLiteral("Palmer"), QStringLiteral("Vins et Co"),
                              QStringLiteral("Bouteille"), QStringLiteral("2015")}));
        // The figure comes from the stock line, which holds 5 bottles; the two purchases of 6
        // added above do not count towards it.
        QCOMPARE(w.lblSolde->text(), QStringLiteral("5"));
        QVERIFY(w.btnCons->isVisible());
        QVERIFY(w.btnEtiquette->isEnabled());
        // The focus may reach the quantity after the window is shown, so the check is retried
        // while events are processed.
        QTRY_COMPARE(focused(w), QStringLiteral("txtQte"));
        type(w, QStringLiteral("3"));
        press(w, Qt::Key_Tab);
        QCOMPARE(w.cmbCla->text(), QStringLiteral("Grand cru classé"));
        click(w, w.btnEnregistrer);
        // The 3 bottles typed join the existing line: 5 + 3 = 8.
        QCOMPARE(cell(QStringLiteral("SELECT QtéCnt FROM Solde WHERE Sol_Id = 1")).toInt(), 8);
        // Sorting by descending MvE_Id puts the new entry first; its supplier is 2, the one
        // proposed and never typed here.
        QCOMPARE(cell(QStringLiteral("SELECT Fou_Id FROM Entree ORDER BY MvE_Id DESC")).toInt(), 2);
    }

    void theEntryIsTheWindowOwners()
    {
        // The wine's stock line belongs to another owner than the one the window is for.
        db::exec(QStringLiteral("UPDATE Solde SET Cli_Id = ? WHERE Sol_Id = 1"), {cellar::kDupont});
        openCellar();
        core::PlanOn = false;
        Fmirl2 w;
        showWindow(w);
        choosePalmer2015(w);
        type(w, QStringLiteral("3"));
        press(w, Qt::Key_Tab);
        // The balance counts the window owner's bottles alone: 0 + 3 = 3. Counting the other
        // owner's 5 would give 8.
        QCOMPARE(w.lblSolde->text(), QStringLiteral("3"));
        fill(w, w.cmbCla, QStringLiteral("Divers"));
        click(w, w.btnEnregistrer);
        QCOMPARE(count(QStringLiteral("Entree"), QStringLiteral("Cli_Id = 1 AND Cru_Id = 1 AND QtéCnt = 3")),
                 1);
        QCOMPARE(count(QStringLiteral("Solde"), QStringLiteral("Cli_Id = 1 AND Cru_Id = 1 AND QtéCnt = 3")),
                 1);
        // The other owner's line keeps its 5 bottles and its owner, while the save created a
        // separate line for owner 1.
        QCOMPARE(cell(QStringLiteral("SELECT QtéCnt FROM Solde WHERE Sol_Id = 1")).toInt(), 5);
        QCOMPARE(cell(QStringLiteral("SELECT Cli_Id FROM Solde WHERE Sol_Id = 1")).toInt(), 2);
    }

    void aStockLineThatIsGoneIsSaidSo()
    {
        // No stock line has this number, so the window must say so and still open, with no country
        // or wine selected.
        core::PickSol = 99;
        Fmirl2 w;
        w.show();
        backTo(w);
        // The cursor goes to the quantity, whose hint sends it to the country.
        QTRY_COMPARE(
            mirltest::shownMessages(),
            (QStringList{
                QStringLiteral("La ligne de stock demandée n'existe plus : la fenêtre s'ouvre sans elle."),
                QStringLiteral("Veuillez d'abord choisir un pays.")}));
        QCOMPARE(core::FormCode, QStringLiteral("E2"));
        QVERIFY(!w.cmbPays->hasSelection());
        QVERIFY(!w.cmbCru->hasSelection());
        backTo(w);
        QCOMPARE(focused(w), QStringLiteral("cmbPays"));
    }

    void theButtonsOpenTheirWindows()
    {
        int cards = 0, labels = 0, notes = 0;
        // Starts at a value no stock line has, so the later comparison with 1 can succeed only if
        // the notes window was really asked for.
        qint32 noteLine = -1;
        QString caller;
        // The three windows are replaced by functions that count their openings, so the buttons
        // are tested without showing the real ones. The one for FmirlB also receives the name of
        // the calling form.
        mainwin::replaceWindow(QStringLiteral("Fmirl41"), [&] { ++cards; });
        mainwin::replaceWindow(QStringLiteral("FmirlN"), [&] { ++labels; });
        mainwin::replaceWindow<QString>(QStringLiteral("FmirlB"), [&](const QString &form) {
            ++notes;
            caller = form;
            // Read while the window is being opened, because that is when the current stock line
            // has to be right for it.
            noteLine = core::CurSol;
        });
        Fmirl2 w;
        showWindow(w);
        choosePalmer2015(w);
        type(w, QStringLiteral("1"));
        press(w, Qt::Key_Tab);
        QVERIFY(w.btnNotes->isEnabled());
        click(w, w.btnNotes);
        QCOMPARE(notes, 1);
        QCOMPARE(caller, QStringLiteral("Fmirl2"));
        QCOMPARE(noteLine, 1);
        click(w, w.btnEtiquette);
        QCOMPARE(labels, 1);
        QVERIFY(w.btnCons->isVisible());
        click(w, w.btnCons);
        QCOMPARE(cards, 1);
        // The card window learns which line to show from this global, so it must hold the line of
        // the wine on screen.
        QCOMPARE(core::PickSol, 1);
        // The records describe the wine on screen again.
        QCOMPARE(db::Solde.Sol_Id, 1);
        QCOMPARE(w.lCruId, 1);
    }
};
MIRL_TEST_CLASS(TestFmirl2Guidance)

#include "entry_guidance_test.moc"
