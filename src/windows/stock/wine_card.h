#pragma once
// Fmirl4: the wine card, on which the owner reaches one of their stock lines by choosing,
// from top to bottom, its country, region, appellation, wine, colour, vintage and
// container (a list of one entry chooses itself), and sees what is left of it, what it cost
// and is worth, where it lies and when to drink it (editable), with the wine's identity,
// classification, grapes and label picture.

#include "windows/stock/wine_card_contents.h"

#include <QDialog>

class QLabel;

namespace frame {
class Frame;
}

namespace stock {

class ControlEvents;
class DrinkingWindowEdit;
class PickBox;

class Fmirl4 : public QDialog, public WineCardParts
{
    Q_OBJECT
public:
    explicit Fmirl4(QWidget *parent = nullptr);
    ~Fmirl4() override;

    PickBox *cmbPays, *cmbTer, *cmbApp, *cmbCru, *cmbCou, *cmbMil, *cmbCnt;
    // The lists' captions; the wine's title and article and their caption; the purchase
    // value's sign and the supplier's caption.
    QLabel *lblPays, *lblTer, *lblApp, *lblCru, *lblCou, *lblMil, *lblCnt;
    QLabel *lblTitArt, *lblTitCru, *lblArtCru, *lblDevMtA, *lblFou;
    frame::Frame *frame = nullptr;

    // The cascade, each level run as when the user picks an entry of its list.
    void cmbPays_Click();
    void cmbTer_Click();
    void cmbApp_Click();
    void cmbCru_Click();
    void cmbCou_Click();
    void cmbMil_Click();
    void cmbCnt_Click();

private:
    void buildControls();
    void layOutControls();
    void setTips();
    void Form_Load();
    void changeEvent(QEvent *event) override;

    void clearTop();
    void ClearCardWine();
    void ClearCardSolde();
    void ShowCardSolde();
    void ShowCardEti();
    void EnabBtnLivre();
    void lstCep_Click();
    // Chooses the single entry of the next list (its handler runs at once), or else moves
    // the focus there.
    void next(PickBox *list, const QString &step, const QString &procName);
    void setDrinkingEnabled(bool enabled);

    ControlEvents *events_ = nullptr;
    DrinkingWindowEdit *drinking_ = nullptr;
    WineCardContents *contents_ = nullptr;
};

} // namespace stock
