// The re-keying changes without their window: the rows of every table before and after,
// each change whole or not at all.

#include "exit_driver.h"
#include "support/test_main.h"

#include "data/core/errors.h"
#include "data/db/connection.h"
#include "data/db/db_error.h"
#include "data/stock/rekey_save.h"

#include <QTest>

using namespace exittest;
using namespace cellar;

namespace {

// Another wine of Margaux, and its stock line of Martin in red 2015 bottles.
qint32 addGiscours()
{
    // Writes the Cru row alone and returns its id. A case that wants a stock line for this wine
    // adds it with addPalmerLine, passing the id as the value of Cru_Id.
    return addRow(QStringLiteral("Cru"), {{QStringLiteral("CruLib"), QStringLiteral("Giscours")},
                                          {QStringLiteral("Pay_Id"), kFrance},
                                          {QStringLiteral("Ter_Id"), kBordeaux},
                                          {QStringLiteral("App_Id"), kMargaux},
                                          {QStringLiteral("Tit_Id"), kChateau}});
}

// A stock line of Martin: Palmer red 2015 in bottles with one id replaced.
qint32 addPalmerLine(const QString &column, qint32 value, qint32 bottles)
{
    QVariantMap row{{QStringLiteral("Cli_Id"), kMartin},   {QStringLiteral("Pay_Id"), kFrance},
                    {QStringLiteral("Ter_Id"), kBordeaux}, {QStringLiteral("Cat_Id"), kRed},
                    {QStringLiteral("App_Id"), kMargaux},  {QStringLiteral("Cru_Id"), kPalmer},
                    {QStringLiteral("Mil_Id"), k2015},     {QStringLiteral("Cnt_Id"), kBottle},
                    {QStringLiteral("QtéCnt"), bottles}};
    // insert replaces the value of a key already in the map, so this must follow the full row
    // above. With Mil_Id and k2020 the row differs from Palmer red 2015 in the vintage alone.
    row.insert(column, value);
    return addRow(QStringLiteral("Solde"), row);
}

// Sets the count outright instead of adding to it. The tests call it after adding the entries, so
// that the line holds exactly their sum whatever it held before.
void setBottles(qint32 line, qint32 bottles)
{
    db::exec(QStringLiteral("UPDATE Solde SET \"QtéCnt\" = ? WHERE Sol_Id = ?"), {bottles, line});
}

// The column name is decoded as UTF-8 because names such as QtéCnt are not plain ASCII, and it is
// quoted in the query as an identifier.
QVariant lineValue(qint32 line, const char *column)
{
    return cell(QStringLiteral("SELECT \"%1\" FROM Solde WHERE Sol_Id = ?").arg(QString::fromUtf8(column)),
                {line});
}

// The stock line of Martin's Palmer red 2015 in bottles with one id replaced; 0 when none.
qint32 palmerLineWith(const QString &column, qint32 value)
{
    // The replaced id is bound in its own place and the other three keep Palmer's values: Mil_Id
    // with k2020 binds kRed, kPalmer, k2020, kBottle. Another column, such as App_Id, would leave
    // the four unchanged and find the Palmer 2015 line itself. With no row found, toInt gives the
    // 0 that callers test for.
    return cell(QStringLiteral("SELECT Sol_Id FROM Solde WHERE Cli_Id = 1 AND Pay_Id = 1 AND Ter_Id = 1 AND "
                               "Cat_Id = ? AND App_Id = 1 AND Cru_Id = ? AND Mil_Id = ? AND Cnt_Id = ?"),
                {column == QLatin1String("Cat_Id") ? value : kRed,
                 column == QLatin1String("Cru_Id") ? value : kPalmer,
                 column == QLatin1String("Mil_Id") ? value : k2015,
                 column == QLatin1String("Cnt_Id") ? value : kBottle})
        .toInt();
}

// The identity fields describe the wine as it is before the change, and target is the id that
// replaces the one chosen by code. movement is an id of Entree or of Sortie, told apart by exit,
// and 0 stands for no movement. The typed text is left for the caller to fill in.
stock::RekeyDraft palmerDraft(int code, qint32 movement, bool exit, qint32 target)
{
    stock::RekeyDraft d;
    d.code = code;
    d.Cli_Id = kMartin;
    d.Pay_Id = kFrance;
    d.Ter_Id = kBordeaux;
    d.Cat_Id = kRed;
    d.App_Id = kMargaux;
    d.Cru_Id = kPalmer;
    d.Mil_Id = k2015;
    d.Cnt_Id = kBottle;
    d.Cla_Id = kGrandCruClasse;
    d.movement = movement;
    d.exit = exit;
    d.target = target;
    return d;
}

// Serves the four changes that move a single entry or exit. Other codes fall through to Mil_Id, so
// a test of a country, region or appellation change must name its column itself, as movingABranch
// does.
QString columnOf(int code)
{
    switch (code) {
    case stock::RekeyWine:
        return QStringLiteral("Cru_Id");
    case stock::RekeyContainer:
        return QStringLiteral("Cnt_Id");
    case stock::RekeyColour:
        return QStringLiteral("Cat_Id");
    default:
        return QStringLiteral("Mil_Id");
    }
}

// Every row of the tables a change may write, for "nothing written" checks.
QString snapshot()
{
    QString out;
    for (const char *t : {"Terroir", "App", "Cru", "ClaVin", "Cmnt", "CruMet", "Deg", "Entree", "Etiquet",
                          "Sortie", "Solde", "RDt"}) {
        // Sorting on the first column keeps the text the same when the rows are the same, whatever
        // order the database would return them in.
        const db::QueryRows rows =
            db::select(QStringLiteral("SELECT * FROM %1 ORDER BY 1").arg(QLatin1String(t)));
        out += QLatin1String(t) + u'\n';
        for (const auto &r : rows.rows) {
            // Values are joined as text, so a null and an empty string look alike in the snapshot.
            for (const QVariant &v : r)
                out += v.toString() + u'|';
            out += u'\n';
        }
    }
    return out;
}

// How many rows of each wine-level table name Palmer red 2015 and the new identity:
// "ClaVin 1/0 Deg 1/0 ...".
QString wineRows(const QString &column, qint32 value)
{
    QStringList parts;
    for (const char *t : {"ClaVin", "Deg", "Etiquet", "CruMet", "Cmnt"}) {
        // The country, region and appellation are fixed because the callers change the colour or
        // the vintage only. The owner is not part of the condition, so the rows of all owners are
        // counted.
        const QString base = QStringLiteral("Pay_Id = 1 AND Ter_Id = 1 AND App_Id = 1 AND ");
        const int before =
            count(QLatin1String(t), base + QStringLiteral("Cat_Id = 1 AND Cru_Id = 1 AND Mil_Id = 1"));
        // The order follows the question marks of the query below: colour at 0, wine at 1, vintage
        // at 2. For Mil_Id and k2020 the list becomes kRed, kPalmer, k2020. A column that is
        // neither Cat_Id nor Cru_Id is taken as the vintage.
        QVariantList after{kRed, kPalmer, k2015};
        after[column == QLatin1String("Cat_Id") ? 0 : column == QLatin1String("Cru_Id") ? 1 : 2] = value;
        const int now =
            count(QLatin1String(t), base + QStringLiteral("Cat_Id = ? AND Cru_Id = ? AND Mil_Id = ?"), after);
        parts << QStringLiteral("%1 %2/%3").arg(QLatin1String(t)).arg(before).arg(now);
    }
    return parts.join(u' ');
}

// Palmer red 2015 gets a tasting sheet of Martin, a label picture, a comment and two dish
// pairings besides its classification.
void addPalmerRows()
{
    const QVariantMap identity{{QStringLiteral("Pay_Id"), kFrance}, {QStringLiteral("Ter_Id"), kBordeaux},
                               {QStringLiteral("Cat_Id"), kRed},    {QStringLiteral("App_Id"), kMargaux},
                               {QStringLiteral("Cru_Id"), kPalmer}, {QStringLiteral("Mil_Id"), k2015}};
    // The tasting sheet also needs an owner, so it gets a copy; the shared identity stays as it is
    // for the label picture and the comment.
    QVariantMap deg = identity;
    deg.insert(QStringLiteral("Cli_Id"), kMartin);
    addRow(QStringLiteral("Deg"), deg);
    addRow(QStringLiteral("Etiquet"), identity);
    QVariantMap note = identity;
    note.insert(QStringLiteral("ComLib"), QStringLiteral("Souple"));
    addRow(QStringLiteral("Cmnt"), note);
    const qint32 dishType = addRow(QStringLiteral("TypMet"));
    // Two dishes give two CruMet rows, which is why the expected texts of
    // wineRowsFollowAMovedEntry say "CruMet 0/2" where the other tables show a single row.
    for (const char *dish : {"Agneau", "Cèpes"}) {
        const qint32 met = addRow(QStringLiteral("Met"), {{QStringLiteral("MetLib"), QString::fromUtf8(dish)},
                                                          {QStringLiteral("TMt_Id"), dishType}});
        QVariantMap pairing = identity;
        pairing.insert({{QStringLiteral("Met_Id"), met},
                        {QStringLiteral("TMt_Id"), dishType},
                        {QStringLiteral("Cli_Id"), kMartin}});
        addRow(QStringLiteral("CruMet"), pairing);
    }
}

// The same rows for another identity (a classification and a label picture).
void addRowsOf(const QString &column, qint32 value)
{
    QVariantMap identity{{QStringLiteral("Pay_Id"), kFrance}, {QStringLiteral("Ter_Id"), kBordeaux},
                         {QStringLiteral("Cat_Id"), kRed},    {QStringLiteral("App_Id"), kMargaux},
                         {QStringLiteral("Cru_Id"), kPalmer}, {QStringLiteral("Mil_Id"), k2015}};
    // Replaces one id of the base identity, so the rows written below belong to the target of the
    // change and not to Palmer red 2015.
    identity.insert(column, value);
    QVariantMap cla = identity;
    // A class other than Palmer's own lets a test tell which of the two classifications is left
    // under the new identity. Deg, CruMet and Cmnt get no row here, so they have nothing to meet
    // at the target.
    cla.insert(QStringLiteral("Cla_Id"), kDivers);
    addRow(QStringLiteral("ClaVin"), cla);
    addRow(QStringLiteral("Etiquet"), identity);
}

} // namespace

