#pragma once
// The one reading of label pictures: what a label row holds (picture bytes written by older
// versions, or the path of a local picture file, told apart by their content) turned into a
// picture, within a size limit, read already scaled to the frame it shows in; and the
// picture scaled into a frame with its proportions kept.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace labels {

// The largest picture read, in pixels on either side, and the largest picture file.
inline constexpr int kMaxPictureSide = 10000;
inline constexpr qint64 kMaxPictureBytes = 64 * 1024 * 1024;

// Each reading below gives the picture scaled down to fit `frame`, its proportions kept and
// turned upright as its orientation tag says, when it is larger (a JPEG is scaled as it is
// decoded); a smaller picture, or any with an empty frame, is read whole.

// The picture of a stored value: the bytes themselves when they open with a picture
// format's signature or are no path; else the local picture file they name (no address, no
// network path).
QImage ReadLabelPicture(const QByteArray &stored, const QSize &frame = {});
// The same for the work file that holds a stored value ("pic.tmp").
QImage ReadLabelPictureFile(const QString &workFile, const QSize &frame = {});
// What a picture file in hand shows: the picture it holds, or, when it holds a stored path
// (a text of one line), the picture of the file named. Only a regular file within the size
// limit is read, and the private work file ("pic.tmp") never through a link: a pipe, a
// device or a folder at a path named is a missing file.
struct ShownPicture
{
    QImage picture;  // null when nothing can be shown
    QString path;    // the file the picture came from, or the path that was read
    QString missing; // a path named that leads to no picture file: the user is told it
    // Fewer than 512 bytes of a damaged picture, not a path: the user is told that the
    // picture of `path` (or, for the work file, of the wine's label) cannot be read.
    bool unreadable = false;
    // Over kMaxPictureSide on a side, or a file over kMaxPictureBytes: the user is told that
    // the picture of `path` (or, for the work file, of the wine's label) is too large.
    bool tooLarge = false;
    bool workFile = false; // the picture in hand came from the work file
    QSize fullSize;        // the picture's own size, upright, when it was read scaled down
};
ShownPicture ShowPictureFile(const QString &path, const QSize &frame = {});
// The name the user is told for the picture in hand: its file, or `wine` (the words of the
// wine's label) for a picture that the data file holds.
QString PictureName(const ShownPicture &shown, const QString &wine);
// The picture of a file the user chose: the picture it holds, never a file it names.
// `tooLarge` as above; otherwise a null picture when it is no picture the readers know.
ShownPicture ReadPictureFile(const QString &path, const QSize &frame = {});
// The picture made to fit the frame, its proportions kept; a null picture stays null.
QImage FitToFrame(const QImage &picture, const QSize &frame);

} // namespace labels
