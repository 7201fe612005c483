#pragma once
// Fmirl30: the correction of one past entry or exit of the current owner. Seven cascading
// lists narrow the choice to one wine, colour, container and vintage, whose entries and
// exits are then listed; the chosen movement may get a new date, a new unit price and,
// for an entry, its wine a new classification. Each save changes one movement and brings
// the window back to its first state.

#include "windows/stock/movement_choice.h"

#include <QDate>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace frame {
class Frame;
}

namespace stock {

class Fmirl30 : public MovementChoice
{
    Q_OBJECT
public:
    explicit Fmirl30(QWidget *parent = nullptr);
    ~Fmirl30() override;

    QLabel *lblTitre = nullptr;
    QLabel *lblPUA = nullptr;
    QLabel *lblCla = nullptr;
    QComboBox *cmbCla = nullptr;
    QLineEdit *txtDate = nullptr;
    QLineEdit *txtNPU = nullptr;
    QPushButton *btnValider = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblTPUA = nullptr;
    QLabel *lblTCla = nullptr;
    QLabel *lblDate = nullptr;
    QLabel *lblPrix = nullptr;
    QLabel *lblNCla = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    // True when the date is refused (a message was shown); else the date is kept for the save.
    bool Ctrl_Date_Achat();
    void btnValider_Click();

private:
    void buildControls();
    void layOutControls();
    void setTexts();
    void setTips();
    void Form_Load();

    void choiceChanged() override;
    void resetOwnFields() override;
    void cmbMvt_Click() override;
    void cmbCla_Click();
    void txtDate_Change();

    QDate acceptedDate_;
};

} // namespace stock
