#pragma once
// The one reading of label pictures: what a label row holds (picture bytes written by older
// versions, or the path of a local picture file) turned into a picture, with a size limit,
// and the picture scaled into a frame with its proportions kept.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace labels {

// The largest picture read, in pixels on either side.
inline constexpr int kMaxPictureSide = 10000;

// The picture of a stored value: the bytes themselves when a picture reader recognises
// them, whatever their length; else, when shorter than 512 bytes, the local picture file
// they name (no address, no network path); else no picture.
QImage ReadLabelPicture(const QByteArray &stored);
// The same for the work file that holds a stored value ("pic.tmp").
QImage ReadLabelPictureFile(const QString &workFile);
// The picture made to fit the frame, its proportions kept; a null picture stays null.
QImage FitToFrame(const QImage &picture, const QSize &frame);

} // namespace labels
