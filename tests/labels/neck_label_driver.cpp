/*
 * Hands a stock line to the neck-label window through shared globals, then opens it by name and
 * runs the test's callback inside, so the line must be chosen first.
 */
#include "neck_label_driver.h"

#include "support/ui_driver.h"

#include "data/core/selection.h"
#include "data/db/stock_records.h"
#include "windows/labels/neck_label_window.h"
#include "windows/table/window_table.h"

#include <QStringList>
#include <QTableWidget>
#include <QTest>

namespace necktest {

void chooseLine(qint32 solId, qint32 entry)
{
    core::PickSol = solId;
    // Written on every call, so an entry left by an earlier call gives way to the default 0.
    db::Entree.Mvt_Id = entry;
}

void whenOpen(const std::function<void(labels::Fmirl52 &)> &act)
{
    // `act` is captured by copy because the callback can run after this function has returned.
    mirltest::whenShown(QStringLiteral("Fmirl52"), [act](QWidget *w) {
        auto *window = static_cast<labels::Fmirl52 *>(w);
        act(*window);
        // `act` may already have closed the window, for instance by printing.
        if (window->isVisible()) window->reject();
    });
}

void inWindow(const std::function<void(labels::Fmirl52 &)> &act)
{
    // Registered before the window opens, or its showing would be missed.
    whenOpen(act);
    QVERIFY(mainwin::showWindow(QStringLiteral("Fmirl52")));
}

QStringList column(const labels::Fmirl52 &w, int c)
{
    QStringList out;
    for (int r = 0; r < w.mshFlex->rowCount(); ++r)
        out << w.mshFlex->item(r, c)->text();
    return out;
}

void doubleClick(labels::Fmirl52 &w, int row, int column)
{
    QTableWidget *grid = w.mshFlex;
    // visualRect gives viewport coordinates, so the clicks go to the viewport.
    const QPoint at = grid->visualRect(grid->model()->index(row, column)).center();
    // As the desktop delivers a double click: a click, then the second press and release.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, at);
}

} // namespace necktest
