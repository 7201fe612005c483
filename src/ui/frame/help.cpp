#include "ui/frame/help.h"

#include "data/core/app_paths.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "ui/messages/message_box.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUrl>
#include <QWidget>

#include <utility>

namespace core {

namespace {

QString topicAnchor(int context)
{
    return context > 0 ? QStringLiteral("t%1").arg(context) : QString();
}

// Whether the page holds a section of that anchor (id="…" or id='…').
bool pageHasAnchor(const QString &page, const QString &anchor)
{
    QFile f(page);
    if (!f.open(QIODevice::ReadOnly)) return false;
    const QByteArray text = f.readAll();
    const QByteArray id = anchor.toUtf8();
    return text.contains("id=\"" + id + '"') || text.contains("id='" + id + '\'');
}

// The page that leads the browser to a section of the help page. The desktop's opener hands a
// local file to the browser without what follows '#', so the section is reached through this
// page of the program folder, which sends the browser on to the help page at its anchor.
const QString kHelpOpener = QStringLiteral("help-open.html");

// Writes the leading page for the section of the help page (both beside each other in the
// program folder) and returns its address; empty when the names are not plain or the page
// cannot be written.
QUrl sectionOpener(const QString &pageName, const QString &anchor)
{
    static const QRegularExpression plainPage(QStringLiteral("^[A-Za-z0-9_-]+(\\.[A-Za-z0-9_-]+)*$"));
    static const QRegularExpression plainAnchor(QStringLiteral("^[a-z0-9-]+$"));
    if (!plainPage.match(pageName).hasMatch() || !plainAnchor.match(anchor).hasMatch()) return {};
    const QString target = pageName + u'#' + anchor;
    const QString path = AppDir + kHelpOpener;
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return {};
    f.write(QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n"
                           "<meta http-equiv=\"refresh\" content=\"0; url=%1\">\n"
                           "<title>%2</title></head>\n<body><p><a href=\"%1\">%1</a></p></body></html>\n")
                .arg(target, pageName)
                .toUtf8());
    if (!f.commit()) return {};
    return QUrl::fromLocalFile(path);
}

// The help page cannot be shown (not there, or no program of the desktop opens it): said in
// the interface language with the page's path, so that the user can open it another way. The
// caller's heading stays for its own next message.
void tellHelpNotOpened(bool missing)
{
    QString text = ResString(missing ? QStringLiteral("MMirl17142mes") : QStringLiteral("MMirl17140mes"));
    if (!HelpFile.isEmpty()) text += QStringLiteral("\r\n") + QDir::toNativeSeparators(HelpFile);
    const QString heading = std::exchange(MsgTitle, ResString(QStringLiteral("MMirl17144mes")));
    ShowMsg(text, msg::Information);
    MsgTitle = heading;
}

} // namespace

bool OpenUrl(const QUrl &url)
{
    if (OpenUrlHook) return OpenUrlHook(url);
    return QDesktopServices::openUrl(url);
}

QUrl HelpAddress(const QString &anchor)
{
    if (HelpFile.isEmpty() || !FileExists(HelpFile)) return {};
    QUrl url = QUrl::fromLocalFile(HelpFile);
    if (!anchor.isEmpty() && pageHasAnchor(HelpFile, anchor)) url.setFragment(anchor);
    return url;
}

bool OpenHelpAt(const QString &anchor)
{
    QUrl url = HelpAddress(anchor);
    if (url.hasFragment()) {
        // The help page itself (at its top) when the leading page cannot be written.
        const QFileInfo page(url.toLocalFile());
        QUrl opener;
        if (QDir(page.absolutePath()) == QDir(AppDir))
            opener = sectionOpener(page.fileName(), url.fragment());
        url = opener.isEmpty() ? url.adjusted(QUrl::RemoveFragment) : opener;
    }
    if (!url.isEmpty() && OpenUrl(url)) return true;
    tellHelpNotOpened(url.isEmpty());
    return false;
}

bool OpenHelp(int context)
{
    return OpenHelpAt(topicAnchor(context));
}

} // namespace core

namespace frame {

namespace {

// Catches F1 before any window sees it: no window of the program gives the key another use.
class HelpKey : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
        if (key->isAutoRepeat()) return true;
        // The key goes to the focus of the active window: the window it reaches is the one
        // in hand.
        const auto *widget = qobject_cast<const QWidget *>(watched);
        const QWidget *window = widget ? widget->window() : QApplication::activeWindow();
        core::OpenHelpAt(HelpAnchorOf(window));
        return true;
    }
};

} // namespace

QString HelpAnchorOf(const QWidget *window)
{
    if (window) {
        const QString anchor = window->property("helpAnchor").toString();
        if (!anchor.isEmpty()) return anchor;
        bool ok = false;
        const int own = window->property("HelpContextID").toInt(&ok);
        if (ok && own > 0) return QStringLiteral("t%1").arg(own);
    }
    return core::HelpCtx > 0 ? QStringLiteral("t%1").arg(core::HelpCtx) : QString();
}

void SetHelpContext(QWidget *window, qint32 context)
{
    core::HelpCtx = context;
    if (window) window->setProperty("HelpContextID", context);
}

void InstallHelpKey()
{
    static HelpKey *installed = nullptr;
    if (installed || !qApp) return;
    installed = new HelpKey(qApp);
    qApp->installEventFilter(installed);
}

} // namespace frame
