/*
 * Runs a form with two modes, create and modify, told apart by the caption of btnCreCli.
 * ResetOwnerForm goes to create mode with shown_ empty; choosing a line in cmbCli loads shown_ and
 * goes to modify mode. The change handlers then steer which of btnCreCli and btnValider can be
 * pressed. A save runs from btnCreCli_Click through save() to closingSteps, which chooses the
 * current owner again and validates it, and so closes the window through done(). CurCli and
 * CliDevise are shared with the rest of the program and change while the window is open.
 */
#include "windows/wines/owner_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/connection.h"
#include "data/db/currencies.h"
#include "data/db/new_data_file.h"
#include "data/db/open_all_tables.h"
#include "data/db/open_data_file.h"
#include "data/db/reference_records.h"
#include "data/stock/entry_state.h"
#include "ui/controls/pick_list_keys.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "windows/table/window_table.h"

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace wines {

namespace {

// Serves both as the dialog's object name and as the place named to the error guards.
const QString kName = QStringLiteral("FmirlG");
// The Aspect ratio in the constructor is worked out from these two and has to follow a change to
// either.
constexpr qint32 kWidth = 9360, kHeight = 4080;

QString text(const char *key)
{
    return core::ResString(QLatin1String(key));
}

// An owner's line in the owner list.
QString listText(const QString &nom, const QString &prenom, const QString &adr1)
{
    // The list entries and the duplicate test in btnCreCli_Click both come from here, so they can
    // be compared character by character. An empty part still leaves its space: Durand, Paul and
    // no address give "Durand Paul " with a space at the end.
    return nom.trimmed() + u' ' + prenom.trimmed() + u' ' + adr1.trimmed();
}
QString listText(const OwnerLine &o)
{
    return listText(o.nom, o.prenom, o.adr1);
}

// A currency code as stored, on its three characters.
QString codeOf(const QString &code)
{
    return core::LeftWhole(code, 3).leftJustified(3, u' ');
}

// The caption once an owner was rewritten with its currency.
QString modifiedCaption(const OwnerDraft &draft, const QString &code)
{
    return text("FmirlG0380tit") + QStringLiteral(" : '") + db::DbName.toLower() + QStringLiteral("'   ") +
           draft.prenom.trimmed() + u' ' + draft.nom.trimmed() + QStringLiteral("   ") + codeOf(code);
}

// The owner that is never listed.
bool isPlaceholder(const OwnerLine &o)
{
    // The match is exact and on all three fields: an owner called Moi with another first name or
    // address stays in the list.
    return o.nom == QLatin1String("Moi") && o.prenom == QLatin1String("x") && o.adr1 == QLatin1String("y");
}

// Asks OwnerLines() anew at each call, so a row just saved is found. An id that no owner has gives
// a default OwnerLine, which callers must be able to work with.
OwnerLine ownerById(qint32 cliId)
{
    const QVector<OwnerLine> owners = OwnerLines();
    for (const OwnerLine &o : owners)
        if (o.cliId == cliId) return o;
    return {};
}

// Hands the widget back so that creation and setup fit in one expression. The parent owns the
// widget from here on.
template <typename T> T *named(T *w, const char *name, QWidget *parent, const QRect &at)
{
    w->setObjectName(QLatin1String(name));
    w->setParent(parent);
    w->setGeometry(at);
    return w;
}

QLabel *caption(const char *name, QWidget *parent, const QRect &at)
{
    auto *l = named(new QLabel, name, parent, at);
    l->setTextFormat(Qt::PlainText);
    QFont bold = l->font();
    bold.setBold(true);
    l->setFont(bold);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

QPushButton *button(const char *name, QWidget *parent, const QRect &at)
{
    auto *b = named(new QPushButton, name, parent, at);
    // In a dialog an auto-default button takes over Enter when it gets the focus. With that off,
    // Enter stays with the button made default in the constructor.
    b->setAutoDefault(false);
    return b;
}

void tipBackground(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::ToolTipBase));
    w->setPalette(p);
}

} // namespace

