/*
 * Moves long texts and binary values between a record's column and work files, with the column's
 * declared type deciding the conversion. SaveBlobToFile() writes the value out; LoadBlobFromFile()
 * reads the file and sets the column, leaving the update() of the record to the caller. File
 * failures are thrown as a path/file access error that names the path and the reason.
 */
#include "db/large_values.h"

#include "core/app_paths.h"
#include "core/errors.h"
#include "core/globals.h"
#include "db/connection.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace db {

namespace {

[[noreturn]] void accessError(const QString &path, const QString &why)
{
    throw core::Error(core::errnum::PathFileAccess,
                      QStringLiteral("Path/File access error: %1 (%2)").arg(path, why));
}

// Opens the file without following a link at its path.
int openNoFollow(const QString &path, int flags)
{
    if (path.isEmpty()) accessError(path, QStringLiteral("no file name"));
    const QByteArray name = QFile::encodeName(path);
    // The file is created only when it does not exist, and then for its owner alone (0600).
    // Reading a missing work file therefore gives empty content, not an error. O_NOFOLLOW makes
    // the open fail when the last part of the path is a link.
    int fd = ::open(name.constData(), flags | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0 && errno == ENOENT)
        fd = ::open(name.constData(), flags | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) accessError(path, QString::fromLocal8Bit(std::strerror(errno)));
    return fd;
}

} // namespace

QString picTmpPath()
{
    const QString dir = core::GetTempDir();
    if (dir.isEmpty()) accessError(QLatin1String(kPicTmp), QStringLiteral("no private temporary folder"));
    // The parts are joined without a separator, so one of them has to bring it.
    return dir + QLatin1String(kPicTmp);
}

QString rngTmpPath()
{
    return core::AppDir + QLatin1String(kRngTmp);
}

QString recetteRtfPath()
{
    return core::AppDir + QLatin1String(kRecetteRtf);
}

// Only the exact type names count: VARCHAR(50), or an empty type, gives Other.
LargeKind largeKindOf(const QString &table, const QString &column)
{
    const QVariant type =
        scalar(QStringLiteral("SELECT type FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
               {table, column});
    const QString t = type.toString().trimmed().toUpper();
    if (t == QLatin1String("BLOB") || t == QLatin1String("LONGBINARY") || t == QLatin1String("OLEOBJECT"))
        return LargeKind::Bytes;
    if (t == QLatin1String("TEXT") || t == QLatin1String("MEMO") || t == QLatin1String("LONGTEXT"))
        return LargeKind::Text;
    return LargeKind::Other;
}

void writeWorkFile(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty()) accessError(path, QStringLiteral("no file name"));
    // The new content replaces the file by a rename, which would write through a link at
    // the path: the link itself goes first.
    if (QFileInfo(path).isSymLink() && !QFile::remove(path))
        accessError(path, QStringLiteral("the link at the path cannot be removed"));
    QSaveFile file(path);
    // Without the fallback, a folder that takes no new file makes open() fail instead of having
    // the old file overwritten in place.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) accessError(path, file.errorString());
    // commit() does the rename. Until it succeeds, the file at the path keeps its old content.
    if (file.write(bytes) != bytes.size() || !file.commit()) accessError(path, file.errorString());
}

QByteArray readWorkFile(const QString &path)
{
    const int fd = openNoFollow(path, O_RDONLY);
    QFile file;
    // On success the QFile owns the descriptor and closes it; on failure it is still ours to
    // close.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        accessError(path, file.errorString());
    }
    const QByteArray bytes = file.readAll();
    // readAll() returns what it got even when a read fails, so only error() tells a short result
    // from a full one.
    if (file.error() != QFileDevice::NoError) accessError(path, file.errorString());
    return bytes;
}

// Existing content stays as it is; a missing file is created empty.
void touchWorkFile(const QString &path)
{
    ::close(openNoFollow(path, O_RDONLY));
}

void SaveBlobToFile(const Recordset &rs, const QString &table, const QString &column, const QString &path)
{
    switch (largeKindOf(table, column)) {
    case LargeKind::Text:
        writeWorkFile(path, rs.value(column).toString().toUtf8());
        return;
    case LargeKind::Bytes:
        writeWorkFile(path, rs.value(column).toByteArray());
        return;
    case LargeKind::Other:
        // The label picture file never keeps an older picture.
        if (path.endsWith(QLatin1String(kPicTmp)))
            writeWorkFile(path, {});
        else
            touchWorkFile(path);
        return;
    }
}

void LoadBlobFromFile(const QString &path, Recordset &rs, const QString &table, const QString &column,
                      bool asPath)
{
    // The file is read even when only its path is stored: one that cannot be opened throws before
    // the column is changed.
    const QByteArray bytes = readWorkFile(path);
    if (asPath) {
        rs.setValue(column, QFile::encodeName(path));
        return;
    }
    switch (largeKindOf(table, column)) {
    case LargeKind::Text:
        // A long text is never stored empty: an empty file leaves the column without a value.
        rs.setValue(column, bytes.isEmpty() ? QVariant(QMetaType::fromType<QString>())
                                            : QVariant(QString::fromUtf8(bytes)));
        return;
    case LargeKind::Bytes:
        // An empty file gives an empty value, which is not the absence of one.
        rs.setValue(column, bytes.isNull() ? QByteArray("") : bytes);
        return;
    case LargeKind::Other:
        return;
    }
}

} // namespace db
