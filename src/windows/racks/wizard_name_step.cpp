// FmirlW: the first step of the rack wizard, on the header in RngLayout.

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/texts.h"
#include "data/db/racks.h"
#include "data/db/stock_records.h"
#include "data/racks/rack_layout_codec.h"
#include "data/racks/rack_models.h"
#include "data/racks/rack_save.h"
#include "data/racks/rack_wizard_checks.h"
#include "ui/controls/keyboard_items.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/racks/rack_window_parts.h"
#include "windows/racks/rack_wizard.h"

#include <QApplication>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace racks {

namespace {

const QString kName = QStringLiteral("FmirlW");
using Pic = WizardOption::Pic;

QString text(const char *key)
{
    return RackText(kName, QLatin1String(key));
}

QLineEdit *box(QWidget *parent, const char *name, int maxLength)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    stock::limitLength(e, maxLength);
    return e;
}

// The label takes the stretch, so the picture keeps its own width at the left.
QHBoxLayout *row(WizardOption *o)
{
    auto *h = new QHBoxLayout;
    h->addWidget(o->img);
    h->addWidget(o->lbl, 1);
    return h;
}

// Sets both shared file paths from the model, or empties both when the model has no FixedModel
// entry. cellFileOf in the cells step looks at RngCellFile before it looks at the model.
void setModelFiles(qint16 model)
{
    const FixedModel *m = FixedModelOf(model);
    RngCellFile = m ? core::AppDir + QLatin1String(m->cellFile) : QString();
    RngWallFile = m ? core::AppDir + QLatin1String(m->wallFile) : QString();
}

} // namespace

