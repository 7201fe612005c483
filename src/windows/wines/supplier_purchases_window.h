#pragma once
// FmirlO: one supplier, with the purchases that the current owner made from it, newest
// first, and their totals; a click on a purchase opens its detail (FmirlO1). Opened with
// core::PickSol holding a supplier's id, it shows that supplier at once; with 0 the user
// chooses the supplier in a list.

#include "data/wines/supplier_purchases.h"

#include <QDialog>
#include <QTimer>

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace frame {
class Frame;
}

namespace wines {

class FmirlO : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlO(QWidget *parent = nullptr);

    QLabel *lblTitre = nullptr;
    QLabel *lblTFou = nullptr;
    QComboBox *cmbFou = nullptr;
    QLabel *lblFou = nullptr;
    QLabel *lblTTyp = nullptr;
    QLabel *lblTyp = nullptr;
    QLabel *lblTAdr = nullptr;
    QLabel *lblAdr = nullptr;
    QLabel *lblTCpV = nullptr;
    QLabel *lblCPo = nullptr;
    QLabel *lblVil = nullptr;
    QLabel *lblTTelFax = nullptr;
    QLabel *lblTel = nullptr;
    QLabel *lblFax = nullptr;
    QLabel *lblTObs = nullptr;
    QLabel *lblObs = nullptr;
    QTreeWidget *lvwDet = nullptr;
    QLabel *lblTTot = nullptr;
    QLabel *lblTotBout = nullptr;
    QLabel *lblTotMnt = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblFormName = nullptr;
    // The deferred rebuild of the list after a sizing.
    QTimer Timer1;

    void cmbFou_Click(int index);
    void lvwDet_Click();
    void ImpLV1Ent();
    void AffLV1Ent();
    // The purchases the list shows, in its order.
    const QVector<Purchase> &purchases() const { return purchases_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setTexts();
    void setTips();
    void showSupplier();
    void rqEntFou();
    bool supplierShown() const;

    frame::Frame *frame_ = nullptr;
    bool preselected_ = false;
    QVector<Purchase> purchases_;
};

} // namespace wines
