// The racks of the entry window: the cell picker of the rack chosen, a rack made through
// the rack wizard, and the position records of the cells chosen.

#include "support/entry_driver.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/db/connection.h"
#include "data/db/racks.h"
#include "data/racks/rack_layout.h"
#include "data/stock/entry_state.h"
#include "data/stock/position_file.h"
#include "windows/stock/control_events.h"
#include "windows/stock/entry_window.h"
#include "windows/stock/pick_box.h"
#include "windows/table/window_table.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace stock;
using namespace entrytest;

namespace {

// Stores a rack with its layout as raw bytes, so a test can hand in a layout cut short. The row is
// written without going through db::Rng, so that table is closed afterwards and has to be opened
// again before its next use.
void addRack(const QString &name, const QByteArray &layout)
{
    cellar::addRow(
        QStringLiteral("Rng"),
        {{QStringLiteral("Nom"), name}, {QStringLiteral("Tab"), layout}, {QStringLiteral("Cli_Id"), 1}});
    db::RngClose();
}

// What the replaced picker saw when it was called. It is filled during the visit because the
// globals it reads can have changed by the time the test checks them. The starting values let a
// test tell that no visit took place.
struct Picker
{
    int visits = 0;
    bool fixedModel = false;
    QString rack;
    qint16 toPlace = 0;
};

// A picker that records its visit and hands back the cells, or is cancelled.
void picker(Picker &seen, const QStringList &cells, bool cancel = false)
{
    // The object is captured by reference and must outlive the window; the tests declare it first.
    // The cells are captured by copy. The answer goes back through globals: RngCells for the cells
    // chosen, or 9999 in NbToPlace for a cancelled visit.
    replaceCellPickers([&seen, cells, cancel](bool fixedModel) {
        ++seen.visits;
        seen.fixedModel = fixedModel;
        seen.rack = db::Rng.Nom.trimmed();
        // Read before the cancel below overwrites it.
        seen.toPlace = NbToPlace;
        if (cancel)
            NbToPlace = 9999;
        else
            RngCells = cells;
    });
}

// Brings the entry to the point where a rack can be chosen. The Tab matters: the quantity counts
// once its box is left, and it becomes the number of bottles the picker is asked to place.
void readyForCells(Fmirl2 &w, const QString &quantity)
{
    choosePalmer2015(w);
    type(w, quantity);
    press(w, Qt::Key_Tab);
}

} // namespace

