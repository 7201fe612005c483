// The entry window on the main road: opened empty, a wine chosen field by field, the
// quantity, the rack cells, the save and the window made ready for the next entry.

#include "support/entry_driver.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/stamp.h"
#include "data/stock/entry_checks.h"
#include "data/stock/entry_state.h"
#include "data/stock/position_file.h"
#include "windows/stock/control_events.h"
#include "windows/stock/entry_window.h"
#include "windows/stock/pick_box.h"

#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace stock;
using namespace entrytest;

namespace {

// The cell picker hands back these cells at each visit.
void pickerGives(const QList<QStringList> &visits)
{
    // The picker runs long after this function has returned, and each visit must shorten the same
    // list, so the lambda shares it through a pointer. A copy captured by value would be const
    // inside the lambda and could not be shortened.
    auto remaining = std::make_shared<QList<QStringList>>(visits);
    replaceCellPickers([remaining](bool) {
        // A visit beyond those listed leaves RngCells as it was and changes NbToPlace alone.
        if (remaining->isEmpty()) {
            NbToPlace = 9999;
            return;
        }
        RngCells = remaining->takeFirst();
    });
}

// The row counts from 0 and the column is written as given: cellsOf(1, 1, 4) yields "B, 1" to "B,
// 4". With n at 0 the list is empty.
QStringList cellsOf(int row, int first, int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out.append(QStringLiteral("%1, %2").arg(QChar(u'A' + row)).arg(first + i));
    return out;
}

} // namespace

