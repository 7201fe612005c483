/*
 * Declares the dialog for changing one's own password: the constructor creates the widgets, held
 * in public pointers, and btnValider_Click checks and stores what was typed.
 */
#pragma once
// FmirlV1: a user with the rights "LEC" or "ECR" changes their own password.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace mainwin {

class UserWindowFrame;

class FmirlV1 : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlV1(QWidget *parent = nullptr);

    QLabel *lblTitre = nullptr;
    QLabel *lblTUserId = nullptr;
    QLabel *lblUserId = nullptr;
    QLabel *lblPswdA = nullptr;
    QLineEdit *txtPswdA = nullptr;
    QLabel *imgVoirA = nullptr;
    QLabel *lblPswdN = nullptr;
    QLineEdit *txtPswdN = nullptr;
    QLabel *imgVoirN = nullptr;
    QLabel *lblPswdC = nullptr;
    QLineEdit *txtPswdC = nullptr;
    QLabel *imgVoirC = nullptr;
    // Hidden picture holders shared by the three eyes, for text hidden and text shown.
    QLabel *imgVis = nullptr;
    QLabel *imgInv = nullptr;
    QPushButton *btnValider = nullptr;
    QPushButton *btnAnnuler = nullptr;
    QLabel *lblFormName = nullptr;
    UserWindowFrame *frame = nullptr;

    // Accepts the dialog when it succeeds; otherwise the dialog stays open.
    void btnValider_Click();

private:
    void focus(QLineEdit *box, const QString &step);
};

} // namespace mainwin
