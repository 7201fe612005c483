/*
 * Builds a report's selection by moving criteria from the offered list to the selection list, and
 * hands the result on through shared globals. A clicked criterion is held in inHand_ until its
 * line is added, while the id of its chosen value goes straight into one of the core::Cur globals,
 * where 0 means no value. syncSlots copies the selection list into stock::EtatCrit and
 * EtatCritCodes and has to follow every change of that list. Validate settles the report mode and
 * the number of levels from those slots, runs rqEtat_Sp, shows Fmirl5 and then empties the
 * selection, in that order.
 */
#include "windows/reports/criteria_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/reference_records.h"
#include "data/reports/criteria_values.h"
#include "data/stock/stock_list_state.h"
#include "ui/controls/box_pictures.h"
#include "ui/controls/keyboard_items.h"
#include "ui/controls/pick_list_keys.h"
#include "ui/controls/report_window_parts.h"
#include "ui/frame/frame.h"
#include "ui/frame/window_helpers.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/reports/stock_report_query.h"
#include "windows/table/window_table.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace reports {

namespace {

const QString kName = QStringLiteral("Fmirl6");
// The two pairs of roles share the same numbers, which works because they sit on different lists:
// code and heading on the lines of lstCrit and lstSel, id and stored text on those of lstDetail.
constexpr int kCodeRole = Qt::UserRole;
constexpr int kHeadingRole = Qt::UserRole + 1;
constexpr int kIdRole = Qt::UserRole;
constexpr int kStoredRole = Qt::UserRole + 1;

frame::FrameSpec criteriaSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 8970;
    spec.DefaultHeight = 6810;
    spec.DefaultPicture = QStringLiteral("Images/Veverore.jpg");
    spec.ClosingHelpContext = 1003;
    return spec;
}

QString criterionLabel(Criterion criterion)
{
    return core::SharedText(criterionLabelKey(criterion));
}

// A null item gives None, so callers may pass currentItem() without testing it first.
Criterion codeOf(const QListWidgetItem *item)
{
    return item ? Criterion(item->data(kCodeRole).toInt()) : Criterion::None;
}

QListWidgetItem *criterionItem(Criterion criterion)
{
    auto *item = new QListWidgetItem(criterionLabel(criterion));
    item->setData(kCodeRole, int(criterion));
    return item;
}

// The seven criteria that name a wine and its bottle; the classification is not one.
bool identityCriterion(Criterion criterion)
{
    switch (criterion) {
    case Criterion::Country:
    case Criterion::Region:
    case Criterion::Colour:
    case Criterion::Appellation:
    case Criterion::Wine:
    case Criterion::Container:
    case Criterion::Vintage:
        return true;
    default:
        return false;
    }
}

void showMessage(const char *heading, const char *message)
{
    // The heading travels through the global MsgTitle, so it has to be set before ShowMsg is
    // called.
    core::MsgTitle = text(heading);
    core::ShowMsg(text(message), core::msg::Exclamation, core::AppTitle + u' ' + text("Fmirl60232tit"));
}

} // namespace

// A 7-letter label such as "Country" gets 7 blanks, then the colon and a blank. Every heading is
// thus 16 characters long, and with the fixed-pitch font of lstSel the values after it start in
// one column.
QString criterionHeading(const QString &label)
{
    return label.left(14).leftJustified(14, u' ') + QStringLiteral(": ");
}

