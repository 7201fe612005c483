/*
 * Runs the two halves of leaving the program. QuitCheck goes through the rack reminder and then
 * the backup offer, and returns true as soon as one is cancelled; otherwise it saves the settings
 * and sets QuitConfirmed. QuitClosing comes after it: it takes that flag back, drops two helpers
 * of the window, offers the error log by mail, cancels a running transfer and closes the other
 * windows. Saving, mailing, cancelling and closing run under IgnoreErrors, so a failure in one
 * does not stop the quit.
 */
#include "windows/main/quit_sequence.h"

#include "data/core/app_paths.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/hidden_texts.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/core/start.h"
#include "data/core/startup_state.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/report_lines.h"
#include "data/main/row_counts.h"
#include "data/stock/stock_list_state.h"
#include "data/update/inet.h"
#include "ui/frame/form_control_pos.h"
#include "ui/frame/help.h"
#include "ui/frame/tool_tips.h"
#include "ui/frame/window_geometry.h"
#include "ui/messages/message_box.h"
#include "ui/reports/stock_report_query.h"
#include "windows/main/main_window.h"
#include "windows/main/start_procedure.h"
#include "windows/table/window_table.h"

#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <QUrl>

namespace mainwin {

namespace {

QString text(const char *key)
{
    return core::ResString(QLatin1String(key));
}

// Wines not yet placed in racks: the reminder. False when the user cancelled.
bool remindRacks()
{
    // The reminder needs a user with the rights "ALL", an open data file, both switches on and at
    // least one stock line; otherwise the quit goes on unasked.
    if (db::UserRights != QLatin1String("ALL") || !core::RappelsOn || !core::PlanOn || !db::BaseOpen ||
        readStockLineCount() <= 0)
        return true;
    stock::EtatMode = QStringLiteral("7");
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    core::IgnoreErrors([] { reports::rqEtat_Std(4); });
    QGuiApplication::restoreOverrideCursor();
    if (db::EtatCount <= 0) return true;
    core::MsgTitle = text("Fmirl11238mes");
    return core::ShowMsg(QStringLiteral("\r\n") + text("Fmirl11330mes"),
                         core::msg::OKCancel + core::msg::Information,
                         core::AppTitle + u' ' + text("Fmirl11326mes")) != core::msg::IdCancel;
}

// The backup offer when the data changed since the last backup. False when cancelled.
bool offerBackupAtQuit()
{
    if (db::DataDirty != QLatin1String("1") || core::RapSauvText != QLatin1String("OUI") ||
        !hasWindow(QStringLiteral("FmirlCQ")))
        return true;
    // "Q" is set before the backup window opens, and the answer is read from the same variable:
    // "A" or "a" means cancelled. Then "1" is put back, so the next quit offers the backup again.
    db::DataDirty = QStringLiteral("Q");
    showWindow(QStringLiteral("FmirlCQ"));
    if (db::DataDirty == QLatin1String("A") || db::DataDirty == QLatin1String("a")) {
        db::DataDirty = QStringLiteral("1");
        return false;
    }
    return true;
}

void writeSettings(Fmirl1 &w)
{
    // Whether a data file is open is decided before the writes, which may open it.
    const bool baseOpen = db::BaseOpen;
    core::SettingSave(QStringLiteral("FicPath"), core::toStoredPath(db::DbPath));
    core::SettingSave(QStringLiteral("Language"), core::LangSetting);
    core::SettingSave(QStringLiteral("Version"), core::VersionText);
    if (!baseOpen) return;
    core::SettingSave(QStringLiteral("BmpPath"), core::toStoredPath(core::MainBmpPath));
    core::SettingSave(QStringLiteral("RapSauv"), core::RapSauvText);
    core::SettingSave(QStringLiteral("Backup"), core::BackupPath);
    core::SettingSave(QStringLiteral("BackupS"), core::BackupSPath);
    // Padded with zeros to eight digits: 42 is stored as 00000042.
    core::SettingSave(QStringLiteral("Owner"),
                      QStringLiteral("%1").arg(core::CurCli, 8, 10, QLatin1Char('0')));
    core::SettingSave(w.FormName + QStringLiteral("Top"), QString::number(w.KeptTop));
    core::SettingSave(w.FormName + QStringLiteral("W"), QString::number(w.KeptWidth));
    core::SettingSave(w.FormName + QStringLiteral("H"), QString::number(w.KeptHeight));
    core::SettingSave(w.FormName + QStringLiteral("Left"), QString::number(w.KeptLeft));
    // With AgrMnuOn off, the zoom goes back to 6 before it is stored.
    if (!core::AgrMnuOn) w.FormZoom = 6;
    core::SettingSave(w.FormName + QStringLiteral("SR"), QString::number(w.FormZoom));
    core::SettingRequery();
}

// The error log of this run offered by mail; deleted once the user says it was sent.
void mailErrorLog()
{
    QFile log(core::ErrLogPath);
    if (!log.open(QIODevice::ReadOnly | QIODevice::Text)) return;
    QString body;
    QTextStream in(&log);
    while (!in.atEnd())
        body += in.readLine() + QStringLiteral("\r\n");
    body += QStringLiteral("\r\n");
    // The file is closed before the question below, since Windows does not delete a file that is
    // still held open here.
    log.close();
    // The last line break is written already encoded and stays outside UrlEncode, which would
    // encode its percent signs a second time.
    const QString link = QStringLiteral("mailto:") + core::supportMailAddress() +
                         QStringLiteral("?subject=") +
                         core::UrlEncode(core::supportMailSubject() + u' ' + core::VersionText) +
                         QStringLiteral("&body=") + core::UrlEncode(body) + QStringLiteral("%0D%0A");
    if (!core::OpenUrl(QUrl(link, QUrl::TolerantMode))) return;
    core::MsgTitle = text("Fmirl13600mes");
    if (core::ShowMsg(text("Fmirl13602mes"), core::msg::Question + core::msg::YesNo, core::AppTitle) ==
        core::msg::IdYes)
        QFile::remove(core::ErrLogPath);
}

} // namespace

bool QuitCheck(Fmirl1 &w)
{
    core::MsgTitle.clear();
    core::Quitting = true;
    // The backup is not offered when the reminder is cancelled. Quitting goes back to false on
    // either cancel, as the program runs on.
    if (!remindRacks() || !offerBackupAtQuit()) {
        core::Quitting = false;
        return true;
    }
    if (core::InfoBullesOn) {
        core::InfoBullesOn = false;
        w.Aff_Fmirl1_ToolTips();
    }
    // Top and left are taken from the window only in state 0; in another state the values kept
    // earlier are saved.
    if (frame::windowStateCode(&w) == 0) {
        w.KeptTop = frame::roundEven(frame::windowTop(&w));
        w.KeptLeft = frame::roundEven(frame::windowLeft(&w));
    }
    core::IgnoreErrors([&w] { writeSettings(w); });
    w.QuitConfirmed = true;
    return false;
}

void QuitClosing(Fmirl1 &w)
{
    if (w.QuitConfirmed) {
        w.QuitConfirmed = false;
        w.Resizer.reset();
        w.Tips.reset();
    }
    if (core::ErrLogged && core::MailErrOn) core::IgnoreErrors(mailErrorLog);
    core::IgnoreErrors([&w] { w.Inet1->cancel(); });
    core::IgnoreErrors([] { core::UnloadOtherForms(); });
}

} // namespace mainwin
