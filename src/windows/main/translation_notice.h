#pragma once
// Fmirl11: the notice that the language file in use was translated by machine, shown once
// per start until the user ticks its box (setting MLang).

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;

namespace frame {
class Frame;
}

namespace core {

class Fmirl11 : public QDialog
{
    Q_OBJECT
public:
    explicit Fmirl11(QWidget *parent = nullptr);

    frame::Frame *frame = nullptr;
    QLabel *lblTitre = nullptr;
    QLabel *lblTraAut = nullptr;
    QLabel *lblChkRap = nullptr;
    QLabel *imgChkRap = nullptr;
    QLabel *imgIco = nullptr;
    QLabel *lblFormName = nullptr;
    QPushButton *btnFermer = nullptr;
    // The pictures of the ticked and of the empty box.
    QPixmap Check;
    QPixmap UCheck;

    bool ticked() const;
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void toggle();
};

} // namespace core
