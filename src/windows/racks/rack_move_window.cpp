/*
 * Shows two racks and lets the user drag bottles between their cells, or, when both plans do not
 * fit the screen, mark bottles of the left rack to be freed. The left rack lives in the
 * program-wide RngLayout, RngRows and RngCellTexts, the right one in the window's own copy, and
 * loadSides() fills both. Mouse and drag events of the two plans arrive through eventFilter(),
 * which passes them to hover(), press(), dragOver() and drop(). A drop is saved at once, noted in
 * RngMoves and followed by a reload of both racks; marks wait in two hidden lists until
 * btnValider_Click(). Closing goes through queryUnload(), which offers the coupons.
 */
#include "windows/racks/rack_move_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/db/rack_view.h"
#include "data/db/racks.h"
#include "data/racks/rack_models.h"
#include "data/racks/rack_move_save.h"
#include "data/racks/rack_moves.h"
#include "data/racks/rack_occupancy.h"
#include "data/racks/rack_plan_layout.h"
#include "data/stock/rekey_lists.h"
#include "data/stock/rekey_state.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "ui/racks/rack_plan_painter.h"
#include "windows/racks/rack_plan_view.h"
#include "windows/racks/rack_plan_window.h"
#include "windows/racks/rack_window_parts.h"
#include "windows/racks/rack_window_place.h"
#include "windows/table/window_table.h"

#include <QDrag>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <stdexcept>

