/*
 * Lets the user change the type, unit prices and comment of one stored exit. ReadExitForEdit must
 * run first, because the window starts from the program-wide records it fills and keeps no copy of
 * the exit's id. Form_Load puts those records into the controls and remembers the texts as loaded;
 * the change handlers compare against them to decide whether Validate is enabled. btnValider_Click
 * then gathers the input into an ExitEditDraft, and SaveExitEdit does the writing.
 */
#include "windows/stock/exit_edit_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/colours.h"
#include "data/db/connection.h"
#include "data/db/exit_comments.h"
#include "data/db/exit_types.h"
#include "data/db/geography.h"
#include "data/db/language_labels.h"
#include "data/db/movements.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/db/titles.h"
#include "data/db/vintages.h"
#include "data/db/wines.h"
#include "data/stock/exit_edit_save.h"
#include "data/stock/exit_prices.h"
#include "data/stock/exit_type_items.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

namespace stock {

namespace {

const QString kName = QStringLiteral("Fmirl81");
// Counted in UTF-16 units on the trimmed text. The warning in txtCom_Change spells the number out
// as "> 255", so the two must change together.
constexpr int kCommentWidth = 255;

frame::FrameSpec exitEditSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 13830;
    spec.DefaultHeight = 4395;
    spec.DefaultPicture = QStringLiteral("Images/Dozuroz.jpg");
    spec.ClosingHelpContext = 1003;
    spec.FormDblClick = true;
    return spec;
}

// Callers pass only the horizontal alignment; vertical centring is added here. Plain text format
// makes a name from the database that contains markup characters show as it was typed.
QLabel *label(QWidget *parent, const char *name, const QRect &place, Qt::Alignment align = Qt::AlignLeft)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(place);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}

QLineEdit *priceBox(QWidget *parent, const char *name, const QRect &place)
{
    auto *b = new QLineEdit(parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(place);
    b->setAlignment(Qt::AlignRight);
    return b;
}

// A stored price as the system writes a number: every digit it needs, never an exponent
// (100000 won is "100000", not "1E+05").
QString priceText(double price)
{
    // The text goes into an editable box, so it has no group separators: 1234.5 gives "1234.5", or
    // "1234,5" where the locale uses a comma. The shortest form still reads back as the same
    // double.
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(price, 'f', QLocale::FloatingPointShortest);
}

} // namespace

// The order matters: Form_Load needs the controls to exist, and the signals are connected only
// after it, so filling the comment box does not count as a change by the user.
Fmirl81::Fmirl81(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    frame = new frame::Frame(this, exitEditSpec());
    buildControls();
    Form_Load();
    frame->setTitleLists({lblCru, lblTSo, lblPUA, lblPUV, lblDev, lblFormName});
    frame->forwardMouseFrom({lblActTSo, lblFormName, lblTitre, lblTSo});
    frame->load();
    setTips();
    // activated is emitted for a choice by the user only, so setting the index from code does not
    // run the handler.
    connect(cmbTSo, &QComboBox::activated, this, [this] { cmbTSo_Click(); });
    connect(txtCom, &QPlainTextEdit::textChanged, this, [this] { txtCom_Change(); });
    connect(btnValider, &QPushButton::clicked, this, [this] { btnValider_Click(); });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
}

Fmirl81::~Fmirl81() = default;