class TestFmirl2 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls init() before each test function, so both tests start from their own
    // freshEntry() and can run alone or in either order.
    void init() { freshEntry(); }

    void opensEmpty()
    {
        Fmirl2 w;
        showWindow(w);
        QCOMPARE(core::FormCode, QStringLiteral("2"));
        QCOMPARE(core::HelpCtx, 1015);
        QCOMPARE(w.windowTitle(),
                 QStringLiteral("Mirl V08.05  - Entrée de bouteilles -  'cave.mdb'   Jean Martin"));
        QCOMPARE(items(w.cmbPays), (QStringList{QStringLiteral("France"), QStringLiteral("Italie")}));
        QVERIFY(!w.cmbPays->hasSelection());
        QCOMPARE(items(w.cmbTit), (QStringList{QStringLiteral("."), QStringLiteral("Château")}));
        QCOMPARE(items(w.cmbRng), (QStringList{QStringLiteral("Armoire"), QStringLiteral("Cave")}));
        QVERIFY(!w.cmbRng->isEnabled());
        QVERIFY(!w.cmbLC->isEnabled());
        QCOMPARE(w.cmbDev->text(), QStringLiteral("EUR"));
        QCOMPARE(w.txtAchat->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        QVERIFY(!w.btnEnregistrer->isEnabled());
        QVERIFY(w.lblHlp->isVisible());
        QVERIFY(!w.btnCons->isVisible());
        QCOMPARE(w.lblPays->text(), QStringLiteral("Pays :"));
        QCOMPARE(w.cmbPays->toolTip(), QStringLiteral("Pays du vin"));
        QCOMPARE(focused(w), QStringLiteral("cmbPays"));
        // The file of chosen cells is open as soon as the window is, and empty. The other test
        // sees it grow to 6 and return to 0 after the save.
        QVERIFY(EntreesFile().isOpen());
        QCOMPARE(EntreesFile().count(), 0);
    }

    void sixBottlesOntoALineOfFive()
    {
        // The visits are used in this order, so "Cave" has to be picked before "Armoire". They
        // give B, 1 to B, 4 and then C, 1 and C, 2, together the 6 bottles typed as quantity.
        pickerGives({cellsOf(1, 1, 4), cellsOf(2, 1, 2)});
        Fmirl2 w;
        showWindow(w);
        choosePalmer2015(w);
        // The quantity is typed below without naming a field, so it depends on the focus having
        // arrived here.
        QCOMPARE(focused(w), QStringLiteral("txtQte"));
        QCOMPARE(w.txtCom->text(), QStringLiteral("Grand vin"));
        QCOMPARE(w.txtFouAdr->text(), QStringLiteral("12 rue Haute 21200 Beaune 0380000000"));
        // The stock line's values are shown.
        QCOMPARE(w.lblSolde->text(), QStringLiteral("5"));
        QCOMPARE(w.txtPUA->text(), QStringLiteral("50.00"));
        QCOMPARE(w.txtApres->text(), QStringLiteral("03/2025"));
        QCOMPARE(w.txtAvant->text(), QStringLiteral("12/2030"));
        QCOMPARE(w.txtGarde->text(), QStringLiteral("2035"));
        QCOMPARE(w.txtApo1->text(), QStringLiteral("2025"));
        QCOMPARE(w.txtApo2->text(), QStringLiteral("2030"));
        type(w, QStringLiteral("6"));
        press(w, Qt::Key_Tab);
        // The balance already counts the entry before anything is saved: 5 in stock and 6 typed
        // make 11.
        QCOMPARE(w.lblSolde->text(), QStringLiteral("11"));
        // The wine's classification is chosen for it.
        QCOMPARE(w.cmbCla->text(), QStringLiteral("Grand cru classé"));
        QVERIFY(w.btnEnregistrer->isEnabled());
        QVERIFY(!w.lblHlp->isVisible());
        pick(w, w.cmbRng, QStringLiteral("Cave"));
        // Four of six bottles have a place, so the rack list must stay open for the other two. It
        // closes once the sixth is placed.
        QCOMPARE(NbPlaced, 4);
        QVERIFY(w.cmbRng->isEnabled());
        pick(w, w.cmbRng, QStringLiteral("Armoire"));
        QCOMPARE(NbPlaced, 6);
        // The cell list shows the last visit alone, while the file of chosen cells holds those of
        // both visits.
        QCOMPARE(items(w.cmbLC), cellsOf(2, 1, 2));
        QVERIFY(!w.cmbRng->isEnabled());
        QVERIFY(w.bRngChoisi);
        QCOMPARE(EntreesFile().count(), 6);

        click(w, w.btnEnregistrer);
        QCOMPARE(count(QStringLiteral("Entree")), cellar::kEntries + 1);
        // The newest id comes first, so row 0 is the entry just saved, whatever entries the cellar
        // held before.
        const db::QueryRows e = db::select(QStringLiteral("SELECT * FROM Entree ORDER BY MvE_Id DESC"));
        QCOMPARE(e.value(0, QStringLiteral("QtéCnt")).toInt(), 6);
        // The day is stored three ways that must agree: 14 March 2025 would be 20250314 in Dat1,
        // 202503 in Dat2 and a day number in Date.
        QCOMPARE(e.value(0, QStringLiteral("Dat1")).toString(),
                 QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
        QCOMPARE(e.value(0, QStringLiteral("Dat2")).toString(),
                 QDate::currentDate().toString(QStringLiteral("yyyyMM")));
        QCOMPARE(e.value(0, QStringLiteral("Date")).toDouble(), db::toDayNumber(QDate::currentDate()));
        QCOMPARE(e.value(0, QStringLiteral("PrixUn")).toDouble(), 50.0);
        QCOMPARE(e.value(0, QStringLiteral("Fou_Id")).toInt(), 1);
        // The entry joins the existing stock line, which goes from 5 to 11, and the number of
        // stock lines does not change.
        QCOMPARE(cell(QStringLiteral("SELECT QtéCnt FROM Solde WHERE Sol_Id = 1")).toInt(), 11);
        QCOMPARE(count(QStringLiteral("Solde")), cellar::kStockLines);
        QCOMPARE(count(QStringLiteral("ClaVin"), QStringLiteral("Cru_Id = 1 AND Mil_Id = 1 AND Cla_Id = 1")),
                 1);
        QCOMPARE(count(QStringLiteral("RDt"), QStringLiteral("Sol_Id = 1")), 8);
        QCOMPARE(count(QStringLiteral("RDt"), QStringLiteral("Rng_Id = 2 AND Lig = 'C'")), 2);
        // Bottles went to both racks, yet the stock line names the one picked last.
        QCOMPARE(cell(QStringLiteral("SELECT Empl FROM Solde WHERE Sol_Id = 1")).toString().trimmed(),
                 QStringLiteral("Armoire"));

        // Ready for the next entry of the same origin.
        QCOMPARE(w.cmbPays->text(), QStringLiteral("France"));
        QCOMPARE(w.cmbApp->text(), QStringLiteral("Margaux"));
        QCOMPARE(w.cmbCou->text(), QStringLiteral("Rouge"));
        QVERIFY(w.cmbCru->text().isEmpty());
        QVERIFY(w.cmbMil->text().isEmpty());
        QVERIFY(w.txtQte->text().isEmpty());
        QVERIFY(w.cmbFou->text().isEmpty());
        // The ids follow the texts: cleared for the wine, kept for the country.
        QCOMPARE(w.lCruId, 0);
        QCOMPARE(w.lPayId, 1);
        QCOMPARE(NbPlaced, 0);
        QCOMPARE(EntreesFile().count(), 0);
        QCOMPARE(focused(w), QStringLiteral("cmbPays"));
        QCOMPARE(MainRefresh, QStringLiteral("1"));
        QVERIFY(EtatRefresh);
        // Checked last, so that a message shown at any step above fails the test.
        QCOMPARE(mirltest::shownMessages(), QStringList());
    }
};
MIRL_TEST_CLASS(TestFmirl2)

#include "entry_window_test.moc"