// Builds the window, connects the options and then lets showHeader fill it from RngLayout. The
// options are pictures with labels, so the handlers below do by hand what exclusive buttons would
// do: each choice also sets the pictures of its rivals.
FmirlW::FmirlW(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    core::FormCode = QStringLiteral("W");
    core::ErrStep = QStringLiteral("Choix Rangements");
    core::HelpCtx = 1132;
    frame::FrameSpec spec;
    spec.DefaultWidth = 10695;
    spec.DefaultHeight = 5040;
    spec.Aspect = 2.3300653594771243;
    spec.DefaultPicture = QStringLiteral("Images/Dozuroz.jpg");
    spec.ClosingHelpContext = 1005;
    spec.Resizer = false;
    frame_ = new frame::Frame(this, spec);

    lblTitre = RackLabel(this, "lblTitre");
    lblrng = RackLabel(this, "lblrng");
    lblFormat = RackLabel(this, "lblFormat");
    lblLignes = RackLabel(this, "lblLignes");
    lblNbLig = RackLabel(this, "lblNbLig");
    lblNumerLig = RackLabel(this, "lblNumerLig");
    lblColonnes = RackLabel(this, "lblColonnes");
    lblNbCol = RackLabel(this, "lblNbCol");
    lblNumerCol = RackLabel(this, "lblNumerCol");
    lblResol = RackLabel(this, "lblResol");
    lblResEcr = RackLabel(this, "lblResEcr");
    lblFormName = RackLabel(this, "lblFormName");
    txtRng = box(this, "txtRng", 32);
    txtNbLig = box(this, "txtNbLig", 12);
    txtNbCol = box(this, "txtNbCol", 12);
    using K = WizardOption::Kind;
    OptFCA = new WizardOption(this, K::Choice, "OptFCA");
    OptFH1 = new WizardOption(this, K::Choice, "OptFH1");
    OptFH2 = new WizardOption(this, K::Choice, "OptFH2");
    OptFH3 = new WizardOption(this, K::Choice, "OptFH3");
    ChkFEQ = new WizardOption(this, K::Check, "ChkFEQ");
    ChkFld = new WizardOption(this, K::Check, "ChkFld");
    ChkFTB = new WizardOption(this, K::Check, "ChkFTB");
    OptLNu = new WizardOption(this, K::Choice, "OptLNu");
    OptLAl = new WizardOption(this, K::Choice, "OptLAl");
    ChkLDe = new WizardOption(this, K::Check, "ChkLDe");
    ChkLMi = new WizardOption(this, K::Check, "ChkLMi");
    OptCNu = new WizardOption(this, K::Choice, "OptCNu");
    OptCAl = new WizardOption(this, K::Choice, "OptCAl");
    ChkCMi = new WizardOption(this, K::Check, "ChkCMi");
    btnSuivant = RackButton(this, "btnSuivant");
    btnAnnuler = RackButton(this, "btnAnnuler");
    QFont bold = lblTitre->font();
    bold.setBold(true);
    bold.setPointSize(bold.pointSize() + 3);
    lblTitre->setFont(bold);

    setWindowTitle(RackCaption());
    lblTitre->setText(text("1216tit"));
    lblrng->setText(text("1148lab") + QStringLiteral(" :"));
    lblFormat->setText(text("1150lab"));
    OptFCA->lbl->setText(u' ' + text("1152lab"));
    OptFH1->lbl->setText(u' ' + text("2786lab"));
    OptFH2->lbl->setText(u' ' + text("2790lab"));
    OptFH3->lbl->setText(u' ' + text("3022lab"));
    ChkFEQ->lbl->setText(u' ' + text("1158lab"));
    ChkFld->lbl->setText(u' ' + text("1332lab"));
    ChkFTB->lbl->setText(u' ' + text("1334lab"));
    lblLignes->setText(text("1160lab"));
    lblNbLig->setText(text("1162lab"));
    lblNumerLig->setText(text("1164lab"));
    OptLNu->lbl->setText(u' ' + text("1166lab"));
    OptLAl->lbl->setText(u' ' + text("1168lab"));
    ChkLDe->lbl->setText(u' ' + text("2776lab"));
    ChkLMi->lbl->setText(u' ' + text("1170lab"));
    lblColonnes->setText(text("1172lab"));
    // The column group copies the texts of the line group, so these lines have to come after the
    // ones that fill lblNbLig, lblNumerLig, OptLNu, OptLAl and ChkLMi.
    lblNbCol->setText(lblNbLig->text());
    lblNumerCol->setText(lblNumerLig->text());
    OptCNu->lbl->setText(OptLNu->lbl->text());
    OptCAl->lbl->setText(OptLAl->lbl->text());
    ChkCMi->lbl->setText(ChkLMi->lbl->text());
    lblResol->setText(text("0974lab") + QStringLiteral(" :"));
    // Qt gives this size in device-independent pixels, so on a scaled display it is smaller than
    // the panel's own resolution.
    const QSize screen = QGuiApplication::primaryScreen()->size();
    lblResEcr->setText(u' ' + QString::number(screen.width()) + QStringLiteral(" X ") +
                       QString::number(screen.height()));
    btnSuivant->setText(text("1176btn"));
    btnAnnuler->setText(text("0302btn"));
    if (core::InfoBullesOn) {
        frame_->setTip(btnAnnuler, text("3140tip"), text("1414ttt"));
        frame_->setTip(btnSuivant, text("3142tip"), text("3144ttt"));
        frame_->setTip(txtRng, text("1340tip"), text("1148ttt"));
        frame_->setTip(txtNbLig, text("3146tip"), text("3148ttt"));
        frame_->setTip(txtNbCol, text("3150tip"), text("3152ttt"));
    }

    // Three groups side by side under the name.
    auto *format = new QVBoxLayout;
    format->addWidget(lblFormat);
    for (WizardOption *o : {OptFCA, OptFH1, OptFH2, OptFH3, ChkFEQ, ChkFld, ChkFTB})
        format->addLayout(row(o));
    format->addStretch();
    auto *lines = new QGridLayout;
    lines->addWidget(lblLignes, 0, 0, 1, 2);
    lines->addWidget(lblNbLig, 1, 0);
    lines->addWidget(txtNbLig, 1, 1);
    lines->addWidget(lblNumerLig, 2, 0, 1, 2);
    // The options take grid rows 3 to 6, which leaves r at 7 for the stretch that pushes them up.
    // The column group has three options, so its stretch is at row 6.
    int r = 3;
    for (WizardOption *o : {OptLNu, OptLAl, ChkLDe, ChkLMi})
        lines->addLayout(row(o), r++, 0, 1, 2);
    lines->setRowStretch(r, 1);
    auto *columns = new QGridLayout;
    columns->addWidget(lblColonnes, 0, 0, 1, 2);
    columns->addWidget(lblNbCol, 1, 0);
    columns->addWidget(txtNbCol, 1, 1);
    columns->addWidget(lblNumerCol, 2, 0, 1, 2);
    r = 3;
    for (WizardOption *o : {OptCNu, OptCAl, ChkCMi})
        columns->addLayout(row(o), r++, 0, 1, 2);
    columns->setRowStretch(r, 1);
    auto *groups = new QHBoxLayout;
    groups->addLayout(format, 3);
    groups->addSpacing(12);
    groups->addLayout(lines, 3);
    groups->addSpacing(12);
    groups->addLayout(columns, 3);
    auto *name = new QHBoxLayout;
    name->addWidget(lblrng);
    name->addWidget(txtRng, 1);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(lblFormName);
    bottom->addWidget(lblResol);
    bottom->addWidget(lblResEcr);
    bottom->addStretch();
    bottom->addWidget(btnSuivant);
    bottom->addWidget(btnAnnuler);
    auto *all = new QVBoxLayout(this);
    all->addWidget(lblTitre);
    all->addLayout(name);
    all->addLayout(groups, 1);
    all->addLayout(bottom);

    // staggeredClick flips the picture itself and then adjusts the two options that depend on it.
    connect(ChkFEQ, &WizardOption::clicked, this, &FmirlW::staggeredClick);
    for (WizardOption *o : {ChkFld, ChkFTB})
        connect(o, &WizardOption::clicked, this, [o] {
            // A grey picture is neither On nor Off, so a click on a greyed option changes nothing.
            if (o->pic() == Pic::On || o->pic() == Pic::Off) o->set(o->on() ? Pic::Off : Pic::On);
        });
    for (WizardOption *o : {ChkLDe, ChkLMi})
        connect(o, &WizardOption::clicked, this, [o] { o->set(o->pic() == Pic::On ? Pic::Off : Pic::On); });
    connect(OptFCA, &WizardOption::clicked, this, &FmirlW::plainClick);
    for (WizardOption *o : {OptFH1, OptFH2, OptFH3})
        connect(o, &WizardOption::clicked, this, [this, o] { modelClick(o); });
    connect(OptLAl, &WizardOption::clicked, this, [this] {
        if (OptLAl->pic() != Pic::Off) return;
        OptLAl->set(Pic::On);
        OptLNu->set(Pic::OffGrey);
        // ChkLMi goes with OptLAl: choosing that option enables it, and choosing OptLNu disables
        // it.
        ChkLMi->setEnabled(true);
    });
    connect(OptLNu, &WizardOption::clicked, this, [this] {
        if (OptLNu->pic() != Pic::Off) return;
        OptLNu->set(Pic::On);
        OptLAl->set(Pic::OffGrey);
        ChkLMi->setEnabled(false);
    });
    connect(OptCAl, &WizardOption::clicked, this, [this] {
        if (OptCAl->pic() != Pic::Off) return;
        // OptCAl is shown as chosen with OnGrey, here and in showHeader. btnSuivant_Click asks
        // only OptCNu for the column numbering, so this picture has no effect on what is written.
        OptCAl->set(Pic::OnGrey);
        OptCNu->set(Pic::Off);
    });
    connect(OptCNu, &WizardOption::clicked, this, [this] {
        if (OptCNu->pic() != Pic::Off) return;
        OptCNu->set(Pic::On);
        OptCAl->set(Pic::OffGrey);
    });
    connect(btnSuivant, &QPushButton::clicked, this, &FmirlW::btnSuivant_Click);
    connect(btnAnnuler, &QPushButton::clicked, this, &FmirlW::btnAnnuler_Click);
    frame_->setTitleLists({lblrng, lblNbLig, lblNumerLig, lblNbCol, lblNumerCol, lblFormat, lblLignes,
                           lblColonnes, ChkFEQ->lbl, ChkFld->lbl, ChkFTB->lbl, ChkLMi->lbl, OptCNu->lbl,
                           OptFCA->lbl, OptFH1->lbl, OptLAl->lbl, lblFormName});
    frame_->forwardMouseFrom({lblTitre, lblrng, lblResol, lblResEcr, lblFormat, lblLignes, lblColonnes,
                              lblNbLig, lblNumerLig, lblNbCol, lblNumerCol, lblFormName});
    // Tab goes from the name through each group, top to bottom, then to the buttons.
    frame::SetTabChain({txtRng, OptFCA->img, OptFH1->img, OptFH2->img, OptFH3->img, ChkFEQ->img, ChkFld->img,
                        ChkFTB->img, txtNbLig, OptLNu->img, OptLAl->img, ChkLDe->img, ChkLMi->img, txtNbCol,
                        OptCNu->img, OptCAl->img, ChkCMi->img, btnSuivant, btnAnnuler});
    // Runs after the connections and after the texts are set, since it works on the finished
    // options and fields.
    showHeader();
    frame_->load();
}

