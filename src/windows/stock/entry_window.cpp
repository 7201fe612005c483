/*
 * Creates the controls of the bottle entry window, loads its starting state and carries the focus
 * from field to field. Loading clears the shared records in core and db, empties the lists, and
 * only then preselects the stock line held in core::PickSol. connectHandlers() sends the
 * lost-focus handlers of the lists through leaving(), which reads the focus reason noted by
 * eventFilter() and holds the moves onward when the user picked the destination. focusOnward()
 * obeys that hold.
 */
#include "windows/stock/entry_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/connection.h"
#include "data/db/currencies.h"
#include "data/db/geography.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/stock/entry_checks.h"
#include "data/stock/entry_state.h"
#include "data/stock/position_file.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "windows/stock/control_events.h"
#include "windows/stock/pick_box.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>

namespace stock {

namespace {

BottleWindowKind entryKind()
{
    BottleWindowKind kind;
    kind.name = QStringLiteral("Fmirl2");
    frame::FrameSpec &spec = kind.spec;
    spec.DefaultWidth = 11670;
    spec.DefaultHeight = 7920;
    spec.DefaultPicture = QStringLiteral("Images/Vezodeva.jpg");
    spec.PictureTop = 30;
    spec.ClosingHelpContext = 1005;
    spec.ColourTitleGap = QStringLiteral(" ");
    spec.SaveSizeAtClosing = true;
    kind.typedLists = true;
    kind.commentLength = 64;
    return kind;
}

// Changes the background role alone, on a copy of the control's own palette, so its other colours
// stay. setColor() without a colour group writes the active, inactive and disabled groups alike: a
// disabled box keeps the same tint.
void paintBase(QWidget *w, QPalette::ColorRole role)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(role));
    w->setPalette(p);
}

} // namespace

// build() and load() are called here and not in the base constructor, because virtual calls reach
// Fmirl2's overrides only once the base part is constructed. The label lists copy the pointers as
// they stand, so they come after build(): before it the labels are still null.
Fmirl2::Fmirl2(QWidget *parent) : BottleWindow(entryKind(), parent)
{
    build();
    frame->setTitleLists({lblTitCru, lblCru,   lblMill,   lblCnt,    lblPUA,  lblPUV, lblSld,
                          lblNotice, lblQte,   lblArtCru, lblGarde,  lblAcoA, lblCla, lblAcoD,
                          lblRng,    lblAchat, lblCou,    lblPays,   lblJMA,  lblApo, lblHlp,
                          lblCom,    lblCpte,  lblFou,    lblFouAdr, lblTer,  lblApp, lblFormName});
    frame->forwardMouseFrom({lblPays,  lblTer,    lblApp,   lblCou,  lblTitCru, lblArtCru, lblCru,
                             lblFou,   lblFouAdr, lblCom,   lblCnt,  lblMill,   lblQte,    lblSld,
                             lblPUA,   lblPUV,    lblAchat, lblCla,  lblRng,    lblAcoD,   lblAcoA,
                             lblGarde, lblApo,    lblJMA,   lblCpte, lblAppli,  lblNotice, lblFormName});
    load();
}

Fmirl2::~Fmirl2() = default;

