#pragma once
// What the rack windows share: their caption, their texts, the option pictures of the
// wizard's first step, and the way a work file that cannot be used is told and removed.

#include <QObject>
#include <QSize>
#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

namespace racks {

class RackPlanView;

// A label of plain text and a button, named for the tests and the frame.
QLabel *RackLabel(QWidget *parent, const char *name);
QPushButton *RackButton(QWidget *parent, const char *name);
// The heading above a plan, and the address under the pointer below it.
void StyleHeading(QLabel *heading);
void StyleAddress(QLabel *address);
// The large code of the compartment under the pointer, beside a fixed model's heading,
// hidden until the pointer is over a compartment. Under a fixed model it keeps its room while
// hidden, so that the plan below never moves under the pointer; a plain grid gives it none.
void StyleCompartment(QLabel *code, bool fixedModel);
// Shows in that label the compartment of a fixed model's plan under a point (twips of the
// plan); over no compartment the label hides and keeps its last code. A plain grid leaves
// the label as it stands.
void ShowCompartmentCode(QLabel *code, qint16 model, int x, int y);
// The plan in an area that scrolls on a screen narrower than the plan.
QScrollArea *PlanScroll(QWidget *parent, RackPlanView *plan);
// The plan's size in twips, headings and labels included.
QSize PlanTwips(const RackPlanView *plan);
// Places a step of the wizard where it was last and sizes it for its plan; its setting
// keys start with the section ("FmirlX") and, for the fixed models, "1".
void PlaceWizardStep(QDialog *step, const QString &section, bool fixedModel, const RackPlanView *plan);

// The window's first caption part (the program's title), the data file's name and the
// current owner.
QString RackCaption(const QString &first = {});
// The text of the key in the section given ("FmirlY" and "2728mes").
QString RackText(const QString &section, const QString &key);
// The work file's path, set in RngTmpPath.
QString RackWorkFile();
// Tells that the rack's layout cannot be read (a damaged work file or a missing model
// file) and deletes the wizard's work file.
void TellUnreadableLayout();
// Asks whether to give up the rack in hand (unless the wizard was taken up again) and
// deletes the work file on yes.
void AskToAbandonRack(const QString &section);

// An option of the wizard's first step: a picture and its label, either of which the user
// clicks; the picture shows its state.
class WizardOption : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Check, Choice };
    enum class Pic { On, Off, OnGrey, OffGrey };
    WizardOption(QWidget *parent, Kind kind, const char *name);

    QLabel *img, *lbl;
    Pic pic() const { return pic_; }
    void set(Pic p);
    bool on() const { return pic_ == Pic::On || pic_ == Pic::OnGrey; }
    bool grey() const { return pic_ == Pic::OnGrey || pic_ == Pic::OffGrey; }
    // The plain picture of the same state, or the greyed one.
    void setGrey(bool grey);
    void setEnabled(bool enabled);
    void setVisible(bool visible);

Q_SIGNALS:
    void clicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Kind kind_;
    Pic pic_ = Pic::Off;
};

} // namespace racks
