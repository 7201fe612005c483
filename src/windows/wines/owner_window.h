#pragma once
// FmirlG: the owner accounts of the data file. Lists the owners, creates one, rewrites the
// one chosen (a new currency for the current owner converts its prices), and makes the
// chosen owner the current one. Whatever way it closes, every table is opened again for
// the current owner.

#include "data/wines/owner_save.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class Frame;
}

namespace wines {

class FmirlG : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlG(QWidget *parent = nullptr);
    ~FmirlG() override;

    frame::Frame *frame = nullptr;
    QLabel *lblCompte = nullptr;
    QLabel *lblProprio = nullptr;
    QComboBox *cmbCli = nullptr;
    QLabel *lblNom = nullptr;
    QLineEdit *txtNom = nullptr;
    QLabel *lblPrenom = nullptr;
    QLineEdit *txtPrenom = nullptr;
    QLabel *lblAdresse = nullptr;
    QLineEdit *txtAdresse = nullptr;
    QLabel *lblTDev = nullptr;
    QLabel *lblDev = nullptr;
    QLabel *lblNDev = nullptr;
    // The currencies by label; each item carries its currency's id, code, rate and decimals.
    QComboBox *cmbNDev = nullptr;
    QPushButton *btnRajDev = nullptr;
    QPushButton *btnInit = nullptr;
    QPushButton *btnCreCli = nullptr;
    QPushButton *btnValider = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblFormName = nullptr;

    // The item data roles of cmbNDev.
    enum CurrencyRole { DevIdRole = Qt::UserRole, CodeRole, RateRole, DecimalsRole };

    void FillCurrencyLists();
    void ResetOwnerForm();
    void cmbCli_Click();
    void cmbNDev_Click();
    void btnCreCli_Click();
    void btnValider_Click();
    void btnRajDev_Click();
    void txtNom_Change();
    // txtPrenom and txtAdresse.
    void otherField_Change();

protected:
    void done(int result) override;

private:
    void setTexts();
    void setTips();
    // Modify mode: btnCreCli shows the modify caption.
    bool modifyMode() const;
    // The new currency chosen, when one is.
    std::optional<CurrencyLine> chosenCurrency() const;
    void showMessage(const char *heading, const char *text, qint32 style, QWidget *focus);
    // Writes the owner; false when the save failed (reported).
    bool save(const OwnerDraft &draft, const std::optional<PriceConversion> &conversion,
              db::ClientRow &stored);
    // After a creation or a modification: the current owner chosen again and validated.
    void closingSteps(const db::ClientRow &stored, qint32 chosenDevId);

    // The owner shown: the one chosen in cmbCli, none (id 0) in create mode.
    OwnerLine shown_;
    bool closed_ = false;
};

} // namespace wines
