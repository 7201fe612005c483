#pragma once
// The download of one file of the update site by a window, with its progress shown: the
// connectivity test, the four states, the bar, the kilobytes and the percentage in the
// title. A file is written to a private work file and put in place by one rename only once
// it arrived whole and of the expected kind; an interrupted or refused one is deleted.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>

class QLabel;
class QProgressBar;
class QTemporaryFile;
class QWidget;

namespace update {

class HttpAccess;
class HttpReply;

// How long a transfer may go without receiving anything before it fails, in milliseconds.
inline int DownloadIdleMs = 60000;

// What a downloaded file must be.
enum class FileKind {
    Archive,  // a zip archive
    Language, // a language file
    HelpPage, // an HTML page
    Pdf,
    Docx,
    Doc,
};
// True when the first bytes of a file show the kind.
bool HasKind(FileKind kind, const QByteArray &head);

// Amounts as the progress text shows them: "Reçu 12.50 Kb de 100.00 Kb".
QString ProgressKbText(const QString &receivedWord, const QString &ofWord, qint64 received, qint64 total);
// received / total in percent, halves rounded to the even number.
qint32 PercentDone(qint64 received, qint64 total);

class DownloadSession : public QObject
{
    Q_OBJECT
public:
    // The texts and names that differ from one window to another.
    struct Setup
    {
        QString section;     // the window's text section and object name
        QString requestName; // "httpHelp", "httpLang", "httpMaj", "httpManF": names the procedures
        QString startProc;   // the start routine's name ("DownloadCHM", "btnDownload_Click")
        QString interruptedKey = QStringLiteral("2254mes");  // caption of the interrupted state
        QString headingKey = QStringLiteral("0562mes");      // heading of the interruption messages
        QString closeHeadingKey = QStringLiteral("0562mes"); // heading of the message on closing
        QString probeHeading; // heading of the probe's message; "0562mes" when empty
    };

    DownloadSession(QWidget *window, QProgressBar *bar, QLabel *progress, Setup setup);
    ~DownloadSession() override;

    // The connectivity test: a GET of the site's root, any answer counts. Shows why when
    // the site does not answer. Sets and returns core::InternetOn.
    bool CheckInternet();

    // "FormLoad", "NewVersion", "DownLoadOnStart" or "DownLoadInterrupted"; any other text
    // changes nothing. The window's own effects follow through stateChanged.
    void SetDownloadState(const QString &state);
    void ShowProgressKb(qint64 received, qint64 total);

    // Fetches "update/" + fileName into `destination` of the program folder, for at most
    // maxBytes of the kind. Returns false when the request could not be sent (reported).
    bool start(const QString &fileName, const QString &destination, FileKind kind, qint64 maxBytes);
    // The user stops the download: acts only while receiving.
    void cancel();
    // The window closes: a download under way is interrupted with its messages; a request
    // that has not answered yet is dropped without a word.
    void windowClosing();

    bool downloading() const { return downloading_; }
    bool requested() const { return !reply_.isNull(); }
    qint64 received() const { return received_; }
    qint64 total() const { return total_; }

Q_SIGNALS:
    void stateChanged(const QString &state);
    // The transfer ended: `placed` when the file is in place, else it was refused (wrong
    // kind or length, cannot be placed) and the file in place was kept.
    void finished(bool placed);
    // The request failed (transport error, not 200): the window may start again.
    void failed();

private:
    QString text(const QString &key, const QString &defaultText = {}) const;
    void responseStart();
    void dataAvailable();
    void responseFinished();
    void requestError(int number, const QString &description);
    void reportError(const QString &proc, const QString &step);
    void interrupt();
    void release();
    void dropStaged();

    QWidget *window_;
    QProgressBar *bar_;
    QLabel *progress_;
    Setup setup_;
    HttpAccess *access_;
    QPointer<HttpReply> reply_;
    std::unique_ptr<QTemporaryFile> staged_;
    QString destination_;
    FileKind kind_ = FileKind::Archive;
    qint64 maxBytes_ = 0;
    qint64 total_ = 0; // -1 when the answer gave no length
    qint64 received_ = 0;
    QByteArray head_;
    bool downloading_ = false;
    bool started_ = false;
};

} // namespace update
