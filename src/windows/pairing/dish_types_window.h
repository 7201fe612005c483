#pragma once
// FAMV01: adds dish types. It lists the types that exist and stores each new label typed,
// refusing an empty one and one already listed in any letter case.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace frame {
class Frame;
}

namespace pairing {

class FAMV01 : public QDialog
{
    Q_OBJECT
public:
    explicit FAMV01(QWidget *parent = nullptr);

    QLabel *lblTitre, *lblTyp, *lblTypM, *lblFormName;
    QLineEdit *txtNTyp;
    QComboBox *cmbTypM;
    QPushButton *btnValider, *btnFermer;
    frame::Frame *frame = nullptr;

private:
    void btnValider_Click();
    void refuse(const char *key);
};

} // namespace pairing
