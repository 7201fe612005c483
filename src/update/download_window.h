#pragma once
// FDwld02: the download window of a language file or a help file. The opener names the
// file in DownloadKind and LangDownloadFile or HelpDownloadFile; the user starts the
// download, and the file replaces the installed one once it arrived whole.

#include <QDialog>
#include <QPointer>

class QLabel;
class QNetworkAccessManager;
class QNetworkReply;
class QProgressBar;
class QPushButton;

namespace update {

class FDwld02 : public QDialog
{
    Q_OBJECT
public:
    explicit FDwld02(QWidget *parent = nullptr);
    ~FDwld02() override;

    QLabel *lblTitre = nullptr;
    QLabel *lblProgress = nullptr;
    QProgressBar *pgbTelech = nullptr;
    QPushButton *btnDownload = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnExit = nullptr;

    // The file this window fetches.
    QString fileName() const { return fileName_; }
    bool forLanguage() const { return language_; }

    void done(int result) override;

private:
    void startDownload();
    void cancelDownload();
    void progress(qint64 received, qint64 total);
    void finished();
    void failed(const QString &text);
    void notReplaced();

    QNetworkAccessManager *manager_;
    QPointer<QNetworkReply> reply_;
    QString fileName_;
    bool language_ = false;
};

} // namespace update
