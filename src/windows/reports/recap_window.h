#pragma once
// Fmirl50: the recap of the stock list. It shows the bottles and the two amounts of the
// list's lines by colour, by vintage and by appellation, the totals in the owner's
// currency and the lines without a price; the vintages can be listed either way round,
// and the recap printed as shown.

#include "data/stock/stock_list_state.h"

#include <QDialog>
#include <QVector>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace frame {
class Frame;
}

namespace reports {

class Fmirl50 : public QDialog
{
    Q_OBJECT
public:
    explicit Fmirl50(QWidget *parent = nullptr);
    ~Fmirl50() override;

    QLabel *lblTitre = nullptr;
    QLabel *lblCpte = nullptr;
    QGroupBox *frmCou = nullptr;
    QGroupBox *frmMil = nullptr;
    QGroupBox *frmApp = nullptr;
    QListWidget *lstCou = nullptr;
    QListWidget *lstMil = nullptr;
    QListWidget *lstApp = nullptr;
    QLabel *lblQteCou = nullptr, *lblAchCou = nullptr, *lblVteCou = nullptr;
    QLabel *lblQteMil = nullptr, *lblAchMil = nullptr, *lblVteMil = nullptr;
    QLabel *lblQteApp = nullptr, *lblAchApp = nullptr, *lblVteApp = nullptr;
    QLabel *lblTTri = nullptr;
    QLabel *lblTriA = nullptr;
    QLabel *lblTriD = nullptr;
    QLabel *lblZero = nullptr;
    QPushButton *btnImprimer = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    // Lists the vintages the other way round.
    void toggleVintageOrder();
    void btnImprimer_Click();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void buildControls();
    void setTexts();
    void fillList(QListWidget *list, QVector<stock::RecapRow> &shown, const QVector<stock::RecapRow> &rows,
                  int width);

    bool descending_ = true; // the next listing of the vintages
    // The rows each list shows, in its order, labels as shown.
    QVector<stock::RecapRow> cou_, mil_, app_;
};

} // namespace reports
