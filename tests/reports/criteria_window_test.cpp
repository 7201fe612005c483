// The criteria of a report by criteria as their user meets them: criteria taken with all
// their values or one, lines moved and removed, Validate building the report the stock
// list shows, and the window empty again for the next report.

#include "exit_driver.h"
#include "support/keyboard_driver.h"
#include "support/program_folder.h"
#include "support/test_main.h"
#include "support/ui_driver.h"

#include "data/core/globals.h"
#include "data/core/selection.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/db/report_lines.h"
#include "data/db/stamp.h"
#include "data/reports/criteria_values.h"
#include "data/reports/report_selection.h"
#include "data/stock/stock_list_state.h"
#include "windows/reports/criteria_window.h"
#include "windows/reports/date_range_window.h"
#include "windows/table/window_table.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTest>

using namespace exittest;
using reports::Criterion;
using reports::Fmirl6;

namespace {

// Reads the text at the time of the call, so after the shared texts are loaded again it gives the
// new wording, as the long name test needs.
QString label(Criterion c)
{
    return core::SharedText(reports::criterionLabelKey(c));
}

// Compares the trimmed text of the line, so the text asked for has to come without outer spaces.
// The first match wins, and nullptr means that no line has the text.
QListWidgetItem *itemOf(QListWidget *list, const QString &text)
{
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->text().trimmed() == text) return list->item(i);
    }
    return nullptr;
}

void clickItem(QWidget *w, QListWidget *list, const QString &text, bool twice = false)
{
    // A failed check in a helper leaves the helper alone: the test is marked as failed but goes on
    // with its next statement. The same holds for the other helpers that check.
    QListWidgetItem *item = itemOf(list, text);
    QVERIFY2(item, qPrintable(text));
    backTo(w);
    // The rectangle is in the coordinates of the viewport, so the clicks are sent to the viewport
    // and not to the list around it.
    const QPoint at = list->visualItemRect(item).center();
    // A double click is a click, then a second press that the desktop reports as a double one.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    if (twice) QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    backTo(w);
}

// Takes a criterion with all its values, or with the value given.
void take(Fmirl6 &w, Criterion criterion, const QString &value = {})
{
    // The order matters: the option for one value is refused while no criterion is chosen, and the
    // value list has to be open before a value can be clicked. Without a value no option is
    // touched, so the window itself has to stand on all values, even after an earlier criterion
    // was taken with one.
    clickItem(&w, w.lstCrit, label(criterion));
    if (!value.isEmpty()) {
        click(&w, w.lblOptVal);
        clickItem(&w, w.lstDetail, value);
    }
    click(&w, w.btnValSel);
}

// Gives the texts untrimmed, so comparing them also covers the spaces in a line.
QStringList texts(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Follows the order of kOfferedCriteria, which is also the order the criteria list has to show
// when nothing is taken.
QStringList offered()
{
    QStringList out;
    for (const Criterion c : reports::kOfferedCriteria)
        out << label(c);
    return out;
}

// What the stock list found when the criteria opened it.
struct Shown
{
    // Counts the openings. The fields after it are copies made at that moment, because the window
    // clears the shared report state once the stock list closes. Headings and codes run side by
    // side: place i of both belongs to the same criterion.
    int opened = 0;
    QString mode;
    QVector<db::EtatLine> lines;
    std::array<QString, 9> headings;
    std::array<Criterion, 9> codes{};
    qint16 levels = 0;
    qint16 kind = 0;
    bool many = false;
};

// Writes an entry straight into its table, for an owner or a colour that the stock line given to
// cellar::addEntry would not allow to choose. Country, region, appellation, vintage and container
// are fixed, so Latour is entered under Margaux too, which these tests do not look at.
qint32 entry(qint32 owner, qint32 colour, qint32 wine, qint32 quantity, const char *yyyymmdd)
{
    // The day is stored in three forms that have to agree: its day number, the text "20240110" and
    // the month "202401" cut from it.
    const QString d = QLatin1String(yyyymmdd);
    return cellar::addRow(
        QStringLiteral("Entree"),
        {{QStringLiteral("Cli_Id"), owner},
         {QStringLiteral("Pay_Id"), cellar::kFrance},
         {QStringLiteral("Ter_Id"), cellar::kBordeaux},
         {QStringLiteral("App_Id"), cellar::kMargaux},
         {QStringLiteral("Cru_Id"), wine},
         {QStringLiteral("Cat_Id"), colour},
         {QStringLiteral("Mil_Id"), cellar::k2015},
         {QStringLiteral("Cnt_Id"), cellar::kBottle},
         {QStringLiteral("QtéCnt"), quantity},
         {QStringLiteral("Fou_Id"), cellar::kCaveDupont},
         {QStringLiteral("Date"), db::toDayNumber(QDate::fromString(d, QStringLiteral("yyyyMMdd")))},
         {QStringLiteral("Dat1"), d},
         {QStringLiteral("Dat2"), d.left(6)}});
}

} // namespace