// Gives the Model number for the header: 1 for the plain grid, 2 to 4 for the fixed models.
// showHeader maps the same numbers back to options, so both have to change together. With no
// option on, the result is 9.
qint16 FmirlW::chosenModel() const
{
    if (OptFCA->on()) return 1;
    if (OptFH1->on()) return 2;
    if (OptFH2->on()) return 3;
    if (OptFH3->on()) return 4;
    return 9;
}

// Sets every option to its default first and then lays the header in RngLayout over it, if there
// is one. The closing staggeredClick is part of the result, because it flips ChkFEQ once more.
void FmirlW::showHeader()
{
    // The fixed models the screen is wide enough to show.
    const QVector<qint16> offered = OfferedFixedModels(QGuiApplication::primaryScreen()->size().width() * 15);
    // The width was passed at 15 units a pixel: 1920 pixels make 28800, the width the fixed-model
    // windows of the later steps ask of their frame.
    OptFH1->setVisible(offered.contains(2));
    OptFH2->setVisible(offered.contains(3));
    OptFH3->setVisible(offered.contains(4));
    // With no fixed model on offer, paths left by an earlier choice must not reach the cells step.
    if (offered.isEmpty()) {
        RngCellFile.clear();
        RngWallFile.clear();
    }
    OptFCA->set(Pic::On);
    for (WizardOption *o : {OptFH1, OptFH2, OptFH3})
        o->set(Pic::Off);
    // On is only the starting point for the staggeredClick at the end. For a new rack that call
    // turns it Off, and with it ChkFld and ChkFTB are disabled.
    ChkFEQ->set(Pic::On);
    ChkFld->set(Pic::OffGrey);
    ChkFTB->set(Pic::OffGrey);
    OptLNu->set(Pic::OffGrey);
    OptLAl->set(Pic::On);
    ChkLDe->set(Pic::Off);
    ChkLMi->set(Pic::Off);
    OptCNu->set(Pic::On);
    OptCAl->set(Pic::OffGrey);
    ChkCMi->set(Pic::OffGrey);
    ChkCMi->setEnabled(false);

    // A reference to the shared header, so the corrections to Rows and FirstRowShifted below
    // change RngLayout itself and not just what is shown.
    RngLayoutHeader &h = RngLayout;
    // Rows at 0 means that there is no earlier entry to show, and the defaults stand.
    if (h.Rows != 0) {
        if (h.Model == 1) {
            OptFCA->set(Pic::On);
            OptFH1->set(Pic::OffGrey);
            OptFH1->lbl->setEnabled(false);
        } else if (IsFixedModel(h.Model)) {
            // The inverse of chosenModel: 2 is OptFH1, 3 is OptFH2, and the remaining fixed model
            // falls to OptFH3.
            WizardOption *model = h.Model == 2 ? OptFH1 : h.Model == 3 ? OptFH2 : OptFH3;
            OptFCA->set(Pic::Off);
            model->set(Pic::On);
            OptFH1->lbl->setEnabled(true);
            // The header carries only the model number, so the two file paths are set again from
            // it.
            setModelFiles(h.Model);
        }
        txtRng->setText(h.Name.trimmed());
        // A count of 9999 is shown as 0 and skips the block on staggering, shift, case and
        // head-to-tail below. Name, columns and numbering are still taken from the header.
        if (h.Rows == 9999) h.Rows = 0;
        txtNbLig->setText(QString::number(h.Rows));
        txtNbCol->setText(QString::number(h.Cols));
        if (h.Rows != 0) {
            if (h.Staggered == 1) {
                ChkFEQ->set(Pic::On);
                // Flips ChkFEQ to Off so that the call at the end flips it back to On. A staggered
                // header thus goes On, Off, On; one that is not staggered goes On, Off. Dropping
                // either call would invert one of the two cases.
                staggeredClick();
            }
            // A shift above 10 is not taken as a setting and counts as none.
            if (h.FirstRowShifted > 10) h.FirstRowShifted = 0;
            ChkFld->set(h.FirstRowShifted == 1 ? Pic::On : Pic::Off);
            ChkLMi->set(h.LowerCaseRows == 1 ? Pic::On : Pic::Off);
            ChkFTB->set(h.HeadToTail.str() == u"1" ? Pic::On : Pic::Off);
        }
        if (h.Model == 1) OptFCA->set(Pic::On);
        // The fallbacks differ: a row numbering other than 1 selects OptLAl, while a column
        // numbering other than 2 selects OptCNu. A header with 0 in both therefore shows OptLAl
        // and OptCNu.
        if (h.RowNumbering == 1) {
            OptLNu->set(Pic::On);
            OptLAl->set(Pic::Off);
        } else {
            OptLAl->set(Pic::On);
            OptLNu->set(Pic::OffGrey);
        }
        if (h.ColNumbering == 2) {
            OptCAl->set(Pic::OnGrey);
            OptCNu->set(Pic::OffGrey);
        } else {
            OptCNu->set(Pic::On);
            OptCAl->set(Pic::OffGrey);
        }
        ChkLDe->set(h.RowsDescending.str() == u"1" ? Pic::On : Pic::Off);
    }
    // Brings ChkFEQ to its final state and sets ChkFld and ChkFTB to match. With a fixed model on,
    // it leaves ChkFEQ On.
    staggeredClick();
}

