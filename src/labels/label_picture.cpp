#include "labels/label_picture.h"

#include "core/errors.h"
#include "db/large_values.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QStringDecoder>

namespace labels {

namespace {

QImage readFrom(QIODevice *device)
{
    QImageReader reader(device);
    reader.setAutoTransform(true);
    if (!reader.canRead()) return {};
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)) return {};
    return reader.read();
}

// A path to a local picture file: no address scheme and no network share.
bool localPath(const QString &path)
{
    if (path.isEmpty() || path.contains(QLatin1String("://"))) return false;
    if (path.startsWith(QLatin1String("//")) || path.startsWith(QLatin1String("\\\\"))) return false;
    return true;
}

QImage readBytes(const QByteArray &stored)
{
    QBuffer bytes;
    bytes.setData(stored);
    bytes.open(QIODevice::ReadOnly);
    return readFrom(&bytes);
}

// A stored path: the file-name encoding this program writes, or the single-byte code page
// of the rows older versions wrote; either separator.
QString storedPath(const QByteArray &stored, bool slashes = true)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString path = utf8.decode(stored);
    if (utf8.hasError()) path = QString::fromLatin1(stored);
    path = path.trimmed();
    if (slashes) path.replace(u'\\', u'/');
    return path;
}

// The picture of the local file a stored value names; `missing` receives a path that
// leads to no file.
QImage readNamedFile(const QByteArray &stored, QString &path, QString &missing)
{
    path = storedPath(stored);
    if (!localPath(path) || !QFileInfo(path).isFile()) {
        // Told as it was stored.
        missing = storedPath(stored, false);
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return readFrom(&file);
}

} // namespace

QImage ReadLabelPicture(const QByteArray &stored)
{
    const QImage picture = readBytes(stored);
    if (!picture.isNull() || stored.size() >= 512) return picture;
    QString path, missing;
    return readNamedFile(stored, path, missing);
}

ShownPicture ShowPictureFile(const QString &path)
{
    ShownPicture shown;
    shown.path = path;
    QByteArray head;
    QString work;
    core::IgnoreErrors([&] { work = db::picTmpPath(); });
    if (!work.isEmpty() && path == work) {
        // The work file is read whole, never through a link.
        core::IgnoreErrors([&] { head = db::readWorkFile(path); });
        shown.picture = readBytes(head);
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            shown.missing = path;
            return shown;
        }
        shown.picture = readFrom(&file);
        if (shown.picture.isNull() && file.size() < 512 && file.seek(0)) head = file.readAll();
    }
    if (!shown.picture.isNull() || head.isEmpty() || head.size() >= 512) return shown;
    shown.picture = readNamedFile(head, shown.path, shown.missing);
    return shown;
}

bool IsReadablePicture(const QString &path)
{
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) && !readFrom(&file).isNull();
}

QImage ReadLabelPictureFile(const QString &workFile)
{
    QFile file(workFile);
    if (!file.open(QIODevice::ReadOnly)) return {};
    // The work file holds one stored value; a picture larger than the limit is refused
    // by the reader before it is decoded.
    return ReadLabelPicture(file.readAll());
}

QImage FitToFrame(const QImage &picture, const QSize &frame)
{
    if (picture.isNull() || frame.isEmpty()) return picture;
    return picture.scaled(frame, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace labels
