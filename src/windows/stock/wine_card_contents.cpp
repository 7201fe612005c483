/*
 * Fills the part of a wine card that depends on the stock line and the current choice, from
 * figures and racks to grapes and label picture, and opens the windows reached from its buttons.
 * The card lends its widgets and two callbacks, which redraw the line or the picture when asked.
 * The class keeps the id of the line shown; most other data passes through the shared current ids
 * and database records, so these must be set before a classification or picture is asked for.
 * Choosing a rack refills the list of the line's cells in it.
 */
#include "windows/stock/wine_card_contents.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/text_helpers.h"
#include "data/core/twips.h"
#include "data/db/classifications.h"
#include "data/db/label_pictures.h"
#include "data/db/large_values.h"
#include "data/db/list_fillers.h"
#include "data/db/racks.h"
#include "data/db/reference_records.h"
#include "data/db/tasting_sheets.h"
#include "data/db/wine_classifications.h"
#include "data/stock/entry_state.h"
#include "data/stock/rack_layout_model.h"
#include "data/stock/stock_list_columns.h"
#include "data/wines/grape_rows.h"
#include "ui/controls/pick_list_widgets.h"
#include "ui/frame/frame.h"
#include "ui/labels/label_picture.h"
#include "ui/messages/error_guard.h"
#include "windows/table/window_table.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QStyledItemDelegate>

#include <exception>

namespace stock {

namespace {

// A grape line, "name<tab>share%": the name from the left edge, the share against the
// right one, so that every share stands in the same column whatever the name's width.
class GrapeLineDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        const QString text = o.text;
        // The style draws the background and the selection with no text, and the two parts are
        // then drawn over them by hand. Left in, the text would appear twice.
        o.text.clear();
        const QWidget *view = o.widget;
        QStyle *style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &o, painter, view);
        // "Merlot<tab>60%" splits into "Merlot" and "60%". A line without a tab, such as the blank
        // one added by showGrapes(), is all name and no share.
        const qsizetype tab = text.indexOf(u'\t');
        const QString name = (tab < 0 ? text : text.left(tab)).trimmed();
        const QString share = tab < 0 ? QString() : text.mid(tab + 1).trimmed();
        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &o, view).adjusted(2, 0, -2, 0);
        const int shareWidth = o.fontMetrics.horizontalAdvance(share);
        const QPalette::ColorRole role =
            o.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text;
        // The view goes on painting other items with this painter, so the font and pen set here
        // are undone by the restore() below.
        painter->save();
        painter->setFont(o.font);
        painter->setPen(
            o.palette.color(o.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled, role));
        QRect nameArea = area;
        // The name gives way to the share, never the reverse. In an area 200 pixels wide, a share
        // of 30 and a space of 4 leave 166 for the name, and a longer one is cut with an ellipsis.
        nameArea.setRight(area.right() - shareWidth - o.fontMetrics.horizontalAdvance(u' '));
        painter->drawText(nameArea, Qt::AlignLeft | Qt::AlignVCenter,
                          o.fontMetrics.elidedText(name, Qt::ElideRight, nameArea.width()));
        painter->drawText(area, Qt::AlignRight | Qt::AlignVCenter, share);
        painter->restore();
    }
};

} // namespace

QString cardAmount(double amount, bool decimals)
{
    // The stock list's form: the regional decimal separator, no thousands separator.
    return listAmount(amount, decimals);
}

QString sparklingText(bool sparkling, const QString &caption)
{
    return (sparkling ? QStringLiteral("☑ ") : QStringLiteral("☐ ")) + caption;
}

// The search runs on the shared db::Deg, so besides the answer it leaves its result in that
// record.
bool DegChoiceExists()
{
    db::DegFindChoice(db::Deg);
    return db::Deg.Deg_Id != 0;
}

