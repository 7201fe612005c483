#pragma once
// Fmirl2: the bottle entry window. The wine is identified top-down through its pick lists
// (creating a missing reference value on the way), the quantity, prices, purchase date,
// drinking window and rack cells are typed or chosen, and Save writes the whole entry in
// one transaction; the window then stays open for the next entry of the same origin.

#include "windows/stock/bottle_window.h"

#include <QString>

#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace stock {

class PickBox;
struct EntryDraft;
struct StockLineValues;

class Fmirl2 : public BottleWindow
{
    Q_OBJECT
public:
    explicit Fmirl2(QWidget *parent = nullptr);
    ~Fmirl2() override;

    // The entry's own controls: the title, article and supplier lists, the currency, the
    // purchase date, the classification and cell lists, the peak years, the label button.
    PickBox *cmbTit = nullptr;
    PickBox *cmbArt = nullptr;
    PickBox *cmbFou = nullptr;
    QLineEdit *txtFouAdr = nullptr;
    PickBox *cmbDev = nullptr;
    QLineEdit *txtAchat = nullptr;
    PickBox *cmbCla = nullptr;
    PickBox *cmbLC = nullptr;
    QLineEdit *txtApo1 = nullptr;
    QLineEdit *txtApo2 = nullptr;
    QPushButton *btnEtiquette = nullptr;
    // Receives the ids the colour and container fillers give; never shown, never read.
    QListWidget *lstBid = nullptr;
    QLabel *lblJMA = nullptr;
    QLabel *lblNotice = nullptr;
    // Captions of the fields.
    QLabel *lblTitCru = nullptr;
    QLabel *lblArtCru = nullptr;
    QLabel *lblFou = nullptr;
    QLabel *lblFouAdr = nullptr;
    QLabel *lblMill = nullptr;
    QLabel *lblSld = nullptr;
    QLabel *lblAchat = nullptr;
    QLabel *lblCla = nullptr;
    QLabel *lblAcoD = nullptr;
    QLabel *lblAcoA = nullptr;

    // Window state.
    QString sForm = QStringLiteral("Fmirl2");
    QString sCaption;
    qint32 lCliId = 0;
    qint32 lPayId = 0;
    qint32 lTerId = 0;
    qint32 lAppId = 0;
    qint32 lCatId = 0;
    qint32 lCruId = 0;
    qint32 lMilId = 0;
    qint32 lCntId = 0;
    qint32 lClaId = 0;
    qint32 lTitId = 0;
    qint32 lArtId = 0;
    qint32 lFouId = 0;
    qint32 lSolId = 0;
    qint32 lCndId = 0;
    bool bChargement = false;
    bool bSoldeLu = false;
    bool bRngChoisi = false;
    bool bAvertApp = false;
    bool bAvertTer = false;
    bool bAvertCou = false;
    bool bAvertCru = false;
    bool bAvertFou = false;
    bool bAvertCnt = false;
    bool bAvertMil = false;
    bool bAvertCla = false;
    bool bAvertQte = false;
    bool bCruAbandon = false;
    qint64 lPosEnt = 0;
    // The last answer of the supplier window: "1" saved, "9" not.
    QString FouResult;

    // Procedures the handlers share.
    // Empties the lists and fields from a level down (0 country ... 6 vintage).
    void InitEntrées(int level);
    // Zeroes the ids of the wine after a save.
    void Init_CurrF2();
    void EnabBtnEnre();
    void EnabBtnNotes();
    // Leaves InputErr 0 when every required list is chosen (and the quantity, when asked).
    void Verif_Saisie(bool withQuantity);
    // True when the date is not valid (a message was shown); else CheckedDate holds it.
    bool Ctrl_Date_txtAchat();
    bool Ctrl_Date_txtApres() override;
    bool Ctrl_Date_txtAvant() override;
    void RechSolde();
    void Rech_Cla();
    void Impr_Coupon();

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Set-up (entry_window.cpp, entry_window_texts.cpp).
    void buildControls() override;
    void layOutControls() override;
    void connectHandlers() override;
    void Form_Load() override;
    void setTexts() override;
    void setTips();
    void fillCurrencies();
    void Form_Activate() override;
    void Form_GotFocus();
    void Couleur_Texte();
    void btnFermer_Click() override;

    // Country, region and appellation (entry_window_geography.cpp).
    void cmbPays_Click() override;
    void cmbPays_GotFocus();
    void cmbPays_LostFocus();
    void cmbTer_Click() override;
    void cmbTer_GotFocus();
    void cmbTer_LostFocus();
    void cmbApp_Click() override;
    void cmbApp_GotFocus();
    void cmbApp_LostFocus();
    void resetBelowGeography(int list);
    void resetOnLeavingAppellation();
    // What a choice above the stock line withdraws: its buttons, balance, price and years.
    void clearStockDisplay();
    // What belongs to the wine last chosen: the supplier, container, vintage, classification
    // and rack choices, the quantity, the balance, the price and the drinking window.
    void forgetWineDetails();
    // Fills the lists that the wine's choice offers, from the level down (4 the suppliers,
    // 5 the containers; the vintages and classifications always), none selected.
    void fillListsOfWine(int level);
    void refillColours();
    // The short label of a new value, asked when abbreviations are asked (or `always`).
    void askAbbreviation(const QString &value, bool always = false);

    // Colour, title, article and wine (entry_window_wine.cpp).
    void cmbCou_Click() override;
    void cmbCou_GotFocus();
    void cmbCou_LostFocus();
    void cmbTit_Click();
    void cmbTit_LostFocus();
    void cmbArt_Click();
    void cmbArt_LostFocus();
    void cmbCru_Click() override;
    void cmbCru_GotFocus();
    void cmbCru_LostFocus();
    void Nouveau_Cru();