// The controls must exist before the load step fills them, and the signals are connected after it,
// so filling the lists at load runs no click handler.
Fmirl6::Fmirl6(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    frame = new frame::Frame(this, criteriaSpec());
    buildControls();
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        core::FormCode = QStringLiteral("6");
        core::HelpCtx = 1023;
        setTexts();
        showOption(true);
        btnReinit->setEnabled(false);
        btnValSel->setEnabled(false);
        btnValider->setEnabled(false);
        // No criterion starts with a value, whichever window opened the criteria.
        core::ClearCurrIds();
        // 0 leaves the date out of the sort, 1 sorts by date, and 2 is reached only when both
        // settings are "1". btnValider_Click tests this value for a leading date level.
        EtatDateSort = core::SettingGet(QStringLiteral("intTriDate"), QStringLiteral("0")) == u"1" ? 1 : 0;
        if (EtatDateSort == 1 && core::SettingGet(QStringLiteral("TriMois"), QStringLiteral("0")) == u"1")
            EtatDateSort = 2;
        resetCriteria();
    });
    frame->setTitleLists({lblFormName, lblOptTou, lblOptVal});
    frame->forwardMouseFrom({lblTitre, imgDetail, lblFormName});
    frame->keepTextsWhole({lblTitre, lblOptTou, lblOptVal});
    frame->load();
    setTips();
    connect(lstCrit, &QListWidget::itemClicked, this, [this] { lstCrit_Click(); });
    frame::ChooseOnKeys(lstCrit, [this] { lstCrit_Click(); });
    frame::ChooseOnKeys(lstDetail, [this] { lstDetail_Click(); });
    // The first click of the double click has already run lstCrit_Click, which chooses all values,
    // so a double click adds the criterion with all its values.
    connect(lstCrit, &QListWidget::itemDoubleClicked, this, [this] { btnValSel_Click(); });
    connect(lstDetail, &QListWidget::itemClicked, this, [this] { lstDetail_Click(); });
    // The value is stored again before the line is added, so that the line's text and the global
    // id come from the same item.
    connect(lstDetail, &QListWidget::itemDoubleClicked, this, [this] {
        lstDetail_Click();
        btnValSel_Click();
    });
    connect(lstSel, &QListWidget::itemDoubleClicked, this, [this] { lstSel_DblClick(); });
    connect(btnValSel, &QPushButton::clicked, this, [this] { btnValSel_Click(); });
    connect(btnReinit, &QPushButton::clicked, this, [this] { btnReinit_Click(); });
    connect(btnValider, &QPushButton::clicked, this, [this] { btnValider_Click(); });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
    // A QLabel has no clicked signal, so the presses on the option marks and their captions are
    // caught in eventFilter.
    for (QWidget *w : {static_cast<QWidget *>(lblOptTou), static_cast<QWidget *>(imgOptTou),
                       static_cast<QWidget *>(lblOptVal), static_cast<QWidget *>(imgOptVal)})
        w->installEventFilter(this);
    lstSel->installEventFilter(this);
}

Fmirl6::~Fmirl6() = default;

void Fmirl6::buildControls()
{
    resize(core::pxSize(8970, 6810));
    lblTitre = titleLabel(this, QRect(0, 60, 8970, 600), 1.6);
    lstCrit = placedList(this, "lstCrit", QRect(240, 840, 2640, 2820));
    imgOptTou = placedLabel(this, "imgOptTou", QRect(3120, 870, 240, 240));
    lblOptTou = placedLabel(this, "lblOptTou", QRect(3390, 840, 2400, 300));
    imgOptVal = placedLabel(this, "imgOptVal", QRect(3120, 1290, 240, 240));
    lblOptVal = placedLabel(this, "lblOptVal", QRect(3390, 1260, 2400, 300));
    imgDetail = placedLabel(this, "imgDetail", QRect(3120, 1680, 2640, 3480));
    // Same rectangle as imgDetail; being created later, the list is stacked above the picture.
    lstDetail = placedList(this, "lstDetail", QRect(3120, 1680, 2640, 3480));
    lstSel = placedList(this, "lstSel", QRect(6000, 840, 2730, 4320));
    // The padded headings of criterionHeading line up only in a fixed-pitch font; the TypeWriter
    // hint asks for another such font where Courier New is not installed.
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPointSizeF(lstSel->font().pointSizeF());
    lstSel->setFont(fixed);
    for (QListWidget *l : {lstCrit, lstDetail, lstSel})
        showWholeRows(l);
    btnValSel = placedButton(this, "btnValSel", QRect(240, 3840, 2640, 450));
    btnReinit = placedButton(this, "btnReinit", QRect(240, 4440, 2640, 450));
    btnValider = placedButton(this, "btnValider", QRect(4560, 5760, 2040, 450));
    btnValider->setDefault(true);
    btnFermer = placedButton(this, "btnFermer", QRect(6690, 5760, 2040, 450));
    lblFormName = placedLabel(this, "lblFormName", QRect(30, 6060, 1500, 270));
    imgTOpt = placedLabel(this, "imgTOpt", QRect(600, 5400, 240, 240));
    imgFOpt = placedLabel(this, "imgFOpt", QRect(900, 5400, 240, 240));
    // These hidden labels are the source of both option marks: showOption copies their pictures
    // and oneValue compares against them, so they need their pixmaps before either is called.
    imgTOpt->setPixmap(wines::OptionOnPic());
    imgFOpt->setPixmap(wines::OptionOffPic());
    imgTOpt->hide();
    imgFOpt->hide();
    frame::MakeKeyboardItem(imgOptTou, lblOptTou);
    frame::MakeKeyboardItem(imgOptVal, lblOptVal);
    // The criterion, whether all its values or one, the value, then the selection.
    frame::SetTabChain(
        {lstCrit, imgOptTou, imgOptVal, lstDetail, btnValSel, lstSel, btnReinit, btnValider, btnFermer});
}

