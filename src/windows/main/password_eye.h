#pragma once
// Password boxes of the login and user windows: a bullet for each typed character, and
// an eye beside the box that shows the text in clear while the mouse button is held on it.

#include <QObject>

class QLabel;
class QLineEdit;
class QWidget;

namespace mainwin {

// Makes the box a password box (bullets, the given font size).
void makePasswordBox(QLineEdit *box, int pointSize);
// The two hidden pictures every such window carries: the eye while the text is hidden
// (imgVis) and while it is shown (imgInv).
QLabel *makeEyePicture(QWidget *parent, const char *name, bool open);

class PasswordEye : public QObject
{
    Q_OBJECT
public:
    // `eye` shows `visible`'s picture; held down it shows `invisible`'s and the box its
    // text at `shownSize`; released, bullets again at `hiddenSize`.
    PasswordEye(QLabel *eye, QLineEdit *box, QLabel *visible, QLabel *invisible, int shownSize,
                int hiddenSize);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void show(bool clear);

    QLabel *eye_;
    QLineEdit *box_;
    QLabel *visible_;
    QLabel *invisible_;
    int shownSize_;
    int hiddenSize_;
};

// The font size of a text box.
void setPointSize(QWidget *w, int pointSize);

} // namespace mainwin
