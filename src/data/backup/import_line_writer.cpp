#include "data/backup/import_line_writer.h"

#include "data/core/control_characters.h"
#include "data/core/error.h"
#include "data/core/selection.h"
#include "data/core/text_helpers.h"
#include "data/db/classifications.h"
#include "data/db/colours.h"
#include "data/db/comments.h"
#include "data/db/connection.h"
#include "data/db/containers.h"
#include "data/db/db_error.h"
#include "data/db/geography.h"
#include "data/db/language_labels.h"
#include "data/db/movements.h"
#include "data/db/row_insert.h"
#include "data/db/run_statement.h"
#include "data/db/sqlite_ext.h"
#include "data/db/stamp.h"
#include "data/db/stock_lines.h"
#include "data/db/suppliers.h"
#include "data/db/table_state.h"
#include "data/db/titles.h"
#include "data/db/transaction.h"
#include "data/db/vintages.h"
#include "data/db/wine_classifications.h"
#include "data/db/wines.h"

#include <QDate>
#include <QDateTime>
#include <QHash>

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <tuple>
#include <vector>

#include <sqlite3.h>

namespace backup {

namespace {

// One failed step of a line: the reason shown.
struct StepFailed
{
    QString message;
};

// A label column as a finder compares it: its apostrophes stored as "#".
QString escaped(QString label)
{
    db::EscapeApos(label);
    return label;
}

QString storedLabel(const QString &label, int width)
{
    return db::storedText(escaped(label), width);
}

// Bytes of ASCII alone, which the collation compares as they stand.
bool asciiBytes(QByteArrayView bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

// A table looked up line by line, beside a run that names its rows in the order they were
// added (a file imported a second time, or written from this cellar): a line then names most
// often the row after the one found last. That row is tried first and taken for the line when
// it is what the lookup finds: the caller compares it with the line, and no other row can be
// found while the table has no two rows that one lookup finds together (`shared` finds any,
// run once when first needed: a unique index may have been dropped from the file by another
// program) and the run has added none (`stop()` on any add). Once the rows taken fall well
// behind those missed, the run looks every row up again.
struct NextRow
{
    enum class State { Untried, Usable, Off };
    db::RunStatement byId, shared;
    // When given, bounds the rows the table holds: the check reads the table's index through,
    // so it is made only for a run of at least a quarter as many lines.
    QString extent;
    State state = State::Untried;
    qint32 lastId = 0;
    int followed = 0;

    NextRow(const QString &byIdSql, const QString &sharedSql, const QString &extentSql = {})
        : byId(byIdSql), shared(sharedSql), extent(extentSql)
    {}

    // The id of the row after the last one found, when it may be tried.
    std::optional<qint32> candidate(qint64 lines)
    {
        if (state == State::Off || lastId <= 0 || lastId == std::numeric_limits<qint32>::max())
            return std::nullopt;
        if (state == State::Untried) {
            if (!extent.isEmpty() && db::scalar(extent).toLongLong() > 4 * lines) {
                state = State::Off;
                return std::nullopt;
            }
            // Usable only once the check has found no two rows: a check that fails is made again.
            db::RunStatement &q = shared.with();
            const bool two = q.next();
            q.finish();
            if (two) {
                state = State::Off;
                return std::nullopt;
            }
            state = State::Usable;
        }
        return lastId + 1;
    }
    // Whether the row tried was the line's.
    void tried(bool taken)
    {
        if (taken)
            followed = std::min(followed + 1, 64);
        else if (--followed < -32)
            state = State::Off;
    }
    void stop() { state = State::Off; }
};

// A reference table of the run: found by its label (within its parent) through its index,
// the values found or added kept for the following lines.
struct Reference
{
    struct Found
    {
        qint32 id = 0;
        QString label; // as stored, apostrophes given back
    };

    Reference(const QString &table, const QString &idColumn, const QString &labelColumn,
              const QString &parentColumn = {}, bool labelRead = false)
        : add(table), scoped(!parentColumn.isEmpty()), labelUsed(labelRead)
    {
        QString sql = QStringLiteral("SELECT %1, %2 FROM %3 WHERE %2 = ? COLLATE LABEL")
                          .arg(idColumn, labelColumn, table);
        if (!parentColumn.isEmpty()) sql += QStringLiteral(" AND %1 = ?").arg(parentColumn);
        find.emplace(sql + QStringLiteral(" LIMIT 1"));
        // In the label's order, then the parent's: the rows that one lookup finds together.
        readAll = scoped ? QStringLiteral("SELECT %1, %2, %3 FROM %4 ORDER BY %2, %3, %1")
                               .arg(idColumn, labelColumn, parentColumn, table)
                         : QStringLiteral("SELECT %1, %2, 0 FROM %3 ORDER BY %2, %1")
                               .arg(idColumn, labelColumn, table);
        rows = QStringLiteral("SELECT count(*) FROM %1").arg(table);
        if (scoped && !labelRead)
            next.emplace(
                QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = ?")
                    .arg(labelColumn, parentColumn, table, idColumn),
                QStringLiteral("SELECT 1 FROM %1 GROUP BY %2 COLLATE %3, %4 HAVING count(*) > 1 LIMIT 1")
                    .arg(table, labelColumn, QLatin1String(db::kLabelCollation), parentColumn));
    }

    // A label as a finder compares it, within its parent (0 when the table has none).
    using Key = std::pair<qint32, QString>;

    std::optional<db::RunStatement> find;
    db::RowInsert add;
    // Searched within a parent.
    bool scoped;
    // The label found is used: else only the id is taken.
    bool labelUsed;
    QHash<Key, Found> known;
    // The value of the line before, which the next line most often names again.
    std::optional<std::pair<Key, Found>> last;

    // The table's values as it held them when the run first looked one up, by their labels as
    // stored, when the table is small beside the run: a line that names one of them as it
    // stands finds it there. Only a value that its lookup alone finds is kept (no other label
    // in its parent the same but for case or trailing blanks), and only a label that is bound
    // as it stands (no blank before or after it, no control character), so that what is kept
    // is what the lookup would find. The run adds values but never changes or removes one;
    // a value it adds is found as before.
    QHash<Key, Found> stored;
    bool storedRead = false, heldWhole = false;
    qint64 held = 0; // the rows the table held when the run first looked a value up
    QString readAll, rows;

    // A table that is not held is looked up line by line; the row after the one found last is
    // tried first (a lookup finds two rows of one label in one parent together). The check
    // for such rows reads the table's index through, so it is made only for a run of at least
    // a quarter as many lines as the table holds rows. Only plain ASCII labels without control
    // characters are compared here, as the collation compares them and as they are bound.
    std::optional<NextRow> next;

    // The id of the row after the last one found, when the lookup of `key` would find it.
    std::optional<qint32> followingId(const Key &key, qint64 lines)
    {
        if (!next || heldWhole || held > 4 * lines) return std::nullopt;
        const QString &label = key.second;
        if (label.isEmpty() ||
            !std::all_of(label.begin(), label.end(), [](QChar c) { return c.unicode() < 0x80; }) ||
            core::hasControlCharacters(label, core::Lines::Several))
            return std::nullopt;
        const std::optional<qint32> id = next->candidate(lines);
        if (!id) return std::nullopt;
        db::RunStatement &q = next->byId.with(*id);
        bool same = false;
        if (q.next() && q.type(0) == SQLITE_TEXT && q.type(1) == SQLITE_INTEGER &&
            q.integer(1) == key.first) {
            const QByteArrayView bytes = q.utf8(0);
            same = asciiBytes(bytes) && db::labelsEqual(QString::fromLatin1(bytes), label);
        }
        q.finish();
        next->tried(same);
        return same ? id : std::nullopt;
    }
    // The row found or added for a line.
    void foundRow(qint32 id)
    {
        if (next) next->lastId = id;
    }
    // Past a row the run adds, the table is looked up as before.
    void adding()
    {
        if (next) next->stop();
    }

    // The value kept for the label, the table read first if it is to be.
    const Found *storedValue(const Key &key, qint64 lines)
    {
        if (!storedRead) {
            storedRead = true;
            try {
                readStored(lines);
            } catch (...) {
                stored.clear();
                throw;
            }
        }
        const auto it = stored.constFind(key);
        return it == stored.constEnd() ? nullptr : &*it;
    }

    // A table read whole costs about an eighth of a lookup a row; it is read when the lines
    // may look up a quarter as many values as it holds, up to a bound on what it holds.
    void readStored(qint64 lines)
    {
        constexpr qint64 kStoredRows = 65536;
        held = db::scalar(rows).toLongLong();
        if (held > kStoredRows || held > 4 * lines) return;
        heldWhole = true;
        stored.reserve(held);
        db::RunStatement all(readAll);
        db::RunStatement &q = all.with();
        // The rows of one lookup follow each other: a value is kept once the next row is not
        // of its lookup.
        std::optional<std::pair<Key, Found>> alone;
        QString before;
        qint32 beforeParent = 0;
        bool first = true, shared = false;
        const auto keep = [&] {
            if (alone && !shared) stored.insert(std::move(alone->first), std::move(alone->second));
            alone.reset();
            shared = false;
        };
        while (q.next()) {
            const qint32 parent = q.wholeNumber(2);
            // A label that is a text, in a parent that is a whole number a line may name.
            const bool usable =
                q.type(1) == SQLITE_TEXT && q.type(2) == SQLITE_INTEGER && q.integer(2) == parent;
            // The label as the collation reads it, from the bytes stored; a label beyond ASCII is
            // kept only when the engine reads it back the same (it reads some characters, and
            // bytes that are no UTF-8, otherwise) and it is stored as the line's would be bound.
            const QByteArrayView bytes = q.utf8(1);
            const bool ascii = asciiBytes(bytes);
            QString label = ascii ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
            const bool asBound = ascii || (label.toUtf8() == bytes && q.text(1) == label);
            if (!first && parent == beforeParent && db::labelsEqual(label, before)) {
                shared = true;
            } else {
                keep();
                // The label as a line names it: without the blanks that pad it to its field.
                QStringView named(label);
                while (named.endsWith(u' '))
                    named.chop(1);
                // A lookup that finds the id 0 adds the value.
                const qint32 id = q.wholeNumber(0);
                if (id != 0 && usable && asBound && !named.isEmpty() && named.trimmed() == named &&
                    !core::hasControlCharacters(named, core::Lines::Several)) {
                    Found found{id, {}};
                    if (labelUsed) {
                        found.label = label;
                        db::UnescapeApos(found.label);
                    }
                    alone.emplace(Key{parent, named.size() == label.size() ? label : named.toString()},
                                  std::move(found));
                }
            }
            first = false;
            before = std::move(label);
            beforeParent = parent;
        }
        keep();
        q.finish();
    }
};

// A reference found through its record family, by its label: the ids found, and the value of
// the line before.
struct FamilyReference
{
    QHash<QString, qint32> known;
    std::optional<std::pair<QString, qint32>> last;
};

// The statements of a run, and the references its lines found or added.
struct RunStatements
{
    // The lines the run writes, as far as they are known.
    qint64 lines = 0;
    Reference art{QStringLiteral("Art"), QStringLiteral("Art_Id"), QStringLiteral("ArtLib")};
    Reference titre{QStringLiteral("Titre"), QStringLiteral("Tit_Id"), QStringLiteral("TitLib")};
    Reference fournisseur{QStringLiteral("Fournisseur"), QStringLiteral("Fou_Id"), QStringLiteral("FouNom")};
    Reference mill{QStringLiteral("Mill"), QStringLiteral("Mil_Id"), QStringLiteral("MilLib")};
    Reference classement{QStringLiteral("Classement"), QStringLiteral("Cla_Id"), QStringLiteral("ClaLib")};
    Reference pays{QStringLiteral("Pays"), QStringLiteral("Pay_Id"), QStringLiteral("PayLib")};
    // The labels of a region and an appellation tell a sparkling wine.
    Reference terroir{QStringLiteral("Terroir"), QStringLiteral("Ter_Id"), QStringLiteral("TerLib"),
                      QStringLiteral("Pay_Id"), true};
    Reference app{QStringLiteral("App"), QStringLiteral("App_Id"), QStringLiteral("AppLib"),
                  QStringLiteral("Ter_Id"), true};
    Reference cru{QStringLiteral("Cru"), QStringLiteral("Cru_Id"), QStringLiteral("CruLib"),
                  QStringLiteral("App_Id")};
    // Colours and bottle sizes are found by the label of the interface language, through
    // their record families; the ids found are kept all the same.
    FamilyReference colours, sizes;
    // The supplier and the bottle size of a line that names none, by their texts.
    std::optional<ImportLabel<32>> blankSupplier, blankSize;
    db::RowInsert claVin{QStringLiteral("ClaVin")};
    db::RowInsert entree{QStringLiteral("Entree")};
    db::RowInsert sortie{QStringLiteral("Sortie")};
    db::RowInsert soldeAdd{QStringLiteral("Solde")};
    // A line's stock line by its owner and wine, of which the lookup finds the first, and a
    // wine's comment: the row after the one found last tried first.
    NextRow soldeNext{
        QStringLiteral("SELECT Sol_Id, QtéCnt, Empl, Cli_Id, Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, "
                       "Cnt_Id FROM Solde WHERE Sol_Id = ?"),
        QStringLiteral("SELECT 1 FROM Solde GROUP BY Cli_Id, Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id, "
                       "Cnt_Id HAVING count(*) > 1 LIMIT 1"),
        QStringLiteral("SELECT max(Sol_Id) FROM Solde")};
    db::RunStatement soldeFind{QStringLiteral(
        "SELECT Sol_Id, QtéCnt, Empl FROM Solde WHERE Cli_Id = ? AND Pay_Id = ? AND Ter_Id = ? AND Cat_Id = "
        "? "
        "AND App_Id = ? AND Cru_Id = ? AND Mil_Id = ? AND Cnt_Id = ? ORDER BY Sol_Id LIMIT 1")};
    db::RunStatement soldeUpdate{QStringLiteral(
        "UPDATE Solde SET DevOri = ?, MntOri = ?, PrixUE = ?, PrixUn = ?, QtéCnt = ?, Avant = 0, Apres = 0, "
        "Empl = ?, SolMaj = ? WHERE Sol_Id = ?")};
    // A wine's comment: one for its six ids.
    db::RunStatement cmntFind{
        QStringLiteral("SELECT Com_Id FROM Cmnt WHERE Pay_Id = ? AND Ter_Id = ? AND Cat_Id = ? AND "
                       "App_Id = ? AND Cru_Id = ? AND Mil_Id = ? LIMIT 1")};
    NextRow cmntNext{
        QStringLiteral(
            "SELECT Com_Id, Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id FROM Cmnt WHERE Com_Id = ?"),
        QStringLiteral("SELECT 1 FROM Cmnt GROUP BY Pay_Id, Ter_Id, Cat_Id, App_Id, Cru_Id, Mil_Id HAVING "
                       "count(*) > 1 LIMIT 1"),
        QStringLiteral("SELECT max(Com_Id) FROM Cmnt")};
    db::RunStatement cmntUpdate{QStringLiteral("UPDATE Cmnt SET ComLib = ?, ComMaj = ? WHERE Com_Id = ?")};
    db::RowInsert cmntAdd{QStringLiteral("Cmnt")};

    // The row stamp and the day, read from the local time again only when the clock has
    // moved on to another second: reading the local time costs more than the rest of a line.
    struct Clock
    {
        qint64 second = -1;
        QString stamp;
        QDate today;
        // Today as a day number, and as a movement's two date texts.
        double day = 0;
        QString dat1, dat2;

        void read()
        {
            const qint64 now = QDateTime::currentSecsSinceEpoch();
            if (now == second) return;
            second = now;
            db::SetMajStamp();
            stamp = db::StampDate + db::StampTime;
            const QDate date = QDate::currentDate();
            if (date == today) return;
            today = date;
            day = db::toDayNumber(today);
            dat1 = today.toString(QStringLiteral("yyyyMMdd"));
            dat2 = today.toString(QStringLiteral("yyyyMM"));
        }
    } clock;

    // What the lines not yet kept (the line or the batch in hand) added to the kept values,
    // forgotten again when they are undone.
    QList<std::pair<QHash<Reference::Key, Reference::Found> *, Reference::Key>> addedByLine;
    QList<std::pair<QHash<QString, qint32> *, QString>> addedByLineFamily;

    void linesUndone()
    {
        for (const auto &[known, key] : std::as_const(addedByLine))
            known->remove(key);
        for (const auto &[known, key] : std::as_const(addedByLineFamily))
            known->remove(key);
        // The value of the line before may be one that the lines undone added.
        for (Reference *r : {&art, &titre, &fournisseur, &mill, &classement, &pays, &terroir, &app, &cru})
            r->last.reset();
        for (FamilyReference *f : {&colours, &sizes})
            f->last.reset();
        linesKept();
    }
    void linesKept()
    {
        addedByLine.clear();
        addedByLineFamily.clear();
        // What was found is kept for the following lines, up to a bound of more values than a
        // cellar lists of any one kind but its wines: past it the values are looked up again,
        // so that a file of many wines does not hold them all.
        // The wines, of which a file may name a new one on every line, are kept fewer: a wine is
        // most often named again by the lines near it, and a large table costs each line more.
        constexpr qsizetype kKept = 32768, kKeptWines = 4096;
        for (Reference *r : {&art, &titre, &fournisseur, &mill, &classement, &pays, &terroir, &app})
            if (r->known.size() > kKept) r->known.clear();
        if (cru.known.size() > kKeptWines) {
            cru.known.clear();
            cru.known.reserve(kKeptWines);
        }
        for (FamilyReference *f : {&colours, &sizes})
            if (f->known.size() > kKept) f->known.clear();
    }
};

// What a line's references gave the rows written after them: the ids of its wine, its bottle
// size and its supplier, whether the line made its wine, and its row stamp and day as the line
// read the clock.
struct LineIds
{
    qint32 pay = 0, ter = 0, cat = 0, app = 0, cru = 0, mil = 0, cnt = 0, fou = 0;
    bool created = false;
    QString stamp;
    double day = 0;
    QString dat1, dat2;
};

// The tables the run writes without their record families: their cached rows are read
// afresh after the run.
void closeWrittenTables()
{
    for (void (*close)() :
         {&db::ArtClose, &db::TitreClose, &db::FournisseurClose, &db::MillClose, &db::ClassementClose,
          &db::PaysClose, &db::TerroirClose, &db::AppClose, &db::CruClose, &db::ClaVinClose, &db::EntreeClose,
          &db::SortieClose, &db::SoldeClose, &db::CmntClose})
        close();
}

class LineWriter
{
public:
    LineWriter(const ImportDraft &d, const ImportSetup &s, const ImportText &t, RunStatements &run)
        : d_(d), s_(s), text_(t), run_(run)
    {}

    // The whole line.
    void write()
    {
        const LineIds ids = references();
        movements(ids);
        stockLineAndComment(ids);
    }

    // The line's references, found or added, and a new wine's classification: what the line's
    // other rows are written with.
    LineIds references()
    {
        core::CurPay = core::CurTer = core::CurCla = core::CurCat = core::CurApp = core::CurCru =
            core::CurMil = core::CurTit = core::CurCnt = core::CurArt = core::CurFou = 0;
        run_.clock.read();
        stamp_ = run_.clock.stamp;
        // 1 article, 2 title, 3 supplier.
        reference(run_.art, escaped(d_.art.ArtLib.text()), 0, d_.art.ArtLib.text(), "2034", "2036",
                  core::CurArt, true, [this] {
                      return run_.art.add.run(
                          {{QStringLiteral("ArtLib"), storedLabel(d_.art.ArtLib.text(), 16)}}, stamp_);
                  });
        reference(run_.titre, escaped(d_.titre.TitLib.text()), 0, d_.titre.TitLib.text(), "2038", "2040",
                  core::CurTit, true, [this] {
                      return run_.titre.add.run(
                          {{QStringLiteral("TitLib"), storedLabel(d_.titre.TitLib.text(), 32)}}, stamp_);
                  });
        const QString &supplier = d_.fournisseur.FouNom.isBlank()
                                      ? textOnce(run_.blankSupplier, "Import1282lab").text()
                                      : d_.fournisseur.FouNom.text();
        reference(run_.fournisseur, escaped(supplier), 0, supplier, "2042", "2044", core::CurFou, false,
                  [this, &supplier] {
                      return run_.fournisseur.add.run({{QStringLiteral("FouNom"), storedLabel(supplier, 32)},
                                                       {QStringLiteral("TFo_Id"), s_.supplierType}},
                                                      stamp_);
                  });
        // 4 colour, 5 bottle size: by the label of the interface language.
        familyReference(run_.colours, d_.categ.text(), "2046", "2048", core::CurCat, [this] {
            return byLanguageLabel(d_.categ.str(), db::CatLibLang, db::CatLabLang, &db::CategFindLib,
                                   &db::CategAdd, db::CategState, &db::CategRow::Cat_Id);
        });
        const ImportLabel<32> &size = d_.cont.isBlank() ? textOnce(run_.blankSize, "Import0580lab") : d_.cont;
        familyReference(run_.sizes, size.text(), "2050", "2052", core::CurCnt, [&size] {
            return byLanguageLabel(size.str(), db::CntLibLang, db::CntLabLang, &db::ContFindLib, &db::ContAdd,
                                   db::ContState, &db::ContRow::Cnt_Id);
        });
        // 6 vintage, 7 classification, 8 country, 9 region, 10 appellation.
        reference(run_.mill, d_.mill.MilLib.text(), 0, d_.mill.MilLib.text(), "2054", "2056", core::CurMil,
                  false, [this] {
                      return run_.mill.add.run(
                          {{QStringLiteral("MilLib"), db::storedText(d_.mill.MilLib.text(), 4)}}, stamp_);
                  });
        reference(run_.classement, escaped(d_.classement.ClaLib.text()), 0, d_.classement.ClaLib.text(),
                  "2058", "2060", core::CurCla, false, [this] {
                      const QString label = d_.classement.ClaLib.text();
                      return run_.classement.add.run(
                          {{QStringLiteral("ClaLib"), storedLabel(label, 32)},
                           {QStringLiteral("ClaLab"), db::storedText(core::LeftWhole(label, 8), 8)}},
                          stamp_);
                  });
        reference(run_.pays, escaped(d_.pays.PayLib.text()), 0, d_.pays.PayLib.text(), "2062", "2064",
                  core::CurPay, false, [this] {
                      const QString label = d_.pays.PayLib.text();
                      return run_.pays.add.run(
                          {{QStringLiteral("PayLib"), storedLabel(label, 32)},
                           {QStringLiteral("PayLab"), db::storedText(core::LeftWhole(label, 8), 8)}},
                          stamp_);
                  });
        const QString region =
            reference(run_.terroir, escaped(d_.terroir.TerLib.text()), core::CurPay, d_.terroir.TerLib.text(),
                      "2066", "2068", core::CurTer, false,
                      [this] {
                          const QString label = d_.terroir.TerLib.text();
                          return run_.terroir.add.run(
                              {{QStringLiteral("TerLib"), storedLabel(label, 32)},
                               {QStringLiteral("TerLab"), db::storedText(core::LeftWhole(label, 8), 8)},
                               {QStringLiteral("Pay_Id"), core::CurPay}},
                              stamp_);
                      })
                .label;
        const QString appellation =
            reference(run_.app, escaped(d_.app.AppLib.text()), core::CurTer, d_.app.AppLib.text(), "2070",
                      "2072", core::CurApp, false,
                      [this] {
                          const QString label = d_.app.AppLib.text();
                          // A country 0 is stored as country 1.
                          return run_.app.add.run(
                              {{QStringLiteral("AppLib"), storedLabel(label, 32)},
                               {QStringLiteral("AppLAb"), db::storedText(core::LeftWhole(label, 8), 8)},
                               {QStringLiteral("Pay_Id"), core::CurPay == 0 ? 1 : core::CurPay},
                               {QStringLiteral("Ter_Id"), core::CurTer}},
                              stamp_);
                      })
                .label;
        // 11 wine, within its appellation, with its title and article.
        bool created = false;
        reference(run_.cru, escaped(d_.cru.CruLib.text()).trimmed(), core::CurApp, d_.cru.CruLib.text(),
                  "2074", "2076", core::CurCru, false, [this, &region, &appellation, &created] {
                      created = true;
                      const bool sparkling = region.trimmed().toLower() == QLatin1String("champagne") ||
                                             appellation.trimmed().toLower() == QLatin1String("champagne");
                      const QString label = d_.cru.CruLib.text();
                      return run_.cru.add.run(
                          {{QStringLiteral("CruLib"), storedLabel(label, 32)},
                           {QStringLiteral("CruLAb"), db::storedText(core::LeftWhole(label, 8), 8)},
                           {QStringLiteral("Pay_Id"), core::CurPay},
                           {QStringLiteral("Ter_Id"), core::CurTer},
                           {QStringLiteral("App_Id"), core::CurApp},
                           {QStringLiteral("Tit_Id"), core::CurTit},
                           {QStringLiteral("Art_Id"), core::CurArt},
                           {QStringLiteral("Eff_Chk"), sparkling}},
                          stamp_);
                  });
        // 12 the classification of a wine this line created: a new wine has none yet.
        if (created) wineIds(run_.claVin.begin()).set(QStringLiteral("Cla_Id"), core::CurCla).run(stamp_);
        const auto &clock = run_.clock;
        return LineIds{core::CurPay, core::CurTer, core::CurCat, core::CurApp, core::CurCru,
                       core::CurMil, core::CurCnt, core::CurFou, created,      clock.stamp,
                       clock.day,    clock.dat1,   clock.dat2};
    }

    // The line's entry and exit.
    void movements(const LineIds &ids)
    {
        current(ids);
        // 13 the entry, 14 the exit; an imported movement has no sale price, an entry no amount
        // beside its prices. An exit takes the type that the exits table gives every exit
        // without one (1): its type must name an exit type.
        if (d_.solde.QtéCnt > 0)
            movement(run_.entree, d_.entree, ids)
                .set(QStringLiteral("Fou_Id"), core::CurFou)
                .set(QStringLiteral("QtéCnt"), d_.solde.QtéCnt)
                .run(stamp_);
        if (d_.sortie.QtéCnt > 0)
            movement(run_.sortie, d_.sortie, ids)
                .set(QStringLiteral("QtéCnt"), d_.sortie.QtéCnt)
                .set(QStringLiteral("MntOri"), d_.sortie.MntOri)
                .set(QStringLiteral("TSr_Id"), qint32(1))
                .run(stamp_);
    }

    // The line's stock line and its wine's comment.
    void stockLineAndComment(const LineIds &ids)
    {
        current(ids);
        // 15 the stock line: a new wine has none yet.
        stockLine(!ids.created);
        comment();
    }

private:
    // The line's ids as the current ones, which its rows are written with, and its stamp.
    void current(const LineIds &ids)
    {
        core::CurPay = ids.pay;
        core::CurTer = ids.ter;
        core::CurCat = ids.cat;
        core::CurApp = ids.app;
        core::CurCru = ids.cru;
        core::CurMil = ids.mil;
        core::CurCnt = ids.cnt;
        core::CurFou = ids.fou;
        stamp_ = ids.stamp;
    }

    // The six ids of the line's wine.
    static db::RowInsert &wineIds(db::RowInsert &row)
    {
        return row.set(QStringLiteral("Pay_Id"), core::CurPay)
            .set(QStringLiteral("Ter_Id"), core::CurTer)
            .set(QStringLiteral("Cat_Id"), core::CurCat)
            .set(QStringLiteral("App_Id"), core::CurApp)
            .set(QStringLiteral("Cru_Id"), core::CurCru)
            .set(QStringLiteral("Mil_Id"), core::CurMil);
    }

    // The owner, the wine and the bottle size.
    db::RowInsert &stockKey(db::RowInsert &row) const
    {
        return wineIds(row.set(QStringLiteral("Cli_Id"), s_.owner))
            .set(QStringLiteral("Cnt_Id"), core::CurCnt);
    }

    // A movement of the line's wine, dated today, with its prices and their currency: the
    // row begun, for the movement's own values.
    db::RowInsert &movement(db::RowInsert &table, const db::MvtRow &m, const LineIds &ids)
    {
        return stockKey(table.begin())
            .set(QStringLiteral("PrixUn"), m.PrixUn)
            .set(QStringLiteral("PrixUE"), m.PrixUE)
            .set(QStringLiteral("DevOri"), db::storedText(m.DevOri.str(), 3))
            .set(QStringLiteral("Date"), ids.day)
            .set(QStringLiteral("Dat1"), ids.dat1)
            .set(QStringLiteral("Dat2"), ids.dat2);
    }

    // Finds the value by its label (as the finder compares it) within its parent, adds it
    // when missing; the id goes to `current`. Returns what was found or added, held as the
    // reference's value of the line before until the next line looks it up.
    template <class Add>
    const Reference::Found &reference(Reference &ref, const QString &key, qint32 parent, const QString &label,
                                      const char *addFailed, const char *noId, qint32 &current, bool spaced,
                                      Add &&add)
    {
        if (ref.last && ref.last->first.first == parent && ref.last->first.second == key) {
            const Reference::Found &found = ref.last->second;
            if (found.id == 0) fail(reason(noId));
            current = found.id;
            return found;
        }
        Reference::Key kept{parent, key};
        if (auto known = ref.known.constFind(kept); known != ref.known.constEnd()) {
            ref.last.emplace(std::move(kept), *known);
        } else if (const Reference::Found *stored = ref.storedValue(kept, run_.lines)) {
            ref.last.emplace(std::move(kept), *stored);
        } else {
            Reference::Found found;
            if (const std::optional<qint32> next = ref.followingId(kept, run_.lines)) {
                found.id = *next;
            } else {
                db::RunStatement &q = ref.scoped ? ref.find->with(key, parent) : ref.find->with(key);
                if (q.next()) {
                    found.id = q.wholeNumber(0);
                    if (ref.labelUsed) {
                        found.label = q.value(1).toString();
                        db::UnescapeApos(found.label);
                    }
                }
                q.finish();
            }
            if (found.id == 0) {
                ref.adding();
                found.id = add();
                if (found.id == 0)
                    fail(reason(addFailed) + (spaced ? QStringLiteral(" '") : QStringLiteral("'")) +
                         label.trimmed() + u'\'');
                found.label = label.trimmed();
            }
            ref.known.insert(kept, found);
            run_.addedByLine.append({&ref.known, kept});
            ref.last.emplace(std::move(kept), std::move(found));
        }
        const Reference::Found &found = ref.last->second;
        if (found.id == 0) fail(reason(noId));
        ref.foundRow(found.id);
        current = found.id;
        return found;
    }

    // A colour or bottle size found by the label of the interface language, or added with it;
    // nothing when the add failed.
    template <class Row>
    static std::optional<qint32> byLanguageLabel(const QString &label, QString &libLang, QString &labLang,
                                                 void (*find)(Row &), void (*add)(Row &),
                                                 db::TableState &state, qint32 Row::*id)
    {
        libLang = label;
        Row row;
        find(row);
        if (state.Status != 0) {
            libLang = label;
            labLang = core::LeftWhole(label, 8);
            add(row);
            if (state.Status != 0) return std::nullopt;
        }
        return row.*id;
    }

    // The same through a record family: `findOrAdd` gives the id, or nothing when the add
    // failed.
    template <class FindOrAdd>
    void familyReference(FamilyReference &family, const QString &label, const char *addFailed,
                         const char *noId, qint32 &current, FindOrAdd &&findOrAdd)
    {
        QHash<QString, qint32> &known = family.known;
        qint32 id = 0;
        if (family.last && family.last->first == label) {
            id = family.last->second;
        } else if (auto it = known.constFind(label); it != known.constEnd()) {
            id = *it;
        } else {
            const std::optional<qint32> found = findOrAdd();
            if (!found) fail(reason(addFailed) + u'\'' + label.trimmed() + u'\'');
            id = *found;
            known.insert(label, id);
            run_.addedByLineFamily.append({&known, label});
        }
        family.last.emplace(label, id);
        if (id == 0) fail(reason(noId));
        current = id;
    }

    // The row of `key` that `find` looks up (the row's id its first column), the row after the
    // one found last tried first (its columns from `keyAt` on compared with the key): the
    // statement that found it, its columns to be read, or nothing.
    template <std::size_t N>
    db::RunStatement *rowFound(NextRow &next, db::RunStatement &find, const std::array<qint32, N> &key,
                               int keyAt) const
    {
        if (const std::optional<qint32> id = next.candidate(run_.lines)) {
            db::RunStatement &q = next.byId.with(*id);
            bool same = q.next();
            for (int i = 0; same && i < int(N); ++i)
                same = q.type(keyAt + i) == SQLITE_INTEGER && q.integer(keyAt + i) == key[i];
            next.tried(same);
            if (same) {
                next.lastId = *id;
                return &q;
            }
            q.finish();
        }
        db::RunStatement &q =
            std::apply([&find](auto... k) -> db::RunStatement & { return find.with(k...); }, key);
        if (q.next()) {
            next.lastId = q.wholeNumber(0);
            return &q;
        }
        q.finish();
        return nullptr;
    }

    void stockLine(bool mayExist)
    {
        const db::SoldeRow &line = d_.solde;
        if (mayExist) {
            const std::array key{s_.owner,     core::CurPay, core::CurTer, core::CurCat,
                                 core::CurApp, core::CurCru, core::CurMil, core::CurCnt};
            if (db::RunStatement *found = rowFound(run_.soldeNext, run_.soldeFind, key, 3)) {
                db::RunStatement &q = *found;
                const qint32 id = q.wholeNumber(0);
                const qint32 quantity = q.wholeNumber(1) + line.QtéCnt;
                // The place kept, then the line's: as a field of 64 characters stores it, without
                // the padding that the stored text trims again. Most stock lines have none, and
                // most lines name none: the place stays blank.
                static const QString blank(64, u' ');
                const QString kept = q.value(2).toString().trimmed();
                const QString place =
                    kept.isEmpty() && line.Empl.isBlank()
                        ? blank
                        : db::storedText(core::LeftWhole(kept + u' ' + line.Empl.str(), 64), 64);
                q.finish();
                run_.soldeUpdate.with(db::storedText(line.DevOri.str(), 3), line.MntOri, line.PrixUE,
                                      line.PrixUn, quantity, place, stamp_, id);
                db::DataDirty = QStringLiteral("1");
                return;
            }
        }
        run_.soldeNext.stop();
        stockKey(run_.soldeAdd.begin())
            .set(QStringLiteral("DevOri"), db::storedText(line.DevOri.str(), 3))
            .set(QStringLiteral("MntOri"), line.MntOri)
            .set(QStringLiteral("PrixUE"), line.PrixUE)
            .set(QStringLiteral("PrixUn"), line.PrixUn)
            .set(QStringLiteral("QtéCnt"), line.QtéCnt)
            .set(QStringLiteral("Empl"), db::storedText(line.Empl.str(), 64))
            .run(stamp_);
    }

    // One comment per wine: a later one for the same wine replaces the earlier.
    void comment()
    {
        if (d_.comment.trimmed().isEmpty()) return;
        const std::array key{core::CurPay, core::CurTer, core::CurCat,
                             core::CurApp, core::CurCru, core::CurMil};
        if (db::RunStatement *found = rowFound(run_.cmntNext, run_.cmntFind, key, 1)) {
            const qint32 id = found->wholeNumber(0);
            found->finish();
            run_.cmntUpdate.with(d_.comment, stamp_, id);
            db::DataDirty = QStringLiteral("1");
            return;
        }
        run_.cmntNext.stop();
        wineIds(run_.cmntAdd.begin()).set(QStringLiteral("ComLib"), d_.comment).run(stamp_);
    }

    // The text of `key` as a field holds it, looked up once for the run.
    const ImportLabel<32> &textOnce(std::optional<ImportLabel<32>> &kept, const char *key) const
    {
        if (!kept) kept = text_(QLatin1String(key));
        return *kept;
    }

    QString reason(const char *number) const
    {
        return text_(QStringLiteral("Import") + QLatin1String(number) + QStringLiteral("mes"));
    }
    [[noreturn]] void fail(const QString &why) const
    {
        throw StepFailed{why + QStringLiteral("\r\n") + text_(QStringLiteral("Import2024mes")) + u' ' +
                         QString::number(d_.number)};
    }

    const ImportDraft &d_;
    const ImportSetup &s_;
    const ImportText &text_;
    RunStatements &run_;
    QString stamp_;
};

// While a run writes, the copies of the pages that let its batch of lines be undone are kept in
// memory: a batch's copies outgrow what SQLite keeps in memory by default and would go through
// a temporary file, page by page. SQLite takes the setting when a transaction begins: it is
// made before the run's transaction and given back once it has ended. It is left as it is
// inside another transaction or while temporary tables are held, which a change would drop.
// The data file's pages are also kept in a larger cache while the run writes: the lines look
// their wines and stock lines up all over the tables' indexes, and with the default cache
// SQLite writes the pages changed out and reads them again many times over in one run. The
// cache is bounded, whatever the file's size, and given back to its size once the run ends.
class RunEngineSettings
{
public:
    RunEngineSettings()
    {
        // A setting the engine will not take leaves the run to go on as it would without it.
        try {
            change();
        } catch (const db::DbError &) {
            giveBack();
        }
    }
    ~RunEngineSettings() { giveBack(); }
    RunEngineSettings(const RunEngineSettings &) = delete;
    RunEngineSettings &operator=(const RunEngineSettings &) = delete;

private:
    void change()
    {
        sqlite3 *engine = db::sqliteHandle(db::MainConn());
        if (!engine) return;
        const QString cacheSize = QStringLiteral("PRAGMA %1.cache_size").arg(QLatin1String(db::kDataSchema));
        const int cache = db::scalar(cacheSize).toInt();
        // A negative size is in KiB, a positive one in pages.
        if (cache < 0 && cache > kCacheKiB) {
            db::exec(cacheSize + QStringLiteral(" = %1").arg(kCacheKiB));
            cache_ = cache;
        }
        if (sqlite3_get_autocommit(engine) == 0) return;
        if (db::scalar(QStringLiteral("SELECT count(*) FROM temp.sqlite_master")).toInt() != 0) return;
        const int store = db::scalar(QStringLiteral("PRAGMA temp_store")).toInt();
        if (store == kMemory) return;
        db::exec(QStringLiteral("PRAGMA temp_store = %1").arg(kMemory));
        store_ = store;
    }
    void giveBack() noexcept
    {
        try {
            if (cache_)
                db::exec(QStringLiteral("PRAGMA %1.cache_size = %2")
                             .arg(QLatin1String(db::kDataSchema))
                             .arg(*cache_));
            cache_.reset();
            if (store_) db::exec(QStringLiteral("PRAGMA temp_store = %1").arg(*store_));
            store_.reset();
        } catch (const db::DbError &) {
            // The settings only tell where SQLite keeps its pages; a connection opened again
            // starts with the defaults.
        }
    }

    static constexpr int kMemory = 2;
    // 64 MiB.
    static constexpr int kCacheKiB = -65536;
    std::optional<int> store_;
    std::optional<int> cache_;
};

} // namespace

// The state of a run: the owner's tables as the import's while it runs, the transaction, the
// supplier type, the statements and what they found.
struct ImportWriter::Run
{
    // The movements and stock lines are written as the owner's: the import's owner while it
    // runs, the current one again afterwards, when the tables written are read afresh.
    struct Owner
    {
        qint32 current = core::CurCli;
        explicit Owner(qint32 importing) { core::CurCli = importing; }
        ~Owner()
        {
            core::CurCli = current;
            closeWrittenTables();
        }
    } owner;
    RunEngineSettings engineSettings;
    db::Transaction transaction;
    ImportSetup setup;
    ImportText text;
    std::optional<RunStatements> statements;
    qint32 written = 0;