// Flips ChkFEQ, except that a fixed model holds it On, and then enables or greys the options that
// need staggering. It is a toggle, not a refresh: with the plain grid, each extra call changes the
// rack's setting.
void FmirlW::staggeredClick()
{
    const bool fixed = OptFH1->on() || OptFH2->on() || OptFH3->on();
    // With the plain grid, On becomes Off and any other picture becomes On. With a fixed model the
    // first test is true and the result is On whatever it was.
    ChkFEQ->set(fixed || ChkFEQ->pic() != Pic::On ? Pic::On : Pic::Off);
    const bool on = ChkFEQ->pic() == Pic::On;
    ChkFld->setEnabled(on);
    ChkFld->setGrey(!on);
    const bool anyUnchosen = !OptFH1->on() || !OptFH2->on() || !OptFH3->on();
    if (!on || anyUnchosen) {
        ChkFTB->setEnabled(on);
        ChkFTB->setGrey(!on);
    }
}

// Goes back to the plain grid. The counts are emptied because those a fixed model filled in do not
// apply to it, and the user types new ones.
void FmirlW::plainClick()
{
    if (OptFCA->pic() != Pic::Off) return;
    OptFCA->set(Pic::On);
    for (WizardOption *o : {OptFH1, OptFH2, OptFH3})
        o->set(Pic::Off);
    ChkFEQ->set(Pic::Off);
    // The picture follows the enabled state of the image, so a disabled option is shown grey and
    // not as one that can be clicked.
    ChkFld->set(ChkFld->img->isEnabled() ? Pic::Off : Pic::OffGrey);
    lblNbLig->setText(text("1162lab"));
    lblNbCol->setText(lblNbLig->text());
    txtNbLig->clear();
    txtNbCol->clear();
}

