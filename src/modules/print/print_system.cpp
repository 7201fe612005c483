// The program's print system on Qt's print support: QPrinter devices, the printers that
// QPrinterInfo knows and QPrintDialog. Loaded when the program first prints.

#include "ui/printing/print_device.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

// A print device on one QPrinter, which it owns. The interface speaks in small numbers for colour,
// sides and paper bin; the getters and setters translate these to and from Qt's enumerators, while
// copyModesFrom() passes Qt's values on directly.
class QtPrintDevice final : public frame::PrintDevice
{
public:
    QtPrintDevice() : printer_(QPrinter::HighResolution) { printer_.setFullPage(false); }

    QPrinter &printer() { return printer_; }

    QPagedPaintDevice *paintDevice() override { return &printer_; }
    QString printerName() const override { return printer_.printerName(); }
    void setPrinterName(const QString &name) override { printer_.setPrinterName(name); }
    bool isValid() const override { return printer_.isValid(); }

    QString pdfFile() const override
    {
        // The file name counts only in PDF mode, so a device that prints natively answers with an
        // empty string.
        return printer_.outputFormat() == QPrinter::PdfFormat ? printer_.outputFileName() : QString();
    }

    void setPdfFile(const QString &path) override
    {
        // An empty path leaves PDF mode, and clearing the name keeps no old file behind.
        if (path.isEmpty()) {
            printer_.setOutputFileName(QString());
            printer_.setOutputFormat(QPrinter::NativeFormat);
            return;
        }
        // Setting the format outright gives PDF even when the path does not end in .pdf.
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(path);
    }

    int copyCount() const override { return printer_.copyCount(); }
    void setCopyCount(int copies) override { printer_.setCopyCount(copies); }

    qint16 colorMode() const override { return printer_.colorMode() == QPrinter::Color ? 2 : 1; }
    void setColorMode(qint16 mode) override
    {
        // Only 1 selects grey; every other number gives colour.
        printer_.setColorMode(mode == 1 ? QPrinter::GrayScale : QPrinter::Color);
    }

    qint16 duplex() const override
    {
        switch (printer_.duplex()) {
        case QPrinter::DuplexLongSide:
            return 2;
        case QPrinter::DuplexShortSide:
            return 3;
        // DuplexNone and DuplexAuto both read as 1.
        default:
            return 1;
        }
    }

    void setDuplex(qint16 duplex) override
    {
        printer_.setDuplex(duplex == 2   ? QPrinter::DuplexLongSide
                           : duplex == 3 ? QPrinter::DuplexShortSide
                                         : QPrinter::DuplexNone);
    }

    qint16 paperBin() const override
    {
        const int source = printer_.paperSource();
        if (source == QPrinter::Cassette) return 14;
        if (source == QPrinter::FormSource) return 15;
        // The other bins are Qt's number plus one: Lower is 1 in Qt and 2 here.
        return qint16(source + 1);
    }

    void setPaperBin(qint16 bin) override
    {
        // 14 and 15 stand for fixed sources, and 1 to 11 go down by one, so 7 becomes 6, which is
        // Auto. Any other number, such as 0 or 12, leaves the source as it was.
        if (bin == 14)
            printer_.setPaperSource(QPrinter::Cassette);
        else if (bin == 15)
            printer_.setPaperSource(QPrinter::FormSource);
        else if (bin >= 1 && bin <= 11)
            printer_.setPaperSource(QPrinter::PaperSource(bin - 1));
    }

    void copyModesFrom(const frame::PrintDevice &other) override
    {
        // The cast is not checked at run time, so other must be a QtPrintDevice. Copying Qt's own
        // values keeps DuplexAuto, which a trip through duplex() and setDuplex() would turn into
        // DuplexNone.
        const QPrinter &from = static_cast<const QtPrintDevice &>(other).printer_;
        printer_.setColorMode(from.colorMode());
        printer_.setDuplex(from.duplex());
        printer_.setPaperSource(from.paperSource());
    }

    int resolution() const override { return printer_.resolution(); }
    void setResolution(int dotsPerInch) override { printer_.setResolution(dotsPerInch); }
    void abort() override { printer_.abort(); }

private:
    QPrinter printer_;
};

class QtPrintSystem final : public frame::PrintSystem
{
public:
    std::unique_ptr<frame::PrintDevice> newDevice() override { return std::make_unique<QtPrintDevice>(); }
    QStringList printerNames() override { return QPrinterInfo::availablePrinterNames(); }

    QString defaultPrinter() override
    {
        const QPrinterInfo system = QPrinterInfo::defaultPrinter();
        // A system without a default printer gives an empty name.
        return system.isNull() ? QString() : system.printerName();
    }

    bool runDialog(frame::PrintDevice &device, QWidget *parent, frame::PrintDialogForm form) override
    {
        // The dialog works on the device's own QPrinter, so the choices need no copying back. This
        // cast is unchecked too: device must come from newDevice().
        QPrintDialog dialog(&static_cast<QtPrintDevice &>(device).printer(), parent);
        dialog.setObjectName(QStringLiteral("Dial1"));
        // The set-up form chooses the printer, the paper and the orientation, no page range.
        dialog.setOptions(form == frame::PrintDialogForm::SetUp
                              ? QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize
                              : QAbstractPrintDialog::PrintToFile);
        return dialog.exec() == QDialog::Accepted;
    }
};

} // namespace

// The print system, made once; it lives as long as the module stays loaded, for the run.
extern "C" __attribute__((visibility("default"))) frame::PrintSystem *mirlPrintSystem()
{
    // Callers get a pointer to a static object and must not delete it.
    static QtPrintSystem system;
    return &system;
}
