/*
 * Turns the current report lines into a table of strings and writes that table as CSV, HTML or
 * XML. outputTable builds the table, and the three writers only read it, so one table can serve
 * several exports. Amounts stay in it as text with a decimal point until a writer converts them:
 * the CSV swaps the mark, HTML and XML go through amountOf and amountText. Output passes through
 * WholeFile, whose commit has to be the last step, since an exception before it leaves the
 * existing file as it was. Failures to open, write or commit surface as core::Error.
 */
#include "data/stock/stock_list_export.h"

#include "data/core/error.h"

#include <QLocale>
#include <QSaveFile>
#include <QXmlStreamWriter>

#include <csv.h>

#include <cmath>

namespace stock {

namespace {

// A file written whole: its text goes to a temporary file beside it, which replaces the
// file only once every byte is written.
class WholeFile
{
public:
    explicit WholeFile(const QString &path) : file_(path)
    {
        if (!file_.open(QIODevice::WriteOnly)) fail();
    }
    QSaveFile &device() { return file_; }
    void write(const QByteArray &bytes)
    {
        // QSaveFile::write returns the count of bytes accepted, or -1, so a short write counts as
        // a failure too.
        if (file_.write(bytes) != bytes.size()) fail();
    }
    void commit()
    {
        // Commit also returns false when an earlier write failed or cancelWriting was called, so
        // such errors end in the same exception.
        if (!file_.commit()) fail();
    }

private:
    [[noreturn]] void fail()
    {
        // fileName() gives the target path, not the temporary one. The two-argument arg() fills
        // both places in one pass, so a "%2" inside the path is not taken for a placeholder.
        throw core::Error(
            core::errnum::PathFileAccess,
            QStringLiteral("Path/File access error: %1 (%2)").arg(file_.fileName(), file_.errorString()));
    }
    // When destroyed without a commit, QSaveFile discards its temporary file; this is the whole
    // cleanup when an exception leaves a writer.
    QSaveFile file_;
};

// One CSV record: each field quoted by libcsv (inner quotes doubled), then CR LF.
void csvRecord(QByteArray &out, const QStringList &fields, char separator)
{
    QByteArray quoted;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0) out.append(separator);
        const QByteArray field = fields.at(i).toUtf8();
        // Quoting at most doubles the field, plus its two quotes.
        quoted.resize(field.size() * 2 + 2);
        // csv_write returns the length it needs even if the buffer is too small, so the append
        // below relies on the size set above. The field a"b has 3 bytes, gets a buffer of 8 and
        // takes 6 once quoted; an empty field becomes two quotes.
        const size_t n =
            csv_write(quoted.data(), size_t(quoted.size()), field.constData(), size_t(field.size()));
        out.append(quoted.constData(), qsizetype(n));
    }
    out.append("\r\n");
}

bool rightAligned(OutputKind kind)
{
    return kind != OutputKind::Text;
}

double amountOf(const QString &field)
{
    bool ok = false;
    const double v = field.trimmed().toDouble(&ok);
    return ok ? v : 0;
}

// The XML elements of each kind's title and cells.
struct XmlNames
{
    ColumnKind kind;
    const char *title;
    const char *cell;
};
// outputTable searches this list by kind. A kind with no entry keeps empty element names, so a new
// kind needs its line here before WriteXml can name its elements.
constexpr XmlNames kXmlNames[] = {
    {ColumnKind::Category, "TITCOU", "LigCat"},       {ColumnKind::Appellation, "TITAPP", "LigApp"},
    {ColumnKind::Wine, "TITCRU", "LigCru"},           {ColumnKind::Vintage, "TITMIL", "LigMil"},
    {ColumnKind::Container, "TITCNT", "LigCnt"},      {ColumnKind::Country, "TITPAY", "LigPay"},
    {ColumnKind::Region, "TITTER", "LigTer"},         {ColumnKind::Date, "TITDAT", "LigDat"},
    {ColumnKind::Classification, "TITCLA", "LigCla"}, {ColumnKind::StoragePlace, "TITRNG", "LigRng"},
    {ColumnKind::Supplier, "TITFOU", "LigFou"},       {ColumnKind::Quantity, "TITQTE", "LigQte"},
    {ColumnKind::PurchasePrice, "TITPUA", "LigPUA"},  {ColumnKind::SalePrice, "TITPUV", "LigPUV"},
    {ColumnKind::ExitType, "TITTSR", "LigTSr"},       {ColumnKind::ExitComment, "TITCSR", "LigCSr"},
};

} // namespace

