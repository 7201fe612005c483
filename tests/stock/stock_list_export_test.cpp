// The export of the stock list: the file chosen (its extension, the replacement question),
// then CSV, HTML, XML and the workbook read back field for field, with labels that hold
// separators, quotes and markup, under several separator settings.

#include "exit_driver.h"
#include "support/locale_run.h"
#include "support/program_folder.h"
#include "support/test_cellar.h"
#include "support/test_main.h"
#include "support/ui_driver.h"
#include "support/workbook_reader.h"

#include "data/core/globals.h"
#include "data/core/settings.h"
#include "data/core/texts.h"
#include "data/db/reference_records.h"
#include "data/db/stock_records.h"
#include "data/stock/stock_list_state.h"
#include "ui/reports/stock_report_query.h"
#include "windows/stock/stock_list_export_command.h"
#include "windows/stock/stock_list_window.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextDocument>
#include <QTextTable>
#include <QTreeView>
#include <QXmlStreamReader>

#include <clocale>
#include <csv.h>

using namespace stock;

namespace {

using Rows = QList<QStringList>;

// Labels that a careless writer would break.
OutputTable sampleTable()
{
    // A new table is built at each call, so a test may hide a column or change an amount without
    // touching the others. Amounts are held with a decimal point, which the writers or
    // expectedRows() turn into the separator wanted.
    OutputTable t;
    t.caption = QStringLiteral("Stock <tous> & \"caves\"");
    // A column has its caption, its kind, and two XML names: the first for the element of its
    // title, the second for the element of its cells. The kind decides which fields are treated as
    // figures.
    t.columns = {
        {QStringLiteral("Appellations"), OutputKind::Text, QStringLiteral("TITAPP"),
         QStringLiteral("LigApp")},
        {QStringLiteral("Vins"), OutputKind::Text, QStringLiteral("TITCRU"), QStringLiteral("LigCru")},
        {QStringLiteral("Date d'achat"), OutputKind::Text, QStringLiteral("TITDAT"),
         QStringLiteral("LigDat")},
        {QStringLiteral("Quantité"), OutputKind::Quantity, QStringLiteral("TITQTE"),
         QStringLiteral("LigQte")},
        {QStringLiteral("Prix d'achat"), OutputKind::Amount, QStringLiteral("TITPUA"),
         QStringLiteral("LigPUA")}};
    // The labels hold a comma, doubled-up quotes, markup, accents and a character beyond 16 bits.
    // "Cuvée 1.5" has a point that must survive when the decimal separator of the amounts is
    // replaced. The amount of 0 is there because the formats differ on it: some write it, others
    // leave a blank.
    t.rows = {{QStringLiteral("St. Émilion, grand cru"), QStringLiteral("Château \"Le\" Pin"),
               QStringLiteral("03/02/2024"), QStringLiteral("12"), QStringLiteral("1250.75")},
              {QStringLiteral("A & B <i>"), QStringLiteral("Cuvée 1.5, l'autre 🍷"),
               QStringLiteral("01/12/2023"), QStringLiteral("3"), QStringLiteral("0")}};
    return t;
}

QString folder()
{
    // The callers append a file name directly, so the path has to end with a slash.
    return mirltest::programFolder();
}

int dialogsShown()
{
    // Counts the file dialogs by their window name, from the list that init() has cleared, so the
    // number is that of the running test alone.
    int n = 0;
    for (const mirltest::ShownWindow &s : mirltest::shownWindows())
        n += s.name == QLatin1String("Dial1");
    return n;
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that is missing or cannot be opened gives empty bytes, so the comparison that follows
    // fails and the test goes on to report it.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads the bytes with libcsv, a parser that shares nothing with the export, so that a mistake in
// quoting shows up as a changed field. The delimiter must be one byte.
Rows parseCsv(const QByteArray &bytes, char delimiter)
{
    struct Reader
    {
        // Begins with one empty record, so that the first field has a last() to go to. As the
        // record callback opens the next one after each line, a spare empty record remains at the
        // end and is taken off before returning.
        Rows rows{{}};
    } r;
    csv_parser p;
    // Strict mode makes a stray quote inside a field an error; without it libcsv would accept the
    // text and a badly quoted file could pass.
    csv_init(&p, CSV_STRICT | CSV_STRICT_FINI);
    csv_set_delim(&p, static_cast<unsigned char>(delimiter));
    // libcsv by default drops blanks around unquoted fields. Saying that no character is a space
    // keeps them, and lets the blank serve as delimiter in the row with empty settings.
    csv_set_space_func(&p, [](unsigned char) { return 0; });
    const auto field = [](void *s, size_t n, void *data) {
        static_cast<Reader *>(data)->rows.last().append(
            QString::fromUtf8(static_cast<const char *>(s), qsizetype(n)));
    };
    const auto record = [](int, void *data) { static_cast<Reader *>(data)->rows.append(QStringList()); };
    // libcsv returns the number of bytes it has handled, which falls short of the size when it
    // stops at an error.
    const size_t used = csv_parse(&p, bytes.constData(), size_t(bytes.size()), field, record, &r);
    if (used != size_t(bytes.size())) r.rows = {{QStringLiteral("parse error")}};
    // Hands over a last record that has no line end, through the same two callbacks.
    csv_fini(&p, field, record, &r);
    csv_free(&p);
    r.rows.removeLast();
    return r.rows;
}

// Lets Qt's own HTML reader decode the page, so entities and markup are undone as a reader of the
// page would see them. The tables that stand directly in the page are put one below the other in
// the result.
Rows parseHtml(const QByteArray &bytes)
{
    QTextDocument doc;
    doc.setHtml(QString::fromUtf8(bytes));
    Rows rows;
    for (QTextFrame *f : doc.rootFrame()->childFrames()) {
        auto *table = qobject_cast<QTextTable *>(f);
        // A child frame need not be a table; the cast gives null for the others.
        if (!table) continue;
        // Row 0 is the title row.
        for (int r = 0; r < table->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                // For a cell that spans several columns, cellAt() returns the same cell at each of
                // them. Taking it just at its own first column makes a title across five columns a
                // row with one text, not five.
                if (cell.column() != c) continue;
                // A cell has no call for its text, so a cursor selects from its first position to
                // its last. A blank cell gives an empty selection.
                QTextCursor from = cell.firstCursorPosition();
                from.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                cells.append(from.selectedText());
            }
            rows.append(cells);
        }
    }
    return rows;
}

// The texts of the elements under each element named `parent`, with their names.
Rows parseXml(const QByteArray &bytes, const QString &parent, QStringList *names = nullptr)
{
    // Given the bytes, not a decoded string, the reader follows the encoding that the file
    // declares.
    QXmlStreamReader x(bytes);
    Rows rows;
    bool inside = false;
    while (!x.atEnd()) {
        x.readNext();
        // Opens a new row at each parent, so rows and parents match one to one, even for a parent
        // without children.
        if (x.isStartElement() && x.name() == parent) {
            rows.append(QStringList());
            inside = true;
        } else if (x.isEndElement() && x.name() == parent) {
            inside = false;
        } else if (inside && x.isStartElement()) {
            // The names are taken from the first parent alone; otherwise they would be repeated
            // for each line of the list.
            if (names && rows.size() == 1) names->append(x.name().toString());
            // Reads on to the child's end tag, so the next turn of the loop starts at its
            // neighbour. Text of nested elements is joined to the child's own and does not become
            // a cell by itself.
            rows.last().append(x.readElementText(QXmlStreamReader::IncludeChildElements));
        }
    }
    // A file that is not well formed gives the parser's message as its one cell, so the failed
    // comparison tells the reason.
    if (x.hasError()) return {{x.errorString()}};
    return rows;
}

// The number format of each cell style of the workbook, by the style's index.
QStringList numberFormats(const QByteArray &styles)
{
    // Formats 0, 1 and 2 are built into the workbook format and are not declared in the styles, so
    // they are put in beforehand. The general format 0 is given as an empty text.
    QHash<QString, QString> codes{{QStringLiteral("0"), QString()},
                                  {QStringLiteral("1"), QStringLiteral("0")},
                                  {QStringLiteral("2"), QStringLiteral("0.00")}};
    QStringList formats;
    bool cellStyles = false;
    QXmlStreamReader x(styles);
    while (!x.atEnd()) {
        x.readNext();
        // Declared formats come before the cell styles in the styles part, so the codes are
        // complete by the time an xf looks one up.
        if (x.isStartElement() && x.name() == QLatin1String("numFmt"))
            codes.insert(x.attributes().value(QLatin1String("numFmtId")).toString(),
                         x.attributes().value(QLatin1String("formatCode")).toString());
        else if (x.name() == QLatin1String("cellXfs"))
            cellStyles = x.isStartElement();
        else if (cellStyles && x.isStartElement() && x.name() == QLatin1String("xf"))
            formats.append(codes.value(x.attributes().value(QLatin1String("numFmtId")).toString()));
    }
    return formats;
}

// The cells of the workbook's sheet, unzipped, row by row (inline strings and numbers);
// the styled cells' references, and each number cell's reference with its number format.
Rows readWorkbook(const QString &path, QStringList *styledCells = nullptr,
                  QHash<QString, QString> *numberCells = nullptr)
{
    const QByteArray sheet = mirltest::workbookPart(path, "xl/worksheets/sheet1.xml");
    const QStringList formats = numberFormats(mirltest::workbookPart(path, "xl/styles.xml"));
    QXmlStreamReader x(sheet);
    Rows rows;
    int column = 0;
    QString ref, format;
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() && x.name() == QLatin1String("row")) {
            rows.append(QStringList());
        } else if (x.isStartElement() && x.name() == QLatin1String("c")) {
            ref = x.attributes().value(QLatin1String("r")).toString();
            // A cell without a style has no "s" attribute; the empty text converts to 0, which is
            // the default style.
            format = formats.value(x.attributes().value(QLatin1String("s")).toInt());
            // Takes the column from the first letter of the reference, "D2" giving 3. This holds
            // for columns A to Z, which is enough for the lists tested here.
            column = ref.at(0).unicode() - 'A';
            // A writer may leave out empty cells. Filling up to the cell's column keeps later ones
            // in place: with A2 followed by D2, two empty texts go between. Cells left out at the
            // end of a row are not filled, so a row can be shorter than the captions.
            while (rows.last().size() <= column)
                rows.last().append(QString());
            if (styledCells && x.attributes().hasAttribute(QLatin1String("s"))) styledCells->append(ref);
        } else if (x.isStartElement() && x.name() == QLatin1String("t")) {
            // The column was set by the enclosing "c" element, which comes first.
            rows.last()[column] = x.readElementText();
        } else if (x.isStartElement() && x.name() == QLatin1String("v")) {
            // Inline strings have their text in "t", so a "v" here means a number. That is how
            // numberCells can tell 50 as a figure from 50 as text.
            rows.last()[column] = x.readElementText();
            if (numberCells) numberCells->insert(ref, format);
        }
    }
    return rows;
}

} // namespace

