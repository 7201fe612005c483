/*
 * Asks the update site for its version, compares it with the running one and offers the ways to
 * get it. A one-shot timer starts check(), which fills the labels and shows the links that fit the
 * result. The links are plain labels, so their hover effect and clicks are handled in
 * eventFilter(). The install link leads to installUpdate(), which opens the update window and
 * afterwards may go on to offerLanguageFile(). Both version requests share the single Inet1, which
 * done() cancels when the window closes.
 */
#include "windows/update/update_check_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/startup_state.h"
#include "data/core/texts.h"
#include "data/core/update_checks.h"
#include "data/update/inet.h"
#include "data/update/program_versions.h"
#include "ui/frame/frame.h"
#include "ui/frame/help.h"
#include "ui/messages/message_box.h"
#include "windows/table/window_table.h"
#include "windows/update/update_widgets.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace update {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Puts the window's section before the key, so "0344tit" is looked up as "FDwldA10344tit".
QString text(const char *key, const QString &defaultText = {})
{
    return core::ResString(QStringLiteral("FDwldA1") + QLatin1String(key), defaultText);
}

// Compares the number of characters, not the drawn width: of texts with 20 and 35 characters the
// second is returned. At equal length the first wins.
QString longer(const QString &a, const QString &b)
{
    return a.size() < b.size() ? b : a;
}

// Every page this window opens goes through here. An address that is invalid or not allowed is
// dropped without a message.
void openPage(const QUrl &url)
{
    if (url.isValid() && AddressAllowed(url)) core::OpenUrl(url);
}

} // namespace

// Inet1 is a child of the window and is deleted with it.
FDwldA1::FDwldA1(QWidget *parent) : QDialog(parent), Inet1(new Inet(this))
{
    setObjectName(QStringLiteral("FDwldA1"));
    core::FormCode = QStringLiteral("DA1");
    core::HelpCtx = 1650;
    setWindowTitle(core::AppTitle + u' ' + text("0344tit"));
    frame = new frame::Frame(this, updateFrameSpec(9060, 4650, 2.157142857142857, "Dozuroz.jpg"));
    lblTitre = namedLabel(this, QStringLiteral("lblTitre"), text("0344tit"));
    makeBold(lblTitre);
    lblTVers = namedLabel(this, QStringLiteral("lblTVers"), text("0842lab") + QStringLiteral(" :"));
    lblVersion = namedLabel(this, QStringLiteral("lblVersion"), core::VersionText);
    lblTNVers = namedLabel(this, QStringLiteral("lblTNVers"), text("0844lab") + QStringLiteral(" :"));
    lblNewVers = namedLabel(this, QStringLiteral("lblNewVers"), text("0852lab"));
    // Laid out with the longer of the two results it may show.
    lblMess = namedLabel(this, QStringLiteral("lblMess"), longer(text("0700lab"), text("0846mes")));
    lblMess->setWordWrap(true);
    lblTelDVers = namedLabel(this, QStringLiteral("lblTelDVers"), text("0346lab"));
    lblTelInstDVers = namedLabel(this, QStringLiteral("lblTelInstDVers"), text("2596lab"));
    lblDetMaj = namedLabel(this, QStringLiteral("lblDetMaj"), text("2520lab"));
    // The filter is installed on these three labels only, and eventFilter() relies on that when it
    // casts the watched object to a widget.
    for (QLabel *link : {lblTelDVers, lblTelInstDVers, lblDetMaj}) {
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
    btnFermer = new QPushButton(core::SharedText(QStringLiteral("MMirl20090btn")), this);
    btnFermer->setObjectName(QStringLiteral("btnFermer"));
    lblFormName = formNameLabel(this);

    auto *grid = new QGridLayout;
    grid->addWidget(lblTVers, 0, 0);
    grid->addWidget(lblVersion, 0, 1);
    grid->addWidget(lblTNVers, 1, 0);
    grid->addWidget(lblNewVers, 1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFormName, 0, Qt::AlignBottom);
    buttons->addStretch();
    buttons->addWidget(btnFermer);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitre);
    layout->addLayout(grid);
    layout->addWidget(lblMess);
    layout->addWidget(lblTelDVers);
    layout->addWidget(lblTelInstDVers);
    layout->addWidget(lblDetMaj);
    layout->addStretch();
    layout->addLayout(buttons);

    frame->setTitleLists({lblTVers, lblTNVers, lblNewVers, lblVersion, lblFormName});
    frame->forwardMouseFrom({lblTitre, lblTVers, lblTNVers, lblNewVers, lblVersion, lblMess, lblFormName});
    frame->load();
    // The message text and the links were in place while the frame loaded. Now they are taken away
    // until check() has a result to show.
    lblMess->clear();
    for (QLabel *link : {lblTelDVers, lblTelInstDVers, lblDetMaj})
        link->hide();

    // Kept as a member so that the tip and the click on lblTelDVers use the same address.
    archiveAddress_ = UpdateFileUrl(QStringLiteral("mirqtz.zip")).toString();
    plainTip(lblVersion, text("2258tip"));
    plainTip(lblNewVers, text("2294tip"));
    plainTip(lblTelDVers, text("2592tip") + u' ' + archiveAddress_);
    plainTip(lblTelInstDVers, text("2594tip"));
    plainTip(lblDetMaj, text("2256tip"));
    frame->setTip(btnFermer, core::SharedText(QStringLiteral("MMirl20906tip")), text("0860ttt"));
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    // The check runs once per opening. The delay lets the window appear before the request begins
    // to wait for the site.
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &FDwldA1::check);
    Timer1->start();
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
}

