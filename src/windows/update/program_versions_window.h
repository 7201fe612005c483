#pragma once
// FmirlS: the earlier program versions. It lists the installed program and the versions
// that updates installed beside it, deletes the old version folders (the two newest, the
// running and the chosen one stay), and chooses a version for the program's next start,
// then starts the program again.

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace frame {
class Frame;
}

namespace update {

class FmirlS : public QDialog
{
    Q_OBJECT
public:
    explicit FmirlS(QWidget *parent = nullptr);

    QLabel *lblTitre = nullptr;
    QLabel *lblTVers = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblSelect = nullptr;
    QLabel *lblRetour = nullptr;
    QLabel *lblMessage = nullptr;
    QListWidget *lstVers = nullptr;
    QPushButton *btnVersAnt = nullptr;
    QPushButton *btnPurge = nullptr;
    QPushButton *btnExit = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    void done(int result) override;

private:
    void FillVersionList();
    void purge();
    void ReplaceExeInUse();
};

} // namespace update
