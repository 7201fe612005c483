/*
 * Reads and writes exit types whose label exists once as a base text and once per language. The
 * gateway's description covers only the id and the stamp; the labels pass through zzTSrRead on the
 * way in and writeLabel on the way out. A read can itself end in a write, when a standard type
 * lacks its label in the interface language. TypSorState holds the current row, and TypSorLabel
 * carries the label to and from the callers.
 */
#include "data/db/exit_types.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/texts.h"
#include "data/db/table_gateway.h"

namespace db {

namespace {

const QString kLib = QStringLiteral("TSrLib");

RecordTable<TypSorRow> &typSor()
{
    static RecordTable<TypSorRow> t(TypSorState, [] {
        auto d = describeTable<TypSorRow>(QStringLiteral("TypSor"), QStringLiteral("TSr_Id"),
                                          QStringLiteral("SELECT * FROM TypSor ORDER BY TSr_Id;"),
                                          QStringLiteral("TypSor"),
                                          {id(QStringLiteral("TSr_Id"), &TypSorRow::TSr_Id),
                                           stamp(QStringLiteral("TSrMaj"), &TypSorRow::TSrMaj)},
                                          &TypSorClose, &TypSorFindId);
        d.words.open.clear();
        d.words.read.clear();
        d.words.add = QStringLiteral("Type de sortie");
        // Reads made by the gateway must come through here, since its own column list would leave
        // the labels unfilled.
        d.read = &zzTSrRead;
        return d;
    }());
    return t;
}

QString column(int lang)
{
    // The index must be within kLangSuffixes; callers with a LangIndex() below 0 have no language
    // column and skip this.
    return kLib + QChar(kLangSuffixes[lang]);
}

// Escapes a label of the record in place and writes it to its column: whole, or trimmed
// (put back into the record) with blanks for a blank label.
void writeLabel(Fixed<8> &field, const QString &col, bool trimmed)
{
    // Assigning to the field pads it to 8 again, so trimming only drops leading blanks in the
    // record: " Vente  " becomes "Vente   ".
    QString t = field.str();
    EscapeApos(t);
    field = trimmed ? t.trimmed() : t;
    TypSorState.Rs.setValue(col, trimmed ? storedText(t, 8) : t);
}

} // namespace

QString standardExitTypeLabel(qint32 id)
{
    // Valid for ids 1 to 5 only, with no check here: id 3 takes keys[2], "MdbMirl3056lst".
    // zzTSrRead tests the range before calling.
    static const char *const keys[5] = {"MdbMirl3052lst", "MdbMirl3054lst", "MdbMirl3056lst",
                                        "MdbMirl3058lst", "MdbMirl3060lst"};
    return core::ResString(QString::fromLatin1(keys[id - 1]));
}

void TypSorOpen()
{
    typSor().open();
}
void TypSorClose()
{
    typSor().close();
}
void TypSorFirst(TypSorRow &rec)
{
    typSor().first(rec);
}
void TypSorNext(TypSorRow &rec)
{
    typSor().next(rec);
}
void TypSorFindId(TypSorRow &rec)
{
    static const Finder<TypSorRow> f{{byValue(number(QStringLiteral("TSr_Id"), &TypSorRow::TSr_Id))}};
    typSor().find(rec, f);
}

void TypSorFindLib(TypSorRow &rec)
{
    core::ErrTable = QStringLiteral("TypSor");
    typSor().openIfNeeded();
    // The base label must be taken before zzTSrRead, which empties the record when Status is not
    // 0. A TypSorLabel that already has text is left as it is.
    if (findLangLabel(TypSorState, kLib, TypSorLabel) && TypSorState.Status != 0 &&
        TypSorLabel.trimmed().isEmpty())
        TypSorLabel = rec.TSrLib.str();
    zzTSrRead(rec);
}

void TypSorAdd(TypSorRow &rec)
{
    core::ErrTable = QStringLiteral("Type de sortie");
    typSor().openIfNeeded();
    TypSorState.Rs.addNew();
    writeLabel(rec.TSrLib, kLib, true);
    const int lang = LangIndex();
    if (lang >= 0) writeLabel(rec.Lang[lang], column(lang), true);
    typSor().writeColumns(rec);
    TypSorState.Rs.update();
    ++TypSorState.RowCount;
    // After the requery the row is sought again by the record's TSr_Id, which also refills the
    // labels that writeLabel had escaped in the record.
    TypSorState.Rs.requery();
    TypSorFindId(rec);
    gateway::markChanged();
}

void TypSorUpdate(TypSorRow &rec)
{
    core::ErrTable = QStringLiteral("TypSor");
    // The row written is the bookmarked one, not one looked up by TSr_Id. Nothing is reread
    // afterwards, so the record keeps its escaped labels.
    gateway::returnToBookmark(TypSorState);
    const int lang = LangIndex();
    if (lang >= 0) writeLabel(rec.Lang[lang], column(lang), false);
    writeLabel(rec.TSrLib, kLib, false);
    typSor().writeColumns(rec);
    TypSorState.Rs.update();
    gateway::markChanged();
}

void zzTSrRead(TypSorRow &rec)
{
    core::MsgTitle.clear();
    if (TypSorState.Status != 0) {
        // TypSorLabel stays untouched here; TypSorFindLib relies on that to hand back the text it
        // sought.
        rec = TypSorRow{};
        return;
    }
    const Recordset &rs = TypSorState.Rs;
    rec.TSrLib = readLabelText(rs, kLib);
    for (int i = 0; i < 8; ++i)
        rec.Lang[i] = readLabelText(rs, column(i));
    // Has to precede the label check below, which chooses by TSr_Id.
    typSor().readColumns(rec);

    core::ErrNum = 3124;
    core::ErrDesc =
        core::ResString(QStringLiteral("MdbMirl0840lab")) + u' ' + rec.TSrLib.str() + u' ' + core::LangName;
    core::ErrStep = core::ResString(QStringLiteral("MdbMirl3124mes"));
    const int lang = LangIndex();
    if (lang < 0) {
        TypSorLabel = rec.TSrLib.str();
        return;
    }
    Fixed<8> &label = rec.Lang[lang];
    const bool missing = label.isBlank();
    if (missing) {
        if (rec.TSr_Id >= 1 && rec.TSr_Id <= 5)
            label = standardExitTypeLabel(rec.TSr_Id);
        else
            reportMissingLangLabel(QStringLiteral("MdbMirl3124mes"), lang, rec.TSr_Id,
                                   QStringLiteral("zzTSrRead"));
    }
    // A blank label falls back to the base text in TypSorLabel only, and nothing is written. A
    // label just supplied is stored: type 3 without one gets its standard text and is updated,
    // while type 9 stays blank and shows its base label.
    TypSorLabel = label.str();
    if (TypSorLabel.trimmed().isEmpty())
        TypSorLabel = rec.TSrLib.str();
    else if (missing)
        TypSorUpdate(rec);
}

TableState TypSorState;

} // namespace db
