#pragma once
// What the printer needs of Qt's print support, as abstract classes: a device to print on,
// the system's printers and the print dialog. The module mirlprint implements them, loaded
// the first time the program prints, so that a run that prints nothing never loads Qt's
// print support.

#include <QString>
#include <QStringList>

#include <memory>

class QPagedPaintDevice;
class QWidget;

namespace frame {

// A system printer or a PDF file. A painter paints on its paged paint device, which also
// holds the page layout (page size, orientation, margins) and starts each new page.
class PrintDevice
{
public:
    virtual ~PrintDevice() = default;

    virtual QPagedPaintDevice *paintDevice() = 0;
    // The system printer printed on; empty when there is none.
    virtual QString printerName() const = 0;
    virtual void setPrinterName(const QString &name) = 0;
    // Whether the system printer is there to print on.
    virtual bool isValid() const = 0;
    // The PDF file printed into; empty while the output goes to the system printer. An
    // empty name gives the output back to the system printer.
    virtual QString pdfFile() const = 0;
    virtual void setPdfFile(const QString &path) = 0;
    virtual int copyCount() const = 0;
    virtual void setCopyCount(int copies) = 0;
    // Colour mode 1 monochrome, 2 colour; duplex 1 simplex, 2 long edge, 3 short edge;
    // paper bin 1 to 11, 14 cassette, 15 form source (another bin is left unchanged).
    virtual qint16 colorMode() const = 0;
    virtual void setColorMode(qint16 mode) = 0;
    virtual qint16 duplex() const = 0;
    virtual void setDuplex(qint16 duplex) = 0;
    virtual qint16 paperBin() const = 0;
    virtual void setPaperBin(qint16 bin) = 0;
    // Takes the colour mode, duplex and paper source of another device of the same print
    // system as they are, whatever their number.
    virtual void copyModesFrom(const PrintDevice &other) = 0;
    // Dots per inch.
    virtual int resolution() const = 0;
    virtual void setResolution(int dotsPerInch) = 0;
    // Drops the document being printed.
    virtual void abort() = 0;
};

// The form of the print dialog: the printer set-up (printer, paper and orientation), or
// the print of a document.
enum class PrintDialogForm {
    SetUp,
    Print,
};

class PrintSystem
{
public:
    virtual ~PrintSystem() = default;

    // A device at the printer's high resolution, on the printable area of the page.
    virtual std::unique_ptr<PrintDevice> newDevice() = 0;
    virtual QStringList printerNames() = 0;
    // The system's default printer; empty when it has none.
    virtual QString defaultPrinter() = 0;
    // Runs the print dialog (named Dial1) on a device of this system, modal over the window;
    // true when it was accepted, the choice then in the device.
    virtual bool runDialog(PrintDevice &device, QWidget *parent, PrintDialogForm form) = 0;
};

} // namespace frame
