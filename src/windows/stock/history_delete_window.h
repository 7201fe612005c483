#pragma once
// Fmirl31: the deletion of one past entry or exit of the current owner. The eight cascading
// lists narrow the choice down to one movement of a wine, colour, container and vintage;
// a chosen movement is checked against its stock line, and Validate deletes it with the
// stock line corrected in the same transaction, then brings the window back to its first
// state for another deletion.

#include "windows/stock/movement_choice.h"

class QLabel;
class QPushButton;

namespace frame {
class Frame;
}

namespace stock {

class Fmirl31 : public MovementChoice
{
    Q_OBJECT
public:
    explicit Fmirl31(QWidget *parent = nullptr);
    ~Fmirl31() override;

    QLabel *lblTitre = nullptr;
    QPushButton *btnValider = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    void btnValider_Click();

private:
    void buildControls();
    void setTips();
    void Form_Load();

    void choiceChanged() override;
    void resetOwnFields() override;
    void cmbMvt_Click() override;
    // A message under the window's own heading.
    void tell(const char *textKey);
};

} // namespace stock
