#pragma once
// Fmirl81: the edit of one stored exit: its exit type, its unit prices and its comment.
// The quantity, the date and the wine stay as they are. The opener reads the exit, its
// comment and its wine into the program-wide records (db::Sortie, db::CmtSor, db::Cru)
// before it shows the window (ReadExitForEdit; the window table's opener does both).

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace frame {
class Frame;
}

namespace stock {

class Fmirl81 : public QDialog
{
    Q_OBJECT
public:
    explicit Fmirl81(QWidget *parent = nullptr);
    ~Fmirl81() override;

    QLabel *lblTitre = nullptr;
    QLabel *lblCru = nullptr;
    QPlainTextEdit *txtCom = nullptr;
    QLabel *lblTSo = nullptr;
    QLabel *lblActTSo = nullptr;
    QComboBox *cmbTSo = nullptr;
    // In step with cmbTSo: the id of each exit type listed.
    QListWidget *lstTSo = nullptr;
    QLabel *lblPUA = nullptr;
    QLineEdit *txtPUA = nullptr;
    QLabel *lblPUV = nullptr;
    QLineEdit *txtPUV = nullptr;
    QLabel *lblDev = nullptr;
    QPushButton *btnValider = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    void cmbTSo_Click();
    void txtCom_Change();
    void btnValider_Click();

    // The line that names the exit's wine, vintage, appellation, colour and date.
    static QString WineLine();

private:
    void buildControls();
    void setTexts();
    void setTips();
    void Form_Load();
    void fillExitTypes();
    // Validate follows the input: a type chosen, or the comment changed.
    void enableValidate();
    bool pricesChanged() const;

    QString loadedComment_;
    QString loadedPUA_;
    QString loadedPUV_;
    bool cutting_ = false;
};

// Reads the exit, its comment and its wine into the records the window starts from.
void ReadExitForEdit(qint32 exitId);

} // namespace stock
