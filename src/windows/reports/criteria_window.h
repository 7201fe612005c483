#pragma once
// Fmirl6: the criteria of a report by criteria. The user takes the criteria one at a time,
// each with all its values or one, into a selection whose order is the report's sort
// order; Validate builds the report and shows it in the stock list, then empties the
// selection for another report. Each line carries its criterion's code; the heading it
// shows is only a caption.

#include "data/reports/report_selection.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace frame {
class Frame;
}

namespace reports {

class Fmirl6 : public QDialog
{
    Q_OBJECT
public:
    explicit Fmirl6(QWidget *parent = nullptr);
    ~Fmirl6() override;

    QLabel *lblTitre = nullptr;
    QListWidget *lstCrit = nullptr;
    QLabel *imgOptTou = nullptr;
    QLabel *lblOptTou = nullptr;
    QLabel *imgOptVal = nullptr;
    QLabel *lblOptVal = nullptr;
    QLabel *imgDetail = nullptr;
    QListWidget *lstDetail = nullptr;
    QListWidget *lstSel = nullptr;
    QPushButton *btnValSel = nullptr;
    QPushButton *btnReinit = nullptr;
    QPushButton *btnValider = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblFormName = nullptr;
    // The chosen and the not chosen option marks, never shown.
    QLabel *imgTOpt = nullptr;
    QLabel *imgFOpt = nullptr;
    frame::Frame *frame = nullptr;

    // True while the one-value option is chosen.
    bool oneValue() const;

    void lstCrit_Click();
    void optTou_Click();
    void optVal_Click();
    void lstDetail_Click();
    void btnValSel_Click();
    void lstSel_DblClick();
    void moveLine(int step);
    void btnReinit_Click();
    void btnValider_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void setTexts();
    void setTips();
    void resetCriteria();
    void showOption(bool one);
    void setChosenValue(Criterion criterion, qint32 id, const QString &stored);
    bool inSelection(Criterion criterion) const;
    void syncSlots();

    Criterion inHand_ = Criterion::None; // the criterion whose heading CritHead holds
    QString critHead_;
};

// The heading of a criterion's label: cut or filled with blanks to 14 characters, then ": ".
QString criterionHeading(const QString &label);

} // namespace reports
