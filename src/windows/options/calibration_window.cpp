/*
 * Sets the print margins from a printed test page: the user prints the page, picks a letter from A
 * to Z for each of the four edges, and validates. The constructor builds the controls, fills the
 * letter lists and puts back the stored letters, in that order, since a letter can only be
 * selected once its list holds it. Validation turns the letters and the current printer's page
 * size into margins, stores both, and only then puts the margins into the frame::Prn values shared
 * with the rest of the program. Printing and validation both work on frame::Printer::current().
 */
#include "windows/options/calibration_window.h"

#include "data/core/error.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/options/calibration.h"
#include "data/options/option_settings.h"
#include "ui/frame/frame.h"
#include "ui/frame/window_geometry.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "ui/options/calibration_page.h"
#include "ui/printing/printer.h"
#include "ui/printing/printer_setup.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace options {

namespace {

// Serves as the object name, as the prefix of the text keys and as the window name given to the
// error guards.
const QString kName = QStringLiteral("FmirlD");
// The one error number told as a printer that does not answer; other numbers keep their own
// report.
constexpr qint32 kPrinterError = 482;

frame::FrameSpec calibrationSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 9030;
    spec.DefaultHeight = 4230;
    spec.Aspect = 2.388888888888889;
    spec.DefaultPicture = QStringLiteral("Images/Dozuroz.jpg");
    spec.ClosingHelpContext = 1012;
    spec.FormDblClick = true;
    return spec;
}

// Takes the key without its window prefix: "0562mes" is looked up as "FmirlD0562mes".
QString text(const char *key)
{
    return core::ResString(kName + QLatin1String(key));
}

// Callers pass the horizontal alignment only, as vertical centring is added here. Plain text
// format keeps a "<" in a text from being read as markup.
QLabel *label(QWidget *parent, const char *name, const QRect &place, Qt::Alignment align = Qt::AlignLeft)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(place);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

QPushButton *button(QWidget *parent, const char *name, const QRect &place)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    // In a dialog, push buttons are auto-default unless told otherwise, and a focused one would
    // take over as the default button. Turned off, that role stays with btnValider.
    b->setAutoDefault(false);
    return b;
}

QComboBox *letterList(QWidget *parent, const char *name, const QRect &place)
{
    auto *c = new QComboBox(parent);
    // btnValider_Click hands this name to core::ErrStep when the list has no letter chosen.
    c->setObjectName(QLatin1String(name));
    c->setGeometry(place);
    return c;
}

// The message of a printer that does not answer.
void tellPrinterDown()
{
    // The title travels through a program-wide value, so it is set before the message is shown.
    core::MsgTitle = text("0562mes");
    core::ShowMsg(text("1312mes"), 0);
}

} // namespace

FmirlD::FmirlD(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    core::FormCode = QStringLiteral("D");
    core::HelpCtx = 1092;
    frame = new frame::Frame(this, calibrationSpec());
    core::MsgTitle.clear();
    buildControls();
    setWindowTitle(WindowCaption());
    setTexts();
    frame->setTitleLists({lblResult, lblHaut, lblBas, lblGauche, lblDroite, lblSel, lblFormName});
    frame->forwardMouseFrom(
        {lblResult, lblHaut, lblBas, lblGauche, lblDroite, lblSel, lblFormName, lblTitre});
    frame->keepTextsWhole({lblTitre, lblSel, lblResult, lblHaut, lblBas, lblGauche, lblDroite, lblFormName});
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        for (QComboBox *c : {cmbHaut, cmbBas, cmbGauche, cmbDroite})
            c->clear();
        // The four lists get the same 26 entries in alphabetical order, so A is at index 0 and Z
        // at index 25.
        for (char16_t code = u'A'; code <= u'Z'; ++code) {
            for (QComboBox *c : {cmbHaut, cmbBas, cmbGauche, cmbDroite})
                c->addItem(QString(QChar(code)));
        }
        restoreLetters();
    });
    // Catches core::Error itself, so the window still opens when the printer refuses the setting.
    setPortrait();
    frame->load();
    setTips();
    connect(btnImprimer, &QPushButton::clicked, this, &FmirlD::btnImprimer_Click);
    connect(btnValider, &QPushButton::clicked, this, &FmirlD::btnValider_Click);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    btnImprimer->setFocus();
}

