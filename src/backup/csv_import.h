#pragma once
// The CSV import: the file read as RFC 4180 (";" between fields, or "," when the header has
// no ";" outside quotes; any line end; UTF-8, else Windows-1252), each line's columns turned
// into the values of the eighteen import targets, and the lines written in one transaction,
// a line refused leaving none of its rows.

#include "db/reference_records.h"
#include "db/stock_records.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace backup {

inline constexpr int kImportTargets = 18;

// One record of the file: its fields, its text as read and the file line it starts on.
struct CsvLine
{
    QStringList fields;
    QString raw;
    qint32 number = 0;
};

// The file as read: the header's column names, then every record that is not blank (blank
// lines are passed over wherever they stand).
struct CsvContent
{
    QStringList header;
    QList<CsvLine> lines;
};

// Reads the file's bytes; throws core::Error when the parser gives up.
CsvContent ReadCsv(const QByteArray &bytes);

// Every word of fewer than four characters in lower case, every longer one with a capital
// initial; blanks inside the text kept, the ends trimmed.
QString U_Lcase(const QString &text);

// The number at the start of a text: sign, digits, a decimal point or comma, an exponent
// (E or D); blanks inside skipped; 0 when the text starts with none.
double importNumber(const QString &text);

// What a run needs besides the lines: which column feeds each target (0 none; index 1 to
// 18), the import currency and the owner's rate, and the owner.
struct ImportSetup
{
    std::array<qint16, kImportTargets + 1> TargetColumn{};
    QString currencyCode;
    double currencyRate = 1;
    double ownerRate = 1;
    qint32 owner = 0;
    // Found or added by the run.
    qint32 supplierType = 0;
    // The targets' captions, index 1 to 18, for the questions.
    QStringList captions;
};

// The values of one line, from blank records.
struct ImportDraft
{
    qint32 number = 0;
    QString raw;
    db::PaysRow pays;
    db::TerroirRow terroir;
    db::AppRow app;
    db::FournisseurRow fournisseur;
    db::CruRow cru;
    db::TitreRow titre;
    db::ArtRow art;
    db::Fixed<32> categ;
    db::Fixed<32> cont;
    db::MillRow mill;
    db::ClassementRow classement;
    db::MvtRow entree;
    db::MvtRow sortie;
    db::SoldeRow solde;
    QString comment;
    // Why the line is refused before it is written; empty when it is not.
    bool abandoned = false;
    bool quantityOutOfRange = false;
};

// Asks for the value of a blank mandatory target (its caption given); nothing when the user
// abandoned the line.
using ImportQuestion = std::function<std::optional<QString>(const QString &caption)>;

// Serves every target fed by the column (1-based) from its text.
void ImportFieldValue(ImportDraft &draft, const QString &text, qint16 column, const ImportSetup &setup,
                      const ImportQuestion &ask);

// A line the writer refused: its number, its text as read and the reason shown.
struct RefusedLine
{
    qint32 number = 0;
    QString raw;
    QString message;
};

// The texts of the writer's messages by key ("Import2034mes" ...).
using ImportText = std::function<QString(const QString &key)>;

// Writes the lines in one transaction: a line whose step fails, or whose write the database
// refuses, leaves none of its rows and is listed. The
// supplier type that the added suppliers take (Import0776lab) is found or added first;
// throws core::Error when it cannot be. `progress` runs after each line with the lines
// written; `cancelled`, asked after each line, rolls everything back. A database error
// outside the lines rolls everything back and is thrown. Returns the lines refused, or
// nothing when cancelled.
std::optional<QList<RefusedLine>> WriteImportLines(QList<ImportDraft> &drafts, const ImportSetup &setup,
                                                   const ImportText &text,
                                                   const std::function<void(qint32)> &progress,
                                                   const std::function<bool()> &cancelled);

// The report file's name from the language file when it is a bare file name; else the
// default.
QString reportFileName(const QString &fromLanguage);

} // namespace backup
