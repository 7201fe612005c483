// The options window as a user meets it: what it shows of the stored options, the options
// that grey others and those the rights protect, the export group, the start-up zoom entry,
// and what OK and Close leave in the settings and the program-wide flags.

#include "support/keyboard_driver.h"
#include "support/program_folder.h"
#include "support/saving_copies.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/db/connection.h"
#include "data/options/option_settings.h"
#include "data/stock/entry_state.h"
#include "ui/controls/state_picture.h"
#include "ui/frame/frame.h"
#include "ui/frame/window_geometry.h"
#include "windows/options/options_window.h"

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

using frame::PicState;
using options::FmirlE;

namespace {

// The desktop of these tests: one monitor of 1920 x 1080 pixels (28800 x 16200 twips).
const bool g_desktop = [] {
    // This runs while the program's static objects are initialised, before main. Qt picks its
    // platform when the application object is built, so setting the variable in a test or in
    // init() would come too late to give the screen its size.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" MIRL_SOURCE_DIR "/tests/main/screen.json");
    return true;
}();

// The option keys the window reads.
const QStringList kOptionKeys = {
    "InfoBulles", "TTBalloon",  "Login",   "Abrégé",  "Plan",   "BtnCns", "FermMenu", "Rappels", "MesCnf",
    "PuvPua",     "intTriDate", "TriMois", "FmtExp",  "TriExp", "OrdTri", "Coupon",   "QHelp",   "MLang",
    "CarSepar",   "DecSepar",   "MajAuto", "MailErr", "TitRec", "MnuPop", "AgrMnu",   "AgrNag"};

QString stored(const QString &key)
{
    const db::QueryRows rows =
        db::select(QStringLiteral("SELECT SetLib FROM Setting WHERE SetCle = ?"), {key});
    return rows.count() ? rows.value(0, QStringLiteral("SetLib")).toString().trimmed()
                        : QStringLiteral("<none>");
}

// Goes through the program's own saving, unlike stored(), which reads the table directly. Call it
// before the window is built, as the window shows what was stored when it opened.
void store(const QString &key, const QString &value)
{
    core::SettingSave(key, value);
}

// Every option key with its stored value.
QMap<QString, QString> optionSettings()
{
    QMap<QString, QString> out;
    for (const QString &k : kOptionKeys)
        out.insert(k, stored(k));
    return out;
}

// Clicks the tab itself as a user would, then checks the page, because a click that missed would
// leave later clicks aimed at controls on a hidden page.
void showTab(FmirlE &w, int tab)
{
    QTabBar *bar = w.SSTab1->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab).center());
    QCOMPARE(w.SSTab1->currentIndex(), tab);
}

// The tab that holds an option.
int tabOf(const QString &code)
{
    // Codes listed nowhere fall through to the last page, which is right for CpE, Aid, Tra, Rec,
    // SRz and Pop. A new option on one of the first three pages must be added to its list here, or
    // clickOption() will show the wrong page for it.
    static const QStringList general = {"Tip", "Bal", "Log", "Abr", "Mir", "Men",
                                        "CES", "MAJ", "ERR", "Rng", "Cnf", "PUV"};
    static const QStringList exports = {"CSV", "HTM", "XML", "Exc", "Tri"};
    static const QStringList dates = {"TDt", "Mes", "Dia", "Cro", "Dec"};
    if (general.contains(code)) return 0;
    if (exports.contains(code)) return 1;
    if (dates.contains(code)) return 2;
    return 3;
}

// A click on the option's caption, on its tab, with the button given.
void clickOption(FmirlE &w, const QString &code, Qt::MouseButton button = Qt::LeftButton)
{
    // The page comes first: the caption has to be visible to be clicked like a user's. The click
    // does not check that the option changed, so it also serves for greyed options and for right
    // clicks.
    showTab(w, tabOf(code));
    QTest::mouseClick(w.caption(code), button, {}, QPoint(3, 3));
}

// The same click on the tick box or round button instead of the caption, since both are expected
// to switch the option.
void clickPicture(FmirlE &w, const QString &code)
{
    showTab(w, tabOf(code));
    QTest::mouseClick(w.picture(code), Qt::LeftButton, {}, QPoint(3, 3));
}

void open(FmirlE &w)
{
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
}

// The map is built anew on each call, so it holds the flags as they are at that moment; making it
// static would freeze the first values. An unknown name gives -99, which no row expects, so a
// misspelt name fails instead of passing.
int flag(const QString &name)
{
    const QMap<QString, int> flags = {{"InfoBullesOn", core::InfoBullesOn},
                                      {"TTBalloonOn", core::TTBalloonOn},
                                      {"LoginOn", db::LoginOn},
                                      {"AbregeOn", core::AbregeOn},
                                      {"PlanOn", core::PlanOn},
                                      {"BtnCnsOn", core::BtnCnsOn},
                                      {"FermMenuOn", core::FermMenuOn},
                                      {"RappelsOn", core::RappelsOn},
                                      {"MesCnfOn", core::MesCnfOn},
                                      {"MajAutoOn", core::MajAutoOn},
                                      {"MailErrOn", core::MailErrOn},
                                      {"PuvPua", core::PuvPuaMode},
                                      {"CouponOn", core::CouponOn},
                                      {"QHelpOn", core::HelpCheckOn},
                                      {"TitRecOn", core::TitRecOn},
                                      {"AgrMnuOn", core::AgrMnuOn},
                                      {"FmtExpCode", core::FmtExpCode.toInt()}};
    return flags.value(name, -99);
}

} // namespace

