/*
 * Narrows a choice down from country to a single stock movement through a chain of drop-down
 * lists. A handler turns the chosen item into a shared db row and fills the next list; a list that
 * ends up with one item is chosen at once, so one click can run several handlers deep before it
 * returns. The db fillers take no arguments, so the shared rows have to be set before a filler is
 * called. The derived window supplies the last step, the handler of the movement list, and may
 * start the chain only once its own controls exist.
 */
#include "windows/stock/movement_choice.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/colours.h"
#include "data/db/containers.h"
#include "data/db/geography.h"
#include "data/db/language_labels.h"
#include "data/db/list_fillers.h"
#include "data/db/reference_records.h"
#include "data/db/titles.h"
#include "data/db/vintages.h"
#include "data/db/wines.h"
#include "data/stock/movement_edit_list.h"
#include "ui/controls/pick_list_keys.h"
#include "ui/controls/pick_list_widgets.h"
#include "ui/controls/window_parts.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace stock {

namespace {

QComboBox *dropDown(QWidget *parent, const char *name)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setMaxVisibleItems(20);
    frame::ChooseOnKeys(c);
    return c;
}

// Holds ids, not something to look at: the row number ties an id to the item at the same index of
// a drop-down list.
QListWidget *hiddenList(QWidget *parent, const char *name)
{
    auto *l = new QListWidget(parent);
    l->setObjectName(QLatin1String(name));
    l->hide();
    return l;
}

// A wine of the appellation as the list names it: its title and article before its name
// as stored; with no title, the article leads with a capital.
QString wineItem(const db::CruRow &wine)
{
    // Looks title and article up through the shared rows, so db::Titre and db::Art are left on the
    // last wine named.
    db::Titre.Tit_Id = wine.Tit_Id;
    db::TitreFindId(db::Titre);
    db::Art.Art_Id = wine.Art_Id;
    db::ArtFindId(db::Art);
    const QString title = db::Titre.TitLib.trimmed();
    const QString article = db::Art.ArtLib.trimmed();
    // A stored title of "." stands for no title. "Clos" with article "des" and wine "Pins" gives
    // "Clos des Pins"; "." with "les" and "Pins" gives "Les Pins".
    if (title != QLatin1String("."))
        return title + (article.isEmpty() ? QString() : u' ' + article) + u' ' + wine.CruLib.str();
    if (article.isEmpty()) return wine.CruLib.str();
    QString item = article + u' ' + wine.CruLib.str();
    // The article is not empty here, so there is a first character to raise.
    item[0] = item.at(0).toUpper();
    return item;
}

} // namespace

MovementChoice::MovementChoice(const QString &section, QWidget *parent) : QDialog(parent), section_(section)
{
    cmbPays = dropDown(this, "cmbPays");
    cmbTer = dropDown(this, "cmbTer");
    cmbApp = dropDown(this, "cmbApp");
    cmbCru = dropDown(this, "cmbCru");
    cmbCou = dropDown(this, "cmbCou");
    cmbCnt = dropDown(this, "cmbCnt");
    cmbMil = dropDown(this, "cmbMil");
    cmbMvt = dropDown(this, "cmbMvt");
    QFont fixed(QStringLiteral("Courier New"));
    // Where Courier New is not installed, the hint makes Qt look for another typewriter-style
    // font.
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPointSizeF(9.75);
    fixed.setBold(true);
    cmbMvt->setFont(fixed);
    lstSCru = hiddenList(this, "lstSCru");
    lstSMvt = hiddenList(this, "lstSMvt");
    lblPays = plainLabel(this, "lblPays");
    lblTer = plainLabel(this, "lblTer");
    lblApp = plainLabel(this, "lblApp");
    lblCru = plainLabel(this, "lblCru");
    lblCou = plainLabel(this, "lblCou");
    lblCnt = plainLabel(this, "lblCnt");
    lblMil = plainLabel(this, "lblMil");
    lblMvt = plainLabel(this, "lblMvt");
    // The movement handler is virtual, so the pointer stored here runs the derived window's
    // version when it is called.
    handlers_ = {{cmbPays, &MovementChoice::cmbPays_Click}, {cmbTer, &MovementChoice::cmbTer_Click},
                 {cmbApp, &MovementChoice::cmbApp_Click},   {cmbCru, &MovementChoice::cmbCru_Click},
                 {cmbCou, &MovementChoice::cmbCou_Click},   {cmbCnt, &MovementChoice::cmbCnt_Click},
                 {cmbMil, &MovementChoice::cmbMil_Click},   {cmbMvt, &MovementChoice::cmbMvt_Click}};
    for (auto it = handlers_.cbegin(); it != handlers_.cend(); ++it) {
        QComboBox *list = it.key();
        // Qt sends activated only when the user picks an item, not for setCurrentIndex; a choice
        // made by the program has to go through choose() to run the handler.
        connect(list, &QComboBox::activated, this, [this, list] { (this->*handlers_.value(list))(); });
    }
}

MovementChoice::~MovementChoice() = default;