void Fmirl6::setTexts()
{
    setWindowTitle(frame::StandardCaption());
    lblTitre->setText(text("Fmirl60392tit"));
    lblOptTou->setText(u' ' + text("Fmirl60218lab"));
    lblOptVal->setText(u' ' + text("Fmirl60458lab"));
    btnValSel->setText(text("Fmirl60254btn"));
    btnReinit->setText(text("Fmirl60256btn"));
    btnValider->setText(shared("MMirl20150btn"));
    btnFermer->setText(shared("MMirl20090btn"));
}

void Fmirl6::setTips()
{
    if (!core::InfoBullesOn) return;
    frame->setTip(lstCrit, text("Fmirl60932tip"), text("Fmirl63344ttt"));
    frame->setTip(lstDetail, text("Fmirl60934tip"), text("Fmirl63342ttt"));
    frame->setTip(lstSel, text("Fmirl63338tip"), text("Fmirl63340ttt"));
    frame->setTip(btnValSel, text("Fmirl60936tip"), text("Fmirl63336ttt"));
    frame->setTip(btnReinit, text("Fmirl60938tip"), text("Fmirl63334ttt"));
    frame->setTip(btnValider, text("Fmirl60940tip"), text("Fmirl62182ttt"));
    frame->setTip(btnFermer, shared("MMirl20906tip"), text("Fmirl60860ttt"));
}

// The option has no flag of its own: the mark shown in imgOptVal is the state. A change of these
// pictures outside showOption would change what btnValSel_Click adds.
bool Fmirl6::oneValue() const
{
    return wines::showsPicture(imgOptVal, imgTOpt);
}

// Both marks are set together, so that one option looks chosen and the other does not.
void Fmirl6::showOption(bool one)
{
    imgOptVal->setPixmap((one ? imgTOpt : imgFOpt)->pixmap());
    imgOptTou->setPixmap((one ? imgFOpt : imgTOpt)->pixmap());
}

// Offers the full set of criteria without looking at lstSel, so lstSel must be empty beforehand;
// otherwise a criterion would stand in both lists and could be added twice.
void Fmirl6::resetCriteria()
{
    lstCrit->clear();
    for (const Criterion criterion : kOfferedCriteria)
        lstCrit->addItem(criterionItem(criterion));
    syncSlots();
}

bool Fmirl6::inSelection(Criterion criterion) const
{
    for (int i = 0; i < lstSel->count(); ++i) {
        if (codeOf(lstSel->item(i)) == criterion) return true;
    }
    return false;
}

// Rewrites all the slots from the lines in their present order. They are emptied first, so that a
// shorter selection leaves no old heading or code behind its last line.
void Fmirl6::syncSlots()
{
    stock::EtatCrit = {};
    EtatCritCodes = {};
    for (int i = 0; i < lstSel->count() && i < 9; ++i) {
        stock::EtatCrit[size_t(i)] = lstSel->item(i)->data(kHeadingRole).toString();
        EtatCritCodes[size_t(i)] = codeOf(lstSel->item(i));
    }
}

