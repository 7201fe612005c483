// The rack plans: offsets and labels as the drawing leaves them, and what each pixel of a
// drawn plan shows.

#include "support/program_folder.h"
#include "support/test_main.h"

#include "data/racks/rack_layout_codec.h"
#include "data/racks/rack_plan_layout.h"
#include "ui/racks/rack_plan_painter.h"

#include <QTest>

using namespace racks;

namespace {

// Header of an ordinary grid, ascending with lettered rows; each test changes only the fields it
// is about. RowNumbering 2 gives letters and 1 gives numbers, as the rows of labelsTheRows show.
// Staggered is a number, while HeadToTail and RowsDescending are the texts "0" and "1".
RngLayoutHeader plain(qint16 rows, qint16 cols, bool staggered = false)
{
    RngLayoutHeader h;
    h.Model = 1;
    h.Rows = rows;
    h.Cols = cols;
    h.RowNumbering = 2;
    h.ColNumbering = 1;
    h.Staggered = staggered ? 1 : 0;
    h.HeadToTail = QStringLiteral("0");
    h.RowsDescending = QStringLiteral("0");
    return h;
}

// Labels are compared as stored, two characters wide: " A" for a lettered row, two spaces for a
// shelf. A label without its padding would fail the comparisons.
QStringList labels(const QVector<RngLayoutRow> &rows)
{
    QStringList out;
    for (const RngLayoutRow &r : rows)
        out << r.Label.str();
    return out;
}

// Takes every place out of one row, counted from 0. A row left with no place at all is what the
// plan shows as a shelf, with a blank label; the row itself stays in the list, so the rows below
// keep their position.
void switchOff(QVector<RngLayoutRow> &rows, int row)
{
    for (RngLayoutCell &c : rows[row].Cells)
        c.Colour = kNoPlace;
}

} // namespace