// The labels, buttons and lists are children of the dialog, which deletes them with itself.
FmirlD::~FmirlD() = default;

void FmirlD::buildControls()
{
    // Sizes and places here are in twips and go through core::pxSize and core::pxRect; a bare
    // number given to Qt would count as pixels.
    resize(core::pxSize(8790, 3645));
    btnImprimer = button(this, "btnImprimer", core::pxRect(210, 270, 2715, 465));
    lblTitre = label(this, "lblTitre", core::pxRect(2970, 210, 5685, 465), Qt::AlignHCenter);
    QFont title = lblTitre->font();
    title.setBold(true);
    title.setPointSizeF(18);
    lblTitre->setFont(title);
    // The title stays red whatever the background.
    lblTitre->setStyleSheet(QStringLiteral("color: red"));
    lblSel = label(this, "lblSel", core::pxRect(0, 840, 8715, 315), Qt::AlignHCenter);
    lblResult = label(this, "lblResult", core::pxRect(570, 1275, 1275, 285), Qt::AlignRight);
    QFont result = lblResult->font();
    result.setBold(true);
    result.setPointSizeF(11.25);
    lblResult->setFont(result);
    lblHaut = label(this, "lblHaut", core::pxRect(2100, 1320, 1125, 240), Qt::AlignRight);
    cmbHaut = letterList(this, "cmbHaut", core::pxRect(3270, 1275, 795, 360));
    lblBas = label(this, "lblBas", core::pxRect(4770, 1320, 1125, 240), Qt::AlignRight);
    cmbBas = letterList(this, "cmbBas", core::pxRect(5940, 1275, 795, 360));
    lblGauche = label(this, "lblGauche", core::pxRect(2100, 2070, 1125, 240), Qt::AlignRight);
    cmbGauche = letterList(this, "cmbGauche", core::pxRect(3270, 2025, 795, 360));
    lblDroite = label(this, "lblDroite", core::pxRect(4770, 2070, 1125, 240), Qt::AlignRight);
    cmbDroite = letterList(this, "cmbDroite", core::pxRect(5940, 2025, 795, 360));
    btnValider = button(this, "btnValider", core::pxRect(4710, 3120, 1935, 465));
    btnValider->setDefault(true);
    btnAnnuler = button(this, "btnAnnuler", core::pxRect(6750, 3120, 1935, 465));
    lblFormName = label(this, "lblFormName", core::pxRect(30, 3375, 1500, 240));
    // Each call puts its second control right after its first, so the calls must follow the chain
    // from start to end.
    setTabOrder(btnImprimer, cmbHaut);
    setTabOrder(cmbHaut, cmbBas);
    setTabOrder(cmbBas, cmbGauche);
    setTabOrder(cmbGauche, cmbDroite);
    setTabOrder(cmbDroite, btnValider);
    setTabOrder(btnValider, btnAnnuler);
}

void FmirlD::setTexts()
{
    btnImprimer->setText(text("0432btn"));
    lblTitre->setText(text("0434tit"));
    lblSel->setText(text("0436lab"));
    lblResult->setText(text("0438lab"));
    lblHaut->setText(text("0440lab"));
    lblBas->setText(text("0442lab"));
    lblGauche->setText(text("0444lab"));
    lblDroite->setText(text("0446lab"));
    btnAnnuler->setText(text("0302btn"));
    btnValider->setText(core::SharedText(QStringLiteral("MMirl20150btn")));
}

