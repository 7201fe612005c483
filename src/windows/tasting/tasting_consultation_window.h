#pragma once
// Fmirl43: the tasting consultation. The user chooses a wine through six lists, each
// narrowing the next (country, region, appellation, wine, colour, vintage; a list of one
// entry chooses it at once); once a vintage is chosen the grid shows, read-only, the
// current owner's stored sheet of that wine, and prints it. Every step before the vintage
// leaves the grid empty. Nothing here writes a tasting sheet.

#include "data/tasting/tasting_sheet.h"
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

class Fmirl43 : public QDialog
{
    Q_OBJECT
public:
    explicit Fmirl43(QWidget *parent = nullptr);
    ~Fmirl43() override;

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
    QListWidget *lstCruLib = nullptr;
    QListWidget *lstCruID = nullptr;
    TastingGrid *grid = nullptr;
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
    void btnImprimer_Click();
    // The sheet as the print shows it.
    SheetModel sheetModel() const;

private:
    void buildControls();
    void setTips();
    void Form_Load();
    WineLists lists() const;
    // The grid emptied, and the rows the wine words shown or hidden as given.
    void clearGrid(bool nuance, bool tannin, bool type);
    void showSparkling();
};

} // namespace tasting
