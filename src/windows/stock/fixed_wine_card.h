#pragma once
// Fmirl41: the card of the stock line the opener left in the program-wide Solde record
// (PickSol): the wine's identity, classification and grapes, what is left of it, what it
// cost and is worth, where it lies, its drinking window (editable) and its comment.

#include "windows/stock/wine_card_contents.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QComboBox;

namespace frame {
class Frame;
}

namespace stock {

class ControlEvents;
class DrinkingWindowEdit;

class Fmirl41 : public QDialog
{
    Q_OBJECT
public:
    explicit Fmirl41(QWidget *parent = nullptr);
    ~Fmirl41() override;

    QLabel *lblTitre, *lblPays, *lblTer, *lblApp, *lblCru, *lblTit, *lblArt, *lblCou, *lblMil, *lblCnt;
    QLabel *lblCla, *lblCom, *lblChkEff, *lblQte, *lblPUA, *lblDevPUA, *lblPUV, *lblDevPUV, *lblMtA,
        *lblDevMta;
    QLabel *lblMtV, *lblDevMtV, *lblEmpl, *lblAppli, *lblCopyright, *lblFormName;
    QLabel *lblTPays, *lblTTer, *lblTApp, *lblTCru, *lblTTit, *lblTCou, *lblTMil, *lblTCnt, *lblTCla,
        *lblTQte;
    QLabel *lblTPUA, *lblTPUV, *lblTMtA, *lblTMtV, *lblTFou, *lblTCom, *lblRng, *lblCep, *lblAco, *lblApr;
    QLabel *lblAvt, *lblApo, *lblGarde;
    QLabel *ImgEti1, *lblEti;
    QListWidget *lstCep;
    QComboBox *cmbFou, *cmbRng, *cmbLC;
    QLineEdit *txtApr, *txtAvt, *txtApoD, *txtApoF, *txtGarde;
    QPushButton *btnAffRng, *btnDegustation, *btnHistorique, *btnLivredeMirl, *btnNotes, *btnFermer;
    frame::Frame *frame = nullptr;

private:
    void buildControls();
    void layOutControls();
    CardTexts texts() const;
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
