// The about box and the support contact box: the system information, the heading, the
// mail link.

#include "main_fixture.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/app_paths.h"
#include "data/core/globals.h"
#include "data/core/hidden_texts.h"
#include "data/core/startup_state.h"
#include "ui/frame/frame.h"
#include "ui/main/system_details.h"
#include "windows/main/about_box.h"
#include "windows/main/info_box_parts.h"
#include "windows/main/support_box.h"

#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace maintest;

namespace {

// Checks the system information text line by line, then the about box and the support box that are
// shown to the user. The functions that format a speed, a version or a title are tested alone on
// fixed values, and the full text is built from this sample of processor details, so the
// processor's name and speed do not depend on the machine. The two boxes are opened for real, and
// HelpCtx is read while they are up and after they close, since a box must give the help topic
// back.
const char kCpuInfo[] = "processor\t: 0\n"
                        "vendor_id\t: GenuineIntel\n"
                        "cpu family\t: 6\n"
                        "model\t\t: 158\n"
                        "model name\t: Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz \n"
                        "stepping\t: 10\n"
                        "cpu MHz\t\t: 2904.000\n"
                        "\n"
                        "processor\t: 1\n"
                        "vendor_id\t: GenuineIntel\n";

} // namespace

class TestInfoBoxes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { freshFolder(); }

    // The result is a whole number of hundreds but not plain rounding to the nearest: 2840 gives
    // 2800, yet 2940 gives 3000 and 2904 gives 2900. A speed of 0 gives 1000.
    void processorSpeed_data()
    {
        QTest::addColumn<double>("mhz");
        QTest::addColumn<int>("shown");
        QTest::newRow("0") << 0.0 << 1000;
        QTest::newRow("2904") << 2904.0 << 2900;
        QTest::newRow("2950") << 2950.0 << 3000;
        QTest::newRow("2840") << 2840.0 << 2800;
        QTest::newRow("2940") << 2940.0 << 3000;
    }
    void processorSpeed()
    {
        QFETCH(double, mhz);
        QFETCH(int, shown);
        QCOMPARE(mainwin::GetCpuSpeed(mhz), shown);
    }

    // Eight digits split as two, two and four. A lone "0" gives "0..0": the first and last parts
    // both find the one character, and the middle part is empty.
    void languageFileVersion_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("shown");
        QTest::newRow("eight digits") << "08050303"
                                      << "08.05.0303";
        QTest::newRow("missing") << "0"
                                 << "0..0";
    }
    void languageFileVersion()
    {
        QFETCH(QString, number);
        QFETCH(QString, shown);
        QCOMPARE(mainwin::languageFileVersion(number), shown);
    }

    // The version goes together with the blanks on both sides of it, so no space is left at the
    // end of the title.
    void titleWithoutVersion()
    {
        QCOMPARE(mainwin::titleWithoutVersion(QStringLiteral("Abc V08.12 ")), QStringLiteral("Abc"));
    }

    // The number of spaces after the help file's name follows the language name: its length plus
    // seven, so 6 + 7 = 13 for French, 5 + 7 = 12 for Dutch and 10 + 7 = 17 for Portuguese. The
    // file name stays mirlfr.html because the test sets it for each row.
    void systemInformation_data()
    {
        QTest::addColumn<QString>("mac");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("helpLine");
        QTest::newRow("an adapter, French") << "00:1A:2B:3C:4D:5E"
                                            << "French"
                                            << "mirlfr.html" + QString(13, u' ');
        QTest::newRow("no adapter, Dutch") << ""
                                           << "Dutch"
                                           << "mirlfr.html" + QString(12, u' ');
        QTest::newRow("no adapter, Portuguese") << ""
                                                << "Portuguese"
                                                << "mirlfr.html" + QString(17, u' ');
    }
    void systemInformation()
    {
        QFETCH(QString, mac);
        QFETCH(QString, language);
        QFETCH(QString, helpLine);
        // The globals that the text reads are all given fixed values first, so that the lines can
        // be compared word for word.
        core::WinVersionText = QStringLiteral("Debian GNU/Linux 12 (bookworm) V6.1.0");
        core::ProcessorIds = QStringLiteral("BFEBFBFF000906EA");
        core::LangSetting = language;
        core::HelpFile = core::AppDir + QStringLiteral("mirlfr.html");
        core::HelpCheckOn = true;
        core::HelpFileStamp = QStringLiteral("20240101 10:00");
        const QStringList lines =
            mainwin::systemInformation(mainwin::cpuDetailsFromCpuInfo(QString::fromLatin1(kCpuInfo)), mac)
                .split(QStringLiteral("\r\n"));
        // The sample's trailing blank after the processor name is gone, and 2904 MHz is shown as
        // 2900. The architecture is asked of Qt, so the expected line fits the machine that runs
        // the test.
        QStringList head{QStringLiteral("Debian GNU/Linux 12 (bookworm) V6.1.0"),
                         QStringLiteral("CPU Name   : Intel(R) Core(TM) i7-8700 CPU @ 3.20GHz"),
                         QStringLiteral("CPU Speed  : 2900 MHz"),
                         QStringLiteral("CPU ID     : BFEBFBFF000906EA"),
                         QStringLiteral("CPU Vendor : GenuineIntel"),
                         QStringLiteral("CPU Ident  : ") + QSysInfo::currentCpuArchitecture() +
                             QStringLiteral(" Family 6 Model 158 Stepping 10")};
        // Without an adapter the line is missing altogether, not left blank. The head is then 7
        // lines long instead of 8, which is why the positions below are counted from head.size().
        if (!mac.isEmpty()) head << QStringLiteral("MAC Address: ") + mac;
        head << QString();
        QCOMPARE(lines.mid(0, head.size()), head);
        QString folder = core::AppDir;
        // AppDir ends with a separator, which the text does not show.
        folder.chop(1);
        QCOMPARE(lines.at(head.size()), QStringLiteral("Répertoire ") + folder);
        QVERIFY(
            lines.at(head.size() + 2)
                .startsWith(QStringLiteral("Fichier de langue ") + language + QStringLiteral(".lang 1..1 ")));
        QVERIFY(lines.constLast().startsWith(QStringLiteral("Fichier d'aide ") + helpLine));
        // Without the help-file check the line is left out.
        core::HelpCheckOn = false;
        QVERIFY(!mainwin::systemInformation({}, mac).contains(QStringLiteral("Fichier d'aide")));
    }

    // The box's texts are copied out while it is up and compared after runEntry returns, when the
    // pointer to the box may no longer be used.
    void aboutBoxFromTheHelpMenu()
    {
        auto w = mainWindowOn(Cellar::References);
        QString title, version, info;
        mirltest::whenShown(QStringLiteral("BteAprop"), [&](QWidget *box) {
            auto *a = qobject_cast<mainwin::BteAprop *>(box);
            title = a->lblTitre->text();
            version = a->lblVersion->text();
            info = a->txtInfo->toPlainText();
            // The topic is 1007 while the box is open and has to be 1001 again once it is closed.
            QCOMPARE(core::HelpCtx, 1007);
            QTest::keyClick(a->btnFermer, Qt::Key_Escape);
        });
        w->runEntry(7, 4);
        QCOMPARE(title, QStringLiteral("Mirl"));
        QCOMPARE(version, QStringLiteral("Version 08.05.0303"));
        QVERIFY(info.contains(QStringLiteral("CPU Name   : ")));
        QVERIFY(info.contains(QStringLiteral("Fichier de cave ") + core::AppDir +
                              QStringLiteral("mirltest.mdb")));
        QCOMPARE(core::HelpCtx, 1001);
    }

    // The support box is titled in the interface language.
    void supportBoxTitle_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("title");
        QTest::newRow("French") << "French"
                                << "HotLine";
        QTest::newRow("English") << "English"
                                 << "Support line";
    }
    void supportBoxTitle()
    {
        QFETCH(QString, language);
        QFETCH(QString, title);
        mirltest::useLanguage(language);
        // Built after the language is chosen. The title is there without showing the box, so the
        // constructor sets it.
        mainwin::BteHotLin box;
        QCOMPARE(box.windowTitle(), title);
    }

    void supportBoxMailLink()
    {
        // Tooltips are switched on before the box is built, as the mail label's tooltip is checked
        // below.
        core::InfoBullesOn = true;
        mainwin::BteHotLin box;
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(core::HelpCtx, 1009);
        QCOMPARE(box.windowTitle(), QStringLiteral("HotLine"));
        QCOMPARE(box.lblEmail->toolTip(), QStringLiteral("MailTo:") + core::supportMailAddress());
        QVERIFY(box.lblAdrLic->text().contains(QStringLiteral("Pour toute question sur le programme,")));
        QTest::mouseClick(box.lblEmail, Qt::LeftButton);
        QCOMPARE(mirltest::openedUrls().constLast(),
                 QUrl(QStringLiteral("mailto:") + core::supportMailAddress()));
        // The right button opens the background menu instead.
        const int opened = mirltest::openedUrls().size();
        mirltest::whenShown(QString(), [](QWidget *m) { m->close(); });
        QTest::mouseClick(box.lblEmail, Qt::RightButton);
        // The handler above closes the menu as it appears, so it may be gone before this check
        // looks. Either it is still visible, or it is the last window recorded.
        QTRY_VERIFY(box.frame->PopMnu2->isVisible() ||
                    (!mirltest::shownWindows().isEmpty() &&
                     mirltest::shownWindows().constLast().name == QLatin1String("PopMnu2")));
        // The menu is closed before Return is sent, so that the key goes to the box and not to a
        // menu.
        box.frame->PopMnu2->close();
        QCOMPARE(mirltest::openedUrls().size(), opened);
        // Enter closes it, and the help context goes back.
        QTest::keyClick(&box, Qt::Key_Return);
        QVERIFY(!box.isVisible());
        QCOMPARE(core::HelpCtx, 1001);
    }
};

MIRL_TEST_CLASS(TestInfoBoxes)
#include "info_boxes_test.moc"
