#include "data/labels/stored_picture.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>

namespace labels {

namespace {

// The first bytes of the picture formats a label row may hold. No stored path opens with
// them: a path is absolute, and most of them hold bytes that no text holds.
bool opensWithPictureSignature(const QByteArray &head)
{
    static const QByteArray signatures[] = {
        QByteArray("\xff\xd8\xff", 3),      // JPEG
        QByteArray("\x89PNG\r\n\x1a\n", 8), // PNG
        QByteArray("GIF87a"),               // GIF
        QByteArray("GIF89a"),               //
        QByteArray("BM"),                   // BMP
        QByteArray("\x00\x00\x01\x00", 4),  // ICO
        QByteArray("\x00\x00\x02\x00", 4),  // CUR
        QByteArray("II*\x00", 4),           // TIFF
        QByteArray("MM\x00*", 4),           //
    };
    if (head.startsWith("RIFF") && head.mid(8, 4) == "WEBP") return true;
    return std::any_of(std::begin(signatures), std::end(signatures),
                       [&](const QByteArray &signature) { return head.startsWith(signature); });
}

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

} // namespace

StoredKind StoredValueKind(const QByteArray &head, qint64 size)
{
    if (opensWithPictureSignature(head)) return StoredKind::Picture;
    if (size > kMaxStoredPathBytes) return StoredKind::Other;
    // The line ends around a path are not part of it.
    const QString text = StoredPath(head, false);
    return std::none_of(text.cbegin(), text.cend(), isControl) ? StoredKind::Path : StoredKind::Other;
}

QString StoredPath(const QByteArray &stored, bool slashes)
{
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString path = utf8.decode(stored);
    if (utf8.hasError()) path = QString::fromLatin1(stored);
    path = path.trimmed();
    if (slashes) path.replace(u'\\', u'/');
    return path;
}

QByteArray StoredPathValue(const QString &file)
{
    return QFile::encodeName(QFileInfo(file).absoluteFilePath());
}

bool StorablePath(const QString &file)
{
    const QString path = QFileInfo(file).absoluteFilePath();
    const QByteArray value = StoredPathValue(file);
    return StoredValueKind(value, value.size()) == StoredKind::Path && StoredPath(value, false) == path &&
           QFile::decodeName(value) == path;
}

} // namespace labels
