/*
 * Works as two parallel columns, .MBK data files and .PRM settings files, served by the same
 * methods through a bool that is true for data. LoadList mirrors a folder into its list and ticks
 * the rows to be removed, the user adjusts the ticks, and btnPurge_Click disposes of the ticked
 * files and reads both folders again. Rows 0 and 1 are protected by position alone: tickGuard
 * hears each change and takes a tick there off again. The descending name order therefore decides
 * which backups are kept.
 */
#include "windows/backup/backup_manager.h"

#include "data/backup/backup_copy.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "ui/frame/frame.h"
#include "ui/frame/window_helpers.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/backup/backup_windows.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace backup {

namespace {

// Serves as object name, as the prefix for this window's texts and as the source name given to the
// error handler.
const QString kName = QStringLiteral("FmirlCG");

QString text(const char *key)
{
    return windowText(kName, key);
}

QListWidget *list(QWidget *parent, const char *name, int left)
{
    auto *l = new QListWidget(parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(core::pxRect(left, 1500, 6000, 3300));
    // The rows must stay in the order LoadList inserts them, because tickGuard judges an item by
    // its row number.
    l->setSortingEnabled(false);
    return l;
}

// The pointers still belong to the list and are valid only until LoadList next clears it.
QList<QListWidgetItem *> ticked(const QListWidget *l)
{
    QList<QListWidgetItem *> out;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->checkState() == Qt::Checked) out.append(l->item(i));
    return out;
}

} // namespace

FmirlCG::FmirlCG(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    core::FormCode = QStringLiteral("CG");
    core::HelpCtx = 1700;
    setWindowTitle(backupCaption());
    resize(core::pxSize(12915, 6465));
    frame_ = new frame::Frame(this, backupFrameSpec(12915, 6465, 2.14713216957606, 1002));

    lblTitre = headingText(this, 12600);
    lblData = placedText(this, "lblData", 240, 630, 6000, 300);
    lblParam = placedText(this, "lblParam", 6600, 630, 6000, 300);
    lblDirMbk = placedText(this, "lblDirMbk", 240, 1020, 5400, 300);
    lblDirPrm = placedText(this, "lblDirPrm", 6600, 1020, 5400, 300);
    btnParcMBK = placedButton(this, "btnParcMBK", 5700, 960, 540, 390);
    btnParcPRM = placedButton(this, "btnParcPRM", 12060, 960, 540, 390);
    lstMbk = list(this, "lstMbk", 240);
    lstPrm = list(this, "lstPrm", 6600);
    btnSelDT = placedButton(this, "btnSelDT", 240, 4890, 2940, 435);
    btnDSelDT = placedButton(this, "btnDSelDT", 3300, 4890, 2940, 435);
    btnSelPT = placedButton(this, "btnSelPT", 6600, 4890, 2940, 435);
    btnDSelPT = placedButton(this, "btnDSelPT", 9660, 4890, 2940, 435);
    btnPurge = placedButton(this, "btnPurge", 6600, 5460, 2940, 465);
    btnFermer = placedButton(this, "btnFermer", 9660, 5460, 2940, 465);
    lblFormName = placedText(this, "lblFormName", 30, 5700, 2400, 240);

    lblTitre->setText(text("2850tit"));
    lblData->setText(text("2852lab") + QStringLiteral(" :"));
    lblParam->setText(text("2854lab") + QStringLiteral(" :"));
    btnSelDT->setText(text("2866btn"));
    btnDSelDT->setText(text("2868btn"));
    btnSelPT->setText(text("2870btn"));
    btnDSelPT->setText(text("2872btn"));
    btnPurge->setText(text("2846btn"));
    btnFermer->setText(core::ResString(QStringLiteral("MMirl20090btn")));
    btnParcMBK->setText(QStringLiteral("···"));
    btnParcPRM->setText(QStringLiteral("···"));
    // The two browse buttons share their caption: each column's heading is its access key.
    lblData->setBuddy(btnParcMBK);
    lblParam->setBuddy(btnParcPRM);

    // Both folders must be known before LoadLists below, which reads them. They start from the
    // stored settings, with an empty string when nothing is stored.
    MbkFolder = nextBackupFolder(core::SettingGet(QStringLiteral("Backup"), QString()));
    PrmFolder = nextBackupFolder(core::SettingGet(QStringLiteral("BackupS"), QString()));
    // Connected ahead of the first fill; Filling keeps tickGuard quiet until the rows are in
    // place.
    connect(lstMbk, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) { tickGuard(item); });
    connect(lstPrm, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) { tickGuard(item); });
    LoadLists();

    connect(btnParcMBK, &QPushButton::clicked, this, [this] { chooseFolder(true); });
    connect(btnParcPRM, &QPushButton::clicked, this, [this] { chooseFolder(false); });
    connect(btnSelDT, &QPushButton::clicked, this, [this] { selectAll(true, true); });
    connect(btnDSelDT, &QPushButton::clicked, this, [this] { selectAll(true, false); });
    connect(btnSelPT, &QPushButton::clicked, this, [this] { selectAll(false, true); });
    connect(btnDSelPT, &QPushButton::clicked, this, [this] { selectAll(false, false); });
    connect(btnPurge, &QPushButton::clicked, this, [this] { btnPurge_Click(); });
    connect(btnFermer, &QPushButton::clicked, this, [this] { reject(); });

    frame_->setTitleLists({lblData, lblParam, lblFormName});
    frame_->forwardMouseFrom({lblFormName, lblTitre, lblData, lblParam, lblDirMbk, lblDirPrm});
    frame_->load();
    setTips();
}

