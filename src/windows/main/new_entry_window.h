#pragma once
// FmirlV: the entry of a new user (name, password, confirmation) or a new group (name,
// rights) for the users and groups window. It writes nothing: it hands the entry back in
// NewEntryKind, NewEntryName and NewEntryPswd.

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace mainwin {

class UserWindowFrame;

// An entry the window shows at its opening, as typed before: the name, the password (a
// user's) and the rights (a group's: "ECR", "LEC" or "ADM").
struct NewEntryOffer
{
    QString name;
    QString password;
    QString rights;
};
// Taken by the next window that opens.
inline std::optional<NewEntryOffer> OfferedNewEntry;

class FmirlV : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlV(QWidget *parent = nullptr);

    QLabel *lblNom = nullptr;
    QLineEdit *txtNom = nullptr;
    QLabel *lblMdP = nullptr;
    QLineEdit *txtMdP = nullptr;
    QLabel *lblConf = nullptr;
    QLineEdit *Text3 = nullptr;
    QLabel *imgVoirN = nullptr;
    QLabel *imgVoirC = nullptr;
    QLabel *imgVis = nullptr;
    QLabel *imgInv = nullptr;
    QRadioButton *optEcr = nullptr;
    QRadioButton *optLec = nullptr;
    QRadioButton *optAdmin = nullptr;
    QPushButton *btnValider = nullptr;
    QPushButton *btnAnnuler = nullptr;
    QLabel *lblFormName = nullptr;
    UserWindowFrame *frame = nullptr;

    void btnValider_Click();

private:
    void focus(QLineEdit *box, const QString &step);
};

} // namespace mainwin
