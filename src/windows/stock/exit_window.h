#pragma once
// Fmirl9: the bottle exit window. The stock line is chosen top-down through pick lists that
// choose a single value by themselves; the exit date, quantity, exit type, prices, comment,
// the rack cells the bottles leave and the drinking window of what remains are typed or
// chosen, and Save writes the exit in one transaction. The window then stays open for the
// next exit.

#include <QDialog>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace db {
struct SoldeRow;
}
namespace frame {
class Frame;
}

namespace stock {

class ControlEvents;
class PickBox;
class PositionFile;

class Fmirl9 : public QDialog
{
    Q_OBJECT
public:
    explicit Fmirl9(QWidget *parent = nullptr);
    ~Fmirl9() override;

    // Controls, in focus order.
    PickBox *cmbPays = nullptr;
    PickBox *cmbTer = nullptr;
    PickBox *cmbApp = nullptr;
    PickBox *cmbCru = nullptr;
    PickBox *cmbCou = nullptr;
    PickBox *cmbCnt = nullptr;
    PickBox *cmbMil = nullptr;
    QPushButton *btnCons = nullptr;
    QLineEdit *txtDtSor = nullptr;
    PickBox *cmbTSo = nullptr;
    QLineEdit *txtQte = nullptr;
    QLineEdit *txtPUA = nullptr;
    QLineEdit *txtPUV = nullptr;
    QLineEdit *txtCom = nullptr;
    PickBox *cmbRng = nullptr;
    QListWidget *lstRDt = nullptr;
    QLineEdit *txtApres = nullptr;
    QLineEdit *txtAvant = nullptr;
    QLineEdit *txtGarde = nullptr;
    QLineEdit *txtApoD = nullptr;
    QLineEdit *txtApoF = nullptr;
    QPushButton *btnNotes = nullptr;
    QPushButton *btnDegust = nullptr;
    QPushButton *btnEnregistrer = nullptr;
    QPushButton *btnFermer = nullptr;
    // Values shown.
    QLabel *lblTit = nullptr;
    QLabel *lblArt = nullptr;
    QLabel *lblCla = nullptr;
    QLabel *lblSolde = nullptr;
    QLabel *lblFmtDtSor = nullptr;
    QLabel *lblDevA = nullptr;
    QLabel *lblDevV = nullptr;
    QLabel *lblHlp = nullptr;
    QLabel *lblCpte = nullptr;
    QLabel *lblAppli = nullptr;
    QLabel *lblCopyright = nullptr;
    QLabel *lblFormName = nullptr;
    // Captions.
    QLabel *lblPays = nullptr;
    QLabel *lblTer = nullptr;
    QLabel *lblApp = nullptr;
    QLabel *lblTTit = nullptr;
    QLabel *lblCru = nullptr;
    QLabel *lblTArt = nullptr;
    QLabel *lblMil = nullptr;
    QLabel *lblCnt = nullptr;
    QLabel *lblCou = nullptr;
    QLabel *lblTCla = nullptr;
    QLabel *lblQte = nullptr;
    QLabel *lblTSolde = nullptr;
    QLabel *lblPUA = nullptr;
    QLabel *lblPUV = nullptr;
    QLabel *lblRng = nullptr;
    QLabel *lblDtSor = nullptr;
    QLabel *lblTSo = nullptr;
    QLabel *lblCom = nullptr;
    QLabel *lblACoAp = nullptr;
    QLabel *lblACoAv = nullptr;
    QLabel *lblGarde = nullptr;
    QLabel *lblApo = nullptr;
    frame::Frame *frame = nullptr;

    // Window state.
    QString FrmName = QStringLiteral("Fmirl9");
    qint32 SelCli = 0;
    qint32 SelPay = 0;
    qint32 SelTer = 0;
    qint32 SelCat = 0;
    qint32 SelApp = 0;
    qint32 SelCru = 0;
    qint32 SelMil = 0;
    qint32 SelCnt = 0;
    qint32 SelCnd = 0;
    qint32 SelCla = 0;
    qint32 SelSol = 0;
    bool Filling = false;
    bool RngReady = false;
    bool PreSelected = false;

    // Procedures the handlers share.
    void InitSorties();
    void RechSolde();
    void AffMill();
    void AffCla();
    void EnabBtnEnre();
    // Leaves InputErr 0 when the input passed, 1 when a message was shown.
    void Verif_Saisie(bool checkType, bool checkQuantity);
    // True when the date was refused (a message was shown); else CheckedDate holds it.
    bool Ctrl_Date_txtDtSor();
    bool Ctrl_Date_txtApres();
    bool Ctrl_Date_txtAvant();

    // The exit's rack cells, as picked so far.
    PositionFile &sorties() const { return *sorties_; }
    ControlEvents &events() const { return *events_; }

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reject() override;

private:
    // Set-up (exit_window.cpp).
    void buildControls();
    void layOutControls();
    void connectHandlers();
    void Form_Load();
    void setTexts();
    void setTips();
    void preselect();
    void Form_Activate();
    void btnFermer_Click();

    // The cascade (exit_window_lists.cpp).
    void cmbPays_Click();
    void cmbTer_Click();
    void cmbApp_Click();
    void cmbCru_Click();
    void cmbCou_Click();
    void cmbCnt_Click();
    void cmbMil_Click();
    void cmbTSo_Click();
    // Empties what a choice above the stock line withdraws.
    void resetStockDisplay();
    void emptyDrinkingWindow();
    void enableDrinkingWindow(bool on);
    void showDrinkingWindow();
    void reportMissingChoice(bool alwaysFocus, const QString &procName);
    // Reads the stock line of the chosen key into the program-wide Solde record.
    db::SoldeRow &readStockLine();
    // Forgets the rack cells picked so far.
    void forgetPicks();

    // Typed fields and checks (exit_window_fields.cpp).
    void txtQte_Change();
    void txtQte_GotFocus();
    void txtQte_LostFocus();
    void monthYearChange(QLineEdit *box, bool &guard, QLineEdit *next, const QString &step,
                         const QString &procName, bool (Fmirl9::*check)());
    void yearChange(QLineEdit *box, const QString &procName);
    bool refuse(QLineEdit *box, const QString &text, const QString &step);
    bool monthYearCheck(QLineEdit *box, QLineEdit *next, const QString &emptyStep, const QString &refusedStep,
                        const QString &procName);
    void lblHlp_Click();

    // Racks, side actions and the save (exit_window_save.cpp).
    void cmbRng_Click();
    void btnCons_Click();
    void btnDegust_Click();
    void btnNotes_Click();
    void btnEnregistrer_Click();
    bool saveChecks();
    bool askForCells();
    void saveExit();
    void resetForNextExit();

    // Helpers.
    void focusTo(QWidget *control);
    void focusLogged(QWidget *control, const QString &step, const QString &procName);
    void say(const QString &text, qint32 style, const QString &heading);
    QString todayText() const;

    ControlEvents *events_ = nullptr;
    PositionFile *sorties_ = nullptr;
    bool activated_ = false;
    bool saving_ = false;
    bool apresGuard_ = false;
    bool avantGuard_ = false;
};

} // namespace stock
