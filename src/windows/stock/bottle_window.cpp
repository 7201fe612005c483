/*
 * Builds, connects and opens what the bottle windows have in common, and leaves the particulars to
 * virtual methods. A derived constructor calls build, which creates the controls before anything
 * lays them out or connects to them, and then load, which places the window and fills it. From
 * then on user actions pass through events_, which runs the window's own handlers. The base also
 * remembers the text it last put in each box of the stock line, so that a save can tell what the
 * user changed.
 */
#include "windows/stock/bottle_window.h"

#include "data/core/errors.h"
#include "data/core/twips.h"
#include "data/db/stock_records.h"
#include "data/stock/entry_checks.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "windows/stock/control_events.h"
#include "windows/stock/pick_box.h"

#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace stock {

// The argument is moved into kind_ before the body runs, so the name and the frame's spec have to
// be read from kind_, not from kind.
BottleWindow::BottleWindow(BottleWindowKind kind, QWidget *parent) : QDialog(parent), kind_(std::move(kind))
{
    setObjectName(kind_.name);
    events_ = new ControlEvents(this);
    frame = new frame::Frame(this, kind_.spec);
}

// This calls pure virtual methods, so it has to run from the derived window's constructor: during
// the base constructor the overrides do not exist yet.
void BottleWindow::build()
{
    buildSharedControls();
    buildControls();
    // The captions are in place before the layout hands the controls to the resizer.
    setTexts();
    layOutControls();
    connectSharedHandlers();
    connectHandlers();
}

// The frame is loaded before Form_Load, so the window's own filling finds the frame already set
// up.
void BottleWindow::load()
{
    frame->load();
    Form_Load();
}

// Qt gives Tab the order in which the controls are created, so moving a line here also moves that
// control in the Tab order, unless a window sets another one.
void BottleWindow::buildSharedControls()
{
    const bool typed = kind_.typedLists;
    cmbPays = new PickBox(QStringLiteral("cmbPays"), typed, typed, this);
    cmbTer = new PickBox(QStringLiteral("cmbTer"), typed, typed, this);
    cmbApp = new PickBox(QStringLiteral("cmbApp"), typed, typed, this);
    // The second flag is false for colours, vintages and racks whatever the window's kind: sorting
    // them would lose the order they are filled in.
    cmbCou = new PickBox(QStringLiteral("cmbCou"), typed, false, this);
    cmbCru = new PickBox(QStringLiteral("cmbCru"), typed, typed, this);
    cmbCnt = new PickBox(QStringLiteral("cmbCnt"), typed, typed, this);
    cmbMil = new PickBox(QStringLiteral("cmbMil"), typed, false, this);
    cmbRng = new PickBox(QStringLiteral("cmbRng"), typed, false, this);
    txtQte = textBox(this, "txtQte");
    txtPUA = textBox(this, "txtPUA");
    txtPUV = textBox(this, "txtPUV");
    txtCom = textBox(this, "txtCom", kind_.commentLength);
    txtApres = textBox(this, "txtApres");
    txtAvant = textBox(this, "txtAvant");
    txtGarde = textBox(this, "txtGarde");
    btnCons = plainButton(this, "btnCons");
    btnNotes = plainButton(this, "btnNotes");
    btnEnregistrer = plainButton(this, "btnEnregistrer");
    // Enter pressed in a field triggers the dialog's default button, here Save.
    btnEnregistrer->setDefault(true);
    btnFermer = plainButton(this, "btnFermer");

    lblSolde = plainLabel(this, "lblSolde");
    QFont bold = lblSolde->font();
    bold.setBold(true);
    lblSolde->setFont(bold);
    // The minimum width keeps room for the figure while the label is still empty.
    lblSolde->setMinimumWidth(core::px(900));
    lblHlp = helpMark(this, "lblHlp");
    lblCpte = plainLabel(this, "lblCpte");
    lblAppli = plainLabel(this, "lblAppli");
    lblFormName = plainLabel(this, "lblFormName");
    lblPays = plainLabel(this, "lblPays");
    lblTer = plainLabel(this, "lblTer");
    lblApp = plainLabel(this, "lblApp");
    lblCou = plainLabel(this, "lblCou");
    lblCru = plainLabel(this, "lblCru");
    lblCnt = plainLabel(this, "lblCnt");
    lblQte = plainLabel(this, "lblQte");
    lblPUA = plainLabel(this, "lblPUA");
    lblPUV = plainLabel(this, "lblPUV");
    lblRng = plainLabel(this, "lblRng");
    lblCom = plainLabel(this, "lblCom");
    lblGarde = plainLabel(this, "lblGarde");
    lblApo = plainLabel(this, "lblApo");
}

