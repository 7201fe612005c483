#pragma once
// The download windows of one file of the update site: FDwld02 for a language file or a
// help file (the opener names it in DownloadKind and LangDownloadFile or HelpDownloadFile),
// FDwld04 for a manual (ManualFile). The user starts the download, and the file replaces
// the one of the program folder once it arrived whole and of its kind.

#include "windows/update/download_session.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace frame {
class Frame;
}

namespace update {

// What one window fetches and how it names it.
struct FileRequest
{
    QString window; // the window's name and text section
    QString formCode;
    QString requestName; // names the procedures of the error reports
    QString startProc;
    QString startStep; // ErrStep at the start
    QString title;     // lblTitre
    QString fileName;  // as the opener gave it
    QString address;   // its name under "update/" of the site
    qint64 maxBytes = 0;
    QString target; // the file of the program folder it replaces
    FileKind kind = FileKind::HelpPage;
    bool nameAllowed = false;            // a bare name of the expected kind
    QString failedMessage;               // the replace failed
    QString cancelCaption;               // btnCancel's caption when the language file has none
    const char *downloadTip = "2562tip"; // btnDownload's tip key
    QString tipDefault;                  // each button's tip when the language file has none
    bool labelsForward = false;          // the title and progress hand the mouse on to the background
};

class FileDownloadWindow : public QDialog
{
    Q_OBJECT
public:
    FileDownloadWindow(FileRequest request, QWidget *parent);
    ~FileDownloadWindow() override;

    QLabel *lblTitre = nullptr;
    QLabel *imgDownload = nullptr;
    QLabel *lblProgress = nullptr;
    QProgressBar *pgbTelech = nullptr;
    QPushButton *btnDownload = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnExit = nullptr;
    QLabel *lblFormName = nullptr;
    frame::Frame *frame = nullptr;

    // The file this window fetches.
    QString fileName() const { return request_.fileName; }
    DownloadSession *session() const { return session_; }

    void done(int result) override;

protected:
    // After a download reached its end, whatever became of the file.
    virtual void afterFinish() {}

private:
    void startDownload();
    void finished(bool placed);
    void notReplaced();
    QString text(const char *key, const QString &defaultText = {}) const;

    FileRequest request_;
    DownloadSession *session_ = nullptr;
};

class FDwld02 : public FileDownloadWindow
{
    Q_OBJECT
public:
    explicit FDwld02(QWidget *parent = nullptr);
    bool forLanguage() const { return language_; }

protected:
    void afterFinish() override;

private:
    bool language_ = false;
};

// FDwld04: the manual named by ManualFile, with ManualTitle under the title.
class FDwld04 : public FileDownloadWindow
{
    Q_OBJECT
public:
    explicit FDwld04(QWidget *parent = nullptr);
};

} // namespace update
