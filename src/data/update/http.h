#pragma once
// Transfers over HTTP and HTTPS by the network module, loaded at the first transfer: the
// program's start never loads Qt Network. An HttpAccess stands where a network access
// manager would (its transfers share their connections and stop when it goes), an HttpReply
// where its reply would, with the same signals.

#include "data/update/http_module.h"

#include <QObject>

#include <memory>

namespace update {

class HttpReply : public QObject, private net::ReplyListener
{
    Q_OBJECT
public:
    ~HttpReply() override;

    QUrl url() const { return reply_->url(); }
    bool isRunning() const { return reply_->isRunning(); }
    bool isFinished() const { return reply_->isFinished(); }
    // The answer's HTTP status; 0 while none came.
    int statusCode() const { return reply_->statusCode(); }
    // The length the answer announced; -1 when it gave none.
    qint64 contentLength() const { return reply_->contentLength(); }
    // A net::Error, or another error number of Qt Network's replies.
    int error() const { return reply_->error(); }
    QString errorString() const { return reply_->errorString(); }
    QByteArray read(qint64 maxBytes) { return reply_->read(maxBytes); }
    QByteArray readAll() { return reply_->readAll(); }
    void abort() { reply_->abort(); }

Q_SIGNALS:
    void metaDataChanged();
    void readyRead();
    void downloadProgress(qint64 received, qint64 total);
    void finished();

private:
    friend class HttpAccess;
    explicit HttpReply(QObject *parent);
    void headersArrived() override { Q_EMIT metaDataChanged(); }
    void dataArrived() override { Q_EMIT readyRead(); }
    void progressed(qint64 received, qint64 total) override { Q_EMIT downloadProgress(received, total); }
    void ended() override { Q_EMIT finished(); }

    std::unique_ptr<net::Reply> reply_;
};

class HttpAccess : public QObject
{
public:
    explicit HttpAccess(QObject *parent = nullptr);
    ~HttpAccess() override;

    // Sends the request; the reply is a child of this object. `options` or's net::Option
    // values; the transfer fails once `timeoutMs` pass without receiving anything. When the
    // network module cannot be loaded, the transfer fails at once, its error text saying why.
    HttpReply *get(const QUrl &url, int timeoutMs, int options);
    HttpReply *head(const QUrl &url, int timeoutMs, int options);

private:
    HttpReply *send(net::Method method, const QUrl &url, int timeoutMs, int options);

    // Made at the first transfer: most owners never send one.
    std::unique_ptr<net::Access> access_;
};

} // namespace update
