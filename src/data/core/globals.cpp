/*
 * Defines the program-wide text values, gives the version numbers that the build passes in as
 * macros, and puts the values back to their state before start-up.
 */
#include "data/core/globals.h"

namespace core {

int versionMajor()
{
    return MIRL_VERSION_MAJOR;
}
int versionMinor()
{
    return MIRL_VERSION_MINOR;
}
int versionRevision()
{
    return MIRL_VERSION_PATCH;
}

// Every variable of globals.h is set here; one added there and left out here would carry its value
// from one test case into the next. AppDir becomes empty, so it has no closing "/" until it is set
// again.
void resetGlobals()
{
    AppDir.clear();
    LangSetting.clear();
    LangName.clear();
    LangFile.clear();
    LangCode.clear();
    DateOrder = QStringLiteral("E");
    VersionText.clear();
    AppTitle.clear();
    HelpCtx = 0;
    HelpFile.clear();
    FormCode.clear();
    DevMode = false;
    WinVersionText.clear();
    WinVer = 0;
    SkipFormFonts = false;
    AgrMnuOn = AgrMnuWanted = false;
    InfoBullesOn = TTBalloonOn = InternetOn = MajAutoOn = HelpCheckOn = false;
    LangFileMissing = MakerFolder = MailErrOn = false;
    UpdateSiteBase.clear();
    MainBmpPath.clear();
    DownloadKind.clear();
    LangDownloadFile.clear();
    HelpDownloadFile.clear();
    LangDownloadCount = 0;
    DownloadDone = MissingTextsQuiet = false;
    FermMenuOn = BtnCnsOn = PlanOn = CouponOn = RappelsOn = MesCnfOn = AbregeOn = TitRecOn = false;
    FmtExpCode = QStringLiteral("0");
    PuvPuaMode = 0;
    MainReinit = Quitting = HelpFileWasOn = false;
}

QString AppDir;
QString LangSetting;
QString LangName;
QString LangFile;
QString LangCode;
// The same starting value stands in resetGlobals, and the two must change together.
QString DateOrder = QStringLiteral("E");
QString VersionText;
QString AppTitle;
QString HelpFile;
QString FormCode;
QString WinVersionText;
QString UpdateSiteBase;
QString MainBmpPath;
QString DownloadKind;
QString LangDownloadFile;
QString HelpDownloadFile;
// Starts as "0", not empty, as in resetGlobals.
QString FmtExpCode = QStringLiteral("0");

} // namespace core
