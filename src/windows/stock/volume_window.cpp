/*
 * Runs a one-box dialog built on CreationDialog and hands the typed text back through the shared
 * VolText. The save handler and reject() meet in one number check: Escape reaches reject(), which
 * clicks Save, and a failed check leaves the window open with the focus back in the box. The close
 * box takes another path, since closeEvent() raises a flag that lets reject() end the window
 * without the check.
 */
#include "windows/stock/volume_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/stock/entry_state.h"
#include "ui/frame/frame.h"
#include "ui/frame/frame_spec.h"
#include "ui/messages/message_box.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

namespace stock {

namespace {

frame::FrameSpec volumeSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 7230;
    spec.DefaultHeight = 3480;
    spec.Background = false;
    spec.FormDblClick = true;
    return spec;
}

} // namespace

FmirlL1::FmirlL1(QWidget *parent) : CreationDialog(QStringLiteral("FmirlL1"), volumeSpec(), VolTitle, parent)
{
    core::FormCode = QStringLiteral("L1");
    setWindowTitle(core::ResString(QStringLiteral("FmirlL10057tit")) + QStringLiteral("    ") + u'\'' +
                   db::DbName.toLower() + u'\'');
    txtVol = addBox("txtVol", core::ResString(QStringLiteral("FmirlL10088btn")));
    connect(btnEnregistrer, &QPushButton::clicked, this, &FmirlL1::btnEnregistrer_Click);
    connect(this, &QDialog::finished, this, [this] { VolText = txtVol->text(); });
    load(core::ResString(QStringLiteral("FmirlL10914tip")),
         core::ResString(QStringLiteral("FmirlL13176ttt")));
}

void FmirlL1::btnEnregistrer_Click()
{
    core::MsgTitle.clear();
    VolText = txtVol->text();
    bool ok = false;
    // The regional settings decide what counts as a number: with a comma as decimal separator
    // "0,75" passes, while an empty box fails and is reported.
    QLocale::system().toFloat(VolText, &ok);
    if (ok) {
        done(QDialog::Accepted);
        return;
    }
    const QString error = core::ResString(QStringLiteral("FmirlL12694mes"), QStringLiteral("Erreur Volume"));
    core::MsgTitle = error;
    core::ShowMsg(error, core::msg::Critical);
    core::ErrStep = QStringLiteral("Volume");
    core::LogOnError(objectName(), QStringLiteral("btnEnregistrer_Click"), [this] {
        activateWindow();
        txtVol->setFocus();
    });
}

void FmirlL1::reject()
{
    if (closingByBox_) {
        done(QDialog::Rejected);
        return;
    }
    btnEnregistrer->click();
}

void FmirlL1::closeEvent(QCloseEvent *event)
{
    // The close box is never refused: the text goes back unchecked.
    closingByBox_ = true;
    // QDialog calls reject() from inside this handler, so the flag has to be up during the call
    // and down again after it; left up, a later Escape would skip the check.
    QDialog::closeEvent(event);
    closingByBox_ = false;
}

} // namespace stock
