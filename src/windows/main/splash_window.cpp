/*
 * Shows the start window and runs the program's start from timers. The first tick of Timer1 opens
 * the data file; the second asks the update site for the version, handles program, language and
 * help updates and starts the fade. Timer2 moves the progress bar, and Timer3 fades the window
 * until accept closes it. The steps share step_, the name shown in error messages, InternetOn,
 * which a failed step turns off for those after it, and closed_, which stops the sequence once the
 * window is gone. done saves the place and size and stops the timers and the transfer.
 */
#include "windows/main/splash_window.h"

#include "data/core/app_paths.h"
#include "data/core/base64.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/hidden_texts.h"
#include "data/core/settings.h"
#include "data/core/start.h"
#include "data/core/startup_state.h"
#include "data/core/system_info.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/core/update_checks.h"
#include "data/db/connection.h"
#include "data/update/inet.h"
#include "ui/frame/frame.h"
#include "ui/frame/frame_flags.h"
#include "ui/frame/help.h"
#include "ui/frame/window_geometry.h"
#include "ui/frame/zoom.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/main/data_file_commands.h"
#include "windows/main/language_offers.h"
#include "windows/table/window_table.h"

#include <QApplication>
#include <QDate>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

namespace core {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Smallest size of the window, in twips, and its proportions.
constexpr int kMinWidth = 10125;
constexpr int kMinHeight = 4365;
constexpr double kAspect = 2.3195876288659796; // 10125 / 4365

// The frame of the splash window: its controls follow its size; it has no background
// menu, and places and sizes itself.
frame::FrameSpec splashSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = kMinWidth;
    spec.DefaultHeight = kMinHeight;
    spec.Aspect = kAspect;
    spec.Background = false;
    spec.Zoom = false;
    spec.StoredPlace = false;
    spec.ResetKeys = false;
    return spec;
}

QString text(const char *key, const QString &defaultText = {})
{
    return ResString(QStringLiteral("Fintro") + QLatin1String(key), defaultText);
}

// The given value serves both as the default of the setting and as the result when reading or
// converting it fails.
qint32 settingNumber(const QString &key, qint32 current)
{
    qint32 value = current;
    IgnoreErrors([&] { value = ToInt32(ValOf(SettingGet(key, QString::number(current)))); });
    return value;
}

} // namespace