    // Supplier, container, vintage, classification (entry_window_lists.cpp).
    void cmbFou_Click();
    void cmbFou_GotFocus();
    void cmbFou_LostFocus();
    void cmbCnt_Click() override;
    void cmbCnt_GotFocus();
    void cmbCnt_LostFocus();
    void cmbMil_Click() override;
    void cmbMil_GotFocus();
    void cmbMil_LostFocus();
    void cmbCla_Click();
    void cmbCla_GotFocus();
    void cmbCla_LostFocus();
    void showStock();
    void fillFromStockLine();
    // What follows a vintage found or made on leaving its list; `onward`: the focus goes on to
    // the quantity.
    void vintageTail(bool onward);
    // Runs `reread`, which shows the stock line again; the boxes it fills (prices, drinking
    // window, keeping and peak years) in which the user typed over what the window showed
    // keep what the user typed.
    void keepingWhatWasTyped(const std::function<void()> &reread);
    // What the classification lookup (Rech_Cla) last left in its list, and for which wine and
    // vintage: a classification the user chose since, for the same wine and vintage, is not
    // taken back when the quantity is left again. Forgotten when the list is emptied.
    struct ClassificationLookup
    {
        qint32 pay = 0, ter = 0, cat = 0, app = 0, cru = 0, mil = 0;
        QString text;
    };
    std::optional<ClassificationLookup> claLookup_;
    static ClassificationLookup currentWineForLookup();
    bool classificationChosenSinceLookup() const;

    // Typed fields (entry_window_fields.cpp).
    void txtAchat_GotFocus();
    void lengthChange(QLineEdit *box, bool &guard, int limit, const QString &step, const QString &procName,
                      bool logOnly, const std::function<void()> &complete);
    void txtApo1_Change();
    void txtApo2_Change();
    void txtApres_Change();
    void txtAvant_Change();
    void txtGarde_Change();
    bool monthYearCheck(QLineEdit *box, const QString &next, const QString &procName);
    void txtQte_Change() override;
    void txtQte_GotFocus() override;
    void txtQte_LostFocus() override;
    void balanceDisplay();
    void pricePrefill();
    bool quantityHints();

    // Guidance (entry_window_guidance.cpp).
    void lblHlp_Click() override;
    // The guard of a list entered before the fields above it are filled.
    struct Above
    {
        Above(QWidget *f, QString m, QString h = {}, bool first = false)
            : field(f), message(std::move(m)), heading(std::move(h)), focusFirst(first)
        {}
        QWidget *field;
        QString message; // what the message says of it
        QString heading; // heading of its message, when not the guard's own
        bool focusFirst; // the focus goes to it before the message
    };
    // Guard A: returns true when the guard stopped the handler (its warning given now or
    // before). Errors of its focus moves are logged under `procName` (none: not handled).
    bool warnAbove(bool &ownFlag, const QList<Above> &fields, const QString &heading,
                   const QString &procName);
    static QString fieldText(QWidget *field);
    // Clears every warned flag but `keep`.
    void clearWarnings(const bool *keep);

    // Rack cells (entry_window_racks.cpp).
    void cmbRng_Click() override;
    bool cmbRng_KeyPress(int key);
    void cmbRng_LostFocus();
    void clearPositions();

    // Save (entry_window_save.cpp).
    void btnEnregistrer_Click() override;
    bool checkDrinkingWindow();
    bool checkRequiredIds();
    bool askPlacement();
    bool prepareDraft(EntryDraft *draft);
    // The stock line's values as the save reads them from the texts of their boxes.
    StockLineValues lineValuesOf(const std::function<QString(QLineEdit *)> &text) const;
    void afterTakenCells(const QList<qint32> &taken);
    void resetAfterSave();

    // Buttons of the other windows (entry_window_buttons.cpp).
    void btnCons_Click() override;
    void btnEtiquette_Click();
    void btnNotes_Click() override;

    // Preselection of a stock line (entry_window_reset.cpp).
    void preselect();
    void choose(PickBox *list, const QString &label);

    // Helpers.
    // The move that carries the entry on to the next field after a choice. None is made while
    // a box is left for the one the user sent the focus to (Shift+Tab, a click, an access
    // key), nor for the choice a list makes again of the item it showed.
    void focusOnward(QWidget *control, const QString &step, const QString &procName);
    bool onwardHeld() const { return onwardHeld_ > 0; }
    // Runs the handler with the moves onward held when `hold`.
    void holdingOnward(bool hold, const std::function<void()> &handler);
    // Runs the handler of a box the focus left: the choices it makes move the focus onward
    // only when the user left the box forward (Tab, or a move the window made).
    void leaving(const std::function<void()> &handler);
    // The question offering to create a value that a list does not hold: a beep, then Yes
    // and No.
    qint16 ask(const QString &text, const QString &heading, const QString &caption);
    // Writes a value that the list `box` does not hold yet, through the save guard. Refused
    // (the data file held by another copy of the program...), the value typed stays in the
    // box, which takes the focus back: leaving it again asks again and stores it.
    bool storeNewValue(PickBox *box, const QString &procName, const std::function<void()> &write);
    void emptyDrinkingWindow();
    bool runLoaded_ = false;
    bool bChgApo1 = false;
    bool bChgApo2 = false;
    bool bChgApres = false;
    bool bChgAvant = false;
    bool bChgGarde = false;
    // The item the appellation list held when the focus came into it (-1 for none), forgotten
    // when an item is chosen meanwhile: a list left on the item it was entered with was only
    // passed through (Tab round the window again), and what the user chose below it stays.
    int appOnEntry_ = -1;
    int onwardHeld_ = 0;
    // Why the focus last came into a control of the window.
    Qt::FocusReason focusReason_ = Qt::OtherFocusReason;
};

} // namespace stock
