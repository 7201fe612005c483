#pragma once
// FmirlC: backs up, on demand, the open data file and the settings database, each to a dated
// file in a folder of the user's choice, and sets the backup reminder of the quit. Its
// answer to its opener is db::DataDirty: "0" after the backups, "a" when cancelled.

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace frame {
class Frame;
}

namespace backup {

class TickBox;

class FmirlC : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlC(QWidget *parent = nullptr);

    QLabel *lblTitre = nullptr;
    QLabel *imgChkBdd = nullptr;
    QLabel *lblChkBdd = nullptr;
    QLineEdit *txtBdd = nullptr;
    QPushButton *btnParcBdd = nullptr;
    QLabel *imgChkSys = nullptr;
    QLabel *lblChkSys = nullptr;
    QLineEdit *txtSys = nullptr;
    QPushButton *btnParcSys = nullptr;
    QLabel *imgChkRap = nullptr;
    QLabel *lblChkRap = nullptr;
    QProgressBar *pgbCopy = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnAnnuler = nullptr;
    QLabel *imgCheck = nullptr;
    QLabel *imgUCheck = nullptr;
    QLabel *imgKDV = nullptr;
    QLabel *lblFormName = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setTexts();
    void setTips();
    void boxToggled(bool data);
    void chooseFolder(bool data);
    // One part of the save; false when it stopped.
    bool savePart(bool data);
    void btnSave_Click();
    void UpdateReminderFlag();

    frame::Frame *frame_ = nullptr;
    TickBox *chkBdd_ = nullptr;
    TickBox *chkSys_ = nullptr;
    TickBox *chkRap_ = nullptr;
};

} // namespace backup