Fintro::Fintro(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Fintro"));
    frame = new frame::Frame(this, splashSpec());
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowTitle(AppTitle);
    DataStepDone = false;
    WinVersionText = GetWinVersion();
    FirstTick = true;

    lblTitre = new QLabel(this);
    lblTitre->setObjectName(QStringLiteral("lblTitre"));
    lblTitre->setTextFormat(Qt::PlainText);
    lblTitre->setAlignment(Qt::AlignCenter);
    QFont titleFont(QStringLiteral("Tahoma"));
    titleFont.setPointSize(12);
    titleFont.setBold(true);
    lblTitre->setFont(titleFont);
    // The revision is padded to four digits: revision 7 gives .0007 after the program title. The
    // line break matters to fitTitle, which measures the text line by line.
    lblTitre->setText(AppTitle.trimmed() +
                      QStringLiteral(".%1").arg(versionRevision(), 4, 10, QLatin1Char('0')) + u'\n' +
                      ownershipNotice(QDate::currentDate().year()));
    imgFond = new QLabel(this);
    imgFond->setObjectName(QStringLiteral("imgFond"));
    imgFond->setScaledContents(true);
    // The picture takes the window's size, never the other way round.
    imgFond->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    const QPixmap background(AppDir + QStringLiteral("Images/CHATEAU.JPG"));
    if (!background.isNull()) imgFond->setPixmap(background);
    imgMirl = new QLabel(this);
    imgMirl->setObjectName(QStringLiteral("imgMirl"));
    imgMirl->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    imgLogo = new QLabel(this);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    pgbCharg = new QProgressBar(this);
    pgbCharg->setObjectName(QStringLiteral("pgbCharg"));
    pgbCharg->setRange(0, 100);
    pgbCharg->setValue(0);
    pgbCharg->setTextVisible(false);
    lstPays = new QListWidget(this);
    lstPays->setObjectName(QStringLiteral("lstPays"));
    lstPays->addItems(LanguageCodeTable());
    lstPays->hide();
    Inet1 = new update::Inet(this);
    Inet1->setObjectName(QStringLiteral("Inet1"));

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(imgMirl);
    top->addWidget(lblTitre, 1);
    top->addWidget(imgLogo);
    layout->addLayout(top);
    layout->addWidget(imgFond, 1);
    layout->addWidget(pgbCharg);

    // The timers are started in this constructor, but their ticks are delivered by the event loop,
    // so the first one finds the window fully built.
    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);
    Timer3 = new QTimer(this);
    connect(Timer1, &QTimer::timeout, this, &Fintro::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &Fintro::Timer2_Timer);
    connect(Timer3, &QTimer::timeout, this, &Fintro::Timer3_Timer);
    // At 2 points every 47 ms the bar needs 50 ticks, about 2.35 seconds, to go from 0 to 100.
    Timer2->setInterval(47);
    Timer2->start();
    pgbCharg->setVisible(true);
    Timer1->setInterval(100);
    Timer1->start();

    // The controls follow the window's size from here on.
    frame->load();

    // The stored place and size; the settings are read without opening the data file.
    frame::SizingOn = false;
    frame::ResizeOn = false;
    const bool wasOpen = db::BaseOpen;
    // BaseOpen is true just for the reads below and gets its former value back at the end.
    // settingNumber swallows its own errors, so a failed read does not skip that restoring.
    db::BaseOpen = true;
    SavedTop = settingNumber(QStringLiteral("FintroTop"), twips(y()));
    SavedLeft = settingNumber(QStringLiteral("FintroLeft"), twips(x()));
    SavedHeight = settingNumber(QStringLiteral("FintroH"), frame::roundEven(frame::windowHeight(this)));
    SavedWidth = settingNumber(QStringLiteral("FintroW"), frame::roundEven(frame::windowWidth(this)));
    qint32 zoom = settingNumber(QStringLiteral("AgrNag"), 6);
    // Zoom levels 2, 3 and 4 are taken as stored and anything else becomes 6, so a stored 5 gives
    // 6.
    Zoom = (zoom == 2 || zoom == 3 || zoom == 4) ? qint16(zoom) : qint16(6);
    // Values out of range are pulled in rather than rejected: a left of -200 becomes 0, a height
    // of 3000 becomes 4365.
    if (SavedLeft < 1) SavedLeft = 0;
    if (SavedTop < 1) SavedTop = 0;
    SavedHeight = qMax(SavedHeight, kMinHeight);
    SavedWidth = qMax(SavedWidth, kMinWidth);
    frame::setNormalState(this);
    frame::setWindowHeight(this, SavedHeight);
    frame::setWindowWidth(this, SavedWidth);
    frame::setWindowLeft(this, SavedLeft);
    frame::setWindowTop(this, SavedTop);
    db::BaseOpen = wasOpen;
    frame::SizingOn = true;
    frame::ResizeOn = true;
}

Fintro::~Fintro() = default;

void Fintro::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Shown sized for its zoom level and centred, whatever place was stored.
    sizeForZoom();
    fitTitle();
}

void Fintro::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (isVisible()) sizeForZoom();
    fitTitle();
}

void Fintro::fitTitle()
{
    // The title's font is made smaller, where the desktop's font is wider, until each line
    // shows whole.
    const QStringList lines = lblTitre->text().split(u'\n');
    const int room = lblTitre->contentsRect().width();
    const auto widest = [&lines](const QFont &font) {
        const QFontMetrics metrics(font);
        int width = 0;
        for (const QString &line : lines)
            width = qMax(width, metrics.horizontalAdvance(line));
        return width;
    };
    QFont font = lblTitre->font();
    // The font goes down by half points and stops at 6 even if a line is still too wide. It starts
    // from the current size, so a title made smaller does not grow back when the window widens.
    while (font.pointSizeF() > 6 && widest(font) > room)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    lblTitre->setFont(font);
}