// Points are given in plan units, not pixels: cell c of row r, both from 0, has its centre at x =
// 300 * (c + 1) plus the row's offset and y = pitch * (r + 1). The pitch is 300, or 285 when the
// rows are staggered.
class TestRackPlan : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void labelsTheRows_data()
    {
        QTest::addColumn<int>("numbering");
        QTest::addColumn<bool>("descending");
        QTest::addColumn<bool>("lower");
        QTest::addColumn<bool>("shelves");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("letters") << 2 << false << false << false << QStringList{" A", " B", " C", " D", " E"};
        QTest::newRow("descending letters")
            << 2 << true << false << false << QStringList{" E", " D", " C", " B", " A"};
        // The descending flag turns only letters round; numbers still run from 1 at the first row.
        QTest::newRow("numbers, descending")
            << 1 << true << false << false << QStringList{" 1", " 2", " 3", " 4", " 5"};
        QTest::newRow("shelves, letters")
            << 2 << false << false << true << QStringList{" A", "  ", " B", "  ", " C"};
        QTest::newRow("shelves, lower case")
            << 2 << false << true << true << QStringList{" a", "  ", " b", "  ", " c"};
        // The descending letters start from the count of rows that have places, not of all rows:
        // three of the five are left, so the first is C and not E.
        QTest::newRow("shelves, descending")
            << 2 << true << false << true << QStringList{" C", "  ", " B", "  ", " A"};
        QTest::newRow("shelves, numbers")
            << 1 << true << false << true << QStringList{" 1", "  ", " 2", "  ", " 3"};
    }
    void labelsTheRows()
    {
        QFETCH(int, numbering);
        QFETCH(bool, descending);
        QFETCH(bool, lower);
        QFETCH(bool, shelves);
        QFETCH(QStringList, expected);
        RngLayoutHeader h = plain(5, 4);
        h.RowNumbering = qint16(numbering);
        h.RowsDescending = descending ? QStringLiteral("1") : QStringLiteral("0");
        h.LowerCaseRows = lower ? 1 : 0;
        // The labels are built while all five rows still have their places, so the rows switched
        // off afterwards hold letters or numbers that RelabelPlanRows must blank, closing up the
        // sequence of the others.
        QVector<RngLayoutRow> rows = FreshRngRows(5, 4, kFreePlace);
        BuildRowLabels(h, rows);
        if (shelves) {
            switchOff(rows, 1);
            switchOff(rows, 3);
        }
        // Copied before RelabelPlanRows, which rewrites the labels in place.
        const QStringList built = labels(rows);
        RelabelPlanRows(h, rows);
        QCOMPARE(labels(rows), expected);
        // Without shelves, the plan keeps the labels stored.
        if (!shelves) QCOMPARE(built, expected);
    }

    void staggersTheRows()
    {
        RngLayoutHeader h = plain(5, 3, true);
        QVector<RngLayoutRow> rows = FreshRngRows(5, 3, kFreePlace);
        // The call writes each row's offset and also returns one. Both results checked here equal
        // the offset a sixth row would take: 150 after 0, 150, 0, 150, 0.
        QCOMPARE(ApplyRowOffsets(h, rows), 150);
        QCOMPARE(rows[0].XOffset, qint16(0));
        QCOMPARE(rows[1].XOffset, qint16(150));
        QCOMPARE(rows[4].XOffset, qint16(0));
        // Row 0's own offset is the starting point and is kept, not reset: from 150 the rows
        // alternate 150, 0, 150, 0, 150, so row 3 falls on 0 and the result turns to 0.
        rows[0].XOffset = 150;
        QCOMPARE(ApplyRowOffsets(h, rows), 0);
        QCOMPARE(rows[3].XOffset, qint16(0));
        QCOMPARE(PlanRowPitch(h), 285);
        QCOMPARE(PlanRowPitch(plain(5, 3)), 300);
    }

    void drawsAPlainPlan()
    {
        // Three rows of four: row 1 a shelf, column 2 (from 0) empty elsewhere: an upright.
        RngLayoutHeader h = plain(3, 4);
        QVector<RngLayoutRow> rows = FreshRngRows(3, 4, kFreePlace);
        switchOff(rows, 1);
        rows[0].Cells[2].Colour = kNoPlace;
        rows[2].Cells[2].Colour = kNoPlace;
        ApplyRowOffsets(h, rows);
        RelabelPlanRows(h, rows);
        const QSize size = FinishedPlanSize(h, rows);
        // Four columns and three rows give (4 + 1) * 300 by (3 + 1) * 300 units. The image below
        // is 100 by 80 pixels, so one pixel covers 15 units.
        QCOMPARE(size, QSize(1500, 1200));
        const QImage plan = PaintRackPlan(h, rows, size, {});
        QCOMPARE(plan.size(), QSize(100, 80));
        // Colours are compared as hexadecimal text without leading zeros, so the expected strings
        // must not be padded to six digits.
        QCOMPARE(PlanColourText(plan, 300, 300), QStringLiteral("FF00"));    // a place
        QCOMPARE(PlanColourText(plan, 300, 600), QStringLiteral("4080"));    // the shelf
        QCOMPARE(PlanColourText(plan, 975, 450), QStringLiteral("4080"));    // the upright
        QCOMPARE(PlanColourText(plan, 1050, 375), QStringLiteral("F0F0F0")); // beside it
        QCOMPARE(PlanColourText(plan, 600, 30), QStringLiteral("4080"));     // the frame
        QCOMPARE(PlanColourText(plan, 300, 480), QStringLiteral("F0F0F0"));
        // x = 3000 lies beyond the plan's width of 1500, and the answer is "-1" instead of a
        // colour.
        QCOMPARE(PlanColourText(plan, 3000, 300), QStringLiteral("-1"));
        QCOMPARE(labels(rows), (QStringList{" A", "  ", " B"}));
    }

    void marksHeadToTailPlaces_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("centre");
        QTest::newRow("cell editor") << int(PlanStyle::Kind::CellEditor) << "8000";
        QTest::newRow("finished plan") << int(PlanStyle::Kind::Plan) << "7F00";
    }
    // Both kinds are painted at the cell editor's size, so the same points serve both. Head to
    // tail is marked by a darker centre on row 0 only, in a shade that depends on the kind.
    void marksHeadToTailPlaces()
    {
        QFETCH(int, kind);
        QFETCH(QString, centre);
        RngLayoutHeader h = plain(2, 2, true);
        h.HeadToTail = QStringLiteral("1");
        QVector<RngLayoutRow> rows = FreshRngRows(2, 2, kFreePlace);
        rows[0].Cells[1].Colour = kNoPlace;
        ApplyRowOffsets(h, rows);
        BuildRowLabels(h, rows);
        PlanStyle style;
        style.kind = PlanStyle::Kind(kind);
        const QImage plan = PaintRackPlan(h, rows, CellEditorPlanSize(h), style);
        QCOMPARE(PlanColourText(plan, 300, 285), centre); // row 0: a dark centre
        // 90 units from the centre is still inside the place but clear of the dark mark, so the
        // ordinary colour shows.
        QCOMPARE(PlanColourText(plan, 300 + 90, 285), QStringLiteral("FF00"));
        // Row 1 is shifted by 150, which puts the centre of its first cell at 300 + 150 = 450, and
        // y is 2 * 285 = 570.
        QCOMPARE(PlanColourText(plan, 450, 570), QStringLiteral("FF00")); // row 1: none
        // The cell editor draws a switched-off cell black, the plan leaves it out.
        QCOMPARE(PlanColourText(plan, 600 + 90, 285),
                 style.kind == PlanStyle::Kind::CellEditor ? QStringLiteral("0") : QStringLiteral("F0F0F0"));
    }

    void drawsTheWallsOfAFixedModel()
    {
        RngLayoutHeader h = plain(4, 6, true);
        h.Model = 2;
        QVector<RngLayoutRow> rows = FreshRngRows(4, 6, kFreePlace);
        // A kModelNoPlace cell is drawn grey and is not counted as a place, yet its row keeps a
        // label, since the other five cells still have places.
        rows[1].Cells[0].Colour = kModelNoPlace;
        switchOff(rows, 2);
        PlanStyle style;
        style.kind = PlanStyle::Kind::FixedPlan;
        // The first wall keeps the same x at both ends and so stands upright; the second keeps the
        // same y and runs across all six columns.
        style.walls = {{3, 0, 3, 1}, {0, 2, 6, 2}};
        // ApplyRowOffsets has to run before painting for two reasons: it sets the rows' offsets
        // and its result positions the walls.
        style.wallOffset = ApplyRowOffsets(h, rows);
        RelabelPlanRows(h, rows);
        const QImage plan = PaintRackPlan(h, rows, FinishedPlanSize(h, rows), style);
        QCOMPARE(style.wallOffset, 0);
        QCOMPARE(PlanColourText(plan, 0 + 900 + 150, 400), QStringLiteral("4080")); // the vertical wall
        QCOMPARE(PlanColourText(plan, 1200, 855), QStringLiteral("4080"));          // along the shelf row
        QCOMPARE(PlanColourText(plan, 450, 570), QStringLiteral("404040"));         // a grey cell
        // 24 cells less the 6 of the shelf and the grey one leave 17.
        QCOMPARE(CountPlaces(rows), 4 * 6 - 6 - 1);
        QCOMPARE(labels(rows), (QStringList{" A", " B", "  ", " C"}));
    }

    // The word is given in the singular and the plural is formed by a rule for each language:
    // French adds an s, Dutch adds "sen", Italian replaces the last letter with e.
    void writesThePlacesCount_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("French") << "emplacement"
                                << "French"
                                << "0 / 12 emplacements";
        QTest::newRow("Dutch") << "plaat"
                               << "Dutch"
                               << "0 / 12 plaatsen";
        QTest::newRow("Italian") << "posto"
                                 << "Italian"
                                 << "0 / 12 poste";
        QTest::newRow("Italian, no word") << ""
                                          << "Italian"
                                          << "0 / 12 ";
    }
    void writesThePlacesCount()
    {
        QFETCH(QString, word);
        QFETCH(QString, language);
        QFETCH(QString, text);
        // Only the total is passed in; the count of filled places in the text starts at 0.
        QCOMPARE(PlacesText(12, word, language), text);
    }

    // The windows' counts take the plural the language file gives, where the rule above
    // would write "Platzs", "lugars" or "poste".
    void writesTheCountInTheLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("text");
        QTest::newRow("German bottles") << "German"
                                        << "FmirlZ1"
                                        << "0 / 12 Flaschen";
        // The section chooses the word: with the same language, FmirlZ1 counts bottles and FmirlZ2
        // counts places.
        QTest::newRow("German places") << "German"
                                       << "FmirlZ2"
                                       << "0 / 12 Plätze";
        QTest::newRow("Portuguese places") << "Portuguese"
                                           << "FmirlZ2"
                                           << "0 / 12 lugares";
        QTest::newRow("Italian places") << "Italian"
                                        << "FmirlZ2"
                                        << "0 / 12 posti";
        QTest::newRow("English places") << "English"
                                        << "FmirlZ2"
                                        << "0 / 12 places";
    }
    void writesTheCountInTheLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, section);
        QFETCH(QString, text);
        // The language is switched before the text is asked for, because the plural comes from the
        // language file.
        mirltest::useLanguage(language);
        QCOMPARE(RackPlacesText(12, section, language), text);
    }
};

// The class with Q_OBJECT is defined in a .cpp, so its moc output is included at the end, after
// the definition it needs.
MIRL_TEST_CLASS(TestRackPlan)
#include "rack_plan_test.moc"
