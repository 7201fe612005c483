#pragma once
// FmirlO1: one purchase in words: how many containers of which wine, its appellation,
// colour and vintage, the amount paid and the price per container in the owner's currency,
// and the purchase date. It reads the purchase from the program-wide Entree record and
// the owner from the Client record, and changes nothing.

#include <QDialog>

class QLabel;
class QPushButton;

namespace frame {
class Frame;
}

namespace wines {

class FmirlO1 : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlO1(QWidget *parent = nullptr);

    QLabel *lblTDtAch = nullptr;
    QLabel *lblDtAch = nullptr;
    QLabel *lblDetail = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblFormName = nullptr;

private:
    QString detail() const;

    frame::Frame *frame_ = nullptr;
};

} // namespace wines
