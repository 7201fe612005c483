#pragma once
// Picture files as users bring them, made at run time in a test's folder: photos as cameras
// write them (a JPEG of one colour of any size, upright or turned by its orientation tag), and
// folders deep enough that a path in them is long. A photo is made from a picture of one bit a
// pixel, so that a 50-megapixel photo takes some 6 MB to make and under 1 MB on disk.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QSize>
#include <QString>

namespace mirltest {

// Writes at `path` a colour JPEG photo of `size` pixels as stored; with `turned`, its
// orientation tag says to turn it a quarter to the right to show it upright (a camera held
// upright writes its portrait photos so: a 8160 x 6120 photo then shows 6120 wide, 8160 high).
inline void writePhoto(const QString &path, const QSize &size, bool turned = false)
{
    QImage bits(size, QImage::Format_Mono);
    // Two colours that are not greys: the JPEG holds three colour channels, as a camera's does.
    bits.setColorTable({qRgb(128, 24, 40), qRgb(230, 200, 60)});
    bits.fill(0);
    {
        QImageWriter writer;
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
        writer.setDevice(&file);
        writer.setFormat("jpeg");
        if (!writer.write(bits)) qFatal("cannot write %s", qPrintable(path));
    }
    if (!turned) return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", qPrintable(path));
    QByteArray jpeg = file.readAll();
    file.close();
    // An Exif segment after the start of the picture: one big-endian TIFF directory whose one
    // entry is the orientation (tag 0x0112, a short) 6.
    const QByteArray exif = QByteArray("Exif\0\0", 6) + QByteArray::fromHex("4d4d002a00000008"
                                                                            "0001"
                                                                            "011200030000000100060000"
                                                                            "00000000");
    QByteArray segment = QByteArray::fromHex("ffe1");
    segment.append(char((exif.size() + 2) >> 8)).append(char((exif.size() + 2) & 0xff)).append(exif);
    jpeg.insert(2, segment);
    if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size())
        qFatal("cannot write %s", qPrintable(path));
}

// Makes folders inside `base`, each named by `word` repeated to some 60 characters, one in
// the other until the path of the last one takes at least `bytes` bytes in the file-name
// encoding; gives that path.
inline QString makeLongFolder(const QString &base, const QString &word, int bytes)
{
    QString name;
    while (name.size() < 60)
        name += word;
    QString folder = QDir::cleanPath(base);
    while (QFile::encodeName(folder).size() < bytes)
        folder += u'/' + name;
    if (!QDir().mkpath(folder)) qFatal("cannot make %s", qPrintable(folder));
    return folder;
}

} // namespace mirltest
