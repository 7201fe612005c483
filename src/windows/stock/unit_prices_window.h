#pragma once
// FmirlB1: changes the unit purchase and sale prices of the stock line core::CurSol, both
// typed in the owner's currency; the purchase price is also stored in euros.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class Frame;
}

namespace stock {

class FmirlB1 : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlB1(QWidget *parent = nullptr);

    QLabel *lblTitre, *lblVin, *lblTPUA, *lblPUA, *lblDevA, *lblNPUA, *lblTPUV, *lblPUV, *lblDevV, *lblNPUV;
    QLabel *lblFormName;
    QLineEdit *txtNPUA, *txtNPUV;
    QPushButton *btnEnregistrer, *btnAbandonner;
    frame::Frame *frame = nullptr;

private:
    void loadLine();
    void enableSave();
    void btnEnregistrer_Click();

    bool found_ = false;
};

} // namespace stock