// The tests drive the real criteria window, while a recorder takes the place of the stock list it
// opens. Choices go from the lists into the shared report state, Validate builds the lines and
// opens "Fmirl5", and the recorder copies that state into shown_. Tests then compare the copy with
// what was chosen, and the window with what it should show afterwards. EtatMode is set before the
// window is made: "3" for entries, "4" for exits, "5" for the stock.
class TestCriteriaWindow : public QObject
{
    Q_OBJECT

    Shown shown_;

    // Looks at both sides of an empty window: what the user sees, and the nine shared headings
    // that the next report would start from.
    void expectEmpty(Fmirl6 &w)
    {
        QCOMPARE(texts(w.lstCrit), offered());
        QVERIFY(texts(w.lstSel).isEmpty());
        QVERIFY(!w.lstDetail->isEnabled());
        QVERIFY(!w.oneValue());
        QVERIFY(!w.btnReinit->isEnabled());
        QVERIFY(!w.btnValider->isEnabled());
        QCOMPARE(stock::EtatCrit, (std::array<QString, 9>{}));
    }

private Q_SLOTS:
    void init()
    {
        freshCellar();
        mirltest::installModalWatcher();
        // The test object is the same for all the tests, so the opening count and the lines of an
        // earlier one have to be dropped here.
        shown_ = {};
        mainwin::replaceWindow(QStringLiteral("Fmirl5"), [this] {
            ++shown_.opened;
            shown_.mode = stock::EtatMode;
            // The report's lines start at index 1 and EtatCount is their number, so element 0 and
            // anything after the last line are left out.
            shown_.lines = db::EtatLines.mid(1, db::EtatCount);
            shown_.headings = stock::EtatCrit;
            shown_.codes = reports::EtatCritCodes;
            shown_.levels = reports::EtatLevels;
            shown_.kind = reports::EtatMvtKind;
            shown_.many = reports::EtatManyCrit;
        });
    }

    // Each of the six entries has its own quantity, so a row tells which movement it is. The 9
    // falls out by its date, the 5 by its colour and the 6 by its owner, which leaves 3 and 4 for
    // France and 2 for Italy.
    void entriesOfOneColourByCountryOverAPeriod()
    {
        // Martin's entries: two red ones on the period's first and last days, one red
        // Italian, one red the day before, one white; Dupont's red one.
        cellar::addEntry({cellar::kSolaia2020, 2, QStringLiteral("20240105"), 90});
        cellar::addEntry({cellar::kPalmer2018, 3, QStringLiteral("20240101"), 40});
        cellar::addEntry({cellar::kPalmer2015, 4, QStringLiteral("20240131"), 50});
        cellar::addEntry({cellar::kPalmer2015, 9, QStringLiteral("20231231"), 50});
        entry(cellar::kMartin, cellar::kWhite, cellar::kLatour, 5, "20240110");
        entry(cellar::kDupont, cellar::kRed, cellar::kPalmer, 6, "20240110");
        reopenTables();

        stock::EtatMode = QStringLiteral("3");
        reports::Fmirl8 period;
        showWindow(&period);
        typeInto(&period, period.txtDtDu, QStringLiteral("01/01/2024"));
        typeInto(&period, period.txtDtAu, QStringLiteral("31/01/2024"));
        // Has to be set before Validate is clicked, since that click opens the criteria window and
        // the steps inside run while it is open. They end with reject(), which closes it and lets
        // the click on the period's Validate come back.
        mirltest::whenShown(QStringLiteral("Fmirl6"), [this](QWidget *window) {
            auto &w = *qobject_cast<Fmirl6 *>(window);
            take(w, Criterion::Colour, QStringLiteral("Rouge"));
            take(w, Criterion::Country);
            QCOMPARE(texts(w.lstSel),
                     (QStringList{reports::criterionHeading(label(Criterion::Colour)) + "Rouge",
                                  reports::criterionHeading(label(Criterion::Country)) +
                                      core::ResString(QStringLiteral("Fmirl60218lab"))}));
            click(&w, w.btnValider);
            QCOMPARE(shown_.opened, 1);
            // The stock list closed: the window is empty again for the next report.
            expectEmpty(w);
            // The mode is again the one the user came with, and the colour chosen for this report
            // no longer filters the next.
            QCOMPARE(stock::EtatMode, QStringLiteral("3"));
            QCOMPARE(core::CurCat, 0);
            w.reject();
        });
        click(&period, period.btnValider);

        QCOMPARE(shown_.mode, QStringLiteral("3"));
        // 7 is the kind of an entries report, where exits have 8 and the stock 0. The two levels
        // are the two criteria taken.
        QCOMPARE(shown_.kind, qint16(7));
        QCOMPARE(shown_.levels, qint16(2));
        QStringList rows;
        for (const db::EtatLine &l : shown_.lines)
            rows << QStringLiteral("%1 %2 %3").arg(l.LibCat.trimmed(), l.PayLib.trimmed()).arg(l.QtéCnt);
        // The two French rows are equal in colour and country, so either may come first and they
        // are compared as a set. Italy has to follow them, and the last comparison also fails on a
        // row too many.
        const QStringList france = rows.mid(0, 2);
        QCOMPARE(QSet<QString>(france.begin(), france.end()),
                 (QSet<QString>{"Rouge France 3", "Rouge France 4"}));
        QCOMPARE(rows.mid(2), QStringList{"Rouge Italie 2"});
    }

