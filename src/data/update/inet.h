#pragma once
// Reading small files of the update site's folder "update/": the program's version file
// and the version and stamp files of the language and help files.

#include "data/update/http.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

namespace update {

// How long one transfer may take before it counts as failed, in milliseconds.
inline int InetTimeoutMs = 15000;
// The largest answer a text read accepts; a longer one is refused.
inline qint64 InetMaxTextBytes = 64 * 1024;

// Error numbers of a failed transfer.
namespace ineterr {
inline constexpr qint32 NoSite = 35750;     // no update site is set
inline constexpr qint32 BadAddress = 35751; // an address the program does not fetch from
inline constexpr qint32 Connect = 35754;    // the site could not be reached
inline constexpr qint32 Timeout = 35761;    // no complete answer in time
inline constexpr qint32 BadStatus = 35764;  // an answer other than 200
inline constexpr qint32 TooLarge = 35765;   // more than the caller accepts
inline constexpr qint32 Cancelled = 35766;  // the transfer was cancelled
} // namespace ineterr

// The address of a file of the update site: the base directly followed by "update/" and
// the name.
QUrl UpdateFileUrl(const QString &fileName);
// True for an https address; an http one on the loopback address only while the tests'
// local site allows it.
bool AddressAllowed(const QUrl &url);
// Set by the tests' local web site alone; the program never sets it.
inline bool AllowLoopbackHttp = false;

// The transfer object of a window: one transfer at a time, cancelled when the window
// closes.
class Inet : public QObject
{
    Q_OBJECT
public:
    explicit Inet(QObject *parent = nullptr);
    ~Inet() override;

    // Fetches the address and waits for the whole answer, keeping the window painted
    // but taking no user input meanwhile. Throws core::Error when the address is not
    // allowed, the site does not answer in time, the answer is not 200 or is longer than
    // maxBytes.
    QByteArray fetch(const QUrl &url, qint64 maxBytes);
    // Stops the transfer under way, if any.
    void cancel();
    bool busy() const { return !reply_.isNull(); }

private:
    HttpAccess *access_;
    QPointer<HttpReply> reply_;
};

// A page of the update site named by a language text: the base followed by the text, kept
// only when it stays an allowed address on the update site's own host; else empty.
QUrl UpdatePageUrl(const QString &pathText);

// How every transfer of the update site goes, for at most InetTimeoutMs without receiving
// anything unless it says otherwise: no redirection (an answer must be the file itself, with
// status 200), and never an answer kept by a cache on the way.
inline constexpr int UpdateRequestOptions = net::NoRedirect | net::AlwaysNetwork;
// Throws core::Error unless the finished reply is a complete answer with status 200.
void checkReply(HttpReply *reply);

// The text of a file of the update site's folder "update/". Throws core::Error when no
// update site is set or the file cannot be read (see Inet::fetch).
QString InetGetUpdate(Inet &inet, const QString &fileName);

} // namespace update
