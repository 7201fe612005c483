#pragma once
// FmirlJ: the currency table. The user picks a row by its code to see and change it, or
// types a new code to add a row: code, label, rate for one unit of the reference currency,
// decimals, and date of effect.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class Frame;
}

namespace wines {

class FmirlJ : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlJ(QWidget *parent = nullptr);

    QLabel *lblTitre = nullptr;
    QLabel *lblCodDev = nullptr;
    QComboBox *cmbCodDev = nullptr;
    QLabel *lblLibDev = nullptr;
    QLineEdit *txtLibDev = nullptr;
    QLabel *lblTaux = nullptr;
    QLineEdit *txtTaux = nullptr;
    QLabel *lblExpTaux = nullptr;
    QLabel *imgChkDec = nullptr;
    QLabel *lblChkDec = nullptr;
    QLabel *imgCheck = nullptr;
    QLabel *imgUCheck = nullptr;
    QLabel *lblDtEff = nullptr;
    QLineEdit *txtDtEff = nullptr;
    QLabel *lblFmtDt = nullptr;
    QPushButton *btnEnregistrer = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblFormName = nullptr;

    void cmbCodDev_Click(int index);
    void btnEnregistrer_Click();
    // The decimals box: ticked or not.
    bool decimals() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *makeLabel(const char *name);
    void setTexts();
    void fillList();
    void setTips();
    void showRate();
    // Refuses the save: the message under the save's heading, then the focus in the field.
    void refuse(const char *message, QWidget *field, const QString &step);

    frame::Frame *frame_ = nullptr;
    // The row chosen in the list, 0 while a typed code stands in the box.
    qint32 chosenId_ = 0;
    QString reference_;
};

} // namespace wines
