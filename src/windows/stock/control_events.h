#pragma once
// ControlEvents: the focus handlers of a window's controls and the order in which its
// handlers run. A control that gains the focus runs its "got" handler, one that loses it
// its "lost" handler. Focus moves made by a handler (focusTo) take effect at once but their
// handlers run after it, once no handler is running, or when the handler lets pending
// events run (settle): a control that lost the focus again before its turn runs neither.
// Focus that leaves for another window (a message, a popup list, a dialog) and comes back
// runs nothing.

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace stock {

class ControlEvents : public QObject
{
    Q_OBJECT
public:
    explicit ControlEvents(QWidget *window);

    void onFocus(QWidget *control, std::function<void()> got, std::function<void()> lost);
    // Runs a handler; the focus moves it makes are delivered after it, unless another
    // handler is running, which delivers them after itself.
    void run(const std::function<void()> &handler);
    // Moves the focus by program; a control that is disabled or hidden cannot take it
    // (error 5).
    void focusTo(QWidget *control);
    // Delivers the focus moves made so far.
    void settle();

    // The control that has the focus, and the one whose "got" handler ran last.
    QWidget *focused() const { return current_; }
    QWidget *entered() const { return entered_; }

private:
    struct Handlers
    {
        std::function<void()> got;
        std::function<void()> lost;
    };
    void focusChanged(QWidget *now);
    void runNested(const std::function<void()> &handler);

    QPointer<QWidget> window_;
    QPointer<QWidget> current_;
    QPointer<QWidget> entered_;
    QHash<QWidget *, Handlers> handlers_;
    int depth_ = 0;
    bool settling_ = false;
    bool moving_ = false;
};

} // namespace stock
