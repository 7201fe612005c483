// The message window: buttons and icon of a style, the answer returned.

#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/twips.h"
#include "ui/messages/message_box.h"
#include "ui/messages/message_window.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

using namespace core;

namespace {
// The answer buttons shown, left to right, as "name@slot-left-in-twips".
QStringList layoutOf(QWidget *w)
{
    // Call this only while the window is on screen: isVisible() is false for every child of a
    // window not shown, and the list would come back empty.
    QList<QPushButton *> shown;
    const QList<QPushButton *> all = w->findChildren<QPushButton *>();
    for (QPushButton *b : all) {
        // The help button is no answer, so it is left out here and checked by its own tests.
        if (b->isVisible() && b->objectName() != QLatin1String("btnAide")) shown.append(b);
    }
    // findChildren follows the object tree, not the screen, so the order is taken from the left
    // edges.
    std::sort(shown.begin(), shown.end(), [](QPushButton *a, QPushButton *b) { return a->x() < b->x(); });
    QStringList out;
    for (QPushButton *b : shown)
        out.append(b->objectName() + u'@' + QString::number(twips(b->x())));
    return out;
}
} // namespace

// ShowMsg returns only once its window is answered, so each test arms mirltest::whenShown before
// the call. The callback reads the open window into local variables and clicks a button last; the
// comparisons follow after ShowMsg has returned.
class TestMessageBox : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before every test function and every data row, so the counts of shown
    // windows start at zero for each row.
    void init()
    {
        mirltest::freshProgramFolder();
        mirltest::clearShownWindows();
    }

    // The remainder of the style by 16 picks the buttons: 36 = 2 × 16 + 4 and 292 = 18 × 16 + 4
    // both give Yes, No. The answer belongs to the button, not to its place: Cancel is 2 in style
    // 1 and would be 2 in style 3 too.
    void styles_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<QString>("click");
        QTest::addColumn<int>("result");
        // The slots fill from the right: one button stands at 6900, two at 5220 and 6900, three at
        // 3510, 5220 and 6900.
        QTest::newRow("0: OK on the right") << 0 << QStringList{"btnOK@6900"} << "btnOK" << 1;
        // 6 and 7 lie past the last button set, 5, and fall back to OK alone.
        QTest::newRow("6 is OK") << 6 << QStringList{"btnOK@6900"} << "btnOK" << 1;
        QTest::newRow("7 is OK") << 7 << QStringList{"btnOK@6900"} << "btnOK" << 1;
        QTest::newRow("1: OK, Cancel")
            << 1 << QStringList{"btnOK@5220", "btnCancel@6900"} << "btnCancel" << 2;
        QTest::newRow("2: Abort, Retry, Ignore")
            << 2 << QStringList{"btnAbort@3510", "btnRetry@5220", "btnIgnore@6900"} << "btnIgnore" << 5;
        QTest::newRow("3: Yes, No, Cancel")
            << 3 << QStringList{"btnYes@3510", "btnNo@5220", "btnCancel@6900"} << "btnYes" << 6;
        QTest::newRow("36: Yes, No, question")
            << 36 << QStringList{"btnYes@5220", "btnNo@6900"} << "btnNo" << 7;
        // The extra 256 changes neither the buttons nor the focus in this window: the focus is
        // still expected on Yes. Only the system box, tested further down, makes No its default.
        QTest::newRow("292 is drawn as 36")
            << 292 << QStringList{"btnYes@5220", "btnNo@6900"} << "btnYes" << 6;
        QTest::newRow("5: Retry, Cancel")
            << 5 << QStringList{"btnRetry@5220", "btnCancel@6900"} << "btnRetry" << 4;
    }
    void styles()
    {
        QFETCH(int, style);
        QFETCH(QStringList, buttons);
        QFETCH(QString, click);
        QFETCH(int, result);
        QStringList seen;
        QString focused;
        // Layout and focus are read before the click, because the click closes the window and
        // hides its buttons.
        mirltest::whenShown(QStringLiteral("FMsg"), [&](QWidget *w) {
            seen = layoutOf(w);
            if (auto *f = w->focusWidget()) focused = f->objectName();
            mirltest::clickButton(w, click);
        });
        // QCOMPARE takes two values of one type, hence the cast to the qint16 that ShowMsg
        // returns.
        QCOMPARE(ShowMsg(QStringLiteral("text"), style), qint16(result));
        QCOMPARE(seen, buttons);
        // The first shown button of the focus order (Yes, No, OK, Cancel, Retry, Abort, Ignore)
        // has the focus.
        const QStringList order = {"btnYes",   "btnNo",    "btnOK",    "btnCancel",
                                   "btnRetry", "btnAbort", "btnIgnore"};
        // The focus does not simply go to the leftmost button. Style 2 shows Abort, Retry, Ignore,
        // but Retry comes before Abort in the order, so btnRetry is expected; style 5 shows Retry,
        // Cancel and expects btnCancel.
        QString first;
        for (const QString &b : order) {
            // The "@" ends the name in the joined layout, so a name matches only as a whole.
            if (first.isEmpty() && buttons.join(u' ').contains(b + u'@')) first = b;
        }
        QCOMPARE(focused, first);
        QVERIFY(!MsgWindowOpen);
    }

    // Escape answers with Cancel (2) where there is one, No (7) for Yes, No, and OK (1) when it
    // stands alone. Abort, Retry, Ignore gives 3, the number just before Retry's 4 and Ignore's 5.
    void closingWithoutAButton_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("helpFirst"); // its help button, with no program to open the page
        QTest::newRow("OK only") << 0 << 1 << false;
        QTest::newRow("OK, Cancel") << 1 << 2 << false;
        QTest::newRow("Yes, No, Cancel") << 3 << 2 << false;
        QTest::newRow("Yes, No") << 4 << 7 << false;
        QTest::newRow("Abort, Retry, Ignore") << 2 << 3 << false;
        // The message that says the help could not be opened answers for itself only.
        QTest::newRow("Yes, No, after its help") << 36 << 7 << true;
        // 35 = 2 × 16 + 3 and 18 = 16 + 2, so these rows show the same buttons as styles 3 and 2
        // and must give the same results.
        QTest::newRow("Yes, No, Cancel, after its help") << 35 << 2 << true;
        QTest::newRow("Abort, Retry, Ignore, after its help") << 18 << 3 << true;
    }
    void closingWithoutAButton()
    {
        QFETCH(int, style);
        QFETCH(int, result);
        QFETCH(bool, helpFirst);
        // The previous answer must not come back.
        mirltest::answerMessage(QStringLiteral("btnOK"));
        // This leaves 1 as the last answer. An answer kept from it would show in every row that
        // expects 2, 3 or 7.
        ShowMsg(QStringLiteral("first"), 1);
        // It must live until the second ShowMsg has returned: the help click happens inside that
        // call.
        const mirltest::NoDesktopOpener noOpener;
        mirltest::whenShown(QStringLiteral("FMsg"), [helpFirst](QWidget *w) {
            if (helpFirst) mirltest::clickButton(w, QStringLiteral("btnAide"));
            QTest::keyClick(w, Qt::Key_Escape);
        });
        QCOMPARE(ShowMsg(QStringLiteral("second"), style), qint16(result));
        // The two messages make two windows; the failed help adds its own, which makes three.
        QCOMPARE(mirltest::shownWindows().size(), helpFirst ? 3 : 2);
    }

    // Tab goes round the answer buttons, whatever the length of the message: the message area
    // takes no Tab stop.
    void tabGoesRoundTheAnswers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << QStringLiteral("text");
        QTest::newRow("long") << QStringLiteral("a long line of the message\n").repeated(40);
    }
    void tabGoesRoundTheAnswers()
    {
        QFETCH(QString, text);
        QStringList visited;
        mirltest::whenShown(QStringLiteral("FMsg"), [&](QWidget *w) {
            // Three buttons and four turns: the fourth name shows that Tab wraps back to Yes. The
            // name is noted before the key is sent, so the first one is the focus the window
            // opened with.
            for (int i = 0; i < 4; ++i) {
                visited << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                        : QString());
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
            mirltest::clickButton(w, QStringLiteral("btnNo"));
        });
        QCOMPARE(ShowMsg(text, 3), qint16(7));
        QCOMPARE(visited, (QStringList{"btnYes", "btnNo", "btnCancel", "btnYes"}));
    }

    // A message longer than its area is read to its end by the keyboard alone, from the answer
    // that holds the focus; the answer keeps it.
    void aLongMessageScrollsByTheKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("presses");
        // The count only has to be large enough to reach the end, since further presses at the
        // bottom leave the bar where it is.
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 40;
        QTest::newRow("End") << int(Qt::Key_End) << 1;
    }
    void aLongMessageScrollsByTheKeys()
    {
        QFETCH(int, key);
        QFETCH(int, presses);
        const int key2 = key;
        // -1 is a value no check accepts, so the test also fails if the callback never runs.
        int top = -1;
        int end = -1;
        int back = -1;
        QString focus;
        mirltest::whenShown(QStringLiteral("FMsg"), [&](QWidget *w) {
            auto *bar = w->findChild<QScrollArea *>()->verticalScrollBar();
            top = bar->value();
            for (int i = 0; i < presses; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key(key2));
            // Stays at -1 unless the bar stands at its very end. A text that fits its area has a
            // maximum of 0 and fails the later check as well, so the row proves that there was
            // something to scroll.
            end = bar->value() == bar->maximum() ? bar->maximum() : -1;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Home);
            back = bar->value();
            // Read after all the scrolling keys, to show that none of them moved the focus away
            // from the first answer.
            focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            mirltest::clickButton(w, QStringLiteral("btnNo"));
        });
        QCOMPARE(
            ShowMsg(QStringLiteral("a long line of the message\n").repeated(40) + QStringLiteral("the end"),
                    3),
            qint16(7));
        QCOMPARE(top, 0);
        QVERIFY(end > 0);
        QCOMPARE(back, 0);
        QCOMPARE(focus, QStringLiteral("btnYes"));
    }

    void windowShowsHeadingMessageAndCaption()
    {
        // The trailing space is part of the title and must reach the caption unchanged.
        AppTitle = QStringLiteral("Mirl V08.05 ");
        VersionText = QStringLiteral("08.05.0303");
        MsgTitle = QStringLiteral("Attention");
        QString heading, text, caption, version;
        // Both start as the opposite of what is expected, so a callback that never runs cannot
        // pass.
        bool infoIcon = false, helpShown = true;
        mirltest::whenShown(QStringLiteral("FMsg"), [&](QWidget *w) {
            auto *m = static_cast<FMsg *>(w);
            heading = m->lblTitre->text();
            text = m->lblErr->text();
            caption = m->windowTitle();
            version = m->lblFormName->text();
            infoIcon = !m->imgIco->pixmap().isNull();
            // The help page is in the program folder at this point, as the next test has to remove
            // it; the page being there is not enough to bring up the button on this message.
            helpShown = m->btnAide->isVisible();
            mirltest::clickButton(w, QStringLiteral("btnOK"));
        });
        ShowMsg(QStringLiteral("<b>not rich</b>"));
        QCOMPARE(heading, QStringLiteral("Attention"));
        QCOMPARE(text, QStringLiteral("<b>not rich</b>"));
        QCOMPARE(caption, QStringLiteral("Mirl V08.05 "));
        QCOMPARE(version, QStringLiteral("08.05.0303"));
        QVERIFY(infoIcon);
        QVERIFY(!helpShown);
        // The heading stays for the next message when the caller does not set it.
        ShowMsg(QStringLiteral("next"), 0, QStringLiteral("Own caption"));
        // No callback is armed for this second message, so it is checked from the record of shown
        // windows. The third argument replaces AppTitle for the caption and leaves the heading
        // alone.
        QCOMPARE(mirltest::shownWindows().last().heading, QStringLiteral("Attention"));
        QCOMPARE(mirltest::shownWindows().last().caption, QStringLiteral("Own caption"));
    }

    void helpButtonOnlyWithAHelpFile()
    {
        bool shownWithout = true, shownWith = false;
        QFile::remove(AppDir + QStringLiteral("mirlfr.html")); // the installed help page
        mirltest::whenShown(QStringLiteral("FMsg"), [&](QWidget *w) {
            shownWithout = static_cast<FMsg *>(w)->btnAide->isVisible();
            mirltest::clickButton(w, QStringLiteral("btnYes"));
        });
        ShowMsg(QStringLiteral("q"), 36);
        // An empty file will do: the button depends on the page being there, not on what it holds.
        QFile help(AppDir + QStringLiteral("mirlfr.html"));
        QVERIFY(help.open(QIODevice::WriteOnly));
        help.close();
        mirltest::whenShown(QStringLiteral("FMsg"), [&](QWidget *w) {
            shownWith = static_cast<FMsg *>(w)->btnAide->isVisible();
            mirltest::clickButton(w, QStringLiteral("btnAide"));
            // The help button also copies the message text to the clipboard, and the message stays
            // open for its answer.
            QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("q"));
            mirltest::clickButton(w, QStringLiteral("btnYes"));
        });
        QCOMPARE(ShowMsg(QStringLiteral("q"), 36), qint16(6));
        QVERIFY(!shownWithout);
        QVERIFY(shownWith);
        // The address compared here is the bare page; the section is covered by the next test.
        QCOMPARE(mirltest::openedUrls().last(), QUrl::fromLocalFile(AppDir + QStringLiteral("mirlfr.html")));
    }

    // The help button opens the page the program ships at the section of the topic in hand.
    void helpButtonOpensTheSectionInHand_data()
    {
        // The section name is "t" followed by the topic number, so topic 1015 opens at t1015.
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("section");
        QTest::newRow("the bottle entry") << 1015 << "t1015";
        QTest::newRow("the rack wizard") << 1132 << "t1132";
    }
    void helpButtonOpensTheSectionInHand()
    {
        QFETCH(int, topic);
        QFETCH(QString, section);
        HelpCtx = topic;
        // The list may already hold pages opened earlier, so the test counts from here and expects
        // exactly one more.
        const qsizetype before = mirltest::openedUrls().size();
        mirltest::whenShown(QStringLiteral("FMsg"), [&](QWidget *w) {
            mirltest::clickButton(w, QStringLiteral("btnAide"));
            mirltest::clickButton(w, QStringLiteral("btnYes"));
        });
        QCOMPARE(ShowMsg(QStringLiteral("q"), 36), qint16(6));
        QCOMPARE(mirltest::openedUrls().size(), before + 1);
        const QUrl opened = mirltest::helpSection(mirltest::openedUrls().constLast());
        QCOMPARE(opened.toLocalFile(), AppDir + QStringLiteral("mirlfr.html"));
        QCOMPARE(opened.fragment(), section);
    }

    // With no program to open pages, the help button says so in the interface language with
    // the page's path (in the system's box, over the message), and the message stays.
    void helpButtonWithNoOpenerSaysWhereThePageIs()
    {
        // The language also decides the page: the path expected below is mirlen.html, not
        // mirlfr.html.
        mirltest::useLanguage(QStringLiteral("English"));
        HelpCtx = 1015;
        const mirltest::NoDesktopOpener noOpener;
        mirltest::whenShown(QStringLiteral("FMsg"), [](QWidget *w) {
            mirltest::clickButton(w, QStringLiteral("btnAide"));
            mirltest::clickButton(w, QStringLiteral("btnYes"));
        });
        MsgTitle = QStringLiteral("Question");
        QCOMPARE(ShowMsg(QStringLiteral("q"), 36), qint16(6));
        // The heading stays the caller's, for its next message.
        QCOMPARE(MsgTitle, QStringLiteral("Question"));
        const QList<mirltest::ShownWindow> shown = mirltest::shownWindows();
        // Entry 0 is the question itself and entry 1 the box raised by its help button, captioned
        // with the program title and not with the heading "Question".
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(1).text,
                 QStringLiteral("The help page could not be opened: no program on this computer "
                                "opens pages. Open it in your browser:\r\n") +
                     AppDir + QStringLiteral("mirlen.html"));
        QCOMPARE(shown.at(1).caption, AppTitle);
    }

    // The help name of the language file opens only a help page of the program folder: a page
    // that a path, "..", or a backslash would reach is not offered, even when it is there.
    void helpButtonOnlyForABareHelpName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("placed"); // where the page is, from the program folder
        QTest::addColumn<bool>("offered");
        QTest::newRow("a bare name") << "aide.html"
                                     << "aide.html" << true;
        QTest::newRow("parent folder") << "../aide.html"
                                       << "../aide.html" << false;
        // The program folder is known only at run time, so <root> stands for its parent and is
        // filled in by the test.
        QTest::newRow("absolute path") << "<root>/aide.html"
                                       << "../aide.html" << false;
        QTest::newRow("a sub-folder") << "sub/aide.html"
                                      << "sub/aide.html" << false;
        // The page is placed where the name would lead if the backslash were read as a folder
        // separator, so a refusal cannot come from a missing file.
        QTest::newRow("a backslash") << "sub\\aide.html"
                                     << "sub/aide.html" << false;
    }
    void helpButtonOnlyForABareHelpName()
    {
        QFETCH(QString, name);
        QFETCH(QString, placed);
        QFETCH(bool, offered);
        name.replace(QStringLiteral("<root>"), QDir::cleanPath(AppDir + QStringLiteral("..")));
        const QString page = QDir::cleanPath(AppDir + placed);
        // Needed for the "sub" rows, whose folder may not exist; for a folder already there it
        // does nothing.
        QDir().mkpath(QFileInfo(page).absolutePath());
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QByteArray texts = mirltest::readFile(LangFile);
        // Only the entry that names the help page changes. The result goes to a new file, and
        // LangFile is pointed at it before ShowMsg is called.
        texts.replace("0356fic=mirlfr.html", "0356fic=" + name.toUtf8());
        QFile lang(AppDir + QStringLiteral("Aide.lang"));
        QVERIFY(lang.open(QIODevice::WriteOnly));
        lang.write(texts);
        // Closing writes out the buffered bytes; ShowMsg could otherwise find an incomplete
        // language file.
        lang.close();
        LangFile = lang.fileName();

        // Starts as the wrong answer for the row, so the comparison fails if the window never
        // appears.
        bool shown = !offered;
        mirltest::whenShown(QStringLiteral("FMsg"), [&](QWidget *w) {
            shown = static_cast<FMsg *>(w)->btnAide->isVisible();
            mirltest::clickButton(w, QStringLiteral("btnYes"));
        });
        QCOMPARE(ShowMsg(QStringLiteral("q"), 36), qint16(6));
        QCOMPARE(shown, offered);
        // HelpFile holds the full path of an accepted page and is empty for a refused name,
        // although the page exists in every row.
        QCOMPARE(HelpFile, offered ? page : QString());
    }

    // Tell only queues its notice; the next ShowMsg shows what is queued, then its own message.
    void whatTheDataLayerToldComesFirst()
    {
        Tell({QStringLiteral("Fichier"), QStringLiteral("told"), msg::Exclamation, {}});
        // Set after Tell and before the notice is shown: the notice must appear under its own
        // heading, "Fichier", without costing the caller "Mine".
        MsgTitle = QStringLiteral("Mine");
        ShowMsg(QStringLiteral("asked"));
        QCOMPARE(mirltest::shownMessages(), (QStringList{QStringLiteral("told"), QStringLiteral("asked")}));
        QCOMPARE(mirltest::shownWindows().at(0).heading, QStringLiteral("Fichier"));
        QCOMPARE(mirltest::shownWindows().at(1).heading, QStringLiteral("Mine"));
        // The queue has to be empty afterwards, or the next message would show the same notice
        // again.
        QVERIFY(PendingNotices.isEmpty());
    }

    void aMessageWhileOneIsOpenGoesToTheSystemBox()
    {
        qint16 inner = 0;
        QString innerText;
        mirltest::whenShown(QStringLiteral("FMsg"), [&](QWidget *w) {
            // Armed inside the outer callback, before the nested call, because that call blocks in
            // its turn until the box is answered.
            mirltest::whenShown(QString(), [&](QWidget *box) {
                innerText = static_cast<QMessageBox *>(box)->text();
                // 292: the second button is the default.
                QCOMPARE(static_cast<QMessageBox *>(box)->defaultButton()->text(),
                         static_cast<QMessageBox *>(box)->button(QMessageBox::No)->text());
                // Yes is clicked although No is the default, so the 6 expected below can only come
                // from the click; the default would give 7.
                static_cast<QMessageBox *>(box)->button(QMessageBox::Yes)->click();
            });
            // Returns while the outer window is still open. That window is answered afterwards and
            // must still give its own result, 1.
            inner = ShowMsg(QStringLiteral("nested"), 292);
            mirltest::clickButton(w, QStringLiteral("btnOK"));
        });
        QCOMPARE(ShowMsg(QStringLiteral("outer")), qint16(1));
        QCOMPARE(inner, qint16(6));
        QCOMPARE(innerText, QStringLiteral("nested"));
    }

    void waitCursorComesBackAfterTheMessage()
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Starts as the wait cursor, so the arrow has to be seen in the open window for the test
        // to pass.
        Qt::CursorShape during = Qt::WaitCursor;
        mirltest::whenShown(QStringLiteral("FMsg"), [&](QWidget *w) {
            during = QApplication::overrideCursor()->shape();
            mirltest::clickButton(w, QStringLiteral("btnOK"));
        });
        ShowMsg(QStringLiteral("x"));
        QCOMPARE(during, Qt::ArrowCursor);
        // Override cursors form a stack: the message must take off exactly what it put on, which
        // brings the wait cursor back to the top.
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        // Takes off the cursor this test set itself; left there, it would still be on for the
        // tests that follow.
        QApplication::restoreOverrideCursor();
    }
};
MIRL_TEST_CLASS(TestMessageBox)

#include "message_box_test.moc"
