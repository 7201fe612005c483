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

#include <tuple>

namespace backup {

namespace {

const QString kName = QStringLiteral("FmirlC");

QString text(const char *key)
{
    return windowText(kName, key);
}

} // namespace

FmirlC::FmirlC(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    core::FormCode = QStringLiteral("C");
    core::HelpCtx = 1042;
    setWindowTitle(backupCaption());
    resize(core::pxSize(13140, 5190));
    frame_ = new frame::Frame(this, backupFrameSpec(13140, 5190, 2.7721518987341773, 1002));

    lblTitre = headingText(this, 12780);
    const PartControls data = placedPart(this, "imgChkBdd", "lblChkBdd", "txtBdd", "btnParcBdd", 750);
    std::tie(imgChkBdd, lblChkBdd, txtBdd, btnParcBdd) =
        std::tuple(data.image, data.label, data.path, data.browse);
    const PartControls settings = placedPart(this, "imgChkSys", "lblChkSys", "txtSys", "btnParcSys", 1650);
    std::tie(imgChkSys, lblChkSys, txtSys, btnParcSys) =
        std::tuple(settings.image, settings.label, settings.path, settings.browse);
    imgChkRap = placedText(this, "imgChkRap", 300, 2610, 240, 240);
    lblChkRap = placedText(this, "lblChkRap", 600, 2580, 10500, 300);
    imgCheck = placedText(this, "imgCheck", 0, 0, 240, 240);
    imgUCheck = placedText(this, "imgUCheck", 0, 0, 240, 240);
    pgbCopy = copyBar(this, 600, 3120, 12300);
    btnSave = placedButton(this, "btnSave", 6720, 3600, 3000, 495);
    btnAnnuler = placedButton(this, "btnAnnuler", 9900, 3600, 3000, 495);
    btnSave->setDefault(true);
    imgKDV = makerLogoImage(this, 3600);
    lblFormName = placedText(this, "lblFormName", 30, 4440, 2400, 240);

    chkBdd_ = new TickBox(frame_, imgChkBdd, lblChkBdd, imgCheck, imgUCheck);
    chkSys_ = new TickBox(frame_, imgChkSys, lblChkSys, imgCheck, imgUCheck);
    chkRap_ = new TickBox(frame_, imgChkRap, lblChkRap, imgCheck, imgUCheck);
    chkBdd_->onToggle = [this] { boxToggled(true); };
    chkSys_->onToggle = [this] { boxToggled(false); };
    chkRap_->onToggle = [this] { UpdateReminderFlag(); };

    setTexts();
    chkBdd_->setTicked(true);
    chkSys_->setTicked(true);
    chkRap_->setTicked(true);
    if (!db::DbName.trimmed().isEmpty()) {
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
    if (db::UserRights == QLatin1String("ECR") || db::UserRights == QLatin1String("LEC")) {
        chkBdd_->setTicked(false);
        chkBdd_->setEnabled(false);
        txtBdd->setEnabled(false);
        btnParcBdd->setEnabled(false);
    }
    chkRap_->setTicked(core::RapSauvText == QLatin1String("OUI"));

    connect(btnParcBdd, &QPushButton::clicked, this, [this] { chooseFolder(true); });
    connect(btnParcSys, &QPushButton::clicked, this, [this] { chooseFolder(false); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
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

void FmirlC::keyPressEvent(QKeyEvent *event)
{
    if (!pressCancelOnEscape(event, btnAnnuler)) QDialog::keyPressEvent(event);
}

void FmirlC::setTexts()
{
    lblTitre->setText(text("2246lab"));
    lblChkBdd->setText(u' ' + text("2250lab"));
    lblChkSys->setText(u' ' + text("1386lab"));
    lblChkRap->setText(u' ' + text("0300lab"));
    btnParcBdd->setText(text("0520btn"));
    btnParcSys->setText(text("1420btn"));
    btnSave->setText(text("0008btn"));
    btnAnnuler->setText(text("0302btn"));
}

void FmirlC::setTips()
{
    if (!core::InfoBullesOn) return;
    for (QWidget *w : {static_cast<QWidget *>(lblChkBdd), static_cast<QWidget *>(imgChkBdd),
                       static_cast<QWidget *>(lblChkSys), static_cast<QWidget *>(imgChkSys)})
        w->setToolTip(text("2238tip"));
    lblChkRap->setToolTip(text("0994tip"));
    imgChkRap->setToolTip(text("0994tip"));
    frame_->setTip(btnAnnuler, text("1002tip"), text("1414ttt"));
    frame_->setTip(btnSave, text("0998tip"), text("3272ttt"));
    frame_->setTip(btnParcSys, text("2236tip"), text("3262ttt"));
    frame_->setTip(btnParcBdd, text("0996tip"), text("3264ttt"));
    frame_->setTip(txtSys, text("0992tip"), text("3266ttt"));
    frame_->setTip(txtBdd, text("0992tip"), text("3268ttt"));
}

void FmirlC::boxToggled(bool data)
{
    TickBox *box = data ? chkBdd_ : chkSys_;
    TickBox *other = data ? chkSys_ : chkBdd_;
    QLineEdit *path = data ? txtBdd : txtSys;
    QPushButton *browse = data ? btnParcBdd : btnParcSys;
    const bool on = box->ticked();
    path->setEnabled(on);
    browse->setEnabled(on);
    if (on)
        btnSave->setEnabled(true);
    else if (!other->ticked())
        btnSave->setEnabled(false);
}

void FmirlC::chooseFolder(bool data)
{
    core::Handle(kName, data ? QStringLiteral("btnParcBdd_Click") : QStringLiteral("btnParcSys_Click"), [&] {
        const QString title =
            data ? core::ResString(QStringLiteral("FmirlC2250lab"), QStringLiteral("Sauvegarde des Données"))
                 : core::ResString(QStringLiteral("FmirlC1386lab"),
                                   QStringLiteral("Sauvegarde de la Configuration"));
        const QString target = backupInChosenFolder(frame::BrowseForFolder(title, this),
                                                    data ? QStringLiteral(".MBK") : QStringLiteral(".PRM"));
        if (!target.isEmpty()) (data ? txtBdd : txtSys)->setText(target);
    });
}

bool FmirlC::savePart(bool data)
{
    const QString target = (data ? txtBdd : txtSys)->text().trimmed();
    const QString folder = target.left(target.lastIndexOf(u'/') + 1);
    const QString heading = data ? QStringLiteral("Save ") + db::DbName : QStringLiteral("Save SYST.MDA");
    if (!QFileInfo(folder.isEmpty() ? QStringLiteral(".") : folder).isDir()) {
        core::MsgTitle = heading;
        core::ShowMsg(text("0968mes"), core::msg::Critical, core::AppTitle);
        return false;
    }
    if (!clearBackupTarget(kName, target, data ? text("1232mes") : text("0304mes"), heading, true))
        return false;
    CopyVariant variant{kName, true, QStringLiteral("Save"), QStringLiteral("Save"),
                        data ? CopyKind::DataFile : CopyKind::Settings};
    if (CopyFile(this, pgbCopy, variant, data ? db::DbPath : db::SystPath, target) != 0) return false;
    core::SettingSave(data ? QStringLiteral("Backup") : QStringLiteral("BackupS"), target);
    (data ? core::BackupPath : core::BackupSPath) = target;
    return true;
}

void FmirlC::btnSave_Click()
{
    core::Handle(kName, QStringLiteral("btnSave_Click"), [this] {
        core::MsgTitle.clear();
        if (chkBdd_->ticked() && !savePart(true)) return;
        if (chkSys_->ticked() && !savePart(false)) return;
        UpdateReminderFlag();
        db::DataDirty = QStringLiteral("0");
        accept();
    });
}

void FmirlC::UpdateReminderFlag()
{
    core::RapSauvText = chkRap_->ticked() ? QStringLiteral("OUI") : QStringLiteral("NON");
}

} // namespace backup
