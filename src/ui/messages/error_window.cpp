/*
 * Shows an error with its context in a modal window, where the details can be folded away, copied,
 * printed or mailed. ShowErrorDialog first copies its arguments into the shared Err variables; the
 * window's constructor, detailsText and whenClosing all read the error from there, so those
 * variables must be set before the window is built and stay unchanged until it closes. Every way
 * of closing runs through reject and whenClosing, which ends the program if the error was fatal.
 */
#include "ui/messages/error_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/hidden_texts.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "ui/frame/frame.h"
#include "ui/frame/help.h"
#include "ui/frame/window_geometry.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/message_window.h"
#include "ui/messages/save_guard.h"
#include "ui/printing/printer.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextStream>

#include <cstdio>

namespace core {

namespace {
// Design sizes, of which only the height changes, between the two values below. The details box
// starts at 2220, the whole height of the short window, so folding hides it without moving any
// widget.
constexpr int kWidth = 10410;
constexpr int kHeightDetails = 6765;
constexpr int kHeightShort = 2220;
} // namespace

void ShowErrorDialog(const ErrorInfo &error, const QString &objectName, const QString &procName,
                     const QString &dataFile, const QString &table, const QString &label, bool fatal,
                     const QString &step)
{
    // Notices still waiting from earlier work come first, so that they are not held up behind the
    // error window or lost when a fatal error ends the program.
    ShowPendingNotices();
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    // ReportError passes some of these same variables by reference, in which case the assignment
    // changes nothing. For a placed error they replace whatever the last error left.
    ErrNum = error.number;
    ErrDesc = error.description;
    ErrSource = error.source;
    ErrHelpContext = error.helpContext;
    ErrHelpFile = error.helpFile;
    ErrLastDll = error.lastDll;
    ErrObjName = objectName;
    ErrProcName = procName;
    ErrFile = dataFile;
    ErrTable = table;
    ErrLabel = label;
    ErrFatal = fatal;
    ErrStep = step;
    // Widgets need a QApplication. Without one, the same details go to standard error, and a fatal
    // error still ends the program with code 1.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s\n", qPrintable(Fmirl20::detailsText()));
        if (fatal) EndProgram(1);
        return;
    }
    // A failure met at the data file itself (another copy's hold, a full disk, a file gone or
    // replaced) is told in plain words, unless it ends the program; a handler's own guard
    // tells it before reaching here, with the words for what its window keeps.
    if (!fatal && TellDataFileFault(error, InputKept::No)) return;
    // exec returns only once the window is closed, so the handler that failed stays halted until
    // then. After a fatal error it normally does not return, since closing ends the program.
    Fmirl20 window(QApplication::activeWindow());
    window.exec();
}

// The labels are padded so that the colons line up in a fixed-pitch font. The revision is filled
// with zeros to four digits, so 57 shows as 0057.
QString Fmirl20::detailsText()
{
    const QStringList lines = {
        QStringLiteral("Error Details: ") + AppTitle.trimmed() + u'.' +
            QStringLiteral("%1").arg(versionRevision(), 4, 10, QLatin1Char('0')),
        QString(),
        QStringLiteral("Windows      : ") + WinVersionText,
        QString(),
        QStringLiteral("Number       : ") + QString::number(ErrNum),
        QStringLiteral("Description  : ") + ErrDesc,
        QStringLiteral("Source       : ") + ErrSource,
        QStringLiteral("HelpContext  : ") + ErrHelpContext,
        QStringLiteral("HelpFile     : ") + ErrHelpFile,
        QStringLiteral("LastDllError : ") + ErrLastDll,
        QStringLiteral("Module       : ") + ErrObjName,
        QStringLiteral("Procedure    : ") + ErrProcName,
        QStringLiteral("File         : ") + ErrFile,
        QStringLiteral("Table        : ") + ErrTable,
        QStringLiteral("Label Erreur : ") + ErrLabel,
        QStringLiteral("Comment      : ") + ErrStep,
    };
    return lines.join(QStringLiteral("\r\n"));
}

