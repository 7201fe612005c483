#pragma once
// FmirlCR: puts a data backup back in place of the open data file, a settings backup in
// place of Syst.Mda, or both, and starts the program anew on them. A backup is refused
// before anything is touched unless it is a sound database of its kind; the file it
// replaces is kept beside it under a dated name.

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

class FmirlCR : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlCR(QWidget *parent = nullptr);

    QLabel *lblTitre = nullptr;
    QLabel *imgChkBdd = nullptr;
    QLabel *lblChkBdd = nullptr;
    QLineEdit *txtBdd = nullptr;
    QPushButton *btnParcBdd = nullptr;
    QLabel *imgChkSys = nullptr;
    QLabel *lblChkSys = nullptr;
    QLineEdit *txtSys = nullptr;
    QPushButton *btnParcSys = nullptr;
    QProgressBar *pgbCopy = nullptr;
    QPushButton *btnRestore = nullptr;
    QPushButton *btnAnnuler = nullptr;
    QLabel *imgCheck = nullptr;
    QLabel *imgUCheck = nullptr;
    QLabel *imgKDV = nullptr;
    QLabel *lblFormName = nullptr;

private:
    void setTips();
    void propose(bool data);
    void boxToggled(bool data);
    void pathChanged(bool data);
    void browse(bool data);
    // The check of a ticked part before anything changes; false when refused.
    bool partAccepted(bool data);
    void btnRestore_Click();

    frame::Frame *frame_ = nullptr;
    TickBox *chkBdd_ = nullptr;
    TickBox *chkSys_ = nullptr;
};

} // namespace backup
