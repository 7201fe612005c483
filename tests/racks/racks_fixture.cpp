/*
 * Resets the program's global state for a rack test, then drives the rack widgets with simulated
 * mouse events. openCellar comes first, as the cell helpers read the shared RngRows and RngLayout.
 * Clicks and colour reads both go through cellPoint, so they hit the same pixel.
 */
#include "racks_fixture.h"

#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/open_all_tables.h"
#include "data/racks/rack_layout.h"
#include "data/racks/rack_plan_layout.h"
#include "data/racks/rack_work_file.h"
#include "windows/racks/rack_plan_view.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QTest>

namespace rackstest {

void openCellar(bool demonstration)
{
    mirltest::freshProgramFolder();
    mirltest::clearShownWindows();
    core::LoadSharedTexts();
    if (demonstration)
        cellar::useDemonstration();
    else
        cellar::use();
    db::CloseAllTables();
    core::CurCli = cellar::kMartin;
    db::OpenAllTables();
    db::DbName = QStringLiteral("Cave.MDB");
    core::PlanOn = true;
    // Drops any layout an earlier test left in this global.
    racks::RngLayout = racks::EmptyRngLayoutHeader();
}

void show(QWidget *w)
{
    w->show();
    // On a timeout QVERIFY returns from this function only: the test is marked failed but the
    // caller carries on.
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCoreApplication::processEvents();
}

void chooseItem(QComboBox *box, const QString &text)
{
    box->showPopup();
    QAbstractItemView *view = box->view();
    // The text must be in the list: findText gives -1 otherwise, and the index is invalid.
    const QModelIndex at = view->model()->index(box->findText(text), 0);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(at).center());
}

QPoint cellPoint(const racks::RackPlanView *plan, int row, int cell)
{
    using namespace racks;
    // Row 0 lies one pitch down, row 2 three.
    return plan->toWidget(CellCentreX(cell, RngRows[row].XOffset), PlanRowPitch(RngLayout) * (row + 1));
}

QString cellColour(const racks::RackPlanView *plan, int row, int cell)
{
    const QPoint at = plan->toPlan(cellPoint(plan, row, cell));
    return plan->colourAt(at.x(), at.y());
}

void pickCell(racks::RackPlanView *plan, int row, int cell, Qt::MouseButton button)
{
    QTest::mouseMove(plan, cellPoint(plan, row, cell));
    QTest::mouseClick(plan, button, {}, cellPoint(plan, row, cell));
}

QRect planPlace(const racks::RackPlanView *plan)
{
    // Layout requests are posted, so unprocessed ones would leave the old geometry here.
    QCoreApplication::processEvents();
    return {plan->mapTo(plan->window(), QPoint()), plan->size()};
}

} // namespace rackstest
