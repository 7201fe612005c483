// The wine creation window, as the bottle entry window opens it for a new wine.

#include "wine_fixture.h"

#include "support/keyboard_driver.h"
#include "support/program_folder.h"
#include "support/saving_copies.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/db/connection.h"
#include "data/db/reference_records.h"
#include "data/wines/wine_state.h"
#include "windows/table/window_table.h"
#include "windows/wines/grape_grid.h"
#include "windows/wines/wine_creation_window.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <optional>

using namespace winetest;

// Every test starts from what init prepares: a fresh cellar, two grape varieties and the shared
// records of one unsaved wine. The window is reached in two ways. Tests of what the caller gets
// back go through mainwin::openWindow and register their whenShown handler first, because the call
// returns only once the window has been left. Tests of what the user sees after Save build Fmirl2A
// on the stack, so that its widgets can still be read after a refusal or a close.
class TestWineCreation : public QObject
{
    Q_OBJECT

    Place place;

    // The wines of the test's own appellation: the new wine is the only one there.
    int wines() const
    {
        // prepareCellar adds a new appellation for each test, so counting by App_Id leaves out
        // wines stored under other appellations.
        return count(QStringLiteral("SELECT count(*) FROM Cru WHERE App_Id = ?"), {place.app});
    }

    // Adds rows of "name=share" to the window's grid; a name no grape has is created.
    static void fillGrid(wines::Fmirl2A &w, const QStringList &rows)
    {
        // Rows go in one at a time, each share typed before the next grape is added, so the grid's
        // order is the order of the list.
        for (const QString &row : rows) {
            const QString name = row.section(u'=', 0, 0);
            // The answer has to be waiting before the add button is pressed, since the question
            // about an unknown grape comes up during that click. It is prepared only for a name
            // missing from Cepage, where the question is expected.
            if (count(QStringLiteral("SELECT count(*) FROM Cepage WHERE CepLib = ?"), {name}) == 0)
                mirltest::answerMessage(QStringLiteral("btnYes"));
            addGrapeRow(w.grid, name);
            // The row just added is the last used one: after a third grape GrapeRowCount gives 3
            // and its share box is txtPCent[2].
            const int r = w.grid->GrapeRowCount() - 1;
            // Everything after the first "=" is typed unchanged, so "Petit Verdot=20,5" puts
            // "20,5" in the box with its comma and leaves the conversion to the window.
            typeInto(w.grid->txtPCent[r], row.section(u'=', 1));
        }
    }

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each of its data rows, so no
    // row sees what another one wrote.
    void init()
    {
        place = prepareCellar();
        // This is a global that withoutAbbreviations turns off; setting it here keeps the tests
        // independent of the order they run in.
        core::AbregeOn = true;
        addGrape(QStringLiteral("Merlot"));
        addGrape(QStringLiteral("Cabernet Sauvignon"));
        // This needs the ids in place, so it can only follow prepareCellar. It fills the shared
        // records from which the window takes its labels, hence before a window is built.
        prepareNewWine(QStringLiteral("Les Tourelles"), place, kRed);
    }

