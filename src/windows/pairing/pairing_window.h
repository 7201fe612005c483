#pragma once
// The pairings of the current owner's wines with dishes. FAMV04 adds and removes them;
// FAMV06 only looks them up, among the owner's stocked wines and paired dish types, and
// chooses by itself a list left with one entry. Both choose a wine through six cascading
// lists and a dish through two, show the owner's bottles of the wine, list the dishes of
// the wine or the wines of the dish (a click in the list carries its row back into the
// lists) and show the recipe of the dish.

#include "data/pairing/pairing_data.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace frame {
class Frame;
}

namespace pairing {

class PairingWindow : public QDialog
{
    Q_OBJECT
public:
    PairingWindow(QWidget *parent, bool consultation);

    QComboBox *cmbPays, *cmbTer, *cmbApp, *cmbCru, *cmbCou, *cmbMil, *cmbTMt, *cmbMets;
    QLabel *lblPays, *lblTerroir, *lblApp, *lblCru, *lblCou, *lblMill, *lblTit, *lblArt, *lblQt, *lblTMets,
        *lblMets, *lblTitre, *lblTitCru, *lblArtCru, *lblQte, *lblFormName;
    // Null in the consultation.
    QPushButton *btnAjout = nullptr, *btnSupp = nullptr;
    QPushButton *btnMetsVin, *btnVinsMet, *btnRecette, *btnReinit, *btnFermer;
    QTreeWidget *lvwMV;
    frame::Frame *frame = nullptr;

    // 0 nothing listed, 1 the dishes of the wine, 2 the wines of the dish.
    int ModeListe = 0;
    bool VinChoisi = false, MetChoisi = false, ClicListe = false;
    QVector<DishOfWine> TabMets;
    QVector<WineOfDish> TabVins;

private:
    void buildControls();
    void setTexts();
    QString text(const char *key) const;
    // Selects the list's single entry and runs its click; true when it did.
    bool chooseAlone(QComboBox *list);

    void cmbPays_Click();
    void cmbTer_Click();
    void cmbApp_Click();
    void cmbCru_Click();
    void cmbCou_Click();
    void cmbMil_Click();
    void cmbTMt_Click();
    void cmbMets_Click();
    void btnAjout_Click();
    void btnSupp_Click();
    void btnMetsVin_Click();
    void btnVinsMet_Click();
    void btnRecette_Click();
    void btnReinit_Click();
    void lvwMV_Click();

    void AffQte();
    // The list's columns: their headers and widths in twips, then the hidden id.
    void setColumns(const QStringList &headers, const QList<int> &widths);
    void ColMets();
    void ColVins();
    void LigMets();
    void LigVins();
    void EtatBoutons();
    // After an add or a removal: the lists of the wine and of the dish read again.
    void showChange();
    // Add for a pairing not made yet, Remove for one made.
    void showPaired(bool paired);
    // The pairing of the chosen wine and dish, the current owner's.
    db::CruMetRow chosenPairing() const;

    const bool consultation_;
    const QString name_;
};

class FAMV04 : public PairingWindow
{
    Q_OBJECT
public:
    explicit FAMV04(QWidget *parent = nullptr) : PairingWindow(parent, false) {}
};

class FAMV06 : public PairingWindow
{
    Q_OBJECT
public:
    explicit FAMV06(QWidget *parent = nullptr) : PairingWindow(parent, true) {}
};

} // namespace pairing
