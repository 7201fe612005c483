/*
 * Carries out one re-keying change and its effects on the stock in a single transaction. SaveRekey
 * chooses the path by code: a branch change rewrites a parent id across tables and merges stock
 * lines, a movement change shifts bottles between two lines, and a value change updates one
 * property. A step refuses by throwing Refused, which SaveRekey turns into the returned outcome.
 * Sql assembles the longer statements, with values in the order of the marks. core::ErrTable is
 * shared state that names the table at work, so it is set before the writes.
 */
#include "data/stock/rekey_save.h"

#include "data/core/error.h"
#include "data/core/errors.h"
#include "data/core/text_helpers.h"
#include "data/db/connection.h"
#include "data/db/stamp.h"
#include "data/db/stock_records.h"
#include "data/db/table_state.h"
#include "data/db/transaction.h"
#include "data/db/typed_query.h"
#include "data/stock/exit_prices.h"

#include <array>
#include <limits>
#include <optional>

namespace stock {

namespace {

// The six ids that name a wine, in the order the tables carry them.
const std::array<QString, 6> kIdentity = {QStringLiteral("Pay_Id"), QStringLiteral("Ter_Id"),
                                          QStringLiteral("Cat_Id"), QStringLiteral("App_Id"),
                                          QStringLiteral("Cru_Id"), QStringLiteral("Mil_Id")};

// Width, in characters, to which the storage text is cut before it is stored in Empl.
constexpr int kStorageWidth = 64;

// A refusal unwinds the change; the transaction left behind rolls it back.
struct Refused
{
    RekeyOutcome outcome;
};

// Never returns, so callers may use an optional or a row list right after the check that calls it.
[[noreturn]] void refuse(RekeyRefusal why, const QString &table = {})
{
    throw Refused{{why, table}};
}

// A statement built piece by piece with its bound values in the order of its marks.
struct Sql
{
    QString text;
    QVariantList params;
    // Text and values are appended in one call, which keeps marks and values in step. Returning
    // the object allows chained calls; a piece without marks simply passes no values.
    Sql &operator()(const QString &piece, const QVariantList &values = {})
    {
        text += piece;
        params += values;
        return *this;
    }
    // Gives the number of rows changed, which callers compare with 0 to detect a missing row.
    int exec() const { return db::exec(text, params); }
};

// Owner, wine identity and container of a stock line, an entry or an exit.
struct StockKey
{
    qint32 owner = 0;
    std::array<qint32, 6> wine{};
    qint32 container = 0;
};

// The wine array follows kIdentity: country 0, region 1, colour 2, appellation 3, wine 4, vintage
// 5. movedKey relies on these positions.
StockKey selectionKey(const RekeyDraft &d)
{
    return {d.Cli_Id, {d.Pay_Id, d.Ter_Id, d.Cat_Id, d.App_Id, d.Cru_Id, d.Mil_Id}, d.Cnt_Id};
}

// "a.Pay_Id = ? AND ... a.Mil_Id = ?" with the identity's ids.
void identityIs(Sql &s, const QString &alias, const std::array<qint32, 6> &wine)
{
    for (std::size_t i = 0; i < kIdentity.size(); ++i)
        s((i ? QStringLiteral(" AND ") : QString()) + alias + kIdentity[i] + QStringLiteral(" = ?"),
          {wine[i]});
}

// Binds eight values: the owner, the six ids, then the container. The alias must include its dot,
// or be empty for a statement on one table.
void stockKeyIs(Sql &s, const QString &alias, const StockKey &k)
{
    s(alias + QStringLiteral("Cli_Id = ? AND "), {k.owner});
    identityIs(s, alias, k.wine);
    s(QStringLiteral(" AND ") + alias + QStringLiteral("Cnt_Id = ?"), {k.container});
}

struct Line
{
    qint32 id = 0;
    qint32 count = 0;
    double salePrice = 0;
};

// The stock line of the whole key (the first one, should the packaging tell two apart).
std::optional<Line> findLine(const StockKey &k)
{
    Sql s;
    s(QStringLiteral("SELECT Sol_Id, \"QtéCnt\", PrixUV FROM Solde WHERE "));
    stockKeyIs(s, {}, k);
    s(QStringLiteral(" ORDER BY Sol_Id LIMIT 1"));
    const auto rows = db::queryRows<Line>(s.text, s.params, [](const QSqlQuery &q, Line &l) {
        l.id = q.value(0).toInt();
        l.count = q.value(1).toInt();
        l.salePrice = q.value(2).toDouble();
    });
    if (rows.isEmpty()) return std::nullopt;
    return rows.first();
}

// Counts are added in 64 bits and narrowed here, so a sum such as 2147483640 + 12 raises the
// overflow error instead of wrapping to a negative number.
qint32 checkedCount(qint64 count)
{
    if (count > std::numeric_limits<qint32>::max() || count < std::numeric_limits<qint32>::min())
        throw core::Error(core::errnum::Overflow, QStringLiteral("Overflow"));
    return qint32(count);
}

void setCount(qint32 line, qint64 count, const QString &stamp)
{
    db::exec(QStringLiteral("UPDATE Solde SET \"QtéCnt\" = ?, SolMaj = ? WHERE Sol_Id = ?"),
             {checkedCount(count), stamp, line});
}

// ------------------------------------------------------------------ region, appellation, wine

// The rows of a branch: its parents' ids as the selection gives them; the column that
// takes the new parent.
struct Branch
{
    QStringList columns;
    QVariantList values;
    QString rewritten;
};

// Describes which rows move and which column changes. For a country change, a region gets a new
// country: rows match on Pay_Id and Ter_Id, and Pay_Id is rewritten. For a region change, an
// appellation gets a new region: App_Id joins the match and Ter_Id is rewritten. For an
// appellation change, a wine gets a new appellation: Cru_Id joins too and App_Id is rewritten.
Branch branchOf(const RekeyDraft &d)
{
    Branch b;
    b.columns = {QStringLiteral("Pay_Id"), QStringLiteral("Ter_Id")};
    b.values = {d.Pay_Id, d.Ter_Id};
    b.rewritten = QStringLiteral("Pay_Id");
    // The comparison counts on the country's code being lower than those of the region and the
    // appellation.
    if (d.code >= RekeyRegion) {
        b.columns << QStringLiteral("App_Id");
        b.values << d.App_Id;
        b.rewritten = QStringLiteral("Ter_Id");
    }
    if (d.code == RekeyAppellation) {
        b.columns << QStringLiteral("Cru_Id");
        b.values << d.Cru_Id;
        b.rewritten = QStringLiteral("App_Id");
    }
    return b;
}

void branchIs(Sql &s, const QString &alias, const Branch &b)
{
    for (int i = 0; i < b.columns.size(); ++i)
        s((i ? QStringLiteral(" AND ") : QString()) + alias + b.columns[i] + QStringLiteral(" = ?"),
          {b.values[i]});
}

// Stock line `t` has the key that line `o` takes: same owner, container and wine, the
// rewritten column holding the new parent.
void takesKeyOf(Sql &s, const QString &t, const QString &o, const Branch &b, qint32 target)
{
    s(t + QStringLiteral("Cli_Id = ") + o + QStringLiteral("Cli_Id AND ") + t + QStringLiteral("Cnt_Id = ") +
      o + QStringLiteral("Cnt_Id"));
    // Unchanged ids are compared column to column between the two lines; just the rewritten one is
    // compared with a bound value. Each use of this condition therefore adds exactly one value,
    // the target.
    for (const QString &c : kIdentity) {
        if (c == b.rewritten)
            s(QStringLiteral(" AND ") + t + c + QStringLiteral(" = ?"), {target});
        else
            s(QStringLiteral(" AND ") + t + c + QStringLiteral(" = ") + o + c);
    }
}

// The WHERE clause tests the old value of the column that SET replaces, so a rewritten row no
// longer belongs to the branch. Returns the number of rows changed.
int rewriteBranch(const QString &table, const QString &stampColumn, const Branch &b, qint32 target,
                  const QString &stamp)
{
    Sql s;
    s(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE ").arg(table, b.rewritten, stampColumn),
      {target, stamp});
    branchIs(s, {}, b);
    return s.exec();
}

// The stock lines of the branch, of every owner. A line whose new key another line
// already has is merged into that one: its bottles added, its rack cells moved, the line
// deleted; the others take the new parent.
void rekeyBranchLines(const Branch &b, qint32 target, const QString &stamp)
{
    const QString o = QStringLiteral("o."), t = QStringLiteral("t.");
    // Selects the lines that must be merged, those whose new key is already taken. The cell move
    // and the deletion share it, so both act on the same lines.
    const auto oldWithTarget = [&](Sql &s) {
        branchIs(s, o, b);
        s(QStringLiteral(" AND EXISTS (SELECT 1 FROM Solde AS t WHERE "));
        takesKeyOf(s, t, o, b, target);
        s(QStringLiteral(")"));
    };
    core::ErrTable = QStringLiteral("Solde");
    // The surviving line of a key is its first one.
    Sql sum;
    // The subquery adds up all old lines that end on this key. If the surviving line holds 5
    // bottles and two old lines, differing in packaging, hold 3 and 4, it ends with 12. This must
    // run while the old lines still exist and still carry their old parent.
    sum(QStringLiteral(
        "UPDATE Solde SET \"QtéCnt\" = \"QtéCnt\" + (SELECT SUM(o.\"QtéCnt\") FROM Solde AS o WHERE "));
    branchIs(sum, o, b);
    sum(QStringLiteral(" AND "));
    takesKeyOf(sum, QStringLiteral("Solde."), o, b, target);
    // Takes the lowest matching Sol_Id for each old line. Several old lines may name the same
    // survivor; IN still updates it once, so nothing is added twice.
    sum(QStringLiteral(
            "), SolMaj = ? WHERE Sol_Id IN (SELECT MIN(t.Sol_Id) FROM Solde AS o JOIN Solde AS t ON "),
        {stamp});
    takesKeyOf(sum, t, o, b, target);
    sum(QStringLiteral(" WHERE "));
    branchIs(sum, o, b);
    sum(QStringLiteral(" GROUP BY o.Sol_Id)"));
    sum.exec();
    // SQLite adds in 64 bits, so an excessive total is stored intact and can be detected
    // afterwards. The exception then leaves the transaction uncommitted.
    if (db::scalar(QStringLiteral("SELECT COUNT(*) FROM Solde WHERE \"QtéCnt\" > 2147483647")).toInt() > 0)
        throw core::Error(core::errnum::Overflow, QStringLiteral("Overflow"));

    core::ErrTable = QStringLiteral("RDt");
    Sql cells;
    // Redirects the rack cells to the surviving line, chosen by the same MIN as for the bottles.
    // It has to precede the deletion, because the new line is found by joining through the old
    // one.
    cells(
        QStringLiteral(
            "UPDATE RDt SET RDtMaj = ?, Sol_Id = (SELECT MIN(t.Sol_Id) FROM Solde AS o JOIN Solde AS t ON "),
        {stamp});
    takesKeyOf(cells, t, o, b, target);
    cells(QStringLiteral(
        " WHERE o.Sol_Id = RDt.Sol_Id) WHERE Sol_Id IN (SELECT o.Sol_Id FROM Solde AS o WHERE "));
    oldWithTarget(cells);
    cells(QStringLiteral(")"));
    cells.exec();

    core::ErrTable = QStringLiteral("Solde");
    Sql merged;
    merged(QStringLiteral("DELETE FROM Solde WHERE Sol_Id IN (SELECT o.Sol_Id FROM Solde AS o WHERE "));
    oldWithTarget(merged);
    merged(QStringLiteral(")"));
    merged.exec();
    // After the deletion, the lines left in the branch have no counterpart under the new parent,
    // so rewriting them cannot duplicate a key that was already there.
    rewriteBranch(QStringLiteral("Solde"), QStringLiteral("SolMaj"), b, target, stamp);
}

void rekeyBranch(const RekeyDraft &d, const QString &stamp)
{
    const Branch b = branchOf(d);
    // The region's own row moves first. The old country is part of the condition, so a region no
    // longer under that country changes no row and the whole change is refused.
    if (d.code == RekeyCountry) {
        core::ErrTable = QStringLiteral("Terroir");
        if (db::exec(
                QStringLiteral("UPDATE Terroir SET Pay_Id = ?, TerMaj = ? WHERE Ter_Id = ? AND Pay_Id = ?"),
                {d.target, stamp, d.Ter_Id, d.Pay_Id}) == 0)
            refuse(RekeyRefusal::MissingRow, core::ErrTable);
    }
    if (d.code == RekeyCountry || d.code == RekeyRegion) {
        core::ErrTable = QStringLiteral("Appellation");
        // The appellation's row is matched by its own id alone when it changes region. For a
        // country change the full branch is kept, and finding no appellation is accepted, as a
        // region may have none.
        Branch apps = b;
        if (d.code == RekeyRegion) {
            apps.columns = QStringList{QStringLiteral("App_Id")};
            apps.values = {d.App_Id};
        }
        const int n = rewriteBranch(QStringLiteral("App"), QStringLiteral("AppMaj"), apps, d.target, stamp);
        if (d.code == RekeyRegion && n == 0) refuse(RekeyRefusal::MissingRow, core::ErrTable);
    }
    struct Table
    {
        const char *name, *stamp, *context;
    };
    // The third text is the name reported through ErrTable, which can differ from the SQL table
    // name, as "Degustation" does for Deg. Solde is absent because its lines may need merging.
    static const Table kTables[] = {{"ClaVin", "CVnMaj", "ClaVin"},     {"Cmnt", "ComMaj", "Cmnt"},
                                    {"Cru", "CruMaj", "Cru"},           {"CruMet", "CMtMaj", "CruMet"},
                                    {"Deg", "DegMaj", "Degustation"},   {"Entree", "MvEMaj", "Entree"},
                                    {"Etiquet", "EtiMaj", "Etiquette"}, {"Sortie", "MvSMaj", "Sortie"}};
    for (const Table &t : kTables) {
        core::ErrTable = QString::fromUtf8(t.context);
        const int n =
            rewriteBranch(QString::fromLatin1(t.name), QString::fromLatin1(t.stamp), b, d.target, stamp);
        // A wine changing appellation must have its Cru row; the other tables may hold nothing for
        // it, so their zero counts are accepted.
        if (d.code == RekeyAppellation && qstrcmp(t.name, "Cru") == 0 && n == 0)
            refuse(RekeyRefusal::MissingRow, core::ErrTable);
    }
    rekeyBranchLines(b, d.target, stamp);
}

// ------------------------------------------------------------------ one movement

struct Movement
{
    StockKey key;
    qint32 count = 0;
};

QString movementTable(bool exit)
{
    return exit ? QStringLiteral("Sortie") : QStringLiteral("Entree");
}

QString movementId(bool exit)
{
    return exit ? QStringLiteral("MvS_Id") : QStringLiteral("MvE_Id");
}

QString movementStamp(bool exit)
{
    return exit ? QStringLiteral("MvSMaj") : QStringLiteral("MvEMaj");
}

// The key comes from the stored movement, not from the selection in the draft, so the stock
// adjustments start from the line the movement really belongs to. A movement id of 0 means none
// was chosen and is refused before any query.
Movement readMovement(const RekeyDraft &d)
{
    if (d.movement == 0) refuse(RekeyRefusal::NoMovement);
    const auto rows = db::queryRows<Movement>(
        QStringLiteral(
            "SELECT Cli_Id, Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, Cnt_Id, \"QtéCnt\" FROM %1 "
            "WHERE %2 = ?")
            .arg(movementTable(d.exit), movementId(d.exit)),
        {d.movement}, [](const QSqlQuery &q, Movement &m) {
            m.key.owner = q.value(0).toInt();
            for (int i = 0; i < 6; ++i)
                m.key.wine[std::size_t(i)] = q.value(1 + i).toInt();
            m.key.container = q.value(7).toInt();
            m.count = q.value(8).toInt();
        });
    if (rows.isEmpty()) refuse(RekeyRefusal::MissingRow, movementTable(d.exit));
    return rows.first();
}

// The column a movement change rewrites, and where it sits in the stock key.
QString movedColumn(int code)
{
    // Must agree with movedKey: this names the column in the tables, the other changes the same id
    // in memory. The default covers the vintage in both.
    switch (code) {
    case RekeyWine:
        return QStringLiteral("Cru_Id");
    case RekeyContainer:
        return QStringLiteral("Cnt_Id");
    case RekeyColour:
        return QStringLiteral("Cat_Id");
    default:
        return QStringLiteral("Mil_Id");
    }
}

StockKey movedKey(StockKey k, int code, qint32 target)
{
    switch (code) {
    case RekeyWine:
        k.wine[4] = target;
        break;
    case RekeyContainer:
        k.container = target;
        break;
    case RekeyColour:
        k.wine[2] = target;
        break;
    default:
        k.wine[5] = target;
        break;
    }
    return k;
}

void rewriteMovement(const RekeyDraft &d, const QString &stamp)
{
    core::ErrTable = d.exit ? QStringLiteral("Sortie") : QStringLiteral("Entrée");
    db::exec(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE %4 = ?")
                 .arg(movementTable(d.exit), movedColumn(d.code), movementStamp(d.exit), movementId(d.exit)),
             {d.target, stamp, d.movement});
}

// Looks for entries with the full key, of the same owner. moveEntry calls it after rewriting the
// movement, so the moved entry is no longer counted.
bool anyEntryOf(const StockKey &k)
{
    Sql s;
    s(QStringLiteral("SELECT 1 FROM Entree WHERE "));
    stockKeyIs(s, {}, k);
    s(QStringLiteral(" LIMIT 1"));
    return db::scalar(s.text, s.params).isValid();
}

// An entry takes its bottles from its stock line to the line of the new key (made when
// there is none); the last entry of a line takes the whole line, rack cells included.
void moveEntry(const RekeyDraft &d, const Movement &m, const StockKey &newKey, const QString &stamp)
{
    core::ErrTable = QStringLiteral("Solde");
    const std::optional<Line> old = findLine(m.key);
    if (!old) refuse(RekeyRefusal::MissingRow, core::ErrTable);
    // Bottles of this entry may have left already. An entry of 6 cannot move from a line holding
    // 4, as the line would go below zero.
    if (m.count > old->count) refuse(RekeyRefusal::NotEnough);
    rewriteMovement(d, stamp);

    core::ErrTable = QStringLiteral("Solde");
    // With 10 bottles on the line and an entry of 6, another remaining entry means 6 move and 4
    // stay. If no entry remains, all 10 move, since nothing would account for the rest.
    const bool wholeLine = !anyEntryOf(m.key);
    const qint32 moved = wholeLine ? old->count : m.count;
    if (!wholeLine) setCount(old->id, qint64(old->count) - moved, stamp);
    // Looked up after the old line has been reduced, so the count read here is the current one
    // even if both keys name the same line.
    std::optional<Line> target = findLine(newKey);
    if (target) {
        setCount(target->id, qint64(target->count) + moved, stamp);
    } else {
        Sql add;
        // The new line copies its unit prices, dates of use, storage text and currency from the
        // old line, so the old line must still exist. Packaging, second price and MntOri start at
        // 0.
        add(QStringLiteral(
                "INSERT INTO Solde (Cli_Id, Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, Cnt_Id, "
                "Cnd_Id, \"QtéCnd\", \"QtéCnt\", PrixUn, PrixUE, PrixUV, Avant, Apres, Empl, DevOri, "
                "MntOri, SolMaj) SELECT ?, ?, ?, ?, ?, ?, ?, ?, 0, 0, ?, PrixUn, PrixUE, 0, Avant, "
                "Apres, Empl, DevOri, 0, ? FROM Solde WHERE Sol_Id = ?"),
            {newKey.owner, newKey.wine[0], newKey.wine[1], newKey.wine[2], newKey.wine[3], newKey.wine[4],
             newKey.wine[5], newKey.container, moved, stamp, old->id});
        add.exec();
        // Read directly after the insert, before another insert can change the connection's last
        // row id.
        target = Line{db::scalar(QStringLiteral("SELECT last_insert_rowid()")).toInt(), moved};
    }
    // The cells change owner before their old line is deleted. In a partial move they stay with
    // the old line, as nothing here tells which cells hold the moved bottles.
    if (wholeLine) {
        core::ErrTable = QStringLiteral("RDt");
        db::exec(QStringLiteral("UPDATE RDt SET Sol_Id = ?, RDtMaj = ? WHERE Sol_Id = ?"),
                 {target->id, stamp, old->id});
        core::ErrTable = QStringLiteral("Solde");
        db::exec(QStringLiteral("DELETE FROM Solde WHERE Sol_Id = ?"), {old->id});
    }
}

// An exit gives its bottles back to its stock line and takes them from the line of the
// new key, which must hold them; a new vintage must have its line.
void moveExit(const RekeyDraft &d, const Movement &m, const StockKey &newKey, const QString &stamp)
{
    core::ErrTable = QStringLiteral("Solde");
    const std::optional<Line> old = findLine(m.key);
    if (!old) refuse(RekeyRefusal::MissingRow, core::ErrTable);
    const std::optional<Line> target = findLine(newKey);
    // If a target line exists, it must hold at least the bottles of the exit. If none exists, a
    // vintage change is refused, while a change of wine, container or colour goes on without a
    // deduction.
    if (target ? target->count < m.count : d.code == RekeyVintage) refuse(RekeyRefusal::NotEnough);
    setCount(old->id, qint64(old->count) + m.count, stamp);
    if (target) setCount(target->id, qint64(target->count) - m.count, stamp);
    rewriteMovement(d, stamp);
}

// The wine-level rows of the old identity follow the moved bottles: a row moves when the
// new identity has none of its own, and is dropped when it has one and the old stock line
// is gone; a classification is copied rather than moved while the old line remains.
void moveWineRows(const RekeyDraft &d, const Movement &m, const StockKey &newKey, const QString &stamp)
{
    const QString column = movedColumn(d.code);
    // True when the old identity has no stock line left for this owner. For a wine or colour
    // change, the line must also be in the movement's container; for a vintage change, any
    // container counts. After an exit it stays false, because moveExit keeps the old line.
    bool gone = false;
    {
        Sql s;
        s(QStringLiteral("SELECT 1 FROM Solde WHERE Cli_Id = ? AND "), {m.key.owner});
        identityIs(s, {}, m.key.wine);
        if (d.code != RekeyVintage) s(QStringLiteral(" AND Cnt_Id = ?"), {m.key.container});
        s(QStringLiteral(" LIMIT 1"));
        gone = !db::scalar(s.text, s.params).isValid();
    }

    core::ErrTable = QStringLiteral("ClaVin");
    Sql has;
    has(QStringLiteral("SELECT 1 FROM ClaVin WHERE "));
    identityIs(has, {}, newKey.wine);
    has(QStringLiteral(" LIMIT 1"));
    const bool newHas = db::scalar(has.text, has.params).isValid();
    // A new identity that already has a classification keeps it. Otherwise the old rows are
    // renamed if the old line is gone, or copied with the same Cla_Id if it remains, so that both
    // wines are classified.
    if (!newHas) {
        Sql s;
        if (gone) {
            s(QStringLiteral("UPDATE ClaVin SET %1 = ?, CVnMaj = ? WHERE ").arg(column), {d.target, stamp});
        } else {
            s(QStringLiteral(
                  "INSERT INTO ClaVin (Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, Cla_Id, CVnMaj) "
                  "SELECT ?, ?, ?, ?, ?, ?, Cla_Id, ? FROM ClaVin WHERE "),
              {newKey.wine[0], newKey.wine[1], newKey.wine[2], newKey.wine[3], newKey.wine[4], newKey.wine[5],
               stamp});
        }
        identityIs(s, {}, m.key.wine);
        s.exec();
    } else if (gone) {
        Sql s;
        s(QStringLiteral("DELETE FROM ClaVin WHERE "));
        identityIs(s, {}, m.key.wine);
        s.exec();
    }

    // Tables keyed by the identity, with the columns besides it that tell two rows apart.
    struct Table
    {
        const char *name, *stamp, *context;
        QStringList others;
        bool ownerOnly;
    };
    // The listed columns decide what counts as the same row: a tasting in Deg conflicts only with
    // one of the same owner, whereas a single label in Etiquet blocks the move for that identity.
    // The final flag limits the change to the movement's owner; rows of the other tables move
    // whoever owns them.
    const Table tables[] = {
        {"Deg", "DegMaj", "Dégustation", {QStringLiteral("Cli_Id")}, true},
        {"Etiquet", "EtiMaj", "Etiquette", {}, false},
        {"CruMet",
         "CMtMaj",
         "CruMet",
         {QStringLiteral("Met_Id"), QStringLiteral("TMt_Id"), QStringLiteral("Cli_Id")},
         false},
        {"Cmnt", "ComMaj", "Cmnt", {}, false},
    };
    for (const Table &t : tables) {
        const QString name = QString::fromLatin1(t.name);
        core::ErrTable = QString::fromUtf8(t.context);
        const auto oldRows = [&](Sql &s) {
            identityIs(s, {}, m.key.wine);
            if (t.ownerOnly) s(QStringLiteral(" AND Cli_Id = ?"), {m.key.owner});
        };
        Sql move;
        // Setting one column is enough, since the old and new identities differ in just that id.
        // The inner alias t stands for rows of the new identity, while the bare table name refers
        // to the row being updated.
        move(QStringLiteral("UPDATE %1 SET %2 = ?, %3 = ? WHERE ")
                 .arg(name, column, QString::fromLatin1(t.stamp)),
             {d.target, stamp});
        oldRows(move);
        move(QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 AS t WHERE ").arg(name));
        identityIs(move, QStringLiteral("t."), newKey.wine);
        for (const QString &c : t.others)
            move(QStringLiteral(" AND t.%1 = %2.%1").arg(c, name));
        move(QStringLiteral(")"));
        move.exec();
        // Runs after the move, so what remains under the old identity are the rows whose place was
        // taken. Deleting first would lose rows that could have moved.
        if (gone) {
            Sql drop;
            drop(QStringLiteral("DELETE FROM %1 WHERE ").arg(name));
            oldRows(drop);
            drop.exec();
        }
    }
}

void rekeyMovement(const RekeyDraft &d, const QString &stamp)
{
    const Movement m = readMovement(d);
    const StockKey newKey = movedKey(m.key, d.code, d.target);
    if (d.exit)
        moveExit(d, m, newKey, stamp);
    else
        moveEntry(d, m, newKey, stamp);
    // The container is not one of the six identity ids, so changing it leaves the wine-level rows
    // valid. This step follows the stock change because it checks whether the old line still
    // exists.
    if (d.code != RekeyContainer) moveWineRows(d, m, newKey, stamp);
}

// ------------------------------------------------------------------ one value

void rekeyUnitPrice(const RekeyDraft &d, const QString &stamp)
{
    const Movement m = readMovement(d);
    core::ErrTable = QStringLiteral("Devise");
    // Finds the owner's currency through Client.Monnaie, giving the code and rate that DevConvert
    // needs along with the typed price.
    const auto currencies = db::queryRows<db::DeviseRow>(
        QStringLiteral("SELECT d.DevCod, d.Taux FROM Devise AS d JOIN Client AS c ON c.Monnaie = d.Dev_Id "
                       "WHERE c.Cli_Id = ?"),
        {d.Cli_Id}, [](const QSqlQuery &q, db::DeviseRow &r) {
            r.DevCod = q.value(0).toString();
            r.Taux = q.value(1).toDouble();
        });
    if (currencies.isEmpty()) refuse(RekeyRefusal::MissingRow, core::ErrTable);
    db::MvtRow priced;
    priced.PrixUn = TypedPrice(d.typed);
    core::DevConvert(priced, currencies.first());
    core::ErrTable = movementTable(d.exit);
    db::exec(QStringLiteral("UPDATE %1 SET PrixUn = ?, PrixUE = ?, DevOri = ?, %2 = ? WHERE %3 = ?")
                 .arg(movementTable(d.exit), movementStamp(d.exit), movementId(d.exit)),
             {priced.PrixUn, priced.PrixUE, db::storedText(priced.DevOri.str(), 3), stamp, d.movement});
    core::ErrTable = QStringLiteral("Solde");
    const std::optional<Line> line = findLine(m.key);
    if (!line) refuse(RekeyRefusal::MissingRow, core::ErrTable);
    // The stock line takes the same two prices, whether the movement is an entry or an exit.
    db::exec(QStringLiteral("UPDATE Solde SET PrixUn = ?, PrixUE = ?, SolMaj = ? WHERE Sol_Id = ?"),
             {priced.PrixUn, priced.PrixUE, stamp, line->id});
}

// The stock line keeps the highest second price of its exits.
void rekeySalePrice(const RekeyDraft &d, const QString &stamp)
{
    // A movement of 0 passes this test on purpose of the next one: readMovement then reports that
    // no movement is chosen, rather than that it is of the wrong kind.
    if (d.movement != 0 && !d.exit) refuse(RekeyRefusal::NotAnExit);
    const Movement m = readMovement(d);
    const double price = TypedPrice(d.typed);
    core::ErrTable = QStringLiteral("Sortie");
    db::exec(QStringLiteral("UPDATE Sortie SET PrixUV = ?, MvSMaj = ? WHERE MvS_Id = ?"),
             {price, stamp, d.movement});
    core::ErrTable = QStringLiteral("Solde");
    const std::optional<Line> line = findLine(m.key);
    if (!line) refuse(RekeyRefusal::MissingRow, core::ErrTable);
    // The line's price only rises here. With 12 on the line, a typed 10 changes the exit alone,
    // while 15 changes both.
    if (price > line->salePrice)
        db::exec(QStringLiteral("UPDATE Solde SET PrixUV = ?, SolMaj = ? WHERE Sol_Id = ?"),
                 {price, stamp, line->id});
}

void rekeyValue(const RekeyDraft &d, const QString &stamp)
{
    switch (d.code) {
    case RekeyTitle:
        if (d.Cru_Id == 0) refuse(RekeyRefusal::NoWine);
        core::ErrTable = QStringLiteral("Cru");
        if (db::exec(QStringLiteral("UPDATE Cru SET Tit_Id = ?, CruMaj = ? WHERE Cru_Id = ?"),
                     {d.target, stamp, d.Cru_Id}) == 0)
            refuse(RekeyRefusal::MissingRow, core::ErrTable);
        break;
    case RekeyUnitPrice:
        rekeyUnitPrice(d, stamp);
        break;
    case RekeySalePrice:
        rekeySalePrice(d, stamp);
        break;
    case RekeySupplier:
        if (d.movement != 0 && d.exit) refuse(RekeyRefusal::NotAnEntry);
        // The returned movement is not needed; the call is there for its refusals when none is
        // chosen or its row is missing.
        readMovement(d);
        core::ErrTable = QStringLiteral("Entrée");
        db::exec(QStringLiteral("UPDATE Entree SET Fou_Id = ?, MvEMaj = ? WHERE MvE_Id = ?"),
                 {d.target, stamp, d.movement});
        break;
    case RekeyClass: {
        core::ErrTable = QStringLiteral("Clavin");
        Sql s;
        s(QStringLiteral("UPDATE ClaVin SET Cla_Id = ?, CVnMaj = ? WHERE "), {d.target, stamp});
        identityIs(s, {}, selectionKey(d).wine);
        // The classification selected in the window must still be the stored one. If it is not, no
        // row changes and the save is refused.
        s(QStringLiteral(" AND Cla_Id = ?"), {d.Cla_Id});
        if (s.exec() == 0) refuse(RekeyRefusal::NoClassification);
        break;
    }
    case RekeyStorage: {
        core::ErrTable = QStringLiteral("Solde");
        // Storage belongs to a stock line and not to a movement, so the line is found from the
        // draft's own selection.
        const std::optional<Line> line = findLine(selectionKey(d));
        if (!line) refuse(RekeyRefusal::MissingRow, core::ErrTable);
        db::exec(QStringLiteral("UPDATE Solde SET Empl = ?, SolMaj = ? WHERE Sol_Id = ?"),
                 {db::storedText(core::LeftWhole(d.typed.trimmed(), kStorageWidth), kStorageWidth), stamp,
                  line->id});
        break;
    }
    default:
        break;
    }
}

} // namespace

RekeyOutcome SaveRekey(const RekeyDraft &draft)
{
    // A code outside the known range changes nothing and returns the same empty outcome as a
    // successful save.
    if (draft.code < RekeyCountry || draft.code > RekeyStorage) return {};
    // Taken once, so the rows touched by one save carry the same stamp.
    const QString stamp = db::currentStamp();
    // The table being written when an error struck: the rollback reads tables again, which
    // changes the error context.
    QString failedTable;
    try {
        db::Transaction transaction;
        // The inner try lies within the transaction's lifetime, so the table name is copied before
        // unwinding destroys the transaction. The outer handlers run after that and can put the
        // name back.
        try {
            switch (draft.code) {
            case RekeyCountry:
            case RekeyRegion:
            case RekeyAppellation:
                rekeyBranch(draft, stamp);
                break;
            case RekeyWine:
            case RekeyContainer:
            case RekeyColour:
            case RekeyVintage:
                rekeyMovement(draft, stamp);
                break;
            default:
                rekeyValue(draft, stamp);
                break;
            }
        } catch (const Refused &) {
            throw;
        } catch (...) {
            failedTable = core::ErrTable;
            throw;
        }
        transaction.commit();
    } catch (const Refused &r) {
        return r.outcome;
    } catch (...) {
        core::ErrTable = failedTable;
        throw;
    }
    // Reached only after a successful commit; a refusal or an error leaves the flag and the open
    // tables as they were here.
    db::DataDirty = QStringLiteral("1");
    // The rows held by the record families and the rack view are read again when next used.
    db::CloseAllTables();
    return {};
}

} // namespace stock
