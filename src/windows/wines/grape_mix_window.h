#pragma once
// Fmirl2C: the grape mix of one wine in one colour, those of a stock line. Everything but
// the grape grid is shown only. Save writes the grape rows of the wine and colour in one
// transaction and closes the window; Cancel closes it without writing.
//
// The caller names the stock line in core::PickSol (see data/wines/wine_state.h);
// without one the window says so and closes at once.

#include "windows/wines/wine_window.h"

namespace wines {

class Fmirl2C : public WineWindow
{
    Q_OBJECT
public:
    explicit Fmirl2C(QWidget *parent = nullptr);

    QLabel *lblTTit = nullptr;
    QLabel *lblTit = nullptr;
    QLabel *lblTArt = nullptr;
    QLabel *lblArt = nullptr;
    QLabel *lblTCru = nullptr;
    QLabel *lblCru = nullptr;
    QLabel *lblTAbr = nullptr;
    QLabel *lblAbr = nullptr;
    QLabel *lblTCom = nullptr;
    QLabel *lblCom = nullptr;
    // The caption of the grape grid.
    QLabel *lblCep = nullptr;

    void btnEnregistrer_Click();

    // A window opened without a stock line closes at once.
    int exec() override;

private:
    void setTexts();
    void load();
    void setTips();

    bool noStockLine_ = false;
};

} // namespace wines