void Fmirl2::buildControls()
{
    cmbTit = new PickBox(QStringLiteral("cmbTit"), true, true, this);
    cmbArt = new PickBox(QStringLiteral("cmbArt"), true, true, this);
    cmbFou = new PickBox(QStringLiteral("cmbFou"), true, false, this);
    txtFouAdr = textBox(this, "txtFouAdr");
    txtFouAdr->setReadOnly(true);
    cmbDev = new PickBox(QStringLiteral("cmbDev"), false, false, this);
    txtAchat = textBox(this, "txtAchat");
    cmbCla = new PickBox(QStringLiteral("cmbCla"), true, false, this);
    cmbLC = new PickBox(QStringLiteral("cmbLC"), false, false, this);
    txtApo1 = textBox(this, "txtApo1");
    txtApo2 = textBox(this, "txtApo2");
    btnEtiquette = plainButton(this, "btnEtiquette");
    lstBid = new QListWidget(this);
    lstBid->setObjectName(QStringLiteral("lstBid"));
    lstBid->hide();

    lblJMA = plainLabel(this, "lblJMA");
    lblNotice = copyrightLabel("lblNotice");
    lblTitCru = plainLabel(this, "lblTitCru");
    lblArtCru = plainLabel(this, "lblArtCru");
    lblFou = plainLabel(this, "lblFou");
    lblFouAdr = plainLabel(this, "lblFouAdr");
    lblMill = plainLabel(this, "lblMill");
    lblSld = plainLabel(this, "lblSld");
    lblAchat = plainLabel(this, "lblAchat");
    lblCla = plainLabel(this, "lblCla");
    lblAcoD = plainLabel(this, "lblAcoD");
    lblAcoA = plainLabel(this, "lblAcoA");

    // The fields the save requires, the optional ones, the others.
    for (QWidget *w : std::initializer_list<QWidget *>{cmbPays, cmbTer, cmbApp, cmbCou, cmbCru, cmbFou,
                                                       cmbCnt, cmbMil, cmbCla, txtQte})
        paintBase(w, QPalette::ToolTipBase);
    for (QWidget *w : std::initializer_list<QWidget *>{cmbTit, cmbArt, cmbRng, txtCom, txtPUA, txtPUV,
                                                       txtGarde, txtApo1, txtApo2})
        paintBase(w, QPalette::Light);

    const QList<QWidget *> order = {cmbPays, cmbTer,  cmbApp,    cmbCou,       cmbTit,         cmbArt,
                                    cmbCru,  cmbFou,  txtFouAdr, txtCom,       cmbCnt,         cmbMil,
                                    btnCons, txtQte,  txtPUA,    cmbDev,       txtPUV,         txtAchat,
                                    cmbCla,  cmbRng,  cmbLC,     txtApres,     txtAvant,       txtGarde,
                                    txtApo1, txtApo2, btnNotes,  btnEtiquette, btnEnregistrer, btnFermer};
    // setTabOrder() links one pair at a time, and each pair must start where the last one ended:
    // the 30 controls give 29 calls. A new control belongs in the list, at its place.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));
}

void Fmirl2::layOutControls()
{
    resize(core::pxSize(11670, 7470));
    FieldLines left(2);
    const std::pair<QLabel *, QWidget *> identity[] = {
        {lblPays, cmbPays},  {lblTer, cmbTer}, {lblApp, cmbApp}, {lblCou, cmbCou},       {lblTitCru, cmbTit},
        {lblArtCru, cmbArt}, {lblCru, cmbCru}, {lblFou, cmbFou}, {lblFouAdr, txtFouAdr}, {lblCom, txtCom}};
    for (const auto &[label, field] : identity)
        left.line(label, field);
    left.grid->setColumnStretch(1, 1);

    FieldLines right(4);
    right.line(lblCnt, cmbCnt);
    right.line(lblMill, cmbMil, btnCons);
    right.line(lblQte, txtQte, lblSld, lblSolde);
    right.line(lblPUA, txtPUA, cmbDev);
    right.line(lblPUV, txtPUV);
    right.line(lblAchat, txtAchat, lblJMA);
    right.line(lblCla, cmbCla);
    // A rack's name is long, a cell's address short.
    right.grid->addWidget(lblRng, right.row, 0, Qt::AlignRight);
    right.grid->addWidget(cmbRng, right.row, 1, 1, 2);
    right.grid->addWidget(cmbLC, right.row, 3);
    // Widgets put into the grid directly do not advance the row; without this step the next line
    // would land on the rack's row.
    ++right.row;
    right.line(lblAcoD, txtApres);
    right.line(lblAcoA, txtAvant);
    right.line(lblGarde, txtGarde);
    right.line(lblApo, txtApo1, txtApo2);
    right.grid->setColumnStretch(1, 1);
    right.grid->setColumnStretch(2, 1);
    right.grid->setColumnStretch(3, 1);
    btnCons->setMinimumWidth(core::px(1950));

    layOutFrame(left, 11, right, 9, lblNotice, {btnNotes, btnEtiquette, btnEnregistrer, btnFermer}, 1800);
}