// Chooses one fixed model and fills in what it settles: staggering, both counts and the files that
// describe it.
void FmirlW::modelClick(WizardOption *option)
{
    if (option->pic() != Pic::Off) return;
    // The rivals get Off and not OffGrey, because plainClick and this method react only to an
    // option whose picture is Off.
    for (WizardOption *o : {OptFCA, OptFH1, OptFH2, OptFH3})
        o->set(o == option ? Pic::On : Pic::Off);
    const qint16 model = option == OptFH1 ? 2 : option == OptFH2 ? 3 : 4;
    ChkFld->set(Pic::OffGrey);
    ChkFEQ->set(Pic::On);
    // The three fixed models share the 31 rows; only the columns come from the model's entry.
    txtNbLig->setText(QStringLiteral("31"));
    // The entry is used without a null test, so FixedModelOf has to know the models 2, 3 and 4.
    txtNbCol->setText(QString::number(FixedModelOf(model)->cols));
    setModelFiles(model);
    ChkFTB->setEnabled(false);
    ChkFTB->setGrey(true);
}

// Collects the entries, has CheckStep1 judge them, and only then changes RngLayout and writes it
// to the work file. A refusal therefore leaves the shared header as it was.
void FmirlW::btnSuivant_Click()
{
    core::MsgTitle.clear();
    Step1Entries e;
    e.name = txtRng->text();
    e.rows = txtNbLig->text();
    e.cols = txtNbCol->text();
    e.model = chosenModel();
    // The lookup is left out with RngEditCells, where the final save may replace a rack of the
    // same name. A blank name is not looked up either.
    if (!RngEditCells && !e.name.trimmed().isEmpty()) {
        core::Handle(kName, QStringLiteral("btnSuivant_Click"),
                     [&e] { e.nameTaken = OwnerHasRack(db::Client.Cli_Id, e.name); });
    }
    if (const std::optional<Step1Refusal> refused = CheckStep1(e)) {
        core::MsgTitle = text(refused->headingKey.toLatin1().constData());
        core::ShowMsg(text(refused->messageKey.toLatin1().constData()), core::msg::OK, core::AppTitle);
        core::ErrStep = refused->step;
        QLineEdit *field = refused->focus == Step1Refusal::Field::Name   ? txtRng
                           : refused->focus == Step1Refusal::Field::Rows ? txtNbLig
                                                                         : txtNbCol;
        // The refused field gets the focus with its text selected, so typing replaces the entry.
        field->setFocus();
        field->selectAll();
        return;
    }
    RngLayoutHeader &h = RngLayout;
    h.Model = e.model;
    // The codes 1 and 2 are the ones showHeader reads back.
    h.RowNumbering = OptLNu->on() ? 1 : 2;
    h.ColNumbering = OptCNu->on() ? 1 : 2;
    h.Name = e.name;
    // Phase 1 goes with a file that has no rows yet; the preview does not accept it before the
    // cells step has raised it to 2.
    h.Phase = 1;
    h.Staggered = ChkFEQ->pic() == Pic::On ? 1 : 0;
    // RowsDescending and HeadToTail are text fields holding 1 or 0, unlike the numeric flags
    // around them, and showHeader compares them as text.
    h.RowsDescending = ChkLDe->pic() == Pic::On ? QStringLiteral("1") : QStringLiteral("0");
    h.LowerCaseRows = ChkLMi->pic() == Pic::On ? 1 : 0;
    h.FirstRowShifted = ChkFld->on() ? 1 : 0;
    h.HeadToTail = ChkFTB->on() ? QStringLiteral("1") : QStringLiteral("0");
    // FmirlX::load checks the counts again when it reads the file and shows no plan if they are
    // outside 1 to its maximum.
    h.Rows = qint16(WizardCount(e.rows));
    h.Cols = qint16(WizardCount(e.cols));
    const bool written = core::Handle(kName, QStringLiteral("btnSuivant_Click"), [&h] {
        const QString path = RackWorkFile();
        QFile::remove(path);
        // No rows are passed, so the cells step builds a fresh grid from this header, also after a
        // return from a later step.
        WriteRngLayoutFile(path, h, nullptr);
    });
    if (!written) return;
    next_ = WizardStep::Cells;
    accept();
}

// Leaves the wizard whatever the answer. The question about deleting the temporary file comes up
// only for a named rack that is not being resumed and that has such a file path.
void FmirlW::btnAnnuler_Click()
{
    core::MsgTitle.clear();
    if (!RngLayout.Name.isBlank() && !RngResume && !db::RngTmpPath.isEmpty()) {
        core::MsgTitle = text("1232mes");
        if (core::ShowMsg(text("2728mes"), core::msg::YesNo, core::AppTitle) == core::msg::IdYes)
            QFile::remove(db::RngTmpPath);
    }
    RngWizCancelled = true;
    next_ = WizardStep::Left;
    reject();
}

} // namespace racks
