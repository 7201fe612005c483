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
#include "windows/stock/control_events.h"
#include "windows/stock/pick_box.h"

#include <QApplication>
#include <QDate>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace stock {

namespace {

frame::FrameSpec entrySpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 11670;
    spec.DefaultHeight = 7920;
    spec.DefaultPicture = QStringLiteral("Images/Vezodeva.jpg");
    spec.PictureTop = 30;
    spec.ClosingHelpContext = 1005;
    spec.ColourTitleGap = QStringLiteral(" ");
    spec.SaveSizeAtClosing = true;
    return spec;
}

void paintBase(QWidget *w, QPalette::ColorRole role)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(role));
    w->setPalette(p);
}

} // namespace

Fmirl2::Fmirl2(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Fmirl2"));
    events_ = new ControlEvents(this);
    frame = new frame::Frame(this, entrySpec());
    buildControls();
    // The captions are in place before the layout hands the controls to the resizer.
    setTexts();
    lblNotice->setText(QStringLiteral("© %1").arg(QDate::currentDate().year()));
    layOutControls();
    connectHandlers();
    frame->setTitleLists({lblTitCru, lblCru,   lblMill,   lblCnt,    lblPUA,  lblPUV, lblSld,
                          lblNotice, lblQte,   lblArtCru, lblGarde,  lblAcoA, lblCla, lblAcoD,
                          lblRng,    lblAchat, lblCou,    lblPays,   lblJMA,  lblApo, lblHlp,
                          lblCom,    lblCpte,  lblFou,    lblFouAdr, lblTer,  lblApp, lblFormName});
    frame->forwardMouseFrom({lblPays,  lblTer,    lblApp,   lblCou,  lblTitCru, lblArtCru, lblCru,
                             lblFou,   lblFouAdr, lblCom,   lblCnt,  lblMill,   lblQte,    lblSld,
                             lblPUA,   lblPUV,    lblAchat, lblCla,  lblRng,    lblAcoD,   lblAcoA,
                             lblGarde, lblApo,    lblJMA,   lblCpte, lblAppli,  lblNotice, lblFormName});
    frame->load();
    Form_Load();
}

Fmirl2::~Fmirl2() = default;

