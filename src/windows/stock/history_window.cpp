/*
 * Lists the movements of one wine and prints them or opens its cellar-book sheet. Each list's
 * handler stores its choice in sel_, empties the lists that depend on it and fills the next; a
 * list with a single entry is chosen at once through choose, so one click can run several handlers
 * nested in each other. FillHistoList turns a complete sel_ into movements_, lines_ and the rows
 * of lstHisto. Row i of lstHisto shows lines_[i], which UpdateBookButton and btnImprimer_Click
 * rely on. When core::PickSol is set at opening, preselect drives the same handlers and then locks
 * the lists.
 */
#include "windows/stock/history_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/colours.h"
#include "data/db/connection.h"
#include "data/db/geography.h"
#include "data/db/language_labels.h"
#include "data/db/list_fillers.h"
#include "data/db/owners.h"
#include "data/db/reference_records.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "data/db/titles.h"
#include "data/db/wines.h"
#include "ui/controls/pick_list_keys.h"
#include "ui/controls/pick_list_widgets.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/printing/printer.h"
#include "ui/stock/history_print.h"
#include "windows/stock/history_scope_window.h"
#include "windows/table/window_table.h"

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

namespace stock {

namespace {

const QString kName = QStringLiteral("Fmirl40");

frame::FrameSpec historySpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 11775;
    spec.DefaultHeight = 8055;
    spec.DefaultPicture = QStringLiteral("Images/Vezodeva.jpg");
    spec.ClosingHelpContext = 1001;
    spec.FormDblClick = true;
    return spec;
}

QString res(const char *key)
{
    return core::ResString(QLatin1String(key));
}

QString shared(const char *key)
{
    return core::SharedText(QLatin1String(key));
}

QComboBox *dropDown(QWidget *parent, const char *name)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setMaxVisibleItems(20);
    frame::ChooseOnKeys(c);
    return c;
}

// With no current entry the data is an invalid variant, which converts to 0, the value the rest of
// the window takes for "not chosen".
qint32 idOf(const QComboBox *list)
{
    return list->currentData().toInt();
}

} // namespace

Fmirl40::Fmirl40(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    frame = new frame::Frame(this, historySpec());
    buildControls();
    // The handlers hang on activated, which QComboBox emits for a user's choice but not for
    // setCurrentIndex. Code that fills a list can therefore reset its index without starting the
    // cascade, and choose has to emit the signal itself.
    const std::pair<QComboBox *, void (Fmirl40::*)()> handlers[] = {
        {cmbPays, &Fmirl40::cmbPays_Click}, {cmbTer, &Fmirl40::cmbTer_Click},
        {cmbApp, &Fmirl40::cmbApp_Click},   {cmbCru, &Fmirl40::cmbCru_Click},
        {cmbCou, &Fmirl40::cmbCou_Click},   {cmbMil, &Fmirl40::cmbMil_Click}};
    for (const auto &[list, handler] : handlers) {
        // The handler is copied into the lambda because the table is local to the constructor and
        // is gone when the signal arrives.
        connect(list, &QComboBox::activated, this,
                [this, h = handler] { core::Handle(kName, QStringLiteral("Click"), [&] { (this->*h)(); }); });
    }
    // Releasing a mouse button over the history looks at the lines then selected.
    lstHisto->viewport()->installEventFilter(this);
    connect(btnImprimer, &QPushButton::clicked, this, [this] { btnImprimer_Click(); });
    connect(btnLivredeMirl, &QPushButton::clicked, this, [this] { btnLivredeMirl_Click(); });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
    frame->setTitleLists(
        {lblPays, lblTer, lblApp, lblCru, lblCou, lblMil, lblTCpte, lblCpte, lblImpr, lblAppli, lblFormName});
    frame->forwardMouseFrom({lblTitre, lblPays, lblTer, lblApp, lblCru, lblCou, lblMil, lblTCpte, lblCpte,
                             lblImpr, lblAppli, lblFormName});
    // Must come after the connections: Form_Load may choose entries on its own, and the lists
    // further down are filled only by the connected handlers.
    Form_Load();
    frame->load();
    setTips();
}

