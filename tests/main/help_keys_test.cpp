// F1 in a window opens the help page of the interface language at that window's section, as
// a user stuck in the bottle entry, the rack wizard or the import would press it.

#include "main_fixture.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/app_paths.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "windows/table/window_table.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>

using namespace maintest;

class TestHelpKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { freshFolder(); }

    void f1OpensTheWindowsSection_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("section");
        QTest::newRow("entry, English") << "English"
                                        << "Fmirl2"
                                        << "mirlen.html"
                                        << "t1015";
        QTest::newRow("entry, German") << "German"
                                       << "Fmirl2"
                                       << "mirlge.html"
                                       << "t1015";
        QTest::newRow("rack wizard, English") << "English"
                                              << "FmirlW"
                                              << "mirlen.html"
                                              << "t1132";
        QTest::newRow("rack wizard, Italian") << "Italian"
                                              << "FmirlW"
                                              << "mirlit.html"
                                              << "t1132";
        QTest::newRow("import, English") << "English"
                                         << "Import"
                                         << "mirlen.html"
                                         << "import";
        QTest::newRow("import, French") << "French"
                                        << "Import"
                                        << "mirlfr.html"
                                        << "import";
    }
    void f1OpensTheWindowsSection()
    {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QFETCH(QString, page);
        QFETCH(QString, section);
        makeCellar(Cellar::Full);
        mirltest::useLanguage(language);
        core::ClearSharedTexts();
        core::LoadSharedTexts();
        core::HelpFile = core::HelpFilePath(core::ResString(QStringLiteral("Lang0356fic")));
        const std::unique_ptr<mainwin::Fmirl1> main = makeMainWindow(true);
        QUrl asked;
        bool shown = false;
        mirltest::whenShown(window, [&](QWidget *w) {
            shown = true;
            QPointer<QWidget> guard(w);
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w));
            const qsizetype before = mirltest::openedUrls().size();
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_F1);
            if (mirltest::openedUrls().size() > before) asked = mirltest::openedUrls().constLast();
            if (auto *d = qobject_cast<QDialog *>(guard.data())) d->reject();
            if (guard) guard->close();
        });
        mainwin::openOnBlankInput(window);
        QVERIFY(shown);
        QCOMPARE(asked.scheme(), QStringLiteral("file"));
        QCOMPARE(asked.toLocalFile(), core::AppDir + page);
        QCOMPARE(asked.fragment(), section);
    }
};

MIRL_TEST_CLASS(TestHelpKeys)
#include "help_keys_test.moc"
