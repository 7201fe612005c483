// FmirlX and FmirlX1: the second step of the rack wizard, where the user switches the places
// of the grid off and on.

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/racks.h"
#include "data/racks/rack_layout_codec.h"
#include "data/racks/rack_models.h"
#include "data/racks/rack_plan_layout.h"
#include "data/racks/rack_wizard_layout.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "windows/racks/rack_plan_view.h"
#include "windows/racks/rack_window_parts.h"
#include "windows/racks/rack_wizard.h"

#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace racks {

namespace {

const QString kSection = QStringLiteral("FmirlX");

// FmirlX1 takes its texts from the FmirlX section too, although its object name differs.
QString text(const char *key)
{
    return RackText(kSection, QLatin1String(key));
}

// The cell file of the fixed model chosen in the first step, or else of the layout's model.
QString cellFileOf(const RngLayoutHeader &h)
{
    // A file already set in RngCellFile wins. Without one, a model that has no FixedModel entry
    // gives the empty path.
    if (!RngCellFile.isEmpty() || !FixedModelOf(h.Model)) return RngCellFile;
    return core::AppDir + QLatin1String(FixedModelOf(h.Model)->cellFile);
}

} // namespace

FmirlX::FmirlX(bool fixedModel, QWidget *parent) : QDialog(parent), fixed_(fixedModel)
{
    setObjectName(fixed_ ? QStringLiteral("FmirlX1") : kSection);
    core::FormCode = fixed_ ? QStringLiteral("X1") : QStringLiteral("X");
    core::ErrStep =
        fixed_ ? QStringLiteral("Assistant 2a Rangements") : QStringLiteral("Assistant 1 Rangements");
    core::HelpCtx = 1132;
    frame_ =
        new frame::Frame(this, frame::FrameSpec::fixedWindow(fixed_ ? 28800 : 7590, fixed_ ? 12000 : 9075));
    lblTitre = RackLabel(this, "lblTitre");
    lblPos = RackLabel(this, "lblPos");
    lblAdr = RackLabel(this, "lblAdr");
    lblFormName = RackLabel(this, "lblFormName");
    pcbRng = new RackPlanView;
    scroll = PlanScroll(this, pcbRng);
    btnPrec = RackButton(this, "btnPrec");
    btnSuiv = RackButton(this, "btnSuiv");
    btnAnnul = RackButton(this, "btnAnnul");
    StyleHeading(lblTitre);
    StyleAddress(lblAdr);

    setWindowTitle(RackCaption());
    lblPos->setText(text("1182lab") + QStringLiteral(" :"));
    btnPrec->setText(text("1174btn"));
    btnSuiv->setText(text("1176btn"));
    btnAnnul->setText(text("0302btn"));

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(lblFormName);
    bottom->addWidget(lblPos);
    bottom->addWidget(lblAdr);
    bottom->addStretch();
    bottom->addWidget(btnPrec);
    bottom->addWidget(btnSuiv);
    bottom->addWidget(btnAnnul);
    auto *all = new QVBoxLayout(this);
    all->addWidget(lblTitre);
    all->addWidget(scroll, 1);
    all->addLayout(bottom);

    connect(pcbRng, &RackPlanView::pressed, this, &FmirlX::pcbRng_MouseDown);
    connect(pcbRng, &RackPlanView::moved, this, &FmirlX::pcbRng_MouseMove);
    // The phase tells the next reader what the work file holds: 2 is a header with its rows, which
    // FmirlY::load requires, and 1 is a header alone.
    connect(btnSuiv, &QPushButton::clicked, this, [this] { writeAndGo(2, WizardStep::Preview); });
    connect(btnPrec, &QPushButton::clicked, this, [this] { writeAndGo(1, WizardStep::Name); });
    connect(btnAnnul, &QPushButton::clicked, this, [this] {
        // The wizard is left whatever the user answers here.
        AskToAbandonRack(kSection);
        next_ = WizardStep::Left;
        reject();
    });
    load();
    frame_->load();
    // The step opens on Next, which Return then presses.
    btnSuiv->setFocus();
}

// Takes the layout from the work file into the shared RngLayout and RngRows, which the mouse
// handlers and writeAndGo then work on. Each early return leaves loaded_ unset and the plan
// undrawn.
void FmirlX::load()
{
    const std::optional<RngLayoutData> read = ReadRngLayoutFile(RackWorkFile());
    if (!read || read->header.Rows < 1 || read->header.Rows > kRngMaxRows || read->header.Cols < 1 ||
        read->header.Cols > kRngMaxCols)
        return;
    RngLayout = read->header;
    lblTitre->setText(core::SharedText(QStringLiteral("MMirl21388tit")) + QStringLiteral(" : ") +
                      RngLayout.Name.trimmed());
    // Rows are in the file when the user comes back from the preview, and using them keeps the
    // places switched off earlier. After the name step the file holds the header alone and the
    // rows are built afresh.
    if (read->hasRows)
        RngRows = read->rows;
    else if (!FreshWizardRows(RngLayout, cellFileOf(RngLayout), RngRows))
        return;
    BuildRowLabels(RngLayout, RngRows);
    // Row 0 starts 150 further right only when both the first-row shift and staggering are set; a
    // shift without staggering gives 0. This has to come before draw, which calls ApplyRowOffsets.
    if (RngLayout.FirstRowShifted == 1) RngRows[0].XOffset = RngLayout.Staggered == 1 ? 150 : 0;
    loaded_ = true;
    draw();
    PlaceWizardStep(this, kSection, fixed_, pcbRng);
}

