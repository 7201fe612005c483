#pragma once
// FmirlF: the re-keying window. The user picks the attribute to change among thirteen
// options, designates the wine (and the entry or exit) level by level, gives the new value
// and validates; the change is written whole in one transaction. Opened on a stock line
// (core::PickSol, stock::OptionIndex) it starts with that line's wine chosen and locked.

#include "data/stock/rekey_lists.h"
#include "data/stock/rekey_save.h"

#include <QDialog>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class Frame;
}

namespace stock {

class FmirlF : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlF(QWidget *parent = nullptr);

    // An option is chosen, free to be chosen, or locked (the window opened on a stock line).
    enum class OptState { Free, Chosen, Locked };
    static constexpr int kOptions = 13;
    OptState optionState(int code) const { return options_[std::size_t(code)]; }
    bool chosen(int code) const { return optionState(code) == OptState::Chosen; }

    QLabel *lblTitre, *lblChgt, *lblSel, *lblMod, *lblFormName;
    std::array<QLabel *, kOptions> imgOpt{}, lblOpt{};
    QComboBox *cmbPays, *cmbTer, *cmbApp, *cmbCru, *cmbCnt, *cmbCou, *cmbTit, *cmbMil, *cmbMvt, *cmbRng;
    QLabel *lblPays, *lblTer, *lblApp, *lblCru, *lblCnt, *lblCou, *lblTit, *lblMil, *lblMvt, *lblTPUn,
        *lblTFou, *lblTCla, *lblTRng;
    QLabel *lblPUn, *lblFou, *lblCla, *lblRng, *lblMvtES;
    QComboBox *cmbNPays, *cmbNTer, *cmbNApp, *cmbNCru, *cmbNCnt, *cmbNCou, *cmbNTit, *cmbNMil, *cmbNFou,
        *cmbNCla, *cmbNRng;
    QLabel *lblNPays, *lblNTer, *lblNApp, *lblNCru, *lblNCnt, *lblNCou, *lblNTit, *lblNMil, *lblNPUn,
        *lblNFou, *lblNCla, *lblNRng;
    QLineEdit *txtNPUn, *TxtNRng;
    QPushButton *btnValider, *btnFermer;
    frame::Frame *frame = nullptr;

    // Puts the window into the state the attribute needs: everything emptied and disabled,
    // then the lists and the one target control of the attribute enabled.
    void Opt_Maj_Click(int code);

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void setTexts();
    void setTips();
    void layOut();
    void connectHandlers();
    void setOption(int code, OptState state);
    void optionClicked(int code);

    // Lists: filled without running their handlers; a position set in code runs the
    // handler as the user's choice does; a handler never runs inside itself.
    void fill(QComboBox *list, const RekeyItems &items, qint32 except = -1);
    void choose(QComboBox *list, int index);
    void run(QComboBox *list);
    static qint32 idOf(const QComboBox *list);
    static int indexOfId(const QComboBox *list, qint32 id);
    // The target list of a level: every line but the chosen one while it takes the new
    // value, else every line with the chosen one chosen.
    void fillTarget(QComboBox *target, const QComboBox *source);

    void cmbPays_Click();
    void cmbTer_Click();
    void cmbApp_Click();
    void cmbCru_Click();
    void cmbCnt_Click();
    void cmbCou_Click();
    void cmbMil_Click();
    void cmbMvt_Click();
    void cmbRng_Click();
    void target_Click(QComboBox *list);
    void cmbNRng_Click();
    void Aff_Cat();
    void Aff_Empl();
    bool exitTargetRefused(QComboBox *list);
    void showValidate(bool shown);
    // The control that takes the new value of a movement's attribute.
    QWidget *movementTarget() const;
    QString movementLine(const RekeyMovement &m) const;

    void btnValider_Click();
    bool checksPass();
    RekeyDraft draft() const;
    void Form_Activate();

    RekeyWineKey key() const;

    std::array<OptState, kOptions> options_{};
    std::array<bool, 32> running_{};
    QList<QComboBox *> lists_;
    qint32 SelPay = 0, SelTer = 0, SelApp = 0, SelCru = 0, SelCat = 0, SelCnt = 0, SelMil = 0;
    qint32 CurCla = 0;
    // The movement chosen (its kind), and the one handed over by the stock list.
    bool mvtExit_ = false;
    qint32 mvtCount_ = 0;
    std::optional<RekeyLine> OrigSolde;
    qint32 handedMvt_ = 0;
    bool activated_ = false;
};

} // namespace stock
