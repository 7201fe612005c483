#include "data/db/large_values.h"

#include "data/core/app_paths.h"
#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/db/connection.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace db {

namespace {

[[noreturn]] void accessError(const QString &path, const QString &why)
{
    throw core::Error(core::errnum::PathFileAccess,
                      QStringLiteral("Path/File access error: %1 (%2)").arg(path, why));
}

// Opens a regular file for reading: a pipe, a device or a folder at the path is refused at
// once rather than waited on (the open does not block, and the file's kind is taken from
// the descriptor opened, not from the path). `create` makes a missing file, empty and
// private.
int openRegular(const QString &path, bool followLink, bool create)
{
    if (path.isEmpty()) accessError(path, QStringLiteral("no file name"));
    const QByteArray name = QFile::encodeName(path);
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (followLink ? 0 : O_NOFOLLOW);
    int fd = ::open(name.constData(), flags);
    if (fd < 0 && errno == ENOENT && create) fd = ::open(name.constData(), flags | O_CREAT, 0600);
    if (fd < 0) accessError(path, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat st
    {
    };
    QString refused;
    if (::fstat(fd, &st) != 0)
        refused = QString::fromLocal8Bit(std::strerror(errno));
    else if (!S_ISREG(st.st_mode))
        refused = QStringLiteral("not a regular file");
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        refused = QString::fromLocal8Bit(std::strerror(errno));
    if (!refused.isEmpty()) {
        ::close(fd);
        accessError(path, refused);
    }
    return fd;
}

void openInto(QFile &file, const QString &path, int fd)
{
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        accessError(path, file.errorString());
    }
}

} // namespace

QString picTmpPath()
{
    const QString dir = core::GetTempDir();
    if (dir.isEmpty()) accessError(QLatin1String(kPicTmp), QStringLiteral("no private temporary folder"));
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
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) accessError(path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.commit()) accessError(path, file.errorString());
}

void openRegularFile(QFile &file, const QString &path, bool followLink)
{
    openInto(file, path, openRegular(path, followLink, false));
}

QByteArray readWorkFile(const QString &path)
{
    QFile file;
    openInto(file, path, openRegular(path, false, true));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) accessError(path, file.errorString());
    return bytes;
}

void touchWorkFile(const QString &path)
{
    ::close(openRegular(path, false, true));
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
