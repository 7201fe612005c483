#pragma once
// FSelTSr: the exit-type picker. The user chooses an exit type and whether its exits are
// grouped with subtotals; Validate sets the report of the exits of that type and opens the
// date-range window, which shows the stock list. The picker stays open underneath and is
// cleared for a new choice each time it becomes active again.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace frame {
class Frame;
}

namespace stock {

class FSelTSr : public QDialog
{
    Q_OBJECT
public:
    explicit FSelTSr(QWidget *parent = nullptr);
    ~FSelTSr() override;

    QLabel *lblTitre = nullptr;
    QLabel *lblTSr = nullptr;
    QComboBox *cmbTSr = nullptr;
    QLabel *lblAgreg = nullptr;
    QLabel *imgAgreg = nullptr;
    // The four tick pictures, never shown: the option's state is the one imgAgreg shows.
    QLabel *imgCheck = nullptr;
    QLabel *imgUCheck = nullptr;
    QLabel *imgCheckD = nullptr;
    QLabel *imgUCheckD = nullptr;
    QPushButton *btnValider = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    // True while the option shows the ticked picture (enabled).
    bool aggregated() const;

    void cmbTSr_Click();
    void btnValider_Click();

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void setTexts();
    void setTips();
    void Form_Activate();
    void lblAgreg_MouseDown();
    void showTick(const QLabel *picture);
    void formUnload();
};

} // namespace stock
