#include "windows/main/start_procedure.h"

#include "data/backup/restore_journal.h"
#include "data/core/app_paths.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/start.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/stamp.h"
#include "data/main/single_instance.h"
#include "data/stock/stock_list_state.h"
#include "data/update/program_versions.h"
#include "ui/backup/program_restart.h"
#include "ui/backup/restore_recovery.h"
#include "ui/frame/monitors.h"
#include "ui/frame/qt_texts.h"
#include "ui/frame/table_walks.h"
#include "ui/frame/window_helpers.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/update/unzip_questions.h"
#include "windows/main/data_file_commands.h"
#include "windows/main/language_offers.h"
#include "windows/main/login_window.h"
#include "windows/main/main_window.h"
#include "windows/main/splash_window.h"
#include "windows/main/window_openers.h"
#include "windows/table/window_table.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace core {

namespace {

void storeStartValue(const QString &key, const QString &value)
{
    const int changed = db::exec(QStringLiteral("UPDATE Setting SET SetLib = ?, SetMaj = ? WHERE SetCle = ?"),
                                 {value, db::currentStamp(), key});
    if (changed == 0) SettingInsert(key, value);
}

void deleteWorkFiles()
{
    IgnoreErrors([] {
        QDir dir(AppDir);
        // Names compared as a name filter would, without letter case (no pattern to compile).
        for (const QString &f : dir.entryList(QDir::Files)) {
            if (!f.endsWith(QLatin1String(".TMP"), Qt::CaseInsensitive)) continue;
            if (!QFile::remove(dir.filePath(f))) return;
        }
    });
    IgnoreErrors([] {
        QDir dir(AppDir + QStringLiteral("tmp"));
        const QStringList all = dir.entryList(QDir::Files | QDir::Hidden);
        for (const QString &f : all) {
            if (!QFile::remove(dir.filePath(f))) return;
        }
    });
}

void chooseLanguage()
{
    LangSetting = SettingGetDirect(QStringLiteral("Language"), QString());
    bool numeric = false;
    LangSetting.trimmed().toDouble(&numeric);
    if (LangSetting.trimmed().isEmpty() || numeric) {
        LangSetting = LcidToLangName(UserDefaultLangId());
        storeStartValue(QStringLiteral("Language"), LangSetting);
    } else if (LangSetting == QStringLiteral("Français")) {
        LangSetting = QStringLiteral("French");
    } else if (LangSetting == QLatin1String("Castellano")) {
        LangSetting = QStringLiteral("Spanish");
    }
}

SingleInstance *g_instance = nullptr;

} // namespace

void raiseMainWindow()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *w : widgets) {
        if (w->objectName() == QLatin1String("Fmirl1")) {
            if (w->isMinimized()) w->showNormal();
            w->raise();
            w->activateWindow();
        }
    }
}

namespace {

// The program folder cannot be written: the disk is full or the folder read-only, or
// something else holds a name in it where the program's own goes (`inTheWay`), told as the
// file already there. Without a language file to read (a first start on a full disk lays none
// out) the English texts built into the program say it.
void tellFolderUnwritable(const QString &inTheWay = {})
{
    if (!QFileInfo(LangFile).isFile()) LangFile = QStringLiteral(":/install/English.lang");
    MsgTitle = ResString(QStringLiteral("MMirl10562mes"));
    ShowMsg(
        ResString(QStringLiteral("MMirl12308mes")) + QStringLiteral("\r\n") + AppDir + inTheWay +
            QStringLiteral("\r\n") +
            ResString(inTheWay.isEmpty() ? QStringLiteral("MMirl12310mes") : QStringLiteral("MMirl11238mes")),
        msg::Critical);
}

} // namespace

