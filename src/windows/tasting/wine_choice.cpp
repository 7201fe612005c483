/*
 * Carries the choice of a wine down six lists, from country to vintage, working on program-wide
 * records and ids as much as on the widgets. A step puts the chosen text or id into shared db
 * state, looks the row up and copies the id found into the core::Cur ids; the first four steps
 * also set the ids of the levels below to 0. Later steps build on what earlier ones left there, so
 * they have to run from the country downwards. The last step turns the collected ids into a sheet
 * key, and ListedSheet gathers the same state for printing.
 */
#include "windows/tasting/wine_choice.h"

#include "data/core/selection.h"
#include "data/core/twips.h"
#include "data/db/colours.h"
#include "data/db/geography.h"
#include "data/db/language_labels.h"
#include "data/db/list_fillers.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/db/vintages.h"
#include "data/db/wines.h"
#include "data/tasting/tasting_sheet.h"
#include "ui/controls/pick_list_keys.h"
#include "ui/controls/pick_list_widgets.h"
#include "windows/tasting/tasting_grid.h"
#include "windows/tasting/tasting_window_parts.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>

namespace tasting {

namespace {

void fill(QComboBox *list, const db::PickList &pick)
{
    db_widgets::fillList(list, pick);
    // A combo box picks its first entry by itself when it is filled from empty; -1 takes that
    // back, so currentText stays empty until a choice is made.
    list->setCurrentIndex(-1);
}

QListWidget *hiddenList(QWidget *window, const char *name)
{
    auto *l = new QListWidget(window);
    l->setObjectName(QLatin1String(name));
    l->hide();
    return l;
}

} // namespace

std::array<QLabel *, 6> PlaceWineLists(QWidget *window, WineLists &lists, const char *idsName,
                                       const char *marksName)
{
    // Same order as the names below: place 4 makes the box named cmbCou and stores it in
    // lists.cmbCou. An entry moved in one array has to move in the other and among the caption
    // names.
    QComboBox **const boxes[] = {&lists.cmbPays, &lists.cmbTer, &lists.cmbApp,
                                 &lists.cmbCru,  &lists.cmbCou, &lists.cmbMil};
    const auto captions = PlaceWine(window, {"lblPays", "lblTer", "lblApp", "lblCru", "lblCou", "lblMil"},
                                    [&](int place, int left, int top, int width) {
                                        static const char *const names[] = {"cmbPays", "cmbTer", "cmbApp",
                                                                            "cmbCru",  "cmbCou", "cmbMil"};
                                        auto *c = new QComboBox(window);
                                        c->setObjectName(QLatin1String(names[place]));
                                        c->setGeometry(core::pxRect(left, top, width, 330));
                                        frame::ChooseOnKeys(c);
                                        *boxes[place] = c;
                                    });
    // Read by the wine step only, never shown.
    lists.wineIds = hiddenList(window, idsName);
    lists.wineMarks = hiddenList(window, marksName);
    return captions;
}

void CountryChosen(const WineLists &l)
{
    for (QComboBox *c : {l.cmbTer, l.cmbCou, l.cmbApp, l.cmbCru, l.cmbMil})
        c->clear();
    // The label goes into the record before the lookup and Pay_Id is read after it. The region
    // list is filled while CurPay still holds the earlier country; the new one is in db::Pays by
    // then.
    db::Pays.PayLib = l.cmbPays->currentText();
    db::PaysFindLib(db::Pays);
    fill(l.cmbTer, db::FillTerroirOfPay());
    core::CurPay = db::Pays.Pay_Id;
    core::CurTer = core::CurCat = core::CurApp = core::CurTit = core::CurCru = core::CurMil = 0;
    db::Terroir = db::TerroirRow{};
    db::Deg.DegMaj = QString();
}

void RegionChosen(const WineLists &l)
{
    for (QComboBox *c : {l.cmbCou, l.cmbApp, l.cmbCru, l.cmbMil})
        c->clear();
    db::Terroir.TerLib = l.cmbTer->currentText();
    db::Terroir.Pay_Id = db::Pays.Pay_Id;
    db::TerroirFindLibPay(db::Terroir);
    fill(l.cmbApp, db::FillAppOfTer());
    core::CurTer = db::Terroir.Ter_Id;
    core::CurCat = core::CurApp = core::CurTit = core::CurCru = core::CurMil = 0;
    db::App = db::AppRow{};
    db::Deg.DegMaj = QString();
}

void AppellationChosen(const WineLists &l)
{
    core::CurTit = core::CurCru = core::CurCat = core::CurMil = 0;
    for (QComboBox *c : {l.cmbCou, l.cmbCru, l.cmbMil})
        c->clear();
    // The wine list and the two hidden lists are matched by row, so the three are emptied and
    // refilled together.
    l.wineIds->clear();
    l.wineMarks->clear();
    db::App.AppLib = l.cmbApp->currentText().trimmed();
    db::App.Ter_Id = db::Terroir.Ter_Id;
    db::AppFindLibTer(db::App);
    // The wines in stock, else those with a tasting sheet.
    db_widgets::fillLists(l.cmbCru, l.wineIds, l.wineMarks, db::FillCruStockedOfApp());
    if (l.cmbCru->count() == 0)
        db_widgets::fillLists(l.cmbCru, l.wineIds, l.wineMarks, db::FillCruTastedOfApp());
    l.cmbCru->setCurrentIndex(-1);
    core::CurApp = db::App.App_Id;
}

bool WineChosen(const WineLists &l, int at)
{
    l.cmbCou->clear();
    l.cmbMil->clear();
    // Row 2 of cmbCru takes its id from item 2 of wineIds. A row outside the list, such as -1, has
    // no item: the id becomes 0 and the result is false.
    db::Cru.Cru_Id = l.wineIds->item(at) ? l.wineIds->item(at)->text().toInt() : 0;
    db::CruFindId(db::Cru);
    core::CurCru = db::Cru.Cru_Id;
    core::CurCat = core::CurMil = 0;
    fill(l.cmbCou, db::FillCategOfCli());
    return l.wineMarks->item(at) && l.wineMarks->item(at)->text() != QLatin1String("0");
}

QString ColourChosen(const WineLists &l)
{
    db::CatLibLang = l.cmbCou->currentText();
    db::CategFindLib(db::Categ);
    core::CurCat = db::Categ.Cat_Id;
    // The class goes by the colour row's label; a text that names no colour has none.
    const QString label = db::Categ.Cat_Id != 0 ? db::CatLibLang : QString();
    l.cmbMil->clear();
    fill(l.cmbMil, db::FillMillOfCruCli());
    db::Deg.DegMaj = QString();
    db::Mill = db::MillRow{};
    return label;
}

db::DegRow VintageChosen(const WineLists &l)
{
    db::Mill.MilLib = l.cmbMil->currentText();
    db::MillFindLib(db::Mill);
    core::CurMil = db::Mill.Mil_Id;
    // The colour stands before the appellation in the key, although it is chosen after it.
    return ReadSheet({db::Client.Cli_Id, core::CurPay, core::CurTer, core::CurCat, core::CurApp, core::CurCru,
                      core::CurMil});
}

SheetModel ListedSheet(const QString &window, const QLabel *title, const QLabel *selection,
                       const std::array<QLabel *, 6> &captions, const WineLists &lists,
                       const TastingGrid &grid)
{
    SheetModel model;
    model.formName = window;
    model.title = title->text();
    model.selectionHeading = selection->text();
    for (const QLabel *c : captions)
        model.identityTitles << c->text();
    // The label comes from the record, but the list decides whether it counts: a list emptied by a
    // step higher up gives nothing, even if the record still holds the label of the wine chosen
    // before.
    const auto value = [](const QComboBox *c, const QString &label) {
        return c->currentText().trimmed().isEmpty() ? QString() : label.trimmed();
    };
    model.identityValues = {
        value(lists.cmbPays, db::Pays.PayLib.str()), value(lists.cmbTer, db::Terroir.TerLib.str()),
        value(lists.cmbApp, db::App.AppLib.str()),   value(lists.cmbCru, db::Cru.CruLib.str()),
        value(lists.cmbCou, db::CatLibLang),         value(lists.cmbMil, db::Mill.MilLib.str())};
    // Place 4 is the colour: the values follow the order of the captions, not that of the sheet
    // key.
    model.colourKnown = !model.identityValues.at(4).isEmpty();
    grid.fillModel(model);
    return model;
}

// setCurrentIndex raises no activated signal, so the caller learns of the choice from the result.
// An empty list, or one of two entries or more, is left as it is.
bool ChooseAlone(QComboBox *list)
{
    if (list->count() != 1) return false;
    list->setCurrentIndex(0);
    return true;
}

} // namespace tasting
