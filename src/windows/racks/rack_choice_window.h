#pragma once
// The rack choices: FmirlW1 opens the plan of the owner's rack chosen; FmirlW2 opens, for the
// stock line in the program-wide Solde record, the window that places its bottles without a
// cell into the rack chosen, or frees the cells it holds there. The chosen rack's layout is
// exported to the work file, whose model picks the window of the plain grid or of the fixed
// models.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace frame {
class Frame;
}

namespace racks {

class RackChoiceWindow : public QDialog
{
    Q_OBJECT
public:
    QLabel *lblTitre, *lblRng, *lblFormName;
    QComboBox *cmbRng;
    QPushButton *btnFermer;

protected:
    RackChoiceWindow(const QString &name, qint32 helpContext, QWidget *parent);
    // Exports the layout of the rack of that name; its model, or nothing (after a message)
    // when the rack has no layout.
    std::optional<qint16> exportLayout(const QString &rackName);
    virtual void cmbRng_Click(int index) = 0;
    void btnFermer_Click();

    frame::Frame *frame_ = nullptr;
};

class FmirlW1 : public RackChoiceWindow
{
    Q_OBJECT
public:
    explicit FmirlW1(QWidget *parent = nullptr);

private:
    void cmbRng_Click(int index) override;
};

class FmirlW2 : public RackChoiceWindow
{
    Q_OBJECT
public:
    // Reads the stock line core::CurSol; counts its bottles without a cell.
    explicit FmirlW2(QWidget *parent = nullptr);
    // Whether the window closed itself after an automatic freeing, and is not to be shown.
    bool closedAtOnce() const { return closedAtOnce_; }

private:
    void cmbRng_Click(int index) override;

    bool closedAtOnce_ = false;
};

// The bottles of the stock line that no rack cell holds yet.
inline qint32 NbToStore = 0;
// Set by a store window whose Validate wrote no cell, another copy of the program having
// left it no bottle to store: the rack chosen then does not become the line's storage place.
inline bool NoCellStored = false;

} // namespace racks