// The tests export a table, then read the file back with a reader of their own and compare field
// by field. The file names and the answers to questions are queued before the export is started,
// because it asks for them while it runs. The format and the currency are program-wide settings,
// not arguments, so they too must be set first.
class TestStockListExport : public QObject
{
    Q_OBJECT

    static Rows expectedRows(QChar decimal)
    {
        // Gives the caption row followed by the lines, with the decimal point of the last column
        // replaced: with a comma, 1250.75 becomes 1250,75 and 0 stays 0. Other columns are left
        // alone, since a point in a label is not a decimal point.
        const OutputTable t = sampleTable();
        Rows rows;
        QStringList captions;
        for (const OutputColumn &c : t.columns)
            captions.append(c.caption);
        rows.append(captions);
        // Takes each row as a copy, because its amount is changed.
        for (QStringList r : t.rows) {
            r.last().replace(u'.', decimal);
            rows.append(r);
        }
        return rows;
    }

    // The stock list of the test cellar, in English, by its first sort key.
    static void stockListOfTheCellar()
    {
        // The cellar is set up first; the language and its texts, the sort key and the report mode
        // then have to be in place before a window is opened on it.
        exittest::freshCellar();
        mirltest::useLanguage(QStringLiteral("English"));
        core::LoadSharedTexts();
        core::SettingSave(QStringLiteral("Fmirl5Tri0"), QStringLiteral("0"));
        stock::EtatMode = QStringLiteral("0");
    }

