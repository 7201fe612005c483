/*
 * Builds the data for the tests of the wine windows, and types, clicks and reads in their place of
 * a user. prepareCellar comes first: it starts a fresh data file and returns the Place whose ids
 * the row helpers and prepareNewWine take. The add functions write rows directly, past the checks
 * of the windows, while the prepare functions load the shared db records that a window reads, so
 * they have to run before it is built. Input is sent as key and mouse events so that the widgets'
 * own handlers run, and the results are read back either from the data file or from what the
 * window shows.
 */
#include "wine_fixture.h"

#include "support/keyboard_driver.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/ui_driver.h"

#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/db/colours.h"
#include "data/db/connection.h"
#include "data/db/geography.h"
#include "data/db/language_labels.h"
#include "data/db/reference_records.h"
#include "data/db/titles.h"
#include "data/db/wines.h"
#include "data/wines/wine_state.h"
#include "windows/wines/grape_grid.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStringList>
#include <QTest>

namespace winetest {

namespace {

// The desktop the wine windows open on: two monitors of 1920 x 1080 pixels.
const bool g_desktop = [] {
    // This runs while the program's globals are initialised, before main, because Qt reads the
    // variable when the application object is created and a later change would have no effect.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" MIRL_SOURCE_DIR "/tests/frame/screens.json");
    return true;
}();

} // namespace

Place prepareCellar()
{
    mirltest::freshProgramFolder();
    // The record of shown windows outlives a test, and leftovers would be counted among the
    // windows of the next one.
    mirltest::clearShownWindows();
    core::LoadSharedTexts();
    cellar::use();
    // Grape lists and counts then depend only on the varieties a test adds itself.
    db::exec(QStringLiteral("DELETE FROM Cepage"));
    // The order matters: the header's constants kDomaine = 3 and kClos = 4 rely on the ids these
    // two rows receive.
    for (const char *title : {"Domaine", "Clos"})
        cellar::addRow(QStringLiteral("Titre"), {{QStringLiteral("TitLib"), QString::fromUtf8(title)}});
    // The stock lines below belong to the cellar's first owner.
    core::CurCli = cellar::kMartin;
    Place p;
    // Parents come first: the region needs the country's id, and the appellation needs both.
    p.pay = cellar::addRow(QStringLiteral("Pays"), {{QStringLiteral("PayLib"), QStringLiteral("Ruritanie")},
                                                    {QStringLiteral("PayLAb"), QStringLiteral("Ru")}});
    p.ter = cellar::addRow(QStringLiteral("Terroir"), {{QStringLiteral("TerLib"), QStringLiteral("Strelsau")},
                                                       {QStringLiteral("TerLab"), QStringLiteral("St")},
                                                       {QStringLiteral("Pay_Id"), p.pay}});
    p.app = cellar::addRow(QStringLiteral("App"), {{QStringLiteral("AppLib"), QStringLiteral("Zenda")},
                                                   {QStringLiteral("AppLab"), QStringLiteral("Ze")},
                                                   {QStringLiteral("Pay_Id"), p.pay},
                                                   {QStringLiteral("Ter_Id"), p.ter}});
    return p;
}

qint32 addGrape(const QString &name)
{
    // The short label is eight blanks, the length to which the creation window cuts a wine's
    // abbreviation.
    return cellar::addRow(QStringLiteral("Cepage"),
                          {{QStringLiteral("CepLib"), name}, {QStringLiteral("CepLab"), QString(8, u' ')}});
}

qint32 addWine(const QString &name, const Place &p, qint32 tit, qint32 art)
{
    // The blank texts have the full lengths seen in the creation test, 8 for the abbreviation and
    // 64 for the comment. No check for an existing name is made here, so a test can set up a
    // duplicate.
    return cellar::addRow(QStringLiteral("Cru"), {{QStringLiteral("CruLib"), name},
                                                  {QStringLiteral("CruLab"), QString(8, u' ')},
                                                  {QStringLiteral("CruCom"), QString(64, u' ')},
                                                  {QStringLiteral("Pay_Id"), p.pay},
                                                  {QStringLiteral("Ter_Id"), p.ter},
                                                  {QStringLiteral("App_Id"), p.app},
                                                  {QStringLiteral("Tit_Id"), tit},
                                                  {QStringLiteral("Art_Id"), art},
                                                  {QStringLiteral("Eff_Chk"), false}});
}

qint32 addStockLine(qint32 cruId, qint32 colour, const Place &p)
{
    // The colour goes into Cat_Id here, whereas a mix row keeps it in Cou_Id. The returned id is
    // what a test puts in core::PickSol to open the grape-mix window.
    return cellar::addRow(QStringLiteral("Solde"), {{QStringLiteral("Cli_Id"), cellar::kMartin},
                                                    {QStringLiteral("Pay_Id"), p.pay},
                                                    {QStringLiteral("Ter_Id"), p.ter},
                                                    {QStringLiteral("Cat_Id"), colour},
                                                    {QStringLiteral("App_Id"), p.app},
                                                    {QStringLiteral("Cru_Id"), cruId},
                                                    {QStringLiteral("Mil_Id"), cellar::k2015},
                                                    {QStringLiteral("Cnt_Id"), cellar::kBottle},
                                                    {QStringLiteral("Cnd_Id"), 0},
                                                    {QStringLiteral("Empl"), QString(64, u' ')},
                                                    {QStringLiteral("DevOri"), QStringLiteral("EUR")}});
}

qint32 addMix(qint32 cruId, qint32 cepId, qint32 colour, double share)
{
    // The total of the shares is not checked. The order of the calls matters to tests that compare
    // with mix, which lists by row id.
    return cellar::addRow(QStringLiteral("CruCep"), {{QStringLiteral("Cru_Id"), cruId},
                                                     {QStringLiteral("Cep_Id"), cepId},
                                                     {QStringLiteral("Cou_Id"), colour},
                                                     {QStringLiteral("CepPro"), share}});
}

void prepareNewWine(const QString &name, const Place &p, qint32 colour, qint32 tit, qint32 art)
{
    // Each pair below works alike: the id is put in the shared record, then the FindId call looks
    // the row up by it. The id has to be set first.
    db::Pays.Pay_Id = p.pay;
    db::PaysFindId(db::Pays);
    db::Terroir.Ter_Id = p.ter;
    db::TerroirFindId(db::Terroir);
    db::App.App_Id = p.app;
    db::AppFindId(db::App);
    db::Titre.Tit_Id = tit;
    db::TitreFindId(db::Titre);
    db::Art.Art_Id = art;
    db::ArtFindId(db::Art);
    // The colour stays in Categ and is not copied into Cru below, since a wine's row has no
    // colour; only its grape mixes and stock lines do.
    db::Categ.Cat_Id = colour;
    db::CategFindId(db::Categ);
    // Starting from an empty row drops the id and texts of a wine handled before. It has to come
    // ahead of the assignments, which it would otherwise wipe out.
    db::Cru = db::CruRow{};
    db::Cru.CruLib = name;
    db::Cru.Pay_Id = p.pay;
    db::Cru.Ter_Id = p.ter;
    db::Cru.App_Id = p.app;
    db::Cru.Tit_Id = tit;
    db::Cru.Art_Id = art;
}

void prepareWine(qint32 cruId)
{
    wines::ReadWineRecords(cruId);
    // A global again: a stock line picked by an earlier test must not stay selected when the wine
    // itself is what is being edited.
    core::PickSol = 0;
}

QVariant cell(const QString &sql, const QVariantList &params)
{
    return db::scalar(sql, params);
}

int count(const QString &sql, const QVariantList &params)
{
    // A result that is null or missing converts to 0, so a query without a row counts as none.
    return db::scalar(sql, params).toInt();
}

QStringList mix(qint32 cruId, qint32 colour)
{
    // Sorting by CCr_Id gives the order in which the rows were written, which lets tests check the
    // order of the grid as well as its content.
    const db::QueryRows rows = db::select(
        QStringLiteral("SELECT Cepage.CepLib, CruCep.CepPro FROM CruCep INNER JOIN Cepage ON Cepage.Cep_Id = "
                       "CruCep.Cep_Id WHERE Cru_Id = ? AND Cou_Id = ? ORDER BY CCr_Id"),
        {cruId, colour});
    QStringList out;
    // The name is trimmed of padding, and QString::number writes the shortest form with a point in
    // every locale: 40.0 gives "Merlot 40" and 20.5 gives "Petit Verdot 20.5".
    for (int r = 0; r < rows.count(); ++r)
        out << rows.value(r, QStringLiteral("CepLib")).toString().trimmed() + u' ' +
                   QString::number(rows.value(r, QStringLiteral("CepPro")).toDouble());
    return out;
}

void showActive(QWidget *window)
{
    window->show();
    // Focus belongs to the active window, so keys and focus checks count on this wait.
    QVERIFY(QTest::qWaitForWindowActive(window));
}

bool holdsFocus(const QWidget *window, const QWidget *control)
{
    // Asking the window instead of the application gives its focus child even while another window
    // is active.
    const QWidget *f = window->focusWidget();
    // The second test covers an editable list whose inner edit field has the focus. The first is
    // needed too, because isAncestorOf is false for the widget itself.
    return f && (f == control || control->isAncestorOf(f));
}

void typeInto(QLineEdit *box, const QString &text)
{
    box->setFocus();
    box->selectAll();
    // With an empty text no key would be sent and the old content would stay, so Delete removes
    // the selection instead.
    if (text.isEmpty())
        QTest::keyClick(box, Qt::Key_Delete);
    else
        mirltest::keysInto(box, text);
}

void typeInto(QComboBox *list, const QString &text)
{
    list->setFocus();
    // The list has to be editable, since lineEdit() is null for any other. The keys go to the list
    // itself, which passes them on to its edit field.
    list->lineEdit()->selectAll();
    if (text.isEmpty())
        QTest::keyClick(list, Qt::Key_Delete);
    else
        mirltest::keysInto(list, text);
}

void addGrapeRow(wines::GrapeGrid *grid, const QString &name)
{
    // For a name no grape has, the click brings up a question, so the caller must have prepared an
    // answer beforehand, as fillGrid does in the creation test.
    typeInto(grid->cmbCepage, name);
    QTest::mouseClick(grid->btnValider, Qt::LeftButton);
}

QStringList shownRows(const wines::GrapeGrid *grid)
{
    QStringList out;
    // All the rows exist from the start and only the used ones are visible. Children of a closed
    // window are not visible either, so the result is empty unless the window is still open.
    for (int i = 0; i < wines::GrapeGrid::kRows; ++i) {
        if (grid->lblPCent[i]->isVisible())
            out << grid->lblPCent[i]->text().trimmed() + u' ' + grid->txtPCent[i]->text();
    }
    return out;
}

QStringList listEntries(const QComboBox *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->itemText(i);
    return out;
}

bool near(double actual, double expected)
{
    // 15 twips are one pixel here, as 1920 pixels make 28800 twips. A centred top of 4627.5 falls
    // between pixels 308 and 309, that is 4620 and 4635, and either one passes.
    return qAbs(actual - expected) <= 15;
}

QString setting(const QString &key)
{
    return core::SettingGetDirect(key, QStringLiteral("(none)"));
}

bool clickRow(QListWidget *list, const QVariant &value)
{
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem *item = list->item(i);
        // Ids and codes are compared as text, with padding removed from the row's side only, so a
        // stored "R " matches "R".
        if (item->data(Qt::UserRole).toString().trimmed() != value.toString()) continue;
        // Scrolling comes before the rectangle is taken: visualItemRect counts from the visible
        // area, and the centre of a row out of view would lie outside the viewport that receives
        // the click.
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
        return true;
    }
    return false;
}

} // namespace winetest
