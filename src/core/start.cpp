/*
 * Brings the program from launch to its main window, with the helpers this needs for language,
 * version text, options and the single running copy. StartProcedure runs in a fixed order: program
 * folder, settings database, language and login, the check for another copy, then the data file
 * and the window. Results are left in program-wide values that later steps and other windows read.
 * A failure in the folder or the database ends the start with an exit code, while errors in steps
 * such as the background picture or the data file are ignored.
 */
#include "core/start.h"

#include "core/app_paths.h"
#include "core/errors.h"
#include "core/globals.h"
#include "core/message_box.h"
#include "core/settings.h"
#include "core/single_instance.h"
#include "core/texts.h"
#include "db/connection.h"
#include "db/open_data_file.h"
#include "db/stamp.h"
#include "frame/monitors.h"
#include "frame/table_walks.h"
#include "main/login_window.h"
#include "main/main_window.h"
#include "stock/stock_list_state.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QLocale>
#include <QSettings>
#include <QSqlDatabase>
#include <QTimer>

#include <cstdio>

namespace core {

namespace {

// A row matches an id whose low ten bits equal primary and whose next six bits lie from firstSub
// to lastSub, both included.
struct LangEntry
{
    int primary;
    int firstSub;
    int lastSub;
    const char *name;
};

// Number 26 stands twice and is told apart by sublanguage: 1024 + 26 = 1050 is Croatian, 2048 + 26
// = 2074 is Serbian. Ranges of one primary number must not overlap, as the first match wins.
// StartProcedure also builds the language file's name from these names.
const LangEntry kLanguages[] = {
    {1, 1, 16, "Araabic"},   {4, 1, 4, "Chinese"},     {7, 1, 5, "German"},      {9, 1, 11, "English"},
    {10, 1, 19, "Spanish"},  {12, 1, 5, "French"},     {16, 1, 2, "Italian"},    {18, 1, 2, "Korean"},
    {19, 1, 2, "Dutch"},     {20, 1, 2, "Norwegian"},  {22, 1, 2, "Portuguese"}, {29, 1, 2, "Swedish"},
    {26, 1, 1, "Croatian"},  {26, 2, 3, "Serbian"},    {2, 1, 1, "Bulgarian"},   {3, 1, 1, "Catalan"},
    {5, 1, 1, "Czech"},      {6, 1, 1, "Danish"},      {8, 1, 1, "Greek"},       {11, 1, 1, "Finnish"},
    {13, 1, 1, "Hebrew"},    {14, 1, 1, "Hungarian"},  {15, 1, 1, "Icelandic"},  {17, 1, 1, "Japanese"},
    {21, 1, 1, "Polish"},    {24, 1, 1, "Romanian"},   {25, 1, 1, "Russian"},    {27, 1, 1, "Slovak"},
    {28, 1, 1, "Albanian"},  {30, 1, 1, "Thai"},       {31, 1, 1, "Turkish"},    {33, 1, 1, "Indonesian"},
    {34, 1, 1, "Ukrainian"}, {35, 1, 1, "Belarusian"}, {36, 1, 1, "Slovenian"},  {37, 1, 1, "Estonian"},
    {38, 1, 1, "Latvian"},   {39, 1, 1, "Lithuanian"}, {41, 1, 1, "Farsi"},      {42, 1, 1, "Vietnamese"},
    {45, 1, 1, "Basque"},    {54, 1, 1, "Afrikaans"},  {56, 1, 1, "Faeroese"},
};

// Primary language numbers of the locale languages.
int primaryOf(QLocale::Language l)
{
    switch (l) {
    case QLocale::C:
        return 9; // the POSIX locale reads as English
    case QLocale::Arabic:
        return 1;
    case QLocale::Bulgarian:
        return 2;
    case QLocale::Catalan:
        return 3;
    case QLocale::Chinese:
        return 4;
    case QLocale::Czech:
        return 5;
    case QLocale::Danish:
        return 6;
    case QLocale::German:
        return 7;
    case QLocale::Greek:
        return 8;
    case QLocale::English:
        return 9;
    case QLocale::Spanish:
        return 10;
    case QLocale::Finnish:
        return 11;
    case QLocale::French:
        return 12;
    case QLocale::Hebrew:
        return 13;
    case QLocale::Hungarian:
        return 14;
    case QLocale::Icelandic:
        return 15;
    case QLocale::Italian:
        return 16;
    case QLocale::Japanese:
        return 17;
    case QLocale::Korean:
        return 18;
    case QLocale::Dutch:
        return 19;
    case QLocale::NorwegianBokmal:
        return 20;
    case QLocale::Polish:
        return 21;
    case QLocale::Portuguese:
        return 22;
    case QLocale::Romanian:
        return 24;
    case QLocale::Russian:
        return 25;
    case QLocale::Croatian:
        return 26;
    case QLocale::Slovak:
        return 27;
    case QLocale::Albanian:
        return 28;
    case QLocale::Swedish:
        return 29;
    case QLocale::Thai:
        return 30;
    case QLocale::Turkish:
        return 31;
    case QLocale::Indonesian:
        return 33;
    case QLocale::Ukrainian:
        return 34;
    case QLocale::Belarusian:
        return 35;
    case QLocale::Slovenian:
        return 36;
    case QLocale::Estonian:
        return 37;
    case QLocale::Latvian:
        return 38;
    case QLocale::Lithuanian:
        return 39;
    case QLocale::Persian:
        return 41;
    case QLocale::Vietnamese:
        return 42;
    case QLocale::Basque:
        return 45;
    case QLocale::Afrikaans:
        return 54;
    case QLocale::Faroese:
        return 56;
    // UserDefaultLangId passes this 0 on, and LcidToLangName turns it into "Language_Neutral".
    default:
        return 0;
    }
}

// Stores a start-up default: updates the key's rows when it has some, else adds one,
// so that a value written at every start does not pile up rows.
void storeStartValue(const QString &key, const QString &value)
{
    const int changed = db::exec(QStringLiteral("UPDATE Setting SET SetLib = ?, SetMaj = ? WHERE SetCle = ?"),
                                 {value, db::currentStamp(), key});
    if (changed == 0) SettingInsert(key, value);
}

void deleteWorkFiles()
{
    // Each folder has its own IgnoreErrors, so trouble in the first does not keep the second from
    // being cleared. The return leaves only the lambda: the first file that cannot be removed ends
    // that folder's sweep.
    IgnoreErrors([] {
        QDir dir(AppDir);
        // QDir matches name filters without regard to case by default, so files ending in .tmp go
        // too.
        const QStringList tmp = dir.entryList({QStringLiteral("*.TMP")}, QDir::Files);
        for (const QString &f : tmp) {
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
    // Only the flag matters here. An empty text does not count as a number, hence the separate
    // test for it below.
    LangSetting.trimmed().toDouble(&numeric);
    if (LangSetting.trimmed().isEmpty() || numeric) {
        LangSetting = LcidToLangName(UserDefaultLangId());
        storeStartValue(QStringLiteral("Language"), LangSetting);
    } else if (LangSetting == QStringLiteral("Français")) {
        // Swapped for the table's name in memory only; the stored setting keeps the native name,
        // so this is repeated at each start.
        LangSetting = QStringLiteral("French");
    } else if (LangSetting == QLatin1String("Castellano")) {
        LangSetting = QStringLiteral("Spanish");
    }
}

// Made by the first StartProcedure and reused by a later call; qApp is its parent and deletes it.
SingleInstance *g_instance = nullptr;

} // namespace

void raiseMainWindow()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *w : widgets) {
        if (w->objectName() == QLatin1String("Fmirl1")) {
            // raise and activateWindow do not restore a minimised window, so this comes first.
            if (w->isMinimized()) w->showNormal();
            w->raise();
            w->activateWindow();
        }
    }
}

bool SingleCopyRule(SingleInstance &instance)
{
    if (instance.acquire()) return true;
    QString update = SettingGetDirect(QStringLiteral("Update"), QStringLiteral(" "));
    // The registry value is asked only when the setting is blank; either one, when not blank,
    // means that an update is under way.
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
    // The start goes on without the lock and tries again every second. The timer is a child of
    // instance and the connection is tied to it, so the captured reference cannot be used after
    // instance is gone.
    QObject::connect(retry, &QTimer::timeout, &instance, [retry, &instance] {
        if (instance.acquire()) retry->deleteLater();
    });
    retry->start(1000);
    return true;
}

namespace {

void chooseBackground()
{
    IgnoreErrors([] {
        QString value = SettingGetDirect(QStringLiteral("BmpPath"), QString());
        // A blank path, or one whose file is gone, falls back to the picture in Images, and to no
        // picture when that is missing too.
        if (value.trimmed().isEmpty() || !FileExists(fromStoredPath(value))) {
            value = AppDir + QStringLiteral("Images/CHATEAU.JPG");
            if (!FileExists(value)) value.clear();
        } else {
            value = fromStoredPath(value);
        }
        // Assigned last, so an error on the way leaves the empty path that StartProcedure set
        // before.
        MainBmpPath = value;
    });
}

bool flag(const QString &key, const QString &def)
{
    // Only the exact text "1" is on; "0", an empty text or "1 " is off.
    return SettingGet(key, def) == QLatin1String("1");
}

void readOptionFlags()
{
    // "3" is both the fallback and a value that may be stored; either way it is replaced by "1"
    // and saved, which sets FermMenuOn.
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
    // The fallback is the "0" that StartProcedure has put in FmtExpCode. The result is always one
    // character: "12" becomes "1", an empty text a blank.
    const QString fmt = SettingGet(QStringLiteral("FmtExp"), FmtExpCode);
    FmtExpCode = fmt.isEmpty() ? QStringLiteral(" ") : fmt.left(1);
    TitRecOn = flag(QStringLiteral("TitRec"), QStringLiteral("1"));
    PuvPuaMode = flag(QStringLiteral("PuvPua"), QStringLiteral("1")) ? 1 : 0;
}

} // namespace

QString LcidToLangName(qint16 id)
{
    if (id == 0) return QStringLiteral("Language_Neutral");
    if (id == 1024) return QStringLiteral("Default Language");
    // For 1036, 1036 & 1023 = 12 and 1036 >> 10 = 1, which is French. The mask of 63 also drops
    // the sign bits that the shift brings into a negative id.
    const int primary = id & 1023;
    const int sub = (id >> 10) & 63;
    for (const LangEntry &e : kLanguages) {
        if (e.primary == primary && sub >= e.firstSub && sub <= e.lastSub) return QString::fromLatin1(e.name);
    }
    return {};
}

qint16 UserDefaultLangId()
{
    const QLocale loc = QLocale::system();
    const int primary = primaryOf(loc.language());
    // Without this test an unlisted language would come out as 1024, which LcidToLangName reads as
    // "Default Language".
    if (primary == 0) return 0;
    int sub = 1;
    if (loc.language() == QLocale::Serbian) sub = loc.script() == QLocale::CyrillicScript ? 3 : 2;
    return qint16(sub * 1024 + primary);
}

QString DateOrderOfLocale(const QLocale &locale)
{
    // With day 31 and month 12, a leading "12" can only be the month. All else counts as "E", a
    // year-first "1999-12-31" included.
    const QString s = locale.toString(QDate(1999, 12, 31), QLocale::ShortFormat);
    return s.startsWith(QLatin1String("12")) ? QStringLiteral("U") : QStringLiteral("E");
}

QString MakeVersionText(int major, int minor, int revision)
{
    // The widths are minimums, so a revision of 12345 keeps its five digits.
    return QStringLiteral("%1.%2.%3")
        .arg(major, 2, 10, QLatin1Char('0'))
        .arg(minor, 2, 10, QLatin1Char('0'))
        .arg(revision, 4, 10, QLatin1Char('0'));
}

void MakeVersionCaption()
{
    // arg works on the " V%1.%2 " literal alone, so a percent sign in the title text is left as it
    // is.
    AppTitle = ResString(QStringLiteral("MMirl20468tit")) + QStringLiteral(" V%1.%2 ")
                                                                .arg(versionMajor(), 2, 10, QLatin1Char('0'))
                                                                .arg(versionMinor(), 2, 10, QLatin1Char('0'));
}

void UnloadOtherForms()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *w : widgets) {
        // close, unlike a delete, lets a window do its own closing work, as the error window does
        // in reject, or refuse.
        if (w->objectName() != QLatin1String("Fmirl1") && w->isVisible()) w->close();
    }
}

