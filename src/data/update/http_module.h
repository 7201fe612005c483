#pragma once
// What the network module (libmirlnet, src/modules/net) offers the program: transfers over
// HTTP and HTTPS by Qt Network, loaded with the module at the first transfer so that a start
// never loads them. Abstract classes only: the module needs nothing of the program's code.

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace net {

// The error numbers of a transfer, those of Qt Network's replies.
enum Error : int {
    NoError = 0,
    ConnectionRefused = 1,
    RemoteHostClosed = 2,
    HostNotFound = 3,
    Timeout = 4,
    OperationCanceled = 5,
    UnknownNetworkError = 99,
};

// How a request goes, or'ed together.
enum Option : int {
    NoRedirect = 1,    // a redirection is the answer rather than followed
    AlwaysNetwork = 2, // no cache on the way may answer in the server's place
};

enum class Method { Get, Head };

// What a transfer tells as it goes, on the thread that sent it.
class ReplyListener
{
public:
    virtual ~ReplyListener() = default;
    virtual void headersArrived() = 0;
    virtual void dataArrived() = 0;
    virtual void progressed(qint64 received, qint64 total) = 0;
    virtual void ended() = 0;
};

// One transfer. Deleting it stops it without a word to its listener.
class Reply
{
public:
    virtual ~Reply() = default;
    virtual QUrl url() const = 0;
    virtual bool isRunning() const = 0;
    virtual bool isFinished() const = 0;
    // The answer's HTTP status; 0 while none came.
    virtual int statusCode() const = 0;
    // The length the answer announced; -1 when it gave none.
    virtual qint64 contentLength() const = 0;
    virtual int error() const = 0;
    virtual QString errorString() const = 0;
    virtual QByteArray read(qint64 maxBytes) = 0;
    virtual QByteArray readAll() = 0;
    // Stops the transfer: it finishes with OperationCanceled.
    virtual void abort() = 0;
};

// The transfers of one owner, which share their connections. Deleting it stops them.
class Access
{
public:
    virtual ~Access() = default;
    // A transfer that fails once `timeoutMs` pass without receiving anything.
    virtual Reply *send(Method method, const QUrl &url, int timeoutMs, int options,
                        ReplyListener *listener) = 0;
};

// The module, made once for the run.
class Network
{
public:
    virtual ~Network() = default;
    virtual Access *newAccess() = 0;
};

} // namespace net

// The module's one exported function.
extern "C" net::Network *mirlnet_network();