    // By keyboard alone: Home and the arrows take a criterion and a value in the lists (Home
    // the line the list shows first without selecting it too), Tab reaches the options
    // between them where Space chooses, Space on Add and Enter validate.
    void keyboardAloneTakesTheCriteria()
    {
        using namespace mirltest;
        stock::EtatMode = QStringLiteral("5");
        Fmirl6 w;
        showWindow(&w);
        // Starts from Home and goes down until the wanted line is current. The row limit ends the
        // loop at the last line if the keys never reach it. The last check is needed because in a
        // list widget the current line and the selected line are two separate things.
        const auto moveTo = [&w](QListWidget *list, const QString &text) {
            QCOMPARE(focused(&w), list);
            QVERIFY2(itemOf(list, text), qPrintable(text));
            pressKey(&w, Qt::Key_Home);
            while (list->currentItem() != itemOf(list, text) && list->currentRow() < list->count() - 1)
                pressKey(&w, Qt::Key_Down);
            QVERIFY(list->currentItem()->isSelected());
        };
        moveTo(w.lstCrit, label(Criterion::Colour));
        // From the criteria list, one Tab reaches the option for all values and two reach the one
        // for a single value. A change in the tab order shows up here and at the focus checks
        // below.
        pressTab(&w, 2);
        QCOMPARE(focused(&w), w.imgOptVal);
        pressKey(&w, Qt::Key_Space);
        QVERIFY(w.oneValue());
        pressTab(&w);
        moveTo(w.lstDetail, QStringLiteral("Rouge"));
        pressTab(&w);
        QCOMPARE(focused(&w), w.btnValSel);
        pressKey(&w, Qt::Key_Space);
        QVERIFY(tabTo(&w, w.lstCrit));
        moveTo(w.lstCrit, label(Criterion::Country));
        pressTab(&w);
        QCOMPARE(focused(&w), w.imgOptTou);
        // The colour was taken with one value, so the option for all values is chosen again before
        // the country is added.
        pressKey(&w, Qt::Key_Space);
        QVERIFY(!w.oneValue());
        QVERIFY(tabTo(&w, w.btnValSel));
        pressKey(&w, Qt::Key_Space);
        QCOMPARE(texts(w.lstSel), (QStringList{reports::criterionHeading(label(Criterion::Colour)) + "Rouge",
                                               reports::criterionHeading(label(Criterion::Country)) +
                                                   core::ResString(QStringLiteral("Fmirl60218lab"))}));
        // Enter stands for Validate here: it opens the report once, with the two lines already
        // taken.
        pressKey(&w, Qt::Key_Return);
        QCOMPARE(shown_.opened, 1);
        QCOMPARE(shown_.codes[0], Criterion::Colour);
        QCOMPARE(shown_.codes[1], Criterion::Country);
        for (const db::EtatLine &l : std::as_const(shown_.lines))
            QCOMPARE(l.LibCat.trimmed(), QStringLiteral("Rouge"));
    }

