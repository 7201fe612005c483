#include "ui/frame/help.h"

#include "data/core/app_paths.h"
#include "data/core/globals.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QUrl>
#include <QWidget>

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
    const QUrl url = HelpAddress(anchor);
    if (!url.isEmpty() && OpenUrl(url)) return true;
    QMessageBox::information(nullptr, AppTitle, QStringLiteral("Click F1"));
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

void InstallHelpKey()
{
    static HelpKey *installed = nullptr;
    if (installed || !qApp) return;
    installed = new HelpKey(qApp);
    qApp->installEventFilter(installed);
}

} // namespace frame
