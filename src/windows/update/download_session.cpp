#include "windows/update/download_session.h"

#include "data/core/app_paths.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/update/download_checks.h"
#include "data/update/inet.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QTemporaryFile>
#include <QWidget>

#include <cmath>
#include <cstdio>

namespace update {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
// The connectivity test's answer when the server cannot be reached.
constexpr qint32 kCannotConnect = -2147012867;
// The first bytes kept to recognise the kind of a file.
constexpr qint64 kHeadBytes = 64 * 1024;

QString kilobytes(qint64 bytes)
{
    return QLocale().toString(double(bytes) / 1024.0, 'f', 2);
}

} // namespace

bool HasKind(FileKind kind, const QByteArray &head)
{
    switch (kind) {
    case FileKind::Archive:
        return head.startsWith("PK\x03\x04");
    case FileKind::Language:
        return LooksLikeLanguageFile(head);
    case FileKind::HelpPage:
        return LooksLikeHelpFile(head);
    case FileKind::Pdf:
        return head.startsWith("%PDF-");
    case FileKind::Docx:
        return head.startsWith("PK\x03\x04") && head.contains("word/");
    case FileKind::Doc:
        return head.startsWith(QByteArray::fromHex("d0cf11e0a1b11ae1"));
    }
    return false;
}

QString ProgressKbText(const QString &receivedWord, const QString &ofWord, qint64 received, qint64 total)
{
    return receivedWord + u' ' + kilobytes(received) + QStringLiteral(" Kb ") + ofWord + u' ' +
           kilobytes(total) + QStringLiteral(" Kb");
}

qint32 PercentDone(qint64 received, qint64 total)
{
    if (total <= 0) return 0;
    return qint32(std::nearbyint(double(received) / double(total) * 100.0));
}

DownloadSession::DownloadSession(QWidget *window, QProgressBar *bar, QLabel *progress, Setup setup)
    : QObject(window), window_(window), bar_(bar), progress_(progress), setup_(std::move(setup)),
      access_(new HttpAccess(this))
{}

DownloadSession::~DownloadSession()
{
    release();
    dropStaged();
}

QString DownloadSession::text(const QString &key, const QString &defaultText) const
{
    return core::ResString(setup_.section + key, defaultText);
}

bool DownloadSession::CheckInternet()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    core::InternetOn = true;
    QUrl root(core::UpdateSiteBase.trimmed());
    root.setPath(QStringLiteral("/"));
    root.setQuery(QString());
    int number = 0;
    QString description;
    if (core::UpdateSiteBase.trimmed().isEmpty() || !AddressAllowed(root)) {
        number = ineterr::NoSite;
    } else {
        HttpReply *probe = access_->get(root, InetTimeoutMs, UpdateRequestOptions);
        probe->setParent(this);
        QEventLoop loop;
        connect(probe, &HttpReply::finished, &loop, &QEventLoop::quit);
        if (!probe->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
        // Any answer of the server counts: only a transport failure is one.
        if (probe->statusCode() == 0) {
            const int error = probe->error();
            description = probe->errorString();
            const bool unreachable = error == net::ConnectionRefused || error == net::HostNotFound ||
                                     error == net::Timeout || error == net::OperationCanceled;
            number = unreachable ? kCannotConnect : error;
        }
        probe->deleteLater();
    }
    QApplication::restoreOverrideCursor();
    if (number != 0) {
        const QString message =
            number == kCannotConnect
                ? text(QStringLiteral("0396mes"), QStringLiteral("Erreur n°")) + u' ' +
                      QString::number(number) + QStringLiteral(" = ") + description + kCrLf +
                      text(QStringLiteral("2272mes"),
                           QStringLiteral("Votre firewall peut bloquer la connection"))
                : text(QStringLiteral("2274mes"), QStringLiteral("Aucune connexion Internet"));
        core::MsgTitle =
            setup_.probeHeading.isEmpty() ? text(QStringLiteral("0562mes")) : setup_.probeHeading;
        core::ShowMsg(message, core::msg::Exclamation,
                      text(QStringLiteral("2276mes"), QStringLiteral("Connexion Internet non valide")));
        core::InternetOn = false;
    }
    return core::InternetOn;
}