void Fmirl2::Form_Load()
{
    core::Handle(sForm, QStringLiteral("Form_Load"), [this] {
        core::ErrStep = QStringLiteral("Chargement de la form");
        core::HelpCtx = 1015;
        core::FormCode = QStringLiteral("2");
        lCliId = core::CurCli;
        db::Pays.Pay_Id = 0;
        db::Terroir.Ter_Id = 0;
        db::App.App_Id = 0;
        core::CruClear();
        core::EntreeClear();
        core::SoldeClear();
        sCaption = core::AppTitle + QStringLiteral(" - ") + core::ResString(QStringLiteral("Fmirl20057tit")) +
                   QStringLiteral(" - ") + QStringLiteral(" '") + db::DbName.toLower() + u'\'';
        setWindowTitle(sCaption + QStringLiteral("   ") + db::Client.Prénom.trimmed() + u' ' +
                       db::Client.Nom.trimmed());
        Couleur_Texte();
        btnEnregistrer->setEnabled(false);
        lblHlp->show();
        setTips();
        fillCurrencies();
        {
            // The lists start empty: the stock line to preselect is chosen below, and
            // nothing left from an earlier opening is chosen in its place.
            const qint32 line = core::PickSol;
            core::PickSol = 0;
            InitEntrées(0);
            core::PickSol = line;
        }
        // The cells chosen at an earlier opening are forgotten.
        EntreesFile().recreate();
        NbPlaced = 0;
        Couleur_Texte();
        // Comes last, with PickSol back in place: run earlier, the choices it makes would be wiped
        // by InitEntrées(0) and by the new cell file.
        if (core::PickSol != 0) preselect();
    });
}

// Lists the codes in the order of the table walk, then selects the client's currency. The walk
// ends at the first status other than 0, so an empty table adds nothing.
void Fmirl2::fillCurrencies()
{
    db::DeviseRow d;
    db::DeviseFirst(d);
    while (db::DeviseState.Status == 0) {
        cmbDev->addLabel(d.DevCod.str());
        db::DeviseNext(d);
    }
    // Reads the client's currency by its id first, because the loop compares its code. When no
    // label equals that code, the loop ends without choosing one.
    db::DeviseFindId(db::CliDevise);
    for (int i = 0; i < cmbDev->count(); ++i) {
        if (cmbDev->itemText(i) == db::CliDevise.DevCod.str()) {
            cmbDev->setListIndex(i);
            break;
        }
    }
}

void Fmirl2::Couleur_Texte()
{
    frame->Couleur_Texte();
}

bool Fmirl2::event(QEvent *e)
{
    const bool handled = BottleWindow::event(e);
    // The window itself has the focus only when none of its controls holds it.
    if (e->type() == QEvent::WindowActivate && !focusWidget()) Form_GotFocus();
    return handled;
}

// Also called directly by the button handlers after they show another window, to bring the focus
// back to the quantity. With PickSol at 0 the focus stays where it is.
void Fmirl2::Form_Activate()
{
    if (core::PickSol == 0) return;
    events_->settle();
    core::IgnoreErrors([this] { focusTo(txtQte); });
}

