/*
 * Answers HTTP requests on the loopback from a table of prepared replies. serve(), serveCut(),
 * stall() and hang() fill answers_ by path, a later entry replacing an earlier one; the handler
 * set up in the constructor looks the path up when a request arrives. All of it runs from Qt's
 * signals, so the test's event loop must be turning for a reply to go out.
 */
#include "support/local_site.h"

#include "data/update/inet.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace mirltest {

LocalSite::LocalSite() : server_(new QTcpServer(this))
{
    // Plain http on the loopback stands in for the update site's https.
    update::AllowLoopbackHttp = true;
    // No port is named, so the system picks a free one. It is kept in port_ because serverPort()
    // gives 0 once the server is closed, while base() must still name the same address.
    server_->listen(QHostAddress::LocalHost);
    port_ = server_->serverPort();
    connect(server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket *socket = server_->nextPendingConnection()) {
            // One per connection, since a request may arrive in several pieces; it is freed with
            // its socket.
            auto *buffer = new QByteArray;
            connect(socket, &QObject::destroyed, socket, [buffer] { delete buffer; });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] {
                buffer->append(socket->readAll());
                // The blank line ends the request's headers; until it has come, nothing is
                // answered.
                if (!buffer->contains("\r\n\r\n")) return;
                // "GET /a/b.txt HTTP/1.1" splits into three parts, and the second, without its
                // "/", gives the key "a/b.txt".
                const QList<QByteArray> request = buffer->left(buffer->indexOf("\r\n")).split(' ');
                buffer->clear();
                QString path = request.size() > 1 ? QString::fromUtf8(request.at(1)) : QString();
                if (path.startsWith(u'/')) path.remove(0, 1);
                // Recorded before the answer is chosen, so paths answered with 404 or left hanging
                // are listed as well.
                requests_.append(path);
                const auto it = answers_.constFind(path);
                Answer answer;
                if (it != answers_.cend())
                    answer = *it;
                else
                    answer = {QByteArrayLiteral("<html><body>Not Found</body></html>"), 404, false, -1};
                if (answer.hang) return;
                // A negative announced stands for the true length. With a body of 10 bytes and 100
                // announced, the client is told 100 and receives 10.
                QByteArray reply =
                    "HTTP/1.1 " + QByteArray::number(answer.status) +
                    (answer.status == 200 ? " OK" : " Error") + "\r\nContent-Length: " +
                    QByteArray::number(answer.announced < 0 ? answer.body.size() : answer.announced) +
                    "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n" + answer.body;
                socket->write(reply);
                // disconnectFromHost sends what is still waiting before it closes. Kept open
                // instead, a stalled reply leaves the client waiting for the rest.
                if (!answer.keepOpen) socket->disconnectFromHost();
            });
        }
    });
}

LocalSite::~LocalSite() = default;

QString LocalSite::base() const
{
    return QStringLiteral("http://127.0.0.1:%1/").arg(port_);
}

void LocalSite::serve(const QString &path, const QByteArray &body, int status)
{
    answers_.insert(path, {body, status, false, -1});
}

void LocalSite::serveCut(const QString &path, const QByteArray &body, qint64 announced)
{
    answers_.insert(path, {body, 200, false, announced});
}

void LocalSite::stall(const QString &path, const QByteArray &body, qint64 announced)
{
    answers_.insert(path, {body, 200, false, announced, true});
}

void LocalSite::hang(const QString &path)
{
    // Only the hang flag counts here: the handler returns before it uses the status or the body.
    answers_.insert(path, {{}, 200, true, -1});
}

void LocalSite::close()
{
    server_->close();
}

} // namespace mirltest
