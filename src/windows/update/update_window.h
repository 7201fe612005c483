#pragma once
// FDwld01: the program update window. It shows the running version and the one the
// update site offers; Download fetches the publisher's signed manifest and then the update
// archive, installs the new version beside the running one and starts the program again.

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace frame {
class Frame;
}

namespace update {

class DownloadSession;

class FDwld01 : public QDialog
{
    Q_OBJECT
public:
    explicit FDwld01(QWidget *parent = nullptr);

    QLabel *lblTVers = nullptr;
    QLabel *lblVersion = nullptr;
    QLabel *lblTNVers = nullptr;
    QLabel *lblNewVers = nullptr;
    QLabel *lblFeatures = nullptr;
    QLabel *lblMinVers = nullptr;
    QLabel *lblMessage = nullptr;
    QLabel *imgLogo = nullptr;
    QLabel *imgDownload = nullptr;
    QLabel *lblProgress = nullptr;
    QProgressBar *pgbTelech = nullptr;
    QPushButton *btnDownload = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnExit = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    DownloadSession *session() const { return session_; }
    void done(int result) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startDownload();
    void install(bool placed);
    void refused(const QString &why);

    DownloadSession *session_ = nullptr;
    QByteArray manifestText_;
    QByteArray signature_;
};

} // namespace update
