/*
 * Shows what one supplier sold to the current client, with totals; the supplier is either fixed by
 * core::PickSol before the window opens or picked in the combo box. db::Fournisseur holds the
 * current supplier, rqEntFou reads its purchases into purchases_, ImpLV1Ent sets up the columns,
 * and AffLV1Ent writes the rows and totals. A resize redraws from purchases_ through Timer1
 * without a new query. Clicking a row loads that entry into db::Entree, opens its window, then
 * reads and draws the purchases again.
 */
#include "windows/wines/supplier_purchases_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/connection.h"
#include "data/db/currencies.h"
#include "data/db/list_fillers.h"
#include "data/db/movements.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/db/suppliers.h"
#include "ui/controls/pick_list_widgets.h"
#include "ui/frame/frame.h"
#include "ui/frame/frame_flags.h"
#include "ui/frame/frame_spec.h"
#include "ui/frame/window_geometry.h"
#include "ui/messages/error_guard.h"
#include "windows/table/window_table.h"
#include "windows/wines/window_labels.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <cmath>

namespace wines {

namespace {

const QString kName = QStringLiteral("FmirlO");

QString res(const char *key)
{
    return core::ResString(QLatin1String(key));
}

frame::FrameSpec purchasesSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 10680;
    spec.DefaultHeight = 5610;
    spec.Aspect = 2.0697674418604652; // 10680 / (5610 - 450)
    spec.DefaultPicture = QStringLiteral("Images/Dozuroz.jpg");
    spec.ClosingHelpContext = 1008;
    return spec;
}

} // namespace

