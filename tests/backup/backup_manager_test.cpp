// The backup manager as its user meets it: the backups of each folder newest first, the two
// newest never ticked, the ticked ones moved to the trash after a confirmation.

#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/settings.h"
#include "windows/backup/backup_manager.h"
#include "windows/backup/backup_windows.h"
#include "windows/table/window_table.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>

// The tests share folder_, which both backup settings point to, so data and settings backups lie
// side by side and must be told apart by extension. Each test fills the folder first and opens the
// window afterwards.
class TestBackupManager : public QObject
{
    Q_OBJECT

    QString folder_;

    // The action is registered before the window is opened, because it runs while the window is
    // shown. A failed check inside drive returns from drive alone, so the window is still closed
    // here and the test can end.
    static void openWindow(const std::function<void(backup::FmirlCG &)> &drive)
    {
        mirltest::whenShown(QStringLiteral("FmirlCG"), [drive](QWidget *w) {
            auto &window = *qobject_cast<backup::FmirlCG *>(w);
            drive(window);
            if (window.isVisible()) mirltest::clickButton(&window, QStringLiteral("btnFermer"));
        });
        QVERIFY(mainwin::showChosenWindow(QStringLiteral("FmirlCG")));
    }

    // The list's names, each with its tick: "name+" ticked, "name-" not.
    static QStringList rows(const QListWidget *l)
    {
        QStringList out;
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text() + (l->item(i)->checkState() == Qt::Checked ? u'+' : u'-');
        return out;
    }

    // The user ticks or unticks a row: selects it and presses the space bar.
    static void toggle(QListWidget *l, int row)
    {
        // The space bar acts on the current row, so the row is selected first.
        l->setCurrentRow(row);
        QTest::keyClick(l, Qt::Key_Space);
    }

