/*
 * Shows the purchase and sale price of the stock line named by CurSol and stores new ones. The
 * constructor builds the controls and then calls loadLine, which reads the line into the
 * program-wide Solde record and fills both the price labels and the edit boxes. Each edit runs
 * enableSave, which allows saving only while both boxes hold a non-zero number. Saving checks the
 * line and the currency rate, sends a change with the prices alone, and puts the stored line back
 * into Solde.
 */
#include "windows/stock/unit_prices_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/colours.h"
#include "data/db/connection.h"
#include "data/db/containers.h"
#include "data/db/geography.h"
#include "data/db/language_labels.h"
#include "data/db/reference_records.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "data/db/titles.h"
#include "data/db/vintages.h"
#include "data/db/wines.h"
#include "data/stock/entry_state.h"
#include "data/stock/exit_prices.h"
#include "data/stock/line_change_save.h"
#include "data/stock/line_records.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace stock {

namespace {

const QString kName = QStringLiteral("FmirlB1");

frame::FrameSpec pricesSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 8400;
    spec.DefaultHeight = 3900;
    spec.DefaultPicture = QStringLiteral("Images/Veverore.jpg");
    return spec;
}

// Builds the key from the window's name and the given ending: res("0088btn") looks up
// "FmirlB10088btn".
QString res(const char *key)
{
    return core::ResString(kName + QString::fromLatin1(key));
}

// Rounds to two decimals, halves away from zero: 0.125 becomes 12.5, then 13, then 0.13.
double cents(double value)
{
    return std::round(value * 100.0) / 100.0;
}

// Two decimals or none, as the client's currency asks: 12.7 is shown as "12.70" or as "13". The
// decimal sign is a point whatever the system's language.
QString priceShown(double price)
{
    return QString::number(price, 'f', db::CliDevise.Decim ? 2 : 0);
}

} // namespace

FmirlB1::FmirlB1(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    core::FormCode = QStringLiteral("B1");
    core::HelpCtx = 1073;
    frame = new frame::Frame(this, pricesSpec());
    // The table holds the addresses of the label members, so one loop both creates each label and
    // stores it in its member.
    for (auto [label, name] :
         std::initializer_list<std::pair<QLabel **, const char *>>{{&lblTitre, "lblTitre"},
                                                                   {&lblVin, "lblVin"},
                                                                   {&lblTPUA, "lblTPUA"},
                                                                   {&lblPUA, "lblPUA"},
                                                                   {&lblDevA, "lblDevA"},
                                                                   {&lblNPUA, "lblNPUA"},
                                                                   {&lblTPUV, "lblTPUV"},
                                                                   {&lblPUV, "lblPUV"},
                                                                   {&lblDevV, "lblDevV"},
                                                                   {&lblNPUV, "lblNPUV"},
                                                                   {&lblFormName, "lblFormName"}})
        *label = plainLabel(this, name);
    txtNPUA = textBox(this, "txtNPUA");
    txtNPUV = textBox(this, "txtNPUV");
    btnEnregistrer = plainButton(this, "btnEnregistrer");
    btnAbandonner = plainButton(this, "btnAbandonner");
    QFont bold = lblTitre->font();
    bold.setBold(true);
    lblTitre->setFont(bold);
    lblVin->setFont(bold);
    for (QLabel *price : {lblPUA, lblPUV})
        price->setMinimumWidth(core::px(1200));
    btnAbandonner->setMinimumWidth(core::px(1500));
    btnEnregistrer->setMinimumWidth(core::px(1500));

    setWindowTitle(core::AppTitle + QStringLiteral(" '") + db::DbName.toLower() + QStringLiteral("'   ") +
                   db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed());
    lblTitre->setText(res("2118tit"));
    lblTPUA->setText(res("0104lab") + QStringLiteral(" :"));
    lblNPUA->setText(res("0810lab") + QStringLiteral(" :"));
    lblNPUV->setText(lblNPUA->text());
    lblTPUV->setText(res(core::PuvPuaMode == 1 ? "3048lab" : "3046lab") + QStringLiteral(" :"));
    btnEnregistrer->setText(res("0088btn"));
    btnAbandonner->setText(res("0322btn"));
    lblDevA->setText(CurrencySign(db::CliDevise.DevCod.str()).trimmed());
    lblDevV->setText(lblDevA->text());
    if (core::InfoBullesOn) {
        lblPUA->setToolTip(res("3288tip"));
        lblPUV->setToolTip(res("3290tip"));
        btnAbandonner->setToolTip(res("1002tip"));
        btnEnregistrer->setToolTip(res("0998tip"));
        txtNPUA->setToolTip(res("0902tip"));
        txtNPUV->setToolTip(res("3282tip"));
    }

    auto *grid = new QGridLayout;
    int row = 0;
    // One grid line for the purchase price and one for the sale price. row is raised in the last
    // addWidget of the body, after the other four cells have used it.
    for (auto [title, price, sign, newTitle, box] :
         {std::tuple{lblTPUA, lblPUA, lblDevA, lblNPUA, txtNPUA},
          std::tuple{lblTPUV, lblPUV, lblDevV, lblNPUV, txtNPUV}}) {
        grid->addWidget(title, row, 0);
        grid->addWidget(price, row, 1);
        grid->addWidget(sign, row, 2);
        grid->addWidget(newTitle, row, 3);
        grid->addWidget(box, row++, 4);
    }
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFormName);
    buttons->addStretch();
    buttons->addWidget(btnEnregistrer);
    buttons->addWidget(btnAbandonner);
    auto *all = new QVBoxLayout(this);
    all->addWidget(lblTitre);
    all->addWidget(lblVin);
    all->addLayout(grid);
    all->addStretch();
    all->addLayout(buttons);
    for (QLabel *l : {lblTitre, lblVin, lblTPUA, lblPUA, lblDevA, lblNPUA, lblTPUV, lblPUV, lblDevV, lblNPUV})
        l->setFocusPolicy(Qt::NoFocus);

    // Connected before loadLine fills the boxes, so enableSave already runs during loading.
    connect(txtNPUA, &QLineEdit::textChanged, this, &FmirlB1::enableSave);
    connect(txtNPUV, &QLineEdit::textChanged, this, &FmirlB1::enableSave);
    connect(btnEnregistrer, &QPushButton::clicked, this, &FmirlB1::btnEnregistrer_Click);
    connect(btnAbandonner, &QPushButton::clicked, this, &QDialog::reject);
    frame->setTitleLists({lblTPUA, lblPUA, lblDevA, lblNPUA, lblTPUV, lblPUV, lblDevV, lblNPUV, lblFormName});
    frame->forwardMouseFrom(
        {lblTitre, lblVin, lblTPUA, lblPUA, lblNPUA, lblTPUV, lblPUV, lblNPUV, lblFormName});
    frame->load();
    core::Handle(kName, QStringLiteral("Form_Load"), [this] { loadLine(); });
    // Must follow loadLine: filling the boxes may have enabled the button through enableSave. From
    // here on, only a real change of text can enable it.
    btnEnregistrer->setEnabled(false);
    txtNPUA->setFocus();
}

