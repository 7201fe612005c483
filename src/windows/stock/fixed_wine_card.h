#pragma once
// Fmirl41: the card of the stock line the opener left in the program-wide Solde record
// (PickSol): the wine's identity, classification and grapes, what is left of it, what it
// cost and is worth, where it lies, its drinking window (editable) and its comment.

#include "windows/stock/wine_card_contents.h"

#include <QDialog>

class QLabel;

namespace frame {
class Frame;
}

namespace stock {

class ControlEvents;
class DrinkingWindowEdit;

class Fmirl41 : public QDialog, public WineCardParts
{
    Q_OBJECT
public:
    explicit Fmirl41(QWidget *parent = nullptr);
    ~Fmirl41() override;

    // The wine's identity, its captions and the supplier's, the purchase value's sign.
    QLabel *lblPays, *lblTer, *lblApp, *lblCru, *lblTit, *lblArt, *lblCou, *lblMil, *lblCnt;
    QLabel *lblTPays, *lblTTer, *lblTApp, *lblTCru, *lblTTit, *lblTCou, *lblTMil, *lblTCnt, *lblTFou;
    QLabel *lblDevMta;
    frame::Frame *frame = nullptr;

private:
    void buildControls();
    void layOutControls();
    void Form_Load();
    void loadLine();
    void ShowFixedCardSolde();
    void ShowFixedCardCla();
    void ShowFixedCardCep();
    void ShowFixedCardEti();
    void changeEvent(QEvent *event) override;

    ControlEvents *events_ = nullptr;
    DrinkingWindowEdit *drinking_ = nullptr;
    WineCardContents *contents_ = nullptr;
    qint32 lineId_ = 0;
};

} // namespace stock