// Creates the controls first, then connects them, sets the texts, loads the frame, and finally
// reads the data under an error guard.
FmirlO::FmirlO(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    core::FormCode = QStringLiteral("O");
    core::HelpCtx = 1083;
    // A non-zero core::PickSol is the id of the supplier to show. The choice between the two modes
    // is made once and kept for the life of the window.
    preselected_ = core::PickSol != 0;
    resize(core::pxSize(10440, 5025));
    frame_ = new frame::Frame(this, purchasesSpec());

    lblTitre = placedLabel(this, "lblTitre", 30, 30, 10455, 1035);
    QFont title(QStringLiteral("Tahoma"));
    title.setPointSizeF(36);
    title.setBold(true);
    title.setItalic(true);
    lblTitre->setFont(title);
    // A widget's palette cannot be changed in place, so a copy is changed and set back.
    QPalette red = lblTitre->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblTitre->setPalette(red);
    lblTFou = placedLabel(this, "lblTFou", 60, 1305, 2175, 225);
    cmbFou = new QComboBox(this);
    cmbFou->setObjectName(QStringLiteral("cmbFou"));
    cmbFou->setGeometry(core::pxRect(2310, 1275, 3375, 360));
    // The name label stands where the list stands.
    lblFou = placedLabel(this, "lblFou", 2340, 1275, 3315, 315);
    lblTTyp = placedLabel(this, "lblTTyp", 60, 1725, 2175, 225);
    lblTyp = placedLabel(this, "lblTyp", 2310, 1710, 3375, 315);
    lblTAdr = placedLabel(this, "lblTAdr", 60, 2145, 2175, 225);
    lblAdr = placedLabel(this, "lblAdr", 2310, 2130, 3375, 315);
    lblTCpV = placedLabel(this, "lblTCpV", 60, 2565, 2175, 225);
    lblCPo = placedLabel(this, "lblCPo", 2310, 2550, 735, 315);
    lblVil = placedLabel(this, "lblVil", 3120, 2550, 2565, 315);
    lblTTelFax = placedLabel(this, "lblTTelFax", 60, 3045, 2175, 225);
    lblTel = placedLabel(this, "lblTel", 2310, 3030, 1665, 315);
    lblFax = placedLabel(this, "lblFax", 4050, 3030, 1635, 315);
    lblTObs = placedLabel(this, "lblTObs", 60, 3495, 2175, 225);
    lblObs = placedLabel(this, "lblObs", 2310, 3480, 3375, 315);
    lblObs->setWordWrap(true);
    lvwDet = new QTreeWidget(this);
    lvwDet->setObjectName(QStringLiteral("lvwDet"));
    lvwDet->setGeometry(core::pxRect(5910, 1290, 4395, 2475));
    lvwDet->setRootIsDecorated(false);
    // Rows keep the order of purchases_.
    lvwDet->setSortingEnabled(false);
    // Until a supplier is shown the list is one column with no header; ImpLV1Ent turns it into
    // three columns with titles.
    lvwDet->setHeaderHidden(true);
    lvwDet->setColumnCount(1);
    lvwDet->setHeaderLabels({QString()});
    lblTTot = placedLabel(this, "lblTTot", 6540, 4005, 1155, 255);
    lblTTot->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTotBout = placedLabel(this, "lblTotBout", 7770, 3990, 915, 285);
    lblTotMnt = placedLabel(this, "lblTotMnt", 8790, 3990, 1455, 285);
    for (QLabel *total : {lblTotBout, lblTotMnt}) {
        // Without this a label does not paint its own background, and the white set below would
        // not show.
        total->setAutoFillBackground(true);
        QPalette white = total->palette();
        white.setColor(QPalette::Window, Qt::white);
        white.setColor(QPalette::WindowText, Qt::black);
        total->setPalette(white);
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    btnFermer = new QPushButton(this);
    btnFermer->setObjectName(QStringLiteral("btnFermer"));
    btnFermer->setGeometry(core::pxRect(8700, 4500, 1605, 465));
    // Push buttons in a dialog are auto-default, so Enter could otherwise press Close.
    btnFermer->setAutoDefault(false);
    lblFormName = placedLabel(this, "lblFormName", 60, 4650, 1500, 285);
    QFont values = lblTyp->font();
    values.setFamily(QStringLiteral("Tahoma"));
    values.setPointSizeF(9.75);
    for (QLabel *l : {lblTFou, lblFou, lblTTyp, lblTyp, lblTAdr, lblAdr, lblTCpV, lblCPo, lblVil, lblTTelFax,
                      lblTel, lblFax, lblTObs, lblObs, lblTTot, lblTotBout, lblTotMnt})
        l->setFont(values);

    // Fires once per start, and starting it again while it runs begins the wait anew.
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, [this] {
        core::Handle(kName, QStringLiteral("Timer1_Timer"), [this] {
            // Nothing is redrawn while resizing is switched off or the window is minimized.
            if (!frame::ResizeOn || isMinimized()) return;
            ImpLV1Ent();
            AffLV1Ent();
        });
    });
    // The activated signal comes from the user's choice and not from setCurrentIndex, so clearing
    // the choice during the load does not call the handler.
    connect(cmbFou, &QComboBox::activated, this, &FmirlO::cmbFou_Click);
    connect(lvwDet, &QTreeWidget::itemClicked, this, [this] { lvwDet_Click(); });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::accept);
    // The window filters its own events, which is how eventFilter sees its resizes.
    installEventFilter(this);

    setWindowTitle(OwnerCaption(core::SharedText(QStringLiteral("MMirl20754tit")), true));
    setTexts();
    frame_->setTitleLists({lblTTyp, lblTAdr, lblTCpV, lblTTelFax, lblTObs, lblTFou, lblTTot, lblFormName});
    frame_->forwardMouseFrom({lblTitre, lblTFou, lblFou, lblTTyp, lblTyp, lblTAdr, lblAdr, lblTCpV, lblCPo,
                              lblVil, lblTTelFax, lblTel, lblFax, lblTObs, lblObs, lblTTot, lblFormName});
    frame_->load();
    setTips();
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        db_widgets::fillList(cmbFou, db::FillFournisseurId());
        cmbFou->setCurrentIndex(-1);
        // The combo box and the name label share one place, so each mode hides the one it does not
        // use.
        if (preselected_) {
            cmbFou->hide();
            // Starts from a blank row, so that no field of an earlier supplier is left if the
            // search fills nothing.
            db::Fournisseur = db::FournisseurRow();
            db::Fournisseur.Fou_Id = core::PickSol;
            db::FournisseurFindId(db::Fournisseur);
            lblFou->setText(db::Fournisseur.FouNom.trimmed());
            showSupplier();
            // The purchases are just read here. They are drawn when Timer1 fires after a resize,
            // such as the one Qt sends when the window is first shown.
            rqEntFou();
        } else {
            lblFou->hide();
            for (QLabel *l : {lblTyp, lblAdr, lblCPo, lblVil, lblTel, lblFax, lblObs, lblTotBout, lblTotMnt})
                l->clear();
        }
    });
}

