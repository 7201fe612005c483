#pragma once
// BottleWindow: the base of the bottle entry and exit windows. Both choose the wine top-down
// through the same pick lists (country, region, appellation, colour, wine, container,
// vintage) and a rack list, show its quantity, balance, prices and drinking window, and
// carry the same notes, save and close buttons and help mark. The base builds those
// controls under the names both windows give them, connects them to the window's own
// handlers (run in the order ControlEvents keeps), and opens the window in the order its
// frame expects. Each window adds its own controls, texts, layout and handlers.

#include "ui/frame/frame_spec.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>

class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace db {
struct SoldeRow;
}
namespace frame {
class Frame;
}

namespace stock {

class ControlEvents;
class PickBox;

// A column of a bottle window's fields: a grid of `columns` columns, one line a row, its
// caption right-aligned in the first column and its fields from the second, the last one
// over the columns that remain.
struct FieldLines
{
    explicit FieldLines(int count);
    // A line without caption keeps the first column free.
    void line(QLabel *caption, QWidget *a, QWidget *b = nullptr, QWidget *c = nullptr);

    QGridLayout *grid;
    int columns;
    int row = 0;
};

// What sets one bottle window apart in what the base builds.
struct BottleWindowKind
{
    QString name; // the window's name ("Fmirl2"), under which its errors are logged
    frame::FrameSpec spec;
    // The lists take a typed value, and those of names (countries, regions, appellations,
    // wines, containers) keep alphabetical order; the colours, vintages and racks keep the
    // order they are filled in. Otherwise the lists only offer their items, as filled.
    bool typedLists = false;
    int commentLength = 32767;
};

class BottleWindow : public QDialog
{
    Q_OBJECT
public:
    // The controls both windows carry.
    PickBox *cmbPays = nullptr;
    PickBox *cmbTer = nullptr;
    PickBox *cmbApp = nullptr;
    PickBox *cmbCou = nullptr;
    PickBox *cmbCru = nullptr;
    PickBox *cmbCnt = nullptr;
    PickBox *cmbMil = nullptr;
    PickBox *cmbRng = nullptr;
    QLineEdit *txtQte = nullptr;
    QLineEdit *txtPUA = nullptr;
    QLineEdit *txtPUV = nullptr;
    QLineEdit *txtCom = nullptr;
    QLineEdit *txtApres = nullptr;
    QLineEdit *txtAvant = nullptr;
    QLineEdit *txtGarde = nullptr;
    QPushButton *btnCons = nullptr;
    QPushButton *btnNotes = nullptr;
    QPushButton *btnEnregistrer = nullptr;
    QPushButton *btnFermer = nullptr;
    // The balance after the input, in bold.
    QLabel *lblSolde = nullptr;
    QLabel *lblHlp = nullptr;
    QLabel *lblCpte = nullptr;
    QLabel *lblAppli = nullptr;
    QLabel *lblFormName = nullptr;
    // Captions of the fields.
    QLabel *lblPays = nullptr;
    QLabel *lblTer = nullptr;
    QLabel *lblApp = nullptr;
    QLabel *lblCou = nullptr;
    QLabel *lblCru = nullptr;
    QLabel *lblCnt = nullptr;
    QLabel *lblQte = nullptr;
    QLabel *lblPUA = nullptr;
    QLabel *lblPUV = nullptr;
    QLabel *lblRng = nullptr;
    QLabel *lblCom = nullptr;
    QLabel *lblGarde = nullptr;
    QLabel *lblApo = nullptr;
    frame::Frame *frame = nullptr;

    // True when the date is not valid (a message was shown); else CheckedDate holds it.
    virtual bool Ctrl_Date_txtApres() = 0;
    virtual bool Ctrl_Date_txtAvant() = 0;

    ControlEvents &events() const { return *events_; }

protected:
    BottleWindow(BottleWindowKind kind, QWidget *parent);

    // The steps of the opening, from the window's constructor: the controls (the shared
    // ones first), the texts, the layout and the handlers (the shared ones first); then,
    // once the window has given its frame the lists of its labels, the frame's stored
    // place and Form_Load.
    void build();
    void load();
    virtual void buildControls() = 0;
    virtual void setTexts() = 0;
    virtual void layOutControls() = 0;
    virtual void connectHandlers() = 0;
    virtual void Form_Load() = 0;
    // Run at the first activation, after its own events.
    virtual void Form_Activate() = 0;

    // The handlers of the shared controls.
    virtual void cmbPays_Click() = 0;
    virtual void cmbTer_Click() = 0;
    virtual void cmbApp_Click() = 0;
    virtual void cmbCou_Click() = 0;
    virtual void cmbCru_Click() = 0;
    virtual void cmbCnt_Click() = 0;
    virtual void cmbMil_Click() = 0;
    virtual void cmbRng_Click() = 0;
    virtual void txtQte_Change() = 0;
    virtual void txtQte_GotFocus() = 0;
    virtual void txtQte_LostFocus() = 0;
    virtual void btnCons_Click() = 0;
    virtual void btnNotes_Click() = 0;
    virtual void btnEnregistrer_Click() = 0;
    virtual void btnFermer_Click() = 0;
    virtual void lblHlp_Click() = 0;

    // Connections that run the handler through ControlEvents.
    void onChosen(PickBox *list, const std::function<void()> &handler);
    void onClicked(QPushButton *button, const std::function<void()> &handler);
    void onEdited(QLineEdit *box, const std::function<void()> &handler);
    // The "got focus" handler that selects the box's text (`step` and `procName` for the
    // error log).
    std::function<void()> selectingAll(QLineEdit *box, const QString &step, const QString &procName);
    // The box's text selected when it takes the focus, as in the years of the drinking window.
    void selectOnEntry(QLineEdit *box);

    // Lays the window out: the program and owner on top; the two columns of fields side by
    // side, sharing the width in the ratio given, the free height under their last lines;
    // the form name, `notice`, the help mark and the buttons (each at least `buttonWidth`
    // twips wide) at the bottom.
    void layOutFrame(const FieldLines &left, int leftShare, const FieldLines &right, int rightShare,
                     QLabel *notice, const QList<QPushButton *> &buttons, int buttonWidth);
    // A label that shows the year's copyright.
    QLabel *copyrightLabel(const char *name);
    // Shows the stock line's drinking window: the months after and before, the keeping
    // year and, when the line has them, the peak years in the two boxes given. An empty
    // value leaves its box as it stands.
    void fillDrinkingWindow(const db::SoldeRow &line, QLineEdit *peakFirst, QLineEdit *peakLast);
    // Puts into a box of the stock line's values (drinking window, keeping and peak years,
    // prices) what the window shows of the line there, or empties it. The save writes into
    // the line only the values whose box the user changed from what the window last put
    // there, so that the line keeps what another copy of the program stored in the others.
    void showLineText(QLineEdit *box, const QString &text);
    // What the window last put into that box; empty when nothing.
    QString shownLineText(QLineEdit *box) const { return shownLineTexts_.value(box); }

    void focusTo(QWidget *control);
    // The focus move at the end of a handler: an error is logged under the procedure.
    void focusLogged(QWidget *control, const QString &step, const QString &procName);
    void say(const QString &text, qint32 style, const QString &heading);

    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void reject() override;

    ControlEvents *events_ = nullptr;

private:
    void buildSharedControls();
    void connectSharedHandlers();

    BottleWindowKind kind_;
    bool activated_ = false;
    QHash<const QLineEdit *, QString> shownLineTexts_;
};

} // namespace stock
