#include "windows/update/download_window.h"

#include "data/core/app_paths.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/update/download_checks.h"
#include "data/update/update_state.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/update/update_widgets.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace update {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString text02(const char *key, const QString &defaultText = {})
{
    return core::ResString(QStringLiteral("FDwld02") + QLatin1String(key), defaultText);
}

FileRequest languageOrHelpRequest()
{
    FileRequest r;
    r.window = QStringLiteral("FDwld02");
    r.formCode = QStringLiteral("D02");
    const bool language = core::DownloadKind == QLatin1String("Lang");
    if (language) {
        r.fileName = core::LangDownloadFile;
        r.address = r.fileName.toLower();
        QString shown = r.fileName;
        if (!shown.isEmpty()) shown[0] = shown.at(0).toUpper();
        r.title = text02("2686lab") + QStringLiteral(" :") + kCrLf + shown;
        r.requestName = QStringLiteral("httpLang");
        r.startProc = QStringLiteral("DownloadLANG");
        r.startStep = QStringLiteral(" Download LangFile");
        r.kind = FileKind::Language;
        // A language file of the program folder, named like the others there.
        r.nameAllowed = core::IsPlainFileName(r.fileName) &&
                        r.fileName.endsWith(QLatin1String(".lang"), Qt::CaseInsensitive);
        r.target = core::AppDir + LanguageFileName(core::AppDir, r.fileName);
        r.failedMessage = text02("2688mes");
        r.downloadTip = "2690tip";
        // A plain tip the language file lacks is a blank, a balloon none.
        if (!core::TTBalloonOn) r.tipDefault = QStringLiteral(" ");
    } else {
        r.fileName = core::HelpDownloadFile;
        r.address = r.fileName.toLower();
        r.title =
            text02("2558lab", QStringLiteral("Téléchargement du fichier d'Aide")) + kCrLf + DownloadHelpText;
        r.requestName = QStringLiteral("httpHelp");
        r.startProc = QStringLiteral("DownloadCHM");
        r.startStep = QStringLiteral(" Download HelpFile");
        r.kind = FileKind::HelpPage;
        // Help files are the program's local HTML pages.
        r.nameAllowed = !core::HelpFilePath(r.fileName).isEmpty();
        r.target = core::AppDir + r.fileName;
        r.failedMessage = text02("2560mes") + kCrLf + text02("2774mes");
    }
    r.maxBytes = kMaxDownloadBytes;
    r.cancelCaption = QStringLiteral("&Interrompi Aggiornamento");
    r.labelsForward = true;
    return r;
}

// The largest manual the program downloads.
constexpr qint64 kMaxManualBytes = 128 * 1024 * 1024;

FileRequest manualRequest()
{
    const auto text = [](const char *key) {
        return core::ResString(QStringLiteral("FDwld04") + QLatin1String(key));
    };
    FileRequest r;
    r.window = QStringLiteral("FDwld04");
    r.formCode = QStringLiteral("D04");
    r.fileName = ManualFile;
    r.address = r.fileName;
    r.maxBytes = kMaxManualBytes;
    r.title = text("2558lab") + kCrLf + ManualTitle;
    r.requestName = QStringLiteral("httpManF");
    r.startProc = QStringLiteral("DownloadManF");
    r.startStep = QStringLiteral(" Download Manual File");
    const QString suffix = QFileInfo(r.fileName).suffix().toLower();
    r.kind = suffix == QLatin1String("pdf")    ? FileKind::Pdf
             : suffix == QLatin1String("docx") ? FileKind::Docx
                                               : FileKind::Doc;
    r.nameAllowed =
        core::IsPlainFileName(r.fileName) &&
        (suffix == QLatin1String("pdf") || suffix == QLatin1String("docx") || suffix == QLatin1String("doc"));
    r.target = core::AppDir + r.fileName;
    r.failedMessage = text("2560mes") + kCrLf + text("2774mes");
    r.cancelCaption = QStringLiteral("&Cancel Update");
    return r;
}

} // namespace