// Subject and body are encoded separately, so that an ampersand or line break in the error text
// cannot break up the link. The final line break is already in encoded form and is therefore added
// outside UrlEncode.
QString Fmirl20::reportMailLink(const QString &details)
{
    return QStringLiteral("mailto:") + supportMailAddress() + QStringLiteral("?subject=") +
           UrlEncode(supportMailSubject() + u' ' + VersionText) + QStringLiteral("&body=") +
           UrlEncode(details + QStringLiteral("\r\n")) + QStringLiteral("%0D%0A");
}

// ErrFatal is read here for the title and the picture, so it must already describe the error to be
// shown.
Fmirl20::Fmirl20(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Fmirl20"));
    frame = new frame::Frame(this, frame::FrameSpec::fixedWindow(kWidth, kHeightDetails));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    FormCode = QStringLiteral("20");
    setWindowTitle(AppTitle + u' ' +
                   ResString(ErrFatal ? QStringLiteral("Fmirl200240tit") : QStringLiteral("Fmirl200562tit")));

    imgError = new QLabel(this);
    imgError->setObjectName(QStringLiteral("imgError"));
    imgError->setGeometry(pxRect(240, 240, 600, 600));
    imgError->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(px(600)));
    ImgErrEx = new QLabel(this);
    ImgErrEx->setObjectName(QStringLiteral("ImgErrEx"));
    ImgErrEx->setGeometry(pxRect(240, 240, 600, 600));
    ImgErrEx->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(px(600)));
    // Both pictures lie in the same place, and exactly one is visible: the critical sign for a
    // fatal error, the warning sign otherwise.
    imgError->setVisible(ErrFatal);
    ImgErrEx->setVisible(!ErrFatal);

    lblErreur = new QLabel(this);
    lblErreur->setObjectName(QStringLiteral("lblErreur"));
    lblErreur->setGeometry(pxRect(1080, 240, 9090, 900));
    // With the default format, an error description containing angle brackets could be taken for
    // rich text and lose words.
    lblErreur->setTextFormat(Qt::PlainText);
    lblErreur->setWordWrap(true);
    lblErreur->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblErreur->setText(ResString(QStringLiteral("Fmirl200396mes")) + u' ' + QString::number(ErrNum) +
                       QStringLiteral(" = ") + ErrDesc);

    // The buttons share their top and size. The first three stand 1995 apart, which is 1875 of
    // width and a gap of 120; OK ends at 8295 + 1875 = 10170, the right edge of the message and of
    // the details box.
    auto button = [this](const char *name, const QString &text, int left) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(pxRect(left, 1260, 1875, 435));
        return b;
    };
    btnDetails = button("btnDetails", ResString(QStringLiteral("Fmirl200236btn")), 240);
    btnClipBrd = button("btnClipBrd", ResString(QStringLiteral("Fmirl200196btn")), 2235);
    btnPrint = button("btnPrint", ResString(QStringLiteral("Fmirl200544btn")), 4230);
    btnOK = button("btnOK", SharedText(QStringLiteral("MMirl20090btn")), 8295);
    btnPrint->setEnabled(false);
    btnClipBrd->setEnabled(false);

    lblFormName = new QLabel(this);
    lblFormName->setObjectName(QStringLiteral("lblFormName"));
    lblFormName->setGeometry(pxRect(240, 1800, 3000, 300));
    lblFormName->setTextFormat(Qt::PlainText);

    txtErreur = new QPlainTextEdit(this);
    txtErreur->setObjectName(QStringLiteral("txtErreur"));
    // Down to the bottom of the client area, less the margin of the sides.
    txtErreur->setGeometry(pxRect(240, 2220, 9930, kHeightDetails - frame::kTitleHeight - 2220 - 240));
    txtErreur->setReadOnly(true);
    // Each detail stays on its own line, and a long one is reached by scrolling sideways.
    txtErreur->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtErreur->setPlainText(detailsText());

    connect(btnDetails, &QPushButton::clicked, this, &Fmirl20::toggleDetails);
    connect(btnClipBrd, &QPushButton::clicked, this, &Fmirl20::copyDetails);
    connect(btnPrint, &QPushButton::clicked, this, &Fmirl20::printDetails);
    connect(btnOK, &QPushButton::clicked, this, &Fmirl20::reject);

    // The user cannot resize the window; only the details button changes its height.
    setFixedSize(size());
    frame::setWindowWidth(this, kWidth);
    // The button was created with the caption for folded details, so this first call unfolds them:
    // the window opens at full height with copying and printing enabled.
    toggleDetails();
    frame->load();
    // A name too long for a line (a path deep in folders) is shortened in the font the label
    // shows in, so that the words after it are not cut at the label's right edge; the details
    // tell it whole.
    lblErreur->setText(RunsFitted(lblErreur->text(), lblErreur->fontMetrics(), lblErreur->width() - 4));
}

