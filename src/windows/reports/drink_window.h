#pragma once
// FmirlA: the wines to drink. The user chooses which stock lines the stock list shows by
// their drinking window (now, before a month, at their peak ...) and whether its prices are
// unit prices or line values; Validate hands the choice to the stock list and opens it.
// Each time the window comes back to the front it offers its default choice again.

#include "data/reports/drink_choice.h"

#include <QDialog>

#include <array>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class Frame;
}

namespace reports {

class FmirlA : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlA(QWidget *parent = nullptr);
    ~FmirlA() override;

    QLabel *lblTitre = nullptr;
    QLabel *lblAppli = nullptr;
    QLabel *lblCopyright = nullptr;
    // The eight drinking-window options in the order they stand, images and labels.
    QLabel *imgNow = nullptr, *lblNow = nullptr;
    QLabel *imgAvant = nullptr, *lblAvant = nullptr;
    QLabel *imgApogee = nullptr, *lblApogee = nullptr;
    QLabel *imgApoNP = nullptr, *lblApoNP = nullptr;
    QLabel *imgDtNP = nullptr, *lblDtNP = nullptr;
    QLabel *imgDtDep = nullptr, *lblDtDep = nullptr;
    QLabel *imgGrDep = nullptr, *lblGrDep = nullptr;
    QLabel *imgTropJeunes = nullptr, *lblTropJeunes = nullptr;
    QLineEdit *txtDtAvt = nullptr;
    QLabel *imgPrix = nullptr;
    QLabel *lblPrix = nullptr;
    QLabel *imgPUA = nullptr, *lblPUA = nullptr;
    QLabel *imgVal = nullptr, *lblVal = nullptr;
    QPushButton *btnValider = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblFormName = nullptr;
    QLabel *imgTOpt = nullptr;
    QLabel *imgFOpt = nullptr;
    frame::Frame *frame = nullptr;

    // The day Validate takes as today (tests set another).
    std::function<QDate()> today = [] { return QDate::currentDate(); };

    void chooseOption(DrinkOption option);
    void choosePrice(bool value);
    void btnValider_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void setTexts();
    void setTips();
    void defaultChoice();
    void ClearDtAvt();

    struct Option
    {
        DrinkOption option;
        QLabel *image;
        QLabel *label;
    };
    std::array<Option, 8> options_{};
};

} // namespace reports
