// A save that waits for the data file another copy of the program holds: the pointer is the
// wait cursor while it waits and the usual one once it is done, before any message; a click
// or a key given meanwhile on the window's Save does not save a second time.

#include "support/entry_driver.h"
#include "support/program_folder.h"
#include "support/saving_copies.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/db/dishes.h"
#include "data/db/transaction.h"
#include "ui/messages/save_guard.h"
#include "windows/stock/entry_window.h"

#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Another copy of the program holding the data file for a save of its own, for `ms`.
class OtherCopySaves
{
public:
    OtherCopySaves(const QString &dataFile, int ms)
    {
        thread_ = std::thread([this, path = dataFile.toUtf8(), ms] {
            sqlite3 *file = nullptr;
            sqlite3_open_v2(path.constData(), &file, SQLITE_OPEN_READWRITE, nullptr);
            sqlite3_exec(file, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            held_ = true;
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            sqlite3_exec(file, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(file);
        });
        while (!held_)
            std::this_thread::yield();
    }
    ~OtherCopySaves() { thread_.join(); }
    OtherCopySaves(const OtherCopySaves &) = delete;
    OtherCopySaves &operator=(const OtherCopySaves &) = delete;

private:
    std::atomic<bool> held_{false};
    std::thread thread_;
};

// A window whose Save writes one row, through the guard every window saves through.
class SavingWindow : public QDialog
{
public:
    SavingWindow()
    {
        setObjectName(QStringLiteral("FTest"));
        save = new QPushButton(QStringLiteral("Enregistrer"), this);
        save->setObjectName(QStringLiteral("btnEnregistrer"));
        save->setDefault(true);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(save);
        connect(save, &QPushButton::clicked, this, [this] {
            core::HandleSave(objectName(), QStringLiteral("btnEnregistrer_Click"), [this] {
                ++attempts;
                db::Transaction t;
                db::TypMetRow row;
                row.TMtLib = QStringLiteral("Venaison %1").arg(attempts);
                db::TypMetAdd(row);
                t.commit();
            });
        });
    }
    QPushButton *save = nullptr;
    int attempts = 0;
};

// What the user does while the save waits: given to the window as the windowing system gives
// it, delivered once the event loop runs again.
enum class Input { Click, Return };

void give(QWidget *w, QPushButton *save, Input input)
{
    QWindow *window = w->windowHandle();
    if (input == Input::Return) {
        QCoreApplication::postEvent(window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier));
        QCoreApplication::postEvent(window,
                                    new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
        return;
    }
    const QPointF at = save->mapTo(w, QPointF(save->rect().center()));
    const QPointF global = w->mapToGlobal(at);
    QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonPress, at, at, global,
                                                        Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(window, new QMouseEvent(QEvent::MouseButtonRelease, at, at, global,
                                                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
}

// The engine's wait for the held file, watched: the pointer at each turn of it, and the
// user's input given at its first turn. It gives up after `turns` turns (never when 0).
struct Wait
{
    QWidget *window = nullptr;
    QPushButton *save = nullptr;
    Input input = Input::Click;
    int turns = 0;
    QList<int> pointers; // the shape of the cursor shown, -1 for the usual one
};

int onBusy(void *data, int turn)
{
    auto *wait = static_cast<Wait *>(data);
    const QCursor *shown = QGuiApplication::overrideCursor();
    wait->pointers.append(shown ? int(shown->shape()) : -1);
    if (turn == 0) give(wait->window, wait->save, wait->input);
    if ((wait->turns > 0 && turn >= wait->turns) || turn > 1000) return 0;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return 1;
}

int rows()
{
    return db::scalar(QStringLiteral("SELECT count(*) FROM TypMet WHERE TMtLib LIKE 'Venaison %'")).toInt();
}

} // namespace

class TestSaveWait : public QObject
{
    Q_OBJECT

    Wait wait_;

    void watch(QWidget *w, QPushButton *save, Input input, int turns)
    {
        wait_ = Wait{w, save, input, turns, {}};
        sqlite3_busy_handler(db::sqliteHandle(db::MainConn()), &onBusy, &wait_);
    }

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        mirltest::clearShownWindows();
    }

    void inputGivenWhileTheSaveWaitsSavesNothingTwice_data()
    {
        QTest::addColumn<Input>("input");
        QTest::newRow("a click on Save") << Input::Click;
        QTest::newRow("Return") << Input::Return;
    }
    void inputGivenWhileTheSaveWaitsSavesNothingTwice()
    {
        QFETCH(Input, input);
        SavingWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.save->setFocus();
        watch(&w, w.save, input, 0);
        {
            OtherCopySaves other(db::DataFilePath, 150);
            QTest::mouseClick(w.save, Qt::LeftButton);
        }
        QTest::qWait(50); // anything still pending is delivered
        QVERIFY(!wait_.pointers.isEmpty());
        QCOMPARE(wait_.pointers, QList<int>(wait_.pointers.size(), int(Qt::WaitCursor)));
        QVERIFY(!QGuiApplication::overrideCursor());
        QVERIFY2(mirltest::shownWindows().isEmpty(), qPrintable(mirltest::shownMessages().join(u'|')));
        QCOMPARE(w.attempts, 1);
        QCOMPARE(rows(), 1);
        // The window saves again at the next click.
        QTest::mouseClick(w.save, Qt::LeftButton);
        QCOMPARE(rows(), 2);
        QVERIFY(mirltest::shownWindows().isEmpty());
    }

    // Held for longer than the save waits, twice: the message says so as ever, shown with the
    // usual pointer, and the input given meanwhile answers neither it nor Save.
    void aSaveHeldTooLongIsToldWithTheUsualPointer()
    {
        SavingWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        w.save->setFocus();
        watch(&w, w.save, Input::Return, 3);
        int pointerAtTheMessage = 0;
        mirltest::whenShown(QStringLiteral("FMsg"), [&pointerAtTheMessage](QWidget *message) {
            // The message window puts the arrow over a wait cursor it finds.
            const QCursor *shown = QGuiApplication::overrideCursor();
            pointerAtTheMessage = shown ? int(shown->shape()) : -1;
            static_cast<QDialog *>(message)->reject();
        });
        {
            OtherCopySaves other(db::DataFilePath, 500);
            QTest::mouseClick(w.save, Qt::LeftButton);
        }
        QTest::qWait(50);
        QCOMPARE(wait_.pointers, QList<int>(8, int(Qt::WaitCursor)));
        QCOMPARE(pointerAtTheMessage, -1);
        QCOMPARE(mirltest::shownMessages(), QStringList{mirltest::fileInUseMessage()});
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(w.attempts, 2);
        QCOMPARE(rows(), 0);
    }

    // The entry window, its Save clicked again while its entry waited: the wait cursor while
    // it waits, one entry written, and nothing said of a second one.
    void anEntryWaitedForIsSavedOnce()
    {
        entrytest::freshEntry();
        core::PlanOn = false;
        stock::Fmirl2 w;
        entrytest::showWindow(w);
        entrytest::choosePalmer2015(w);
        entrytest::type(w, QStringLiteral("2"));
        entrytest::press(w, Qt::Key_Tab);
        const int entries = cellar::count(QStringLiteral("Entree"));
        watch(&w, w.btnEnregistrer, Input::Click, 0);
        {
            OtherCopySaves other(db::DataFilePath, 150);
            entrytest::click(w, w.btnEnregistrer);
        }
        QTest::qWait(50);
        QVERIFY(!wait_.pointers.isEmpty());
        QCOMPARE(wait_.pointers, QList<int>(wait_.pointers.size(), int(Qt::WaitCursor)));
        QVERIFY2(mirltest::shownWindows().isEmpty(), qPrintable(mirltest::shownMessages().join(u'|')));
        QCOMPARE(cellar::count(QStringLiteral("Entree")), entries + 1);
        QCOMPARE(
            cellar::cell(QStringLiteral("SELECT QtéCnt FROM Solde WHERE Sol_Id = ?"), {cellar::kPalmer2015}),
            QVariant(7));
    }
};
MIRL_TEST_CLASS(TestSaveWait)

#include "save_wait_test.moc"
