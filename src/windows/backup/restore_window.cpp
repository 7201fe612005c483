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
#include "ui/messages/save_guard.h"
#include "windows/backup/backup_windows.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <QScopeGuard>

#include <optional>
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

FmirlCR::FmirlCR(QWidget *parent)
    : PathPartsWindow(kName, QStringLiteral("CR"), 1041, 5820, 2.446927374301676, parent)
{
    btnRestore = placeFoot("btnRestore", 2700, 3300);
    setPartTexts({.title = "2248lab", .data = "1478lab", .settings = "1480lab", .action = "1392btn"});

    connect(txtBdd, &QLineEdit::textChanged, this, [this] { pathChanged(true); });
    connect(txtSys, &QLineEdit::textChanged, this, [this] { pathChanged(false); });
    for (bool data : {true, false}) {
        tickBox(data)->setTicked(false);
        enablePart(data, false);
    }
    btnRestore->setEnabled(false);
    propose(true);
    propose(false);
    txtBdd->selectAll();
    btnRestore->setEnabled(true);
    // The shared data file is replaced only by a user who administers it ("ECR" and "LEC" do
    // not, nor does a code that gives no access); the settings are this copy's own.
    if (db::UserRights != QLatin1String("ALL") && db::UserRights != QLatin1String("ADM")) closePart(true);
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
    setPartTips({.tick = "2234tip",
                 .action = "1508tip",
                 .actionTitle = "3260ttt",
                 .browseSettings = "2228tip",
                 .browseData = "1580tip",
                 .pathSettings = "2232tip",
                 .pathData = "2230tip"});
}

void FmirlCR::propose(bool data)
{
    const QString last = (data ? core::BackupPath : core::BackupSPath).trimmed();
    QString path = !last.isEmpty() && core::FileExists(last)
                       ? last
                       : newestInProgramFolder(data ? QStringLiteral(".MBK") : QStringLiteral(".PRM"));
    pathBox(data)->setText(path);
    if (path.isEmpty()) return;
    tickBox(data)->setTicked(true);
    enablePart(data, true);
}

void FmirlCR::partToggled(bool data)
{
    const bool on = tickBox(data)->ticked();
    enablePart(data, on);
    const bool other = tickBox(!data)->ticked();
    const QString path = pathBox(data)->text().trimmed();
    btnRestore->setEnabled(on ? (!path.isEmpty() && core::FileExists(path)) || other : other);
}

void FmirlCR::pathChanged(bool data)
{
    if (txtBdd->text().trimmed().isEmpty() && txtSys->text().trimmed().isEmpty()) {
        btnRestore->setEnabled(false);
        return;
    }
    const QString path = pathBox(data)->text().trimmed();
    if (!path.isEmpty() && core::FileExists(path)) btnRestore->setEnabled(true);
}

void FmirlCR::browse(bool data)
{
    core::MsgTitle.clear();
    const QString chosen =
        frame::chooseFile(this, core::AppTitle, data ? text("0398mes") : text("1390mes"), false);
    if (chosen.isEmpty()) return;
    QLineEdit *box = pathBox(data);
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
    QLineEdit *box = pathBox(data);
    core::ErrStep = box->objectName();
    const QString path = box->text().trimmed();
    if (path.isEmpty()) {
        core::MsgTitle = text("0078mes");
        core::ShowMsg(text("2242mes"), core::msg::Critical, core::AppTitle);
        box->setFocus();
        return false;
    }
    // A backup at a path longer than the engine opens cannot be checked where it lies.
    if (db::pathTooLongForEngine(path)) {
        core::TellFileFault(db::FileFault::PathTooLong, path, core::FileJob::Restore);
        box->selectAll();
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
            dropRestoreBegun();
        });
        bool copyData = false;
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
            copyData = core::ShowMsg(text("0304mes") + u' ' + db::DbPath + u'?',
                                     core::msg::YesNo + core::msg::Question + core::msg::DefaultButton2,
                                     core::AppTitle) == core::msg::IdYes;
        }
        // A file reached through a symbolic link is replaced where the link leads: the copy is
        // made beside that file and takes its place, held and named in the journal by that
        // path, and the link stays to the restored file.
        const QString dataFile = core::ReplacedFilePath(db::DbPath);
        const QString settingsFile = core::ReplacedFilePath(db::SystPath);
        // Another copy of the program saving on the data file, or reading it, keeps it as it
        // is; held, no other copy reads or writes it until it is replaced. A file that cannot
        // be held at all (read only) is replaced as it stands.
        std::optional<db::ExclusiveHold> hold;
        if (copyData) {
            try {
                hold.emplace(QStringLiteral("mirl-restore-hold"), dataFile);
            } catch (const core::Error &e) {
                if (db::dataFileInUse(e.source())) {
                    core::TellDataFileInUse(core::InputKept::No);
                    return;
                }
            }
        }
        // The files replaced are named before the first copy: a start after a stop among the
        // copies then knows whose copies it finds, and that no file changed.
        QStringList targets;
        if (copyData) targets.append(dataFile);
        if (settings) targets.append(settingsFile);
        if (!targets.isEmpty()) markRestoreBegun(targets);
        if (copyData) {
            const CopyVariant variant{kName, false, {}, {}, CopyKind::DataFile};
            if (CopyFile(this, pgbCopy, variant, txtBdd->text().trimmed(), dataFile, &dataWork) != 0) return;
        }
        if (settings) {
            const CopyVariant variant{kName, false, {}, {}, CopyKind::Settings};
            if (CopyFile(this, pgbCopy, variant, txtSys->text().trimmed(), settingsFile, &settingsWork) != 0)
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
                    {false, std::exchange(dataWork, QString()), dataFile, keptNameFor(dataFile, now)});
            if (!settingsWork.isEmpty())
                swaps.append({true, std::exchange(settingsWork, QString()), settingsFile,
                              keptNameFor(settingsFile, now)});
            const QString openedFile = db::DbPath;
            core::ErrStep = QStringLiteral("Remplacement des fichiers");
            db::CloseBase();
            try {
                swapWholeOrNothing(swaps, hold ? &*hold : nullptr);
                hold.reset();
            } catch (const core::Error &) {
                hold.reset();
                // The swaps made are undone (what cannot be undone now, the next start
                // undoes): the program goes on with its files.
                core::IgnoreErrors([&openedFile] {
                    core::SettingClose();
                    db::OpenMda();
                    db::DataFilePath = openedFile;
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