// Builds the widgets, connects the signals, and fills the lists last, in the Form_Load step. The
// override cursor pushed here stays on Qt's stack until the destructor pops it, so the two calls
// must stay paired.
FmirlG::FmirlG(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    core::FormCode = QStringLiteral("G");
    core::HelpCtx = 1072;
    core::MsgTitle.clear();
    QGuiApplication::setOverrideCursor(Qt::ArrowCursor);

    frame::FrameSpec spec;
    spec.DefaultWidth = kWidth;
    spec.DefaultHeight = kHeight;
    spec.Aspect = 2.5785123966942147; // 9360 / (4080 - 450)
    spec.DefaultPicture = QStringLiteral("Images/Dozuroz.jpg");
    spec.FormDblClick = true;
    spec.SaveSizeAtClosing = true;
    spec.ClosingHelpContext = 1002;
    frame = new frame::Frame(this, spec);
    resize(core::pxSize(9240, 3615));

    lblCompte = named(new QLabel, "lblCompte", this, core::pxRect(30, 30, 9255, 615));
    lblCompte->setTextFormat(Qt::PlainText);
    lblCompte->setAlignment(Qt::AlignCenter);
    QFont title = lblCompte->font();
    title.setPointSize(24);
    title.setBold(true);
    title.setItalic(true);
    lblCompte->setFont(title);
    QPalette red = lblCompte->palette();
    red.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lblCompte->setPalette(red);

    lblProprio = caption("lblProprio", this, core::pxRect(45, 840, 1440, 255));
    cmbCli = named(new QComboBox, "cmbCli", this, core::pxRect(1530, 795, 7515, 360));
    lblNom = caption("lblNom", this, core::pxRect(45, 1515, 1440, 255));
    txtNom = named(new QLineEdit, "txtNom", this, core::pxRect(1530, 1470, 3075, 330));
    lblPrenom = caption("lblPrenom", this, core::pxRect(4740, 1515, 1500, 255));
    txtPrenom = named(new QLineEdit, "txtPrenom", this, core::pxRect(6270, 1470, 2775, 330));
    lblAdresse = caption("lblAdresse", this, core::pxRect(45, 2010, 1440, 255));
    txtAdresse = named(new QLineEdit, "txtAdresse", this, core::pxRect(1530, 1965, 7545, 330));
    lblTDev = caption("lblTDev", this, core::pxRect(45, 2490, 1440, 255));
    lblDev = named(new QLabel, "lblDev", this, core::pxRect(1530, 2460, 450, 285));
    lblDev->setTextFormat(Qt::PlainText);
    lblDev->setFrameShape(QFrame::Box);
    lblDev->setAutoFillBackground(true);
    lblDev->setAlignment(Qt::AlignCenter);
    lblNDev = caption("lblNDev", this, core::pxRect(2010, 2490, 1995, 255));
    cmbNDev = named(new QComboBox, "cmbNDev", this, core::pxRect(4020, 2430, 1755, 360));
    for (QComboBox *list : {cmbCli, cmbNDev})
        frame::ChooseOnKeys(list);
    btnRajDev = button("btnRajDev", this, core::pxRect(5850, 2370, 3255, 465));
    // Reset starts right of the form-name label, whose version text would run under it.
    btnInit = button("btnInit", this, core::pxRect(1200, 3090, 2235, 465));
    btnCreCli = button("btnCreCli", this, core::pxRect(3510, 3090, 1815, 465));
    btnValider = button("btnValider", this, core::pxRect(5400, 3090, 1815, 465));
    btnFermer = button("btnFermer", this, core::pxRect(7290, 3090, 1815, 465));
    lblFormName = named(new QLabel, "lblFormName", this, core::pxRect(30, 3330, 1140, 240));
    lblFormName->setTextFormat(Qt::PlainText);
    for (QWidget *w :
         {static_cast<QWidget *>(cmbCli), static_cast<QWidget *>(cmbNDev), static_cast<QWidget *>(txtNom)})
        tipBackground(w);
    btnValider->setDefault(true);

    // The title gives the data file, the owner's first name and name, then the currency code, as
    // in 'cellar'   Paul Durand   EUR. With a pre-loaded new data file the owner's name is left
    // out.
    setWindowTitle(core::AppTitle + QStringLiteral(" - ") + text("FmirlG0380tit") + QStringLiteral(" -  '") +
                   db::DbName.toLower() + u'\'' +
                   (db::NewBasePreloaded ? QString()
                                         : QStringLiteral("   ") + db::Client.Prénom.trimmed() + u' ' +
                                               db::Client.Nom.trimmed()) +
                   QStringLiteral("   ") + codeOf(db::CliDevise.DevCod.str()));
    setTexts();
    // The present currency has a meaning only for a chosen owner: cmbCli_Click shows these two and
    // ResetOwnerForm hides them again.
    lblTDev->hide();
    lblDev->hide();
    // ResetOwnerForm does not do this on loading: the name is already empty then, so clearing it
    // sends no textChanged and txtNom_Change does not run.
    btnRajDev->setEnabled(false);

    // activated comes from the user's choice and not from setCurrentIndex. Code that selects a
    // line itself therefore has to call cmbCli_Click by hand, and refilling a list triggers
    // nothing.
    connect(cmbCli, &QComboBox::activated, this, [this] { cmbCli_Click(); });
    connect(cmbNDev, &QComboBox::activated, this, [this] { cmbNDev_Click(); });
    // Unlike activated, textChanged is also sent for setText and clear, so these handlers run
    // while the program fills the form. ResetOwnerForm and cmbCli_Click order their steps around
    // that.
    connect(txtNom, &QLineEdit::textChanged, this, [this] { txtNom_Change(); });
    connect(txtPrenom, &QLineEdit::textChanged, this, [this] { otherField_Change(); });
    connect(txtAdresse, &QLineEdit::textChanged, this, [this] { otherField_Change(); });
    connect(btnCreCli, &QPushButton::clicked, this, [this] { btnCreCli_Click(); });
    connect(btnValider, &QPushButton::clicked, this, [this] { btnValider_Click(); });
    connect(btnRajDev, &QPushButton::clicked, this, [this] { btnRajDev_Click(); });
    // ResetOwnerForm has no guard of its own, as its other callers already run inside one, so the
    // click adds it.
    connect(btnInit, &QPushButton::clicked, this,
            [this] { core::Handle(kName, QStringLiteral("btnInit_Click"), [this] { ResetOwnerForm(); }); });
    connect(btnFermer, &QPushButton::clicked, this, [this] { reject(); });

    frame->setTitleLists({lblProprio, lblNom, lblPrenom, lblAdresse, lblNDev, lblTDev});
    frame->forwardMouseFrom(
        {lblAdresse, lblCompte, lblFormName, lblNDev, lblNom, lblPrenom, lblProprio, lblTDev});
    frame->load();
    setTips();

    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        FillCurrencyLists();
        ResetOwnerForm();
        QList<QWidget *> order = {cmbCli,    txtNom,    txtPrenom,  txtAdresse, cmbNDev,
                                  btnRajDev, btnCreCli, btnValider, btnFermer,  btnInit};
        if (cmbCli->count() == 0 || cmbCli->itemText(0).trimmed() == QLatin1String("Moi")) {
            // No owner to choose yet: the focus starts in the name, Create answers Enter.
            core::MsgTitle = text("FmirlG0078mes");
            core::ShowMsg(text("FmirlG0808mes"), core::msg::Exclamation);
            btnValider->setDefault(false);
            btnCreCli->setDefault(true);
            // Moves cmbCli from the first place to just after btnValider. txtNom becomes the first
            // item and so gets the focus below.
            order.move(0, 7);
        }
        for (qsizetype i = 0; i + 1 < order.size(); ++i)
            setTabOrder(order.at(i), order.at(i + 1));
        order.first()->setFocus();
    });
}

