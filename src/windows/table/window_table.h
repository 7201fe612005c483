#pragma once
// The window table: every window of the program opens through it, by its window name
// ("Fmirl2", "Fmirl9", "FmirlZ4" ...). Each name has a typed opener: an input value in, an
// optional result out (nothing when the window is not there, or gives nothing back).
// window_openers.cpp installs every name once at start, the windows not built yet with
// nothing to open; tests replace an opener through the same table, and the reset puts the
// installed openers back.
//
// Program-wide values that windows pass to each other (PickSol, RngCells ...) stay
// program-wide: the caller sets them before it opens a window and reads them afterwards.

#include <QString>
#include <QStringList>

#include <any>
#include <functional>
#include <optional>
#include <type_traits>
#include <variant>

namespace mainwin {

// The input or result of a window that takes or gives nothing.
using None = std::monostate;

template <class In, class Out> using WindowOpener = std::function<std::optional<Out>(const In &)>;

namespace detail {

struct Entry
{
    std::any opener; // a WindowOpener<In, Out>, empty for a window not built yet
    bool built = false;
    std::function<void()> openOnBlank; // the opener on a default input, its result dropped
};

const Entry *findWindow(const QString &name);
void putWindow(const QString &name, Entry entry, bool installed);
[[noreturn]] void wrongTypes(const QString &name);

// An opener from a callable that takes the input (or nothing) and returns the result, an
// optional result, or nothing (a window with no result).
template <class In, class Out, class F> WindowOpener<In, Out> opener(F open)
{
    return [open = std::move(open)](const In &in) mutable -> std::optional<Out> {
        const auto call = [&]() -> decltype(auto) {
            if constexpr (std::is_invocable_v<F &, const In &>)
                return open(in);
            else
                return open();
        };
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
            return Out{};
        } else {
            return call();
        }
    };
}

template <class In, class Out> Entry entry(WindowOpener<In, Out> open)
{
    const bool built = static_cast<bool>(open);
    std::function<void()> onBlank;
    if (built) onBlank = [open] { open(In{}); };
    return Entry{std::any(std::move(open)), built, std::move(onBlank)};
}

} // namespace detail

// Installs the named window with its opener (window_openers.cpp only).
template <class In = None, class Out = None, class F> void installWindow(const QString &name, F open)
{
    detail::putWindow(name, detail::entry<In, Out>(detail::opener<In, Out>(std::move(open))), true);
}
// Installs the name of a window not built yet: opening it opens nothing.
template <class In = None, class Out = None> void installWindow(const QString &name)
{
    detail::putWindow(name, detail::entry<In, Out>(WindowOpener<In, Out>{}), true);
}

// Replaces the named window's opener until the next reset (tests); its input and result
// types must be those the window was installed with.
template <class In = None, class Out = None, class F> void replaceWindow(const QString &name, F open)
{
    if (const detail::Entry *e = detail::findWindow(name);
        e && !std::any_cast<WindowOpener<In, Out>>(&e->opener))
        detail::wrongTypes(name);
    detail::putWindow(name, detail::entry<In, Out>(detail::opener<In, Out>(std::move(open))), false);
}

// Makes the named window one not built yet until the next reset (tests).
template <class In = None, class Out = None> void replaceWindow(const QString &name)
{
    if (const detail::Entry *e = detail::findWindow(name);
        e && !std::any_cast<WindowOpener<In, Out>>(&e->opener))
        detail::wrongTypes(name);
    detail::putWindow(name, detail::entry<In, Out>(WindowOpener<In, Out>{}), false);
}

// Opens the named window (modally: it returns once the window has closed) on `in`, and
// returns what it gives back; nothing when the window is not built. Opening it with input
// or result types other than its own is a fault of the program (std::logic_error).
template <class Out = None, class In = None>
std::optional<Out> openWindow(const QString &name, const In &in = {})
{
    const detail::Entry *e = detail::findWindow(name);
    if (!e) return std::nullopt;
    const auto *open = std::any_cast<WindowOpener<In, Out>>(&e->opener);
    if (!open) detail::wrongTypes(name);
    // A copy: the window may change the table while it is open.
    const WindowOpener<In, Out> run = *open;
    if (!run) return std::nullopt;
    return run(in);
}

// True when the named window is built (opening it opens a window).
bool hasWindow(const QString &name);
// Opens the named window that takes and gives nothing; false when it is not built.
bool showWindow(const QString &name);
// Opens the named window that the user chose from a menu; a window not built yet says so
// in a message instead of opening nothing. False when nothing was opened.
bool showChosenWindow(const QString &name);
// Opens the named window on a default value of its input and drops its result (a visit of
// every window); false when it is not built.
bool openOnBlankInput(const QString &name);
// Every name in the table, sorted.
QStringList windowNames();
// Puts back the openers installed at start (none before the installation).
void resetWindowOpeners();

} // namespace mainwin
