#pragma once
// FDwld01: the program update window. It shows the running version and the one the
// update site offers, or says that the running version is the latest.

#include <QDialog>

class QLabel;
class QPushButton;

namespace update {

class FDwld01 : public QDialog
{
    Q_OBJECT
public:
    explicit FDwld01(QWidget *parent = nullptr);

    QLabel *lblTVers = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblTNVers = nullptr;
    QLabel *lblNewVers = nullptr;
    QLabel *lblMinVers = nullptr;
    QPushButton *btnExit = nullptr;
};

} // namespace update
