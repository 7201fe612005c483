// Every window of the window table, in every shipped language, can be used by keyboard alone:
// each access key of its visible buttons and labels is its own, every button with a caption
// has one, Tab reaches every field, list, option and check item that a user sets (on every page
// of its tabs; a check box or an option button drawn as a picture too) in reading order, and no
// control keeps Tab for itself.

#include "main_fixture.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/texts.h"
#include "ui/printing/printer.h"
#include "windows/table/window_table.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

using namespace maintest;

namespace {

QString described(const QWidget *w)
{
    const auto *b = qobject_cast<const QAbstractButton *>(w);
    const QString name =
        w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    return b && !b->text().isEmpty() ? QStringLiteral("%1 \"%2\"").arg(name, b->text()) : name;
}

// The controls whose access keys clash, and the captioned buttons that have none. A button's
// access key is its shortcut (the letter after "&" in its caption, or a key of its own); a
// label's "&" letter reaches the control it names. A button that Tab passes over (the steps
// beside a number box, a toolbar's buttons) is worked another way.
QStringList accessKeyFaults(QWidget *window)
{
    QStringList faults;
    QHash<QKeySequence, QString> taken;
    const auto take = [&](const QKeySequence &key, const QString &who) {
        if (taken.contains(key))
            faults << QStringLiteral("%1 and %2 share %3").arg(taken.value(key), who, key.toString());
        else
            taken.insert(key, who);
    };
    QSet<const QWidget *> named;
    for (QLabel *l : window->findChildren<QLabel *>()) {
        const QKeySequence key = QKeySequence::mnemonic(l->text());
        if (!l->isVisibleTo(window) || !l->buddy() || key.isEmpty()) continue;
        take(key, QStringLiteral("%1 \"%2\"").arg(l->objectName(), l->text()));
        named.insert(l->buddy());
    }
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
        if (!b->isVisibleTo(window) || b->window() != window) continue;
        const QKeySequence key = b->shortcut();
        if (!key.isEmpty())
            take(key, described(b));
        else if (qobject_cast<QPushButton *>(b) && !b->text().trimmed().isEmpty() &&
                 b->focusPolicy() != Qt::NoFocus && !named.contains(b))
            faults << QStringLiteral("%1 has no access key").arg(described(b));
    }
    return faults;
}

// A control that is part of another one (a list's scroll bar, a spin box's editor) is set
// through its owner.
bool partOfAnother(const QWidget *w, const QWidget *window)
{
    for (const QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p) ||
            qobject_cast<const QAbstractItemView *>(p))
            return true;
    }
    return false;
}

// A check box or option button drawn as a picture: a click changes the picture it shows
// (clicked twice, a check box shows its first state again).
bool drawnItem(QLabel *l)
{
    if (l->pixmap().isNull() || l->objectName() == QLatin1String("Im1")) return false;
    const qint64 before = l->pixmap().cacheKey();
    QPointer<QLabel> guard(l);
    QTest::mouseClick(l, Qt::LeftButton);
    if (!guard) return false;
    const bool changed = l->pixmap().cacheKey() != before;
    if (changed) QTest::mouseClick(l, Qt::LeftButton);
    return changed;
}

// The controls of the window a user sets: fields, lists, options and check items.
QList<QWidget *> inputs(QWidget *window)
{
    QList<QWidget *> out;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->window() != window || !w->isVisibleTo(window) || !w->isEnabled() || partOfAnother(w, window))
            continue;
        bool sets = false;
        if (const auto *e = qobject_cast<QLineEdit *>(w))
            sets = !e->isReadOnly();
        else if (const auto *s = qobject_cast<QAbstractSpinBox *>(w))
            sets = !s->isReadOnly();
        else if (const auto *t = qobject_cast<QTextEdit *>(w))
            sets = !t->isReadOnly();
        else if (const auto *p = qobject_cast<QPlainTextEdit *>(w))
            sets = !p->isReadOnly();
        else if (const auto *b = qobject_cast<QAbstractButton *>(w))
            sets = b->isCheckable() && !qobject_cast<QToolBar *>(b->parentWidget());
        else if (auto *l = qobject_cast<QLabel *>(w))
            sets = drawnItem(l);
        else
            sets = qobject_cast<QComboBox *>(w) || qobject_cast<QAbstractItemView *>(w) ||
                   (qobject_cast<QAbstractSlider *>(w) && !qobject_cast<QScrollBar *>(w));
        if (sets) out.append(w);
    }
    return out;
}

// The controls that Tab goes to, in the window's focus chain.
QList<QWidget *> tabChain(QWidget *window)
{
    QList<QWidget *> chain;
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        if (w->window() == window && (w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(window) &&
            w->isEnabled())
            chain.append(w);
    }
    return chain;
}

// A text box or a list that keeps Tab for itself holds the focus for good. A text editor with
// a toolbar of formats takes Tab as a character, as a word processor does (its window's
// buttons answer their access keys).
bool keepsTab(QWidget *w)
{
    if (!qobject_cast<QAbstractScrollArea *>(w)) return false;
    if (const auto *t = qobject_cast<QTextEdit *>(w);
        t && !t->isReadOnly() && w->window()->findChild<QToolBar *>())
        return false;
    w->setFocus(Qt::TabFocusReason);
    if (QApplication::focusWidget() != w) return false;
    QTest::keyClick(w, Qt::Key_Tab);
    return QApplication::focusWidget() == w;
}

