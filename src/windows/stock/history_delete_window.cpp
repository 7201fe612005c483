/*
 * Finds one past movement through the lists inherited from MovementChoice and removes it from the
 * stock history. The enabled state of btnValider carries the result of the check: cmbMvt_Click
 * enables it when CheckMovementDeletion allows the movement, and choiceChanged and resetOwnFields
 * take that back. The movement's id travels from cmbMvt_Click to btnValider_Click in the
 * program-wide core::CurMvt. DeleteMovement returns a verdict of its own, so a refusal can still
 * come at Validate.
 */
#include "windows/stock/history_delete_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/stock/history_delete_save.h"
#include "data/stock/movement_edit_list.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace stock {

namespace {

const QString kName = QStringLiteral("Fmirl31");

frame::FrameSpec deletionSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 9615;
    spec.DefaultHeight = 5055;
    spec.DefaultPicture = QStringLiteral("Images/Dozuroz.jpg");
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

} // namespace

// The order matters: buildControls fills the label and button pointers that the texts, the
// connections and the frame calls use, and Form_Load resets the choice once they all exist.
Fmirl31::Fmirl31(QWidget *parent) : MovementChoice(kName, parent)
{
    setObjectName(kName);
    frame = new frame::Frame(this, deletionSpec());
    buildControls();
    lblTitre->setText(res("Fmirl310782tit"));
    setChoiceTexts();
    btnValider->setText(shared("MMirl20150btn"));
    btnFermer->setText(shared("MMirl20090btn"));
    connect(btnValider, &QPushButton::clicked, this, [this] { btnValider_Click(); });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
    frame->setTitleLists({lblCou, lblApp, lblCru, lblCnt, lblMil, lblMvt, lblTer, lblPays, lblFormName});
    frame->forwardMouseFrom(
        {lblApp, lblCnt, lblCou, lblCru, lblFormName, lblMil, lblMvt, lblPays, lblTer, lblTitre});
    Form_Load();
    frame->load();
    setTips();
}

Fmirl31::~Fmirl31() = default;

void Fmirl31::buildControls()
{
    lblTitre = plainLabel(this, "lblTitre");
    lblTitre->setAlignment(Qt::AlignCenter);
    QFont big = lblTitre->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.8);
    lblTitre->setFont(big);
    btnValider = plainButton(this, "btnValider");
    btnFermer = plainButton(this, "btnFermer");
    lblFormName = plainLabel(this, "lblFormName");
    const QList<QWidget *> order = {cmbPays, cmbTer, cmbApp, cmbCru,     cmbCou,
                                    cmbCnt,  cmbMil, cmbMvt, btnValider, btnFermer};
    // Each pass links one neighbouring pair, so the ten controls take nine calls; a control left
    // out of the list keeps whatever place Qt gave it.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));

    resize(core::pxSize(9615, 5055));
    layOutChoice(lblTitre, {}, lblFormName, {btnValider, btnFermer});
}

void Fmirl31::setTips()
{
    if (!core::InfoBullesOn) return;
    frame->setTip(btnFermer, shared("MMirl20906tip"), res("Fmirl310860ttt"));
    frame->setTip(btnValider, res("Fmirl313424tip"), res("Fmirl312182ttt"));
    const std::tuple<QWidget *, const char *, const char *> tips[] = {
        {cmbPays, "Fmirl310502tip", "Fmirl313410ttt"}, {cmbTer, "Fmirl310920tip", "Fmirl313412ttt"},
        {cmbCou, "Fmirl310154tip", "Fmirl313414ttt"},  {cmbApp, "Fmirl310156tip", "Fmirl313416ttt"},
        {cmbCru, "Fmirl310816tip", "Fmirl313418ttt"},  {cmbMil, "Fmirl310894tip", "Fmirl313420ttt"},
        {cmbCnt, "Fmirl310896tip", "Fmirl313422ttt"},  {cmbMvt, "Fmirl310928tip", "Fmirl313426ttt"}};
    for (const auto &[control, tip, title] : tips)
        frame->setTip(control, res(tip), res(title));
}

