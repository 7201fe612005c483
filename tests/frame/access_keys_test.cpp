// An access key presses its button as a click does, in every window that carries the frame:
// the box left first runs what it runs on being left, and a box that keeps the focus stops
// the button; the access key of a disabled button does nothing and types nothing.

#include "frame_support.h"
#include "support/keyboard_driver.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/texts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Keeps the focus in the box it watches when told to, as a check that refuses what was typed.
class LeavingCheck : public QObject
{
public:
    LeavingCheck(QLineEdit *box, bool refuses) : QObject(box), box_(box), refuses_(refuses)
    {
        box->installEventFilter(this);
    }
    int runs = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == box_ && event->type() == QEvent::FocusOut) {
            ++runs;
            if (refuses_) box_->setFocus();
        }
        return false;
    }

private:
    QLineEdit *box_;
    bool refuses_;
};

} // namespace

class TestAccessKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        mirltest::clearShownWindows();
        core::LoadSharedTexts();
    }

    void aButtonsAccessKeyLeavesTheBoxFirst_data()
    {
        QTest::addColumn<bool>("refuses");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("checks");
        QTest::addColumn<int>("clicks");
        QTest::addColumn<QString>("focus");
        QTest::newRow("the box lets the focus go") << false << true << 1 << 1 << "btnSave";
        QTest::newRow("the box keeps the focus") << true << true << 1 << 0 << "txtAbr";
        QTest::newRow("the button disabled") << false << false << 0 << 0 << "txtAbr";
    }
    void aButtonsAccessKeyLeavesTheBoxFirst()
    {
        QFETCH(bool, refuses);
        QFETCH(bool, enabled);
        QFETCH(int, checks);
        QFETCH(int, clicks);
        QFETCH(QString, focus);
        frametest::SampleWindow w(frametest::wideSpec());
        auto *save = new QPushButton(QStringLiteral("&Save"), &w);
        save->setObjectName(QStringLiteral("btnSave"));
        save->setEnabled(enabled);
        int clicked = 0;
        int checksAtClick = -1;
        auto *check = new LeavingCheck(w.txtAbr, refuses);
        connect(save, &QPushButton::clicked, &w, [&] {
            ++clicked;
            checksAtClick = check->runs;
        });
        frametest::showAndWait(&w);
        w.txtAbr->setFocus();
        mirltest::typeKeys(&w, QStringLiteral("Zz"));
        // A letter outside the basic plane, in one key.
        QTest::sendKeyEvent(QTest::Click, w.txtAbr, Qt::Key_unknown, QStringLiteral("🍷"), Qt::NoModifier);
        mirltest::pressKey(&w, Qt::Key_S, Qt::AltModifier);
        QTest::qWait(250);
        QCOMPARE(check->runs, checks);
        QCOMPARE(clicked, clicks);
        // The box was left before the button ran.
        if (clicked) QCOMPARE(checksAtClick, 1);
        QCOMPARE(mirltest::focused(&w)->objectName(), focus);
        QCOMPARE(w.txtAbr->text(), QStringLiteral("Zz🍷"));
        // Pressed again, as the first time.
        if (!refuses || !enabled) return;
        mirltest::pressKey(&w, Qt::Key_S, Qt::AltModifier);
        QTest::qWait(250);
        QCOMPARE(check->runs, 2);
        QCOMPARE(clicked, 0);
    }
};
MIRL_TEST_CLASS(TestAccessKeys)

#include "access_keys_test.moc"
