/*
 * Carries one file from a button click to its place in the program folder. The constructor copies
 * the request out of the core globals, startDownload checks the name and address and sends the
 * request, and the reply's signals then drive progress and finished. reply_ marks the running
 * transfer: cancelDownload and finished both empty it first, so a transfer is wound up once. A
 * failure leaves the window open with Download enabled for another try; success sets
 * core::DownloadDone and accepts the dialog.
 */
#include "update/download_window.h"

#include "core/app_paths.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/texts.h"
#include "frame/error_guard.h"
#include "frame/message_box.h"
#include "update/download_checks.h"
#include "update/inet.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace update {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Puts the window's prefix before the key, so text("2254mes") looks up "FDwld022254mes";
// defaultText is handed on as the fallback.
QString text(const char *key, const QString &defaultText = {})
{
    return core::ResString(QStringLiteral("FDwld02") + QLatin1String(key), defaultText);
}

} // namespace

FDwld02::FDwld02(QWidget *parent) : QDialog(parent), manager_(new QNetworkAccessManager(this))
{
    setObjectName(QStringLiteral("FDwld02"));
    core::FormCode = QStringLiteral("D02");
    core::HelpCtx = 1010;
    setWindowTitle(core::AppTitle);
    // Kind and name are read once, so a later change of the globals does not redirect an open
    // window. Any kind other than exactly "Lang" means a help file.
    language_ = core::DownloadKind == QLatin1String("Lang");
    fileName_ = language_ ? core::LangDownloadFile : core::HelpDownloadFile;

    lblTitre = new QLabel(this);
    lblTitre->setObjectName(QStringLiteral("lblTitre"));
    lblTitre->setTextFormat(Qt::PlainText);
    if (language_) {
        QString shown = fileName_;
        // Only the displayed copy gets a capital; fileName_ keeps its spelling for the checks and
        // for saving. The empty test is needed because at(0) requires a first character.
        if (!shown.isEmpty()) shown[0] = shown.at(0).toUpper();
        lblTitre->setText(text("2686lab") + QStringLiteral(" :") + kCrLf + shown);
    } else {
        lblTitre->setText(text("2558lab", QStringLiteral("Téléchargement du fichier d'Aide")) + kCrLf +
                          fileName_);
    }
    pgbTelech = new QProgressBar(this);
    pgbTelech->setObjectName(QStringLiteral("pgbTelech"));
    pgbTelech->setRange(0, 100);
    pgbTelech->setValue(0);
    lblProgress = new QLabel(this);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    lblProgress->setTextFormat(Qt::PlainText);
    btnDownload = new QPushButton(text("2284btn", QStringLiteral("&Download")), this);
    btnDownload->setObjectName(QStringLiteral("btnDownload"));
    btnCancel = new QPushButton(text("2286btn", QStringLiteral("&Interrompi Aggiornamento")), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Cancel is enabled only while a transfer runs; startDownload and the two ways a transfer ends
    // switch it.
    btnCancel->setEnabled(false);
    btnExit = new QPushButton(core::SharedText(QStringLiteral("MMirl20090btn")), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnDownload);
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    buttons->addWidget(btnExit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitre);
    layout->addWidget(pgbTelech);
    layout->addWidget(lblProgress);
    layout->addLayout(buttons);
    resize(610, 300);

    // Without an update site there is nothing to fetch from.
    btnDownload->setEnabled(!core::UpdateSiteBase.trimmed().isEmpty());
    connect(btnDownload, &QPushButton::clicked, this, &FDwld02::startDownload);
    connect(btnCancel, &QPushButton::clicked, this, &FDwld02::cancelDownload);
    connect(btnExit, &QPushButton::clicked, this, &QDialog::reject);
}

// Covers a window destroyed without passing through done(). The labels and buttons still exist at
// this point, since ~QWidget deletes the children later, so cancelDownload may write to them.
FDwld02::~FDwld02()
{
    cancelDownload();
}

// QDialog's accept() and reject() both end here, so every ordinary close stops a running transfer
// before the window goes. After a successful download reply_ is already empty and the cancel does
// nothing.
void FDwld02::done(int result)
{
    cancelDownload();
    core::HelpCtx = 1620;
    core::LangDownloadCount = 0;
    QDialog::done(result);
}

void FDwld02::startDownload()
{
    core::Handle(QStringLiteral("FDwld02"), QStringLiteral("btnDownload_Click"), [this] {
        core::ErrStep =
            language_ ? QStringLiteral(" Download LangFile") : QStringLiteral(" Download HelpFile");
        // The name comes from a setting or a language file: it must name a file of the
        // program folder and nothing else, a help file a help page.
        if (language_ ? !core::IsPlainFileName(fileName_) : core::HelpFilePath(fileName_).isEmpty()) {
            notReplaced();
            return;
        }
        // Only the address is lower-cased: "Guide.htm" is requested as "guide.htm", while
        // fileName_ keeps its capitals for the local file.
        const QUrl url = UpdateFileUrl(fileName_.toLower());
        if (!AddressAllowed(url)) {
            failed(url.toDisplayString());
            return;
        }
        // The buttons change only after both checks, so the early returns above leave Download
        // ready to be pressed again.
        btnDownload->setEnabled(false);
        btnCancel->setEnabled(true);
        pgbTelech->setValue(0);
        lblProgress->clear();
        QNetworkReply *reply = manager_->get(updateRequest(url));
        // Must be stored before the signals can arrive: progress and finished reach the reply
        // through reply_, and finished takes an empty one as already dealt with.
        reply_ = reply;
        connect(reply, &QNetworkReply::downloadProgress, this, &FDwld02::progress);
        connect(reply, &QNetworkReply::finished, this, &FDwld02::finished);
    });
}

// Does nothing when no transfer runs, which lets the button, done() and the destructor all call it
// freely.
void FDwld02::cancelDownload()
{
    QNetworkReply *reply = reply_.data();
    reply_.clear();
    if (reply) {
        // abort() emits finished at once. Without this disconnect the signal would come back into
        // this window in the middle of the cancel.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
        if (btnCancel) {
            btnCancel->setEnabled(false);
            btnDownload->setEnabled(true);
            setWindowTitle(text("2254mes", QStringLiteral("Mise à jour Arrêtée")));
            lblProgress->setText(text("2348mes", QStringLiteral("La mise à jour a été interrompue")));
        }
    }
}

void FDwld02::progress(qint64 received, qint64 total)
{
    // abort() makes the reply emit finished, so finished() does the winding up here as well. A
    // size of exactly kMaxDownloadBytes is still accepted.
    if (received > kMaxDownloadBytes) {
        if (QNetworkReply *reply = reply_.data()) reply->abort();
        return;
    }
    const qint64 kb = received / 1024;
    // Qt reports a total of -1 when the size is unknown; it is shown as 0 and the bar stays where
    // it is. With 512000 of 2048000 bytes the label reads 500 of 2000 Ko and the bar stands at 25.
    const qint64 totalKb = total > 0 ? total / 1024 : 0;
    lblProgress->setText(text("2268lab", QStringLiteral("Reçu")) + u' ' + QString::number(kb) +
                         QStringLiteral(" Ko ") + text("2270lab", QStringLiteral("de")) + u' ' +
                         QString::number(totalKb) + QStringLiteral(" Ko"));
    if (total > 0) {
        const int percent = int(received * 100 / total);
        pgbTelech->setValue(percent);
        setWindowTitle(QString::number(percent) + text("2296tit", QStringLiteral("% effectué")));
    }
}

void FDwld02::finished()
{
    QNetworkReply *reply = reply_.data();
    reply_.clear();
    if (!reply) return;
    // Deletion waits for the event loop, so the reply can still be checked and read below.
    reply->deleteLater();
    btnCancel->setEnabled(false);
    try {
        checkReply(reply);
    } catch (const core::Error &e) {
        btnDownload->setEnabled(true);
        failed(e.description());
        return;
    }
    const QByteArray body = reply->readAll();
    // The complete body is measured again and must look like the kind of file asked for. A body
    // that fails never reaches PutFileInPlace, so the installed file stays as it was.
    const bool shaped = body.size() <= kMaxDownloadBytes &&
                        (language_ ? LooksLikeLanguageFile(body) : LooksLikeHelpFile(body));
    QString why;
    const QString target = language_ ? LanguageFileName(core::AppDir, fileName_) : fileName_;
    if (!shaped || !PutFileInPlace(body, core::AppDir + QStringLiteral("tmp"), core::AppDir + target, &why)) {
        btnDownload->setEnabled(true);
        notReplaced();
        return;
    }
    pgbTelech->setValue(100);
    // Set before the message and accept(), so the opener finds it true as soon as the dialog
    // returns.
    core::DownloadDone = true;
    core::MsgTitle = text("1238mes");
    core::ShowMsg(text("2692mes"), core::msg::Information);
    accept();
}

void FDwld02::notReplaced()
{
    core::MsgTitle = text("0562mes");
    core::ShowMsg(language_ ? text("2688mes") : text("2560mes") + kCrLf + text("2774mes"),
                  core::msg::Critical);
}

// The detail, an error description or the refused address, appears only in the progress label; the
// message box keeps to its general wording.
void FDwld02::failed(const QString &detail)
{
    lblProgress->setText(detail);
    core::MsgTitle = text("0562mes");
    core::ShowMsg(text("2348mes", QStringLiteral("La mise à jour a été interrompue")) + kCrLf +
                      text("2264mes", QStringLiteral("Vous avez été déconnecté.")) + kCrLf +
                      text("2266mes", QStringLiteral("Connectez vous à internet et réessayez.")),
                  core::msg::Critical);
}

} // namespace update