// Matching is exact and case-sensitive: a stored "C" selects index 2, while "c" is not found and
// gives -1, which clears the choice.
void FmirlD::restoreLetters()
{
    const CalibrationLetters stored = StoredCalibrationLetters();
    const std::pair<QComboBox *, QString> lists[] = {
        {cmbHaut, stored.top}, {cmbBas, stored.bottom}, {cmbGauche, stored.left}, {cmbDroite, stored.right}};
    // A letter the list does not hold (a settings table changed by other means) leaves the
    // list without a choice, as an empty one does.
    for (const auto &[list, letter] : lists)
        list->setCurrentIndex(
            letter.isEmpty() ? -1 : list->findText(letter, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void FmirlD::setPortrait()
{
    try {
        // A core::Error with kPrinterError shows the printer message; another number is shown
        // followed by its description.
        frame::Printer::current().setOrientation(1);
    } catch (const core::Error &e) {
        core::MsgTitle = text("0562mes");
        core::ShowMsg(e.number() == kPrinterError ? text("1312mes")
                                                  : QString::number(e.number()) + u' ' + e.description(),
                      0);
    }
}

void FmirlD::setTips()
{
    frame->setTip(btnAnnuler, core::SharedText(QStringLiteral("MMirl20906tip")), text("1414ttt"));
    frame->setTip(btnValider, text("0914tip"), text("2182ttt"));
    frame->setTip(btnImprimer, text("1016tip"), text("3182ttt"));
    // The four lists share their first text and differ only in the second.
    frame->setTip(cmbHaut, text("1018tip"), text("3252ttt"));
    frame->setTip(cmbBas, text("1018tip"), text("3254ttt"));
    frame->setTip(cmbGauche, text("1018tip"), text("3256ttt"));
    frame->setTip(cmbDroite, text("1018tip"), text("3258ttt"));
}

void FmirlD::btnImprimer_Click()
{
    core::Handle(kName, QStringLiteral("btnImprimer_Click"), [] {
        // Override cursors stack up, so each way out of this step must restore exactly once.
        QApplication::setOverrideCursor(Qt::BusyCursor);
        try {
            PrintCalibrationPage(frame::Printer::current());
        } catch (const core::Error &e) {
            // Restored before the message, so that the box does not appear under the busy cursor.
            // Errors other than kPrinterError go on to core::Handle.
            QApplication::restoreOverrideCursor();
            if (e.number() != kPrinterError) throw;
            tellPrinterDown();
            return;
        } catch (...) {
            QApplication::restoreOverrideCursor();
            throw;
        }
        QApplication::restoreOverrideCursor();
    });
}

void FmirlD::btnValider_Click()
{
    core::MsgTitle.clear();
    frame::Printer &printer = frame::Printer::current();
    // Checked before the page size is read below, since the margins are computed from it.
    if (!printer.usable()) {
        tellPrinterDown();
        return;
    }
    // The order top, bottom, left, right must match the lists array below, because the edge found
    // missing is used as an index into it.
    const CalibrationLetters letters{cmbHaut->currentText(), cmbBas->currentText(), cmbGauche->currentText(),
                                     cmbDroite->currentText()};
    QComboBox *lists[] = {cmbHaut, cmbBas, cmbGauche, cmbDroite};
    // A negative result means that every edge has its letter. A result of 2 points to cmbGauche,
    // which gets the focus while the window stays open with nothing saved.
    if (const int missing = FirstEdgeWithoutLetter(letters); missing >= 0) {
        QApplication::beep();
        core::ErrStep = lists[missing]->objectName();
        lists[missing]->setFocus();
        return;
    }
    const CalibratedMargins margins = CalibrateMargins(letters, frame::roundEven(printer.ScaleWidth()),
                                                       frame::roundEven(printer.ScaleHeight()));
    // When the save does not succeed, the window stays open with its letters and the shared
    // margins keep their former values.
    if (!core::HandleSave(kName, QStringLiteral("btnValider_Click"),
                          [&] { SaveCalibration(letters, margins); }))
        return;
    // Reached only after the save, so the margins in use agree with the stored ones without a
    // restart.
    frame::PrnTop = margins.top;
    frame::PrnLeft = margins.left;
    frame::PrnRight = margins.right;
    frame::PrnBottom = margins.bottom;
    accept();
}

} // namespace options
