#pragma once
// The rack wizard: FmirlW (name, size, numbering and model), the cell editor FmirlX (FmirlX1
// for the fixed models) and the preview FmirlY (FmirlY1) that stores the rack. One loop runs
// the steps: each step closes and says which one comes next, so no step waits inside
// another. The rack in hand travels between them in the work file rngmnt.tmp and in
// RngLayout and RngRows.

#include "data/racks/rack_layout.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace frame {
class Frame;
}

namespace racks {

class RackPlanView;
class WizardOption;

enum class WizardStep { Name, Cells, Preview, Stored, Left };

// Runs the wizard from that step (the cell editor and the preview of the fixed models when
// RngLayout's model is one); true when it stored a rack. However it ends, RngResume and
// RngEditCells are cleared, and RngWizCancelled tells whether it stored nothing.
bool RunRackWizard(WizardStep first);

// Step 1.
class FmirlW : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlW(QWidget *parent = nullptr);
    WizardStep next() const { return next_; }

    QLabel *lblTitre, *lblrng, *lblFormat, *lblLignes, *lblNbLig, *lblNumerLig, *lblColonnes, *lblNbCol,
        *lblNumerCol, *lblResol, *lblResEcr, *lblFormName;
    QLineEdit *txtRng, *txtNbLig, *txtNbCol;
    WizardOption *OptFCA, *OptFH1, *OptFH2, *OptFH3, *ChkFEQ, *ChkFld, *ChkFTB, *OptLNu, *OptLAl, *ChkLDe,
        *ChkLMi, *OptCNu, *OptCAl, *ChkCMi;
    QPushButton *btnSuivant, *btnAnnuler;

private:
    void showHeader();
    void staggeredClick();
    void modelClick(WizardOption *option);
    void plainClick();
    void btnSuivant_Click();
    void btnAnnuler_Click();
    qint16 chosenModel() const;

    frame::Frame *frame_ = nullptr;
    WizardStep next_ = WizardStep::Left;
};

// Step 2: the places of the grid switched off and on.
class FmirlX : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlX(QWidget *parent = nullptr) : FmirlX(false, parent) {}
    WizardStep next() const { return next_; }
    // False when the work file or the model's cell file could not be read: the window has
    // told the user and deleted the work file.
    bool loaded() const { return loaded_; }

    QLabel *lblTitre, *lblPos, *lblAdr, *lblFormName;
    RackPlanView *pcbRng;
    QScrollArea *scroll;
    QPushButton *btnPrec, *btnSuiv, *btnAnnul;

protected:
    FmirlX(bool fixedModel, QWidget *parent);

private:
    void load();
    void draw();
    void pcbRng_MouseDown(int x, int y, Qt::MouseButton button, const QString &colour);
    void pcbRng_MouseMove(int x, int y, const QString &colour);
    void writeAndGo(qint16 phase, WizardStep step);

    bool fixed_;
    bool loaded_ = false;
    WizardStep next_ = WizardStep::Left;
    frame::Frame *frame_ = nullptr;
};

class FmirlX1 : public FmirlX
{
    Q_OBJECT
public:
    explicit FmirlX1(QWidget *parent = nullptr) : FmirlX(true, parent) {}
};

// Step 3: the finished plan, and the rack stored.
class FmirlY : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlY(QWidget *parent = nullptr) : FmirlY(false, parent) {}
    WizardStep next() const { return next_; }
    bool loaded() const { return loaded_; }

    QLabel *lblTitre, *lblPos, *lblAdr, *lblNum, *lblNbBtl, *lblFormName;
    RackPlanView *pcbRng;
    QScrollArea *scroll;
    QPushButton *btnPrec, *btnTerminer, *btnAnnul;

protected:
    FmirlY(bool fixedModel, QWidget *parent);

private:
    void load();
    void pcbRng_MouseMove(int x, int y, const QString &colour);
    void btnTerminer_Click();

    bool fixed_;
    bool loaded_ = false;
    WizardStep next_ = WizardStep::Left;
    frame::Frame *frame_ = nullptr;
};

class FmirlY1 : public FmirlY
{
    Q_OBJECT
public:
    explicit FmirlY1(QWidget *parent = nullptr) : FmirlY(true, parent) {}
};

} // namespace racks
