/*
 * Lays out the form for entering or changing a supplier and runs the checks that come before the
 * derived window's write. The constructor makes and connects the controls; setUp then gives them
 * their texts, types and tips. The pick and leaving handlers of the type list keep db::TypFou up
 * to date, and draft() takes the type from that record, not from the list. Both buttons therefore
 * settle the type list first; Validate then tests type and name and hands the record to save(). A
 * close goes through done(), which stops further checks.
 */
#include "windows/wines/supplier_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/list_fillers.h"
#include "data/db/suppliers.h"
#include "data/wines/supplier_save.h"
#include "ui/controls/pick_list_widgets.h"
#include "ui/frame/frame.h"
#include "ui/frame/frame_spec.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "windows/wines/pick_combo.h"
#include "windows/wines/wine_window.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wines {

namespace {

// Twips of the design: the width of the boxes' column, and the parts of it that the boxes
// sharing a line take.
constexpr int kBoxesWidth = 6960;

// The design widths serve as stretch factors, so boxes on one line share it in proportion: 1065
// and 5625 give txtCPo about 16% and txtVille the rest. A box alone that is narrower than
// kBoxesWidth gets blank stretch for the difference: 4485 leaves 6960 - 4485 = 2475.
void stretchRow(QGridLayout *grid, int row, QLabel *caption, const QList<std::pair<QWidget *, int>> &boxes)
{
    auto *line = new QHBoxLayout;
    int used = 0;
    for (const auto &[box, width] : boxes) {
        line->addWidget(box, width);
        used += width;
    }
    // Boxes sharing a line fill it; a box alone keeps its width.
    if (boxes.size() == 1 && used < kBoxesWidth) line->addStretch(kBoxesWidth - used);
    grid->addWidget(caption, row, 0);
    grid->addLayout(line, row, 1);
}

} // namespace

// Codes are kept without the window's name, which text() puts in front. The suffix is part of the
// code: 0944tip and 0944mes are two different texts. Texts fetched with core::SharedText are not
// listed here.
const QStringList SupplierWindow::kTextCodes = {
    QStringLiteral("0744lab"), QStringLiteral("1288lab"), QStringLiteral("0556lab"),
    QStringLiteral("0748lab"), QStringLiteral("0750lab"), QStringLiteral("0494lab"),
    QStringLiteral("0302btn"), QStringLiteral("1414ttt"), QStringLiteral("0914tip"),
    QStringLiteral("2182ttt"), QStringLiteral("0942tip"), QStringLiteral("3318ttt"),
    QStringLiteral("0944tip"), QStringLiteral("3320ttt"), QStringLiteral("0946tip"),
    QStringLiteral("3322ttt"), QStringLiteral("0948tip"), QStringLiteral("3324ttt"),
    QStringLiteral("0950tip"), QStringLiteral("3326ttt"), QStringLiteral("0952tip"),
    QStringLiteral("3328ttt"), QStringLiteral("0954tip"), QStringLiteral("3330ttt"),
    QStringLiteral("0956tip"), QStringLiteral("3332ttt"), QStringLiteral("1008mes"),
    QStringLiteral("0944mes"), QStringLiteral("0768mes"), QStringLiteral("0170mes"),
    QStringLiteral("0174mes"), QStringLiteral("0766mes")};