void Fmirl81::buildControls()
{
    resize(core::pxSize(13710, 3930));
    lblTitre = label(this, "lblTitre", core::pxRect(0, 0, 13710, 1095), Qt::AlignHCenter);
    QFont big(QStringLiteral("Tahoma"));
    big.setPointSize(36);
    big.setBold(true);
    lblTitre->setFont(big);
    lblTitre->setStyleSheet(QStringLiteral("color: red"));
    lblCru = label(this, "lblCru", core::pxRect(15, 1230, 13665, 405), Qt::AlignHCenter);
    lblCru->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtCom = new QPlainTextEdit(this);
    txtCom->setObjectName(QStringLiteral("txtCom"));
    txtCom->setGeometry(core::pxRect(990, 1620, 11715, 1155));
    // Tab moves on to the exit type instead of putting a tab character into the comment.
    txtCom->setTabChangesFocus(true);
    lblTSo = label(this, "lblTSo", core::pxRect(990, 2940, 2025, 315), Qt::AlignRight);
    lblActTSo = label(this, "lblActTSo", core::pxRect(3060, 2940, 1455, 315), Qt::AlignHCenter);
    lblActTSo->setFrameShape(QFrame::Box);
    cmbTSo = new QComboBox(this);
    cmbTSo->setObjectName(QStringLiteral("cmbTSo"));
    cmbTSo->setGeometry(core::pxRect(4560, 2910, 2025, 390));
    lstTSo = new QListWidget(this);
    lstTSo->setObjectName(QStringLiteral("lstTSo"));
    lstTSo->setGeometry(core::pxRect(3120, 3480, 1425, 345));
    lstTSo->hide();
    lblPUA = label(this, "lblPUA", core::pxRect(6615, 2940, 1905, 270), Qt::AlignRight);
    txtPUA = priceBox(this, "txtPUA", core::pxRect(8550, 2910, 1005, 360));
    lblPUV = label(this, "lblPUV", core::pxRect(9555, 2940, 1905, 270), Qt::AlignRight);
    txtPUV = priceBox(this, "txtPUV", core::pxRect(11460, 2910, 1005, 360));
    lblDev = label(this, "lblDev", core::pxRect(12495, 2940, 375, 330));
    QFont sign(QStringLiteral("Tahoma"));
    sign.setPointSize(12);
    sign.setBold(true);
    lblDev->setFont(sign);
    btnValider = new QPushButton(this);
    btnValider->setObjectName(QStringLiteral("btnValider"));
    btnValider->setGeometry(core::pxRect(9660, 3360, 2055, 465));
    // Enter presses Validate from the one-line boxes; in the comment box it starts a new line.
    btnValider->setDefault(true);
    btnFermer = new QPushButton(this);
    btnFermer->setObjectName(QStringLiteral("btnFermer"));
    btnFermer->setGeometry(core::pxRect(11910, 3360, 1665, 465));
    btnFermer->setAutoDefault(false);
    lblFormName = label(this, "lblFormName", core::pxRect(60, 3570, 1095, 285));
    // Each widget is linked to the next one, so six widgets need five links, hence the i + 1
    // bound.
    const QList<QWidget *> order = {txtCom, cmbTSo, txtPUA, txtPUV, btnValider, btnFermer};
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));
}

void Fmirl81::setTexts()
{
    lblTitre->setText(core::ResString(QStringLiteral("Fmirl813072tit")));
    lblTSo->setText(core::ResString(QStringLiteral("Fmirl813116lab")) + QStringLiteral(" :"));
    lblPUA->setText(core::ResString(QStringLiteral("Fmirl810076lab")) + QStringLiteral(" :"));
    lblPUV->setText(core::ResString(QStringLiteral("Fmirl813028lab")) + QStringLiteral(" :"));
    btnFermer->setText(core::SharedText(QStringLiteral("MMirl20090btn")));
    btnValider->setText(core::SharedText(QStringLiteral("MMirl20150btn")));
}

void Fmirl81::setTips()
{
    // The option is read once, while the window is built; changing it later does not affect a
    // window that is already open.
    if (!core::InfoBullesOn) return;
    lblActTSo->setToolTip(core::ResString(QStringLiteral("Fmirl813092tip")));
    frame->setTip(btnFermer, core::SharedText(QStringLiteral("MMirl20906tip")),
                  core::ResString(QStringLiteral("Fmirl810860ttt")));
    frame->setTip(btnValider, core::ResString(QStringLiteral("Fmirl813076tip")),
                  core::ResString(QStringLiteral("Fmirl812182ttt")));
    frame->setTip(cmbTSo, core::ResString(QStringLiteral("Fmirl813094tip")),
                  core::ResString(QStringLiteral("Fmirl813310ttt")));
    frame->setTip(txtCom, core::ResString(QStringLiteral("Fmirl813078tip")),
                  core::ResString(QStringLiteral("Fmirl813072ttt")));
    for (QLineEdit *price : {txtPUA, txtPUV})
        frame->setTip(price, core::ResString(QStringLiteral("Fmirl813304tip")),
                      core::ResString(QStringLiteral("Fmirl813312ttt")));
}