// Gives three different answers: no value when the rack or its layout path is not found, an empty
// list when the line has no cell in that rack, and otherwise the cells. Only the last case opens
// the plan window.
std::optional<QStringList> ShowRackPlanOfLine(const QString &rack, qint32 line)
{
    db::RngTmpPath = db::rngTmpPath();
    db::Rng = db::RngRow{};
    // Starts from a fresh row so that no field of the rack used before stays in it.
    db::Rng.Nom = rack;
    db::RngFindNom(db::Rng, true);
    // The filler below takes no argument: it finds its line and rack in the shared records, so
    // both must be set before it runs.
    db::Solde.Sol_Id = line;
    QStringList cells;
    for (const db::PickItem &cell : db::FillRDtOfSolRng().items)
        cells << cell.label;
    if (db::Rng.Rng_Id == 0 || db::RngTmpPath.isEmpty()) return std::nullopt;
    if (cells.isEmpty()) return cells;
    // The plan window gets its cells through this shared list, which must be filled before the
    // window opens.
    RngCells = cells;
    const qint16 model = RackLayoutModel(db::RngTmpPath);
    // Models 2, 3 and 4 open FmirlZ11; any other, such as 1 or 5, opens FmirlZ1.
    mainwin::showChosenWindow(model >= 2 && model <= 4 ? QStringLiteral("FmirlZ11")
                                                       : QStringLiteral("FmirlZ1"));
    return cells;
}

WineCardContents::WineCardContents(QDialog *card, frame::Frame *frame, const QString &formCode,
                                   const WineCardParts &parts, std::function<void()> showAgain,
                                   std::function<void()> showPicture)
    : QObject(card), card_(card), frame_(frame), formCode_(formCode), c_(parts),
      showAgain_(std::move(showAgain)), showPicture_(std::move(showPicture))
{
    connect(c_.cmbRng, &QComboBox::activated, this, [this] { cmbRng_Click(); });
    connect(c_.btnAffRng, &QPushButton::clicked, this, [this] { btnAffRng_Click(); });
    connect(c_.btnDegustation, &QPushButton::clicked, this,
            [this] { openAround(QStringLiteral("Fmirl42"), QStringLiteral("btnDegustation_Click")); });
    connect(c_.btnHistorique, &QPushButton::clicked, this, [this] {
        openAround(QStringLiteral("Fmirl40"), QStringLiteral("btnHistorique_Click"), [this] {
            // The shared choice may have moved since the card was filled; lineId_ is still the
            // line on show.
            core::PickSol = lineId_;
            keepPlace();
        });
    });
    connect(c_.btnLivredeMirl, &QPushButton::clicked, this, [this] {
        openAround(QStringLiteral("FmirlM"), QStringLiteral("btnLivredeMirl_Click"), [this] { keepPlace(); });
        // Puts back the help context the card sets when it loads, whether or not the window
        // opened.
        core::HelpCtx = 1043;
    });
    connect(c_.btnNotes, &QPushButton::clicked, this, [this] {
        core::Handle(card_->objectName(), QStringLiteral("btnNotes_Click"), [this] {
            const QString notes = QStringLiteral("FmirlB");
            if (!mainwin::hasWindow(notes)) {
                mainwin::showChosenWindow(notes);
                return;
            }
            core::CurSol = lineId_;
            mainwin::openWindow(notes, card_->objectName());
        });
    });
    c_.ImgEti1->installEventFilter(this);
    // The list does not take ownership of its delegate, so the delegate is given the list as
    // parent and goes away with it.
    c_.lstCep->setItemDelegate(new GrapeLineDelegate(c_.lstCep));
}

