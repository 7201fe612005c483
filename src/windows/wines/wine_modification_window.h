#pragma once
// Fmirl2B: changes one existing wine, chosen in the reference-list editor: its name, short
// label, comment, title, article and sparkling mark, and its grape mix in one of the
// colours of its stock lines (up to three, offered as options). Country, region and
// appellation are shown only. Save rewrites the wine and the grape rows of the colour shown
// in one transaction and closes the window; Cancel closes it without writing.
//
// The editor fills the program-wide records before it opens the window (see
// data/wines/wine_state.h).

#include "windows/wines/wine_window.h"

namespace wines {

class ArticleTitleLists;

class Fmirl2B : public WineWindow
{
    Q_OBJECT
public:
    static constexpr int kColours = 3;

    explicit Fmirl2B(QWidget *parent = nullptr);

    QLabel *lblCru = nullptr;
    QLabel *lblAbr = nullptr;
    QLabel *lblCom = nullptr;
    QLabel *lblTit = nullptr;
    QLabel *lblArt = nullptr;
    // The caption of the grape grid.
    QLabel *lblCep = nullptr;
    // The colour options 1 to 3 (index 0 to 2), and the pictures of a selected and an
    // unselected option.
    QLabel *imgOptCou[kColours] = {};
    QLabel *lblOptCou[kColours] = {};
    QLabel *imgTOpt = nullptr;
    QLabel *imgFOpt = nullptr;
    ArticleTitleLists *lists = nullptr;

    void btnEnregistrer_Click();
    // Option 1 to 3: shows the grape mix of its colour.
    void imgOptCou_Click(int option);
    void FillColourOptions();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setTexts();
    void load();
    void showOption(int index, bool shown);
};

} // namespace wines
