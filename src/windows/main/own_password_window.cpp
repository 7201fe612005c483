/*
 * Builds and runs the dialog in which the logged-in user replaces their own password. The
 * constructor lays out boxes for the old password, the new one and its confirmation, made by one
 * loop, and joins the OK button to btnValider_Click. That method first checks the typed text, then
 * looks up the record of db::UserName, compares the old password with it and stores the new one. A
 * refusal shows a message and puts the cursor back in a box; the dialog is accepted once the
 * checks and any saving have passed.
 */
#include "windows/main/own_password_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/user_records.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "windows/main/password_eye.h"
#include "windows/main/user_window_frame.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace mainwin {

namespace {

const QString kName = QStringLiteral("FmirlV1");

// Plain text format keeps Qt from reading a user name or a translated text that contains tags as
// rich text, so it shows as it is.
QLabel *label(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

QString caption(const char *key, const char *defaultText)
{
    return core::ResString(QLatin1String(key), QString::fromUtf8(defaultText)) + QStringLiteral(" :");
}

} // namespace

FmirlV1::FmirlV1(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    frame = new UserWindowFrame(this, 10665, 4380);
    setWindowTitle(core::AppTitle);
    core::FormCode = QStringLiteral("V1");

    lblTitre = label(this, "lblTitre",
                     core::ResString(QStringLiteral("FmirlV11100lab"), QStringLiteral("Mot de Passe")));
    QFont big = lblTitre->font();
    big.setPointSize(14);
    big.setBold(true);
    lblTitre->setFont(big);
    lblTUserId = label(this, "lblTUserId", caption("FmirlV11076lab", "Utilisateur"));
    lblUserId = label(this, "lblUserId", db::UserName);
    lblPswdA = label(this, "lblPswdA", caption("FmirlV11094lab", "Old Password"));
    lblPswdN = label(this, "lblPswdN", caption("FmirlV11096lab", "New Password"));
    lblPswdC = label(this, "lblPswdC", caption("FmirlV11098lab", "Confirm Password"));
    imgVis = makeEyePicture(this, "imgVis", true);
    imgInv = makeEyePicture(this, "imgInv", false);

    auto *grid = new QGridLayout;
    grid->addWidget(lblTUserId, 0, 0);
    grid->addWidget(lblUserId, 0, 1);
    // box and eye are references to the dialog's own pointers, so the loop below fills the members
    // as it creates the widgets. caption is a plain copy, which is why the caption labels must
    // exist before this table.
    struct Row
    {
        QLabel *caption;
        QLineEdit *&box;
        QLabel *&eye;
        const char *boxName;
        const char *eyeName;
    };
    const Row rows[] = {{lblPswdA, txtPswdA, imgVoirA, "txtPswdA", "imgVoirA"},
                        {lblPswdN, txtPswdN, imgVoirN, "txtPswdN", "imgVoirN"},
                        {lblPswdC, txtPswdC, imgVoirC, "txtPswdC", "imgVoirC"}};
    int r = 1;
    for (const Row &row : rows) {
        row.box = new QLineEdit(this);
        row.box->setObjectName(QLatin1String(row.boxName));
        makePasswordBox(row.box, 12);
        QLineEdit *box = row.box;
        // The box starts at 12 points and drops to 11 at the first change of its text. Releasing
        // the eye sets 12 again, until the next change.
        connect(box, &QLineEdit::textChanged, box, [box] { setPointSize(box, 11); });
        row.eye = label(this, row.eyeName, QString());
        // The helper is a child of the eye label, which deletes it, so no pointer is kept. The
        // three eyes share imgVis and imgInv, which must already exist here.
        new PasswordEye(row.eye, box, imgVis, imgInv, 11, 12);
        grid->addWidget(row.caption, r, 0);
        grid->addWidget(box, r, 1);
        grid->addWidget(row.eye, r, 2);
        ++r;
    }

    btnValider = new QPushButton(core::ResString(QStringLiteral("MMirl20150btn")), this);
    btnValider->setObjectName(QStringLiteral("btnValider"));
    btnValider->setDefault(true);
    btnAnnuler =
        new QPushButton(core::ResString(QStringLiteral("FmirlV10302btn"), QStringLiteral("&Annuler")), this);
    btnAnnuler->setObjectName(QStringLiteral("btnAnnuler"));
    btnAnnuler->setAutoDefault(false);
    connect(btnValider, &QPushButton::clicked, this, &FmirlV1::btnValider_Click);
    connect(btnAnnuler, &QPushButton::clicked, this, &QDialog::reject);
    lblFormName = label(this, "lblFormName", core::VersionText);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFormName);
    buttons->addStretch();
    buttons->addWidget(btnValider);
    buttons->addWidget(btnAnnuler);
    auto *box = new QVBoxLayout(this);
    box->addWidget(lblTitre);
    box->addLayout(grid);
    box->addStretch();
    box->addLayout(buttons);
    frame->loadWindow();
    frame->setTip(lblUserId, core::ResString(QStringLiteral("FmirlV12444tip")), QString());
    frame->setTip(txtPswdA, core::ResString(QStringLiteral("FmirlV12532tip")), QString());
    frame->setTip(txtPswdN, core::ResString(QStringLiteral("FmirlV12534tip")), QString());
    frame->setTip(txtPswdC, core::ResString(QStringLiteral("FmirlV12536tip")), QString());
    frame->setTip(btnAnnuler, core::ResString(QStringLiteral("MMirl20906tip")), QString());
    txtPswdA->setFocus();
}

