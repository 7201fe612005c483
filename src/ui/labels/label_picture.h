#pragma once
// The one reading of label pictures: what a label row holds (picture bytes written by older
// versions, or the path of a local picture file) turned into a picture, with a size limit,
// and the picture scaled into a frame with its proportions kept.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace labels {

// The largest picture read, in pixels on either side, and the largest picture file.
inline constexpr int kMaxPictureSide = 10000;
inline constexpr qint64 kMaxPictureBytes = 64 * 1024 * 1024;

// The picture of a stored value: the bytes themselves when a picture reader recognises
// them, whatever their length; else, when shorter than 512 bytes, the local picture file
// they name (no address, no network path); else no picture.
QImage ReadLabelPicture(const QByteArray &stored);
// The same for the work file that holds a stored value ("pic.tmp").
QImage ReadLabelPictureFile(const QString &workFile);
// What a picture file in hand shows: the picture it holds, or, when it holds a stored path
// (fewer than 512 bytes that no reader recognises), the picture of the file named. Only a
// regular file within the size limit is read, and the private work file ("pic.tmp") never
// through a link: a pipe, a device or a folder at a path named is a missing file.
struct ShownPicture
{
    QImage picture;  // null when nothing can be shown
    QString path;    // the file the picture came from, or the path that was read
    QString missing; // a path named that leads to no picture file: the user is told it
    // Fewer than 512 bytes of a damaged picture, not a path: the user is told that the
    // picture of `path` (or, for the work file, of the wine's label) cannot be read.
    bool unreadable = false;
    bool workFile = false; // the picture in hand came from the work file
};
ShownPicture ShowPictureFile(const QString &path);
// True when the file is a picture the readers know, within the size limit.
bool IsReadablePicture(const QString &path);
// The picture made to fit the frame, its proportions kept; a null picture stays null.
QImage FitToFrame(const QImage &picture, const QSize &frame);

} // namespace labels