void WineCardContents::showLine(const db::SoldeRow *line, bool blankPurchase)
{
    c_.cmbRng->clear();
    c_.cmbLC->clear();
    c_.cmbFou->clear();
    // Kept for the buttons, which may be pressed long after this call; 0 means that no line is
    // shown.
    lineId_ = line ? line->Sol_Id : 0;
    // The unit prices are kept in single precision, as the values are worked out from them.
    float purchase = 0, sale = 0;
    qint32 quantity = 0;
    if (line) {
        core::PickSol = line->Sol_Id;
        quantity = line->QtéCnt;
        purchase = float(line->PrixUn);
        sale = float(line->PrixUV);
        if (core::PlanOn) {
            db_widgets::fillList(c_.cmbRng, db::FillRngOfSol());
            // A line that no rack holds shows its place text instead.
            const bool inRacks = c_.cmbRng->count() > 0;
            if (!inRacks) c_.cmbRng->addItem(line->Empl.str().trimmed());
            // A place text put in the list is not a rack and has no plan to open, so the button
            // follows the racks found and not the final count.
            c_.btnAffRng->setEnabled(inRacks);
        } else {
            c_.lblEmpl->setText(line->Empl.str());
            c_.btnAffRng->setEnabled(false);
        }
        if (c_.cmbRng->count() > 0) {
            c_.cmbRng->setCurrentIndex(0);
            // setCurrentIndex() does not emit activated(), so the handler is called by hand to
            // fill the cells of the first rack.
            cmbRng_Click();
        }
        // The supplier list is filled without an argument, so the shared id of the line is set
        // ahead of it.
        core::CurSol = line->Sol_Id;
        db_widgets::fillList(c_.cmbFou, db::FillFournisseurOfSol());
        for (QPushButton *b : {c_.btnLivredeMirl, c_.btnHistorique, c_.btnNotes})
            b->setEnabled(true);
        c_.btnDegustation->setEnabled(DegChoiceExists());
    } else {
        for (QPushButton *b : {c_.btnLivredeMirl, c_.btnHistorique, c_.btnNotes, c_.btnDegustation})
            b->setEnabled(false);
    }
    const bool decimals = db::CliDevise.Decim;
    c_.lblQte->setText(QString::number(quantity));
    // A purchase price of 0 goes through cardAmount() only if blankPurchase is set. Otherwise it
    // is written out as a plain zero with two decimals or none, as the owner's currency asks.
    c_.lblPUA->setText(blankPurchase || purchase != 0 ? cardAmount(purchase, decimals)
                                                      : QLocale().toString(0.0, 'f', decimals ? 2 : 0));
    c_.lblPUV->setText(cardAmount(sale, decimals));
    // The product is worked out in double precision: 12 units at 7.5 give 90.
    c_.lblMtA->setText(cardAmount(double(purchase) * quantity, decimals));
    c_.lblMtV->setText(cardAmount(double(sale) * quantity, decimals));
}

void WineCardContents::showClassification()
{
    // Only these six ids are filled in. The container plays no part in a classification, and a
    // level not chosen yet goes in as 0.
    db::ClaVinRow wine;
    wine.Pay_Id = core::CurPay;
    wine.Ter_Id = core::CurTer;
    wine.Cat_Id = core::CurCat;
    wine.App_Id = core::CurApp;
    wine.Cru_Id = core::CurCru;
    wine.Mil_Id = core::CurMil;
    db::ClaVin = wine;
    db::ClaVinFindWine(db::ClaVin);
    // The label keeps its text when nothing is found, so a caller that wants the old one gone
    // clears it first.
    if (db::ClaVin.Cla_Id == 0) return;
    db::Classement.Cla_Id = db::ClaVin.Cla_Id;
    db::ClassementFindId(db::Classement);
    const QString label = db::Classement.ClaLib.str().trimmed();
    c_.lblCla->setText(label == QLatin1String(".") ? QString() : label);
}

void WineCardContents::showGrapes(qint32 cruId, qint32 colourId, bool blankWhenNone)
{
    core::ErrTable = QStringLiteral("CruCep");
    c_.lstCep->clear();
    // The name is cut or padded to 28 characters, so "Merlot" gets 22 spaces before the tab and
    // its share. GrapeLineDelegate trims the padding and splits at the tab, so the tab must stay.
    for (const wines::GrapeLine &g : wines::StoredGrapeRows(cruId, colourId))
        c_.lstCep->addItem(core::LeftWhole(g.label.trimmed(), 28).leftJustified(28, u' ') + u'\t' +
                           g.percent + u'%');
    // The blank line gives the user an item to click when the wine has no grapes yet; an empty
    // list would send no itemClicked().
    if (blankWhenNone && c_.lstCep->count() == 0) c_.lstCep->addItem(QString(18, u' '));
}

