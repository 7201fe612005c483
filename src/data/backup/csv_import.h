#pragma once
// The CSV import: the file read as RFC 4180 (";" between fields, or "," when the header has
// no ";" outside quotes; any line end; each line UTF-8, else Windows-1252), each line's columns turned
// into the values of the eighteen import targets, and the lines written in one transaction,
// a line refused leaving none of its rows. The file is read as a stream, a batch of lines at
// a time, so that what is held does not grow with the file: a field keeps its first
// kFieldChars characters, more than any label takes; a line whose comment or number was cut
// is refused and goes to the report as it stands (CutFieldTarget).

#include "data/db/reference_records.h"
#include "data/db/stock_records.h"

#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace backup {

inline constexpr int kImportTargets = 18;
// The characters a field keeps: the widest fixed column a target fills has 64; a comment,
// the one target without a width, keeps as many, and a longer one refuses its line.
inline constexpr int kFieldChars = 4096;

// How the file's text is read, line by line: a line that is valid UTF-8 as UTF-8, any other as
// Windows-1252, so that one line pasted from another source garbles none of the others. A line
// ends at each carriage return or line feed; the byte-order mark that may start the file is
// no text.
struct CsvEncodings
{
    // The bytes read as Windows-1252, as ranges [first, second) of the file in file order; a
    // run of such lines is one range.
    QList<std::pair<qint64, qint64>> windows1252;
    // Some line holds a character beyond ASCII written in UTF-8.
    bool utf8 = false;

    // "UTF-8", "Windows-1252", or "UTF-8, Windows-1252" when the file holds lines of both.
    QString name() const;
    // The bytes from the file offset `at` on, as UTF-8.
    QByteArray toUtf8(QByteArrayView bytes, qint64 at) const;
};
// The encoding of every line, read from the file's start; the file is left at its start.
CsvEncodings CsvEncodingsOf(QIODevice &file);

// One record of the file: its fields (each cut to kFieldChars characters), its text as read
// (as much of it as a message shows), the file line it starts on, and where its bytes lie in
// the file, line ends after it left out.
struct CsvLine
{
    QStringList fields;
    QList<int> cutFields; // the fields (from 0) that held more than kFieldChars characters
    QString raw;
    qint32 number = 0;
    qint64 start = 0;
    qint64 end = 0;
};

// Reads the records of a file from its start, one at a time: the first that is not blank
// names the columns, and every later one that is not blank is a line. Throws core::Error when
// the file cannot be read.
class CsvReader
{
public:
    CsvReader(QIODevice &file, const CsvEncodings &encodings);
    ~CsvReader();
    CsvReader(const CsvReader &) = delete;
    CsvReader &operator=(const CsvReader &) = delete;

    // The columns' names, trimmed; empty when the file holds no record.
    const QStringList &header() const;
    // The next line; false at the end of the file.
    bool next(CsvLine &line);
    // A digest of every byte read so far: two readings of the whole file give the same one
    // only when the file did not change in between.
    QByteArray digest() const;

    struct State;

private:
    std::unique_ptr<State> s_;
};

// The file as read: the header's column names, then every record that is not blank (blank
// lines are passed over wherever they stand).
struct CsvContent
{
    QStringList header;
    QList<CsvLine> lines;
};

// Reads a whole file held in memory.
CsvContent ReadCsv(const QByteArray &bytes);

// Every word of fewer than four characters in lower case, every longer one with a capital
// initial; blanks inside the text kept, the ends trimmed.
QString U_Lcase(const QString &text);

// The number at the start of a text: sign, digits, a decimal point or comma, an exponent
// (E or D); blanks inside skipped (the no-break spaces U+00A0 and U+202F among them); 0 when
// the text starts with none.
double importNumber(const QString &text);

struct ImportNumber
{
    double value = 0;
    // The text was taken whole: nothing after the number but blanks and a currency sign, or
    // an empty text.
    bool whole = true;
};
// importNumber, and whether the text was taken whole.
ImportNumber readImportNumber(const QString &text);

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
    // Its bytes in the file.
    qint64 start = 0;
    qint64 end = 0;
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
    // The amounts and quantities whose text was not taken whole: the line is imported with
    // what was read, and each is named in the report.
    struct NotReadWhole
    {
        qint16 column = 0;
        int target = 0;
        QString text;
        double stored = 0;
    };
    QList<NotReadWhole> notReadWhole;
};

// Asks for the value of a blank mandatory target (its caption given); nothing when the user
// abandoned the line.
using ImportQuestion = std::function<std::optional<QString>(const QString &caption)>;