void DownloadSession::SetDownloadState(const QString &state)
{
    core::MsgTitle.clear();
    if (state == QLatin1String("FormLoad")) {
        bar_->hide();
        progress_->hide();
        QPalette palette = bar_->palette();
        palette.setColor(QPalette::Highlight, QColor(0, 252, 64));
        palette.setColor(QPalette::Base, QColor(252, 234, 56));
        palette.setColor(QPalette::Window, QColor(252, 234, 56));
        bar_->setPalette(palette);
    } else if (state == QLatin1String("DownLoadOnStart")) {
        bar_->show();
        progress_->show();
    } else if (state == QLatin1String("DownLoadInterrupted")) {
        bar_->setValue(0);
        bar_->hide();
        window_->setWindowTitle(text(setup_.interruptedKey, QStringLiteral("Mise à jour Arrêtée")));
        core::MsgTitle = text(setup_.headingKey);
        core::ShowMsg(text(QStringLiteral("2348mes"), QStringLiteral("La mise à jour a été interrompue")),
                      core::msg::Critical);
        // A part of a file is never kept.
        dropStaged();
    } else if (state != QLatin1String("NewVersion")) {
        return;
    }
    Q_EMIT stateChanged(state);
}

void DownloadSession::ShowProgressKb(qint64 received, qint64 total)
{
    progress_->setText(ProgressKbText(text(QStringLiteral("2268lab"), QStringLiteral("Reçu")),
                                      text(QStringLiteral("2270lab"), QStringLiteral("de")), received,
                                      total));
}

