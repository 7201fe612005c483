/*
 * Keeps name and position records in a temporary file of fixed-length Latin-1 records. recreate
 * must run before any reading or writing, and discard closes and removes the file. Since every
 * record has the same length, an index gives its offset directly, and the size of the file gives
 * the count.
 */
#include "data/stock/position_file.h"

#include "data/core/app_paths.h"
#include "data/core/error.h"
#include "data/core/errors.h"

#include <QFile>

#include <fcntl.h>
#include <unistd.h>

namespace stock {

namespace {

[[noreturn]] void accessError(const QString &path)
{
    throw core::Error(core::errnum::PathFileAccess, QStringLiteral("Path/File access error: %1").arg(path));
}

QByteArray latin1Field(const QString &text, int width)
{
    // Cut before the conversion, so the bytes never exceed the width and the padding length is
    // never negative.
    QByteArray bytes = text.left(width).toLatin1();
    bytes.append(QByteArray(width - bytes.size(), ' '));
    return bytes;
}

} // namespace

PositionFile::PositionFile(QString fileName) : fileName_(std::move(fileName)) {}

PositionFile::~PositionFile() = default;

QString PositionFile::path() const
{
    const QString dir = core::GetTempDir();
    return dir.isEmpty() ? QString() : dir + fileName_;
}

bool PositionFile::isOpen() const
{
    return file_ && file_->isOpen();
}

// Throws before recreate and after discard, which guards every read and write going through it.
QFile &PositionFile::file() const
{
    if (!isOpen()) accessError(fileName_);
    return *file_;
}

void PositionFile::discard()
{
    core::IgnoreErrors([this] {
        if (file_) file_->close();
        file_.reset();
    });
    // A separate step, so that a failed close does not keep the file from being removed.
    core::IgnoreErrors([this] {
        const QString p = path();
        if (!p.isEmpty()) ::unlink(QFile::encodeName(p).constData());
    });
}

void PositionFile::recreate()
{
    // O_EXCL below refuses an existing file, so the old one has to go first.
    discard();
    const QString p = path();
    if (p.isEmpty()) accessError(fileName_);
    // A new file of our own: never one that a link points to.
    const int fd =
        ::open(QFile::encodeName(p).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) accessError(p);
    auto f = std::make_unique<QFile>();
    // Once opened, the QFile owns the descriptor and closes it; on failure it is closed here.
    if (!f->open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        accessError(p);
    }
    file_ = std::move(f);
}

void PositionFile::append(const RngPosRecord &record)
{
    QFile &f = file();
    const QByteArray bytes = encode(record);
    // Reads move the same file position, so each append seeks the end first.
    if (!f.seek(f.size()) || f.write(bytes) != bytes.size() || !f.flush()) accessError(path());
}

qint32 PositionFile::count() const
{
    // Whole division: an incomplete record at the end is not counted.
    return qint32(file().size() / kRecordSize);
}

RngPosRecord PositionFile::read(qint32 index) const
{
    QFile &f = file();
    if (index < 0 || !f.seek(index * kRecordSize)) accessError(path());
    const QByteArray bytes = f.read(kRecordSize);
    // Seeking past the end can succeed, so an index beyond the last record is caught here by the
    // short read.
    if (bytes.size() != kRecordSize) throw core::Error(62, QStringLiteral("Input past end of file"));
    return decode(bytes);
}

QList<RngPosRecord> PositionFile::readAll() const
{
    QList<RngPosRecord> out;
    const qint32 n = count();
    for (qint32 i = 0; i < n; ++i)
        out.append(read(i));
    return out;
}

void PositionFile::rewrite(const QList<RngPosRecord> &records)
{
    QFile &f = file();
    // Encoded in full before the file is emptied; an empty list leaves an empty file.
    QByteArray bytes;
    for (const RngPosRecord &r : records)
        bytes += encode(r);
    if (!f.resize(0) || !f.seek(0) || f.write(bytes) != bytes.size() || !f.flush()) accessError(path());
}

QByteArray PositionFile::encode(const RngPosRecord &record)
{
    // 32 and 8 bytes, the offsets decode cuts at; kRecordSize has to match their sum.
    return latin1Field(record.Nom.str(), 32) + latin1Field(record.LigCol.str(), 8);
}

RngPosRecord PositionFile::decode(const QByteArray &bytes)
{
    RngPosRecord r;
    r.Nom = QString::fromLatin1(bytes.left(32));
    r.LigCol = QString::fromLatin1(bytes.mid(32, 8));
    return r;
}

PositionFile &EntreesFile()
{
    // Created on the first call and shared by all callers; it is not open until recreate.
    static PositionFile file(QStringLiteral("Entrees.tmp"));
    return file;
}

} // namespace stock
