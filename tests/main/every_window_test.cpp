// Every window of the window table opens in every shipped language without asking for a text
// that the language's file lacks (keys put together while the program runs are checked here,
// where the key-coverage test only sees the keys written whole in the code), and with every
// label and button caption whole at the default size.

#include "main_fixture.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "core/callbacks.h"
#include "core/globals.h"
#include "core/texts.h"
#include "frame/frame.h"
#include "frame/window_helpers.h"
#include "main/window_table.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>

using namespace maintest;

namespace {

// The labels and buttons of a window whose text does not fit their place (a pixel or two of
// a line's leading aside).
QStringList cutTexts(QWidget *window)
{
    QStringList cut;
    const auto check = [&](const QWidget *w, const QString &text, const QSize &need, const QSize &room) {
        if (text.isEmpty() || !w->isVisibleTo(window)) return;
        if (need.width() > room.width() || need.height() > room.height() + 2)
            cut << QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6")
                       .arg(w->objectName(), text)
                       .arg(need.width())
                       .arg(need.height())
                       .arg(room.width())
                       .arg(room.height());
    };
    for (const QLabel *l : window->findChildren<QLabel *>()) {
        if (l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text())) continue;
        const QSize need = l->wordWrap() ? QSize(0, l->heightForWidth(l->width())) : l->sizeHint();
        check(l, l->text(), need, l->contentsRect().size() + QSize(l->margin() * 2, l->margin() * 2));
    }
    for (const QPushButton *b : window->findChildren<QPushButton *>()) {
        const QString caption = QString(b->text()).remove(u'&');
        const QStyle *style = b->style();
        const int frame = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b) / 2 +
                          style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
        const QFontMetrics metrics(b->font());
        check(b, caption, QSize(metrics.horizontalAdvance(caption), metrics.height()),
              QSize(b->width() - 2 * frame, b->height()));
    }
    return cut;
}

} // namespace

class TestEveryWindowInEveryLanguage : public QObject
{
    Q_OBJECT

    // A window the watcher could not close (it ignores Escape) is hidden after a while,
    // which ends its modal loop, so that one window cannot hold the whole visit.
    QTimer stuck_;
    QPointer<QWidget> lastModal_;
    int ticks_ = 0;

    void unstick()
    {
        if (QWidget *popup = QApplication::activePopupWidget()) popup->close();
        QWidget *modal = QApplication::activeModalWidget();
        if (modal != lastModal_) {
            lastModal_ = modal;
            ticks_ = 0;
        } else if (modal && ++ticks_ >= 10) {
            modal->hide();
        }
    }

    // Closes what a window left open without a modal loop of its own.
    static void closeOthers(const QWidget *main)
    {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w != main && w->isVisible()) w->close();
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        connect(&stuck_, &QTimer::timeout, this, [this] { unstick(); });
        stuck_.start(100);
    }

    void opensWithEveryText_data()
    {
        QTest::addColumn<QString>("language");
        const QStringList languages =
            QDir(QStringLiteral(MIRL_SOURCE_DIR "/data/lang")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        for (const QString &language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }
    void opensWithEveryText()
    {
        QFETCH(QString, language);
        freshFolder();
        makeCellar(Cellar::Full);
        mirltest::useLanguage(language);
        core::ClearSharedTexts();
        core::LoadSharedTexts();
        QString window;
        QStringList missing;
        const auto warning = core::callbacks::askAboutMissingText;
        core::callbacks::askAboutMissingText = [&](const QString &section, const QString &entry) {
            missing.append(window + QStringLiteral(": ") + section + entry);
        };
        const std::unique_ptr<mainwin::Fmirl1> main = makeMainWindow(true);
        QStringList visited;
        QStringList cut;
        for (const QString &name : mainwin::windowNames()) {
            if (!mainwin::hasWindow(name)) continue;
            window = name;
            mirltest::whenShown(QString(), [&](QWidget *shown) {
                // The frame gives a window the program's button font when it is activated.
                if (shown->findChild<frame::Frame *>()) frame::SetFormFonts(shown);
                for (const QString &c : cutTexts(shown))
                    cut.append(name + QStringLiteral(": ") + c);
                QTest::keyClick(shown, Qt::Key_Escape);
            });
            mainwin::openOnBlankInput(name);
            closeOthers(main.get());
            visited.append(name);
        }
        core::callbacks::askAboutMissingText = warning;
        QVERIFY(visited.contains(QStringLiteral("Fmirl2")));
        QVERIFY2(missing.isEmpty(), qPrintable(language + QStringLiteral(" lacks:\n") + missing.join(u'\n')));
        QVERIFY2(cut.isEmpty(), qPrintable(language + QStringLiteral(" cut:\n") + cut.join(u'\n')));
    }
};
MIRL_TEST_CLASS(TestEveryWindowInEveryLanguage)

#include "every_window_test.moc"