Fmirl40::~Fmirl40() = default;

bool Fmirl40::eventFilter(QObject *watched, QEvent *event)
{
    // A list view receives its mouse events on its viewport, hence this comparison. The event is
    // still passed on, so that the list finishes its own handling.
    if (watched == lstHisto->viewport() && event->type() == QEvent::MouseButtonRelease) UpdateBookButton();
    return QDialog::eventFilter(watched, event);
}

void Fmirl40::buildControls()
{
    lblTitre = plainLabel(this, "lblTitre");
    lblTitre->setAlignment(Qt::AlignCenter);
    QFont big = lblTitre->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.8);
    lblTitre->setFont(big);
    lblTitre->setStyleSheet(QStringLiteral("color: red"));
    lblAppli = plainLabel(this, "lblAppli");
    lblTCpte = plainLabel(this, "lblTCpte");
    lblCpte = plainLabel(this, "lblCpte");
    cmbPays = dropDown(this, "cmbPays");
    cmbTer = dropDown(this, "cmbTer");
    cmbApp = dropDown(this, "cmbApp");
    cmbCru = dropDown(this, "cmbCru");
    cmbCou = dropDown(this, "cmbCou");
    cmbMil = dropDown(this, "cmbMil");
    lblPays = plainLabel(this, "lblPays");
    lblTer = plainLabel(this, "lblTer");
    lblApp = plainLabel(this, "lblApp");
    lblCru = plainLabel(this, "lblCru");
    lblCou = plainLabel(this, "lblCou");
    lblMil = plainLabel(this, "lblMil");
    lstHisto = new QListWidget(this);
    lstHisto->setObjectName(QStringLiteral("lstHisto"));
    lstHisto->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // In a fixed-pitch face the characters at the same position of each line stand under one
    // another. The style hint steers Qt to a similar face where Courier New is not installed.
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPointSize(9);
    lstHisto->setFont(fixed);
    lblImpr = plainLabel(this, "lblImpr");
    btnImprimer = plainButton(this, "btnImprimer");
    btnLivredeMirl = plainButton(this, "btnLivredeMirl");
    btnFermer = plainButton(this, "btnFermer");
    lblFormName = plainLabel(this, "lblFormName");

    resize(core::pxSize(11775, 8055));
    auto *grid = new QGridLayout;
    const std::pair<QLabel *, QComboBox *> rows[] = {{lblPays, cmbPays}, {lblTer, cmbTer}, {lblApp, cmbApp},
                                                     {lblCru, cmbCru},   {lblCou, cmbCou}, {lblMil, cmbMil}};
    for (int i = 0; i < 6; ++i) {
        // Three rows of two label-and-list pairs, filled downwards: entry 4 (lblCou, cmbCou) gets
        // row 1 and column 2, with its list in column 3. The loop's 6 must follow the length of
        // rows.
        const int row = i % 3, column = (i / 3) * 2;
        grid->addWidget(rows[i].first, row, column, Qt::AlignRight);
        grid->addWidget(rows[i].second, row, column + 1);
    }
    // The width left over goes to the lists alone, two parts to the left column and three to the
    // right.
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 3);
    auto *top = new QHBoxLayout;
    top->addWidget(lblAppli);
    top->addStretch();
    top->addWidget(lblTCpte);
    top->addWidget(lblCpte);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFormName);
    buttons->addWidget(lblImpr, 1);
    for (QPushButton *b : {btnLivredeMirl, btnImprimer, btnFermer}) {
        b->setMinimumWidth(core::px(1800));
        buttons->addWidget(b);
    }
    auto *all = new QVBoxLayout(this);
    all->setContentsMargins(core::px(240), core::px(120), core::px(240), core::px(120));
    all->addLayout(top);
    all->addWidget(lblTitre);
    all->addLayout(grid);
    all->addWidget(lstHisto, 1);
    all->addLayout(buttons);
    const QList<QWidget *> order = {cmbPays, cmbTer,   cmbApp,      cmbCru,         cmbCou,
                                    cmbMil,  lstHisto, btnImprimer, btnLivredeMirl, btnFermer};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));
}

