/*
 * Builds the labels, buttons, scroll areas and option pictures of the rack windows, places the
 * wizard's steps, and looks after the wizard's work file. The plain helpers hold no state of their
 * own: they style what they are given, or read the globals of the moment, such as RngLayout,
 * RngResume and the names of the data file and the owner. Each path that touches the work file
 * goes through RackWorkFile, which refreshes RngTmpPath first. A WizardOption joins a picture and
 * a label into one control: a press on either comes to its event filter and leaves as clicked(),
 * and set() redraws the picture.
 */
#include "windows/racks/rack_window_parts.h"

#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/large_values.h"
#include "data/db/racks.h"
#include "data/db/stock_records.h"
#include "data/racks/rack_layout.h"
#include "data/racks/rack_models.h"
#include "ui/controls/keyboard_items.h"
#include "ui/messages/message_box.h"
#include "windows/racks/rack_plan_view.h"
#include "windows/racks/rack_window_place.h"

#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>

namespace racks {

QLabel *RackLabel(QWidget *parent, const char *name)
{
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    return l;
}

QPushButton *RackButton(QWidget *parent, const char *name)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

void StyleHeading(QLabel *heading)
{
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    heading->setAlignment(Qt::AlignCenter);
}

void StyleAddress(QLabel *address)
{
    address->setMinimumWidth(60);
    address->setStyleSheet(QStringLiteral("background: #FFFFC0"));
}

// Called once when the window is built. The kept room applies only under a fixed model, and the
// label starts hidden until ShowCompartmentCode finds a compartment.
void StyleCompartment(QLabel *code, bool fixedModel)
{
    QFont big = code->font();
    big.setBold(true);
    big.setPointSizeF(27.75);
    code->setFont(big);
    code->setFixedSize(53, 53);
    code->setAlignment(Qt::AlignCenter);
    QSizePolicy room = code->sizePolicy();
    room.setRetainSizeWhenHidden(fixedModel);
    code->setSizePolicy(room);
    code->hide();
}

void ShowCompartmentCode(QLabel *code, qint16 model, int x, int y)
{
    if (!IsFixedModel(model)) return;
    const QString found = FindCompartment(model, x, y);
    // The new text goes in before the label is shown, so the code of the compartment left before
    // does not flash up.
    if (!found.isEmpty()) code->setText(found);
    code->setVisible(!found.isEmpty());
}

// The scroll area takes ownership of the plan through setWidget. As the area is not told to resize
// its widget, the plan keeps its own size and is centred when there is room to spare.
QScrollArea *PlanScroll(QWidget *parent, RackPlanView *plan)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setObjectName(QStringLiteral("scroll"));
    scroll->setWidget(plan);
    scroll->setAlignment(Qt::AlignCenter);
    scroll->setFrameShape(QFrame::NoFrame);
    return scroll;
}

QSize PlanTwips(const RackPlanView *plan)
{
    return plan->sizeHint() * kTwipsPerPixel;
}

// RngLayout must already hold the rack in hand, since the model is read from it. The
// RackWindowPlace made here is a child of the step and is deleted with it, so nothing has to be
// kept by the caller.
void PlaceWizardStep(QDialog *step, const QString &section, bool fixedModel, const RackPlanView *plan)
{
    RackPlaceRules rules;
    // The fixed models keep a place apart from the plain grids: "FmirlX" gives FmirlXTop for a
    // grid and FmirlX1Top for a model.
    rules.keys = fixedModel ? section + u'1' : section;
    if (fixedModel) {
        rules.fixedModel = true;
        rules.leastWidth = 28800;
        rules.leastHeight = 12000;
        // The cell editor keeps its designed width; the preview follows the screen.
        rules.screenWide = section != u"FmirlX";
        rules.model = RngLayout.Model;
    } else {
        rules.centreFirstOpening = true;
    }
    (new RackWindowPlace(step, rules))->load(PlanTwips(plan));
}

// The names are read from the globals at the call, so a caption already set does not follow a
// later change of owner or data file.
QString RackCaption(const QString &first)
{
    return (first.isEmpty() ? core::AppTitle : first) + QStringLiteral("    '") + db::DbName.toLower() +
           QStringLiteral("'   ") + db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed();
}

QString RackText(const QString &section, const QString &key)
{
    return core::ResString(section + key);
}

// The path is worked out anew at each call, so a caller need not rely on an earlier value of
// RngTmpPath.
QString RackWorkFile()
{
    db::RngTmpPath = db::rngTmpPath();
    return db::RngTmpPath;
}

