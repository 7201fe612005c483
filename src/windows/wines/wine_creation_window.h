#pragma once
// Fmirl2A: creates the wine that the bottle entry window could not find, with its grape mix
// in the entry's colour. The entry window describes the new wine in the program-wide
// records before it opens the window (see data/wines/wine_state.h); the window shows
// where the wine belongs, lets the user choose or create its title and article, type an
// abbreviation and a comment, mark it sparkling and list its grape varieties. Save writes
// the wine and its grape rows in one transaction and closes the window; closing it
// otherwise writes no wine and sets CruAbandoned.

#include "windows/wines/wine_window.h"

namespace wines {

class ArticleTitleLists;

class Fmirl2A : public WineWindow
{
    Q_OBJECT
public:
    explicit Fmirl2A(QWidget *parent = nullptr);

    QLabel *lblTTit = nullptr;
    QLabel *lblTArt = nullptr;
    QLabel *lblTCru = nullptr;
    QLabel *lblTAbr = nullptr;
    QLabel *lblTCom = nullptr;
    // The caption of the grape grid.
    QLabel *lblTCep = nullptr;
    ArticleTitleLists *lists = nullptr;

    void btnEnregistrer_Click();
    void btnAbandonner_Click();
    void imgChkEff_Click();

    // The close box, Escape and Cancel: the creation is abandoned.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setTexts();
    void load();
};

} // namespace wines
