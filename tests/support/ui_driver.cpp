/*
 * Answers the modal windows that block a test. A test queues its answers before the call that
 * opens a window, because that call may not return until the window closes. A timer, still served
 * by the window's own event loop, notices the active modal window, records what it showed and runs
 * the first queued action that fits it. A window with no matching action is cancelled or closed,
 * so the blocked call can return. The queue and the record are shared by the whole process and
 * last until they are cleared.
 */
#include "support/ui_driver.h"

#include "data/db/connection.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

namespace mirltest {

namespace {

struct Pending
{
    QString name;
    std::function<void(QWidget *)> action;
};

QList<Pending> g_pending;
QList<ShownWindow> g_shown;
// Guarded pointers turn null when a window is destroyed, so a later window allocated at the same
// address is still answered.
QList<QPointer<QWidget>> g_handled;

QString labelText(QWidget *w, const char *name)
{
    auto *l = w->findChild<QLabel *>(QLatin1String(name));
    return l ? l->text() : QString();
}

void handle(QWidget *w)
{
    ShownWindow s;
    s.name = w->objectName();
    s.caption = w->windowTitle();
    // Read before the action runs, since the answer may itself end or start a transaction.
    s.duringTransaction = db::inTransaction();
    if (auto *box = qobject_cast<QMessageBox *>(w)) {
        s.text = box->text();
    } else if (s.name == QLatin1String("FMsg")) {
        s.heading = labelText(w, "lblTitre");
        s.text = labelText(w, "lblErr");
    } else if (s.name == QLatin1String("Fmirl20")) {
        s.text = labelText(w, "lblErreur");
    }
    g_shown.append(s);
    for (int i = 0; i < g_pending.size(); ++i) {
        // An empty name fits whichever window comes. With "FMsg" then "" queued, a "Dial1" window
        // skips the first entry and takes the second.
        if (g_pending.at(i).name.isEmpty() || g_pending.at(i).name == s.name) {
            // Taken out of the queue before it runs, because the action may queue further answers
            // or open a nested window that comes back through here.
            const auto action = g_pending.takeAt(i).action;
            QPointer<QWidget> guard(w);
            action(w);
            // A failed check inside the action returns before the action closed its window:
            // close it, so that the test reports the failure instead of waiting.
            if (QTest::currentTestFailed() && guard && guard->isVisible()) {
                if (auto *d = qobject_cast<QDialog *>(guard.data()))
                    d->reject();
                else
                    guard->close();
            }
            return;
        }
    }
    if (auto *d = qobject_cast<QDialog *>(w))
        d->reject();
    else
        w->close();
}

void poll()
{
    QWidget *w = QApplication::activeModalWidget();
    if (!w || !w->isVisible()) return;
    for (const auto &p : g_handled) {
        if (p == w) return;
    }
    g_handled.append(w);
    // Let the window finish showing before it is answered.
    QPointer<QWidget> guard(w);
    // With the window as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, w, [guard] {
        if (guard && guard->isVisible()) handle(guard);
    });
}

} // namespace

void installModalWatcher()
{
    // Owned by the application object, which must therefore exist before this call.
    auto *timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, &poll);
    timer->start();
}

void whenShown(const QString &name, std::function<void(QWidget *)> action)
{
    g_pending.append({name, std::move(action)});
}

void answerMessage(const QString &button)
{
    // The button is found by its object name, not by its caption.
    whenShown(QStringLiteral("FMsg"), [button](QWidget *w) { clickButton(w, button); });
}

void chooseFile(const QString &path)
{
    whenShown(QStringLiteral("Dial1"), [path](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        if (path.isEmpty()) {
            d->reject();
            return;
        }
        d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
        // accept() is protected in QFileDialog but public in QDialog; being virtual, the call
        // still runs the file dialog's own version.
        static_cast<QDialog *>(d)->accept();
    });
}

void choosePaper(const QString &paper)
{
    whenShown(QStringLiteral("Dial1"), [paper](QWidget *w) {
        // Queued before the click below, which can block until the properties window is answered.
        whenShown(QString(), [paper](QWidget *properties) {
            auto *sizes = properties->findChild<QComboBox *>(QStringLiteral("pageSizeCombo"));
            sizes->setCurrentIndex(sizes->findText(paper, Qt::MatchStartsWith));
            qobject_cast<QDialog *>(properties)->accept();
        });
        w->findChild<QAbstractButton *>(QStringLiteral("properties"))->click();
        qobject_cast<QDialog *>(w)->accept();
    });
}

QList<ShownWindow> shownWindows()
{
    return g_shown;
}

void clearShownWindows()
{
    g_shown.clear();
    // Leftover answers go too, or they would be applied to a later window.
    g_pending.clear();
}

QStringList shownMessages()
{
    QStringList out;
    for (const ShownWindow &s : g_shown) {
        if (s.name == QLatin1String("FMsg")) out.append(s.text);
    }
    return out;
}

void clickButton(QWidget *window, const QString &name)
{
    auto *b = window->findChild<QAbstractButton *>(name);
    if (!b) {
        qWarning("no button %s in %s", qPrintable(name), qPrintable(window->objectName()));
        // Without the button the dialog would stay open and block the test.
        if (auto *d = qobject_cast<QDialog *>(window)) d->reject();
        return;
    }
    QTest::mouseClick(b, Qt::LeftButton);
}

QString placedBefore(const QWidget *control, const QWidget *next)
{
    const QRect at = control->geometry();
    const QRect beside = next->geometry();
    // QRect::right() is left + width - 1: a control at x 10, 20 wide, has right 29, so a neighbour
    // at 30 gives a gap of 0.
    const int gap = beside.left() - at.right() - 1;
    const auto rect = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    const QWidget *window = control->window();
    const bool uncovered = window->childAt(control->mapTo(window, control->rect().center())) == control;
    // Within the pixel that the resizer rounds places and sizes to.
    const bool sameLine = qAbs(at.top() - beside.top()) <= 1 && qAbs(at.bottom() - beside.bottom()) <= 1;
    // Empty means well placed. The division is whole, so a neighbour 80 wide allows gaps of 0 to
    // 19.
    if (control->isVisible() && uncovered && sameLine && gap >= 0 && gap < beside.width() / 4) return {};
    return QStringLiteral("%1 at %2, %3 at %4")
        .arg(control->objectName(), rect(at), next->objectName(), rect(beside));
}

} // namespace mirltest
