/*
 * Gathers stock lines into a selection that outlives the window, shows them in a grid, and prints
 * what the user ticked. The first show event leads through Form_Activate, which may append a line
 * to CollarSols and CollarEnts, to FillCollarGrid, which builds the rows. Those two lists run in
 * parallel and are read from index 1. Ticks and edited counts are kept in the grid's cells, not in
 * the selection, and gridRows reads them back for the print. btnImprimer_Click opens the choice
 * window first, then hands PrintChoice to printSelection. A finished print or btnAbandonner
 * empties the selection; btnRajouter closes the window and keeps it.
 */
#include "windows/labels/neck_label_window.h"

#include "data/core/error.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/hidden_texts.h"
#include "data/core/selection.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/movements.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/labels/neck_label_state.h"
#include "data/stock/stock_list_state.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "ui/frame/window_geometry.h"
#include "ui/labels/label_print.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/printing/printer.h"
#include "windows/table/window_table.h"

#include <QApplication>
#include <QDate>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScopeGuard>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace labels {

namespace {

const QString kName = QStringLiteral("Fmirl52");
// The error number that printSelection answers with its own message, keeping the selection. Other
// numbers are thrown on to the guard in btnImprimer_Click.
constexpr qint32 kPrinterError = 482;
// The roles of a row's cells: the mark of column 0, the selection entry of column 1.
constexpr int kMarkRole = Qt::UserRole;
// The index of the row's line in CollarSols and CollarEnts. It can't be worked out from the row
// number, because nameless lines get no row: with entries 1, 2 and 3 and no name for 2, rows 0 and
// 1 hold entries 1 and 3.
constexpr int kEntryRole = Qt::UserRole + 1;

frame::FrameSpec gridSpec()
{
    // The width and height here are the pair that buildControls gives to resize; change them
    // together.
    frame::FrameSpec spec;
    spec.DefaultWidth = 10245;
    spec.DefaultHeight = 4800;
    spec.Aspect = 2.3551724137931034; // 10245 / 4350
    spec.DefaultPicture = QStringLiteral("Images/Dozuroz.jpg");
    spec.ClosingHelpContext = 1013;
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

// The marks: a green tick and a red cross, 20 pixels square.
QPixmap markPicture(bool tick)
{
    QPixmap pic(20, 20);
    // A new pixmap's content is undefined, so without this fill stray pixels could show around the
    // mark.
    pic.fill(Qt::transparent);
    QPainter p(&pic);
    p.setRenderHint(QPainter::Antialiasing);
    QPen pen(tick ? QColor(0, 150, 0) : QColor(210, 0, 0), 3);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    if (tick) {
        p.drawPolyline(QPolygonF({QPointF(4, 10), QPointF(8, 15), QPointF(16, 5)}));
    } else {
        p.drawLine(QPointF(5, 5), QPointF(15, 15));
        p.drawLine(QPointF(15, 5), QPointF(5, 15));
    }
    return pic;
}

// Shows the mark of column 0 in the middle of its cell.
class CentredMark : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        // The base call comes first because it fills the option from the index, and could
        // otherwise overwrite the alignment set below.
        QStyledItemDelegate::initStyleOption(option, index);
        option->decorationPosition = QStyleOptionViewItem::Top;
        option->decorationAlignment = Qt::AlignCenter;
        option->displayAlignment = Qt::AlignCenter;
    }
};

// The number written with the blank that stands in the place of its sign.
QString signed_(qint32 n)
{
    // 12 becomes " 12". In the question of printSelection this blank adds to the one already put
    // between the parts, so two blanks stand before the page count.
    return u' ' + QString::number(n);
}

} // namespace

