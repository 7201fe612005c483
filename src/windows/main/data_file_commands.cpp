#include "windows/main/data_file_commands.h"

#include "data/core/app_paths.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/db/compaction.h"
#include "data/db/connection.h"
#include "data/db/large_values.h"
#include "data/db/open_all_tables.h"
#include "data/db/open_data_file.h"
#include "data/stock/position_file.h"
#include "ui/controls/file_dialog.h"
#include "ui/frame/frame_flags.h"
#include "ui/frame/numbers.h"
#include "ui/frame/window_geometry.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "windows/main/main_window.h"
#include "windows/main/new_data_file_window.h"
#include "windows/main/users_groups_window.h"
#include "windows/table/window_table.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

namespace mainwin {

namespace {

QString text(const char *key)
{
    return core::ResString(QLatin1String(key));
}

void saveFilePath()
{
    if (!db::DbPath.trimmed().isEmpty())
        core::SettingSave(QStringLiteral("FicPath"), core::toStoredPath(db::DbPath));
}

bool isTemplate(const QString &name)
{
    return name == QLatin1String("BaseFR.Mdb") || name == QLatin1String("BaseSP.Mdb") ||
           name == QLatin1String("BaseEN.Mdb");
}

// The name a new data file is given: ".Mdb" added to a name without any extension; empty
// text for the name of an existing file or one with another extension.
QString newFileName(QString path)
{
    path = path.trimmed();
    if (!QFileInfo(path).fileName().contains(u'.')) path += QStringLiteral(".Mdb");
    if (QFileInfo::exists(path) || path.right(4).toLower() != QLatin1String(".mdb")) return {};
    return path;
}

qint32 setting(const QString &key, double current)
{
    return frame::storedNumber(core::SettingGet(key, QString::number(frame::roundEven(current))));
}

// After another data file was opened: the window at the place and size stored for it.
void restorePlace(Fmirl1 &w)
{
    frame::SizingOn = false;
    w.KeptTop = qMax(0, setting(w.FormName + QStringLiteral("Top"), frame::windowTop(&w)));
    w.KeptLeft = qMax(0, setting(w.FormName + QStringLiteral("Left"), frame::windowLeft(&w)));
    w.KeptWidth = qMax(11955, setting(w.FormName + QStringLiteral("W"), frame::windowWidth(&w)));
    w.KeptHeight = qMax(6705, setting(w.FormName + QStringLiteral("H"), frame::windowHeight(&w)));
    frame::setNormalState(&w);
    frame::setWindowHeight(&w, w.KeptHeight);
    frame::setWindowWidth(&w, w.KeptWidth);
    frame::setWindowLeft(&w, w.KeptLeft);
    frame::setWindowTop(&w, w.KeptTop);
    frame::SizingOn = true;
}

// The folder of the open data file, where the file dialogs start; empty when none is open.
QString dataFileFolder()
{
    if (db::DbPath.isEmpty()) return {};
    return QFileInfo(core::fromStoredPath(db::DbPath)).absolutePath();
}

} // namespace

bool offerBackup()
{
    if (db::DataDirty != QLatin1String("1") || !hasWindow(QStringLiteral("FmirlCQ"))) return true;
    db::DataDirty = QStringLiteral("Q");
    showWindow(QStringLiteral("FmirlCQ"));
    if (db::DataDirty == QLatin1String("A") || db::DataDirty == QLatin1String("a")) {
        db::DataDirty = QStringLiteral("1");
        return false;
    }
    db::DataDirty = QStringLiteral("0");
    return true;
}

void deleteRackWorkFiles()
{
    core::IgnoreErrors([] {
        // The bottle entry's cells, closed when still open, and the rack wizard's layout.
        stock::EntreesFile().discard();
        QFile::remove(db::rngTmpPath());
    });
}

void MFCpte_Click(Fmirl1 &w)
{
    if (!w.entryEnabled(1, 0)) return;
    w.KeepFormPos();
    showWindow(QStringLiteral("FmirlG"));
    core::HelpCtx = 1001;
}

void MFNou_Click(Fmirl1 &w)
{
    if (w.entryEnabled(1, 1)) {
        if (!offerBackup()) return;
        w.HelpContextID = 1210;
        QString path;
        for (;;) {
            const QString chosen = frame::chooseFile(&w, core::AppTitle + u' ' + text("Fmirl10326tit"),
                                                     text("Fmirl10400mes"), true, dataFileFolder());
            if (chosen.isEmpty()) break; // cancelled: the open data file stays as it is
            path = newFileName(chosen);
            if (!path.isEmpty()) break;
            // An existing file is never replaced, nor a file made under another extension.
            QApplication::beep();
        }
        if (!path.isEmpty() && MakeNewDataFile(path)) {
            deleteRackWorkFiles();
            db::DataDirty = QStringLiteral("0");
            db::CaptionFileName = db::DbName.trimmed();
            core::IgnoreErrors([] { db::OpenAllTables(); });
            w.Aff_Fmirl1_Init(w.zoomed());
            MFCpte_Click(w);
            w.Aff_Fmirl1_Init(w.zoomed());
        }
    }
    saveFilePath();
    w.HelpContextID = 1002;
    core::HelpCtx = 1001;
}

void MFOuv_Click(Fmirl1 &w)
{
    const bool enabled = w.entryEnabled(1, 2);
    if (enabled) {
        if (!offerBackup()) return;
        const QString folder = dataFileFolder();
        db::CloseAllTables();
        w.HelpContextID = 1220;
        QString chosen;
        for (;;) {
            chosen = frame::chooseFile(&w, core::AppTitle + u' ' + text("Fmirl10324tit"),
                                       text("Fmirl12702mes"), false, folder);
            // A language template is not opened: the dialog again.
            if (chosen.isEmpty() || !isTemplate(QFileInfo(chosen).fileName())) break;
        }
        if (!chosen.isEmpty()) {
            const QString previous = db::DbPath;
            core::IgnoreErrors([&] {
                core::CurCli = 0;
                db::BaseOpen = false;
                db::DataFilePath = chosen;
                db::DbName = QFileInfo(chosen).fileName();
                Ouvrir_Base();
            });
            core::HelpCtx = 1001;
            if (db::BaseOpen) {
                saveFilePath();
                restorePlace(w);
                if (QFileInfo(db::DbPath) != QFileInfo(previous)) deleteRackWorkFiles();
            }
        }
        core::IgnoreErrors([&w] { w.Aff_Fmirl1_Init(w.zoomed()); });
    }
    w.HelpContextID = 1002;
    core::HelpCtx = 1001;
}

void MMUID_Click(Fmirl1 &w)
{
    if (!w.entryEnabled(5, 0)) return;
    w.KeepFormPos();
    // The user's own password for the rights that read or write, the users and groups for
    // those who manage them.
    UsersAndGroupsEntry();
    w.HelpContextID = 1006;
    core::HelpCtx = 1001;
}

void MMUser_Click(Fmirl1 &w)
{
    core::MsgTitle.clear();
    if (!w.entryEnabled(5, 1)) return;
    w.setHelp(1011);
    // A code that names no rights (a group without access, a blank or unknown code) gives
    // none, never the administrator's.
    const QString &rights = db::UserRights;
    const char *rightsKey = rights == QLatin1String("LEC")   ? "Fmirl11112lab"
                            : rights == QLatin1String("ECR") ? "Fmirl11114lab"
                            : rights == QLatin1String("ADM") || rights == QLatin1String("ALL")
                                ? "Fmirl11116lab"
                                : "Fmirl11118lab";
    core::MsgTitle = text("Fmirl11076mes");
    core::ShowMsg(text("Fmirl11092lab") + QStringLiteral(" : ") + db::UserName + QStringLiteral("\r\n") +
                      text("Fmirl11110lab") + QStringLiteral(" : ") + text(rightsKey),
                  core::msg::OK);
    w.HelpContextID = 1006;
    core::HelpCtx = 1001;
}

void MMChUser_Click(Fmirl1 &w)
{
    if (!w.entryEnabled(5, 2)) return;
    db::CloseBase();
    db::UserName.clear();
    db::OpenMdaLogin();
    Ouvrir_Base();
    w.Aff_Fmirl1_Init(w.zoomed());
    w.InitMainTexts();
    w.Aff_Fmirl1_ToolTips();
    w.HelpContextID = 1006;
    core::HelpCtx = 1001;
}

void Ouvrir_Base()
{
    try {
        // The hourglass while the file opens; a refusal is told under it, the error window
        // and the ending take it away themselves.
        core::WaitCursor busy;
        const db::DataFileChoice choice = db::SettleDataFile();
        if (choice.refusal) core::ShowNotice(*choice.refusal);
        if (choice.open) db::OpenSettledDataFile();
    } catch (const core::Error &) {
        // The opening throws nothing else.
        core::ShowPlacedOrEnding(std::current_exception());
    }
    core::ShowPendingNotices();
}

bool CompactFile(const QString &file, const db::CompactionStep &onStep)
{
    core::Notice done;
    try {
        core::WaitCursor busy;
        done = db::CompacteDB(file, onStep);
    } catch (const core::PlacedError &e) {
        // A data file that another copy of the program holds is left as it was; so is a file
        // whose disk refused the copy or the compacted file (full, read-only).
        if (db::dataFileInUse(e.info().source))
            core::TellDataFileInUse(core::InputKept::No);
        else if (!core::TellFileFault(e.info(), e.place().dataFile, core::FileJob::Compaction))
            core::ShowPlacedError(e);
        return false;
    }
    core::ShowNotice(done);
    return true;
}

void MMCompDB_Click(Fmirl1 &w)
{
    if (!w.entryEnabled(5, 7)) return;
    core::HelpCtx = 1006;
    const QString dataFile = db::DbPath;
    db::CloseBase();
    CompactFile(dataFile);
    CompactFile(core::AppDir + QStringLiteral("Syst.Mda"));
    // A new main connection on the compacted files; the tables reopen at their next use.
    core::Handle(w.FormName, QStringLiteral("MMCompDB_Click"), [&] {
        core::SettingClose();
        db::OpenMda();
        db::DataFilePath = dataFile;
        db::zzInitmirl();
    });
    core::HelpCtx = 1001;
}

} // namespace mainwin