void Fmirl31::Form_Load()
{
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        core::FormCode = QStringLiteral("31");
        core::ErrStep = QStringLiteral("Suppr Mvts");
        core::HelpCtx = 1056;
        setWindowTitle(core::RptPeriodCaption().trimmed() + QStringLiteral("   ") +
                       db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed());
        btnValider->setEnabled(false);
        ResetMvtForm();
    });
}

// The permission given by cmbMvt_Click holds for the movement it checked, so a changed choice
// disables Validate until another movement passes the check.
void Fmirl31::choiceChanged()
{
    btnValider->setEnabled(false);
}

void Fmirl31::resetOwnFields()
{
    btnValider->setEnabled(false);
}

// core::MsgTitle is set before ShowMsg and stays set afterwards; cmbMvt_Click and btnValider_Click
// therefore clear it when they start.
void Fmirl31::tell(const char *textKey)
{
    core::MsgTitle = res("Fmirl310530mes");
    core::ShowMsg(res(textKey), core::msg::Information, core::AppTitle);
}

void Fmirl31::cmbMvt_Click()
{
    core::MsgTitle.clear();
    const int at = cmbMvt->currentIndex();
    if (at < 0) return;
    // lstSMvt runs parallel to cmbMvt and holds the ids as text: choosing entry 2 selects row 2,
    // and a text of "57" there makes CurMvt 57. Both lists must be filled in the same order and to
    // the same length.
    lstSMvt->setCurrentRow(at);
    core::CurMvt = lstSMvt->item(at)->text().toInt();
    // Whether the movement is an exit is read from the displayed text by IsExitItem, so the
    // wording of the entries in cmbMvt matters to the check and to the deletion.
    const DeletionCheck check = CheckMovementDeletion({IsExitItem(cmbMvt->currentText()), core::CurMvt});
    if (check == DeletionCheck::Allowed) {
        btnValider->setEnabled(true);
        btnValider->setFocus();
        return;
    }
    // A refused movement is no longer current; Validate then finds no choice.
    core::CurMvt = 0;
    cmbMvt->setCurrentIndex(-1);
    cmbMvt->setFocus();
    tell(check == DeletionCheck::TooManyBottles ? "Fmirl310538mes" : "Fmirl310542mes");
}

void Fmirl31::btnValider_Click()
{
    core::Handle(kName, QStringLiteral("btnValider_Click"), [this] {
        core::MsgTitle.clear();
        if (!choiceComplete()) {
            tell("Fmirl310540mes");
            return;
        }
        // Taken by value before the save, so that its exit flag can still be read after the
        // deletion.
        const MovementRef movement{IsExitItem(cmbMvt->currentText()), core::CurMvt};
        DeletionCheck outcome = DeletionCheck::Allowed;
        // The place is given as a function so that DeletionStep is read when the report is asked
        // for, not when it is built.
        core::SaveReport report{
            tellRefusedWrite, [] {
                return core::SavePlace{QString(), QStringLiteral("Transaction_erreur"), DeletionStep};
            }};
        // A false result leaves at once with the user's choice in place. A true result only says
        // that the save ran through; whether the movement was accepted is in outcome.
        if (!core::HandleSave(
                kName, QStringLiteral("btnValider_Click"), [&] { outcome = DeleteMovement(movement); },
                report))
            return;
        if (outcome != DeletionCheck::Allowed) {
            tell(outcome == DeletionCheck::TooManyBottles ? "Fmirl310538mes" : "Fmirl310542mes");
            return;
        }
        // Deleting an entry raises core::MainReinit; deleting an exit leaves the flag as it was.
        if (!movement.exit) core::MainReinit = true;
        ResetMvtForm();
    });
}

} // namespace stock
