/*
 * Shows a stock recap in three lists, by colour, vintage and appellation, and prints what it
 * shows. The figures are not computed here: they are read from the totals and Recap vectors in
 * stock, which must be filled before the window is built. fillList turns each vector into list
 * lines and keeps the rows shown in cou_, mil_ and app_, which the print then uses. The vintage
 * list can be reversed by a click on its sort labels, and the print follows the order on screen.
 */
#include "windows/reports/recap_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/connection.h"
#include "data/db/open_data_file.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/reports/recap_layout.h"
#include "data/reports/report_selection.h"
#include "ui/controls/report_window_parts.h"
#include "ui/frame/frame.h"
#include "ui/frame/window_helpers.h"
#include "ui/messages/error_guard.h"
#include "ui/printing/printer.h"
#include "ui/reports/recap_print.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

namespace reports {

namespace {

const QString kName = QStringLiteral("Fmirl50");

frame::FrameSpec recapSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 16530;
    spec.DefaultHeight = 7665;
    spec.Background = false;
    spec.ClosingHelpContext = 1013;
    spec.FormDblClick = true;
    return spec;
}

// The owner's base currency as the totals end with it.
QString currencyMark()
{
    // The code is trimmed before it is compared. Three currencies have their own mark and another
    // is shown by its code, so CHF gives " CHF"; the leading space separates it from the amount.
    const QString code = db::CliDevise.DevCod.trimmed();
    if (code == u"EUR") return QStringLiteral(" €uro");
    if (code == u"USD") return QStringLiteral(" $");
    if (code == u"GBP") return QStringLiteral(" £");
    return u' ' + code;
}

// The note on the lines without a purchase price and, but after an entries report, without
// a second price.
QString zeroNote()
{
    const QLocale locale;
    // In sale mode the two prices are worded differently, purchase and sale. Otherwise both are
    // purchase prices, told apart by the endings " 1." and " 2.".
    const bool sale = core::PuvPuaMode != 0;
    const qint32 purchase = stock::EtatNbSansAchat;
    // The plural starts at 2, so 0 and 1 take the singular text.
    QString note = locale.toString(purchase) + u' ' +
                   (purchase >= 2 ? text("Fmirl500640lab") : text("Fmirl501578lab")) +
                   (sale ? QStringLiteral(".") : QStringLiteral(" 1."));
    // Kind 7 ends here, with the first count alone.
    if (EtatMvtKind == 7) return note;
    const qint32 second = stock::EtatNbSansVente;
    // Chooses among four texts by number and by mode: a count of 1 in sale mode takes
    // Fmirl501222lab, a count of 5 outside it takes Fmirl500640lab.
    const char *key = second < 2 ? (sale ? "Fmirl501222lab" : "Fmirl501578lab")
                                 : (sale ? "Fmirl501156lab" : "Fmirl500640lab");
    return note + QStringLiteral("      ") + locale.toString(second) + u' ' + text(key) +
           (sale ? QStringLiteral(".") : QStringLiteral(" 2."));
}

} // namespace

Fmirl50::Fmirl50(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    frame = new frame::Frame(this, recapSpec());
    // Comes before Form_Load, which writes into these labels and lists.
    buildControls();
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        core::FormCode = QStringLiteral("50");
        core::ErrStep = QStringLiteral("Affichage Récap");
        core::HelpCtx = 1290;
        setWindowTitle(frame::StandardCaption());
        setTexts();
        // Each list goes with its own row vector and label width; the width must be the one its
        // headings were placed with in buildControls.
        fillList(lstCou, cou_, stock::RecapCou, kColourWidth);
        // The first call fills the vintage list as well as setting its order, so no separate
        // fillList is needed.
        toggleVintageOrder();
        fillList(lstApp, app_, stock::RecapApp, kAppellationWidth);
    });
    frame->forwardMouseFrom({lblTitre, lblZero, lblCpte, lblFormName});
    frame->keepTextsWhole({lblTitre, lblTTri, lblQteCou, lblAchCou, lblVteCou, lblQteMil, lblAchMil,
                           lblVteMil, lblQteApp, lblAchApp, lblVteApp});
    frame->load();
    connect(btnImprimer, &QPushButton::clicked, this, [this] { btnImprimer_Click(); });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
    // A QLabel has no click signal, so the window watches the mouse events of these three labels
    // in eventFilter.
    for (QLabel *l : {lblTTri, lblTriA, lblTriD})
        l->installEventFilter(this);
}