// SizeFormForZoom works with the program-wide ZoomLevel, so this window's Zoom is copied in before
// the call and read back after it. A change of size brings resizeEvent back here, and sizing_
// makes that inner call return at once.
void Fintro::sizeForZoom()
{
    if (!frame::SizingOn || sizing_ || closed_) return;
    sizing_ = true;
    frame::ZoomLevel = Zoom;
    frame::SizeFormForZoom(this, SavedLeft, kMinHeight, kMinWidth, kAspect, 0);
    frame::CentreForm(this);
    Zoom = frame::ZoomLevel;
    SavedHeight = frame::roundEven(frame::windowHeight(this));
    SavedWidth = frame::roundEven(frame::windowWidth(this));
    sizing_ = false;
}

void Fintro::paintEvent(QPaintEvent *event)
{
    QDialog::paintEvent(event);
    // A raised border: light on the top and left, dark on the bottom and right.
    QPainter p(this);
    const int w = width() - 1;
    const int h = height() - 1;
    p.setPen(QPen(Qt::white, 2));
    p.drawLine(0, 0, w, 0);
    p.drawLine(1, 1, 1, h);
    p.setPen(QPen(Qt::darkGray, 1));
    p.drawLine(1, h, w, h);
    p.drawLine(w - 1, 2, w - 1, h);
    p.drawLine(w, 0, w, h);
}

// One timer serves both halves of the start: FirstTick stays true until the data file step is
// over. A tick that arrives after the window was closed does nothing.
void Fintro::Timer1_Timer()
{
    if (closed_) return;
    if (FirstTick)
        firstTick();
    else
        secondTick();
}

void Fintro::Timer2_Timer()
{
    if (!Timer2->isActive()) return;
    if (pgbCharg->value() < 100) {
        pgbCharg->setValue(pgbCharg->value() + 2);
    } else {
        pgbCharg->setValue(100);
        Timer2->stop();
    }
}

void Fintro::Timer3_Timer()
{
    if (closed_) return;
    // From 255 in steps of 5 every 50 ms, the fade takes 51 ticks, about 2.55 seconds. At 0 the
    // dialog is accepted, which leads to done.
    if (Alpha != 0) Alpha = qint16(Alpha - 5);
    SetTrans(Alpha);
    if (Alpha <= 0) accept();
}

void Fintro::SetTrans(qint16 alpha)
{
    if (alpha <= 0) return;
    setWindowOpacity(qMin<int>(alpha, 255) / 255.0);
}

void Fintro::firstTick()
{
    // The timer stands still while the data file is opened: that can take longer than its 100 ms,
    // and a message box keeps events running, so another tick would start the step again.
    Timer1->stop();
    MsgTitle.clear();
    if (CheckAdoInstalled().left(3).toLower() == QLatin1String("not")) {
        MsgTitle = QStringLiteral("MDAC");
        ShowMsg(text("1306mes") + kCrLf + text("1308mes"), msg::Critical);
        EndProgram(1);
        return;
    }
    IntroOpenBase();
    // Set even when no data file was opened; secondTick requires it before it shows Fmirl11.
    DataStepDone = true;
    FirstTick = false;
    // The window may have been closed during the data step; its timers must then not be started
    // again.
    if (closed_) return;
    Timer1->setInterval(2500);
    Timer1->start();
    pgbCharg->setVisible(true);
    Timer2->start();
}

void Fintro::IntroOpenBase()
{
    ChooseSavedDataFile();
    mainwin::Ouvrir_Base();
    if (!db::BaseOpen) return;
    EditBgColor = SettingGet(QStringLiteral("EditBGC"), QStringLiteral("12648447"));
    RapSauvText = SettingGet(QStringLiteral("RapSauv"), QStringLiteral("OUI")).left(3);
    BackupPath = SettingGet(QStringLiteral("Backup"), QString());
    BackupSPath = SettingGet(QStringLiteral("BackupS"), QString());
}

// Turns an exception of one step into a message and lets the caller go on with the next step.
// Exceptions not derived from std::exception pass through.
void Fintro::stepStatement(const std::function<void()> &statement)
{
    try {
        statement();
    } catch (const std::exception &) {
        stepError();
    }
}

// Setting RemoteVersion to the running version makes the later test for a newer one fail, so no
// program update is offered after an error.
void Fintro::stepError()
{
    MsgTitle = QStringLiteral("Internet");
    ShowMsg(text("0846mes", QStringLiteral("Erreur, vérifiez votre connexion internet.")) + kCrLf + step_,
            msg::Critical);
    RemoteVersion = VersionText;
    InternetOn = false;
}

