// The period of a movement report: the dates proposed, each date checked once typed and by
// Validate alike, and Validate opening the stock list or the criteria with the period.

#include "exit_driver.h"
#include "support/keyboard_driver.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/texts.h"
#include "data/db/stamp.h"
#include "data/labels/neck_label_state.h"
#include "data/reports/report_period.h"
#include "data/stock/entry_checks.h"
#include "data/stock/stock_list_state.h"
#include "windows/reports/date_range_window.h"
#include "windows/table/window_table.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace exittest;

namespace {

// The message of a date box's own check. Validate has another one, so a test can tell from the
// text which of the two checks spoke.
QString fieldMessage()
{
    return core::ResString(QStringLiteral("Fmirl20270mes"));
}

QString validateMessage()
{
    return core::ResString(QStringLiteral("Fmirl80270mes"));
}

} // namespace

// The real period window is driven, while recorders stand in for the two windows it can open: the
// stock list, or the criteria for modes "3" and "4". A recorder notes the window with its mode and
// copies the period and the neck-label selection as they are at that moment, so the tests see what
// the next window would find.
class TestDateRange : public QObject
{
    Q_OBJECT

    QStringList opened_;
    double from_ = 0, to_ = 0;
    // The neck-label selection when the report window opened: stock lines, then entries.
    QList<QVector<qint32>> collars_;

private Q_SLOTS:
    void init()
    {
        freshCellar();
        mirltest::installModalWatcher();
        // The test object lives through all the tests, so the list of openings has to start empty.
        // The other recorded values are overwritten at each opening.
        opened_.clear();
        for (const char *name : {"Fmirl5", "Fmirl6"}) {
            // The name is copied into the recorder, which runs long after this loop has ended. An
            // opening is noted as the name and the mode, such as "Fmirl5 1".
            const QString n = QLatin1String(name);
            mainwin::replaceWindow(n, [this, n] {
                opened_ << n + u' ' + stock::EtatMode;
                collars_ = {labels::CollarSols, labels::CollarEnts};
                from_ = reports::PeriodFrom;
                to_ = reports::PeriodTo;
            });
        }
    }

