/*
 * Common base of the windows where cells are picked on a rack plan. A derived constructor passes a
 * RackCellWindowKind, calls loadRack, stops if loaded() is false, recolours cells in RngRows and
 * calls draw again. Pointer moves set PointedRow, PointedCell and the address label; a press
 * refreshes them and calls the derived cellPressed, which uses pickPointed and givePointedBack.
 * Cell colours in RngRows hold the state of the picking, and the pick list holds its order.
 * queryUnload cleans up when the dialog finishes.
 */
#include "windows/racks/rack_cell_window.h"

#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/texts.h"
#include "data/db/rack_view.h"
#include "data/db/racks.h"
#include "data/db/stock_records.h"
#include "data/racks/rack_model_files.h"
#include "data/racks/rack_models.h"
#include "data/racks/rack_occupancy.h"
#include "data/racks/rack_plan_layout.h"
#include "ui/frame/frame.h"
#include "ui/frame/window_geometry.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/racks/rack_plan_view.h"
#include "windows/racks/rack_window_parts.h"

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace racks {

namespace {

// The legend: red, white, rosé, other wines, picked, free.
constexpr qint32 kLegendColours[6] = {kRedWine, kWhiteWine, kRoseWine, kOtherWine, kPickedCell, kFreePlace};
// Runs parallel to kLegendColours: entry i is the text for colour i, so both must change together,
// along with the loop in the constructor that counts to 6.
constexpr const char *kLegendKeys[6] = {"1276lab", "1278lab", "1280lab", "1282lab", "1284lab", "1286lab"};

// The colours of the cells and their head-to-tail dots that the pointing recognises (white:
// a cell picked in the exit and free-cells windows).
const QStringList &cellColours()
{
    // Compared as exact text: hexadecimal in capitals without leading zeros, so "FF00" matches and
    // "00FF00" would not.
    static const QStringList colours = {
        QStringLiteral("FF"),     QStringLiteral("FF00"),   QStringLiteral("FFFF"),
        QStringLiteral("FF00FF"), QStringLiteral("FF0000"), QStringLiteral("808080"),
        QStringLiteral("FFFFFF"), QStringLiteral("7F"),     QStringLiteral("7F00"),
        QStringLiteral("7F7F"),   QStringLiteral("7F007F"), QStringLiteral("7F0000"),
        QStringLiteral("404040")};
    return colours;
}

QPixmap legendDisc(qint32 colour)
{
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setPen(Qt::black);
    g.setBrush(WindowsColour(colour));
    g.drawEllipse(1, 1, 11, 11);
    return p;
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The
// result is an int, so a caller that divides it by an int pitch drops the remainder.
int roundEvenInt(double v)
{
    return int(std::nearbyint(v));
}

} // namespace

// Settings shared by windows whose fixed-model variant adds "1" to the section: "FmirlZ4" becomes
// "FmirlZ41". fixedHeight is used only when fixed is true and roomOverPlan only when it is false.
// Caption, error step and help numbers are left for the caller to fill in.
RackCellWindowKind SectionWindowKind(const QString &section, bool fixed, qint32 roomOverPlan,
                                     qint32 fixedHeight)
{
    RackCellWindowKind k;
    k.name = fixed ? section + u'1' : section;
    k.section = section;
    k.nameText = k.name;
    k.fixedModel = fixed;
    k.planFontSize = 9;
    if (fixed) {
        k.place.keys = section + u'1';
        k.place.fixedModel = true;
        k.place.leastWidth = 28800;
        k.place.leastHeight = fixedHeight;
    } else {
        k.place.keys = section;
        k.place.leastHeight = 10320;
        k.place.roomOverPlan = roomOverPlan;
        k.place.centreFirstOpening = true;
        k.place.keepSavedHeight = false;
    }
    return k;
}

// Builds the widgets and connections but loads no rack; that is left to loadRack, which the
// derived class calls once its own list and buttons are ready. The kind parameter has been moved
// from, so the body must read kind_.
RackCellWindow::RackCellWindow(RackCellWindowKind kind, QWidget *parent)
    : QDialog(parent), kind_(std::move(kind))
{
    setObjectName(kind_.name);
    if (!kind_.formCode.isEmpty()) core::FormCode = kind_.formCode;
    core::ErrStep = kind_.errStep;
    core::HelpCtx = kind_.helpAtLoad;
    frame::FrameSpec spec = frame::FrameSpec::fixedWindow(kind_.place.leastWidth, kind_.place.leastHeight);
    spec.ClosingHelpContext = kind_.helpAtClose;
    frame_ = new frame::Frame(this, spec);

    lblTitre = RackLabel(this, "lblTitre");
    lblPos = RackLabel(this, "lblPos");
    lblAdr = RackLabel(this, "lblAdr");
    lblNbBtl = RackLabel(this, "lblNbBtl");
    lblNum = RackLabel(this, "lblNum");
    lblFormName = RackLabel(this, "lblFormName");
    pcbRng = new RackPlanView;
    if (kind_.planFontSize > 0) {
        QFont f = pcbRng->font();
        f.setPointSize(kind_.planFontSize);
        pcbRng->setFont(f);
    }
    scroll = PlanScroll(this, pcbRng);
    // The plan is worked by keyboard too: it holds the focus at the opening and Tab stops on
    // it rather than on its box.
    pcbRng->useCellCursor();
    scroll->setFocusPolicy(Qt::NoFocus);
    btnValider = RackButton(this, "btnValider");
    btnAnnuler = RackButton(this, "btnAnnuler");
    StyleHeading(lblTitre);
    StyleAddress(lblAdr);
    StyleCompartment(lblNum, kind_.fixedModel);

    frmLegende = new QGroupBox(this);
    frmLegende->setObjectName(QStringLiteral("frmLegende"));
    auto *legend = new QHBoxLayout(frmLegende);
    for (int i = 0; i < 6; ++i) {
        // Gives the letters A to F for i from 0 to 5, hence object names from imgLegA to imgLegF.
        const QChar letter(u'A' + i);
        imgLeg[i] = RackLabel(frmLegende, "");
        imgLeg[i]->setObjectName(QStringLiteral("imgLeg") + letter);
        imgLeg[i]->setPixmap(legendDisc(kLegendColours[i]));
        lblLeg[i] = RackLabel(frmLegende, "");
        lblLeg[i]->setObjectName(QStringLiteral("lblLeg") + letter);
        lblLeg[i]->setText(text(kLegendKeys[i]));
        legend->addWidget(imgLeg[i]);
        legend->addWidget(lblLeg[i]);
        legend->addSpacing(8);
    }
    legend->addStretch();

    // Texts shared by every rack cell window.
    setWindowTitle(RackCaption(kind_.captionKey.isEmpty() ? QString() : core::ResString(kind_.captionKey)));
    lblPos->setText(text("1182lab") + QStringLiteral(" :"));
    btnValider->setText(core::SharedText(QStringLiteral("MMirl20150btn")));
    btnAnnuler->setText(text("0302btn"));
    frmLegende->setTitle(text("0704lab").trimmed());

    auto *top = new QHBoxLayout;
    top->addWidget(lblTitre, 1);
    top->addWidget(lblNum);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(lblFormName);
    bottom->addWidget(lblPos);
    bottom->addWidget(lblAdr);
    bottom->addWidget(lblNbBtl);
    bottom->addStretch();
    bottom->addWidget(btnValider);
    bottom->addWidget(btnAnnuler);
    auto *all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(scroll, 1);
    all->addWidget(frmLegende);
    all->addLayout(bottom);

    connect(pcbRng, &RackPlanView::moved, this, &RackCellWindow::pcbRng_MouseMove);
    connect(pcbRng, &RackPlanView::pressed, this, &RackCellWindow::pcbRng_MouseDown);
    // QDialog emits finished after accept and after reject alike, so the clean-up covers both ways
    // out.
    connect(this, &QDialog::finished, this, &RackCellWindow::queryUnload);
}

// Looks the text up under the section, not the window name, so the plain and fixed variants share
// one set.
QString RackCellWindow::text(const char *key) const
{
    return RackText(kind_.section, QLatin1String(key));
}

// The title is set before each message because pcbRng_MouseDown clears it at every press.
void RackCellWindow::tell(const char *key, bool beep, const QString &after)
{
    if (beep) QApplication::beep();
    core::MsgTitle = text(kind_.fixedModel ? "0562mes" : "0562tit");
    core::ShowMsg(text(key) + after, core::msg::Information);
}

// On success the plan is drawn, the window is placed and loaded_ becomes true. On failure the user
// is told, the work file is removed and loaded_ stays false, which the derived constructor must
// check before it touches RngRows.
void RackCellWindow::loadRack()
{
    QSize plan;
    const RackLoad load =
        LoadRackInHand(RackWorkFile(), db::Rng, kind_.fixedModel && !kind_.plainWords, kind_.section, &plan);
    // A plain grid needs no walls and goes on with an empty list. For a fixed model, having no
    // value here, as when the model is unknown, counts as a failed load.
    std::optional<QVector<ModelWall>> walls;
    if (load == RackLoad::Loaded && kind_.fixedModel) {
        const FixedModel *model = FixedModelOf(RngLayout.Model);
        if (model) walls = ReadWallFile(core::AppDir + QLatin1String(model->wallFile));
    }
    if (load != RackLoad::Loaded || (kind_.fixedModel && !walls)) {
        // The rack cannot be shown: told, and the window closes as a cancel.
        core::MsgTitle = text(kind_.fixedModel ? "0562mes" : "0562tit");
        core::ShowMsg(text("1194mes"), core::msg::Information, text("0562tit"));
        QFile::remove(RackWorkFile());
        if (kind_.closesRackView) db::RngViewClose();
        return;
    }
    walls_ = walls.value_or(QVector<ModelWall>());
    planTwips_ = plan;
    lblTitre->setText(core::SharedText(QStringLiteral("MMirl21388tit")) + QStringLiteral(" : ") +
                      RngLayout.Name.trimmed());
    // Must come before place_->load: draw resizes pcbRng to its plan, and the placing takes its
    // measure from that widget.
    draw();
    RackPlaceRules rules = kind_.place;
    rules.model = RngLayout.Model;
    place_ = new RackWindowPlace(this, rules);
    place_->load(PlanTwips(pcbRng));
    frame_->load();
    frame_->State.Name = kind_.nameText;
    // Set last, since pcbRng_MouseMove ignores the pointer until then.
    loaded_ = true;
    pcbRng->setFocus();
}

// Redraws the whole plan from RngRows and is called after every change of a cell's colour. The row
// offsets and labels are brought up to date before showPlan reads them. Pointing depends on the
// same offsets, and addresses on the same labels.
void RackCellWindow::draw()
{
    PlanStyle style;
    style.background = 0xC0C0C0;
    style.wallOffset = ApplyRowOffsets(RngLayout, RngRows);
    RelabelPlanRows(RngLayout, RngRows);
    if (kind_.fixedModel) {
        style.kind = PlanStyle::Kind::FixedPlan;
        style.walls = walls_;
    }
    pcbRng->showPlan(RngLayout, RngRows, planTwips_, style, ColumnHeadings(RngLayout, RngRows, false));
    pcbRng->resize(pcbRng->sizeHint());
}

// Row label without its spaces, then the place counted from 1: cell 0 of row "A" gives "A, 1".
// CellOfAddress reads this form back, so the two must change together.
QString RackCellWindow::CellAddress(int row, int cell)
{
    return QString(RngRows[row].Label.str()).remove(u' ') + QStringLiteral(", ") + QString::number(cell + 1);
}

// Reverse of CellAddress: "A, 3" gives the row labelled A and cell 2. It returns false and leaves
// row and cell untouched when the comma is missing, the place is not a number, the label is empty
// or unknown, or the place is outside the row.
bool RackCellWindow::CellOfAddress(const QString &address, int *row, int *cell)
{
    const qsizetype comma = address.indexOf(u',');
    if (comma < 0) return false;
    const QString label = address.left(comma).trimmed();
    bool ok = false;
    const int place = address.mid(comma + 1).trimmed().toInt(&ok);
    if (!ok) return false;
    for (int r = 0; r < RngRows.size(); ++r) {
        if (QString(RngRows[r].Label.str()).remove(u' ') != label || label.isEmpty()) continue;
        // The first row with the label decides; a place beyond its cells is refused without trying
        // later rows.
        if (place < 1 || place > RngRows[r].Cells.size()) return false;
        *row = r;
        *cell = place - 1;
        return true;
    }
    return false;
}

// Acts on the cell last named by pcbRng_MouseMove, whose address is still in lblAdr. The list line
// and the colour change together, so the list and the plan agree. False means the cell was not in
// the expected state and nothing changed, so callers must leave their counters alone.
bool RackCellWindow::pickPointed(QListWidget *picks, qint32 from, qint32 to)
{
    RngLayoutCell &cell = RngRows[PointedRow].Cells[PointedCell];
    if (cell.Colour != from) return false;
    picks->addItem(lblAdr->text());
    cell.Colour = to;
    draw();
    return true;
}

// Lines are appended as cells are picked, so reading from the top keeps the order of picking.
QStringList RackCellWindow::Picks(const QListWidget *picks)
{
    QStringList out;
    for (int i = 0; i < picks->count(); ++i)
        out.append(picks->item(i)->text());
    return out;
}

// Needs both the address in this window's list and the picked colour. A cell coloured as picked by
// an earlier opening has no line here and is refused.
bool RackCellWindow::givePointedBack(QListWidget *picks, qint32 picked, qint32 back)
{
    const QList<QListWidgetItem *> found = picks->findItems(lblAdr->text(), Qt::MatchExactly);
    RngLayoutCell &cell = RngRows[PointedRow].Cells[PointedCell];
    if (found.isEmpty() || cell.Colour != picked) return false;
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete picks->takeItem(picks->row(found.first()));
    cell.Colour = back;
    draw();
    return true;
}

// Points within 150 units of the plan's left or top edge are margin, and shift moves the left
// limit along with an offset row. The colour must also be that of a cell or dot, which rules out
// background and walls.
bool RackCellWindow::recognises(const QString &colour, int x, int y, int shift) const
{
    return x > shift + 150 && y > 150 && cellColours().contains(colour);
}

void RackCellWindow::pcbRng_MouseMove(int x, int y, const QString &colour)
{
    // With no rows the upper bound of the row would be -1, and there would be no row to index.
    if (!loaded_ || RngRows.isEmpty()) return;
    if (kind_.fixedModel) ShowCompartmentCode(lblNum, RngLayout.Model, x, y);
    const int pitch = PlanRowPitch(RngLayout);
    // Whole pitches below the top margin: with a pitch of 500, y = 1200 gives 1050 / 500, row 2. A
    // point below the plan is held to the last row.
    const int row = qBound(0, roundEvenInt(y - 150) / pitch, int(RngRows.size()) - 1);
    // The row has to be known first, because its own offset decides which cell x falls in.
    const int shift = RngRows[row].XOffset;
    if (!recognises(colour, x, y, shift)) {
        // An empty address is the sign that no cell is pointed at. PointedRow and PointedCell keep
        // their old values, so they may be used only while the label has text.
        lblAdr->clear();
        pcbRng->setToolTip(QString());
        return;
    }
    PointedRow = row;
    PointedCell = qBound(0, roundEvenInt(x - 150 - shift) / kCellPitch, int(RngLayout.Cols) - 1);
    lblAdr->setText(CellAddress(PointedRow, PointedCell));
    // Free cells, in either green, get one fixed tip. The others show their own text, and value()
    // gives an empty one when the cell has none.
    if (colour == u"FF00" || colour == u"7F00")
        pcbRng->setToolTip(text("0318tip"));
    else
        pcbRng->setToolTip(RngCellTexts.value(PointedRow).value(PointedCell));
}

void RackCellWindow::pcbRng_MouseDown(int x, int y, Qt::MouseButton button, const QString &colour)
{
    core::MsgTitle.clear();
    // The click acts on the cell the pointer names.
    pcbRng_MouseMove(x, y, colour);
    // The press fell on no cell, so the derived window is not called and the pointed indexes are
    // not used.
    if (lblAdr->text().isEmpty()) return;
    core::Handle(objectName(), QStringLiteral("pcbRng_MouseDown"), [&] { cellPressed(button, colour); });
}

// Each step has its own guard, so a work file that cannot be removed does not keep the rack view
// open.
void RackCellWindow::queryUnload()
{
    core::IgnoreErrors([] { QFile::remove(RackWorkFile()); });
    if (kind_.closesRackView) core::IgnoreErrors([] { db::RngViewClose(); });
}

} // namespace racks