    // The format goes through the global FmtExpCode: "1" is CSV, "2" HTML, "3" XML and "4" the
    // workbook. There is no parent window.
    static void exportAs(const char *format, const OutputTable &table = sampleTable())
    {
        core::FmtExpCode = QString::fromLatin1(format);
        ExportStockList(nullptr, table);
    }

private Q_SLOTS:
    void init()
    {
        mirltest::freshProgramFolder();
        // Set back for each test, as xmlKeepsEveryField() turns the decimals off and the setting
        // outlives it.
        db::CliDevise.Decim = true;
        // dialogsShown() counts from here. The list of opened addresses is not cleared, so a test
        // looks at its last entry or notes its size beforehand.
        mirltest::clearShownWindows();
    }

    void csvKeepsEveryField_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("fieldSetting");
        QTest::addColumn<QString>("decimalSetting");
        QTest::addColumn<char>("delimiter");
        QTest::addColumn<QChar>("decimal");
        // The usual pair where a comma is the decimal sign: the amount is written 1250,75 and
        // cannot be taken for two fields.
        QTest::newRow("semicolon, comma") << "C"
                                          << ";"
                                          << "," << ';' << QChar(u',');
        QTest::newRow("comma, dot") << "C"
                                    << ","
                                    << "." << ',' << QChar(u'.');
        // Comma-separated fields keep the amounts as written: 1250.75 stays 1250.75.
        QTest::newRow("comma, comma") << "C"
                                      << ","
                                      << "," << ',' << QChar(u'.');
        QTest::newRow("bar, dot") << "C"
                                  << "|"
                                  << "." << '|' << QChar(u'.');
        // An empty setting gives a blank for both separators, so the amount becomes "1250 75".
        // Labels are full of blanks, and this row holds only if such fields are quoted.
        QTest::newRow("empty settings give blanks") << "C"
                                                    << ""
                                                    << "" << ' ' << QChar(u' ');
        // The file's separators are the settings', whatever the system's.
        QTest::newRow("semicolon, dot, de_DE") << "de_DE.UTF-8"
                                               << ";"
                                               << "." << ';' << QChar(u'.');
    }
    void csvKeepsEveryField()
    {
        QFETCH(QString, locale);
        // Comes before the settings are saved and a file is queued, so a pass that ends here
        // leaves nothing waiting for the next export.
        if (mirltest::ranUnderLocale(locale)) return;
        QFETCH(QString, fieldSetting);
        QFETCH(QString, decimalSetting);
        QFETCH(char, delimiter);
        QFETCH(QChar, decimal);
        core::SettingSave(QStringLiteral("CarSepar"), fieldSetting);
        core::SettingSave(QStringLiteral("DecSepar"), decimalSetting);
        // The name has no extension; the export adds ".CSV", in capitals, which matters where file
        // names are case-sensitive.
        mirltest::chooseFile(folder() + QStringLiteral("stock"));
        exportAs("1");
        const QByteArray bytes = readAll(folder() + QStringLiteral("stock.CSV"));
        // The last record must have its line end as well, not just those between records.
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(parseCsv(bytes, delimiter), expectedRows(decimal));
    }

    void htmlKeepsEveryField_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QChar>("decimal");
        QTest::newRow("C") << "C" << QChar(u'.');
        // The amounts take the system's decimal separator, as the list shows them.
        QTest::newRow("de_DE") << "de_DE.UTF-8" << QChar(u',');
    }
    void htmlKeepsEveryField()
    {
        QFETCH(QString, locale);
        QFETCH(QChar, decimal);
        if (mirltest::ranUnderLocale(locale)) return;
        mirltest::chooseFile(folder() + QStringLiteral("stock"));
        // Answers the offer to open the file, which the check on the opened addresses below
        // depends on.
        mirltest::answerMessage(QStringLiteral("btnYes"));
        exportAs("2");
        const QString path = folder() + QStringLiteral("stock.html");
        const QByteArray bytes = readAll(path);
        QVERIFY(bytes.contains("charset=\"utf-8\""));
        // The markup in the label "A & B <i>" must have been escaped; parsed as a tag, it would
        // vanish from the cell.
        QVERIFY(!bytes.contains("<i>"));
        Rows rows = parseHtml(bytes);
        // The first row is the title across the table. Taking it off makes the remaining rows line
        // up with expectedRows().
        QCOMPARE(rows.takeFirst().first().trimmed(), sampleTable().caption);
        Rows expected = expectedRows(decimal);
        // Amounts by the owner's currency: two decimals, zero blank.
        expected[2][4] = QStringLiteral(" ");
        QCOMPARE(rows.size(), expected.size());
        for (int r = 0; r < rows.size(); ++r) {
            // Trimmed on both sides, because blanks at the edge of a cell are layout in HTML; for
            // the zero amount this leaves two empty texts.
            for (int c = 0; c < expected.at(r).size(); ++c)
                QCOMPARE(rows.at(r).at(c).trimmed(), expected.at(r).at(c).trimmed());
        }
        // The file is offered to open.
        QCOMPARE(mirltest::openedUrls().last(), QUrl::fromLocalFile(path));
        // Nothing is left beside the user's file.
        QCOMPARE(QDir(folder()).entryList({QStringLiteral("stock*")}, QDir::Files),
                 QStringList{"stock.html"});
    }

    void xmlKeepsEveryField_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("decimals");
        QTest::addColumn<QString>("amount");
        QTest::newRow("currency with decimals") << "C" << true << "1250.75";
        // Without decimals 1250.75 is rounded to 1251, not cut to 1250. With no decimals left, the
        // locale makes no difference, as the last row shows.
        QTest::newRow("currency without decimals") << "C" << false << "1251";
        // The system's decimal separator, as the list shows the amounts.
        QTest::newRow("currency with decimals, de_DE") << "de_DE.UTF-8" << true << "1250,75";
        QTest::newRow("currency without decimals, de_DE") << "de_DE.UTF-8" << false << "1251";
    }
    void xmlKeepsEveryField()
    {
        QFETCH(QString, locale);
        QFETCH(bool, decimals);
        QFETCH(QString, amount);
        if (mirltest::ranUnderLocale(locale)) return;
        db::CliDevise.Decim = decimals;
        // Chosen so that the date and time at the end can be told from a day-first date with a
        // 24-hour clock.
        core::DateOrder = QStringLiteral("U");
        mirltest::chooseFile(folder() + QStringLiteral("stock.xml"));
        exportAs("3");
        const QByteArray bytes = readAll(folder() + QStringLiteral("stock.xml"));
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        // The caption is the last child of the header.
        QCOMPARE(parseXml(bytes, QStringLiteral("HEADER")).first().last(), sampleTable().caption);
        QStringList titleNames;
        const Rows titles = parseXml(bytes, QStringLiteral("TITRES"), &titleNames);
        // The title elements form one row of captions, and their element names are compared apart
        // from it.
        QCOMPARE(titles, Rows{expectedRows(u'.').first()});
        QCOMPARE(titleNames, (QStringList{"TITAPP", "TITCRU", "TITDAT", "TITQTE", "TITPUA"}));
        QStringList cellNames;
        const Rows lines = parseXml(bytes, QStringLiteral("LIGNE"), &cellNames);
        QCOMPARE(cellNames, (QStringList{"LigApp", "LigCru", "LigDat", "LigQte", "LigPUA"}));
        Rows expected = sampleTable().rows;
        // The amounts are given as the list would show them, which is why the zero becomes a blank
        // here and stays "0" in the CSV file.
        expected[0][4] = amount;
        expected[1][4] = QStringLiteral(" ");
        QCOMPARE(lines, expected);
        // Month first, with a 12-hour time.
        const QStringList when = parseXml(bytes, QStringLiteral("TIMEDATE")).first();
        QCOMPARE(when.first(), QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
        QVERIFY(when.last().endsWith(QStringLiteral("AM")) || when.last().endsWith(QStringLiteral("PM")));
    }

    void workbookKeepsEveryField()
    {
        OutputTable table = sampleTable();
        // A column narrowed to nothing keeps its place, empty.
        table.columns[2].hidden = true;
        // Noted beforehand, as the list of opened addresses may hold entries of earlier tests.
        const qsizetype opened = mirltest::openedUrls().size();
        // No file is queued: the workbook goes to the temp folder without a question and is opened
        // at once, so no file dialog may appear.
        exportAs("4", table);
        QCOMPARE(dialogsShown(), 0);
        const QList<QUrl> urls = mirltest::openedUrls();
        QCOMPARE(urls.size(), opened + 1);
        const QString path = urls.last().toLocalFile();
        QVERIFY(path.startsWith(core::AppDir + QStringLiteral("temp/")));
        QStringList styled;
        const Rows rows = readWorkbook(path, &styled);
        Rows expected = expectedRows(u'.');
        // The hidden column is cleared in the caption row too, yet its place is kept, so the
        // quantity stays in column D.
        for (QStringList &r : expected)
            r[2].clear();
        // The workbook gets the zero as a number, not as the blank of the HTML and XML files.
        expected[2][4] = QStringLiteral("0");
        QCOMPARE(rows, expected);
        // The captions carry their style, and so do the two right-aligned columns.
        for (const char *ref : {"A1", "B1", "C1", "D1", "E1", "D2", "E2"})
            QVERIFY2(styled.contains(QLatin1String(ref)), ref);
        // The check above would also pass if the whole sheet were styled; an ordinary text cell
        // must have no style.
        QVERIFY(!styled.contains(QStringLiteral("A2")));
    }

    void workbookNumbersTakeAPoint_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("C") << "C";
        QTest::newRow("fr_FR") << "fr_FR.UTF-8";
        QTest::newRow("de_DE") << "de_DE.UTF-8";
    }
    // Under a decimal-comma locale, set again just before (as a file dialog may do), the
    // workbook's figures read back as the values the list shows, and its widths and margins
    // are numbers a spreadsheet reads; the program's locale is as it was afterwards.
    void workbookNumbersTakeAPoint()
    {
        QFETCH(QString, locale);
        if (mirltest::ranUnderLocale(locale)) return;
        // An empty name takes the numeric locale from the environment, in which ranUnderLocale()
        // has this row run.
        std::setlocale(LC_NUMERIC, "");
        const QString point = QString::fromLatin1(std::localeconv()->decimal_point);
        // Checks the condition the test stands on. If the locale were not installed, the point
        // would remain and the checks below would pass without having tested a comma.
        QCOMPARE(point, locale == QLatin1String("C") ? QStringLiteral(".") : QStringLiteral(","));
        OutputTable table = sampleTable();
        table.columns[3].numberFormat = QStringLiteral("0");
        table.columns[4].numberFormat = QStringLiteral("0.00");
        // Both amounts have a fraction, so a comma written by mistake would change the text read
        // back. The quantity, a whole number, could not show it.
        table.rows[0][4] = QStringLiteral("1234.5");
        table.rows[1][4] = QStringLiteral("2345.68");
        // Has the writer work out column widths, which are fractions too and go into the sheet as
        // text.
        table.fitWidths = true;
        exportAs("4", table);
        const QString path = mirltest::openedUrls().last().toLocalFile();
        QHash<QString, QString> numbers;
        const Rows rows = readWorkbook(path, nullptr, &numbers);
        QCOMPARE(rows.size(), 3);
        // The cell holds the plain value 1234.5; the second decimal comes from the format "0.00"
        // and is not part of the number.
        QCOMPARE(rows.at(1).at(4), QStringLiteral("1234.5"));
        QCOMPARE(rows.at(2).at(4), QStringLiteral("2345.68"));
        QCOMPARE(rows.at(1).at(3), QStringLiteral("12"));
        // E3 is the amount of the second line: column five, and row three because the captions
        // take row one.
        QCOMPARE(numbers.value(QStringLiteral("E3")), QStringLiteral("0.00"));
        const QStringList settings = mirltest::sheetLayoutFigures(path);
        // One width for each of the five columns, and the six page margins: left, right, top,
        // bottom, header and footer.
        QCOMPARE(settings.size(), 5 + 6);
        QVERIFY(settings.contains(QStringLiteral("0.7")));
        for (const QString &s : settings) {
            bool isNumber = false;
            // Accepts a point and no comma, whatever the locale, as a spreadsheet does when it
            // reads the file.
            s.toDouble(&isNumber);
            QVERIFY2(isNumber, qPrintable(s));
        }
        // The writer may change the numeric locale while it works, but has to put back the one it
        // found.
        QCOMPARE(QString::fromLatin1(std::localeconv()->decimal_point), point);
    }

    // The workbook shows each cell as the list shows it: a price shown 50.00 is the number
    // 50 shown with two decimals (so that it can be summed), a price shown blank is blank.
    void workbookShowsTheListAsItShows()
    {
        stockListOfTheCellar();
        stock::Fmirl5 w;
        exittest::showWindow(&w);
        // Set before the menu entry is triggered, which starts the export with the format found at
        // that moment.
        core::FmtExpCode = QStringLiteral("4");
        w.MExp->trigger();
        QHash<QString, QString> numbers;
        const Rows rows = readWorkbook(mirltest::openedUrls().last().toLocalFile(), nullptr, &numbers);
        const QAbstractItemModel *list = w.lvwEtat->model();
        // One row more than the list, for the captions.
        QCOMPARE(rows.size(), 1 + list->rowCount());
        QStringList captions;
        for (int c = 0; c < list->columnCount(); ++c)
            captions.append(list->headerData(c, Qt::Horizontal).toString());
        QCOMPARE(rows.first(), captions);
        // Builds a reference from a column counted from 0 and a sheet row counted from 1. As the
        // captions take row 1, the list's row 0 is sheet row 2: column 5 gives "F2".
        const auto ref = [](int column, int row) { return QChar(u'A' + column) + QString::number(row); };
        const int quantity = captions.indexOf(QStringLiteral("Quantity"));
        const int price = captions.indexOf(QStringLiteral("Purchase price"));
        // The first row: Palmer 2015, 5 bottles at 50.00; its first cell as the list
        // shows it, two blanks from the edge.
        QCOMPARE(rows.at(1).first(), list->index(0, 0).data().toString());
        QCOMPARE(list->index(0, price).data().toString(), QStringLiteral("50.00"));
        // The list shows the text 50.00, while the sheet has the number 50 and the format that
        // shows it with two decimals.
        QCOMPARE(rows.at(1).at(price), QStringLiteral("50"));
        QCOMPARE(numbers.value(ref(price, 2)), QStringLiteral("0.00"));
        QCOMPARE(rows.at(1).at(quantity), QStringLiteral("5"));
        // The quantity has to be a number too, so that it can be summed.
        QVERIFY(numbers.contains(ref(quantity, 2)));
        // The second: Palmer 2018 without prices, shown blank.
        QCOMPARE(list->index(1, price).data().toString(), QStringLiteral(" "));
        // value() gives an empty text when the row is shorter than the column asked for, as
        // happens when blank cells at its end were left out.
        QCOMPARE(rows.at(2).value(price), QString());
        QVERIFY(!numbers.contains(ref(price, 3)));
    }

    void xmlAmountsAsTheListShowsThem_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("price");
        QTest::newRow("C") << "C"
                           << "50.00";
        QTest::newRow("de_DE") << "de_DE.UTF-8"
                               << "50,00";
    }
    // The list's own export writes its prices with the decimal separator the list shows.
    void xmlAmountsAsTheListShowsThem()
    {
        QFETCH(QString, locale);
        QFETCH(QString, price);
        if (mirltest::ranUnderLocale(locale)) return;
        stockListOfTheCellar();
        stock::Fmirl5 w;
        exittest::showWindow(&w);
        core::FmtExpCode = QStringLiteral("3");
        mirltest::chooseFile(folder() + QStringLiteral("stock.xml"));
        w.MExp->trigger();
        const QAbstractItemModel *list = w.lvwEtat->model();
        int column = 0;
        // Finds the price by its caption, as its place depends on the sort columns. Running past
        // the last column ends the test with a failure instead of looping on.
        while (list->headerData(column, Qt::Horizontal).toString() != QLatin1String("Purchase price"))
            QVERIFY(++column < list->columnCount());
        QCOMPARE(list->index(0, column).data().toString(), price);
        QStringList names;
        const Rows lines =
            parseXml(readAll(folder() + QStringLiteral("stock.xml")), QStringLiteral("LIGNE"), &names);
        QCOMPARE(lines.size(), list->rowCount());
        // The cell is found by its element name, not by the column number of the list, so this
        // also ties the name LigPUA to the purchase price.
        QCOMPARE(lines.first().at(names.indexOf(QStringLiteral("LigPUA"))), price);
    }

    void fileChoice_data()
    {
        QTest::addColumn<QString>("format");
        // "typed" holds the names given to one file dialog after another, and an empty name
        // cancels. "existing" is a file put there beforehand, "answer" the reply to the question
        // about replacing it, "written" the file expected at the end, and "dialogs" the number of
        // times a name was asked for.
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("existing");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("dialogs");
        const QStringList none;
        QTest::newRow("csv gets its suffix") << "1" << QStringList{"stock"} << ""
                                             << ""
                                             << "stock.CSV" << 1;
        QTest::newRow("html gets its suffix") << "2" << QStringList{"stock"} << ""
                                              << ""
                                              << "stock.html" << 1;
        QTest::newRow("htm accepted") << "2" << QStringList{"stock.htm"} << ""
                                      << ""
                                      << "stock.htm" << 1;
        // The wrong extension is refused, not corrected, so a second dialog follows. The name
        // ending in small ".csv" is then taken as typed, without turning it into capitals.
        QTest::newRow("other extension asked again") << "1" << QStringList{"stock.txt", "stock.csv"} << ""
                                                     << ""
                                                     << "stock.csv" << 2;
        // "stock" becomes "stock.xml", which exists. The extension is therefore added before the
        // question is asked; otherwise the file would be missed.
        QTest::newRow("replacement refused asks again")
            << "3" << QStringList{"stock", "autre.xml"} << "stock.xml"
            << "btnNo"
            << "autre.xml" << 2;
        QTest::newRow("replacement agreed") << "1" << QStringList{"stock"} << "stock.CSV"
                                            << "btnYes"
                                            << "stock.CSV" << 1;
        // The options window shows CSV chosen for any other code: the export writes CSV.
        QTest::newRow("no format chosen exports csv") << "0" << QStringList{"stock"} << ""
                                                      << ""
                                                      << "stock.CSV" << 1;
        QTest::newRow("empty setting exports csv") << " " << QStringList{"stock"} << ""
                                                   << ""
                                                   << "stock.CSV" << 1;
        QTest::newRow("cancelled") << "1" << QStringList{""} << ""
                                   << ""
                                   << "" << 1;
    }
    void fileChoice()
    {
        QFETCH(QString, format);
        QFETCH(QStringList, typed);
        QFETCH(QString, existing);
        QFETCH(QString, answer);
        QFETCH(QString, written);
        QFETCH(int, dialogs);
        if (!existing.isEmpty()) {
            QFile f(folder() + existing);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A known content, by which the end of the test can tell whether the file was
            // replaced.
            f.write("old");
        }
        for (const QString &name : typed) {
            mirltest::chooseFile(name.isEmpty() ? QString() : folder() + name);
            // Queued with the first name alone, as in these rows it is the first name that meets
            // the existing file.
            if (!answer.isEmpty() && name == typed.first()) mirltest::answerMessage(answer);
        }
        mirltest::answerMessage(QStringLiteral("btnNo")); // the HTML export's offer to open
        exportAs(qPrintable(format));
        QCOMPARE(dialogsShown(), dialogs);
        // The first caption stands in the file in each text format, so finding it shows that the
        // new content was written.
        if (!written.isEmpty()) QVERIFY(readAll(folder() + written).contains("Appellations"));
        // A file whose replacement was refused must still have its old content.
        if (!existing.isEmpty() && existing != written)
            QCOMPARE(readAll(folder() + existing), QByteArray("old"));
    }

    void listColumnsOverReportLines()
    {
        cellar::use();
        core::LoadSharedTexts();
        // Client and report mode are set before the query runs, as the query fills the shared
        // report lines that outputTable() reads below.
        db::Client.Cli_Id = cellar::kMartin;
        stock::EtatMode = QStringLiteral("0");
        reports::rqEtat_Std(3);
        ColumnChoice choice;
        // The sort key is the caption in the language loaded, so the texts have to be there first.
        choice.sortKeys[0] = core::SharedText(QStringLiteral("MMirl20064tit"));
        const ColumnSet set = stockListColumns(choice);
        // Turns the columns and the report lines into the plain table that the export takes; a
        // default CellContext stands for the options.
        const OutputTable table = outputTable(set, CellContext{}, QStringLiteral("Stock"));
        QCOMPARE(table.columns.size(), set.columns.size());
        // One row for each report line, with neither captions nor totals among them.
        QCOMPARE(table.rows.size(), db::EtatCount);
        QStringList captions, titles;
        QList<OutputKind> kinds;
        for (const OutputColumn &c : table.columns) {
            captions.append(c.caption);
            titles.append(c.xmlTitle);
            kinds.append(c.kind);
        }
        QCOMPARE(captions.first(), core::SharedText(QStringLiteral("MMirl20064tit")));
        // Every column has its XML names; the figures are told apart by kind.
        QVERIFY(!titles.contains(QString()));
        // One quantity and two amounts, the purchase and the sale price. The remaining columns are
        // plain text, among them the wine.
        QCOMPARE(kinds.count(OutputKind::Quantity), 1);
        QCOMPARE(kinds.count(OutputKind::Amount), 2);
        QCOMPARE(table.rows.first().at(kinds.indexOf(OutputKind::Quantity)), QStringLiteral("5"));
    }

    void unwritableFileIsReported()
    {
        // The folder "missing" is not created, so the file cannot be opened for writing. Its name
        // already has an accepted extension, which leaves the opening as the one step that can
        // fail.
        mirltest::chooseFile(folder() + QStringLiteral("missing/stock.csv"));
        exportAs("1");
        QStringList shown;
        for (const mirltest::ShownWindow &s : mirltest::shownWindows())
            shown.append(s.name);
        // The failure has to reach the user as a message window, and no file may be left at the
        // path.
        QVERIFY(shown.contains(QStringLiteral("Fmirl20")));
        QVERIFY(!QFile::exists(folder() + QStringLiteral("missing/stock.csv")));
    }
};
MIRL_TEST_CLASS(TestStockListExport)

#include "stock_list_export_test.moc"
