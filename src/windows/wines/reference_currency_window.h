#pragma once
// FmirlK: asks, while a new data file is made, whether its reference currency (the one
// whose rate is 1) is the euro. The answer is left in the DevCod field of the currency
// record (db::Devise): "EUR" for the euro, "USD" for the other choice; closed without a
// choice, the field keeps what it held. The window keeps its place, size and zoom level from
// one opening to the next.

#include <QDialog>

class QLabel;
class QPushButton;

namespace frame {
class Frame;
}

namespace wines {

class FmirlK : public QDialog
{
    Q_OBJECT
public:
    // `dataFileName`: the name of the data file being made, shown in the caption.
    explicit FmirlK(const QString &dataFileName, QWidget *parent = nullptr);
    ~FmirlK() override;

    QLabel *lblDevRatt = nullptr;
    QPushButton *btnEuro = nullptr;
    QPushButton *btnAutre = nullptr;
    QLabel *lblFormName = nullptr;

private:
    void choose(const QString &code);

    frame::Frame *frame_ = nullptr;
};

} // namespace wines
