/*
 * Scans the arguments for the program's own options, prints the help or sets the shared DevMode
 * flag, and tells the caller through an optional exit code whether to go on.
 */
#include "windows/main/command_line.h"

#include "data/core/globals.h"

#include <cstdio>

namespace core {

QString CommandLineHelp()
{
    return QStringLiteral("Usage: mirl [--dev] [Qt options]\n"
                          "Keeps the book of a wine cellar.\n"
                          "\n"
                          "  --dev       development mode: the File menu shows Import/Export (the CSV\n"
                          "              import), and each window's name label shows the window's name\n"
                          "  -h, --help  prints these options and ends\n");
}

std::optional<int> ReadCommandLine(const QStringList &arguments)
{
    for (const QString &argument : arguments.mid(1)) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            std::fputs(CommandLineHelp().toLocal8Bit().constData(), stdout);
            // The first help option ends the scan: "--dev --help" has already set DevMode, "--help
            // --dev" has not.
            return 0;
        }
        if (argument == QLatin1String("--dev")) DevMode = true;
    }
    return std::nullopt;
}

} // namespace core
