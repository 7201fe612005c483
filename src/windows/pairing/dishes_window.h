#pragma once
// FAMV02: adds dishes under a dish type and opens the recipe of a dish. Choosing a type lists
// its dishes; choosing a dish enables Recipe; any other label enables Validate, which stores
// the new dish (refusing a label another dish has) and opens its recipe at once.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class Frame;
}

namespace pairing {

class FAMV02 : public QDialog
{
    Q_OBJECT
public:
    explicit FAMV02(QWidget *parent = nullptr);

    QLabel *lblTitre, *lblTypM, *lblMets, *lblNMets, *lblFormName;
    QComboBox *cmbTypM, *cmbMets;
    QLineEdit *txtNMet;
    QPushButton *btnRecette, *btnValider, *btnFermer;
    frame::Frame *frame = nullptr;

private:
    void cmbTypM_Click();
    void cmbMets_Click();
    void txtNMet_Change();
    void btnValider_Click();
    void btnRecette_Click();
    // Opens the recipe editor on the dish in the program-wide Met record.
    void openRecipe();
    void refuse(const QString &text);
};

} // namespace pairing