// No text is set and no list is filled here; that is left to setUp. The slots connected below
// reach the pure virtual methods, so none of them may be called from this constructor, where the
// derived part does not exist yet.
SupplierWindow::SupplierWindow(const QString &name, const QString &formCode, qint32 helpContext,
                               qint32 closingHelp, QWidget *parent)
    : QDialog(parent), name_(name)
{
    setObjectName(name);
    core::FormCode = formCode;
    core::ErrStep = QStringLiteral("Chargement de la form");
    core::HelpCtx = helpContext;
    core::ErrFatal = false;

    frame::FrameSpec spec;
    spec.DefaultWidth = kSupplierWindowWidth;
    spec.DefaultHeight = kSupplierWindowHeight;
    spec.DefaultPicture = QStringLiteral("Images/Dozuroz.jpg");
    spec.FormDblClick = true;
    spec.ClosingHelpContext = closingHelp;
    // The member bears the same name as the namespace. This compiles because the lookup of a name
    // before :: skips variables.
    frame = new frame::Frame(this, spec);

    // Plain text keeps a label from reading characters such as < in its text as markup. The labels
    // belong to the dialog, which deletes them.
    auto label = [this](const char *labelName, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter) {
        auto *l = new QLabel(this);
        l->setObjectName(QLatin1String(labelName));
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(align);
        return l;
    };
    auto box = [this](const char *boxName) {
        auto *b = new QLineEdit(this);
        b->setObjectName(QLatin1String(boxName));
        return b;
    };
    lblTitre = label("lblTitre", Qt::AlignCenter);
    QFont heading = lblTitre->font();
    heading.setPointSizeF(26.25);
    heading.setBold(true);
    lblTitre->setFont(heading);
    QPalette red = lblTitre->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblTitre->setPalette(red);
    lblTypFou = label("lblTypFou");
    cmbTypFou = makePickCombo(this, "cmbTypFou");
    lblNom = label("lblNom");
    txtNom = box("txtNom");
    lblAdr = label("lblAdr");
    txtAdr = box("txtAdr");
    lblCPVille = label("lblCPVille");
    txtCPo = box("txtCPo");
    txtVille = box("txtVille");
    lblTelFax = label("lblTelFax");
    txtTel = box("txtTel");
    txtFax = box("txtFax");
    lblObs = label("lblObs");
    txtObs = box("txtObs");
    // The two fields Validate requires.
    for (QWidget *w : {static_cast<QWidget *>(cmbTypFou), static_cast<QWidget *>(txtNom)}) {
        QPalette p = w->palette();
        // The tint comes from the widget's own palette, the tooltip background, so it follows the
        // colours of the desktop instead of being fixed here.
        p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
        w->setPalette(p);
    }

    btnValider = new QPushButton(this);
    btnValider->setObjectName(QStringLiteral("btnValider"));
    btnAnnuler = new QPushButton(this);
    btnAnnuler->setObjectName(QStringLiteral("btnAnnuler"));
    for (QPushButton *b : {btnValider, btnAnnuler}) {
        // An auto-default button becomes the default one when it gets the focus. With this off,
        // btnValider stays the default even while btnAnnuler has the focus.
        b->setAutoDefault(false);
        b->setMinimumWidth(core::px(1605));
        // A click leaves the focus where it is: Validate settles the type list first.
        b->setFocusPolicy(Qt::TabFocus);
    }
    btnValider->setDefault(true);
    lblFormName = label("lblFormName", Qt::AlignLeft | Qt::AlignBottom);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    grid->setColumnStretch(1, 1);
    stretchRow(grid, 0, lblTypFou, {{cmbTypFou, 4485}});
    stretchRow(grid, 1, lblNom, {{txtNom, kBoxesWidth}});
    stretchRow(grid, 2, lblAdr, {{txtAdr, kBoxesWidth}});
    stretchRow(grid, 3, lblCPVille, {{txtCPo, 1065}, {txtVille, 5625}});
    stretchRow(grid, 4, lblTelFax, {{txtTel, 2355}, {txtFax, 4335}});
    stretchRow(grid, 5, lblObs, {{txtObs, kBoxesWidth}});
    grid->setColumnMinimumWidth(0, core::px(2175));

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFormName);
    buttons->addStretch(1);
    buttons->addWidget(btnValider);
    buttons->addWidget(btnAnnuler);

    auto *main = new QVBoxLayout(this);
    main->addWidget(lblTitre);
    main->addLayout(grid);
    main->addStretch(1);
    main->addLayout(buttons);

    const QList<QWidget *> order = {cmbTypFou, txtNom, txtAdr, txtCPo,     txtVille,
                                    txtTel,    txtFax, txtObs, btnValider, btnAnnuler};
    // Each call links one neighbouring pair, and the pairs must go in order for the chain to hold:
    // ten widgets give nine calls. The bound i + 1 keeps the second index inside the list.
    for (qsizetype i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));

    // The list is editable, so the combo box and its edit field are both watched for the loss of
    // focus.
    cmbTypFou->installEventFilter(this);
    cmbTypFou->lineEdit()->installEventFilter(this);
    // activated is emitted for a choice by the user, not for a change made by the program;
    // selectType therefore calls the handler itself.
    connect(cmbTypFou, &QComboBox::activated, this, [this] { cmbTypFou_Click(); });
    connect(btnValider, &QPushButton::clicked, this, [this] { btnValider_Click(); });
    connect(btnAnnuler, &QPushButton::clicked, this, [this] { btnAnnuler_Click(); });
}

