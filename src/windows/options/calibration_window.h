#pragma once
// FmirlD: the printer calibration. The user prints the calibration page, reads on the sheet
// which lettered line of each edge came out, picks those four letters and confirms: the
// letters become the printer margins that every printed report places its page by.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace frame {
class Frame;
}

namespace options {

class FmirlD : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlD(QWidget *parent = nullptr);
    ~FmirlD() override;

    QPushButton *btnImprimer = nullptr;
    QLabel *lblTitre = nullptr;
    QLabel *lblSel = nullptr;
    QLabel *lblResult = nullptr;
    QLabel *lblHaut = nullptr;
    QComboBox *cmbHaut = nullptr;
    QLabel *lblBas = nullptr;
    QComboBox *cmbBas = nullptr;
    QLabel *lblGauche = nullptr;
    QComboBox *cmbGauche = nullptr;
    QLabel *lblDroite = nullptr;
    QComboBox *cmbDroite = nullptr;
    QPushButton *btnValider = nullptr;
    QPushButton *btnAnnuler = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    void btnImprimer_Click();
    void btnValider_Click();

private:
    void buildControls();
    void setTexts();
    void restoreLetters();
    void setPortrait();
    void setTips();
};

} // namespace options
