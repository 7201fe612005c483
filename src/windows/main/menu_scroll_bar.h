#pragma once
// The scroll bar beside the menu column. While the column fits the window the bar is
// disabled, and then it shows its track and arrows without a thumb, so that it does not
// look as if there were anything to scroll.

#include <QScrollBar>

namespace mainwin {

class MenuScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    explicit MenuScrollBar(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace mainwin