Fmirl50::~Fmirl50() = default;

void Fmirl50::buildControls()
{
    resize(core::pxSize(16530, 7665));
    lblTitre = placedLabel(this, "lblTitre", QRect(30, 0, 16425, 660), Qt::AlignHCenter | Qt::AlignVCenter);
    QFont bold = lblTitre->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.6);
    lblTitre->setFont(bold);
    lblCpte = placedLabel(this, "lblCpte", QRect(30, 735, 16350, 300), Qt::AlignHCenter | Qt::AlignVCenter);
    // The list lines are aligned by spaces, which works only in a font of fixed width; the style
    // hint asks for a similar one where Courier New is absent.
    QFont fixed(QStringLiteral("Courier New"));
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPointSize(9);
    // Builds one group box with its list and three headings, and stores the list and heading
    // pointers in the members passed in. The parents own the widgets, so nothing is deleted here.
    const auto group = [&](const char *name, const char *list, int chars, int left, int width,
                           QListWidget *&box, std::array<QLabel **, 3> heads,
                           std::array<const char *, 3> headNames) {
        auto *groupBox = new QGroupBox(this);
        groupBox->setObjectName(QLatin1String(name));
        groupBox->setGeometry(core::pxRect(left, 1050, width, 5430));
        box = new QListWidget(groupBox);
        box->setObjectName(QLatin1String(list));
        box->setFont(fixed);
        box->setGeometry(core::pxRect(30, 450, width - 60, 4950));
        frame::ShowWholeRows(box);
        // The three figures' headings stand over their columns, right-aligned.
        const QFontMetrics metrics(fixed);
        // Where the text of a line starts inside the group: the list's left edge, its frame, and a
        // small inner margin.
        const int x0 = core::px(30) + box->frameWidth() + 4;
        // The right ends of the three figures, counted in characters, 13 apart. For a label width
        // of 10 they fall after 17, 30 and 43 characters. They must agree with the columns that
        // recapLine writes.
        const int ends[3] = {chars + 7, chars + 20, chars + 33};
        for (int i = 0; i < 3; ++i) {
            const int right = x0 + metrics.horizontalAdvance(QString(ends[i], u'0'));
            QLabel *head =
                placedLabel(groupBox, headNames[size_t(i)], QRect(), Qt::AlignRight | Qt::AlignVCenter);
            // The right edge is the fixed point and the heading reaches back 1500 twips from it,
            // so a longer text grows to the left and stays over its figures.
            head->setGeometry(right - core::px(1500), core::px(150), core::px(1500), core::px(300));
            *heads[size_t(i)] = head;
        }
        return groupBox;
    };
    frmCou = group("frmCou", "lstCou", kColourWidth, 0, 5295, lstCou, {&lblQteCou, &lblAchCou, &lblVteCou},
                   {"lblQteCou", "lblAchCou", "lblVteCou"});
    frmMil = group("frmMil", "lstMil", kVintageWidth, 5335, 4575, lstMil,
                   {&lblQteMil, &lblAchMil, &lblVteMil}, {"lblQteMil", "lblAchMil", "lblVteMil"});
    frmApp = group("frmApp", "lstApp", kAppellationWidth, 9960, 6405, lstApp,
                   {&lblQteApp, &lblAchApp, &lblVteApp}, {"lblQteApp", "lblAchApp", "lblVteApp"});
    lblTTri = placedLabel(this, "lblTTri", QRect(4170, 6540, 1860, 300), Qt::AlignRight | Qt::AlignVCenter);
    // The two arrows share one place; toggleVintageOrder shows one and hides the other.
    lblTriA = placedLabel(this, "lblTriA", QRect(6090, 6540, 300, 300));
    lblTriD = placedLabel(this, "lblTriD", QRect(6090, 6540, 300, 300));
    lblTriA->setText(QStringLiteral("▲"));
    lblTriD->setText(QStringLiteral("▼"));
    lblZero = placedLabel(this, "lblZero", QRect(2670, 6930, 9900, 300));
    btnImprimer = new QPushButton(this);
    btnImprimer->setObjectName(QStringLiteral("btnImprimer"));
    btnImprimer->setGeometry(core::pxRect(12900, 6690, 1620, 450));
    btnImprimer->setAutoDefault(false);
    btnFermer = new QPushButton(this);
    btnFermer->setObjectName(QStringLiteral("btnFermer"));
    btnFermer->setGeometry(core::pxRect(14640, 6690, 1620, 450));
    btnFermer->setAutoDefault(false);
    lblFormName = placedLabel(this, "lblFormName", QRect(30, 6900, 1500, 270));
}

