/*
 * Builds the window that offers a missing help file and runs its download through one
 * DownloadSession. The constructor hands the session the progress bar and the byte label, and its
 * signals drive the window from then on. yes() turns the question into a progress display and
 * starts the transfer; finished() shows the end of it, reached by the session's signal or directly
 * when the name is refused. no() cancels a running download or closes the window. Closing by
 * reject() passes through done(), which stores the state of the check box.
 */
#include "windows/update/help_offer_window.h"

#include "data/core/app_paths.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/update/download_checks.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/update/download_session.h"
#include "windows/update/update_widgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace update {

namespace {

// Puts the window's section before the key, so "1300lab" is looked up as "Fmirl101300lab".
QString text(const char *key, const QString &defaultText = {})
{
    return core::ResString(QStringLiteral("Fmirl10") + QLatin1String(key), defaultText);
}

// The name comes from the interface language's texts, so yes() checks it before using it in a
// path.
QString helpFileName()
{
    return core::ResString(QStringLiteral("Lang0356fic"));
}

} // namespace

Fmirl10::Fmirl10(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Fmirl10"));
    setWindowTitle(core::AppTitle);
    frame = new frame::Frame(this, updateFrameSpec(7365, 3855, 2.1629955947136565, "Dozuroz.jpg"));
    lblTitre = new QLabel(text("1300lab"), this);
    lblTitre->setObjectName(QStringLiteral("lblTitre"));
    QFont bold = lblTitre->font();
    bold.setBold(true);
    lblTitre->setFont(bold);
    lblHlpMes = new QLabel(text("0460mes") + u' ' + text("0462mes") + u' ' + text("0648mes"), this);
    lblHlpMes->setObjectName(QStringLiteral("lblHlpMes"));
    lblHlpMes->setWordWrap(true);
    imgIcoMes = new QLabel(this);
    imgIcoMes->setObjectName(QStringLiteral("imgIcoMes"));
    imgIcoMes->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    imgChkRap = new QCheckBox(u' ' + text("1374lab"), this);
    imgChkRap->setObjectName(QStringLiteral("imgChkRap"));
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    // Laid out on one line of text; hidden until a download writes it.
    lblBytes = namedLabel(this, QStringLiteral("lblBytes"), QStringLiteral("xx"));
    btnOUI = new QPushButton(text("1376btn"), this);
    btnOUI->setObjectName(QStringLiteral("btnOUI"));
    btnNON = new QPushButton(text("1378btn"), this);
    btnNON->setObjectName(QStringLiteral("btnNON"));
    lblFormName = formNameLabel(this);

    auto *question = new QHBoxLayout;
    question->addWidget(imgIcoMes, 0, Qt::AlignTop);
    question->addWidget(lblHlpMes, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFormName, 0, Qt::AlignBottom);
    buttons->addStretch();
    buttons->addWidget(btnOUI);
    buttons->addWidget(btnNON);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitre);
    layout->addLayout(question);
    layout->addWidget(imgChkRap);
    layout->addWidget(ProgressBar1);
    layout->addWidget(lblBytes);
    layout->addStretch();
    layout->addLayout(buttons);

    // The session looks up its messages by these keys in the section named here, so they have to
    // exist under "Fmirl10".
    DownloadSession::Setup setup;
    setup.section = QStringLiteral("Fmirl10");
    setup.requestName = QStringLiteral("httpHelp");
    setup.startProc = QStringLiteral("DownloadCHM");
    setup.interruptedKey = QStringLiteral("2278mes");
    setup.headingKey = QStringLiteral("2278mes");
    setup.closeHeadingKey = QStringLiteral("2284mes");
    setup.probeHeading = QStringLiteral("Internet");
    session_ = new DownloadSession(this, ProgressBar1, lblBytes, setup);
    // Once a download starts, the button that refused the offer becomes the one that cancels it;
    // no() tells the two uses apart by downloading().
    connect(session_, &DownloadSession::stateChanged, this, [this](const QString &state) {
        if (state == QLatin1String("DownLoadOnStart")) btnNON->setText(text("0302btn"));
    });
    connect(session_, &DownloadSession::finished, this, &Fmirl10::finished);

    session_->CheckInternet();
    // The site is asked before the window takes its place: the wait runs events.
    frame->setTitleLists({lblHlpMes, lblBytes, imgChkRap, lblFormName});
    frame->forwardMouseFrom({lblTitre, lblHlpMes, lblBytes, lblFormName, imgIcoMes});
    // The box hands only its right button on to the background.
    imgChkRap->installEventFilter(this);
    frame->load();
    // Set after both connections, so the handlers are in place for the first state. "FormLoad" is
    // not the state tested above, so btnNON keeps its first caption.
    session_->SetDownloadState(QStringLiteral("FormLoad"));
    // Read only after CheckInternet() has run. Without a connection the offer can still be
    // refused.
    if (!core::InternetOn) btnOUI->setEnabled(false);
    connect(btnOUI, &QPushButton::clicked, this, &Fmirl10::yes);
    connect(btnNON, &QPushButton::clicked, this, &Fmirl10::no);
}