// Each test sets up rows, calls SaveRekey once with a draft and then reads the tables back.
// Accepted changes are checked column by column and by row counts; refused or failed ones by
// comparing two snapshots, taken just before and after the call. Movements, whole branches, single
// values and refusals are covered in that order.
class TestRekeySave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each data row as well, so every case starts from the same cellar and the ids
    // written as plain numbers in the queries hold.
    void init() { freshCellar(); }

    // An entry takes its bottles to the line of the new key; the last entry of a line takes
    // the whole line with its rack cells.
    void movingAnEntry_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("newWine");
        QTest::addColumn<qint32>("target");
        QTest::addColumn<QList<int>>("entries");
        QTest::addColumn<int>("targetBottles"); // -1: no line of the new key
        QTest::addColumn<int>("oldAfter");      // -1: the old line is gone
        QTest::addColumn<int>("targetAfter");

        // The old line holds 4 + 5 = 9 and the entry of 4 moves: 9 - 4 = 5 stay and the target
        // gets 2 + 4 = 6. The target is 0 here because the new wine has no id until the test adds
        // it.
        QTest::newRow("4 of 9 to a wine whose line holds 2")
            << int(stock::RekeyWine) << true << 0 << QList<int>{4, 5} << 2 << 5 << 6;
        // The entry takes all 5 bottles, so the old key has no line afterwards and the new key has
        // one with 5.
        QTest::newRow("the only entry to a vintage without a line")
            << int(stock::RekeyVintage) << false << k2020 << QList<int>{5} << -1 << -1 << 5;
        // Both things happen at once: the old line goes and its 5 bottles join the 2 already
        // there, giving 7.
        QTest::newRow("the only entry to a container whose line holds 2")
            << int(stock::RekeyContainer) << false << kMagnum << QList<int>{5} << 2 << -1 << 7;
        // Of 2 + 3 = 5 bottles the entry of 2 moves, so 3 stay and a second line with 2 must
        // appear.
        QTest::newRow("2 of 5 to a colour without a line")
            << int(stock::RekeyColour) << false << kWhite << QList<int>{2, 3} << -1 << 3 << 2;
    }
    void movingAnEntry()
    {
        QFETCH(int, code);
        QFETCH(bool, newWine);
        QFETCH(qint32, target);
        QFETCH(QList<int>, entries);
        QFETCH(int, targetBottles);
        QFETCH(int, oldAfter);
        QFETCH(int, targetAfter);
        // The id is needed before the target line is added and the draft is filled in, so the wine
        // is created first.
        if (newWine) target = addGiscours();
        const QString column = columnOf(code);
        int bottles = 0;
        QList<qint32> ids;
        // The first entry of the list is the one that moves; a second one only keeps bottles on
        // the old line.
        for (const int n : entries) {
            ids << addEntry({kPalmer2015, n, QStringLiteral("20240101"), 50.0});
            bottles += n;
        }
        // The line must agree with its entries: a moved entry equal to the whole count empties the
        // line, a smaller one splits it.
        setBottles(kPalmer2015, bottles);
        if (targetBottles >= 0) addPalmerLine(column, target, targetBottles);
        // Counted after the target line is added and before the change, so that the differences
        // below come from SaveRekey alone.
        const int lines = count(QStringLiteral("Solde"));

        QVERIFY(stock::SaveRekey(palmerDraft(code, ids.first(), false, target)).done());

        QCOMPARE(
            cell(QStringLiteral("SELECT %1 FROM Entree WHERE MvE_Id = ?").arg(column), {ids.first()}).toInt(),
            target);
        const qint32 newLine = palmerLineWith(column, target);
        QVERIFY(newLine != 0);
        QCOMPARE(lineValue(newLine, "QtéCnt").toInt(), targetAfter);
        const int cellsOnOld = count(QStringLiteral("RDt"), QStringLiteral("Sol_Id = 1"));
        // The old line is empty. Its two rack cells must now hang on the line of the new key, or
        // they would point to a line that is gone. The number of lines stays the same when the
        // target had none and drops by one when two lines became one.
        if (oldAfter < 0) {
            QCOMPARE(count(QStringLiteral("Solde"), QStringLiteral("Sol_Id = 1")), 0);
            QCOMPARE(count(QStringLiteral("RDt"), QStringLiteral("Sol_Id = ?"), {newLine}), 2);
            QCOMPARE(count(QStringLiteral("Solde")), lines - (targetBottles < 0 ? 0 : 1));
        } else {
            // Bottles remain, so the old line keeps its id and both rack cells. The number of
            // lines grows by one only when the target had no line yet.
            QCOMPARE(lineValue(kPalmer2015, "QtéCnt").toInt(), oldAfter);
            QCOMPARE(cellsOnOld, 2);
            QCOMPARE(count(QStringLiteral("Solde")), lines + (targetBottles < 0 ? 1 : 0));
        }
        if (targetBottles < 0) {
            // A new line copies the old one's window, currency, storage and prices.
            QCOMPARE(lineValue(newLine, "Avant").toInt(), 203012);
            QCOMPARE(lineValue(newLine, "Apres").toInt(), 202503);
            QCOMPARE(lineValue(newLine, "Empl").toString().trimmed(), QStringLiteral("Cave"));
            QCOMPARE(lineValue(newLine, "PrixUn").toDouble(), 50.0);
            QCOMPARE(lineValue(newLine, "PrixUE").toDouble(), 50.0);
            QCOMPARE(lineValue(newLine, "QtéCnd").toInt(), 0);
            QCOMPARE(lineValue(newLine, "Cnd_Id").toInt(), 0);
            QCOMPARE(lineValue(newLine, "PrixUV").toDouble(), 0.0);
            QCOMPARE(lineValue(newLine, "MntOri").toDouble(), 0.0);
        }
    }

    // An exit gives its bottles back to its line and takes them from the line of the new
    // key, which must hold them.
    void movingAnExit_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<qint32>("target");
        QTest::addColumn<int>("targetBottles"); // -1: no line of the new key
        QTest::addColumn<bool>("refused");
        QTest::addColumn<int>("targetAfter");

        // The exit is of 2 bottles, so the line of the new key goes from 4 to 2.
        QTest::newRow("to a vintage whose line holds 4")
            << int(stock::RekeyVintage) << k2018 << 4 << false << 2;
        // One bottle cannot cover an exit of 2, so the change is refused. The test then compares
        // snapshots and returns, without reading the last column.
        QTest::newRow("to a vintage whose line holds 1")
            << int(stock::RekeyVintage) << k2018 << 1 << true << 1;
        // A vintage without a line counts as holding too little, so this is refused like a line
        // that is short.
        QTest::newRow("to a vintage without a line") << int(stock::RekeyVintage) << k2020 << -1 << true << -1;
        QTest::newRow("to a container whose line holds 7")
            << int(stock::RekeyContainer) << kMagnum << 7 << false << 5;
        // Unlike a vintage, a container without a line is accepted. No line is made for it: the -1
        // expected afterwards means there is still none.
        QTest::newRow("to a container without a line")
            << int(stock::RekeyContainer) << kMagnum << -1 << false << -1;
        // Holding exactly the 2 bottles is enough. The emptied line stays in the table with a
        // count of 0 and is not removed.
        QTest::newRow("to a colour whose line holds 2")
            << int(stock::RekeyColour) << kWhite << 2 << false << 0;
        QTest::newRow("to a colour whose line holds 1")
            << int(stock::RekeyColour) << kWhite << 1 << true << 1;
    }
    void movingAnExit()
    {
        QFETCH(int, code);
        QFETCH(qint32, target);
        QFETCH(int, targetBottles);
        QFETCH(bool, refused);
        QFETCH(int, targetAfter);
        const QString column = columnOf(code);
        // The cellar already has a Palmer 2018 line, so its count is set. Adding another would
        // leave two lines with the same key and make it unclear which one the change used.
        if (code == stock::RekeyVintage && target == k2018) {
            setBottles(kPalmer2018, targetBottles);
        } else if (targetBottles >= 0) {
            addPalmerLine(column, target, targetBottles);
        }
        const qint32 exit = addExit({kPalmer2015, 2, QStringLiteral("20240301"), 50.0, 0.0, kDrunk});
        // Taken after the line and the exit are in place, so a refused change must leave exactly
        // these rows.
        const QString before = snapshot();

        const stock::RekeyOutcome outcome = stock::SaveRekey(palmerDraft(code, exit, true, target));

        QCOMPARE(outcome.done(), !refused);
        if (refused) {
            // Both are needed: the reason shows which rule stopped the change, and the snapshot
            // shows that no table was touched before it did.
            QCOMPARE(outcome.refusal, stock::RekeyRefusal::NotEnough);
            QCOMPARE(snapshot(), before);
            return;
        }
        QCOMPARE(cell(QStringLiteral("SELECT %1 FROM Sortie WHERE MvS_Id = ?").arg(column), {exit}).toInt(),
                 target);
        // The old line held 5 and gets back the 2 bottles of the exit.
        QCOMPARE(lineValue(kPalmer2015, "QtéCnt").toInt(), 7);
        const qint32 targetLine = palmerLineWith(column, target);
        // A missing line is turned into -1, so that it cannot be mistaken for a line that holds 0
        // bottles.
        QCOMPARE(targetLine == 0 ? -1 : lineValue(targetLine, "QtéCnt").toInt(), targetAfter);
    }

    // The classification, tasting sheet, label picture, pairings and comment follow the
    // moved bottles.
    void wineRowsFollowAMovedEntry_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<qint32>("target");
        QTest::addColumn<QList<int>>("entries");
        QTest::addColumn<bool>("targetHasRows");
        QTest::addColumn<QString>("rows"); // old/new identity, after the change

        // No bottles are left under the old vintage, so each table shows 0 rows for it and its
        // former rows under the new one.
        QTest::newRow("the only entry to a vintage without rows")
            << int(stock::RekeyVintage) << k2020 << QList<int>{5} << false
            << QStringLiteral("ClaVin 0/1 Deg 0/1 Etiquet 0/1 CruMet 0/2 Cmnt 0/1");
        // The 3 bottles that stay still need their classification, so both identities have one
        // (1/1). The sheet, picture, pairings and comment leave the old identity even so.
        QTest::newRow("one of two entries to a vintage without rows")
            << int(stock::RekeyVintage) << k2020 << QList<int>{2, 3} << false
            << QStringLiteral("ClaVin 1/1 Deg 0/1 Etiquet 0/1 CruMet 0/2 Cmnt 0/1");
        // The target already has a classification and a picture. The old ones go without being
        // added to them: 0/1, not 0/2. The sheet, pairings and comment find nothing in their way
        // and move.
        QTest::newRow("the last entry to a colour with rows of its own")
            << int(stock::RekeyColour) << kWhite << QList<int>{5} << true
            << QStringLiteral("ClaVin 0/1 Deg 0/1 Etiquet 0/1 CruMet 0/2 Cmnt 0/1");
        // With bottles left on the old side and rows already on the new one, the classification
        // and picture stay where they are on both sides (1/1). The other three tables follow the
        // entry.
        QTest::newRow("one of two entries to a colour with rows of its own")
            << int(stock::RekeyColour) << kWhite << QList<int>{2, 3} << true
            << QStringLiteral("ClaVin 1/1 Deg 0/1 Etiquet 1/1 CruMet 0/2 Cmnt 0/1");
    }
    void wineRowsFollowAMovedEntry()
    {
        QFETCH(int, code);
        QFETCH(qint32, target);
        QFETCH(QList<int>, entries);
        QFETCH(bool, targetHasRows);
        QFETCH(QString, rows);
        addPalmerRows();
        const QString column = columnOf(code);
        if (targetHasRows) addRowsOf(column, target);
        QList<qint32> ids;
        int bottles = 0;
        for (const int n : entries) {
            ids << addEntry({kPalmer2015, n, QStringLiteral("20240101"), 50.0});
            bottles += n;
        }
        // The total decides between the cases: {5} empties the old identity, while {2, 3} leaves 3
        // bottles on it.
        setBottles(kPalmer2015, bottles);

        QVERIFY(stock::SaveRekey(palmerDraft(code, ids.first(), false, target)).done());

        QCOMPARE(wineRows(column, target), rows);
        // The counts above cannot tell which classification survived, so the class itself is
        // looked up: it must still be the one written by addRowsOf.
        if (targetHasRows) {
            // The new identity keeps its own classification.
            QCOMPARE(count(QStringLiteral("ClaVin"), QStringLiteral("%1 = ? AND Cla_Id = ?").arg(column),
                           {target, kDivers}),
                     1);
        }
    }

    // A region, appellation or wine takes its new parent in every table, for every owner.
    void movingABranch_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("where");  // the rows of the branch
        QTest::addColumn<QString>("column"); // the column rewritten
        QTest::addColumn<qint32>("target");

        // The condition names the id that is moved and the column holds its parent. The change
        // leaves the moved id alone, so the same condition finds the same rows before and after.
        QTest::newRow("a region to another country")
            << int(stock::RekeyCountry) << QStringLiteral("Ter_Id = 1") << QStringLiteral("Pay_Id")
            << kItalie;
        QTest::newRow("an appellation to another region")
            << int(stock::RekeyRegion) << QStringLiteral("App_Id = 1") << QStringLiteral("Ter_Id")
            << kToscane;
        QTest::newRow("a wine to another appellation")
            << int(stock::RekeyAppellation) << QStringLiteral("Cru_Id = 1") << QStringLiteral("App_Id")
            << kPauillac;
    }
    void movingABranch()
    {
        QFETCH(int, code);
        QFETCH(QString, where);
        QFETCH(QString, column);
        QFETCH(qint32, target);
        addPalmerRows();
        // The branch needs rows in Entree and Sortie too. The exit is put on a line of another
        // owner, because the change must not stop at the owner named in the draft.
        addEntry({kPalmer2015, 5, QStringLiteral("20240101"), 50.0});
        addExit({kDupontPalmer2020, 1, QStringLiteral("20240301"), 90.0, 0.0, kDrunk});
        const QStringList tables{
            QStringLiteral("ClaVin"), QStringLiteral("Cmnt"),   QStringLiteral("CruMet"),
            QStringLiteral("Deg"),    QStringLiteral("Entree"), QStringLiteral("Etiquet"),
            QStringLiteral("Sortie"), QStringLiteral("Solde"),  QStringLiteral("Cru")};
        // Counted before the change, as the number of rows that must carry the new parent
        // afterwards.
        QMap<QString, int> before;
        for (const QString &t : tables)
            before[t] = count(t, where);
        // Without a stock line in the branch the comparisons below could hold as 0 = 0 and prove
        // nothing.
        QVERIFY(before[QStringLiteral("Solde")] >= 1);
        const int otherRegion = count(QStringLiteral("Solde"), QStringLiteral("Ter_Id = 2"));

        // The movement is 0, since a branch moves as a whole and not through one entry or exit.
        QVERIFY(stock::SaveRekey(palmerDraft(code, 0, false, target)).done());

        for (const QString &t : tables) {
            // The two checks work together: as many rows as before have the new parent, and none
            // is left with another one.
            QCOMPARE(count(t, where + QStringLiteral(" AND %1 = ?").arg(column), {target}), before[t]);
            QCOMPARE(count(t, where + QStringLiteral(" AND %1 <> ?").arg(column), {target}), 0);
        }
        // Both owners' rows followed.
        QVERIFY(count(QStringLiteral("Solde"), where + QStringLiteral(" AND Cli_Id = 2")) >= 1);
        // Region 2 is where the appellation goes, so it gains exactly the lines of the branch. For
        // the other two changes its number of lines must not move.
        QCOMPARE(count(QStringLiteral("Solde"), QStringLiteral("Ter_Id = 2")),
                 otherRegion + (code == stock::RekeyRegion ? before[QStringLiteral("Solde")] : 0));
        // Terroir and App are not in the list of tables, so the parent written in the moved row
        // itself is checked here.
        if (code == stock::RekeyCountry)
            QCOMPARE(cell(QStringLiteral("SELECT Pay_Id FROM Terroir WHERE Ter_Id = 1")).toInt(), kItalie);
        if (code == stock::RekeyRegion)
            QCOMPARE(cell(QStringLiteral("SELECT Ter_Id FROM App WHERE App_Id = 1")).toInt(), kToscane);
        // A region carries its appellations along: both of those under region 1 must name the new
        // country, or they would disagree with their own region.
        if (code == stock::RekeyCountry)
            QCOMPARE(count(QStringLiteral("App"), QStringLiteral("Ter_Id = 1 AND Pay_Id = ?"), {kItalie}), 2);
    }

    // A stock line whose new key another line already has is merged into it.
    void aLineMeetingAnotherMerges()
    {
        // This line differs from Martin's Palmer red 2015 in the appellation alone. Moving the
        // wine to Pauillac gives the two lines the same key.
        QVariantMap pauillac{{QStringLiteral("Cli_Id"), kMartin},   {QStringLiteral("Pay_Id"), kFrance},
                             {QStringLiteral("Ter_Id"), kBordeaux}, {QStringLiteral("Cat_Id"), kRed},
                             {QStringLiteral("App_Id"), kPauillac}, {QStringLiteral("Cru_Id"), kPalmer},
                             {QStringLiteral("Mil_Id"), k2015},     {QStringLiteral("Cnt_Id"), kBottle},
                             {QStringLiteral("QtéCnt"), 2}};
        const qint32 met = addRow(QStringLiteral("Solde"), pauillac);
        const int lines = count(QStringLiteral("Solde"));

        QVERIFY(stock::SaveRekey(palmerDraft(stock::RekeyAppellation, 0, false, kPauillac)).done());

        QCOMPARE(count(QStringLiteral("Solde")), lines - 1);
        QCOMPARE(count(QStringLiteral("Solde"), QStringLiteral("Sol_Id = 1")), 0);
        QCOMPARE(lineValue(met, "QtéCnt").toInt(), 7);
        QCOMPARE(count(QStringLiteral("RDt"), QStringLiteral("Sol_Id = ?"), {met}), 2);
        // The other lines of the wine moved on their own.
        QCOMPARE(lineValue(kPalmer2018, "App_Id").toInt(), kPauillac);
        // No 2018 line was waiting under Pauillac, so this one keeps its own 4 bottles.
        QCOMPARE(lineValue(kPalmer2018, "QtéCnt").toInt(), 4);
    }

    // A database error rolls the whole change back and names the table being written.
    void aFailureLeavesEveryTableAsItWas_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<int>("code");
        QTest::addColumn<qint32>("target");
        QTest::addColumn<QString>("table");

        // The trigger stops any UPDATE that sets Pay_Id on Solde. In SQLite, ABORT undoes that one
        // statement and leaves the transaction open, so what was written to other tables before it
        // has to be rolled back by the save.
        QTest::newRow("the stock lines refuse the change")
            << QStringLiteral("CREATE TEMP TRIGGER refuse_lines BEFORE UPDATE OF Pay_Id ON Solde "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END")
            << int(stock::RekeyCountry) << kItalie << QStringLiteral("Solde");
        // A copy of wine 1 is put under appellation 2, the target, so that moving wine 1 there
        // makes two wines of one name and the write to Cru fails.
        QTest::newRow("the new appellation has a wine of that name")
            << QStringLiteral(
                   "INSERT INTO Cru (CruLib, CruLab, CruCom, Pay_Id, Ter_Id, App_Id, Tit_Id, Art_Id, "
                   "Eff_Chk, "
                   "CruMaj) SELECT CruLib, CruLab, CruCom, 1, 1, 2, Tit_Id, Art_Id, Eff_Chk, CruMaj FROM Cru "
                   "WHERE Cru_Id = 1")
            << int(stock::RekeyAppellation) << kPauillac << QStringLiteral("Cru");
    }
    void aFailureLeavesEveryTableAsItWas()
    {
        QFETCH(QString, setup);
        QFETCH(int, code);
        QFETCH(qint32, target);
        QFETCH(QString, table);
        addPalmerRows();
        db::exec(setup);
        // Taken after the setup, so the extra wine of the second case belongs to the expected
        // state.
        const QString before = snapshot();

        // The result is kept in a flag and checked later, because a failing QVERIFY returns at
        // once and would skip the DROP TRIGGER below.
        bool thrown = false;
        try {
            stock::SaveRekey(palmerDraft(code, 0, false, target));
        } catch (const db::DbError &) {
            thrown = true;
        }
        // The second case makes no trigger, hence IF EXISTS. The prefix temp names the schema that
        // CREATE TEMP TRIGGER puts it in.
        db::exec(QStringLiteral("DROP TRIGGER IF EXISTS temp.refuse_lines"));

        QVERIFY(thrown);
        // ErrTable is shared state outside the exception, so it must still name the table that
        // failed after the rollback has run.
        QCOMPARE(core::ErrTable, table);
        QCOMPARE(snapshot(), before);
    }

    // Changes of one value: the rows written.
    void changingOneValue_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("movement"); // "E" an entry, "S" an exit, "" none
        QTest::addColumn<qint32>("target");
        QTest::addColumn<QString>("typed");
        // Each check is split at the upright bar, so a query here cannot contain one, which also
        // rules out the SQL operator for joining texts.
        QTest::addColumn<QStringList>("checks"); // query | expected value

        QTest::newRow("title") << int(stock::RekeyTitle) << QString() << kNoTitle << QString()
                               << QStringList{QStringLiteral("SELECT Tit_Id FROM Cru WHERE Cru_Id = 1|1")};
        // The comma is read as a decimal point. With the rate of 6.55957 set in the test, 12.5 /
        // 6.55957 = 1.9056, stored as 1.91. The descending order puts the entry just added first,
        // and the stock line takes both prices as well.
        QTest::newRow("unit price of an entry, typed with a comma")
            << int(stock::RekeyUnitPrice) << QStringLiteral("E") << 0 << QStringLiteral("12,5")
            << QStringList{QStringLiteral("SELECT PrixUn FROM Entree ORDER BY MvE_Id DESC|12.5"),
                           QStringLiteral("SELECT PrixUE FROM Entree ORDER BY MvE_Id DESC|1.91"),
                           QStringLiteral("SELECT DevOri FROM Entree ORDER BY MvE_Id DESC|USD"),
                           QStringLiteral("SELECT PrixUn FROM Solde WHERE Sol_Id = 1|12.5"),
                           QStringLiteral("SELECT PrixUE FROM Solde WHERE Sol_Id = 1|1.91")};
        // The exit and the stock line take the price. The last query makes sure that no entry was
        // given it.
        QTest::newRow("unit price of an exit")
            << int(stock::RekeyUnitPrice) << QStringLiteral("S") << 0 << QStringLiteral("13")
            << QStringList{QStringLiteral("SELECT PrixUn FROM Sortie ORDER BY MvS_Id DESC|13"),
                           QStringLiteral("SELECT PrixUn FROM Solde WHERE Sol_Id = 1|13"),
                           QStringLiteral("SELECT count(*) FROM Entree WHERE PrixUn = 13|0")};
        // The stock line keeps the higher price: 20 is written to the exit, but the line stays at
        // 60. In the next case 70 is above 60, so the line rises with the exit.
        QTest::newRow("second price below the line's")
            << int(stock::RekeySalePrice) << QStringLiteral("S") << 0 << QStringLiteral("20")
            << QStringList{QStringLiteral("SELECT PrixUV FROM Sortie ORDER BY MvS_Id DESC|20"),
                           QStringLiteral("SELECT PrixUV FROM Solde WHERE Sol_Id = 1|60")};
        QTest::newRow("second price above the line's")
            << int(stock::RekeySalePrice) << QStringLiteral("S") << 0 << QStringLiteral("70")
            << QStringList{QStringLiteral("SELECT PrixUV FROM Sortie ORDER BY MvS_Id DESC|70"),
                           QStringLiteral("SELECT PrixUV FROM Solde WHERE Sol_Id = 1|70")};
        QTest::newRow("supplier of an entry")
            << int(stock::RekeySupplier) << QStringLiteral("E") << kVinsEtCo << QString()
            << QStringList{QStringLiteral("SELECT Fou_Id FROM Entree ORDER BY MvE_Id DESC|2")};
        // The second query reads the other vintage, whose classification the test adds itself. It
        // would change too if the vintage were missing from the condition of the update.
        QTest::newRow("classification")
            << int(stock::RekeyClass) << QString() << kDivers << QString()
            << QStringList{QStringLiteral("SELECT Cla_Id FROM ClaVin WHERE Cru_Id = 1 AND Mil_Id = 1|2"),
                           QStringLiteral("SELECT Cla_Id FROM ClaVin WHERE Cru_Id = 1 AND Mil_Id = 2|1")};
        QTest::newRow("storage, blanks around")
            << int(stock::RekeyStorage) << QString() << 0 << QStringLiteral("  Cellier du fond  ")
            << QStringList{QStringLiteral("SELECT Empl FROM Solde WHERE Sol_Id = 1|Cellier du fond")};
    }
    void changingOneValue()
    {
        QFETCH(int, code);
        QFETCH(QString, movement);
        QFETCH(qint32, target);
        QFETCH(QString, typed);
        QFETCH(QStringList, checks);
        // The currency and its rate must be in place before the save, which works out the
        // converted price from them.
        ownerCurrency(QStringLiteral("USD"), 6.55957);
        // Another vintage's classification must keep its own.
        addRow(QStringLiteral("ClaVin"), {{QStringLiteral("Pay_Id"), kFrance},
                                          {QStringLiteral("Ter_Id"), kBordeaux},
                                          {QStringLiteral("Cat_Id"), kRed},
                                          {QStringLiteral("App_Id"), kMargaux},
                                          {QStringLiteral("Cru_Id"), kPalmer},
                                          {QStringLiteral("Mil_Id"), k2018},
                                          {QStringLiteral("Cla_Id"), kGrandCruClasse}});
        qint32 id = 0;
        if (movement == QLatin1String("E")) id = addEntry({kPalmer2015, 2, QStringLiteral("20240101"), 50.0});
        if (movement == QLatin1String("S"))
            id = addExit({kPalmer2015, 2, QStringLiteral("20240301"), 50.0, 25.0});
        // With no movement named, the id stays 0 and exit is false, which is how the title,
        // classification and storage changes are called.
        stock::RekeyDraft d = palmerDraft(code, id, movement == QLatin1String("S"), target);
        d.typed = typed;

        QVERIFY(stock::SaveRekey(d).done());

        for (const QString &check : checks) {
            const QStringList parts = check.split(u'|');
            // The value read is trimmed before the comparison, so blanks around a stored text do
            // not count.
            QCOMPARE(cell(parts[0]).toString().trimmed(), parts[1]);
        }
    }

    // A change that cannot apply writes nothing and says why.
    void refusals_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("movement");
        QTest::addColumn<QString>("draft"); // what differs from Palmer red 2015 in bottles
        QTest::addColumn<int>("refusal");

        // The first two cases are mirror images: a supplier belongs to an entry and a second price
        // to an exit, so the wrong kind of movement is refused.
        QTest::newRow("supplier of an exit") << int(stock::RekeySupplier) << QStringLiteral("S") << QString()
                                             << int(stock::RekeyRefusal::NotAnEntry);
        QTest::newRow("second price of an entry") << int(stock::RekeySalePrice) << QStringLiteral("E")
                                                  << QString() << int(stock::RekeyRefusal::NotAnExit);
        QTest::newRow("unit price without a movement")
            << int(stock::RekeyUnitPrice) << QString() << QString() << int(stock::RekeyRefusal::NoMovement);
        QTest::newRow("colour without a movement")
            << int(stock::RekeyColour) << QString() << QString() << int(stock::RekeyRefusal::NoMovement);
        // The cellar gives a classification to Palmer 2015 but none to 2018, so there is no row to
        // change, and none may be added.
        QTest::newRow("classification of a wine without one")
            << int(stock::RekeyClass) << QString() << QStringLiteral("vintage 2018")
            << int(stock::RekeyRefusal::NoClassification);
        QTest::newRow("title without a wine")
            << int(stock::RekeyTitle) << QString() << QStringLiteral("no wine")
            << int(stock::RekeyRefusal::NoWine);
        // The draft names a vintage for which Martin has no line, so there is no row to hold the
        // storage text.
        QTest::newRow("storage of a line that is not there")
            << int(stock::RekeyStorage) << QString() << QStringLiteral("vintage 2020")
            << int(stock::RekeyRefusal::MissingRow);
        // E9 adds an entry of 9 bottles while the line holds fewer. Moving it would take the line
        // below zero.
        QTest::newRow("an entry of more bottles than its line holds")
            << int(stock::RekeyVintage) << QStringLiteral("E9") << QString()
            << int(stock::RekeyRefusal::NotEnough);
    }
    void refusals()
    {
        QFETCH(int, code);
        QFETCH(QString, movement);
        QFETCH(QString, draft);
        QFETCH(int, refusal);
        qint32 id = 0;
        // Both E and E9 add an entry; only the number of bottles differs, 2 against 9.
        if (movement.startsWith(u'E'))
            id = addEntry(
                {kPalmer2015, movement == QLatin1String("E9") ? 9 : 2, QStringLiteral("20240101"), 50.0});
        if (movement == QLatin1String("S"))
            id = addExit({kPalmer2015, 2, QStringLiteral("20240301"), 50.0, 25.0});
        // k2020 is a vintage without a line, so the E9 case meets no bottles at its target. The
        // other codes take the id 2.
        stock::RekeyDraft d =
            palmerDraft(code, id, movement == QLatin1String("S"), code == stock::RekeyVintage ? k2020 : 2);
        // A valid number is typed in every case, so that a price change is refused for its
        // movement and not for its text.
        d.typed = QStringLiteral("12");
        // The identity is altered after the movement is added, so the draft alone points elsewhere
        // and the tables stay as they were.
        if (draft == QLatin1String("vintage 2018")) d.Mil_Id = k2018;
        if (draft == QLatin1String("vintage 2020")) d.Mil_Id = k2020;
        if (draft == QLatin1String("no wine")) d.Cru_Id = 0;
        const QString before = snapshot();

        const stock::RekeyOutcome outcome = stock::SaveRekey(d);

        QCOMPARE(int(outcome.refusal), refusal);
        // A refusal must come before the first write or undo it; a row changed in any table of the
        // snapshot would show here.
        QCOMPARE(snapshot(), before);
    }
};
MIRL_TEST_CLASS(TestRekeySave)

#include "rekey_save_test.moc"
