// The reference currency question of a new data file: its answer and its frame.

#include "wine_fixture.h"

#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/db/reference_records.h"
#include "ui/frame/window_geometry.h"
#include "windows/table/window_table.h"
#include "windows/wines/reference_currency_window.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace winetest;

// Each test goes through ask, which shows the window, lets the test inspect it and closes it with
// a button; the answer is then read from the Devise record.
class TestReferenceCurrency : public QObject
{
    Q_OBJECT

    // Asks for the file's reference currency; `drive` acts on the window, then the button
    // named is clicked.
    static void ask(const std::function<void(wines::FmirlK &)> &drive, const QString &button)
    {
        // Registered before the opening, because openWindow returns only after the button has
        // closed the window. The caller can therefore check the answer and the saved settings
        // right after ask.
        mirltest::whenShown(QStringLiteral("FmirlK"), [drive, button](QWidget *w) {
            auto &window = *qobject_cast<wines::FmirlK *>(w);
            showActive(&window);
            drive(window);
            mirltest::clickButton(&window, button);
        });
        mainwin::openWindow(QStringLiteral("FmirlK"), QStringLiteral("Cave.mdb"));
    }

private Q_SLOTS:
    void init()
    {
        prepareCellar();
        // A code that neither button gives, so finding EUR or USD afterwards proves that the click
        // wrote it.
        db::Devise.DevCod = QStringLiteral("CHF");
    }

    void firstOpeningKeepsItsPlace()
    {
        ask(
            [](wines::FmirlK &w) {
                // The name of the data file, passed by ask when opening the window, ends the title
                // in quotes.
                QCOMPARE(w.windowTitle(), core::AppTitle + u' ' +
                                              core::ResString(QStringLiteral("FmirlK0500tit")) +
                                              QStringLiteral(" 'Cave.mdb'"));
                QCOMPARE(w.btnEuro->font().pointSize(), 12);
                QVERIFY(w.btnEuro->font().bold());
                QVERIFY(near(frame::windowWidth(&w), 6165));
                QVERIFY(near(frame::windowHeight(&w), 3285));
                // With no saved place the window is centred across a width of 28800: (28800 -
                // 6165) / 2 = 11317.5. The half is why the comparison allows a small difference.
                QVERIFY(near(frame::windowLeft(&w), (28800 - 6165) / 2.0));
                QCOMPARE(w.lblFormName->text(), core::VersionText);
                // Moves the window to a known place so that what it saves on closing can be
                // checked.
                w.move(150, 90);
            },
            QStringLiteral("btnEuro"));
        QCOMPARE(db::Devise.DevCod.str(), QStringLiteral("EUR"));
        // Saved places count 15 units to a pixel: 90 x 15 = 1350 for the top and 150 x 15 = 2250
        // for the left.
        QCOMPARE(setting(QStringLiteral("FmirlKTop")), QStringLiteral("1350"));
        QCOMPARE(setting(QStringLiteral("FmirlKLeft")), QStringLiteral("2250"));
        // Moving the window did not alter its size, so the opening size is what is saved.
        QCOMPARE(setting(QStringLiteral("FmirlKW")), QStringLiteral("6165"));
        QCOMPARE(setting(QStringLiteral("FmirlKH")), QStringLiteral("3285"));
        QCOMPARE(setting(QStringLiteral("FmirlKSR")), QStringLiteral("6"));
        QCOMPARE(setting(QStringLiteral("FmirlKFond")), QStringLiteral("(none)"));
    }

    void answersInTheInterfaceLanguage_data()
    {
        // Only the second button's text changes with the language; the euro button reads the same
        // in both.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("other");
        QTest::newRow("English") << "English"
                                 << "&Other";
        QTest::newRow("German") << "German"
                                << "&Andere";
    }
    void answersInTheInterfaceLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, other);
        // Set before ask builds the window, so that its buttons take their texts in this language.
        mirltest::useLanguage(language);
        ask(
            [&](wines::FmirlK &w) {
                QCOMPARE(w.btnEuro->text(), QStringLiteral("&Euro"));
                QCOMPARE(w.btnAutre->text(), other);
            },
            QStringLiteral("btnEuro"));
    }

    void neverOpensSmallerThanItsDesign()
    {
        // Both saved sizes are below the design's 6165 by 3285 and must be raised to it, while the
        // saved place, 900 and 600, is kept as it is.
        core::SettingSave(QStringLiteral("FmirlKH"), QStringLiteral("2000"));
        core::SettingSave(QStringLiteral("FmirlKW"), QStringLiteral("3000"));
        core::SettingSave(QStringLiteral("FmirlKTop"), QStringLiteral("600"));
        core::SettingSave(QStringLiteral("FmirlKLeft"), QStringLiteral("900"));
        ask(
            [](wines::FmirlK &w) {
                QVERIFY(near(frame::windowWidth(&w), 6165));
                QVERIFY(near(frame::windowHeight(&w), 3285));
                QVERIFY(near(frame::windowLeft(&w), 900));
                QVERIFY(near(frame::windowTop(&w), 600));
            },
            QStringLiteral("btnAutre"));
        // The other answer gives the dollar; the test above covers the euro.
        QCOMPARE(db::Devise.DevCod.str(), QStringLiteral("USD"));
    }
};
MIRL_TEST_CLASS(TestReferenceCurrency)

#include "reference_currency_test.moc"
