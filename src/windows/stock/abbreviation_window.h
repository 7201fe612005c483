#pragma once
// FmirlL: asks the short label of a reference value that the entry window is about to
// add, under the title line DlgTitle; the text typed comes back in AbrText however the
// window closes.

#include "windows/stock/creation_dialog.h"

namespace stock {

class FmirlL : public CreationDialog
{
    Q_OBJECT
public:
    explicit FmirlL(QWidget *parent = nullptr);

    QLineEdit *txtLAbr = nullptr;

    // Enter and Escape press Save; Save closes the window.
    void reject() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace stock
