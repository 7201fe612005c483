#pragma once
// The tasting grid of every tasting window: the examination area (lblExam, imgExam), the
// headings of its rows, and its 69 items, each a picture and a text (imgOpt07 and
// lblOpt07, imgChk21 and lblChk21) showing its mark from the grid's model
// (data/tasting/tasting_grid_model.h). The controls lie on the window itself at their places of
// the window's design, so that the frame's resizer moves them with the rest.
//
// A left or middle press on an item's picture or text chooses an option (the rest of its
// group un-chosen) or toggles a check item; on the problems heading it un-chooses the
// problems. A right press anywhere on them opens the window's background menu there.
// Nothing is written: the window reads the marks when it saves.

#include "data/tasting/tasting_grid_model.h"
#include "data/tasting/tasting_sheet.h"

#include <QList>
#include <QObject>

#include <array>

class QLabel;
class QWidget;

namespace frame {
class Frame;
}

namespace tasting {

class TastingGrid : public QObject
{
    Q_OBJECT
public:
    TastingGrid(QWidget *window, frame::Frame *frame);

    QLabel *lblExam = nullptr;
    QLabel *imgExam = nullptr;
    QLabel *lblVisuel = nullptr;
    QLabel *lblVInt = nullptr;
    QLabel *lblVNua = nullptr;
    QLabel *lblOlfactif = nullptr;
    QLabel *lblOInt = nullptr;
    QLabel *lblOPImp = nullptr;
    QLabel *lblOArom = nullptr;
    QLabel *lblGustatif = nullptr;
    QLabel *lblGEquil = nullptr;
    QLabel *lblGLB = nullptr;
    QLabel *lblGAlcool = nullptr;
    QLabel *lblGTanins = nullptr;
    QLabel *lblGType = nullptr;
    QLabel *lblProblem = nullptr;
    QLabel *lblHarmonie = nullptr;
    // Item n's controls; none for item 65.
    QLabel *picture(int n) const { return pictures_.at(std::size_t(n - 1)); }
    QLabel *label(int n) const { return labels_.at(std::size_t(n - 1)); }

    // The texts of the headings and items, in the interface language; the rows the wine
    // words keep theirs until setLook.
    void setTexts();
    // The grid's labels that take the window's title colour: the headings, lblExam and
    // the item texts.
    QList<QWidget *> titleLabels() const;
    // The headings and area picture that hand every press and double click to the
    // background (lblProblem acts on its own).
    QList<QWidget *> forwarders() const;
    // The controls that Tab goes through, in reading order: each item's picture, row by row,
    // with the problems heading (which takes the problems' choice back) before its row unless
    // the sheet is read-only.
    QList<QWidget *> tabOrder() const;
    // The item texts and headings, kept whole at every size of the window.
    QList<QLabel *> wholeTexts() const;

    const TastingMarks &marks() const { return marks_; }
    // Paints every item from the marks.
    void showMarks(const TastingMarks &marks);
    // Every shown item not chosen or not ticked; item 05 keeps its mark.
    void clearMarks();

    // ---- a stored sheet shown read-only ----
    // Presses no longer choose or untick: an option takes none, a check item's left or
    // middle press ticks it, the problems heading still un-chooses the problems. The problems
    // heading then sets nothing that is kept, and Tab passes it by.
    void setReadOnly(bool readOnly);
    // The sheet before a wine is shown: every item but 05 unmarked in its plain look, and
    // every item's picture and text disabled.
    void clearSheet();
    // The stored marks: a marked item plain and enabled, any other greyed and disabled.
    void showStored(const TastingMarks &marks);
    // An item painted in its greyed look.
    bool dimmed(int n) const { return dimmed_.at(std::size_t(n - 1)); }

    const GridLook &look() const { return look_; }
    // The wording of the nuance and tannin rows, and the three rows the wine shows or hides.
    void setLook(const GridLook &look);

    // The headings and items as the sheet prints them.
    void fillModel(SheetModel &model) const;

Q_SIGNALS:
    // The user changed a mark.
    void marked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *heading(const char *name, int left, int top, int width, bool main = false);
    void buildItems();
    void paint(int n);
    void setRowShown(QLabel *rowHeading, int first, bool shown);
    void setItemText(int n, const QString &key);
    // A text changed after the window's load is fitted to its place again.
    void refit(QLabel *label);

    QWidget *window_;
    frame::Frame *frame_;
    std::array<QLabel *, kItems> pictures_{};
    std::array<QLabel *, kItems> labels_{};
    TastingMarks marks_;
    std::array<bool, kItems> dimmed_{};
    GridLook look_;
    bool readOnly_ = false;
};

// Prints the sheet, when the print is there ("PrintDegSheet" in the window table); says
// that it is not available yet otherwise.
void PrintSheet(const SheetModel &model);

} // namespace tasting
