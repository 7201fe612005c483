/*
 * Plays the user's part on the exit windows with real mouse and key events, and prepares the
 * cellar those windows work on. A test calls freshCellar() first, adds movements, shows a window
 * and then picks, types and clicks. The actions go through backTo() before and after, so that each
 * one starts and ends with no other dialog in front. The data functions open the tables again
 * after writing, and the picker replacement works on the cell counters and list the windows share.
 */
#include "exit_driver.h"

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
#include "data/stock/exit_windows.h"
#include "data/wines/owner_save.h"
#include "windows/stock/exit_window.h"
#include "windows/stock/pick_box.h"
#include "windows/table/window_table.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace exittest {

void freshCellar()
{
    mirltest::freshProgramFolder();
    mirltest::clearShownWindows();
    core::LoadSharedTexts();
    cellar::use();
    db::CloseAllTables();
    core::CurCli = cellar::kMartin;
    db::OpenAllTables();
    db::DbName = QStringLiteral("Cave.MDB");
    db::OwnerCaption = QStringLiteral("Propriétaire : Martin Jean 12 rue des Vignes");
    core::PlanOn = true;
    core::BtnCnsOn = true;
    core::MesCnfOn = false;
    core::InfoBullesOn = true;
    core::TTBalloonOn = false;
    core::PuvPuaMode = 0;
    core::DateOrder = QStringLiteral("E");
    db::DataDirty = QStringLiteral("0");
}

qint32 addPalmerExit(qint32 quantity, const QString &day, qint32 type, double prixUn, double prixUV)
{
    const qint32 id = cellar::addExit({cellar::kPalmer2015, quantity, day, prixUn, prixUV, type});
    cellar::reopenTables();
    return id;
}

qint32 addPalmerEntry(qint32 quantity, const QString &day, double prixUn)
{
    const qint32 id = cellar::addEntry({cellar::kPalmer2015, quantity, day, prixUn});
    cellar::reopenTables();
    return id;
}

// The bytes are stored as given, without being checked as a picture. The key has no container, so
// bottle and magnum share the label.
void addPalmer2015Label(const QByteArray &value)
{
    addRow(QStringLiteral("Etiquet"), {{QStringLiteral("Pay_Id"), cellar::kFrance},
                                       {QStringLiteral("Ter_Id"), cellar::kBordeaux},
                                       {QStringLiteral("Cat_Id"), cellar::kRed},
                                       {QStringLiteral("App_Id"), cellar::kMargaux},
                                       {QStringLiteral("Cru_Id"), cellar::kPalmer},
                                       {QStringLiteral("Mil_Id"), cellar::k2015},
                                       {QStringLiteral("EtiImg"), value}});
    cellar::reopenTables();
}

// Changes the rate and the owner's currency but leaves stored prices alone; convertOwnerInto() is
// the one that converts them.
void ownerCurrency(const QString &code, double rate)
{
    db::exec(QStringLiteral("UPDATE Devise SET Taux = ? WHERE DevCod = ?"), {rate, code});
    db::exec(QStringLiteral("UPDATE Client SET Monnaie = (SELECT Dev_Id FROM Devise WHERE DevCod = ?)"),
             {code});
    cellar::reopenTables();
}

void convertOwnerInto(const QString &code, double rate, bool decimals)
{
    const QString find = QStringLiteral("SELECT Dev_Id FROM Devise WHERE DevCod = ?");
    // A currency already present keeps its row here, and the rate and decimals then serve only the
    // conversion. Decim stores yes as -1.
    if (!cell(find, {code}).isValid())
        addRow(QStringLiteral("Devise"), {{QStringLiteral("DevLib"), code},
                                          {QStringLiteral("DevCod"), code},
                                          {QStringLiteral("Taux"), rate},
                                          {QStringLiteral("Decim"), decimals ? -1 : 0},
                                          {QStringLiteral("DatEff"), QStringLiteral("00000000")}});
    // The id is looked up again because the currency may have just been added.
    const wines::OwnerDraft owner{cellar::kMartin, QStringLiteral("Martin"), QStringLiteral("Jean"),
                                  QStringLiteral("12 rue des Vignes"), cell(find, {code}).toInt()};
    wines::SaveOwner(owner, wines::ConversionInto(code, wines::RateMicros(rate), decimals));
    cellar::reopenTables();
}

