#pragma once
// A small web site on 127.0.0.1 for tests of the update site: it serves the files it is
// given, answers 404 for any other path, and records the paths asked for.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

class QTcpServer;

namespace mirltest {

class LocalSite : public QObject
{
public:
    LocalSite();
    ~LocalSite() override;

    // The site's base address, ending with "/".
    QString base() const;
    // Serves `body` at the path (without the leading "/") with the status.
    void serve(const QString &path, const QByteArray &body, int status = 200);
    // Announces `announced` bytes at the path but sends only `body`, then closes.
    void serveCut(const QString &path, const QByteArray &body, qint64 announced);
    // Announces `announced` bytes at the path, sends `body` and then nothing more, the
    // connection left open.
    void stall(const QString &path, const QByteArray &body, qint64 announced);
    // Never answers at the path (the connection stays open).
    void hang(const QString &path);
    // Stops listening: the address then refuses connections.
    void close();
    // Paths asked for, in order.
    QStringList requests() const { return requests_; }

private:
    struct Answer
    {
        QByteArray body;
        int status = 200;
        bool hang = false;
        qint64 announced = -1;
        bool keepOpen = false;
    };
    QTcpServer *server_;
    quint16 port_ = 0;
    QHash<QString, Answer> answers_;
    QStringList requests_;
};

} // namespace mirltest
