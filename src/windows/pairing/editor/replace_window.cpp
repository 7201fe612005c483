/*
 * Builds a small dialog with a search text, a replacement text and two buttons, its captions
 * looked up by resource key. Both buttons end in one routine that emits the two texts with a
 * cancel flag, then closes the dialog with the matching result code.
 */
#include "windows/pairing/editor/replace_window.h"

#include "data/core/globals.h"
#include "ui/frame/frame.h"
#include "windows/pairing/pairing_parts.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace pairing {

frmReplace::frmReplace(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmReplace"));
    core::FormCode = QStringLiteral("Replace");
    auto *frame = new frame::Frame(this, frame::FrameSpec::fixedWindow());
    lbl01 = plainLabel(this, "lbl01");
    lbl02 = plainLabel(this, "lbl02");
    lblFormName = plainLabel(this, "lblFormName");
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtReplace = new QLineEdit(this);
    txtReplace->setObjectName(QStringLiteral("txtReplace"));
    btnReplace = plainButton(this, "btnReplace");
    btnCancel = plainButton(this, "btnCancel");
    // Enter pressed in either text field triggers this button.
    btnReplace->setDefault(true);
    setWindowTitle(res(QStringLiteral("frmReplace2922tit")));
    lbl01->setText(res(QStringLiteral("frmReplace2924lab")) + QStringLiteral(" :"));
    lbl02->setText(res(QStringLiteral("frmReplace2926lab")) + QStringLiteral(" :"));
    btnReplace->setText(res(QStringLiteral("frmReplace2928btn")));
    btnCancel->setText(res(QStringLiteral("frmReplace0302btn")));
    // Read once, here: a later change of the setting does not affect a dialog already built.
    if (core::InfoBullesOn) {
        txtFind->setToolTip(res(QStringLiteral("frmReplace2930tip")));
        txtReplace->setToolTip(res(QStringLiteral("frmReplace2932tip")));
        btnReplace->setToolTip(res(QStringLiteral("frmReplace2934tip")));
        btnCancel->setToolTip(res(QStringLiteral("frmReplace2936tip")));
    }
    auto *grid = new QGridLayout(this);
    grid->addWidget(lbl01, 0, 0);
    grid->addWidget(txtFind, 0, 1);
    grid->addWidget(btnReplace, 0, 2);
    grid->addWidget(lbl02, 1, 0);
    grid->addWidget(txtReplace, 1, 1);
    grid->addWidget(btnCancel, 1, 2);
    grid->addWidget(lblFormName, 2, 0);
    // Only the text field column takes up spare width.
    grid->setColumnStretch(1, 1);
    // Integer division: 6510 / 15 gives 434 pixels.
    setMinimumWidth(6510 / 15);
    connect(btnReplace, &QPushButton::clicked, this, [this] { answer(false); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { answer(true); });
    frame->load();
}

void frmReplace::answer(bool cancel)
{
    // Emitted before done(), so directly connected slots run while the dialog is still open. The
    // texts are sent on cancel too, so receivers must test the flag before using them.
    Q_EMIT MyCallBack(txtFind->text(), txtReplace->text(), cancel);
    done(cancel ? QDialog::Rejected : QDialog::Accepted);
}

} // namespace pairing
