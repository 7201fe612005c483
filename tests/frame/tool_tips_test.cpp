// Tool tips of a window's controls: one tip window per control, texts with line breaks,
// wrapping, links, titles and icons.

#include "frame_support.h"
#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/core/error.h"
#include "data/core/globals.h"
#include "ui/frame/frame_flags.h"
#include "ui/frame/tool_tips.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using frame::clToolTips;
using frame::TipWindow;

namespace {

// A dialog with one control of each sort that the tips tell apart: a button and an edit box, which
// can carry a tip, and a label and a line, which cannot. The tips member comes last, so it is
// destroyed before the dialog whose controls it lists.
struct TipBoard
{
    QDialog window;
    QPushButton *button = nullptr;
    QLineEdit *edit = nullptr;
    QLabel *label = nullptr;
    QFrame *line = nullptr;
    clToolTips tips;

    TipBoard()
    {
        window.setObjectName(QStringLiteral("Fmirl3"));
        button = new QPushButton(QStringLiteral("OK"), &window);
        button->setObjectName(QStringLiteral("btnOK"));
        button->setGeometry(10, 10, 80, 30);
        edit = new QLineEdit(&window);
        edit->setObjectName(QStringLiteral("txtLib"));
        edit->setGeometry(10, 50, 120, 24);
        label = new QLabel(QStringLiteral("Libellé"), &window);
        label->setObjectName(QStringLiteral("lblLib"));
        line = new QFrame(&window);
        line->setObjectName(QStringLiteral("Line1"));
        line->setFrameShape(QFrame::HLine);
        // Called once all the controls exist: the list of entries is made here, and a control that
        // is not in it gets no tip later, as controlsWithoutATip shows.
        tips.NewSetUp(&window);
    }

    // Null has two meanings here: the control has no entry, or it has one without a tip at the
    // moment. Tests that must tell these apart ask entryOf directly.
    TipWindow *tipOf(QWidget *w) const
    {
        const auto *e = tips.entryOf(w);
        return e ? e->tip.data() : nullptr;
    }
};

} // namespace

