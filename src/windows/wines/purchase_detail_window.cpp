/*
 * Shows one purchase, read from the program-wide db::Entree, as a date and a block of text, and
 * writes nothing. The constructor builds the window and then calls detail(), which follows the ids
 * in the purchase from table to table and joins the labels it finds. Each lookup goes through
 * found() and overwrites a program-wide record, such as db::Cru or db::Devise, so code that runs
 * afterwards must not count on their earlier content.
 */
#include "windows/wines/purchase_detail_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/colours.h"
#include "data/db/connection.h"
#include "data/db/containers.h"
#include "data/db/currencies.h"
#include "data/db/geography.h"
#include "data/db/language_labels.h"
#include "data/db/reference_records.h"
#include "data/db/stamp.h"
#include "data/db/stock_records.h"
#include "data/db/titles.h"
#include "data/db/vintages.h"
#include "data/db/wines.h"
#include "data/wines/supplier_purchases.h"
#include "ui/frame/frame.h"
#include "ui/frame/frame_spec.h"
#include "ui/messages/error_guard.h"
#include "windows/wines/window_labels.h"

#include <QLabel>
#include <QPushButton>

namespace wines {

namespace {

const QString kName = QStringLiteral("FmirlO1");

frame::FrameSpec detailSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 6660;
    spec.DefaultHeight = 2910;
    spec.Aspect = 2.707317073170732; // 6660 / (2910 - 450)
    spec.DefaultPicture = QStringLiteral("Images/Dozuroz.jpg");
    return spec;
}

// Finds the row of `id` into the program-wide record; false when there is none.
template <class Row, class Find>
bool found(Row &record, qint32 Row::*idField, qint32 id, Find find, const db::TableState &state)
{
    // The record is emptied first, so that after a failed lookup its fields do not show the row
    // read before. The find function takes the id from the record itself and reports through
    // state, where 0 means found.
    record = Row();
    record.*idField = id;
    find(record);
    return state.Status == 0;
}

} // namespace

// db::Entree must hold the purchase before the window is built: it is read once, here, and a later
// change to it is not shown.
FmirlO1::FmirlO1(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    core::FormCode = QStringLiteral("O1");
    core::HelpCtx = 1083;
    resize(core::pxSize(6660, 2460));
    frame_ = new frame::Frame(this, detailSpec());

    lblTDtAch = placedLabel(this, "lblTDtAch", 240, 180, 1800, 315);
    lblDtAch = placedLabel(this, "lblDtAch", 2100, 180, 2400, 315);
    lblDetail = placedLabel(this, "lblDetail", 240, 660, 6180, 1020);
    btnFermer = new QPushButton(this);
    btnFermer->setObjectName(QStringLiteral("btnFermer"));
    btnFermer->setGeometry(core::pxRect(4815, 1860, 1605, 465));
    btnFermer->setAutoDefault(false);
    lblFormName = placedLabel(this, "lblFormName", 60, 2040, 1500, 285);
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::accept);

    setWindowTitle(OwnerCaption(core::SharedText(QStringLiteral("MMirl20754tit")), true));
    btnFermer->setText(core::SharedText(QStringLiteral("MMirl20090btn")));
    lblTDtAch->setText(core::ResString(QStringLiteral("FmirlO10766lab")));
    frame_->setTitleLists({lblTDtAch, lblFormName});
    frame_->forwardMouseFrom({lblDetail, lblDtAch, lblTDtAch, lblFormName});
    frame_->load();
    if (core::InfoBullesOn) {
        if (core::TTBalloonOn)
            frame_->setTip(btnFermer, core::SharedText(QStringLiteral("MMirl20906tip")),
                           core::ResString(QStringLiteral("FmirlO10860ttt")));
        else
            btnFermer->setToolTip(core::ResString(QStringLiteral("FmirlO10906tip")));
    }
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        // A DateOrder of E puts the day first, any other value the month: 5 March is 05/03 or
        // 03/05.
        lblDtAch->setText(db::dateFromDayNumber(db::Entree.Date)
                              .toString(core::DateOrder == QLatin1String("E")
                                            ? QStringLiteral("dd/MM/yyyy")
                                            : QStringLiteral("MM/dd/yyyy")));
        lblDetail->setText(detail());
    });
}

QString FmirlO1::detail() const
{
    const db::MvtRow &purchase = db::Entree;
    const qint32 quantity = purchase.QtéCnt;
    // A container that is no longer there is named by nothing, not by the last one read.
    QString container;
    if (found(db::Cont, &db::ContRow::Cnt_Id, purchase.Cnt_Id, db::ContFindId, db::ContState)) {
        container = db::CntLibLang.trimmed();
        // A quantity of 0 or 1 keeps the singular.
        if (quantity >= 2) container = core::MakePlural(container);
    }
    QString text = QString::number(quantity) + u' ' + container + u' ';

    // The wine has to be found first, as the title, article and appellation lookups take their ids
    // from db::Cru. If it is missing, they search with the ids of an emptied record.
    found(db::Cru, &db::CruRow::Cru_Id, purchase.Cru_Id, db::CruFindId, db::CruState);
    found(db::Titre, &db::TitreRow::Tit_Id, db::Cru.Tit_Id, db::TitreFindId, db::TitreState);
    found(db::Art, &db::ArtRow::Art_Id, db::Cru.Art_Id, db::ArtFindId, db::ArtState);
    const QString title = db::Titre.TitLib.trimmed();
    // A title that is a lone dot counts as no title; the vintage below is treated the same way.
    if (!title.isEmpty() && title != QLatin1String(".")) text += title + u' ';
    const QString article = db::Art.ArtLib.trimmed();
    if (!article.isEmpty()) text += article + u' ';
    text += db::Cru.CruLib.trimmed() + u'\n';

    found(db::App, &db::AppRow::App_Id, db::Cru.App_Id, db::AppFindId, db::AppState);
    text += db::App.AppLib.trimmed() + u' ';
    // CatLibLang stands outside the record that found() empties, so it could still hold the label
    // of the colour read before. The result of the lookup decides whether it is used.
    const bool colour =
        found(db::Categ, &db::CategRow::Cat_Id, purchase.Cat_Id, db::CategFindId, db::CategState);
    text += (colour ? db::CatLibLang.trimmed() : QString()) + u' ';
    found(db::Mill, &db::MillRow::Mil_Id, purchase.Mil_Id, db::MillFindId, db::MillState);
    if (db::Mill.MilLib.trimmed() != QLatin1String(".")) text += db::Mill.MilLib.str() + u' ';
    // The total is worked out here from quantity and unit price: 6 at 12.5 come to 75, shown with
    // two decimals.
    text += core::ResString(QStringLiteral("FmirlO10492lab")) + QStringLiteral(" : ") +
            DecimalText(quantity * purchase.PrixUn, 2) + u' ';
    // The currency is that of the current db::Client, not one kept with the purchase. The amounts
    // are printed as stored, without conversion.
    found(db::Devise, &db::DeviseRow::Dev_Id, db::Client.Monnaie, db::DeviseFindId, db::DeviseState);
    const QString symbol = CurrencySymbol(db::Devise.DevCod.str());
    text += symbol + u'\n';
    // The opening bracket is part of the resource text, as its default shows, and the closing one
    // is added here. A translation has to keep the opening one.
    text += core::ResString(QStringLiteral("FmirlO12896lab"), QStringLiteral("(Prix Unitaire =")) + u' ' +
            DecimalText(purchase.PrixUn, 2) + u' ' + symbol + u')';
    return text;
}

} // namespace wines
