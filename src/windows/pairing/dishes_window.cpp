/*
 * Stores new dishes under a chosen type and leads from a dish to its recipe. Two program-wide
 * records carry the state: db::TypMet holds the chosen type and db::Met the dish, both filled by
 * looking up the label shown. The text of the entry, compared with the choice in the dish list,
 * decides which of the two action buttons is enabled. Both buttons lead to openRecipe, which
 * writes the recipe file of db::Met and opens the editor window, so db::Met must hold the wanted
 * dish before that call. Work on the database runs under a guard that reports success or failure
 * to its caller.
 */
#include "windows/pairing/dishes_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/db/dishes.h"
#include "data/db/list_fillers.h"
#include "data/db/reference_records.h"
#include "data/pairing/pairing_data.h"
#include "ui/controls/pick_list_widgets.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/message_box.h"
#include "ui/messages/save_guard.h"
#include "windows/pairing/pairing_parts.h"
#include "windows/table/window_table.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

namespace pairing {

namespace {

const QString kName = QStringLiteral("FAMV02");

} // namespace

FAMV02::FAMV02(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    frame = new frame::Frame(this, fullFrame(7245, 4335));
    lblTitre = plainLabel(this, "lblTitre");
    lblTypM = plainLabel(this, "lblTypM");
    lblMets = plainLabel(this, "lblMets");
    lblNMets = plainLabel(this, "lblNMets");
    lblFormName = plainLabel(this, "lblFormName");
    cmbTypM = pickList(this, "cmbTypM", true);
    cmbMets = pickList(this, "cmbMets");
    txtNMet = new QLineEdit(this);
    txtNMet->setObjectName(QStringLiteral("txtNMet"));
    btnRecette = plainButton(this, "btnRecette");
    btnValider = plainButton(this, "btnValider");
    btnFermer = plainButton(this, "btnFermer");
    btnValider->setDefault(true);
    styleTitle(lblTitre);

    setWindowTitle(windowCaption());
    lblTitre->setText(res(QStringLiteral("FAMV021394tit")));
    lblNMets->setText(res(QStringLiteral("FAMV021396lab")) + QStringLiteral(" :"));
    lblMets->setText(res(QStringLiteral("FAMV020822lab")) + QStringLiteral(" :"));
    lblTypM->setText(res(QStringLiteral("FAMV021408lab")) + QStringLiteral(" :"));
    btnRecette->setText(res(QStringLiteral("FAMV021398btn")));
    btnValider->setText(res(QStringLiteral("FAMV020088btn")));
    btnFermer->setText(res(QStringLiteral("MMirl20090btn")));

    auto *fields = new QGridLayout;
    fields->addWidget(lblTypM, 0, 0);
    fields->addWidget(cmbTypM, 0, 1);
    // The dish's label stands under its type, where Tab goes from the type; the dishes
    // already stored under the type follow.
    fields->addWidget(lblNMets, 1, 0);
    fields->addWidget(txtNMet, 1, 1);
    fields->addWidget(lblMets, 2, 0);
    fields->addWidget(cmbMets, 2, 1);
    fields->setColumnStretch(1, 1);
    auto *all = new QVBoxLayout(this);
    all->addWidget(lblTitre);
    all->addLayout(fields);
    all->addStretch();
    all->addLayout(buttonRow(lblFormName, {btnRecette, btnValider, btnFermer}));
    const QList<QWidget *> order = {cmbTypM, txtNMet, cmbMets, btnRecette, btnValider, btnFermer};
    // Each control is chained to the next one, so the six controls need five links.
    for (int i = 0; i + 1 < order.size(); ++i)
        setTabOrder(order.at(i), order.at(i + 1));

    core::HelpCtx = 1202;
    core::Handle(kName, QStringLiteral("Form_Load"),
                 [this] { db_widgets::fillList(cmbTypM, db::FillTypMet()); });
    cmbTypM->setCurrentIndex(-1);
    btnRecette->setEnabled(false);
    btnValider->setEnabled(false);
    // The activated signal comes from the user's choice alone, so the setCurrentIndex calls of
    // this class do not run these two handlers. In contrast, textChanged also fires on setText and
    // clear.
    connect(cmbTypM, &QComboBox::activated, this, [this] { cmbTypM_Click(); });
    connect(cmbMets, &QComboBox::activated, this, [this] { cmbMets_Click(); });
    connect(txtNMet, &QLineEdit::textChanged, this, [this] { txtNMet_Change(); });
    connect(btnRecette, &QPushButton::clicked, this, [this] { btnRecette_Click(); });
    connect(btnValider, &QPushButton::clicked, this, [this] { btnValider_Click(); });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
    frame->setTitleLists({lblNMets, lblMets, lblTypM, lblFormName});
    frame->forwardMouseFrom({lblTitre, lblNMets, lblMets, lblTypM});
    frame->load();
    if (core::InfoBullesOn) {
        frame->setTip(btnRecette, res(QStringLiteral("FAMV021406tip")), res(QStringLiteral("FAMV023504ttt")));
        frame->setTip(btnValider, res(QStringLiteral("FAMV020914tip")), res(QStringLiteral("FAMV023176ttt")));
        frame->setTip(btnFermer, res(QStringLiteral("MMirl20906tip")), res(QStringLiteral("FAMV020860ttt")));
        frame->setTip(cmbTypM, res(QStringLiteral("FAMV021402tip")), res(QStringLiteral("FAMV023508ttt")));
        frame->setTip(cmbMets, res(QStringLiteral("FAMV021404tip")), res(QStringLiteral("FAMV023514ttt")));
        frame->setTip(txtNMet, res(QStringLiteral("FAMV021400tip")), res(QStringLiteral("FAMV021394ttt")));
    }
    cmbTypM->setFocus();
}

// Turns the chosen label into the type's record, then lists the dishes of that type. The id found
// here is also the one btnValider_Click gives to a new dish.
void FAMV02::cmbTypM_Click()
{
    if (cmbTypM->currentIndex() < 0) return;
    core::Handle(kName, QStringLiteral("cmbTypM_Click"), [this] {
        db::TypMet.TMtLib = cmbTypM->currentText();
        db::TypMetFindLib(db::TypMet);
        cmbMets->clear();
        // FillMetOfTMt takes no argument, so the type's id is put into db::Met before the call.
        db::Met.TMt_Id = db::TypMet.TMt_Id;
        db_widgets::fillList(cmbMets, db::FillMetOfTMt());
        cmbMets->setCurrentIndex(-1);
    });
    txtNMet->setFocus();
}

// Copies the chosen dish into the entry, which runs txtNMet_Change when the text differs, then
// loads the dish's record into db::Met.
void FAMV02::cmbMets_Click()
{
    if (cmbMets->currentIndex() < 0) return;
    txtNMet->setText(cmbMets->currentText());
    core::Handle(kName, QStringLiteral("cmbMets_Click"), [this] {
        db::Met.MetLib = txtNMet->text();
        db::MetFindLib(db::Met);
    });
    // setText emits nothing when the entry already held this very label, so the button is enabled
    // here as well.
    btnRecette->setEnabled(true);
}

// Leaves at most one of the two buttons enabled. With "Soup" chosen in the list, the text "Soup"
// enables the recipe button and "Soups" the validate button. The comparison minds letter case, so
// "soup" enables validate too, and btnValider_Click then finds the listed dish and opens it.
void FAMV02::txtNMet_Change()
{
    const QString text = txtNMet->text().trimmed();
    if (text.isEmpty() || cmbTypM->currentIndex() < 0) {
        btnRecette->setEnabled(false);
        btnValider->setEnabled(false);
        return;
    }
    // Without a choice this is empty, and since the text is not empty here, the two cannot match.
    const QString chosen = cmbMets->currentIndex() < 0 ? QString() : cmbMets->currentText().trimmed();
    const bool same = text == chosen;
    btnRecette->setEnabled(same);
    btnValider->setEnabled(!same);
}

// Takes the finished text rather than a key, because one of the messages ends with the name of a
// type.
void FAMV02::refuse(const QString &text)
{
    QApplication::beep();
    core::MsgTitle = res(QStringLiteral("FAMV021396mes"));
    core::ShowMsg(QStringLiteral("\r\n") + text);
    core::ErrStep = QStringLiteral("txtNMet");
    txtNMet->setFocus();
}

void FAMV02::btnRecette_Click()
{
    // The recipe of the dish chosen in the list, whatever dish was found or added last.
    if (cmbMets->currentIndex() >= 0 && !core::Handle(kName, QStringLiteral("btnRecette_Click"), [this] {
            db::Met.MetLib = cmbMets->currentText();
            db::MetFindLib(db::Met);
        }))
        return;
    // Reached after a successful lookup, or directly when the list has no choice, and then with
    // db::Met as it stands.
    openRecipe();
}

void FAMV02::openRecipe()
{
    // The editor names the dish under its own type, also when another type was chosen since
    // the dish; new dishes still go under the chosen one.
    std::optional<RecipeRecords> shown;
    const bool written = core::Handle(kName, QStringLiteral("btnRecette_Click"), [&shown] {
        core::ErrStep = QStringLiteral("Ecriture de la recette");
        // The optional is declared outside the guarded step: the object is built under the guard
        // but lives until openRecipe returns, thus during the call that opens the editor window.
        shown.emplace(db::Met.Met_Id);
        WriteRecipeFile(db::Met.Met_Id);
    });
    if (written) mainwin::openWindow(QStringLiteral("FAMV07"));
    // The help number is program-wide, so this window puts its own back after the editor window
    // was opened.
    core::HelpCtx = 1202;
}

// A label has three ways out: listed under the chosen type, its recipe opens; stored elsewhere, it
// is refused with the name of that dish's type; unknown, it is stored and its recipe opens.
void FAMV02::btnValider_Click()
{
    core::MsgTitle.clear();
    const QString typed = txtNMet->text().trimmed();
    if (typed.isEmpty()) return refuse(res(QStringLiteral("FAMV021402mes")));
    // The label as the table would keep it: cut to its column, "#" read as an apostrophe.
    const QString label = storedLabel(typed, 32);
    for (int i = 0; i < cmbMets->count(); ++i) {
        if (label.toLower() != cmbMets->itemText(i).toLower()) continue;
        // A dish of the list: its recipe opens, nothing is added.
        core::Handle(kName, QStringLiteral("btnValider_Click"), [this, i] {
            db::Met.MetLib = cmbMets->itemText(i);
            db::MetFindLib(db::Met);
        });
        openRecipe();
        core::ErrStep = QStringLiteral("txtNMet");
        txtNMet->setFocus();
        return;
    }
    // A return inside the guarded step ends it normally, so the result of HandleSave cannot tell a
    // refusal from a save. This flag carries the refusal out and is therefore tested before
    // stored.
    bool exists = false;
    QString otherType;
    bool stored = core::HandleSave(kName, QStringLiteral("btnValider_Click"), [&] {
        // The lookups use local rows. db::Met is assigned only once MetAdd has returned, so a
        // refusal or a failed save leaves the shared record as it was.
        db::MetRow found;
        found.MetLib = label;
        db::MetFindLib(found);
        if (db::MetState.Status == 0 && found.Met_Id != 0) {
            exists = true;
            db::TypMetRow type;
            type.TMt_Id = found.TMt_Id;
            db::TypMetFindId(type);
            otherType = type.TMtLib.trimmed();
            return;
        }
        db::MetRow row;
        row.MetLib = label;
        // The type comes from the last choice in cmbTypM_Click; txtNMet_Change keeps the button
        // greyed while no type is chosen.
        row.TMt_Id = db::TypMet.TMt_Id;
        db::MetAdd(row);
        db::Met = row;
    });
    if (exists) return refuse(res(QStringLiteral("FAMV022660mes")) + otherType + u'\'');
    if (!stored) return;
    // The new dish goes to the end of the list without becoming its choice: a first one
    // would otherwise be chosen by the empty list.
    const int chosen = cmbMets->currentIndex();
    cmbMets->addItem(db::Met.MetLib.trimmed());
    cmbMets->setCurrentIndex(chosen);
    openRecipe();
    // Emptying the entry runs txtNMet_Change, which greys both buttons.
    txtNMet->clear();
    core::ErrStep = QStringLiteral("txtNMet");
    cmbTypM->setFocus();
}

} // namespace pairing
