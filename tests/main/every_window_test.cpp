// Every window of the window table opens in every shipped language without asking for a text
// that the language's file lacks: keys put together while the program runs are checked here,
// where the key-coverage test only sees the keys written whole in the code.

#include "main_fixture.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "core/callbacks.h"
#include "core/globals.h"
#include "core/texts.h"
#include "main/window_table.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTest>
#include <QTimer>

using namespace maintest;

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
        for (const QString &name : mainwin::windowNames()) {
            if (!mainwin::hasWindow(name)) continue;
            window = name;
            mainwin::openOnBlankInput(name);
            closeOthers(main.get());
            visited.append(name);
        }
        core::callbacks::askAboutMissingText = warning;
        QVERIFY(visited.contains(QStringLiteral("Fmirl2")));
        QVERIFY2(missing.isEmpty(), qPrintable(language + QStringLiteral(" lacks:\n") + missing.join(u'\n')));
    }
};
MIRL_TEST_CLASS(TestEveryWindowInEveryLanguage)

#include "every_window_test.moc"