void FmirlV1::focus(QLineEdit *box, const QString &step)
{
    core::ErrStep = step;
    core::LogOnError(kName, QStringLiteral("btnValider_Click"), [box] { box->setFocus(); });
}

// The empty and mismatch checks come before the record is read, so a typing slip costs no lookup.
// The first failing check ends the method and the dialog stays open.
void FmirlV1::btnValider_Click()
{
    core::MsgTitle.clear();
    const QString oldOne = txtPswdA->text().trimmed();
    const QString newOne = txtPswdN->text().trimmed();
    const QString confirmation = txtPswdC->text().trimmed();
    auto refuse = [this](const char *key, QLineEdit *box, const QString &step) {
        core::MsgTitle = core::ResString(QStringLiteral("FmirlV11100lab"));
        core::ShowMsg(core::ResString(QLatin1String(key)), core::msg::Information, core::AppTitle);
        focus(box, step);
    };
    if (oldOne.isEmpty()) {
        refuse("FmirlV12538mes", txtPswdA, QStringLiteral("txtPswdA"));
        return;
    }
    // One filled box of the pair is refused: an empty new password with the confirmation "abc"
    // stops here, the reverse stops at the next check. Two empty boxes pass these checks, which
    // lets the dialog close with the password unchanged.
    if (newOne.isEmpty() && !confirmation.isEmpty()) {
        refuse("FmirlV12540mes", txtPswdN, QStringLiteral("txtPswdN"));
        return;
    }
    if (confirmation.isEmpty() && !newOne.isEmpty()) {
        refuse("FmirlV12542mes", txtPswdC, QStringLiteral("txtPswdC"));
        return;
    }
    if (newOne != confirmation) {
        // The new password stays in its box and gets the cursor, while the confirmation has to be
        // typed again.
        txtPswdC->clear();
        refuse("FmirlV12544mes", txtPswdN, QStringLiteral("txtPswdN"));
        return;
    }
    core::Handle(kName, QStringLiteral("btnValider_Click"), [&] {
        db::SysUsr.UsrLib = db::UserName;
        db::SysUsrFindLib(db::SysUsr);
        // An id of 0 after the lookup by name counts as no such user and gets the same answer as a
        // wrong old password.
        if (db::SysUsr.Usr_Id == 0 || !db::passwordMatches(txtPswdA->text(), db::SysUsr)) {
            QApplication::beep();
            core::MsgTitle = core::ResString(QStringLiteral("FmirlV11100lab"));
            core::ShowMsg(core::ResString(QStringLiteral("FmirlV11236mes")), core::msg::Critical,
                          core::AppTitle);
            focus(txtPswdA, QStringLiteral("txtPswdA"));
            return;
        }
        db::NewEntryPswd = newOne;
        // The new password is stored here: handing it back alone would change nothing. No new
        // password (both boxes left empty) keeps the stored one.
        if (!newOne.isEmpty() && !core::HandleSave(kName, QStringLiteral("btnValider_Click"), [&] {
                // When this save fails, the return below leaves the dialog open with its boxes
                // still filled, so the user can try again.
                db::SysUsrSetPassword(db::SysUsr, db::storedPasswordValue(newOne));
            }))
            return;
        txtPswdA->clear();
        txtPswdN->clear();
        txtPswdC->clear();
        accept();
    });
}

} // namespace mainwin