void Fmirl40::setTexts()
{
    // Puts a space before the colon, as French typography does.
    const auto withColon = [](const QString &t) { return t + QStringLiteral(" :"); };
    lblTitre->setText(res("Fmirl401484lab"));
    lblPays->setText(withColon(shared("MMirl21992tit")));
    lblTer->setText(withColon(shared("MMirl20786tit")));
    lblApp->setText(withColon(shared("MMirl20060tit")));
    lblCru->setText(withColon(shared("MMirl20064tit")));
    lblCou->setText(withColon(shared("MMirl20058tit")));
    lblMil->setText(withColon(res("Fmirl400862lab")));
    lblTCpte->setText(withColon(res("Fmirl400380lab")));
    lblAppli->setText(core::AppTitle);
    btnImprimer->setText(res("Fmirl400544btn"));
    btnLivredeMirl->setText(res("Fmirl400086btn"));
    btnFermer->setText(shared("MMirl20090btn"));
}

void Fmirl40::setTips()
{
    if (!core::InfoBullesOn) return;
    lblCpte->setToolTip(res("Fmirl400930tip"));
    frame->setTip(btnFermer, shared("MMirl20906tip"), res("Fmirl400860ttt"));
    const std::tuple<QWidget *, const char *, const char *> tips[] = {
        {btnLivredeMirl, "Fmirl400904tip", "Fmirl403396ttt"},
        {btnImprimer, "Fmirl400904tip", "Fmirl403182ttt"},
        {cmbPays, "Fmirl400502tip", "Fmirl403410ttt"},
        {cmbTer, "Fmirl400920tip", "Fmirl403412ttt"},
        {cmbCou, "Fmirl400154tip", "Fmirl403414ttt"},
        {cmbApp, "Fmirl400156tip", "Fmirl403416ttt"},
        {cmbCru, "Fmirl400816tip", "Fmirl403418ttt"},
        {cmbMil, "Fmirl400894tip", "Fmirl403420ttt"}};
    for (const auto &[control, tip, title] : tips)
        frame->setTip(control, res(tip), res(title));
}

void Fmirl40::Form_Load()
{
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        core::FormCode = QStringLiteral("40");
        core::ErrStep = QStringLiteral("Historique vin");
        core::HelpCtx = 1063;
        setTexts();
        lblImpr->clear();
        // Wipes the whole selection, so it has to run before Cli_Id is set below.
        ClearHistVars(sel_);
        lblCpte->setText(db::Client.Nom.trimmed() + u' ' + db::Client.Prénom.trimmed());
        btnImprimer->setEnabled(false);
        btnLivredeMirl->hide();
        clearLists({cmbPays, cmbTer, cmbCou, cmbMil});
        sel_.Cli_Id = core::CurCli;
        db_widgets::fillList(cmbPays, db::FillPays());
        // QComboBox makes the first entry added to an empty list current; the index is taken back
        // so that nothing looks chosen before its handler has run. The handlers below do the same
        // after each filling.
        cmbPays->setCurrentIndex(-1);
        chooseSingle(cmbPays);
        sel_.Mil_Id = 0;
        btnLivredeMirl->setEnabled(false);
        setWindowTitle(core::AppTitle + QStringLiteral(" '") + db::DbName.toLower() + QStringLiteral("'   ") +
                       db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed());
        // Zero means that no stock line was picked elsewhere, and the lists stay open to the user.
        if (core::PickSol != 0) preselect(core::PickSol);
        // Runs last, when a preselected line has already brought its history into the list.
        UpdateBookButton();
    });
}

void Fmirl40::closeEvent(QCloseEvent *event)
{
    ClearHistVars(sel_);
    QDialog::closeEvent(event);
}

