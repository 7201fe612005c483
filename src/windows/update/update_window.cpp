/*
 * Runs the update dialog as one sequence. The constructor builds the widgets, asks the site for
 * its version and shows the offer; a click on Download fetches and checks the signed manifest,
 * then hands the archive to the download session, whose finished signal leads to install and the
 * restart. The manifest bytes fetched at the click stay in two members, because install checks
 * them again before it unpacks anything. A manifest or archive that is turned down goes through
 * refused, which deletes the archive and tells the user why.
 */
#include "windows/update/update_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/startup_state.h"
#include "data/core/texts.h"
#include "data/update/inet.h"
#include "data/update/program_versions.h"
#include "data/update/update_manifest.h"
#include "ui/backup/program_restart.h"
#include "ui/frame/frame.h"
#include "ui/frame/help.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/update/download_session.h"
#include "windows/update/update_widgets.h"

#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace update {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Keys are given without the section: text("2284mes") looks up FDwld012284mes.
QString text(const char *key, const QString &defaultText = {})
{
    return core::ResString(QStringLiteral("FDwld01") + QLatin1String(key), defaultText);
}

// The download, the installation and the clean-up all take the path from here, so they work on the
// same file. AppDir is joined without a separator and has to end with one.
QString archivePath()
{
    return core::AppDir + QStringLiteral("tmp/mirlupd.zip");
}

} // namespace