bool SingleCopyRule(SingleInstance &instance)
{
    if (instance.acquire()) return true;
    if (instance.folderUnwritable()) {
        tellFolderUnwritable();
        return false;
    }
    QString update = SettingGetDirect(QStringLiteral("Update"), QStringLiteral(" "));
    if (update.trimmed().isEmpty()) {
        QSettings registry(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Mirl8"));
        update = registry.value(QStringLiteral("Settings/Update"), QStringLiteral(" ")).toString();
    }
    if (update.trimmed().isEmpty()) {
        MsgTitle = ResString(QStringLiteral("MMirl10562mes"));
        ShowMsg(ResString(QStringLiteral("MMirl12306mes")), msg::Critical);
        SingleInstance::activateRunning(AppDir);
        return false;
    }
    // The updater started this copy while the old one is closing: take over its lock.
    auto *retry = new QTimer(&instance);
    QObject::connect(retry, &QTimer::timeout, &instance, [retry, &instance] {
        if (instance.acquire()) retry->deleteLater();
    });
    retry->start(1000);
    return true;
}

namespace {

// The background picture the settings choose; empty when there is none.
QString chosenBackground()
{
    QString value;
    IgnoreErrors([&value] {
        value = SettingGetDirect(QStringLiteral("BmpPath"), QString());
        if (value.trimmed().isEmpty() || !FileExists(fromStoredPath(value))) {
            value = AppDir + QStringLiteral("Images/CHATEAU.JPG");
            if (!FileExists(value)) value.clear();
        } else {
            value = fromStoredPath(value);
        }
    });
    return value;
}

void preloadBackground(const QString &chosen)
{
    mainwin::PreloadBackground(chosen.isEmpty() ? AppDir + QStringLiteral("Images/CHATEAU.JPG") : chosen);
}

bool flag(const QString &key, const QString &def)
{
    return SettingGet(key, def) == QLatin1String("1");
}

void readOptionFlags()
{
    QString ferm = SettingGet(QStringLiteral("FermMenu"), QStringLiteral("3"));
    if (ferm == QLatin1String("3")) {
        SettingSave(QStringLiteral("FermMenu"), QStringLiteral("1"));
        ferm = QStringLiteral("1");
    }
    FermMenuOn = ferm == QLatin1String("1");
    BtnCnsOn = flag(QStringLiteral("BtnCns"), QStringLiteral("1"));
    PlanOn = flag(QStringLiteral("Plan"), QStringLiteral("1"));
    CouponOn = flag(QStringLiteral("Coupon"), QStringLiteral("0"));
    RappelsOn = flag(QStringLiteral("Rappels"), QString());
    MesCnfOn = flag(QStringLiteral("MesCnf"), QStringLiteral("1"));
    AbregeOn = flag(QStringLiteral("Abrégé"), QString());
    const QString fmt = SettingGet(QStringLiteral("FmtExp"), FmtExpCode);
    FmtExpCode = fmt.isEmpty() ? QStringLiteral(" ") : fmt.left(1);
    TitRecOn = flag(QStringLiteral("TitRec"), QStringLiteral("1"));
    PuvPuaMode = flag(QStringLiteral("PuvPua"), QStringLiteral("1")) ? 1 : 0;
}

} // namespace

void UnloadOtherForms()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *w : widgets) {
        if (w->objectName() != QLatin1String("Fmirl1") && w->isVisible()) w->close();
    }
}

namespace {

// Qt spreads the drawing of a large picture or gradient over the threads of the global pool,
// one per core. A window's paint is short: more than two threads cost more to start and to
// feed than they save, and the first paint of the main window waits for them.
QThreadPool *limitedPool()
{
    QThreadPool *pool = QThreadPool::globalInstance();
    pool->setMaxThreadCount(std::min(pool->maxThreadCount(), 2));
    return pool;
}

} // namespace

void StartHelperThreads()
{
    // A thread starts on the processor of the thread that makes it, and shares it until the
    // system moves it elsewhere: made during the start, the pool's threads would take turns
    // with the start for several milliseconds. Made now, they wait; work handed to them later
    // wakes them on a processor that is free. Each first task waits a little for the others,
    // so that each gets a thread of its own.
    struct Arrivals
    {
        std::mutex mutex;
        std::condition_variable all;
        int count = 0;
    };
    QThreadPool *pool = limitedPool();
    const int threads = pool->maxThreadCount();
    const auto arrivals = std::make_shared<Arrivals>();
    for (int i = 0; i < threads; ++i) {
        pool->start([arrivals, threads] {
            std::unique_lock<std::mutex> lock(arrivals->mutex);
            ++arrivals->count;
            arrivals->all.notify_all();
            arrivals->all.wait_for(lock, std::chrono::milliseconds(100),
                                   [&] { return arrivals->count >= threads; });
        });
    }
}

