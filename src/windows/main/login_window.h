#pragma once
// FmirlU: the login window. Shown modally, again and again while no user is known, when
// the data file lies on a network file system or the setting Login is "1".

#include <QDialog>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class Frame;
}

namespace mainwin {

class FmirlU : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlU(QWidget *parent = nullptr);
    ~FmirlU() override;

    QLabel *lblTitre = nullptr;
    QFrame *frmLogin = nullptr;
    QLabel *lblLabels[2] = {}; // captions of the user name and the password
    QLineEdit *txtUserName = nullptr;
    QLineEdit *txtPassword = nullptr;
    QLabel *imgVoir = nullptr;
    QLabel *imgVis = nullptr;
    QLabel *imgInv = nullptr;
    QLabel *lblPswd = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    // The login check (OK, or Enter).
    void OK_Click();
    // Cancel, or Escape: the program ends.
    void Cancel_Click();
    // The forgotten-password message to the support address.
    void lblPswd_Click();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refuse();
    void focusUserName(const QString &procName);

    bool cursorOverridden_ = false;
};

// Failed logins in a row; from the third on, the next attempt must wait.
inline int LoginFailures = 0;
// How long the attempt after `failures` refused ones must wait, in milliseconds.
int loginDelayMs(int failures);

// Makes NetLogin show FmirlU.
void installLoginWindow();

} // namespace mainwin
