#pragma once
// Sizes and positions of the windows are designed in twips, 15 to a pixel.

#include <QRect>
#include <QSize>

namespace core {

inline constexpr int kTwipsPerPixel = 15;

constexpr int px(int twips)
{
    return (twips >= 0 ? twips + kTwipsPerPixel / 2 : twips - kTwipsPerPixel / 2) / kTwipsPerPixel;
}
constexpr int twips(int pixels)
{
    return pixels * kTwipsPerPixel;
}
inline QRect pxRect(int left, int top, int width, int height)
{
    return QRect(px(left), px(top), px(width), px(height));
}
inline QSize pxSize(int width, int height)
{
    return QSize(px(width), px(height));
}

} // namespace core