void FmirlO::setTexts()
{
    lblTitre->setText(core::SharedText(QStringLiteral("MMirl20754tit")));
    // Adds the same " :" to the text of each key, so the stored texts do not carry it.
    const auto caption = [](const char *key) { return res(key) + QStringLiteral(" :"); };
    lblTFou->setText(caption("FmirlO1288lab"));
    lblTTyp->setText(caption("FmirlO0744lab"));
    lblTAdr->setText(caption("FmirlO0556lab"));
    lblTCpV->setText(caption("FmirlO0748lab"));
    lblTTelFax->setText(caption("FmirlO0750lab"));
    lblTObs->setText(caption("FmirlO0494lab"));
    lblTTot->setText(caption("FmirlO0482lab") + u' ');
    btnFermer->setText(core::SharedText(QStringLiteral("MMirl20090btn")));
}

void FmirlO::setTips()
{
    // With help bubbles off, no tips are set for this window.
    if (!core::InfoBullesOn) return;
    lvwDet->setToolTip(res("FmirlO1064tip"));
    frame_->setTip(btnFermer, core::SharedText(QStringLiteral("MMirl20906tip")), res("FmirlO0860ttt"));
    frame_->setTip(cmbFou, res("FmirlO1062tip"), res("FmirlO3162ttt"));
}

// Reads from db::Fournisseur, so the caller must have loaded the supplier first. The name is not
// written here: the combo box shows it, or the constructor sets the label.
void FmirlO::showSupplier()
{
    const db::FournisseurRow &f = db::Fournisseur;
    lblAdr->setText(f.FouAdr.trimmed());
    lblCPo->setText(f.FouCPo.trimmed());
    lblVil->setText(f.FouVil.trimmed());
    lblTel->setText(f.FouTel.trimmed());
    lblFax->setText(f.FouFax.trimmed());
    lblObs->setText(f.FouObs.trimmed());
    // The type record is emptied before the search, and the label shows the type only when the
    // search leaves a status of 0; otherwise it is blank.
    db::TypFou = db::TypFouRow();
    db::TypFou.TFo_Id = f.TFo_Id;
    db::TypFouFindId(db::TypFou);
    lblTyp->setText(db::TypFouState.Status == 0 ? db::TypFou.TFoLib.trimmed() : QString());
}

// True from the start with a preselected supplier, otherwise once one is picked. ImpLV1Ent uses it
// to keep the header hidden until then.
bool FmirlO::supplierShown() const
{
    return preselected_ || cmbFou->currentIndex() >= 0;
}

void FmirlO::cmbFou_Click(int index)
{
    if (index < 0) return;
    core::Handle(kName, QStringLiteral("cmbFou_Click"), [this, index] {
        db::Fournisseur = db::FournisseurRow();
        // Each item of the combo box carries the supplier's id as its data.
        db::Fournisseur.Fou_Id = cmbFou->itemData(index).toInt();
        db::FournisseurFindId(db::Fournisseur);
        showSupplier();
        // The query comes first because both drawing steps follow from it: the columns are set up,
        // then the rows are written from purchases_.
        rqEntFou();
        ImpLV1Ent();
        AffLV1Ent();
    });
}

void FmirlO::rqEntFou()
{
    // Names the table before the query, so that an error raised by it can be tied to that table.
    core::ErrTable = QStringLiteral("Entree");
    // Emptied before the query, so that a failing read does not leave the previous supplier's
    // purchases in place. The read is limited to this supplier and the current client.
    purchases_.clear();
    purchases_ = SupplierPurchases(db::Fournisseur.Fou_Id, db::Client.Cli_Id);
}