void Fmirl2::buildControls()
{
    cmbPays = new PickBox(QStringLiteral("cmbPays"), true, true, this);
    cmbTer = new PickBox(QStringLiteral("cmbTer"), true, true, this);
    cmbApp = new PickBox(QStringLiteral("cmbApp"), true, true, this);
    cmbCou = new PickBox(QStringLiteral("cmbCou"), true, false, this);
    cmbTit = new PickBox(QStringLiteral("cmbTit"), true, true, this);
    cmbArt = new PickBox(QStringLiteral("cmbArt"), true, true, this);
    cmbCru = new PickBox(QStringLiteral("cmbCru"), true, true, this);
    cmbFou = new PickBox(QStringLiteral("cmbFou"), true, false, this);
    txtFouAdr = textBox(this, "txtFouAdr");
    txtFouAdr->setReadOnly(true);
    txtCom = textBox(this, "txtCom");
    txtCom->setMaxLength(64);
    cmbCnt = new PickBox(QStringLiteral("cmbCnt"), true, true, this);
    cmbMil = new PickBox(QStringLiteral("cmbMil"), true, false, this);
    btnCons = plainButton(this, "btnCons");
    txtQte = textBox(this, "txtQte");
    txtPUA = textBox(this, "txtPUA");
    cmbDev = new PickBox(QStringLiteral("cmbDev"), false, false, this);
    txtPUV = textBox(this, "txtPUV");
    txtAchat = textBox(this, "txtAchat");
    cmbCla = new PickBox(QStringLiteral("cmbCla"), true, false, this);
    cmbRng = new PickBox(QStringLiteral("cmbRng"), true, false, this);
    cmbLC = new PickBox(QStringLiteral("cmbLC"), false, false, this);
    txtApres = textBox(this, "txtApres");
    txtAvant = textBox(this, "txtAvant");
    txtGarde = textBox(this, "txtGarde");
    txtApo1 = textBox(this, "txtApo1");
    txtApo2 = textBox(this, "txtApo2");
    btnNotes = plainButton(this, "btnNotes");
    btnEtiquette = plainButton(this, "btnEtiquette");
    btnEnregistrer = plainButton(this, "btnEnregistrer");
    btnEnregistrer->setDefault(true);
    btnFermer = plainButton(this, "btnFermer");
    lstBid = new QListWidget(this);
    lstBid->setObjectName(QStringLiteral("lstBid"));
    lstBid->hide();

    lblSolde = plainLabel(this, "lblSolde");
    lblJMA = plainLabel(this, "lblJMA");
    lblHlp = helpMark(this, "lblHlp");
    lblCpte = plainLabel(this, "lblCpte");
    lblAppli = plainLabel(this, "lblAppli");
    lblNotice = plainLabel(this, "lblNotice");
    lblFormName = plainLabel(this, "lblFormName");
    lblPays = plainLabel(this, "lblPays");
    lblTer = plainLabel(this, "lblTer");
    lblApp = plainLabel(this, "lblApp");
    lblCou = plainLabel(this, "lblCou");
    lblTitCru = plainLabel(this, "lblTitCru");
    lblArtCru = plainLabel(this, "lblArtCru");
    lblCru = plainLabel(this, "lblCru");
    lblFou = plainLabel(this, "lblFou");
    lblFouAdr = plainLabel(this, "lblFouAdr");
    lblCom = plainLabel(this, "lblCom");
    lblCnt = plainLabel(this, "lblCnt");
    lblMill = plainLabel(this, "lblMill");
    lblQte = plainLabel(this, "lblQte");
    lblSld = plainLabel(this, "lblSld");
    lblPUA = plainLabel(this, "lblPUA");
    lblPUV = plainLabel(this, "lblPUV");
    lblAchat = plainLabel(this, "lblAchat");
    lblCla = plainLabel(this, "lblCla");
    lblRng = plainLabel(this, "lblRng");
    lblAcoD = plainLabel(this, "lblAcoD");
    lblAcoA = plainLabel(this, "lblAcoA");
    lblGarde = plainLabel(this, "lblGarde");
    lblApo = plainLabel(this, "lblApo");
    QFont bold = lblSolde->font();
    bold.setBold(true);
    lblSolde->setFont(bold);
    lblSolde->setMinimumWidth(core::px(900));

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
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));
}

void Fmirl2::layOutControls()
{
    resize(core::pxSize(11670, 7470));
    auto *left = new QGridLayout;
    const std::pair<QLabel *, QWidget *> identity[] = {
        {lblPays, cmbPays},  {lblTer, cmbTer}, {lblApp, cmbApp}, {lblCou, cmbCou},       {lblTitCru, cmbTit},
        {lblArtCru, cmbArt}, {lblCru, cmbCru}, {lblFou, cmbFou}, {lblFouAdr, txtFouAdr}, {lblCom, txtCom}};
    int row = 0;
    for (const auto &[label, field] : identity) {
        left->addWidget(label, row, 0, Qt::AlignRight);
        left->addWidget(field, row, 1);
        ++row;
    }
    left->setColumnStretch(1, 1);
    left->setRowStretch(row, 1);

    auto *right = new QGridLayout;
    row = 0;
    auto line = [&](QLabel *label, QWidget *a, QWidget *b = nullptr, QWidget *c = nullptr) {
        right->addWidget(label, row, 0, Qt::AlignRight);
        if (!b) {
            right->addWidget(a, row, 1, 1, 3);
        } else {
            right->addWidget(a, row, 1);
            right->addWidget(b, row, 2, 1, c ? 1 : 2);
            if (c) right->addWidget(c, row, 3);
        }
        ++row;
    };
    line(lblCnt, cmbCnt);
    line(lblMill, cmbMil, btnCons);
    line(lblQte, txtQte, lblSld, lblSolde);
    line(lblPUA, txtPUA, cmbDev);
    line(lblPUV, txtPUV);
    line(lblAchat, txtAchat, lblJMA);
    line(lblCla, cmbCla);
    // A rack's name is long, a cell's address short.
    right->addWidget(lblRng, row, 0, Qt::AlignRight);
    right->addWidget(cmbRng, row, 1, 1, 2);
    right->addWidget(cmbLC, row, 3);
    ++row;
    line(lblAcoD, txtApres);
    line(lblAcoA, txtAvant);
    line(lblGarde, txtGarde);
    line(lblApo, txtApo1, txtApo2);
    right->setColumnStretch(1, 1);
    right->setColumnStretch(2, 1);
    right->setColumnStretch(3, 1);
    btnCons->setMinimumWidth(core::px(1950));
    right->setRowStretch(row, 1);

    auto *fields = new QHBoxLayout;
    fields->addLayout(left, 11);
    fields->addSpacing(core::px(300));
    fields->addLayout(right, 9);

    auto *owner = new QHBoxLayout;
    owner->addWidget(lblAppli);
    owner->addStretch();
    owner->addWidget(lblCpte);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFormName);
    buttons->addWidget(lblNotice);
    buttons->addStretch();
    buttons->addWidget(lblHlp);
    buttons->addSpacing(core::px(300));
    for (QPushButton *b : {btnNotes, btnEtiquette, btnEnregistrer, btnFermer}) {
        b->setMinimumWidth(core::px(1800));
        buttons->addWidget(b);
    }

    auto *all = new QVBoxLayout(this);
    all->setContentsMargins(core::px(240), core::px(180), core::px(240), core::px(120));
    all->addLayout(owner);
    all->addSpacing(core::px(120));
    all->addLayout(fields, 1);
    all->addSpacing(core::px(120));
    all->addLayout(buttons);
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
        if (core::PickSol != 0) preselect();
    });
}