bool DownloadSession::start(const QString &fileName, const QString &destination, FileKind kind,
                            qint64 maxBytes)
{
    // A download under way is abandoned first.
    release();
    dropStaged();
    downloading_ = false;
    started_ = false;
    received_ = 0;
    total_ = 0;
    head_.clear();
    destination_ = destination;
    kind_ = kind;
    maxBytes_ = maxBytes;
    const QUrl url = UpdateFileUrl(fileName);
    const QString tmp = core::AppDir + QStringLiteral("tmp");
    if (core::UpdateSiteBase.trimmed().isEmpty() || !AddressAllowed(url) ||
        !core::IsPlainFileName(fileName) || !QDir().mkpath(tmp)) {
        reportError(setup_.startProc, QStringLiteral("http error 0") + core::ErrStep);
        return false;
    }
    QFile::setPermissions(tmp, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    HttpReply *reply = access_->get(url, DownloadIdleMs, UpdateRequestOptions);
    reply_ = reply;
    connect(reply, &HttpReply::metaDataChanged, this, &DownloadSession::responseStart);
    connect(reply, &HttpReply::readyRead, this, &DownloadSession::dataAvailable);
    connect(reply, &HttpReply::finished, this, &DownloadSession::responseFinished);
    bar_->show();
    return true;
}

void DownloadSession::responseStart()
{
    HttpReply *reply = reply_.data();
    if (!reply || started_) return;
    const int status = reply->statusCode();
    if (status == 0) return;
    started_ = true;
    const QString previousStep = core::ErrStep;
    core::ErrStep = QStringLiteral(" Invalid HTTP Response Code");
    const QString proc = setup_.requestName + QStringLiteral("_OnResponseStart");
    if (status != 200) {
        release();
        reportError(proc, setup_.requestName + QStringLiteral(" error ") + QString::number(status) + u' ' +
                              core::ErrStep);
        Q_EMIT failed();
        return;
    }
    core::ErrStep = previousStep;
    const qint64 length = reply->contentLength();
    const bool known = length >= 0;
    total_ = length;
    // Only the folder's owner sees the file while it arrives.
    auto staged =
        std::make_unique<QTemporaryFile>(core::AppDir + QStringLiteral("tmp/") +
                                         QFileInfo(destination_).fileName() + QStringLiteral(".XXXXXX"));
    if ((known && (length <= 0 || length > maxBytes_)) || !staged->open()) {
        release();
        reportError(proc, setup_.requestName + QStringLiteral(" error ") + QString::number(status) + u' ' +
                              core::ErrStep);
        Q_EMIT failed();
        return;
    }
    staged_ = std::move(staged);
    // Without a length the bar only shows that something arrives.
    if (known)
        bar_->setRange(0, int(length));
    else
        bar_->setRange(0, 0);
    bar_->setValue(0);
    SetDownloadState(QStringLiteral("DownLoadOnStart"));
    downloading_ = true;
}

void DownloadSession::dataAvailable()
{
    HttpReply *reply = reply_.data();
    if (!reply) return;
    if (!started_) responseStart();
    if (!downloading_ || !staged_) return;
    const QByteArray chunk = reply->readAll();
    if (chunk.isEmpty()) return;
    ShowProgressKb(received_, total_ < 0 ? 0 : total_);
    received_ += chunk.size();
    const bool tooLong = received_ > maxBytes_ || (total_ >= 0 && received_ > total_);
    if (tooLong || staged_->write(chunk) != chunk.size()) {
        release();
        dropStaged();
        downloading_ = false;
        reportError(setup_.requestName + QStringLiteral("_OnResponseDataAvailable"),
                    QStringLiteral("http error 200 ") + core::ErrStep);
        Q_EMIT failed();
        return;
    }
    if (head_.size() < kHeadBytes) head_.append(chunk.left(int(kHeadBytes - head_.size())));
    if (total_ > 0) {
        bar_->setValue(int(received_));
        window_->setWindowTitle(QString::number(PercentDone(received_, total_)) +
                                text(QStringLiteral("2296tit"), QStringLiteral("% effectué")));
    }
}

void DownloadSession::responseFinished()
{
    HttpReply *reply = reply_.data();
    if (!reply) return;
    if (!started_) responseStart();
    if (reply_.isNull()) return; // refused at its start
    dataAvailable();
    if (reply_.isNull()) return; // refused while receiving
    const int error = reply->error();
    const QString description = reply->errorString();
    release();
    const bool whole = total_ < 0 ? received_ > 0 : received_ == total_;
    if (error != net::NoError || !whole) {
        requestError(error != net::NoError ? error : int(net::RemoteHostClosed),
                     error != net::NoError ? description : QStringLiteral("Transfer cut short"));
        return;
    }
    downloading_ = false;
    core::MsgTitle.clear();
    bar_->setRange(0, 100);
    bar_->setValue(100);
    ShowProgressKb(received_, received_);
    window_->setWindowTitle(QString::number(100) +
                            text(QStringLiteral("2296tit"), QStringLiteral("% effectué")));
    bool placed = false;
    if (staged_ && staged_->flush() && HasKind(kind_, head_)) {
        staged_->close();
        // The whole file takes the place of the old one in one step.
        placed = std::rename(QFile::encodeName(staged_->fileName()).constData(),
                             QFile::encodeName(destination_).constData()) == 0;
        if (placed) staged_->setAutoRemove(false);
    }
    dropStaged();
    Q_EMIT finished(placed);
}

void DownloadSession::requestError(int number, const QString &description)
{
    downloading_ = false;
    core::MsgTitle = text(setup_.headingKey);
    core::ShowMsg(
        QString::number(number) + u' ' + description + kCrLf +
            text(QStringLiteral("2264mes"), QStringLiteral("Vous avez été déconnecté.")) + kCrLf +
            text(QStringLiteral("2266mes"), QStringLiteral("Connectez vous à internet et réessayez.")),
        core::msg::OK);
    SetDownloadState(QStringLiteral("DownLoadInterrupted"));
    Q_EMIT failed();
}

void DownloadSession::reportError(const QString &proc, const QString &step)
{
    core::ErrorInfo error;
    error.number = ineterr::BadStatus;
    error.description = step;
    core::ShowErrorDialog(error, setup_.section, proc, QString(), QString(), QString(), false, step);
}

void DownloadSession::cancel()
{
    if (!downloading_) return;
    interrupt();
}

void DownloadSession::interrupt()
{
    release();
    SetDownloadState(QStringLiteral("DownLoadInterrupted"));
    downloading_ = false;
}

void DownloadSession::windowClosing()
{
    if (downloading_) {
        interrupt();
        core::MsgTitle = text(setup_.closeHeadingKey);
        core::ShowMsg(text(QStringLiteral("2254mes"), QStringLiteral("Mise à jour arrêtée.")), core::msg::OK);
    }
    // A request not answered yet writes nothing once the window is gone.
    release();
    dropStaged();
}

void DownloadSession::release()
{
    HttpReply *reply = reply_.data();
    reply_.clear();
    if (!reply) return;
    reply->disconnect(this);
    if (reply->isRunning()) reply->abort();
    reply->deleteLater();
}

void DownloadSession::dropStaged()
{
    staged_.reset();
}

} // namespace update
