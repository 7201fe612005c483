/*
 * Asks for a user name and password, checks them against the user record and either opens the
 * session or ends the program. OK_Click looks the name up into the shared db::SysUsr, compares
 * both entries, then loads the permissions; a mismatch goes through refuse(), which counts it in
 * LoginFailures and may disable OK for a while. The constructor applies the same wait, so the
 * count also matters when a window is opened. The lost-password label opens a prepared mail for a
 * known user, and installLoginWindow makes the window the answer to core::callbacks::askLogin.
 */
#include "windows/main/login_window.h"
#include "data/core/callbacks.h"

#include "data/core/base64.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/hidden_texts.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/user_records.h"
#include "ui/frame/frame.h"
#include "ui/frame/help.h"
#include "ui/frame/window_helpers.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/main/password_eye.h"
#include "windows/table/window_table.h"

#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace mainwin {

namespace {

const QString kName = QStringLiteral("FmirlU");

// The two fixed parts of the forgotten-password mail link, kept scrambled.
const QString kLinkSubject = QStringLiteral("A0909B879FC9EDF9D0A48A9D8EA99BB0E5BC9C8F");
const QString kLinkBody = QStringLiteral("94C4D1C8E5A5C3C1");

QString caption(const QString &key)
{
    return core::ResString(key) + QStringLiteral(" :");
}

} // namespace

// No wait below three failures, then a doubling one: 3 gives 1000 ms, 4 gives 2000, 7 gives 16000,
// and 8 would give 32000 but is cut to 30000. The inner minimum limits the shift to 5, so a large
// count cannot overflow the integer.
int loginDelayMs(int failures)
{
    if (failures < 3) return 0;
    return std::min(30000, 1000 << std::min(failures - 3, 5));
}

FmirlU::FmirlU(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    setWindowTitle(core::AppTitle);
    // The form-name label and the fonts; no place, size or resizer of its own.
    frame = new frame::Frame(this, frame::FrameSpec::fixedWindow());
    core::FormCode = QStringLiteral("U");
    core::HelpCtx = 1066;
    // An arrow is stacked over a cursor override already in force, such as a wait cursor, so that
    // the window can be used normally. The flag records that one was pushed.
    if (QGuiApplication::overrideCursor()) {
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        cursorOverridden_ = true;
    }

    lblTitre = new QLabel(core::ResString(QStringLiteral("FmirlU0100lab"), QStringLiteral("Login")), this);
    lblTitre->setObjectName(QStringLiteral("lblTitre"));
    QFont big = lblTitre->font();
    big.setPointSize(14);
    big.setBold(true);
    lblTitre->setFont(big);

    frmLogin = new QFrame(this);
    frmLogin->setObjectName(QStringLiteral("frmLogin"));
    frmLogin->setFrameShape(QFrame::StyledPanel);
    // Without tracking, move events arrive only while a button is held, and eventFilter could not
    // remove the label's underline as the mouse passes over the frame.
    frmLogin->setMouseTracking(true);
    frmLogin->installEventFilter(this);
    auto *grid = new QGridLayout(frmLogin);
    lblLabels[0] = new QLabel(caption(QStringLiteral("FmirlU1076lab")), frmLogin);
    lblLabels[0]->setObjectName(QStringLiteral("lblLabels(0)"));
    txtUserName = new QLineEdit(frmLogin);
    txtUserName->setObjectName(QStringLiteral("txtUserName"));
    lblLabels[1] = new QLabel(caption(QStringLiteral("FmirlU1100lab")), frmLogin);
    lblLabels[1]->setObjectName(QStringLiteral("lblLabels(1)"));
    txtPassword = new QLineEdit(frmLogin);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    makePasswordBox(txtPassword, 12);
    imgVis = makeEyePicture(frmLogin, "imgVis", true);
    imgInv = makeEyePicture(frmLogin, "imgInv", false);
    imgVoir = new QLabel(frmLogin);
    imgVoir->setObjectName(QStringLiteral("imgVoir"));
    new PasswordEye(imgVoir, txtPassword, imgVis, imgInv, 11, 12);
    connect(txtPassword, &QLineEdit::textChanged, this, [this] { setPointSize(txtPassword, 11); });
    for (auto *l : lblLabels)
        l->setTextFormat(Qt::PlainText);
    grid->addWidget(lblLabels[0], 0, 0);
    grid->addWidget(txtUserName, 0, 1);
    grid->addWidget(lblLabels[1], 1, 0);
    grid->addWidget(txtPassword, 1, 1);
    grid->addWidget(imgVoir, 1, 2);

    lblPswd =
        new QLabel(core::ResString(QStringLiteral("FmirlU2526lab"), QStringLiteral("Password lost")), this);
    lblPswd->setObjectName(QStringLiteral("lblPswd"));
    lblPswd->setTextFormat(Qt::PlainText);
    lblPswd->setCursor(Qt::PointingHandCursor);
    lblPswd->installEventFilter(this);

    btnOK = new QPushButton(core::ResString(QStringLiteral("FMsg2984btn"), QStringLiteral("&OK")), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    // Enter in either box triggers OK. Cancel has autoDefault off so that it does not take over
    // this role when it gets the focus.
    btnOK->setDefault(true);
    btnCancel =
        new QPushButton(core::ResString(QStringLiteral("FMsg2986btn"), QStringLiteral("&Cancel")), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);
    connect(btnOK, &QPushButton::clicked, this, &FmirlU::OK_Click);
    connect(btnCancel, &QPushButton::clicked, this, &FmirlU::Cancel_Click);

    lblFormName = new QLabel(this);
    lblFormName->setObjectName(QStringLiteral("lblFormName"));
    lblFormName->setTextFormat(Qt::PlainText);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFormName);
    buttons->addStretch();
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto *box = new QVBoxLayout(this);
    box->addWidget(lblTitre);
    box->addWidget(frmLogin);
    box->addWidget(lblPswd);
    box->addLayout(buttons);

    // A login held back after repeated failures must not outlive its window.
    if (const int wait = loginDelayMs(LoginFailures)) {
        btnOK->setEnabled(false);
        // btnOK is the timer's context object, so the call is dropped if the button is destroyed
        // first and the captured pointer is not used after that.
        QTimer::singleShot(wait, btnOK, [b = btnOK] { b->setEnabled(true); });
    }
    frame->revertFormNameOver(this);
    frame->revertFormNameOver(frmLogin);
    frame::SetFormFonts(this);
    frame->load();
    txtUserName->setFocus();
}