    void proposesTheFirstMovementAndToday_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("movements");
        QTest::addColumn<QString>("earliest");
        QTest::addColumn<QString>("from");
        const QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        QTest::newRow("entries: the first entry") << "1" << true << ""
                                                  << "04/03/2022";
        QTest::newRow("entries by criteria: the first entry") << "3" << true << ""
                                                              << "04/03/2022";
        QTest::newRow("exits: the first exit") << "2" << true << ""
                                               << "06/05/2023";
        QTest::newRow("one exit type: the first exit") << "T" << true << ""
                                                       << "06/05/2023";
        // Nothing is entered for this row, so there is no first movement and the period starts and
        // ends today.
        QTest::newRow("an owner without movements: today") << "1" << false << "" << today;
        // A day before 30 December 1899 has a day number below 0: it is a day all the same.
        QTest::newRow("entries: a first entry in 1850") << "1" << true << "18500101"
                                                        << "01/01/1850";
        QTest::newRow("entries: a first entry on 29 December 1899") << "A" << true << "18991229"
                                                                    << "29/12/1899";
        QTest::newRow("exits: a first exit in 1850") << "2" << true << "18500101"
                                                     << "01/01/1850";
    }
    void proposesTheFirstMovementAndToday()
    {
        QFETCH(QString, mode);
        QFETCH(bool, movements);
        QFETCH(QString, earliest);
        QFETCH(QString, from);
        // The later entry is added first, so the proposed start has to be the smallest date,
        // 04/03/2022, and not that of the first record. The exit has a day of its own, 06/05/2023,
        // which shows that an exits report does not take its start from the entries.
        if (movements) {
            addPalmerEntry(1, QStringLiteral("20230101"), 50);
            addPalmerEntry(1, QStringLiteral("20220304"), 50);
            addPalmerExit(1, QStringLiteral("20230506"), cellar::kDrunk, 50, 0);
        }
        // The early day is given to an entry and to an exit, so the same step serves the rows of
        // both kinds.
        if (!earliest.isEmpty()) {
            addPalmerEntry(1, earliest, 50);
            addPalmerExit(1, earliest, cellar::kDrunk, 50, 0);
        }
        // The mode has to be set before the window is shown, because the dates proposed at opening
        // depend on it.
        stock::EtatMode = mode;
        reports::Fmirl8 w;
        showWindow(&w);
        QCOMPARE(w.txtDtDu->text(), from);
        QCOMPARE(w.txtDtAu->text(), QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
        // The proposed dates are put in by the window itself, and that must not bring up a
        // message, not even for a day in 1850.
        QVERIFY(mirltest::shownMessages().isEmpty());
    }

    void datesCheckedAsTypedAndByValidate_data()
    {
        QTest::addColumn<QString>("order");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        const QDate tomorrow = QDate::currentDate().addDays(1);
        for (const char *order : {"E", "U"}) {
            const bool dayFirst = QLatin1String(order) == u"E";
            // Writes a day in the order under test: 31 September 2021 is "31/09/2021" for E and
            // "09/31/2021" for U. Day and month are padded to two digits to make ten characters,
            // the length at which the box checks itself.
            const auto date = [dayFirst](int d, int m, int y) {
                return dayFirst ? QStringLiteral("%1/%2/%3")
                                      .arg(d, 2, 10, QLatin1Char('0'))
                                      .arg(m, 2, 10, QLatin1Char('0'))
                                      .arg(y)
                                : QStringLiteral("%1/%2/%3")
                                      .arg(m, 2, 10, QLatin1Char('0'))
                                      .arg(d, 2, 10, QLatin1Char('0'))
                                      .arg(y);
            };
            // Puts the order before the name, as in "E, tomorrow", so the tags of the two rounds
            // differ. It returns the row by reference so that the values can be streamed into it.
            const auto row = [order](const char *name) -> QTestData & {
                return QTest::addRow("%s, %s", order, name);
            };
            row("31 September") << order << date(31, 9, 2021) << true;
            row("29 February of a common year") << order << date(29, 2, 2019) << true;
            row("29 February of a leap year") << order << date(29, 2, 2020) << false;
            // This row and the next hold the lower limit from both sides: 1 January 1800 is the
            // first day accepted.
            row("31 December 1799") << order << date(31, 12, 1799) << true;
            row("1 January 1800") << order << date(1, 1, 1800) << false;
            // The upper limit is today, so tomorrow is the nearest day refused. It is split into
            // its parts because the order differs between the two rounds.
            row("tomorrow") << order << date(tomorrow.day(), tomorrow.month(), tomorrow.year()) << true;
        }
    }
    void datesCheckedAsTypedAndByValidate()
    {
        QFETCH(QString, order);
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        // The order is set before the window is made, so the dates it proposes and those it reads
        // follow the same order.
        core::DateOrder = order;
        stock::EtatMode = QStringLiteral("1");
        reports::Fmirl8 w;
        showWindow(&w);
        mirltest::clearShownWindows();
        typeInto(&w, w.txtDtDu, typed);
        // The box's own check runs at the tenth character.
        QCOMPARE(mirltest::shownMessages(), refused ? QStringList{fieldMessage()} : QStringList{});
        // A refused date is not changed or emptied. It stays as typed and fully selected, so that
        // typing again replaces it.
        QCOMPARE(w.txtDtDu->text(), typed);
        if (refused) QCOMPARE(w.txtDtDu->selectedText(), typed);
        // Drops the box's message, so what is found after Enter comes from Validate alone.
        mirltest::clearShownWindows();
        press(&w, Qt::Key_Return);
        if (refused) {
            QCOMPARE(mirltest::shownMessages(), QStringList{validateMessage()});
            QVERIFY(opened_.isEmpty());
            QVERIFY(w.txtDtDu->hasFocus());
        } else {
            QCOMPARE(mirltest::shownMessages(), QStringList{});
            QCOMPARE(opened_, QStringList{"Fmirl5 1"});
            // The typed text is read back in the order of the row to get the expected day,
            // "02/29/2020" under U for instance. The end was not touched, so it is still the
            // proposed one, today.
            const QDate first = stock::checkPurchaseDate(typed, order == u"E", QDate::currentDate()).date;
            QCOMPARE(from_, db::toDayNumber(first));
            QCOMPARE(to_, db::toDayNumber(QDate::currentDate()));
        }
    }

    // Validate pressed by its access key from a date box holding a date that is no date: the
    // box is left first, as a click on Validate leaves it, so its own check tells the fault,
    // keeps the focus and no report opens. With the date mended, the access key opens it.
    void aDateLeftForValidateByItsAccessKeyIsCheckedFirst()
    {
        core::DateOrder = QStringLiteral("E");
        stock::EtatMode = QStringLiteral("1");
        reports::Fmirl8 w;
        showWindow(&w);
        // Nine characters: no check while typed.
        typeInto(&w, w.txtDtDu, QStringLiteral("31/9/2021"));
        mirltest::clearShownWindows();
        mirltest::pressAccessKey(&w, w.btnValider);
        backTo(&w);
        // One message, the box's own: Validate did not go on to its check, or its message would
        // have followed.
        QCOMPARE(mirltest::shownMessages(), QStringList{fieldMessage()});
        QVERIFY(opened_.isEmpty());
        QVERIFY(w.txtDtDu->hasFocus());

        mirltest::clearShownWindows();
        // Selects the whole text first, so the new date replaces the old one and is not typed into
        // it.
        mirltest::pressKey(&w, Qt::Key_A, Qt::ControlModifier);
        type(&w, QStringLiteral("30/09/2021"));
        mirltest::pressAccessKey(&w, w.btnValider);
        backTo(&w);
        QCOMPARE(mirltest::shownMessages(), QStringList{});
        QCOMPARE(opened_, QStringList{"Fmirl5 1"});
        QCOMPARE(from_, db::toDayNumber(QDate(2021, 9, 30)));
    }

    void anEleventhCharacterIsCut()
    {
        stock::EtatMode = QStringLiteral("2");
        reports::Fmirl8 w;
        showWindow(&w);
        // Eleven characters are typed and the last one is dropped. The ten that stay are a valid
        // day, so the check finds nothing to tell.
        typeInto(&w, w.txtDtAu, QStringLiteral("01/02/20215"));
        QCOMPARE(w.txtDtAu->text(), QStringLiteral("01/02/2021"));
        QVERIFY(mirltest::shownMessages().isEmpty());
    }

    void titledWithTheFileAndTheOwnerAsTheOtherWindows()
    {
        const QString caption = QStringLiteral("Mirl V08.05  'cave.mdb'   Jean Martin");
        // Puts the real windows back in place of the recorders of init(), as this test needs the
        // title of the real criteria window.
        mainwin::resetWindowOpeners();
        QString criteria;
        // Set before Validate is clicked. It notes the title while the window is open and closes
        // it with Escape, so that the click can come back and the title can be compared.
        mirltest::whenShown(QStringLiteral("Fmirl6"), [&](QWidget *shown) {
            criteria = shown->windowTitle();
            QTest::keyClick(shown, Qt::Key_Escape);
        });
        stock::EtatMode = QStringLiteral("3");
        reports::Fmirl8 w;
        showWindow(&w);
        QCOMPARE(w.windowTitle(), caption);
        click(&w, w.btnValider);
        QCOMPARE(criteria, caption);
    }

    void aReportByCriteriaGoesOnToTheCriteriaAndComesBack()
    {
        stock::EtatMode = QStringLiteral("4");
        reports::Fmirl8 w;
        showWindow(&w);
        typeInto(&w, w.txtDtDu, QStringLiteral("01/01/2024"));
        typeInto(&w, w.txtDtAu, QStringLiteral("31/01/2024"));
        click(&w, w.btnValider);
        QCOMPARE(opened_, QStringList{"Fmirl6 4"});
        // Read from the shared period after the opening, not from the recorded copy: the dates
        // chosen here have to last beyond it.
        QCOMPARE(reports::PeriodFrom, db::toDayNumber(QDate(2024, 1, 1)));
        QCOMPARE(reports::PeriodTo, db::toDayNumber(QDate(2024, 1, 31)));
        // Still open with its dates, for another report.
        QVERIFY(w.isVisible());
        QCOMPARE(w.txtDtDu->text(), QStringLiteral("01/01/2024"));
        QCOMPARE(w.txtDtAu->text(), QStringLiteral("31/01/2024"));
    }

    // Each Validate cuts the neck-label selection to its one empty element before the
    // report window opens, whichever window that is.
    void aValidateEmptiesTheNeckLabelSelection_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("opened");
        QTest::newRow("entries: the stock list") << "1"
                                                 << "Fmirl5 1";
        QTest::newRow("by criteria: the criteria") << "3"
                                                   << "Fmirl6 3";
    }
    void aValidateEmptiesTheNeckLabelSelection()
    {
        QFETCH(QString, mode);
        QFETCH(QString, opened);
        stock::EtatMode = mode;
        reports::Fmirl8 w;
        showWindow(&w);
        // The second round shows that the selection is emptied by each Validate and not just by
        // the first, from a window that has stayed open. Both lists are filled again for it.
        for (int i = 0; i < 2; ++i) {
            labels::CollarSols = {0, cellar::kPalmer2015, cellar::kSolaia2020};
            labels::CollarEnts = {0, 0, 7};
            click(&w, w.btnValider);
            // Element 0 is the empty place and the chosen lines follow it. A list of {0, Palmer,
            // Solaia} is therefore cut to {0}, not to a list without elements.
            QCOMPARE(collars_, (QList<QVector<qint32>>{{0}, {0}}));
        }
        QCOMPARE(opened_, (QStringList{opened, opened}));
    }
};
MIRL_TEST_CLASS(TestDateRange)

#include "date_range_test.moc"