    // The entry window's path: the window opens on the new wine, and comes back with it.
    void createsTheWineWithItsGrapes()
    {
        mirltest::whenShown(QStringLiteral("Fmirl2A"), [](QWidget *window) {
            auto &w = *qobject_cast<wines::Fmirl2A *>(window);
            // Nine letters are typed on purpose: the abbreviation holds eight, so the row is
            // expected to carry "Tourelle".
            typeInto(w.txtAbr, QStringLiteral("Tourelles"));
            typeInto(w.txtCom, QStringLiteral("Second vin"));
            // The three rows cover a known grape, one created on the way, and both decimal signs.
            // They add up to 40 + 20.5 + 39.5 = 100, the highest total Save accepts.
            fillGrid(w, {QStringLiteral("Merlot=40"), QStringLiteral("Petit Verdot=20,5"),
                         QStringLiteral("Cabernet Sauvignon=39.5")});
            QTest::mouseClick(w.btnEnregistrer, Qt::LeftButton);
        });
        const std::optional<db::CruRow> wine = mainwin::openWindow<db::CruRow>(QStringLiteral("Fmirl2A"));
        QVERIFY(wine.has_value());
        QVERIFY(!wines::CruAbandoned);
        QVERIFY(wine->Cru_Id != 0);
        // The saved id has to reach both the returned row and the shared record, as other code may
        // read either one.
        QCOMPARE(db::Cru.Cru_Id, wine->Cru_Id);
        QCOMPARE(db::DataDirty, QStringLiteral("1"));
        const db::QueryRows rows = db::select(
            QStringLiteral(
                "SELECT CruLib, CruLab, CruCom, Pay_Id, Ter_Id, App_Id, Tit_Id, Art_Id, Eff_Chk FROM Cru "
                "WHERE App_Id = ?"),
            {place.app});
        QCOMPARE(rows.count(), 1);
        QCOMPARE(rows.value(0, QStringLiteral("CruLib")).toString(), QStringLiteral("Les Tourelles"));
        QCOMPARE(rows.value(0, QStringLiteral("CruLab")).toString(), QStringLiteral("Tourelle"));
        QCOMPARE(rows.value(0, QStringLiteral("CruCom")).toString(), QStringLiteral("Second vin"));
        QCOMPARE(rows.value(0, QStringLiteral("App_Id")).toInt(), place.app);
        QCOMPARE(rows.value(0, QStringLiteral("Tit_Id")).toInt(), kChateau);
        QCOMPARE(rows.value(0, QStringLiteral("Art_Id")).toInt(), kNoArticle);
        QCOMPARE(rows.value(0, QStringLiteral("Eff_Chk")).toBool(), false);
        // mix sorts by row id, so this also checks that the grapes are written in the order of the
        // grid, and that "20,5" was stored as the number 20.5.
        QCOMPARE(mix(wine->Cru_Id, kRed),
                 (QStringList{QStringLiteral("Merlot 40"), QStringLiteral("Petit Verdot 20.5"),
                              QStringLiteral("Cabernet Sauvignon 39.5")}));
        // The whole table is counted, without a filter on wine or colour, so a mix row written
        // under a wrong id would show up here.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM CruCep")), 3);
    }

    // By keyboard alone: the focus starts in the title, Tab goes through the fields in their
    // order, Space ticks the sparkling check, the arrows or a typed name and Space on the add
    // button take the grapes, Enter saves.
    void keyboardAloneCreatesTheWine()
    {
        mirltest::whenShown(QStringLiteral("Fmirl2A"), [](QWidget *window) {
            using namespace mirltest;
            auto &w = *qobject_cast<wines::Fmirl2A *>(window);
            QCOMPARE(focused(&w), w.cmbTit);
            // Home goes to the first entry, whatever was selected; from there an entry at index 2
            // takes two presses of Down. If "Domaine" were missing, findText would give -1, the
            // loop would not run and the comparison after it would fail.
            pressKey(&w, Qt::Key_Home);
            for (int i = w.cmbTit->findText(QStringLiteral("Domaine")); i > 0; --i)
                pressKey(&w, Qt::Key_Down);
            QCOMPARE(w.cmbTit->currentText(), QStringLiteral("Domaine"));
            pressTab(&w);
            QCOMPARE(focused(&w), w.cmbArt);
            // Two presses, because there is one more stop between the article list and the
            // abbreviation.
            pressTab(&w, 2);
            QCOMPARE(focused(&w), w.txtAbr);
            // Selecting everything first makes the typed text replace what the box holds instead
            // of being added to it.
            pressKey(&w, Qt::Key_A, Qt::ControlModifier);
            typeKeys(&w, QStringLiteral("Tourelle"));
            pressTab(&w);
            typeKeys(&w, QStringLiteral("Second vin"));
            pressTab(&w);
            QCOMPARE(focused(&w), w.imgChkEff);
            pressKey(&w, Qt::Key_Space);
            QVERIFY(w.sparkling());
            pressTab(&w);
            QCOMPARE(focused(&w), w.grid->cmbCepage);
            // An arrow in the pick list takes a grape at once, without the add button, and moves
            // the focus to the share of the new row. The grape taken is Cabernet Sauvignon, as the
            // mix at the end shows, although init added Merlot first.
            pressKey(&w, Qt::Key_Down);
            QCOMPARE(focused(&w), w.grid->txtPCent[0]);
            typeKeys(&w, QStringLiteral("60"));
            // From a share, one step back leads to the pick list, ready for the next grape.
            pressKey(&w, Qt::Key_Backtab);
            QCOMPARE(focused(&w), w.grid->cmbCepage);
            // Unlike the arrow, a typed name adds no row by itself: it takes the add button,
            // reached with Tab and pressed with Space.
            typeKeys(&w, QStringLiteral("Merlot"));
            pressTab(&w);
            QCOMPARE(focused(&w), w.grid->btnValider);
            pressKey(&w, Qt::Key_Space);
            QCOMPARE(focused(&w), w.grid->txtPCent[1]);
            typeKeys(&w, QStringLiteral("40"));
            // Enter is pressed while the focus is still in a share box, so it has to work as Save
            // from there, and the "40" just typed must be counted.
            pressKey(&w, Qt::Key_Return);
        });
        const std::optional<db::CruRow> wine = mainwin::openWindow<db::CruRow>(QStringLiteral("Fmirl2A"));
        QVERIFY(wine.has_value());
        const db::QueryRows rows = db::select(
            QStringLiteral("SELECT Tit_Id, CruLab, CruCom, Eff_Chk FROM Cru WHERE App_Id = ?"), {place.app});
        QCOMPARE(rows.count(), 1);
        QCOMPARE(rows.value(0, QStringLiteral("Tit_Id")).toInt(), kDomaine);
        QCOMPARE(rows.value(0, QStringLiteral("CruLab")).toString(), QStringLiteral("Tourelle"));
        QCOMPARE(rows.value(0, QStringLiteral("CruCom")).toString(), QStringLiteral("Second vin"));
        QCOMPARE(rows.value(0, QStringLiteral("Eff_Chk")).toBool(), true);
        QCOMPARE(mix(wine->Cru_Id, kRed),
                 (QStringList{QStringLiteral("Cabernet Sauvignon 60"), QStringLiteral("Merlot 40")}));
    }