FmirlU::~FmirlU()
{
    // Pops exactly the override pushed by the constructor; without the flag, this could remove a
    // cursor set by other code.
    if (cursorOverridden_) QGuiApplication::restoreOverrideCursor();
}

void FmirlU::focusUserName(const QString &procName)
{
    core::ErrStep = QStringLiteral("txtUserName");
    core::LogOnError(kName, procName, [this] { txtUserName->setFocus(); });
}

// Keeps the typed name and clears the password. The count is raised before the delay is computed,
// so the first two refusals cost nothing and the third disables OK for 1000 ms.
void FmirlU::refuse()
{
    txtPassword->clear();
    focusUserName(QStringLiteral("OK_Click"));
    ++LoginFailures;
    if (const int wait = loginDelayMs(LoginFailures)) {
        btnOK->setEnabled(false);
        QTimer::singleShot(wait, btnOK, [b = btnOK] { b->setEnabled(true); });
    }
}

void FmirlU::OK_Click()
{
    // Covers calls that do not come from a click, as a disabled button emits no clicked signal.
    if (!btnOK->isEnabled()) return;
    core::Handle(kName, QStringLiteral("OK_Click"), [this] {
        const QString typedName = txtUserName->text();
        const QString typedPassword = txtPassword->text();
        // The lookup uses the trimmed name, but the comparison below takes the text as typed:
        // "anna " can find the record of "anna" and is still refused, as is a difference in upper
        // and lower case.
        db::SysUsr.UsrLib = typedName.trimmed();
        db::OpenMda();
        db::SysUsrFindLib(db::SysUsr);
        if (typedName != db::SysUsr.UsrLib.trimmed() || !db::passwordMatches(typedPassword, db::SysUsr)) {
            refuse();
            return;
        }
        // An empty name "matches" the blank record of nobody: it logs no one in, and it
        // does not end the wait that earlier failures asked for.
        if (db::SysUsr.Usr_Id != 0) LoginFailures = 0;
        db::UserName = typedName;
        // The password itself is kept nowhere once checked.
        db::UserPassword.clear();
        txtPassword->clear();
        const QString stored = db::SysUsr.UsrPswd.trimmed();
        // A password still stored in the legacy form is stored again in the current one. This has
        // to happen here, while typedPassword still holds the plain text that the new value is
        // computed from. Records without an id or without a stored password are left as they are.
        if (db::SysUsr.Usr_Id != 0 && !stored.isEmpty() && core::IsLegacyPasswordHash(stored)) {
            core::LogOnError(kName, QStringLiteral("OK_Click"), [&] {
                db::SysUsrSetPassword(db::SysUsr, db::storedPasswordValue(typedPassword));
            });
        }
        // Runs once db::SysUsr holds the checked user. A returned notice is shown before the
        // window closes, and the login is accepted either way.
        if (const auto noAccess = db::GetPermissions()) core::ShowNotice(*noAccess);
        accept();
    });
}