void Fmirl2::Form_GotFocus()
{
    core::ErrStep = QStringLiteral("La form prend le focus");
    core::ErrFatal = false;
    struct Route
    {
        bool when;
        QWidget *to;
        const char *step;
    };
    const QString &code = core::FormCode;
    // The first row that applies wins, so the narrower case stands above the wider one: code 7
    // with FouResult 1 goes to the colour, with any other result to the supplier. Code Z with the
    // cell list disabled falls through to the quantity when PickSol is set, else to the country.
    // The last row applies in every case, so one move is always tried.
    const Route routes[] = {
        {code == QLatin1String("Z") && cmbLC->isEnabled(), cmbLC, "cmbLC"},
        {code == QLatin1String("B"), txtQte, "txtQte"},
        {code == QLatin1String("N"), txtQte, "txtQte"},
        {code == QLatin1String("7") && FouResult == QLatin1String("1"), cmbCou, "cmbCou"},
        {code == QLatin1String("7"), cmbFou, "cmbFou"},
        {code == QLatin1String("2"), cmbPays, "Pays"},
        {core::PickSol != 0, txtQte, "txtQte"},
        {true, cmbPays, "Pays"},
    };
    for (const Route &r : routes) {
        if (r.when) {
            focusLogged(r.to, QLatin1String(r.step), QStringLiteral("Form_GotFocus"));
            return;
        }
    }
}

void Fmirl2::btnFermer_Click()
{
    core::Handle(sForm, QStringLiteral("btnFermer_Click"), [this] {
        core::ErrStep = QStringLiteral("Clic sur btnFermer");
        done(QDialog::Rejected);
    });
}

// ---- helpers --------------------------------------------------------------------------

qint16 Fmirl2::ask(const QString &text, const QString &heading, const QString &caption)
{
    QApplication::beep();
    // The heading reaches ShowMsg() through this shared variable and not as an argument, so it is
    // set right before the call.
    core::MsgTitle = heading;
    return core::ShowMsg(text, core::msg::YesNo | core::msg::Question, caption);
}

void Fmirl2::focusOnward(QWidget *control, const QString &step, const QString &procName)
{
    // The caller is not told when the move is held back, so code after this call must not count on
    // the focus having changed.
    if (!onwardHeld()) focusLogged(control, step, procName);
}

void Fmirl2::holdingOnward(bool hold, const std::function<void()> &handler)
{
    // A counter and not a flag, because holds can nest: leaving a box by a click makes it 1, a
    // further hold inside the handler makes it 2, and the end of that one brings it back to 1, so
    // the outer hold still stands.
    if (hold) ++onwardHeld_;
    // Releases the hold on every way out, an exception included; a count left above 0 would stop
    // the moves onward for as long as the window lives.
    const auto release = qScopeGuard([this, hold] {
        if (hold) --onwardHeld_;
    });
    handler();
}

void Fmirl2::leaving(const std::function<void()> &handler)
{
    // The reason is that of the control entered last, so it must be noted before this runs.
    // Backtab, mouse and access key mean the user picked the destination. Other reasons, such as
    // Tab or the OtherFocusReason that setFocus() gives by default, leave the moves free.
    const bool sentThere = focusReason_ == Qt::BacktabFocusReason || focusReason_ == Qt::MouseFocusReason ||
                           focusReason_ == Qt::ShortcutFocusReason;
    holdingOnward(sentThere, handler);
}

// On false the value is not stored, so a caller must not go on as if it had a record. The move
// back to the box ignores its own errors, and the answer stays that of the save.
bool Fmirl2::storeNewValue(PickBox *box, const QString &procName, const std::function<void()> &write)
{
    if (core::HandleSave(sForm, procName, write)) return true;
    core::IgnoreErrors([this, box] { focusTo(box); });
    return false;
}

// bChargement is up while the boxes are emptied, to mark the change as the window's and not the
// user's. It ends as false whatever it was before: a caller that is itself loading must raise it
// again afterwards.
void Fmirl2::emptyDrinkingWindow()
{
    bChargement = true;
    for (QLineEdit *b : {txtApo1, txtApo2, txtGarde, txtApres, txtAvant})
        showLineText(b, {});
    bChargement = false;
}

} // namespace stock

