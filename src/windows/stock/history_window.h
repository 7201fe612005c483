#pragma once
// Fmirl40: the movement history of one wine of the current owner. Six cascading lists
// (country, region, appellation, wine, colour, vintage, or every vintage at once) choose
// the wine, and the list shows its entries and exits by vintage and container in date
// order, with a balance at the end of each month the group goes on and at the end of each
// group. The history prints, whole or its selected lines, and opens the cellar-book sheet
// of the stock line of one vintage. Opened on a stock line (PickSol), the lists show its
// wine and are locked.

#include "data/stock/history_queries.h"

#include <QDialog>
#include <QVector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace frame {
class Frame;
}

namespace stock {

class Fmirl40 : public QDialog
{
    Q_OBJECT
public:
    explicit Fmirl40(QWidget *parent = nullptr);
    ~Fmirl40() override;

    QLabel *lblTitre = nullptr;
    QLabel *lblAppli = nullptr;
    QLabel *lblTCpte = nullptr;
    QLabel *lblCpte = nullptr;
    QComboBox *cmbPays = nullptr;
    QComboBox *cmbTer = nullptr;
    QComboBox *cmbApp = nullptr;
    QComboBox *cmbCru = nullptr;
    QComboBox *cmbCou = nullptr;
    QComboBox *cmbMil = nullptr;
    QLabel *lblPays = nullptr;
    QLabel *lblTer = nullptr;
    QLabel *lblApp = nullptr;
    QLabel *lblCru = nullptr;
    QLabel *lblCou = nullptr;
    QLabel *lblMil = nullptr;
    // The history, in the fixed-pitch font; several lines may be selected.
    QListWidget *lstHisto = nullptr;
    QLabel *lblImpr = nullptr;
    QPushButton *btnImprimer = nullptr;
    QPushButton *btnLivredeMirl = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    // The wine whose history is shown.
    const HistSel &selection() const { return sel_; }
    // What each line of lstHisto shows, at the same index.
    const QVector<HistoryLine> &lines() const { return lines_; }

    void FillHistoList();
    void UpdateBookButton();
    void btnImprimer_Click();
    void btnLivredeMirl_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void setTexts();
    void setTips();
    void Form_Load();
    void preselect(qint32 stockLine);

    void cmbPays_Click();
    void cmbTer_Click();
    void cmbApp_Click();
    void cmbCru_Click();
    void cmbCou_Click();
    void cmbMil_Click();
    // The list chosen by the program runs its handler as a user's choice does.
    void choose(QComboBox *list, int index);
    // Chooses the item of that id (item data) or, for `byText`, of that trimmed text.
    void chooseItem(QComboBox *list, const QString &value, bool byText);
    void chooseSingle(QComboBox *list);
    void clearLists(std::initializer_list<QComboBox *> lists);
    void focusUnlessLocked(QWidget *control);

    HistSel sel_;
    QVector<HistMovement> movements_;
    QVector<HistoryLine> lines_;
    bool locked_ = false;
};

} // namespace stock
