#include "windows/backup/restore_window.h"

#include "data/backup/restore_journal.h"
#include "data/core/app_paths.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/settings.h"
#include "data/core/startup_state.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/connection.h"
#include "ui/backup/program_restart.h"
#include "ui/controls/file_dialog.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/backup/backup_windows.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <QScopeGuard>
#include <tuple>

#include <utility>

namespace backup {

namespace {

const QString kName = QStringLiteral("FmirlCR");

QString text(const char *key)
{
    return windowText(kName, key);
}

// The newest backup of the program folder by its name: the greatest path of the extension,
// letter case ignored.
QString newestInProgramFolder(const QString &extension)
{
    QStringList names = QDir(core::AppDir).entryList({QStringLiteral("*") + extension}, QDir::Files);
    if (names.isEmpty()) return {};
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return core::AppDir + names.constLast();
}

} // namespace

FmirlCR::FmirlCR(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    core::FormCode = QStringLiteral("CR");
    core::HelpCtx = 1041;
    setWindowTitle(backupCaption());
    resize(core::pxSize(13140, 5820));
    frame_ = new frame::Frame(this, backupFrameSpec(13140, 5820, 2.446927374301676, 1002));

    lblTitre = headingText(this, 12780);
    const PartControls data = placedPart(this, "imgChkBdd", "lblChkBdd", "txtBdd", "btnParcBdd", 750);
    std::tie(imgChkBdd, lblChkBdd, txtBdd, btnParcBdd) =
        std::tuple(data.image, data.label, data.path, data.browse);
    const PartControls settings = placedPart(this, "imgChkSys", "lblChkSys", "txtSys", "btnParcSys", 1650);
    std::tie(imgChkSys, lblChkSys, txtSys, btnParcSys) =
        std::tuple(settings.image, settings.label, settings.path, settings.browse);
    imgCheck = placedText(this, "imgCheck", 0, 0, 240, 240);
    imgUCheck = placedText(this, "imgUCheck", 0, 0, 240, 240);
    pgbCopy = copyBar(this, 600, 2700, 12300);
    btnRestore = placedButton(this, "btnRestore", 6720, 3300, 3000, 495);
    btnAnnuler = placedButton(this, "btnAnnuler", 9900, 3300, 3000, 495);
    btnRestore->setDefault(true);
    imgKDV = makerLogoImage(this, 3300);
    lblFormName = placedText(this, "lblFormName", 30, 5070, 2400, 240);

    chkBdd_ = new TickBox(frame_, imgChkBdd, lblChkBdd, imgCheck, imgUCheck);
    chkSys_ = new TickBox(frame_, imgChkSys, lblChkSys, imgCheck, imgUCheck);
    chkBdd_->onToggle = [this] { boxToggled(true); };
    chkSys_->onToggle = [this] { boxToggled(false); };

    lblTitre->setText(text("2248lab"));
    lblChkBdd->setText(u' ' + text("1478lab"));
    lblChkSys->setText(u' ' + text("1480lab"));
    btnParcBdd->setText(text("0520btn"));
    btnParcSys->setText(text("1420btn"));
    btnRestore->setText(text("1392btn"));
    btnAnnuler->setText(text("0302btn"));

    connect(txtBdd, &QLineEdit::textChanged, this, [this] { pathChanged(true); });
    connect(txtSys, &QLineEdit::textChanged, this, [this] { pathChanged(false); });
    for (bool data : {true, false}) {
        (data ? chkBdd_ : chkSys_)->setTicked(false);
        (data ? txtBdd : txtSys)->setEnabled(false);
        (data ? btnParcBdd : btnParcSys)->setEnabled(false);
    }
    btnRestore->setEnabled(false);
    propose(true);
    propose(false);
    txtBdd->selectAll();
    btnRestore->setEnabled(true);
    // The settings hold the users and the update site: both parts are for the users who
    // administer the program.
    if (db::UserRights != QLatin1String("ALL") && db::UserRights != QLatin1String("ADM")) {
        for (bool data : {true, false}) {
            (data ? chkBdd_ : chkSys_)->setTicked(false);
            (data ? chkBdd_ : chkSys_)->setEnabled(false);
            (data ? txtBdd : txtSys)->setEnabled(false);
            (data ? btnParcBdd : btnParcSys)->setEnabled(false);
        }
    }
    if (!chkBdd_->ticked() && !chkSys_->ticked()) btnRestore->setEnabled(false);

    connect(btnParcBdd, &QPushButton::clicked, this, [this] { browse(true); });
    connect(btnParcSys, &QPushButton::clicked, this, [this] { browse(false); });
    connect(btnRestore, &QPushButton::clicked, this, [this] { btnRestore_Click(); });
    connect(btnAnnuler, &QPushButton::clicked, this, [this] { reject(); });

    frame_->setTitleLists({lblChkBdd, lblChkSys, lblFormName});
    frame_->forwardMouseFrom({lblFormName, lblTitre, imgKDV});
    frame_->load();
    setTips();
}

void FmirlCR::setTips()
{
    if (!core::InfoBullesOn) return;
    for (QWidget *w : {static_cast<QWidget *>(imgChkBdd), static_cast<QWidget *>(lblChkBdd),
                       static_cast<QWidget *>(imgChkSys), static_cast<QWidget *>(lblChkSys)})
        w->setToolTip(text("2234tip"));
    frame_->setTip(btnAnnuler, text("1002tip"), text("1414ttt"));
    frame_->setTip(btnRestore, text("1508tip"), text("3260ttt"));
    frame_->setTip(btnParcSys, text("2228tip"), text("3262ttt"));
    frame_->setTip(btnParcBdd, text("1580tip"), text("3264ttt"));
    frame_->setTip(txtSys, text("2232tip"), text("3266ttt"));
    frame_->setTip(txtBdd, text("2230tip"), text("3268ttt"));
}

void FmirlCR::propose(bool data)
{
    const QString last = (data ? core::BackupPath : core::BackupSPath).trimmed();
    QString path = !last.isEmpty() && core::FileExists(last)
                       ? last
                       : newestInProgramFolder(data ? QStringLiteral(".MBK") : QStringLiteral(".PRM"));
    QLineEdit *box = data ? txtBdd : txtSys;
    box->setText(path);
    if (path.isEmpty()) return;
    (data ? chkBdd_ : chkSys_)->setTicked(true);
    box->setEnabled(true);
    (data ? btnParcBdd : btnParcSys)->setEnabled(true);
}

void FmirlCR::boxToggled(bool data)
{
    TickBox *other = data ? chkSys_ : chkBdd_;
    QLineEdit *box = data ? txtBdd : txtSys;
    const bool on = (data ? chkBdd_ : chkSys_)->ticked();
    box->setEnabled(on);
    (data ? btnParcBdd : btnParcSys)->setEnabled(on);
    const QString path = box->text().trimmed();
    btnRestore->setEnabled(on ? (!path.isEmpty() && core::FileExists(path)) || other->ticked()
                              : other->ticked());
}

void FmirlCR::pathChanged(bool data)
{
    if (txtBdd->text().trimmed().isEmpty() && txtSys->text().trimmed().isEmpty()) {
        btnRestore->setEnabled(false);
        return;
    }
    const QString path = (data ? txtBdd : txtSys)->text().trimmed();
    if (!path.isEmpty() && core::FileExists(path)) btnRestore->setEnabled(true);
}

void FmirlCR::browse(bool data)
{
    core::MsgTitle.clear();
    const QString chosen =
        frame::chooseFile(this, core::AppTitle, data ? text("0398mes") : text("1390mes"), false);
    if (chosen.isEmpty()) return;
    QLineEdit *box = data ? txtBdd : txtSys;
    box->setText(chosen);
    // Backups named before February 2023 come from older releases of the program.
    const QString stamp = chosen.right(18).left(6);
    if (stamp < QLatin1String("202302")) {
        core::MsgTitle = text("1232mes");
        if (core::ShowMsg(text("3084mes") + QStringLiteral("\r\n") + text("3086mes") +
                              QStringLiteral("\r\n") + text("3088mes"),
                          core::msg::YesNo + core::msg::Critical, core::AppTitle) != core::msg::IdYes)
            box->clear();
    }
}

bool FmirlCR::partAccepted(bool data)
{
    QLineEdit *box = data ? txtBdd : txtSys;
    const QString path = box->text().trimmed();
    if (path.isEmpty()) {
        core::MsgTitle = text("0078mes");
        core::ShowMsg(text("2242mes"), core::msg::Critical, core::AppTitle);
        box->setFocus();
        return false;
    }
    // Only a sound database of the part's kind may take an open file's place.
    if (FileOpenError(path) != 0 || !soundDatabase(path, data ? CopyKind::DataFile : CopyKind::Settings)) {
        core::MsgTitle = text("0562mes");
        core::ShowMsg(text("2244mes"), core::msg::Critical, core::AppTitle);
        box->selectAll();
        box->setFocus();
        return false;
    }
    return true;
}

void FmirlCR::btnRestore_Click()
{
    core::Handle(kName, QStringLiteral("btnRestore_Click"), [this] {
        core::MsgTitle.clear();
        const bool data = chkBdd_->ticked();
        const bool settings = chkSys_->ticked();
        if (data && !partAccepted(true)) return;
        if (settings && !partAccepted(false)) return;

        QString dataWork;
        QString settingsWork;
        auto dropWork = qScopeGuard([&] {
            for (const QString &work : {dataWork, settingsWork})
                if (!work.isEmpty()) QFile::remove(work);
        });
        if (data) {
            const qint16 test = FileOpenError(db::DbPath);
            if (test != 0) {
                // A data file that cannot be read, or is missing, is told; nothing changes.
                core::MsgTitle = text("0562mes");
                core::ShowMsg(text("0396mes") + u' ' + QString::number(test) + QStringLiteral(" = ") +
                                  runtimeErrorText(test),
                              core::msg::Critical, core::AppTitle);
                return;
            }
            core::MsgTitle = text("1232mes");
            if (core::ShowMsg(text("0304mes") + u' ' + db::DbPath + u'?',
                              core::msg::YesNo + core::msg::Question + core::msg::DefaultButton2,
                              core::AppTitle) == core::msg::IdYes) {
                const CopyVariant variant{kName, false, {}, {}, CopyKind::DataFile};
                if (CopyFile(this, pgbCopy, variant, txtBdd->text().trimmed(), db::DbPath, &dataWork) != 0)
                    return;
            }
        }
        if (settings) {
            const CopyVariant variant{kName, false, {}, {}, CopyKind::Settings};
            if (CopyFile(this, pgbCopy, variant, txtSys->text().trimmed(), db::SystPath, &settingsWork) != 0)
                return;
        }

        // Every copy is made and checked: the files change now, together, each in one step,
        // the replaced ones kept beside them under names that are still free.
        const bool done = !dataWork.isEmpty() || !settingsWork.isEmpty();
        if (done) {
            const QDateTime now = QDateTime::currentDateTime();
            QVector<RestoreSwap> swaps;
            if (!dataWork.isEmpty())
                swaps.append(
                    {false, std::exchange(dataWork, QString()), db::DbPath, keptNameFor(db::DbPath, now)});
            if (!settingsWork.isEmpty())
                swaps.append({true, std::exchange(settingsWork, QString()), db::SystPath,
                              keptNameFor(db::SystPath, now)});
            const QString dataFile = db::DbPath;
            db::CloseBase();
            try {
                swapWholeOrNothing(swaps);
            } catch (const core::Error &) {
                // The swaps made are undone (what cannot be undone now, the next start
                // undoes): the program goes on with its files.
                core::IgnoreErrors([&dataFile] {
                    core::SettingClose();
                    db::OpenMda();
                    db::DataFilePath = dataFile;
                    db::zzInitmirl();
                });
                throw;
            }
            core::IgnoreErrors([] { db::OpenMda(); });
        }
        core::IgnoreErrors([this] {
            db::DataDirty = QStringLiteral("0");
            accept();
        });
        if (!done) return;
        core::MsgTitle = text("2248lab");
        core::ShowMsg(text("2282mes"), core::msg::Information);
        RestartProgram();
    });
}

} // namespace backup