// The fields a user sets that Tab does not reach, and the controls that Tab cannot leave, of
// the page shown.
QStringList tabFaults(QWidget *window, const QString &where)
{
    QStringList out;
    // Looking for the drawn items clicks them, which may enable other fields.
    const QList<QWidget *> fields = inputs(window);
    const QList<QWidget *> chain = tabChain(window);
    for (QWidget *w : fields) {
        QWidget *proxy = w;
        while (proxy->focusProxy())
            proxy = proxy->focusProxy();
        if (!chain.contains(proxy)) out << where + described(w) + QStringLiteral(" is out of the Tab order");
    }
    for (QWidget *w : chain) {
        // Alone in the window, a control keeps the focus whatever Tab does.
        if (chain.size() > 1 && keepsTab(w)) out << where + described(w) + QStringLiteral(" keeps Tab");
    }
    return out;
}

// Where Tab goes back up a column (the next control of the round stands wholly above the one
// before it and shares some of its width) or back along a line (it stands wholly on the left
// of the one before it, on its line). Reading order goes along a line and down a column, or on
// to the next column to the right, so that a round of Tab goes back up once, from the last
// control to the first.
QStringList orderFaults(QWidget *window, const QString &where)
{
    QStringList up, back;
    const QList<QWidget *> chain = tabChain(window);
    const auto place = [window](const QWidget *w) {
        return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    };
    for (qsizetype i = 0; i < chain.size() && chain.size() > 2; ++i) {
        QWidget *from = chain.at(i), *to = chain.at((i + 1) % chain.size());
        const QRect a = place(from), b = place(to);
        if (b.bottom() < a.top() && b.left() < a.right() && a.left() < b.right())
            up << where + described(from) + QStringLiteral(" is followed by ") + described(to) +
                      QStringLiteral(" above it");
        else if (b.right() < a.left() && a.top() <= b.center().y() && b.center().y() <= a.bottom())
            back << where + described(from) + QStringLiteral(" is followed by ") + described(to) +
                        QStringLiteral(" on its left");
    }
    return up.size() > 1 ? up + back : back;
}

QStringList readingOrderFaults(QWidget *window)
{
    QStringList out = orderFaults(window, QString());
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        if (!tabs->isVisibleTo(window)) continue;
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == shown || !tabs->isTabEnabled(i)) continue;
            tabs->setCurrentIndex(i);
            out << orderFaults(window, QStringLiteral("(%1) ").arg(tabs->tabText(i)));
        }
        tabs->setCurrentIndex(shown);
    }
    out.removeDuplicates();
    return out;
}

QStringList keyboardFaults(QWidget *window)
{
    QStringList out = tabFaults(window, QString());
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>()) {
        if (!tabs->isVisibleTo(window)) continue;
        const int shown = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (i == shown || !tabs->isTabEnabled(i)) continue;
            tabs->setCurrentIndex(i);
            out << tabFaults(window, QStringLiteral("(%1) ").arg(tabs->tabText(i)));
        }
        tabs->setCurrentIndex(shown);
    }
    out.removeDuplicates();
    return out;
}

// Opens every window of the table in the language, and gathers what the check finds in each
// window that shows (or the message it shows instead), and in the main window itself when
// `withMainWindow`.
QStringList visitEveryWindow(const QString &language, const std::function<QStringList(QWidget *)> &check,
                             bool withMainWindow = false)
{
    freshFolder();
    makeCellar(Cellar::Full);
    mirltest::useLanguage(language);
    core::ClearSharedTexts();
    core::LoadSharedTexts();
    // What prints goes into a file: the system's print dialog is not one of the windows.
    frame::Printer::current().setOutputFile(mirltest::programFolder() + QStringLiteral("visit.pdf"));
    const std::unique_ptr<mainwin::Fmirl1> main = makeMainWindow(true);
    QStringList faults;
    if (withMainWindow) {
        for (const QString &f : check(main.get()))
            faults.append(QStringLiteral("Fmirl1: ") + f);
    }
    for (const QString &name : mainwin::windowNames()) {
        if (!mainwin::hasWindow(name)) continue;
        mirltest::whenShown(QString(), [&](QWidget *shown) {
            QPointer<QWidget> guard(shown);
            shown->activateWindow();
            if (!QTest::qWaitForWindowActive(shown)) faults.append(name + QStringLiteral(": not active"));
            for (const QString &f : check(shown))
                faults.append(name + QStringLiteral(": ") + f);
            // The check may have clicked the window's options: it closes without a save.
            if (auto *d = qobject_cast<QDialog *>(guard.data())) d->reject();
            if (guard) guard->hide();
        });
        mainwin::openOnBlankInput(name);
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w != main.get() && w->isVisible()) w->close();
        }
    }
    // Every fault on a line of its own: a long message of the check would be cut.
    for (const QString &f : std::as_const(faults))
        qWarning().noquote() << language << f;
    return faults;
}

} // namespace

class TestEveryWindowByKeyboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // The access keys come from the captions of each language.
    void accessKeysAreTheirOwn_data()
    {
        QTest::addColumn<QString>("language");
        const QStringList languages =
            QDir(QStringLiteral(MIRL_SOURCE_DIR "/data/lang")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void accessKeysAreTheirOwn()
    {
        QFETCH(QString, language);
        const QStringList faults = visitEveryWindow(language, accessKeyFaults, true);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    }

    // What Tab reaches does not hang on the language.
    void tabReachesEveryControl()
    {
        const QStringList faults = visitEveryWindow(QStringLiteral("English"), keyboardFaults);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    }

    void tabFollowsReadingOrder()
    {
        const QStringList faults = visitEveryWindow(QStringLiteral("English"), readingOrderFaults);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults").arg(faults.size())));
    }
};
MIRL_TEST_CLASS(TestEveryWindowByKeyboard)

#include "every_window_keyboard_test.moc"
