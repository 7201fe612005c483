/*
 * Holds the neck-label selection and the print choice, and registers a reset that returns them to
 * their starting values, each list keeping its one zero entry.
 */
#include "data/labels/neck_label_state.h"

#include "data/core/program_state.h"

namespace labels {

void ResetCollarSelection()
{
    CollarSols = {0};
    CollarEnts = {0};
}

namespace {

void resetNeckLabels()
{
    ResetCollarSelection();
    CollarSelOn = false;
    CollarNoAdd = false;
    PrintChoice.clear();
    BlankCollarPages = 1;
    BlankLabelPages = 1;
}

const core::ProgramStateReset registered(&resetNeckLabels);

} // namespace

QVector<qint32> CollarSols{0};
QVector<qint32> CollarEnts{0};
QString PrintChoice;

} // namespace labels