// The request waits with events running, so the window can be closed in the middle of it;
// cancelling ends that wait. Stopping the timer covers a close within the first second, before
// check() has begun.
void FDwldA1::done(int result)
{
    Inet1->cancel();
    Timer1->stop();
    core::HelpCtx = 1620;
    QDialog::done(result);
}

void FDwldA1::check()
{
    Timer1->stop();
    lblTelDVers->hide();
    // Fetching and parsing come before any link is shown, so if either throws, the failure message
    // stands alone and the previous RemoteVersion is kept.
    try {
        const QString fetched = InetGetUpdate(*Inet1, QStringLiteral("mirl.ver"));
        const QString offered = core::ParseRemoteVersion(fetched);
        lblNewVers->setText(offered);
        // Stored for the rest of the program whether or not it is newer than the running version.
        core::RemoteVersion = offered;
        // Paints the offered version before a page may open over the window, while user input
        // waits.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Versions compared as numbers.
        if (CompareVersions(offered, core::VersionText) > 0) {
            // As numbers, 5.10 is newer than 5.9, though as text it would sort before it. The page
            // describing the update opens by itself here, so its link lblDetMaj stays hidden.
            lblTelDVers->show();
            lblTelInstDVers->show();
            openPage(UpdatePageUrl(core::ResString(QStringLiteral("Lang0366lnk"))));
        } else {
            // An equal or older offer lands here. The archive and the installation remain
            // available, and the description is opened only on request.
            lblMess->setText(text("0700lab"));
            lblTelDVers->show();
            lblTelInstDVers->show();
            lblDetMaj->show();
        }
    } catch (const core::Error &) {
        lblMess->setText(text("0846mes"));
    }
}

bool FDwldA1::eventFilter(QObject *watched, QEvent *event)
{
    // Underlines a link while the mouse is over it. The event is not consumed: it goes on to the
    // base class below.
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        if (auto *link = qobject_cast<QLabel *>(watched)) {
            QFont font = link->font();
            font.setUnderline(event->type() == QEvent::Enter);
            link->setFont(font);
        }
    }
    // From here on only mouse presses are left, which makes the cast to QMouseEvent valid.
    if (event->type() != QEvent::MouseButtonPress) return QDialog::eventFilter(watched, event);
    if (watched == lblTelInstDVers) core::MsgTitle.clear();
    const auto *press = static_cast<QMouseEvent *>(event);
    if (press->button() != Qt::LeftButton) {
        passToBackground(frame, static_cast<QWidget *>(watched), press);
        return true;
    }
    if (watched == lblTelDVers) {
        openPage(QUrl(archiveAddress_));
    } else if (watched == lblDetMaj) {
        openPage(UpdatePageUrl(core::ResString(QStringLiteral("Lang0366lnk"))));
    } else if (watched == lblTelInstDVers) {
        // Deferred: the link's press ends before the update window's own loop begins.
        QTimer::singleShot(0, this, &FDwldA1::installUpdate);
    } else {
        return QDialog::eventFilter(watched, event);
    }
    return true;
}

// Runs from a timer bound to this window, so it is dropped if the window is deleted first.
// showWindow() returns only after the update window has closed, which is why the language offer
// can follow directly.
void FDwldA1::installUpdate()
{
    // An installed update ends the program inside; otherwise the window has closed.
    mainwin::showWindow(QStringLiteral("FDwld01"));
    // The offer needs a connection and one of two reasons: automatic updates are on, or the
    // language file is missing.
    if ((core::MajAutoOn || core::LangFileMissing) && core::InternetOn) offerLanguageFile();
}

// Compares the number in the loaded language file with the one on the site and, if the user
// agrees, opens the download window for the new file.
void FDwldA1::offerLanguageFile()
{
    // A language file without this entry counts as number 0, so any positive offer is newer.
    const qint32 installed =
        core::ToInt32(core::ValOf(core::ResString(QStringLiteral("Lang2388num"), QStringLiteral("0"))));
    // Set before the request, because the name of the version file is built from it: the code "en"
    // asks for "langen.ver".
    core::LangCode = core::LangCodeFromLines(core::LanguageCodeTable(), core::LangSetting, core::LangCode);
    // Stays 0 if the request fails. With installed 100 and a program number of 120, an offer of
    // 110 is accepted, while 100 is not newer, 130 is too new and 0 is refused like any older
    // number.
    qint32 offered = 0;
    // A version file that cannot be read counts as no offer.
    core::IgnoreErrors([this, &offered] {
        offered = core::ToInt32(core::ValOf(
            InetGetUpdate(*Inet1, QStringLiteral("lang") + core::LangCode + QStringLiteral(".ver"))));
    });
    // A language file made for a newer program than this one is never offered.
    if (!(installed < offered && offered <= core::ProgramVersionNumber())) return;
    core::MsgTitle = text("2390mes", QStringLiteral("Language File"));
    if (core::ShowMsg(text("2304mes", QStringLiteral("An update is available.")) + kCrLf +
                          text("2334mes", QStringLiteral("Do you want to perform this update?")),
                      core::msg::YesNo | core::msg::Question) != core::msg::IdYes)
        return;
    // The file is named after the language setting, not after the code used for the version file.
    // Both globals have to be set before FDwld02 opens, since they tell it what to fetch.
    core::LangDownloadFile = core::LangSetting + QStringLiteral(".lang");
    core::DownloadKind = QStringLiteral("Lang");
    mainwin::showWindow(QStringLiteral("FDwld02"));
}

} // namespace update
