/*
 * Writes an OutputTable as a one-sheet xlsx file by way of libxlsxwriter, whose functions are
 * reached through a library object made at first use. newWorkbookPath creates an empty file and
 * gives its path; WriteWorkbook then writes the workbook at the path it is handed. The work goes
 * in a fixed order: the sheet, one caption format and one cell format per column, the widths, the
 * caption row, then the data rows from top to bottom. A workbook that cannot be created or closed
 * ends in fail, which deletes the file and throws.
 */
#include "data/stock/stock_list_workbook.h"

#include "data/core/app_paths.h"
#include "data/core/c_numbers.h"
#include "data/core/error.h"
#include "data/core/late_library.h"
#include "data/core/text_helpers.h"

#include <QFile>
#include <QTemporaryFile>

#include <xlsxwriter.h>

#include <algorithm>

namespace stock {

namespace {

// libxlsxwriter, loaded at the first workbook written.
core::LateLibrary &xlsxwriter()
{
    // A function-local static, made at the first call and shared by the later ones, so a run that
    // writes no workbook does not create it.
    static core::LateLibrary library(QStringLiteral(MIRL_XLSXWRITER_LIBRARY));
    return library;
}

#define XLSX(fn) LATE_CALL(xlsxwriter(), fn)

// The ground of the captions: the light tint (80 %) of the office theme's fourth accent.
constexpr lxw_color_t kCaptionGround = 0xFFF2CC;

// Does not return, so callers go on as if the error were excluded. The file goes first, so that no
// partial workbook stays behind the exception.
[[noreturn]] void fail(const QString &path, lxw_error error)
{
    QFile::remove(path);
    throw core::Error(core::errnum::PathFileAccess,
                      QStringLiteral("Path/File access error: %1 (%2)")
                          .arg(path, QString::fromUtf8(XLSX(lxw_strerror)(error))));
}

lxw_format *captionFormat(lxw_workbook *book, uint8_t align)
{
    // The format belongs to the workbook, which frees it on closing; nothing here deletes it.
    lxw_format *f = XLSX(workbook_add_format)(book);
    XLSX(format_set_bold)(f);
    XLSX(format_set_border)(f, LXW_BORDER_MEDIUM);
    XLSX(format_set_pattern)(f, LXW_PATTERN_SOLID);
    XLSX(format_set_bg_color)(f, kCaptionGround);
    if (align != LXW_ALIGN_NONE) XLSX(format_set_align)(f, align);
    return f;
}

// A sheet name the workbook accepts: at most 31 characters, none of []:*?/\.
QByteArray sheetName(const QString &name)
{
    // The limit counts characters, so the cut comes before the UTF-8 conversion, where an accented
    // letter takes two bytes. The replacement is one for one and keeps the length: "Stock 1/2"
    // becomes "Stock 1_2".
    QString n = core::LeftWhole(name.trimmed(), 31);
    for (QChar &c : n)
        if (QStringLiteral("[]:*?/\\").contains(c)) c = u'_';
    return n.toUtf8();
}

} // namespace

QString newWorkbookPath()
{
    const QString dir = core::GetTempDir();
    if (dir.isEmpty()) return {};
    QTemporaryFile file(dir + QStringLiteral("Etats-XXXXXX.xlsx"));
    // Without this the file would vanish with the local object on return. It stays on disk, empty,
    // and so keeps its unique name reserved.
    file.setAutoRemove(false);
    if (!file.open()) return {};
    return file.fileName();
}

void WriteWorkbook(const OutputTable &table, const QString &path)
{
    // The workbook's numbers, widths and margins are written by printf: with a point,
    // whatever the locale is at this moment.
    const core::CNumbers points;
    const QByteArray file = QFile::encodeName(path);
    // Its work files go to the same private folder as the workbook.
    QByteArray tmpdir = QFile::encodeName(core::GetTempDir());
    lxw_workbook_options options{};
    // In this mode the library keeps just the current row in memory and writes the earlier ones
    // out, so cells must be written row by row, downwards. Filling the sheet column by column
    // would lose cells.
    options.constant_memory = LXW_TRUE;
    // The pointer refers to the bytes of the local array, which must outlive the call below. A
    // null pointer leaves the choice of folder to the library.
    options.tmpdir = tmpdir.isEmpty() ? nullptr : tmpdir.data();
    lxw_workbook *book = XLSX(workbook_new_opt)(file.constData(), &options);
    if (!book) fail(path, LXW_ERROR_CREATING_XLSX_FILE);
    const QByteArray name = sheetName(table.sheetName);
    lxw_worksheet *sheet = XLSX(workbook_add_worksheet)(book, name.isEmpty() ? nullptr : name.constData());
    // When the library refuses the name, a second call without one lets it pick its default, so a
    // bad title does not stop the export.
    if (!sheet) sheet = XLSX(workbook_add_worksheet)(book, nullptr);
    const auto n = lxw_col_t(table.columns.size());
    const auto alignOf = [&](lxw_col_t c) -> uint8_t {
        switch (table.columns.at(c).align) {
        case OutputColumn::Align::Left:
            return LXW_ALIGN_NONE;
        case OutputColumn::Align::Right:
            return LXW_ALIGN_RIGHT;
        case OutputColumn::Align::Centre:
            return LXW_ALIGN_CENTER;
        case OutputColumn::Align::Default:
            break;
        }
        // The default puts the last two columns to the right: with 6 columns, those of index 4 and
        // 5. A table of one or two columns is thus wholly right-aligned.
        return c + 2 >= n ? LXW_ALIGN_RIGHT : LXW_ALIGN_NONE;
    };
    // Both lists are indexed by column. A null entry in cells means the workbook's default format,
    // so a format is made just for columns with an alignment or a number format.
    QList<lxw_format *> captions, cells;
    for (lxw_col_t c = 0; c < n; ++c) {
        captions << captionFormat(book, alignOf(c));
        const QByteArray numberFormat = table.columns.at(c).numberFormat.toUtf8();
        lxw_format *f = nullptr;
        if (alignOf(c) != LXW_ALIGN_NONE || !numberFormat.isEmpty()) {
            f = XLSX(workbook_add_format)(book);
            if (alignOf(c) != LXW_ALIGN_NONE) XLSX(format_set_align)(f, alignOf(c));
            if (!numberFormat.isEmpty()) XLSX(format_set_num_format)(f, numberFormat.constData());
        }
        cells << f;
    }
    if (table.fitWidths) {
        // Each column as wide as its longest text, the bold caption a little wider.
        for (lxw_col_t c = 0; c < n; ++c) {
            // Widths are in characters: a caption of 10 counts as 11, and with the margin of 2 the
            // column gets 13; a text of 20 in the rows makes it 22.
            double widest = table.columns.at(c).caption.size() * 1.1;
            for (const QStringList &row : table.rows)
                if (qsizetype(c) < row.size()) widest = std::max(widest, double(row.at(c).size()));
            XLSX(worksheet_set_column)(sheet, c, c, widest + 2, nullptr);
        }
    }
    for (lxw_col_t c = 0; c < n; ++c) {
        const OutputColumn &col = table.columns.at(c);
        const QByteArray text = col.hidden ? QByteArray() : col.caption.toUtf8();
        lxw_format *f = captions.at(c);
        // A blank cell still carries its format, so a hidden or unnamed column keeps the tinted
        // ground and border in the caption row.
        if (text.isEmpty())
            XLSX(worksheet_write_blank)(sheet, 0, c, f);
        else
            XLSX(worksheet_write_string)(sheet, 0, c, text.constData(), f);
    }
    lxw_row_t r = 1;
    for (const QStringList &row : table.rows) {
        for (lxw_col_t c = 0; c < n; ++c) {
            // A row may hold fewer fields than the table has columns; the missing ones are skipped
            // like empty ones, and the column index still moves on, so later values stay under
            // their captions.
            if (table.columns.at(c).hidden || qsizetype(c) >= row.size() || row.at(c).isEmpty()) continue;
            bool isNumber = false;
            const double number =
                table.columns.at(c).numberFormat.isEmpty() ? 0 : row.at(c).toDouble(&isNumber);
            if (isNumber) {
                XLSX(worksheet_write_number)(sheet, r, c, number, cells.at(c));
                continue;
            }
            const QByteArray text = row.at(c).toUtf8();
            XLSX(worksheet_write_string)(sheet, r, c, text.constData(), cells.at(c));
        }
        ++r;
    }
    XLSX(worksheet_activate)(sheet);
    // The file is assembled and written at this point, so a full disk or an unwritable path shows
    // up in this result. The call also frees the workbook, its sheet and its formats: none of
    // these pointers may be used afterwards.
    const lxw_error error = XLSX(workbook_close)(book);
    if (error != LXW_NO_ERROR) fail(path, error);
}

} // namespace stock