// The history depends on the vintage, so clearing cmbMil also empties lstHisto and lines_,
// together to keep their rows matched. movements_ is left to FillHistoList, which empties it
// before each reading.
void Fmirl40::clearLists(std::initializer_list<QComboBox *> lists)
{
    for (QComboBox *list : lists) {
        const QSignalBlocker block(list);
        list->clear();
    }
    if (std::find(lists.begin(), lists.end(), cmbMil) != lists.end()) {
        lstHisto->clear();
        lines_.clear();
    }
}

// Does in code what a user's choice does. The inner block must end before the emit, because a
// blocked list would swallow activated as well. The connection is direct, so the handler and the
// cascade it starts are finished when this returns.
void Fmirl40::choose(QComboBox *list, int index)
{
    {
        const QSignalBlocker block(list);
        list->setCurrentIndex(index);
    }
    Q_EMIT list->activated(index);
}

// Compares either the trimmed text or the stored id written as text: an App_Id of 12 matches the
// entry whose data reads "12". The first match wins. Without a match, a sole entry is chosen all
// the same, while a longer list stays unchosen and the lists that depend on it stay empty.
void Fmirl40::chooseItem(QComboBox *list, const QString &value, bool byText)
{
    for (int i = 0; i < list->count(); ++i) {
        const QString item = byText ? list->itemText(i).trimmed() : list->itemData(i).toString();
        if (item == value) {
            choose(list, i);
            break;
        }
    }
    chooseSingle(list);
}

void Fmirl40::chooseSingle(QComboBox *list)
{
    if (list->count() == 1) choose(list, 0);
}

void Fmirl40::focusUnlessLocked(QWidget *control)
{
    if (!locked_) control->setFocus();
}

// The stock line chosen elsewhere: its wine in the lists, chosen one after the other as
// the user would, then the lists locked.
void Fmirl40::preselect(qint32 stockLine)
{
    db::SoldeRow line;
    line.Sol_Id = stockLine;
    db::SoldeFindId(line);
    // A line that cannot be read is replaced by a blank row, so no half-read ids go into the
    // lists.
    if (db::SoldeState.Status != 0) line = db::SoldeRow{};
    // The history shown is that of the line's owner, which replaces the current owner set by
    // Form_Load.
    sel_.Cli_Id = line.Cli_Id;
    db::PaysRow country;
    country.Pay_Id = line.Pay_Id;
    db::PaysFindId(country);
    // The calls must keep this order, since each choice fills the list searched by the next.
    // Country and region are matched by label, the other four by the id in the entry's data.
    chooseItem(cmbPays, country.PayLib.trimmed(), true);
    db::TerroirRow region;
    region.Ter_Id = line.Ter_Id;
    db::TerroirFindId(region);
    chooseItem(cmbTer, region.TerLib.trimmed(), true);
    chooseItem(cmbApp, QString::number(line.App_Id), false);
    chooseItem(cmbCru, QString::number(line.Cru_Id), false);
    chooseItem(cmbCou, QString::number(line.Cat_Id), false);
    chooseItem(cmbMil, QString::number(line.Mil_Id), false);
    for (QComboBox *list : {cmbPays, cmbTer, cmbApp, cmbCru, cmbCou, cmbMil})
        list->setEnabled(false);
    // Set only after the last choice; from then on focusUnlessLocked no longer moves the focus.
    locked_ = true;
    setTabOrder(btnFermer, lstHisto);
}

void Fmirl40::cmbPays_Click()
{
    if (cmbPays->currentIndex() < 0) return;
    // The ids below the country are zeroed, so that FillHistoList's test for a complete selection
    // cannot pass with ids that belong to the former country.
    sel_.Ter_Id = sel_.App_Id = sel_.Cru_Id = 0;
    // The program-wide record is emptied and then found again by the label in the list.
    // cmbTer_Click later takes Pay_Id from it, so it has to stay on the chosen country.
    db::Pays = db::PaysRow{};
    db::Pays.PayLib = cmbPays->currentText();
    db::PaysFindLib(db::Pays);
    sel_.Pay_Id = db::Pays.Pay_Id;
    clearLists({cmbTer, cmbApp, cmbCru, cmbCou, cmbMil});
    db_widgets::fillList(cmbTer, db::FillTerroirOfPay());
    cmbTer->setCurrentIndex(-1);
    // A single region is chosen at once and its handler goes on to the next list. The cascade
    // stops at the first list with several entries or none, which gets the focus.
    if (cmbTer->count() == 1)
        choose(cmbTer, 0);
    else
        focusUnlessLocked(cmbTer);
}

