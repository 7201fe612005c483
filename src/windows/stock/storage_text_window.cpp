/*
 * Edits the storage place of one stock line as free text. The constructor fills the box from the
 * program-wide Solde record, which the caller must have loaded, since nothing is read from the
 * data file here. Validating sends a change holding only the line's id and the new place, then
 * replaces Solde with the line the save returns. Closing the window rejects the dialog and changes
 * neither the line nor Solde.
 */
#include "windows/stock/storage_text_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/stock/entry_state.h"
#include "data/stock/line_change_save.h"
#include "ui/controls/window_parts.h"
#include "ui/frame/frame.h"
#include "ui/messages/save_guard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace stock {

namespace {

const QString kName = QStringLiteral("FmirlW3");

frame::FrameSpec storageSpec()
{
    frame::FrameSpec spec;
    spec.DefaultWidth = 7710;
    spec.DefaultHeight = 3465;
    spec.DefaultPicture = QStringLiteral("Images/Dozuroz.jpg");
    return spec;
}

} // namespace

FmirlW3::FmirlW3(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    // Nothing in this class restores the code; the stock list sets its own again after the window
    // it opened has closed.
    core::FormCode = QStringLiteral("W3");
    frame = new frame::Frame(this, storageSpec());
    lblTitre = plainLabel(this, "lblTitre");
    lblRng = plainLabel(this, "lblRng");
    lblFormName = plainLabel(this, "lblFormName");
    txtRng = textBox(this, "txtRng");
    btnValider = plainButton(this, "btnValider");
    btnFermer = plainButton(this, "btnFermer");
    QFont bold = lblTitre->font();
    bold.setBold(true);
    lblTitre->setFont(bold);
    setWindowTitle(core::AppTitle + QStringLiteral("    '") + db::DbName.toLower() + QStringLiteral("'   ") +
                   db::Client.Prénom.trimmed() + u' ' + db::Client.Nom.trimmed());
    lblTitre->setText(core::ResString(kName + QStringLiteral("1180tit")));
    lblRng->setText(core::ResString(QStringLiteral("MMirl21388tit")) + QStringLiteral(" :"));
    btnFermer->setText(core::ResString(QStringLiteral("MMirl20090btn")));
    btnValider->setText(core::ResString(QStringLiteral("MMirl20150btn")));
    if (core::InfoBullesOn) {
        btnFermer->setToolTip(core::ResString(QStringLiteral("MMirl20906tip")));
        btnValider->setToolTip(core::ResString(kName + QStringLiteral("1624tip")));
        txtRng->setToolTip(core::ResString(kName + QStringLiteral("1340tip")));
    }
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblFormName);
    buttons->addStretch();
    buttons->addWidget(btnValider);
    buttons->addWidget(btnFermer);
    auto *all = new QVBoxLayout(this);
    all->addWidget(lblTitre);
    all->addWidget(lblRng);
    all->addWidget(txtRng);
    all->addStretch();
    all->addLayout(buttons);
    connect(btnFermer, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnValider, &QPushButton::clicked, this, &FmirlW3::btnValider_Click);
    frame->setTitleLists({lblRng, lblFormName});
    frame->forwardMouseFrom({lblTitre, lblRng, lblFormName});
    // Comes after the controls exist and the frame has been given its label lists.
    frame->load();
    const QString place = db::Solde.Empl.trimmed();
    if (!place.isEmpty()) {
        // The existing text is selected in full, so typing replaces it. The length used is that of
        // the trimmed text, the same text that was put in the box.
        txtRng->setText(place);
        txtRng->setSelection(0, place.size());
    }
}

// Writes first and touches the shared state only once the line is stored.
void FmirlW3::btnValider_Click()
{
    // The place alone is written, into the line of the record's id as the data file holds it.
    StockLineChange change;
    change.Sol_Id = db::Solde.Sol_Id;
    // The place is limited to 64. An empty box is not refused: its empty text goes into the change
    // like any other.
    change.Empl = core::LeftWhole(txtRng->text(), 64);
    db::SoldeRow line;
    const bool stored = core::HandleSave(kName, QStringLiteral("btnValider_Click"), [&] {
        core::ErrStep = QStringLiteral("Enregistrement du rangement");
        line = SaveStockLineChange(change);
    });
    // After a failed save the window stays open with the typed text, and Solde keeps its old
    // values.
    if (!stored) return;
    db::Solde = line;
    // Raised only after a successful save, so closing the window does not mark the list for
    // refreshing.
    EtatRefresh = true;
    accept();
}

} // namespace stock
