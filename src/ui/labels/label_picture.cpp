#include "ui/labels/label_picture.h"

#include "data/core/errors.h"
#include "data/db/large_values.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QStringDecoder>

#include <algorithm>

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

// Opens a picture file for reading: the private work file never through a link, a file
// that the user or a stored path names through one. Only a regular file opens, at once: a
// pipe or a device is never waited on.
bool openPicture(QFile &file, const QString &path, bool work)
{
    return core::IgnoreErrors([&] { db::openRegularFile(file, path, !work); });
}

// The picture of a file opened; a file over the size limit is not read, as a picture over
// the side limit is not decoded.
QImage readFile(QFile &file)
{
    return file.size() > kMaxPictureBytes ? QImage() : readFrom(&file);
}

// Bytes that no stored path holds: a header that a picture reader knows, or a control
// character. Fewer than 512 of them are a damaged picture, not the name of a file.
bool damagedPicture(const QByteArray &stored)
{
    QBuffer bytes;
    bytes.setData(stored);
    bytes.open(QIODevice::ReadOnly);
    if (QImageReader(&bytes).canRead()) return true;
    const QString text = storedPath(stored, false);
    return std::any_of(text.cbegin(), text.cend(),
                       [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

// The picture of the local file a stored value names; `missing` receives a path that
// leads to no picture file.
QImage readNamedFile(const QByteArray &stored, QString &path, QString &missing)
{
    path = storedPath(stored);
    QFile file;
    if (!localPath(path) || !openPicture(file, path, false)) {
        // Told as it was stored.
        missing = storedPath(stored, false);
        return {};
    }
    return readFile(file);
}

// What a stored value shows, read from the file at `path` (empty: from the data file).
ShownPicture showStored(const QByteArray &stored, const QString &path)
{
    ShownPicture shown;
    shown.path = path;
    shown.picture = readBytes(stored);
    if (!shown.picture.isNull() || stored.size() >= 512) return shown;
    if (damagedPicture(stored)) {
        shown.unreadable = true;
        return shown;
    }
    shown.picture = readNamedFile(stored, shown.path, shown.missing);
    return shown;
}

// What the file at `path` shows; `work` for the private work file.
ShownPicture showFile(const QString &path, bool work)
{
    QFile file;
    ShownPicture shown;
    if (!openPicture(file, path, work)) {
        shown.path = path;
        // The work file is the program's own; a file named that is not there is told.
        if (!work) shown.missing = path;
    } else if (file.size() < 512) {
        shown = showStored(file.read(512), path);
    } else {
        shown.path = path;
        shown.picture = readFile(file);
    }
    shown.workFile = work;
    return shown;
}

bool isWorkFile(const QString &path)
{
    QString work;
    core::IgnoreErrors([&] { work = db::picTmpPath(); });
    return !work.isEmpty() && path == work;
}

} // namespace

QImage ReadLabelPicture(const QByteArray &stored)
{
    return showStored(stored, {}).picture;
}

ShownPicture ShowPictureFile(const QString &path)
{
    return showFile(path, isWorkFile(path));
}

bool IsReadablePicture(const QString &path)
{
    QFile file;
    return openPicture(file, path, false) && !readFile(file).isNull();
}

QImage ReadLabelPictureFile(const QString &workFile)
{
    // A picture larger than the limit is refused by the reader before it is decoded.
    return showFile(workFile, true).picture;
}

QImage FitToFrame(const QImage &picture, const QSize &frame)
{
    if (picture.isNull() || frame.isEmpty()) return picture;
    return picture.scaled(frame, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace labels