void Fmirl81::Form_Load()
{
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        core::FormCode = QStringLiteral("81");
        core::HelpCtx = 1026;
        setWindowTitle(core::AppTitle + QStringLiteral(" '") + db::DbName.toLower() + u'\'');
        setTexts();
        // Kept as text, since pricesChanged compares what the boxes show and not the numbers.
        loadedPUA_ = priceText(db::Sortie.PrixUn);
        loadedPUV_ = priceText(db::Sortie.PrixUV);
        txtPUA->setText(loadedPUA_);
        txtPUV->setText(loadedPUV_);
        lblDev->setText(CurrencySign(db::CliDevise.DevCod.str()));
        fillExitTypes();
        txtCom->setPlainText(db::CmtSor.CSrtxt.trimmed());
        txtCom->moveCursor(QTextCursor::End);
        lblCru->setText(WineLine());
        // Read back from the box and not from the record, because the box turns every line end
        // into a single newline. Comparing with the record's own text could report a change nobody
        // made.
        loadedComment_ = txtCom->toPlainText();
        btnValider->setEnabled(false);
    });
}

// Shows the exit's present type in lblActTSo and offers the others in cmbTSo. The lookup replaces
// the contents of db::TypSor, and its label is used only when the status is 0; otherwise the field
// stays blank.
void Fmirl81::fillExitTypes()
{
    cmbTSo->clear();
    lstTSo->clear();
    // An exit stored without a type shows the first type as its own.
    const qint32 stored = db::Sortie.TSr_Id;
    db::TypSor = db::TypSorRow{};
    db::TypSor.TSr_Id = stored == 0 ? 1 : stored;
    db::TypSorFindId(db::TypSor);
    lblActTSo->setText(db::TypSorState.Status == 0 ? db::TypSorLabel.trimmed() : QString());
    // Only the stored type is left out, by its id: a type that carries the same label is
    // another type, and an exit without a type may be given the first one.
    for (const ExitTypeItem &t : ExitTypeItems()) {
        // A skipped type must be missing from both lists, or the rows would no longer match. With
        // types 1, 2 and 3 and stored type 2, rows 0 and 1 of cmbTSo go with the ids "1" and "3".
        // An empty label could not be told from no choice, which is tested by the text.
        if (t.id == stored || t.label.isEmpty()) continue;
        cmbTSo->addItem(t.label);
        lstTSo->addItem(QString::number(t.id));
    }
    // Qt selects the first item added to an empty combo box. Without this reset that type would
    // count as chosen and be saved along with a mere comment change.
    cmbTSo->setCurrentIndex(-1);
}

// Each lookup puts an id into a shared record and lets the find call fill in the rest, so db::Cru
// and db::Sortie must already hold the exit. The title, article, vintage, appellation and colour
// records are overwritten on the way.
QString Fmirl81::WineLine()
{
    db::Titre.Tit_Id = db::Cru.Tit_Id;
    db::TitreFindId(db::Titre);
    db::Art.Art_Id = db::Cru.Art_Id;
    db::ArtFindId(db::Art);
    QString title = db::Titre.TitLib.trimmed();
    // A lone dot stands for no title here, as it does for the vintage below, and is left out of
    // the line.
    if (title == QLatin1String(".")) title.clear();
    const QString article = db::Art.ArtLib.trimmed();
    QString line;
    if (!title.isEmpty()) line += title + u' ';
    if (!article.isEmpty()) line += article + u' ';
    line += db::Cru.CruLib.trimmed() + u' ';
    db::Mill.Mil_Id = db::Sortie.Mil_Id;
    db::MillFindId(db::Mill);
    if (db::Mill.MilLib.trimmed() != QLatin1String(".")) line += u' ' + db::Mill.MilLib.str();
    db::App.App_Id = db::Cru.App_Id;
    db::AppFindId(db::App);
    db::Categ.Cat_Id = db::Sortie.Cat_Id;
    db::CategFindId(db::Categ);
    // The date is held as year, month, day without separators: "20240315" is cut into "15", "03"
    // and "2024" and shown as 15/03/2024.
    const QString day = db::Sortie.Dat1.str();
    line += QStringLiteral("    ") + db::App.AppLib.trimmed() + QStringLiteral("    ") +
            db::Categ.CatLib.trimmed() + QStringLiteral("    ") + day.mid(6, 2) + u'/' + day.mid(4, 2) +
            u'/' + day.left(4);
    return line;
}

