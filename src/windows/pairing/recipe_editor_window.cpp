/*
 * Dialog in which the recipe of the dish held in db::Met is edited as rich text. The constructor
 * builds the widgets, fills the labels from the shared db records and leaves the focus in the
 * editor. Validate and Abandon go through accept and reject, and both end in done(), where the
 * text is turned into RTF, stored when the result is Accepted, and then written to the work file.
 */
#include "windows/pairing/recipe_editor_window.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/db/reference_records.h"
#include "data/pairing/pairing_data.h"
#include "ui/frame/frame.h"
#include "ui/messages/error_guard.h"
#include "ui/messages/save_guard.h"
#include "ui/pairing/rtf_codec.h"
#include "windows/pairing/editor/ms_editor.h"
#include "windows/pairing/pairing_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace pairing {

namespace {

const QString kName = QStringLiteral("FAMV07");

} // namespace

FAMV07::FAMV07(QWidget *parent) : QDialog(parent)
{
    setObjectName(kName);
    core::HelpCtx = 1001;
    frame = new frame::Frame(this, recipeFrame(10290, 7560));
    lblTitre = plainLabel(this, "lblTitre");
    lblTMt = plainLabel(this, "lblTMt");
    lblMet = plainLabel(this, "lblMet");
    lblFormName = plainLabel(this, "lblFormName");
    msEditor21 = new msEditor2(this);
    btnValider = plainButton(this, "btnValider");
    btnAbandon = plainButton(this, "btnAbandon");
    btnValider->setDefault(true);

    setWindowTitle(windowCaption());
    lblTitre->setText(res(QStringLiteral("MMirl21460tit")));
    lblTMt->setText(db::TypMet.TMtLib.str());
    lblMet->setText(db::Met.MetLib.str());
    btnValider->setText(res(QStringLiteral("MMirl20150btn")));
    btnAbandon->setText(res(QStringLiteral("FAMV070322btn")));

    layOutRecipeWindow(this, lblTitre, lblTMt, lblMet, msEditor21,
                       buttonRow(lblFormName, {btnValider, btnAbandon}));
    connect(btnValider, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAbandon, &QPushButton::clicked, this, &QDialog::reject);
    frame->forwardMouseFrom({lblTitre, lblTMt, lblMet});
    frame->load();
    if (core::InfoBullesOn) {
        frame->setTip(btnAbandon, res(QStringLiteral("MMirl20906tip")), res(QStringLiteral("FAMV070598ttt")));
        frame->setTip(btnValider, res(QStringLiteral("FAMV070914tip")), res(QStringLiteral("FAMV072182ttt")));
    }
    msEditor21->setBoxEnabled(true);
    msEditor21->msEdit->setFocus();
}

// Overriding done() instead of handling the buttons gives Validate, Abandon, Escape and the title
// bar one common way out.
void FAMV07::done(int result)
{
    // A second call after the window has closed must neither store the recipe nor write the work
    // file again.
    if (closed_) return;
    const QByteArray rtf = writeRtf(*msEditor21->msEdit->document());
    if (result == QDialog::Accepted) {
        // Validate stores the recipe while the editor is open: met by another copy's hold on
        // the data file, the editor stays with the recipe as typed, to be validated again.
        core::ErrStep = QStringLiteral("Enregistrement de la recette");
        // report.fileInUse points at this flag. The window stays open only when the save failed
        // and the flag is set; after another kind of failure it goes on to close.
        bool inUse = false;
        core::SaveReport report;
        report.fileInUse = &inUse;
        if (!core::HandleSave(
                kName, QStringLiteral("btnValider_Click"), [&rtf] { StoreRecipe(db::Met.Met_Id, rtf); },
                report) &&
            inUse)
            return;
    }
    // Set after the early return, so that a validation held up by a file in use can be tried
    // again; set earlier, the guard at the top would block every later close.
    closed_ = true;
    QDialog::done(result);
    // The editor's text goes back into the work file however the window closes; a failed
    // store leaves it there.
    core::Handle(kName, QStringLiteral("UserControl_Terminate"), [&rtf] { writeRecipeWorkFile(rtf); });
}

} // namespace pairing
