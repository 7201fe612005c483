/*
 * Offers to copy the data file at db::DbPath to an .MBK file, and reports the outcome through
 * globals instead of the dialog result. All three answers close with accept(), so the caller has
 * to read db::DataDirty: "0" after a finished copy or when saving is declined, "a" for btnAnnuler.
 * A refused target or a failed copy leaves the window open. PromptFrame adjusts the frame's text
 * colours, and the constructor loads it last, once the labels it colours exist.
 */
#include "windows/backup/backup_prompt.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/startup_state.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/connection.h"
#include "ui/frame/frame.h"
#include "ui/frame/window_helpers.h"
#include "ui/messages/error_guard.h"
#include "windows/backup/backup_windows.h"

#include <QDateTime>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

namespace backup {

namespace {

const QString kName = QStringLiteral("FmirlCQ");

QString text(const char *key)
{
    return windowText(kName, key);
}

// The prompt's message labels are never black over a picture, and are dark red over its own
// picture and on the plain background chosen from its menu.
class PromptFrame : public frame::Frame
{
public:
    using frame::Frame::Frame;

    // The message labels, the form-name label left out.
    QList<QLabel *> messages;

    // Over the program's own picture the labels start dark red, whatever colour was stored.
    void loadWindow()
    {
        // Runs first because the test below looks at the background in State and at the picture
        // being shown.
        frame::Frame::load();
        // The chosen background, the Images folder and a picture actually in place must all agree;
        // otherwise the stored colour stands.
        if (State.Background == spec().DefaultPicture &&
            QDir(core::AppDir + QStringLiteral("Images")).exists() && !Im1->pixmap().isNull()) {
            State.TitleColour = kDarkRed;
            Couleur_Texte();
        }
    }

    void Couleur_Texte() override
    {
        // Turns a colour of 0 into dark red before the base class paints with it. The change is
        // written to State, so it outlasts this call; without a picture 0 is left alone.
        if (Im1 && !Im1->pixmap().isNull() && State.TitleColour == 0) State.TitleColour = kDarkRed;
        frame::Frame::Couleur_Texte();
    }

    // The red goes on after the base handler, so it has the last word on the message labels. Other
    // codes keep the colours the base class gives.
    void bgdColour_Click(const QString &code) override
    {
        frame::Frame::bgdColour_Click(code);
        if (code == QLatin1String("0")) paintMessages();
    }

    void bgdImage_Click() override
    {
        frame::Frame::bgdImage_Click();
        if (State.Background != spec().DefaultPicture || Im1->pixmap().isNull()) return;
        paintMessages();
        // Only the label palettes hold the red now. A later Couleur_Texte over the picture finds
        // this 0 and turns it into 128 again.
        State.TitleColour = 0;
    }

private:
    // In the COLORREF layout red is the lowest byte, so 128 means red 128, green 0, blue 0.
    static constexpr qint32 kDarkRed = 128;

    // Changes the palettes alone and leaves State untouched; each caller decides what State should
    // say. While messages is empty it does nothing.
    void paintMessages()
    {
        const QColor red = fromColorRef(kDarkRed);
        for (QLabel *label : std::as_const(messages)) {
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, red);
            label->setPalette(p);
        }
    }
};

} // namespace

