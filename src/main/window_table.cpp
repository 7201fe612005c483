#include "main/window_table.h"

#include <QHash>

namespace mainwin {

namespace {

QHash<QString, WindowOpener> &openers()
{
    static QHash<QString, WindowOpener> table;
    return table;
}

} // namespace

void setWindowOpener(const QString &name, WindowOpener open)
{
    if (open)
        openers().insert(name, std::move(open));
    else
        openers().remove(name);
}

bool hasWindow(const QString &name)
{
    return openers().contains(name);
}

bool showWindow(const QString &name)
{
    // A copy: the window may change the table while it is open.
    const WindowOpener open = openers().value(name);
    if (!open) return false;
    open();
    return true;
}

void resetWindowOpeners()
{
    openers().clear();
}

} // namespace mainwin
