#pragma once
// The values of an import line: each of its columns turned into the values of the eighteen
// import targets that it feeds, a blank mandatory value asked for; and the checks that refuse
// a line before it is written (a quantity out of range, a field cut as it was read).

#include "data/backup/csv_file_reading.h"
#include "data/core/text_helpers.h"
#include "data/db/stock_records.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

namespace backup {

inline constexpr int kImportTargets = 18;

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

// A label of a line as the fixed field of N characters that stores it holds it (cut to N by
// whole characters), kept without the blanks that pad the field: a line's labels are found and
// written through their text alone, and the padded field is made only for a caller that asks
// for it.
template <int N> class ImportLabel
{
public:
    static constexpr int width = N;
    ImportLabel() = default;
    ImportLabel(const QString &v) { assign(v); } // NOLINT: taken from a text as a record field is
    ImportLabel &operator=(const QString &v)
    {
        assign(v);
        return *this;
    }
    // The field's text without the blanks after it; an empty text, never a null one, when the
    // field is blank.
    const QString &text() const { return s_; }
    // The whole field, N characters.
    const QString &str() const
    {
        if (padded_.size() != N) padded_ = s_.leftJustified(N, u' ');
        return padded_;
    }
    QString trimmed() const { return s_.trimmed(); }
    bool isBlank() const { return QStringView(s_).trimmed().isEmpty(); }

private:
    void assign(const QString &v)
    {
        QString cut = core::LeftWhole(v, N);
        qsizetype n = cut.size();
        while (n > 0 && cut.at(n - 1) == u' ')
            --n;
        if (n < cut.size()) cut = QStringView(cut).first(n).toString();
        // Never a null text, which a statement would bind as no value at all.
        s_ = cut.isNull() ? empty() : std::move(cut);
        padded_ = QString();
    }
    static QString empty() { return QStringLiteral(""); }
    QString s_ = empty();
    mutable QString padded_;
};

// The values of one line, from blank records.
struct ImportDraft
{
    qint32 number = 0;
    QString raw;
    // Its bytes in the file.
    qint64 start = 0;
    qint64 end = 0;
    // The labels, each under the name of the column that stores it.
    struct
    {
        ImportLabel<32> PayLib;
    } pays;
    struct
    {
        ImportLabel<32> TerLib;
    } terroir;
    struct
    {
        ImportLabel<32> AppLib;
    } app;
    struct
    {
        ImportLabel<32> FouNom;
    } fournisseur;
    struct
    {
        ImportLabel<32> CruLib;
    } cru;
    struct
    {
        ImportLabel<32> TitLib;
    } titre;
    struct
    {
        ImportLabel<16> ArtLib;
    } art;
    ImportLabel<32> categ;
    ImportLabel<32> cont;
    struct
    {
        ImportLabel<4> MilLib;
    } mill;
    struct
    {
        ImportLabel<32> ClaLib;
    } classement;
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

// The lines of `fields` fields that the checks (FieldPass::Checks) pass without a question:
// each field of a mandatory target holds a printable character, each field of a quantity a
// number of at most four digits.
PlainLines CheckedPlainly(const ImportSetup &setup, qsizetype fields);

// The first target (1 to 18) that a field of the line cut as it was read would take more of
// than was kept: the comment and the numbers take the whole text, a label its first
// characters once trimmed (at most 64), which a cut field may lack only when it holds
// little more than blanks. 0 when there is none: the line is imported as it was read.
int CutFieldTarget(const CsvLine &line, const ImportSetup &setup);
} // namespace backup
