#pragma once
// Fmirl5A: the query builder. It reads as a sentence: the list of [kind of record] having
// [field] [operator] [value], then up to three more conditions on the same field, each
// joined to the one before by "and" or "or"; Validate lists the labels found.

#include "data/reports/query_builder.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace frame {
class Frame;
}

namespace reports {

class Fmirl5A : public QDialog
{
    Q_OBJECT
public:
    explicit Fmirl5A(QWidget *parent = nullptr);
    ~Fmirl5A() override;

    QLabel *lblTitre = nullptr;
    QLabel *lblTEnr = nullptr;
    QComboBox *cmbTEnr = nullptr;
    QLabel *lblWhere = nullptr;
    QComboBox *cmbComp = nullptr;
    std::array<QComboBox *, 4> cmbOper{};
    std::array<QComboBox *, 4> cmbVal{};
    std::array<QComboBox *, 3> cmbEtOu{};
    QListWidget *lstRes = nullptr;
    QPushButton *btnValider = nullptr;
    QPushButton *btnInitialiser = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    void cmbTEnr_Click();
    void cmbComp_Click();
    void cmbEtOu_Click(int i);
    void btnValider_Click();
    void btnInitialiser_Click();

private:
    void buildControls();
    void setTexts();
    void setTips();
    void clearRows(int first);
    void focusOn(QWidget *control, const QString &step);
};

} // namespace reports
