#pragma once
// The labels that the colour, container and exit-type tables keep once per interface
// language (columns ending in F S E G D P I C), and the texts through which windows hand
// the label of the interface language to those tables and get it back.

#include "data/db/reference_records.h"
#include "data/db/table_gateway.h"

#include <QString>
#include <QStringList>

namespace db {

// The colour label and short label of the interface language: set by every colour read;
// a window puts the label to find or to add here before CategFindLib or CategAdd.
extern QString CatLibLang;
extern QString CatLabLang;
// The same for containers (ContFindLib, ContAdd, ContRead).
extern QString CntLibLang;
extern QString CntLabLang;
// The qualified exit-type label column of the interface language (SetLangColumns).
extern QString TSrLibLang;
// The exit-type label of the interface language (TypSorFindLib, zzTSrRead).
extern QString TypSorLabel;

// Position of the interface language among the language columns, -1 when it is none of
// French, Spanish, English, German, Dutch, Portuguese, Italian and Catalan.
int LangIndex();
// The column of a label kept per language ("CatLib" gives "CatLibE" in English); the base
// column itself for a language outside the eight.
QString langColumn(const QString &base);

// Sets CatLibLang, CntLibLang and TSrLibLang to the qualified label columns of the
// interface language ("Categ.CatlibF", "Cont.CntLibF", "TypSor.TSrLibF"), for queries
// built right after the call. They only ever receive one of these fixed names: a language
// outside the eight gets the base label columns.
void SetLangColumns();

// The sixteen language columns of a table, label then short label, F to C.
QStringList langPairColumns(const QString &lib, const QString &lab);

// Finds rows by a label of the interface language: replaces its apostrophes in place,
// drops the filter and, when the table holds rows, filters on the language column, or on
// the base column when that finds none; Status and Bookmark come from the first match.
// Returns false when the count test found no row.
bool findLangLabel(TableState &st, const QString &lib, QString &label);

// A label column of the current row: Null as blanks, "#" given back as apostrophes.
QString readLabelText(const Recordset &rs, const QString &column);
// Reads the base pair and the eight language pairs of the current row (Null as blanks,
// "#" given back as apostrophes).
void readLabelPairs(const Recordset &rs, const QString &lib, const QString &lab, Fixed<32> &baseLib,
                    Fixed<8> &baseLab, LabelPair (&pairs)[8]);
// Add's label writes from the two texts, escaped in place and cut to their widths: the
// pair of the interface language, blanks in the other pairs (all eight for a language
// outside the eight: the columns take no Null), and the base pair.
void writeNewLabelPairs(Recordset &rs, const QString &lib, const QString &lab, QString &libText,
                        QString &labText);
// Update's write of one language pair: escaped in the record, written whole.
void writeLabelPair(Recordset &rs, const QString &lib, const QString &lab, int lang, LabelPair &pair);

// The warning about a row without a label in the interface language: a message built
// from the step text `stepKey`, told while the read goes on (core::Tell), and one line in
// the error log for `procName`.
void reportMissingLangLabel(const QString &stepKey, int lang, qint32 rowId, const QString &procName);

// The Open of a table labelled per language: an older table first gets the language
// columns it lacks, then the rows are opened.
template <class Row> void openLangTable(RecordTable<Row> &t, const QString &lib, const QString &lab)
{
    if (t.state().ready()) return;
    if (!BaseOpen) zzInitmirl();
    addMissingColumns(t.desc().table, langPairColumns(lib, lab));
    t.openRows();
}

// The Add of a table labelled per language: a new row labelled from the two texts (see
// writeNewLabelPairs), the table's other columns from the record, then the frame's count,
// requery, re-find and data-changed mark.
template <class Row>
void addLangRow(RecordTable<Row> &t, const QString &lib, const QString &lab, QString &libText,
                QString &labText, Row &rec)
{
    gateway::setContext(t.desc().words.add);
    t.openIfNeeded();
    Recordset &rs = t.state().Rs;
    rs.addNew();
    writeNewLabelPairs(rs, lib, lab, libText, labText);
    t.writeColumns(rec);
    rs.update();
    ++t.state().RowCount;
    rs.requery();
    t.desc().refind(rec);
    gateway::markChanged();
}

} // namespace db
