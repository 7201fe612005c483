#pragma once
// FmirlCQ: before the program quits, makes a new data file or opens another one after the
// data changed, offers to back the data file up to a dated file first. Its answer is
// db::DataDirty: "0" after the backup or when declined, "a" when the user gave the action
// up, and "Q" (what its opener set) when it was closed another way. A user who may not back
// the data file up finds the copy out of reach, and can only go on or give up.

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

class FmirlCQ : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlCQ(QWidget *parent = nullptr);

    QLabel *lblSession = nullptr;
    QLabel *lblDirMdb = nullptr;
    QLabel *lblSecurite = nullptr;
    QLabel *lblDesir = nullptr;
    QLabel *lblEnreg = nullptr;
    QLineEdit *txtDirSave = nullptr;
    QPushButton *btnParcDir = nullptr;
    QLabel *imgChkRap = nullptr;
    QLabel *lblChkRap = nullptr;
    QProgressBar *pgbCopy = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnNoSave = nullptr;
    QPushButton *btnAnnuler = nullptr;
    QLabel *imgCheck = nullptr;
    QLabel *imgUCheck = nullptr;
    QLabel *imgKDV = nullptr;
    QLabel *lblFormName = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setTips();
    void btnSave_Click();
    // Closes with the answer, the reminder taken from its box.
    void answer(const char *dirty);

    frame::Frame *frame_ = nullptr;
    TickBox *chkRap_ = nullptr;
};

} // namespace backup