Fmirl52::Fmirl52(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    frame = new frame::Frame(this, gridSpec());
    buildControls();
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        // A code of "51" is left as it is while the window loads; any other becomes "52". Closing
        // the window sets "52" in both cases.
        if (core::FormCode != QLatin1String("51")) core::FormCode = QStringLiteral("52");
        core::HelpCtx = 1075;
        setTexts();
    });
    frame->setTitleLists({lblFormName, lblCopyright});
    frame->forwardMouseFrom({lblAppli, lblCopyright, lblFormName});
    frame->load();
    setTips();
    // Closes without touching the selection, so the lines gathered so far are still there at the
    // next opening. btnAbandonner_Click is the way out that empties it.
    connect(btnRajouter, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnSelTout, &QPushButton::clicked, this, [this] { btnSelTout_Click(); });
    connect(btnDSelTout, &QPushButton::clicked, this, [this] { btnDSelTout_Click(); });
    connect(btnImprimer, &QPushButton::clicked, this, [this] { btnImprimer_Click(); });
    connect(btnAbandonner, &QPushButton::clicked, this, [this] { btnAbandonner_Click(); });
    connect(mshFlex, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int column) { mshFlex_DblClick(row, column); });
    // Copies the editor's text into the current cell at each change, so there is no separate step
    // to confirm a count. The visibility test keeps the setText of mshFlex_DblClick, made before
    // the editor is shown, from writing back to the cell.
    connect(txtFlex, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (QTableWidgetItem *cell = mshFlex->currentItem(); cell && txtFlex->isVisible())
            cell->setText(text);
    });
    // Runs for accept and reject alike, so each way of closing through them leaves the same code
    // behind.
    connect(this, &QDialog::finished, this, [] { core::FormCode = QStringLiteral("52"); });
}

Fmirl52::~Fmirl52() = default;

void Fmirl52::buildControls()
{
    resize(core::pxSize(10245, 4800));
    lblAppli = stock::plainLabel(this, "lblAppli");
    lblCopyright = stock::plainLabel(this, "lblCopyright");
    lblCopyright->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mshFlex = new QTableWidget(this);
    mshFlex->setObjectName(QStringLiteral("mshFlex"));
    mshFlex->setColumnCount(3);
    // The table's own editing is off: descriptions can't be changed, and counts are changed
    // through txtFlex, which mshFlex_DblClick opens.
    mshFlex->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mshFlex->setSelectionMode(QAbstractItemView::SingleSelection);
    mshFlex->verticalHeader()->hide();
    // A stretched last section would override the width sizeColumns gives to the count column.
    mshFlex->horizontalHeader()->setStretchLastSection(false);
    // The columns share the grid's whole width at every sizing: nothing to scroll to.
    mshFlex->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mshFlex->setIconSize(QSize(16, 16));
    // The table doesn't take ownership of a delegate, so mshFlex is made its parent to have it
    // deleted with the grid.
    mshFlex->setItemDelegateForColumn(0, new CentredMark(mshFlex));
    mshFlex->installEventFilter(this);
    // The editor is a child of the viewport, not of the table, because visualRect gives its
    // rectangles in viewport coordinates. With the table as parent it would sit too high by the
    // height of the headings.
    txtFlex = stock::textBox(mshFlex->viewport(), "txtFlex", 9);
    // A count is a whole number of copies: nothing else can be typed.
    txtFlex->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), txtFlex));
    txtFlex->hide();
    // Lets eventFilter hide the editor when it loses the focus.
    txtFlex->installEventFilter(this);
    btnRajouter = stock::plainButton(this, "btnRajouter");
    btnSelTout = stock::plainButton(this, "btnSelTout");
    btnDSelTout = stock::plainButton(this, "btnDSelTout");
    btnImprimer = stock::plainButton(this, "btnImprimer");
    btnAbandonner = stock::plainButton(this, "btnAbandonner");
    pcbVal = stock::plainLabel(this, "pcbVal");
    // The two hidden labels serve as stores for the pictures: setMark takes its pixmaps from them,
    // so they must be filled before the first row is built.
    pcbVal->setPixmap(markPicture(true));
    pcbVal->hide();
    pcbDel = stock::plainLabel(this, "pcbDel");
    pcbDel->setPixmap(markPicture(false));
    pcbDel->hide();
    lblFormName = stock::plainLabel(this, "lblFormName");

    auto *top = new QHBoxLayout;
    top->addWidget(lblAppli, 1);
    top->addWidget(lblCopyright, 1);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {btnRajouter, btnSelTout, btnDSelTout, btnImprimer, btnAbandonner})
        buttons->addWidget(b);
    auto *all = new QVBoxLayout(this);
    all->setContentsMargins(core::px(60), core::px(60), core::px(60), core::px(30));
    all->addLayout(top);
    all->addWidget(mshFlex, 1);
    all->addLayout(buttons);
    all->addWidget(lblFormName);
    const QList<QWidget *> order = {mshFlex,     btnRajouter, btnSelTout,
                                    btnDSelTout, btnImprimer, btnAbandonner};
    // Links neighbours in pairs, so the six widgets need five calls; the bound i + 1 keeps the
    // last pair inside the list.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));
}