void WineCardContents::showLabelPicture(bool shown)
{
    db::EtiquetRow &label = db::Etiquet;
    // The row is reset first, so that nothing of the label looked up before survives if this
    // search finds none.
    label = db::EtiquetRow{};
    label.Pay_Id = core::CurPay;
    label.Ter_Id = core::CurTer;
    label.Cat_Id = core::CurCat;
    label.App_Id = core::CurApp;
    label.Cru_Id = core::CurCru;
    label.Mil_Id = core::CurMil;
    // A picture that cannot be read (the data file held by another copy of the program, the
    // picture's file unreadable) is only not shown, and nothing is told: the cards read it each
    // time they become active, the close of a message included, where a message would come
    // back at each close.
    QImage picture;
    const QSize frame = c_.ImgEti1->contentsRect().size();
    try {
        db::EtiquetFindVintage(label);
        db::CurEti = label.Eti_Id;
        // Read at the size it shows at: a phone photo is never held whole.
        if (shown && !db::PicPath.trimmed().isEmpty())
            picture = labels::ReadLabelPictureFile(db::PicPath.trimmed(), frame);
    } catch (const std::exception &) {
        // Set here as well, because the exception may come from the search itself, before the
        // assignment in the try block has run.
        db::CurEti = label.Eti_Id;
        picture = QImage();
    }
    // Reached with an empty image too, when the picture is hidden, has no path or failed to load,
    // so that the former one does not stay on the card.
    c_.ImgEti1->setPixmap(QPixmap::fromImage(labels::FitToFrame(picture, frame)));
}

void WineCardContents::clearPicture()
{
    c_.ImgEti1->setPixmap(QPixmap());
}

void WineCardContents::cmbRng_Click()
{
    core::Handle(card_->objectName(), QStringLiteral("cmbRng_Click"), [this] {
        c_.cmbLC->clear();
        // With no rack selected the cell list stays empty, as it was cleared just above.
        if (c_.cmbRng->currentIndex() < 0) return;
        db::Rng = db::RngRow{};
        db::Rng.Nom = c_.cmbRng->currentText();
        db::RngFindNom(db::Rng, false);
        db_widgets::fillList(c_.cmbLC, db::FillRDtOfSolRng());
        if (c_.cmbLC->count() > 0) c_.cmbLC->setCurrentIndex(0);
    });
}

void WineCardContents::btnAffRng_Click()
{
    core::Handle(card_->objectName(), QStringLiteral("btnAffRng_Click"), [this] {
        if (c_.cmbRng->count() == 0) return;
        keepPlace();
        c_.cmbLC->clear();
        const std::optional<QStringList> cells = ShowRackPlanOfLine(c_.cmbRng->currentText(), lineId_);
        // No plan was opened, so the form code still holds and there is nothing to redraw.
        if (!cells) return;
        c_.cmbLC->addItems(*cells);
        core::FormCode = formCode_;
        // The line is searched and shown afresh, so a change made in the plan window reaches the
        // card.
        showAgain_();
    });
}

void WineCardContents::openAround(const QString &name, const QString &procName,
                                  const std::function<void()> &before)
{
    // The body captures the parameters by reference, which holds only because Handle() runs it
    // before returning. The step given in before runs inside it, so its errors are handled under
    // the same procedure name.
    core::Handle(card_->objectName(), procName, [&] {
        if (before) before();
        if (mainwin::showChosenWindow(name)) core::FormCode = formCode_;
    });
}

void WineCardContents::keepPlace()
{
    // The window opened over the card finds it where the user left it.
    frame_->State.SavedLeft = core::twips(card_->x());
    frame_->State.SavedTop = core::twips(card_->y());
}

bool WineCardContents::eventFilter(QObject *watched, QEvent *event)
{
    // Qt sends a double click as press, release, double click, release, so the first branch runs
    // once before and once after the second.
    if (watched == c_.ImgEti1 && event->type() == QEvent::MouseButtonRelease) {
        core::Handle(card_->objectName(), QStringLiteral("ImgEti1_Click"), [this] { showPicture_(); });
    } else if (watched == c_.ImgEti1 && event->type() == QEvent::MouseButtonDblClick) {
        core::Handle(card_->objectName(), QStringLiteral("ImgEti1_DblClick"), [this] {
            // The state of this button serves as the test that the choice is complete enough to
            // open the label window.
            if (!c_.btnLivredeMirl->isEnabled()) return;
            // Cleared so that the window does not start from the label shown last; showPicture_()
            // looks the label up again afterwards and sets the id anew.
            db::CurEti = 0;
            if (mainwin::showChosenWindow(QStringLiteral("FmirlN"))) core::FormCode = formCode_;
            showPicture_();
        });
    }
    // The base method returns false, so the picture still receives the events seen here.
    return QObject::eventFilter(watched, event);
}

} // namespace stock