FDwld01::FDwld01(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FDwld01"));
    core::FormCode = QStringLiteral("D01");
    core::HelpCtx = 1650;
    setWindowTitle(core::AppTitle);
    // The third argument is the width divided by the height less 450: 9150 / (5505 - 450) = 9150 /
    // 5055, about 1.81. It has to change together with the two sizes.
    frame::FrameSpec spec = updateFrameSpec(9150, 5505, 1.8100890207715135, "Dozuroz.jpg", true);
    spec.FormDblClick = true;
    frame = new frame::Frame(this, spec);
    lblTVers = namedLabel(this, QStringLiteral("lblTVers"), text("2312lab") + QStringLiteral(" :"));
    lblVersion = namedLabel(this, QStringLiteral("lblVersion"), QString());
    lblTNVers = namedLabel(this, QStringLiteral("lblTNVers"), text("2310lab") + QStringLiteral(" :"));
    lblNewVers = namedLabel(this, QStringLiteral("lblNewVers"), QString());
    lblFeatures = namedLabel(this, QStringLiteral("lblFeatures"), text("2308lab"));
    lblFeatures->setCursor(Qt::PointingHandCursor);
    // QLabel has no clicked signal, so presses on this one are caught in eventFilter.
    lblFeatures->installEventFilter(this);
    // The notes are laid out with the texts they may show, the progress on one line.
    lblMinVers = namedLabel(this, QStringLiteral("lblMinVers"), text("0700lab"));
    lblMessage = namedLabel(this, QStringLiteral("lblMessage"), text("2252lab"));
    lblMessage->setWordWrap(true);
    lblProgress = namedLabel(this, QStringLiteral("lblProgress"), QStringLiteral("xx"));
    pgbTelech = new QProgressBar(this);
    pgbTelech->setObjectName(QStringLiteral("pgbTelech"));
    pgbTelech->setTextVisible(false);
    btnDownload = new QPushButton(text("2284btn"), this);
    btnDownload->setObjectName(QStringLiteral("btnDownload"));
    btnCancel = new QPushButton(text("2286btn"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnExit = new QPushButton(core::SharedText(QStringLiteral("MMirl20090btn")), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    lblFormName = formNameLabel(this);
    imgLogo = logoPicture(this);
    imgDownload = downloadPicture(this);

    auto *versions = new QGridLayout;
    versions->addWidget(lblTVers, 0, 0);
    versions->addWidget(lblVersion, 0, 1);
    versions->addWidget(lblTNVers, 1, 0);
    versions->addWidget(lblNewVers, 1, 1);
    versions->addWidget(lblFeatures, 2, 0, 1, 2);
    versions->addWidget(lblMinVers, 3, 0, 1, 2);
    versions->addWidget(imgLogo, 0, 2, 2, 1, Qt::AlignRight | Qt::AlignTop);
    versions->addWidget(imgDownload, 2, 2, 2, 1, Qt::AlignRight | Qt::AlignTop);
    versions->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFormName, 0, Qt::AlignBottom);
    buttons->addWidget(btnDownload);
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    buttons->addWidget(btnExit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(versions);
    layout->addWidget(lblMessage);
    layout->addWidget(pgbTelech);
    layout->addWidget(lblProgress);
    layout->addStretch();
    layout->addLayout(buttons);

    DownloadSession::Setup setup;
    setup.section = QStringLiteral("FDwld01");
    setup.requestName = QStringLiteral("httpMaj");
    setup.startProc = QStringLiteral("btnDownload_Click");
    session_ = new DownloadSession(this, pgbTelech, lblProgress, setup);
    // Both signals are connected before the session is used for the first time, as its wait below
    // already runs events.
    connect(session_, &DownloadSession::finished, this, &FDwld01::install);
    connect(session_, &DownloadSession::failed, this, [this] { btnCancel->setEnabled(false); });

    // core::InternetOn and core::RemoteVersion are read further down, once this call has returned.
    // Reading them above it would take values from before the check.
    session_->CheckInternet();
    // The site is asked before the window takes its place: the wait runs events.
    frame->setTitleLists({lblTNVers, lblTVers, lblProgress, lblVersion, lblNewVers, lblFormName});
    // lblFeatures is left out of this list: eventFilter handles its presses itself and passes on
    // those that are not the left button.
    frame->forwardMouseFrom({lblTNVers, lblTVers, lblProgress, lblFormName, lblMessage, lblMinVers,
                             lblNewVers, lblVersion, imgLogo, imgDownload, pgbTelech});
    frame->load();
    lblMinVers->clear();
    lblMessage->clear();
    plainTip(lblFeatures, text("2256tip"));
    plainTip(lblVersion, text("2258tip"));
    plainTip(lblNewVers, text("2294tip"));
    frame->setTip(btnDownload, text("2290tip"), text("1122ttt"));
    frame->setTip(btnCancel, text("2288tip"), text("0872ttt"));
    frame->setTip(btnExit, text("2566tip"), text("0860ttt"));
    session_->SetDownloadState(QStringLiteral("FormLoad"));
    // Both notes start hidden, so that the cases below only need to show what applies to them.
    lblMinVers->hide();
    lblFeatures->hide();
    lblNewVers->setText(core::RemoteVersion);
    lblVersion->setText(core::VersionText);
    // Versions compared as numbers: a malformed offer is never newer.
    const bool newer = core::InternetOn && CompareVersions(core::RemoteVersion, core::VersionText) > 0;
    // The row of the offered version stays hidden without a connection, and also when the offer is
    // equal to or older than the running version.
    lblTNVers->setVisible(newer);
    lblNewVers->setVisible(newer);
    // Offline, the download state stays at FormLoad and no message appears. Online, a newer offer
    // moves the state to NewVersion, while any other offer leaves it and shows the lblMinVers note
    // instead.
    if (core::InternetOn) {
        if (newer) {
            session_->SetDownloadState(QStringLiteral("NewVersion"));
            lblFeatures->show();
        } else {
            lblMinVers->setText(text("0700lab"));
            lblMinVers->show();
            lblFeatures->show();
        }
        lblMessage->setText(text("2252lab"));
    }
    // Cancel stays disabled until startDownload has accepted a manifest and is about to start the
    // transfer.
    btnCancel->setEnabled(false);
    connect(btnDownload, &QPushButton::clicked, this, &FDwld01::startDownload);
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        // The session may still be downloading after cancel returns. The button then stays
        // enabled, and install or the failed signal disables it later.
        session_->cancel();
        if (!session_->downloading()) btnCancel->setEnabled(false);
    });
    connect(btnExit, &QPushButton::clicked, this, [this] {
        // The transfer is cancelled first, since reject leads straight into done, where the
        // session is told that the window closes.
        session_->cancel();
        reject();
    });
}

// QDialog sends both accept and reject through here, so the Exit button, Escape and the title
// bar's close button share this clean-up. The session hears of the closing before the base class
// hides the dialog.
void FDwld01::done(int result)
{
    core::MsgTitle.clear();
    session_->windowClosing();
    core::HelpCtx = 1620;
    QDialog::done(result);
}

bool FDwld01::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblFeatures && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() != Qt::LeftButton) {
            passToBackground(frame, lblFeatures, press);
            return true;
        }
        // A link that does not give a valid page opens nothing, but the press still counts as
        // handled.
        const QUrl page = UpdatePageUrl(core::ResString(QStringLiteral("Lang0366lnk")));
        if (page.isValid()) core::OpenUrl(page);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Also called before any download has begun; removing a file that does not exist merely returns
