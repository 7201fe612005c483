// F1 opens the help page of the interface language at the section of the window in hand.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/core/app_paths.h"
#include "data/core/globals.h"
#include "data/core/texts.h"
#include "ui/frame/frame.h"
#include "ui/frame/frame_spec.h"
#include "ui/frame/help.h"

#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

// Checks which page and section the help opens, first through core::OpenHelp() and then through F1
// in a window with a frame. useHelpOf() selects the language and with it the help file, so it runs
// before any help is opened. Tests take the last address recorded by openedUrls() and let
// helpSection() turn it into the page and anchor finally reached.
class TestHelpKey : public QObject
{
    Q_OBJECT

    static void useHelpOf(const QString &language)
    {
        // The order matters: the language is switched, the texts of the former one are dropped,
        // and then the name of the help file is looked up among the new texts.
        mirltest::useLanguage(language);
        core::ClearSharedTexts();
        core::HelpFile = core::HelpFilePath(core::ResString(QStringLiteral("Lang0356fic")));
    }

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        useHelpOf(QStringLiteral("English"));
    }

    // An empty fragment means that the page opens at its top, which is expected both for a topic
    // without a section and for topic 0.
    void theAddressNamesTheSection_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("the bottle entry") << 1015 << "t1015";
        QTest::newRow("the rack wizard") << 1132 << "t1132";
        QTest::newRow("a topic the page lacks") << 4242 << "";
        QTest::newRow("no topic") << 0 << "";
    }
    void theAddressNamesTheSection()
    {
        QFETCH(int, topic);
        QFETCH(QString, fragment);
        // Opening succeeds for an unknown topic too; 4242 leads to the page itself and is not an
        // error.
        QVERIFY(core::OpenHelp(topic));
        // The desktop's opener is never handed an anchor, which it would drop: a section is
        // opened through the leading page, which names the help page and the anchor.
        const QUrl opened = mirltest::openedUrls().constLast();
        QVERIFY(!opened.hasFragment());
        // Topic 1015 opens help-open.html, which must contain url=mirlen.html#t1015, while topic 0
        // opens mirlen.html directly.
        QCOMPARE(opened.toLocalFile(),
                 core::AppDir +
                     (fragment.isEmpty() ? QStringLiteral("mirlen.html") : QStringLiteral("help-open.html")));
        if (!fragment.isEmpty())
            QVERIFY(
                mirltest::readFile(opened.toLocalFile()).contains("url=mirlen.html#" + fragment.toUtf8()));
        // Reduces both routes to one form, so the same two comparisons serve a section and a whole
        // page.
        const QUrl url = mirltest::helpSection(opened);
        QCOMPARE(url.toLocalFile(), core::AppDir + QStringLiteral("mirlen.html"));
        QCOMPARE(url.fragment(), fragment);
    }

    void eachLanguageOpensItsOwnPage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        QTest::newRow("French") << "French"
                                << "mirlfr.html";
        QTest::newRow("German") << "German"
                                << "mirlge.html";
        QTest::newRow("Catalan") << "Catalan"
                                 << "mirlca.html";
    }
    void eachLanguageOpensItsOwnPage()
    {
        QFETCH(QString, language);
        QFETCH(QString, page);
        useHelpOf(language);
        // The same topic number is used for each language: the page changes and the section name
        // t1013 does not.
        QVERIFY(core::OpenHelp(1013));
        const QUrl url = mirltest::helpSection(mirltest::openedUrls().constLast());
        QCOMPARE(url.toLocalFile(), core::AppDir + page);
        QCOMPARE(url.fragment(), QStringLiteral("t1013"));
    }

    // The rows fix the precedence: the window's own topic 1210 wins over 1001 in hand, and a named
    // anchor wins over topic 1002. Without either, the topic in hand decides.
    void f1OpensTheSectionOfTheWindow_data()
    {
        QTest::addColumn<int>("inHand");
        QTest::addColumn<int>("own");
        QTest::addColumn<QString>("anchor");
        QTest::addColumn<QString>("fragment");
        QTest::newRow("the topic in hand") << 1013 << 0 << ""
                                           << "t1013";
        QTest::newRow("the window's own topic") << 1001 << 1210 << ""
                                                << "t1210";
        QTest::newRow("a section named by the window") << 1002 << 0 << "import"
                                                       << "import";
        QTest::newRow("a topic without a section") << 4242 << 0 << ""
                                                   << "";
    }
    void f1OpensTheSectionOfTheWindow()
    {
        QFETCH(int, inHand);
        QFETCH(int, own);
        QFETCH(QString, anchor);
        QFETCH(QString, fragment);
        QDialog window;
        // Constructing the frame on a plain dialog is enough for F1 to work; load() is not called
        // here.
        new frame::Frame(&window, frame::FrameSpec::fixedWindow());
        auto *field = new QLineEdit(&window);
        (new QVBoxLayout(&window))->addWidget(field);
        // Zero leaves the property unset, so those rows test a window that has no topic of its
        // own.
        if (own) window.setProperty("HelpContextID", own);
        if (!anchor.isEmpty()) window.setProperty("helpAnchor", anchor);
        core::HelpCtx = inHand;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        // With the focus in the text field the key goes there first, so the help must catch it
        // from a control that takes typing.
        field->setFocus();
        // Counted beforehand so that the check is for exactly one page opened by this key press,
        // whatever was recorded earlier.
        const qsizetype before = mirltest::openedUrls().size();
        QTest::keyClick(field, Qt::Key_F1);
        QCOMPARE(mirltest::openedUrls().size(), before + 1);
        QCOMPARE(mirltest::helpSection(mirltest::openedUrls().constLast()).fragment(), fragment);
        // The key is the help's: the field does not take it as typing.
        QVERIFY(field->text().isEmpty());
    }
};

MIRL_TEST_CLASS(TestHelpKey)
#include "help_key_test.moc"