void TellUnreadableLayout()
{
    core::MsgTitle = RackText(QStringLiteral("FmirlY"), QStringLiteral("0562mes"));
    core::ShowMsg(RackText(QStringLiteral("FmirlY"), QStringLiteral("1194mes")), core::msg::Information,
                  RackText(QStringLiteral("FmirlY"), QStringLiteral("0562tit")));
    QFile::remove(RackWorkFile());
}

// The answer is not returned: on Yes the work file is gone, on any other answer it stays. The
// message title is cleared before the RngResume test, so a wizard taken up again leaves with an
// empty title, no question and its file untouched.
void AskToAbandonRack(const QString &section)
{
    core::MsgTitle.clear();
    if (RngResume) return;
    core::MsgTitle = RackText(section, QStringLiteral("1232mes"));
    if (core::ShowMsg(RackText(QStringLiteral("FmirlY"), QStringLiteral("2728mes")), core::msg::YesNo,
                      core::AppTitle) == core::msg::IdYes)
        QFile::remove(RackWorkFile());
}

namespace {

// Draws on a transparent ground of 16 by 16 pixels, the fixed size of the img label. Outline and
// mark share one ink, so grey fades both. Only the circle is smoothed; the square keeps sharp
// edges.
QPixmap optionPicture(WizardOption::Kind kind, WizardOption::Pic pic)
{
    const bool on = pic == WizardOption::Pic::On || pic == WizardOption::Pic::OnGrey;
    const bool grey = pic == WizardOption::Pic::OnGrey || pic == WizardOption::Pic::OffGrey;
    QPixmap p(16, 16);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing, kind == WizardOption::Kind::Choice);
    const QColor ink = grey ? QColor(160, 160, 160) : QColor(0, 0, 0);
    g.setPen(ink);
    g.setBrush(grey ? QColor(235, 235, 235) : Qt::white);
    if (kind == WizardOption::Kind::Choice) {
        g.drawEllipse(QRectF(1.5, 1.5, 12, 12));
        if (on) {
            g.setBrush(ink);
            g.drawEllipse(QRectF(5, 5, 5, 5));
        }
    } else {
        g.drawRect(1, 1, 13, 13);
        if (on) {
            QPen tick(ink, 2);
            g.setPen(tick);
            g.drawPolyline(QPolygon({QPoint(4, 8), QPoint(7, 11), QPoint(12, 4)}));
        }
    }
    return p;
}

} // namespace

// Both labels are children of the parent, as is the option itself, so all three go when the window
// goes. The picture must exist before the closing set(), which draws on it and sets its focus
// policy.
WizardOption::WizardOption(QWidget *parent, Kind kind, const char *name) : QObject(parent), kind_(kind)
{
    setObjectName(QLatin1String(name));
    img = new QLabel(parent);
    img->setObjectName(QStringLiteral("img") + QLatin1String(name));
    img->setFixedSize(16, 16);
    lbl = new QLabel(parent);
    lbl->setObjectName(QStringLiteral("lbl") + QLatin1String(name));
    lbl->setTextFormat(Qt::PlainText);
    img->installEventFilter(this);
    lbl->installEventFilter(this);
    frame::MakeKeyboardItem(img, lbl);
    set(Pic::Off);
}

void WizardOption::set(Pic p)
{
    pic_ = p;
    img->setPixmap(optionPicture(kind_, p));
    // A greyed option takes no click: Tab passes it by, as it passes a disabled control.
    img->setFocusPolicy(grey() ? Qt::NoFocus : Qt::TabFocus);
}

// Changes only the greyness: On becomes OnGrey and back, Off becomes OffGrey and back, so a choice
// survives being greyed and released.
void WizardOption::setGrey(bool grey)
{
    set(on() ? (grey ? Pic::OnGrey : Pic::On) : (grey ? Pic::OffGrey : Pic::Off));
}

// Switches the widgets alone; the picture stays as set() left it, so greyness and enabling are two
// separate states.
void WizardOption::setEnabled(bool enabled)
{
    img->setEnabled(enabled);
    lbl->setEnabled(enabled);
}

void WizardOption::setVisible(bool visible)
{
    img->setVisible(visible);
    lbl->setVisible(visible);
}

// The state is not changed here: whoever receives clicked() decides on it and calls set(). The
// filter is installed on the two labels only, which makes the cast to QWidget valid.
bool WizardOption::eventFilter(QObject *watched, QEvent *event)
{
    // A filter still sees the presses on a disabled widget, hence the test of isEnabled(). The
    // second press of a double click arrives as another event type, so a double click counts once.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QWidget *>(watched)->isEnabled() &&
        static_cast<QMouseEvent *>(event)->button() != Qt::RightButton) {
        Q_EMIT clicked();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace racks