// false. The reason stands on its own line between two fixed sentences.
void FDwld01::refused(const QString &why)
{
    QFile::remove(archivePath());
    core::MsgTitle = text("2284mes");
    core::ShowMsg(text("7010mes") + kCrLf + why + kCrLf + text("7012mes"), core::msg::Critical);
}

// Passes a series of gates, each ending the click with its own message: the publisher's key, the
// two fetches, the signature, then the match with the offer. The transfer starts only behind the
// last one, so no archive is requested for a manifest that was turned down.
void FDwld01::startDownload()
{
    core::Handle(QStringLiteral("FDwld01"), QStringLiteral("btnDownload_Click"), [this] {
        core::ErrStep = QStringLiteral("Download Update");
        // Without the publisher's key no archive can be trusted: the page to download from
        // is all this program can offer.
        if (PublisherKey().isEmpty()) {
            core::MsgTitle = text("2284mes");
            core::ShowMsg(text("7014mes"), core::msg::Information);
            lblFeatures->show();
            return;
        }
        Inet inet;
        QString why;
        // Each fetch has a size limit, the signature's being 1024. The bytes go into members, not
        // locals, because install runs from a later signal and needs them again.
        try {
            manifestText_ = inet.fetch(UpdateFileUrl(kManifestName), kMaxManifestBytes);
            signature_ = inet.fetch(UpdateFileUrl(kSignatureName), 1024);
        } catch (const core::Error &e) {
            refused(e.description());
            return;
        }
        const std::optional<Manifest> manifest = TrustedManifest(manifestText_, signature_, &why);
        if (!manifest) {
            refused(why);
            return;
        }
        // A valid signature is not enough: the manifest must name the version shown in the window,
        // be newer than the running one and fit this platform. If the window shows 7.2 and the
        // signed manifest says 7.1, the first test refuses it, even when 7.0 is running.
        if (manifest->version != core::RemoteVersion ||
            CompareVersions(manifest->version, core::VersionText) <= 0 ||
            manifest->platform != ThisPlatform()) {
            refused(Reason("7086mes", QStringLiteral("the site offers version %1 for %2"))
                        .arg(manifest->version, manifest->platform));
            return;
        }
        // Enabled before the start, so that the transfer can be cancelled from its first moment.
        btnCancel->setEnabled(true);
        session_->start(QStringLiteral("mirlupd.zip"), archivePath(), FileKind::Archive,
                        manifest->archiveSize);
    });
}

// Slot of the session's finished signal; placed is false when the archive did not arrive whole.
void FDwld01::install(bool placed)
{
    btnCancel->setEnabled(false);
    pgbTelech->hide();
    lblProgress->hide();
    if (!placed) {
        refused(Reason("7088mes", QStringLiteral("the archive did not arrive whole")));
        return;
    }
    QString why;
    // The manifest parsed in startDownload was local to that call, so it is built and checked
    // again from the kept bytes.
    const std::optional<Manifest> manifest = TrustedManifest(manifestText_, signature_, &why);
    bool installed = false;
    try {
        // Without a manifest InstallUpdate is not run, and why keeps the reason from
        // TrustedManifest. A true result therefore implies that manifest holds a value, which the
        // restart at the end relies on.
        installed = manifest && InstallUpdate(archivePath(), *manifest, manifestText_, signature_, &why);
    } catch (const core::PlacedError &e) {
        // An extraction that broke off: the error window, whose closing ends the program.
        core::ShowPlacedError(e);
        return;
    }
    if (!installed) {
        refused(why);
        return;
    }
    // Deleted only after the installation has succeeded, and before the restart, after which
    // nothing here would do it.
    QFile::remove(archivePath());
    // The program ends without closing this window: its place, size and look are kept now.
    frame->queryUnload();
    core::MsgTitle = text("2284mes");
    core::ShowMsg(text("2280mes") + kCrLf + text("2282mes"), core::msg::Information);
    backup::RestartProgram(manifest->version);
}

} // namespace update
