// The texts of the about box, the support box and the exit-type picker show whole at every
// zoom level, and the ownership notice speaks the interface language.

#include "main_fixture.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/app_paths.h"
#include "data/core/globals.h"
#include "data/core/hidden_texts.h"
#include "ui/frame/frame.h"
#include "windows/main/info_box_parts.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

using namespace maintest;

namespace {

// The labels of a window whose text does not fit their place.
QStringList cutTexts(QWidget *window)
{
    // Each entry names the label, its text and both sizes, so a failure can be read without
    // opening the box. A label needing 120x15 in a place of 100x15 is listed; an exact fit is not.
    QStringList cut;
    for (const QLabel *l : window->findChildren<QLabel *>()) {
        // isVisibleTo asks whether the label would show with its window, so hidden labels don't
        // count as cut.
        if (l->text().isEmpty() || !l->isVisibleTo(window)) continue;
        const QSize need = l->sizeHint();
        if (need.width() > l->width() || need.height() > l->height())
            cut << QStringLiteral("%1 \"%2\" needs %3x%4 in %5x%6")
                       .arg(l->objectName(), l->text())
                       .arg(need.width())
                       .arg(need.height())
                       .arg(l->width())
                       .arg(l->height());
    }
    return cut;
}

} // namespace

// Opens each box from the main window's menu, sets a zoom level and collects the labels too small
// for their text. The data function crosses windows, languages and levels, and adds an overlong
// notice for two boxes. A language has to be chosen before the box opens, and the check runs
// inside the whenShown callback, which also closes the box. The second test compares the notice
// itself in both languages.
class TestWholeTexts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { freshFolder(); }

    void everyTextFitsAtEveryLevel_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("menu");
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("level"); // 6 the default size, 0 the largest
        // menu and entry are the numbers runEntry takes to open the window of that name, so they
        // must follow any change in the order of the menus.
        const struct
        {
            const char *window;
            int menu, entry;
        } windows[] = {{"BteAprop", 7, 4}, {"BteHotLin", 7, 2}, {"FSelTSr", 3, 11}};
        for (const auto &w : windows) {
            for (const char *language : {"French", "English"}) {
                // Three windows, two languages and seven levels give 42 rows; the long notice adds
                // 2 x 3 = 6.
                for (int level : {6, 1, 2, 3, 4, 5, 0})
                    QTest::addRow("%s, %s, level %d", w.window, language, level)
                        << w.window << w.menu << w.entry << language << level;
            }
        }
        // A translation longer than the room the boxes give it.
        for (int level : {6, 3, 0}) {
            QTest::addRow("BteAprop, a long notice, level %d", level)
                << "BteAprop" << 7 << 4 << "Long" << level;
            QTest::addRow("BteHotLin, a long notice, level %d", level)
                << "BteHotLin" << 7 << 2 << "Long" << level;
        }
    }
    void everyTextFitsAtEveryLevel()
    {
        QFETCH(QString, window);
        QFETCH(int, menu);
        QFETCH(int, entry);
        QFETCH(QString, language);
        QFETCH(int, level);
        // "Long" exists just for this test, so its file is written into the program folder before
        // useLanguage asks for it. The block also closes the file, which puts the text on disk in
        // time.
        if (language == QLatin1String("Long")) {
            // The French texts with a notice much longer than the boxes were laid out for.
            QFile french(core::AppDir + QStringLiteral("French.lang"));
            QVERIFY(french.open(QIODevice::ReadOnly));
            QString texts = QString::fromUtf8(french.readAll());
            // The pattern stops at the line end, so the one entry is replaced and its neighbours
            // stay. %1 is kept for the year.
            texts.replace(
                QRegularExpression(QStringLiteral("3640lab=[^\r\n]*")),
                QStringLiteral(
                    "3640lab=© 1999-%1 Mirl, le livre de cave des amateurs de vin. Tous droits réservés."));
            QFile file(core::AppDir + QStringLiteral("Long.lang"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(texts.toUtf8());
        }
        mirltest::useLanguage(language);
        // The exit-type picker needs exits to pick from.
        makeCellar(Cellar::Full);
        auto w = makeMainWindow(true);
        // Starts out non-empty so that a box that never opens fails the test; the callback
        // replaces it with the real result.
        QStringList cut{QStringLiteral("not opened")};
        mirltest::whenShown(window, [&](QWidget *box) {
            auto *f = box->findChild<frame::Frame *>();
            // The two ends of the scale have actions of their own; levels 1 to 5 are taken from SR
            // by index.
            QAction *zoom = level == 6 ? f->SRMin : level == 0 ? f->SRMax : f->SR[level];
            zoom->trigger();
            cut = cutTexts(box);
            // Closes the box after the measuring, so that runEntry can come back and cut can be
            // checked.
            QTest::keyClick(box, Qt::Key_Escape);
        });
        w->runEntry(menu, entry);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    }

    void theNoticeSpeaksTheInterfaceLanguage()
    {
        QStringList notices;
        for (const char *language : {"French", "English"}) {
            mirltest::useLanguage(QLatin1String(language));
            notices << core::ownershipNotice(2026);
        }
        QCOMPARE(notices, (QStringList{"© 1999-2026 Mirl. Tous droits réservés.",
                                       "© 1999-2026 Mirl. All rights reserved."}));
        // The boxes show it.
        auto w = mainWindowOn(Cellar::References);
        mirltest::useLanguage(QStringLiteral("English"));
        QString shown;
        mirltest::whenShown(QStringLiteral("BteHotLin"), [&](QWidget *box) {
            shown = qobject_cast<mainwin::InfoBox *>(box)->lblCopyright->text();
            QTest::keyClick(box, Qt::Key_Escape);
        });
        w->runEntry(7, 2);
        // Only the end is compared, because the box picks the year itself, while the calls above
        // pass 2026.
        QVERIFY2(shown.endsWith(QStringLiteral("Mirl. All rights reserved.")), qPrintable(shown));
    }
};

MIRL_TEST_CLASS(TestWholeTexts)
#include "whole_texts_test.moc"