// Reads the line again by its id instead of relying on what Solde already holds, and sets CurCnt
// and CurMil from it.
void FmirlB1::loadLine()
{
    db::SoldeRow &line = db::Solde;
    line.Sol_Id = core::CurSol;
    db::SoldeFindId(line);
    // Whether the line exists is asked separately, and btnEnregistrer_Click refuses to save when
    // it does not.
    found_ =
        db::select(QStringLiteral("SELECT Sol_Id FROM Solde WHERE Sol_Id = ?"), {core::CurSol}).count() == 1;
    // Without this, a missing line would show whatever Solde held before.
    if (!found_) line = db::SoldeRow{};
    // Comes before the heading, which is put together from the records that go with the line.
    FindLineRecords(line);
    core::CurCnt = line.Cnt_Id;
    core::CurMil = line.Mil_Id;
    QString heading;
    const QString title = db::Titre.TitLib.trimmed();
    // A title or vintage of "." counts as none and is left out of the heading.
    if (!title.isEmpty() && title != QLatin1String(".")) heading += title + u' ';
    if (!db::Art.ArtLib.trimmed().isEmpty()) heading += db::Art.ArtLib.trimmed() + u' ';
    heading +=
        db::Cru.CruLib.trimmed() + u' ' + db::App.AppLib.trimmed() + u' ' + db::CatLibLang.trimmed() + u' ';
    if (db::Mill.MilLib.trimmed() != QLatin1String(".")) heading += db::Mill.MilLib.str() + u' ';
    lblVin->setText(heading);
    lblPUA->setText(priceShown(line.PrixUn));
    // The box starts with the same rounded text as the label, so without decimals a stored 12.7
    // appears as 13 in both.
    txtNPUA->setText(lblPUA->text());
    lblPUV->setText(priceShown(line.PrixUV));
    txtNPUV->setText(lblPUV->text());
}

// Both prices are needed: with one box empty or at 0 the button is off, even if the other holds a
// good price.
void FmirlB1::enableSave()
{
    const auto usable = [](const QLineEdit *box) {
        return !box->text().trimmed().isEmpty() && core::LeadingNumber(box->text()) != 0;
    };
    btnEnregistrer->setEnabled(usable(txtNPUA) && usable(txtNPUV));
}

// The checks run before anything is written. A refusal or a failed save leaves the window open
// with the typed prices.
void FmirlB1::btnEnregistrer_Click()
{
    core::MsgTitle.clear();
    if (!found_) {
        core::ShowMsg(res("0364mes"), core::msg::Exclamation, core::AppTitle);
        return;
    }
    // A rate that is not above 0 would store meaningless euro prices.
    const double rate = db::CliDevise.Taux;
    // Written as a negation so that a rate that is not a number is refused as well as 0 or less.
    // The division below relies on it.
    if (!(rate > 0)) {
        core::ShowMsg(res("0270mes"), core::msg::Exclamation, core::AppTitle);
        return;
    }
    // The prices alone are written, into the line as the data file holds it.
    StockLineChange change;
    change.Sol_Id = db::Solde.Sol_Id;
    change.DevOri = db::CliDevise.DevCod.str();
    const double purchase = TypedPrice(txtNPUA->text());
    // A price of 0 sets no field, so the change then carries no purchase price, neither PrixUn nor
    // PrixUE.
    if (purchase != 0) {
        change.PrixUn = purchase;
        // The rate is currency units per euro: 20 at a rate of 1.6 gives 12.5. At a rate of 1 the
        // price is taken over unrounded.
        change.PrixUE = rate == 1 ? purchase : cents(purchase / rate);
    }
    const double sale = TypedPrice(txtNPUV->text());
    // Unlike PrixUn, the sale price is rounded to cents before it is stored, and it has no euro
    // counterpart here.
    if (sale != 0) change.PrixUV = cents(sale);
    db::SoldeRow line;
    if (!core::HandleSave(kName, QStringLiteral("btnEnregistrer_Click"), [&] {
            core::ErrStep = QStringLiteral("Enregistrement des prix unitaires");
            line = SaveStockLineChange(change);
        }))
        return;
    // The line returned by the save replaces the shared record, so Solde now holds the new prices.
    db::Solde = line;
    EtatRefresh = true;
    accept();
}

} // namespace stock
