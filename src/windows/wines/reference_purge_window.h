#pragma once
// Fmirl32: deletes reference entries that nothing uses any more. The user picks a kind,
// then one of its entries (only those nothing uses, unless every entry is asked for); the
// entry's usage is checked and, for a region, an appellation and a wine, where it belongs
// is shown. Validate deletes a free entry, after naming with counts the rows that would go
// along with it.

#include "data/db/reference_usage.h"
#include "windows/wines/reference_window_parts.h"

class QCheckBox;

namespace wines {

class Fmirl32 : public ReferenceListsWindow
{
    Q_OBJECT
public:
    explicit Fmirl32(QWidget *parent = nullptr);
    ~Fmirl32() override;

    QLabel *lblTCru = nullptr, *lblCru = nullptr;
    QLabel *lblTSol = nullptr, *lblSolde = nullptr;
    QLabel *lblMess = nullptr;
    QLabel *lblChkAll = nullptr;
    QCheckBox *imgChkAll = nullptr;
    QPushButton *btnPurge = nullptr;

    void lstTypEnr_Click();
    void lstLib_Click();
    void btnValider_Click();
    void btnPurge_Click();

private:
    void buildControls();
    void setTexts();
    void setTips();
    void hideDetails();
    void showRecipe(qint32 dishId);
    void showWine(qint32 cruId);
    bool confirmCascade(db::RefKind kind, qint32 id);
};

} // namespace wines