void Fmirl52::setTexts()
{
    setWindowTitle(core::RptPeriodCaption().trimmed() + QStringLiteral("   ") + db::Client.Prénom.trimmed() +
                   u' ' + db::Client.Nom.trimmed() + QStringLiteral("   ") + db::CliDevise.DevCod.str());
    lblAppli->setText(core::AppTitle);
    lblCopyright->setText(core::ownershipNotice(QDate::currentDate().year()));
    btnRajouter->setText(res("Fmirl521604btn"));
    btnSelTout->setText(res("Fmirl521606btn"));
    btnDSelTout->setText(res("Fmirl521608btn"));
    btnImprimer->setText(res("Fmirl520544btn"));
    btnAbandonner->setText(shared("MMirl20090btn"));
    // clear drops the headings together with the cells, so the headings have to be set after it.
    mshFlex->clear();
    mshFlex->setRowCount(0);
    mshFlex->setHorizontalHeaderLabels({res("Fmirl521600tit"), res("Fmirl521602tit"), res("Fmirl521614tit")});
}

void Fmirl52::setTips()
{
    if (!core::InfoBullesOn) return;
    const bool balloon = core::TTBalloonOn;
    frame->setTip(btnRajouter, balloon ? res("Fmirl521046tip") : res("Fmirl523212tip"),
                  res("Fmirl523374ttt"));
    frame->setTip(btnSelTout, res("Fmirl523380tip"), res("Fmirl523382ttt"));
    frame->setTip(btnDSelTout, res("Fmirl523376tip"), res("Fmirl523378ttt"));
    frame->setTip(btnImprimer, res("Fmirl523372tip"), res("Fmirl523182ttt"));
    frame->setTip(btnAbandonner, balloon ? shared("MMirl20906tip") : res("Fmirl521598tip"),
                  res("Fmirl520860ttt"));
    frame->setTip(mshFlex, res("Fmirl522840tip"), res("Fmirl523384ttt"));
}

void Fmirl52::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // A window can receive several show events in its life, for instance when hidden and shown
    // again. Without this flag the same stock line would be added once more.
    if (activated_) return;
    // Set before the call, so that a show event arriving while the question of confirmRepeat is
    // open can't start a second activation.
    activated_ = true;
    Form_Activate();
}

bool Fmirl52::eventFilter(QObject *watched, QEvent *event)
{
    // When the filter sees the resize the grid already has its new width, so sizeColumns can read
    // it directly.
    if (watched == mshFlex && event->type() == QEvent::Resize) sizeColumns();
    // Nothing is lost by hiding: the cell has received the text at each change.
    if (watched == txtFlex && event->type() == QEvent::FocusOut) txtFlex->hide();
    return QDialog::eventFilter(watched, event);
}