void FmirlO::ImpLV1Ent()
{
    const int width = core::twips(lvwDet->width());
    // A list narrower than 60 twips has no usable room for columns.
    if (width < 60 || !supplierShown()) return;
    // Sets 360 twips aside and shares the rest equally: at the design width of 4395, each column
    // gets (4395 - 360) / 3 = 1345 twips.
    const int column = core::px(int(std::lround((width - 360) / 3.0)));
    lvwDet->setHeaderHidden(false);
    lvwDet->setColumnCount(3);
    lvwDet->setHeaderLabels({res("FmirlO0550tit"),
                             core::SharedText(QStringLiteral("MMirl20072lab")).toUpper(),
                             res("FmirlO0492tit").toUpper()});
    QFont plain = lvwDet->font();
    plain.setBold(false);
    lvwDet->setFont(plain);
    // The bottle and amount titles are aligned right, like the figures AffLV1Ent puts under them.
    lvwDet->headerItem()->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    lvwDet->headerItem()->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    for (int c = 0; c < 3; ++c)
        lvwDet->setColumnWidth(c, column);
}

// Rebuilds the rows from purchases_ without a query, so it can be repeated after each resize.
void FmirlO::AffLV1Ent()
{
    if (core::twips(lvwDet->width()) < 60) return;
    lvwDet->clear();
    // The date order code "E" puts the day first in the date column.
    const bool dayFirst = core::DateOrder == QLatin1String("E");
    for (const Purchase &p : std::as_const(purchases_)) {
        const PurchaseRow row = PurchaseRowOf(p, dayFirst, db::CliDevise.Decim);
        auto *item = new QTreeWidgetItem(lvwDet, {row.date, row.bottles, row.amount});
        // The entry's id is kept on the first column, where lvwDet_Click reads it to load the
        // purchase.
        item->setData(0, Qt::UserRole, p.id);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    QString code;
    // The client's currency is looked up only when there is something to total; with no purchases
    // the code passed on stays empty.
    if (!purchases_.isEmpty()) {
        db::Devise = db::DeviseRow();
        db::Devise.Dev_Id = db::Client.Monnaie;
        db::DeviseFindId(db::Devise);
        code = db::Devise.DevCod.str();
    }
    // The totals are computed from the purchases themselves, not from the formatted texts in the
    // rows.
    const PurchaseTotals totals = PurchaseTotalsOf(purchases_, code);
    lblTotBout->setText(totals.bottles);
    lblTotMnt->setText(totals.amount);
}

void FmirlO::lvwDet_Click()
{
    QTreeWidgetItem *item = lvwDet->currentItem();
    // An empty list or the lack of a current row leaves nothing to open.
    if (lvwDet->topLevelItemCount() == 0 || !item) return;
    core::Handle(kName, QStringLiteral("lvwDet_Click"), [this, item] {
        // The chosen entry is loaded into the shared record before the next window opens. The row
        // is blank apart from its id, which is the key of the search.
        db::Entree = db::MvtRow();
        db::Entree.Mvt_Id = item->data(0, Qt::UserRole).toInt();
        db::EntreeFindId(db::Entree);
        // This window's position is stored, rounded to even values, before the other window opens.
        frame_->State.SavedTop = frame::roundEven(frame::windowTop(this));
        frame_->State.SavedLeft = frame::roundEven(frame::windowLeft(this));
        mainwin::showWindow(QStringLiteral("FmirlO1"));
        // The entry may have been changed meanwhile, so the purchases are read again, still for
        // the supplier in db::Fournisseur. AffLV1Ent deletes the old rows, so item must not be
        // used after it.
        rqEntFou();
        ImpLV1Ent();
        AffLV1Ent();
    });
}

bool FmirlO::eventFilter(QObject *watched, QEvent *event)
{
    // A burst of sizings rebuilds the list once, 100 ms after the last of them.
    if (watched == this && event->type() == QEvent::Resize) Timer1.start(100);
    // The resize is only observed; the event goes on to its normal handling.
    return QDialog::eventFilter(watched, event);
}

} // namespace wines