// Opening the window writes defaults for options that have no row yet. A test that wants to show
// what a later click or button writes therefore takes its snapshot after open(), never before it.
class TestOptionsWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        core::LoadSharedTexts();
        // The rights are a program-wide variable that some tests lower, so each test starts again
        // with full rights; otherwise options would stay greyed in whichever test runs next.
        db::UserRights = QStringLiteral("ALL");
        mirltest::clearShownWindows();
    }

    void firstOpeningShowsAndStoresTheDefaults()
    {
        // A language file that is a machine translation, so that its notice can be switched off.
        mirltest::useLanguage(QStringLiteral("German"));
        // Removes the rows themselves, so the window meets a program where nothing was ever
        // chosen. Storing empty values would not do, as the window can then no longer tell that a
        // default is due.
        for (const QString &k : kOptionKeys)
            core::SettingDelete(k);
        core::SettingRequery();
        FmirlE w;
        open(w);
        const QMap<QString, QString> after = optionSettings();
        QCOMPARE(after.value("TriExp"), QStringLiteral("<none>"));
        QCOMPARE(after.value("intTriDate"), QStringLiteral("0"));
        QCOMPARE(after.value("QHelp"), QStringLiteral("0"));
        QCOMPARE(after.value("CarSepar"), QStringLiteral(","));
        QCOMPARE(after.value("AgrNag"), QStringLiteral("0"));
        // TriExp is the one key left without a row: the sort belongs to the workbook export, which
        // is not the default format.
        QCOMPARE(after.values().count(QStringLiteral("<none>")), 1);

        // The grey entries follow from the options they hang on: balloons need tool tips, the rack
        // reminder needs racks, and the four date choices need date sorting, all off at first.
        // Month and ascending order are still marked as chosen while grey.
        const QMap<QString, PicState> shown = {
            {"Tip", PicState::Unchecked},     {"Bal", PicState::UncheckedGrey},
            {"Log", PicState::Unchecked},     {"Abr", PicState::Unchecked},
            {"Mir", PicState::Unchecked},     {"CES", PicState::Unchecked},
            {"Rng", PicState::UncheckedGrey}, {"TDt", PicState::Unchecked},
            {"CpE", PicState::Unchecked},     {"Tra", PicState::Unchecked},
            {"Pop", PicState::Unchecked},     {"SRz", PicState::Unchecked},
            {"Men", PicState::Checked},       {"Cnf", PicState::Checked},
            {"PUV", PicState::Checked},       {"MAJ", PicState::Checked},
            {"ERR", PicState::Checked},       {"Rec", PicState::Checked},
            {"Aid", PicState::Checked},       {"Mes", PicState::ChosenGrey},
            {"Dia", PicState::NotChosenGrey}, {"Cro", PicState::ChosenGrey},
            {"Dec", PicState::NotChosenGrey}, {"CSV", PicState::Chosen},
            {"HTM", PicState::NotChosen},     {"XML", PicState::NotChosen},
            {"Exc", PicState::NotChosen}};
        // The code is passed as the message, so a failure names the option; a plain comparison in
        // a loop would not tell which one was wrong.
        for (auto it = shown.cbegin(); it != shown.cend(); ++it)
            QVERIFY2(w.picture(it.key())->state() == it.value(), qPrintable(it.key()));
        QVERIFY(!w.picture("Bal")->isEnabled());
        QVERIFY(!w.frmTriOpt->isEnabled());
        QCOMPARE(w.txtExpCarSepCh->text(), QStringLiteral(","));
        QCOMPARE(w.txtExpCarSepDec->text(), QStringLiteral("."));
        // The stored zoom level is "0" here, which stands for no level and is shown as an empty
        // field.
        QVERIFY(w.txtAgrNag->text().isEmpty());
        QCOMPARE(w.SSTab1->currentIndex(), 0);
        QVERIFY(!w.caption("Tip")->text().trimmed().isEmpty());
        QVERIFY(!w.explanation("Tip")->text().isEmpty());
        QCOMPARE(core::FormCode, QStringLiteral("E"));
        // The flags follow what is stored: the empty menu setting counts as on.
        QVERIFY(core::FermMenuOn);
        // The help setting is stored the other way round: "0" in QHelp means that the check is on.
        QVERIFY(core::HelpCheckOn);
        QCOMPARE(core::PuvPuaMode, qint16(1));
    }

    // Each row clicks one option once and gives the value expected under its key. Where the option
    // starts on, the click switches it off and the value is "0"; where it starts off, the value is
    // "1". An empty flagName means that the option has no flag in flag() to compare.
    void eachOptionIsStoredAtOk_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("before"); // key=value stored before the window opens
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("flagName");
        QTest::addColumn<int>("flagValue");
        const QString fr = QStringLiteral("French");
        QTest::newRow("tool tips") << fr << ""
                                   << "Tip"
                                   << "InfoBulles"
                                   << "1"
                                   << "InfoBullesOn" << 1;
        // Tool tips must be on beforehand, because balloons are greyed without them and the click
        // would change nothing. The rack reminder needs Plan=1 and the date choices need
        // intTriDate=1 for the same reason.
        QTest::newRow("balloons") << fr << "InfoBulles=1"
                                  << "Bal"
                                  << "TTBalloon"
                                  << "1"
                                  << "TTBalloonOn" << 1;
        QTest::newRow("login") << fr << ""
                               << "Log"
                               << "Login"
                               << "1"
                               << "LoginOn" << 1;
        QTest::newRow("short labels") << fr << ""
                                      << "Abr"
                                      << "Abrégé"
                                      << "1"
                                      << "AbregeOn" << 1;
        QTest::newRow("racks") << fr << ""
                               << "Mir"
                               << "Plan"
                               << "1"
                               << "PlanOn" << 1;
        QTest::newRow("consult button") << fr << ""
                                        << "CES"
                                        << "BtnCns"
                                        << "1"
                                        << "BtnCnsOn" << 1;
        // Nothing is stored for the menus, yet they show as ticked, so the first click turns them
        // off and writes "0". A reader that took empty for off would write "1" here.
        QTest::newRow("menus, empty counts as on") << fr << ""
                                                   << "Men"
                                                   << "FermMenu"
                                                   << "0"
                                                   << "FermMenuOn" << 0;
        QTest::newRow("rack reminder") << fr << "Plan=1"
                                       << "Rng"
                                       << "Rappels"
                                       << "1"
                                       << "RappelsOn" << 1;
        QTest::newRow("confirmations") << fr << ""
                                       << "Cnf"
                                       << "MesCnf"
                                       << "0"
                                       << "MesCnfOn" << 0;
        QTest::newRow("updates") << fr << ""
                                 << "MAJ"
                                 << "MajAuto"
                                 << "0"
                                 << "MajAutoOn" << 0;
        QTest::newRow("error reports") << fr << ""
                                       << "ERR"
                                       << "MailErr"
                                       << "0"
                                       << "MailErrOn" << 0;
        QTest::newRow("sale price, a number") << fr << ""
                                              << "PUV"
                                              << "PuvPua"
                                              << "0"
                                              << "PuvPua" << 0;
        QTest::newRow("menu scaling") << fr << ""
                                      << "SRz"
                                      << "AgrMnu"
                                      << "1"
                                      << "AgrMnuOn" << 1;
        QTest::newRow("date sorting") << fr << ""
                                      << "TDt"
                                      << "intTriDate"
                                      << "1"
                                      << "" << 0;
        QTest::newRow("coupons") << fr << ""
                                 << "CpE"
                                 << "Coupon"
                                 << "1"
                                 << "CouponOn" << 1;
        // Clicking the ticked option switches the check off, which is stored as "1" while the flag
        // becomes 0.
        QTest::newRow("help file, stored inverted") << fr << ""
                                                    << "Aid"
                                                    << "QHelp"
                                                    << "1"
                                                    << "QHelpOn" << 0;
        // German is used because the notice concerns machine translations, and the option can only
        // be switched off when the language shown is one.
        QTest::newRow("translation notice") << "German"
                                            << ""
                                            << "Tra"
                                            << "MLang"
                                            << "1"
                                            << "" << 0;
        QTest::newRow("recipe title") << fr << ""
                                      << "Rec"
                                      << "TitRec"
                                      << "0"
                                      << "TitRecOn" << 0;
        // The export formats share one key: choosing one replaces the number of the one before. 1
        // is the separated text file, 2 is HTML and 4 is the workbook.
        QTest::newRow("HTML export") << fr << ""
                                     << "HTM"
                                     << "FmtExp"
                                     << "2"
                                     << "FmtExpCode" << 2;
        QTest::newRow("workbook export") << fr << ""
                                         << "Exc"
                                         << "FmtExp"
                                         << "4"
                                         << "FmtExpCode" << 4;
        QTest::newRow("by day") << fr << "intTriDate=1"
                                << "Dia"
                                << "TriMois"
                                << "0"
                                << "" << 0;
        QTest::newRow("newest first") << fr << "intTriDate=1"
                                      << "Dec"
                                      << "OrdTri"
                                      << "2"
                                      << "" << 0;
    }
    // Two windows are used. The first only presses OK, so that every shown value is written in its
    // final form; the second makes the single change. Without the first pass, the values an OK
    // fills in by itself would look like side effects of the click.
    void eachOptionIsStoredAtOk()
    {
        QFETCH(QString, language);
        QFETCH(QString, before);
        QFETCH(QString, code);
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, flagName);
        QFETCH(int, flagValue);
        mirltest::useLanguage(language);
        // Split at the first equals sign: "InfoBulles=1" stores "1" under InfoBulles.
        if (!before.isEmpty()) store(before.section(u'=', 0, 0), before.section(u'=', 1));
        // What an OK without a change writes: every option as shown.
        {
            FmirlE first;
            open(first);
            QTest::mouseClick(first.btnValider, Qt::LeftButton);
        }
        // Set back after the first OK, which raises it to "1" as well; the check at the end must
        // see the second OK do it.
        stock::MainRefresh = QStringLiteral("0");
        const QMap<QString, QString> was = optionSettings();
        FmirlE w;
        open(w);
        clickOption(w, code);
        // Nothing is written before OK.
        QCOMPARE(optionSettings(), was);
        QTest::mouseClick(w.btnValider, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(stored(key), value);
        if (!flagName.isEmpty()) QCOMPARE(flag(flagName), flagValue);
        QCOMPARE(stock::MainRefresh, QStringLiteral("1"));
        // Every other key keeps its value; the order of the workbook export is written with
        // its format, and an option that an option ungreys is written too.
        const QMap<QString, QString> ungreyed = {{"Tip", "TTBalloon"}, {"Mir", "Rappels"}};
        // The clicked key and those allowed to change with it are taken out of both maps before
        // comparing. For Tip that is TTBalloon, since ticking tool tips ungreys balloons and their
        // value is then written. For codes without such a partner the lookup gives an empty key,
        // and removing it does nothing.
        QMap<QString, QString> others = optionSettings();
        QMap<QString, QString> expected = was;
        for (const QString &k : {key, QStringLiteral("TriExp"), ungreyed.value(code)}) {
            others.remove(k);
            expected.remove(k);
        }
        QCOMPARE(others, expected);
    }

    // The options are this copy's own: OK while another copy of the program holds the data
    // file for a save stores them at once, and holds nothing of that file meanwhile.
    void anOkWhileAnotherCopyHoldsTheDataFileStoresTheOptions()
    {
        FmirlE w;
        open(w);
        clickOption(w, QStringLiteral("HTM"));
        // The other copy takes hold only after the window has opened and the option is clicked, so
        // the test is about the OK alone. It lets go when the test ends.
        mirltest::OtherCopyHolds other;
        mirltest::clearShownWindows();
        QTest::mouseClick(w.btnValider, Qt::LeftButton);
        QVERIFY2(mirltest::shownWindows().isEmpty(), qPrintable(mirltest::shownMessages().join(u'|')));
        QVERIFY(!w.isVisible());
        QCOMPARE(stored(QStringLiteral("FmtExp")), QStringLiteral("2"));
    }

    // The workbook export's sort, hidden until the workbook is chosen, then shows on the line
    // under the workbook option, indented, its caption beside it; clicking its caption ticks it.
    void theWorkbookSortShowsUnderTheWorkbook()
    {
        FmirlE w;
        open(w);
        clickOption(w, QStringLiteral("Exc"));
        QWidget *sort = w.picture(QStringLiteral("Tri"));
        QLabel *sortCaption = w.caption(QStringLiteral("Tri"));
        QVERIFY(sort->isVisible() && sortCaption->isVisible());
        const QRect workbook = w.picture(QStringLiteral("Exc"))->geometry();
        QCOMPARE(sort->x(), workbook.x() + 20);
        // A range rather than an exact place: below the workbook's box but less than two of its
        // heights further down, so a change of font or spacing does not break the test while a
        // sort placed elsewhere does.
        QVERIFY2(sort->y() > workbook.bottom() && sort->y() < workbook.bottom() + 2 * workbook.height(),
                 qPrintable(QStringLiteral("%1 under %2").arg(sort->y()).arg(workbook.bottom())));
        QCOMPARE(sortCaption->geometry().center().y(), sort->geometry().center().y());
        QVERIFY(sortCaption->x() > sort->geometry().right());
        const PicState before = w.picture(QStringLiteral("Tri"))->state();
        clickOption(w, QStringLiteral("Tri"));
        QVERIFY(w.picture(QStringLiteral("Tri"))->state() != before);
    }

    // By keyboard alone: from the tabs, Tab goes down each page's options, where Space ticks
    // or chooses each in turn (an option ticked ungreys the ones that hang on it, which Tab
    // reaches next), the arrows on the tabs show the next page, and Enter is OK.
    void keyboardAloneSetsEveryOption()
    {
        using namespace mirltest;
        // A machine translation, so that its notice can be switched off too.
        useLanguage(QStringLiteral("German"));
        FmirlE w;
        open(w);
        QTabBar *tabs = w.SSTab1->tabBar();
        QCOMPARE(focused(&w), tabs);
        // Turns the focused control back into its option code, or an empty string for a control
        // that is no option. The key loop below uses the empty string as its sign to stop.
        const auto codeOf = [&w](const QWidget *control) {
            for (const QString &c : {"Tip", "Bal", "Log", "Abr", "Mir", "Men", "CES", "MAJ", "ERR", "Rng",
                                     "Cnf", "PUV", "CSV", "HTM", "XML", "Exc", "Tri", "TDt", "Mes", "Dia",
                                     "Cro", "Dec", "CpE", "Aid", "Tra", "Rec", "SRz", "Pop"}) {
                if (w.picture(c) == control) return c;
            }
            return QString();
        };
        // The order in which Tab must reach the options. Bal, Rng, Tri and the date choices are in
        // it only because Space has just switched on the option each depends on; were Tip not
        // ticked first, Tab would pass over Bal.
        const QStringList pages[] = {
            {"Tip", "Bal", "Log", "Abr", "Mir", "Men", "CES", "MAJ", "ERR", "Rng", "Cnf", "PUV"},
            {"CSV", "HTM", "XML", "Exc", "Tri"},
            {"TDt", "Mes", "Dia", "Cro", "Dec"},
            {"CpE", "Aid", "Tra", "Rec", "SRz", "Pop"}};
        // The first page is already showing, so the right arrow is pressed from the second page
        // on, once Tab has brought the focus back to the tabs.
        for (int page = 0; page < 4; ++page) {
            QVERIFY(tabTo(&w, tabs));
            if (page > 0) pressKey(&w, Qt::Key_Right);
            QCOMPARE(w.SSTab1->currentIndex(), page);
            QStringList pressed;
            // Tab leaves the tab bar, then each turn notes the option and presses Space, until the
            // focus lands on something else. The limit of 20 ends the loop if the focus should
            // circle among the options; the longest page has 12.
            for (pressTab(&w); !codeOf(focused(&w)).isEmpty() && pressed.size() < 20; pressTab(&w)) {
                pressed << codeOf(focused(&w));
                pressKey(&w, Qt::Key_Space);
            }
            QCOMPARE(pressed, pages[page]);
        }
        // The page's field comes after its options.
        QCOMPARE(focused(&w), w.txtAgrNag);
        // Pop has just been ticked, and OK then insists on a level from 1 to 4, so the field has
        // to be filled before Enter.
        typeKeys(&w, QStringLiteral("3"));
        pressKey(&w, Qt::Key_Return);
        QVERIFY(!w.isVisible());
        // In a group each choice replaces the one before, so the last one pressed stays: Exc gives
        // 4, Dia gives 0 and Dec gives 2. The sort starts ticked, and Space unticks it, which is
        // stored as 2.
        const QMap<QString, QString> expected = {
            {"InfoBulles", "1"}, {"TTBalloon", "1"}, {"Login", "1"},  {"Abrégé", "1"},  {"Plan", "1"},
            {"Rappels", "1"},    {"FermMenu", "0"},  {"BtnCns", "1"}, {"MajAuto", "0"}, {"MailErr", "0"},
            {"MesCnf", "0"},     {"PuvPua", "0"},    {"FmtExp", "4"}, {"TriExp", "2"},  {"intTriDate", "1"},
            {"TriMois", "0"},    {"OrdTri", "2"},    {"Coupon", "1"}, {"QHelp", "1"},   {"MLang", "1"},
            {"TitRec", "0"},     {"AgrMnu", "1"},    {"MnuPop", "1"}, {"AgrNag", "3"}};
        for (auto it = expected.cbegin(); it != expected.cend(); ++it)
            QVERIFY2(stored(it.key()) == it.value(), qPrintable(it.key() + u'=' + stored(it.key())));
    }

    void closeWritesNothing()
    {
        FmirlE w;
        open(w);
        const QMap<QString, QString> was = optionSettings();
        // At least one option from each of the four pages, so that no page writes its choices
        // while they are being clicked. Exc and TDt also show or ungrey other options, which must
        // not be written either.
        for (const char *code : {"Tip", "Mir", "Exc", "TDt", "CpE"})
            clickOption(w, QLatin1String(code));
        stock::MainRefresh = QStringLiteral("0");
        QTest::mouseClick(w.btnAnnuler, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        QCOMPARE(optionSettings(), was);
        QCOMPARE(stock::MainRefresh, QStringLiteral("0"));
        // The running program is left alone too: Tip was ticked on screen, but its flag did not
        // move.
        QVERIFY(!core::InfoBullesOn);
    }

    // Greying and state are separate: an option greyed by another keeps its tick or choice and
    // shows the grey form of it, ignores clicks, and has its old state back once ungreyed. Three
    // such links are gone through, then OK shows what is written for options that are grey at that
    // moment.
    void optionsGreyOthers()
    {
        FmirlE w;
        open(w);
        // Tool tips grey or ungrey balloons, which keep their state.
        clickOption(w, "Tip");
        QCOMPARE(w.picture("Bal")->state(), PicState::Unchecked);
        // Ticked while it is ungreyed, so that the next click on tool tips has a tick to preserve.
        clickPicture(w, "Bal");
        QCOMPARE(w.picture("Bal")->state(), PicState::Checked);
        clickOption(w, "Tip");
        QCOMPARE(w.picture("Bal")->state(), PicState::CheckedGrey);
        QVERIFY(!w.caption("Bal")->isEnabled());
        // A click on a greyed caption has to be ignored just like one on its box.
        clickOption(w, "Bal");
        QCOMPARE(w.picture("Bal")->state(), PicState::CheckedGrey);
        // Racks grey or ungrey the rack reminder.
        clickOption(w, "Mir");
        QCOMPARE(w.picture("Rng")->state(), PicState::Unchecked);
        clickOption(w, "Rng");
        clickOption(w, "Mir");
        QCOMPARE(w.picture("Rng")->state(), PicState::CheckedGrey);
        QVERIFY(!w.explanation("Rng")->isEnabled());
        // Date sorting greys the unit and the order, which keep their choice.
        clickOption(w, "TDt");
        // Both choices are moved away from their defaults, so it can be seen that greying keeps
        // them and does not fall back to month and ascending.
        clickOption(w, "Dia");
        clickOption(w, "Dec");
        clickOption(w, "TDt");
        QCOMPARE(w.picture("Dia")->state(), PicState::ChosenGrey);
        QCOMPARE(w.picture("Dec")->state(), PicState::ChosenGrey);
        QVERIFY(!w.frmTriOpt->isEnabled());
        clickOption(w, "Mes");
        QCOMPARE(w.picture("Mes")->state(), PicState::NotChosenGrey);
        // A right click opens the background menu and changes nothing.
        QTimer::singleShot(50, [&w] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) menu->close();
        });
        clickOption(w, "TDt", Qt::RightButton);
        QCOMPARE(w.picture("TDt")->state(), PicState::Unchecked);
        QTest::mouseClick(w.btnValider, Qt::LeftButton);
        // Greyed options keep what is stored.
        QCOMPARE(stored("TriMois"), QStringLiteral("1"));
        QCOMPARE(stored("OrdTri"), QStringLiteral("1"));
        QCOMPARE(stored("Rappels"), QString());
        QCOMPARE(stored("TTBalloon"), QString());
        // The flag follows the stored value and not the tick still seen on the grey box.
        QVERIFY(!core::TTBalloonOn);
    }

    void rightsProtectOptions_data()
    {
        QTest::addColumn<QString>("rights");
        QTest::addColumn<QStringList>("greyed");
        // The options a reader may not change. Any rights code that is not recognised gets the
        // same list, so a failed lookup gives the fewest rights and not the most.
        const QStringList reader = {"Log", "Abr", "Mir", "Rng", "Cnf", "CpE", "Aid", "MAJ", "ERR", "Rec"};
        QTest::newRow("single user") << "ALL" << QStringList();
        QTest::newRow("administrator") << "ADM" << QStringList();
        QTest::newRow("writer") << "ECR" << QStringList{"Log"};
        QTest::newRow("reader") << "LEC" << reader;
        QTest::newRow("failed lookup") << "XXX" << reader;
    }
    void rightsProtectOptions()
    {
        QFETCH(QString, rights);
        QFETCH(QStringList, greyed);
        // Rack places in use, so that the rack reminder is greyed by the rights alone.
        store("Plan", "1");
        // Set before the window is built, as the window works out from them at opening which
        // options to grey.
        db::UserRights = rights;
        FmirlE w;
        open(w);
        const QMap<QString, QString> was = optionSettings();
        // Racks stay on: switched off, they would grey the rack reminder too.
        QCOMPARE(!w.picture("Mir")->isEnabled(), greyed.contains("Mir"));
        const QStringList checks = {"Tip", "Log", "Abr", "Men", "CES", "MAJ", "ERR", "Rng",
                                    "Cnf", "PUV", "TDt", "CpE", "Aid", "Rec", "SRz"};
        // Greyed options are clicked as well: it is not enough that they look grey, their state
        // must stay the same.
        for (const QString &code : checks) {
            QCOMPARE(!w.picture(code)->isEnabled(), greyed.contains(code));
            const PicState before = w.picture(code)->state();
            clickOption(w, code);
            if (greyed.contains(code)) QCOMPARE(w.picture(code)->state(), before);
        }
        QTest::mouseClick(w.btnValider, Qt::LeftButton);
        QVERIFY(!w.isVisible());
        const QMap<QString, QString> keys = {{"Log", "Login"},   {"Abr", "Abrégé"},  {"Rng", "Rappels"},
                                             {"Cnf", "MesCnf"},  {"CpE", "Coupon"},  {"Aid", "QHelp"},
                                             {"MAJ", "MajAuto"}, {"ERR", "MailErr"}, {"Rec", "TitRec"}};
        // Works both ways: for a protected option the stored value must be unchanged, and for a
        // free one it must have changed. With "ECR", Login has to keep its value while the other
        // eight keys have to differ.
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            QCOMPARE(stored(it.value()) == was.value(it.value()), greyed.contains(it.key()));
        // Tool tips are protected for nobody, so their change is stored under every rights code in
        // the table.
        QCOMPARE(stored("InfoBulles"), QStringLiteral("1"));
    }

    // Calls the save directly, without a window. Greyed controls already prevent a change on
    // screen; this shows that the save checks the rights itself, so a draft that says otherwise
    // still leaves Login and MailErr at "1" while the unprotected InfoBulles is written.
    void theSaveKeepsWhatTheRightsProtect()
    {
        store("Login", "1");
        store("MailErr", "1");
        db::UserRights = QStringLiteral("LEC");
        options::OptionsDraft d;
        d.Log = false;
        d.ERR = false;
        d.Tip = true;
        d.FmtExp = QStringLiteral("1");
        options::SaveOptions(d);
        QCOMPARE(stored("Login"), QStringLiteral("1"));
        QCOMPARE(stored("MailErr"), QStringLiteral("1"));
        QCOMPARE(stored("InfoBulles"), QStringLiteral("1"));
    }

    // Starts from format 1, the only one for which the two separator fields can be used. Choosing
    // the workbook shows the sort and greys the separators, XML hides the sort and keeps them
    // grey, and going back to the text file gives them back.
    void exportGroupSwitchesItsControls()
    {
        store("FmtExp", "1");
        store("TriExp", "2");
        FmirlE w;
        open(w);
        showTab(w, 1);
        QVERIFY(w.txtExpCarSepCh->isEnabled());
        QVERIFY(!w.picture("Tri")->isVisible());
        // The order box starts ticked when another format is stored.
        QCOMPARE(w.picture("Tri")->state(), PicState::Checked);
        clickOption(w, "Exc");
        QVERIFY(w.picture("Tri")->isVisible());
        QVERIFY(!w.txtExpCarSepCh->isEnabled());
        QVERIFY(!w.frmExpCar->isEnabled());
        clickOption(w, "XML");
        QVERIFY(!w.picture("Tri")->isVisible());
        QVERIFY(!w.txtExpCarSepDec->isEnabled());
        clickOption(w, "CSV");
        QVERIFY(w.txtExpCarSepCh->isEnabled());
        QTest::mouseClick(w.txtExpCarSepCh, Qt::LeftButton);
        w.txtExpCarSepCh->selectAll();
        // Typed with two blanks before and a letter after: only the semicolon may remain in the
        // setting.
        QTest::keyClicks(w.txtExpCarSepCh, QStringLiteral("  ;x"));
        w.txtExpCarSepDec->selectAll();
        QTest::mouseClick(w.txtExpCarSepDec, Qt::LeftButton);
        w.txtExpCarSepDec->selectAll();
        QTest::keyClicks(w.txtExpCarSepDec, QStringLiteral("   "));
        QTest::mouseClick(w.btnValider, Qt::LeftButton);
        QCOMPARE(stored("FmtExp"), QStringLiteral("1"));
        QCOMPARE(stored("CarSepar"), QStringLiteral(";"));
        // Three blanks amount to no separator. stored() trims as well, so this check does not tell
        // blanks from an empty value, only that no other character was kept.
        QCOMPARE(stored("DecSepar"), QString());
        // The inventory's order is kept: the workbook format was not chosen.
        QCOMPARE(stored("TriExp"), QStringLiteral("2"));
    }

    // With the workbook stored, the box follows TriExp: 2 is unticked and 1 is ticked, so one
    // click turns 2 into 1.
    void workbookShowsTheStoredOrder()
    {
        store("FmtExp", "4");
        store("TriExp", "2");
        // A separator unlike the default comma, so that a save which wrote the default over it
        // would be noticed.
        store("CarSepar", "|");
        FmirlE w;
        open(w);
        showTab(w, 1);
        QVERIFY(w.picture("Tri")->isVisible());
        QCOMPARE(w.picture("Tri")->state(), PicState::Unchecked);
        clickOption(w, "Tri");
        QTest::mouseClick(w.btnValider, Qt::LeftButton);
        QCOMPARE(stored("TriExp"), QStringLiteral("1"));
        // The separators were not offered: they stay.
        QCOMPARE(stored("CarSepar"), QStringLiteral("|"));
    }

    // The refused entries cover the edges of the range, 0 and 5, numbers of two digits that begin
    // with a valid one, signs, a decimal, a digit followed by a letter, and fields that are empty
    // or blank.
    void startUpZoomEntry_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("storedAs");
        // Only a whole number from 1 to 4, blanks around it left aside: the start-up window
        // knows no other zoom level.
        for (const char *ok : {"4", "1", "2", "3"})
            QTest::newRow(ok) << QString::fromLatin1(ok) << true << QString::fromLatin1(ok);
        QTest::newRow("3 and a space") << "3 " << true << "3";
        QTest::newRow("4 and a space") << "4 " << true << "4";
        QTest::newRow("a space and 2") << " 2" << true << "2";
        for (const char *refused : {"", "0", "5", "9", "40", "10", "2.5", "3x", "+3", "-1", "a", "  "})
            QTest::newRow(qPrintable(QStringLiteral("refused '%1'").arg(QLatin1String(refused))))
                << QString::fromLatin1(refused) << false << QString();
    }
    void startUpZoomEntry()
    {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QFETCH(QString, storedAs);
        FmirlE w;
        open(w);
        const QMap<QString, QString> was = optionSettings();
        // The level is asked for only with this option ticked, so it is ticked first; that is also
        // why an empty field is refused here.
        clickOption(w, "Pop");
        QTest::mouseClick(w.txtAgrNag, Qt::LeftButton);
        QTest::keyClicks(w.txtAgrNag, typed);
        QTest::mouseClick(w.btnValider, Qt::LeftButton);
        if (accepted) {
            QVERIFY(!w.isVisible());
            QCOMPARE(stored("AgrNag"), storedAs);
            QCOMPARE(stored("MnuPop"), QStringLiteral("1"));
            QVERIFY(mirltest::shownMessages().isEmpty());
        } else {
            QVERIFY(w.isVisible());
            QCOMPARE(mirltest::shownMessages(),
                     QStringList{core::ResString(QStringLiteral("FmirlE0272mes"))});
            // The entry is checked before anything is saved: the ticked Pop is not written either,
            // and the window stays open for another try.
            QCOMPARE(optionSettings(), was);
        }
    }

    // The zoom levels count from the window's default size 10905 x 6660, whatever room its
    // controls took in the language shown: at level 3 on a monitor 16200 twips high the
    // window is 11430 high and (11430 - 450) x 1.7560386 wide, at opening and once chosen.
    void aZoomLevelSizesTheWindowFromItsDefaultSize_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("chosen");
        // Opening at a stored level and choosing a level from the menu are tried separately, as
        // both must reach the same size. German puts other texts in the window, which must not
        // change the result.
        QTest::newRow("French, at opening") << "French" << false;
        QTest::newRow("French, once chosen") << "French" << true;
        QTest::newRow("German, at opening") << "German" << false;
    }
    void aZoomLevelSizesTheWindowFromItsDefaultSize()
    {
        QFETCH(QString, language);
        QFETCH(bool, chosen);
        // The expected height depends on the simulated screen, 1080 pixels at 15 twips each. If
        // the screen file was not taken up, the test stops here and not at a puzzling size further
        // down.
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry().height() * 15, 16200);
        mirltest::useLanguage(language);
        // init() loaded the texts before the language was changed, so they are loaded again.
        core::LoadSharedTexts();
        // When the level is to be chosen, another one is stored first, so that choosing 3 has a
        // real change of size to make.
        store("FmirlESR", chosen ? "6" : "3");
        FmirlE w;
        open(w);
        if (chosen) w.frame->SR[3]->trigger();
        QCOMPARE(frame::windowHeight(&w), 11430.0);
        // The factor is the default width over the default height less 450: 10905 / 6210. The
        // width comes to about 19281 twips, and as a window is sized in whole pixels of 15 twips,
        // half a pixel of difference is allowed.
        QVERIFY(qAbs(frame::windowWidth(&w) - (11430 - 450) * 1.7560386473429952) <= 7.5);
    }

    void aFailedWriteWritesNothing()
    {
        // The data file refuses the last option's write.
        db::exec(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON Setting WHEN NEW.SetCle = 'TitRec' "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
        FmirlE w;
        open(w);
        // Taken after opening, with the trigger already in place. The trigger acts on updates of
        // the TitRec row alone and lets inserts and all other keys through.
        const QMap<QString, QString> was = optionSettings();
        // Two changes, one the data file accepts and one it refuses. The comparison below then
        // shows that the accepted one was taken back along with the other.
        clickOption(w, "Tip");
        clickOption(w, "Rec");
        QTest::mouseClick(w.btnValider, Qt::LeftButton);
        QVERIFY(w.isVisible());
        QCOMPARE(mirltest::shownWindows().last().name, QStringLiteral("Fmirl20"));
        QCOMPARE(optionSettings(), was);
        // The flags and the refresh mark must not run ahead of the settings: after the failed save
        // they still say what is stored.
        QVERIFY(!core::InfoBullesOn);
        QCOMPARE(stock::MainRefresh, QStringLiteral("0"));
    }

    void offScreenPlaceComesBack()
    {
        // 300000 twips is 20000 pixels, far outside the single monitor of 1920 by 1080, as if the
        // place had been stored with a second monitor since removed.
        store("LeftFmirlE", "300000");
        store("TopFmirlE", "300000");
        store("HeightFmirlE", "6660");
        FmirlE w;
        open(w);
        bool onAScreen = false;
        // Touching any one screen is enough; the test does not fix where the window is put, only
        // that some of its frame can be seen.
        for (const QScreen *s : QGuiApplication::screens())
            onAScreen = onAScreen || s->availableGeometry().intersects(w.frameGeometry());
        QVERIFY(onAScreen);
    }
};
MIRL_TEST_CLASS(TestOptionsWindow)

#include "options_window_test.moc"