void FmirlCG::setTips()
{
    if (!core::InfoBullesOn) return;
    setPathTip(lblDirMbk, text("2860tip"));
    setPathTip(lblDirPrm, text("2860tip"));
    lstMbk->setToolTip(text("2856tip"));
    lstPrm->setToolTip(text("2858tip"));
    frame_->setTip(btnFermer, core::ResString(QStringLiteral("MMirl20906tip")), text("0860ttt"));
    frame_->setTip(btnPurge, text("2848tip"), text("3274ttt"));
    for (QPushButton *b : {btnSelDT, btnSelPT})
        frame_->setTip(b, text("2874tip"), text("3278ttt"));
    for (QPushButton *b : {btnDSelDT, btnDSelPT})
        frame_->setTip(b, text("2876tip"), text("3276ttt"));
    for (QPushButton *b : {btnParcMBK, btnParcPRM})
        frame_->setTip(b, text("2862tip"), text("3280ttt"));
}

// Rebuilds one column from disk. The ticks the user had set are lost and the default choice is
// made again.
void FmirlCG::LoadList(bool data)
{
    QListWidget *l = data ? lstMbk : lstPrm;
    const QString &folder = data ? MbkFolder : PrmFolder;
    // Ticking rows below emits itemChanged for each one; the flag makes tickGuard ignore these and
    // must be lowered again at the end, or the two newest rows would lose their protection.
    Filling = true;
    l->clear();
    // In ascending order of names, each put on top of the others: the newest backup first.
    const QStringList names =
        QDir(folder).entryList({data ? QStringLiteral("*.MBK") : QStringLiteral("*.PRM")}, QDir::Files,
                               QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        auto *item = new QListWidgetItem(name);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        // An item has no tick box until it has been given a check state, so even the unticked
        // state is set explicitly.
        item->setCheckState(Qt::Unchecked);
        l->insertItem(0, item);
    }
    // Proposes everything but the two newest. With five files rows 2, 3 and 4 are ticked; with two
    // or fewer the loop does not run and nothing is proposed.
    for (int i = 2; i < l->count(); ++i)
        l->item(i)->setCheckState(Qt::Checked);
    if (l->count() > 0) l->setCurrentRow(0);
    showPath(data ? lblDirMbk : lblDirPrm, folder);
    Filling = false;
}

void FmirlCG::LoadLists()
{
    LoadList(true);
    LoadList(false);
}

void FmirlCG::tickGuard(QListWidgetItem *item)
{
    // Unticking is allowed on every row. This exit also ends the nested call that the
    // setCheckState below triggers through itemChanged.
    if (Filling || item->checkState() != Qt::Checked) return;
    // The two newest backups of each list stay, whoever ticks them.
    if (item->listWidget()->row(item) < 2) item->setCheckState(Qt::Unchecked);
}

// Ticks all rows without sparing the first two, and relies on tickGuard, which runs inside each
// setCheckState, to undo those. With five files, ticking all leaves three ticked. Filling must be
// false here for that to work.
void FmirlCG::selectAll(bool data, bool on)
{
    QListWidget *l = data ? lstMbk : lstPrm;
    for (int i = 0; i < l->count(); ++i)
        l->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    if (l->count() > 0) l->setCurrentRow(0);
}

// The choice lasts as long as the window, since no setting is written. An empty answer keeps the
// current folder, but the list is still read again and returns to its default ticks.
void FmirlCG::chooseFolder(bool data)
{
    const QString chosen = frame::BrowseForFolder(
        data ? core::ResString(QStringLiteral("FmirlCG2852lab"), QStringLiteral("Données"))
             : core::ResString(QStringLiteral("FmirlCG2854lab"), QStringLiteral("Paramètres")),
        this);
    // The closing "/" is required because the purge joins folder and file name by plain
    // concatenation: "D:/Save" is stored as "D:/Save/", while "D:/" stays as it is.
    if (!chosen.isEmpty()) (data ? MbkFolder : PrmFolder) = chosen.endsWith(u'/') ? chosen : chosen + u'/';
    LoadList(data);
}

// Collects the ticked items, asks once for both lists together, removes file by file and then
// refreshes the window.
void FmirlCG::btnPurge_Click()
{
    core::Handle(kName, QStringLiteral("btnPurge_Click"), [this] {
        core::MsgTitle.clear();
        const QList<QListWidgetItem *> data = ticked(lstMbk);
        const QList<QListWidgetItem *> settings = ticked(lstPrm);
        // With nothing ticked there is nothing to confirm, so the question is left out.
        if (!data.isEmpty() || !settings.isEmpty()) {
            core::MsgTitle = text("0562mes");
            // DefaultButton2 puts the default on No, so a hasty Enter removes nothing. Any answer
            // but Yes leaves before the cursor is changed or a file touched.
            if (core::ShowMsg(text("2878mes"),
                              core::msg::YesNo + core::msg::Question + core::msg::DefaultButton2,
                              core::AppTitle) != core::msg::IdYes)
                return;
        }
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        // Each list is paired with its own folder, because an item holds only the bare file name.
        for (const auto &[items, folder] : {std::pair{data, MbkFolder}, std::pair{settings, PrmFolder}}) {
            for (const QListWidgetItem *item : items) {
                const QString path = folder + item->text();
                // A file that cannot be removed is reported by its full path and the loop goes on
                // with the next one.
                if (frame::DeleteToRecycleBin(path, this)) continue;
                core::MsgTitle = text("0562mes");
                core::ShowMsg(text("2886mes") + path + text("2888mes"), core::msg::OK, core::AppTitle);
            }
        }
        // Must follow the loop, as reloading deletes the items the loop reads. Files that could
        // not be removed show up again here.
        LoadLists();
        QGuiApplication::restoreOverrideCursor();
        core::MsgTitle = text("1238mes");
        core::ShowMsg(text("2904mes"), core::msg::Information, core::AppTitle);
    });
}

} // namespace backup
