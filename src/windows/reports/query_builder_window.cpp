/*
 * Lets the user compose a query from linked lists and shows the labels it finds. Each choice feeds
 * the next list: the kind fills the fields, the field fills the first row's values, and a join
 * fills the following row from the row before it. An earlier choice that changes clears what
 * depended on it, and index -1 stands throughout for "nothing chosen". Validation drops the rows
 * without a value, checks the rest from left to right, then turns them into a QueryRequest for
 * runQuery. The handlers run inside core::Handle, with core::ErrStep naming the step under way.
 */
#include "windows/reports/query_builder_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/texts.h"
#include "data/core/twips.h"
#include "data/db/connection.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "ui/controls/report_window_parts.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace reports {

namespace {

const QString kName = QStringLiteral("Fmirl5A");

frame::FrameSpec builderSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 12300;
    spec.DefaultHeight = 5280;
    spec.DefaultPicture = QStringLiteral("Images/Dozuroz.jpg");
    spec.Keys.Width = QStringLiteral("Width");
    spec.Keys.Height = QStringLiteral("Height");
    spec.ClosingHelpContext = 1008;
    spec.FormDblClick = true;
    return spec;
}

// What names a kind in the list of kinds, and a field in the list of fields.
QString kindText(RecordKind kind)
{
    // There is no default case, so a compiler can warn when a RecordKind is added and forgotten
    // here; a value outside the list gives an empty text.
    switch (kind) {
    case RecordKind::Pays:
        return shared("MMirl21992tit");
    case RecordKind::Terroir:
        return text("Fmirl5A2640lst");
    case RecordKind::Categ:
        return text("Fmirl5A2642lst");
    case RecordKind::App:
        return text("Fmirl5A2644lst");
    case RecordKind::Cru:
        return text("Fmirl5A2646lst");
    case RecordKind::Cepage:
        return text("Fmirl5A2648lst");
    case RecordKind::Classement:
        return text("Fmirl5A2650lst");
    case RecordKind::Rng:
        return text("Fmirl5A2652lst");
    }
    return {};
}

// Same kinds as kindText but worded as fields, from other texts; only Pays uses one text for both.
// A new kind needs an entry in each function.
QString fieldText(RecordKind field)
{
    switch (field) {
    case RecordKind::Pays:
        return shared("MMirl21992tit");
    case RecordKind::Terroir:
        return shared("MMirl20786tit");
    case RecordKind::Categ:
        return shared("MMirl20058tit");
    case RecordKind::App:
        return shared("MMirl20060tit");
    case RecordKind::Cru:
        return shared("MMirl20064tit");
    case RecordKind::Cepage:
        return shared("MMirl22600tit");
    case RecordKind::Classement:
        return shared("MMirl20788tit");
    case RecordKind::Rng:
        return shared("MMirl21388tit");
    }
    return {};
}

} // namespace