// With a name_ of Fmirl7, the code 0944mes is looked up as Fmirl70944mes.
QString SupplierWindow::text(const QString &code) const
{
    return core::ResString(name_ + code);
}

void SupplierWindow::setUp(const QString &titleText)
{
    setWindowTitle(WineWindow::wineCaption(core::SharedText(QStringLiteral("MMirl20754tit")), true));
    lblTitre->setText(titleText);
    const std::pair<QLabel *, const char *> captions[] = {{lblTypFou, "0744lab"}, {lblNom, "1288lab"},
                                                          {lblAdr, "0556lab"},    {lblCPVille, "0748lab"},
                                                          {lblTelFax, "0750lab"}, {lblObs, "0494lab"}};
    for (const auto &[caption, code] : captions)
        caption->setText(captionText(text(QLatin1String(code))));
    btnValider->setText(core::SharedText(QStringLiteral("MMirl20150btn")));
    btnAnnuler->setText(text(QStringLiteral("0302btn")));

    core::Handle(name_, QStringLiteral("Form_Load"), [this] {
        db_widgets::fillList(cmbTypFou, db::FillTypFou());
        // Nothing is selected after the filling, so Validate refuses the form until a type is
        // chosen or selected by selectType.
        selectEntry(cmbTypFou, -1);
    });

    const QList<QWidget *> titled = {lblNom, lblAdr, lblCPVille, lblTelFax, lblObs, lblTypFou, lblFormName};
    frame->setTitleLists(titled);
    // The heading lblTitre passes the mouse on as well, though it is not in the title lists.
    frame->forwardMouseFrom(
        {lblNom, lblAdr, lblCPVille, lblTelFax, lblObs, lblTypFou, lblTitre, lblFormName});
    frame->load();

    const struct
    {
        QWidget *control;
        QString tip;
        const char *title;
    } tips[] = {{btnAnnuler, core::SharedText(QStringLiteral("MMirl20906tip")), "1414ttt"},
                {btnValider, text(QStringLiteral("0914tip")), "2182ttt"},
                {cmbTypFou, text(QStringLiteral("0942tip")), "3318ttt"},
                {txtNom, text(QStringLiteral("0944tip")), "3320ttt"},
                {txtAdr, text(QStringLiteral("0946tip")), "3322ttt"},
                {txtCPo, text(QStringLiteral("0948tip")), "3324ttt"},
                {txtVille, text(QStringLiteral("0950tip")), "3326ttt"},
                {txtTel, text(QStringLiteral("0952tip")), "3328ttt"},
                {txtFax, text(QStringLiteral("0954tip")), "3330ttt"},
                {txtObs, text(QStringLiteral("0956tip")), "3332ttt"}};
    for (const auto &t : tips)
        frame->setTip(t.control, t.tip, text(QLatin1String(t.title)));
    // The user starts in the type list. Leaving it while it is still empty asks nothing, since
    // cmbTypFou_LostFocus returns on an empty text.
    cmbTypFou->setFocus();
}