void Fmirl40::cmbTer_Click()
{
    if (cmbTer->currentIndex() < 0) return;
    sel_.App_Id = sel_.Cru_Id = 0;
    db::Terroir = db::TerroirRow{};
    db::Terroir.TerLib = cmbTer->currentText();
    // The country's id is put in before the search, which goes by label and country together.
    db::Terroir.Pay_Id = db::Pays.Pay_Id;
    db::TerroirFindLibPay(db::Terroir);
    sel_.Ter_Id = db::Terroir.Ter_Id;
    clearLists({cmbApp, cmbCru, cmbCou, cmbMil});
    db_widgets::fillList(cmbApp, HistoFillApp(sel_));
    cmbApp->setCurrentIndex(-1);
    if (cmbApp->count() == 1)
        choose(cmbApp, 0);
    else
        focusUnlessLocked(cmbApp);
}

void Fmirl40::cmbApp_Click()
{
    if (cmbApp->currentIndex() < 0) return;
    sel_.Cru_Id = 0;
    clearLists({cmbCru, cmbCou, cmbMil});
    // The lines that would tell which vintage to open have just been cleared, so the button goes
    // with them; UpdateBookButton decides about it again once lines are listed.
    btnLivredeMirl->hide();
    sel_.App_Id = idOf(cmbApp);
    db_widgets::fillList(cmbCru, HistoFillCru(sel_));
    cmbCru->setCurrentIndex(-1);
    if (cmbCru->count() == 1)
        choose(cmbCru, 0);
    else
        focusUnlessLocked(cmbCru);
}

void Fmirl40::cmbCru_Click()
{
    if (cmbCru->currentIndex() < 0) return;
    sel_.Cru_Id = idOf(cmbCru);
    clearLists({cmbCou, cmbMil});
    btnLivredeMirl->hide();
    db_widgets::fillList(cmbCou, HistoFillCat(sel_));
    cmbCou->setCurrentIndex(-1);
    if (cmbCou->count() == 1) {
        // On return cmbCou_Click has already filled cmbMil, and may have chosen its only vintage,
        // so the focus belongs on cmbMil.
        choose(cmbCou, 0);
        focusUnlessLocked(cmbMil);
    } else {
        focusUnlessLocked(cmbCou);
    }
    // If the cascade reached a vintage, this lists its movements again; if not, it leaves the
    // history empty, sets Mil_Id to -1 and disables printing.
    FillHistoList();
}

void Fmirl40::cmbCou_Click()
{
    if (cmbCou->currentIndex() < 0) return;
    lstHisto->clear();
    lines_.clear();
    btnLivredeMirl->hide();
    // Kept for btnImprimer_Click, which names the colour in the printed wine line with this text.
    db::CatLibLang = cmbCou->currentText().trimmed();
    sel_.Cat_Id = idOf(cmbCou);
    clearLists({cmbMil});
    db_widgets::fillList(cmbMil, HistoFillMil(sel_));
    cmbMil->setCurrentIndex(-1);
    if (cmbMil->count() == 1) {
        choose(cmbMil, 0);
    } else {
        // The entry for every vintage goes on top once the real ones are in, and not when there is
        // just one vintage. It carries no id; cmbMil_Click knows it by its text, so both places
        // must use the same key.
        cmbMil->insertItem(0, res("Fmirl401250lab"));
        // Inserting into an empty list makes the new entry current, so the index is reset a second
        // time.
        cmbMil->setCurrentIndex(-1);
        focusUnlessLocked(cmbMil);
    }
}