Fmirl5A::Fmirl5A(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    frame = new frame::Frame(this, builderSpec());
    // The controls must exist before Form_Load fills them and before the frame is handed the
    // labels below.
    buildControls();
    core::Handle(kName, QStringLiteral("Form_Load"), [this] {
        core::FormCode = QStringLiteral("5A");
        core::ErrStep = QStringLiteral("Chargement de la form");
        core::HelpCtx = 1550;
        setTexts();
        for (const RecordKind kind : kRecordKinds) {
            // Rng is offered only when core::PlanOn is set. The kind travels as item data because
            // positions shift when an entry is left out.
            if (kind != RecordKind::Rng || core::PlanOn) cmbTEnr->addItem(kindText(kind), int(kind));
        }
        cmbTEnr->setCurrentIndex(-1);
        for (QComboBox *op : cmbOper) {
            // The position of an operator in this list is what the query later receives, so the
            // items must stay in the order of kQueryOperators.
            op->addItems(kQueryOperators);
            op->setCurrentIndex(-1);
        }
        for (QComboBox *join : cmbEtOu) {
            // The item data answers "is this an or": false for the first entry, true for the
            // second. btnValider_Click copies it into orBefore.
            join->addItem(text("Fmirl5A2654lst"), false);
            join->addItem(text("Fmirl5A2656lst"), true);
            join->setCurrentIndex(-1);
        }
    });
    frame->setTitleLists({lblTEnr, lblWhere, lblFormName});
    frame->forwardMouseFrom({lblTitre, lblTEnr, lblWhere, lblFormName});
    frame->keepTextsWhole({lblTitre, lblTEnr, lblWhere});
    frame->load();
    setTips();
    // The activated signal comes from the user's choice alone, so the setCurrentIndex and clear
    // calls made by the handlers do not set off further handlers.
    connect(cmbTEnr, &QComboBox::activated, this, [this] { cmbTEnr_Click(); });
    connect(cmbComp, &QComboBox::activated, this, [this] { cmbComp_Click(); });
    for (int i = 0; i < 4; ++i) {
        // The index is captured by value, since the loop variable is gone when the signal arrives.
        // Choosing an operator leads on to the value of the same row.
        connect(cmbOper[size_t(i)], &QComboBox::activated, this,
                [this, i] { focusOn(cmbVal[size_t(i)], QStringLiteral("cmbVal(%1)").arg(i)); });
        // After a value the focus goes to the join that opens the next row. The last row, index 3,
        // has no join after it, so it leads to the Validate button.
        connect(cmbVal[size_t(i)], &QComboBox::activated, this, [this, i] {
            if (i < 3)
                focusOn(cmbEtOu[size_t(i)], QStringLiteral("cmbEtOu(%1)").arg(i));
            else
                focusOn(btnValider, QStringLiteral("btnValider"));
        });
    }
    // Three joins for four rows: join i stands between row i and row i + 1.
    for (int i = 0; i < 3; ++i)
        connect(cmbEtOu[size_t(i)], &QComboBox::activated, this, [this, i] { cmbEtOu_Click(i); });
    connect(btnValider, &QPushButton::clicked, this, [this] { btnValider_Click(); });
    connect(btnInitialiser, &QPushButton::clicked, this, [this] { btnInitialiser_Click(); });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
}

Fmirl5A::~Fmirl5A() = default;

void Fmirl5A::buildControls()
{
    // Sizes are written in twips and converted to pixels, on the same scale as the default width
    // and height in builderSpec.
    resize(core::pxSize(12300, 5280));
    lblTitre = titleLabel(this, QRect(0, 60, 12300, 600), 1.6);
    lblTEnr = placedLabel(this, "lblTEnr", QRect(60, 780, 2490, 300));
    lblTEnr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cmbTEnr = placedCombo(this, QStringLiteral("cmbTEnr"), QRect(2610, 750, 2085, 360));
    lblWhere = placedLabel(this, "lblWhere", QRect(4740, 780, 780, 300));
    cmbComp = placedCombo(this, QStringLiteral("cmbComp"), QRect(5550, 750, 2415, 360));
    // Each row's lists are created from left to right, the order Tab takes.
    for (int i = 0; i < 4; ++i) {
        // Rows are 480 apart, so the tops are 750, 1230, 1710 and 2190; the last row ends at 2550,
        // above the buttons at 2760.
        const int top = 750 + i * 480;
        // The first row has no join. Row i is preceded by join i - 1, a shift that the handlers
        // repeat.
        if (i > 0)
            cmbEtOu[size_t(i - 1)] =
                placedCombo(this, QStringLiteral("cmbEtOu%1").arg(i - 1), QRect(7020, top, 975, 360));
        cmbOper[size_t(i)] =
            placedCombo(this, QStringLiteral("cmbOper%1").arg(i), QRect(8100, top, 705, 360));
        cmbVal[size_t(i)] = placedCombo(this, QStringLiteral("cmbVal%1").arg(i), QRect(8910, top, 3045, 360));
    }
    lstRes = new QListWidget(this);
    lstRes->setObjectName(QStringLiteral("lstRes"));
    lstRes->setGeometry(core::pxRect(120, 1230, 6705, 2880));
    btnInitialiser = placedButton(this, "btnInitialiser", QRect(7650, 2760, 2040, 450));
    btnValider = placedButton(this, "btnValider", QRect(9960, 2760, 2040, 450));
    btnFermer = placedButton(this, "btnFermer", QRect(10260, 4110, 1740, 450));
    lblFormName = placedLabel(this, "lblFormName", QRect(30, 4500, 1500, 270));
}

void Fmirl5A::setTexts()
{
    setWindowTitle(text("Fmirl5A2634tit") + QStringLiteral("    '") + db::DbName.toLower() +
                   QStringLiteral("'   ") + db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed());
    lblTitre->setText(text("Fmirl5A2634tit"));
    lblTEnr->setText(text("Fmirl5A2636lab") + QStringLiteral(" :"));
    lblWhere->setText(text("Fmirl5A2638lab") + QStringLiteral(" :"));
    btnInitialiser->setText(text("Fmirl5A0256btn"));
    btnValider->setText(shared("MMirl20150btn"));
    btnFermer->setText(shared("MMirl20090btn"));
}

