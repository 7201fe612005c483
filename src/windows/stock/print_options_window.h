#pragma once
// BteAvert: the print window of the stock list. It asks the user to check the printer,
// offers portrait or landscape (landscape at every opening) and double-sided printing, and
// prints the list on Continue, showing the page in progress; Cancel stops a print under
// way between two rows, or closes the window before one.

#include "ui/stock/stock_list_print.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace frame {
class Frame;
}

namespace stock {

class BteAvert : public QDialog
{
    Q_OBJECT
public:
    explicit BteAvert(StockListPrint print, QWidget *parent = nullptr);
    ~BteAvert() override;

    QLabel *lblTitre = nullptr;
    QLabel *lblMesImp = nullptr;
    QLabel *imgOptPor = nullptr;
    QLabel *lblOptPor = nullptr;
    QLabel *lblOU = nullptr;
    QLabel *imgOptPay = nullptr;
    QLabel *lblOptPay = nullptr;
    QLabel *imgChkRec = nullptr;
    QLabel *lblChkRec = nullptr;
    QPushButton *btnContinuer = nullptr;
    QPushButton *btnAnnuler = nullptr;
    // The pictures of a chosen and an unchosen option, a ticked and an empty box; never
    // shown: a choice is the picture its mark shows.
    QLabel *TOpt = nullptr;
    QLabel *FOpt = nullptr;
    QLabel *Check = nullptr;
    QLabel *UCheck = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    bool portrait() const;
    bool duplex() const;
    // True while a print runs.
    bool printing() const { return printing_; }

    void btnContinuer_Click();
    void btnAnnuler_Click();
    // Escape and the close box: Cancel.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    void setTexts();
    void choosePortrait(bool portrait);
    void toggleDuplex();

    StockListPrint print_;
    bool printing_ = false;
    bool cancelled_ = false;
};

} // namespace stock