db::FournisseurRow SupplierWindow::draft(qint32 supplierId) const
{
    db::FournisseurRow row;
    row.Fou_Id = supplierId;
    row.FouNom = txtNom->text();
    row.FouAdr = txtAdr->text();
    row.FouCPo = txtCPo->text();
    row.FouVil = txtVille->text();
    row.FouTel = txtTel->text();
    row.FouFax = txtFax->text();
    row.FouObs = txtObs->text();
    // The type is the one in the program-wide record. The pick or creation must have updated it
    // before this runs, or the supplier would be saved with an earlier type.
    row.TFo_Id = db::TypFou.TFo_Id;
    return row;
}

// Selecting alone would leave db::TypFou on the former type. With an index of -1 the handler
// returns at once and the record keeps what it held.
void SupplierWindow::selectType(int index)
{
    selectEntry(cmbTypFou, index);
    cmbTypFou_Click();
}

// ---- the type list --------------------------------------------------------------------------

void SupplierWindow::cmbTypFou_Click()
{
    if (listIndex(cmbTypFou) < 0) return;
    core::Handle(name_, QStringLiteral("cmbTypFou_Click"), [this] {
        core::ErrStep = QStringLiteral("Choix d'un élément dans la liste des Types de fournisseur");
        // The lookup goes by the label in the record it is given, so the label picked has to be
        // stored first.
        db::TypFou.TFoLib = cmbTypFou->currentText();
        db::TypFouFindLib(db::TypFou);
    });
}

// Reached from eventFilter and from settle(), both of which set checking_ around it. A label
// already in the list, or a refused creation, leaves the type as it was; an accepted one is saved,
// becomes db::TypFou and joins the list.
void SupplierWindow::cmbTypFou_LostFocus()
{
    core::MsgTitle.clear();
    if (cmbTypFou->currentText().isEmpty()) return;
    core::Handle(name_, QStringLiteral("cmbTypFou_LostFocus"), [this] {
        core::ErrStep = QStringLiteral("Le curseur quitte le champ de la liste des Types de fournisseur");
        // Blanks go before the cut, so they do not use up the 32 characters: three blanks followed
        // by 32 letters keep all the letters.
        const QString value = core::LeftWhole(cmbTypFou->currentText().trimmed(), 32);
        if (cmbTypFou->currentText() != value) cmbTypFou->setEditText(value);
        // The type record is looked up again on the label it holds: only a pick or a
        // creation changes the type.
        const auto lookUpAgain = [] { db::TypFouFindLib(db::TypFou); };
        // Case is ignored here, so a known type typed in other capitals does not raise the
        // question. The search after the creation is exact, because it looks for the very text
        // just appended.
        if (findEntry(cmbTypFou, [&value](const QString &e) {
                return e.compare(value, Qt::CaseInsensitive) == 0;
            }) >= 0) {
            lookUpAgain();
            return;
        }
        QApplication::beep();
        core::MsgTitle = core::SharedText(QStringLiteral("MMirl20756tit"));
        const QString question = text(QStringLiteral("0768mes")) + u' ' + value +
                                 text(QStringLiteral("0170mes")) + QStringLiteral("\r\n") +
                                 text(QStringLiteral("0174mes"));
        if (core::ShowMsg(question, core::msg::YesNo | core::msg::Question, core::AppTitle) !=
            core::msg::IdYes) {
            lookUpAgain();
            return;
        }
        db::TypFouRow type;
        type.TFoLib = value;
        // A failed write leaves here, before db::TypFou and the list are touched, so neither shows
        // a type that was not saved.
        if (!core::HandleSave(name_, QStringLiteral("cmbTypFou_LostFocus"), [&] { SaveSupplierType(type); }))
            return;
        // Both branches below look up the label stored here, so the new type becomes the current
        // one even when the list is not made to select it.
        db::TypFou = type;
        // The list keeps its order: the new type comes last.
        appendEntry(cmbTypFou, value);
        if (selectsNewType())
            selectType(findEntry(cmbTypFou, [&value](const QString &e) { return e == value; }));
        else
            lookUpAgain();
    });
}

