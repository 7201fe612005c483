#pragma once
// The stock list written out: the columns and rows of the list as a CSV file, an HTML page,
// an XML document or a spreadsheet workbook. Each writer takes the same table, built once
// from the report lines, and writes every text escaped as its format needs; a file is
// written whole or not at all.

#include "data/stock/stock_list_columns.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace stock {

// How a column's fields are written.
enum class OutputKind {
    Text,     // as it stands
    Quantity, // a count, right-aligned
    Amount,   // a price or a value: "." as decimal point in the table; written by the
              // separator (CSV) or the owner's currency (HTML, XML)
};

struct OutputColumn
{
    QString caption;
    OutputKind kind = OutputKind::Text;
    // The XML elements of its title and of its cells ("TITAPP", "LigApp").
    QString xmlTitle;
    QString xmlCell;
    // A column the user has narrowed to nothing: the workbook leaves its cells empty.
    bool hidden = false;
    // The workbook's number format ("0.00") of a column of figures: its fields, plain
    // numbers with a decimal point, are written as numbers shown in that format, so that
    // they can be summed; empty: every field is written as text.
    QString numberFormat = {};
    // The workbook's alignment of the column; by default the last two columns are right-aligned.
    enum class Align {
        Default,
        Left,
        Right,
        Centre,
    };
    Align align = Align::Default;
};

struct OutputTable
{
    // The list's caption, written as the table's title.
    QString caption;
    QList<OutputColumn> columns;
    // One field per column in each row.
    QList<QStringList> rows;
    // The workbook's sheet name (empty: the writer's default), and whether its columns take
    // the width of their longest text.
    QString sheetName;
    bool fitWidths = false;
};

// The list's columns over the report lines 1 to db::EtatCount, each field as an export
// reads it (texts trimmed, numbers with a decimal point), under the list's caption.
OutputTable outputTable(const ColumnSet &set, const CellContext &context, const QString &caption);

// RFC 4180 fields separated by `fieldSep`, every field quoted, CR LF line ends, UTF-8: the
// captions, then one record per row. The amounts take `decimalSep` as decimal mark, unless
// the fields are separated by commas; every other text is written as it stands.
void WriteCsv(const OutputTable &table, const QString &path, QChar fieldSep, QChar decimalSep);

// An HTML page in UTF-8: a title row, the captions, one table row per row; quantities and
// amounts right-aligned, amounts formatted by the owner's currency (`decimals`: two
// decimals, else whole numbers; zero shows blank) with the system's decimal separator.
void WriteHtml(const OutputTable &table, const QString &path, const QString &appTitle, bool decimals);

// An XML document in UTF-8: the moment of the export (`dateOrder` "E" day first, else
// month first with a 12-hour time), the caption, the column titles, then one LIGNE per row.
void WriteXml(const OutputTable &table, const QString &path, const QDateTime &when, const QString &dateOrder,
              bool decimals);

// An amount as the owner's currency shows it in the HTML and XML exports, with the system's
// decimal separator and no thousands separator.
QString amountText(double amount, bool decimals);

} // namespace stock
