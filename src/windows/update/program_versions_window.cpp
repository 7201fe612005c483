/*
 * Shows the program versions that can be started instead of the running one and switches to the
 * chosen one. Each list row carries its version in Qt::UserRole, with an empty string for the
 * program the system installed, and ReplaceExeInUse() reads the choice back from there. A choice
 * is verified, recorded by ChooseVersion() and followed by a restart. purge() deletes old version
 * folders and then fills the list again, because its rows must match what is left on disk.
 */
#include "windows/update/program_versions_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/update/program_versions.h"
#include "ui/backup/program_restart.h"
#include "ui/controls/pick_list_keys.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/update/update_widgets.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace update {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Puts the window's section before the key, so "2328btn" is looked up as "FmirlS2328btn"; the
// default text serves when the language file has no such entry.
QString text(const char *key, const QString &defaultText = {})
{
    return core::ResString(QStringLiteral("FmirlS") + QLatin1String(key), defaultText);
}

} // namespace

FmirlS::FmirlS(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FmirlS"));
    core::FormCode = QStringLiteral("S");
    // The help context belongs to this window while it is open; done() replaces it however the
    // dialog is closed.
    core::HelpCtx = 1310;
    setWindowTitle(core::AppTitle);
    frame = new frame::Frame(this, updateFrameSpec(8730, 6510, 1.4405940594059405, "Veverore.jpg", true));
    lblTitre =
        namedLabel(this, QStringLiteral("lblTitre"), text("2328tit", QStringLiteral("Version Antérieure")));
    makeBold(lblTitre);
    lblTVers =
        namedLabel(this, QStringLiteral("lblTVers"), text("2312lab", QStringLiteral("Version en Cours :")));
    lblVersion = namedLabel(this, QStringLiteral("lblVersion"), core::VersionText);
    lblSelect = namedLabel(this, QStringLiteral("lblSelect"), text("2358lab"));
    lblRetour = namedLabel(this, QStringLiteral("lblRetour"),
                           text("2330lab") + kCrLf + kCrLf + text("2332lab") + kCrLf + text("2320lab") +
                               kCrLf + text("2356lab") + kCrLf + text("2322lab"));
    lblRetour->setWordWrap(true);
    lblMessage = namedLabel(this, QStringLiteral("lblMessage"), text("2314lab"));
    lblMessage->setWordWrap(true);
    lstVers = new QListWidget(this);
    lstVers->setObjectName(QStringLiteral("lstVers"));
    btnVersAnt = new QPushButton(text("2328btn", QStringLiteral("&Version antérieure")), this);
    btnVersAnt->setObjectName(QStringLiteral("btnVersAnt"));
    btnPurge = new QPushButton(text("2550btn", QStringLiteral("&Purge historique")), this);
    btnPurge->setObjectName(QStringLiteral("btnPurge"));
    btnExit = new QPushButton(core::SharedText(QStringLiteral("MMirl20090btn")), this);
    btnExit->setObjectName(QStringLiteral("btnExit"));
    lblFormName = formNameLabel(this);

    auto *versions = new QGridLayout;
    versions->addWidget(lblTVers, 0, 0);
    versions->addWidget(lblVersion, 0, 1);
    versions->addWidget(lblSelect, 1, 0, 1, 2);
    versions->addWidget(lstVers, 2, 0, 1, 2);
    auto *middle = new QHBoxLayout;
    middle->addLayout(versions, 1);
    middle->addWidget(lblRetour, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFormName, 0, Qt::AlignBottom);
    buttons->addWidget(btnVersAnt);
    buttons->addWidget(btnPurge);
    buttons->addStretch();
    buttons->addWidget(btnExit);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitre);
    layout->addLayout(middle);
    layout->addWidget(lblMessage);
    layout->addLayout(buttons);

    frame->setTitleLists({lblRetour, lblTVers, lblSelect, lblVersion, lblFormName});
    frame->forwardMouseFrom({lblTitre, lblRetour, lblTVers, lblSelect, lblVersion, lblMessage, lblFormName});
    frame->load();
    plainTip(lblVersion, text("2258tip"));
    frame->setTip(btnExit, core::SharedText(QStringLiteral("MMirl20906tip")), text("0860ttt"));
    frame->setTip(btnVersAnt, text("2324tip"), text("3154ttt"));
    frame->setTip(btnPurge, text("2522tip"), text("3156ttt"));
    frame->setTip(lstVers, text("2358tip"), text("3158ttt"));

    // Has to run before the rows are counted below. It also hides btnPurge when there is too
    // little to delete, so the button must exist by now.
    FillVersionList();
    // The installed program's row comes first and counts as no earlier version.
    const int earlier = std::max(lstVers->count() - 1, 0);
    // With one version the list has two rows, so earlier is 1 and row 1, the version itself, is
    // selected ready for use. With two versions there are three rows, earlier is 2 and the user
    // has to pick one first. An empty list would give -1, which the lower bound turns into 0.
    if (earlier == 1) {
        lstVers->setCurrentRow(1);
        lblSelect->setText(text("2360lab"));
        btnVersAnt->setEnabled(true);
    } else {
        if (earlier == 0) lblSelect->setText(text("2552lab"));
        btnVersAnt->setEnabled(false);
    }
    // Connected after the first fill, so only a choice made by the user enables the button through
    // these handlers. Picking the installed program's row enables it too.
    connect(lstVers, &QListWidget::itemClicked, this, [this] { btnVersAnt->setEnabled(true); });
    frame::ChooseOnKeys(lstVers, [this] { btnVersAnt->setEnabled(true); });
    // A double click makes its row the current one, so ReplaceExeInUse() finds the version without
    // being given the item.
    connect(lstVers, &QListWidget::itemDoubleClicked, this, [this] { ReplaceExeInUse(); });
    connect(btnVersAnt, &QPushButton::clicked, this, &FmirlS::ReplaceExeInUse);
    connect(btnPurge, &QPushButton::clicked, this, &FmirlS::purge);
    connect(btnExit, &QPushButton::clicked, this, &QDialog::reject);
}