FmirlG::~FmirlG()
{
    QGuiApplication::restoreOverrideCursor();
}

void FmirlG::setTexts()
{
    lblCompte->setText(text("FmirlG0380tit"));
    lblProprio->setText(text("FmirlG0378lab") + QStringLiteral(" :"));
    lblNom->setText(text("FmirlG0552lab"));
    lblPrenom->setText(text("FmirlG0554lab"));
    lblAdresse->setText(text("FmirlG0556lab"));
    lblNDev->setText(text("FmirlG0558lab"));
    // Copied while lblNDev still has its create text. cmbCli_Click later changes lblNDev to
    // another caption, and lblTDev keeps this one.
    lblTDev->setText(lblNDev->text());
    btnInit->setText(core::ResString(QStringLiteral("FmirlG0256btn"), QStringLiteral("ReInit")));
    btnCreCli->setText(text("FmirlG0560btn"));
    btnRajDev->setText(text("FmirlG0610btn"));
    btnValider->setText(core::SharedText(QStringLiteral("MMirl20150btn")));
    btnFermer->setText(core::SharedText(QStringLiteral("MMirl20090btn")));
}

void FmirlG::setTips()
{
    if (!core::InfoBullesOn) return;
    const struct
    {
        QWidget *control;
        QString tip;
        const char *title;
    } tips[] = {{btnFermer, core::SharedText(QStringLiteral("MMirl20906tip")), "FmirlG0860ttt"},
                {btnValider, text("FmirlG1032tip"), "FmirlG2182ttt"},
                {btnCreCli, text("FmirlG1030tip"), "FmirlG3214ttt"},
                {btnInit, text("FmirlG3212tip"), "FmirlG3216ttt"},
                {btnRajDev, text("FmirlG1028tip"), "FmirlG3218ttt"},
                {cmbCli, text("FmirlG1020tip"), "FmirlG3220ttt"},
                {txtNom, text("FmirlG0930tip"), "FmirlG3222ttt"},
                {txtPrenom, text("FmirlG1022tip"), "FmirlG3224ttt"},
                {txtAdresse, text("FmirlG1024tip"), "FmirlG3226ttt"},
                {cmbNDev, text("FmirlG1026tip"), "FmirlG3228ttt"}};
    for (const auto &t : tips)
        frame->setTip(t.control, t.tip, text(t.title));
}