// The button's caption is the only record of the state, so the two captions must differ in every
// language. If they were equal, each click would take the folding branch.
void Fmirl20::toggleDetails()
{
    const QString shown = ResString(QStringLiteral("Fmirl200238btn"));
    if (btnDetails->text() != shown) {
        btnDetails->setText(shown);
        frame::setWindowHeight(this, kHeightDetails);
        btnPrint->setEnabled(true);
        btnClipBrd->setEnabled(true);
    } else {
        btnDetails->setText(ResString(QStringLiteral("Fmirl200236btn")));
        frame::setWindowHeight(this, kHeightShort);
        btnPrint->setEnabled(false);
        btnClipBrd->setEnabled(false);
    }
}

void Fmirl20::copyDetails()
{
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(txtErreur->toPlainText());
}

// Prints a time stamp and then the text of the details box. EndDoc completes the document; if
// anything fails before that, KillDoc drops it, so that a half-written page is not left open for
// the next print.
void Fmirl20::printDetails()
{
    frame::Printer &printer = frame::Printer::current();
    try {
        // A fixed-pitch font keeps the padded labels of detailsText in line on paper.
        printer.FontName = QStringLiteral("Courier New");
        printer.FontSize = 10;
        // The day comes first when DateOrder is E, and the month first for any other value.
        printer.Print(QDateTime::currentDateTime().toString(DateOrder == QLatin1String("E")
                                                                ? QStringLiteral("dd/MM/yyyy hh:mm")
                                                                : QStringLiteral("MM/dd/yyyy hh:mm")));
        printer.Print(txtErreur->toPlainText());
        printer.EndDoc();
    } catch (const core::Abandoned &) {
        // No file chosen to print into: nothing printed, nothing to say.
        printer.KillDoc();
    } catch (const std::exception &e) {
        // Reported here: the error window keeps the error it shows.
        printer.KillDoc();
        ShowMsg(ResString(QStringLiteral("Fmirl200546mes")) + QString::fromUtf8(e.what()), msg::Exclamation);
    }
}

void Fmirl20::reject()
{
    // The close button, the title-bar box and Escape all end here.
    whenClosing();
    // Comes after whenClosing, which normally does not return for a fatal error. When
    // EndProgramHook replaces the ending, control does come back, and the window still has to
    // close.
    QDialog::reject();
}

void Fmirl20::whenClosing()
{
    // A second reject must not open the mail link or end the program again. The flag is set before
    // the work, so a call arriving during it is turned away too.
    if (closed_) return;
    closed_ = true;
    // The mail link has to be opened before the next line, because EndProgram stops the process at
    // once.
    if (MailErrOn) OpenUrl(QUrl(reportMailLink(detailsText()), QUrl::TolerantMode));
    if (ErrFatal) EndProgram(1);
}

} // namespace core
