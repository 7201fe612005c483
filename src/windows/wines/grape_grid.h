#pragma once
// GrapeGrid: the grape varieties of a wine in one colour, with their percentages, as the
// three wine windows edit them: a pick list of the varieties not yet used (a name typed
// there that no variety has can be created on the spot), and ten rows of a variety's name,
// its percentage and a delete button. The used rows are always the first ones, in the
// order they were loaded or added; deleting a row moves the rows below it up.
//
// Nothing is written while rows are added or deleted (only a variety created on the spot
// is, at once). The window's save checks the total (CheckGrapeTotal) and then writes the
// rows through wine_save.h, from lines() and hiddenRowIds(). The creation window keeps no
// row ids; the modification and grape-mix windows keep, for each row, the id of the
// stored row it stands for, so that a save rewrites it and purges the rows removed.

#include "data/wines/grape_rows.h"

#include <QString>
#include <QVector>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class Frame;
}

namespace wines {

// The window that carries a grid.
enum class GrapeWindow {
    Creation,     // Fmirl2A
    Modification, // Fmirl2B
    Mix,          // Fmirl2C
};

class GrapeGrid : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kRows = 10;
    // The codes of the grid's texts in its window's section.
    static const QStringList kTextCodes;

    GrapeGrid(GrapeWindow kind, QWidget *parent);

    QComboBox *cmbCepage = nullptr;
    QPushButton *btnValider = nullptr;
    QLabel *lblPCent[kRows] = {};
    QLineEdit *txtPCent[kRows] = {};
    QLabel *lblPC[kRows] = {};
    QPushButton *btnSupprimer[kRows] = {};
    // The id of the stored row each row stands for, "0" while none; never shown.
    // Modification and grape-mix windows only.
    QLabel *lblCID[kRows] = {};

    // True only while the grid itself selects an entry of the pick list.
    bool GrapeListBusy = false;

    // The window's name: the section of the grid's texts.
    const QString &FrmName() const { return frmName_; }
    // Number of used rows, and the index of the last one (-1 when none is used).
    int GrapeRowCount() const { return rowCount_; }
    int GrapeLastRow() const { return rowCount_ - 1; }
    // The colour whose rows the grid holds (a Cat_Id).
    qint32 colourId() const { return colourId_; }
    void setColourId(qint32 id) { colourId_ = id; }

    // Handlers.
    void btnValider_Click();
    void cmbCepage_Click();
    void cmbCepage_KeyUp();
    void btnSupprimer_Click(int row);

    // Every row hidden and blank.
    void ClearGrapeGrid();
    // The pick list: every grape variety.
    void FillGrapeCombo();
    // Empties the grid, fills the pick list, finds the colour of the label, and shows the
    // stored rows of the wine (db::Cru) in that colour.
    void LoadGrapeGrid(const QString &colourLabel);

    // The first step of a save: false, after the message, when the total is above 100.
    bool CheckGrapeTotal();
    // The used rows, in order.
    QVector<GrapeLine> lines() const;
    // Takes back the row ids that a write gave the rows.
    void setRowIds(const QVector<GrapeLine> &written);
    // The stored rows loaded beyond the tenth, which the grid cannot show: a purge keeps them.
    const QVector<qint32> &hiddenRowIds() const { return hiddenIds_; }

    // The grid's tool tips, once the window's frame is loaded.
    void setTips(frame::Frame *frame);
    // The grid's text of a code, in its window's section.
    QString text(const char *code, const QString &defaultText = {}) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FillGrapeGrid();
    // The first free row receives the grape of the Cepage record.
    void addRow(const QString &label, qint32 cepId);
    void showRow(int row, bool shown);
    void copyRow(int to, int from);
    void blankRow(int row);
    // The pick list is usable while a row is free.
    void updateFull();
    QString rowStep(int row) const;

    GrapeWindow kind_;
    QString frmName_;
    int rowCount_ = 0;
    qint32 colourId_ = 0;
    QVector<qint32> hiddenIds_;
};

} // namespace wines