// What the field pass works out of a column: every target's value, or only its checks (the
// questions it asks and whether the line is abandoned or holds a quantity out of range),
// which give the draft no other value.
enum class FieldPass { Values, Checks };

// Serves every target fed by the column (1-based) from its text.
void ImportFieldValue(ImportDraft &draft, const QString &text, qint16 column, const ImportSetup &setup,
                      const ImportQuestion &ask, FieldPass pass = FieldPass::Values);

// The first target (1 to 18) that a field of the line cut as it was read would take more of
// than was kept: the comment and the numbers take the whole text, a label its first
// characters once trimmed (at most 64), which a cut field may lack only when it holds
// little more than blanks. 0 when there is none: the line is imported as it was read.
int CutFieldTarget(const CsvLine &line, const ImportSetup &setup);

// A line the writer refused: its number, its text as read, the reason shown and its bytes
// in the file.
struct RefusedLine
{
    qint32 number = 0;
    QString raw;
    QString message;
    qint64 start = 0;
    qint64 end = 0;
};

// The texts of the writer's messages by key ("Import2034mes" ...).
using ImportText = std::function<QString(const QString &key)>;

// Writes the lines of a run in one transaction, a batch at a time: a line whose step fails,
// or whose write the database refuses, leaves none of its rows and is listed. Everything is
// undone unless commit() is called.
class ImportWriter
{
public:
    // Begins the transaction and finds or adds the supplier type that the added suppliers
    // take (Import0776lab); throws core::Error when it cannot be.
    ImportWriter(const ImportSetup &setup, const ImportText &text);
    ~ImportWriter();
    ImportWriter(const ImportWriter &) = delete;
    ImportWriter &operator=(const ImportWriter &) = delete;

    // Writes the lines; `progress` runs after each line with the lines written in the run so
    // far, and `cancelled` is asked after each line. Returns the lines refused, or nothing
    // when cancelled. A database error outside the lines is thrown.
    std::optional<QList<RefusedLine>> write(const QList<ImportDraft> &drafts,
                                            const std::function<void(qint32)> &progress,
                                            const std::function<bool()> &cancelled);
    void commit();

    struct Run;

private:
    std::unique_ptr<Run> run_;
};

// The lines written in one run of ImportWriter; the lines refused, or nothing when cancelled
// (then nothing is written).
std::optional<QList<RefusedLine>> WriteImportLines(const QList<ImportDraft> &drafts, const ImportSetup &setup,
                                                   const ImportText &text,
                                                   const std::function<void(qint32)> &progress,
                                                   const std::function<bool()> &cancelled);

// What the run asks of the window and shows on it. Everything but `progress` and
// `cancelled` is called before anything is written.
struct ImportHooks
{
    // The value of a blank mandatory target of the line; nothing abandons the line.
    std::function<std::optional<QString>(const CsvLine &line, const QString &caption)> ask;
    // The first line whose fields are not as many as the header's (`expected`); false gives
    // the run up, nothing written. The later ones go to the report without a word.
    std::function<bool(const CsvLine &line, qint32 expected)> wrongFieldCount;
    // A line with a quantity outside what a quantity holds.
    std::function<void(const CsvLine &line)> quantityOutOfRange;
    // A line refused because a field was cut (CutFieldTarget), with its target's caption.
    std::function<void(const CsvLine &line, const QString &caption)> fieldCut;
    // Every line's values were read: the writing starts.
    std::function<void()> writing;
    // The lines read and the lines written so far.
    std::function<void(qint32 read, qint32 done)> progress;
    // Asked after each line; true gives the run up, nothing written.
    std::function<bool()> cancelled;
};

struct ImportOutcome
{
    qint32 read = 0;
    // The lines in the report.
    qint32 notImported = 0;
    // The amounts and quantities not read whole, each named in the report.
    qint32 notReadWhole = 0;
    // The lines the writer refused, with their messages, in file order.
    QList<RefusedLine> refused;
};

// A whole run over the file. The file is read twice, from its start: first every line's
// values, asking what a blank mandatory value is, then, in the writer's transaction, again,
// a batch of lines at a time. The report, its heading (Import2016tit and the encoding read),
// then every line not taken as read and every amount or quantity not read whole
// (Import2154mes), in file order, is written to `reportPath` once the lines are. Nothing
// when cancelled; throws core::Error when the file cannot be read or changed between the
// readings, or the writer cannot start; nothing is then written.
std::optional<ImportOutcome> RunCsvImport(QIODevice &file, const ImportSetup &setup, const ImportText &text,
                                          const QString &reportPath, const ImportHooks &hooks);

// The report file's name from the language file when it is a bare file name; else the
// default.
QString reportFileName(const QString &fromLanguage);

} // namespace backup
