#include "tasting_driver.h"

#include "db/connection.h"
#include "db/stock_lines.h"
#include "db/stock_records.h"
#include "tasting/tasting_grid.h"

#include <QTest>

namespace tastingtest {

namespace {

// The id of the row of `table` labelled `label` in `column`, added when there is none.
qint32 idOf(const QString &table, const QString &idColumn, const QString &column, const QString &label,
            QVariantMap values)
{
    const QVariant id =
        cell(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = ?").arg(idColumn, table, column), {label});
    if (id.isValid()) return id.toInt();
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
    cellar::reopenTables();
    useLine(line);
}

void useLine(qint32 line)
{
    db::Solde.Sol_Id = line;
    db::SoldeFindId(db::Solde);
}

qint32 addSheet(const QList<int> &marks)
{
    const db::SoldeRow &s = db::Solde;
    QVariantMap values = {{QStringLiteral("Cli_Id"), s.Cli_Id}, {QStringLiteral("Pay_Id"), s.Pay_Id},
                          {QStringLiteral("Ter_Id"), s.Ter_Id}, {QStringLiteral("Cat_Id"), s.Cat_Id},
                          {QStringLiteral("App_Id"), s.App_Id}, {QStringLiteral("Cru_Id"), s.Cru_Id},
                          {QStringLiteral("Mil_Id"), s.Mil_Id}};
    for (int n = 1; n <= 70; ++n)
        values.insert(QStringLiteral("Check%1").arg(n, 2, 10, QLatin1Char('0')), marks.contains(n) ? 1 : 0);
    const qint32 id = addRow(QStringLiteral("Deg"), values);
    cellar::reopenTables();
    return id;
}

QList<int> marksOf(qint32 sheetId)
{
    QList<int> marks;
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
    QList<int> out;
    for (int n = 1; n <= tasting::kItems; ++n) {
        if (grid.marks()[n]) out << n;
    }
    return out;
}

void press(QWidget *w, QWidget *control, int button)
{
    backTo(w);
    const Qt::MouseButton b = button == 2 ? Qt::RightButton : button == 4 ? Qt::MiddleButton : Qt::LeftButton;
    QTest::mouseClick(control, b, {}, QPoint(control->width() / 2, control->height() / 2));
}

} // namespace tastingtest
