// The tasting consultation: the wine chosen down its six lists as a new user does, the
// current owner's stored sheet of that wine shown read-only once a vintage is chosen, the
// grid emptied at every other step, and table Deg left as it was.

#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"
#include "tasting_driver.h"

#include "data/core/globals.h"
#include "data/db/stock_records.h"
#include "ui/printing/printer.h"
#include "windows/table/window_table.h"
#include "windows/tasting/tasting_consultation_window.h"
#include "windows/tasting/tasting_grid.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace tastingtest;

namespace {

QList<int> enabledItems(const tasting::TastingGrid &grid)
{
    QList<int> out;
    for (int n = 1; n <= tasting::kItems; ++n) {
        if (n != tasting::kUnshownItem && grid.picture(n)->isEnabled()) out << n;
    }
    return out;
}

} // namespace

class TestConsultation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        freshCellar();
        frame::Printer::current().setOutputFile(mirltest::programFolder() + QStringLiteral("sheet.pdf"));
        // Martin's sheet of Palmer 2015, Dupont's of the same wine, and Martin's of Latour.
        useLine(cellar::kPalmer2015);
        addSheet({2, 12, 27, 55});
        addSheet({3, 13, 28, 54}, cellar::kDupont);
        useLine(cellar::kLatour2015);
        addSheet({4, 14});
    }

    void theCascadeShowsTheCurrentOwnersSheet()
    {
        const QStringList before = sheetTable();
        tasting::Fmirl43 w;
        showWindow(&w);
        QCOMPARE(core::FormCode, QStringLiteral("43"));
        QCOMPARE(enabledItems(*w.grid), QList<int>{});
        // France has one region: it is chosen at once, and the appellations wait.
        pick(&w, w.cmbPays, QStringLiteral("France"));
        QCOMPARE(w.cmbTer->currentText(), QStringLiteral("Bordeaux"));
        QCOMPARE(w.cmbApp->currentIndex(), -1);
        // Margaux has one wine, Martin keeps it in one colour: both chosen, two vintages wait.
        pick(&w, w.cmbApp, QStringLiteral("Margaux"));
        QVERIFY(w.cmbCru->currentText().endsWith(QStringLiteral("Palmer")));
        QCOMPARE(w.cmbCou->currentText(), QStringLiteral("Rouge"));
        QCOMPARE(items(w.cmbMil), (QStringList{QStringLiteral("2018"), QStringLiteral("2015")}));
        QCOMPARE(shownMarks(*w.grid), QList<int>{});
        QVERIFY(w.grid->lblGTanins->isVisibleTo(&w));

        pick(&w, w.cmbMil, QStringLiteral("2015"));
        QCOMPARE(shownMarks(*w.grid), (QList<int>{2, 12, 27, 55}));
        QCOMPARE(enabledItems(*w.grid), (QList<int>{2, 12, 27, 55}));
        QVERIFY(w.grid->dimmed(13));
        // Presses change nothing stored: a ticked item stays ticked, an option takes none.
        press(&w, w.grid->label(27));
        press(&w, w.grid->label(12));
        QCOMPARE(shownMarks(*w.grid), (QList<int>{2, 12, 27, 55}));

        // A vintage without a sheet: every item greyed.
        pick(&w, w.cmbMil, QStringLiteral("2018"));
        QCOMPARE(shownMarks(*w.grid), QList<int>{});
        QCOMPARE(enabledItems(*w.grid), QList<int>{});
        QVERIFY(w.grid->dimmed(12));

        // Back to 2015, then the country again: the grid is emptied, item 55 included, on the
        // screen and on paper.
        pick(&w, w.cmbMil, QStringLiteral("2015"));
        pick(&w, w.cmbPays, QStringLiteral("France"));
        QCOMPARE(shownMarks(*w.grid), QList<int>{});
        QCOMPARE(enabledItems(*w.grid), QList<int>{});
        press(&w, w.btnImprimer);
        backTo(&w);
        QCOMPARE(printedSheet().chosen(false, false, false), QList<int>{});
        // Pauillac holds Latour, of one colour and vintage: its sheet alone shows and prints.
        pick(&w, w.cmbApp, QStringLiteral("Pauillac"));
        QCOMPARE(w.cmbMil->currentText(), QStringLiteral("2015"));
        QCOMPARE(shownMarks(*w.grid), (QList<int>{4, 14}));
        press(&w, w.btnImprimer);
        backTo(&w);
        QCOMPARE(printedSheet().chosen(true, true, false), (QList<int>{4, 14}));
        QCOMPARE(sheetTable(), before);
    }

    void theMainWindowsConsultationRowOpensIt()
    {
        QString shown;
        mirltest::whenShown(QStringLiteral("Fmirl43"), [&](QWidget *w) {
            shown = w->objectName();
            static_cast<tasting::Fmirl43 *>(w)->btnFermer->click();
        });
        QVERIFY(mainwin::showChosenWindow(QStringLiteral("Fmirl43")));
        QCOMPARE(shown, QStringLiteral("Fmirl43"));
    }
};
MIRL_TEST_CLASS(TestConsultation)

#include "consultation_test.moc"
