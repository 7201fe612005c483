#pragma once
// FMirlT: the users and groups window. An administrator keeps here the users, the groups
// with their rights, the membership of users in groups, and the password of the built-in
// account "admin".

#include "data/core/errors.h"
#include "data/db/user_records.h"
#include "windows/main/new_entry_window.h"

#include <QDialog>

#include <functional>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace mainwin {

class UserWindowFrame;

class FMirlT : public QDialog
{
    Q_OBJECT
public:
    explicit FMirlT(QWidget *parent = nullptr);

    QTabWidget *SSTab1 = nullptr;
    // Tab 0: users and their groups.
    QGroupBox *frmUser = nullptr;
    QLabel *lblNom = nullptr;
    QComboBox *cmbUser = nullptr;
    QPushButton *btnNouv = nullptr;
    QPushButton *btnSupp = nullptr;
    QGroupBox *frmGroup = nullptr;
    QLabel *lblLstGrp = nullptr;
    QListWidget *lstGroup = nullptr;
    QLabel *lblUsrInscr = nullptr;
    QListWidget *lstGrpInscr = nullptr;
    QPushButton *btnInscr = nullptr;
    QPushButton *btnDesInscr = nullptr;
    QListWidget *lstGrp = nullptr; // hidden: the user's groups as stored
    // Tab 1: groups and their rights.
    QLabel *Label4 = nullptr;
    QComboBox *LGrp = nullptr;
    QPushButton *NGrp = nullptr;
    QPushButton *SGrp = nullptr;
    QGroupBox *Picture2 = nullptr;
    QRadioButton *Option1 = nullptr;
    QRadioButton *Option2 = nullptr;
    QRadioButton *Option3 = nullptr;
    // Tab 2: the password of "admin".
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLineEdit *PswdA = nullptr;
    QLabel *Label8 = nullptr;
    QLineEdit *PswdN = nullptr;
    QLabel *Label9 = nullptr;
    QLineEdit *PswdC = nullptr;
    QLabel *imgVoirA = nullptr;
    QLabel *imgVoirN = nullptr;
    QLabel *imgVoirC = nullptr;
    QLabel *imgVis = nullptr;
    QLabel *imgInv = nullptr;
    // Every tab.
    QPushButton *btnValider = nullptr;
    QPushButton *btnAnnuler = nullptr;
    QPushButton *btnApply = nullptr;
    QLabel *lblFormName = nullptr;
    UserWindowFrame *frame = nullptr;

    void cmbUser_Click();
    void btnInscr_Click();
    void btnDesInscr_Click();
    void LGrp_Click();
    void SSTab1_Click(int previousTab);
    void btnApply_Click();
    void btnValider_Click();
    void btnNouv_Click();
    void NGrp_Click();
    void btnSupp_Click();
    void SGrp_Click();

private:
    void Form_Load();
    // How a write of the window ended: refused ones are told in plain words, failed ones in
    // the error window; one met by the data file held by another copy of the program is told
    // as a file in use, and the window keeps what it shows for the write to be made again.
    enum class Outcome { Saved, Refused, FileInUse, Failed };
    // Runs one write through the save guard.
    Outcome save(const QString &procName, const std::function<void()> &write);
    Outcome applyMemberships();
    Outcome applyRights();
    Outcome applyPassword();
    // Tells the user why the user tables refused a change; false for any other error.
    bool refusedByRule(const core::ErrorInfo &e);
    void focusOn(QLineEdit *box, const QString &step, const QString &procName);

    // The new user and the new group told as a file in use: the next New of their kind
    // offers them again as they were typed.
    std::optional<NewEntryOffer> refusedUser_;
    std::optional<NewEntryOffer> refusedGroup_;
    bool ApplyRefused = false;
    int shownTab_ = 0;
};

// The main window's entry for users and groups: the own-password window for "LEC" and
// "ECR", the users and groups window for "ADM" and "ALL", nothing for any other rights.
void UsersAndGroupsEntry();

} // namespace mainwin
