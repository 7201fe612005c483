#pragma once
// Fmirl30: the correction of one past entry or exit of the current owner. Seven cascading
// lists narrow the choice to one wine, colour, container and vintage, whose entries and
// exits are then listed; the chosen movement may get a new date, a new unit price and,
// for an entry, its wine a new classification. Each save changes one movement and brings
// the window back to its first state.

#include <QDate>
#include <QDialog>
#include <QHash>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace frame {
class Frame;
}

namespace stock {

class Fmirl30 : public QDialog
{
    Q_OBJECT
public:
    explicit Fmirl30(QWidget *parent = nullptr);
    ~Fmirl30() override;

    QLabel *lblTitre = nullptr;
    QComboBox *cmbPays = nullptr;
    QComboBox *cmbTer = nullptr;
    QComboBox *cmbApp = nullptr;
    QComboBox *cmbCru = nullptr;
    QComboBox *cmbCou = nullptr;
    QComboBox *cmbCnt = nullptr;
    QComboBox *cmbMil = nullptr;
    QComboBox *cmbMvt = nullptr;
    // In step with cmbCru and cmbMvt: the wine ids ("00000017") and the movement ids.
    QListWidget *lstSCru = nullptr;
    QListWidget *lstSMvt = nullptr;
    QLabel *lblPUA = nullptr;
    QLabel *lblCla = nullptr;
    QComboBox *cmbCla = nullptr;
    QLineEdit *txtDate = nullptr;
    QLineEdit *txtNPU = nullptr;
    QPushButton *btnValider = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblPays = nullptr;
    QLabel *lblTer = nullptr;
    QLabel *lblApp = nullptr;
    QLabel *lblCru = nullptr;
    QLabel *lblCou = nullptr;
    QLabel *lblCnt = nullptr;
    QLabel *lblMil = nullptr;
    QLabel *lblMvt = nullptr;
    QLabel *lblTPUA = nullptr;
    QLabel *lblTCla = nullptr;
    QLabel *lblDate = nullptr;
    QLabel *lblPrix = nullptr;
    QLabel *lblNCla = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    void ResetMvtForm();
    void FillMvtList();
    // True when the date is refused (a message was shown); else the date is kept for the save.
    bool Ctrl_Date_Achat();
    void btnValider_Click();

private:
    void buildControls();
    void layOutControls();
    void setTexts();
    void setTips();
    void Form_Load();

    void cmbPays_Click();
    void cmbTer_Click();
    void cmbApp_Click();
    void cmbCru_Click();
    void cmbCou_Click();
    void cmbCnt_Click();
    void cmbMil_Click();
    void cmbMvt_Click();
    void cmbCla_Click();
    void txtDate_Change();
    // A list chosen by the program runs its handler as a chosen one does.
    void choose(QComboBox *list, int index);
    // The list just filled takes the focus, and its only item is chosen.
    void moveOn(QComboBox *list);
    void clearLists(std::initializer_list<QComboBox *> lists);
    bool choiceComplete() const;

    QHash<QComboBox *, void (Fmirl30::*)()> handlers_;
    QDate acceptedDate_;
};

} // namespace stock