// Only a right press on the check box is taken, and returning true keeps it from the box. A left
// press goes on and ticks it as usual.
bool Fmirl10::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == imgChkRap && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::RightButton) {
            passToBackground(frame, imgChkRap, press);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void Fmirl10::yes()
{
    // An error thrown while the download is being prepared is reported under this window and
    // procedure name.
    core::Handle(QStringLiteral("Fmirl10"), QStringLiteral("DownloadCHM"), [this] {
        session_->SetDownloadState(QStringLiteral("DownLoadOnStart"));
        btnOUI->hide();
        lblHlpMes->setText(text("2554lab"));
        imgIcoMes->hide();
        imgChkRap->hide();
        // Paints the changed window before the download begins. User input is held back, so no
        // click can enter another handler halfway through this one.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        core::ErrStep = QStringLiteral(" Download HelpFile");
        const QString name = helpFileName();
        // Only a help page of the program folder is fetched.
        if (core::HelpFilePath(name).isEmpty()) {
            // The session has not been started here, so the end of the attempt is shown by a
            // direct call.
            finished(false);
            return;
        }
        session_->start(name, core::AppDir + name, FileKind::HelpPage, kMaxDownloadBytes);
    });
}

// Leaves the window open with btnNON as its close button. Success needs no message beyond the
// label; a file that was not put in place adds an error box.
void Fmirl10::finished(bool placed)
{
    lblHlpMes->setText(text("2556lab"));
    btnNON->setText(core::SharedText(QStringLiteral("MMirl20090btn")));
    btnNON->setFocus();
    if (!placed) {
        core::MsgTitle = text("1300lab");
        core::ShowMsg(text("2560mes"), core::msg::Critical);
    }
}

void Fmirl10::no()
{
    // During a transfer the button only cancels. The window stays open and the check box keeps its
    // state, so a second press is needed to close.
    if (session_->downloading()) {
        session_->cancel();
        btnNON->setText(core::SharedText(QStringLiteral("MMirl20090btn")));
        return;
    }
    // Every close through this button turns the offer off.
    imgChkRap->setChecked(true);
    // reject() ends in done(), which reads the check box, so the box has to be ticked before this
    // call.
    reject();
}

void Fmirl10::done(int result)
{
    // The session is told first, before the dialog closes under the widgets it writes to.
    session_->windowClosing();
    const bool offersOff = imgChkRap->isChecked();
    // The setting is the inverse of this flag: a ticked box gives HelpCheckOn false and QHelp "1",
    // an unticked one true and "0".
    core::HelpCheckOn = !offersOff;
    // A setting that cannot be saved must not keep the window from closing; HelpCheckOn already
    // holds the answer for the running program.
    core::IgnoreErrors([offersOff] {
        core::SettingSave(QStringLiteral("QHelp"), offersOff ? QStringLiteral("1") : QStringLiteral("0"));
    });
    QDialog::done(result);
}

} // namespace update
