#pragma once
// FmirlL1: asks the volume of a new container, under the title line VolTitle. Save takes
// only a number (of the regional settings); the text typed comes back in VolText however
// the window closes, the close box handing it back unchecked.

#include "windows/stock/creation_dialog.h"

namespace stock {

class FmirlL1 : public CreationDialog
{
    Q_OBJECT
public:
    explicit FmirlL1(QWidget *parent = nullptr);

    QLineEdit *txtVol = nullptr;

    // Enter and Escape press Save.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void btnEnregistrer_Click();

    bool closingByBox_ = false;
};

} // namespace stock