// With 6 to take, 4 taken and 3 cells offered, there is room for 2: the last cell is dropped and
// NbTaken becomes 6.
void takeCellsOffered()
{
    // Nothing is captured: the counters are read when a picker opens, so one replacement serves
    // repeated visits.
    const auto take = [] {
        const qint32 room = stock::NbToTake - stock::NbTaken;
        while (stock::RngCells.size() > room)
            stock::RngCells.removeLast();
        stock::NbTaken += qint32(stock::RngCells.size());
    };
    // Either picker: a plain grid or a fixed model.
    mainwin::replaceWindow(QStringLiteral("FmirlZ4"), take);
    mainwin::replaceWindow(QStringLiteral("FmirlZ41"), take);
}

// A failed QVERIFY leaves only this function, and the test itself goes on to its next line.
void showWindow(QWidget *w)
{
    w->show();
    QVERIFY(QTest::qWaitForWindowActive(w));
    // What the window does once it is shown, as the event loop of its exec() lets it.
    QCoreApplication::processEvents();
}

void backTo(QWidget *w)
{
    // The window may itself be the active modal one, when it runs in its own exec(), so that case
    // must not count as a dialog in front.
    QTRY_VERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == w);
    // An action may have closed the window, and a hidden window could never become active again.
    if (w->isVisible())
        QVERIFY2(mirltest::waitActive(w),
                 qPrintable(w->objectName() + QStringLiteral(" is not the active window")));
}

void pick(QWidget *w, QComboBox *list, const QString &item)
{
    const int at = list->findText(item);
    QVERIFY2(at >= 0, qPrintable(item));
    pickAt(w, list, at);
}

void pickAt(QWidget *w, QComboBox *list, int at)
{
    backTo(w);
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(4, list->height() / 2));
    QAbstractItemView *view = list->view();
    QTRY_VERIFY(view->isVisible());
    // The row is chosen through the view and confirmed with Return, so its place on the screen
    // does not matter, even in a list long enough to scroll.
    view->setCurrentIndex(view->model()->index(at, 0));
    QTest::keyClick(view, Qt::Key_Return);
    // The popup must be gone before the next action, or it would catch the click.
    QTRY_VERIFY(!view->isVisible());
    backTo(w);
}

void type(QWidget *w, const QString &text)
{
    backTo(w);
    // Each key goes where the focus is when it is pressed: a choice may have moved it on.
    for (const QString &key : mirltest::keysOf(text))
        mirltest::keysInto(QApplication::focusWidget(), key);
    backTo(w);
}

void typeInto(QWidget *w, QWidget *field, const QString &text)
{
    click(w, field);
    // Only a line edit is emptied first; in another kind of control the text is typed onto what is
    // there.
    if (auto *box = qobject_cast<QLineEdit *>(field)) {
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
    }
    type(w, text);
}

void press(QWidget *w, int key)
{
    // Without an active window focusWidget() can be null, so the window is brought back before the
    // key is sent.
    backTo(w);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    backTo(w);
}

void click(QWidget *w, QWidget *control, bool right)
{
    backTo(w);
    // Four pixels in from the left, or the middle of a control narrower than 8, so the point stays
    // inside.
    QTest::mouseClick(control, right ? Qt::RightButton : Qt::LeftButton, {},
                      QPoint(qMin(4, control->width() / 2), control->height() / 2));
    backTo(w);
}

QStringList items(const QComboBox *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->itemText(i));
    return out;
}

// Wine, colour and container are not picked here: the window has to settle them from the levels
// chosen. The order matters, as each choice narrows the next list.
void choosePalmer2015(stock::Fmirl9 &w)
{
    pick(&w, w.cmbPays, QStringLiteral("France"));
    pick(&w, w.cmbApp, QStringLiteral("Margaux"));
    pick(&w, w.cmbMil, QStringLiteral("2015"));
    pick(&w, w.cmbTSo, QStringLiteral("Bu"));
}

} // namespace exittest
