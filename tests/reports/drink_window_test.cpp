// The wines to drink: each option's code and bounds on a given day, the month typed for
// "before" checked, and the window handing its choice to the stock list and offering its
// default choice again when the list closes.

#include "exit_driver.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/reports/drink_choice.h"
#include "data/reports/drink_filter.h"
#include "data/stock/stock_list_state.h"
#include "ui/controls/box_pictures.h"
#include "ui/frame/frame.h"
#include "windows/reports/drink_window.h"
#include "windows/table/window_table.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

using namespace exittest;
using reports::DrinkOption;

class TestDrinkWindow : public QObject
{
    Q_OBJECT

    QStringList opened_;

private Q_SLOTS:
    void init()
    {
        freshCellar();
        mirltest::installModalWatcher();
        opened_.clear();
        // The globals are read when the list is opened, so each entry keeps the values of its own
        // opening even if the window changes them afterwards.
        mainwin::replaceWindow(QStringLiteral("Fmirl5"), [this] {
            opened_ << QStringLiteral("%1 %2 %3 %4")
                           .arg(reports::EtatDrink)
                           .arg(reports::EtatFrom)
                           .arg(reports::EtatTo)
                           .arg(stock::EtatTotals ? "value" : "unit");
        });
    }

    void eachOptionGivesItsCodeAndBounds_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("month");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("code");
        QTest::addColumn<qint32>("from");
        QTest::addColumn<qint32>("to");
        // Fills the first two columns only; each call must stream the other four in the order of
        // the columns: valid, code, from, to.
        const auto row = [](const char *name, DrinkOption o, const char *month) -> QTestData & {
            return QTest::newRow(name) << int(o) << QString::fromLatin1(month);
        };
        // Months are compared as year * 100 + month, so 14 December 2025 gives 202512; a bound of
        // 0 means none is set.
        row("now", DrinkOption::Now, "") << true << "1" << 202512 << 0;
        // The typed month becomes the upper bound: 2027 * 100 + 6 = 202706.
        row("before June 2027", DrinkOption::Before, "06/2027") << true << "2" << 0 << 202706;
        // The earliest month accepted; December 1799, one month before, is refused below.
        row("before January 1800", DrinkOption::Before, "01/1800") << true << "2" << 0 << 180001;
        row("before, the mask untouched", DrinkOption::Before, "__/____") << false << "" << 0 << 0;
        row("before month 13", DrinkOption::Before, "13/2027") << false << "" << 0 << 0;
        row("before month 14", DrinkOption::Before, "14/2026") << false << "" << 0 << 0;
        row("before month 0", DrinkOption::Before, "00/2027") << false << "" << 0 << 0;
        row("before a year not a number", DrinkOption::Before, "06/20x6") << false << "" << 0 << 0;
        row("before 1799", DrinkOption::Before, "12/1799") << false << "" << 0 << 0;
        // Here the bound is the year alone, 2025, as it is for the keeping passed.
        row("at its peak", DrinkOption::Peak, "") << true << "4" << 2025 << 0;
        row("peak not given", DrinkOption::NoPeak, "") << true << "5" << 0 << 0;
        row("no drinking window", DrinkOption::NoWindow, "") << true << "3" << 0 << 0;
        row("date passed", DrinkOption::DatePassed, "") << true << "6" << 202512 << 0;
        row("keeping passed", DrinkOption::KeepingPassed, "") << true << "8" << 2025 << 0;
        row("too young", DrinkOption::TooYoung, "") << true << "7" << 202512 << 0;
    }
    void eachOptionGivesItsCodeAndBounds()
    {
        QFETCH(int, option);
        QFETCH(QString, month);
        QFETCH(bool, valid);
        QFETCH(QString, code);
        QFETCH(qint32, from);
        QFETCH(qint32, to);
        // The day is passed in, so the expected bounds don't depend on the clock.
        const reports::DrinkChoice c = reports::drinkChoice(DrinkOption(option), month, QDate(2025, 12, 14));
        QCOMPARE(c.valid, valid);
        QCOMPARE(c.code, code);
        QCOMPARE(c.from, from);
        QCOMPARE(c.to, to);
    }

    void theChoiceGoesToTheStockListThenBackToTheDefault()
    {
        reports::FmirlA w;
        // Fixes the year that the first choice below puts in its lower bound.
        w.today = [] { return QDate(2025, 12, 14); };
        showWindow(&w);
        QVERIFY(wines::showsPicture(w.imgNow, w.imgTOpt));
        QVERIFY(wines::showsPicture(w.imgPUA, w.imgTOpt));
        QVERIFY(!w.txtDtAvt->isVisible());
        QCOMPARE(w.txtDtAvt->text(), QStringLiteral("__/____"));

        // This pass chooses by the labels, the next by the option's picture.
        click(&w, w.lblGrDep);
        click(&w, w.lblVal);
        click(&w, w.btnValider);
        click(&w, w.imgAvant);
        QVERIFY(w.txtDtAvt->isVisible());
        QVERIFY(w.txtDtAvt->hasFocus());
        // Typed without clicking the field first: choosing the option must already have given it
        // the focus.
        type(&w, QStringLiteral("06/2027"));
        click(&w, w.btnValider);
        // The second entry says "unit" although only the first pass clicked lblVal, so the value
        // choice was reset as well.
        QCOMPARE(opened_, (QStringList{"8 2025 0 value", "2 0 202706 unit"}));
        // Back from the list: the default choice again, the month field hidden and reset.
        QVERIFY(wines::showsPicture(w.imgNow, w.imgTOpt));
        QVERIFY(!wines::showsPicture(w.imgAvant, w.imgTOpt));
        QVERIFY(!w.txtDtAvt->isVisible());
        QCOMPARE(w.txtDtAvt->text(), QStringLiteral("__/____"));
    }

    void aWrongMonthOpensNothing()
    {
        // A known earlier code, to show below that a refused month doesn't overwrite it.
        reports::EtatDrink = QStringLiteral("4");
        reports::FmirlA w;
        showWindow(&w);
        click(&w, w.lblAvant);
        type(&w, QStringLiteral("14/2026"));
        // Forgets the windows shown so far, so that the message compared next can only come from
        // this click.
        mirltest::clearShownWindows();
        click(&w, w.btnValider);
        QCOMPARE(mirltest::shownMessages(), QStringList{core::ResString(QStringLiteral("FmirlA0270mes"))});
        QVERIFY(opened_.isEmpty());
        QCOMPARE(reports::EtatDrink, QStringLiteral("4"));
        QVERIFY(w.txtDtAvt->isVisible());
        QVERIFY(w.txtDtAvt->hasFocus());
        // A right-button press on an option's label leaves the choice as it is.
        QTest::mouseClick(w.lblNow, Qt::RightButton);
        // The right button brings up the frame's menu instead, possibly only after some events,
        // hence the wait.
        QTRY_VERIFY(w.frame->PopMnu2->isVisible());
        w.frame->PopMnu2->hide();
        QVERIFY(wines::showsPicture(w.imgAvant, w.imgTOpt));
    }
};
MIRL_TEST_CLASS(TestDrinkWindow)

#include "drink_window_test.moc"
