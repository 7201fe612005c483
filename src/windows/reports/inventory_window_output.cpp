// The inventory window's print and export: the options saved, the lines loaded for the
// layout and filters, then the pages printed or the workbook written and opened.

#include "windows/reports/inventory_window.h"

#include "data/core/error.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/stock_records.h"
#include "data/reports/inventory_table_model.h"
#include "data/stock/stock_list_export.h"
#include "data/stock/stock_list_workbook.h"
#include "ui/controls/report_window_parts.h"
#include "ui/frame/help.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/printing/printer.h"
#include "ui/printing/printer_setup.h"
#include "ui/reports/inventory_print.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace reports {

namespace {

using S = frame::PicState;

const QString kName = QStringLiteral("FInvt01");

// Puts the pointer back and the buttons as they were, whatever way the job ends.
class BusyJob
{
public:
    // The constructor takes effect at once, so the object must be the first thing declared in a
    // job: whatever runs before it runs with the button still live and the normal pointer.
    explicit BusyJob(QPushButton *button) : button_(button)
    {
        button_->setEnabled(false);
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // Runs on a plain return, on an early return and while an exception unwinds the job, so no
    // exit path has to undo anything itself.
    ~BusyJob()
    {
        // Qt keeps override cursors on a stack, so this one pop answers the one push in the
        // constructor.
        QApplication::restoreOverrideCursor();
        button_->setEnabled(true);
    }
    // A copy would pop the pointer a second time when it is destroyed, hence no copying.
    BusyJob(const BusyJob &) = delete;
    BusyJob &operator=(const BusyJob &) = delete;

private:
    QPushButton *button_;
};

} // namespace

// The two options are tested in turn and Rack is what remains, so Rack also stands when neither is
// chosen.
InvShape FInvt01::shape() const
{
    if (imgOptPay->state() == S::Chosen) return InvShape::Country;
    if (imgOptCou->state() == S::Chosen) return InvShape::Colour;
    return InvShape::Rack;
}

// Only Checked turns a column on here. The print choice built in btnImprimer_Click also takes
// CheckedGrey for four of these boxes.
InvColumns FInvt01::columns() const
{
    InvColumns c;
    c.purchase = imgChkPUA->state() == S::Checked;
    c.sale = imgChkPUV->state() == S::Checked;
    c.quantity = imgChkQte->state() == S::Checked;
    c.rack = imgChkRng->state() == S::Checked;
    c.notes = imgChkObs->state() == S::Checked;
    c.exportOrder = ExpOrder;
    return c;
}

InvCriteria FInvt01::criteria() const
{
    InvCriteria c;
    // The rack box splits the Country and Colour layouts in two. For the Rack shape it is not
    // consulted: ExpOrder decides, "1" giving Rng1 and another value Rng2.
    const bool rack = imgChkRng->state() == S::Checked;
    switch (shape()) {
    case InvShape::Country:
        c.layout = rack ? InvLayout::PayRng : InvLayout::Pay;
        break;
    case InvShape::Colour:
        c.layout = rack ? InvLayout::CouRng : InvLayout::Cou;
        break;
    case InvShape::Rack:
        c.layout = ExpOrder == u"1" ? InvLayout::Rng1 : InvLayout::Rng2;
        break;
    }
    c.detail = imgOptDvG->state() != S::Chosen;
    c.owner = db::Client.Cli_Id;
    c.filters = filters();
    return c;
}

// Feeds both outputs from one load: the model receives the table built from the lines, which the
// export reads back, while the returned load keeps the raw lines and the damaged racks for the
// print.
InvLoad FInvt01::Trt_Data()
{
    InvLoad load = LoadInventory(criteria(), core::AppDir);
    model_->setTable(inventoryTable(load.lines, shape(), columns()));
    return load;
}

void FInvt01::btnImprimer_Click()
{
    // With the selection area open, the first list of the layout must have a choice.
    if (selectionOpen()) {
        QComboBox *first = shape() == InvShape::Country  ? cmbPays
                           : shape() == InvShape::Colour ? cmbCou
                                                         : cmbTer;
        // Leaving here is free of side effects on the job: the cancel button is still hidden, no
        // options are saved and printing_ is untouched.
        if (first->currentIndex() < 0) {
            QApplication::beep();
            QApplication::beep();
            core::ErrStep = first->objectName();
            first->setFocus();
            return;
        }
    }
    btnAnnuler->show();
    printing_ = true;
    // Cleared for each run, since a flag left from an earlier job would close the window at the
    // end of this one.
    cancelled_ = false;
    // Starts true so that a job stopped by an error before PrintInventory answers leaves the
    // window open; only a false answer or cancelled_ closes it.
    bool finished = true;
    core::Handle(kName, QStringLiteral("btnImprimer_Click"), [&] {
        BusyJob busy(btnImprimer);
        SaveInvOptions();
        frame::Printer &printer = frame::Printer::current();
        printer.setOrientation(1);
        // The margins must be loaded before the calibration reads them. It takes the top and left,
        // then a width and a height by subtraction: left 500 and right 11000 give a width of
        // 10500.
        frame::LoadPrinterMargins();
        const Calibration calibration{frame::PrnTop, frame::PrnLeft, frame::PrnRight - frame::PrnLeft,
                                      frame::PrnBottom - frame::PrnTop};
        InvPlanChoice choice;
        choice.shape = shape();
        choice.detail = imgOptDvD->state() == S::Chosen;
        const auto on = [](const Pic *p) { return p->state() == S::Checked || p->state() == S::CheckedGrey; };
        choice.purchase = on(imgChkPUA);
        choice.sale = on(imgChkPUV);
        choice.quantity = on(imgChkQte);
        choice.notes = on(imgChkObs);
        choice.rack = imgChkRng->state() == S::Checked;
        InvPrintJob job;
        job.plan = InvPrintPlan(calibration, choice);
        core::ErrStep = QStringLiteral("Requête chargement données");
        InvLoad load = Trt_Data();
        // Damaged racks are only reported, one per line; the print then goes on with the lines
        // that were loaded.
        if (!load.damagedRacks.isEmpty()) {
            core::MsgTitle = text("FInvt010562tit");
            core::ShowMsg(text("FInvt011194mes") + QStringLiteral("\r\n\r\n") + load.damagedRacks.join(u'\n'),
                          core::msg::Information, text("FInvt010562tit"));
        }
        // The lines are moved out, so load.lines must not be read after this point.
        job.lines = std::move(load.lines);
        job.shape = choice.shape;
        job.detail = choice.detail;
        job.cellFirst = ExpOrder == u"1";
        job.pageBreak = -1;
        // The position in this array is the number given to pageBreak, so the order matters. The
        // search runs from the end and stops at the first checked box: with imgChkSPa and
        // imgChkSAp both checked, pageBreak is 2. It stays -1 when none is checked.
        const Pic *breaks[] = {imgChkSPa, imgChkSTe, imgChkSAp, imgChkSCr, imgChkSCo};
        for (int i = 4; i >= 0; --i)
            if (breaks[i]->state() == S::Checked) {
                job.pageBreak = i;
                break;
            }
        job.rackPages = imgChkSRa->state() == S::Checked;
        job.rackChosen =
            cmbTer->currentIndex() >= 0 && shape() == InvShape::Rack ? cmbTer->currentText() : QString();
        job.owner = db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed();
        // The print runs on the interface thread, so a click on the cancel button is handled only
        // when events are processed here; the flag is read after that.
        job.cancelled = [this] {
            QApplication::processEvents();
            return cancelled_;
        };
        finished = PrintInventory(printer, job);
    });
    // Done outside the guarded job, so that the flag and the cancel button are reset after an
    // error too.
    printing_ = false;
    btnAnnuler->hide();
    // Cancelled: the document is dropped and the window closes.
    if (!finished || cancelled_) reject();
}

void FInvt01::btnExport_Click()
{
    core::ErrStep = QStringLiteral("Init");
    core::Handle(kName, QStringLiteral("btnExport_Click"), [&] {
        BusyJob busy(btnExport);
        SaveInvOptions();
        const InvLoad load = Trt_Data();
        // Nothing to export: the user is told and the return leaves only the job, whose BusyJob
        // restores the button.
        if (load.lines.isEmpty()) {
            core::MsgTitle = text("FInvt010562tit");
            core::ShowMsg(text("FInvt010228mes"), core::msg::Information);
            return;
        }
        core::ErrStep = QStringLiteral("Excel");
        // Refers to the table that Trt_Data has just put in the model, so the workbook has the
        // same columns and rows as the window.
        const InvTable &t = model_->table();
        stock::OutputTable out;
        // Price is tested before position: of five columns, the one at index 4 is centred unless
        // it is a price, which goes right.
        for (qsizetype c = 0; c < t.columns.size(); ++c) {
            stock::OutputColumn col;
            col.caption = t.columns[c].heading;
            // The price columns to the right, the last column centred.
            col.align = t.columns[c].price          ? stock::OutputColumn::Align::Right
                        : c + 1 == t.columns.size() ? stock::OutputColumn::Align::Centre
                                                    : stock::OutputColumn::Align::Left;
            out.columns << col;
        }
        for (const QStringList &row : t.rows)
            out.rows << row;
        // The sheet is named after a rack only when the layout is by rack and one is chosen;
        // otherwise sheetName keeps its initial value.
        if (shape() == InvShape::Rack && cmbTer->currentIndex() >= 0)
            out.sheetName = cmbTer->currentText().trimmed();
        out.fitWidths = true;
        core::ErrStep = QStringLiteral("Export Data");
        const QString path = stock::newWorkbookPath();
        // An empty path means no file could be named, and the throw hands that to the guard before
        // anything is written.
        if (path.isEmpty())
            throw core::Error(core::errnum::PathFileAccess, QStringLiteral("Path/File access error: temp"));
        stock::WriteWorkbook(out, path);
        core::ErrStep = QStringLiteral("Fin Export");
        // Opened last, once WriteWorkbook has returned without throwing; fromLocalFile turns the
        // path into a proper file address.
        core::OpenUrl(QUrl::fromLocalFile(path));
    });
}

} // namespace reports
