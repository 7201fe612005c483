#pragma once
// FmirlR: the choice of what the movement history prints once lines are selected: the
// selected lines only (set at every opening) or every line. Its answer is PrintScope
// (data/stock/history_queries.h): 1 or 2 on Validate, 0 on Cancel; closed any other way it
// leaves the 0 its opener put there.

#include <QDialog>

class QLabel;
class QPushButton;

namespace frame {
class Frame;
}

namespace stock {

class FmirlR : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlR(QWidget *parent = nullptr);
    ~FmirlR() override;

    QLabel *lblTitre = nullptr;
    QLabel *lblImprim = nullptr;
    QLabel *imgImpr = nullptr;
    // The options' marks, drawn as pictures: set (a dot in the circle) or clear.
    QLabel *imgOptSel = nullptr;
    QLabel *lblOptSel = nullptr;
    QLabel *imgOptTou = nullptr;
    QLabel *lblOptTou = nullptr;
    QPushButton *btnValider = nullptr;
    QPushButton *btnAbandonner = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    bool selectedLinesSet() const { return selectedLines_; }
    void btnValider_Click();
    void btnAbandonner_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    // Sets the option of the selected lines, or of every line.
    void setOption(bool selectedLines);

    bool selectedLines_ = true;
};

} // namespace stock