void Fmirl52::sizeColumns()
{
    // Shares of the grid's width, in twips: the mark and the count a fixed part each, the
    // description the rest; a heading wider than its column is cut.
    const double width = core::twips(mshFlex->width());
    // Both fixed widths are rounded in twips before they become pixels. For a grid 9600 twips wide
    // the mark gets 9600 / 25.85 = 371.4, so 371, and the count 9600 / 12.68 = 757.1, so 757.
    const int mark = core::px(frame::roundEven(width / 25.85));
    const int count = core::px(frame::roundEven(width / 12.68));
    mshFlex->setColumnWidth(0, mark);
    mshFlex->setColumnWidth(2, count);
    // Taken as the remainder in pixels, not as a share of its own, so the three widths add up to
    // the grid's width whatever the rounding did.
    mshFlex->setColumnWidth(1, mshFlex->width() - mark - count);
}

bool Fmirl52::confirmRepeat()
{
    // What counts as a repeat depends on the mode: in "1" the same entry, in "0" the same stock
    // line. In mode "1" a stock line reached through another entry therefore raises no question,
    // and in other modes nothing is asked.
    const bool byEntry = stock::EtatMode == QLatin1String("1");
    if (!byEntry && stock::EtatMode != QLatin1String("0")) return true;
    const QVector<qint32> &ids = byEntry ? CollarEnts : CollarSols;
    const qint32 chosen = byEntry ? db::Entree.Mvt_Id : core::PickSol;
    // Starts at 1 because index 0 holds no chosen line; FillCollarGrid skips it in the same way.
    for (qsizetype i = 1; i < ids.size(); ++i) {
        if (ids.at(i) != chosen) continue;
        core::MsgTitle = res("Fmirl521232mes");
        const qint16 answer = core::ShowMsg(
            core::ResString(QStringLiteral("Fmirl522814mes"),
                            QStringLiteral("Vous avez déjà sélectionné ce vin, voulez-vous continuer?")),
            core::msg::YesNo | core::msg::Question, core::AppTitle);
        // A No ends the search at once, and the line is not added. Another answer lets the search
        // go on.
        if (answer == core::msg::IdNo) return false;
    }
    return true;
}

void Fmirl52::Form_Activate()
{
    core::Handle(kName, QStringLiteral("Form_Activate"), [this] {
        core::MsgTitle.clear();
        // A request for one opening: it is cleared as soon as it is used, so the next window adds
        // its line again.
        if (CollarNoAdd) {
            CollarNoAdd = false;
        } else if (confirmRepeat()) {
            // Both lists must grow together, since one index stands for the same line in each.
            // Stock mode has no entry, so 0 fills its place.
            CollarSols.append(core::PickSol);
            CollarEnts.append(stock::EtatMode == QLatin1String("0") ? 0 : db::Entree.Mvt_Id);
        }
        // Declining a repeat adds nothing, yet the selection still shows.
        FillCollarGrid();
    });
}

void Fmirl52::FillCollarGrid()
{
    // Ticks and typed counts are lost here, as they exist in the cells alone. Call this when the
    // grid is to start afresh, not to refresh the display.
    mshFlex->clearContents();
    mshFlex->setRowCount(0);
    // In stock mode the count comes from the stock line itself; otherwise it is read from the
    // entry. That reading overwrites the shared db::Entree row by row, which is why Form_Activate
    // takes Mvt_Id from it before filling.
    const bool stockMode = stock::EtatMode == QLatin1String("0");
    for (qsizetype i = 1; i < CollarSols.size(); ++i) {
        qint32 count = 0;
        if (!stockMode) {
            // Each row's count is that of the entry it was chosen from.
            db::Entree = db::MvtRow{};
            // The record was blanked just before, so no field of the previous row's entry is
            // carried into this look-up. value gives 0 if the list has no such index.
            db::Entree.Mvt_Id = CollarEnts.value(i);
            db::EntreeFindId(db::Entree);
            count = db::Entree.QtéCnt;
        }
        const NeckLine line = ReadNeckLine(CollarSols.at(i));
        // A line whose wine has no name gets no row; the rows keep their own entries.
        if (line.name.isEmpty()) continue;
        if (stockMode) count = line.bottles;
        // Counted from the rows present, not from i: the loop starts at 1 and may skip lines.
        const int row = mshFlex->rowCount();
        mshFlex->insertRow(row);
        auto *description = new QTableWidgetItem(NeckLineDescription(line));
        description->setData(kEntryRole, qint32(i));
        mshFlex->setItem(row, 1, description);
        // The count is stored with a blank after it, 12 as "12 ". Readers of the cell have to
        // allow for it, as mshFlex_DblClick does by trimming.
        mshFlex->setItem(row, 2, new QTableWidgetItem(QString::number(count) + u' '));
        mshFlex->setItem(row, 0, new QTableWidgetItem);
        // Must follow the setItem for column 0, because setMark does nothing on a row without that
        // cell.
        setMark(row, true);
    }
    CollarSelOn = true;
}

