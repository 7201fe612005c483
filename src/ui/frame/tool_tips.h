#pragma once
// clToolTips: tool tips of a window's controls, one tip window per control: balloon or
// plain, with a bold title and an icon, line breaks, word wrap, colours, margins and
// delays. A window binds one instance to itself (NewSetUp), sets the TT members, then
// gives each control its text (SetToolTip).

#include <QFrame>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <vector>

class QLabel;
class QWidget;

namespace frame {

// The tip window of one control.
class TipWindow : public QFrame
{
    Q_OBJECT
public:
    TipWindow(QWidget *control, const QString &text, qint32 kind, bool balloon);

    void setTipText(const QString &text);
    void setTitle(qint32 icon, const QString &title);
    void setColours(qint32 fore, qint32 back);
    void setMargins(qint32 left, qint32 top, qint32 right, qint32 bottom);
    // Milliseconds; -1 takes the default.
    void setDelays(qint32 visible, qint32 initial, qint32 reshow);
    void setMaxWidth(int pixels);
    void setCentred(bool centred) { centred_ = centred; }
    void setActive(bool active);

    QString tipText() const;
    QString title() const;
    qint32 icon() const { return icon_; }
    qint32 kind() const { return kind_; }
    bool balloon() const { return balloon_; }
    int initialDelay() const { return initial_.interval(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void popUp();

    QPointer<QWidget> control_;
    QLabel *iconLabel_ = nullptr;
    QLabel *titleLabel_ = nullptr;
    QLabel *textLabel_ = nullptr;
    QTimer initial_;
    QTimer visible_;
    qint32 kind_ = 1;
    qint32 icon_ = 0;
    bool balloon_ = true;
    bool centred_ = false;
    bool active_ = true;
};

class clToolTips : public QObject
{
    Q_OBJECT
public:
    ~clToolTips() override;

    qint32 TTForeColor = -1;
    qint32 TTBackColor = -1;
    bool TTCentered = false;
    bool TTBalloon = true;
    qint32 TTWrapTextLength = 0;
    float TTTipWidth = 0.3f;
    qint16 TTDelayTime = -1;
    qint16 TTVisibleTime = -1;
    qint16 TTReshowTime = -1;
    qint32 TTMarginsTop = -1;
    qint32 TTMarginsLeft = -1;
    qint32 TTMarginsBottom = -1;
    qint32 TTMarginsRight = -1;

    // Binds the instance to the window and lists its controls; the members take their
    // defaults.
    void NewSetUp(QWidget *myForm);
    // The text with each line-break mark (two grave accents) turned into a line break.
    static QString DelimText(const QString &Txt2Delimit);
    // The text wrapped at `width` characters, as the tips wrap it.
    static QString WrapText(const QString &text, qint32 width);
    // Moves the control's own tool-tip text into a tip of this class.
    void UseToolTipText(QWidget *ControlhWnd);
    void DoAllToolTips();
    // Creates, updates or (empty text) removes the tip of one control. Icon 0 none,
    // 1 information, 2 warning, 3 error, 4 to 6 their large forms; FntSiz is not used.
    void SetToolTip(QWidget *ControlhWnd, const QString &TipText, qint32 Icon = 0, const QString &Title = {},
                    qint32 FntSiz = -1);
    // Removes the tip of the entry; an index outside the list is an error.
    void DeleteToolTip(qint32 CtrlIndex);
    void ActivateOrNot(QWidget *ControlhWnd, bool Activate);

    // What the instance holds for a control (nullptr when it has no entry).
    struct Entry
    {
        QPointer<QWidget> control;
        QPointer<QWidget> handle; // null for a control without a window of its own
        QPointer<TipWindow> tip;
        QString name;
        QString text;
        qint32 kind = 0;
    };
    const Entry *entryOf(const QWidget *control) const;
    qint32 entryCount() const { return qint32(entries_.size()); }

private:
    qint32 indexOf(const QWidget *handle) const;
    void setTitle(TipWindow *tip, qint32 icon, const QString &title) const;

    QPointer<QWidget> form_;
    std::vector<Entry> entries_;
};

} // namespace frame