void Fmirl40::cmbMil_Click()
{
    if (cmbMil->currentIndex() < 0) return;
    // Every vintage is stored as -1, a single one as its own id, which is what HistoReadMvt gets
    // in sel_.
    if (cmbMil->currentText().trimmed() == res("Fmirl401250lab").trimmed()) {
        sel_.Mil_Id = -1;
        btnLivredeMirl->setEnabled(false);
    } else {
        sel_.Mil_Id = idOf(cmbMil);
        btnLivredeMirl->setEnabled(true);
    }
    // Must come first: the lookup below works on the movements_ it reads.
    FillHistoList();
    // The stock line of the vintage (of the last movement listed, for every vintage) and
    // of the last movement's container: the one the cellar-book sheet shows.
    const HistMovement last = movements_.isEmpty() ? HistMovement{} : movements_.last();
    // With every vintage chosen and a last movement of Mil_Id 7 this gives 7; with vintage 5
    // chosen it gives 5, whatever the last movement is. An empty history supplies a blank
    // movement.
    const qint32 vintage = sel_.Mil_Id != -1 ? sel_.Mil_Id : last.Mil_Id;
    core::CurSol = core::PickSol = HistoStockLine(sel_, vintage, last.Cnt_Id);
    if (core::CurSol == 0) {
        core::ErrStep = QStringLiteral("lstHisto");
        focusUnlessLocked(lstHisto);
    }
}

void Fmirl40::FillHistoList()
{
    lstHisto->clear();
    lines_.clear();
    movements_.clear();
    // With no vintage chosen there is nothing to list, so the method ends here with all three
    // stores empty.
    if (cmbMil->currentIndex() < 0) {
        sel_.Mil_Id = -1;
        btnImprimer->setEnabled(false);
        return;
    }
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // Puts the cursor back on each way out, the early return for an empty history and an exception
    // included. Override cursors stack, so each set needs its restore.
    const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const QDate today = QDate::currentDate();
    // All six ids must be known before the movements are read. Mil_Id is not tested, because -1 is
    // a valid choice there. With an incomplete selection the history simply stays empty.
    if (sel_.Pay_Id != 0 && sel_.Ter_Id != 0 && sel_.Cru_Id != 0 && sel_.App_Id != 0 && sel_.Cat_Id != 0 &&
        sel_.Cli_Id != 0) {
        movements_ = HistoReadMvt(sel_);
        if (movements_.isEmpty()) {
            btnImprimer->setEnabled(false);
            return;
        }
        btnImprimer->setEnabled(true);
        const HistoryWords words{res("Fmirl400864tit"), res("Fmirl400866tit"), res("Fmirl400868tit"),
                                 res("Fmirl400870tit")};
        // The qualifier is needed: inside the class the plain name means this method, not the
        // function of the namespace that builds the lines.
        lines_ = stock::FillHistoList(movements_, words, today, core::DateOrder == QLatin1String("E"));
        // Rows are added in the order of lines_, one for each line, which keeps the indexes equal.
        // as_const stops the loop from detaching the shared container.
        for (const HistoryLine &line : std::as_const(lines_))
            lstHisto->addItem(line.text);
    }
    UpdateBookButton();
}

void Fmirl40::UpdateBookButton()
{
    const auto examine = [this](bool selectedOnly) {
        QString reference;
        bool any = false;
        for (int i = 0; i < lstHisto->count() && i < lines_.size(); ++i) {
            if (selectedOnly && !lstHisto->item(i)->isSelected()) continue;
            any = true;
            const QString vintage = lines_.at(i).vintage;
            if (reference.isEmpty()) reference = vintage;
            const bool same = vintage == reference;
            btnLivredeMirl->setVisible(same);
            if (same) btnLivredeMirl->setEnabled(true);
        }
        return any;
    };
    // The selected lines are looked at first; when none is selected, examine returns false and a
    // second pass takes them all. With an empty history both passes do nothing and the button
    // keeps its state.
    if (!examine(true)) examine(false);
}