bool SupplierWindow::holdsTypeFocus() const
{
    // QWidget::focusWidget() gives this window's own focused child, and still does while another
    // window is active.
    const QWidget *f = focusWidget();
    return f && (f == cmbTypFou || f == cmbTypFou->lineEdit());
}

// Enter, or a click on a button that takes no focus by mouse, raises no FocusOut, so a type typed
// by hand would go unchecked without this call.
void SupplierWindow::settle()
{
    if (!holdsTypeFocus()) return;
    checking_ = true;
    cmbTypFou_LostFocus();
    checking_ = false;
}

bool SupplierWindow::eventFilter(QObject *watched, QEvent *event)
{
    // stopped_ silences the check once the window is closing, and checking_ while a check is
    // already running.
    if (event->type() != QEvent::FocusOut || stopped_ || checking_)
        return QDialog::eventFilter(watched, event);
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    // The list's own drop-down, or another window taking the focus, is no leaving.
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
    // The focus passing between the list and its edit field stays inside the list.
    if (holdsTypeFocus() || !isVisible()) return false;
    // The question shown by the check can move the focus itself; the flag keeps that from starting
    // a second check. Returning false afterwards lets the widget handle its own FocusOut.
    checking_ = true;
    cmbTypFou_LostFocus();
    checking_ = false;
    return false;
}

// ---- the buttons --------------------------------------------------------------------------

void SupplierWindow::btnValider_Click()
{
    // This comes first because it may create and select a type, which the test below and draft()
    // then read.
    settle();
    core::MsgTitle.clear();
    if (listIndex(cmbTypFou) < 0) {
        core::MsgTitle = core::SharedText(QStringLiteral("MMirl20756tit"));
        core::ShowMsg(text(QStringLiteral("1008mes")));
        core::ErrStep = QStringLiteral("cmbTypFou");
        cmbTypFou->setFocus();
        return;
    }
    // Shared by the two refusals of the name, empty and already taken. The window stays open with
    // the other boxes as typed, and the cursor goes to the name.
    const auto refuseName = [this](const QString &code) {
        core::MsgTitle = core::SharedText(QStringLiteral("MMirl20754tit"));
        core::ShowMsg(text(code));
        core::ErrStep = QStringLiteral("txtNom");
        txtNom->setFocus();
    };
    // A name made only of blanks counts as empty. The trimming serves the test alone; draft()
    // takes the name as typed.
    if (txtNom->text().trimmed().isEmpty()) {
        refuseName(QStringLiteral("0944mes"));
        return;
    }
    db::FournisseurRow supplier = draft(supplierId());
    // When the lookup itself fails, Handle returns false and nothing is written, since taken would
    // then say nothing about the name.
    bool taken = false;
    if (!core::Handle(name_, QStringLiteral("btnValider_Click"),
                      [&] { taken = SupplierNameTaken(supplier.FouNom.str(), supplier.Fou_Id); }))
        return;
    // The table's key refuses a second supplier of the same name: the user is told and may
    // change it.
    if (taken) {
        refuseName(QStringLiteral("0766mes"));
        return;
    }
    // A failed save leaves the window open, so the user can try again without retyping.
    if (save(supplier)) accept();
}

void SupplierWindow::btnAnnuler_Click()
{
    // The type list is settled on this way out too, so a type typed there can still be created
    // although the supplier is given up.
    settle();
    reject();
}

void SupplierWindow::done(int result)
{
    // Set before anything else, so that focus changes during the closing do not bring up the
    // question about a new type. accept() and reject() both end here. The result of Handle is not
    // tested: a failure in queryUnload does not keep the window open.
    stopped_ = true;
    core::ErrStep = QStringLiteral("Demande déchargement de la form");
    core::Handle(name_, QStringLiteral("Form_QueryUnload"), [this] { frame->queryUnload(); });
    QDialog::done(result);
}

} // namespace wines
