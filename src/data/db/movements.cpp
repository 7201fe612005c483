#include "data/db/movements.h"

#include "data/core/selection.h"
#include "data/db/connection.h"
#include "data/db/table_gateway.h"
#include "data/db/table_upgrades.h"
#include "data/db/writes_by_id.h"

namespace db {

namespace {

const QString kEntree = QStringLiteral("Entree");
const QString kSortie = QStringLiteral("Sortie");

Field<MvtRow> num(const char *column, qint32 MvtRow::*member)
{
    return number(QString::fromUtf8(column), member);
}
Field<MvtRow> real(const char *column, double MvtRow::*member)
{
    return number(QString::fromUtf8(column), member);
}

// The owner, the six wine ids, the container and the packaging.
QVector<Field<MvtRow>> stockKey()
{
    return {num("Cli_Id", &MvtRow::Cli_Id), num("Pay_Id", &MvtRow::Pay_Id), num("Ter_Id", &MvtRow::Ter_Id),
            num("Cat_Id", &MvtRow::Cat_Id), num("App_Id", &MvtRow::App_Id), num("Cru_Id", &MvtRow::Cru_Id),
            num("Mil_Id", &MvtRow::Mil_Id), num("Cnt_Id", &MvtRow::Cnt_Id), num("Cnd_Id", &MvtRow::Cnd_Id)};
}

QVector<Field<MvtRow>> quantitiesAndPrices()
{
    return {num("QtéCnd", &MvtRow::QtéCnd), num("QtéCnt", &MvtRow::QtéCnt), real("PrixUn", &MvtRow::PrixUn),
            real("PrixUE", &MvtRow::PrixUE), real("PrixUV", &MvtRow::PrixUV)};
}

QVector<Field<MvtRow>> dates(const char *stampColumn)
{
    return {real("Date", &MvtRow::Date), text(QStringLiteral("Dat1"), &MvtRow::Dat1),
            text(QStringLiteral("Dat2"), &MvtRow::Dat2),
            stamp(QString::fromLatin1(stampColumn), &MvtRow::MvtMaj)};
}

// The latest movement of the record's owner, wine and container.
Finder<MvtRow> latestOfKey()
{
    Finder<MvtRow> f;
    for (const char *c : {"Cli_Id", "Pay_Id", "Ter_Id", "Cat_Id", "App_Id", "Cru_Id", "Mil_Id", "Cnt_Id"}) {
        for (const Field<MvtRow> &k : stockKey()) {
            if (k.column == QLatin1String(c)) f.keys.append(byValue(k));
        }
    }
    f.lastMatch = true;
    return f;
}

RecordTable<MvtRow> &entree()
{
    static RecordTable<MvtRow> t(EntreeState, [] {
        auto d = describeTable<MvtRow>(
            kEntree, QStringLiteral("MvE_Id"),
            QStringLiteral("SELECT * FROM Entree WHERE Cli_Id = ? ORDER BY Entree.Dat1;"), kEntree,
            QVector<Field<MvtRow>>{id(QStringLiteral("MvE_Id"), &MvtRow::Mvt_Id)} + stockKey() +
                quantitiesAndPrices() +
                QVector<Field<MvtRow>>{text(QStringLiteral("DevOri"), &MvtRow::DevOri),
                                       num("Fou_Id", &MvtRow::Fou_Id)} +
                dates("MvEMaj"),
            &EntreeClose, &EntreeFindWineCliCnt);
        d.words.open = d.words.read = QStringLiteral("entree");
        d.queryValues = [] { return QVariantList{core::CurCli}; };
        d.open = &EntreeOpen;
        d.read = &EntreeRead;
        d.closeCancelsEdit = true;
        // Entries store no amount beside their prices.
        d.addExtras = [](Recordset &rs) { rs.setValue(QStringLiteral("MntOri"), 0.0); };
        return d;
    }());
    return t;
}

RecordTable<MvtRow> &sortie()
{
    static RecordTable<MvtRow> t(SortieState, [] {
        auto d = describeTable<MvtRow>(
            kSortie, QStringLiteral("MvS_Id"),
            QStringLiteral("SELECT * FROM Sortie WHERE Cli_Id = ? ORDER BY Sortie.Dat1;"), kSortie,
            QVector<Field<MvtRow>>{id(QStringLiteral("MvS_Id"), &MvtRow::Mvt_Id)} + stockKey() +
                quantitiesAndPrices() +
                QVector<Field<MvtRow>>{num("TSr_Id", &MvtRow::TSr_Id), real("MntOri", &MvtRow::MntOri),
                                       text(QStringLiteral("DevOri"), &MvtRow::DevOri)} +
                dates("MvSMaj"),
            &SortieClose, &SortieFindKey);
        d.queryValues = [] { return QVariantList{core::CurCli}; };
        d.open = &SortieOpen;
        d.read = &SortieRead;
        d.closeCancelsEdit = true;
        // A new exit takes no packaging; an update stores the record's.
        d.addExtras = [](Recordset &rs) { rs.setValue(QStringLiteral("Cnd_Id"), 0); };
        // The exit window attaches the comment to the exit just added.
        d.addLandsOnNewRow = true;
        return d;
    }());
    return t;
}

// The owner's rows, once; the columns added in later releases are added first.
void openMovements(RecordTable<MvtRow> &t, const QStringList &laterColumns)
{
    if (!BaseOpen) zzInitmirl();
    gateway::setContext(t.desc().words.open);
    addMissingColumns(t.desc().table, laterColumns);
    t.openRows();
}

// Every exit without an exit type gets type 1, through Update, so with a fresh stamp.
// The walk ends past the owner's last exit, with no row current.
void giveExitTypes()
{
    const QVariantList owner{core::CurCli};
    // Each test reaches the owner's exits of that type through their index.
    const bool untyped =
        scalar(QStringLiteral("SELECT 1 WHERE EXISTS (SELECT 1 FROM Sortie WHERE Cli_Id = ? AND TSr_Id = 0) "
                              "OR EXISTS (SELECT 1 FROM Sortie WHERE Cli_Id = ? AND TSr_Id IS NULL)"),
               owner + owner)
            .isValid();
    if (untyped) {
        MvtRow exit;
        SortieFirst(exit);
        while (SortieState.Status == 0) {
            if (exit.TSr_Id == 0) {
                exit.TSr_Id = 1;
                SortieUpdate(exit);
            }
            SortieNext(exit);
        }
        return;
    }
    // The last exit in the rows' order (by date, then as added), found through the index.
    SortieState.Bookmark = scalar(QStringLiteral("SELECT MvS_Id FROM Sortie WHERE Cli_Id = ? "
                                                 "ORDER BY Dat1 DESC, MvS_Id DESC LIMIT 1"),
                                  owner);
    SortieState.Rs.moveEnd();
    SortieState.Status = -1;
}

} // namespace

void EntreeOpen()
{
    auto &t = entree();
    if (t.state().ready()) return;
    openMovements(t, {QStringLiteral("PrixUV")});
}

void EntreeClose()
{
    entree().close();
}

void EntreeRead(MvtRow &rec)
{
    const qint32 exitType = rec.TSr_Id;
    const double amount = rec.MntOri;
    entree().readColumns(rec);
    rec.TSr_Id = exitType;
    rec.MntOri = amount;
}

void EntreeFirst(MvtRow &rec)
{
    entree().first(rec);
}

void EntreeNext(MvtRow &rec)
{
    entree().next(rec);
}

void EntreeFindId(MvtRow &rec)
{
    static const Finder<MvtRow> f{{byValue(num("MvE_Id", &MvtRow::Mvt_Id))}};
    entree().find(rec, f);
}

void EntreeFindWineCliCnt(MvtRow &rec)
{
    static const Finder<MvtRow> f = latestOfKey();
    entree().find(rec, f);
}

void EntreeAdd(MvtRow &rec)
{
    entree().add(rec);
}

void EntreeUpdate(MvtRow &rec)
{
    entree().update(rec);
}

void EntreeUpdateById(const MvtRow &rec)
{
    updateById(entree().desc(), rec);
}

void EntreeDelete(bool reconnect)
{
    entree().removeAtBookmark(reconnect);
}

void SortieOpen()
{
    auto &t = sortie();
    if (t.state().ready()) return;
    openMovements(t, {QStringLiteral("PrixUV"), QStringLiteral("TSr_Id")});
    if (SortieState.RowCount > 0) giveExitTypes();
}

void SortieClose()
{
    sortie().close();
}

void SortieRead(MvtRow &rec)
{
    const qint32 supplier = rec.Fou_Id;
    sortie().readColumns(rec);
    if (SortieState.Status == 0) rec.Fou_Id = supplier;
}

void SortieFirst(MvtRow &rec)
{
    sortie().first(rec);
}

void SortieNext(MvtRow &rec)
{
    sortie().next(rec);
}

void SortieLast(MvtRow &rec)
{
    gateway::setContext(kSortie);
    sortie().openIfNeeded();
    Recordset &rs = SortieState.Rs;
    rs.clearFilter();
    if (SortieState.RowCount <= 0) {
        SortieState.Status = -1;
    } else {
        gateway::takeLastMatch(SortieState);
        SortieState.Status = 0;
    }
    SortieRead(rec);
}

void SortieFindId(MvtRow &rec)
{
    static const Finder<MvtRow> f{{byValue(num("MvS_Id", &MvtRow::Mvt_Id))}};
    sortie().find(rec, f);
}

void SortieFindKey(MvtRow &rec)
{
    static const Finder<MvtRow> f = latestOfKey();
    sortie().find(rec, f);
}

void SortieAdd(MvtRow &rec)
{
    sortie().add(rec);
}

void SortieUpdate(MvtRow &rec)
{
    sortie().update(rec);
}

void SortieUpdateById(const MvtRow &rec)
{
    updateById(sortie().desc(), rec);
}

void SortieDelete(bool reconnect)
{
    sortie().removeAtBookmark(reconnect);
}

TableState EntreeState;
TableState SortieState;

} // namespace db