void Fmirl40::btnLivredeMirl_Click()
{
    core::Handle(kName, QStringLiteral("btnLivredeMirl_Click"), [this] {
        // The sheet gets its wine through these program-wide ids, so they are written before it
        // opens.
        core::CurPay = sel_.Pay_Id;
        core::CurTer = sel_.Ter_Id;
        core::CurCat = sel_.Cat_Id;
        core::CurApp = sel_.App_Id;
        core::CurCru = sel_.Cru_Id;
        // The -1 for every vintage is turned into 0 here, so that CurMil holds either a real id or
        // 0.
        core::CurMil = sel_.Mil_Id > 0 ? sel_.Mil_Id : 0;
        mainwin::openWindow(QStringLiteral("FmirlM"));
        // Set again because an opened window can put its own help context here, as FmirlR does
        // when it is built.
        core::HelpCtx = 1063;
    });
}

void Fmirl40::btnImprimer_Click()
{
    core::Handle(kName, QStringLiteral("btnImprimer_Click"), [this] {
        if (sel_.Cli_Id == 0 || sel_.Pay_Id == 0 || sel_.Ter_Id == 0 || sel_.Cat_Id == 0 ||
            sel_.App_Id == 0 || sel_.Cru_Id == 0)
            return;
        HistoryPrint print;
        print.lines = lines_;
        // One flag for each line, index for index: with four lines and row 2 selected the flags
        // are false, false, true, false.
        for (int i = 0; i < lines_.size(); ++i)
            print.selected.append(i < lstHisto->count() && lstHisto->item(i)->isSelected());
        if (print.selected.contains(true)) {
            // Has to be set before the window opens: FmirlR writes PrintScope only from its two
            // buttons, so a value left from an earlier printout would otherwise survive a plain
            // close and start a print.
            PrintScope = 0;
            mainwin::openWindow(QStringLiteral("FmirlR"));
            if (PrintScope == 0) return;
        } else {
            // With no line selected there is nothing to ask, and the whole history is printed.
            PrintScope = 2;
        }
        print.selectedOnly = PrintScope == 1;
        lblImpr->setText(res("Fmirl400890mes"));
        // Painted at once, because the printing below keeps the event loop from running and the
        // message would otherwise appear too late.
        lblImpr->repaint();

        db::ClientRow owner;
        owner.Cli_Id = sel_.Cli_Id;
        db::ClientFindId(owner);
        db::PaysRow country;
        country.Pay_Id = sel_.Pay_Id;
        db::PaysFindId(country);
        db::TerroirRow region;
        region.Ter_Id = sel_.Ter_Id;
        db::TerroirFindId(region);
        db::Categ.Cat_Id = sel_.Cat_Id;
        db::CategFindId(db::Categ);
        db::AppRow appellation;
        appellation.App_Id = sel_.App_Id;
        db::AppFindId(appellation);
        db::CruRow wine;
        // The wine must be read before the title and the article, whose ids come from its record.
        wine.Cru_Id = sel_.Cru_Id;
        db::CruFindId(wine);
        db::TitreRow title;
        title.Tit_Id = wine.Tit_Id;
        db::TitreFindId(title);
        db::ArtRow article;
        article.Art_Id = wine.Art_Id;
        db::ArtFindId(article);
        print.wine = HistoryWineLine(res("Fmirl400530lab"), country.PayLib.str(), region.TerLib.str(),
                                     title.TitLib.str(), article.ArtLib.str(), wine.CruLib.str(),
                                     appellation.AppLib.str(), db::CatLibLang);
        print.owner = owner.Nom.trimmed() + u' ' + owner.Prénom.trimmed() + u' ' + owner.Adr1.trimmed();

        // Set only after the question and the lookups; the guard restores the cursor even if
        // PrintHistory throws.
        QApplication::setOverrideCursor(Qt::BusyCursor);
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        PrintHistory(frame::Printer::current(), print);
        lblImpr->setText(res("Fmirl400874mes"));
        lblImpr->repaint();
    });
}

} // namespace stock