class TestFmirl2Racks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { freshEntry(); }

    // Model 1 leads to the plain picker, models 2 and 3 to the one called with fixedModel true.
    void theModelOfTheRackChoosesThePicker_data()
    {
        QTest::addColumn<qint16>("model");
        QTest::addColumn<bool>("tagged");
        QTest::addColumn<bool>("fixedModel");
        QTest::newRow("plain grid") << qint16(1) << true << false;
        QTest::newRow("fixed model") << qint16(3) << true << true;
        QTest::newRow("older layout without its tag") << qint16(2) << false << true;
    }
    void theModelOfTheRackChoosesThePicker()
    {
        QFETCH(qint16, model);
        QFETCH(bool, tagged);
        QFETCH(bool, fixedModel);
        const QByteArray layout = cellar::rackLayout(QStringLiteral("Cellier"), model);
        // Without the tag, the layout starts eight bytes further on; the model must still be read
        // from it.
        addRack(QStringLiteral("Cellier"), tagged ? layout : layout.mid(8));
        Picker seen;
        picker(seen, {QStringLiteral("AB, 91"), QStringLiteral("B, 7"), QStringLiteral("C, 12")});
        Fmirl2 w;
        showWindow(w);
        readyForCells(w, QStringLiteral("4"));
        pick(w, w.cmbRng, QStringLiteral("Cellier"));
        QCOMPARE(seen.visits, 1);
        QCOMPARE(seen.fixedModel, fixedModel);
        QCOMPARE(seen.rack, QStringLiteral("Cellier"));
        QCOMPARE(seen.toPlace, qint16(4));
        // Three cells were handed back for four bottles, so both counts are 3 and not the 4 asked
        // for.
        QCOMPARE(NbRng, qint16(3));
        QCOMPARE(NbPlaced, 3);
        // Three records of 40 bytes: the rack's name and the cell, each padded with blanks.
        const QByteArray rack = QByteArray("Cellier").leftJustified(32, ' ');
        const QByteArray written = mirltest::readFile(EntreesFile().path());
        // Each record is 32 bytes of rack name and 8 of cell: "AB, 91" has six characters and two
        // blanks after it, and three records make 120 bytes.
        QCOMPARE(written.size(), 120);
        QCOMPARE(written, rack + "AB, 91  " + rack + "B, 7    " + rack + "C, 12   ");
        QCOMPARE(items(w.cmbLC),
                 (QStringList{QStringLiteral("AB, 91"), QStringLiteral("B, 7"), QStringLiteral("C, 12")}));
        QVERIFY(w.cmbRng->isEnabled());
        // One bottle of the four has no cell yet, so the choice of racks is not finished. The
        // wizard test below places two of two and finds this flag set.
        QVERIFY(!w.bRngChoisi);
    }

    void cancellingThePickerWritesNothing()
    {
        Picker seen;
        picker(seen, {}, true);
        Fmirl2 w;
        showWindow(w);
        readyForCells(w, QStringLiteral("2"));
        pick(w, w.cmbRng, QStringLiteral("Cave"));
        QCOMPARE(seen.visits, 1);
        // Nothing is counted, written to the position file or left selected, so the rack can be
        // chosen anew.
        QCOMPARE(NbPlaced, 0);
        QCOMPARE(EntreesFile().count(), 0);
        QVERIFY(!w.cmbRng->hasSelection());
        QVERIFY(!w.cmbLC->hasSelection());
    }

    void aNewRackIsMadeThroughTheWizard()
    {
        QString started;
        // Stands in for the rack wizard: it takes the name the window put in the layout, stores a
        // rack under it and returns true for a rack made. The trim is needed for the name to
        // compare equal to the one typed.
        mainwin::replaceWindow<mainwin::None, bool>(QStringLiteral("FmirlW"), [&] {
            started = racks::RngLayout.Name.trimmed();
            addRack(started, cellar::rackLayout(started, 1));
            return true;
        });
        Picker seen;
        picker(seen, {QStringLiteral("A, 1"), QStringLiteral("A, 2")});
        Fmirl2 w;
        showWindow(w);
        readyForCells(w, QStringLiteral("2"));
        mirltest::answerMessage(QStringLiteral("btnYes"));
        fill(w, w.cmbRng, QStringLiteral("Buffet"));
        QCOMPARE(started, QStringLiteral("Buffet"));
        QCOMPARE(items(w.cmbRng),
                 (QStringList{QStringLiteral("Armoire"), QStringLiteral("Buffet"), QStringLiteral("Cave")}));
        // The new rack goes straight on to its picker, with no second choice in the list.
        QCOMPARE(seen.visits, 1);
        QCOMPARE(NbPlaced, 2);
        QVERIFY(w.bRngChoisi);
        // Queued for the message that the save raises.
        mirltest::answerMessage(QStringLiteral("btnNo"));
        click(w, w.btnEnregistrer);
        QCOMPARE(
            count(QStringLiteral("RDt"),
                  QStringLiteral("Rng_Id = (SELECT Rng_Id FROM Rng WHERE Nom = 'Buffet') AND Sol_Id = 1")),
            2);
    }

    void aRackNotWantedIsForgotten()
    {
        bool wizard = false;
        // The assignment doubles as the return value: the flag is set and true returned if the
        // wizard is opened at all.
        mainwin::replaceWindow<mainwin::None, bool>(QStringLiteral("FmirlW"), [&] { return wizard = true; });
        Fmirl2 w;
        showWindow(w);
        readyForCells(w, QStringLiteral("2"));
        mirltest::answerMessage(QStringLiteral("btnNo"));
        fill(w, w.cmbRng, QStringLiteral("Buffet"));
        QVERIFY(!wizard);
        QVERIFY(w.cmbRng->text().isEmpty());
        QCOMPARE(focused(w), QStringLiteral("cmbRng"));
        // The list still holds its two racks, so the name refused was not added.
        QCOMPARE(w.cmbRng->count(), 2);
    }
};
MIRL_TEST_CLASS(TestFmirl2Racks)

#include "entry_racks_test.moc"
