#pragma once
// The test cellar opened for the rack windows, as Martin Jean, the current owner.

class QWidget;

namespace rackstest {

void openCellar();
// Shows a window built outside a modal loop and lets its first events run.
void show(QWidget *w);

} // namespace rackstest