    void percentageTotal_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("refusal");
        // 40 + 40 + 20.5 = 100.5 is just over the limit. The message writes the total with a point
        // even though the share was typed with a comma.
        QTest::newRow("40 + 40 + 20,5") << QStringList{"Merlot=40", "Cabernet Sauvignon=40", "Malbec=20,5"}
                                        << "100.5% : Ça fait beaucoup!";
        // Two halves make a whole number, 60.5 + 40.5 = 101, and the message then shows no
        // decimals.
        QTest::newRow("60,5 + 40,5") << QStringList{"Merlot=60,5", "Malbec=40,5"}
                                     << "101% : Ça fait beaucoup!";
        // 33.3 and 33.4 have no exact binary form, yet their sum has to pass as 100 and not be
        // refused for a rounding remainder.
        QTest::newRow("33.3 + 33.3 + 33.4")
            << QStringList{"Merlot=33.3", "Cabernet Sauvignon=33.3", "Malbec=33.4"} << "";
        QTest::newRow("exactly 100") << QStringList{"Merlot=100"} << "";
        // A wine may be saved without any grape: one row in Cru, none in CruCep.
        QTest::newRow("no rows") << QStringList{} << "";
        // A share that is no number adds nothing to the total, so the 100 beside it still passes.
        // Both rows are written all the same, as the count of CruCep checks.
        QTest::newRow("no number") << QStringList{"Merlot=abc", "Malbec=100"} << "";
    }
    void percentageTotal()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, refusal);
        // Added beforehand so that fillGrid finds the grape and no question comes up while the
        // rows are typed.
        addGrape(QStringLiteral("Malbec"));
        wines::Fmirl2A w;
        showActive(&w);
        fillGrid(w, rows);
        // Forgets the windows shown up to now, so that whatever is listed afterwards comes from
        // Save alone.
        mirltest::clearShownWindows();
        QTest::mouseClick(w.btnEnregistrer, Qt::LeftButton);
        // An empty refusal means that Save goes through: no message, the window closed, one wine
        // and as many mix rows as were typed.
        if (refusal.isEmpty()) {
            QVERIFY(mirltest::shownMessages().isEmpty());
            QVERIFY(!w.isVisible());
            QCOMPARE(wines(), 1);
            QCOMPARE(count(QStringLiteral("SELECT count(*) FROM CruCep")), int(rows.size()));
        } else {
            // After a refusal nothing is written and the window stays open with its rows, so that
            // the user can correct the shares and save again.
            QCOMPARE(mirltest::shownMessages(), QStringList{refusal});
            QCOMPARE(mirltest::shownWindows().first().heading, QStringLiteral("Cépages"));
            QVERIFY(w.isVisible());
            QCOMPARE(wines(), 0);
            QCOMPARE(shownRows(w.grid).size(), rows.size());
        }
    }

    void leavingWritesNoWine_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("cancel button") << "cancel";
        QTest::newRow("close box") << "close";
        QTest::newRow("escape") << "escape";
    }
    void leavingWritesNoWine()
    {
        QFETCH(QString, how);
        mirltest::whenShown(QStringLiteral("Fmirl2A"), [how](QWidget *window) {
            auto &w = *qobject_cast<wines::Fmirl2A *>(window);
            // init adds no Syrah, so filling the grid also creates a grape variety. That row is
            // written at once, while the wine itself waits for Save.
            fillGrid(w, {QStringLiteral("Merlot=50"), QStringLiteral("Syrah=50")});
            if (how == QLatin1String("cancel"))
                QTest::mouseClick(w.btnAbandonner, Qt::LeftButton);
            else if (how == QLatin1String("close"))
                w.close();
            else
                QTest::keyClick(&w, Qt::Key_Escape);
        });
        // The three ways out have to end alike: no wine returned, CruAbandoned set, and nothing in
        // either Cru or CruCep.
        QVERIFY(!mainwin::openWindow<db::CruRow>(QStringLiteral("Fmirl2A")).has_value());
        QVERIFY(wines::CruAbandoned);
        QCOMPARE(wines(), 0);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM CruCep")), 0);
        // The grape variety the user agreed to create stays.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM Cepage WHERE CepLib = 'Syrah'")), 1);
    }

    // The close box clicked while Save runs (the event loop stands still till it returns):
    // the close comes once Save has done, so that a wine saved comes back to the entry
    // window, and a window told that the data file is in use keeps the wine for the next
    // Save, as the message says.
    void aCloseGivenDuringTheSaveComesAfterIt_data()
    {
        QTest::addColumn<bool>("held");
        QTest::newRow("saved") << false;
        QTest::newRow("held by another copy") << true;
    }
    void aCloseGivenDuringTheSaveComesAfterIt()
    {
        QFETCH(bool, held);
        bool keptAfterTheMessage = false;
        // The locals are captured by reference, which holds because the handler runs inside the
        // openWindow call below, while they still exist.
        mirltest::whenShown(QStringLiteral("Fmirl2A"), [&](QWidget *window) {
            auto &w = *qobject_cast<wines::Fmirl2A *>(window);
            fillGrid(w, {QStringLiteral("Merlot=100")});
            // The other copy holds the data file from emplace until reset, so the optional marks
            // exactly the stretch in which Save must fail.
            std::optional<mirltest::OtherCopyHolds> other;
            if (held) other.emplace();
            // A posted event waits in the queue until events are processed again, which is how a
            // click made during Save arrives. Sending it directly would close the window before
            // Save began. The queue takes ownership of the event, so it has to be made with new.
            QCoreApplication::postEvent(w.windowHandle(), new QCloseEvent);
            QTest::mouseClick(w.btnEnregistrer, Qt::LeftButton);
            // With the file free the first Save has done all the work, and the queued close must
            // not turn the saved wine into an abandoned one.
            if (!held) return;
            QCOMPARE(mirltest::shownMessages(), QStringList{mirltest::fileInUseMessage()});
            QCOMPARE(wines(), 0);
            QTest::qWait(20); // anything still pending is delivered
            // Noted here because the window is gone by the time openWindow returns.
            keptAfterTheMessage = w.isVisible();
            // With the file released, the same click has to succeed with the grapes typed earlier,
            // which shows that the window kept them.
            other.reset();
            QTest::mouseClick(w.btnEnregistrer, Qt::LeftButton);
        });
        const std::optional<db::CruRow> wine = mainwin::openWindow<db::CruRow>(QStringLiteral("Fmirl2A"));
        // When the file was free the handler returned early and the flag stayed false; when it was
        // held the flag must be true. One comparison therefore serves both rows.
        QCOMPARE(keptAfterTheMessage, held);
        QVERIFY(wine.has_value());
        QVERIFY(!wines::CruAbandoned);
        QCOMPARE(wines(), 1);
        QCOMPARE(mix(wine->Cru_Id, kRed), QStringList{QStringLiteral("Merlot 100")});
    }

    void aWineOfTheSameNameIsRefused()
    {
        // The existing wine differs from the prepared one only in upper case, so the comparison of
        // names has to ignore case.
        addWine(QStringLiteral("LES TOURELLES"), place);
        wines::Fmirl2A w;
        showActive(&w);
        fillGrid(w, {QStringLiteral("Merlot=100")});
        mirltest::clearShownWindows();
        QTest::mouseClick(w.btnEnregistrer, Qt::LeftButton);
        QCOMPARE(mirltest::shownMessages(),
                 QStringList{"Un vin de ce nom existe déjà dans ce pays, ce terroir et cette appellation."});
        QVERIFY(w.isVisible());
        // The one wine is the row added above; the refused one has left neither a wine nor a mix
        // row.
        QCOMPARE(wines(), 1);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM CruCep")), 0);
    }

    // A grape row the data file refuses takes the wine back with it.
    void aFailedSaveWritesNothing()
    {
        // Set after init, which loaded a real colour, and before the window is built. The colour
        // goes into the mix rows and not into the wine's own row, so it takes a grape in the grid
        // to make the save fail.
        db::Categ.Cat_Id = 999; // a colour the data file does not hold
        wines::Fmirl2A w;
        showActive(&w);
        fillGrid(w, {QStringLiteral("Merlot=100")});
        mirltest::clearShownWindows();
        QTest::mouseClick(w.btnEnregistrer, Qt::LeftButton);
        QCOMPARE(mirltest::shownWindows().size(), 1);
        QCOMPARE(mirltest::shownWindows().first().name, QStringLiteral("Fmirl20"));
        QVERIFY(w.isVisible());
        QCOMPARE(wines(), 0);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM CruCep")), 0);
        // The shared record must not keep the id of a row that was taken back, or later code would
        // refer to a wine that does not exist.
        QCOMPARE(db::Cru.Cru_Id, 0);
    }

    void wineFields()
    {
        wines::Fmirl2A w;
        showActive(&w);
        // The heading joins the title and the name, whereas CruLib keeps the name alone, as the
        // last check of this test shows.
        QCOMPARE(w.lblVin->text(), QStringLiteral("Château Les Tourelles"));
        QCOMPARE(w.lblPays->text(), QStringLiteral("Ruritanie"));
        QCOMPARE(w.lblApp->text(), QStringLiteral("Zenda"));
        QCOMPARE(w.lblCou->text(), QStringLiteral("Rouge"));
        QVERIFY(w.txtCru->isReadOnly());
        // Real key presses are sent, since setText would change even a read-only box.
        QTest::keyClicks(w.txtCru, QStringLiteral(" bis"));
        QCOMPARE(w.txtCru->text(), QStringLiteral("Les Tourelles"));
        // Seventeen characters are typed and the box keeps the first eight.
        typeInto(w.txtAbr, QStringLiteral("Tourelles du Haut"));
        QCOMPARE(w.txtAbr->text(), QStringLiteral("Tourelle"));
        // Six more characters than the comment holds: 70 are typed and 64 reach the data file.
        typeInto(w.txtCom, QString(70, u'c'));
        // Two clicks on the label leave the check as it was; one on the picture ticks it.
        QTest::mouseClick(w.lblChkEff, Qt::LeftButton);
        QTest::mouseClick(w.lblChkEff, Qt::LeftButton);
        QVERIFY(!w.sparkling());
        QTest::mouseClick(w.imgChkEff, Qt::LeftButton);
        QVERIFY(w.sparkling());
        QTest::mouseClick(w.btnEnregistrer, Qt::LeftButton);
        QCOMPARE(cell(QStringLiteral("SELECT Eff_Chk FROM Cru WHERE App_Id = ?"), {place.app}).toBool(),
                 true);
        QCOMPARE(cell(QStringLiteral("SELECT CruCom FROM Cru WHERE App_Id = ?"), {place.app}).toString(),
                 QString(64, u'c'));
        QCOMPARE(cell(QStringLiteral("SELECT CruLib FROM Cru WHERE App_Id = ?"), {place.app}).toString(),
                 QStringLiteral("Les Tourelles"));
    }

    void withoutAbbreviations()
    {
        // Switched off before the window is built, so that it opens with the abbreviation box
        // disabled and empty.
        core::AbregeOn = false;
        // init has prepared a wine with the title Château; it is replaced by one without a title,
        // so that the heading shows the name alone.
        prepareNewWine(QStringLiteral("Clos du Marquis"), place, kRed, kNoTitle);
        wines::Fmirl2A w;
        showActive(&w);
        QVERIFY(!w.txtAbr->isEnabled());
        QVERIFY(w.txtAbr->text().isEmpty());
        QCOMPARE(w.lblVin->text(), QStringLiteral("Clos du Marquis"));
        QTest::mouseClick(w.btnEnregistrer, Qt::LeftButton);
        // Trimmed because a blank abbreviation may be stored as spaces.
        QCOMPARE(
            cell(QStringLiteral("SELECT CruLab FROM Cru WHERE App_Id = ?"), {place.app}).toString().trimmed(),
            QString());
        QCOMPARE(cell(QStringLiteral("SELECT Tit_Id FROM Cru WHERE App_Id = ?"), {place.app}).toInt(),
                 kNoTitle);
    }
};
// Q_OBJECT in a .cpp file needs the moc include below; without it the functions of the class's
// meta-object are not defined.
MIRL_TEST_CLASS(TestWineCreation)

#include "wine_creation_test.moc"
