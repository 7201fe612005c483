/*
 * Shows an error to the user and, when the window closes, may mail a report and end the program.
 * ShowErrorDialog first copies the error into the shared Err values; the window and detailsText
 * read them from there instead of taking parameters. Without a QApplication the same details go to
 * stderr. Closing runs through reject and whenClosing, which acts once: the mail link is opened
 * first, then a fatal error ends the program.
 */
#include "core/error_window.h"

#include "core/errors.h"
#include "core/globals.h"
#include "core/help.h"
#include "core/hidden_texts.h"
#include "core/text_helpers.h"
#include "core/texts.h"
#include "core/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QStyle>
#include <QTextStream>

#include <cstdio>

namespace core {

namespace {
// The details box with a margin on either side: 240 + 9930 + 240 = 10410, in the units that pxSize
// and pxRect convert.
constexpr int kWidth = 10410;
// The details box ends at 2220 + 4305 = 6525; a margin of 240 below it makes 6765.
constexpr int kHeightDetails = 6765;
// Equal to the top of the details box, so the short window cuts off right above it; the two must
// change together.
constexpr int kHeightShort = 2220;
} // namespace

void ShowErrorDialog(const ErrorInfo &error, const QString &objectName, const QString &procName,
                     const QString &dataFile, const QString &table, const QString &label, bool fatal,
                     const QString &step)
{
    // Override cursors stack, so a single restore could leave an older wait cursor over the error
    // window.
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
    // The values from here to ErrStep must be set before detailsText or the window's constructor
    // runs, as both read the error from them.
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
    // Widgets need a QApplication. Without one, a fatal error has to end the program here, since
    // no window will close to do it.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s\n", qPrintable(Fmirl20::detailsText()));
        if (fatal)
            EndProgram(1);
        return;
    }
    Fmirl20 window(QApplication::activeWindow());
    window.exec();
}

QString Fmirl20::detailsText()
{
    // trimmed takes off the blank that MakeVersionCaption puts at the end of AppTitle, so "V08.05
    // " and revision 303 join as "V08.05.0303".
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

QString Fmirl20::reportMailLink(const QString &details)
{
    // The last %0D%0A is already encoded and stays outside UrlEncode; encoding it again would turn
    // its percent signs into %25.
    return QStringLiteral("mailto:") + supportMailAddress() + QStringLiteral("?subject=") +
           UrlEncode(supportMailSubject() + u' ' + VersionText) + QStringLiteral("&body=") +
           UrlEncode(details + QStringLiteral("\r\n")) + QStringLiteral("%0D%0A");
}

Fmirl20::Fmirl20(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Fmirl20"));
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
    // Both icons lie at the same place, so exactly one may be visible.
    imgError->setVisible(ErrFatal);
    ImgErrEx->setVisible(!ErrFatal);

    lblErreur = new QLabel(this);
    lblErreur->setObjectName(QStringLiteral("lblErreur"));
    lblErreur->setGeometry(pxRect(1080, 240, 9090, 900));
    // QLabel would otherwise guess the format, and a description holding tags could be shown as
    // rich text.
    lblErreur->setTextFormat(Qt::PlainText);
    lblErreur->setWordWrap(true);
    lblErreur->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblErreur->setText(ResString(QStringLiteral("Fmirl200396mes")) + u' ' + QString::number(ErrNum) +
                       QStringLiteral(" = ") + ErrDesc);

    // The buttons differ only in name, text and left edge. btnOK ends at 8295 + 1875 = 10170, in
    // line with the right edge of the details box.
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
    lblFormName->setText(VersionText);

    txtErreur = new QPlainTextEdit(this);
    txtErreur->setObjectName(QStringLiteral("txtErreur"));
    txtErreur->setGeometry(pxRect(240, 2220, 9930, 4305));
    txtErreur->setReadOnly(true);
    txtErreur->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtErreur->setPlainText(detailsText());

    connect(btnDetails, &QPushButton::clicked, this, &Fmirl20::toggleDetails);
    connect(btnClipBrd, &QPushButton::clicked, this, &Fmirl20::copyDetails);
    connect(btnPrint, &QPushButton::clicked, this, &Fmirl20::printDetails);
    connect(btnOK, &QPushButton::clicked, this, &Fmirl20::reject);

    setFixedSize(pxSize(kWidth, kHeightShort));
    // btnDetails still has its first caption, so this call unfolds the details: the window opens
    // at full height with copy and print enabled.
    toggleDetails();
}

void Fmirl20::toggleDetails()
{
    // The caption of btnDetails is the only record of whether the details are unfolded. The two
    // captions must therefore differ in each language, or every click would fold.
    const QString shown = ResString(QStringLiteral("Fmirl200238btn"));
    if (btnDetails->text() != shown) {
        btnDetails->setText(shown);
        setFixedSize(pxSize(kWidth, kHeightDetails));
        btnPrint->setEnabled(true);
        btnClipBrd->setEnabled(true);
    } else {
        btnDetails->setText(ResString(QStringLiteral("Fmirl200236btn")));
        setFixedSize(pxSize(kWidth, kHeightShort));
        btnPrint->setEnabled(false);
        btnClipBrd->setEnabled(false);
    }
}

void Fmirl20::copyDetails()
{
    QApplication::clipboard()->clear();
    QApplication::clipboard()->setText(txtErreur->toPlainText());
}

void Fmirl20::printDetails()
{
    QPrinter printer(QPrinter::HighResolution);
    QPainter painter;
    // When the printer cannot be started nothing is printed, and the window stays open.
    if (!painter.begin(&printer))
        return;
    painter.setFont(QFont(QStringLiteral("Courier New"), 10));
    const QString when = QDateTime::currentDateTime().toString(
        DateOrder == QLatin1String("E") ? QStringLiteral("dd/MM/yyyy hh:mm") : QStringLiteral("MM/dd/yyyy hh:mm"));
    const int lineHeight = painter.fontMetrics().lineSpacing();
    // drawText takes the baseline of a line, so the first one starts a line height down; at 0 it
    // would lie above the page.
    int y = lineHeight;
    painter.drawText(0, y, when);
    const QStringList lines = txtErreur->toPlainText().split(QStringLiteral("\r\n"));
    for (const QString &line : lines) {
        y += lineHeight;
        painter.drawText(0, y, line);
    }
    painter.end();
}

// Replaces QDialog::reject so that the closing work is done before the dialog is hidden and exec
// returns.
void Fmirl20::reject()
{
    // The close button, the title-bar box and Escape all end here.
    whenClosing();
    QDialog::reject();
}

void Fmirl20::whenClosing()
{
    // The flag is set before the work below, so that a further close request neither mails the
    // report twice nor ends the program again.
    if (closed_)
        return;
    closed_ = true;
    if (MailErrOn)
        OpenUrl(QUrl(reportMailLink(detailsText()), QUrl::TolerantMode));
    // Stays after the mail link, which could be lost if the program ended first.
    if (ErrFatal)
        EndProgram(1);
}

} // namespace core
