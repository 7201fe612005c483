/*
 * Compares the version of a language file with the update site's answer, asks the user, and passes
 * an accepted download to the download window. The request travels through shared globals: the
 * file name in LangDownloadFile or HelpDownloadFile and the kind in DownloadKind, both set before
 * the window is shown. LangDownloadCount is shared by the counted language offers and the
 * missing-text warning, so together they open that window once until the count is reset. The
 * remaining code words the questions, warns about texts missing from the language file and lists
 * the language files that were kept.
 */
#include "windows/main/language_offers.h"

#include "data/core/callbacks.h"
#include "data/core/globals.h"
#include "data/core/language_files.h"
#include "data/core/messages.h"
#include "data/core/settings.h"
#include "data/core/start.h"
#include "data/core/startup_state.h"
#include "data/core/texts.h"
#include "data/core/update_checks.h"
#include "ui/messages/message_box.h"
#include "windows/table/window_table.h"

namespace core {

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kDownloadWindow = QStringLiteral("FDwld02");

// The title goes through the global MsgTitle, so it is set just before ShowMsg. True for Yes
// alone; any other way out of the box counts as a refusal.
bool askLanguageUpdate(const QString &section, const QString &caption)
{
    MsgTitle = ResString(section + QStringLiteral("2390mes"), QStringLiteral("Language File"));
    return ShowMsg(ResString(section + QStringLiteral("2304mes"), QStringLiteral("An update is available.")) +
                       kCrLf +
                       ResString(section + QStringLiteral("2334mes"),
                                 QStringLiteral("Do you want to perform this update?")),
                   msg::Question + msg::YesNo, caption) == msg::IdYes;
}

// A counted request opens the window when it brings LangDownloadCount to 1: from 0 the window
// shows, from 1 the count becomes 2 and nothing opens. An uncounted request opens it whatever the
// count and leaves the count alone. The globals are filled in both cases.
void downloadLanguageFile(bool counted)
{
    LangDownloadFile = LangSetting.toLower() + QStringLiteral(".lang");
    DownloadKind = QStringLiteral("Lang");
    bool show = true;
    if (counted) {
        ++LangDownloadCount;
        show = LangDownloadCount == 1;
    }
    if (show) mainwin::showWindow(kDownloadWindow);
}

} // namespace

// The length of the answer picks the rule: nine characters or more are a stamp, compared for
// equality with the stored one, and anything shorter is a version number, compared with the number
// inside the language file.
void CheckLanguageFile(const std::function<QString(const QString &)> &fetch, const LangCheckRules &rules)
{
    const qint32 local = ToInt32(ValOf(ResString(QStringLiteral("Lang2388num"), QStringLiteral("0"))));
    // LangCode is resolved from LangSetting first, because the settings key and the name of the
    // fetched file are both built from it.
    LangCode = LangCodeFromLines(LanguageCodeTable(), LangSetting, LangCode);
    const QString key = QStringLiteral("lang") + LangCode;
    const QString answer = AnswerText(fetch(key + QStringLiteral(".ver")));
    if (answer.size() >= 9) {
        // A stamp: the first one seen is kept at once; a new one is offered.
        const QString stored = SettingGetDirect(key, QString());
        // `stored` keeps the value read before this insert, so a first stamp is offered as well. A
        // later stamp is saved only after a Yes, so a declined one still differs at the next check
        // and is offered again.
        if (stored.isEmpty()) SettingInsert(key, answer);
        if (answer != stored && askLanguageUpdate(rules.section, ApplicationTitle())) {
            downloadLanguageFile(rules.countStampOffers);
            SettingSave(key, answer);
            SettingClose();
        }
        return;
    }
    const qint32 remote = ToInt32(ValOf(answer));
    QString caption = ApplicationTitle();
    if (rules.numberCaptionIsAppTitle) {
        MakeVersionCaption();
        caption = AppTitle;
    }
    // A file numbered above the running program is left out. With local 120 and a program at 130,
    // a remote 125 is offered, while 120 and 140 are not.
    if (remote > local && remote <= ProgramVersionNumber() && askLanguageUpdate(rules.section, caption)) {
        downloadLanguageFile(true);
        SettingSave(key, answer);
        SettingClose();
    }
}

