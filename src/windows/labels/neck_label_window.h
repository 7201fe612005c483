#pragma once
// Fmirl52: the neck-label window. It gathers the stock lines chosen in the stock list into
// the neck-label selection (labels/neck_label_state.h), shows them in a grid with one row
// per line (mark, description, count), lets the user tick rows and change their counts,
// and prints, as the print choice window says, the collars or the label sheets of the
// ticked rows, or blank collar or label pages.

#include "data/labels/neck_label_lines.h"

#include <QDialog>
#include <QPixmap>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace frame {
class Frame;
}

namespace labels {

class Fmirl52 : public QDialog
{
    Q_OBJECT
public:
    explicit Fmirl52(QWidget *parent = nullptr);
    ~Fmirl52() override;

    QLabel *lblAppli = nullptr;
    QLabel *lblCopyright = nullptr;
    QTableWidget *mshFlex = nullptr;
    // The editor laid over a count while it is changed.
    QLineEdit *txtFlex = nullptr;
    QPushButton *btnRajouter = nullptr;
    QPushButton *btnSelTout = nullptr;
    QPushButton *btnDSelTout = nullptr;
    QPushButton *btnImprimer = nullptr;
    QPushButton *btnAbandonner = nullptr;
    // The marks of a ticked and an unticked row; never shown.
    QLabel *pcbVal = nullptr;
    QLabel *pcbDel = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    // Adds the line the stock list chose (unless the selection is only to be shown), then
    // fills the grid; run once, when the window first shows.
    void Form_Activate();
    // Rebuilds the grid from the selection: every row ticked, with its initial count.
    void FillCollarGrid();
    void btnSelTout_Click();
    void btnDSelTout_Click();
    void btnAbandonner_Click();
    void btnImprimer_Click();
    void mshFlex_DblClick(int row, int column);

    // The grid's rows as the print reads them, each with the stock line of its entry.
    QVector<GridRow> gridRows() const;
    // True when the row (from 0) is ticked.
    bool rowSelected(int row) const;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void setTexts();
    void setTips();
    void setMark(int row, bool selected);
    void sizeColumns();
    // Asks about a line already chosen; false when the user answers No.
    bool confirmRepeat();
    void printSelection(const QString &choice);
    // Ends a finished print: the selection emptied, the user told, the window closed.
    void printFinished();

    bool activated_ = false;
};

} // namespace labels
