#include "labels/label_picture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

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

} // namespace

QImage ReadLabelPicture(const QByteArray &stored)
{
    QBuffer bytes;
    bytes.setData(stored);
    bytes.open(QIODevice::ReadOnly);
    const QImage picture = readFrom(&bytes);
    if (!picture.isNull() || stored.size() >= 512) return picture;
    QString path = QString::fromLatin1(stored).trimmed();
    path.replace(u'\\', u'/');
    if (!localPath(path)) return {};
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return {};
    return readFrom(&file);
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