// An id of 0 with an empty text takes the criterion's value away. The stored text matters for
// appellation and wine alone, whose records in db::App and db::Cru are kept in step with the id; a
// date has no id to keep.
void Fmirl6::setChosenValue(Criterion criterion, qint32 id, const QString &stored)
{
    switch (criterion) {
    case Criterion::Country:
        core::CurPay = id;
        break;
    case Criterion::Region:
        core::CurTer = id;
        break;
    case Criterion::Colour:
        core::CurCat = id;
        break;
    case Criterion::Appellation:
        core::CurApp = id;
        db::App.App_Id = id;
        db::App.AppLib = stored;
        break;
    case Criterion::Wine:
        core::CurCru = id;
        db::Cru.Cru_Id = id;
        db::Cru.CruLib = stored;
        break;
    case Criterion::Vintage:
        core::CurMil = id;
        break;
    case Criterion::Container:
        core::CurCnt = id;
        break;
    case Criterion::Classification:
        core::CurCla = id;
        break;
    case Criterion::Supplier:
        core::CurFou = id;
        break;
    case Criterion::Date:
    case Criterion::None:
        break;
    }
}

// Takes a criterion in hand. If Country was in hand with id 12 and Region is clicked before the
// country's line is added, CurPay goes back to 0 first, so the country neither filters nor enters
// the scope of the region's values.
void Fmirl6::lstCrit_Click()
{
    core::Handle(kName, QStringLiteral("lstCrit_Click"), [this] {
        // A value clicked for a criterion whose line was not added never filters.
        if (inHand_ != Criterion::None && !inSelection(inHand_)) setChosenValue(inHand_, 0, {});
        const Criterion criterion = codeOf(lstCrit->currentItem());
        if (criterion == Criterion::None) return;
        inHand_ = criterion;
        setChosenValue(criterion, 0, {});
        critHead_ = criterionHeading(criterionLabel(criterion));
        // Each newly clicked criterion starts with all its values; the user has to choose the
        // one-value option to fill lstDetail.
        optTou_Click();
        btnValSel->setEnabled(true);
    });
}

// Chooses all values: the value list is emptied and the id of the criterion in hand goes back to
// 0. A criterion already in the selection keeps its id, since its line still shows that value.
void Fmirl6::optTou_Click()
{
    lstDetail->clear();
    lstDetail->setEnabled(false);
    showOption(false);
    if (inHand_ != Criterion::None && !inSelection(inHand_)) setChosenValue(inHand_, 0, {});
}

// Chooses one value and fills lstDetail for the criterion in hand. Without a criterion clicked and
// still selected, it shows a message, puts the option back to all values and moves the focus to
// lstCrit.
void Fmirl6::optVal_Click()
{
    core::Handle(kName, QStringLiteral("lblOptVal_Click"), [this] {
        core::MsgTitle.clear();
        showOption(true);
        if (inHand_ == Criterion::None || !lstCrit->currentItem() || !lstCrit->currentItem()->isSelected()) {
            showMessage("Fmirl60530mes", "Fmirl60252mes");
            showOption(false);
            core::ErrStep = QStringLiteral("lstCrit");
            lstCrit->setFocus();
            return;
        }
        lstDetail->setEnabled(true);
        lstDetail->clear();
        // The country, region and appellation chosen so far go along with the request; an id of 0
        // stands for one that has no value.
        ValueScope scope;
        scope.country = core::CurPay;
        scope.region = core::CurTer;
        scope.appellation = core::CurApp;
        for (const CriterionValue &v : criterionValues(inHand_, scope, core::LangName)) {
            auto *item = new QListWidgetItem(v.label, lstDetail);
            item->setData(kIdRole, v.id);
            item->setData(kStoredRole, v.stored);
        }
    });
}