// A tip passes through three stages, and the tests follow them: NewSetUp makes an entry for each
// listed control, SetToolTip puts the finished text in the entry and makes, reuses or removes its
// tip window, and mouse events on the control show or hide that window. The last tests go through
// a framed window, where the options choose between tip windows and Qt's own tool tips.
class TestToolTips : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        // The system number is global, and the tests of icons and activation lower it, so each
        // test starts again from a current system.
        core::WinVer = 1000;
    }

    void setUpListsTheControlsWithTheirDefaults()
    {
        TipBoard b;
        QCOMPARE(b.tips.entryCount(), 5);
        QCOMPARE(b.tips.TTForeColor, -1);
        QCOMPARE(b.tips.TTBalloon, true);
        QCOMPARE(b.tips.TTTipWidth, 0.3f);
        QCOMPARE(b.tips.TTMarginsTop, -1);
        QCOMPARE(b.tips.TTDelayTime, qint16(-1));
        // A label and a line have no window of their own.
        QVERIFY(b.tips.entryOf(b.button)->handle);
        // The entry of a label exists all the same and keeps the control's name. What it lacks is
        // the handle, and with it the possibility of a tip.
        QVERIFY(!b.tips.entryOf(b.label)->handle);
        QCOMPARE(b.tips.entryOf(b.label)->name, QStringLiteral("lblLib"));
        QVERIFY(!b.tips.entryOf(b.line)->handle);
        // The line was given the name Line1, yet its entry stays without one.
        QVERIFY(b.tips.entryOf(b.line)->name.isEmpty());
    }

    // The wrap column is the greatest line length in characters, and 0 turns wrapping off. The
    // expected texts use a carriage return with a line feed for both kinds of break, the marked
    // ones and those made by wrapping.
    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("wrap");
        QTest::addColumn<QString>("expected");
        QTest::newRow("line-break mark") << "one``two" << 0 << "one\r\ntwo";
        QTest::newRow("single grave accent stays") << "it`s" << 0 << "it`s";
        // With a limit of 10, adding three to the first line would make 13 characters, so the line
        // breaks at the blank before it, and that blank is dropped. The rest, three four, is
        // exactly 10 long and stays whole.
        QTest::newRow("wrapped at a blank") << "one two three four" << 10 << "one two\r\nthree four";
        // With no blank to break at, the word is cut after exactly 10 characters.
        QTest::newRow("long word cut") << "abcdefghijklmnop" << 10 << "abcdefghij\r\nklmnop";
        QTest::newRow("short text never wrapped") << "one two th" << 10 << "one two th";
        // The marks are turned into breaks first, and each line is then wrapped on its own. That
        // is why three stands alone although four would still fit beside it.
        QTest::newRow("each line wrapped")
            << "one two three``four five six seven" << 10 << "one two\r\nthree\r\nfour five\r\nsix seven";
    }

    void texts()
    {
        QFETCH(QString, text);
        QFETCH(int, wrap);
        QFETCH(QString, expected);
        TipBoard b;
        // Set before the text is given, since SetToolTip does the wrapping and the entry keeps the
        // finished text.
        b.tips.TTWrapTextLength = wrap;
        b.tips.SetToolTip(b.button, text, 1, QStringLiteral("Titre"));
        QCOMPARE(b.tips.entryOf(b.button)->text, expected);
        QCOMPARE(b.tipOf(b.button)->tipText(), expected);
    }

    void tipWindowsAreKeptReplacedAndRemoved()
    {
        TipBoard b;
        b.tips.SetToolTip(b.button, QStringLiteral("Ferme la fenêtre"), 1, QStringLiteral("Fermer"));
        // A QPointer turns null when its object is deleted. It proves a replacement better than
        // comparing addresses, as a new tip window could be given the address of the old one.
        QPointer<TipWindow> first = b.tipOf(b.button);
        QVERIFY(first);
        QCOMPARE(first->kind(), 1);
        QCOMPARE(first->title(), QStringLiteral("Fermer"));
        // Another plain text: the same tip window.
        b.tips.SetToolTip(b.button, QStringLiteral("Ferme tout"), 1, QStringLiteral("Fermer"));
        QCOMPARE(b.tipOf(b.button), first.data());
        QCOMPARE(first->tipText(), QStringLiteral("Ferme tout"));
        // A link text (any letter case): a new tip window.
        b.tips.SetToolTip(b.button, QStringLiteral("Voir <A href=\"https://example.org\">l'aide</a>"), 1, {});
        // A link text needs a tip window of the other kind (2 where plain texts have 1), so the
        // old one cannot be reused. It is already gone when SetToolTip returns: no event loop runs
        // before this check.
        QVERIFY(!first);
        QPointer<TipWindow> link = b.tipOf(b.button);
        QCOMPARE(link->kind(), 2);
        // An empty text removes the tip; a text again makes a new one.
        b.tips.SetToolTip(b.button, QString());
        QVERIFY(!link);
        QVERIFY(!b.tipOf(b.button));
        b.tips.SetToolTip(b.button, QStringLiteral("Encore"));
        QVERIFY(b.tipOf(b.button));
    }

    // A link of a tip opens a web page or a mail, and nothing else.
    void tipLinks_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<bool>("opened");
        QTest::newRow("https") << "https://example.org/aide" << true;
        QTest::newRow("http") << "http://example.org/" << true;
        QTest::newRow("mail") << "mailto:mirl-support@example.org" << true;
        QTest::newRow("local file") << "file:///etc/passwd" << false;
        QTest::newRow("script") << "javascript:alert(1)" << false;
        QTest::newRow("relative path") << "../mirl.sh" << false;
        QTest::newRow("other scheme") << "smb://server/share" << false;
    }
    // The link is followed by emitting the label's own signal, so no click has to hit the right
    // words. What was opened is read from the list kept by the test support.
    void tipLinks()
    {
        QFETCH(QString, link);
        QFETCH(bool, opened);
        TipBoard b;
        b.tips.SetToolTip(b.button, QStringLiteral("Voir <a href=\"%1\">ceci</a>").arg(link));
        QLabel *text = nullptr;
        // The tip window may hold several labels; the one with the link is the one set to rich
        // text.
        for (QLabel *l : b.tipOf(b.button)->findChildren<QLabel *>()) {
            if (l->textFormat() == Qt::RichText) text = l;
        }
        QVERIFY(text);
        // The list of opened addresses can already hold some from earlier rows, so only those
        // added after this point are compared.
        const qsizetype before = mirltest::openedUrls().size();
        Q_EMIT text->linkActivated(link);
        const QList<QUrl> urls = mirltest::openedUrls().mid(before);
        QCOMPARE(urls, opened ? QList<QUrl>{QUrl(link)} : QList<QUrl>{});
    }

    // Four ways to have no tip: a listed control without a handle (label and line), a control
    // never listed, and no control at all. Each call returns quietly and adds no entry.
    void controlsWithoutATip()
    {
        TipBoard b;
        QPushButton stranger;
        b.tips.SetToolTip(b.label, QStringLiteral("texte"));
        b.tips.SetToolTip(b.line, QStringLiteral("texte"));
        b.tips.SetToolTip(&stranger, QStringLiteral("texte"));
        b.tips.SetToolTip(nullptr, QStringLiteral("texte"));
        QVERIFY(!b.tipOf(b.label));
        QVERIFY(!b.tipOf(b.line));
        QVERIFY(!b.tips.entryOf(&stranger));
        // Entries count from 0, so the count itself is the first index out of range. It raises an
        // error, unlike the quiet calls above.
        QVERIFY_THROWS_EXCEPTION(core::Error, b.tips.DeleteToolTip(b.tips.entryCount()));
    }

    // Icon 5, the large warning, is shown as it is on system 1000 but falls back to icon 2 on 501.
    // Icon 1 needs no fallback and stays the same.
    void icons_data()
    {
        QTest::addColumn<int>("winVer");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("shown");
        QTest::newRow("large warning on a current system") << 1000 << 5 << 5;
        QTest::newRow("large warning on an old system") << 501 << 5 << 2;
        QTest::newRow("information") << 501 << 1 << 1;
    }

    void icons()
    {
        QFETCH(int, winVer);
        QFETCH(int, icon);
        QFETCH(int, shown);
        core::WinVer = winVer;
        TipBoard b;
        b.tips.SetToolTip(b.edit, QStringLiteral("Le libellé"), icon, QStringLiteral("Libellé"));
        QCOMPARE(b.tipOf(b.edit)->icon(), shown);
    }

    void activationNeedsACurrentSystem()
    {
        TipBoard b;
        // A short delay keeps the test quick: the tip is due 10 ms after the pointer enters, and
        // the wait at the end is five times as long. It is set before the tip is made.
        b.tips.TTDelayTime = 10;
        b.tips.SetToolTip(b.button, QStringLiteral("texte"));
        b.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&b.window));
        // Below a current system, switching the tip off has no effect, so it must still appear.
        core::WinVer = 599;
        b.tips.ActivateOrNot(b.button, false);
        // The events are sent straight to the button, so the test does not depend on where the
        // real pointer is.
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(b.button, &enter);
        QTRY_VERIFY(b.tipOf(b.button)->isVisible());
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(b.button, &leave);
        // Leaving hides the tip at once, without a wait. It also makes the second half start from
        // a hidden tip, so that one seen there could only be new.
        QVERIFY(!b.tipOf(b.button)->isVisible());
        core::WinVer = 1000;
        b.tips.ActivateOrNot(b.button, false);
        QCoreApplication::sendEvent(b.button, &enter);
        QTest::qWait(50);
        QVERIFY(!b.tipOf(b.button)->isVisible());
    }

    // InfoBullesOn decides whether there are tips at all, and TTBalloonOn which sort: with it the
    // control gets a tip window, without it Qt's own tool tip. The last row leaves balloons on to
    // show that the first option wins.
    void frameTipsFollowTheOptions_data()
    {
        QTest::addColumn<bool>("infoBulles");
        QTest::addColumn<bool>("balloon");
        QTest::addColumn<bool>("tipWindow");
        QTest::addColumn<QString>("ownTip");
        QTest::newRow("balloons") << true << true << true << "";
        QTest::newRow("plain tips") << true << false << false << "Ferme la fenêtre";
        QTest::newRow("none") << false << true << false << "";
    }

    void frameTipsFollowTheOptions()
    {
        QFETCH(bool, infoBulles);
        QFETCH(bool, balloon);
        QFETCH(bool, tipWindow);
        QFETCH(QString, ownTip);
        // Both options are set before the window is built and its tip is given.
        core::InfoBullesOn = infoBulles;
        core::TTBalloonOn = balloon;
        frametest::SampleWindow w(frametest::wideSpec());
        w.frame->setTip(w.btnFermer, QStringLiteral("Ferme la fenêtre"), QStringLiteral("Fermer"));
        const auto *entry = w.frame->State.Tips->entryOf(w.btnFermer);
        QCOMPARE(bool(entry->tip), tipWindow);
        if (tipWindow) {
            QCOMPARE(entry->tip->title(), QStringLiteral("Fermer"));
            QCOMPARE(entry->tip->icon(), 1);
            QCOMPARE(entry->tip->initialDelay(), 200);
        }
        // With a tip window in use the control's own tool tip stays empty; otherwise Qt would show
        // the same text a second time.
        QCOMPARE(w.btnFermer->toolTip(), ownTip);
    }
};

MIRL_TEST_CLASS(TestToolTips)
#include "tool_tips_test.moc"
