// The network module: the program's transfers over HTTP and HTTPS by Qt Network, which
// comes with the module when the program first goes on the network.

#include "data/update/http_module.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace {

// The program names the errors it tells apart by Qt's numbers.
constexpr bool sameError(net::Error ours, QNetworkReply::NetworkError qt)
{
    return int(ours) == int(qt);
}
// error() hands out Qt's number by a plain cast, so a difference between the two lists must stop
// the build.
static_assert(sameError(net::NoError, QNetworkReply::NoError) &&
              sameError(net::ConnectionRefused, QNetworkReply::ConnectionRefusedError) &&
              sameError(net::RemoteHostClosed, QNetworkReply::RemoteHostClosedError) &&
              sameError(net::HostNotFound, QNetworkReply::HostNotFoundError) &&
              sameError(net::Timeout, QNetworkReply::TimeoutError) &&
              sameError(net::OperationCanceled, QNetworkReply::OperationCanceledError) &&
              sameError(net::UnknownNetworkError, QNetworkReply::UnknownNetworkError));

// One transfer: Qt's signals go to the listener, and the getters read the reply directly. The
// listener is held by plain pointer, so it must outlive this object. Once the reply is gone, the
// getters return fixed values that describe a cancelled, finished transfer.
class QtReply final : public net::Reply
{
public:
    QtReply(QNetworkReply *reply, net::ReplyListener *listener) : reply_(reply)
    {
        QObject::connect(reply, &QNetworkReply::metaDataChanged, &context_,
                         [listener] { listener->headersArrived(); });
        QObject::connect(reply, &QNetworkReply::readyRead, &context_,
                         [listener] { listener->dataArrived(); });
        QObject::connect(
            reply, &QNetworkReply::downloadProgress, &context_,
            [listener](qint64 received, qint64 total) { listener->progressed(received, total); });
        QObject::connect(reply, &QNetworkReply::finished, &context_, [listener] { listener->ended(); });
    }
    ~QtReply() override
    {
        // The manager may have deleted the reply with itself.
        if (!reply_) return;
        // Comes before abort(), which emits finished and would otherwise call the listener from
        // inside this destructor.
        QObject::disconnect(reply_, nullptr, &context_, nullptr);
        if (reply_->isRunning()) reply_->abort();
        // Not deleted at once, because this destructor may run inside one of the reply's own
        // signals.
        reply_->deleteLater();
    }

    QUrl url() const override { return reply_ ? reply_->url() : QUrl(); }
    bool isRunning() const override { return reply_ && reply_->isRunning(); }
    // A lost reply counts as finished, so code waiting for the end does not wait forever.
    bool isFinished() const override { return !reply_ || reply_->isFinished(); }
    int statusCode() const override
    {
        // Before a status line has arrived the attribute is an invalid QVariant, which converts to
        // 0.
        return reply_ ? reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() : 0;
    }
    qint64 contentLength() const override
    {
        bool known = false;
        const qint64 length =
            reply_ ? reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known) : 0;
        // -1 means the length is not known: the header is missing or the reply is gone. A header
        // of 0 still gives 0.
        return known ? length : -1;
    }
    int error() const override { return reply_ ? int(reply_->error()) : int(net::OperationCanceled); }
    QString errorString() const override { return reply_ ? reply_->errorString() : QString(); }
    QByteArray read(qint64 maxBytes) override { return reply_ ? reply_->read(maxBytes) : QByteArray(); }
    QByteArray readAll() override { return reply_ ? reply_->readAll() : QByteArray(); }
    void abort() override
    {
        if (reply_) reply_->abort();
    }

private:
    QPointer<QNetworkReply> reply_;
    // The receiver of the reply's signals: deleting the transfer disconnects them.
    QObject context_;
};

// Transfers sent through one access share its manager. Deleting the access deletes the manager and
// the replies it still owns, which each QtReply notices through its QPointer.
class QtAccess final : public net::Access
{
public:
    net::Reply *send(net::Method method, const QUrl &url, int timeoutMs, int options,
                     net::ReplyListener *listener) override
    {
        QNetworkRequest request(url);
        // Counts the time without any bytes moving, not the whole transfer, so a slow but steady
        // download goes on; 0 sets no limit.
        request.setTransferTimeout(timeoutMs);
        // The options are bits and can be combined. With this one a redirect such as 302 reaches
        // the caller as the status code instead of being followed.
        if (options & net::NoRedirect)
            request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                                 QNetworkRequest::ManualRedirectPolicy);
        if (options & net::AlwaysNetwork)
            request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        QNetworkReply *reply = method == net::Method::Head ? manager_.head(request) : manager_.get(request);
        // Kept nowhere here, so the caller owns the transfer and must delete it.
        return new QtReply(reply, listener);
    }

private:
    QNetworkAccessManager manager_;
};

class QtNetwork final : public net::Network
{
public:
    net::Access *newAccess() override { return new QtAccess; }
};

} // namespace

// C linkage and default visibility keep the exported name plain, so it can be looked up once the
// module is loaded.
extern "C" __attribute__((visibility("default"))) net::Network *mirlnet_network()
{
    // Built at the first call and shared by later ones; the module owns it, so callers must not
    // delete it.
    static QtNetwork network;
    return &network;
}