namespace racks {

namespace {

// The plain window and its fixed-model twin "FmirlZ21" share the texts of this section.
const QString kSection = QStringLiteral("FmirlZ2");
// The state given to a cell marked for freeing; its former colour waits in lstCoul.
constexpr qint32 kMarkedCell = 0xFFFFFF;

// The legend: red, white, rosé, other wines, in progress, free.
constexpr qint32 kLegendColours[6] = {kRedWine, kWhiteWine, kRoseWine, kOtherWine, kPickedCell, kFreePlace};
// Paired by index with kLegendColours, so the two arrays must keep the same order.
constexpr const char *kLegendKeys[6] = {"1276lab", "1278lab", "1280lab", "1282lab", "1284lab", "1286lab"};

QLabel *legendDisc(QWidget *parent, qint32 colour)
{
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(Qt::black);
    g.setBrush(WindowsColour(colour));
    g.drawEllipse(1, 1, 11, 11);
    auto *l = new QLabel(parent);
    l->setPixmap(p);
    return l;
}

// Judges the pixel colour read from the plan, not the cell's Colour field; two shades count as
// free.
bool isFree(const QString &colour)
{
    return colour == u"FF00" || colour == u"7F00";
}

} // namespace

// False, with nothing shown, when both racks are fixed models. True says that the window was asked
// for, not that a bottle moved.
bool ShowMoveWindow(const QString &from, const QString &to)
{
    const bool fixedFrom = IsFixedModel(stock::RekeyRackModel(core::CurCli, from));
    const bool fixedTo = IsFixedModel(stock::RekeyRackModel(core::CurCli, to));
    if (fixedFrom && fixedTo) return false;
    // The window that shows a fixed model draws it on the left.
    stock::RngNomG = fixedTo ? to : from;
    // From a plain rack A to a fixed rack B, B goes left and A right. The swap costs nothing,
    // since drop() takes moves in either direction.
    stock::RngNomD = fixedTo ? from : to;
    mainwin::showChosenWindow(fixedFrom || fixedTo ? QStringLiteral("FmirlZ21") : QStringLiteral("FmirlZ2"));
    return true;
}

FmirlZ2::FmirlZ2(bool fixedModel, QWidget *parent) : QDialog(parent), fixed_(fixedModel)
{
    setObjectName(fixedModel ? QStringLiteral("FmirlZ21") : QStringLiteral("FmirlZ2"));
    core::FormCode = fixedModel ? QStringLiteral("Z21") : QStringLiteral("Z2");
    core::ErrStep = QStringLiteral("Déplacement Rangements");
    core::HelpCtx = 1250;
    core::MsgTitle.clear();
    // drop() adds to this list and the coupons are made from it at closing, so the moves of an
    // earlier window must not stay in it.
    RngMoves.clear();
    frame::FrameSpec spec = fixedModel ? frame::FrameSpec::fixedWindow(28800, 16200)
                                       : frame::FrameSpec::fixedWindow(10980, 10290);
    spec.ClosingHelpContext = fixedModel ? 1008 : 1006;
    frame_ = new frame::Frame(this, spec);

    lblTitre = RackLabel(this, "lblTitre");
    lblNum = RackLabel(this, "lblNum");
    lblFormName = RackLabel(this, "lblFormName");
    lblPosG = RackLabel(this, "lblPosG");
    lblAdrG = RackLabel(this, "lblAdrG");
    lblNbBtlG = RackLabel(this, "lblNbBtlG");
    lblPosD = RackLabel(this, "lblPosD");
    lblAdrD = RackLabel(this, "lblAdrD");
    lblNbBtlD = RackLabel(this, "lblNbBtlD");
    StyleHeading(lblTitre);
    StyleAddress(lblAdrG);
    StyleAddress(lblAdrD);
    StyleCompartment(lblNum, fixedModel);
    pcbG = new RackPlanView;
    pcbG->setObjectName(QStringLiteral("pcbG"));
    pcbD = new RackPlanView;
    pcbD->setObjectName(QStringLiteral("pcbD"));
    scrollG_ = PlanScroll(this, pcbG);
    scrollD_ = PlanScroll(this, pcbD);
    btnValider = RackButton(this, "btnValider");
    btnFermer = RackButton(this, "btnFermer");
    // These hidden lists hold the marks of single-plan mode: the cell's address here, its former
    // colour at the same index of lstCoul.
    lstDepl = new QListWidget(this);
    lstDepl->setObjectName(QStringLiteral("lstDepl"));
    lstDepl->hide();
    lstCoul = new QListWidget(this);
    lstCoul->setObjectName(QStringLiteral("lstCoul"));
    lstCoul->hide();

    frmLegende = new QGroupBox(this);
    frmLegende->setObjectName(QStringLiteral("frmLegende"));
    frmLegende->setTitle(text("0704lab").trimmed());
    auto *legend = new QHBoxLayout(frmLegende);
    for (int i = 0; i < 6; ++i) {
        // Names run with the index: i = 2 gives "imgC" and "lblLegC".
        const QChar letter(u'A' + i);
        QLabel *img = legendDisc(frmLegende, kLegendColours[i]);
        img->setObjectName(QStringLiteral("img") + letter);
        QLabel *lbl = RackLabel(frmLegende, "");
        lbl->setObjectName(QStringLiteral("lblLeg") + letter);
        lbl->setText(text(kLegendKeys[i]));
        legend->addWidget(img);
        legend->addWidget(lbl);
        legend->addSpacing(8);
    }
    legend->addStretch();

    setWindowTitle(RackCaption());
    lblPosG->setText(text("1182lab") + QStringLiteral(" :"));
    lblPosD->setText(lblPosG->text());
    btnFermer->setText(core::SharedText(QStringLiteral("MMirl20090btn")));
    btnValider->setText(core::SharedText(QStringLiteral("MMirl20150btn")));
    // Shown again by placeWindow() in single-plan mode; drags are saved as they happen and need no
    // validation.
    btnValider->hide();

    auto sideBox = [](QScrollArea *scroll, QLabel *pos, QLabel *adr, QLabel *count) {
        auto *box = new QVBoxLayout;
        box->addWidget(scroll, 1);
        auto *line = new QHBoxLayout;
        line->addWidget(pos);
        line->addWidget(adr);
        line->addWidget(count);
        line->addStretch();
        box->addLayout(line);
        return box;
    };
    auto *top = new QHBoxLayout;
    top->addWidget(lblTitre, 1);
    top->addWidget(lblNum);
    // A fixed model has the other plan below it, two plain grids stand side by side. The cast
    // gives both branches of the condition a common type.
    QBoxLayout *plans = fixedModel ? static_cast<QBoxLayout *>(new QVBoxLayout) : new QHBoxLayout;
    plans->addLayout(sideBox(scrollG_, lblPosG, lblAdrG, lblNbBtlG), 1);
    // Under a fixed model the plain grid takes only the height it needs.
    plans->addLayout(sideBox(scrollD_, lblPosD, lblAdrD, lblNbBtlD), fixedModel ? 0 : 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(lblFormName);
    bottom->addWidget(frmLegende, 1);
    bottom->addWidget(btnValider);
    bottom->addWidget(btnFermer);
    auto *all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addLayout(plans, 1);
    all->addLayout(bottom);

    for (RackPlanView *p : {pcbG, pcbD}) {
        p->setAcceptDrops(true);
        // The window handles the mouse and drag events of both plans in its eventFilter().
        p->installEventFilter(this);
    }
    connect(btnFermer, &QPushButton::clicked, this, &FmirlZ2::reject);
    connect(btnValider, &QPushButton::clicked, this, &FmirlZ2::btnValider_Click);
    // finished follows both accept() and reject(), so the closing work runs whichever button ends
    // the dialog.
    connect(this, &QDialog::finished, this, &FmirlZ2::queryUnload);

    // loadSides() looks the racks up by these names, so they are set before it runs.
    left_.rack.Nom = stock::RngNomG;
    right_.rack.Nom = stock::RngNomD;
    if (!loadSides()) return;
    if (fixed_) {
        // RngLayout describes the left rack here because loadSides() loads that one last. An
        // unknown model or an unreadable wall file ends the construction before loaded_ is set.
        const FixedModel *model = FixedModelOf(RngLayout.Model);
        const auto walls = model ? ReadWallFile(core::AppDir + QLatin1String(model->wallFile)) : std::nullopt;
        if (!walls) {
            tell("1194mes");
            return;
        }
        walls_ = *walls;
    }
    lblTitre->setText(right_.layout.Name.trimmed() + QStringLiteral(" <--> ") + RngLayout.Name.trimmed());
    // Drawn before placeWindow(), which measures the plans to choose the window's size and whether
    // both fit.
    drawSides();
    placeWindow();
    frame_->load();
    frame_->State.Name = objectName();
    loaded_ = true;
}

QString FmirlZ2::text(const char *key) const
{
    return RackText(kSection, QLatin1String(key));
}

void FmirlZ2::tell(const char *key)
{
    core::MsgTitle = text(fixed_ ? "0562mes" : "0562tit");
    core::ShowMsg(text(key), core::msg::Information);
}

bool FmirlZ2::loadSides()
{
    // The right rack first, kept in the window's copy; the left one stays the rack in hand.
    for (int side : {1, 0}) {
        Side &s = side == 0 ? left_ : right_;
        // A working copy: the side takes the new record once its load has succeeded.
        db::RngRow rack = s.rack;
        const QString file = RackWorkFile();
        db::RngFindNom(rack, true);
        const RackLoad load = db::RngTmpPath.isEmpty()
                                  ? RackLoad::Unreadable
                                  : LoadRackInHand(file, rack, true, QStringLiteral("FmirlZ"), nullptr);
        if (load != RackLoad::Loaded) {
            tell("1194mes");
            return false;
        }
        s.rack = rack;
        // RngViewState is program-wide and describes the rack just loaded, so the count is taken
        // before the next pass.
        s.bottles = db::RngViewState.RowCount;
        if (side == 1) {
            // The next pass loads the left rack over these program-wide tables, so the right
            // rack's must be copied now.
            right_.layout = RngLayout;
            right_.rows = RngRows;
            right_.texts = RngCellTexts;
            pitchStaggered_ = RngLayout.Staggered;
        } else {
            left_.layout = RngLayout;
            left_.texts = RngCellTexts;
            // The program-wide rack record is set to the left rack, in step with the tables left
            // in memory.
            db::Rng = rack;
        }
    }
    return true;
}

// Drawing and pointer lookups both use this header; if they differed, the pointer would name
// another cell than the one drawn beneath it.
RngLayoutHeader FmirlZ2::drawnHeader(int side) const
{
    // One row pitch for both plans, the right rack's; a plan keeps its own row offsets. A
    // fixed model keeps its own pitch, on which its walls and compartments stand.
    RngLayoutHeader h = header(side);
    if (fixed_ && side == 0) return h;
    // Tests the rack's own Staggered before the next line replaces it. With 0 on the left and 1 on
    // the right, the left plan is drawn with HeadToTail "0" and Staggered 1.
    if (h.Staggered != 1) h.HeadToTail = QStringLiteral("0");
    h.Staggered = pitchStaggered_;
    return h;
}

void FmirlZ2::drawSides()
{
    drawSide(0);
    if (!SinglePlanMode) drawSide(1);
}

void FmirlZ2::drawSide(int side)
{
    QVector<RngLayoutRow> &r = rows(side);
    PlanStyle style;
    style.background = 0xC0C0C0;
    // Offsets and labels come from the rack's own header, not from the drawn one made below.
    style.wallOffset = ApplyRowOffsets(header(side), r);
    RelabelPlanRows(header(side), r);
    if (fixed_ && side == 0) {
        style.kind = PlanStyle::Kind::FixedPlan;
        style.walls = walls_;
    }
    const RngLayoutHeader drawn = drawnHeader(side);
    panel(side)->showPlan(drawn, r, RackWindowPlanSize(drawn, r), style,
                          ColumnHeadings(header(side), r, false));
    // The plan sits in a scroll area, so its size has to follow the drawing for the scroll bars to
    // cover it.
    panel(side)->resize(panel(side)->sizeHint());
    // Caps the lower plan at its own height plus two frame edges and a scroll bar: a plan of 200
    // pixels with an edge of 1 and a bar of 17 gets at most 219.
    if (fixed_ && side == 1)
        scrollD_->setMaximumHeight(pcbD->sizeHint().height() + 2 * scrollD_->frameWidth() +
                                   scrollD_->horizontalScrollBar()->sizeHint().height());
    // The first character of this text gives way to the bottle count: with 37 bottles the label
    // reads "37" followed by the text from its second character on.
    const QString places = RackPlacesText(CountPlaces(r), kSection, core::LangName);
    const int bottles = side == 0 ? left_.bottles : right_.bottles;
    (side == 0 ? lblNbBtlG : lblNbBtlD)->setText(QString::number(bottles) + places.mid(1));
    // An empty address means that no cell is pointed at, which press() relies on; after a redraw
    // the old one may no longer hold.
    address(side)->clear();
}

void FmirlZ2::placeWindow()
{
    RackPlaceRules rules;
    rules.keys = fixed_ ? kSection + u'1' : kSection;
    QSize plans = PlanTwips(pcbG);
    if (fixed_) {
        rules.fixedModel = true;
        rules.leastWidth = 28800;
        rules.leastHeight = 16200;
        rules.heightFromLayout = true;
        rules.model = RngLayout.Model;
    } else {
        rules.leastWidth = 10980;
        rules.leastHeight = 10290;
        rules.roomOverPlan = 3720;
        rules.centreFirstOpening = true;
        const QSize right = PlanTwips(pcbD);
        const QScreen *screen = QGuiApplication::primaryScreen();
        // Both widths must be in twips to be compared. Without a screen the width is 0, and both
        // plans are kept.
        const int screenTwips = screen ? screen->availableGeometry().width() * kTwipsPerPixel : 0;
        // Plans of 16000 and 14000 twips need 30000, so a screen of 28800 leads to single-plan
        // mode.
        if (screenTwips > 0 && screenTwips < plans.width() + right.width()) {
            // Both plans do not fit side by side: the left one alone, its bottles to free.
            core::MsgTitle = text("0562tit");
            core::ShowMsg(text("1342mes") + QStringLiteral("\r\n") + text("1344mes"), core::msg::Information);
            // From here on drawSides() leaves the right plan out, and press() marks cells instead
            // of starting drags.
            SinglePlanMode = true;
            scrollD_->hide();
            lblPosD->hide();
            lblAdrD->hide();
            lblNbBtlD->hide();
            btnValider->show();
        } else {
            // Side by side, widths add up and the taller plan sets the height: 8000 x 5000 and
            // 6000 x 7000 give 14000 x 7000.
            plans = QSize(plans.width() + right.width(), qMax(plans.height(), right.height()));
        }
    }
    place_ = new RackWindowPlace(this, rules);
    place_->load(plans);
}

// Returns a reference, to a static empty string when the row or cell is out of range. A text found
// lies in the tables that loadSides() replaces, so the reference must not be kept across a reload.
const QString &FmirlZ2::cellText(int side, int row, int cell) const
{
    static const QString none;
    const QVector<QVector<QString>> &t = side == 0 ? RngCellTexts : right_.texts;
    if (row < 0 || row >= t.size() || cell < 0 || cell >= t[row].size()) return none;
    return t[row][cell];
}

void FmirlZ2::showCompartment(int side, const QPoint &at)
{
    // Compartments belong to the fixed model, which is on the left.
    if (!fixed_ || side != 0) return;
    const QPoint p = pcbG->toPlan(at);
    ShowCompartmentCode(lblNum, RngLayout.Model, p.x(), p.y());
}

// Finds the cell under the pointer and keeps it in the side's srcRow and srcCol for press(). Off a
// cell these keep their old values, so they may be used only while the address label is filled.
void FmirlZ2::hover(int side, const QPoint &at)
{
    showCompartment(side, at);
    int row = 0, cell = 0;
    QString colour;
    Side &s = side == 0 ? left_ : right_;
    if (!PlanCellAt(panel(side), drawnHeader(side), rows(side), at, HoverColours(side == 0), &row, &cell,
                    &colour)) {
        address(side)->clear();
        panel(side)->setToolTip(QString());
        return;
    }
    s.srcRow = row;
    s.srcCol = cell;
    // Row label "A 1" with cell index 4 reads "A1, 5": blanks are removed and places count from 1.
    address(side)->setText(QString(rows(side)[row].Label.str()).remove(u' ') + QStringLiteral(", ") +
                           QString::number(cell + 1));
    panel(side)->setToolTip(isFree(colour) ? text("0318tip") : cellText(side, row, cell));
}

void FmirlZ2::press(int side, const QPoint &at, Qt::MouseButton button)
{
    // Refreshes the address and source cell for the exact point pressed, whatever the last mouse
    // move left there.
    hover(side, at);
    if (address(side)->text().trimmed().isEmpty()) return;
    Side &s = side == 0 ? left_ : right_;
    // A reference into the rows being drawn: a colour written through it shows at the next
    // drawSide().
    RngLayoutCell &c = rows(side)[s.srcRow].Cells[s.srcCol];
    if (SinglePlanMode && side == 0) {
        if (button == Qt::LeftButton) {
            const QString colour = pcbG->colourAt(pcbG->toPlan(at).x(), pcbG->toPlan(at).y());
            if (c.Colour == kFreePlace || c.Colour == kMarkedCell || isFree(colour)) return;
            lstDepl->addItem(lblAdrG->text());
            // The former colour must be saved before the next line overwrites it; the other button
            // restores it from here.
            lstCoul->addItem(QString::number(c.Colour));
            c.Colour = kMarkedCell;
        } else {
            const auto found = lstDepl->findItems(lblAdrG->text(), Qt::MatchExactly);
            if (found.isEmpty() || c.Colour != kMarkedCell) return;
            // One index serves both lists: unmarking the second address restores the second colour
            // and removes both entries, so the lists stay in step.
            const int i = lstDepl->row(found.first());
            c.Colour = lstCoul->item(i)->text().toInt();
            // takeItem() hands the item over to the caller, who has to delete it.
            delete lstDepl->takeItem(i);
            delete lstCoul->takeItem(i);
        }
        drawSide(0);
        return;
    }
    if (!MayMoveBottles()) return;
    auto *drag = new QDrag(panel(side));
    // The drag carries side, row and cell index, from which drop() finds the source again.
    drag->setMimeData(CellMimeData({side, s.srcRow, s.srcCol}));
    const QPixmap picture = BottlePicture(ColourText(c.Colour));
    drag->setPixmap(picture);
    drag->setHotSpot(QPoint(picture.width() / 2, picture.height() / 2));
    ExecCellDrag(drag);
}

bool FmirlZ2::eventFilter(QObject *watched, QEvent *event)
{
    const int side = watched == pcbG ? 0 : watched == pcbD ? 1 : -1;
    // Events that come while the window is still being built, or after a failed load, go to the
    // base class, as there are no usable plans to look in.
    if (side < 0 || !loaded_) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        hover(side, static_cast<QMouseEvent *>(event)->position().toPoint());
        // False lets the plan handle the move as well; the cases that return true end the event
        // here.
        return false;
    case QEvent::MouseButtonPress: {
        auto *e = static_cast<QMouseEvent *>(event);
        core::MsgTitle.clear();
        core::Handle(objectName(),
                     side == 0 ? QStringLiteral("pcbG_MouseDown") : QStringLiteral("pcbD_MouseDown"),
                     [&] { press(side, e->position().toPoint(), e->button()); });
        return true;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *e = static_cast<QDragMoveEvent *>(event);
        DraggedCell from;
        int row = 0, cell = 0;
        QString colour;
        const bool ours = CellOfMimeData(e->mimeData(), &from);
        const bool onCell = ours && dragOver(side, e->position().toPoint(), &row, &cell, &colour);
        // The starting cell is accepted too, so the pointer does not show a refusal as the drag
        // begins; drop() does nothing there, as the cell is not free.
        const bool origin = onCell && from.side == side && from.row == row && from.cell == cell;
        // Entering is accepted even off a cell, since Qt sends no further move events to a widget
        // that refused the enter. The moves then decide cell by cell.
        if (event->type() == QEvent::DragEnter && ours)
            e->acceptProposedAction();
        else if (onCell && (isFree(colour) || origin))
            e->acceptProposedAction();
        else
            e->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *e = static_cast<QDropEvent *>(event);
        drop(side, e->position().toPoint(), e->mimeData());
        e->acceptProposedAction();
        return true;
    }
    default:
        return false;
    }
}

// Like hover(), names the cell under the pointer, but leaves srcRow and srcCol alone. `row`,
// `cell` and `colour` are to be used only when it returns true.
bool FmirlZ2::dragOver(int side, const QPoint &at, int *row, int *cell, QString *colour)
{
    const bool onCell =
        PlanCellAt(panel(side), drawnHeader(side), rows(side), at, DragColours(), row, cell, colour);
    if (!onCell) {
        address(side)->clear();
        panel(side)->setToolTip(QString());
    } else {
        address(side)->setText(QString(rows(side)[*row].Label.str()).remove(u' ') + QStringLiteral(", ") +
                               QString::number(*cell + 1));
        panel(side)->setToolTip(isFree(*colour) ? text("0318tip") : cellText(side, *row, *cell));
    }
    showCompartment(side, at);
    return onCell;
}

void FmirlZ2::drop(int side, const QPoint &at, const QMimeData *mime)
{
    core::MsgTitle.clear();
    DraggedCell from;
    int row = 0, cell = 0;
    QString colour;
    if (!CellOfMimeData(mime, &from) || !MayMoveBottles()) return;
    // The cell is looked up again at the point of release, and a cell that is not free ends the
    // drop without a message.
    if (!dragOver(side, at, &row, &cell, &colour) || !isFree(colour)) return;
    // The indexes come from the drag data and are checked before they are used; side comes first
    // because rows() depends on it, then row, then cell.
    if (from.side < 0 || from.side > 1 || from.row < 0 || from.row >= rows(from.side).size() ||
        from.cell < 0 || from.cell >= rows(from.side)[from.row].Cells.size())
        return;
    const Side &source = from.side == 0 ? left_ : right_;
    const Side &target = side == 0 ? left_ : right_;
    CellMoveDraft draft;
    draft.fromRack = source.rack.Rng_Id;
    draft.fromLig = QString(rows(from.side)[from.row].Label.str()).remove(u' ');
    draft.fromCol = QString::number(rows(from.side)[from.row].Cells[from.cell].ColIndex + 1);
    draft.toRack = target.rack.Rng_Id;
    draft.toLig = QString(rows(side)[row].Label.str()).remove(u' ');
    draft.toCol = QString::number(cell + 1);
    draft.place = target.rack.Nom.trimmed();
    CellMoveResult result;
    // A failed save ends here: no move is noted for the coupons and the plans stay as they are.
    if (!core::HandleSave(objectName(),
                          side == 0 ? QStringLiteral("pcbG_DragDrop") : QStringLiteral("pcbD_DragDrop"),
                          [&] { result = SaveCellMove(draft); }))
        return;
    if (result.outcome == CellMoveOutcome::NoBottle) {
        tell("1202mes");
        return;
    }
    // A saved move from "A, 3" to "C, 7" is noted with both rack names and its stock line, for the
    // coupons at closing.
    if (result.outcome == CellMoveOutcome::Moved)
        RngMoves.append({source.rack.Nom.trimmed(), draft.fromLig, draft.fromCol, target.rack.Nom.trimmed(),
                         draft.toLig, draft.toCol, result.line});
    else
        tell("1204mes"); // a stale plan: shown again as the data file holds the racks
    const bool shown = core::Handle(
        objectName(), QStringLiteral("DragDrop"),
        [&] {
            // loadSides() reports failure by returning false; the exception makes Handle() see it
            // as a fault, so `shown` becomes false.
            if (!loadSides()) throw std::runtime_error("rack not loaded");
            drawSides();
        },
        core::OnError::Log);
    // Tells the user that the plans could not be shown again after a saved move; in the stale case
    // a message has already been given.
    if (!shown && result.outcome == CellMoveOutcome::Moved) tell("1206mes");
}

void FmirlZ2::btnValider_Click()
{
    core::MsgTitle.clear();
    // Without a mark there is nothing to free, and the window stays open after the message.
    if (lstDepl->count() == 0) {
        tell("1350mes");
        return;
    }
    QStringList cells;
    for (int i = 0; i < lstDepl->count(); ++i)
        cells << lstDepl->item(i)->text();
    QString missing;
    // A failed save leaves the window open with its marks, so the user can try again.
    if (!core::HandleSave(objectName(), QStringLiteral("btnValider_Click"),
                          [&] { missing = SaveFreedCells(left_.rack.Rng_Id, cells); }))
        return;
    // A non-empty answer counts as a refusal: the message is shown and the dialog is not accepted.
    if (!missing.isEmpty()) {
        tell("1134mes");
        return;
    }
    accept();
}

void FmirlZ2::queryUnload()
{
    core::MsgTitle.clear();
    // Offered from the moves gathered since the window opened, with both rack names, as a move may
    // have crossed from one rack to the other.
    OfferMoveCoupons(kSection, MovesWithin::TwoRacks);
    // Two separate guards, so that a work file that cannot be deleted does not keep the view from
    // being closed.
    core::IgnoreErrors([] { QFile::remove(RackWorkFile()); });
    core::IgnoreErrors([] { db::RngViewClose(); });
}

} // namespace racks
