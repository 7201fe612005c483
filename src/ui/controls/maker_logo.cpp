/*
 * Paints the logo anew at each call, as a framed plate with centred text on a transparent ground.
 */
#include "ui/controls/maker_logo.h"

#include <QFont>
#include <QPainter>

namespace frame {

QPixmap makerLogo()
{
    QPixmap pm(145, 70);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(110, 20, 40), 3));
    p.setBrush(QColor(250, 240, 230));
    // Inset by 2 pixels so that the outer half of the 3-pixel border is not cut off.
    p.drawRoundedRect(QRectF(2, 2, 141, 66), 12, 12);
    QFont f(QStringLiteral("Serif"));
    f.setPixelSize(34);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(0, 0, 145, 70), Qt::AlignCenter, QStringLiteral("Mirl"));
    return pm;
}

} // namespace frame