// The id becomes global at the click, before the line is added. That is why lstCrit_Click and
// optTou_Click take it back when the line is not added.
void Fmirl6::lstDetail_Click()
{
    const QListWidgetItem *item = lstDetail->currentItem();
    if (!item || inHand_ == Criterion::None) return;
    setChosenValue(inHand_, item->data(kIdRole).toInt(), item->data(kStoredRole).toString());
}

// Turns the criterion in hand into a line of the selection, takes it off the offered list, and
// brings the window back to the state where no criterion is in hand.
void Fmirl6::btnValSel_Click()
{
    core::Handle(kName, QStringLiteral("btnValSel_Click"), [this] {
        core::MsgTitle.clear();
        QListWidgetItem *criterion = lstCrit->currentItem();
        // If the current row is not the criterion in hand, critHead_ and the stored id belong to
        // another one, so nothing is added.
        if (!criterion || !criterion->isSelected() || codeOf(criterion) != inHand_) return;
        const QListWidgetItem *value = lstDetail->currentItem();
        if (oneValue() && (!value || !value->isSelected())) {
            showMessage("Fmirl60530mes", "Fmirl60230mes");
            core::ErrStep = QStringLiteral("lstDetail");
            lstDetail->setFocus();
            return;
        }
        // Eight lines at most: btnValider_Click may push the slots down by one to put the date
        // first, and that fills the ninth.
        if (lstSel->count() >= 8) return;
        // Giving lstSel to the constructor appends the line, so a new criterion becomes the last
        // level. The value's text is read here because clearing lstDetail below deletes its items.
        auto *line =
            new QListWidgetItem(critHead_ + (oneValue() ? value->text() : text("Fmirl60218lab")), lstSel);
        line->setData(kCodeRole, int(inHand_));
        // The heading is kept apart from the line's text, which also holds the value; syncSlots
        // copies the heading alone into the slots.
        line->setData(kHeadingRole, critHead_);
        syncSlots();
        // takeItem hands the item over to the caller, which must delete it. The list may then make
        // a neighbour current, so the current item is cleared to keep a criterion nobody clicked
        // from looking chosen.
        delete lstCrit->takeItem(lstCrit->row(criterion));
        lstCrit->setCurrentItem(nullptr);
        inHand_ = Criterion::None;
        lstDetail->clear();
        lstDetail->setEnabled(false);
        showOption(false);
        btnReinit->setEnabled(true);
        btnValider->setEnabled(true);
        btnValSel->setEnabled(false);
    });
}

// Gives a criterion back to the top of the offered list and drops its value, so it no longer
// filters. The code is read first, because the line is deleted before it is used again.
void Fmirl6::lstSel_DblClick()
{
    QListWidgetItem *line = lstSel->currentItem();
    if (!line) return;
    const Criterion criterion = codeOf(line);
    lstCrit->insertItem(0, criterionItem(criterion));
    delete lstSel->takeItem(lstSel->row(line));
    syncSlots();
    setChosenValue(criterion, 0, {});
    if (lstSel->count() == 0) {
        btnReinit->setEnabled(false);
        btnValider->setEnabled(false);
    }
}

// Moves the current line by one place and does nothing at either end: from row 0 a step of -1
// gives -1 and returns. The line stays current, so pressing the key again moves the same line on.
void Fmirl6::moveLine(int step)
{
    const int row = lstSel->currentRow();
    const int to = row + step;
    if (row < 0 || to < 0 || to >= lstSel->count()) return;
    QListWidgetItem *line = lstSel->takeItem(row);
    lstSel->insertItem(to, line);
    lstSel->setCurrentItem(line);
    syncSlots();
}

// Empties the selection, the chosen ids and the criterion in hand. It serves the reset button and
// also the end of btnValider_Click. lstSel has to be cleared before resetCriteria, whose syncSlots
// reads it.
void Fmirl6::btnReinit_Click()
{
    core::Handle(kName, QStringLiteral("btnReinit_Click"), [this] {
        core::ClearCurrIds();
        lstSel->clear();
        lstDetail->clear();
        lstDetail->setEnabled(false);
        showOption(false);
        inHand_ = Criterion::None;
        critHead_.clear();
        // Turns the letters set by btnValider_Click back into their digits, so that the next
        // selection is judged anew; other modes stay as they are.
        QString &mode = stock::EtatMode;
        if (mode == u"A")
            mode = QStringLiteral("3");
        else if (mode == u"B")
            mode = QStringLiteral("4");
        else if (mode == u"C")
            mode = QStringLiteral("5");
        resetCriteria();
        btnReinit->setEnabled(false);
        btnValider->setEnabled(false);
        core::ErrStep = QStringLiteral("lstCrit");
        lstCrit->setFocus();
    });
}