// Returns an empty text when the fetch throws, after stepError has shown its message and switched
// InternetOn off.
QString Fintro::fetchForStep(const QString &fileName)
{
    QString answer;
    stepStatement([&] { answer = update::InetGetUpdate(*Inet1, fileName); });
    return answer;
}

void Fintro::secondTick()
{
    Timer1->stop();
    MsgTitle.clear();
    InternetOn = true;

    step_ = QStringLiteral("Versions");
    QString answer;
    versionsStep(&answer);

    step_ = QStringLiteral("NewVers");
    stepStatement([&] { RemoteVersion = ParseRemoteVersion(answer); });
    QApplication::processEvents();

    step_ = QStringLiteral("InfoBulles");
    stepStatement([] {
        InfoBullesOn = SettingGet(QStringLiteral("InfoBulles"), QStringLiteral("1")) == QLatin1String("1");
        // Balloon tips need both settings: with InfoBulles off, TTBalloon is not even read.
        TTBalloonOn =
            InfoBullesOn && SettingGet(QStringLiteral("TTBalloon"), QString()) == QLatin1String("1");
    });

    step_ = QStringLiteral("MajAuto");
    stepStatement(
        [] { MajAutoOn = SettingGet(QStringLiteral("MajAuto"), QStringLiteral("1")) == QLatin1String("1"); });

    if (InternetOn) {
        step_ = QStringLiteral("Maj Mirl");
        if (RemoteVersion > VersionText && MajAutoOn && InternetOn) {
            HelpCtx = 1300;
            stepStatement([] { mainwin::showWindow(QStringLiteral("FDwld01")); });
        }
        if (closed_) return;
        step_ = QStringLiteral("Maj Lang");
        languageStep();
        if (closed_) return;
        step_ = QStringLiteral("Maj Help");
        helpStep();
    }
    if (closed_) return;

    ProcessorIds = GetCpuId();

    step_ = QStringLiteral("410boo");
    // Fmirl11 opens when the data step is over, the text Lang0410boo reads as true and the setting
    // MLang is "0", which is also its default. A text that is no truth value counts as false.
    if (DataStepDone &&
        TruthValue(ResString(QStringLiteral("Lang0410boo"), QStringLiteral("0"))).value_or(false) &&
        SettingGet(QStringLiteral("MLang"), QStringLiteral("0")) == QLatin1String("0")) {
        QApplication::beep();
        mainwin::showWindow(QStringLiteral("Fmirl11"));
    }
    if (closed_) return;

    Timer3->setInterval(50);
    Alpha = 255;
    SetTrans(255);
    Timer3->start();
}

void Fintro::versionsStep(QString *answer)
{
    // Without an update site the program works as when the site does not answer, but
    // says nothing: nothing was asked of the network.
    if (UpdateSiteBase.trimmed().isEmpty()) {
        *answer = VersionText;
        InternetOn = false;
        return;
    }
    *answer = AnswerText(fetchForStep(QStringLiteral("mirl.ver")));
    // An answer of more than 10 characters, such as a page of text, counts as no connection, like
    // an empty one. The running version then stands in as the answer, so no program update
    // follows.
    if (answer->isEmpty() || answer->size() > 10) {
        MsgTitle = QStringLiteral("Internet");
        ShowMsg(
            text("0846mes", QStringLiteral("Erreur, vérifiez votre connexion internet.")) + kCrLf +
                text("0620mes",
                     QStringLiteral("Sans connexion, certaines fonctionnalités ne seront pas disponibles.")),
            msg::Critical, text("2276tit", QStringLiteral("Connexion Internet non valide")));
        *answer = VersionText;
        InternetOn = false;
    }
}