    // At the default size every list shows whole rows: the last one it shows is never cut by
    // its bottom edge, whatever the number of values.
    void theListsShowWholeRows()
    {
        stock::EtatMode = QStringLiteral("5");
        Fmirl6 w;
        showWindow(&w);
        // Gives each of the three lists something to show: the country goes to the selection, the
        // colour's values fill the detail list and the other criteria stay where they were. A
        // row's height cannot be read from an empty list.
        take(w, Criterion::Country);
        clickItem(&w, w.lstCrit, label(Criterion::Colour));
        click(&w, w.lblOptVal);
        for (QListWidget *l : {w.lstCrit, w.lstDetail, w.lstSel}) {
            QVERIFY2(l->count() > 0, qPrintable(l->objectName()));
            // The first row's height is taken for all. With rows of 16, a viewport of 96 holds six
            // whole ones and passes, while 100 would leave 4 pixels of a cut row.
            const int row = l->visualItemRect(l->item(0)).height();
            QVERIFY2(l->viewport()->height() % row == 0, qPrintable(QStringLiteral("%1: %2 for rows of %3")
                                                                        .arg(l->objectName())
                                                                        .arg(l->viewport()->height())
                                                                        .arg(row)));
        }
    }

    void linesMovedAndRemoved()
    {
        stock::EtatMode = QStringLiteral("5");
        Fmirl6 w;
        showWindow(&w);
        take(w, Criterion::Country);
        take(w, Criterion::Region);
        take(w, Criterion::Vintage);
        // Shows the nine shared headings as one text: the first 14 characters of each, the name
        // part, without its padding. Empty places count too, so two criteria give two names
        // followed by seven empty fields.
        const auto headings = [&] {
            QStringList out;
            for (const QString &h : stock::EtatCrit)
                out << h.left(14).trimmed();
            return out.join(u',');
        };
        const QString country = label(Criterion::Country), region = label(Criterion::Region),
                      vintage = label(Criterion::Vintage);
        // Row 1 is the region, taken second. Page Up swaps it with the country above, in the
        // headings and in the codes alike.
        w.lstSel->setCurrentRow(1);
        press(&w, Qt::Key_PageUp);
        QCOMPARE(headings(), QStringList({region, country, vintage, "", "", "", "", "", ""}).join(u','));
        QCOMPARE(reports::EtatCritCodes[0], Criterion::Region);
        // Neither above the first place nor below the last.
        press(&w, Qt::Key_PageUp);
        w.lstSel->setCurrentRow(2);
        press(&w, Qt::Key_PageDown);
        // Page Up was pressed twice, and the second press has to act on the line just moved. Had
        // the choice stayed on row 1, the country would have gone back to the first place.
        QCOMPARE(reports::EtatCritCodes[0], Criterion::Region);
        QCOMPARE(reports::EtatCritCodes[2], Criterion::Vintage);
        // A double click takes the line out; its criterion comes back first in the list.
        clickItem(&w, w.lstSel, w.lstSel->item(0)->text().trimmed(), true);
        // The lines below the removed one close up, so the nine places have no gap between two
        // criteria.
        QCOMPARE(headings(), QStringList({country, vintage, "", "", "", "", "", "", ""}).join(u','));
        QCOMPARE(w.lstCrit->item(0)->text(), region);
        // Taken again, the region goes after the last line, not back to the place it had.
        take(w, Criterion::Region);
        QCOMPARE(reports::EtatCritCodes[2], Criterion::Region);
    }

    void aValueNotAddedNeverFilters()
    {
        stock::EtatMode = QStringLiteral("5");
        Fmirl6 w;
        showWindow(&w);
        clickItem(&w, w.lstCrit, label(Criterion::Vintage));
        click(&w, w.lblOptVal);
        clickItem(&w, w.lstDetail, QStringLiteral("2018"));
        // A click on a value sets the shared current vintage at once, before anything is added.
        // Turning to another criterion has to put it back to 0.
        QVERIFY(core::CurMil != 0);
        // The user turns to another criterion without adding the vintage's line.
        take(w, Criterion::Country);
        QCOMPARE(core::CurMil, 0);
        click(&w, w.btnValider);
        // Three lines are Martin's whole stock. A vintage left behind would have kept the 2018
        // alone.
        QCOMPARE(shown_.lines.size(), 3);
    }