void Fmirl6::btnValider_Click()
{
    core::Handle(kName, QStringLiteral("btnValider_Click"), [this] {
        core::MsgTitle.clear();
        syncSlots();
        EtatLevels = qint16(lstSel->count());
        // Counted from the user's lines, before a date level may be added below.
        EtatManyCrit = lstSel->count() >= 7;
        if (EtatLevels == 0) {
            showMessage("Fmirl60562mes", "Fmirl60234mes");
            return;
        }
        QString &mode = stock::EtatMode;
        int identity = 0;
        // With all seven identity criteria among the slots the sum is 7, and mode 3 becomes A, 4
        // becomes B and 5 becomes C. Six of them with the supplier and the classification give 6,
        // and the digit stays.
        for (const Criterion criterion : EtatCritCodes)
            identity += identityCriterion(criterion) ? 1 : 0;
        if (identity == 7 && (mode == u"3" || mode == u"4" || mode == u"5")) {
            mode = mode == u"3"   ? QStringLiteral("A")
                   : mode == u"4" ? QStringLiteral("B")
                                  : QStringLiteral("C");
            // The movements of a report by every criterion may lead with their date.
            if (EtatDateSort != 0 && mode != u"C") {
                // Runs from the end so that no slot is overwritten before it is copied. With seven
                // lines, slots 0 to 6 move to 1 to 7, the date takes slot 0 and EtatLevels becomes
                // 8. lstSel itself does not change.
                for (size_t i = 8; i > 0; --i) {
                    stock::EtatCrit[i] = stock::EtatCrit[i - 1];
                    EtatCritCodes[i] = EtatCritCodes[i - 1];
                }
                stock::EtatCrit[0] = criterionHeading(criterionLabel(Criterion::Date));
                EtatCritCodes[0] = Criterion::Date;
                ++EtatLevels;
            }
        }
        // The remaining modes leave EtatMvtKind as it was.
        if (mode == u"3" || mode == u"A")
            EtatMvtKind = 7;
        else if (mode == u"4" || mode == u"B")
            EtatMvtKind = 8;
        // The query takes no arguments and works from the globals, so it must run before
        // btnReinit_Click below wipes the ids, the slots and the letter mode.
        rqEtat_Sp();
        mainwin::showWindow(QStringLiteral("Fmirl5"));
        core::FormCode = QStringLiteral("6");
        btnReinit_Click();
    });
}

// Handles presses on the option labels and the keys that reorder the selection. Returning true
// ends the event here, so Page Up and Page Down move the line instead of scrolling lstSel; with no
// current line they scroll as usual.
bool Fmirl6::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress &&
        (watched == lblOptTou || watched == imgOptTou || watched == lblOptVal || watched == imgOptVal)) {
        const auto *m = static_cast<QMouseEvent *>(event);
        if (m->button() == Qt::RightButton) {
            // The press is relative to the label, while the frame is given a place in the window,
            // so it is mapped to the window and then turned into twips.
            const QPoint at = static_cast<QWidget *>(watched)->mapTo(this, m->position().toPoint());
            frame->Im1_MouseDown(m->button(), m->modifiers(), core::twips(at.x()), core::twips(at.y()));
        } else if (watched == lblOptTou || watched == imgOptTou) {
            optTou_Click();
        } else {
            optVal_Click();
        }
        return true;
    }
    if (watched == lstSel && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_PageUp || key == Qt::Key_PageDown) && lstSel->currentItem()) {
            moveLine(key == Qt::Key_PageUp ? -1 : 1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace reports
