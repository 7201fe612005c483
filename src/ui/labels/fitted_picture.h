#pragma once
// A label that shows a picture file fitted to it, its proportions kept: the picture is read
// already scaled to the size it shows at and held at that size, never whole, and read again
// from its file once the label has grown past it.

#include "ui/labels/label_picture.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <functional>

class QLabel;
class QTimer;

namespace labels {

class FittedPicture
{
public:
    // `area` gives the size the picture fits into; the label's own without it.
    explicit FittedPicture(QLabel *label, std::function<QSize()> area = {});

    // The size to read a picture at for the label now.
    QSize area() const;
    // Shows the picture read at area() from the file `shown.path`.
    void show(const ShownPicture &shown);
    void clear();
    bool isNull() const { return picture_.isNull(); }
    // After the area changed: the picture held is fitted to it, and read again from its file
    // once the resizing pauses when the area outgrew it.
    void fit();

private:
    void readAgain();

    QLabel *label_;
    std::function<QSize()> area_;
    QImage picture_;
    QString source_;
    QSize full_;
    QTimer *again_;
};

} // namespace labels
