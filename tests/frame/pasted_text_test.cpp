// The text boxes of a window drop the control characters of what is pasted into them: a
// one-line box every one, a box of several lines all but its tabs and line breaks, in the
// same step of its undo history; a box made later is taken when it gets the focus, and a
// read-only box shows what it is given.

#include "support/test_main.h"

#include "ui/frame/control_character_filter.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

QString textOf(QWidget *box)
{
    if (auto *line = qobject_cast<QLineEdit *>(box)) return line->text();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(box)) return plain->toPlainText();
    return qobject_cast<QTextEdit *>(box)->toPlainText();
}

} // namespace

class TestPastedText : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pastedControlsAreDropped_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("later");
        QTest::addColumn<QString>("shown");
        for (const bool later : {false, true}) {
            const char *when = later ? ", made after the load" : "";
            QTest::addRow("one line%s", when) << "line" << later << "x abcd";
            QTest::addRow("plain text%s", when) << "plain" << later << "x ab\tc\nd";
            QTest::addRow("rich text%s", when) << "rich" << later << "x ab\tc\nd";
        }
    }

    void pastedControlsAreDropped()
    {
        QFETCH(QString, box);
        QFETCH(bool, later);
        QFETCH(QString, shown);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        const auto make = [&]() -> QWidget * {
            QWidget *b = box == u"line"    ? static_cast<QWidget *>(new QLineEdit(&window))
                         : box == u"plain" ? static_cast<QWidget *>(new QPlainTextEdit(&window))
                                           : static_cast<QWidget *>(new QTextEdit(&window));
            layout->addWidget(b);
            return b;
        };
        QWidget *edited = later ? nullptr : make();
        frame::dropControlCharacters(&window);
        if (later) edited = make();
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        edited->setFocus();
        QTest::keyClicks(edited, QStringLiteral("x "));
        QApplication::clipboard()->setText(QStringLiteral("a\u0001b\tc\r\nd") + QChar(0));
        QTest::keyClick(edited, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(textOf(edited), shown);
        // Typing goes on where the paste ended.
        QTest::keyClicks(edited, QStringLiteral("e"));
        QCOMPARE(textOf(edited), shown + u'e');
        if (box != u"line") {
            // One undo takes the typing back, the next the whole paste.
            QTest::keyClick(edited, Qt::Key_Z, Qt::ControlModifier);
            QTest::keyClick(edited, Qt::Key_Z, Qt::ControlModifier);
            QCOMPARE(textOf(edited), QStringLiteral("x "));
        }
    }

    void readOnlyBoxesShowWhatTheyAreGiven()
    {
        QWidget window;
        auto *box = new QPlainTextEdit(&window);
        box->setReadOnly(true);
        frame::dropControlCharacters(&window);
        const QString given = QStringLiteral("a\u0001b");
        box->setPlainText(given);
        QCOMPARE(box->toPlainText(), given);
    }
};
MIRL_TEST_CLASS(TestPastedText)

#include "pasted_text_test.moc"
