/*
 * Reads and writes the rows of table Categ, whose labels exist as a base pair and as one pair per
 * interface language. A shared RecordTable handles the id and the stamp; the label columns go
 * through the language helpers. CategFindLib and CategAdd take their label from CatLibLang and
 * CatLabLang, so these must be set before the call, and zzCouRead overwrites both. A read can also
 * write, because zzCouRead stores a default label through CategUpdate.
 */
#include "data/db/colours.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/texts.h"
#include "data/db/table_gateway.h"

namespace db {

namespace {

const QString kLib = QStringLiteral("CatLib");
const QString kLab = QStringLiteral("CatLab");

RecordTable<CategRow> &categ()
{
    static RecordTable<CategRow> t(CategState, [] {
        // The label columns are left out of this list, so readColumns and writeColumns do not
        // cover them: zzCouRead and CategUpdate handle them apart.
        auto d = describeTable<CategRow>(QStringLiteral("Categ"), QStringLiteral("Cat_Id"),
                                         QStringLiteral("SELECT * FROM Categ ORDER BY Categ.Cat_Id;"),
                                         QStringLiteral("Categ"),
                                         {id(QStringLiteral("Cat_Id"), &CategRow::Cat_Id),
                                          stamp(QStringLiteral("CatMaj"), &CategRow::CatMaj)},
                                         &CategClose, &CategFindLib);
        d.words.open.clear();
        d.words.read.clear();
        d.open = &CategOpen;
        d.read = &zzCouRead;
        return d;
    }());
    return t;
}

// The default label of the standard colours 1 to 3, from the language file.
QString defaultLabel(qint32 id)
{
    switch (id) {
    case 1:
        return core::ResString(QStringLiteral("MdbMirl1278lab"));
    case 2:
        return core::ResString(QStringLiteral("MdbMirl1280lab"));
    case 3:
        return core::ResString(QStringLiteral("MdbMirl1276lab"));
    default:
        return {};
    }
}

} // namespace

void CategOpen()
{
    openLangTable(categ(), kLib, kLab);
}

void CategClose()
{
    categ().close();
}
void CategFirst(CategRow &rec)
{
    categ().first(rec);
}
void CategNext(CategRow &rec)
{
    categ().next(rec);
}
void CategFindId(CategRow &rec)
{
    static const Finder<CategRow> f{{byValue(number(QStringLiteral("Cat_Id"), &CategRow::Cat_Id))}};
    categ().find(rec, f);
}

void CategFindLib(CategRow &rec)
{
    core::ErrTable = QStringLiteral("Categ");
    categ().openIfNeeded();
    findLangLabel(CategState, kLib, CatLibLang);
    zzCouRead(rec);
}

void CategAdd(CategRow &rec)
{
    addLangRow(categ(), kLib, kLab, CatLibLang, CatLabLang, rec);
}

void CategUpdate(CategRow &rec)
{
    core::ErrTable = QStringLiteral("Categ");
    Recordset &rs = CategState.Rs;
    gateway::returnToBookmark(CategState);
    const int lang = LangIndex();
    // With a negative language index there is no pair to write, and only the base labels are
    // stored.
    if (lang >= 0) writeLabelPair(rs, kLib, kLab, lang, rec.Lang[lang]);
    QString base = rec.CatLib.str();
    EscapeApos(base);
    rec.CatLib = base;
    rs.setValue(kLib, base);
    rs.setValue(kLab, rec.CatLab.str());
    categ().writeColumns(rec);
    rs.update();
    rs.requery();
    gateway::markChanged();
}

void CategDelete()
{
    categ().removeAtBookmark();
}

void zzCouRead(CategRow &rec)
{
    core::MsgTitle.clear();
    // Without a current row, the record and both shared texts are emptied, so that no label of an
    // earlier colour remains.
    if (CategState.Status != 0) {
        rec = CategRow{};
        CatLibLang.clear();
        CatLabLang.clear();
        return;
    }
    readLabelPairs(CategState.Rs, kLib, kLab, rec.CatLib, rec.CatLab, rec.Lang);
    const int lang = LangIndex();
    // An index of -1 takes pair 0 here, an index of 2 takes pair 2.
    const LabelPair &shown = rec.Lang[lang < 0 ? 0 : lang];
    CatLibLang = shown.Lib.str();
    CatLabLang = shown.Lab.str();
    categ().readColumns(rec);

    core::ErrNum = 3130;
    core::ErrDesc =
        core::ResString(QStringLiteral("MdbMirl0840lab")) + u' ' + rec.CatLib.str() + u' ' + core::LangName;
    core::ErrStep = core::ResString(QStringLiteral("MdbMirl3130mes"));
    bool filled = false;
    if (lang >= 0) {
        LabelPair &pair = rec.Lang[lang];
        if (pair.Lib.isBlank()) {
            if (rec.Cat_Id >= 1 && rec.Cat_Id <= 3) {
                pair.Lib = defaultLabel(rec.Cat_Id);
                filled = true;
            } else {
                reportMissingLangLabel(QStringLiteral("MdbMirl3130mes"), lang, rec.Cat_Id,
                                       QStringLiteral("zzCouRead"));
            }
        }
        // Only the label is taken again: the default fills Lib alone, and CatLabLang already holds
        // this pair's Lab.
        CatLibLang = pair.Lib.str();
    }
    // A default is written back only if it is not blank. For colour 2 with no label, a blank
    // default shows the base pair and leaves the row unwritten.
    if (CatLibLang.trimmed().isEmpty()) {
        CatLibLang = rec.CatLib.str();
        CatLabLang = rec.CatLab.str();
    } else if (filled) {
        CategUpdate(rec);
        // Writing the label back read the rows again: stand on the row read once more.
        gateway::returnToBookmark(CategState);
    }
}

TableState CategState;

} // namespace db
