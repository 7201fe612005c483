/*
 * Changes the date, the unit price or the classification of one recorded entry or exit. The
 * inherited lists lead to the movement; choosing it loads its row, shows its present price and
 * class, and empties the fields for the new values. The save button appears only when something
 * has been typed or another class picked, and a blank field means no change. Saving checks the
 * choice and the date first, gathers the changes in one MovementEdit and hands it over; the window
 * is reset only if the save succeeds. The movement's kind is read from its text in the list, both
 * on loading and on saving.
 */
#include "windows/stock/movement_edit_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/classifications.h"
#include "data/db/colours.h"
#include "data/db/connection.h"
#include "data/db/containers.h"
#include "data/db/geography.h"
#include "data/db/language_labels.h"
#include "data/db/list_fillers.h"
#include "data/db/movements.h"
#include "data/db/reference_records.h"
#include "data/db/stamp.h"
#include "data/db/stock_records.h"
#include "data/db/titles.h"
#include "data/db/vintages.h"
#include "data/db/wine_classifications.h"
#include "data/db/wines.h"
#include "data/stock/entry_checks.h"
#include "data/stock/exit_prices.h"
#include "data/stock/movement_edit_list.h"
#include "data/stock/movement_edit_save.h"
#include "ui/controls/pick_list_widgets.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

namespace {

// Serves as object name, as the name given to the error handlers, and as the section from which
// the base class builds its text keys: with "0532lab" it gives "Fmirl300532lab".
const QString kName = QStringLiteral("Fmirl30");

frame::FrameSpec movementEditSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 9615;
    spec.DefaultHeight = 6330;
    spec.DefaultPicture = QStringLiteral("Images/Dozuroz.jpg");
    spec.ClosingHelpContext = 1001;
    spec.FormDblClick = true;
    return spec;
}

// Unlike the helper of the shared lists, this one does not attach ChooseOnKeys.
QComboBox *dropDown(QWidget *parent, const char *name)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setMaxVisibleItems(20);
    return c;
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

Fmirl30::Fmirl30(QWidget *parent) : MovementChoice(kName, parent)
{
    setObjectName(kName);
    frame = new frame::Frame(this, movementEditSpec());
    buildControls();
    setTexts();
    layOutControls();
    connect(cmbCla, &QComboBox::activated, this, [this] { cmbCla_Click(); });
    connect(txtDate, &QLineEdit::textChanged, this, [this] { txtDate_Change(); });
    // The price shares the date's handler, which looks at both fields to decide on the save
    // button.
    connect(txtNPU, &QLineEdit::textChanged, this, [this] { txtDate_Change(); });
    connect(btnValider, &QPushButton::clicked, this, [this] { btnValider_Click(); });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
    frame->setTitleLists({lblCou, lblApp, lblCru, lblCnt, lblMil, lblMvt, lblTer, lblPays, lblTCla, lblTPUA,
                          lblDate, lblPrix, lblNCla, lblFormName});
    frame->forwardMouseFrom({lblApp, lblCla, lblCnt, lblCou, lblCru, lblDate, lblFormName, lblMil, lblMvt,
                             lblNCla, lblPays, lblPrix, lblPUA, lblTCla, lblTer, lblTitre, lblTPUA});
    // Comes after the controls are built and laid out, as the reset it runs empties the class
    // list, the labels and the two fields.
    Form_Load();
    frame->load();
    setTips();
}

Fmirl30::~Fmirl30() = default;

