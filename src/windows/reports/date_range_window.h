#pragma once
// Fmirl8: the period of a movement report. It proposes the owner's first entry (or exit)
// and today, checks each date once its tenth character is typed and when its box is left,
// and Validate, once both dates pass, opens the stock list or, for a report by criteria,
// the criteria window; it stays open underneath for another report until it is closed.

#include <QDate>
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class Frame;
}

namespace reports {

class Fmirl8 : public QDialog
{
    Q_OBJECT
public:
    explicit Fmirl8(QWidget *parent = nullptr);
    ~Fmirl8() override;

    QLabel *lblTitre = nullptr;
    QLabel *lblDtDu = nullptr;
    QLineEdit *txtDtDu = nullptr;
    QLabel *lblFmtDtDu = nullptr;
    QLabel *lblDtAu = nullptr;
    QLineEdit *txtDtAu = nullptr;
    QLabel *lblFmtDtAu = nullptr;
    QPushButton *btnValider = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    // The period's first and last day as the boxes last gave them.
    QDate DateFrom;
    QDate DateTo;

    // The checks of the two boxes: true when the date was refused (its message shown, the
    // box's text selected and the focus put in it); false for an empty box or a date that
    // passes.
    bool Ctrl_Date_txtDtDu();
    bool Ctrl_Date_txtDtAu();
    void btnValider_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void setTexts();
    void setTips();
    void proposeDates();
    bool checkBox(QLineEdit *box, QDate &kept, const QString &step);
    void boxChanged(QLineEdit *box);
    QString dateText(const QDate &date) const;

    bool fillingDates_ = false;
    bool busy_[2] = {false, false};
};

} // namespace reports
