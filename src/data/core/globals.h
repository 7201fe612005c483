#pragma once
// Program-wide values of start-up, settings, texts and errors. They keep the names the
// windows know them by; resetGlobals() gives them their values before the start
// procedure (tests call it between cases).

#include <QString>

namespace core {

// Program folder, always ending with "/".
extern QString AppDir;
// Interface language: the setting's value, the English name, its file and two-letter code.
extern QString LangSetting;
extern QString LangName;
extern QString LangFile;
extern QString LangCode;
// "E": day first, "U": month first.
extern QString DateOrder;

// Version and titles.
extern QString VersionText;
extern QString AppTitle;
inline qint32 HelpCtx = 0;
extern QString HelpFile;
extern QString FormCode;
inline bool DevMode = false;
extern QString WinVersionText;

// Start-up flags.
inline qint32 WinVer = 0;
inline bool SkipFormFonts = false;
inline bool AgrMnuOn = false;
inline bool AgrMnuWanted = false;
inline bool InfoBullesOn = false;
inline bool TTBalloonOn = false;
inline bool InternetOn = false;
inline bool MajAutoOn = false;
inline bool HelpCheckOn = false;
inline bool LangFileMissing = false;
inline bool MakerFolder = false;
inline bool MailErrOn = false;
extern QString UpdateSiteBase;
extern QString MainBmpPath;

// Download hand-over to the download window.
extern QString DownloadKind;
extern QString LangDownloadFile;
extern QString HelpDownloadFile;
inline qint16 LangDownloadCount = 0;
// Set by the download window once it has put the downloaded file in place; cleared by the
// caller before it opens the window.
inline bool DownloadDone = false;
// True once the user has declined, or not got, the language file offered for a missing
// text: the rest of the run warns about no more missing texts.
inline bool MissingTextsQuiet = false;

// Option flags read after the splash window.
inline bool FermMenuOn = false;
inline bool BtnCnsOn = false;
inline bool PlanOn = false;
inline bool CouponOn = false;
inline bool RappelsOn = false;
inline bool MesCnfOn = false;
inline bool AbregeOn = false;
extern QString FmtExpCode;
inline bool TitRecOn = false;
inline qint16 PuvPuaMode = 0;

// What the windows hand to the main window: true when it is to rebuild its menus and
// texts at its next activation (the bottle entry's flag stock::MainRefresh does the same).
inline bool MainReinit = false;
// True while the main window's quit sequence runs.
inline bool Quitting = false;
// What HelpCheckOn was before the options window last ticked its help-file box.
inline bool HelpFileWasOn = false;

// The program's version, from the build.
int versionMajor();
int versionMinor();
int versionRevision();

void resetGlobals();

} // namespace core
