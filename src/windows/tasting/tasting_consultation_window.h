#pragma once
// Fmirl43: the tasting consultation. The user chooses a wine through six lists, each
// narrowing the next (country, region, appellation, wine, colour, vintage; a list of one
// entry chooses it at once); once a vintage is chosen the grid shows, read-only, the
// current owner's stored sheet of that wine, and prints it. Every step before the vintage
// leaves the grid empty. Nothing here writes a tasting sheet.

#include "windows/tasting/tasting_window_parts.h"

class QListWidget;

namespace tasting {

class Fmirl43 : public ListedTastingWindow
{
    Q_OBJECT
public:
    explicit Fmirl43(QWidget *parent = nullptr);
    ~Fmirl43() override;

    // In step with cmbCru: each wine's id and its sparkling mark.
    QListWidget *lstCruLib = nullptr;
    QListWidget *lstCruID = nullptr;

    void cmbPays_Click() override;
    void cmbTer_Click() override;
    void cmbApp_Click() override;
    void cmbCru_Click() override;
    void cmbCou_Click() override;
    void cmbMil_Click() override;

private:
    void buildControls();
    void setTips();
    void Form_Load();
    // The grid emptied, and the rows the wine words shown or hidden as given.
    void clearGrid(bool nuance, bool tannin, bool type);
    void showSparkling();
};

} // namespace tasting