// The mode is stored nowhere else, so setting the caption of btnCreCli switches it. The texts
// FmirlG0560btn and FmirlG0330btn must differ in every language, or create mode would be taken for
// modify mode.
bool FmirlG::modifyMode() const
{
    return btnCreCli->text() == text("FmirlG0330btn");
}

// Rebuilds the line from the roles FillCurrencyLists stored, without reading the currencies again.
// No choice means "keep the currency" in modify mode and is refused in create mode.
std::optional<CurrencyLine> FmirlG::chosenCurrency() const
{
    const int i = cmbNDev->currentIndex();
    if (i < 0) return std::nullopt;
    CurrencyLine c;
    c.devId = cmbNDev->itemData(i, DevIdRole).toInt();
    c.label = cmbNDev->itemText(i);
    c.code = cmbNDev->itemData(i, CodeRole).toString();
    c.rateMicros = cmbNDev->itemData(i, RateRole).toLongLong();
    c.decimals = cmbNDev->itemData(i, DecimalsRole).toBool();
    return c;
}

void FmirlG::FillCurrencyLists()
{
    cmbNDev->clear();
    const QVector<CurrencyLine> currencies = CurrencyLines();
    for (const CurrencyLine &c : currencies) {
        cmbNDev->addItem(c.label);
        const int i = cmbNDev->count() - 1;
        cmbNDev->setItemData(i, c.devId, DevIdRole);
        cmbNDev->setItemData(i, c.code, CodeRole);
        cmbNDev->setItemData(i, c.rateMicros, RateRole);
        cmbNDev->setItemData(i, c.decimals, DecimalsRole);
    }
    // The first item added to an empty list becomes its selection. Without this line the first
    // currency would count as chosen, and a modification would give it to the owner.
    cmbNDev->setCurrentIndex(-1);
}

void FmirlG::ResetOwnerForm()
{
    btnCreCli->setEnabled(false);
    // The caption goes back to the create text before the fields are cleared below. clear() runs
    // the change handlers, and in modify mode otherField_Change would enable btnCreCli again; in
    // create mode the emptied name leaves it disabled.
    btnCreCli->setText(text("FmirlG0560btn"));
    if (core::InfoBullesOn) frame->setTip(btnCreCli, text("FmirlG1030tip"), text("FmirlG3214ttt"));
    btnValider->setEnabled(false);
    btnInit->setEnabled(false);
    cmbCli->clear();
    const QVector<OwnerLine> owners = OwnerLines();
    for (const OwnerLine &o : owners) {
        if (isPlaceholder(o)) continue;
        cmbCli->addItem(listText(o), o.cliId);
    }
    cmbCli->setCurrentIndex(-1);
    // Back to id 0, by which btnCreCli_Click knows that no owner is chosen.
    shown_ = {};
    txtNom->clear();
    txtPrenom->clear();
    txtAdresse->clear();
    cmbNDev->setCurrentIndex(-1);
    lblNDev->setText(text("FmirlG0558lab"));
    lblTDev->hide();
    lblDev->hide();
}

