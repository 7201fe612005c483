/*
 * Adds dish types one at a time to the stored list. The constructor builds the window, fills the
 * list of existing types under an error guard and ties the validate button to the entry. A click
 * then trims the label, brings it to its stored form, compares it with the list, stores it, shows
 * it in the list and empties the entry for the next one. The window stays open after a save, and
 * the row just stored is left in the program-wide db::TypMet.
 */
#include "windows/pairing/dish_types_window.h"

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

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pairing {

namespace {

const QString kName = QStringLiteral("FAMV01");

} // namespace

FAMV01::FAMV01(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    frame = new frame::Frame(this, fullFrame(7635, 4335));
    lblTitre = plainLabel(this, "lblTitre");
    lblTyp = plainLabel(this, "lblTyp");
    lblTypM = plainLabel(this, "lblTypM");
    lblFormName = plainLabel(this, "lblFormName");
    txtNTyp = new QLineEdit(this);
    txtNTyp->setObjectName(QStringLiteral("txtNTyp"));
    cmbTypM = pickList(this, "cmbTypM", true);
    btnValider = plainButton(this, "btnValider");
    btnFermer = plainButton(this, "btnFermer");
    btnValider->setDefault(true);
    styleTitle(lblTitre);

    setWindowTitle(windowCaption());
    lblTitre->setText(res(QStringLiteral("FAMV010742tit")));
    lblTyp->setText(res(QStringLiteral("FAMV010818lab")) + QStringLiteral(" :"));
    lblTypM->setText(res(QStringLiteral("FAMV010822lab")) + QStringLiteral(" :"));
    btnValider->setText(res(QStringLiteral("FAMV010088btn")));
    btnFermer->setText(res(QStringLiteral("MMirl20090btn")));

    auto *fields = new QGridLayout;
    fields->addWidget(lblTyp, 0, 0);
    fields->addWidget(txtNTyp, 0, 1);
    fields->addWidget(lblTypM, 1, 0);
    fields->addWidget(cmbTypM, 1, 1);
    fields->setColumnStretch(1, 1);
    auto *all = new QVBoxLayout(this);
    all->addWidget(lblTitre);
    all->addLayout(fields);
    all->addStretch();
    all->addLayout(buttonRow(lblFormName, {btnValider, btnFermer}));
    setTabOrder(txtNTyp, cmbTypM);
    setTabOrder(cmbTypM, btnValider);
    setTabOrder(btnValider, btnFermer);

    core::HelpCtx = 1201;
    btnValider->setEnabled(false);
    core::Handle(kName, QStringLiteral("Form_Load"),
                 [this] { db_widgets::fillList(cmbTypM, db::FillTypMet()); });
    // The list only shows what exists: btnValider_Click reads its items and never its choice, so
    // none is selected.
    cmbTypM->setCurrentIndex(-1);
    // Blanks alone count as empty. btnValider_Click makes the same test again on the trimmed text.
    connect(txtNTyp, &QLineEdit::textChanged, this,
            [this](const QString &text) { btnValider->setEnabled(!text.trimmed().isEmpty()); });
    connect(btnValider, &QPushButton::clicked, this, [this] { btnValider_Click(); });
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
    frame->setTitleLists({lblTyp, lblTypM, lblFormName});
    frame->forwardMouseFrom({lblTitre, lblTyp, lblTypM});
    frame->load();
    // Whether the tips are set is decided once, while the window is built.
    if (core::InfoBullesOn) {
        frame->setTip(btnValider, res(QStringLiteral("FAMV010914tip")), res(QStringLiteral("FAMV013176ttt")));
        frame->setTip(btnFermer, res(QStringLiteral("MMirl20906tip")), res(QStringLiteral("FAMV010860ttt")));
        frame->setTip(txtNTyp, res(QStringLiteral("FAMV010858tip")), res(QStringLiteral("FAMV010742ttt")));
        frame->setTip(cmbTypM, res(QStringLiteral("FAMV010878tip")), res(QStringLiteral("FAMV013516ttt")));
    }
    txtNTyp->setFocus();
}

// The key is the end of a message name: "0880mes" is looked up as "FAMV010880mes".
void FAMV01::refuse(const char *key)
{
    QApplication::beep();
    core::MsgTitle = res(QStringLiteral("FAMV010818mes"));
    core::ShowMsg(QStringLiteral("\r\n") + res(kName + QLatin1String(key)));
    core::ErrStep = QStringLiteral("txtNTyp");
    txtNTyp->setFocus();
}

void FAMV01::btnValider_Click()
{
    // The title is program-wide and still holds that of an earlier refusal, so each click starts
    // from an empty one.
    core::MsgTitle.clear();
    // The label as the table would keep it: a longer one is cut to the column, and "#"
    // reads as the apostrophe it stands for, so that it meets its listed twin.
    const QString typed = txtNTyp->text().trimmed();
    if (typed.isEmpty()) return refuse("0880mes");
    const QString label = storedLabel(typed, 32);
    // Since the label is already in its stored form, an entry that becomes equal to a listed type
    // only through that step is refused here too.
    for (int i = 0; i < cmbTypM->count(); ++i) {
        if (label.toLower() == cmbTypM->itemText(i).toLower()) return refuse("0898mes");
    }
    db::TypMetRow row;
    row.TMtLib = label;
    const bool stored =
        core::HandleSave(kName, QStringLiteral("btnValider_Click"), [&row] { db::TypMetAdd(row); });
    // A failed save leaves before the list or the entry is touched, so the typed label stays for
    // another try.
    if (!stored) return;
    db::TypMet = row;
    cmbTypM->addItem(row.TMtLib.trimmed());
    cmbTypM->model()->sort(0);
    // A combo box that was empty selects the first item added to it, so the choice is taken away
    // again after the sort.
    cmbTypM->setCurrentIndex(-1);
    // Clearing the entry emits textChanged, which greys the validate button until something is
    // typed.
    txtNTyp->clear();
    core::ErrStep = QStringLiteral("txtNTyp");
    txtNTyp->setFocus();
}

} // namespace pairing
