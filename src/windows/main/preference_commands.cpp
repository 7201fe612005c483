#include "windows/main/preference_commands.h"

#include "data/core/app_paths.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/start.h"
#include "data/core/startup_state.h"
#include "data/core/texts.h"
#include "data/core/update_checks.h"
#include "data/db/connection.h"
#include "data/db/large_values.h"
#include "data/db/open_data_file.h"
#include "data/db/racks.h"
#include "data/db/stock_records.h"
#include "data/db/user_records.h"
#include "data/main/row_counts.h"
#include "data/racks/rack_work_file.h"
#include "data/stock/entry_state.h"
#include "data/update/inet.h"
#include "ui/controls/file_dialog.h"
#include "ui/frame/qt_texts.h"
#include "ui/messages/message_box.h"
#include "windows/main/language_offers.h"
#include "windows/main/main_window.h"
#include "windows/main/menu_column.h"
#include "windows/table/window_table.h"

#include <QFile>

namespace mainwin {

namespace {

bool mayChangeLogin(const QString &rights)
{
    return rights == QLatin1String("ADM") || rights == QLatin1String("ALL");
}

// True when an account of the data file belongs to a group that manages the users: with
// login on, that account is the one that can always log in and give the others theirs.
bool anAdministratorCanLogIn()
{
    return db::scalar(
               QStringLiteral("SELECT count(*) FROM SysUsr u JOIN SysGrpUsr gu ON gu.Usr_Id = u.Usr_Id "
                              "JOIN SysGrp g ON g.Grp_Id = gu.Grp_Id WHERE g.Perm = 'ADM'"))
               .toInt() > 0;
}

// The stamp of the help file on the update site; "" when it cannot be read.
QString remoteHelpStamp(Fmirl1 &w)
{
    const QString name = core::ResString(QStringLiteral("Lang2684fic"));
    QString answer;
    if (core::IsPlainFileName(name))
        core::IgnoreErrors([&] { answer = update::InetGetUpdate(*w.Inet1, name); });
    return answer;
}

} // namespace

void MFDec_Click(Fmirl1 &w)
{
    if (!w.entryEnabled(1, 3)) return;
    core::IgnoreErrors([&w] {
        const QString chosen =
            frame::chooseFile(&w, core::AppTitle + u' ' + core::SharedText(QStringLiteral("CtxtMn2484tit")),
                              core::ResString(QStringLiteral("CtxtMn0728mes")), false);
        if (!chosen.isEmpty()) core::MainBmpPath = chosen;
        w.showBackground();
        core::SettingSave(QStringLiteral("BmpPath"), core::toStoredPath(core::MainBmpPath));
        core::SettingRequery();
    });
}

void MFNRg_Click(Fmirl1 &w)
{
    core::MsgTitle.clear();
    if (w.entryEnabled(2, 9)) {
        w.KeepFormPos();
        db::RngTmpPath = db::rngTmpPath();
        racks::RngResume = false;
        racks::RngLayoutHeader header = racks::EmptyRngLayoutHeader();
        bool showWizard = true;
        core::IgnoreErrors([&] {
            if (!racks::ReadRngLayoutHeader(db::RngTmpPath, header)) return;
            if (header.Phase != 2 && header.Phase != 3) return;
            // A definition was left unfinished: taken up again, or given up.
            core::MsgTitle = core::ResString(QStringLiteral("MMirl21388tit"));
            if (core::ShowMsg(core::ResString(QStringLiteral("Fmirl12218mes")),
                              core::msg::Question + core::msg::YesNo, core::AppTitle) == core::msg::IdYes) {
                racks::RngResume = true;
                racks::RngLayout = header;
                const bool model = header.Model >= 2 && header.Model <= 4;
                if (header.Phase == 2)
                    showChosenWindow(model ? QStringLiteral("FmirlX1") : QStringLiteral("FmirlX"));
                else
                    showChosenWindow(model ? QStringLiteral("FmirlY1") : QStringLiteral("FmirlY"));
                showWizard = false;
                return;
            }
            QFile::remove(db::RngTmpPath);
        });
        if (!showWizard) return;
        racks::RngLayout = header;
        // Whether it stored the rack, the rack count tells.
        openWindow<bool>(QStringLiteral("FmirlW"));
        if (readRackCount() > 0) {
            w.menus().entry(4, 1).enabled = true;
            w.MnuP0->render();
        }
    }
    w.HelpContextID = 1002;
    core::HelpCtx = 1001;
}

void MFPLng_Click(Fmirl1 &w)
{
    if (!w.entryEnabled(6, 0)) return;
    showChosenWindow(QStringLiteral("FmirlP"));
    frame::UseQtTextsOfLanguage();
    w.HelpContextID = 1002;
    core::HelpCtx = 1001;
    w.InitMainTexts();
    if (db::Client.Cli_Id != 0)
        db::OwnerCaption = core::ResString(QStringLiteral("Fmirl10378lab")).trimmed() +
                           QStringLiteral(" : ") + db::Client.Nom.trimmed() + u' ' +
                           db::Client.Prénom.trimmed() + u' ' + db::Client.Adr1.trimmed();
    core::MakeVersionCaption();
    w.updateCaption();
}

void MFPOpt_Click(Fmirl1 &w)
{
    if (!w.entryEnabled(6, 3)) return;
    w.KeepFormPos();
    const QString rightsBefore = db::UserRights;
    const bool loginBefore = db::LoginOn;
    showChosenWindow(QStringLiteral("FmirlE"));

    // Only a user who may manage the users switches the login; a read-only user gains no
    // rights by switching it off.
    if (db::LoginOn != loginBefore && !mayChangeLogin(rightsBefore)) {
        db::LoginOn = loginBefore;
        core::SettingSave(QStringLiteral("Login"), core::boolSetting(loginBefore));
    } else if (db::LoginOn && !loginBefore && !anAdministratorCanLogIn()) {
        // Nobody could log in: login switched on would lock everyone out of the data file.
        db::LoginOn = false;
        core::SettingSave(QStringLiteral("Login"), core::boolSetting(false));
        core::MsgTitle.clear();
        core::ShowMsg(core::ResString(QStringLiteral("Fmirl13610mes")), core::msg::Exclamation,
                      core::AppTitle);
    }
    if (!db::LoginOn) {
        // The rights looked up again: a local data file without login is the owner's, a
        // shared one keeps the rights of the user logged in.
        const QString before = db::UserRights;
        if (const auto noAccess = db::GetPermissions()) core::ShowNotice(*noAccess);
        if (db::UserRights == QLatin1String("ALL")) db::UserName.clear();
        if (db::UserRights != before) w.Aff_Fmirl1_Init(w.zoomed());
    } else if (db::UserRights == QLatin1String("ALL")) {
        // Nobody logged in: the login window comes back until a user logs in, and looks
        // the user's rights up.
        db::UserName.clear();
        db::NetLogin();
        w.Aff_Fmirl1_Init(w.zoomed());
    }
    if (stock::MainRefresh == QLatin1String("1")) {
        w.Aff_Fmirl1_Init(w.zoomed());
        w.Aff_Fmirl1_ToolTips();
        w.InitMainTexts();
    }
    if (!core::HelpFileWasOn && core::HelpCheckOn && core::MajAutoOn) {
        core::HelpFileStamp = core::FileStamp(core::HelpFile);
        if (core::HelpStampNewer(remoteHelpStamp(w), core::HelpFileStamp, true)) {
            core::MsgTitle = core::ResString(QStringLiteral("Fmirl11300mes")) + u' ' +
                             core::ResString(QStringLiteral("Fmirl10308mes"));
            core::HelpCtx = 1010;
            if (core::ShowMsg(core::ResString(QStringLiteral("Fmirl12304mes")) + QStringLiteral("\r\n") +
                                  core::ResString(QStringLiteral("Fmirl12334mes")),
                              core::msg::Question + core::msg::YesNo, core::AppTitle) == core::msg::IdYes)
                core::DownloadHelpFile();
        }
    }
    w.HelpContextID = 1001;
    core::HelpCtx = 1001;
}

} // namespace mainwin
