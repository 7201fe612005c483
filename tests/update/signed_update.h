#pragma once
// A publisher of the tests' own: an Ed25519 key pair, update archives made with libzip,
// their manifests signed, all served by a local site as the update site serves them.

#include "support/local_site.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace updatetest {

struct Entry
{
    QString name;
    QByteArray data;
    bool link = false; // stored as a symbolic link to `data`
};

class Publisher
{
public:
    Publisher();
    ~Publisher();
    Publisher(const Publisher &) = delete;
    Publisher &operator=(const Publisher &) = delete;

    QByteArray publicKey() const;
    QByteArray sign(const QByteArray &data) const;
    // Makes the program trust this publisher.
    void trust() const;

private:
    void *key_;
};

// The entries of a plain update: the program file, a library, a text and a rack model.
QList<Entry> updateEntries(const QString &version);
// A zip archive of the entries.
QByteArray makeZip(const QList<Entry> &entries);
// The manifest of an archive for a version and platform, listing `listed`.
QByteArray makeManifest(const QString &version, const QString &platform, const QByteArray &archive,
                        const QList<Entry> &listed);

// Serves archive, manifest and signature under "update/" of the site.
void serveUpdate(mirltest::LocalSite &site, const QByteArray &archive, const QByteArray &manifest,
                 const QByteArray &signature);

// Installs a version as a downloaded update would, signed by the publisher (and so chooses
// it); returns why it was refused, empty when it was installed.
QString installVersion(const Publisher &publisher, const QString &version);

// Every file of the folder (but the work folder and the settings database), with its content.
QList<QPair<QString, QByteArray>> folderContents(const QString &folder);

} // namespace updatetest