OutputTable outputTable(const ColumnSet &set, const CellContext &context, const QString &caption)
{
    OutputTable t;
    t.caption = caption;
    for (const StockListColumn &c : set.columns) {
        OutputColumn o;
        o.caption = c.caption;
        o.kind = c.kind == ColumnKind::Quantity ? OutputKind::Quantity
                 : c.kind == ColumnKind::PurchasePrice || c.kind == ColumnKind::SalePrice ? OutputKind::Amount
                                                                                          : OutputKind::Text;
        for (const XmlNames &n : kXmlNames) {
            if (n.kind == c.kind) {
                o.xmlTitle = QLatin1String(n.title);
                o.xmlCell = QLatin1String(n.cell);
            }
        }
        t.columns.append(o);
    }
    t.rows.reserve(db::EtatCount);
    // Report lines are numbered from 1, so the loop includes EtatCount and EtatLines must hold
    // EtatCount + 1 elements. With a count of 0 the table has columns but no rows.
    for (qint32 i = 1; i <= db::EtatCount; ++i) {
        const db::EtatLine &line = db::EtatLines.at(i);
        QStringList row;
        row.reserve(set.columns.size());
        // Fields follow the order of the columns; the writers pair row.at(i) with columns.at(i) by
        // index alone.
        for (const StockListColumn &c : set.columns)
            row.append(exportValue(line, c.kind, context));
        t.rows.append(row);
    }
    return t;
}

QString amountText(double amount, bool decimals)
{
    // Halves away from zero, as the currency's pattern rounds.
    const double rounded = decimals ? std::round(amount * 100) / 100 : std::round(amount);
    // Tested after rounding, so an amount that would print as zero is blank as well: 0.004 with
    // decimals and 0.4 without both round to 0.
    if (rounded == 0) return QStringLiteral(" ");
    // The decimal separator of the system's regional settings, as the list shows it.
    QLocale system;
    // With groups, 1234.5 could come out as "1,234.50"; without them it is "1234.50" under a
    // locale that uses the point.
    system.setNumberOptions(QLocale::OmitGroupSeparator);
    return system.toString(rounded, 'f', decimals ? 2 : 0);
}

void WriteCsv(const OutputTable &table, const QString &path, QChar fieldSep, QChar decimalSep)
{
    // toLatin1 gives 0 for a character outside Latin-1; a space then separates the fields, which
    // stay distinct because each is quoted.
    const char separator = fieldSep.toLatin1() ? fieldSep.toLatin1() : ' ';
    QByteArray out;
    QStringList captions;
    for (const OutputColumn &c : table.columns)
        captions.append(c.caption);
    csvRecord(out, captions, separator);
    // With the comma as field separator the file stays as written: its amounts keep the
    // decimal point, whatever decimal mark is set.
    const bool keepPoint = separator == ',';
    QStringList fields;
    for (const QStringList &row : table.rows) {
        fields = row;
        for (qsizetype i = 0; i < fields.size() && i < table.columns.size() && !keepPoint; ++i) {
            // With ";" between fields and "," as decimal mark, "12.50" becomes "12,50". Only
            // amount columns change, so a point inside a wine's name is kept.
            if (table.columns.at(i).kind == OutputKind::Amount) fields[i].replace(u'.', decimalSep);
        }
        csvRecord(out, fields, separator);
    }
    // The file is opened only now, when the full text is ready in memory.
    WholeFile file(path);
    file.write(out);
    file.commit();
}

