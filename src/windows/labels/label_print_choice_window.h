#pragma once
// Fmirl51: the print choice of the neck-label window. The user chooses the collars or the
// label sheets of the ticked rows, or a number of pages (1 to 10) of blank collars or of
// blank label sheets, or nothing; the choice is left in labels::PrintChoice with the page
// count in BlankCollarPages or BlankLabelPages. Each opening starts on the choice "0".

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace frame {
class Frame;
}

namespace labels {

class Fmirl51 : public QDialog
{
    Q_OBJECT
public:
    explicit Fmirl51(QWidget *parent = nullptr);
    ~Fmirl51() override;

    QLabel *lblTitre = nullptr;
    QLabel *imgCol1 = nullptr;
    // Shows the pictures of imgCol3 and imgCol4 in turn; those two are never shown.
    QLabel *imgCol2 = nullptr;
    QLabel *imgCol3 = nullptr;
    QLabel *imgCol4 = nullptr;
    QPushButton *btnImpNL = nullptr;
    QPushButton *btnImpPE = nullptr;
    QPushButton *btnImpPVNL = nullptr;
    QPushButton *btnImpPVWL = nullptr;
    QPushButton *btnAbandonner = nullptr;
    QLineEdit *txtNbPVNL = nullptr;
    QPushButton *btnPVNLM = nullptr;
    QPushButton *btnPVNLP = nullptr;
    QLabel *lblPCol = nullptr;
    QLineEdit *txtNbPVWL = nullptr;
    QPushButton *btnPVWLM = nullptr;
    QPushButton *btnPVWLP = nullptr;
    QLabel *lblPEti = nullptr;
    QLabel *lblFormName = nullptr;
    QTimer *Timer1 = nullptr;
    frame::Frame *frame = nullptr;

    // The page count a box holds: the number its text starts with ("." as decimal point, 0
    // without one), rounded halves to even, at most 10.
    static qint32 pageCount(const QLineEdit *box);

private:
    void buildControls();
    void setTexts();
    void setTips();
    // Puts "1" in place of a text that is no number or starts with 0, "10" in place of a
    // number above 10, and names pages after the number.
    void pageCountChanged(QLineEdit *box, QLabel *after);
    // "-" and "+": one page less above 1, one more below 10.
    void step(QLineEdit *box, qint32 by);
    void choose(const char *choice);
    void Timer1_Timer();
};

} // namespace labels