void Fmirl52::setMark(int row, bool selected)
{
    QTableWidgetItem *cell = mshFlex->item(row, 0);
    if (!cell) return;
    // The picture is for the user, the role below for the code: rowSelected reads kMarkRole.
    // Change a mark through this method so that the two agree.
    cell->setData(Qt::DecorationRole, selected ? pcbVal->pixmap() : pcbDel->pixmap());
    cell->setData(kMarkRole, selected);
}

bool Fmirl52::rowSelected(int row) const
{
    const QTableWidgetItem *cell = mshFlex->item(row, 0);
    return cell && cell->data(kMarkRole).toBool();
}

QVector<GridRow> Fmirl52::gridRows() const
{
    QVector<GridRow> rows;
    for (int r = 0; r < mshFlex->rowCount(); ++r) {
        // Leads from the row back to its selection entry. CollarSols.value turns an index outside
        // the list into 0 instead of failing.
        const qsizetype entry = mshFlex->item(r, 1)->data(kEntryRole).toInt();
        // Unticked rows are passed on too, with their flag, and the count goes as the cell's text,
        // blank included. Choosing and adding up is left to BuildPrintList.
        rows.append({CollarSols.value(entry), rowSelected(r), mshFlex->item(r, 2)->text()});
    }
    return rows;
}

void Fmirl52::btnSelTout_Click()
{
    for (int r = 0; r < mshFlex->rowCount(); ++r)
        setMark(r, true);
}

void Fmirl52::btnDSelTout_Click()
{
    for (int r = 0; r < mshFlex->rowCount(); ++r)
        setMark(r, false);
}

void Fmirl52::btnAbandonner_Click()
{
    // Drops the whole selection, including lines gathered in earlier openings, before the window
    // closes.
    ResetCollarSelection();
    CollarSelOn = false;
    reject();
}

void Fmirl52::mshFlex_DblClick(int row, int column)
{
    // The method is public, so it checks the row itself: item(row, 2) would give null outside the
    // grid and is used below without a test.
    if (row < 0 || row >= mshFlex->rowCount()) return;
    if (column == 2) {
        // The cell must be current before the editor shows, since typed text is written to the
        // grid's current item.
        mshFlex->setCurrentCell(row, 2);
        const QRect cell = mshFlex->visualRect(mshFlex->model()->index(row, 2));
        // The editor is 45 twips lower than its cell, and at least one pixel high however small
        // the row is.
        txtFlex->setGeometry(cell.left(), cell.top(), cell.width(), qMax(1, cell.height() - core::px(45)));
        // The blank after the count is trimmed because the editor's validator takes digits alone;
        // "12 " is edited as "12".
        txtFlex->setText(mshFlex->item(row, 2)->text().trimmed());
        txtFlex->show();
        txtFlex->selectAll();
        txtFlex->setFocus();
        return;
    }
    mshFlex->setCurrentCell(row, 0);
    // Reached from the mark and the description columns alike: a double click on either turns the
    // tick over.
    setMark(row, !rowSelected(row));
}

