#pragma once
// FMsg: the program's message window, opened modally by ShowMsg.

#include <QDialog>
#include <QFontMetrics>
#include <QList>
#include <QString>

class QLabel;
class QPushButton;
class QScrollArea;
class QWidget;

namespace frame {
class Frame;
}

namespace core {

class FMsg : public QDialog
{
    Q_OBJECT
public:
    explicit FMsg(QWidget *owner = nullptr);
    ~FMsg() override;

    // The answer buttons of a style, left to right.
    static QList<qint16> buttonsOfStyle(qint32 style);
    // What closing the window without a button answers: Cancel, else No, else the only
    // button of an OK message, else Abort.
    static qint16 escapeResult(qint32 style);

    QLabel *imgIco = nullptr;
    QLabel *lblTitre = nullptr;
    QLabel *lblErr = nullptr;
    QLabel *lblFormName = nullptr;
    QWidget *pcbBtn = nullptr;
    QPushButton *btnAide = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnCancel = nullptr;
    QPushButton *btnAbort = nullptr;
    QPushButton *btnRetry = nullptr;
    QPushButton *btnIgnore = nullptr;
    QPushButton *btnYes = nullptr;
    QPushButton *btnNo = nullptr;
    frame::Frame *frame = nullptr;

    // Escape, the system close key: the window closes without a button.
    void reject() override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void answer(qint16 result);
    void help();
    void finish();
    // Shows the message with each of its runs too wide for a line cut to the area's width.
    void fitText();

    // The style this window shows: a message asked for while it is open (its help that
    // could not be opened) takes over the shared one.
    qint32 style_ = 0;
    QScrollArea *area_ = nullptr;
    // The message whole, as the help copies it (the window may show long runs of it cut).
    QString text_;
    bool cursorOverridden_ = false;
    bool finished_ = false;
};

// The text with each of its runs that cannot be wrapped (a long name in a path: a path breaks
// after its slashes) cut in its middle to `width` in the font of `metrics`: a label that wraps
// its words grows as wide as its widest run, and in a message's room, which does not scroll
// sideways, the words beyond its right edge would be lost.
QString RunsFitted(const QString &text, const QFontMetrics &metrics, int width);

} // namespace core
