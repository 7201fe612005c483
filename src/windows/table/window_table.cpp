#include "windows/table/window_table.h"

#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/texts.h"
#include "ui/messages/message_box.h"

#include <QHash>

#include <stdexcept>

namespace mainwin {

namespace {

struct Table
{
    QHash<QString, detail::Entry> installed;
    QHash<QString, detail::Entry> current;
};

Table &table()
{
    static Table t;
    return t;
}

} // namespace

namespace detail {

const Entry *findWindow(const QString &name)
{
    const auto it = table().current.constFind(name);
    return it == table().current.cend() ? nullptr : &*it;
}

void putWindow(const QString &name, Entry entry, bool installed)
{
    // A name installed twice would leave whichever came last: a window built and still listed
    // as not built would say it is not available.
    if (installed && table().installed.contains(name))
        throw std::logic_error("window " + name.toStdString() + " installed twice");
    if (installed) table().installed.insert(name, entry);
    table().current.insert(name, std::move(entry));
}

void wrongTypes(const QString &name)
{
    throw std::logic_error("window " + name.toStdString() + " opened with other input or result types");
}

} // namespace detail

bool hasWindow(const QString &name)
{
    const detail::Entry *e = detail::findWindow(name);
    return e && e->built;
}

bool showWindow(const QString &name)
{
    return openWindow<None>(name).has_value();
}

bool showChosenWindow(const QString &name)
{
    if (hasWindow(name)) return showWindow(name);
    core::ShowMsg(core::ResString(QStringLiteral("Fmirl13620mes")), core::msg::OK + core::msg::Information,
                  core::AppTitle);
    return false;
}

bool openOnBlankInput(const QString &name)
{
    const detail::Entry *e = detail::findWindow(name);
    if (!e || !e->built) return false;
    // A copy: the window may change the table while it is open.
    const std::function<void()> open = e->openOnBlank;
    open();
    return true;
}

QStringList windowNames()
{
    QStringList names = table().current.keys();
    names.sort();
    return names;
}

void resetWindowOpeners()
{
    table().current = table().installed;
}

} // namespace mainwin