void Fmirl50::setTexts()
{
    lblTitre->setText(text("Fmirl501588tit"));
    const QLocale locale;
    const qint32 bottles = stock::EtatTotQte;
    // The caption line is made once, and the print takes it back from the label, so paper and
    // screen carry the same totals. The bottle count uses its singular text below 2.
    lblCpte->setText(db::OwnerCaption + QStringLiteral("     ") + text("Fmirl500482tit") +
                     QStringLiteral(" : ") +
                     (bottles < 2 ? shared("MMirl20068tit") : text("Fmirl500069tit")) + QStringLiteral(": ") +
                     locale.toString(bottles) + QStringLiteral(", ") + shared("MMirl20290tit") +
                     QStringLiteral(": ") + recapAmount(stock::EtatTotAchat) + currencyMark());
    frmCou->setTitle(text("Fmirl501582tit"));
    frmMil->setTitle(text("Fmirl501584tit"));
    frmApp->setTitle(text("Fmirl501586tit"));
    // Decides the headings of the two amounts: in mode 1 a purchase and a sale title, otherwise
    // the same title numbered 1 and 2.
    const bool sale = core::PuvPuaMode == 1;
    const QString quantity = shared("MMirl20072lab");
    const QString first = text("Fmirl500466tit") + (sale ? QString() : QStringLiteral(" 1"));
    const QString second = sale ? text("Fmirl500814tit") : text("Fmirl500466tit") + QStringLiteral(" 2");
    for (QLabel *l : {lblQteCou, lblQteMil, lblQteApp})
        l->setText(quantity);
    for (QLabel *l : {lblAchCou, lblAchMil, lblAchApp})
        l->setText(first);
    for (QLabel *l : {lblVteCou, lblVteMil, lblVteApp})
        l->setText(second);
    lblTTri->setText(text("Fmirl502768lab") + QStringLiteral(" :"));
    lblZero->setText(zeroNote());
    btnImprimer->setText(text("Fmirl500544btn"));
    btnFermer->setText(shared("MMirl20090btn"));
    if (core::InfoBullesOn) {
        for (QLabel *l : {lblTTri, lblTriA, lblTriD})
            l->setToolTip(text("Fmirl502770tip"));
        frame->setTip(btnFermer, shared("MMirl20906tip"), text("Fmirl500860ttt"));
        frame->setTip(btnImprimer, text("Fmirl502830tip"), text("Fmirl503182ttt"));
    }
}