void Fintro::languageStep()
{
    if (!FileExists(AppDir + LangName + QStringLiteral(".lang"))) {
        MsgTitle = QStringLiteral("Language File");
        ShowMsg(QStringLiteral("Language file missing."), msg::Critical, QStringLiteral("Error"));
        LangFileMissing = true;
    }
    // A missing language file is checked for on the site even when automatic updates are off.
    if ((MajAutoOn || LangFileMissing) && InternetOn) {
        stepStatement([this] {
            CheckLanguageFile([this](const QString &name) { return fetchForStep(name); },
                              LangCheckRules{QStringLiteral("Fintro"), false, false});
        });
        // InternetOn is tested again because a failed fetch in the check above switches it off.
        if (InternetOn && !QFileInfo(AppDir + QStringLiteral("Images")).isDir()) {
            step_ = QStringLiteral("Images");
            stepStatement([this] { offerBackgrounds(); });
        }
    } else if (LangFileMissing && !InternetOn) {
        // secondTick has tested InternetOn before this call, but a failure while showing the
        // update window can have switched it off since.
        MsgTitle = QStringLiteral("Internet");
        if (LangName == QLatin1String("French"))
            ShowMsg(QStringLiteral("Internet est obligatoire pour restaurer le fichier Langue."),
                    msg::Critical, QStringLiteral("Erreur fatale"));
        else
            ShowMsg(QStringLiteral("Internet needed to download language file."), msg::Critical,
                    QStringLiteral("Fatal Error"));
        // Set before the program is ended, so that secondTick and the ticks of Timer1 and Timer3
        // go no further and done saves no place for this window.
        closed_ = true;
        EndProgram(1);
    }
}

void Fintro::offerBackgrounds()
{
    MsgTitle = text("2706mes");
    const QString question =
        text("2706mes", QStringLiteral("Fonds d'écrans")) + kCrLf + kCrLf +
        text("2708mes", QStringLiteral("Pour utiliser complètement les possibilités des images de fond")) +
        kCrLf +
        text("2710mes",
             QStringLiteral("de certains écrans, vous devez télécharger et installer le répertoire")) +
        kCrLf + text("2712mes", QStringLiteral("des images.")) + kCrLf + kCrLf +
        text("2714mes", QStringLiteral("Voulez-vous le faire?"));
    if (ShowMsg(question, msg::Question + msg::YesNo, ApplicationTitle()) != msg::IdYes) return;
    // The user's browser fetches the archive; the program neither waits for it nor opens it.
    const QUrl archive(UpdateSiteBase.trimmed() + QStringLiteral("fonds.zip"));
    if (update::AddressAllowed(archive)) OpenUrl(archive);
}

void Fintro::helpStep()
{
    // The setting reads the other way round: "1", also the default, means that the help file is
    // not checked.
    HelpCheckOn = SettingGet(QStringLiteral("QHelp"), QStringLiteral("1")) != QLatin1String("1");
    if (!MajAutoOn || !HelpCheckOn) return;
    HelpFileStamp = FileStamp(HelpFilePathOfCode(LangCode));
    // Errors are swallowed here, unlike in fetchForStep: a failure gives no message and leaves
    // InternetOn as it was, and remote stays empty.
    QString remote;
    IgnoreErrors(
        [&] { remote = update::InetGetUpdate(*Inet1, ResString(QStringLiteral("Lang2684fic"), QString())); });
    if (HelpStampNewer(remote, HelpFileStamp, true) && AskHelpUpdate(QStringLiteral("Fintro")))
        DownloadHelpFile();
}

void Fintro::done(int result)
{
    // The saving and stopping run once; a second call goes straight to QDialog::done.
    if (!closed_) {
        closed_ = true;
        Timer1->stop();
        Timer3->stop();
        // A minimized or maximized window keeps the place saved before, as its current position is
        // not the normal one.
        if (!isMinimized() && !isMaximized()) {
            SavedTop = twips(y());
            SavedLeft = twips(x());
        }
        SavedWidth = twips(width());
        SavedHeight = twips(height());
        IgnoreErrors([this] {
            SettingSave(QStringLiteral("FintroTop"), QString::number(SavedTop));
            SettingSave(QStringLiteral("FintroW"), QString::number(SavedWidth));
            SettingSave(QStringLiteral("FintroH"), QString::number(SavedHeight));
            SettingSave(QStringLiteral("FintroLeft"), QString::number(SavedLeft));
            SettingSave(QStringLiteral("FintroSR"), QString::number(Zoom));
            SettingRequery();
        });
        Timer2->stop();
        Inet1->cancel();
        frame::SizingOn = false;
        frame::ResizeOn = false;
    }
    QDialog::done(result);
}

} // namespace core