void Fmirl5A::setTips()
{
    // With the tips switched off no control receives one; this is read once, when the window is
    // built.
    if (!core::InfoBullesOn) return;
    frame->setTip(btnFermer, shared("MMirl20906tip"), text("Fmirl5A0860ttt"));
    frame->setTip(btnValider, text("Fmirl5A3346tip"), text("Fmirl5A2182ttt"));
    frame->setTip(btnInitialiser, text("Fmirl5A3212tip"), text("Fmirl5A3334ttt"));
    frame->setTip(lstRes, text("Fmirl5A3348tip"), text("Fmirl5A3350ttt"));
    frame->setTip(cmbTEnr, text("Fmirl5A3352tip"), text("Fmirl5A3354ttt"));
    frame->setTip(cmbComp, text("Fmirl5A3356tip"), text("Fmirl5A3358ttt"));
    for (QComboBox *c : cmbOper)
        frame->setTip(c, text("Fmirl5A3360tip"), text("Fmirl5A3362ttt"));
    for (QComboBox *c : cmbVal)
        frame->setTip(c, text("Fmirl5A3364tip"), text("Fmirl5A3366ttt"));
    for (QComboBox *c : cmbEtOu)
        frame->setTip(c, text("Fmirl5A3368tip"), text("Fmirl5A3370ttt"));
}

// The step is recorded before the focus moves, so an error raised by the move is already
// attributed to the right control.
void Fmirl5A::focusOn(QWidget *control, const QString &step)
{
    core::ErrStep = step;
    control->setFocus();
}

// Empties the rows from first to the last, each with the join in front of it. clearRows(1) resets
// join 0 and rows 1 to 3 but leaves row 0 alone; clearRows(0) resets everything.
void Fmirl5A::clearRows(int first)
{
    for (int i = first; i < 4; ++i) {
        cmbOper[size_t(i)]->setCurrentIndex(-1);
        cmbVal[size_t(i)]->clear();
        if (i > 0) cmbEtOu[size_t(i - 1)]->setCurrentIndex(-1);
    }
}

// A new kind makes the rest of the sentence meaningless, so the fields, the rows and the results
// are dropped before the fields are listed again.
void Fmirl5A::cmbTEnr_Click()
{
    core::Handle(kName, QStringLiteral("cmbTEnr_Click"), [this] {
        cmbComp->clear();
        clearRows(0);
        lstRes->clear();
        const int kind = cmbTEnr->currentData().toInt();
        // Every field but the kind listed, in their order.
        for (const RecordKind field : kRecordKinds) {
            // A kind is not queried by itself, and Rng follows the same core::PlanOn rule as in
            // the list of kinds.
            if (int(field) == kind || (field == RecordKind::Rng && !core::PlanOn)) continue;
            cmbComp->addItem(fieldText(field), int(field));
        }
        // Qt selects the first item added to an empty list, so the selection is taken off again to
        // oblige the user to choose.
        cmbComp->setCurrentIndex(-1);
        focusOn(cmbComp, QStringLiteral("cmbComp"));
    });
}

// Changing the field keeps the operator of the first row, which suits another field as well, but
// replaces its values.
void Fmirl5A::cmbComp_Click()
{
    core::Handle(kName, QStringLiteral("cmbComp_Click"), [this] {
        lstRes->clear();
        // The values of the other rows belong to the field they were picked for.
        clearRows(1);
        cmbVal[0]->clear();
        if (cmbComp->currentIndex() >= 0) {
            const auto field = RecordKind(cmbComp->currentData().toInt());
            cmbVal[0]->addItems(fieldValues(field, db::Client.Cli_Id, core::LangName));
            cmbVal[0]->setCurrentIndex(-1);
        }
        focusOn(cmbOper[0], QStringLiteral("cmbOper(0)"));
    });
}

