/*
 * Builds rows in the test cellar and reads back what the tasting windows show, store and print.
 * The program-wide record db::Solde ties the steps together: addWine and useLine set it, and
 * addSheet copies the wine's columns from it, so a line must be current before a sheet is added.
 * Sheets are read back with SQL, the grid's marks from the grid itself, and a print from the texts
 * on the printer's first page. PrintedSheet::chosen then turns the position of each printed mark
 * into an item number, which works only when its flags match the rows that were printed.
 */
#include "tasting_driver.h"

#include "data/db/connection.h"
#include "data/db/stock_lines.h"
#include "data/db/stock_records.h"
#include "ui/printing/printer.h"
#include "ui/tasting/sheet_print.h"
#include "windows/tasting/tasting_grid.h"

#include <algorithm>

#include <QTest>

namespace tastingtest {

namespace {

// The id of the row of `table` labelled `label` in `column`, added when there is none.
qint32 idOf(const QString &table, const QString &idColumn, const QString &column, const QString &label,
            QVariantMap values)
{
    // Table and column names cannot be bound as SQL values, so they are put into the text; the
    // label is bound. Only the label is compared, so a row found is reused whatever its other
    // columns hold: an appellation already present keeps the region it has.
    const QVariant id =
        cell(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(idColumn, table, column), {label});
    if (id.isValid()) return id.toInt();
    // The label joins the other columns here, so callers pass just the extra ones; they count only
    // when the row is new.
    values.insert(column, label);
    return addRow(table, values);
}

} // namespace

void addWine(const Wine &wine)
{
    const qint32 pay = cellar::kFrance;
    const qint32 ter = idOf(QStringLiteral("Terroir"), QStringLiteral("Ter_Id"), QStringLiteral("TerLib"),
                            wine.region, {{QStringLiteral("Pay_Id"), pay}});
    const qint32 app =
        idOf(QStringLiteral("App"), QStringLiteral("App_Id"), QStringLiteral("AppLib"), wine.appellation,
             {{QStringLiteral("Pay_Id"), pay}, {QStringLiteral("Ter_Id"), ter}});
    // The wine is inserted without a lookup, so adding the same name twice gives two rows.
    const qint32 cru = addRow(QStringLiteral("Cru"), {{QStringLiteral("Pay_Id"), pay},
                                                      {QStringLiteral("Ter_Id"), ter},
                                                      {QStringLiteral("App_Id"), app},
                                                      {QStringLiteral("Tit_Id"), cellar::kNoTitle},
                                                      {QStringLiteral("Art_Id"), cellar::kNoArticle},
                                                      {QStringLiteral("CruLib"), wine.name},
                                                      {QStringLiteral("Eff_Chk"), wine.sparkling ? 1 : 0}});
    const qint32 cat = idOf(QStringLiteral("Categ"), QStringLiteral("Cat_Id"), QStringLiteral("CatLib"),
                            wine.colour, {{QStringLiteral("CatLibF"), wine.colour}});
    const qint32 line = addRow(QStringLiteral("Solde"), {{QStringLiteral("Cli_Id"), cellar::kMartin},
                                                         {QStringLiteral("Pay_Id"), pay},
                                                         {QStringLiteral("Ter_Id"), ter},
                                                         {QStringLiteral("Cat_Id"), cat},
                                                         {QStringLiteral("App_Id"), app},
                                                         {QStringLiteral("Cru_Id"), cru},
                                                         {QStringLiteral("Mil_Id"), cellar::k2018},
                                                         {QStringLiteral("Cnt_Id"), cellar::kBottle},
                                                         {QStringLiteral("QtéCnt"), 1}});
    // The tables are reopened before useLine, whose lookup has to find the line just inserted.
    cellar::reopenTables();
    useLine(line);
}

void useLine(qint32 line)
{
    // The id goes in first because the lookup takes its key from the record it is given.
    db::Solde.Sol_Id = line;
    db::SoldeFindId(db::Solde);
}

qint32 addSheet(const QList<int> &marks, qint32 owner)
{
    const db::SoldeRow &s = db::Solde;
    // A sheet carries no stock line id. These seven columns tie it to a wine and an owner, and
    // sheetsOf matches on the same seven. An owner of 0 means the line's own.
    QVariantMap values = {{QStringLiteral("Cli_Id"), owner != 0 ? owner : s.Cli_Id},
                          {QStringLiteral("Pay_Id"), s.Pay_Id},
                          {QStringLiteral("Ter_Id"), s.Ter_Id},
                          {QStringLiteral("Cat_Id"), s.Cat_Id},
                          {QStringLiteral("App_Id"), s.App_Id},
                          {QStringLiteral("Cru_Id"), s.Cru_Id},
                          {QStringLiteral("Mil_Id"), s.Mil_Id}};
    // Column names are padded to two digits: 5 gives Check05, 12 gives Check12. A number outside 1
    // to 70 in the marks is ignored.
    for (int n = 1; n <= 70; ++n)
        values.insert(QStringLiteral("Check%1").arg(n, 2, 10, QLatin1Char('0')), marks.contains(n) ? 1 : 0);
    const qint32 id = addRow(QStringLiteral("Deg"), values);
    cellar::reopenTables();
    return id;
}

QStringList sheetTable()
{
    // Ordering by id lets two snapshots be compared directly to show that nothing was written in
    // between.
    QStringList out;
    const db::QueryRows rows = db::select(QStringLiteral("SELECT * FROM Deg ORDER BY Deg_Id"), {});
    for (const QVector<QVariant> &row : rows.rows) {
        QStringList values;
        for (const QVariant &v : row)
            values << v.toString();
        out << values.join(u'|');
    }
    return out;
}

QList<int> marksOf(qint32 sheetId)
{
    QList<int> marks;
    // One query per column; an id without a row reads as a sheet with no marks.
    for (int n = 1; n <= 70; ++n) {
        if (cell(QStringLiteral("SELECT Check%1 FROM Deg WHERE Deg_Id = ?").arg(n, 2, 10, QLatin1Char('0')),
                 {sheetId})
                .toBool())
            marks << n;
    }
    return marks;
}

// The sheets of the stock line's wine for its owner, by id.
QList<qint32> sheetsOf(const db::SoldeRow &line)
{
    QList<qint32> ids;
    const db::QueryRows rows = db::select(
        QStringLiteral("SELECT Deg_Id FROM Deg WHERE Cli_Id = ? AND Pay_Id = ? AND Ter_Id = ? AND Cat_Id = ? "
                       "AND App_Id = ? AND Cru_Id = ? AND Mil_Id = ? ORDER BY Deg_Id"),
        {line.Cli_Id, line.Pay_Id, line.Ter_Id, line.Cat_Id, line.App_Id, line.Cru_Id, line.Mil_Id});
    for (int r = 0; r < rows.count(); ++r)
        ids << rows.value(r, QStringLiteral("Deg_Id")).toInt();
    return ids;
}

QList<int> shownMarks(const tasting::TastingGrid &grid)
{
    // The marks are read, not the look of the controls, so item 05 is listed even when its control
    // is hidden.
    QList<int> out;
    for (int n = 1; n <= tasting::kItems; ++n) {
        if (grid.marks()[n]) out << n;
    }
    return out;
}

bool PrintedMark::on() const
{
    return mark == tasting::kChosenMark || mark == tasting::kTickedMark;
}

QList<int> PrintedSheet::chosen(bool nuance, bool tannin, bool type) const
{
    // The printed marks carry no numbers, so this list rebuilds their order. With nuance the fifth
    // mark is item 6, without it item 11. With all three flags it holds 68 items: 1 to 4, 6 to 64
    // and 66 to 70. A wrong flag shifts the number of every mark that follows.
    QList<int> order = {1, 2, 3, 4};
    const auto add = [&order](int first, int last) {
        for (int n = first; n <= last; ++n)
            order << n;
    };
    if (nuance) add(6, 10);
    add(11, 50);
    if (tannin) add(51, 55);
    if (type) add(66, 70);
    add(56, 64);
    QList<int> out;
    for (int i = 0; i < marks.size() && i < order.size(); ++i) {
        if (marks.at(i).on()) out << order.at(i);
    }
    // Items 66 to 70 come before 56 to 64 on paper, so marks on 58 and 66 are collected as 66, 58
    // and need sorting.
    std::sort(out.begin(), out.end());
    return out;
}

PrintedSheet printedSheet()
{
    PrintedSheet sheet;
    const auto pages = frame::Printer::current().pages();
    sheet.pages = int(pages.size());
    // With nothing printed, the page count is 0 and both lists are empty.
    if (pages.isEmpty()) return sheet;
    const QList<QChar> glyphs = {tasting::kChosenMark, tasting::kUnchosenMark, tasting::kTickedMark,
                                 tasting::kUntickedMark};
    const auto &items = pages.first();
    for (int i = 0; i < items.size(); ++i) {
        const QString &t = items.at(i).text;
        if (items.at(i).kind != frame::Printer::Item::Text) continue;
        sheet.texts << t;
        // A mark is a text made of one of the four glyphs alone; it also stays in texts.
        if (t.size() == 1 && glyphs.contains(t.at(0))) {
            PrintedMark m{t.at(0), {}};
            // Captions begin with a space. If the next item does not, the mark keeps an empty
            // caption.
            if (i + 1 < items.size() && items.at(i + 1).text.startsWith(u' '))
                m.caption = items.at(i + 1).text;
            sheet.marks << m;
        }
    }
    return sheet;
}

void press(QWidget *w, QWidget *control, int button)
{
    backTo(w);
    // Any number other than 2 or 4 means the left button.
    const Qt::MouseButton b = button == 2 ? Qt::RightButton : button == 4 ? Qt::MiddleButton : Qt::LeftButton;
    QTest::mouseClick(control, b, {}, QPoint(control->width() / 2, control->height() / 2));
}

} // namespace tastingtest
