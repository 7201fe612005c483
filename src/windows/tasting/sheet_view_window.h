#pragma once
// Fmirl42: the tasting sheet view. It shows, read-only, the stored tasting sheet that its
// opener leaves in the program-wide Deg record: the wine's names, the grid worded for the
// wine, the marked items plain and enabled and every other one greyed; and prints it.
// Nothing here writes a tasting sheet.

#include "data/tasting/tasting_sheet.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace frame {
class Frame;
}

namespace tasting {

class TastingGrid;

class Fmirl42 : public QDialog
{
    Q_OBJECT
public:
    explicit Fmirl42(QWidget *parent = nullptr);
    ~Fmirl42() override;

    QLabel *lblTitre = nullptr;
    QLabel *lblSel = nullptr;
    QLabel *imgSel = nullptr;
    // The captions of the wine, and its values.
    QLabel *lblTPays = nullptr;
    QLabel *lblTTer = nullptr;
    QLabel *lblTApp = nullptr;
    QLabel *lblTCru = nullptr;
    QLabel *lblTCou = nullptr;
    QLabel *lblTMil = nullptr;
    QLabel *lblPays = nullptr;
    QLabel *lblTer = nullptr;
    QLabel *lblApp = nullptr;
    QLabel *lblCru = nullptr;
    QLabel *lblCou = nullptr;
    QLabel *lblMil = nullptr;
    TastingGrid *grid = nullptr;
    QPushButton *btnImprimer = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    void btnImprimer_Click();
    // The sheet as the print shows it.
    SheetModel sheetModel() const;

private:
    void buildControls();
    void setTips();
    void Form_Load();
};

} // namespace tasting