bool Fmirl81::pricesChanged() const
{
    // A comparison of texts: "12.50" typed over "12.5" counts as a change, while spaces around the
    // number do not.
    return txtPUA->text().trimmed() != loadedPUA_.trimmed() ||
           txtPUV->text().trimmed() != loadedPUV_.trimmed();
}

void Fmirl81::enableValidate()
{
    // The prices go with an exit type only: changing them alone is nothing to save.
    btnValider->setEnabled(!cmbTSo->currentText().trimmed().isEmpty() ||
                           txtCom->toPlainText().trimmed() != loadedComment_.trimmed());
}

void Fmirl81::cmbTSo_Click()
{
    if (cmbTSo->currentIndex() < 0) return;
    enableValidate();
}

void Fmirl81::txtCom_Change()
{
    // setPlainText below emits textChanged again; the flag stops that nested call from running the
    // whole check a second time.
    if (cutting_) return;
    core::MsgTitle.clear();
    QString text = txtCom->toPlainText();
    // Blanks at the ends are not counted: 255 letters followed by ten spaces pass, 256 letters do
    // not.
    if (text.trimmed().size() > kCommentWidth) {
        QApplication::beep();
        core::MsgTitle = core::ResString(QStringLiteral("Fmirl813072mes"));
        core::ShowMsg(core::ResString(QStringLiteral("Fmirl813070mes"), QStringLiteral("> 255")),
                      core::msg::Exclamation, core::AppTitle);
        // What goes beyond the limit goes at once, a pasted text included.
        while (text.trimmed().size() > kCommentWidth)
            core::ChopWhole(text);
        cutting_ = true;
        txtCom->setPlainText(text);
        // setPlainText puts the cursor back at the start, so it is moved to the end for typing to
        // go on there.
        txtCom->moveCursor(QTextCursor::End);
        cutting_ = false;
    }
    enableValidate();
}

void Fmirl81::btnValider_Click()
{
    const QString proc = QStringLiteral("btnValider_Click");
    core::Handle(kName, proc, [this, &proc] {
        ExitEditDraft draft;
        // The id comes from the shared record, so db::Sortie must still hold the exit this window
        // was opened for.
        draft.exitId = db::Sortie.Mvt_Id;
        draft.comment = txtCom->toPlainText();
        if (!cmbTSo->currentText().trimmed().isEmpty()) {
            // The row in cmbTSo is also the row in lstTSo, which is why fillExitTypes must fill
            // both together.
            draft.typeId = lstTSo->item(cmbTSo->currentIndex())->text().toInt();
            draft.typeLabel = cmbTSo->currentText().trimmed();
        }
        // Without an exit type chosen only the comment is saved: the exit row keeps its prices.
        if (draft.typeId != 0 && pricesChanged()) {
            // An emptied price is stored as 0, and shown so.
            for (QLineEdit *price : {txtPUA, txtPUV}) {
                if (price->text().trimmed().isEmpty()) price->setText(QStringLiteral("0"));
            }
            draft.newPrices = true;
            // Worked out after empty boxes have become "0". A purchase price loaded as "12.5" and
            // then emptied counts as new; one loaded as "0" and emptied does not. Both prices go
            // into the draft even when only the selling price changed.
            draft.newPurchase = txtPUA->text().trimmed() != loadedPUA_.trimmed();
            draft.PrixUn = TypedPrice(txtPUA->text());
            draft.PrixUV = TypedPrice(txtPUV->text());
        }
        // When the save reports failure the window stays open with the input untouched and
        // Validate still enabled, so the user can try again.
        if (!core::HandleSave(kName, proc, [&] { SaveExitEdit(draft); }, {tellRefusedWrite, {}})) return;
        btnValider->setEnabled(false);
        accept();
    });
}

// The exit and comment records are blanked before their lookups so that no field of an exit read
// earlier lingers. The exit must be read before the wine, whose id comes from its row; the comment
// is keyed by the exit's own id.
void ReadExitForEdit(qint32 exitId)
{
    db::Sortie = db::MvtRow{};
    db::Sortie.Mvt_Id = exitId;
    db::SortieFindId(db::Sortie);
    db::CmtSor = db::CmtSorRow{};
    db::CmtSor.Sor_Id = exitId;
    db::CmtSorFindKey(db::CmtSor);
    db::Cru.Cru_Id = db::Sortie.Cru_Id;
    db::CruFindId(db::Cru);
}

} // namespace stock
