/*
 * Builds signed updates for the tests and installs or serves them. The entries go into a zip, the
 * manifest records the size and SHA-256 of that zip and of each entry, and the publisher signs the
 * manifest bytes, so the three must be made in that order. Any change to the archive afterwards no
 * longer matches the manifest, and any change to the manifest no longer matches the signature.
 * installVersion() runs the whole chain on disk, while serveUpdate() takes the pieces separately,
 * so a test can pair ones that do not belong together.
 */
#include "signed_update.h"

#include "data/core/globals.h"
#include "data/update/program_versions.h"
#include "data/update/update_manifest.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <openssl/evp.h>
#include <sys/stat.h>
#include <zip.h>

namespace updatetest {

// Makes a new key pair for each object. The key stays null if OpenSSL cannot generate one.
Publisher::Publisher() : key_(nullptr)
{
    EVP_PKEY *key = nullptr;
    EVP_PKEY_CTX *context = EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr);
    if (context && EVP_PKEY_keygen_init(context) == 1) EVP_PKEY_keygen(context, &key);
    EVP_PKEY_CTX_free(context);
    key_ = key;
}

// Copying is deleted in the class, so the key is freed once; EVP_PKEY_free accepts null.
Publisher::~Publisher()
{
    EVP_PKEY_free(static_cast<EVP_PKEY *>(key_));
}

QByteArray Publisher::publicKey() const
{
    // A raw Ed25519 public key is 32 bytes; size goes in as the room available and comes back as
    // the length written.
    QByteArray raw(32, '\0');
    size_t size = size_t(raw.size());
    EVP_PKEY_get_raw_public_key(static_cast<EVP_PKEY *>(key_), reinterpret_cast<unsigned char *>(raw.data()),
                                &size);
    return raw;
}

QByteArray Publisher::sign(const QByteArray &data) const
{
    QByteArray signature(64, '\0');
    size_t size = size_t(signature.size());
    EVP_MD_CTX *context = EVP_MD_CTX_new();
    // The digest is null because Ed25519 does its own hashing. It also signs in one call only,
    // hence EVP_DigestSign rather than update and final steps.
    EVP_DigestSignInit(context, nullptr, nullptr, nullptr, static_cast<EVP_PKEY *>(key_));
    EVP_DigestSign(context, reinterpret_cast<unsigned char *>(signature.data()), &size,
                   reinterpret_cast<const unsigned char *>(data.constData()), size_t(data.size()));
    EVP_MD_CTX_free(context);
    return signature;
}

void Publisher::trust() const
{
    const QByteArray key = publicKey();
    // The lambda holds its own copy of the key bytes, so the hook stays usable after the Publisher
    // is gone. It is global: the last publisher to call trust() replaces the one before.
    update::PublisherKeyHook = [key] { return key; };
}

QList<Entry> updateEntries(const QString &version)
{
    // The version is written into three of the entries, so archives of two versions differ; the
    // library is the same 3000 bytes in all of them.
    return {{QStringLiteral("mirl"), "#!/bin/sh\necho " + version.toLatin1() + "\n"},
            {QStringLiteral("libmirlwindows.so"), QByteArray(3000, 'w')},
            {QStringLiteral("Lisezmoi.TXT"), "Version " + version.toLatin1() + "\n"},
            {QStringLiteral("Casier.Mdl"), "model " + version.toLatin1() + "\n"}};
}

QByteArray makeZip(const QList<Entry> &entries)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.zip"));
    int err = 0;
    zip_t *za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    for (const Entry &e : entries) {
        // The extra byte keeps the allocation above zero for an empty entry. The last argument of
        // zip_source_buffer, 1, hands the buffer to libzip, which frees it.
        void *copy = malloc(size_t(e.data.size()) + 1);
        memcpy(copy, e.data.constData(), size_t(e.data.size()));
        zip_source_t *src = zip_source_buffer(za, copy, zip_uint64_t(e.data.size()), 1);
        const zip_int64_t index = zip_file_add(za, e.name.toUtf8().constData(), src, ZIP_FL_ENC_UTF_8);
        // Zip keeps the Unix mode in the upper 16 bits of the external attributes: S_IFLNK | 0777
        // is 0xA1FF, stored as 0xA1FF0000. The entry's data is then the link's target.
        if (e.link)
            zip_file_set_external_attributes(za, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX,
                                             zip_uint32_t(S_IFLNK | 0777) << 16);
    }
    // libzip writes the archive only here, so the file can be read back only after this call.
    zip_close(za);
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

QByteArray makeManifest(const QString &version, const QString &platform, const QByteArray &archive,
                        const QList<Entry> &listed)
{
    const auto hex = [](const QByteArray &data) {
        return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
    };
    QByteArray text = "version " + version.toLatin1() + "\nplatform " + platform.toLatin1() + "\narchive " +
                      QByteArray::number(archive.size()) + ' ' + hex(archive) + '\n';
    // Sizes and hashes are those of the uncompressed data, as in "entry 3000 <hash>
    // libmirlwindows.so". The list is separate from the archive, so a test can make the two
    // disagree.
    for (const Entry &e : listed)
        text +=
            "entry " + QByteArray::number(e.data.size()) + ' ' + hex(e.data) + ' ' + e.name.toUtf8() + '\n';
    return text;
}

void serveUpdate(mirltest::LocalSite &site, const QByteArray &archive, const QByteArray &manifest,
                 const QByteArray &signature)
{
    site.serve(QString(), "<html></html>");
    site.serve(QStringLiteral("update/mirlupd.zip"), archive);
    site.serve(QStringLiteral("update/") + update::kManifestName, manifest);
    site.serve(QStringLiteral("update/") + update::kSignatureName, signature);
}

QString installVersion(const Publisher &publisher, const QString &version)
{
    const QList<Entry> entries = updateEntries(version);
    const QByteArray archive = makeZip(entries);
    const QByteArray manifest = makeManifest(version, update::ThisPlatform(), archive, entries);
    const QString path = core::AppDir + QStringLiteral("tmp/mirlupd.zip");
    QDir().mkpath(core::AppDir + QStringLiteral("tmp"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(archive) != archive.size()) return path;
    // Flushes the buffered bytes, so that InstallUpdate finds the whole archive under this path.
    file.close();
    QString why;
    if (!update::InstallUpdate(path, *update::ParseManifest(manifest), manifest, publisher.sign(manifest),
                               &why))
        return why.isEmpty() ? version : why;
    return {};
}

QList<QPair<QString, QByteArray>> folderContents(const QString &folder)
{
    QList<QPair<QString, QByteArray>> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString relative = QDir(folder).relativeFilePath(path);
        // Paths are relative to the folder, so "tmp/" and "temp/" are skipped only at its top.
        // "Syst.Mda" is matched as a prefix, which also leaves out files whose names merely begin
        // with it.
        if (relative.startsWith(QLatin1String("tmp/")) || relative.startsWith(QLatin1String("Syst.Mda")) ||
            relative.startsWith(QLatin1String("temp/")) || relative == QLatin1String("LogErr.log"))
            continue;
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        files.append({relative, f.readAll()});
    }
    // QDirIterator promises no order; sorting lets two listings be compared directly.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace updatetest