namespace stock {

void Fmirl2::connectHandlers()
{
    onChosen(cmbTit, [this] { cmbTit_Click(); });
    onChosen(cmbArt, [this] { cmbArt_Click(); });
    onChosen(cmbFou, [this] { cmbFou_Click(); });
    onChosen(cmbCla, [this] { cmbCla_Click(); });

    // Adapts a pair of member handlers to the event object; a null one means that side has nothing
    // to do. The lost side alone passes through leaving(), since it is there that the user's
    // destination matters.
    const auto onFocus = [this](QWidget *control, void (Fmirl2::*got)(), void (Fmirl2::*lost)()) {
        events_->onFocus(
            control,
            [this, got] {
                if (got) (this->*got)();
            },
            [this, lost] {
                if (lost) leaving([this, lost] { (this->*lost)(); });
            });
    };
    onFocus(cmbPays, &Fmirl2::cmbPays_GotFocus, &Fmirl2::cmbPays_LostFocus);
    onFocus(cmbTer, &Fmirl2::cmbTer_GotFocus, &Fmirl2::cmbTer_LostFocus);
    onFocus(cmbApp, &Fmirl2::cmbApp_GotFocus, &Fmirl2::cmbApp_LostFocus);
    onFocus(cmbCou, &Fmirl2::cmbCou_GotFocus, &Fmirl2::cmbCou_LostFocus);
    onFocus(cmbTit, nullptr, &Fmirl2::cmbTit_LostFocus);
    onFocus(cmbArt, nullptr, &Fmirl2::cmbArt_LostFocus);
    onFocus(cmbCru, &Fmirl2::cmbCru_GotFocus, &Fmirl2::cmbCru_LostFocus);
    onFocus(cmbFou, &Fmirl2::cmbFou_GotFocus, &Fmirl2::cmbFou_LostFocus);
    onFocus(cmbCnt, &Fmirl2::cmbCnt_GotFocus, &Fmirl2::cmbCnt_LostFocus);
    onFocus(cmbMil, &Fmirl2::cmbMil_GotFocus, &Fmirl2::cmbMil_LostFocus);
    onFocus(cmbCla, &Fmirl2::cmbCla_GotFocus, &Fmirl2::cmbCla_LostFocus);
    onFocus(cmbRng, nullptr, &Fmirl2::cmbRng_LostFocus);
    events_->onFocus(txtAchat, [this] { txtAchat_GotFocus(); }, {});
    selectOnEntry(txtApo1);
    selectOnEntry(txtApo2);

    onEdited(txtApo1, [this] { txtApo1_Change(); });
    onEdited(txtApo2, [this] { txtApo2_Change(); });
    onEdited(txtApres, [this] { txtApres_Change(); });
    onEdited(txtAvant, [this] { txtAvant_Change(); });
    onEdited(txtGarde, [this] { txtGarde_Change(); });
    onClicked(btnEtiquette, [this] { btnEtiquette_Click(); });
    // Every control that takes the focus tells why it came to it.
    for (QWidget *control : findChildren<QWidget *>()) {
        if (control->focusPolicy() != Qt::NoFocus) control->installEventFilter(this);
    }
}

bool Fmirl2::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) focusReason_ = static_cast<QFocusEvent *>(event)->reason();
    if (watched == cmbRng && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Backspace is named apart because it changes the text without typing a character.
        const bool character = key->key() == Qt::Key_Backspace || typesPrintable(key);
        if (character) {
            bool refused = false;
            // The lambda writes its answer by reference and the next line reads it, so run() has
            // to finish the handler before it returns. Returning true then swallows the key, and
            // the list does not see it.
            events_->run([&] { refused = cmbRng_KeyPress(key->key()); });
            if (refused) return true;
        }
    }
    return BottleWindow::eventFilter(watched, event);
}

} // namespace stock
