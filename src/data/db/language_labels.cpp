/*
 * Finds, reads and writes the labels that tables keep once per language, beside a base pair. The
 * language position picks the column suffix, and apostrophes are escaped on the way into a row or
 * a search and restored on the way out. Windows and tables exchange labels through the shared
 * texts defined at the end.
 */
#include "data/db/language_labels.h"

#include "data/core/errors.h"
#include "data/core/globals.h"
#include "data/core/messages.h"
#include "data/core/text_helpers.h"
#include "data/core/texts.h"
#include "data/db/language_columns.h"

namespace db {

int LangIndex()
{
    return languageIndex(core::LangName);
}

QString langColumn(const QString &base)
{
    return withLanguageSuffix(base, LangIndex());
}

void SetLangColumns()
{
    // Replaces whatever label the shared text held with a column name, so a label still needed
    // must be used before this call.
    CatLibLang = languageColumn(QStringLiteral("Categ"), QStringLiteral("Catlib"));
    CntLibLang = cntLangColumn();
    TSrLibLang = languageColumn(QStringLiteral("TypSor"), QStringLiteral("TSrLib"));
}

QStringList langPairColumns(const QString &lib, const QString &lab)
{
    // The order is CatLibF, CatLabF, CatLibS, CatLabS and so on for the colours.
    QStringList out;
    for (int i = 0; i < 8; ++i)
        out << withLanguageSuffix(lib, i) << withLanguageSuffix(lab, i);
    return out;
}

QString readLabelText(const Recordset &rs, const QString &column)
{
    QString t = rs.value(column).toString(); // Null reads as blanks
    UnescapeApos(t);
    return t;
}

bool findLangLabel(TableState &st, const QString &lib, QString &label)
{
    // Stored labels are escaped, so the searched text must be too, or a label with an apostrophe
    // would not match.
    EscapeApos(label);
    st.Rs.clearFilter();
    if (!gateway::mayHoldRows(st)) {
        st.Status = -1;
        return false;
    }
    st.Rs.setFilter({{langColumn(lib), label}});
    if (st.Rs.recordCount() == 0) st.Rs.setFilter({{lib, label}});
    if (st.Rs.recordCount() == 0) {
        st.Status = -1;
    } else {
        st.Status = 0;
        st.Bookmark = st.Rs.bookmark();
    }
    // True says only that the table may hold rows; a label without a match also returns true, with
    // Status -1.
    return true;
}

void readLabelPairs(const Recordset &rs, const QString &lib, const QString &lab, Fixed<32> &baseLib,
                    Fixed<8> &baseLab, LabelPair (&pairs)[8])
{
    baseLib = readLabelText(rs, lib);
    baseLab = readLabelText(rs, lab);
    for (int i = 0; i < 8; ++i) {
        pairs[i].Lib = readLabelText(rs, withLanguageSuffix(lib, i));
        pairs[i].Lab = readLabelText(rs, withLanguageSuffix(lab, i));
    }
}

void writeNewLabelPairs(Recordset &rs, const QString &lib, const QString &lab, QString &libText,
                        QString &labText)
{
    libText = core::LeftWhole(libText, 32);
    labText = core::LeftWhole(labText, 8);
    EscapeApos(libText);
    EscapeApos(labText);
    // In English this is 2: the E columns get the texts, the other seven pairs blanks. With -1 no
    // position matches, and only the base pair below carries the texts.
    const int lang = LangIndex();
    for (int i = 0; i < 8; ++i) {
        rs.setValue(withLanguageSuffix(lib, i), i == lang ? storedText(libText, 32) : QString(32, u' '));
        rs.setValue(withLanguageSuffix(lab, i), i == lang ? storedText(labText, 8) : QString(8, u' '));
    }
    rs.setValue(lib, storedText(libText, 32));
    rs.setValue(lab, storedText(labText, 8));
}

void writeLabelPair(Recordset &rs, const QString &lib, const QString &lab, int lang, LabelPair &pair)
{
    QString t = pair.Lib.str();
    EscapeApos(t);
    // The record keeps the escaped form, the same text as the column receives.
    pair.Lib = t;
    rs.setValue(withLanguageSuffix(lib, lang), t);
    t = pair.Lab.str();
    EscapeApos(t);
    pair.Lab = t;
    rs.setValue(withLanguageSuffix(lab, lang), t);
}

// Needs a lang from 0 to 7, since the suffix is indexed directly, without the fallback for -1. For
// lang 2 and row 12 the message ends in "X.LibE 12".
void reportMissingLangLabel(const QString &stepKey, int lang, qint32 rowId, const QString &procName)
{
    const QString heading = core::ResString(QStringLiteral("MdbMirl0562mes"));
    const QString crlf = QStringLiteral("\r\n");
    core::Tell({heading,
                core::ResString(stepKey) + crlf + core::ResString(QStringLiteral("MdbMirl3126mes")) + crlf +
                    core::ResString(QStringLiteral("MdbMirl3128mes")) + QStringLiteral(" X.Lib") +
                    QChar(kLangSuffixes[lang]) + u' ' + QString::number(rowId),
                core::msg::Critical, core::AppTitle});
    core::LogError(QStringLiteral("MdbMirl"), procName);
}

QString CatLibLang;
QString CatLabLang;
QString CntLibLang;
QString CntLabLang;
QString TSrLibLang;
QString TypSorLabel;

} // namespace db
