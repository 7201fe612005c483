/*
 * Offers dated copies of the open data file and of the settings database, and edits the reminder
 * flag. The constructor proposes a target path for each part, the tick boxes switch the parts on
 * and off, and the browse buttons replace a path. Save runs savePart for the ticked parts, data
 * first, and stops at the first one that fails, which leaves the window open. The outcome leaves
 * through globals: db::DataDirty becomes "0" after the copies or "a" on Cancel, and
 * core::RapSauvText holds the reminder.
 */
#include "windows/backup/backup_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/settings.h"
#include "data/core/startup_state.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/connection.h"
#include "ui/frame/frame.h"
#include "ui/frame/window_helpers.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/backup/backup_windows.h"

#include <QDateTime>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace backup {

namespace {

// Serves as both the object name and the prefix of the text keys: "0300lab" is looked up as
// "FmirlC0300lab".
const QString kName = QStringLiteral("FmirlC");

QString text(const char *key)
{
    return windowText(kName, key);
}

} // namespace

FmirlC::FmirlC(QWidget *parent)
    : PathPartsWindow(kName, QStringLiteral("C"), 1042, 5190, 2.7721518987341773, parent)
{
    imgChkRap = placedText(this, "imgChkRap", 300, 2610, 240, 240);
    lblChkRap = placedText(this, "lblChkRap", 600, 2580, 10500, 300);
    // Has to come before the reminder's tick box, because placeFoot creates the two picture
    // labels, imgCheck and imgUCheck, that the box takes its pictures from.
    btnSave = placeFoot("btnSave", 3120, 3600);
    chkRap_ = new TickBox(frame_, imgChkRap, lblChkRap, imgCheck, imgUCheck);
    chkRap_->onToggle = [this] { UpdateReminderFlag(); };

    setTexts();
    chkBdd_->setTicked(true);
    chkSys_->setTicked(true);
    chkRap_->setTicked(true);
    if (!db::DbName.trimmed().isEmpty()) {
        // One moment serves both names, so the two files proposed together carry the same date.
        const QDateTime now = QDateTime::currentDateTime();
        txtBdd->setText(
            backupFileName(nextBackupFolder(core::SettingGet(QStringLiteral("Backup"), QString())),
                           QStringLiteral(".MBK"), now));
        txtSys->setText(
            backupFileName(nextBackupFolder(core::SettingGet(QStringLiteral("BackupS"), QString())),
                           QStringLiteral(".PRM"), now));
        txtBdd->selectAll();
        txtSys->selectAll();
        btnSave->setEnabled(true);
    } else {
        btnSave->setEnabled(false);
    }
    // Runs after the boxes were ticked and filled, so that it has the last word. Clearing a box
    // from code does not call partToggled, so Save keeps its state and the settings can still be
    // saved alone.
    if (!mayBackUpDataFile()) closePart(true);
    chkRap_->setTicked(core::RapSauvText == QLatin1String("OUI"));

    connect(btnParcBdd, &QPushButton::clicked, this, [this] { chooseFolder(true); });
    connect(btnParcSys, &QPushButton::clicked, this, [this] { chooseFolder(false); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    // The answer is set before reject(), so the opener finds "a" once the dialog has closed. The
    // reminder is kept even when the backup is given up.
    connect(btnAnnuler, &QPushButton::clicked, this, [this] {
        UpdateReminderFlag();
        db::DataDirty = QStringLiteral("a");
        reject();
    });

    frame_->setTitleLists({lblChkBdd, lblChkSys, lblChkRap, lblFormName});
    frame_->forwardMouseFrom({lblFormName, lblTitre, imgKDV});
    frame_->load();
    setTips();
}

// Escape goes through the Cancel button because QDialog's own handling would only reject the
// dialog, without setting the answer to "a".
void FmirlC::keyPressEvent(QKeyEvent *event)
{
    if (!pressCancelOnEscape(event, btnAnnuler)) QDialog::keyPressEvent(event);
}

void FmirlC::setTexts()
{
    setPartTexts({.title = "2246lab", .data = "2250lab", .settings = "1386lab", .action = "0008btn"});
    lblChkRap->setText(u' ' + text("0300lab"));
}

// The switch for tips is read once, while the window is built; changing it later does not affect a
// window already open.
void FmirlC::setTips()
{
    if (!core::InfoBullesOn) return;
    lblChkRap->setToolTip(text("0994tip"));
    imgChkRap->setToolTip(text("0994tip"));
    setPartTips({.tick = "2238tip",
                 .action = "0998tip",
                 .actionTitle = "3272ttt",
                 .browseSettings = "2236tip",
                 .browseData = "0996tip",
                 .pathSettings = "0992tip",
                 .pathData = "0992tip"});
}

// Save stays within reach while at least one part is ticked: clearing the data part alone leaves
// it enabled, clearing the settings part as well disables it.
void FmirlC::partToggled(bool data)
{
    const bool on = tickBox(data)->ticked();
    enablePart(data, on);
    if (on)
        btnSave->setEnabled(true);
    else if (!tickBox(!data)->ticked())
        btnSave->setEnabled(false);
}

void FmirlC::chooseFolder(bool data)
{
    core::Handle(kName, data ? QStringLiteral("btnParcBdd_Click") : QStringLiteral("btnParcSys_Click"), [&] {
        const QString title =
            data ? core::ResString(QStringLiteral("FmirlC2250lab"), QStringLiteral("Sauvegarde des Données"))
                 : core::ResString(QStringLiteral("FmirlC1386lab"),
                                   QStringLiteral("Sauvegarde de la Configuration"));
        // Comes back empty when no folder was chosen, and the path box then keeps what it had.
        const QString target = backupInChosenFolder(frame::BrowseForFolder(title, this),
                                                    data ? QStringLiteral(".MBK") : QStringLiteral(".PRM"));
        if (!target.isEmpty()) pathBox(data)->setText(target);
    });
}

// Checks the folder, makes way for the file, copies it and only then remembers the path. Each
// refusal returns false before anything is stored, so the remembered path is that of a copy that
// succeeded.
bool FmirlC::savePart(bool data)
{
    const QString target = pathBox(data)->text().trimmed();
    // Keeps the text up to and including the last slash: "D:/sav/x.MBK" gives "D:/sav/". Without a
    // slash lastIndexOf gives -1, the folder is empty, and the current directory is tested
    // instead.
    const QString folder = target.left(target.lastIndexOf(u'/') + 1);
    const QString heading = data ? QStringLiteral("Save ") + db::DbName : QStringLiteral("Save SYST.MDA");
    if (!QFileInfo(folder.isEmpty() ? QStringLiteral(".") : folder).isDir()) {
        core::MsgTitle = heading;
        core::ShowMsg(text("0968mes"), core::msg::Critical, core::AppTitle);
        return false;
    }
    // CopyFile needs a target that does not exist, so an older file of that name is removed here,
    // after the user agreed.
    if (!clearBackupTarget(kName, target, data ? text("1232mes") : text("0304mes"), heading, true))
        return false;
    CopyVariant variant{kName, true, QStringLiteral("Save"), QStringLiteral("Save"),
                        data ? CopyKind::DataFile : CopyKind::Settings};
    if (CopyFile(this, pgbCopy, variant, data ? db::DbPath : db::SystPath, target) != 0) return false;
    // Stored as the full file path, from which the constructor works out the proposed folder the
    // next time.
    core::SettingSave(data ? QStringLiteral("Backup") : QStringLiteral("BackupS"), target);
    (data ? core::BackupPath : core::BackupSPath) = target;
    return true;
}

void FmirlC::btnSave_Click()
{
    core::Handle(kName, QStringLiteral("btnSave_Click"), [this] {
        core::MsgTitle.clear();
        // A settings copy that stops does not undo a data copy already made: that file and its
        // remembered path stay, and db::DataDirty is left as it was.
        if (chkBdd_->ticked() && !savePart(true)) return;
        if (chkSys_->ticked() && !savePart(false)) return;
        UpdateReminderFlag();
        db::DataDirty = QStringLiteral("0");
        accept();
    });
}

// Also runs at each click on the reminder box, so the flag follows the box at once and does not
// wait for Save or Cancel. A value other than "OUI" shows as unticked when the window opens.
void FmirlC::UpdateReminderFlag()
{
    core::RapSauvText = chkRap_->ticked() ? QStringLiteral("OUI") : QStringLiteral("NON");
}

} // namespace backup
