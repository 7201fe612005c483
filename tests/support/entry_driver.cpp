/*
 * Drives the entry window in tests as a user would, with real clicks and keys. freshEntry prepares
 * folder, texts, cellar and settings and has to run before a window is built; showWindow then
 * makes the window active. The input helpers go through backTo before and after they act, so a
 * message left open fails the test at that step instead of swallowing the next keys.
 */
#include "support/entry_driver.h"

#include "support/keyboard_driver.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/open_all_tables.h"
#include "data/db/open_data_file.h"
#include "data/stock/entry_state.h"
#include "windows/stock/control_events.h"
#include "windows/stock/entry_window.h"
#include "windows/stock/pick_box.h"
#include "windows/table/window_table.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace entrytest {

// The client is set while the tables are closed, so that they open with him as the current one.
// The flags are all given a value, whatever the previous test left.
void openCellar()
{
    db::CloseAllTables();
    core::CurCli = cellar::kMartin;
    db::OpenAllTables();
    db::OwnerCaption = QStringLiteral("Propriétaire : Martin Jean 12 rue des Vignes");
    core::PlanOn = true;
    core::BtnCnsOn = true;
    core::CouponOn = false;
    core::MesCnfOn = false;
    core::AbregeOn = false;
    core::InfoBullesOn = true;
    core::TTBalloonOn = false;
    core::PuvPuaMode = 1;
}

void freshEntry()
{
    mirltest::freshProgramFolder();
    mirltest::clearShownWindows();
    core::LoadSharedTexts();
    cellar::use();
    openCellar();
    core::PickSol = 0;
    db::DbName = QStringLiteral("Cave.MDB");
}

// The handler is copied into both replacements, so it may be a temporary of the caller. It learns
// from its argument which picker was asked for: false for FmirlZ0, true for FmirlZ01.
void replaceCellPickers(const std::function<void(bool fixedModel)> &pick)
{
    mainwin::replaceWindow(QStringLiteral("FmirlZ0"), [pick] { pick(false); });
    mainwin::replaceWindow(QStringLiteral("FmirlZ01"), [pick] { pick(true); });
}

void showWindow(stock::Fmirl2 &w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
}

void backTo(stock::Fmirl2 &w)
{
    // Waits until no modal window is open, or only this one. A window that has closed itself is
    // not required to be active.
    QTRY_VERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == &w);
    if (w.isVisible()) QVERIFY2(mirltest::waitActive(&w), "the entry window is not the active window");
}

void clickInto(stock::Fmirl2 &w, QWidget *field)
{
    backTo(w);
    auto *list = qobject_cast<stock::PickBox *>(field);
    // An editable list takes its text in an inner line edit, so the click has to go there, near
    // the left edge and away from the arrow.
    QWidget *target = list && list->isEditable() ? list->lineEdit() : field;
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(4, target->height() / 2));
    backTo(w);
}

void keys(QWidget *widget, const QString &text)
{
    mirltest::keysInto(widget, text);
}

void type(stock::Fmirl2 &w, const QString &text)
{
    backTo(w);
    // Each key goes where the focus is when it is pressed: a choice may have moved it on.
    for (const QString &key : mirltest::keysOf(text))
        keys(QApplication::focusWidget(), key);
    backTo(w);
}

void press(stock::Fmirl2 &w, int key)
{
    backTo(w);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    backTo(w);
}

void fill(stock::Fmirl2 &w, QWidget *field, const QString &text)
{
    clickInto(w, field);
    // The old content is selected so that the typing replaces it, and the Tab then leaves the
    // field, which lets the window handle the new value.
    if (auto *box = qobject_cast<QLineEdit *>(field))
        box->selectAll();
    else if (auto *list = qobject_cast<stock::PickBox *>(field); list && list->isEditable())
        list->lineEdit()->selectAll();
    type(w, text);
    press(w, Qt::Key_Tab);
}

void pick(stock::Fmirl2 &w, stock::PickBox *list, const QString &item)
{
    const int at = list->findText(item);
    QVERIFY2(at >= 0, qPrintable(item));
    // A list that already has the focus is not clicked again. The window's own record of the focus
    // decides, not Qt's.
    if (w.events().focused() != list) clickInto(w, list);
    // The popup list opened, the item highlighted, Enter.
    list->showPopup();
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());
    view->setCurrentIndex(view->model()->index(at, 0));
    QTest::keyClick(view, Qt::Key_Return);
    QTRY_VERIFY(!view->isVisible());
    backTo(w);
}

void click(stock::Fmirl2 &w, QWidget *button)
{
    backTo(w);
    QTest::mouseClick(button, Qt::LeftButton);
    backTo(w);
}

QStringList items(const stock::PickBox *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->itemText(i));
    return out;
}

QString focused(const stock::Fmirl2 &w)
{
    // Empty when the window has no focused control on record.
    return w.events().focused() ? w.events().focused()->objectName() : QString();
}

// Goes through the fields in the order of the window, typing each value except the title, which is
// picked from the opened list.
void choosePalmer2015(stock::Fmirl2 &w)
{
    fill(w, w.cmbPays, QStringLiteral("France"));
    fill(w, w.cmbTer, QStringLiteral("Bordeaux"));
    fill(w, w.cmbApp, QStringLiteral("Margaux"));
    fill(w, w.cmbCou, QStringLiteral("Rouge"));
    pick(w, w.cmbTit, QStringLiteral("Château"));
    fill(w, w.cmbCru, QStringLiteral("Palmer"));
    fill(w, w.cmbFou, QStringLiteral("Cave Dupont"));
    fill(w, w.cmbCnt, QStringLiteral("Bouteille"));
    fill(w, w.cmbMil, QStringLiteral("2015"));
}

} // namespace entrytest
