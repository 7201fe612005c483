#include "ui/backup/program_restart.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/settings.h"
#include "ui/messages/error_guard.h"

#include <QCoreApplication>
#include <QProcess>

namespace backup {

void RestartProgram(const QString &marker)
{
    // The new copy finds this one still running: the marker lets it wait for the lock.
    core::IgnoreErrors([&marker] { core::SettingSave(QStringLiteral("Update"), marker); });
    const QString program = QCoreApplication::applicationFilePath();
    QStringList arguments{QStringLiteral("/updaterestart"),
                          QString::number(QCoreApplication::applicationPid())};
    // The new copy keeps the mode this one was started in.
    if (core::DevMode) arguments << QStringLiteral("--dev");
    if (StartProgramHook)
        StartProgramHook(program, arguments);
    else
        QProcess::startDetached(program, arguments);
    core::EndProgram(0);
}

} // namespace backup
