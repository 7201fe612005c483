#pragma once
// FmirlW3: the free text that says where the bottles of the stock line in the program-wide
// Solde record lie, for a cellar whose racks are not in use. Validate stores it in that
// line; Close leaves the line as it was.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class Frame;
}

namespace stock {

class FmirlW3 : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlW3(QWidget *parent = nullptr);

    QLabel *lblTitre, *lblRng, *lblFormName;
    QLineEdit *txtRng;
    QPushButton *btnValider, *btnFermer;
    frame::Frame *frame = nullptr;

private:
    void btnValider_Click();
};

} // namespace stock
