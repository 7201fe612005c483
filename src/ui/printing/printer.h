#pragma once
// Printer: the program's printer, drawn on page by page in twips (1440 to the inch) from
// the top-left corner of the printable area: a current position, fonts, texts that end
// the line or stay on it, lines, boxes, circles and arcs, pictures, new pages and the end
// of the document.
// It prints on a system printer through CUPS, or into a PDF file. It also records what
// each page of the current (or last) document holds, so that a print can be checked.
// On a system without a printer, while no PDF file is chosen, a document's first drawing
// opens the print set-up dialog over the active window with a PDF file proposed, named after
// the window that asked to print; the file chosen there takes that document only, and a
// cancelled dialog abandons the print (core::Abandoned), which the error guard passes over
// in silence.
//
// Set-up values keep the numbering the print procedures know: orientation 1 portrait,
// 2 landscape; colour mode 1 monochrome, 2 colour; duplex 1 simplex, 2 long edge, 3 short
// edge; paper size 1 letter, 5 legal, 8 A3, 9 A4, 11 A5, 13 B5 (0 for another paper chosen
// in the print dialog); print quality -1 draft to -4 high, or dots per inch.

#include <QFontMetricsF>
#include <QHash>
#include <QImage>
#include <QList>
#include <QPageLayout>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include "ui/printing/print_device.h"

#include <memory>

class QDate;
class QPainter;
class QTextDocument;
class QWidget;

namespace frame {

class Printer
{
public:
    // The printer the program prints on.
    static Printer &current();

    Printer();
    ~Printer();
    Printer(const Printer &) = delete;
    Printer &operator=(const Printer &) = delete;

    // ---- set-up --------------------------------------------------------------------
    // The system printer's name; empty while the output goes to a PDF file.
    QString DeviceName() const;
    QString DriverName() const;
    QString Port() const;
    // Prints on the named system printer; false when there is no such printer.
    bool selectPrinter(const QString &name);
    // Prints into this PDF file (an empty name goes back to the system printer).
    void setOutputFile(const QString &pdfPath);
    QString outputFile() const;
    // True when a document can be started: a PDF file to print into, or a system printer
    // that answers.
    bool usable() const;
    // The names of the system's printers.
    static QStringList printerNames();
    // The PDF file proposed for a print from the window of this title on this day: in the
    // user's documents folder, named after the title and the date.
    static QString proposedPdfFile(const QString &windowTitle, const QDate &day);
    // Marks a window that stands between a window and its print (the print options that a
    // list opens and that run its print): a PDF file proposed while it is in front is named
    // after the window it was opened from, the one that asked to print.
    static void markPrintConfirmation(QWidget *confirmation);

    qint16 Orientation() const;
    void setOrientation(qint16 orientation);
    qint16 PaperSize() const;
    void setPaperSize(qint16 size);
    qint16 Copies() const;
    void setCopies(qint16 copies);
    qint16 ColorMode() const;
    void setColorMode(qint16 mode);
    qint16 Duplex() const;
    void setDuplex(qint16 duplex);
    qint16 PaperBin() const;
    void setPaperBin(qint16 bin);
    qint16 PrintQuality() const;
    void setPrintQuality(qint16 quality);
    // Runs the system's print dialog over the window on this printer's set-up (printer or
    // file, orientation, paper, copies, colour, duplex, bin); when accepted, takes the
    // choice made there: the printer, then copies, orientation, colour mode, duplex, paper
    // bin, paper size and print quality. Returns whether it was accepted.
    bool chooseInDialog(QWidget *window, PrintDialogForm form);
    // Whether the printer follows the system's default printer.
    bool TrackDefault = true;
    // Settles where the next document goes before a print measures its page: on a system
    // without a printer, while no PDF file is chosen, the set-up dialog that the document's
    // first drawing would open opens now, so that the paper and the orientation chosen there
    // are those the print lays its page out on. Throws core::Abandoned when no file is
    // chosen. Does nothing while a document is open or once the output is known.
    void settleOutput();

    // The page and its printable area, in twips.
    qint32 Width() const;
    qint32 Height() const;
    double ScaleWidth() const;
    double ScaleHeight() const;

    // ---- drawing -----------------------------------------------------------------------
    double CurrentX = 0;
    double CurrentY = 0;
    QString FontName = QStringLiteral("Arial");
    double FontSize = 10;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    bool FontStrikethru = false;
    bool FontTransparent = true;
    // Colours: red | green << 8 | blue << 16.
    qint32 ForeColor = 0;
    // Line width in printer dots, and style: 0 solid, 1 dash, 2 dot.
    qint16 DrawWidth = 1;
    qint16 DrawStyle = 0;
    // How outlined boxes and circles are filled: 0 solid in FillColor, 1 transparent.
    qint16 FillStyle = 1;
    qint32 FillColor = 0;