void FmirlS::done(int result)
{
    core::HelpCtx = 1006;
    QDialog::done(result);
}

// Rebuilds the list from the versions found now. It holds either no rows or one more than there
// are versions, which the constructor relies on when it subtracts one.
void FmirlS::FillVersionList()
{
    // Deletes the items as well, since the list owns them; no item pointer may be kept across a
    // refill.
    lstVers->clear();
    const QStringList versions = InstalledVersions();
    // Beside the versions, the program the system installed is one to go back to, under a
    // row of its own that is chosen as any version is; an empty version stands for it.
    if (!versions.isEmpty()) {
        auto *installed = new QListWidgetItem(text("2362lab"), lstVers);
        installed->setData(Qt::UserRole, QString());
    }
    for (const QString &v : versions) {
        auto *item = new QListWidgetItem(v, lstVers);
        item->setData(Qt::UserRole, v);
    }
    // The purge spares the two newest versions, so with two or fewer it has nothing to delete.
    // This only ever hides the button; nothing here shows it again.
    if (versions.size() < 3) btnPurge->hide();
}

void FmirlS::purge()
{
    core::Handle(QStringLiteral("FmirlS"), QStringLiteral("btnPurge_Click"), [this] {
        core::MsgTitle.clear();
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The result names the folders that could not be deleted. Each gets its own message, and
        // the purge still counts as done.
        const QStringList kept = PurgeVersions();
        QApplication::restoreOverrideCursor();
        for (const QString &folder : kept) {
            core::MsgTitle = text("0562mes");
            core::ShowMsg(text("0190mes", QStringLiteral("Le Fichier '")) + folder +
                              text("2902mes", QStringLiteral("' n'a pas été supprimé.")),
                          core::msg::Information);
        }
        // One purge per opening of the window: the refill below does not bring the button back,
        // even if three or more versions remain.
        btnPurge->hide();
        FillVersionList();
        core::MsgTitle = text("2326mes");
        core::ShowMsg(text("2904mes"), core::msg::Information);
    });
}

// Reached from the button and from a double click. Nothing is changed unless the version passes
// the check and the choice can be recorded; on failure the window stays open for another try.
void FmirlS::ReplaceExeInUse()
{
    core::Handle(QStringLiteral("FmirlS"), QStringLiteral("ReplaceExeInUse"), [this] {
        core::MsgTitle.clear();
        core::ErrStep = QStringLiteral("Sub Remplacement de l'exe en cours");
        // The installed program's row, or no row selected (after a purge), goes back to the
        // program the system installed.
        const QListWidgetItem *item = lstVers->currentItem();
        // A current row can exist without being selected, so both are tested. A version's row
        // gives its own text, while the installed program's row and a missing selection both give
        // the empty string.
        const QString version = item && item->isSelected() ? item->data(Qt::UserRole).toString() : QString();
        // Receives the reason from VerifiedProgram(). The empty version skips that check and goes
        // straight to ChooseVersion(), so a failure there is shown without a reason. For other
        // versions the order matters: ChooseVersion() must not record one that has not been
        // verified.
        QString why;
        // A version runs only whole as its publisher signed it; else the running one stays.
        if ((!version.isEmpty() && VerifiedProgram(version, &why).isEmpty()) || !ChooseVersion(version)) {
            core::MsgTitle = text("0562mes");
            core::ShowMsg(text("7034mes") + kCrLf + why, core::msg::Critical);
            return;
        }
        core::MsgTitle = text("2326mes");
        core::ShowMsg(text("2326mes") + kCrLf + text("2282mes"), core::msg::Information);
        // Comes last, once the choice is recorded and the user has seen the message. The argument
        // is the text of the running version, not of the chosen one.
        backup::RestartProgram(core::VersionText);
    });
}

} // namespace update
