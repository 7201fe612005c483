#pragma once
// FmirlCG: lists the data and settings backups of the two backup folders, newest first,
// and moves the ticked ones to the trash; the two newest of each list can never be ticked.

#include <QDialog>

class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace frame {
class Frame;
}

namespace backup {

class FmirlCG : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlCG(QWidget *parent = nullptr);

    QLabel *lblTitre = nullptr;
    QLabel *lblData = nullptr;
    QLabel *lblDirMbk = nullptr;
    QPushButton *btnParcMBK = nullptr;
    QListWidget *lstMbk = nullptr;
    QPushButton *btnSelDT = nullptr;
    QPushButton *btnDSelDT = nullptr;
    QLabel *lblParam = nullptr;
    QLabel *lblDirPrm = nullptr;
    QPushButton *btnParcPRM = nullptr;
    QListWidget *lstPrm = nullptr;
    QPushButton *btnSelPT = nullptr;
    QPushButton *btnDSelPT = nullptr;
    QPushButton *btnPurge = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblFormName = nullptr;

    // The folders of the two lists, ending with "/".
    QString MbkFolder;
    QString PrmFolder;

private:
    void setTips();
    void LoadList(bool data);
    void LoadLists();
    void tickGuard(QListWidgetItem *item);
    void selectAll(bool data, bool on);
    void chooseFolder(bool data);
    void btnPurge_Click();

    frame::Frame *frame_ = nullptr;
    bool Filling = false;
};

} // namespace backup
