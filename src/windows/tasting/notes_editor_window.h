#pragma once
// Fmirl21: the tasting notes editor. The user chooses a wine of the current owner through
// six lists, each narrowing the next (country, region, appellation, wine, colour,
// vintage; a list of one entry chooses it at once), marks the tasting grid, and saves,
// deletes, shows again or prints the wine's tasting sheet.

#include "windows/tasting/tasting_window_parts.h"

class QComboBox;
class QListWidget;
class QPushButton;

namespace tasting {

class Fmirl21 : public ListedTastingWindow
{
    Q_OBJECT
public:
    explicit Fmirl21(QWidget *parent = nullptr);
    ~Fmirl21() override;

    // In step with cmbCru: each wine's id and its sparkling mark.
    QListWidget *List1 = nullptr;
    QListWidget *List2 = nullptr;
    QPushButton *btnEnregistrer = nullptr;
    QPushButton *btnSupprimer = nullptr;
    QPushButton *btnInitialiser = nullptr;

    void cmbPays_Click() override;
    void cmbTer_Click() override;
    void cmbApp_Click() override;
    void cmbCru_Click() override;
    void cmbCou_Click() override;
    void cmbMil_Click() override;
    void btnEnregistrer_Click();
    void btnSupprimer_Click();
    void btnInitialiser_Click();

    // The grid painted from the sheet in hand, or cleared; both set Save and Delete.
    void ShowMarks();
    void ClearMarks();

private:
    void buildControls();
    void setTexts();
    void setTips();
    SheetButtons buttons() const;
    void Form_Load();
    // A list of one entry chooses it (its step runs); any other takes the focus.
    void chooseAlone(QComboBox *list);
    void hideWineRows();
    // The wine's key from the records the choice left, the current owner's first.
    SheetKey chosenKey() const;
};

} // namespace tasting
