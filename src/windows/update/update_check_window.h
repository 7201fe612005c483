#pragma once
// FDwldA1: the update check. A second after it opens it reads the version the update site
// offers and says whether it is newer than the running one, with links to the full program
// archive, to the download and installation of the update (then the offer of a newer
// language file) and to the page that describes the update.

#include <QDialog>

class QLabel;
class QPushButton;
class QTimer;

namespace frame {
class Frame;
}

namespace update {

class Inet;

class FDwldA1 : public QDialog
{
    Q_OBJECT
public:
    explicit FDwldA1(QWidget *parent = nullptr);

    QLabel *lblTitre = nullptr;
    QLabel *lblTVers = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblTNVers = nullptr;
    QLabel *lblNewVers = nullptr;
    QLabel *lblMess = nullptr;
    QLabel *lblTelDVers = nullptr;
    QLabel *lblTelInstDVers = nullptr;
    QLabel *lblDetMaj = nullptr;
    QPushButton *btnFermer = nullptr;
    QLabel *lblFormName = nullptr;
    QTimer *Timer1 = nullptr;
    frame::Frame *frame = nullptr;

    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void check();
    void installUpdate();
    void offerLanguageFile();

    Inet *Inet1 = nullptr;
    QString archiveAddress_;
};

} // namespace update