void Fmirl2::fillCurrencies()
{
    db::DeviseRow d;
    db::DeviseFirst(d);
    while (db::DeviseState.Status == 0) {
        cmbDev->addLabel(d.DevCod.str());
        db::DeviseNext(d);
    }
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
    const bool handled = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate) {
        if (!activated_) {
            activated_ = true;
            // After the activation's own events: the focus move may lead to a message.
            QTimer::singleShot(0, this, [this] { events_->run([this] { Form_Activate(); }); });
        }
        // The window itself has the focus only when none of its controls holds it.
        if (!focusWidget()) Form_GotFocus();
    }
    return handled;
}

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

void Fmirl2::reject()
{
    events_->run([this] { btnFermer_Click(); });
}

void Fmirl2::btnFermer_Click()
{
    core::Handle(sForm, QStringLiteral("btnFermer_Click"), [this] {
        core::ErrStep = QStringLiteral("Clic sur btnFermer");
        done(QDialog::Rejected);
    });
}

// ---- helpers --------------------------------------------------------------------------

void Fmirl2::focusTo(QWidget *control)
{
    events_->focusTo(control);
}

void Fmirl2::focusLogged(QWidget *control, const QString &step, const QString &procName)
{
    core::LogOnError(sForm, procName, [&] {
        core::ErrStep = step;
        focusTo(control);
    });
}

qint16 Fmirl2::ask(const QString &text, const QString &heading, const QString &caption)
{
    QApplication::beep();
    core::MsgTitle = heading;
    return core::ShowMsg(text, core::msg::YesNo | core::msg::Question, caption);
}

void Fmirl2::say(const QString &text, qint32 style, const QString &heading)
{
    core::MsgTitle = heading;
    core::ShowMsg(text, style);
}

void Fmirl2::emptyDrinkingWindow()
{
    bChargement = true;
    for (QLineEdit *b : {txtApo1, txtApo2, txtGarde, txtApres, txtAvant})
        b->clear();
    bChargement = false;
}

} // namespace stock