void Fmirl30::buildControls()
{
    lblTitre = plainLabel(this, "lblTitre");
    lblTitre->setAlignment(Qt::AlignCenter);
    QFont big = lblTitre->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.8);
    lblTitre->setFont(big);
    cmbCla = dropDown(this, "cmbCla");
    lblPUA = plainLabel(this, "lblPUA");
    lblCla = plainLabel(this, "lblCla");
    txtDate = new QLineEdit(this);
    txtDate->setObjectName(QStringLiteral("txtDate"));
    txtNPU = new QLineEdit(this);
    txtNPU->setObjectName(QStringLiteral("txtNPU"));
    btnValider = new QPushButton(this);
    btnValider->setObjectName(QStringLiteral("btnValider"));
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter in the date or price
    // field would then press one of them.
    btnValider->setAutoDefault(false);
    btnFermer = new QPushButton(this);
    btnFermer->setObjectName(QStringLiteral("btnFermer"));
    btnFermer->setAutoDefault(false);
    lblTPUA = plainLabel(this, "lblTPUA");
    lblTCla = plainLabel(this, "lblTCla");
    lblDate = plainLabel(this, "lblDate");
    lblPrix = plainLabel(this, "lblPrix");
    lblNCla = plainLabel(this, "lblNCla");
    lblFormName = plainLabel(this, "lblFormName");
    const QList<QWidget *> order = {cmbPays, cmbTer,  cmbApp, cmbCru, cmbCou,     cmbCnt,   cmbMil,
                                    cmbMvt,  txtDate, txtNPU, cmbCla, btnValider, btnFermer};
    // Links each control to the next: 13 controls make 12 links, hence the bound on i + 1. The
    // class list is created before the two fields, so without this Tab would reach it first.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));
}

void Fmirl30::layOutControls()
{
    resize(core::pxSize(9615, 5880));
    // These five rows land below the eight shared ones, in grid rows 8 to 12.
    layOutChoice(
        lblTitre,
        {{lblTPUA, lblPUA}, {lblTCla, lblCla}, {lblDate, txtDate}, {lblPrix, txtNPU}, {lblNCla, cmbCla}},
        lblFormName, {btnValider, btnFermer});
}

// Leaves lblPUA and lblCla without text: they show values of the movement and are filled by
// cmbMvt_Click.
void Fmirl30::setTexts()
{
    const auto withColon = [](const QString &t) { return t + QStringLiteral(" :"); };
    lblTitre->setText(res("Fmirl300782tit"));
    setChoiceTexts();
    lblTPUA->setText(withColon(res("Fmirl300076lab")));
    lblTCla->setText(withColon(shared("MMirl20788tit")));
    lblDate->setText(withColon(res("Fmirl302894lab")));
    lblPrix->setText(withColon(res("Fmirl301266lab")));
    lblNCla->setText(withColon(res("Fmirl302898lab")));
    btnValider->setText(shared("MMirl20150btn"));
    btnFermer->setText(shared("MMirl20090btn"));
}

void Fmirl30::setTips()
{
    // With tips switched off, nothing at all is set, neither on labels nor on controls.
    if (!core::InfoBullesOn) return;
    lblNCla->setToolTip(res("Fmirl303102tip"));
    lblPrix->setToolTip(res("Fmirl303100tip"));
    lblTCla->setToolTip(res("Fmirl303090tip"));
    lblCla->setToolTip(res("Fmirl303090tip"));
    lblTPUA->setToolTip(res("Fmirl303096tip"));
    lblPUA->setToolTip(res("Fmirl303096tip"));
    lblDate->setToolTip(res("Fmirl303098tip"));
    frame->setTip(btnFermer, shared("MMirl20906tip"), res("Fmirl300860ttt"));
    frame->setTip(btnValider, res(core::TTBalloonOn ? "Fmirl303428tip" : "Fmirl303424tip"),
                  res("Fmirl302182ttt"));
    const std::tuple<QWidget *, const char *, const char *> tips[] = {
        {cmbPays, "Fmirl300502tip", "Fmirl303410ttt"}, {cmbTer, "Fmirl300920tip", "Fmirl303412ttt"},
        {cmbCou, "Fmirl300154tip", "Fmirl303414ttt"},  {cmbApp, "Fmirl300156tip", "Fmirl303416ttt"},
        {cmbCru, "Fmirl300816tip", "Fmirl303418ttt"},  {cmbMil, "Fmirl300894tip", "Fmirl303420ttt"},
        {cmbCnt, "Fmirl300896tip", "Fmirl303422ttt"},  {cmbMvt, "Fmirl300928tip", "Fmirl303426ttt"},
        {txtDate, "Fmirl303098tip", "Fmirl303432ttt"}, {txtNPU, "Fmirl303100tip", "Fmirl303434ttt"},
        {cmbCla, "Fmirl303102tip", "Fmirl303430ttt"}};
    for (const auto &[control, tip, title] : tips)
        frame->setTip(control, res(tip), res(title));
}