    Run(const ImportSetup &s, const ImportText &t) : owner(s.owner), setup(s), text(t) {}
};

ImportWriter::ImportWriter(const ImportSetup &setup, const ImportText &text, qint64 lines)
    : run_(std::make_unique<Run>(setup, text))
{
    // The supplier type of the suppliers that the import adds.
    const QString typeName = text(QStringLiteral("Import0776lab"));
    db::TypFouRow type;
    type.TFoLib = typeName;
    db::TypFouFindLib(type);
    if (db::TypFouState.Status != 0) {
        type = db::TypFouRow{};
        type.TFoLib = typeName;
        db::TypFouAdd(type);
    }
    if (db::TypFouState.Status != 0 || type.TFo_Id == 0)
        throw core::Error(75, text(QStringLiteral("Import2012mes")) + u' ' + typeName);
    run_->setup.supplierType = type.TFo_Id;
    run_->statements.emplace();
    run_->statements->lines = lines;
}

ImportWriter::~ImportWriter() = default;

std::optional<QList<RefusedLine>> ImportWriter::write(const QList<ImportDraft> &drafts,
                                                      const std::function<void(qint32)> &progress,
                                                      const std::function<bool()> &cancelled)
{
    QList<RefusedLine> refused;
    RunStatements &statements = *run_->statements;
    const ImportSetup &setup = run_->setup;
    const ImportText &text = run_->text;
    qint32 &written = run_->written;
    statements.lines = qMax(statements.lines, qint64(written) + drafts.size());
    // One line alone in its savepoint would have the engine keep a copy of every page the line
    // touches; lines go a batch at a time instead, and a batch in which a line is refused is
    // undone and written again line by line, so that the refused line alone leaves nothing.
    constexpr qsizetype kBatch = 256;
    // The step of a line done; its refusal, if any.
    const auto refusal = [&](const ImportDraft &draft, auto &&step) -> std::optional<RefusedLine> {
        try {
            step();
            return std::nullopt;
        } catch (const StepFailed &failed) {
            return RefusedLine{draft.number, draft.raw, failed.message, draft.start, draft.end};
        } catch (const db::DbError &e) {
            // A write that the database refuses rejects its line alone.
            return RefusedLine{draft.number, draft.raw,
                               e.description() + QStringLiteral("\r\n") +
                                   text(QStringLiteral("Import2024mes")) + u' ' +
                                   QString::number(draft.number),
                               draft.start, draft.end};
        }
    };
    const auto writer = [&](const ImportDraft &draft) { return LineWriter(draft, setup, text, statements); };
    std::vector<LineIds> ids;
    for (qsizetype first = 0; first < drafts.size(); first += kBatch) {
        const qsizetype end = qMin(first + kBatch, drafts.size());
        {
            // A batch is written a step at a time: the references of all its lines, then their
            // movements, then their stock lines and comments, so that each statement runs for the
            // batch's lines in turn, its code and the pages of its indexes still in the
            // processor's caches. Every table gets the rows that the lines one by one write, in
            // the same order: no step reads what a later step of another line writes.
            db::Transaction batch;
            ids.assign(size_t(end - first), {});
            const auto each = [&](auto &&step) {
                for (qsizetype i = first; i < end; ++i)
                    if (refusal(drafts[i], [&] { step(i, ids[size_t(i - first)]); })) return false;
                return true;
            };
            qint32 done = written;
            bool whole = each([&](qsizetype i, LineIds &line) { line = writer(drafts[i]).references(); }) &&
                         each([&](qsizetype i, const LineIds &line) { writer(drafts[i]).movements(line); });
            for (qsizetype i = first; whole && i < end; ++i) {
                if (refusal(drafts[i],
                            [&] { writer(drafts[i]).stockLineAndComment(ids[size_t(i - first)]); })) {
                    whole = false;
                } else {
                    // A line is written once its last step is.
                    if (progress) progress(++done);
                    if (cancelled && cancelled()) return std::nullopt;
                }
            }
            if (whole) {
                batch.commit();
                statements.linesKept();
                written = done;
                continue;
            }
        }
        // The batch is undone: what its lines added is no longer in the file.
        statements.linesUndone();
        for (qsizetype i = first; i < end; ++i) {
            db::Transaction line;
            if (std::optional<RefusedLine> failed = refusal(drafts[i], [&] { writer(drafts[i]).write(); })) {
                statements.linesUndone();
                refused.append(std::move(*failed));
            } else {
                line.commit();
                statements.linesKept();
                ++written;
            }
            if (progress) progress(written);
            if (cancelled && cancelled()) return std::nullopt;
        }
    }
    return refused;
}

void ImportWriter::commit()
{
    run_->transaction.commit();
}

std::optional<QList<RefusedLine>> WriteImportLines(const QList<ImportDraft> &drafts, const ImportSetup &setup,
                                                   const ImportText &text,
                                                   const std::function<void(qint32)> &progress,
                                                   const std::function<bool()> &cancelled)
{
    ImportWriter writer(setup, text);
    std::optional<QList<RefusedLine>> refused = writer.write(drafts, progress, cancelled);
    if (refused) writer.commit();
    return refused;
}

} // namespace backup
