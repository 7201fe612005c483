#include "ui/labels/fitted_picture.h"

#include <QLabel>
#include <QPixmap>
#include <QTimer>

namespace labels {

namespace {

// A resizing that pauses this long has ended: the picture is read again at the new size.
constexpr int kReadAgainAfterMs = 150;

} // namespace

FittedPicture::FittedPicture(QLabel *label, std::function<QSize()> area)
    : label_(label), area_(std::move(area)), again_(new QTimer(label))
{
    again_->setSingleShot(true);
    again_->setInterval(kReadAgainAfterMs);
    QObject::connect(again_, &QTimer::timeout, label, [this] { readAgain(); });
}

QSize FittedPicture::area() const
{
    return area_ ? area_() : label_->contentsRect().size();
}

void FittedPicture::show(const ShownPicture &shown)
{
    again_->stop();
    picture_ = shown.picture;
    source_ = shown.path;
    full_ = shown.fullSize;
    if (picture_.isNull()) {
        label_->clear();
        return;
    }
    label_->setPixmap(QPixmap::fromImage(FitToFrame(picture_, area())));
}

void FittedPicture::clear()
{
    again_->stop();
    picture_ = QImage();
    source_.clear();
    label_->clear();
}

void FittedPicture::fit()
{
    if (picture_.isNull()) return;
    const QSize now = area();
    label_->setPixmap(QPixmap::fromImage(FitToFrame(picture_, now)));
    // The picture held was read smaller than it is, and smaller than it would now show.
    if (!full_.isValid() || picture_.width() >= full_.width()) return;
    const QSize wanted = full_.scaled(now, Qt::KeepAspectRatio);
    if (wanted.width() > picture_.width() + 1 || wanted.height() > picture_.height() + 1) again_->start();
}

void FittedPicture::readAgain()
{
    if (picture_.isNull() || source_.isEmpty()) return;
    // Read without a word: what could not be read was told when the picture was shown.
    const ShownPicture again = ShowPictureFile(source_, area());
    if (again.picture.isNull()) return;
    picture_ = again.picture;
    full_ = again.fullSize;
    label_->setPixmap(QPixmap::fromImage(FitToFrame(picture_, area())));
}

} // namespace labels
