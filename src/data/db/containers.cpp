/*
 * Reads, finds and writes the rows of table Cont through one shared table object over ContState,
 * and opens and closes the rows of Cond. The label in the interface language travels beside the
 * record: a read sets CntLibLang and CntLabLang, while ContFindLib and ContAdd take them as input.
 * ContUpdate takes its pair from the record instead.
 */
#include "data/db/containers.h"

#include "data/core/errors.h"
#include "data/db/table_gateway.h"

namespace db {

namespace {

const QString kLib = QStringLiteral("CntLib");
const QString kLab = QStringLiteral("CntLab");

// The label texts of a container row read: the pair of the interface language, or the
// base pair where that is blank.
void showLabels(ContRow &rec)
{
    readLabelPairs(ContState.Rs, kLib, kLab, rec.CntLib, rec.CntLab, rec.Lang);
    const int lang = LangIndex();
    CntLibLang = lang < 0 ? rec.CntLib.str() : rec.Lang[lang].Lib.str();
    CntLabLang = lang < 0 ? rec.CntLab.str() : rec.Lang[lang].Lab.str();
    // Lib alone decides for both texts: with a blank Lib and a filled Lab in the language, both
    // still come from the base pair, so the two never mix languages.
    if (CntLibLang.trimmed().isEmpty()) {
        CntLibLang = rec.CntLib.str();
        CntLabLang = rec.CntLab.str();
    }
}

RecordTable<ContRow> &cont()
{
    static RecordTable<ContRow> t(ContState, [] {
        auto d = describeTable<ContRow>(QStringLiteral("Cont"), QStringLiteral("Cnt_Id"),
                                        QStringLiteral("SELECT * FROM Cont ORDER BY Cont.CntLibF;"),
                                        QStringLiteral("Cont"),
                                        {number(QStringLiteral("CntVol"), &ContRow::CntVol),
                                         id(QStringLiteral("Cnt_Id"), &ContRow::Cnt_Id),
                                         stamp(QStringLiteral("CntMaj"), &ContRow::CntMaj)},
                                        &ContClose, &ContFindLib);
        d.words.open.clear();
        d.words.read.clear();
        d.open = &ContOpen;
        d.afterRead = &showLabels;
        return d;
    }());
    return t;
}

} // namespace

void ContOpen()
{
    openLangTable(cont(), kLib, kLab);
}

void ContClose()
{
    cont().close();
}
void ContFirst(ContRow &rec)
{
    cont().first(rec);
}
void ContNext(ContRow &rec)
{
    cont().next(rec);
}
void ContFindId(ContRow &rec)
{
    static const Finder<ContRow> f{{byValue(number(QStringLiteral("Cnt_Id"), &ContRow::Cnt_Id))}};
    cont().find(rec, f);
}

void ContFindLib(ContRow &rec)
{
    core::ErrTable = QStringLiteral("Cont");
    cont().openIfNeeded();
    // The caller sets CntLibLang before the call; the read that follows replaces it with the label
    // of the row reached.
    findLangLabel(ContState, kLib, CntLibLang);
    ContRead(rec);
}

void ContAdd(ContRow &rec)
{
    addLangRow(cont(), kLib, kLab, CntLibLang, CntLabLang, rec);
}

void ContUpdate(ContRow &rec)
{
    core::ErrTable = QStringLiteral("Cont");
    gateway::returnToBookmark(ContState);
    const int lang = LangIndex();
    // With a negative index no label is written, since the column list holds only CntVol, Cnt_Id
    // and CntMaj.
    if (lang >= 0) writeLabelPair(ContState.Rs, kLib, kLab, lang, rec.Lang[lang]);
    cont().writeColumns(rec);
    // Labels and columns go out in one update, and the change is marked only once it has returned.
    ContState.Rs.update();
    gateway::markChanged();
}

void ContDelete()
{
    cont().removeAtBookmark();
}
void ContRead(ContRow &rec)
{
    cont().readColumns(rec);
}

void CondOpen()
{
    // Rows already open are kept as they stand.
    if (CondState.ready()) return;
    if (!BaseOpen) zzInitmirl();
    gateway::openRows(CondState, QStringLiteral("Cond"), QStringLiteral("Cnd_Id"),
                      QStringLiteral("SELECT * FROM Cond;"), {}, &CondClose);
}

void CondClose()
{
    core::ErrTable = QStringLiteral("Cond");
    gateway::closeRows(CondState, false);
}

TableState ContState;
TableState CondState;

} // namespace db