void Fmirl30::Form_Load()
{
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        core::FormCode = QStringLiteral("30");
        core::ErrStep = QStringLiteral("Modification date Mvts");
        core::HelpCtx = 1060;
        setWindowTitle(core::RptPeriodCaption().trimmed() + QStringLiteral("   ") +
                       db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed());
        btnValider->hide();
        ResetMvtForm();
    });
}

// Called by ResetMvtForm(), first from Form_Load and then after each successful save.
void Fmirl30::resetOwnFields()
{
    clearLists({cmbCla});
    lblPUA->clear();
    lblCla->clear();
    txtDate->clear();
    txtNPU->clear();
    // Must come last. Clearing the date while a price is still there runs txtDate_Change, which
    // shows the button again; and if only a class had been picked, the fields are already empty,
    // send no signal, and this line alone hides it.
    btnValider->hide();
}

// Hides the button but leaves the typed values, so typing more can bring it back with no movement
// chosen; btnValider_Click therefore tests choiceComplete() itself.
void Fmirl30::choiceChanged()
{
    btnValider->hide();
}

void Fmirl30::cmbMvt_Click()
{
    if (cmbMvt->currentIndex() < 0) return;
    const int at = cmbMvt->currentIndex();
    lstSMvt->setCurrentRow(at);
    core::CurMvt = lstSMvt->item(at)->text().toInt();
    // Entries and exits live in separate shared rows with their own searches; the reference lets
    // the price below be read the same way for both.
    db::MvtRow &mvt = IsExitItem(cmbMvt->currentText()) ? db::Sortie : db::Entree;
    mvt.Mvt_Id = core::CurMvt;
    IsExitItem(cmbMvt->currentText()) ? db::SortieFindId(mvt) : db::EntreeFindId(mvt);
    // A currency without decimals shows whole units: 12.5 reads "12.50" with decimals and "13"
    // without.
    lblPUA->setText(db::CliDevise.Decim ? QString::number(mvt.PrixUn, 'f', 2)
                                        : QString::number(qRound64(mvt.PrixUn)));
    // The class is searched by country, region, colour, appellation, wine and vintage. Neither
    // container nor movement is in the key, so movements that differ only in these show the same
    // class.
    db::ClaVin = db::ClaVinRow{};
    db::ClaVin.Pay_Id = db::Pays.Pay_Id;
    db::ClaVin.Ter_Id = db::Terroir.Ter_Id;
    db::ClaVin.Cat_Id = db::Categ.Cat_Id;
    db::ClaVin.App_Id = db::App.App_Id;
    db::ClaVin.Cru_Id = db::Cru.Cru_Id;
    db::ClaVin.Mil_Id = db::Mill.Mil_Id;
    db::ClaVinFindWine(db::ClaVin);
    db::Classement = db::ClassementRow{};
    db::Classement.Cla_Id = db::ClaVin.Cla_Id;
    db::ClassementFindId(db::Classement);
    lblCla->setText(db::Classement.ClaLib.str());
    clearLists({cmbCla});
    db_widgets::fillList(cmbCla, db::FillClassement());
    // No class may be preselected: btnValider_Click takes any current index as a class to save.
    cmbCla->setCurrentIndex(-1);
    txtDate->clear();
    txtNPU->clear();
    // After the two clears, whose change signals can show the button again.
    btnValider->hide();
    txtDate->setFocus();
}

void Fmirl30::txtDate_Change()
{
    // A date counts once it has ten characters: "05/03/2021" shows the button, "05/03/20" does not
    // yet. A price counts from its first non-blank character.
    const bool typed = txtDate->text().size() == 10 || !txtNPU->text().trimmed().isEmpty();
    const bool newClass =
        cmbCla->currentIndex() >= 0 && cmbCla->currentText().trimmed() != lblCla->text().trimmed();
    btnValider->setVisible(typed || newClass);
}