void MovementChoice::setChoiceTexts()
{
    const auto withColon = [](const QString &t) { return t + QStringLiteral(" :"); };
    const auto shared = [](const char *key) { return core::SharedText(QLatin1String(key)); };
    lblPays->setText(withColon(shared("MMirl21992tit")));
    lblTer->setText(withColon(shared("MMirl20786tit")));
    lblApp->setText(withColon(shared("MMirl20060tit")));
    lblCru->setText(withColon(shared("MMirl20064tit")));
    lblCou->setText(withColon(shared("MMirl20058tit")));
    lblCnt->setText(withColon(shared("MMirl20068tit")));
    lblMil->setText(withColon(shared("MMirl20070tit")));
    lblMvt->setText(withColon(core::ResString(section_ + QStringLiteral("0532lab"))));
}

// Puts the shared lists in grid rows 0 to 7 and the window's own rows from 8 on. The layout is
// installed on the dialog itself, and Qt accepts only one there, so this runs once per window.
void MovementChoice::layOutChoice(QLabel *title, const QList<std::pair<QLabel *, QWidget *>> &ownRows,
                                  QLabel *formName, const QList<QPushButton *> &buttons)
{
    auto *grid = new QGridLayout;
    const QList<std::pair<QLabel *, QWidget *>> rows =
        QList<std::pair<QLabel *, QWidget *>>{{lblPays, cmbPays}, {lblTer, cmbTer}, {lblApp, cmbApp},
                                              {lblCru, cmbCru},   {lblCou, cmbCou}, {lblCnt, cmbCnt},
                                              {lblMil, cmbMil},   {lblMvt, cmbMvt}} +
        ownRows;
    int row = 0;
    for (const auto &[label, field] : rows) {
        grid->addWidget(label, row, 0, Qt::AlignRight);
        grid->addWidget(field, row, 1);
        ++row;
    }
    grid->setColumnStretch(1, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(formName);
    bottom->addStretch();
    for (QPushButton *b : buttons) {
        b->setMinimumWidth(core::px(1800));
        bottom->addWidget(b);
    }
    auto *all = new QVBoxLayout(this);
    all->setContentsMargins(core::px(240), core::px(120), core::px(240), core::px(120));
    all->addWidget(title);
    all->addLayout(grid, 1);
    all->addLayout(bottom);
}

void MovementChoice::ResetMvtForm()
{
    clearLists({cmbPays, cmbTer, cmbCou, cmbApp, cmbCru, cmbCnt, cmbMil, cmbMvt});
    lstSCru->clear();
    lstSMvt->clear();
    // Virtual call into the derived window: its fields must have been created by now, so this
    // reset cannot be run from the constructor of this class.
    resetOwnFields();
    core::ClearCurrIds();
    db_widgets::fillList(cmbPays, db::FillPays());
    // The countries are left unchosen even when there is only one, as moveOn() is not used here;
    // the chain starts with the user.
    cmbPays->setCurrentIndex(-1);
}

void MovementChoice::clearLists(std::initializer_list<QComboBox *> lists)
{
    for (QComboBox *list : lists) {
        // Emptying a list changes its current index; the blocker keeps that change from being
        // signalled.
        const QSignalBlocker block(list);
        list->clear();
    }
}

void MovementChoice::choose(QComboBox *list, int index)
{
    {
        // The block ends with the inner braces, before the handler runs, so the lists that the
        // handler fills signal as usual. The list must be one of those in handlers_, as any other
        // has no handler to call.
        const QSignalBlocker block(list);
        list->setCurrentIndex(index);
    }
    (this->*handlers_.value(list))();
}

void MovementChoice::moveOn(QComboBox *list)
{
    // Qt selects the first item added to an empty drop-down list; without this step a list would
    // look chosen though its handler never ran.
    list->setCurrentIndex(-1);
    list->setFocus();
    // Goes on down the chain by running the next handler, which calls moveOn() for its own list.
    // An empty list, or one with several items, stops here with the focus on it.
    if (list->count() == 1) choose(list, 0);
}

bool MovementChoice::choiceComplete() const
{
    for (const QComboBox *list : {cmbPays, cmbTer, cmbCou, cmbApp, cmbCru, cmbCnt, cmbMil, cmbMvt}) {
        if (list->currentIndex() < 0) return false;
    }
    // The current id is not enough alone: the handlers above empty cmbMvt without zeroing CurMvt,
    // so the index test is what catches a movement chosen before the wine was changed.
    return core::CurMvt != 0;
}

void MovementChoice::cmbPays_Click()
{
    if (cmbPays->currentIndex() < 0) return;
    choiceChanged();
    clearLists({cmbTer, cmbCou, cmbApp, cmbCru, cmbCnt, cmbMil, cmbMvt});
    lstSCru->clear();
    lstSMvt->clear();
    // Starts from a blank row so that nothing of the previous country stays beside the name
    // searched for.
    db::Pays = db::PaysRow{};
    db::Pays.PayLib = cmbPays->currentText();
    db::PaysFindLib(db::Pays);
    core::CurPay = db::Pays.Pay_Id;
    core::CurTer = core::CurCat = core::CurApp = core::CurCru = 0;
    db_widgets::fillList(cmbTer, db::FillTerroirOfPay());
    moveOn(cmbTer);
}

void MovementChoice::cmbTer_Click()
{
    if (cmbTer->currentIndex() < 0) return;
    choiceChanged();
    clearLists({cmbCou, cmbApp, cmbCru, cmbCnt, cmbMil, cmbMvt});
    lstSCru->clear();
    lstSMvt->clear();
    db::Terroir = db::TerroirRow{};
    db::Terroir.TerLib = cmbTer->currentText();
    // The region is searched by name within its country, so the country row must still be the one
    // chosen above.
    db::Terroir.Pay_Id = db::Pays.Pay_Id;
    db::TerroirFindLibPay(db::Terroir);
    core::CurTer = db::Terroir.Ter_Id;
    core::CurCat = core::CurApp = core::CurCru = 0;
    db_widgets::fillList(cmbApp, db::FillAppOfTer());
    moveOn(cmbApp);
}

void MovementChoice::cmbApp_Click()
{
    if (cmbApp->currentIndex() < 0) return;
    choiceChanged();
    clearLists({cmbCru, cmbCnt, cmbMil, cmbMvt});
    lstSCru->clear();
    lstSMvt->clear();
    db::App = db::AppRow{};
    db::App.AppLib = cmbApp->currentText();
    db::App.Ter_Id = db::Terroir.Ter_Id;
    db::AppFindLibTer(db::App);
    const qint32 app = db::App.App_Id;
    // The walk reads into a local row, and goes through the whole wine table to pick out those of
    // the appellation.
    db::CruRow wine;
    db::CruFirst(wine);
    while (db::CruState.Status == 0) {
        if (wine.App_Id == app) {
            cmbCru->addItem(wineItem(wine));
            // Added in the same pass as the name, so both lists keep the same indexes. Id 4213 is
            // stored as "00004213", and toInt() reads it back as 4213, in base ten despite the
            // zeros.
            lstSCru->addItem(QStringLiteral("%1").arg(wine.Cru_Id, 8, 10, QLatin1Char('0')));
        }
        // Outside the test, so that wines of other appellations are stepped over too; inside it,
        // the loop would never get past the first of them.
        db::CruNext(wine);
    }
    moveOn(cmbCru);
}

void MovementChoice::cmbCru_Click()
{
    if (cmbCru->currentIndex() < 0) return;
    choiceChanged();
    clearLists({cmbCou, cmbCnt, cmbMil, cmbMvt});
    lstSMvt->clear();
    // Takes the id by position, as the visible text is put together from title, article and name
    // and is no key to search by.
    db::Cru.Cru_Id = lstSCru->item(cmbCru->currentIndex())->text().toInt();
    db_widgets::fillList(cmbCou, db::FillCategOfCliCru());
    moveOn(cmbCou);
}

void MovementChoice::cmbCou_Click()
{
    if (cmbCou->currentIndex() < 0) return;
    choiceChanged();
    clearLists({cmbMvt});
    lstSMvt->clear();
    // The label goes into its own shared variable, not into a field of the colour row, before the
    // search.
    db::CatLibLang = cmbCou->currentText();
    db::CategFindLib(db::Categ);
    core::CurCat = db::Categ.Cat_Id;
    db_widgets::fillList(cmbCnt, db::FillContOfCliCruCat());
    moveOn(cmbCnt);
}

void MovementChoice::cmbCnt_Click()
{
    if (cmbCnt->currentIndex() < 0) return;
    choiceChanged();
    clearLists({cmbMvt});
    lstSMvt->clear();
    db::CntLibLang = cmbCnt->currentText();
    db::ContFindLib(db::Cont);
    db_widgets::fillList(cmbMil, db::FillMillOfCliCruCat());
    moveOn(cmbMil);
}

void MovementChoice::cmbMil_Click()
{
    if (cmbMil->currentIndex() < 0) return;
    choiceChanged();
    clearLists({cmbMvt});
    lstSMvt->clear();
    db::Mill = db::MillRow{};
    db::Mill.MilLib = cmbMil->currentText();
    db::MillFindLib(db::Mill);
    FillMvtList();
}

void MovementChoice::FillMvtList()
{
    clearLists({cmbMvt});
    lstSMvt->clear();
    // One pass fills both lists, so that the row of a movement gives its id; cmbMvt_Click depends
    // on that.
    for (const MovementItem &m : MovementsOfChoice(section_)) {
        cmbMvt->addItem(m.text);
        lstSMvt->addItem(QString::number(m.id));
    }
    cmbMvt->setCurrentIndex(-1);
    cmbMvt->setFocus();
    // A single movement runs the derived window's cmbMvt_Click straight away; with none, the empty
    // list just keeps the focus.
    if (cmbMvt->count() == 1) choose(cmbMvt, 0);
}

} // namespace stock