QString CheckAdoInstalled()
{
    // The answer rests on whether Qt offers its SQLite driver.
    return QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")) ? QStringLiteral("Windows")
                                                                      : QStringLiteral("Not installed");
}

void OpenChosenDataFile()
{
    const QString demo = AppDir + QStringLiteral("mirltest.mdb");
    db::DataFilePath = demo;
    db::DbName = QStringLiteral("mirltest.mdb");
    // The demo file is the fallback for FicPath. Ouvrir_Base takes no arguments, so the path has
    // to be in place before the call.
    db::DataFilePath = fromStoredPath(SettingGetDirect(QStringLiteral("FicPath"), demo));
    db::Ouvrir_Base();
}

int StartProcedure()
{
    MsgTitle.clear();
    LangDownloadCount = 0;
    // A current system: the version number decides only which tool-tip styles exist.
    WinVer = 1000;
    SkipFormFonts = QFontDatabase::families().contains(QStringLiteral("JetBrains Mono Medium"));
    // Must come before the layout, the sweep of work files and the language file's path, which all
    // use AppDir.
    AppDir = defaultAppDir();
    MakerFolder = false;
    if (!LayOutInstalledFiles()) {
        std::fprintf(stderr, "mirl: cannot lay out the program folder %s\n", qPrintable(AppDir));
        return 1;
    }
    deleteWorkFiles();
    frame::EnumMonitors();
    frame::registerTableWalks();

    db::UserRights = QStringLiteral("ALL");
    try {
        // Comes before the first setting is read. No language is chosen yet, so a failure is shown
        // as its bare number and description.
        db::OpenMda();
    } catch (const Error &e) {
        QApplication::beep();
        ShowMsg(QStringLiteral("%1 = %2").arg(e.number()).arg(e.description()), msg::Critical);
        return 1;
    }
    db::LoginOn = SettingGetDirect(QStringLiteral("Login"), QStringLiteral("0")) == QLatin1String("1");
    chooseLanguage();
    LangName = LangSetting;
    LangFile = AppDir + LangSetting + QStringLiteral(".lang");
    // NetLogin asks for the login window through a callback, and an empty callback is skipped, so
    // the window is installed first.
    mainwin::installLoginWindow();
    db::NetLogin();

    QString mailErr = SettingGetDirect(QStringLiteral("MailErr"), QStringLiteral(" "));
    // A blank setting turns the mailing of error reports on and is stored as "1".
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
        // Keeps the start from going on to a second main window should EndProgram come back.
        return 0;
    }
    // Removed only after SingleCopyRule has read it; without it, a copy started by the updater
    // could be turned away as a second one.
    IgnoreErrors([] { SettingDelete(QStringLiteral("Update")); });
    HelpFile = AppDir + ResString(QStringLiteral("Lang0356fic"));
    // The fallback of ten blanks trims to nothing, so a missing or blank version is filled in,
    // while one already stored stays.
    if (SettingGetDirect(QStringLiteral("Version"), QString(10, u' ')).trimmed().isEmpty())
        storeStartValue(QStringLiteral("Version"), VersionText);
    DateOrder = DateOrderOfLocale(QLocale::system());
    LoadSharedTexts();
    MakeVersionCaption();

    // These start values must be set before the steps below, which fill in the data file's path
    // and name and the picture; set later, they would wipe those results.
    stock::resetStockListState();
    db::DataDirty = QStringLiteral("0");
    FmtExpCode = QStringLiteral("0");
    db::DataFilePath.clear();
    db::DbName.clear();
    MainBmpPath.clear();
    db::UserPassword.clear();
    UpdateSiteBase = SettingGetDirect(QStringLiteral("UpdateSite"), QString());

    chooseBackground();
    // An error in opening the data file is ignored, so the main window still appears.
    IgnoreErrors([] {
        if (ShowSplash)
            ShowSplash();
        else
            OpenChosenDataFile();
    });
    readOptionFlags();

    auto *mainWindow = new mainwin::Fmirl1;
    // The window deletes itself on closing, so no pointer is kept; raiseMainWindow finds it by
    // object name.
    mainWindow->setAttribute(Qt::WA_DeleteOnClose);
    QApplication::setQuitOnLastWindowClosed(true);
    mainWindow->show();
    return -1;
}

} // namespace core