    void aLongCriterionNameStillFiltersAndSorts()
    {
        // A translation longer than the 14 characters a heading shows.
        const QString file = core::AppDir + QStringLiteral("French.lang");
        // The file is changed on disk and closed before the texts are loaded again, so the new
        // name comes the way a real translation does. The replacement does nothing if the old text
        // is not found, which is why the label is checked after loading.
        QByteArray lang = mirltest::readFile(file);
        lang.replace("0070tit=Millésimes", "0070tit=Millésimes des vins");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lang);
        f.close();
        core::ClearSharedTexts();
        core::LoadSharedTexts();
        QCOMPARE(label(Criterion::Vintage), QStringLiteral("Millésimes des vins"));

        stock::EtatMode = QStringLiteral("5");
        Fmirl6 w;
        showWindow(&w);
        take(w, Criterion::Vintage, QStringLiteral("2018"));
        // The first 14 characters of "Millésimes des vins" are "Millésimes des", and the value
        // follows them. The full label has 19, so a criterion looked up by comparing this heading
        // with its label would not be found, and the filter would be lost.
        QCOMPARE(w.lstSel->item(0)->text(), QStringLiteral("Millésimes des: 2018"));
        click(&w, w.btnValider);
        QCOMPARE(shown_.lines.size(), 1);
        QCOMPARE(shown_.lines.first().MilLib.trimmed(), QStringLiteral("2018"));
    }

    void incompleteChoicesAreRefused()
    {
        stock::EtatMode = QStringLiteral("5");
        Fmirl6 w;
        showWindow(&w);
        mirltest::clearShownWindows();
        // The first refusal: one value asked for while no criterion is chosen, and the option
        // stays on all values. The second comes from Add, with a colour chosen but none of its
        // values. The messages are compared in that order.
        click(&w, w.lblOptVal);
        QVERIFY(!w.oneValue());
        clickItem(&w, w.lstCrit, label(Criterion::Colour));
        click(&w, w.imgOptVal);
        click(&w, w.btnValSel);
        QCOMPARE(mirltest::shownMessages(), (QStringList{core::ResString(QStringLiteral("Fmirl60252mes")),
                                                         core::ResString(QStringLiteral("Fmirl60230mes"))}));
        QVERIFY(texts(w.lstSel).isEmpty());
        QCOMPARE(shown_.opened, 0);
    }

    void everyIdentityCriterionMakesTheFullReport_data()
    {
        // The columns are the mode the user starts from, whether the classification is taken, the
        // letter under which the list opens, whether the date comes first, and the kind of report.
        QTest::addColumn<QString>("mode");
        QTest::addColumn<bool>("classification");
        QTest::addColumn<QString>("letter");
        QTest::addColumn<bool>("dated");
        QTest::addColumn<qint16>("kind");
        QTest::newRow("stock, all eight") << "5" << true << "C" << false << qint16(0);
        QTest::newRow("entries, the seven") << "3" << false << "A" << true << qint16(7);
        QTest::newRow("exits, the seven") << "4" << false << "B" << true << qint16(8);
    }
    void everyIdentityCriterionMakesTheFullReport()
    {
        QFETCH(QString, mode);
        QFETCH(bool, classification);
        QFETCH(QString, letter);
        QFETCH(bool, dated);
        QFETCH(qint16, kind);
        // Saved before the window is made, and for the stock too, whose first criterion has to
        // stay the country all the same. For movements the setting puts the date first.
        core::SettingSave(QStringLiteral("intTriDate"), QStringLiteral("1"));
        stock::EtatMode = mode;
        Fmirl6 w;
        showWindow(&w);
        for (const Criterion c : reports::kOfferedCriteria) {
            // The classification is left out for entries and exits, which makes seven criteria
            // there and eight for the stock.
            if (c != Criterion::Classification || classification) take(w, c);
        }
        click(&w, w.btnValider);
        QCOMPARE(shown_.mode, letter);
        QCOMPARE(shown_.many, true);
        // Both ways come to eight levels: eight criteria for the stock, or the date and seven
        // criteria for movements.
        QCOMPARE(shown_.levels, qint16(8));
        QCOMPARE(shown_.kind, kind);
        QCOMPARE(shown_.codes[0], dated ? Criterion::Date : Criterion::Country);
        QCOMPARE(shown_.headings[0].left(14).trimmed(), label(dated ? Criterion::Date : Criterion::Country));
        // The letter holds while the list is open. Afterwards the mode is again the one the report
        // started with.
        QCOMPARE(stock::EtatMode, mode);
    }
};
MIRL_TEST_CLASS(TestCriteriaWindow)

#include "criteria_window_test.moc"
