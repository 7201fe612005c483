/*
 * Keeps the rows of table Classement, read in label order, behind one RecordTable that is built on
 * first use and works on ClassementState. The public functions pass their record on to it. Opening
 * leads back into this code, since the first row of a new table goes in through ClassementAdd.
 */
#include "data/db/classifications.h"

#include "data/db/table_gateway.h"

namespace db {

namespace {

const QString kTable = QStringLiteral("Classement");

RecordTable<ClassementRow> &classement()
{
    // The lambda runs once, on the first call, so the static is complete before ClassementAdd
    // reaches it again from within ClassementOpen.
    static RecordTable<ClassementRow> t(ClassementState, [] {
        auto d =
            describeTable<ClassementRow>(kTable, QStringLiteral("Cla_Id"),
                                         QStringLiteral("SELECT * FROM Classement ORDER BY ClaLib;"), kTable,
                                         {label(QStringLiteral("ClaLib"), &ClassementRow::ClaLib),
                                          text(QStringLiteral("ClaLab"), &ClassementRow::ClaLab),
                                          id(QStringLiteral("Cla_Id"), &ClassementRow::Cla_Id),
                                          stamp(QStringLiteral("ClaMaj"), &ClassementRow::ClaMaj)},
                                         &ClassementClose, &ClassementFindLib);
        d.words.open.clear();
        d.words.read.clear();
        d.words.close = d.words.del = d.words.update = QStringLiteral("Cla");
        d.open = &ClassementOpen;
        d.updateRequeries = true;
        return d;
    }());
    return t;
}

} // namespace

void ClassementOpen()
{
    classement().openCreating([] {
        ClassementRow own;
        own.ClaLib = QStringLiteral("Divers");
        own.ClaLab = QStringLiteral("Divers");
        ClassementAdd(own);
    });
}

void ClassementClose()
{
    classement().close();
}
void ClassementFirst(ClassementRow &rec)
{
    classement().first(rec);
}
void ClassementNext(ClassementRow &rec)
{
    classement().next(rec);
}
void ClassementFindId(ClassementRow &rec)
{
    // Built once for later calls too: it holds the column and the member to compare, while the
    // value sought comes from the record passed.
    static const Finder<ClassementRow> f{{byValue(number(QStringLiteral("Cla_Id"), &ClassementRow::Cla_Id))}};
    classement().find(rec, f);
}
void ClassementFindLib(ClassementRow &rec)
{
    static const Finder<ClassementRow> f{{byLabel(label(QStringLiteral("ClaLib"), &ClassementRow::ClaLib))}};
    classement().find(rec, f);
}
void ClassementAdd(ClassementRow &rec)
{
    classement().add(rec);
}
void ClassementUpdate(ClassementRow &rec)
{
    classement().update(rec);
}
// Takes no record: the row removed is the one at the table's bookmark, so the caller must stand on
// it first.
void ClassementDelete()
{
    classement().removeAtBookmark();
}
void ClassementRead(ClassementRow &rec)
{
    classement().readColumns(rec);
}

TableState ClassementState;

} // namespace db