// Shows the whole plan again from RngLayout and RngRows, so a handler has only to change a cell
// and call this.
void FmirlX::draw()
{
    ApplyRowOffsets(RngLayout, RngRows);
    PlanStyle style;
    style.kind = PlanStyle::Kind::CellEditor;
    pcbRng->showPlan(RngLayout, RngRows, CellEditorPlanSize(RngLayout), style,
                     ColumnHeadings(RngLayout, RngRows, true));
    pcbRng->resize(pcbRng->sizeHint());
}

// Decides by the colour under the pointer, handed over as text, what a press does to the cell
// there.
void FmirlX::pcbRng_MouseDown(int x, int y, Qt::MouseButton button, const QString &colour)
{
    if (colour == u"F0F0F0") return;
    const int row = (y - 150) / PlanRowPitch(RngLayout);
    // The test on y is needed because the division rounds toward zero: y = 149 would otherwise
    // count as row 0. With no rows at all, row 0 is already beyond -1 and the press is dropped.
    if (y < 150 || row > RngRows.size() - 1) return;
    const int offset = RngRows[row].XOffset;
    if (!InsidePlanCells(x, y, offset)) return;
    const bool left = button == Qt::LeftButton && colour != u"C0C0C0" && colour != u"0";
    const bool right = button == Qt::RightButton && colour != u"C0C0C0" && colour != u"FF";
    if (!left && !right) return;
    const int col = PlanColumnAt(x, offset);
    if (col < 0 || col >= RngRows[row].Cells.size()) return;
    RngLayoutCell &cell = RngRows[row].Cells[col];
    // Left on 8000 or FF00 switches the place off. The second branch takes right presses and left
    // presses on other colours, so a left press on FF makes the place free again.
    if (left && (colour == u"8000" || colour == u"FF00")) {
        cell.Colour = kNoPlace;
        cell.EditMark = -1;
    } else if (colour != u"D8E9EC") {
        cell.Colour = kFreePlace;
        cell.EditMark = 0;
    }
    draw();
}

void FmirlX::pcbRng_MouseMove(int x, int y, const QString &colour)
{
    const int row = PlanRowAt(RngLayout, RngRows.size(), y);
    if (RngRows.isEmpty()) return;
    // The empty check above has to come before this access; the row itself is taken as PlanRowAt
    // gives it.
    const int offset = RngRows[row].XOffset;
    if (InsidePlanCells(x, y, offset) && colour != u"C0C0C0" && colour != u"0") {
        // The column is capped at the last one: with 10 columns a result of 10 becomes 9, shown as
        // 10.
        const int col = qMin(PlanColumnAt(x, offset), int(RngLayout.Cols) - 1);
        lblAdr->setText(QString(RngRows[row].Label.str()).remove(u' ') + QStringLiteral(", ") +
                        QString::number(col + 1));
    } else {
        lblAdr->clear();
    }
}

// Saves the step to the work file and closes the window towards the given step. The next window
// reads the file in its constructor, so the write has to succeed before accept.
void FmirlX::writeAndGo(qint16 phase, WizardStep step)
{
    if (RngRows.isEmpty()) return;
    RngLayout.Phase = phase;
    // The counts are taken again from the grid, with row 0 giving the columns. A fixed model on
    // its way to the preview keeps those of its header.
    if (!fixed_ || phase == 1) {
        RngLayout.Rows = qint16(RngRows.size());
        RngLayout.Cols = qint16(RngRows[0].Cells.size());
    }
    const bool written = core::Handle(objectName(), QStringLiteral("btnSuiv_Click"), [this, phase] {
        const QString path = RackWorkFile();
        QFile::remove(path);
        // Only the way forward writes the rows. Going back to the name step writes the header
        // alone, so the switched places are not kept and the next visit starts from fresh rows.
        if (phase == 2)
            WriteRngLayoutFile(path, RngLayout, &RngRows);
        else if (fixed_)
            WriteUntaggedRngHeaderFile(path, RngLayout);
        else
            WriteRngLayoutFile(path, RngLayout, nullptr);
    });
    // After a failed write the window stays open and next_ is unchanged.
    if (!written) return;
    next_ = step;
    accept();
}

} // namespace racks
