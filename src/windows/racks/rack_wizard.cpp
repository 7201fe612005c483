/*
 * Runs the wizard as a loop of modal steps, each built afresh, shown, and asked for the step that
 * follows, until one answers Stored or Left.
 */
#include "windows/racks/rack_wizard.h"

#include "windows/racks/rack_window_parts.h"

#include <QApplication>

namespace racks {

namespace {

// Asked again for every step, since the step before has closed by then. Null gives a step without
// a parent.
QWidget *openingWindow()
{
    if (QWidget *modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

// Shows one step; the step it leads to.
template <class Step> WizardStep show()
{
    Step step(openingWindow());
    if (!step.loaded()) {
        TellUnreadableLayout();
        return WizardStep::Left;
    }
    step.exec();
    return step.next();
}

} // namespace

bool RunRackWizard(WizardStep first)
{
    WizardStep step = first;
    while (step != WizardStep::Stored && step != WizardStep::Left) {
        // Worked out at each turn, because the rack's model may differ after a step.
        const bool fixed = IsFixedModel(RngLayout.Model);
        switch (step) {
        case WizardStep::Name: {
            FmirlW window(openingWindow());
            window.exec();
            step = window.next();
            break;
        }
        case WizardStep::Cells:
            step = fixed ? show<FmirlX1>() : show<FmirlX>();
            break;
        case WizardStep::Preview:
            step = fixed ? show<FmirlY1>() : show<FmirlY>();
            break;
        default:
            break;
        }
    }
    const bool stored = step == WizardStep::Stored;
    // Reached by every ending, also when the first step given is already Stored or Left.
    RngResume = false;
    RngEditCells = false;
    RngWizCancelled = !stored;
    return stored;
}

} // namespace racks