    // Names run from SaveMirl20240101000000 upwards, one day apart. The day is padded to two
    // digits, so the order of the names is the order of the dates, and the highest number is the
    // newest backup.
    void addBackups(int count, const char *extension)
    {
        for (int i = 0; i < count; ++i) {
            QFile f(folder_ + QStringLiteral("SaveMirl202401%1").arg(i + 1, 2, 10, QLatin1Char('0')) +
                    QStringLiteral("000000") + QLatin1String(extension));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("backup");
        }
    }

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        mirltest::clearShownWindows();
        folder_ = core::AppDir + QStringLiteral("Sauvegardes/");
        QDir().mkpath(folder_);
        // The settings hold the path of a backup file, of which the window shows the folder. That
        // file need not exist: in the row with no backups nothing is created under this name.
        core::SettingSave(QStringLiteral("Backup"), folder_ + QStringLiteral("SaveMirl20240101000000.MBK"));
        core::SettingSave(QStringLiteral("BackupS"), folder_ + QStringLiteral("SaveMirl20240101000000.PRM"));
    }

    // One character per row of the list: four backups give --++, the two newest at the top
    // unticked and the two older ones ticked.
    void twoNewestNeverTicked_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("ticks"); // from the top of the list
        QTest::newRow("none") << 0 << "";
        QTest::newRow("one") << 1 << "-";
        QTest::newRow("two") << 2 << "--";
        QTest::newRow("three") << 3 << "--+";
        QTest::newRow("four") << 4 << "--++";
    }
    void twoNewestNeverTicked()
    {
        QFETCH(int, count);
        QFETCH(QString, ticks);
        addBackups(count, ".MBK");
        // Keeps the last character of each row, the tick mark, and drops the file name.
        const auto tickString = [](const QListWidget *l) {
            QString s;
            for (const QString &r : rows(l))
                s += r.back();
            return s;
        };
        openWindow([&](backup::FmirlCG &w) {
            QCOMPARE(backup::shownPath(w.lblDirMbk), folder_);
            QCOMPARE(tickString(w.lstMbk), ticks);
            // The .MBK files lie in the folder of the settings backups too, yet none may appear in
            // that list.
            QVERIFY(w.lstPrm->count() == 0);
            if (count > 0) {
                // The newest backup heads the list: with a count of 4 it is
                // SaveMirl20240104000000.MBK.
                QCOMPARE(w.lstMbk->item(0)->text(),
                         QStringLiteral("SaveMirl202401%1").arg(count, 2, 10, QLatin1Char('0')) +
                             QStringLiteral("000000.MBK"));
                // The user's own attempt to tick the newest backup has to leave it unticked.
                toggle(w.lstMbk, 0);
                QCOMPARE(w.lstMbk->item(0)->checkState(), Qt::Unchecked);
            }
            // This button clears all the ticks; btnSelDT below brings back the opening ones, again
            // without the two newest.
            mirltest::clickButton(&w, QStringLiteral("btnDSelDT"));
            QCOMPARE(tickString(w.lstMbk), QString(count, u'-'));
            mirltest::clickButton(&w, QStringLiteral("btnSelDT"));
            QCOMPARE(tickString(w.lstMbk), ticks);
        });
    }

    // A folder too long for its label shows cut in the middle, whole in the tool tip; another
    // folder chosen afterwards takes its place in both.
    void aLongFolderShowsCutInItsLabel()
    {
        // A name of 200 letters is too wide for the label but stays below the usual limit of 255
        // for one folder name, so the folder can really be created.
        const QString deep = folder_ + QString(200, u'd') + u'/';
        QVERIFY(QDir().mkpath(deep));
        const auto choose = [](backup::FmirlCG &w, const QString &folder) {
            // Registered before the click that opens the folder dialog. The path goes into the
            // name box of Qt's file dialog, and accept closes it as the user's choice would.
            mirltest::whenShown(QStringLiteral("BrowseForFolder"), [folder](QWidget *d) {
                d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(folder);
                qobject_cast<QDialog *>(d)->accept();
            });
            mirltest::clickButton(&w, QStringLiteral("btnParcMBK"));
        };
        openWindow([&](backup::FmirlCG &w) {
            QLabel *label = w.lblDirMbk;
            choose(w, deep);
            // shownPath has to return the whole folder although the label's own text is cut.
            QCOMPARE(backup::shownPath(label), deep);
            QVERIFY(label->text() != deep);
            // U+2026 is the ellipsis character that marks the cut.
            QVERIFY(label->text().contains(QChar(0x2026)));
            QVERIFY(label->sizeHint().width() <= label->contentsRect().width());
            QVERIFY2(label->toolTip().contains(deep), qPrintable(label->toolTip()));
            // The label narrowed a pixel at a time, as the window's sizing places it: at every
            // width the cut path fits, whatever letters the cut leaves at its ends.
            const QSize size = label->size();
            // Resizing must make the label cut its text afresh: a text cut once for the first
            // width would soon be wider than the contents rectangle.
            for (int narrower = 1; narrower <= 200; ++narrower) {
                label->resize(size.width() - narrower, size.height());
                QVERIFY2(label->sizeHint().width() <= label->contentsRect().width(),
                         qPrintable(QStringLiteral("%1 px wide in %2: %3")
                                        .arg(label->sizeHint().width())
                                        .arg(label->contentsRect().width())
                                        .arg(label->text())));
            }
            // Back to the first width, so that the next folder is checked at the size the window
            // gave the label.
            label->resize(size);

            choose(w, folder_);
            QCOMPARE(backup::shownPath(label), folder_);
            // The long path must be gone from the tool tip, not merely followed by the new one.
            QVERIFY(!label->toolTip().contains(deep));
            QVERIFY(label->sizeHint().width() <= label->contentsRect().width());
        });
    }

    void purgeMovesTheTickedToTheTrash()
    {
        addBackups(4, ".MBK");
        addBackups(3, ".PRM");
        // The leading dot hides this file. Its name carries the oldest date and the right
        // extension, so it would be ticked and purged if the window listed hidden files.
        QFile hidden(folder_ + QStringLiteral(".SaveMirl20200101000000.MBK"));
        QVERIFY(hidden.open(QIODevice::WriteOnly));
        hidden.close();
        // Two answers are queued before the window opens: yes to the confirmation, then OK to the
        // message that follows. The count of messages at the end confirms that there were no
        // others.
        mirltest::answerMessage(QStringLiteral("btnYes"));
        mirltest::answerMessage(QStringLiteral("btnOK"));
        openWindow([&](backup::FmirlCG &w) {
            QCOMPARE(rows(w.lstMbk), (QStringList{QStringLiteral("SaveMirl20240104000000.MBK-"),
                                                  QStringLiteral("SaveMirl20240103000000.MBK-"),
                                                  QStringLiteral("SaveMirl20240102000000.MBK+"),
                                                  QStringLiteral("SaveMirl20240101000000.MBK+")}));
            // Kept by the user: unticked before the purge.
            toggle(w.lstMbk, 3);
            mirltest::clickButton(&w, QStringLiteral("btnPurge"));
            // The list is filled again after the purge and the ticks are worked out afresh: the 1
            // January backup, unticked by hand and so kept, is now third and is ticked again.
            QCOMPARE(rows(w.lstMbk), (QStringList{QStringLiteral("SaveMirl20240104000000.MBK-"),
                                                  QStringLiteral("SaveMirl20240103000000.MBK-"),
                                                  QStringLiteral("SaveMirl20240101000000.MBK+")}));
            // The same click purges both lists: of three .PRM files the oldest was ticked, and two
            // remain.
            QCOMPARE(w.lstPrm->count(), 2);
        });
        // The listing is sorted by name, so the two extensions alternate by date. It leaves out
        // hidden files, hence the separate check on the hidden one.
        QCOMPARE(QDir(folder_).entryList({QStringLiteral("*.MBK"), QStringLiteral("*.PRM")}, QDir::Files),
                 (QStringList{QStringLiteral("SaveMirl20240101000000.MBK"),
                              QStringLiteral("SaveMirl20240102000000.PRM"),
                              QStringLiteral("SaveMirl20240103000000.MBK"),
                              QStringLiteral("SaveMirl20240103000000.PRM"),
                              QStringLiteral("SaveMirl20240104000000.MBK")}));
        QVERIFY(hidden.exists());
        QCOMPARE(mirltest::shownMessages().size(), 2);
    }

    // With three backups one is ticked, so there is something to purge and the confirmation is
    // really asked. After the answer no, the three files must still be there.
    void purgeRefusedKeepsEverything()
    {
        addBackups(3, ".MBK");
        mirltest::answerMessage(QStringLiteral("btnNo"));
        openWindow([](backup::FmirlCG &w) { mirltest::clickButton(&w, QStringLiteral("btnPurge")); });
        QCOMPARE(QDir(folder_).entryList({QStringLiteral("*.MBK")}, QDir::Files).size(), 3);
    }
};

MIRL_TEST_CLASS(TestBackupManager)
#include "backup_manager_test.moc"