void BottleWindow::connectSharedHandlers()
{
    // These lambdas call virtual methods, so each event reaches the derived window's handler
    // although the connection is made here.
    onChosen(cmbPays, [this] { cmbPays_Click(); });
    onChosen(cmbTer, [this] { cmbTer_Click(); });
    onChosen(cmbApp, [this] { cmbApp_Click(); });
    onChosen(cmbCou, [this] { cmbCou_Click(); });
    onChosen(cmbCru, [this] { cmbCru_Click(); });
    onChosen(cmbCnt, [this] { cmbCnt_Click(); });
    onChosen(cmbMil, [this] { cmbMil_Click(); });
    onChosen(cmbRng, [this] { cmbRng_Click(); });

    events_->onFocus(
        txtQte, [this] { txtQte_GotFocus(); }, [this] { txtQte_LostFocus(); });
    events_->onFocus(
        txtApres,
        selectingAll(txtApres, QStringLiteral("Après prend le focus"), QStringLiteral("txtApres_GotFocus")),
        [this] { Ctrl_Date_txtApres(); });
    events_->onFocus(txtAvant,
                     selectingAll(txtAvant, QStringLiteral("txtAvant prend le focus"),
                                  QStringLiteral("txtAvant_GotFocus")),
                     [this] { Ctrl_Date_txtAvant(); });
    selectOnEntry(txtGarde);
    onEdited(txtQte, [this] { txtQte_Change(); });

    onClicked(btnCons, [this] { btnCons_Click(); });
    onClicked(btnNotes, [this] { btnNotes_Click(); });
    onClicked(btnEnregistrer, [this] { btnEnregistrer_Click(); });
    onClicked(btnFermer, [this] { btnFermer_Click(); });
    // A label has no clicked signal, so the help mark's click is caught in eventFilter.
    lblHlp->installEventFilter(this);
}

// The handler is captured by copy because the parameter is only a reference, often to a temporary,
// while the connection lasts as long as the list.
void BottleWindow::onChosen(PickBox *list, const std::function<void()> &handler)
{
    connect(list, &PickBox::chosen, this, [this, handler] { events_->run(handler); });
}

void BottleWindow::onClicked(QPushButton *button, const std::function<void()> &handler)
{
    connect(button, &QPushButton::clicked, this, [this, handler] { events_->run(handler); });
}

// textChanged also fires when the program sets the text, unlike textEdited, so the handler runs
// for values filled in by code as well as for typing.
void BottleWindow::onEdited(QLineEdit *box, const std::function<void()> &handler)
{
    connect(box, &QLineEdit::textChanged, this, [this, handler] { events_->run(handler); });
}

// The returned function runs long after this call, so it holds its own copies of the strings; the
// box is kept as a bare pointer and must outlive it. The step is noted before the selection, so
// that an error there is logged with it.
std::function<void()> BottleWindow::selectingAll(QLineEdit *box, const QString &step, const QString &procName)
{
    return [this, box, step, procName] {
        core::Handle(kind_.name, procName, [box, step] {
            core::ErrStep = step;
            box->selectAll();
        });
    };
}

void BottleWindow::selectOnEntry(QLineEdit *box)
{
    const QString name = box->objectName();
    events_->onFocus(box,
                     selectingAll(box, QStringLiteral("Inverser la vidéo en entrant dans ") + name,
                                  name + QStringLiteral("_GotFocus")),
                     {});
}

// The grid has no parent at first; the window's layout takes it over when layOutFrame adds it.
FieldLines::FieldLines(int count) : grid(new QGridLayout), columns(count) {}

