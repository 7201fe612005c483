#include "data/update/http.h"

#include "data/core/error.h"
#include "data/core/late_library.h"

namespace update {

namespace {

// Made at the first transfer, kept for the run.
net::Network &network()
{
    static core::LateLibrary module = core::LateLibrary::module(QStringLiteral("mirlnet"));
    static net::Network *const made = module.function<decltype(mirlnet_network)>("mirlnet_network")();
    return *made;
}

// The transfer that the network module could not make: finished, with the reason.
class NoTransfer final : public net::Reply
{
public:
    NoTransfer(const QUrl &url, const QString &why) : url_(url), why_(why) {}
    QUrl url() const override { return url_; }
    bool isRunning() const override { return false; }
    bool isFinished() const override { return true; }
    int statusCode() const override { return 0; }
    qint64 contentLength() const override { return -1; }
    int error() const override { return net::UnknownNetworkError; }
    QString errorString() const override { return why_; }
    QByteArray read(qint64) override { return {}; }
    QByteArray readAll() override { return {}; }
    void abort() override {}

private:
    QUrl url_;
    QString why_;
};

} // namespace

HttpReply::HttpReply(QObject *parent) : QObject(parent) {}

HttpReply::~HttpReply() = default;

HttpAccess::HttpAccess(QObject *parent) : QObject(parent) {}

HttpAccess::~HttpAccess()
{
    // The transfers go before the connections they use.
    qDeleteAll(findChildren<HttpReply *>(Qt::FindDirectChildrenOnly));
}

HttpReply *HttpAccess::get(const QUrl &url, int timeoutMs, int options)
{
    return send(net::Method::Get, url, timeoutMs, options);
}

HttpReply *HttpAccess::head(const QUrl &url, int timeoutMs, int options)
{
    return send(net::Method::Head, url, timeoutMs, options);
}

HttpReply *HttpAccess::send(net::Method method, const QUrl &url, int timeoutMs, int options)
{
    auto *reply = new HttpReply(this);
    try {
        if (!access_) access_.reset(network().newAccess());
        reply->reply_.reset(access_->send(method, url, timeoutMs, options, reply));
    } catch (const core::Error &e) {
        reply->reply_ = std::make_unique<NoTransfer>(url, e.description());
        // Told as a transfer's end is: once the caller had the reply.
        QMetaObject::invokeMethod(reply, &HttpReply::finished, Qt::QueuedConnection);
    }
    return reply;
}

} // namespace update
