/*
 * Keeps two pointers apart: current_, where the focus is, and entered_, the control whose "got"
 * handler ran last. A focus change only moves current_; settle then runs handlers until the two
 * agree. depth_ counts the handlers now running, and run, focusTo and focusChanged call settle
 * only when it is zero.
 */
#include "windows/stock/control_events.h"

#include "data/core/error.h"

#include <QApplication>
#include <QScopeGuard>
#include <QWidget>

namespace stock {

ControlEvents::ControlEvents(QWidget *window) : QObject(window), window_(window)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) { focusChanged(now); });
}

void ControlEvents::onFocus(QWidget *control, std::function<void()> got, std::function<void()> lost)
{
    handlers_.insert(control, {std::move(got), std::move(lost)});
}

void ControlEvents::focusChanged(QWidget *now)
{
    // focusTo sets current_ itself, so the signal its setFocus raises is skipped. A null `now`
    // means that no control of the program has the focus.
    if (moving_ || !now || !window_ || now->window() != window_ || now == current_) return;
    current_ = now;
    if (depth_ == 0) settle();
}

void ControlEvents::runNested(const std::function<void()> &handler)
{
    ++depth_;
    // The count comes back down even when the handler throws; otherwise later moves would wait for
    // ever.
    const auto done = qScopeGuard([this] { --depth_; });
    if (handler) handler();
}

void ControlEvents::run(const std::function<void()> &handler)
{
    runNested(handler);
    if (depth_ == 0) settle();
}

void ControlEvents::focusTo(QWidget *control)
{
    if (!control || !control->isEnabled() || !control->isVisibleTo(window_))
        throw core::Error(core::errnum::InvalidProcedureCall,
                          QStringLiteral("Invalid procedure call or argument"));
    current_ = control;
    moving_ = true;
    control->setFocus(Qt::OtherFocusReason);
    moving_ = false;
    if (depth_ == 0) settle();
}

void ControlEvents::settle()
{
    if (settling_) return;
    settling_ = true;
    const auto done = qScopeGuard([this] { settling_ = false; });
    // Each pass runs one handler; a window whose handlers kept sending the focus round
    // would otherwise never give it back to the user.
    for (int pass = 0; pass < 200 && entered_ != current_; ++pass) {
        if (entered_) {
            QWidget *left = entered_;
            // Cleared first, so the "lost" handler runs once even if it moves the focus again.
            // With A entered and moves to B, then C, A's "lost" and C's "got" run.
            entered_ = nullptr;
            const auto it = handlers_.constFind(left);
            if (it != handlers_.constEnd()) runNested(it->lost);
        } else {
            entered_ = current_;
            const auto it = handlers_.constFind(current_);
            if (it != handlers_.constEnd()) runNested(it->got);
        }
    }
}

} // namespace stock
