#pragma once
// FmirlZ2 and FmirlZ21: bottles moved from one rack to another of the current owner. The
// plans of both racks side by side (FmirlZ2: two plain grids; FmirlZ21: a fixed model on
// the left, a plain grid on the right, one above the other); a user with write rights drags
// a bottle from a cell of either plan to a free cell of either plan, and each drop moves the
// bottle's cell and sets its stock line's storage place to the rack it went to. On a screen
// too narrow for both plans FmirlZ2 shows the left one alone, where the user marks bottles
// whose cells Validate frees. At closing the net moves may be printed as coupons.

#include "data/racks/rack_layout.h"
#include "data/racks/rack_model_files.h"

#include "data/db/stock_records.h"

#include <QDialog>
#include <QString>
#include <QVector>

class QGroupBox;
class QLabel;
class QMimeData;
class QListWidget;
class QPushButton;
class QScrollArea;

namespace frame {
class Frame;
}

namespace racks {

class RackPlanView;
class RackWindowPlace;

// Opens the move window for the bottles leaving rack `from` for rack `to`: FmirlZ2 for two
// plain grids, `from` on the left; FmirlZ21 for a fixed model and a plain grid, the fixed
// model on the left. Two fixed models open nothing and give false.
bool ShowMoveWindow(const QString &from, const QString &to);

class FmirlZ2 : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlZ2(QWidget *parent = nullptr) : FmirlZ2(false, parent) {}

    // False when a rack could not be loaded: the user was told, the window closes.
    bool loaded() const { return loaded_; }

    QLabel *lblTitre, *lblNum, *lblFormName;
    QLabel *lblPosG, *lblAdrG, *lblNbBtlG, *lblPosD, *lblAdrD, *lblNbBtlD;
    RackPlanView *pcbG, *pcbD;
    QGroupBox *frmLegende;
    QPushButton *btnValider, *btnFermer;
    // Single-plan mode: the marked cells and the states they had.
    QListWidget *lstDepl, *lstCoul;
    bool SinglePlanMode = false;

protected:
    FmirlZ2(bool fixedModel, QWidget *parent);
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // One plan: its rack, its layout and the texts of its bottles.
    struct Side
    {
        db::RngRow rack;
        RngLayoutHeader layout;
        QVector<RngLayoutRow> rows;
        QVector<QVector<QString>> texts;
        int bottles = 0;
        int srcRow = -1, srcCol = -1; // the cell last pointed at, where a drag begins
    };

    QString text(const char *key) const;
    void tell(const char *key);
    bool loadSides();
    void drawSides();
    void drawSide(int side);
    RackPlanView *panel(int side) const { return side == 0 ? pcbG : pcbD; }
    QLabel *address(int side) const { return side == 0 ? lblAdrG : lblAdrD; }
    // The rows of a side: the left plan's are the program-wide rack in hand.
    QVector<RngLayoutRow> &rows(int side) { return side == 0 ? RngRows : right_.rows; }
    const RngLayoutHeader &header(int side) const { return side == 0 ? RngLayout : right_.layout; }
    RngLayoutHeader drawnHeader(int side) const;
    const QString &cellText(int side, int row, int cell) const;
    void showCompartment(int side, const QPoint &at);
    void hover(int side, const QPoint &at);
    void press(int side, const QPoint &at, Qt::MouseButton button);
    bool dragOver(int side, const QPoint &at, int *row, int *cell, QString *colour);
    void drop(int side, const QPoint &at, const QMimeData *mime);
    void btnValider_Click();
    void placeWindow();
    void queryUnload();

    bool fixed_;
    frame::Frame *frame_ = nullptr;
    RackWindowPlace *place_ = nullptr;
    Side left_, right_;
    QVector<ModelWall> walls_;
    qint16 pitchStaggered_ = 0; // the right rack's: one row pitch for both plans
    QScrollArea *scrollG_ = nullptr, *scrollD_ = nullptr;
    bool loaded_ = false;
};

class FmirlZ21 : public FmirlZ2
{
    Q_OBJECT
public:
    explicit FmirlZ21(QWidget *parent = nullptr) : FmirlZ2(true, parent) {}
};

} // namespace racks
