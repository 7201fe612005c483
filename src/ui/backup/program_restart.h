#pragma once
// The restart of the program after its files were replaced (a restore, a program update):
// the new copy is started with "/updaterestart" and this copy's process id, after the
// update marker told its start to wait for this copy's lock; this copy then ends at once,
// without the main window's quit steps.

#include <QString>
#include <QStringList>

#include <functional>

namespace backup {

// `marker` is the value the update marker takes: the version being installed, or "1".
void RestartProgram(const QString &marker = QStringLiteral("1"));

// Starts the program file with the arguments; tests replace it.
inline std::function<void(const QString &program, const QStringList &arguments)> StartProgramHook;

} // namespace backup