FmirlCQ::FmirlCQ(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    core::FormCode = QStringLiteral("C");
    core::HelpCtx = 1062;
    setWindowTitle(backupCaption());
    resize(core::pxSize(13260, 6030));
    // The derived pointer is kept beside frame_ because messages and loadWindow exist only in
    // PromptFrame.
    auto *promptFrame = new PromptFrame(this, backupFrameSpec(13260, 6030, 2.3763440860215055, 1001));
    frame_ = promptFrame;

    lblSession = placedText(this, "lblSession", 240, 150, 12720, 300);
    lblDirMdb = placedText(this, "lblDirMdb", 240, 510, 12720, 300);
    QFont bold = lblDirMdb->font();
    bold.setBold(true);
    lblDirMdb->setFont(bold);
    lblSecurite = placedText(this, "lblSecurite", 240, 900, 12720, 300);
    lblDesir = placedText(this, "lblDesir", 240, 1260, 12720, 300);
    lblEnreg = placedText(this, "lblEnreg", 240, 1800, 12720, 300);
    txtDirSave = placedBox(this, "txtDirSave", 240, 2160, 10860, 330);
    btnParcDir = placedButton(this, "btnParcDir", 11220, 2130, 1740, 390);
    imgChkRap = placedText(this, "imgChkRap", 240, 2760, 240, 240);
    lblChkRap = placedText(this, "lblChkRap", 540, 2730, 12420, 300);
    imgCheck = placedText(this, "imgCheck", 0, 0, 240, 240);
    imgUCheck = placedText(this, "imgUCheck", 0, 0, 240, 240);
    pgbCopy = copyBar(this, 240, 3300, 12720);
    btnSave = placedButton(this, "btnSave", 3540, 3840, 3060, 495);
    btnNoSave = placedButton(this, "btnNoSave", 6720, 3840, 3060, 495);
    btnAnnuler = placedButton(this, "btnAnnuler", 9900, 3840, 3060, 495);
    btnSave->setDefault(true);
    imgKDV = makerLogoImage(this, 3840);
    lblFormName = placedText(this, "lblFormName", 30, 5280, 2400, 240);

    chkRap_ = new TickBox(frame_, imgChkRap, lblChkRap, imgCheck, imgUCheck);
    // The tick box is put together from separate labels; each toggle goes straight into
    // core::RapSauvText as "OUI" or "NON".
    chkRap_->onToggle = [this] {
        core::RapSauvText = chkRap_->ticked() ? QStringLiteral("OUI") : QStringLiteral("NON");
    };

    lblSession->setText(text("0292lab"));
    lblSecurite->setText(text("0294lab"));
    lblDesir->setText(text("0296lab"));
    lblEnreg->setText(text("0298lab"));
    lblChkRap->setText(text("0300lab"));
    btnParcDir->setText(text("0520btn"));
    btnSave->setText(text("0008btn"));
    btnNoSave->setText(text("0152btn"));
    btnAnnuler->setText(text("0302btn"));
    // As stored: on a file system that tells letter cases apart, the upper-cased path would
    // name another file.
    showPath(lblDirMdb, db::DbPath);
    // Without a database name there is nothing to copy, so no target is proposed and Save stays
    // disabled. Otherwise the proposal is built from the stored backup setting and the current
    // time.
    if (!db::DbName.trimmed().isEmpty()) {
        txtDirSave->setText(
            backupFileName(nextBackupFolder(core::SettingGet(QStringLiteral("Backup"), QString())),
                           QStringLiteral(".MBK"), QDateTime::currentDateTime()));
        // With the whole path selected, typing replaces it at once.
        txtDirSave->selectAll();
        btnSave->setEnabled(true);
    } else {
        btnSave->setEnabled(false);
    }
    // Has to come after the block above, which may have enabled Save; this test overrides it.
    if (!mayBackUpDataFile()) {
        // As in the backup window: the path stays in sight, out of reach, and nothing copies.
        txtDirSave->setEnabled(false);
        btnParcDir->setEnabled(false);
        btnSave->setEnabled(false);
    }
    // Any stored value other than exactly "OUI" shows as unticked, and answer() then writes it
    // back as "NON".
    chkRap_->setTicked(core::RapSauvText == QLatin1String("OUI"));

    connect(btnParcDir, &QPushButton::clicked, this, [this] {
        core::Handle(kName, QStringLiteral("btnParcDir_Click"), [this] {
            const QString target = backupInChosenFolder(
                frame::BrowseForFolder(
                    core::ResString(QStringLiteral("FmirlCQ2250lab"), QStringLiteral("Sauvegarde Données")),
                    this),
                QStringLiteral(".MBK"));
            // An empty result keeps the path already in the box.
            if (!target.isEmpty()) txtDirSave->setText(target);
        });
    });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSave_Click(); });
    connect(btnNoSave, &QPushButton::clicked, this, [this] { answer("0"); });
    connect(btnAnnuler, &QPushButton::clicked, this, [this] { answer("a"); });

    frame_->setTitleLists({lblEnreg, lblSession, lblDirMdb, lblSecurite, lblDesir, lblChkRap, lblFormName});
    frame_->forwardMouseFrom(
        {lblFormName, lblDesir, lblDirMdb, lblEnreg, lblSecurite, lblSession, imgKDV, pgbCopy});
    promptFrame->messages = {lblEnreg, lblSession, lblDirMdb, lblSecurite, lblDesir, lblChkRap};
    promptFrame->loadWindow();
    setTips();
}

void FmirlCQ::setTips()
{
    if (!core::InfoBullesOn) return;
    // The picture and its caption are two labels, so both need the tip.
    lblChkRap->setToolTip(text("0994tip"));
    imgChkRap->setToolTip(text("0994tip"));
    frame_->setTip(btnAnnuler, text("1002tip"), text("1414ttt"));
    frame_->setTip(btnNoSave, text("1000tip"), text("3270ttt"));
    frame_->setTip(btnSave, text("0998tip"), text("3272ttt"));
    frame_->setTip(btnParcDir, text("0996tip"), text("3264ttt"));
    frame_->setTip(txtDirSave, text("0992tip"), text("3268ttt"));
}

// Escape is sent to btnAnnuler so that DataDirty becomes "a". QDialog's own handling would reject
// the window without recording an answer.
void FmirlCQ::keyPressEvent(QKeyEvent *event)
{
    if (!pressCancelOnEscape(event, btnAnnuler)) QDialog::keyPressEvent(event);
}

// Both globals are written before accept(), because the caller may read them as soon as the dialog
// returns.
void FmirlCQ::answer(const char *dirty)
{
    core::RapSauvText = chkRap_->ticked() ? QStringLiteral("OUI") : QStringLiteral("NON");
    db::DataDirty = QLatin1String(dirty);
    accept();
}

// Each step that fails returns before answer(), so the window stays open, DataDirty keeps its
// value and the user can change the target or choose another button.
void FmirlCQ::btnSave_Click()
{
    core::Handle(kName, QStringLiteral("btnSave_Click"), [this] {
        core::MsgTitle.clear();
        // Trimmed so that stray blanks around the path do not become part of the file name.
        const QString target = txtDirSave->text().trimmed();
        if (!clearBackupTarget(kName, target, text("1232mes"), text("0562mes"), false)) return;
        const CopyVariant variant{kName, true, text("1232mes"), text("0562mes"), CopyKind::DataFile};
        // Zero is the only result treated as success; nothing below runs for a copy that did not
        // finish.
        if (CopyFile(this, pgbCopy, variant, db::DbPath, target) != 0) return;
        // The copy already exists by now, so failing to remember its path must not turn the backup
        // into an error. The full file path is stored, and the constructor passes it to
        // nextBackupFolder next time.
        core::IgnoreErrors([&] { core::SettingSave(QStringLiteral("Backup"), target); });
        core::BackupPath = target;
        answer("0");
    });
}

} // namespace backup
