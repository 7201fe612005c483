#pragma once
// Fmirl1: the main window, the program's one window that is not modal. The program lives
// on its events and ends when it closes.

#include <QMainWindow>

class QLabel;

namespace frame {
class Frame;
struct FrameSpec;
} // namespace frame

namespace mainwin {

class Fmirl1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit Fmirl1(QWidget *parent = nullptr);

    // Caption: the program's title and the open data file.
    void updateCaption();

    QLabel *imgFond = nullptr;
    frame::Frame *frame = nullptr;

    // The frame's values of the main window.
    static frame::FrameSpec frameSpec();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void whenClosing();
};

// Deletes the error log when it is longer than 10000 bytes.
void PurgeErrorLog();

} // namespace mainwin
