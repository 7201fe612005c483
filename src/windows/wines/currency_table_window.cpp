/*
 * Edits the rows of the currency table, one at a time. The list of codes carries the row ids:
 * picking an entry loads its row into the fields, and Save checks the fields, gathers them in a
 * draft and writes it through the save guard. chosenId_ links the two halves, holding the id of
 * the row last loaded and going back to 0 as soon as a code is typed. The decimals option has no
 * variable of its own; its state is the picture shown in imgChkDec.
 */
#include "windows/wines/currency_table_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/connection.h"
#include "data/db/currencies.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/wines/currency_table_save.h"
#include "ui/controls/box_pictures.h"
#include "ui/controls/keyboard_items.h"
#include "ui/frame/frame.h"
#include "ui/frame/frame_spec.h"
#include "ui/frame/window_geometry.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace wines {

namespace {

const QString kName = QStringLiteral("FmirlJ");

QString res(const char *key)
{
    return core::ResString(QLatin1String(key));
}

frame::FrameSpec currencySpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 8145;
    spec.DefaultHeight = 4755;
    spec.Aspect = 1.89198606271777; // 8145 / (4755 - 450)
    spec.DefaultPicture = QStringLiteral("Images/Vezodeva.jpg");
    spec.FormDblClick = true;
    spec.ClosingHelpContext = 1006;
    return spec;
}

// Any setting other than U counts as day first. Loading a row and reading the field back both ask
// here, so a date shown is read in the order in which it was written.
bool dayFirst()
{
    return core::DateOrder != QLatin1String("U");
}

// A rate as the window shows it: at least two and at most six decimals, in the user's
// number settings.
QString rateText(double rate)
{
    // Formats with six decimals, then takes trailing zeros away: 1.5 becomes 1.500000 and then
    // 1.50, while 6.55957 becomes 6.559570 and then 6.55957. With grouping, 1234.5 passes through
    // 1,234.50 and ends as 1234.50.
    const QLocale user;
    QString t = user.toString(rate, 'f', 6);
    const QChar point = user.decimalPoint().at(0);
    const qsizetype at = t.indexOf(point);
    // An infinite or undefined number has no decimal point in its text and is returned as it is.
    if (at < 0) return t;
    qsizetype end = t.size();
    // at + 3 is the end of the second decimal, so zeros up to there are kept.
    while (end > at + 3 && t.at(end - 1) == u'0')
        --end;
    t.truncate(end);
    // No digit grouping.
    return t.remove(user.groupSeparator());
}

} // namespace

