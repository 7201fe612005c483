/*
 * Draws the tasting grid as labels placed directly on the window and keeps its state: the marks,
 * which items are dimmed, and the look that words and shows the rows. The methods change that
 * state and then repaint the items concerned. In an editor, eventFilter turns presses into marks
 * and emits marked; in a read-only window, clearSheet and showStored decide what is enabled and
 * greyed. fillModel copies the state out for printing.
 */
#include "windows/tasting/tasting_grid.h"

#include "data/core/texts.h"
#include "data/core/twips.h"
#include "ui/controls/keyboard_items.h"
#include "ui/frame/frame.h"
#include "windows/table/window_table.h"

#include <QFont>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

namespace tasting {

namespace {

// The design places, in twips: the five columns of the items, the top of each row's
// pictures, and the item sizes.
constexpr int kColumnStep = 2160;
constexpr int kOptionLeft = 3270;
constexpr int kCheckLeft = 3255;
constexpr int kTextLeft = 3465;
constexpr int kTextWidth = 1875;
constexpr int kTextHeight = 240;
constexpr int kOptionSize = 195;
constexpr int kCheckSize = 240;
// One top for each of the fourteen rows. Items count their rows from 1, so row 3 is at index 2,
// 4605.
constexpr int kRowTops[] = {3390, 3765, 4605, 4965, 5355, 5730, 6585,
                            6945, 7335, 7710, 8055, 8355, 8775, 9240};

const QColor kFrameBlue(0x1f, 0x4e, 0x9a);
const QColor kMarkGreen(0x1e, 0x9e, 0x3c);
const QColor kDimFrame(0x9a, 0x9a, 0x9a);
const QColor kDimMark(0xb4, 0xb4, 0xb4);

// The looks of an option item: a round button, with a dot when chosen; greyed on a sheet
// shown read-only.
QPixmap optionIcon(bool chosen, bool dimmed)
{
    QPixmap p(13, 13);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(dimmed ? kDimFrame : kFrameBlue, 1.2));
    g.setBrush(Qt::white);
    g.drawEllipse(QRectF(0.8, 0.8, 11.4, 11.4));
    if (chosen) {
        g.setPen(Qt::NoPen);
        g.setBrush(dimmed ? kDimMark : kMarkGreen);
        // The dot's middle is at 3.5 + 3 = 6.5, the same as the ring's at 0.8 + 5.7.
        g.drawEllipse(QRectF(3.5, 3.5, 6, 6));
    }
    return p;
}

// The looks of a check item: a framed box, with a tick when ticked.
QPixmap checkIcon(bool ticked, bool dimmed)
{
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    g.setPen(QPen(dimmed ? kDimFrame : kFrameBlue, 1));
    g.setBrush(Qt::white);
    // The half-pixel offset lets the pen, one pixel wide, cover whole pixels, so the frame is not
    // blurred by the antialiasing.
    g.drawRect(QRectF(1.5, 1.5, 13, 13));
    if (ticked) {
        QPainterPath tick;
        tick.moveTo(4, 8.5);
        tick.lineTo(7, 11.5);
        tick.lineTo(12.5, 4);
        g.setPen(QPen(dimmed ? kDimMark : kMarkGreen, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.setBrush(Qt::NoBrush);
        g.drawPath(tick);
    }
    return p;
}

// The eight pictures are drawn once, on the first call, when the application that pixmaps need is
// already running. The index adds 4 for dimmed, 2 for a check and 1 for on, so the table must keep
// its order: a dimmed ticked check is 4 + 2 + 1 = 7, the last entry.
const QPixmap &icon(ItemKind kind, bool on, bool dimmed)
{
    static const QPixmap icons[] = {
        optionIcon(false, false), optionIcon(true, false), checkIcon(false, false), checkIcon(true, false),
        optionIcon(false, true),  optionIcon(true, true),  checkIcon(false, true),  checkIcon(true, true)};
    return icons[(dimmed ? 4 : 0) + (kind == ItemKind::Check ? 2 : 0) + (on ? 1 : 0)];
}

QString text(const char *key)
{
    return core::ResString(QLatin1String(key));
}

QString withColon(const QString &t)
{
    return t + QStringLiteral(" :");
}

} // namespace

TastingGrid::TastingGrid(QWidget *window, frame::Frame *frame)
    : QObject(window), window_(window), frame_(frame)
{
    setObjectName(QStringLiteral("TastingGrid"));
    // Created first so that the headings and items, made later as its siblings, lie on top of it.
    imgExam = new QLabel(window);
    imgExam->setObjectName(QStringLiteral("imgExam"));
    imgExam->setGeometry(core::pxRect(30, 2880, 14055, 6750));
    imgExam->setFrameShape(QFrame::Panel);
    imgExam->setFrameShadow(QFrame::Sunken);
    lblExam = heading("lblExam", 90, 2640, 3000, true);
    lblVisuel = heading("lblVisuel", 60, 3000, 2700, true);
    lblVInt = heading("lblVInt", 60, 3375, 3180);
    lblVNua = heading("lblVNua", 60, 3750, 3180);
    lblOlfactif = heading("lblOlfactif", 60, 4230, 2700, true);
    lblOInt = heading("lblOInt", 60, 4590, 3180);
    lblOPImp = heading("lblOPImp", 60, 4950, 3180);
    lblOArom = heading("lblOArom", 60, 5340, 3180);
    lblGustatif = heading("lblGustatif", 60, 6210, 2700, true);
    lblGEquil = heading("lblGEquil", 60, 6570, 3180);
    lblGLB = heading("lblGLB", 60, 6930, 3180);
    lblGAlcool = heading("lblGAlcool", 60, 7320, 3180);
    lblGTanins = heading("lblGTanins", 60, 8040, 3180);
    lblGType = heading("lblGType", 60, 8340, 3180);
    lblProblem = heading("lblProblem", 60, 8760, 3180);
    lblHarmonie = heading("lblHarmonie", 60, 9225, 2700, true);
    lblProblem->installEventFilter(this);
    frame::MakeKeyboardItem(lblProblem);
    // Must come before setLook, which words and shows items through their labels and would find
    // none.
    buildItems();
    setLook(look_);
    clearMarks();
}

QLabel *TastingGrid::heading(const char *name, int left, int top, int width, bool main)
{
    // The window is the parent, so it owns and deletes the label; the grid only keeps the pointer.
    auto *l = new QLabel(window_);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(core::pxRect(left, top, width, 255));
    QFont f(QStringLiteral("Tahoma"));
    f.setBold(true);
    f.setPointSizeF(main ? 11.25 : 9.75);
    f.setUnderline(main);
    l->setFont(f);
    // The row headings stand right against their items.
    l->setAlignment((main ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
    return l;
}

void TastingGrid::buildItems()
{
    QFont itemFont(QStringLiteral("Tahoma"));
    itemFont.setPointSizeF(8.25);
    for (int n = 1; n <= kItems; ++n) {
        const GridItem &item = Item(n);
        // Such a number gets no widgets. That is why paint, tabOrder and the label lists test for
        // null.
        if (item.kind == ItemKind::None) continue;
        // Rows and columns count from 1. A check in row 3, column 2 has its top at 4605 and a step
        // of 2160, so its box is at 3255 + 2160 = 5415 and its text at 3465 + 2160 = 5625.
        const int top = kRowTops[item.row - 1];
        const int step = kColumnStep * (item.column - 1);
        const bool check = item.kind == ItemKind::Check;
        auto *picture = new QLabel(window_);
        picture->setObjectName(PictureName(n));
        picture->setScaledContents(true);
        picture->setGeometry(check ? core::pxRect(kCheckLeft + step, top, kCheckSize, kCheckSize)
                                   : core::pxRect(kOptionLeft + step, top, kOptionSize, kOptionSize));
        auto *label = new QLabel(window_);
        label->setObjectName(LabelName(n));
        label->setTextFormat(Qt::PlainText);
        label->setFont(itemFont);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // A disabled item's text shows greyed, whatever colour the titles take.
        label->setStyleSheet(QStringLiteral("QLabel:disabled { color: #8c8c8c; }"));
        // An option's text runs 240 down from top - 22, which puts its middle at top + 98, level
        // with the middle of the 195 high picture. A check's text sits 15 below the top of its
        // box.
        label->setGeometry(
            core::pxRect(kTextLeft + step, check ? top + 15 : top - 22, kTextWidth, kTextHeight));
        // Item 05 is in no window: its group offers four choices.
        if (n == kHiddenItem) {
            picture->hide();
            label->hide();
        }
        picture->installEventFilter(this);
        label->installEventFilter(this);
        // The keyboard reaches each item as it reaches a check box or an option button.
        frame::MakeKeyboardItem(picture, label);
        // Item n is kept at n - 1. The hidden item is kept too, so loops such as the one in
        // clearSheet can use its widgets like any other's.
        pictures_[std::size_t(n - 1)] = picture;
        labels_[std::size_t(n - 1)] = label;
    }
}

void TastingGrid::setTexts()
{
    lblExam->setText(text("Fmirl2D1774lab"));
    lblVisuel->setText(text("Fmirl2D1776lab"));
    lblVInt->setText(withColon(text("Fmirl2D1778lab")));
    lblVNua->setText(withColon(text("Fmirl2D1780lab")));
    lblOlfactif->setText(text("Fmirl2D1782lab"));
    lblOInt->setText(withColon(text("Fmirl2D1778lab")));
    lblOPImp->setText(withColon(text("Fmirl2D1784lab")));
    lblOArom->setText(withColon(text("Fmirl2D1786lab")));
    lblGustatif->setText(text("Fmirl2D1788lab"));
    lblGEquil->setText(withColon(text("Fmirl2D1790lab")));
    lblGLB->setText(withColon(text("Fmirl2D1792lab")));
    lblGAlcool->setText(withColon(text("Fmirl2D1794lab")));
    lblProblem->setText(text("Fmirl2D1802lab"));
    lblHarmonie->setText(text("Fmirl2D1804lab"));
    lblGType->setText(withColon(text("Fmirl2D2370lab")));
    // Gives each item its own wording first; the rows that depend on the wine are reworded by
    // setLook below.
    for (int n = 1; n <= kItems; ++n) {
        if (!Item(n).key.isEmpty()) setItemText(n, Item(n).key);
    }
    // Has to come last: the loop has just put the plain words back on the nuance and tannin items.
    // The tannin heading gets its text only here.
    setLook(look_);
}

// The item must have a label. The text is fitted again after each change because its width changes
// with the wording.
void TastingGrid::setItemText(int n, const QString &key)
{
    label(n)->setText(u' ' + core::ResString(key));
    refit(label(n));
}

void TastingGrid::refit(QLabel *l)
{
    // Does nothing while there is no frame or the frame has no Resizer, so texts can be set before
    // either is ready.
    if (frame_ && frame_->State.Resizer) frame_->State.Resizer->Refit(l);
}

QList<QWidget *> TastingGrid::titleLabels() const
{
    QList<QWidget *> out = {lblVisuel,  lblVInt,     lblVNua,   lblOlfactif, lblOInt,    lblOPImp,
                            lblOArom,   lblGustatif, lblGEquil, lblGLB,      lblGAlcool, lblGTanins,
                            lblProblem, lblHarmonie, lblExam,   lblGType};
    for (QLabel *l : labels_) {
        if (l) out.append(l);
    }
    return out;
}

// lblProblem is left out because eventFilter handles its presses itself.
QList<QWidget *> TastingGrid::forwarders() const
{
    return {lblExam,  imgExam,     lblVisuel,  lblVInt,   lblVNua, lblOlfactif, lblOInt,  lblOPImp,
            lblOArom, lblGustatif, lblGAlcool, lblGEquil, lblGLB,  lblGTanins,  lblGType, lblHarmonie};
}

// The order follows the places on the screen, by row and then by column, not the item numbers. The
// result depends on readOnly_, so setReadOnly has to be called before it.
QList<QWidget *> TastingGrid::tabOrder() const
{
    QList<int> items;
    for (int n = 1; n <= kItems; ++n) {
        if (picture(n)) items.append(n);
    }
    std::stable_sort(items.begin(), items.end(), [](int a, int b) {
        return std::pair(Item(a).row, Item(a).column) < std::pair(Item(b).row, Item(b).column);
    });
    QList<QWidget *> out;
    for (int n : std::as_const(items)) {
        // The problems' row: items 56 to 60.
        if (n == 56 && !readOnly_) out.append(lblProblem);
        out.append(picture(n));
    }
    return out;
}

QList<QLabel *> TastingGrid::wholeTexts() const
{
    QList<QLabel *> out = {lblExam,    lblVisuel, lblVInt,     lblVNua,    lblOlfactif, lblOInt,
                           lblOPImp,   lblOArom,  lblGustatif, lblGEquil,  lblGLB,      lblGAlcool,
                           lblGTanins, lblGType,  lblProblem,  lblHarmonie};
    for (QLabel *l : labels_) {
        if (l) out.append(l);
    }
    return out;
}

void TastingGrid::paint(int n)
{
    // The picture follows from the kind, the mark and the dimming alone, so any change to marks_
    // or dimmed_ needs a paint to be seen.
    if (QLabel *p = picture(n)) p->setPixmap(icon(Item(n).kind, marks_[n], dimmed_[std::size_t(n - 1)]));
}

// Replaces all the marks at once. Dimming and enabling are left alone; a read-only window uses
// showStored instead.
void TastingGrid::showMarks(const TastingMarks &marks)
{
    marks_ = marks;
    for (int n = 1; n <= kItems; ++n)
        paint(n);
}

void TastingGrid::clearMarks()
{
    ClearMarks(marks_);
    for (int n = 1; n <= kItems; ++n)
        paint(n);
}

// Only sets the mode: the items are enabled or disabled by clearSheet and showStored. The problems
// heading leaves the tab chain here, in step with tabOrder.
void TastingGrid::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    lblProblem->setFocusPolicy(readOnly ? Qt::NoFocus : Qt::TabFocus);
}

// Leaves every item undimmed but disabled, so that eventFilter turns down presses until showStored
// enables some. The hidden item keeps its mark.
void TastingGrid::clearSheet()
{
    for (int n = 1; n <= kItems; ++n) {
        if (Item(n).kind == ItemKind::None) continue;
        if (n != kHiddenItem) marks_[n] = false;
        dimmed_[std::size_t(n - 1)] = false;
        paint(n);
        picture(n)->setEnabled(false);
        label(n)->setEnabled(false);
    }
}

// An item is dimmed exactly when it is unmarked and enabled exactly when it is marked. With item
// 12 marked and 13 not, 12 shows plain and can be pressed, while 13 is greyed and takes no press.
void TastingGrid::showStored(const TastingMarks &marks)
{
    for (int n = 1; n <= kItems; ++n) {
        if (Item(n).kind == ItemKind::None) continue;
        marks_[n] = marks[n];
        dimmed_[std::size_t(n - 1)] = !marks[n];
        paint(n);
        picture(n)->setEnabled(marks[n]);
        label(n)->setEnabled(marks[n]);
    }
}

// A row is five items with consecutive numbers: from 51 it covers 51 to 55. All five must have
// widgets, as no null test is made.
void TastingGrid::setRowShown(QLabel *rowHeading, int first, bool shown)
{
    rowHeading->setVisible(shown);
    for (int n = first; n < first + 5; ++n) {
        picture(n)->setVisible(shown);
        label(n)->setVisible(shown);
    }
}

// Takes the whole look, so callers change a copy of look() to keep the rest. Marks are not
// touched: one on a row that gets hidden stays in marks_.
void TastingGrid::setLook(const GridLook &look)
{
    look_ = look;
    const QStringList nuance = NuanceKeys(look.nuance);
    // The words go to consecutive items from 6 on, so the third key, at index 2, words item 8. An
    // empty list leaves the texts as they are.
    for (int i = 0; i < nuance.size(); ++i)
        setItemText(6 + i, nuance.at(i));
    const QStringList tannin = TanninKeys(look.tannin);
    for (int i = 0; i < tannin.size(); ++i)
        setItemText(51 + i, tannin.at(i));
    // For Design the heading keeps whatever text it already has.
    if (look.tannin != Tannin::Design) {
        lblGTanins->setText(withColon(core::ResString(TanninHeadingKey(look.tannin))));
        refit(lblGTanins);
    }
    setRowShown(lblVNua, 6, look.nuanceShown);
    setRowShown(lblGTanins, 51, look.tanninShown);
    setRowShown(lblGType, 66, look.typeShown);
}

// Returning true ends the event here; false lets the label handle it as usual. The order of the
// tests matters: disabled labels drop out first, then the item is looked up, and the button and
// mode are judged after that. A double click arrives as a press followed by a double-click event,
// so swallowing the second makes it count as one press.
bool TastingGrid::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick) return false;
    auto *control = qobject_cast<QLabel *>(watched);
    // A disabled item takes no press.
    if (!control || !control->isEnabled()) return false;
    int item = 0;
    // Picture and text stand for the same item. The loop ends at the first match, and 0 is left
    // for a label that is no item, which only the problems heading may pass.
    for (int n = 1; n <= kItems && item == 0; ++n) {
        if (control == picture(n) || control == label(n)) item = n;
    }
    if (item == 0 && control != lblProblem) return false;
    // A double click on the grid is no double click on the background.
    if (type == QEvent::MouseButtonDblClick) return true;
    const auto *m = static_cast<QMouseEvent *>(event);
    // Read-only, the options take no press at all.
    if (readOnly_ && item != 0 && Item(item).kind == ItemKind::Option) return true;
    if (m->button() == Qt::RightButton) {
        // The background menu opens where the pointer is, in the window's coordinates.
        const QPoint at = control->mapTo(window_, m->position().toPoint());
        // The position is in pixels and Im1_MouseDown is given twips, hence the factor.
        if (frame_)
            frame_->Im1_MouseDown(m->button(), m->modifiers(), at.x() * core::kTwipsPerPixel,
                                  at.y() * core::kTwipsPerPixel);
        return true;
    }
    if (item == 0) {
        // The problems heading: no problem chosen, in the plain look, and nothing else
        // changes.
        ClearProblems(marks_);
        for (int n = 56; n <= 60; ++n) {
            dimmed_[std::size_t(n - 1)] = false;
            paint(n);
        }
        return true;
    }
    if (readOnly_) {
        // Only a ticked check item takes a press: it stays ticked.
        marks_[item] = true;
        dimmed_[std::size_t(item - 1)] = false;
        paint(item);
        return true;
    }
    const GridItem &it = Item(item);
    if (it.kind == ItemKind::Option) {
        // False means that the press changed nothing, so there is neither a repaint nor a signal.
        // Otherwise the whole group is repainted, since choosing one option can release another.
        if (!Choose(marks_, item)) return true;
        for (int n = it.groupFirst; n <= it.groupLast; ++n)
            paint(n);
    } else {
        // A check stands alone, so only its own picture needs painting.
        Toggle(marks_, item);
        paint(item);
    }
    // Reached only by a press that changed an item in an editable grid; the notes editor enables
    // Save on it.
    Q_EMIT marked();
    return true;
}

// Appends to the lists, so the model should come in empty. Each heading goes with its object name,
// by which it can be told apart whatever its text.
void TastingGrid::fillModel(SheetModel &model) const
{
    for (QLabel *h : {lblVisuel, lblVInt, lblVNua, lblOlfactif, lblOInt, lblOPImp, lblOArom, lblGustatif,
                      lblGEquil, lblGLB, lblGAlcool, lblGTanins, lblGType, lblProblem, lblHarmonie})
        model.headings.append({h->objectName(), h->text()});
    model.examHeading = lblExam->text();
    for (int n = 1; n <= kItems; ++n) {
        // These two never reach the printed sheet. Every other number must have a label, as its
        // text is read without a test.
        if (n == kHiddenItem || n == kUnshownItem) continue;
        // isHidden tells whether the label itself was hidden by setRowShown; isVisible would also
        // be false whenever the window is not on screen. Items of hidden rows are passed on,
        // flagged as not shown.
        model.items.append({n, Item(n).kind, label(n)->text(), marks_[n], !label(n)->isHidden()});
    }
    // Derived from the tannin wording in force, not from the wine's record, so the look must be
    // set before the model is filled.
    model.sparkling = look_.tannin == Tannin::Sparkling;
}

void PrintSheet(const SheetModel &model)
{
    const QString print = QStringLiteral("PrintDegSheet");
    if (mainwin::hasWindow(print))
        mainwin::openWindow(print, model);
    else
        mainwin::showChosenWindow(print); // tells that it is not available yet
}

} // namespace tasting