void Fmirl5A::cmbEtOu_Click(int i)
{
    core::Handle(kName, QStringLiteral("cmbEtOu_Click"), [this, i] {
        // Leaves the guarded block only, with the next row unchanged.
        if (cmbEtOu[size_t(i)]->currentIndex() < 0) return;
        // The next row offers this row's values but the one chosen here.
        QComboBox *from = cmbVal[size_t(i)];
        QComboBox *to = cmbVal[size_t(i + 1)];
        const QString chosen = from->currentIndex() >= 0 ? from->currentText() : QString();
        to->clear();
        for (int k = 0; k < from->count(); ++k) {
            // The comparison is by text. If row 0 offers A, B and C with B chosen, row 1 offers A
            // and C; choosing A there leaves C for row 2. With no value chosen, the whole list is
            // copied.
            if (from->currentIndex() < 0 || from->itemText(k) != chosen) to->addItem(from->itemText(k));
        }
        to->setCurrentIndex(-1);
        focusOn(cmbOper[size_t(i + 1)], QStringLiteral("cmbOper(%1)").arg(i + 1));
    });
}

// Works in three stages: tidy the rows, refuse an incomplete sentence at its first gap, then build
// the request and run it.
void Fmirl5A::btnValider_Click()
{
    core::Handle(kName, QStringLiteral("btnValider"), [this] {
        core::MsgTitle.clear();
        // Rows without a value take no part: their operator and the join before them are
        // cleared.
        int highest = 0;
        // Going down from the last row, the first value met fixes highest. With values in rows 0
        // and 2 only, highest is 2, and row 1 loses its operator and join 0.
        for (int i = 3; i >= 1; --i) {
            if (cmbVal[size_t(i)]->currentIndex() < 0) {
                cmbOper[size_t(i)]->setCurrentIndex(-1);
                cmbEtOu[size_t(i - 1)]->setCurrentIndex(-1);
            } else if (highest == 0) {
                highest = i;
            }
        }
        // The message comes first and the focus after it, so the user returns to the control that
        // needs an answer.
        const auto refuse = [this](QWidget *control, const QString &step) {
            core::MsgTitle = text("Fmirl5A0530mes");
            core::ShowMsg(text("Fmirl5A0540mes"), core::msg::Exclamation, core::AppTitle);
            focusOn(control, step);
        };
        if (cmbTEnr->currentIndex() < 0) return refuse(cmbTEnr, QStringLiteral("cmbTEnr"));
        if (cmbComp->currentIndex() < 0) return refuse(cmbComp, QStringLiteral("cmbComp"));
        if (cmbOper[0]->currentIndex() < 0) return refuse(cmbOper[0], QStringLiteral("cmbOper(0)"));
        if (cmbVal[0]->currentIndex() < 0) return refuse(cmbVal[0], QStringLiteral("cmbVal(0)"));
        // A row's missing value needs no test of its own: the loop above cleared the join before
        // such a row, so a gap below highest is refused at that join. Rows beyond highest are
        // ignored.
        for (int i = 1; i <= highest; ++i) {
            if (cmbEtOu[size_t(i - 1)]->currentIndex() < 0)
                return refuse(cmbEtOu[size_t(i - 1)], QStringLiteral("cmbEtOu( %1)").arg(i - 1));
            if (cmbOper[size_t(i)]->currentIndex() < 0)
                return refuse(cmbOper[size_t(i)], QStringLiteral("cmbOper( %1)").arg(i));
        }
        QueryRequest request;
        request.kind = RecordKind(cmbTEnr->currentData().toInt());
        request.field = RecordKind(cmbComp->currentData().toInt());
        request.language = core::LangName;
        // With highest at 0 this makes a single condition; the first one never carries an "or".
        for (int i = 0; i <= highest; ++i) {
            QueryCondition c;
            // The operator is passed as its position in kQueryOperators, not as its text.
            c.op = cmbOper[size_t(i)]->currentIndex();
            c.value = cmbVal[size_t(i)]->currentText();
            c.orBefore = i > 0 && cmbEtOu[size_t(i - 1)]->currentData().toBool();
            request.conditions << c;
        }
        // The query runs before the list is cleared, so the former results stay on screen if it
        // throws.
        const QStringList found = runQuery(request);
        lstRes->clear();
        lstRes->addItems(found);
    });
}

// Brings back the state of a freshly opened window: kinds still listed, none chosen, and all that
// depends on them emptied.
void Fmirl5A::btnInitialiser_Click()
{
    core::Handle(kName, QStringLiteral("btnInitialiser_Click"), [this] {
        cmbComp->clear();
        clearRows(0);
        cmbTEnr->setCurrentIndex(-1);
        lstRes->clear();
        focusOn(cmbTEnr, QStringLiteral("cmbTEnr"));
    });
}

} // namespace reports