void WriteHtml(const OutputTable &table, const QString &path, const QString &appTitle, bool decimals)
{
    QString h;
    // Adds one indented line and escapes nothing: text from the table or the caller has to be
    // escaped before it is passed in.
    const auto line = [&h](int blanks, const QString &text) {
        h += QString(blanks, u' ') + text + QStringLiteral("\r\n");
    };
    line(0, QStringLiteral("<!DOCTYPE html>"));
    line(0, QStringLiteral("<HTML>"));
    line(4, QStringLiteral("<HEAD>"));
    line(8, QStringLiteral("<META charset=\"utf-8\">"));
    line(8, QStringLiteral("<TITLE>") + (appTitle.trimmed() + QStringLiteral(" Etats")).toHtmlEscaped() +
                QStringLiteral("</TITLE>"));
    line(4, QStringLiteral("</HEAD>"));
    line(4, QStringLiteral("<BODY Text = \"maroon\">"));
    line(8, QStringLiteral("<TABLE BORDER=\"0\" CellPadding = \"0\" CellSpacing = \"5\" BGCOLOR = \"FFFFEF\" "
                           "Width = \"100%\">"));
    line(12, QStringLiteral("<TR BGCOLOR = \"800000\">"));
    line(16, QStringLiteral("<TD WIDTH=\"100%\" COLSPAN = \"%1\">").arg(table.columns.size()));
    line(20, QStringLiteral("<FONT COLOR = \"FFFFFF\" FACE=\"Tahoma,Verdana, Times New Roman\" SIZE=\"5\">"));
    line(24, QStringLiteral("<B>") + table.caption.trimmed().toHtmlEscaped() + QStringLiteral("</B>"));
    line(20, QStringLiteral("</FONT>"));
    line(16, QStringLiteral("</TD>"));
    line(12, QStringLiteral("</TR>"));
    line(12, QStringLiteral("<TR>"));
    for (const OutputColumn &c : table.columns) {
        line(16, rightAligned(c.kind) ? QStringLiteral("<TD BGCOLOR=\"FFFFEF\" align=right>")
                                      : QStringLiteral("<TD BGCOLOR=\"FFFFEF\">"));
        line(20,
             QStringLiteral("<FONT COLOR=\"111111\" FACE=\"Tahoma, Verdana, Times New Roman\" SIZE=\"4\">"));
        line(24, QStringLiteral("<B>") + c.caption.toHtmlEscaped() + QStringLiteral("</B>"));
        line(20, QStringLiteral("</FONT>"));
        line(16, QStringLiteral("</TD>"));
    }
    line(12, QStringLiteral("</TR>"));
    for (const QStringList &row : table.rows) {
        line(12, QStringLiteral("<TR>"));
        for (qsizetype i = 0; i < table.columns.size(); ++i) {
            const OutputKind kind = table.columns.at(i).kind;
            // A row shorter than the column list is filled up with empty cells, so the columns
            // stay aligned.
            const QString field = i < row.size() ? row.at(i).trimmed() : QString();
            const QString text = kind == OutputKind::Amount ? amountText(amountOf(field), decimals) : field;
            line(16, (rightAligned(kind) ? QStringLiteral("<TD align=right>") : QStringLiteral("<TD>")) +
                         text.toHtmlEscaped() + QStringLiteral("</TD>"));
        }
        line(12, QStringLiteral("</TR>"));
    }
    line(8, QStringLiteral("</TABLE>"));
    line(4, QStringLiteral("</BODY>"));
    line(0, QStringLiteral("</HTML>"));
    WholeFile file(path);
    file.write(h.toUtf8());
    file.commit();
}

void WriteXml(const OutputTable &table, const QString &path, const QDateTime &when, const QString &dateOrder,
              bool decimals)
{
    WholeFile file(path);
    // The writer streams straight to the device, past WholeFile::write, so its errors are checked
    // once at the end through hasError. Declared after the file, it is destroyed before it.
    QXmlStreamWriter x(&file.device());
    x.setAutoFormatting(true);
    x.setAutoFormattingIndent(4);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("MIRL"));
    x.writeStartElement(QStringLiteral("HEADER"));
    x.writeStartElement(QStringLiteral("TIMEDATE"));
    // For half past two in the afternoon of 5 March, "E" gives 05/03 and 14:30:00; any other value
    // gives 03/05 and 02:30:00 PM.
    const bool dayFirst = dateOrder == QLatin1String("E");
    x.writeTextElement(QStringLiteral("DATE"),
                       when.toString(dayFirst ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("MM/dd/yyyy")));
    x.writeTextElement(QStringLiteral("TIME"),
                       when.toString(dayFirst ? QStringLiteral("HH:mm:ss") : QStringLiteral("hh:mm:ss AP")));
    x.writeEndElement();
    x.writeTextElement(QStringLiteral("CAPTION"), table.caption);
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("BODY"));
    x.writeStartElement(QStringLiteral("TITRES"));
    for (const OutputColumn &c : table.columns)
        x.writeTextElement(c.xmlTitle, c.caption);
    x.writeEndElement();
    for (const QStringList &row : table.rows) {
        x.writeStartElement(QStringLiteral("LIGNE"));
        for (qsizetype i = 0; i < table.columns.size(); ++i) {
            const OutputColumn &c = table.columns.at(i);
            const QString field = i < row.size() ? row.at(i) : QString();
            // Text is escaped by the stream writer. A zero amount becomes a cell holding one
            // space, as amountText returns it.
            x.writeTextElement(c.xmlCell,
                               c.kind == OutputKind::Amount ? amountText(amountOf(field), decimals) : field);
        }
        x.writeEndElement();
    }
    // writeEndElement names nothing and closes the innermost open element: here BODY, then MIRL.
    // Each start above needs its own end in the right place.
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    // A write that failed leaves the file as it was, and the commit says so.
    if (x.hasError()) file.device().cancelWriting();
    file.commit();
}

} // namespace stock
