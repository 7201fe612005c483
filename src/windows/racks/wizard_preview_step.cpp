// FmirlY and FmirlY1: the last step of the rack wizard, the finished plan, stored on Finish.

#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/texts.h"
#include "data/db/racks.h"
#include "data/db/stock_records.h"
#include "data/racks/rack_layout_codec.h"
#include "data/racks/rack_model_files.h"
#include "data/racks/rack_models.h"
#include "data/racks/rack_plan_layout.h"
#include "data/racks/rack_save.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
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

const QString kSection = QStringLiteral("FmirlY");

// Both the plain and the fixed-model window read their texts from the FmirlY section.
QString text(const char *key)
{
    return RackText(kSection, QLatin1String(key));
}

} // namespace

FmirlY::FmirlY(bool fixedModel, QWidget *parent) : QDialog(parent), fixed_(fixedModel)
{
    setObjectName(fixed_ ? QStringLiteral("FmirlY1") : kSection);
    core::FormCode = fixed_ ? QStringLiteral("Y1") : QStringLiteral("Y");
    core::ErrStep =
        fixed_ ? QStringLiteral("Assistant 3a Rangements") : QStringLiteral("Assistant 3 Rangements");
    core::HelpCtx = 1132;
    core::MsgTitle.clear();
    frame::FrameSpec spec = frame::FrameSpec::fixedWindow(fixed_ ? 28800 : 7590, fixed_ ? 12000 : 9075);
    spec.ClosingHelpContext = 1005;
    frame_ = new frame::Frame(this, spec);
    lblTitre = RackLabel(this, "lblTitre");
    lblPos = RackLabel(this, "lblPos");
    lblAdr = RackLabel(this, "lblAdr");
    lblNum = RackLabel(this, "lblNum");
    lblNbBtl = RackLabel(this, "lblNbBtl");
    lblFormName = RackLabel(this, "lblFormName");
    pcbRng = new RackPlanView;
    scroll = PlanScroll(this, pcbRng);
    btnPrec = RackButton(this, "btnPrec");
    btnTerminer = RackButton(this, "btnTerminer");
    btnAnnul = RackButton(this, "btnAnnul");
    StyleHeading(lblTitre);
    StyleAddress(lblAdr);
    StyleCompartment(lblNum, fixed_);
    lblNum->setText(QStringLiteral("27"));
    // The number of places is shown for the fixed models only; load fills it in.
    lblNbBtl->setVisible(fixed_);

    setWindowTitle(RackCaption());
    lblPos->setText(text("1182lab") + QStringLiteral(" :"));
    btnPrec->setText(text("1174btn"));
    btnTerminer->setText(text("1192btn"));
    btnAnnul->setText(text("0302btn"));

    auto *top = new QHBoxLayout;
    top->addWidget(lblTitre, 1);
    top->addWidget(lblNum);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(lblFormName);
    bottom->addWidget(lblPos);
    bottom->addWidget(lblAdr);
    bottom->addWidget(lblNbBtl);
    bottom->addStretch();
    bottom->addWidget(btnPrec);
    bottom->addWidget(btnTerminer);
    bottom->addWidget(btnAnnul);
    auto *all = new QVBoxLayout(this);
    all->addLayout(top);
    all->addWidget(scroll, 1);
    all->addLayout(bottom);

    connect(pcbRng, &RackPlanView::moved, this, &FmirlY::pcbRng_MouseMove);
    connect(btnPrec, &QPushButton::clicked, this, [this] {
        // Nothing is written on the way back: the work file still holds the rows this step read,
        // so the cells step shows them with the user's changes.
        next_ = WizardStep::Cells;
        accept();
    });
    connect(btnAnnul, &QPushButton::clicked, this, [this] {
        AskToAbandonRack(kSection);
        next_ = WizardStep::Left;
        reject();
    });
    connect(btnTerminer, &QPushButton::clicked, this, &FmirlY::btnTerminer_Click);
    load();
    frame_->load();
    // The last step opens on Finish, which Return then presses.
    btnTerminer->setFocus();
}

