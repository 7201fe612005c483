#include "data/db/grapes.h"

#include "data/db/table_gateway.h"
#include "data/db/table_upgrades.h"

namespace db {

namespace {

Field<CruCepRow> mixId(const char *column, qint32 CruCepRow::*member)
{
    return number(QString::fromLatin1(column), member);
}

RecordTable<CepageRow> &cepage()
{
    static RecordTable<CepageRow> t(CepageState, [] {
        auto d = describeTable<CepageRow>(QStringLiteral("Cepage"), QStringLiteral("Cep_Id"),
                                          QStringLiteral("SELECT * FROM Cepage ORDER BY CepLib;"),
                                          QStringLiteral("Cepage"),
                                          {label(QStringLiteral("CepLib"), &CepageRow::CepLib),
                                           text(QStringLiteral("CepLab"), &CepageRow::CepLab),
                                           id(QStringLiteral("Cep_Id"), &CepageRow::Cep_Id),
                                           stamp(QStringLiteral("CepMaj"), &CepageRow::CepMaj)},
                                          &CepageClose, &CepageFindLib);
        d.words.open.clear();
        d.words.read.clear();
        d.updateRequeries = true;
        return d;
    }());
    return t;
}

RecordTable<CruCepRow> &cruCep()
{
    static RecordTable<CruCepRow> t(CruCepState, [] {
        auto d = describeTable<CruCepRow>(
            QStringLiteral("CruCep"), QStringLiteral("CCr_Id"),
            QStringLiteral("SELECT * FROM CruCep ORDER BY CCr_Id;"), QStringLiteral("CruCep"),
            {mixId("Cru_Id", &CruCepRow::Cru_Id), mixId("Cep_Id", &CruCepRow::Cep_Id),
             mixId("Cou_Id", &CruCepRow::Cou_Id), number(QStringLiteral("CepPro"), &CruCepRow::CepPro),
             id(QStringLiteral("CCr_Id"), &CruCepRow::CCr_Id),
             stamp(QStringLiteral("CCrMaj"), &CruCepRow::CCrMaj)},
            &CruCepClose, &CruCepFindKey);
        d.words.open.clear();
        d.words.read.clear();
        d.words.del = QStringLiteral("CruCCr");
        d.open = &CruCepOpen;
        d.next = NextMode::FromBookmark;
        d.addRequeries = false;
        d.updateRequeries = true;
        return d;
    }());
    return t;
}

// The colour of a wine: that of its first stock line; 0 when it has none.
qint32 colourOfWine(qint32 cruId)
{
    return scalar(QStringLiteral("SELECT Cat_Id FROM Solde WHERE Cru_Id = ? ORDER BY Sol_Id"), {cruId})
        .toInt();
}

// Gives each grape-mix row without a colour the colour of its wine; a wine without stock
// leaves its rows as they are.
void fillColours()
{
    CruCepRow own;
    CruCepFirst(own);
    while (CruCepState.Status == 0) {
        if (own.Cou_Id == 0) {
            const qint32 colour = colourOfWine(own.Cru_Id);
            if (colour != 0) {
                own.Cou_Id = colour;
                CruCepUpdate(own);
            }
        }
        CruCepNext(own);
    }
}

} // namespace

void CepageOpen()
{
    cepage().open();
}
void CepageClose()
{
    cepage().close();
}
void CepageFirst(CepageRow &rec)
{
    cepage().first(rec);
}
void CepageNext(CepageRow &rec)
{
    cepage().next(rec);
}
void CepageFindId(CepageRow &rec)
{
    static const Finder<CepageRow> f{{byValue(number(QStringLiteral("Cep_Id"), &CepageRow::Cep_Id))}};
    cepage().find(rec, f);
}
void CepageFindLib(CepageRow &rec)
{
    static const Finder<CepageRow> f{{byLabel(label(QStringLiteral("CepLib"), &CepageRow::CepLib))}};
    cepage().find(rec, f);
}
void CepageAdd(CepageRow &rec)
{
    cepage().add(rec);
}
void CepageUpdate(CepageRow &rec)
{
    cepage().update(rec);
}
void CepageDelete()
{
    cepage().removeAtBookmark();
}
void CepageRead(CepageRow &rec)
{
    cepage().readColumns(rec);
}

void CruCepOpen()
{
    if (CruCepState.ready()) return;
    if (!BaseOpen) zzInitmirl();
    const bool added = !addMissingColumns(QStringLiteral("CruCep"), {QStringLiteral("Cou_Id")}).isEmpty();
    cruCep().openRows();
    if (CruCepState.RowCount <= 0) return;
    if (added ||
        scalar(QStringLiteral("SELECT count(*) FROM CruCep WHERE Cou_Id IS NULL OR Cou_Id = 0")).toInt() > 0)
        fillColours();
}

void CruCepClose()
{
    cruCep().close();
}
void CruCepFirst(CruCepRow &rec)
{
    cruCep().first(rec);
}
void CruCepNext(CruCepRow &rec)
{
    cruCep().next(rec);
}
void CruCepFindId(CruCepRow &rec)
{
    static const Finder<CruCepRow> f{{byValue(mixId("CCr_Id", &CruCepRow::CCr_Id))}};
    cruCep().find(rec, f);
}
void CruCepFindKey(CruCepRow &rec)
{
    static const Finder<CruCepRow> f{{byValue(mixId("Cru_Id", &CruCepRow::Cru_Id)),
                                      byValue(mixId("Cep_Id", &CruCepRow::Cep_Id)),
                                      byValue(mixId("Cou_Id", &CruCepRow::Cou_Id))}};
    cruCep().find(rec, f);
    if (rec.CCr_Id != 0) CruCepFindId(rec);
}
void CruCepAdd(CruCepRow &rec)
{
    cruCep().add(rec);
}
void CruCepUpdate(CruCepRow &rec)
{
    cruCep().update(rec);
}
void CruCepDelete()
{
    cruCep().removeAtBookmark();
}
void CruCepDeleteInTransaction()
{
    cruCep().removeAtBookmark(false);
}
void CruCepRead(CruCepRow &rec)
{
    cruCep().readColumns(rec);
}

TableState CepageState;
TableState CruCepState;

} // namespace db