namespace stock {

void Fmirl2::connectHandlers()
{
    const auto onChoice = [this](PickBox *list, void (Fmirl2::*handler)()) {
        connect(list, &PickBox::chosen, this,
                [this, handler] { events_->run([this, handler] { (this->*handler)(); }); });
    };
    onChoice(cmbPays, &Fmirl2::cmbPays_Click);
    onChoice(cmbTer, &Fmirl2::cmbTer_Click);
    onChoice(cmbApp, &Fmirl2::cmbApp_Click);
    onChoice(cmbCou, &Fmirl2::cmbCou_Click);
    onChoice(cmbTit, &Fmirl2::cmbTit_Click);
    onChoice(cmbArt, &Fmirl2::cmbArt_Click);
    onChoice(cmbCru, &Fmirl2::cmbCru_Click);
    onChoice(cmbFou, &Fmirl2::cmbFou_Click);
    onChoice(cmbCnt, &Fmirl2::cmbCnt_Click);
    onChoice(cmbMil, &Fmirl2::cmbMil_Click);
    onChoice(cmbCla, &Fmirl2::cmbCla_Click);
    onChoice(cmbRng, &Fmirl2::cmbRng_Click);

    const auto onFocus = [this](QWidget *control, void (Fmirl2::*got)(), void (Fmirl2::*lost)()) {
        events_->onFocus(
            control,
            [this, got] {
                if (got) (this->*got)();
            },
            [this, lost] {
                if (lost) (this->*lost)();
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
    onFocus(txtQte, &Fmirl2::txtQte_GotFocus, &Fmirl2::txtQte_LostFocus);
    events_->onFocus(txtAchat, [this] { txtAchat_GotFocus(); }, {});
    events_->onFocus(
        txtApres,
        [this] {
            selectAllOnEntry(txtApres, QStringLiteral("Après prend le focus"),
                             QStringLiteral("txtApres_GotFocus"));
        },
        [this] { Ctrl_Date_txtApres(); });
    events_->onFocus(
        txtAvant,
        [this] {
            selectAllOnEntry(txtAvant, QStringLiteral("txtAvant prend le focus"),
                             QStringLiteral("txtAvant_GotFocus"));
        },
        [this] { Ctrl_Date_txtAvant(); });
    events_->onFocus(txtGarde,
                     [this] {
                         selectAllOnEntry(txtGarde,
                                          QStringLiteral("Inverser la vidéo en entrant dans txtGarde"),
                                          QStringLiteral("txtGarde_GotFocus"));
                     },
                     {});
    events_->onFocus(txtApo1,
                     [this] {
                         selectAllOnEntry(txtApo1,
                                          QStringLiteral("Inverser la vidéo en entrant dans txtApo1"),
                                          QStringLiteral("txtApo1_GotFocus"));
                     },
                     {});
    events_->onFocus(txtApo2,
                     [this] {
                         selectAllOnEntry(txtApo2,
                                          QStringLiteral("Inverser la vidéo en entrant dans txtApo2"),
                                          QStringLiteral("txtApo2_GotFocus"));
                     },
                     {});

    const auto onChange = [this](QLineEdit *box, void (Fmirl2::*handler)()) {
        connect(box, &QLineEdit::textChanged, this,
                [this, handler] { events_->run([this, handler] { (this->*handler)(); }); });
    };
    onChange(txtApo1, &Fmirl2::txtApo1_Change);
    onChange(txtApo2, &Fmirl2::txtApo2_Change);
    onChange(txtApres, &Fmirl2::txtApres_Change);
    onChange(txtAvant, &Fmirl2::txtAvant_Change);
    onChange(txtGarde, &Fmirl2::txtGarde_Change);
    onChange(txtQte, &Fmirl2::txtQte_Change);

    const auto onClick = [this](QPushButton *b, void (Fmirl2::*handler)()) {
        connect(b, &QPushButton::clicked, this,
                [this, handler] { events_->run([this, handler] { (this->*handler)(); }); });
    };
    onClick(btnCons, &Fmirl2::btnCons_Click);
    onClick(btnEtiquette, &Fmirl2::btnEtiquette_Click);
    onClick(btnNotes, &Fmirl2::btnNotes_Click);
    onClick(btnEnregistrer, &Fmirl2::btnEnregistrer_Click);
    onClick(btnFermer, &Fmirl2::btnFermer_Click);

    lblHlp->installEventFilter(this);
    cmbRng->installEventFilter(this);
}

bool Fmirl2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lblHlp && event->type() == QEvent::MouseButtonRelease) {
        events_->run([this] { lblHlp_Click(); });
        return true;
    }
    if (watched == cmbRng && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool character =
            key->key() == Qt::Key_Backspace || (!key->text().isEmpty() && key->text().at(0).isPrint());
        if (character) {
            bool refused = false;
            events_->run([&] { refused = cmbRng_KeyPress(key->key()); });
            if (refused) return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace stock
