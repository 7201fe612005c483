#pragma once
// FmirlH: the label picture of any wine of the reference tables, chosen through six lists
// that narrow each other (country, region, appellation, wine, colour, vintage); Browse,
// Save, Delete and the web image search of the picture windows.

#include "windows/labels/picture_window.h"

class QComboBox;
class QListWidget;

namespace labels {

class FmirlH : public PictureWindow
{
    Q_OBJECT
public:
    explicit FmirlH(QWidget *parent = nullptr);
    ~FmirlH() override;

    QLabel *lblPays, *lblTer, *lblApp, *lblTTit, *lblTit, *lblTArt, *lblArt, *lblCru, *lblCou, *lblMil;
    QComboBox *cmbPays, *cmbTer, *cmbApp, *cmbCru, *cmbCou, *cmbMil;
    // The colour ids of the load's colour list, in step with it.
    QListWidget *lstCou;

    void cmbPays_Click();
    void cmbTer_Click();
    void cmbApp_Click();
    void cmbCru_Click();
    void cmbCou_Click();
    void cmbMil_Click();

protected:
    WineIds wineIds() const override;
    bool showsStoredPicture() const override;
    QStringList searchWords() const override;
    bool offersSearch() const override;
    bool refusesIncompleteWine(bool browse) override;
    void tableChanged(bool saved) override;

private:
    void fillLists();
    // A choice in any list changes the wine: a file browsed for another is not saved.
    void choiceMade();
    bool everyListChosen() const;
};

} // namespace labels
