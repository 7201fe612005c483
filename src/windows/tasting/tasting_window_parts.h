#pragma once
// What the tasting windows share around their grid: the frame's values, the title line
// and the selection area, their labels and buttons, and the window's caption; and what
// makes a tasting window (TastingWindow), one that chooses its wine in lists
// (ListedTastingWindow) and one that shows it in boxes (BoxedTastingWindow).

#include "data/tasting/tasting_grid_model.h"
#include "data/tasting/tasting_sheet.h"
#include "ui/frame/frame_spec.h"
#include "windows/tasting/wine_choice.h"

#include <QDialog>
#include <QList>
#include <QString>

#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QPushButton;
class QWidget;

namespace frame {
class Frame;
}

namespace tasting {

// The tasting windows' frame: 14250 x 10890 twips by default, their own picture, and the
// help context the window leaves at its closing.
frame::FrameSpec TastingFrameSpec(qint32 closingHelpContext);

// A label in twips of the window's design, its text plain.
QLabel *PlainLabel(QWidget *window, const char *name, int left, int top, int width, int height,
                   Qt::Alignment align = Qt::AlignLeft);
// A button in twips of the window's design.
QPushButton *Button(QWidget *window, const char *name, int left, int top, int width = 2070);

// The title line (lblTitre), the heading of the wine (lblSel) and the panel of the wine
// (imgSel), with their texts.
struct TitleArea
{
    QLabel *lblTitre = nullptr;
    QLabel *lblSel = nullptr;
    QLabel *imgSel = nullptr;
};
TitleArea BuildTitleArea(QWidget *window);

// The caption: the program's title, the data file and the current owner.
QString TastingCaption();

// The wine's six places, in two rows under the title (country, region, appellation; wine,
// colour, vintage): each a caption with its text and, beside it, the field that `field`
// makes at the place given (left, top, width in twips). Gives the captions.
std::array<QLabel *, 6> PlaceWine(QWidget *window, const std::array<const char *, 6> &captionNames,
                                  const std::function<void(int place, int left, int top, int width)> &field);

// The wine's captions (lblTPays ...) and its values in framed boxes in the colour of tips
// (lblPays ...), country, region, appellation, wine, colour, vintage.
struct WineBoxes
{
    std::array<QLabel *, 6> captions{};
    std::array<QLabel *, 6> values{};
};
WineBoxes PlaceWineBoxes(QWidget *window);

// The wine of the key (its country, region, appellation, wine, colour and vintage read into
// the program-wide records) in the six value boxes, each a space and the label, the vintage
// blank when the wine has none; gives the grid's wording for that wine.
GridLook ShowWine(const SheetKey &key, GridLook look, const std::array<QLabel *, 6> &values);

class TastingGrid;
// Hands the window to its frame and runs the frame's load: the labels that take the title
// colour (the wine's captions, the grid's, the selection heading, the form name), those
// that hand presses to the background, and the texts kept whole (the captions, the values
// shown in labels, the grid's).
void LoadFrame(frame::Frame *frame, const TitleArea &title, const std::array<QLabel *, 6> &captions,
               const QList<QLabel *> &values, const TastingGrid &grid, QLabel *formName);

// The sheet as printed, of a window that shows the wine in value boxes beside their
// captions.
SheetModel LabelledSheet(const QString &window, const QLabel *title, const QLabel *selection,
                         const std::array<QLabel *, 6> &captions, const std::array<QLabel *, 6> &values,
                         const TastingGrid &grid);

// Says that the sheet to delete was gone already (another copy of the program deleted it):
// nothing was deleted.
void TellSheetGone(const QString &window);

// The buttons both windows have.
struct SheetButtons
{
    QPushButton *save = nullptr;
    QPushButton *remove = nullptr;
    QPushButton *print = nullptr;
    QPushButton *reset = nullptr;
    QPushButton *close = nullptr;
};
// Their texts, from the window's own section where they have one.
void SetButtonTexts(const QString &window, const SheetButtons &buttons);
// The tips of save, delete, print and close (when the options show tips).
void SetButtonTips(frame::Frame *frame, const QString &window, const SheetButtons &buttons);

// A tasting window: its name, its frame with the help context it leaves at its closing, its
// size (14130 twips wide, `height` high), the title area, the grid, Print and Close and the
// form name. Print prints the sheet as the window shows it, Close closes the window.
class TastingWindow : public QDialog
{
    Q_OBJECT
public:
    ~TastingWindow() override;

    QLabel *lblTitre = nullptr;
    QLabel *lblSel = nullptr;
    QLabel *imgSel = nullptr;
    TastingGrid *grid = nullptr;
    QPushButton *btnImprimer = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    void btnImprimer_Click();
    // The sheet as the print shows it.
    virtual SheetModel sheetModel() const = 0;

protected:
    // Builds the frame and the title area; the window builds the rest.
    TastingWindow(const QString &name, qint32 closingHelpContext, int height, QWidget *parent);
    TitleArea titleArea() const { return {lblTitre, lblSel, imgSel}; }
    // Print and Close to their commands.
    void connectPrintAndClose();
};

// A tasting window that chooses its wine through the six lists under their captions, with
// the two hidden lists in step with the wine list named as given, and its grid below them.
// Each list's pick runs its step, which is the window's own.
class ListedTastingWindow : public TastingWindow
{
    Q_OBJECT
public:
    ~ListedTastingWindow() override;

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

    // The steps of the wine's choice.
    virtual void cmbPays_Click() = 0;
    virtual void cmbTer_Click() = 0;
    virtual void cmbApp_Click() = 0;
    virtual void cmbCru_Click() = 0;
    virtual void cmbCou_Click() = 0;
    virtual void cmbMil_Click() = 0;
    SheetModel sheetModel() const override;

protected:
    ListedTastingWindow(const QString &name, qint32 closingHelpContext, const char *idsName,
                        const char *marksName, QWidget *parent);
    WineLists lists() const;
    // The tab goes through the lists, the grid and then the buttons given.
    void chainTabs(const QList<QWidget *> &buttons);
    // Hands the window to its frame (LoadFrame).
    void loadFrame();
    // The countries in their list, none chosen; the lists below it empty, no current ids.
    void startChoice();
    // Each list's pick to its step.
    void connectChoice();

private:
    QListWidget *wineIds_ = nullptr;
    QListWidget *wineMarks_ = nullptr;
};

// A tasting window that shows its wine in the six value boxes beside their captions, and
// its grid below them.
class BoxedTastingWindow : public TastingWindow
{
    Q_OBJECT
public:
    ~BoxedTastingWindow() override;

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

    SheetModel sheetModel() const override;

protected:
    BoxedTastingWindow(const QString &name, qint32 closingHelpContext, int height, QWidget *parent);
    // Hands the window to its frame (LoadFrame).
    void loadFrame();
    // The wine of the key in the boxes, and the grid worded for it (ShowWine).
    void showWine(const SheetKey &key);

private:
    std::array<QLabel *, 6> captions() const;
    std::array<QLabel *, 6> values() const;
};

} // namespace tasting
