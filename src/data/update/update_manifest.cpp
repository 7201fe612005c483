/*
 * Checks an update's manifest and the files it lists. TrustedManifest verifies the Ed25519
 * signature over the raw bytes and parses them only after that; FolderMatches then holds a
 * folder's files against the parsed sizes and SHA-256 values. Refusals come back as an empty
 * optional or false, with a reason text in `why`, which must not be null.
 */
#include "data/update/update_manifest.h"

#include "data/core/app_paths.h"
#include "data/core/error.h"
#include "data/core/late_library.h"
#include "data/core/texts.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QSysInfo>

#include <openssl/evp.h>

namespace update {

namespace {

// OpenSSL's libcrypto, loaded at the first signature checked.
core::LateLibrary &crypto()
{
    static core::LateLibrary library(QStringLiteral(MIRL_CRYPTO_LIBRARY));
    return library;
}

// Routes each call through crypto(); the core::Error raised when the library is not available is
// caught in SignatureValid.
#define CRYPTO(fn) LATE_CALL(crypto(), fn)

// Ed25519 does its own hashing, so no digest is named and the data goes in whole through the
// one-shot EVP_DigestVerify.
bool signatureVerified(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKey)
{
    EVP_PKEY *key = CRYPTO(EVP_PKEY_new_raw_public_key)(
        EVP_PKEY_ED25519, nullptr, reinterpret_cast<const unsigned char *>(publicKey.constData()),
        size_t(publicKey.size()));
    if (!key) return false;
    bool valid = false;
    if (EVP_MD_CTX *context = CRYPTO(EVP_MD_CTX_new)()) {
        // Compared with 1 because OpenSSL can report errors as negative values, which would count
        // as true.
        valid = CRYPTO(EVP_DigestVerifyInit)(context, nullptr, nullptr, nullptr, key) == 1 &&
                CRYPTO(EVP_DigestVerify)(
                    context, reinterpret_cast<const unsigned char *>(signature.constData()),
                    size_t(signature.size()), reinterpret_cast<const unsigned char *>(data.constData()),
                    size_t(data.size())) == 1;
        CRYPTO(EVP_MD_CTX_free)(context);
    }
    CRYPTO(EVP_PKEY_free)(key);
    return valid;
}

} // namespace

// An installed hook alone decides which key is returned.
QByteArray PublisherKey()
{
    if (PublisherKeyHook) return PublisherKeyHook();
    // No publisher signs Linux archives for this build yet.
    return {};
}

// Builds the text's key from a fixed prefix: "7040mes" is looked up as "FDwld017040mes".
QString Reason(const char *key, const QString &english)
{
    return core::ResString(QStringLiteral("FDwld01") + QLatin1String(key), english);
}

// Gives kernel and processor, such as "linux-x86_64". ParseManifest stores a manifest's platform
// without comparing it, which is left to the caller.
QString ThisPlatform()
{
    return QSysInfo::kernelType() + u'-' + QSysInfo::currentCpuArchitecture();
}

bool SignatureValid(const QByteArray &data, const QByteArray &signature, const QByteArray &publicKey)
{
    // A raw Ed25519 key has 32 bytes and a signature 64; other sizes are refused before the
    // library is needed.
    if (publicKey.size() != 32 || signature.size() != 64) return false;
    try {
        return signatureVerified(data, signature, publicKey);
    } catch (const core::Error &) {
        // Without libcrypto no signature can be checked: nothing is taken as signed.
        return false;
    }
}

// All or nothing: one unknown or malformed line refuses the whole text. A repeated version,
// platform or archive line replaces the earlier one.
std::optional<Manifest> ParseManifest(const QByteArray &text)
{
    static const QRegularExpression version(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}$"));
    // Lower case only, since FolderMatches compares with the lower-case digits from toHex().
    static const QRegularExpression hash(QStringLiteral("^[0-9a-f]{64}$"));
    Manifest m;
    bool archive = false;
    QSet<QString> names;
    const QList<QByteArray> lines = text.split('\n');
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty()) continue;
        // The trimmed line is not empty, so f.at(0) exists. A file name with a blank gives five
        // fields and is refused.
        const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
        bool sizeOk = false;
        if (f.at(0) == QLatin1String("version") && f.size() == 2 && version.match(f.at(1)).hasMatch()) {
            m.version = f.at(1);
        } else if (f.at(0) == QLatin1String("platform") && f.size() == 2) {
            m.platform = f.at(1);
        } else if (f.at(0) == QLatin1String("archive") && f.size() == 3) {
            m.archiveSize = f.at(1).toLongLong(&sizeOk);
            m.archiveSha256 = f.at(2).toLatin1();
            // An archive must have at least one byte, while an entry may be empty; a number that
            // does not parse clears sizeOk.
            if (!sizeOk || m.archiveSize <= 0 || m.archiveSize > kMaxArchiveBytes ||
                !hash.match(f.at(2)).hasMatch())
                return std::nullopt;
            archive = true;
        } else if (f.at(0) == QLatin1String("entry") && f.size() == 4) {
            ManifestEntry e{f.at(3), f.at(1).toLongLong(&sizeOk), f.at(2).toLatin1()};
            // Names are compared in lower case: "A.txt" and "a.txt" would be one file where letter
            // case is ignored.
            if (!sizeOk || e.size < 0 || e.size > kMaxEntryBytes || !hash.match(f.at(2)).hasMatch() ||
                !core::IsPlainFileName(e.name) || names.contains(e.name.toLower()))
                return std::nullopt;
            names.insert(e.name.toLower());
            m.entries.append(e);
        } else {
            return std::nullopt;
        }
    }
    if (m.version.isEmpty() || m.platform.isEmpty() || !archive || m.entries.isEmpty()) return std::nullopt;
    return m;
}