void Fmirl52::btnImprimer_Click()
{
    core::Handle(kName, QStringLiteral("btnImprimer_Click"), [this] {
        core::MsgTitle.clear();
        txtFlex->hide();
        // PrintChoice is read straight after this call, so the call must last until the choice
        // window has closed.
        mainwin::showWindow(QStringLiteral("Fmirl51"));
        // The grid is read as the user left it: the choice window's closing refills nothing.
        printSelection(PrintChoice);
    });
}

void Fmirl52::printSelection(const QString &choice)
{
    // Any other choice, such as the "0" the choice window starts on, prints nothing and leaves
    // this window open with its ticks and counts.
    if (choice != u"1" && choice != u"2" && choice != u"3" && choice != u"4") return;
    frame::Printer &printer = frame::Printer::current();
    PrintList list;
    // Just "1" and "2" depend on the ticked rows. Blank pages need neither a list nor a question,
    // so they can be printed with nothing ticked.
    if (choice == u"1" || choice == u"2") {
        list = BuildPrintList(gridRows());
        if (list.total == 0) {
            core::MsgTitle = res("Fmirl520562mes");
            core::ShowMsg(res("Fmirl521610mes"), core::msg::OK);
            return;
        }
        const bool collars = choice == u"1";
        const qint32 pages = PagesFor(list.total, collars ? kCollarsPerPage : kLabelsPerSheet);
        core::MsgTitle = res("Fmirl521232mes");
        const QString text = signed_(list.total) + u' ' + res(collars ? "Fmirl521612mes" : "Fmirl522820mes") +
                             u' ' + signed_(pages) + u' ' + res("Fmirl522396mes");
        // Cancel returns before the printer is used; selection and grid stay as they are.
        if (core::ShowMsg(text, core::msg::OKCancel) == core::msg::IdCancel) return;
    }
    bool printed = false;
    {
        // The block ends before the messages below, so the normal cursor is back when they show.
        QApplication::setOverrideCursor(Qt::BusyCursor);
        // Override cursors are stacked, so this one must be taken off on an exception too, which
        // the guard does. The next guard discards errors of KillDoc, since an exception leaving a
        // guard's destructor would end the program.
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        // A document not ended is dropped, whatever stopped it.
        auto giveUp = qScopeGuard([&printer] { core::IgnoreErrors([&printer] { printer.KillDoc(); }); });
        try {
            if (choice == u"1")
                PrintCollars(printer, list);
            else if (choice == u"2")
                PrintLabelSheets(printer, list);
            else if (choice == u"3")
                PrintBlankCollars(printer, BlankCollarPages);
            else
                PrintBlankLabels(printer, BlankLabelPages);
            printed = true;
            // Reached when the print call returned normally. Without it the guard would drop the
            // finished document at the end of the block.
            giveUp.dismiss();
        } catch (const core::Error &e) {
            // The printer's own failure stays here and leaves printed false, which leads to the
            // message below. Another error leaves the method, passing both guards on its way.
            if (e.number() != kPrinterError) throw;
        }
    }
    if (!printed) {
        // No printer to print on, or one that failed: the selection stays for another try.
        core::MsgTitle = res("Fmirl520562mes");
        core::ShowMsg(res("Fmirl521312mes"), core::msg::Exclamation);
        return;
    }
    printFinished();
}

void Fmirl52::printFinished()
{
    // Blank pages end here as well, so printing them also empties the selection of gathered lines.
    ResetCollarSelection();
    core::MsgTitle = res("Fmirl520874mes");
    core::ShowMsg(core::ResString(QStringLiteral("Fmirl520874mes"), QStringLiteral("Impression terminée")),
                  core::msg::Information, core::AppTitle);
    accept();
}

} // namespace labels