void FieldLines::line(QLabel *caption, QWidget *a, QWidget *b, QWidget *c)
{
    if (caption) grid->addWidget(caption, row, 0, Qt::AlignRight);
    QWidget *const fields[] = {a, b, c};
    const int count = c ? 3 : b ? 2 : 1;
    // The last field takes the columns left over. With four columns, one field spans three; with
    // two, the first spans one and the second 4 - 1 - 1 = 2. There must be more columns than
    // fields, and b must be given whenever c is.
    for (int i = 0; i < count; ++i)
        grid->addWidget(fields[i], row, 1 + i, 1, i + 1 == count ? columns - 1 - i : 1);
    ++row;
}

void BottleWindow::layOutFrame(const FieldLines &left, int leftShare, const FieldLines &right, int rightShare,
                               QLabel *notice, const QList<QPushButton *> &buttons, int buttonWidth)
{
    // After the last line, row is the index of the first unused row: five lines fill rows 0 to 4
    // and row 5 takes the free height, so the fields stay packed at the top.
    left.grid->setRowStretch(left.row, 1);
    right.grid->setRowStretch(right.row, 1);
    auto *fields = new QHBoxLayout;
    fields->addLayout(left.grid, leftShare);
    fields->addSpacing(core::px(300));
    fields->addLayout(right.grid, rightShare);
    layOutWindow(this, fields, lblAppli, lblCpte, {lblFormName, notice}, lblHlp, buttons, buttonWidth);
}

QLabel *BottleWindow::copyrightLabel(const char *name)
{
    QLabel *l = plainLabel(this, name);
    l->setText(QStringLiteral("© %1").arg(QDate::currentDate().year()));
    return l;
}

void BottleWindow::fillDrinkingWindow(const db::SoldeRow &line, QLineEdit *peakFirst, QLineEdit *peakLast)
{
    if (line.Apres != 0) showLineText(txtApres, monthYearText(line.Apres));
    if (line.Avant != 0) showLineText(txtAvant, monthYearText(line.Avant));
    // Zero stands for no value in these columns. QtéCnd carries the keeping year and MntOri both
    // peak years in one number, which peakTexts splits.
    if (line.QtéCnd != 0) showLineText(txtGarde, keepingYearText(line.QtéCnd));
    if (line.MntOri != 0) {
        QString first, last;
        peakTexts(line.MntOri, &first, &last);
        showLineText(peakFirst, first);
        showLineText(peakLast, last);
    }
}

void BottleWindow::showLineText(QLineEdit *box, const QString &text)
{
    // The same text shown again leaves the box alone: the focus may have come into it
    // meanwhile and selected its text, for the user to type over.
    if (box->text() != text) box->setText(text);
    // The text is recorded even when the box already held it, so a value the user typed counts as
    // unchanged once the line shows the same. It comes after setText, so handlers run by that
    // change still see the previous record.
    shownLineTexts_.insert(box, text);
}

bool BottleWindow::event(QEvent *e)
{
    const bool handled = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate && !activated_) {
        // The flag is set before the call is queued, so a second activation cannot queue
        // Form_Activate again. Naming this window as the timer's context drops the call if the
        // window is destroyed first.
        activated_ = true;
        // After the activation's own events: the focus move may lead to a message.
        QTimer::singleShot(0, this, [this] { events_->run([this] { Form_Activate(); }); });
    }
    return handled;
}

bool BottleWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblHlp && event->type() == QEvent::MouseButtonRelease) {
        events_->run([this] { lblHlp_Click(); });
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Escape and the close box take the same path as the Close button, and the window stays open
// unless that handler ends it. The handler must not do so through the virtual reject(), which
// would lead back here.
void BottleWindow::reject()
{
    events_->run([this] { btnFermer_Click(); });
}

void BottleWindow::focusTo(QWidget *control)
{
    events_->focusTo(control);
}

void BottleWindow::focusLogged(QWidget *control, const QString &step, const QString &procName)
{
    core::LogOnError(kind_.name, procName, [&] {
        core::ErrStep = step;
        focusTo(control);
    });
}

void BottleWindow::say(const QString &text, qint32 style, const QString &heading)
{
    // ShowMsg takes no heading, so it goes through the global MsgTitle, which has to be set before
    // the call.
    core::MsgTitle = heading;
    core::ShowMsg(text, style);
}

} // namespace stock
