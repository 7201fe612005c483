/*
 * Builds the common controls in steps that the derived window completes: the constructor makes the
 * frame, the title and both lists, the place methods add the details and the buttons, and
 * setSharedTexts then fills in the texts. Positions are design measures in twips, passed in by the
 * derived window so that each window can have its own layout.
 */
#include "windows/wines/reference_window_parts.h"

#include "data/core/twips.h"
#include "data/db/reference_usage.h"
#include "ui/controls/pick_list_keys.h"
#include "ui/controls/report_window_parts.h"
#include "ui/frame/frame.h"
#include "ui/frame/window_helpers.h"
#include "windows/wines/reference_kinds.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace wines {

using reports::placedButton;
using reports::placedLabel;
using reports::placedList;
using reports::shared;
using reports::text;

// The height is kept because placeValidateAndClose, called later, measures the form name from the
// foot of the window.
ReferenceListsWindow::ReferenceListsWindow(const QString &name, const frame::FrameSpec &spec,
                                           const ReferenceListsPlace &place, QWidget *parent)
    : QDialog(parent), height_(place.height)
{
    setObjectName(name);
    frame = new frame::Frame(this, spec);
    resize(core::pxSize(place.width, place.height));
    lblTitre = reports::titleLabel(this, QRect(0, 60, place.width, 600), 1.6);
    lblTypEnr = placedLabel(this, "lblTypEnr", QRect(120, 780, place.kindsWidth, 300), place.kindsCaption);
    lstTypEnr = placedList(this, "lstTypEnr", QRect(120, 1110, place.kindsWidth, place.listsHeight));
    lblLib = placedLabel(this, "lblLib", QRect(place.entriesLeft, 780, place.entriesWidth, 300));
    lstLib =
        placedList(this, "lstLib", QRect(place.entriesLeft, 1110, place.entriesWidth, place.listsHeight));
    // Both lists answer the keyboard like the mouse, so a handler connected to their selection
    // signals covers both.
    for (QListWidget *list : {lstTypEnr, lstLib}) {
        frame::ShowWholeRows(list);
        // A line reached by the keys is chosen, through the selection signals the window answers.
        frame::ChooseOnKeys(list);
    }
}

ReferenceListsWindow::~ReferenceListsWindow() = default;

// The labels are handed back through references to pointers, so a derived window can pass its own
// members and have them set here.
void ReferenceListsWindow::placeDetail(const DetailColumns &columns, const char *caption, const char *value,
                                       int top, QLabel *&captionLabel, QLabel *&valueLabel)
{
    captionLabel = placedLabel(this, caption, QRect(columns.captionLeft, top, columns.captionWidth, 300),
                               Qt::AlignRight | Qt::AlignVCenter);
    valueLabel = placedLabel(this, value, QRect(columns.valueLeft, top, columns.valueWidth, 300));
}

// The labels are 300 twips high, so a smaller step would make the rows overlap. The value returned
// lets the caller go on with its own rows.
int ReferenceListsWindow::placeEntryPlace(const DetailColumns &columns, int top, int step)
{
    placeDetail(columns, "lblTPays", "lblPays", top, lblTPays, lblPays);
    placeDetail(columns, "lblTTer", "lblTer", top + step, lblTTer, lblTer);
    placeDetail(columns, "lblTApp", "lblApp", top + 2 * step, lblTApp, lblApp);
    return top + 3 * step;
}

void ReferenceListsWindow::placeValidateAndClose(int validateLeft, int closeLeft, int top)
{
    btnValider = placedButton(this, "btnValider", QRect(validateLeft, top, 1740, 450));
    btnFermer = placedButton(this, "btnFermer", QRect(closeLeft, top, 1740, 450));
    // For a window 5190 twips high this puts the name at 5190 - 720 = 4470.
    lblFormName = placedLabel(this, "lblFormName", QRect(30, height_ - 720, 1500, 270));
    btnValider->setDefault(true);
}

// Call it after placeEntryPlace and placeValidateAndClose: the labels and buttons written here are
// null pointers until those have run.
void ReferenceListsWindow::setSharedTexts(const ReferenceTextKeys &keys)
{
    setWindowTitle(frame::StandardCaption());
    lblTitre->setText(text(keys.title));
    lblTypEnr->setText(text(keys.kinds) + QStringLiteral(" :"));
    lblLib->setText(text(keys.entries) + QStringLiteral(" :"));
    lblTPays->setText(refKindName(db::RefKind::Country) + QStringLiteral(" :"));
    lblTTer->setText(refKindName(db::RefKind::Region) + QStringLiteral(" :"));
    lblTApp->setText(refKindName(db::RefKind::Appellation) + QStringLiteral(" :"));
    btnValider->setText(shared("MMirl20150btn"));
    btnFermer->setText(shared("MMirl20090btn"));
}

} // namespace wines
