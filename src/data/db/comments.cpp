#include "data/db/comments.h"

#include "data/db/table_gateway.h"

namespace db {

namespace {

const QString kTable = QStringLiteral("Cmnt");
const QString kText = QStringLiteral("ComLib");

Field<CmntRow> key(const char *column, qint32 CmntRow::*member)
{
    return number(QString::fromLatin1(column), member);
}

// The six wine identities.
QVector<Field<CmntRow>> wineKey()
{
    return {key("Pay_Id", &CmntRow::Pay_Id), key("Ter_Id", &CmntRow::Ter_Id),
            key("Cat_Id", &CmntRow::Cat_Id), key("App_Id", &CmntRow::App_Id),
            key("Cru_Id", &CmntRow::Cru_Id), key("Mil_Id", &CmntRow::Mil_Id)};
}

// The comment text travels in WineComment, not in the record; it reads back as it was
// typed ("#" and apostrophes alike).
void readText(CmntRow &)
{
    WineComment = CmntState.Rs.value(kText).toString();
}

RecordTable<CmntRow> &cmnt()
{
    static RecordTable<CmntRow> t(CmntState, [] {
        auto d = describeTable<CmntRow>(
            kTable, QStringLiteral("Com_Id"), QStringLiteral("SELECT * FROM Cmnt"), kTable,
            QVector<Field<CmntRow>>{id(QStringLiteral("Com_Id"), &CmntRow::Com_Id)} + wineKey() +
                QVector<Field<CmntRow>>{stamp(QStringLiteral("ComMaj"), &CmntRow::ComMaj)},
            &CmntClose);
        d.words.open.clear();
        d.words.read.clear();
        d.afterRead = &readText;
        d.read = &CmntRead;
        return d;
    }());
    return t;
}

// The text, when there is one, then the identities and the stamp.
void writeRow(CmntRow &rec, const QString &text)
{
    if (!text.isEmpty()) CmntState.Rs.setValue(kText, text);
    cmnt().writeColumns(rec);
    CmntState.Rs.update();
}

} // namespace

void CmntOpen()
{
    cmnt().open();
}
void CmntClose()
{
    cmnt().close();
}

void CmntRead(CmntRow &rec)
{
    cmnt().readColumns(rec);
    if (CmntState.Status != 0) WineComment.clear();
}

void CmntFirst(CmntRow &rec)
{
    cmnt().first(rec);
}
void CmntNext(CmntRow &rec)
{
    cmnt().next(rec);
}

void CmntFindId(CmntRow &rec)
{
    static const Finder<CmntRow> f{{byValue(key("Com_Id", &CmntRow::Com_Id))}};
    cmnt().find(rec, f);
}

void CmntFindKey(CmntRow &rec)
{
    static const Finder<CmntRow> f = [] {
        Finder<CmntRow> k;
        for (const Field<CmntRow> &field : wineKey())
            k.keys.append(byValue(field));
        return k;
    }();
    cmnt().find(rec, f);
}

void CmntAdd(CmntRow &rec, const QString &text)
{
    gateway::setContext(kTable);
    cmnt().openIfNeeded();
    CmntState.Rs.addNew();
    writeRow(rec, text);
    ++CmntState.RowCount;
    CmntState.Rs.requery();
    CmntFindKey(rec);
    gateway::markChanged();
}

void CmntUpdate(CmntRow &rec, const QString &text)
{
    gateway::setContext(kTable);
    gateway::returnToBookmark(CmntState);
    writeRow(rec, text);
    // The row is read back where it stands, without a filter of its own: a walk that
    // rewrites the comments on its way goes on after it.
    CmntState.Status = 0;
    CmntRead(rec);
    gateway::markChanged();
}

void CmntDelete(CmntRow &rec)
{
    cmnt().removeById(rec.Com_Id);
}

TableState CmntState;
QString WineComment;

} // namespace db