void FmirlG::cmbCli_Click()
{
    core::Handle(kName, QStringLiteral("cmbCli_Click"), [this] {
        const int i = cmbCli->currentIndex();
        if (i < 0) return;
        // A currency left over from an earlier choice would be read as a new currency for this
        // owner.
        cmbNDev->setCurrentIndex(-1);
        shown_ = ownerById(cmbCli->itemData(i).toInt());
        txtNom->setText(shown_.nom);
        txtPrenom->setText(shown_.prenom);
        txtAdresse->setText(shown_.adr1);
        // DeviseFindId takes the id from the record it is given, so the id is set first. The
        // program-wide CliDevise is overwritten here although the owner is not validated yet.
        db::CliDevise.Dev_Id = shown_.monnaie;
        db::DeviseFindId(db::CliDevise);
        lblDev->setText(db::CliDevise.DevCod.str());
        lblNDev->setText(text("FmirlG0559lab"));
        lblTDev->show();
        lblDev->show();
        // modifyMode() is true from here on; the setText calls above still ran in the mode that
        // was there before.
        btnCreCli->setText(text("FmirlG0330btn"));
        if (core::InfoBullesOn) {
            if (core::TTBalloonOn)
                frame->setTip(btnCreCli, text("FmirlG3518tip"), text("FmirlG3188ttt"));
            else
                btnCreCli->setToolTip(text("FmirlG1030tip"));
        }
        // The button states are set last because the setText calls above ran the change handlers,
        // which may have enabled btnCreCli and disabled btnValider.
        btnCreCli->setEnabled(false);
        btnValider->setEnabled(true);
        btnInit->setEnabled(true);
    });
}

void FmirlG::cmbNDev_Click()
{
    if (cmbNDev->currentIndex() < 0) return;
    // A currency that is not saved yet blocks validation. In modify mode only the current owner
    // can take one: with CurCli 3 and owner 5 shown, btnCreCli is disabled, and typing does not
    // enable it while the currency stays chosen. In create mode a missing name is caught later, by
    // btnCreCli_Click.
    btnValider->setEnabled(false);
    btnCreCli->setEnabled(!modifyMode() || shown_.cliId == core::CurCli);
}

void FmirlG::txtNom_Change()
{
    if (!modifyMode()) {
        // In create mode the name alone decides, and a name made of spaces counts as none.
        const bool named = !txtNom->text().trimmed().isEmpty();
        btnCreCli->setEnabled(named);
        btnRajDev->setEnabled(named);
        return;
    }
    otherField_Change();
}

void FmirlG::otherField_Change()
{
    if (!modifyMode()) return;
    // An owner other than the current one can be edited as long as no currency is chosen. With one
    // chosen, the buttons stay as cmbNDev_Click left them.
    if (core::CurCli == shown_.cliId || cmbNDev->currentIndex() < 0) {
        btnCreCli->setEnabled(true);
        btnValider->setEnabled(false);
    }
}

void FmirlG::showMessage(const char *heading, const char *message, qint32 style, QWidget *focus)
{
    core::MsgTitle = text(heading);
    core::ShowMsg(text(message), style);
    // Records the refused field by its object name; save() reads the same ErrStep for its
    // SavePlace.
    core::ErrStep = focus->objectName();
    focus->setFocus();
}

bool FmirlG::save(const OwnerDraft &draft, const std::optional<PriceConversion> &conversion,
                  db::ClientRow &stored)
{
    core::SaveReport report;
    // A lambda, so that ErrStep is read when the report asks for the place and not when it is set
    // up.
    report.place = [] {
        return core::SavePlace{QString(), QStringLiteral("Transaction_Erreur"), core::ErrStep};
    };
    // The wait cursor is for saves that also convert prices, and is held until this method
    // returns.
    std::optional<core::WaitCursor> busy;
    if (conversion) busy.emplace();
    // stored is assigned once SaveOwner has returned, so a caller that gets false must not use it.
    return core::HandleSave(
        kName, QStringLiteral("btnCreCli_Click"), [&] { stored = SaveOwner(draft, conversion); }, report);
}