void PrepareApplication()
{
    QApplication::setApplicationName(QStringLiteral("mirl"));
    // The desktop finds the program's menu entry, and with it its icon, by this name; the
    // windows carry the same icon where the desktop does not look it up.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.mirl.mirl"));
    QIcon icon;
    for (const int size : {48, 128, 256})
        icon.addFile(QStringLiteral(":/app/org.mirl.mirl-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);
    QApplication::setQuitOnLastWindowClosed(false);
    // The question the text lookup asks about a text the language file lacks.
    installMissingTextWarning();
    // The questions of an extraction: may a file be replaced, the archive's password.
    update::installUnzipQuestions();
    // The windows the main window's commands open.
    mainwin::installWindowOpeners();
    limitedPool();
}

namespace {

int startUpToMainWindow(bool withSplash)
{
    MsgTitle.clear();
    LangDownloadCount = 0;
    // A current system: the version number decides only which tool-tip styles exist.
    WinVer = 1000;
    frame::StartFormFontCheck();
    // Whichever way the start ends, no thread of it outlives it.
    const auto settleFonts = qScopeGuard([] { frame::SettleFormFontCheck(); });
    AppDir = defaultAppDir();
    MakerFolder = false;
    QString inTheWay;
    if (!LayOutInstalledFiles(&inTheWay)) {
        tellFolderUnwritable(inTheWay);
        return 1;
    }
    // A version chosen among those that updates installed runs in this one's place.
    QString versionMessage;
    const QString chosenProgram = update::ChosenProgram(&versionMessage);
    if (!chosenProgram.isEmpty()) {
        const QStringList arguments = QCoreApplication::arguments().mid(1);
        if (backup::StartProgramHook)
            backup::StartProgramHook(chosenProgram, arguments);
        else if (!QProcess::startDetached(chosenProgram, arguments))
            versionMessage = chosenProgram;
        if (versionMessage.isEmpty()) {
            EndProgram(0);
            return 0;
        }
    }
    // A restore stopped between its swaps is finished or undone before the settings open.
    const backup::RestoreRecovery recovery =
        backup::recoverInterruptedRestore(SingleInstance::heldElsewhere(AppDir));
    deleteWorkFiles();
    frame::EnumMonitors();
    frame::registerTableWalks();

    db::UserRights = QStringLiteral("ALL");
    const QString damagedSettings = SetAsideDamagedSettings();
    try {
        db::OpenMda();
        db::LoginOn = SettingGetDirect(QStringLiteral("Login"), QStringLiteral("0")) == QLatin1String("1");
        chooseLanguage();
    } catch (const Error &e) {
        // Settings that can be read but not written are not damaged: the disk is to blame.
        if (db::writeRefusedByDisk(e)) throw;
        QApplication::beep();
        // Settings that cannot be read leave no language to speak: the installed English texts.
        if (LangFile.isEmpty()) LangFile = AppDir + QStringLiteral("English.lang");
        MsgTitle = ResString(QStringLiteral("MMirl10562mes"));
        ShowMsg(ResString(QStringLiteral("MdbMirl0758mes")) + QStringLiteral("\r\n") +
                    ResString(QStringLiteral("MdbMirl0760mes")) + QStringLiteral("\r\n") +
                    ResString(QStringLiteral("MdbMirl0762mes")) + QStringLiteral("\r\n\r\n") +
                    QStringLiteral("%1 = %2").arg(e.number()).arg(e.description()) + QStringLiteral("\r\n") +
                    ResString(QStringLiteral("MdbMirl0802mes")),
                msg::Critical);
        return 1;
    }
    LangName = LangSetting;
    LangFile = AppDir + LangSetting + QStringLiteral(".lang");
    frame::UseQtTextsOfLanguage();
    // The language file and the picture are read beside the rest of the start, from as soon
    // as the settings name them; the picture is taken if the settings still name the same file.
    PreloadTexts(LangFile);
    preloadBackground(chosenBackground());
    if (!versionMessage.isEmpty()) {
        MsgTitle = ResString(QStringLiteral("FmirlS2328tit"));
        ShowMsg(ResString(QStringLiteral("FmirlS7030mes")) + QStringLiteral("\r\n") + versionMessage,
                msg::Exclamation);
    }
    switch (backup::TellRestoreRecovery(recovery)) {
    case backup::RecoveryTold::End:
        return 1;
    case backup::RecoveryTold::StartAgain:
        // The restore given up may have put the settings back: what was read from them is read again.
        return startUpToMainWindow(withSplash);
    case backup::RecoveryTold::GoOn:
        break;
    }
    if (!damagedSettings.isEmpty()) {
        MsgTitle = ResString(QStringLiteral("MdbMirl0764mes"));
        ShowMsg(ResString(QStringLiteral("MdbMirl0766mes")) + QStringLiteral("\r\n") + AppDir +
                    damagedSettings + QStringLiteral("\r\n") + ResString(QStringLiteral("MdbMirl0768mes")),
                msg::Exclamation);
    }
    TellKeptLanguageFiles();
    mainwin::installLoginWindow();
    db::NetLogin();

    QString mailErr = SettingGetDirect(QStringLiteral("MailErr"), QStringLiteral(" "));
    if (mailErr.trimmed().isEmpty()) {
        mailErr = QStringLiteral("1");
        storeStartValue(QStringLiteral("MailErr"), mailErr);
    }
    MailErrOn = mailErr == QLatin1String("1");

    AgrMnuOn = SettingGet(QStringLiteral("AgrMnu"), QString()) == QLatin1String("1");
    AgrMnuWanted = AgrMnuOn;
    VersionText = MakeVersionText(versionMajor(), versionMinor(), versionRevision());

    if (!g_instance) {
        g_instance = new SingleInstance(AppDir, qApp);
        QObject::connect(g_instance, &SingleInstance::activationRequested, qApp, &raiseMainWindow);
    }
    if (!SingleCopyRule(*g_instance)) {
        EndProgram(0);
        return 0;
    }
    IgnoreErrors([] { SettingDelete(QStringLiteral("Update")); });
    HelpFile = HelpFilePath(ResString(QStringLiteral("Lang0356fic")));
    if (SettingGetDirect(QStringLiteral("Version"), QString(10, u' ')).trimmed().isEmpty())
        storeStartValue(QStringLiteral("Version"), VersionText);
    DateOrder = DateOrderOfLocale(QLocale::system());
    LoadSharedTexts();
    MakeVersionCaption();

    stock::resetStockListState();
    db::DataDirty = QStringLiteral("0");
    FmtExpCode = QStringLiteral("0");
    db::DataFilePath.clear();
    db::DbName.clear();
    MainBmpPath.clear();
    db::UserPassword.clear();
    UpdateSiteBase = SettingGetDirect(QStringLiteral("UpdateSite"), QString());

    MainBmpPath = chosenBackground();
    preloadBackground(MainBmpPath);
    IgnoreErrors([withSplash] {
        if (withSplash)
            mainwin::showWindow(QStringLiteral("Fintro"));
        else {
            ChooseSavedDataFile();
            mainwin::Ouvrir_Base();
        }
    });
    readOptionFlags();

    auto *mainWindow = new mainwin::Fmirl1;
    mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    QApplication::setQuitOnLastWindowClosed(true);
    mainWindow->show();
    return -1;
}

} // namespace

int StartProcedure(bool withSplash)
{
    try {
        return startUpToMainWindow(withSplash);
    } catch (const Error &e) {
        // The start reads and writes the settings from its first steps to the main window's
        // load: a disk that refuses those writes ends it with a message that says where, not
        // with the engine's error.
        if (!db::writeRefusedByDisk(e)) throw;
        QApplication::beep();
        if (LangFile.isEmpty()) LangFile = AppDir + QStringLiteral("English.lang");
        tellFolderUnwritable();
        return 1;
    }
}

} // namespace core
