#pragma once
// Fmirl9: the bottle exit window. The stock line is chosen top-down through pick lists that
// choose a single value by themselves; the exit date, quantity, exit type, prices, comment,
// the rack cells the bottles leave and the drinking window of what remains are typed or
// chosen, and Save writes the exit in one transaction. The window then stays open for the
// next exit.

#include "windows/stock/bottle_window.h"

#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace db {
struct SoldeRow;
}

namespace stock {

class PickBox;
struct StockLineValues;
class PositionFile;

class Fmirl9 : public BottleWindow
{
    Q_OBJECT
public:
    explicit Fmirl9(QWidget *parent = nullptr);
    ~Fmirl9() override;

    // The exit's own controls: the exit date and type, the cells picked, the peak years, the
    // tasting-sheet button.
    QLineEdit *txtDtSor = nullptr;
    PickBox *cmbTSo = nullptr;
    QListWidget *lstRDt = nullptr;
    QLineEdit *txtApoD = nullptr;
    QLineEdit *txtApoF = nullptr;
    QPushButton *btnDegust = nullptr;
    // Values shown.
    QLabel *lblTit = nullptr;
    QLabel *lblArt = nullptr;
    QLabel *lblCla = nullptr;
    QLabel *lblFmtDtSor = nullptr;
    QLabel *lblDevA = nullptr;
    QLabel *lblDevV = nullptr;
    QLabel *lblCopyright = nullptr;
    // Captions.
    QLabel *lblTTit = nullptr;
    QLabel *lblTArt = nullptr;
    QLabel *lblMil = nullptr;
    QLabel *lblTCla = nullptr;
    QLabel *lblTSolde = nullptr;
    QLabel *lblDtSor = nullptr;
    QLabel *lblTSo = nullptr;
    QLabel *lblACoAp = nullptr;
    QLabel *lblACoAv = nullptr;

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
    bool Ctrl_Date_txtApres() override;
    bool Ctrl_Date_txtAvant() override;

    // The exit's rack cells, as picked so far.
    PositionFile &sorties() const { return *sorties_; }

private:
    // Set-up (exit_window.cpp).
    void buildControls() override;
    void layOutControls() override;
    void connectHandlers() override;
    void Form_Load() override;
    void setTexts() override;
    void setTips();
    void preselect();
    void Form_Activate() override;
    void btnFermer_Click() override;

    // The cascade (exit_window_lists.cpp).
    void cmbPays_Click() override;
    void cmbTer_Click() override;
    void cmbApp_Click() override;
    void cmbCru_Click() override;
    void cmbCou_Click() override;
    void cmbCnt_Click() override;
    void cmbMil_Click() override;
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
    void txtQte_Change() override;
    void txtQte_GotFocus() override;
    void txtQte_LostFocus() override;
    void monthYearChange(QLineEdit *box, bool &guard, QLineEdit *next, const QString &step,
                         const QString &procName, bool (Fmirl9::*check)());
    void yearChange(QLineEdit *box, const QString &procName);
    bool refuse(QLineEdit *box, const QString &text, const QString &step);
    bool monthYearCheck(QLineEdit *box, QLineEdit *next, const QString &emptyStep, const QString &refusedStep,
                        const QString &procName);
    void lblHlp_Click() override;

    // Racks, side actions and the save (exit_window_save.cpp).
    void cmbRng_Click() override;
    void btnCons_Click() override;
    void btnDegust_Click();
    void btnNotes_Click() override;
    void btnEnregistrer_Click() override;
    bool saveChecks();
    bool askForCells();
    void saveExit();
    // The stock line's values as the save reads them from the texts of their boxes.
    StockLineValues lineValuesOf(const std::function<QString(QLineEdit *)> &text) const;
    void resetForNextExit();

    // Helpers.
    QString todayText() const;

    PositionFile *sorties_ = nullptr;
    bool saving_ = false;
    // The bottles of the stock line when WorkCode's 99 came from a quantity above them; -1
    // while it did not (it came from a failed lookup, or WorkCode is not 99).
    qint32 refusedStock_ = -1;
    // The stock line whose prices the price boxes were filled with: what the user typed over
    // them stays while that line is looked up again. 0 once a choice in the lists starts the
    // exit afresh, so that even the same line then shows its own prices in both boxes.
    qint32 pricedLine_ = 0;
    bool apresGuard_ = false;
    bool avantGuard_ = false;
};

} // namespace stock