// Fills the list and the vector of shown rows side by side, so that line n of the list is entry n
// of shown.
void Fmirl50::fillList(QListWidget *list, QVector<stock::RecapRow> &shown,
                       const QVector<stock::RecapRow> &rows, int width)
{
    list->clear();
    shown.clear();
    // Entry 0 is skipped and not listed. With quantities 9, 12, 0 and 3, the list gets the rows
    // holding 12 and 3.
    for (qsizetype i = 1; i < rows.size(); ++i) {
        if (rows.at(i).Qte == 0) continue;
        stock::RecapRow row = rows.at(i);
        // The label is cut or padded to exactly width characters; a label of another length would
        // push the figures out from under their headings.
        row.Lib = core::LeftWhole(row.Lib, width).leftJustified(width, u' ');
        shown << row;
        list->addItem(recapLine(row, width));
    }
}

// Shows the order that descending_ asks for, then flips the flag, so between calls it holds the
// order of the next click and not the one on screen.
void Fmirl50::toggleVintageOrder()
{
    // A copy, because the labels are altered below and stock::RecapMil must keep its own.
    QVector<stock::RecapRow> rows = stock::RecapMil;
    // A wine without vintage shows a blank label.
    for (stock::RecapRow &r : rows) {
        if (r.Lib.trimmed() == u".") r.Lib = QStringLiteral(" ");
    }
    fillList(lstMil, mil_, rows, kVintageWidth);
    // fillList has already listed the rows in stored order. For the other order the kept rows are
    // reversed and the list written again from them, which keeps mil_ and the screen in step.
    if (descending_) {
        std::reverse(mil_.begin(), mil_.end());
        lstMil->clear();
        for (const stock::RecapRow &r : std::as_const(mil_))
            lstMil->addItem(recapLine(r, kVintageWidth));
    }
    // The up arrow goes with the reversed order, the down arrow with the stored one.
    lblTriA->setVisible(descending_);
    lblTriD->setVisible(!descending_);
    descending_ = !descending_;
}

void Fmirl50::btnImprimer_Click()
{
    // The button is disabled first and events are then processed, so it is seen greyed before the
    // print holds the interface thread.
    btnImprimer->setEnabled(false);
    QApplication::processEvents();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // A printer that fails ends the print, never the window: the error is shown, the
    // button and the pointer come back.
    core::Handle(kName, QStringLiteral("btnImprimer_Click"), [this] {
        RecapPrint recap;
        recap.heading = core::RptPeriodCaption().trimmed() + QStringLiteral("   ") +
                        db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed();
        recap.pageWord = text("Fmirl500402tit");
        recap.totals = lblCpte->text();
        recap.zero = lblZero->text();
        recap.groupTitles = {frmCou->title(), frmMil->title(), frmApp->title()};
        recap.quantityTitle = lblQteCou->text();
        recap.firstAmountTitle = lblAchCou->text();
        recap.secondAmountTitle = lblVteCou->text();
        // These are the rows on screen: without the zero quantities, with padded labels, and with
        // the vintages in their current order.
        recap.rows = {cou_, mil_, app_};
        PrintRecap(frame::Printer::current(), recap);
    });
    // Must stay after the guard and not inside it, since an error would skip the rest of the
    // guarded block and leave the pointer busy and the button disabled.
    QApplication::restoreOverrideCursor();
    btnImprimer->setEnabled(true);
    QApplication::processEvents();
}

bool Fmirl50::eventFilter(QObject *watched, QEvent *event)
{
    // The event type is checked before the cast, which is valid only for a mouse event. The order
    // changes on release of the left button; other buttons go on to the default handling.
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton &&
        (watched == lblTTri || watched == lblTriA || watched == lblTriD)) {
        toggleVintageOrder();
        // True marks the release as dealt with, so the label itself does not receive it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// The window has no background picture: the right button on its bare surface opens the
// frame's zoom menu, as on the labels that hand their clicks on.
void Fmirl50::mousePressEvent(QMouseEvent *event)
{
    // Qt gives the position in pixels, while Im1_MouseDown is given twips, hence the conversion of
    // both coordinates.
    const QPoint at = event->position().toPoint();
    frame->Im1_MouseDown(event->button(), event->modifiers(), core::twips(at.x()), core::twips(at.y()));
    QDialog::mousePressEvent(event);
}

} // namespace reports
