/*
 * Draws the bar as usual while it is enabled, and hands the style a reduced list of parts while it
 * is disabled.
 */
#include "windows/main/menu_scroll_bar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionSlider>

namespace mainwin {

MenuScrollBar::MenuScrollBar(QWidget *parent) : QScrollBar(Qt::Vertical, parent) {}

void MenuScrollBar::paintEvent(QPaintEvent *event)
{
    if (isEnabled()) {
        QScrollBar::paintEvent(event);
        return;
    }
    QStyleOptionSlider option;
    initStyleOption(&option);
    // SC_ScrollBarSlider is the one part left out; adding it would bring the thumb back. SC_None
    // below keeps any part from looking pressed or hovered.
    option.subControls = QStyle::SC_ScrollBarGroove | QStyle::SC_ScrollBarAddPage |
                         QStyle::SC_ScrollBarSubPage | QStyle::SC_ScrollBarAddLine |
                         QStyle::SC_ScrollBarSubLine;
    option.activeSubControls = QStyle::SC_None;
    QPainter painter(this);
    style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &painter, this);
}

} // namespace mainwin
