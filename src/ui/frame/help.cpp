#include "ui/frame/help.h"

#include "data/core/app_paths.h"
#include "data/core/globals.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QUrl>

namespace core {

bool OpenUrl(const QUrl &url)
{
    if (OpenUrlHook) return OpenUrlHook(url);
    return QDesktopServices::openUrl(url);
}

bool OpenHelp(int context)
{
    Q_UNUSED(context);
    if (!HelpFile.isEmpty() && FileExists(HelpFile) && OpenUrl(QUrl::fromLocalFile(HelpFile))) return true;
    QMessageBox::information(nullptr, AppTitle, QStringLiteral("Click F1"));
    return false;
}

} // namespace core