FileDownloadWindow::FileDownloadWindow(FileRequest request, QWidget *parent)
    : QDialog(parent), request_(std::move(request))
{
    setObjectName(request_.window);
    core::FormCode = request_.formCode;
    core::HelpCtx = 1010;
    setWindowTitle(core::AppTitle);
    frame = new frame::Frame(this, updateFrameSpec(9150, 5505, 1.81008902077151, "Dozuroz.jpg"));

    lblTitre = new QLabel(request_.title, this);
    lblTitre->setObjectName(QStringLiteral("lblTitre"));
    lblTitre->setTextFormat(Qt::PlainText);
    pgbTelech = new QProgressBar(this);
    pgbTelech->setObjectName(QStringLiteral("pgbTelech"));
    pgbTelech->setTextVisible(false);
    // Laid out on one line of text; hidden until a download writes it.
    lblProgress = new QLabel(QStringLiteral("xx"), this);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    lblProgress->setTextFormat(Qt::PlainText);
    btnDownload = new QPushButton(text("2284btn", QStringLiteral("&Download")), this);
    btnDownload->setObjectName(QStringLiteral("btnDownload"));
    btnCancel = new QPushButton(text("2286btn", request_.cancelCaption), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnExit = new QPushButton(core::SharedText(QStringLiteral("MMirl20090btn")), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    lblFormName = formNameLabel(this);
    imgDownload = downloadPicture(this);

    auto *title = new QHBoxLayout;
    title->addWidget(imgDownload);
    title->addWidget(lblTitre, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFormName, 0, Qt::AlignBottom);
    buttons->addWidget(btnDownload);
    buttons->addWidget(btnCancel);
    buttons->addStretch();
    buttons->addWidget(btnExit);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(title);
    layout->addWidget(pgbTelech);
    layout->addWidget(lblProgress);
    layout->addStretch();
    layout->addLayout(buttons);

    DownloadSession::Setup setup;
    setup.section = request_.window;
    setup.requestName = request_.requestName;
    setup.startProc = request_.startProc;
    session_ = new DownloadSession(this, pgbTelech, lblProgress, setup);
    connect(session_, &DownloadSession::finished, this, &FileDownloadWindow::finished);
    connect(session_, &DownloadSession::failed, this, [this] {
        btnDownload->setEnabled(true);
        btnCancel->setEnabled(false);
    });

    session_->CheckInternet();
    // The site is asked before the window takes its place: the wait runs events.
    frame->setTitleLists({lblProgress, lblFormName});
    if (request_.labelsForward) frame->forwardMouseFrom({lblTitre, lblProgress, lblFormName, pgbTelech});
    frame->load();
    frame->setTip(btnDownload, text(request_.downloadTip, request_.tipDefault), text("1122ttt"));
    frame->setTip(btnCancel, text("2564tip", request_.tipDefault), text("0872ttt"));
    frame->setTip(btnExit, text("2566tip", request_.tipDefault), text("0860ttt"));
    session_->SetDownloadState(QStringLiteral("FormLoad"));
    btnCancel->setEnabled(false);
    if (!core::InternetOn) btnDownload->setEnabled(false);
    connect(btnDownload, &QPushButton::clicked, this, &FileDownloadWindow::startDownload);
    connect(btnCancel, &QPushButton::clicked, this, [this] {
        if (!session_->downloading()) return;
        session_->cancel();
        btnCancel->setEnabled(false);
        btnDownload->setEnabled(true);
    });
    connect(btnExit, &QPushButton::clicked, this, [this] {
        session_->cancel();
        reject();
    });
}

FileDownloadWindow::~FileDownloadWindow() = default;

QString FileDownloadWindow::text(const char *key, const QString &defaultText) const
{
    return core::ResString(request_.window + QLatin1String(key), defaultText);
}

void FileDownloadWindow::done(int result)
{
    core::MsgTitle.clear();
    if (objectName() == QLatin1String("FDwld02")) core::LangDownloadCount = 0;
    session_->windowClosing();
    core::HelpCtx = 1620;
    QDialog::done(result);
}

void FileDownloadWindow::startDownload()
{
    core::Handle(request_.window, request_.startProc, [this] {
        core::ErrStep = request_.startStep;
        // The name comes from a setting or a language file: it must name a file of the
        // program folder of the expected kind, and nothing else.
        if (!request_.nameAllowed) {
            notReplaced();
            return;
        }
        btnCancel->setEnabled(true);
        btnDownload->setEnabled(false);
        if (!session_->start(request_.address, request_.target, request_.kind, request_.maxBytes))
            btnDownload->setEnabled(true);
    });
}

void FileDownloadWindow::finished(bool placed)
{
    btnCancel->setEnabled(false);
    afterFinish();
    if (!placed) {
        btnDownload->setEnabled(true);
        notReplaced();
        return;
    }
    btnDownload->setEnabled(false);
    core::DownloadDone = true;
    core::MsgTitle = text("1238mes");
    core::ShowMsg(text("2692mes"), core::msg::Information);
    accept();
}

void FileDownloadWindow::notReplaced()
{
    core::MsgTitle = text("0562mes");
    core::ShowMsg(request_.failedMessage, core::msg::Critical);
}

FDwld02::FDwld02(QWidget *parent)
    : FileDownloadWindow(languageOrHelpRequest(), parent),
      language_(core::DownloadKind == QLatin1String("Lang"))
{}

void FDwld02::afterFinish()
{
    if (!language_) HelpOfferDone = core::HelpCheckOn;
}

FDwld04::FDwld04(QWidget *parent) : FileDownloadWindow(manualRequest(), parent) {}

} // namespace update