void FmirlG::btnCreCli_Click()
{
    core::Handle(kName, QStringLiteral("btnCreCli_Click"), [this] {
        core::MsgTitle.clear();
        if (txtNom->text().trimmed().isEmpty()) {
            showMessage("FmirlG0078mes", "FmirlG1010mes", core::msg::OK, txtNom);
            return;
        }
        const bool create = !modifyMode();
        const std::optional<CurrencyLine> currency = chosenCurrency();
        // A new owner has no earlier currency to fall back on, while a modification falls back on
        // row.monnaie.
        if (create && !currency) {
            showMessage("FmirlG0530mes", "FmirlG1118mes", core::msg::OK, cmbNDev);
            return;
        }
        // The owner rewritten: the one chosen, or in create mode the data file's first one.
        const OwnerLine row = ownerById(shown_.cliId == 0 ? 1 : shown_.cliId);
        // In create mode row is owner 1, and this catches a form that still carries exactly that
        // owner's name and first name. It counts most when owner 1 is about to be replaced,
        // because the list test below then passes over its lines.
        if (create && txtNom->text() == row.nom && txtPrenom->text() == row.prenom) {
            showMessage("FmirlG0530mes", "FmirlG1012mes", core::msg::Critical, txtNom);
            return;
        }
        OwnerDraft draft;
        // The fields are cut before the tests for duplicates, so that these compare the same text
        // that SaveOwner gets.
        draft.nom = core::LeftWhole(txtNom->text(), 32);
        draft.prenom = core::LeftWhole(txtPrenom->text(), 32);
        draft.adr1 = core::LeftWhole(txtAdresse->text(), 32);
        const QString newText = listText(draft.nom, draft.prenom, draft.adr1);
        // The owner's currency: the one chosen, else the one it has, while it exists.
        const qint32 wanted = currency ? currency->devId : row.monnaie;
        const QVector<CurrencyLine> currencies = CurrencyLines();
        // Stays 0, with an empty code, when the wanted currency is no longer among the currencies.
        draft.monnaie = 0;
        QString newCode;
        for (const CurrencyLine &c : currencies) {
            if (c.devId != wanted) continue;
            draft.monnaie = c.devId;
            newCode = c.code;
        }

        // A pre-loaded new data file's first owner becomes the new owner.
        const bool replacesFirst = create && db::NewBasePreloaded && row.cliId == 1;
        // Id 0 asks for a new owner. An ordinary creation gives 0, one in a pre-loaded file gives
        // 1 and rewrites that row, and a modification of owner 5 gives 5.
        draft.cliId = create && !replacesFirst ? 0 : row.cliId;
        // Another owner with the same line in the list, or the same name and first name.
        bool taken = OwnerNameTaken(draft.nom, draft.prenom, draft.cliId);
        for (int i = 0; i < cmbCli->count(); ++i) {
            // In modify mode the chosen line is passed over, or an owner saved with its name
            // unchanged would be refused as its own duplicate.
            const bool self = create ? replacesFirst : i == cmbCli->currentIndex();
            if (!self && cmbCli->itemText(i) == newText) taken = true;
        }
        if (taken) {
            showMessage("FmirlG0530mes", "FmirlG1012mes", core::msg::OK, txtNom);
            return;
        }

        db::ClientRow stored;
        if (create) {
            if (!save(draft, std::nullopt, stored)) return;
            // The new owner becomes the current one before closingSteps, which looks up the line
            // to choose by CurCli.
            core::CurCli = stored.Cli_Id;
        } else {
            std::optional<PriceConversion> conversion;
            // Prices are converted when a currency was chosen, its code differs from the one shown
            // in lblDev, and the owner has prices. EUR against eur is no change, as letter case is
            // left aside. The prices are looked for last, once the codes are known to differ.
            if (currency &&
                currency->code.left(3).compare(lblDev->text().left(3), Qt::CaseInsensitive) != 0 &&
                OwnerHasPrices(draft.cliId)) {
                core::MsgTitle = text("FmirlG1232mes");
                const QString question = text("FmirlG0604mes") + QStringLiteral("\r\n") +
                                         text("FmirlG0606mes") + QStringLiteral("\r\n") +
                                         text("FmirlG0608mes");
                // Any answer but Yes goes this way. draft.monnaie already holds the newly chosen
                // currency at this point.
                if (core::ShowMsg(question, core::msg::YesNo | core::msg::Question, core::AppTitle) !=
                    core::msg::IdYes) {
                    // The owner is written as it stands; its prices stay, and so does the window.
                    if (save(draft, std::nullopt, stored)) setWindowTitle(modifiedCaption(draft, newCode));
                    return;
                }
                conversion = ConversionInto(currency->code, currency->rateMicros, currency->decimals);
            }
            // After a failed save the form keeps what was typed and the window stays open.
            if (!save(draft, conversion, stored)) return;
            setWindowTitle(modifiedCaption(draft, newCode));
        }
        closingSteps(stored, draft.monnaie);
    });
}