void Fmirl30::cmbCla_Click()
{
    if (cmbCla->currentIndex() < 0) return;
    // Replaces the row loaded by cmbMvt_Click, so the present class survives only in lblCla, and
    // the comparison below is made with that label.
    db::Classement = db::ClassementRow{};
    db::Classement.ClaLib = cmbCla->currentText();
    db::ClassementFindLib(db::Classement);
    const bool differs = cmbCla->currentText().trimmed() != lblCla->text().trimmed();
    // Picking the class already shown, with both fields blank, hides the button again, as there is
    // nothing to change.
    btnValider->setVisible(differs || !txtDate->text().trimmed().isEmpty() ||
                           !txtNPU->text().trimmed().isEmpty());
}

// Returns true when the date is refused, after telling the user, and false when it is good. Only
// then is acceptedDate_ set; after a refusal it keeps its former value and must not be used.
bool Fmirl30::Ctrl_Date_Achat()
{
    core::ErrStep = QStringLiteral("Ctrl_Date_Achat");
    // Selects the faulty text so that typing replaces it, and returns true so that each fault can
    // be refused in a single return statement.
    const auto refuse = [this](const QString &text) {
        core::LogOnError(kName, QStringLiteral("Ctrl_Date_Achat"), [this] {
            txtDate->selectAll();
            txtDate->setFocus();
        });
        core::MsgTitle = shared("MMirl20774tit");
        core::ShowMsg(text, core::msg::Critical, core::AppTitle);
        return true;
    };
    if (txtDate->text().trimmed().isEmpty()) return refuse(res("Fmirl300270mes"));
    // Today's date is passed in, which is what a date in the future is measured against.
    const DateCheck check =
        checkPurchaseDate(txtDate->text(), core::DateOrder == QLatin1String("E"), QDate::currentDate());
    const QString invalid = res("Fmirl300270mes");
    // The general message comes first, and a second line gives the reason, except for a date out
    // of range, which has the general message alone.
    switch (check.fault) {
    case DateFault::NotNumeric:
        return refuse(invalid + QStringLiteral("\r\n") + res("Fmirl302878mes"));
    case DateFault::OutOfRange:
        return refuse(invalid);
    case DateFault::TooEarly:
        return refuse(invalid + QStringLiteral("\r\n") + res("Fmirl302880mes"));
    case DateFault::Future:
        return refuse(invalid + QStringLiteral("\r\n") + res("Fmirl302882mes"));
    case DateFault::None:
        break;
    }
    acceptedDate_ = check.date;
    return false;
}

void Fmirl30::btnValider_Click()
{
    core::Handle(kName, QStringLiteral("btnValider_Click"), [this] {
        // Drops a title left by an earlier message before this save can show one of its own.
        core::MsgTitle.clear();
        if (!choiceComplete()) {
            core::MsgTitle = res("Fmirl300530mes");
            core::ShowMsg(res("Fmirl300540mes"), core::msg::Information, core::AppTitle);
            return;
        }
        MovementEdit edit;
        edit.exit = IsExitItem(cmbMvt->currentText());
        edit.id = core::CurMvt;
        if (!txtDate->text().trimmed().isEmpty()) {
            // A refused date ends the save before anything is written, with the fields left as
            // typed.
            if (Ctrl_Date_Achat()) return;
            edit.newDate = true;
            edit.date = db::toDayNumber(acceptedDate_);
        }
        if (!txtNPU->text().trimmed().isEmpty()) {
            // The flag marks the price as given, so that a typed 0 can be told from a blank field.
            edit.newPrice = true;
            edit.price = TypedPrice(txtNPU->text());
        }
        if (cmbCla->currentIndex() >= 0) edit.classification = cmbCla->currentText();
        // When the save fails, the choice and the typed values stay in place, and the user can try
        // again.
        if (!core::HandleSave(kName, QStringLiteral("btnValider_Click"), [&] { SaveMovementEdit(edit); },
                              {tellRefusedWrite, {}}))
            return;
        ResetMvtForm();
    });
}

} // namespace stock