FmirlJ::FmirlJ(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    core::FormCode = QStringLiteral("J");
    core::HelpCtx = 1046;
    frame_ = new frame::Frame(this, currencySpec());

    lblTitre = makeLabel("lblTitre");
    QFont heading = lblTitre->font();
    heading.setPointSizeF(18);
    heading.setBold(true);
    lblTitre->setFont(heading);
    lblTitre->setAlignment(Qt::AlignCenter);
    lblCodDev = makeLabel("lblCodDev");
    cmbCodDev = new QComboBox(this);
    cmbCodDev->setObjectName(QStringLiteral("cmbCodDev"));
    // Editable, so that a new code can be typed. NoInsert keeps Enter from adding an entry that
    // has no row id, and without a completer a typed code is not completed into an existing one.
    cmbCodDev->setEditable(true);
    cmbCodDev->setInsertPolicy(QComboBox::NoInsert);
    cmbCodDev->setCompleter(nullptr);
    lblLibDev = makeLabel("lblLibDev");
    txtLibDev = new QLineEdit(this);
    txtLibDev->setObjectName(QStringLiteral("txtLibDev"));
    lblTaux = makeLabel("lblTaux");
    txtTaux = new QLineEdit(this);
    txtTaux->setObjectName(QStringLiteral("txtTaux"));
    lblExpTaux = makeLabel("lblExpTaux");
    imgChkDec = makeLabel("imgChkDec");
    lblChkDec = makeLabel("lblChkDec");
    imgCheck = makeLabel("imgCheck");
    imgUCheck = makeLabel("imgUCheck");
    // imgCheck and imgUCheck hold the ticked and the unticked picture. The visible box shows a
    // copy of one of them, and decimals() compares against imgCheck.
    holdCheckPictures(imgChkDec, imgCheck, imgUCheck);
    lblDtEff = makeLabel("lblDtEff");
    txtDtEff = new QLineEdit(this);
    txtDtEff->setObjectName(QStringLiteral("txtDtEff"));
    lblFmtDt = makeLabel("lblFmtDt");
    btnEnregistrer = new QPushButton(this);
    btnEnregistrer->setObjectName(QStringLiteral("btnEnregistrer"));
    btnFermer = new QPushButton(this);
    btnFermer->setObjectName(QStringLiteral("btnFermer"));
    for (QPushButton *b : {btnEnregistrer, btnFermer}) {
        // A QDialog clicks an auto-default button when Enter is pressed in a field; with this off,
        // Enter neither saves nor closes.
        b->setAutoDefault(false);
        b->setMinimumWidth(140);
    }
    lblFormName = makeLabel("lblFormName");
    for (QLineEdit *box : {txtLibDev, txtTaux, txtDtEff})
        box->setMinimumWidth(180);
    cmbCodDev->setMinimumWidth(180);
    frame::MakeKeyboardItem(imgChkDec, lblChkDec);
    frame::SetTabChain({cmbCodDev, txtLibDev, txtTaux, imgChkDec, txtDtEff, btnEnregistrer, btnFermer});

    auto *fields = new QGridLayout;
    fields->setHorizontalSpacing(10);
    fields->addWidget(lblCodDev, 0, 0);
    fields->addWidget(cmbCodDev, 0, 1);
    fields->addWidget(lblLibDev, 1, 0);
    fields->addWidget(txtLibDev, 1, 1, 1, 2);
    fields->addWidget(lblTaux, 2, 0);
    fields->addWidget(txtTaux, 2, 1);
    fields->addWidget(lblExpTaux, 2, 2);
    auto *check = new QHBoxLayout;
    check->addWidget(imgChkDec);
    check->addWidget(lblChkDec, 1);
    fields->addLayout(check, 3, 1, 1, 2);
    fields->addWidget(lblDtEff, 4, 0);
    fields->addWidget(txtDtEff, 4, 1);
    fields->addWidget(lblFmtDt, 5, 1, 1, 2);
    fields->setColumnStretch(2, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFormName, 0, Qt::AlignBottom);
    buttons->addStretch();
    buttons->addWidget(btnEnregistrer);
    buttons->addWidget(btnFermer);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitre);
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(buttons);

    // activated reports the user's picks only, so the selection reset in fillList does not load a
    // row.
    connect(cmbCodDev, &QComboBox::activated, this, &FmirlJ::cmbCodDev_Click);
    // A code typed is a new row, whatever row was chosen before.
    connect(cmbCodDev->lineEdit(), &QLineEdit::textEdited, this, [this] { chosenId_ = 0; });
    connect(btnEnregistrer, &QPushButton::clicked, this, &FmirlJ::btnEnregistrer_Click);
    // Closing writes nothing and asks nothing; only btnEnregistrer saves.
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::accept);
    // The picture and its label act together as a check box, while the two fields are watched for
    // focus changes.
    for (QWidget *w : {static_cast<QWidget *>(imgChkDec), static_cast<QWidget *>(lblChkDec),
                       static_cast<QWidget *>(txtTaux), static_cast<QWidget *>(txtDtEff)})
        w->installEventFilter(this);

    cmbCodDev->setEditText(QString());
    setWindowTitle(core::AppTitle + u' ' + res("FmirlJ0500tit") + QStringLiteral(" '") + db::DbName +
                   QStringLiteral("'   ") + db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed());
    setTexts();
    // The box starts unticked. It has to show one of the two held pictures from the start, since
    // decimals() and the toggle depend on it.
    imgChkDec->setPixmap(imgUCheck->pixmap());
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        // Read once and kept; showRate puts it on the left of its equation.
        reference_ = ReferenceCurrencyLabel();
        fillList();
    });
    frame_->setTitleLists(
        {lblCodDev, lblLibDev, lblTaux, lblExpTaux, lblChkDec, lblDtEff, lblFmtDt, lblFormName});
    // lblChkDec is missing here, though it is in the list above: its presses toggle the box, and
    // eventFilter forwards the right button itself.
    frame_->forwardMouseFrom(
        {lblCodDev, lblLibDev, lblTaux, lblExpTaux, lblDtEff, lblFmtDt, lblTitre, lblFormName});
    frame_->load();
    setTips();
}