void FmirlU::Cancel_Click()
{
    // Set before done(), so whatever runs as the window closes can already tell a cancelled login
    // from a completed one. The program then ends with code 0.
    db::LoginCancelled = true;
    done(QDialog::Rejected);
    core::EndProgram(0);
}

// Checks that a name was typed and that it exists before it opens the mail program; each failed
// check shows a message and returns the focus to the name box.
void FmirlU::lblPswd_Click()
{
    core::MsgTitle.clear();
    core::Handle(kName, QStringLiteral("lblPswd_Click"), [this] {
        if (txtUserName->text().trimmed().isEmpty()) {
            core::MsgTitle = core::ResString(QStringLiteral("FmirlU1076lab"));
            core::ShowMsg(core::ResString(QStringLiteral("FmirlU2524mes"), QStringLiteral("Enter an ID")),
                          core::msg::Exclamation, core::AppTitle);
            focusUserName(QStringLiteral("lblPswd_Click"));
            return;
        }
        db::SysUsr.UsrLib = txtUserName->text();
        // Unlike OK_Click, this passes the name as typed, without trimming. A Status other than 0
        // after the lookup is reported as an unknown user.
        db::SysUsrFindLibRaw(db::SysUsr);
        if (db::SysUsrState.Status != 0) {
            core::MsgTitle = core::ResString(QStringLiteral("FmirlU1076lab"));
            core::ShowMsg(core::ResString(QStringLiteral("FmirlU2528mes"), QStringLiteral("Unknown User")),
                          core::msg::Critical, core::AppTitle);
            focusUserName(QStringLiteral("lblPswd_Click"));
            return;
        }
        const QString details = db::SysUsr.UsrLib.trimmed() + QStringLiteral("\r\n");
        // Only the user's details go through UrlEncode, so that spaces, accents or signs such as
        // "&" in a name cannot break the link. The line breaks around them are written already
        // encoded as %0D%0A, and TolerantMode lets QUrl accept the plain spaces left in the other
        // parts.
        const QString link =
            QStringLiteral("mailto:") + core::supportMailAddress() + core::Decod_Hex(kLinkSubject) + u' ' +
            core::AppTitle + core::Decod_Hex(kLinkBody) +
            core::ResString(QStringLiteral("FmirlU2526mes"), QStringLiteral("Contaseña olvidada")) +
            QStringLiteral("%0D%0A") + core::UrlEncode(details) + QStringLiteral("%0D%0A");
        core::OpenUrl(QUrl(link, QUrl::TolerantMode));
    });
}

void FmirlU::keyPressEvent(QKeyEvent *event)
{
    // Escape goes through the Cancel button so that the program ends; QDialog's own handling would
    // merely reject the window and skip Cancel_Click.
    if (event->key() == Qt::Key_Escape) {
        btnCancel->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The underline appears when the mouse enters the label and goes when it next moves over the login
// frame, not when it leaves the label. Events are passed on to QDialog in every case, so the
// widgets still handle them.
bool FmirlU::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblPswd) {
        if (event->type() == QEvent::MouseButtonRelease) {
            lblPswd_Click();
        } else if (event->type() == QEvent::Enter) {
            QFont f = lblPswd->font();
            f.setUnderline(true);
            lblPswd->setFont(f);
        }
    } else if (watched == frmLogin && event->type() == QEvent::MouseMove) {
        QFont f = lblPswd->font();
        f.setUnderline(false);
        lblPswd->setFont(f);
    }
    return QDialog::eventFilter(watched, event);
}

void installLoginWindow()
{
    // Stored as a callback so that the code asking for a login needs no knowledge of this window;
    // the window is opened by its name.
    core::callbacks::askLogin = [] {
        // What the opening of the data file had to say comes before the question.
        core::ShowPendingNotices();
        showWindow(QStringLiteral("FmirlU"));
    };
}

} // namespace mainwin