// This only asks; after a Yes the caller has to call DownloadHelpFile itself, as FmirlP::helpCheck
// does.
bool AskHelpUpdate(const QString &section)
{
    MsgTitle = ResString(section + QStringLiteral("1300mes"));
    HelpCtx = 1010;
    return ShowMsg(
               ResString(section + QStringLiteral("1300mes"), QStringLiteral("Help File")) + u' ' +
                   ResString(section + QStringLiteral("0308mes"), QStringLiteral("your language")) + kCrLf +
                   kCrLf +
                   ResString(section + QStringLiteral("2304mes"), QStringLiteral("An update is available.")) +
                   kCrLf +
                   ResString(section + QStringLiteral("2334mes"),
                             QStringLiteral("Do you want to perform this update?")),
               msg::Question + msg::YesNo, ApplicationTitle()) == msg::IdYes;
}

void DownloadHelpFile()
{
    // The name comes from the language file in use, so LangFile must already point to the wanted
    // language.
    HelpDownloadFile = ResString(QStringLiteral("Lang0356fic"), QString());
    DownloadKind = QStringLiteral("Help");
    mainwin::showWindow(kDownloadWindow);
}

void MissingTextWarning(const QString &section, const QString &entry)
{
    // This case comes before the quiet test, so a malformed key is reported even after the user
    // has silenced the other warnings.
    if (section.trimmed().isEmpty()) {
        MsgTitle = QStringLiteral("Error");
        ShowMsg(QStringLiteral("ResString: Param Error strForm = \""), msg::Information);
        return;
    }
    // A file that lacks whole sections lacks hundreds of texts: asked once, the user is not
    // asked again after declining the download or not getting it.
    if (MissingTextsQuiet) return;
    MsgTitle = QStringLiteral("Language File");
    const QString text =
        ResString(QStringLiteral("MMirl22336mes"), QStringLiteral("Il manque ")) + entry +
        ResString(QStringLiteral("MMirl22338mes"), QStringLiteral(" dans le fichier LANG.")) +
        QStringLiteral("\r\nForm = ") + section + QStringLiteral(".\r\n") +
        ResString(QStringLiteral("MMirl22340mes"),
                  QStringLiteral("Téléchargez et installez le dernier fichier LANG.")) +
        QStringLiteral("\r\n") +
        ResString(QStringLiteral("MMirl22342mes"),
                  QStringLiteral("Si l'erreur persiste prévenez l'auteur.")) +
        QStringLiteral("\r\n") +
        ResString(QStringLiteral("MMirl22344mes"),
                  QStringLiteral("Vous pouvez aussi modifier le fichier LANG."));
    ShowMsg(text, msg::Information);
    MsgTitle.clear();
    MsgTitle = QStringLiteral("Question");
    if (ShowMsg(QStringLiteral("Download it now?"), msg::YesNo) != msg::IdYes) {
        MissingTextsQuiet = true;
        return;
    }
    DownloadKind = QStringLiteral("Lang");
    LangDownloadFile = LangSetting.toLower() + QStringLiteral(".lang");
    // The count goes up even when no window follows, so a download accepted earlier through a
    // counted offer uses up this one.
    ++LangDownloadCount;
    if (LangDownloadCount < 2) {
        // The flag is lowered before the window opens and read right after the call, so a value
        // left by an earlier download cannot pass for success.
        DownloadDone = false;
        mainwin::showWindow(kDownloadWindow);
        if (!DownloadDone) MissingTextsQuiet = true;
    }
    SettingClose();
}

void installMissingTextWarning()
{
    callbacks::askAboutMissingText = &MissingTextWarning;
}

void TellKeptLanguageFiles()
{
    const QList<KeptLanguageFile> kept = UntoldKeptLanguageFiles();
    if (kept.isEmpty()) return;
    const bool several = kept.size() > 1;
    QString text = ResString(several ? QStringLiteral("MMirl12326mes") : QStringLiteral("MMirl12322mes"));
    for (const KeptLanguageFile &file : kept)
        text += kCrLf + AppDir + file.keptAs;
    MsgTitle = ResString(QStringLiteral("MMirl12320mes"));
    ShowMsg(text + kCrLf +
                ResString(several ? QStringLiteral("MMirl12328mes") : QStringLiteral("MMirl12324mes")),
            msg::Information);
    // Told once the user has closed the message: a start ended while it was open tells again.
    KeptLanguageFilesTold(kept);
}

} // namespace core