QLabel *FmirlJ::makeLabel(const char *name)
{
    auto *label = new QLabel(this);
    label->setObjectName(QLatin1String(name));
    // Plain text, because lblExpTaux repeats what the user types: a < in a code must not be taken
    // for markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

void FmirlJ::setTexts()
{
    lblTitre->setText(res("FmirlJ0500tit"));
    btnEnregistrer->setText(res("FmirlJ0088btn"));
    btnFermer->setText(core::SharedText(QStringLiteral("MMirl20090btn")));
    lblCodDev->setText(res("FmirlJ0612lab"));
    lblLibDev->setText(res("FmirlJ0614lab"));
    lblTaux->setText(res("FmirlJ0616lab"));
    lblDtEff->setText(res("FmirlJ0618lab"));
    lblFmtDt->setText(core::DateOrder == QLatin1String("E") ? res("FmirlJ0464lab") : res("FmirlJ0358lab"));
    lblChkDec->setText(u' ' + res("FmirlJ0674lab"));
    lblExpTaux->clear();
}

void FmirlJ::fillList()
{
    // Every row is listed, a code with several rows once per row; each item knows its row.
    for (const CurrencyItem &item : CurrencyItems())
        cmbCodDev->addItem(item.code, item.id);
    // Adding the first item to an empty combo box selects it. The reset leaves no entry selected
    // and the field empty, in line with chosenId_ at 0.
    cmbCodDev->setCurrentIndex(-1);
    cmbCodDev->setEditText(QString());
}

void FmirlJ::setTips()
{
    if (!core::InfoBullesOn) return;
    const QString decimalsTip = res("FmirlJ1054tip");
    imgChkDec->setToolTip(decimalsTip);
    lblChkDec->setToolTip(decimalsTip);
    frame_->setTip(btnFermer, core::SharedText(QStringLiteral("MMirl20906tip")), res("FmirlJ0860ttt"));
    frame_->setTip(btnEnregistrer, res("FmirlJ0914tip"), res("FmirlJ3176ttt"));
    frame_->setTip(txtDtEff, res("FmirlJ1056tip"), res("FmirlJ3192ttt"));
    frame_->setTip(txtTaux, res("FmirlJ0416tip"), res("FmirlJ3194ttt"));
    frame_->setTip(txtLibDev, res("FmirlJ0414tip"), res("FmirlJ3196ttt"));
    frame_->setTip(cmbCodDev, res("FmirlJ0260tip"), res("FmirlJ3198ttt"));
}

// With the reference Euro, the rate 1.08 and the code USD the label reads 1 Euro = 1.08 USD. The
// rate is repeated as typed, without a check; that comes with the save.
void FmirlJ::showRate()
{
    lblExpTaux->setText(QStringLiteral("1 ") + reference_ + QStringLiteral(" = ") + txtTaux->text() + u' ' +
                        cmbCodDev->currentText());
}

bool FmirlJ::decimals() const
{
    return showsPicture(imgChkDec, imgCheck);
}

// Goes from the list index to the row id kept in the item, then to the row itself. The code alone
// would not do, as several rows can share one.
void FmirlJ::cmbCodDev_Click(int index)
{
    if (index < 0) return;
    core::Handle(kName, QStringLiteral("cmbCodDev_Click"), [this, index] {
        // Read into a local record first, so that db::Devise is replaced only by a row that was
        // found.
        db::DeviseRow row;
        row.Dev_Id = cmbCodDev->itemData(index).toInt();
        db::DeviseFindId(row);
        // On any status but 0 the fields and chosenId_ keep their earlier values too.
        if (db::DeviseState.Status != 0) return;
        db::Devise = row;
        chosenId_ = row.Dev_Id;
        txtLibDev->setText(row.DevLib.trimmed());
        txtTaux->setText(rateText(row.Taux));
        // Must follow the line above, because it takes the rate from the field and not from the
        // row.
        showRate();
        imgChkDec->setPixmap(row.Decim ? imgCheck->pixmap() : imgUCheck->pixmap());
        txtDtEff->setText(DateOfEffectText(row.DatEff.str(), dayFirst()));
    });
}

// The message comes first and the focus moves after it is closed, so that the user lands in the
// field to correct. Callers return straight after it, which ends the save.
void FmirlJ::refuse(const char *message, QWidget *field, const QString &step)
{
    core::MsgTitle = res("FmirlJ0078mes");
    core::ShowMsg(res(message), core::msg::Exclamation);
    core::ErrStep = step;
    core::LogOnError(kName, QStringLiteral("btnEnregistrer_Click"), [this, field] {
        activateWindow();
        field->setFocus();
    });
}

// Checks the fields from top to bottom and stops at the first one refused, so the user gets one
// message at a time and nothing is written until all have passed.
void FmirlJ::btnEnregistrer_Click()
{
    core::Handle(kName, QStringLiteral("btnEnregistrer_Click"), [this] {
        core::MsgTitle.clear();
        // The code is required only when no row is loaded. Emptying the field by hand sets
        // chosenId_ to 0 through textEdited, so that case is caught as well.
        if (chosenId_ == 0 && cmbCodDev->currentText().trimmed().isEmpty())
            return refuse("FmirlJ0260mes", cmbCodDev, QStringLiteral("cmbCodDev"));
        if (txtLibDev->text().trimmed().isEmpty())
            return refuse("FmirlJ0414mes", txtLibDev, QStringLiteral("txtLibDev"));
        if (txtTaux->text().trimmed().isEmpty())
            return refuse("FmirlJ0416mes", txtTaux, QStringLiteral("txtTaux = ''"));
        // A blank rate and one that ReadRate does not accept give the same message; only the step
        // recorded tells them apart.
        const std::optional<double> rate = ReadRate(txtTaux->text());
        if (!rate) return refuse("FmirlJ0416mes", txtTaux, QStringLiteral("txtTaux = 0"));
        const std::optional<QString> date = ReadDateOfEffect(txtDtEff->text(), dayFirst());
        if (!date) return refuse("FmirlJ0684mes", txtDtEff, QStringLiteral("txtDtEff"));

        // The blank tests above work on trimmed copies, but the draft takes the texts as typed,
        // cut to 3 for the code and 32 for the label. An id of 0 goes with a typed code.
        CurrencyDraft draft;
        draft.id = chosenId_;
        draft.code = core::LeftWhole(cmbCodDev->currentText(), 3);
        draft.label = core::LeftWhole(txtLibDev->text(), 32);
        draft.rate = *rate;
        draft.decimals = decimals();
        draft.dateOfEffect = *date;
        // Two different failures are told apart. HandleSave returns false when the write did not
        // go through, and the click ends there; a code and date already in use come back as a
        // value from a call that ran normally.
        CurrencySaved saved = CurrencySaved::Written;
        if (!core::HandleSave(kName, QStringLiteral("btnEnregistrer_Click"),
                              [&] { saved = SaveCurrency(draft); }))
            return;
        // The focus goes to the date, as one code may have several rows and another date can
        // settle the clash.
        if (saved == CurrencySaved::CodeAndDateTaken)
            refuse("FmirlJ0686mes", txtDtEff, QStringLiteral("txtDtEff"));
    });
}

bool FmirlJ::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == imgChkDec || watched == lblChkDec) && event->type() == QEvent::MouseButtonPress) {
        const auto *m = static_cast<QMouseEvent *>(event);
        if (m->button() == Qt::RightButton) {
            // The position is relative to the picture or label, so it is mapped to the dialog
            // before it is converted to twips for the frame.
            const QPoint at = static_cast<QWidget *>(watched)->mapTo(this, m->position().toPoint());
            frame_->Im1_MouseDown(m->button(), m->modifiers(), core::twips(at.x()), core::twips(at.y()));
        } else {
            // Any button but the right one swaps the picture, which is the whole change of state.
            imgChkDec->setPixmap(decimals() ? imgUCheck->pixmap() : imgCheck->pixmap());
        }
        // The press is used up here and does not reach the label.
        return true;
    }
    // The event is not consumed, so the field still handles its own loss of focus.
    if (watched == txtTaux && event->type() == QEvent::FocusOut) showRate();
    // The selection waits for the next turn of the event loop, because the field's own handling of
    // the focus comes after this filter and could replace it. With the field as context object,
    // the timer does nothing once the field is gone.
    if (watched == txtDtEff && event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, txtDtEff, [box = txtDtEff] { box->setSelection(0, 10); });
    return QDialog::eventFilter(watched, event);
}

} // namespace wines