// Reads the layout the cells step wrote and shows it as the finished plan. loaded_ is set only
// once the plan is drawn, so an early return leaves it unset.
void FmirlY::load()
{
    const std::optional<RngLayoutData> read = ReadRngLayoutFile(RackWorkFile());
    // A header alone, or a phase below 2, means that the cells step has not been completed, and
    // there is no plan to show.
    if (!read || read->header.Phase < 2 || !read->hasRows) return;
    RngLayout = read->header;
    RngRows = read->rows;
    lblTitre->setText(core::SharedText(QStringLiteral("MMirl21388tit")) + QStringLiteral(" : ") +
                      RngLayout.Name.trimmed());
    PlanStyle style;
    // The offsets are applied before the plan is measured and drawn, and the value returned here
    // is what shifts the walls in the style.
    style.wallOffset = ApplyRowOffsets(RngLayout, RngRows);
    RelabelPlanRows(RngLayout, RngRows);
    if (fixed_) {
        const FixedModel *model = FixedModelOf(RngLayout.Model);
        // The path is worked out again from the model in the file, so it does not depend on what
        // the name step left in RngWallFile.
        RngWallFile = model ? core::AppDir + QLatin1String(model->wallFile) : QString();
        const std::optional<QVector<ModelWall>> walls = ReadWallFile(RngWallFile);
        // A fixed plan is not drawn without its walls: if the file cannot be read, the view stays
        // empty.
        if (!walls) return;
        style.kind = PlanStyle::Kind::FixedPlan;
        style.walls = *walls;
        lblNbBtl->setText(RackPlacesText(CountPlaces(RngRows), QStringLiteral("FmirlZ2"), core::LangName));
    }
    pcbRng->showPlan(RngLayout, RngRows, FinishedPlanSize(RngLayout, RngRows), style,
                     ColumnHeadings(RngLayout, RngRows, false));
    pcbRng->resize(pcbRng->sizeHint());
    loaded_ = true;
    PlaceWizardStep(this, kSection, fixed_, pcbRng);
}

// Follows the pointer with two displays: the compartment code for the model, and the address of
// the place below it.
void FmirlY::pcbRng_MouseMove(int x, int y, const QString &colour)
{
    if (RngRows.isEmpty()) return;
    ShowCompartmentCode(lblNum, RngLayout.Model, x, y);
    const int row = PlanRowAt(RngLayout, RngRows.size(), y);
    const int offset = RngRows[row].XOffset;
    // Only a place drawn in FF00 gets an address. Columns count from 0 inside and from 1 on
    // screen, so column 4 of a row labelled B reads "B, 5".
    if (InsidePlanCells(x, y, offset) && colour == u"FF00")
        lblAdr->setText(RngRows[row].Label.str() + QStringLiteral(", ") +
                        QString::number(PlanColumnAt(x, offset) + 1));
    else
        lblAdr->clear();
}

// Stores the rack in up to two rounds. The first asks SaveRack to store it without touching
// bottles; only if it answers HoldsBottles and the user agrees does the second round pass
// withBottles.
void FmirlY::btnTerminer_Click()
{
    core::MsgTitle.clear();
    // Set before the layout is encoded, so the stored layout and the work file both carry phase 3.
    RngLayout.Phase = 3;
    // The counts are taken from the grid, so they agree with the rows encoded below.
    RngLayout.Rows = qint16(RngRows.size());
    RngLayout.Cols = qint16(RngRows[0].Cells.size());
    RackDraft draft;
    draft.name = RngLayout.Name.str();
    draft.owner = db::Client.Cli_Id;
    draft.layout = EncodeRngLayout(RngLayout, &RngRows);
    // Replacing a rack of the same name is allowed only when one is being edited or resumed;
    // otherwise the answer can be NameTaken.
    draft.mayReplace = RngEditCells || RngResume;
    RackSaveResult result;
    // Writes the work file first and goes on to the database only if that succeeded. The result is
    // captured by reference, so a second call overwrites the outcome of the first.
    const auto save = [&](bool withBottles) {
        return core::Handle(objectName(), QStringLiteral("btnTerminer_Click"),
                            [] {
                                const QString path = RackWorkFile();
                                QFile::remove(path);
                                WriteRngLayoutFile(path, RngLayout, &RngRows);
                            }) &&
               core::HandleSave(objectName(), QStringLiteral("btnTerminer_Click"),
                                [&] { result = SaveRack(draft, withBottles); });
    };
    if (!save(false)) return;
    // The window stays open, and the user can go back through the steps to change the name.
    if (result.outcome == RackSaveOutcome::NameTaken) {
        core::MsgTitle = text("0562mes");
        core::ShowMsg(text("1132mes"), core::msg::Information, core::AppTitle);
        return;
    }
    if (result.outcome == RackSaveOutcome::HoldsBottles) {
        core::MsgTitle = text("1232mes");
        // Any answer but Yes ends here with the window open and no second save.
        if (core::ShowMsg(text("1186mes") + u'\n' + text("1188mes") + u'\n' + text("1190mes"),
                          core::msg::YesNo + core::msg::Critical, core::AppTitle) != core::msg::IdYes)
            return;
        // The second round has to end in Stored as well; any other outcome keeps the window open
        // and the temporary file in place.
        if (!save(true) || result.outcome != RackSaveOutcome::Stored) return;
    }
    // Removed only now that the rack is stored; until then it is what a failed or refused save can
    // fall back on.
    QFile::remove(db::RngTmpPath);
    db::RngClose();
    next_ = WizardStep::Stored;
    accept();
}

} // namespace racks
