#pragma once
// Fmirl21: the tasting notes editor. The user chooses a wine of the current owner through
// six lists, each narrowing the next (country, region, appellation, wine, colour,
// vintage; a list of one entry chooses it at once), marks the tasting grid, and saves,
// deletes, shows again or prints the wine's tasting sheet.

#include "data/tasting/tasting_sheet.h"
#include "windows/tasting/tasting_window_parts.h"
#include "windows/tasting/wine_choice.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace frame {
class Frame;
}

namespace tasting {

class TastingGrid;

class Fmirl21 : public QDialog
{
    Q_OBJECT
public:
    explicit Fmirl21(QWidget *parent = nullptr);
    ~Fmirl21() override;

    QLabel *lblTitre = nullptr;
    QLabel *lblSel = nullptr;
    QLabel *imgSel = nullptr;
    QLabel *lblPays = nullptr;
    QLabel *lblTer = nullptr;
    QLabel *lblApp = nullptr;
    QLabel *lblCru = nullptr;
    QLabel *lblCou = nullptr;
    QLabel *lblMil = nullptr;
    QComboBox *cmbPays = nullptr;
    QComboBox *cmbTer = nullptr;
    QComboBox *cmbApp = nullptr;
    QComboBox *cmbCru = nullptr;
    QComboBox *cmbCou = nullptr;
    QComboBox *cmbMil = nullptr;
    // In step with cmbCru: each wine's id and its sparkling mark.
    QListWidget *List1 = nullptr;
    QListWidget *List2 = nullptr;
    TastingGrid *grid = nullptr;
    QPushButton *btnEnregistrer = nullptr;
    QPushButton *btnSupprimer = nullptr;
    QPushButton *btnInitialiser = nullptr;
    QPushButton *btnImprimer = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    // The steps of the wine's choice.
    void cmbPays_Click();
    void cmbTer_Click();
    void cmbApp_Click();
    void cmbCru_Click();
    void cmbCou_Click();
    void cmbMil_Click();
    void btnEnregistrer_Click();
    void btnSupprimer_Click();
    void btnInitialiser_Click();
    void btnImprimer_Click();

    // The grid painted from the sheet in hand, or cleared; both set Save and Delete.
    void ShowMarks();
    void ClearMarks();
    // The sheet as the print shows it.
    SheetModel sheetModel() const;

private:
    void buildControls();
    void setTexts();
    void setTips();
    SheetButtons buttons() const;
    void Form_Load();
    WineLists lists() const;
    // A list of one entry chooses it (its step runs); any other takes the focus.
    void chooseAlone(QComboBox *list);
    void hideWineRows();
    // The wine's key from the records the choice left, the current owner's first.
    SheetKey chosenKey() const;
};

} // namespace tasting