    // Prints the text at the current position and moves to the start of the next line
    // (one line of the current font lower); a text of several lines prints each.
    void Print(const QString &text = {});
    // Prints the text at the current position and stays on the line after it.
    void PrintOn(const QString &text);
    double TextWidth(const QString &text) const;
    double TextHeight(const QString &text = QStringLiteral("A")) const;
    // The text cut at its end, at a whole character, so that it is at most `room` twips wide
    // in the current font: a cell that keeps to its column.
    QString Fitted(const QString &text, double room) const;
    // Lowers the font size a point at a time, down to `smallest`, until the text is at most
    // `room` twips wide; what is still too wide at that size is for Fitted to cut.
    void ShrinkToFit(const QString &text, double room, double smallest);
    // A title fitted to `room` twips: the font size lowered a point at a time, down to
    // `smallest`, until the text fits on one line or, when `lines` is 2, split at a blank
    // into two lines that each fit; what is still too wide at the smallest size is cut at its
    // end (Fitted). Returns the lines to print, in the font size it leaves.
    QStringList FittedLines(const QString &text, double room, double smallest, int lines = 1);
    // Prints a title centred on `centre`, fitted to `room` twips as FittedLines fits it (a
    // smaller size down to `smallest`, on up to `lines` lines, cut at its end where it is
    // wider still), each of its lines centred: every line but the last ends its line, and the
    // last stays on it unless `endLine`. The font size is left as the fitting leaves it.
    void PrintCentred(const QString &text, double centre, double room, double smallest, int lines = 1,
                      bool endLine = false);
    // Prints a figure (a count, a price, an amount, a date) ending at `x` (right-aligned) or
    // starting there (left-aligned), in a smaller size, down to `smallest`, while it is wider
    // than `room` twips, and never cut, since a figure short of a digit would read as another.
    // A figure printed smaller stands on the line's baseline, not hung from its top. It stays
    // on the line, or ends it one line of the size it found lower; the font size is left as
    // it was.
    void PrintFigure(const QString &text, double x, double room, double smallest,
                     Qt::AlignmentFlag side = Qt::AlignRight, bool endLine = false);
    // A line between two points, in the fore colour when colour is -1.
    void Line(double x1, double y1, double x2, double y2, qint32 colour = -1);
    // A box between two corners, outlined (and filled as FillStyle says) or filled in the
    // colour.
    void Box(double x1, double y1, double x2, double y2, qint32 colour = -1, bool filled = false);
    // A circle around a centre, outlined and filled as FillStyle says.
    void Circle(double x, double y, double radius, qint32 colour = -1);
    // The arc of that circle from one angle to another, in radians counted anticlockwise
    // from the positive x direction.
    void Arc(double x, double y, double radius, double start, double end, qint32 colour = -1);
    // A picture stretched to the rectangle (its own size at the printer's resolution when
    // width or height is 0).
    void PaintPicture(const QImage &picture, double x, double y, double width = 0, double height = 0);
    // Lays a text document out as it prints: its lengths in twips, its lines at most `width`
    // twips wide, whatever the screen.
    static void LayOutDocument(QTextDocument &doc, double width);
    // Draws the lines of a document laid out by LayOutDocument from the height `top` to
    // `bottom` (twips from its top), its top-left corner at (x, y). The text stays text, so
    // that it can be found and copied in the output; each line is recorded as a text item.
    void PaintDocument(QTextDocument &doc, double top, double bottom, double x, double y);
    void NewPage();
    // Ends the document: the printer prints it, or the PDF file is written.
    void EndDoc();
    // Drops the document being printed.
    void KillDoc();
    // The page being drawn, from 1; 0 while no document is open.
    qint32 Page() const;

    // ---- what was printed --------------------------------------------------------------
    struct Item
    {
        enum Kind {
            Text,
            Line,
            Box,
            Picture,
            Circle,
            Arc,
        };
        Kind kind = Text;
        // Twips from the top-left corner of the printable area; a text's box is its cell.
        QRectF rect;
        QString text;
        QString fontName;
        double fontSize = 0;
        bool bold = false;
        // A box or circle filled: its fill colour (as ForeColor); -1 when not filled.
        qint32 fill = -1;
        // An arc: its angles in radians.
        double startAngle = 0;
        double endAngle = 0;
        // A text struck through.
        bool struck = false;
        // A picture: its own size in pixels, which the rectangle stretches.
        QSize pixels = {};
        // A text: the part of its cell that its letters take, from its first to its last
        // character that is not a blank and from the top of the line to the foot of its
        // descenders (the cell adds the space between lines), where texts that do not touch
        // on the sheet never meet.
        QRectF ink = {};
    };
    // The items of each page of the current or last document.
    QList<QList<Item>> pages() const { return pages_; }

private:
    QPainter &painter();
    QFont font() const;
    // The metrics of the current font, and a width measured in it.
    const QFontMetricsF &metrics() const;
    double lineWidth(const QString &line) const;
    void applyPen(qint32 colour);
    void drawText(const QString &text);

    void copySetUpTo(PrintDevice &dialogDevice) const;
    void takeSetUpFrom(PrintDevice &dialogDevice);
    // The set-up dialog with a PDF file proposed, for a document that has nothing to print
    // on; throws core::Abandoned when no file is chosen.
    void offerPdfFile();
    // Gives the system printer back the output after a document printed into the offered file.
    void endOfferedFile();

    std::unique_ptr<PrintDevice> device_;
    std::unique_ptr<QPainter> painter_;
    QList<QList<Item>> pages_;
    // The PDF file printed into; empty: the system printer.
    QString pdfFile_;
    // The file was chosen in the dialog a document without printer opened: for that
    // document only, on the page layout it had.
    bool offeredFile_ = false;
    QPageLayout layoutBeforeOffer_;
    qint16 quality_ = -4;
    qint16 paperSize_ = 9;
    // Reports measure the same labels over and over: the widths of the texts met in the
    // current font are kept until the font changes.
    struct Measured
    {
        QString name;
        double size = 0;
        bool bold = false, italic = false, underline = false, strikeOut = false;
        std::unique_ptr<QFontMetricsF> metrics;
        QHash<QString, double> widths;
    };
    mutable Measured measured_;
};

} // namespace frame