std::optional<Manifest> TrustedManifest(const QByteArray &text, const QByteArray &signature, QString *why)
{
    const QByteArray key = PublisherKey();
    if (key.isEmpty()) {
        *why = Reason("7040mes", QStringLiteral("no publisher key is built in"));
        return std::nullopt;
    }
    // Runs on the bytes as received, before parsing, so the parser sees only text covered by the
    // signature.
    if (!SignatureValid(text, signature, key)) {
        *why = Reason("7042mes", QStringLiteral("the signature of the manifest is not the publisher's"));
        return std::nullopt;
    }
    std::optional<Manifest> m = ParseManifest(text);
    if (!m) *why = Reason("7044mes", QStringLiteral("the manifest cannot be read"));
    return m;
}

// Reads through the device instead of loading the file whole. The empty result of a failure cannot
// equal the 64 digits ParseManifest demands, so an unreadable file does not match.
QByteArray FileSha256(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return {};
    return hash.result().toHex();
}

bool FolderMatches(const QString &folder, const Manifest &manifest, bool onlyListed, QString *why)
{
    QSet<QString> listed;
    for (const ManifestEntry &e : manifest.entries) {
        const QFileInfo info(QDir(folder).filePath(e.name));
        listed.insert(e.name);
        // isFile() follows links, so a link to a matching file has to be refused separately.
        if (info.isSymLink() || !info.isFile()) {
            *why = Reason("7046mes", QStringLiteral("%1 is missing")).arg(e.name);
            return false;
        }
        // The size is compared first, which spares hashing a file that already differs.
        if (info.size() != e.size || FileSha256(info.filePath()) != e.sha256) {
            *why = Reason("7048mes", QStringLiteral("%1 is not the file the publisher signed")).arg(e.name);
            return false;
        }
    }
    if (onlyListed) {
        const QStringList present =
            QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QString &name : present) {
            // Letter case counts here. The manifest and its signature may be present without being
            // listed.
            if (!listed.contains(name) && name != kManifestName && name != kSignatureName) {
                *why = Reason("7050mes", QStringLiteral("%1 is not listed")).arg(name);
                return false;
            }
        }
    }
    return true;
}

const QString kManifestName = QStringLiteral("mirlupd.manifest");
const QString kSignatureName = QStringLiteral("mirlupd.sig");

} // namespace update
