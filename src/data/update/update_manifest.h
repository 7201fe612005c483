#pragma once
// What the publisher signs for one program update: the manifest beside the archive names
// the version, the platform, and the size and SHA-256 of the archive and of each of its
// entries. Its Ed25519 signature is checked with the publisher's key built into the program
// before anything of the archive is trusted.

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace update {

// The files of the update site's folder "update/" beside the archive.
extern const QString kManifestName;
extern const QString kSignatureName;
// The largest manifest, signature and archive entry the program accepts.
inline constexpr qint64 kMaxManifestBytes = 256 * 1024;
inline constexpr qint64 kMaxArchiveBytes = 512LL * 1024 * 1024;
inline constexpr qint64 kMaxEntryBytes = 256LL * 1024 * 1024;

// The publisher's Ed25519 public key (32 bytes) built into the program: empty in a build
// that no publisher signs for, which then installs no update.
QByteArray PublisherKey();
// Tests give their own key here; the program never sets it.
inline std::function<QByteArray()> PublisherKeyHook;

// The platform an archive must be built for: "linux-x86_64".
QString ThisPlatform();

// Why an update or a version is refused, as the user reads it: the text of the key in the
// update window's section of the interface language, the English given when it lacks it.
QString Reason(const char *key, const QString &english);

struct ManifestEntry
{
    QString name; // a bare file name of the archive's top level
    qint64 size = 0;
    QByteArray sha256; // lower-case hex
};

struct Manifest
{
    QString version; // MM.mm.rrrr
    QString platform;
    qint64 archiveSize = 0;
    QByteArray archiveSha256;
    QList<ManifestEntry> entries;
};

// True when the signature is the publisher's Ed25519 signature of the data.
bool SignatureValid(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKey);
// Reads a manifest: lines "version", "platform", "archive <size> <sha256>" and
// "entry <size> <sha256> <name>"; nothing for a malformed one or an entry that is not a
// bare file name.
std::optional<Manifest> ParseManifest(const QByteArray &text);
// The manifest when its signature is the publisher's; else nothing, with the reason.
std::optional<Manifest> TrustedManifest(const QByteArray &text, const QByteArray &signature, QString *why);

// Lower-case hex SHA-256 of a file, read in pieces; empty when it cannot be read.
QByteArray FileSha256(const QString &path);
// The files of a folder match the manifest's entries: each listed file present with its
// size and hash (extra files are allowed only when `onlyListed` is false).
bool FolderMatches(const QString &folder, const Manifest &manifest, bool onlyListed, QString *why);

} // namespace update
