#include "ui/labels/label_picture.h"

#include "data/core/errors.h"
#include "data/db/large_values.h"
#include "data/labels/stored_picture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace labels {

namespace {

// Values and files shorter than this that hold a damaged picture are told unreadable; the
// longer ones show nothing, as a picture that cannot be loaded.
constexpr qint64 kToldDamagedBelow = 512;

// While it lives, the readers may allocate what the whole picture of `size` takes, where
// their own limit (128 MB by default) is lower: a reader that cannot scale as it decodes
// (PNG, BMP, GIF) holds the whole picture a moment before it is scaled, and the sides were
// checked against the program's own limit first.
class AllocationAllowance
{
public:
    explicit AllocationAllowance(const QSize &size) : kept_(QImageReader::allocationLimit())
    {
        // Eight bytes a pixel: the widest pixels the readers decode into.
        const qint64 needed = ((qint64(size.width()) * size.height() * 8) >> 20) + 1;
        if (kept_ > 0 && needed > kept_) QImageReader::setAllocationLimit(int(needed));
    }
    ~AllocationAllowance() { QImageReader::setAllocationLimit(kept_); }
    AllocationAllowance(const AllocationAllowance &) = delete;
    AllocationAllowance &operator=(const AllocationAllowance &) = delete;

private:
    const int kept_;
};

struct Decoded
{
    QImage picture;
    bool tooLarge = false;
    QSize fullSize;
};

// The picture the device holds, scaled down to fit `frame` as it is read.
Decoded decode(QIODevice *device, const QSize &frame)
{
    Decoded decoded;
    QImageReader reader(device);
    reader.setAutoTransform(true);
    if (!reader.canRead()) return decoded;
    const QSize size = reader.size();
    if (size.isValid() && (size.width() > kMaxPictureSide || size.height() > kMaxPictureSide)) {
        decoded.tooLarge = true;
        return decoded;
    }
    // The reader scales the picture as stored, then turns it upright.
    const bool turned = reader.transformation() & QImageIOHandler::TransformationRotate90;
    decoded.fullSize = turned ? size.transposed() : size;
    if (size.isValid() && !frame.isEmpty()) {
        const QSize box = turned ? frame.transposed() : frame;
        if (size.width() > box.width() || size.height() > box.height())
            reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    }
    const AllocationAllowance allowance(size);
    decoded.picture = reader.read();
    return decoded;
}

// A path to a local picture file: no address scheme and no network share.
bool localPath(const QString &path)
{
    if (path.isEmpty() || path.contains(QLatin1String("://"))) return false;
    if (path.startsWith(QLatin1String("//")) || path.startsWith(QLatin1String("\\\\"))) return false;
    return true;
}

// Opens a picture file for reading: the private work file never through a link, a file
// that the user or a stored path names through one. Only a regular file opens, at once: a
// pipe or a device is never waited on.
bool openPicture(QFile &file, const QString &path, bool work)
{
    return core::IgnoreErrors([&] { db::openRegularFile(file, path, !work); });
}

// The picture of the file opened, never a file it names; a file over the size limit is not
// read, as a picture over the side limit is not decoded.
void readPicture(QFile &file, const QSize &frame, ShownPicture &shown)
{
    if (file.size() > kMaxPictureBytes) {
        shown.tooLarge = true;
        return;
    }
    const Decoded decoded = decode(&file, frame);
    shown.picture = decoded.picture;
    shown.tooLarge = decoded.tooLarge;
    shown.fullSize = decoded.fullSize;
}

// The path a stored value names: as stored when a file is there (a Linux name may hold a
// "\"), else read with either separator.
QString namedPath(const QByteArray &stored)
{
    const QString asStored = StoredPath(stored, false);
    if (!asStored.contains(u'\\') || QFileInfo::exists(asStored)) return asStored;
    return StoredPath(stored);
}

// The picture of the local file a stored value names; `missing` receives, as it was stored,
// a path that leads to no picture file.
void showNamedFile(const QByteArray &stored, const QSize &frame, ShownPicture &shown)
{
    shown.path = namedPath(stored);
    QFile file;
    if (!localPath(shown.path) || !openPicture(file, shown.path, false)) {
        shown.missing = StoredPath(stored, false);
        return;
    }
    readPicture(file, frame, shown);
}

// What the file at `path` shows; `work` for the private work file.
ShownPicture showFile(const QString &path, bool work, const QSize &frame)
{
    QFile file;
    ShownPicture shown;
    shown.path = path;
    shown.workFile = work;
    if (!openPicture(file, path, work)) {
        // The work file is the program's own; a file named that is not there is told.
        if (!work) shown.missing = path;
        return shown;
    }
    const QByteArray head = file.peek(kMaxStoredPathBytes + 1);
    if (StoredValueKind(head, file.size()) == StoredKind::Path) {
        showNamedFile(file.readAll(), frame, shown);
        return shown;
    }
    readPicture(file, frame, shown);
    shown.unreadable = shown.picture.isNull() && !shown.tooLarge && file.size() < kToldDamagedBelow;
    return shown;
}

bool isWorkFile(const QString &path)
{
    QString work;
    core::IgnoreErrors([&] { work = db::picTmpPath(); });
    return !work.isEmpty() && path == work;
}

} // namespace

QImage ReadLabelPicture(const QByteArray &stored, const QSize &frame)
{
    if (StoredValueKind(stored, stored.size()) == StoredKind::Path) {
        ShownPicture shown;
        showNamedFile(stored, frame, shown);
        return shown.picture;
    }
    QBuffer bytes;
    bytes.setData(stored);
    bytes.open(QIODevice::ReadOnly);
    return decode(&bytes, frame).picture;
}

ShownPicture ShowPictureFile(const QString &path, const QSize &frame)
{
    return showFile(path, isWorkFile(path), frame);
}

QString PictureName(const ShownPicture &shown, const QString &wine)
{
    return shown.workFile && isWorkFile(shown.path) ? wine : shown.path;
}

ShownPicture ReadPictureFile(const QString &path, const QSize &frame)
{
    QFile file;
    ShownPicture shown;
    shown.path = path;
    if (openPicture(file, path, false)) readPicture(file, frame, shown);
    return shown;
}

QImage ReadLabelPictureFile(const QString &workFile, const QSize &frame)
{
    // A picture larger than the limit is refused by the reader before it is decoded.
    return showFile(workFile, true, frame).picture;
}

QImage FitToFrame(const QImage &picture, const QSize &frame)
{
    if (picture.isNull() || frame.isEmpty()) return picture;
    return picture.scaled(frame, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

} // namespace labels