void FmirlG::closingSteps(const db::ClientRow &stored, qint32 chosenDevId)
{
    // True after a creation, and after a modification when the owner rewritten is the current one.
    // Rewriting another owner leaves CliDevise alone here.
    if (core::CurCli == stored.Cli_Id) {
        db::CliDevise.Dev_Id = chosenDevId;
        db::DeviseFindId(db::CliDevise);
    }
    ResetOwnerForm();
    // Looked up after the save, so the line has the new name and matches the list just refilled.
    // When another owner was rewritten, this is still the current owner and not the one edited.
    const QString current = listText(ownerById(core::CurCli));
    // Validating closes the window and sets closed_, which ends the loop, so a second entry with
    // the same text is not validated as well.
    for (int i = 0; i < cmbCli->count() && !closed_; ++i) {
        if (cmbCli->itemText(i) != current) continue;
        cmbCli->setCurrentIndex(i);
        cmbCli_Click();
        btnValider_Click();
    }
    // When no line matched but the list has a single owner, that one is taken. With several owners
    // and no match the window stays open on an empty form.
    if (!closed_ && cmbCli->count() == 1) {
        cmbCli->setCurrentIndex(0);
        cmbCli_Click();
        btnValider_Click();
    }
}

void FmirlG::btnValider_Click()
{
    core::Handle(kName, QStringLiteral("btnValider_Click"), [this] {
        db::OwnerCaption = text("FmirlG0378lab").trimmed() + QStringLiteral(" : ") + cmbCli->currentText();
        // shown_ holds a real owner here: btnValider is enabled only by cmbCli_Click, and
        // closingSteps calls that first.
        core::CurCli = shown_.cliId;
        db::CliDevise.Dev_Id = shown_.monnaie;
        db::DeviseFindId(db::CliDevise);
        // The id is written on eight digits, 12 as 00000012. It must be saved before accept(),
        // because done() opens the tables again for the owner this setting names.
        core::SettingSave(QStringLiteral("Owner"),
                          QStringLiteral("%1").arg(core::CurCli, 8, 10, QLatin1Char('0')));
        stock::MainRefresh = QStringLiteral("1");
        accept();
    });
}

void FmirlG::btnRajDev_Click()
{
    core::Handle(kName, QStringLiteral("btnRajDev_Click"), [this] {
        mainwin::showWindow(QStringLiteral("FmirlJ"));
        // Back from the currency table: its currencies as they now stand, none chosen.
        FillCurrencyLists();
    });
}

void FmirlG::done(int result)
{
    // accept() and reject() both end up here, and a second call must not close and open the tables
    // again. closed_ is set before any other step, so a call made during closing returns at once.
    if (closed_) return;
    closed_ = true;
    core::ErrStep = QStringLiteral("Demande déchargement de la form");
    core::Handle(kName, QStringLiteral("Form_QueryUnload"), [this] { frame->queryUnload(); });
    QDialog::done(result);
    // Every table again for the current owner as the setting names it: an owner chosen but
    // not validated is not kept.
    core::Handle(kName, QStringLiteral("Form_Unload"), [] {
        // The tables are closed first, so that none stays open on the owner used before.
        db::CloseAllTables();
        db::OpenAllTables();
    });
}

} // namespace wines
