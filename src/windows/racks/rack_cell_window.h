#pragma once
// The base of the rack cell windows, in which the user picks cells of the rack in hand on
// its plan: the rack loaded with its occupancy, the plan drawn by the rack painter (a plain
// grid, or a fixed model with its walls and compartments), the cell under the pointer named
// with its wine, the legend, and the frame that keeps the window's place and deletes the
// work file at closing. Each window adds its own click rules and its Validate.

#include "data/racks/rack_model_files.h"
#include "windows/racks/rack_window_place.h"

#include <QDialog>
#include <QSize>
#include <QStringList>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace frame {
class Frame;
}

namespace racks {

class RackPlanView;

// What sets one rack cell window apart from the others.
struct RackCellWindowKind
{
    QString name;            // the window's name ("FmirlZ0")
    QString section;         // its text section, the start of its setting keys ("FmirlZ")
    QString nameText;        // what the form-name label shows under the pointer
    QString captionKey;      // the key of the first caption part, or empty for the program's title
    QString formCode;        // FormCode, or empty to leave it
    QString errStep;         // ErrStep
    qint32 helpAtLoad;       // HelpCtx at load
    qint32 helpAtClose;      // HelpCtx at closing
    bool fixedModel;         // a fixed-model rack: its walls, compartments and colour words
    bool plainWords = false; // a fixed-model rack coloured by the colour words of the plain grids
    bool closesRackView;     // the rack view is closed with the window
    qint16 planFontSize;     // 0 keeps the window's font
    RackPlaceRules place;
};

// The kind of the store, exit and free-cells windows: the plain window `section` and its
// fixed-model twin `section` + "1" share their text section and the 9-point plan; the plain
// one is centred at its first opening and as high as its plan plus `roomOverPlan`, the fixed
// one as wide as the screen and at least `fixedHeight` high.
RackCellWindowKind SectionWindowKind(const QString &section, bool fixed, qint32 roomOverPlan,
                                     qint32 fixedHeight);

class RackCellWindow : public QDialog
{
    Q_OBJECT
public:
    // False when the rack could not be loaded: the user was told, nothing is to be done.
    bool loaded() const { return loaded_; }
    const RackCellWindowKind &kind() const { return kind_; }

    QLabel *lblTitre, *lblPos, *lblAdr, *lblNbBtl, *lblNum, *lblFormName;
    QGroupBox *frmLegende;
    QLabel *lblLeg[6];
    QLabel *imgLeg[6];
    RackPlanView *pcbRng;
    QScrollArea *scroll;
    QPushButton *btnValider, *btnAnnuler;

    // The cell last recognised under the pointer (row and cell index), -1 before any.
    int PointedRow = -1;
    int PointedCell = -1;

protected:
    RackCellWindow(RackCellWindowKind kind, QWidget *parent);

    // The text of a key of the window's section ("1194mes").
    QString text(const char *key) const;
    // Shows the message of the section's key, followed by `after`, with the heading of the
    // window's messages.
    void tell(const char *key, bool beep = false, const QString &after = {});
    // Loads the rack in hand from the work file and places the window; the window's last
    // construction step. A rack that cannot be used is told and leaves loaded() false.
    void loadRack();
    // Draws the plan again from RngRows.
    void draw();
    // The address of a cell: the row's label without blanks and the cell's place from 1.
    static QString CellAddress(int row, int cell);
    // The row and cell index of an address of this rack, or false.
    static bool CellOfAddress(const QString &address, int *row, int *cell);

    // The pointed cell, in state `from`, picked: its address (lblAdr) added at the end of
    // `picks`, its state `to`, the plan drawn again. False, and nothing done, in another state.
    bool pickPointed(QListWidget *picks, qint32 from, qint32 to);
    // The pointed cell, picked in this opening (listed in `picks`, in state `picked`), given
    // back: out of `picks`, its state `back`, the plan drawn again. False, and nothing done,
    // for a cell not picked here.
    bool givePointedBack(QListWidget *picks, qint32 picked, qint32 back);
    // The addresses of a list of picks, in their order.
    static QStringList Picks(const QListWidget *picks);

    // Whether a pixel of that colour at that point of a row shifted by `shift` is a cell.
    virtual bool recognises(const QString &colour, int x, int y, int shift) const;
    // A click on the plan with the address shown in lblAdr (never empty here).
    virtual void cellPressed(Qt::MouseButton button, const QString &colour) = 0;

private:
    void pcbRng_MouseMove(int x, int y, const QString &colour);
    void pcbRng_MouseDown(int x, int y, Qt::MouseButton button, const QString &colour);
    void queryUnload();

    RackCellWindowKind kind_;
    frame::Frame *frame_ = nullptr;
    RackWindowPlace *place_ = nullptr;
    QSize planTwips_;
    QVector<ModelWall> walls_;
    bool loaded_ = false;
};

} // namespace racks
