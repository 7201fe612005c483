/*
 * Carries out the rows of menus 7 and 8, each handler asking entryEnabled before it opens a window
 * or a page. Pages go through siteAddress, whose empty result turns into the offline message.
 * InternetOn is the shared state: CheckSiteReachable sets it, and downloadRow and MPageWeb_Click
 * read it, so most rows rely on the last test made rather than on a new one.
 */
#include "windows/main/help_commands.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/update/http.h"
#include "data/update/inet.h"
#include "ui/frame/help.h"
#include "ui/messages/message_box.h"
#include "windows/main/main_window.h"
#include "windows/table/window_table.h"

#include <QEventLoop>
#include <QGuiApplication>

namespace mainwin {

namespace {

void offlineMessage()
{
    core::MsgTitle = QStringLiteral("Internet");
    core::ShowMsg(core::ResString(QStringLiteral("Fmirl12736mes")), core::msg::Information,
                  core::ResString(QStringLiteral("Fmirl12276tit")));
}

// Opens a page of the update site in the browser; the offline message when there is no
// address to open.
void openSitePage(const QString &path)
{
    const QUrl url = siteAddress(path);
    if (url.isEmpty())
        offlineMessage();
    else
        core::OpenUrl(url);
}

// The rows of the Downloads menu.
void downloadRow(Fmirl1 &w, int i, const char *window, bool retest)
{
    core::MsgTitle = QStringLiteral("Internet");
    core::HelpCtx = 0;
    // The test must come before InternetOn is read, since it rewrites that flag.
    if (retest) CheckSiteReachable(w);
    if (!core::InternetOn) {
        offlineMessage();
    } else if (w.entryEnabled(8, i)) {
        if (i == 2) w.KeepFormPos();
        showWindow(QLatin1String(window));
        w.HelpContextID = 1620;
        core::HelpCtx = 1001;
    }
    // A retested row sets the help contexts even when it was offline or disabled; the other rows
    // then leave HelpCtx at 0.
    if (retest) {
        w.HelpContextID = 1620;
        core::HelpCtx = 1001;
    }
}

} // namespace

QUrl siteAddress(const QString &path)
{
    QUrl url(core::UpdateSiteBase.trimmed());
    if (!update::AddressAllowed(url)) return {};
    const QStringList segments = path.split(u'/');
    // An empty segment refuses the whole path, so "", "/a", "a//b" and "update/" all give an empty
    // address.
    for (const QString &s : segments) {
        if (s.trimmed().isEmpty() || s == QLatin1String(".") || s == QLatin1String("..")) return {};
    }
    // The path is joined decoded and set in decoded mode, so it is encoded just once: base path
    // "/app" with "update/a b" becomes "/app/update/a%20b".
    QString basePath = url.path(QUrl::FullyDecoded);
    if (!basePath.endsWith(u'/')) basePath += u'/';
    url.setPath(basePath + path, QUrl::DecodedMode);
    url.setQuery(QString());
    url.setFragment(QString());
    return url.isValid() ? url : QUrl();
}

void CheckSiteReachable(Fmirl1 &w)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    core::InternetOn = true;
    // "x" is only a filler, because an empty path would be refused; the root path replaces it
    // before the request.
    QUrl root = siteAddress(QStringLiteral("x"));
    if (root.isEmpty()) {
        // No site to ask: nothing of the program is on the Internet.
        core::InternetOn = false;
        QGuiApplication::restoreOverrideCursor();
        return;
    }
    root.setPath(QStringLiteral("/"));
    update::HttpAccess access;
    update::HttpReply *reply = access.get(root, SiteTestTimeoutMs, net::NoRedirect);
    QEventLoop loop;
    QObject::connect(reply, &update::HttpReply::finished, &loop, &QEventLoop::quit);
    // A reply that has already finished would not emit its signal again, and the loop would never
    // quit. Leaving out user input keeps a click or key from starting another command during the
    // wait.
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Any answer counts, a redirection or an error page included; only no answer does not.
    if (reply->statusCode() == 0) core::InternetOn = false;
    reply->deleteLater();
    Q_UNUSED(w);
    QGuiApplication::restoreOverrideCursor();
}

void MAHlp_Click(Fmirl1 &w)
{
    if (!w.entryEnabled(7, 0)) return;
    // The page at its top; a page that cannot be shown is told with its path, as F1 tells it.
    core::OpenHelpAt(QString());
}

void MAMan_Click(Fmirl1 &w)
{
    if (!w.entryEnabled(7, 1)) return;
    // If the text for the page name is empty, the path ends in "/" and the offline message
    // appears.
    openSitePage(QStringLiteral("update/") + core::ResString(QStringLiteral("Fmirl13008lab")));
    core::HelpCtx = 1001;
}

void MAhl_Click(Fmirl1 &w)
{
    if (!w.entryEnabled(7, 2)) return;
    showWindow(QStringLiteral("BteHotLin"));
    core::HelpCtx = 1001;
}

void MPageWeb_Click(Fmirl1 &w)
{
    core::MsgTitle = QStringLiteral("Internet");
    core::HelpCtx = 1007;
    if (core::InternetOn && w.entryEnabled(7, 3)) {
        w.KeepFormPos();
        openSitePage(core::ResString(QStringLiteral("Lang0348lnk")));
    }
    // Offline, the message appears even when the entry is disabled; online, a disabled entry does
    // nothing.
    if (!core::InternetOn) offlineMessage();
    core::HelpCtx = 1001;
}

void MAApr_Click(Fmirl1 &w)
{
    if (!w.entryEnabled(7, 4)) return;
    w.KeepFormPos();
    // Nothing here restores the cursor: the BteAprop constructor does, so the two calls must stay
    // paired.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    showWindow(QStringLiteral("BteAprop"));
    core::HelpCtx = 1001;
}

void MDFicAid_Click(Fmirl1 &w)
{
    downloadRow(w, 0, "FDwldA3", true);
}

void MDManuel_Click(Fmirl1 &w)
{
    downloadRow(w, 1, "FDwldA4", false);
}

void MDMaj_Click(Fmirl1 &w)
{
    downloadRow(w, 2, "FDwldA1", false);
}

void MDLang_Click(Fmirl1 &w)
{
    downloadRow(w, 3, "FDwldA2", false);
}

} // namespace mainwin
