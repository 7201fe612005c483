/*
 * Builds and checks addresses of the update site and reads small files from it, holding the caller
 * in a nested event loop until the answer ends. InetGetUpdate gives the address from UpdateFileUrl
 * to Inet::fetch, which sends it through HttpAccess, waits, and has checkReply judge the result
 * before the bytes are returned. While fetch waits, reply_ points to its transfer; cancel() clears
 * it, which is how fetch learns of the cancelling. Failures leave as core::Error with an ineterr
 * number.
 */
#include "data/update/inet.h"

#include "data/core/error.h"
#include "data/core/globals.h"

#include <QEventLoop>

#include <arpa/inet.h>
#include <netinet/in.h>

namespace update {

namespace {

// A loopback address written out: 127.0.0.0/8, ::1, or ::ffff:127.x.x.x.
bool isLoopbackAddress(const QString &host)
{
    const QByteArray text = host.toLatin1();
    in_addr v4 = {};
    if (::inet_pton(AF_INET, text.constData(), &v4) == 1) return ntohl(v4.s_addr) >> 24 == 127;
    in6_addr v6 = {};
    if (::inet_pton(AF_INET6, text.constData(), &v6) != 1) return false;
    return IN6_IS_ADDR_LOOPBACK(&v6) || (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127);
}

} // namespace

QUrl UpdateFileUrl(const QString &fileName)
{
    return QUrl(core::UpdateSiteBase.trimmed() + QStringLiteral("update/") + fileName);
}

bool AddressAllowed(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("https")) return true;
    return AllowLoopbackHttp && scheme == QLatin1String("http") && isLoopbackAddress(url.host());
}

QUrl UpdatePageUrl(const QString &pathText)
{
    const QUrl base(core::UpdateSiteBase.trimmed());
    const QString path = pathText.trimmed();
    if (base.isEmpty() || path.contains(QLatin1String("..")) || path.contains(u'\\') || path.contains(u'@'))
        return {};
    const QUrl url(core::UpdateSiteBase.trimmed() + path);
    // A base without a final slash would let the text lengthen the host name, so host and port are
    // compared after joining.
    if (!AddressAllowed(url) || url.host() != base.host() || url.port() != base.port() ||
        !url.userInfo().isEmpty())
        return {};
    return url;
}

void checkReply(HttpReply *reply)
{
    const int error = reply->error();
    const int status = reply->statusCode();
    const QString address = reply->url().toDisplayString();
    if (error == net::OperationCanceled)
        throw core::Error(ineterr::Timeout, QStringLiteral("No answer in time from %1").arg(address));
    // Tested before the transfer error: Qt reports a 404 as an error too, and it must leave as
    // BadStatus, not Connect.
    if (status != 0 && status != 200)
        throw core::Error(ineterr::BadStatus, QStringLiteral("%1 answered %2").arg(address).arg(status));
    if (error != net::NoError)
        throw core::Error(ineterr::Connect,
                          QStringLiteral("Cannot reach %1: %2").arg(address, reply->errorString()));
    if (status != 200)
        throw core::Error(ineterr::BadStatus, QStringLiteral("%1 gave no valid answer").arg(address));
}

Inet::Inet(QObject *parent) : QObject(parent), access_(new HttpAccess(this)) {}

Inet::~Inet()
{
    cancel();
}

QByteArray Inet::fetch(const QUrl &url, qint64 maxBytes)
{
    if (!AddressAllowed(url))
        throw core::Error(ineterr::BadAddress,
                          QStringLiteral("Not an address to fetch from: %1").arg(url.toDisplayString()));
    cancel();
    HttpReply *reply = access_->get(url, InetTimeoutMs, UpdateRequestOptions);
    reply_ = reply;
    bool tooLarge = false;
    QEventLoop loop;
    // The loop is the context object, so the connection ends with the locals the lambda refers to.
    // Exactly maxBytes is still accepted.
    connect(reply, &HttpReply::downloadProgress, &loop, [&](qint64 received, qint64) {
        if (received > maxBytes) {
            tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &HttpReply::finished, &loop, &QEventLoop::quit);
    // A reply that is already finished, as when the network module cannot be loaded, needs no
    // waiting.
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    const bool cancelled = reply_.isNull();
    reply_.clear();
    // Deletion waits for the event loop, so the reply can still be read below.
    reply->deleteLater();
    // Asked before checkReply, which would take the abort() above for a timeout.
    if (tooLarge)
        throw core::Error(ineterr::TooLarge,
                          QStringLiteral("The answer of %1 is too long").arg(url.toDisplayString()));
    if (cancelled)
        throw core::Error(ineterr::Cancelled,
                          QStringLiteral("Transfer cancelled: %1").arg(url.toDisplayString()));
    checkReply(reply);
    return reply->readAll();
}

void Inet::cancel()
{
    HttpReply *reply = reply_.data();
    // Cleared before the abort, so that fetch finds it null once the loop ends.
    reply_.clear();
    if (reply && reply->isRunning()) reply->abort();
}

QString InetGetUpdate(Inet &inet, const QString &fileName)
{
    if (core::UpdateSiteBase.trimmed().isEmpty())
        throw core::Error(ineterr::NoSite, QStringLiteral("No update site is set"));
    return QString::fromUtf8(inet.fetch(UpdateFileUrl(fileName), InetMaxTextBytes));
}

} // namespace update
